#pragma once

#include "document/polar/CPolarFigure.h"

#include <memory>

class DirectionDiagramGauge;

// A direction diagram: how one borehole instrument moved at one depth over a
// period of surveys, as the track of the variation vector of every survey
// against the first (Y to the right, X upwards) or as one arrow to the last.
// The inclinometer's and the pipe strain gauge's diagrams differ in their
// traits and in the gauge they read.
class CDirectionDiagram : public CPolarFigure {
public:
    // 0 the variation at the depth, any other value the variation summed from
    // the hole bottom up to it.
    int16_t DrawStyle = 0;
    double DrawDepth = 0.0; // m

    // The borehole name with the depth: "B-1（10.5ｍ）".
    QString NameLabel() const override;

protected:
    explicit CDirectionDiagram(const PolarFigureTraits& traits);

    // The gauge of the store index at the drawing depth, for one pass.
    virtual std::unique_ptr<DirectionDiagramGauge> OpenGauge(int32_t index) const = 0;

    void WriteKindRow(BinaryWriter& fn, KindRow row, int16_t Mode, const QString& SaveVersion) const override;
    void ReadKindRow(BinaryReader& fn, KindRow row, int16_t Mode, const QString& LoadVersion) override;
    void CopyOwnInto(CPolarFigure& to) const override;
    void AppendDrawnFrom(std::vector<double>& from, int32_t index) const override;
    void DrawPlot(CViewInfo& view, double rate, const PolarGeometry& g, int32_t index) override;

private:
    void DrawDirectionLine(CViewInfo& view, double rate, const PolarGeometry& g, DirectionDiagramGauge& gauge,
                           int32_t s, int32_t e);
    void DrawDirectionArrow(CViewInfo& view, double rate, const PolarGeometry& g, DirectionDiagramGauge& gauge,
                            int32_t s, int32_t e);
};

namespace DirectionDiagramArrow {

// The direction of the arrow's head for a vector (X up, Y right): theta and
// the sign that turns the strokes back towards the centre.
struct Head {
    double theta = 0.0;
    double sigma = 1.0;
};
Head HeadOf(double x, double y);

} // namespace DirectionDiagramArrow
