/*
 * Adds to the shared snow chart the parts peculiar to snow depth, chiefly a line join rule that
 * follows the shared record on both load and save.
 */
#include "instruments/weather/charts/CFigSnow.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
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
    // The version test comes after this read, so nothing in an old record can undo the bar style
    // it sets.
    ReadSnowRecord(fn, read, Mode, FVersion, LoadVersion);
    // Sheets of the first record version drew snow depth as bars only.
    if (FVersion < 2)
        read.DrawStyle = 1;
    read.ReadLineJoinRule(fn, LoadVersion);
    TakeWeatherFrom(read);
}

void CFigSnow::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    WriteSnowRecord(fn, Mode, SaveVersion);
    // Has to follow the shared record, because FileLoad reads the two in that order.
    WriteLineJoinRule(fn, SaveVersion);
}

std::unique_ptr<CFigure> CFigSnow::Copy() const
{
    auto copy = std::make_unique<CFigSnow>();
    // This class declares no fields of its own, so the shared copy is all that is needed.
    CopyWeatherInto(*copy);
    return copy;
}

bool CFigSnow::ShowProperty()
{
    try {
        // The dialog gets no parent when MainWindow is not set.
        SnowCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
