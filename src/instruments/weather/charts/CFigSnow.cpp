#include "instruments/weather/charts/CFigSnow.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/ProgramSettings.h"
#include "instruments/weather/charts/SnowCtlForm.h"

#include <new>
#include <stdexcept>

CFigSnow::CFigSnow() : CSnowChartFigure(SnowKind, QStringLiteral("(cm)"))
{
    Title = QStringLiteral("積雪量");
}

CFigSnow::~CFigSnow() = default;

void CFigSnow::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was.
    CFigSnow read;
    ReadSnowRecord(fn, read, Mode, FVersion, LoadVersion);
    // Sheets of the first record version drew snow depth as bars only.
    if (FVersion < 2)
        read.DrawStyle = 1;
    read.LineKessokuType = LoadVersion >= QLatin1String("7.00.003") ? fn.ReadInt16()
                                                                     : ProgramSettings.DefaultLineKessokuType;
    TakeWeatherFrom(read);
}

void CFigSnow::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    WriteSnowRecord(fn, Mode, SaveVersion);
    if (SaveVersion >= QLatin1String("7.00.003"))
        fn.WriteInt16(LineKessokuType);
}

std::unique_ptr<CFigure> CFigSnow::Copy() const
{
    auto copy = std::make_unique<CFigSnow>();
    CopyWeatherInto(*copy);
    return copy;
}

bool CFigSnow::ShowProperty()
{
    try {
        SnowCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
