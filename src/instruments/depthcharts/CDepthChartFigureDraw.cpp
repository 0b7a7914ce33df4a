#include "instruments/depthcharts/CDepthChartFigure.h"

void CDepthChartFigure::Draw(CViewInfo& /*vinfo*/, CGraphInfo& /*ginfo*/, double /*rate*/) {}
