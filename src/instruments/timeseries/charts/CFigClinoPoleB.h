#pragma once

#include "document/polar/CPolarFigure.h"

struct ClinoPoleGaugeRecord;

// The tilt direction figure of a clinopole, in degrees: the path of its X and
// Y tilt around the reading of its reference date, and its bearing mark.
class CFigClinoPoleB final : public CPolarFigure {
public:
    static constexpr int16_t TypeCode = 35;
    static const PolarFigureTraits Kind;

    CFigClinoPoleB();

    // The reading of the first of these dates in the period lies on the centre.
    ColDate ListDateStandard;
    // Draw the bearing mark at the top right corner.
    bool VisibleDirection = true;

    void FSUbCacheClear() { CacheClear(); }
    // Turns the point counter-clockwise about the origin by degrees.
    static void RotatePoint(double& x, double& y, double angle);

    // The largest distance of the path from its first reading over readings
    // s to e, in degrees; 0 when either is -1.
    static double LargestVariation(const ClinoPoleGaugeRecord& gauge, int32_t s, int32_t e);

    bool ShowProperty() override;

protected:
    void WriteKindRow(BinaryWriter& fn, KindRow row, int16_t Mode, const QString& SaveVersion) const override;
    void ReadKindRow(BinaryReader& fn, KindRow row, int16_t Mode, const QString& LoadVersion) override;
    std::unique_ptr<CPolarFigure> NewBlank() const override { return std::make_unique<CFigClinoPoleB>(); }
    void CopyOwnInto(CPolarFigure& to) const override;
    void AppendDrawnFrom(std::vector<double>& from, int32_t index) const override;
    void DrawPlot(CViewInfo& view, double rate, const PolarGeometry& g, int32_t index) override;

private:
    void DrawDirectionMark(CViewInfo& view, double rate, double right, double top, double direction) const;
};
