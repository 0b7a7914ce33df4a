#include "instruments/weather/charts/CFigMeltSnow.h"

CFigMeltSnow::CFigMeltSnow() : CWeatherChartFigure(MeltSnowKind)
{
    Title = QStringLiteral("融雪量");
}

CFigMeltSnow::~CFigMeltSnow() = default;

void CFigMeltSnow::FileLoad(BinaryReader&, int16_t, int16_t, const QString&) {}

void CFigMeltSnow::FileSave(BinaryWriter&, int16_t, const QString&) const {}

std::unique_ptr<CFigure> CFigMeltSnow::Copy() const
{
    auto copy = std::make_unique<CFigMeltSnow>();
    CopyWeatherInto(*copy);
    return copy;
}

void CFigMeltSnow::Draw(CViewInfo&, CGraphInfo&, double) {}

bool CFigMeltSnow::ShowProperty()
{
    return false;
}
