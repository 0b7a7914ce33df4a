/*
 * Supplies what the snow melt chart adds to the shared snow chart: its title and unit, its record,
 * its copy and its settings dialog. Loading fills a second chart and takes its contents over only
 * after the read has succeeded, while saving passes straight to the shared record writer.
 */
#include "instruments/weather/charts/CFigMeltSnow.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "instruments/weather/charts/MeltSnowCtlForm.h"

#include <new>
#include <stdexcept>

CFigMeltSnow::CFigMeltSnow() : CSnowChartFigure(MeltSnowKind, QStringLiteral("(mm)"))
{
    Title = QStringLiteral("融雪量");
}

CFigMeltSnow::~CFigMeltSnow() = default;

void CFigMeltSnow::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was. The
    // record has no line rule at any version.
    CFigMeltSnow read;
    ReadSnowRecord(fn, read, Mode, FVersion, LoadVersion);
    TakeWeatherFrom(read);
}

void CFigMeltSnow::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    WriteSnowRecord(fn, Mode, SaveVersion);
}

std::unique_ptr<CFigure> CFigMeltSnow::Copy() const
{
    auto copy = std::make_unique<CFigMeltSnow>();
    CopyWeatherInto(*copy);
    return copy;
}

bool CFigMeltSnow::ShowProperty()
{
    try {
        MeltSnowCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so it has to be caught first to get its own
        // message. Both handlers fall through to the false below.
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
