#include "instruments/weather/charts/CFigMeltSnow.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"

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
    return false;
}
