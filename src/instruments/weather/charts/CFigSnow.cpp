#include "instruments/weather/charts/CFigSnow.h"

CFigSnow::CFigSnow() : CWeatherChartFigure(SnowKind)
{
    Title = QStringLiteral("積雪量");
}

CFigSnow::~CFigSnow() = default;

void CFigSnow::FileLoad(BinaryReader&, int16_t, int16_t, const QString&) {}

void CFigSnow::FileSave(BinaryWriter&, int16_t, const QString&) const {}

std::unique_ptr<CFigure> CFigSnow::Copy() const
{
    auto copy = std::make_unique<CFigSnow>();
    CopyWeatherInto(*copy);
    return copy;
}

void CFigSnow::Draw(CViewInfo&, CGraphInfo&, double) {}

bool CFigSnow::ShowProperty()
{
    return false;
}
