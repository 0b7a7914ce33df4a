#pragma once

#include "document/polar/CPolarFigure.h"

struct GpsGaugeRecord;

// The displacement direction figure of a GPS survey point in one of three
// planes, in metres: the path of its readings, or one arrow from the start
// of the period to its end.
class CFigGpsB final : public CPolarFigure {
public:
    static constexpr int16_t TypeCode = 27;
    static const PolarFigureTraits Kind;

    CFigGpsB();

    // 0 plane X-Y, 1 Z-Y, 2 X-Z: the first coordinate up, the second across.
    int32_t gpsPlane = 0;

    // The largest distance of the path in the plane from its start over
    // readings s to e, in metres times the coefficient; 0 when either is -1.
    static double LargestVariation(const GpsGaugeRecord& gauge, int32_t plane, int32_t s, int32_t e);

    bool ShowProperty() override;

protected:
    void WriteKindRow(BinaryWriter& fn, KindRow row, int16_t Mode, const QString& SaveVersion) const override;
    void ReadKindRow(BinaryReader& fn, KindRow row, int16_t Mode, const QString& LoadVersion) override;
    std::unique_ptr<CPolarFigure> NewBlank() const override { return std::make_unique<CFigGpsB>(); }
    void CopyOwnInto(CPolarFigure& to) const override;
    void AppendDrawnFrom(std::vector<double>& from, int32_t index) const override;
    void DrawPlot(CViewInfo& view, double rate, const PolarGeometry& g, int32_t index) override;

private:
    // The two coordinates of a reading in the plane; false when it is not valid.
    bool PlanePair(const GpsGaugeRecord& gauge, int32_t i, double& u, double& v) const;
};
