#include "instruments/weather/charts/CFigTemp.h"

CFigTemp::CFigTemp() : CWeatherChartFigure(TempKind)
{
    Title = QStringLiteral("気温");
}

CFigTemp::~CFigTemp() = default;

void CFigTemp::FileLoad(BinaryReader&, int16_t, int16_t, const QString&) {}

void CFigTemp::FileSave(BinaryWriter&, int16_t, const QString&) const {}

std::unique_ptr<CFigure> CFigTemp::Copy() const
{
    auto copy = std::make_unique<CFigTemp>();
    CopyWeatherInto(*copy);
    return copy;
}

void CFigTemp::Draw(CViewInfo&, CGraphInfo&, double) {}

bool CFigTemp::ShowProperty()
{
    return false;
}
