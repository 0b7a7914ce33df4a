#pragma once

#include "instruments/depthcharts/CDirectionDiagram.h"

// The displacement direction diagram of an inclinometer: its variation (mm)
// at one depth over a period of surveys.
class CFigCircleA final : public CDirectionDiagram {
public:
    static constexpr int16_t TypeCode = 3;
    static const PolarFigureTraits Kind;

    CFigCircleA();

    // Opens the diagram's settings dialog; true after OK.
    bool ShowProperty() override;

protected:
    std::unique_ptr<CPolarFigure> NewBlank() const override { return std::make_unique<CFigCircleA>(); }
    std::unique_ptr<DirectionDiagramGauge> OpenGauge(int32_t index) const override;
    void AppendDrawnFrom(std::vector<double>& from, int32_t index) const override;
};
