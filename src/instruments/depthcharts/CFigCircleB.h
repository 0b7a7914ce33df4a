#pragma once

#include "instruments/depthcharts/CDirectionDiagram.h"

// The strain direction diagram of a two-direction pipe strain gauge: its strain (μstrain)
// at one depth over a period of surveys.
class CFigCircleB final : public CDirectionDiagram {
public:
    static constexpr int16_t TypeCode = 6;
    static const PolarFigureTraits Kind;

    CFigCircleB();

    // Opens the diagram's settings dialog; true after OK.
    bool ShowProperty() override;

protected:
    std::unique_ptr<CPolarFigure> NewBlank() const override { return std::make_unique<CFigCircleB>(); }
    std::unique_ptr<DirectionDiagramGauge> OpenGauge(int32_t index) const override;
    void AppendDrawnFrom(std::vector<double>& from, int32_t index) const override;
};
