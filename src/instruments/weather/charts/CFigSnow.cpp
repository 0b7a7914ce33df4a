#include "instruments/weather/charts/CFigSnow.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/ProgramSettings.h"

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
    return false;
}
