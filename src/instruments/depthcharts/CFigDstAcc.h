#pragma once

#include "instruments/depthcharts/CDepthChartFigure.h"

// The variation-by-depth chart of a pipe strain gauge: strain in μstrain.
class CFigDstAcc final : public CDepthChartFigure {
public:
    static constexpr int16_t TypeCode = 5;

    CFigDstAcc();
    std::unique_ptr<CFigure> Copy() const override;
    // Opens the chart's settings dialog; true after OK.
    bool ShowProperty() override;
};
