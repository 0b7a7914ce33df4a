#pragma once

#include "instruments/depthcharts/CDepthChartFigure.h"

// The variation-by-depth chart of a borehole inclinometer: displacement in mm.
class CFigIncacc final : public CDepthChartFigure {
public:
    static constexpr int16_t TypeCode = 2;

    CFigIncacc();
    std::unique_ptr<CFigure> Copy() const override;
    // Opens the chart's settings dialog; true after OK.
    bool ShowProperty() override;
};
