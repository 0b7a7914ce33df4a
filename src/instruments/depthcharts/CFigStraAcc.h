#pragma once

#include "instruments/depthcharts/CDepthChartFigure.h"

// The variation-by-depth chart of a multi-layer movement gauge: movement in mm.
class CFigStraAcc final : public CDepthChartFigure {
public:
    static constexpr int16_t TypeCode = 20;

    CFigStraAcc();
    std::unique_ptr<CFigure> Copy() const override;
    // Opens the chart's settings; true after OK.
    bool ShowProperty() override;
};
