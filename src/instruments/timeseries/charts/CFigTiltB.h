#pragma once

#include "document/polar/CPolarFigure.h"

#include <utility>

struct TiltGaugeRecord;

// The tilt direction figure of a ground tiltmeter: the path of its N-S and
// E-W tilt in seconds of arc, oriented by the main legs, or one arrow from
// the start of the period to its end.
class CFigTiltB final : public CPolarFigure {
public:
    static constexpr int16_t TypeCode = 9;
    static const PolarFigureTraits Kind;

    CFigTiltB();

    // Kept in the record and copied; no drawing depends on it.
    int16_t DrawStyle = 1;

    // The orientation of the main legs (0 "N" or 1 "S", 0 "E" or 1 "W"): 1 to 4, 0 for any other pair.
    static int32_t GetOrientType(int16_t mainLegNS, int16_t mainLegEW);
    // The N-S and E-W values turned by the orientation; both 0 for type 0.
    static std::pair<double, double> OrientTiltPair(double ns, double ew, int32_t type);
    // Room for the recording of the readings i0 to i1: never below 10.
    static int32_t GetCacheSize(int32_t i0, int32_t i1);
    // The largest distance of the path from its start over readings s to e,
    // in seconds of arc times the coefficient; 0 when either is -1.
    static double LargestVariation(const TiltGaugeRecord& gauge, int32_t s, int32_t e);

    bool ShowProperty() override;

protected:
    void WriteKindRow(BinaryWriter& fn, KindRow row, int16_t Mode, const QString& SaveVersion) const override;
    void ReadKindRow(BinaryReader& fn, KindRow row, int16_t Mode, const QString& LoadVersion) override;
    std::unique_ptr<CPolarFigure> NewBlank() const override { return std::make_unique<CFigTiltB>(); }
    void CopyOwnInto(CPolarFigure& to) const override;
    void AppendDrawnFrom(std::vector<double>& from, int32_t index) const override;
    void DrawPlot(CViewInfo& view, double rate, const PolarGeometry& g, int32_t index) override;

private:
    void DrawTrajectory(CViewInfo& view, double rate, const PolarGeometry& g, const TiltGaugeRecord& gauge,
                        int32_t i0, int32_t i1);
    void DrawArrowLine(CViewInfo& view, double rate, const PolarGeometry& g, const TiltGaugeRecord& gauge,
                       int32_t i0, int32_t i1) const;
};
