/*
 * Draws the movement of one GPS point in a chosen plane, either as a path of segments or as a
 * single arrow from the first to the last valid reading of the period. The base class runs the
 * figure and reaches the GPS data through the function table Kind, then calls the overrides here
 * for what differs. The plane is the figure's own setting, so it has to be carried through saving,
 * loading, copying and the list of drawn values. Valid readings need a date and both coordinates
 * of the plane, in the drawing and in the dialog's range search.
 */
#include "instruments/timeseries/charts/CFigGpsB.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CommonTXModule.h"
#include "document/CacheModule.h"
#include "document/polar/PolarArrow.h"
#include "document/polar/PolarPath.h"
#include "document/polar/PolarScale.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/charts/GpsCtlBForm.h"

#include <cmath>

namespace {

// Does no range check; the index must be one that Kind's find function accepted.
const GpsGaugeRecord& GpsAt(int32_t index) { return GpsGauges[size_t(index)]; }

} // namespace

// The entries are positional, so their order must follow PolarFigureTraits.
const PolarFigureTraits CFigGpsB::Kind{
    CFigGpsB::TypeCode,
    u"ＧＰＳ(変動方向図)",
    u"ＧＰＳ変動方向図",
    {u"N", u"S", u"E", u"W"},
    u"(m)",
    {0, 1, 2, 3},
    true,
    "5.92.000",
    nullptr,
    nullptr,
    nullptr,
    false,
    [](const QString& name, bool load) {
        const int32_t i = GpsModule::FindGpsGauge(name, load);
        // An index outside the gauge list becomes -1, which protects the unchecked GpsAt calls in
        // the functions below.
        return i >= 0 && size_t(i) < GpsGauges.size() ? i : -1;
    },
    [](int32_t index, double& first, double& last) { GpsModule::GetGpsDataTerm(index, first, last); },
    [](int32_t index) { return GpsAt(index).InpType; },
    [](int32_t index) { return GpsAt(index).Revision; },
};

CFigGpsB::CFigGpsB()
    : CPolarFigure(Kind)
{
}

void CFigGpsB::WriteKindRow(BinaryWriter& fn, KindRow row, int16_t /*Mode*/, const QString& /*SaveVersion*/) const
{
    // The plane is stored as one 32-bit number in the row after the dates; other rows add nothing.
    // ReadKindRow must take the same row and width.
    if (row == KindRow::AfterDates)
        fn.WriteInt32(gpsPlane);
}

void CFigGpsB::ReadKindRow(BinaryReader& fn, KindRow row, int16_t /*Mode*/, const QString& /*LoadVersion*/)
{
    if (row == KindRow::AfterDates)
        gpsPlane = fn.ReadInt32();
}

void CFigGpsB::CopyOwnInto(CPolarFigure& to) const
{
    // The cast is unchecked and relies on the target coming from NewBlank, which makes a CFigGpsB.
    static_cast<CFigGpsB&>(to).gpsPlane = gpsPlane;
}

void CFigGpsB::AppendDrawnFrom(std::vector<double>& from, int32_t index) const
{
    // Plane and coefficient both move the drawn path, so a change in either has to show in this
    // list.
    from.insert(from.end(), {double(gpsPlane), GpsAt(index).Coef});
}

bool CFigGpsB::PlanePair(const GpsGaugeRecord& gauge, int32_t i, double& u, double& v) const
{
    const GpsObservationPoint& r = gauge.Points[size_t(i)];
    // Preset to missing, so a plane that yields no coordinates makes the reading invalid instead
    // of passing on old values.
    u = v = MissingValue;
    GpsModule::GetGpsPlanePair(gpsPlane, r, u, v);
    return r.Date != NoDate && u != MissingValue && v != MissingValue;
}

void CFigGpsB::DrawPlot(CViewInfo& view, double rate, const PolarGeometry& g, int32_t index)
{
    const GpsGaugeRecord& gauge = GpsAt(index);
    // Only the path is replayed from a recording; the arrow is worked out anew on each call.
    if (!DrawArrow && ReplayPath(view, rate))
        return;
    const int32_t i0 = GpsModule::FindGpsPointAtDate(DateStart, index);
    const int32_t i1 = GpsModule::FindGpsPointAtDate(DrawEndDate(), index);
    if (i0 < 0 || i1 < 0)
        return;
    // The end index is cut to the stored points, so the loops below cannot run past them.
    const int32_t last = std::min(i1, int32_t(gauge.Points.size()) - 1);
    const double sc = g.scale * gauge.Coef;
    const PolarPath::Box box{Left(), Bottom(), Right(), Top()};
    double fu = 0.0, fv = 0.0;
    // Skips to the first valid reading, which lies at the figure's centre. If there is none, f
    // ends above last and the loops below do nothing.
    int32_t f = i0;
    while (f <= last && !PlanePair(gauge, f, fu, fv))
        ++f;

    if (DrawArrow) {
        double lu = fu, lv = fv;
        for (int32_t i = f + 1; i <= last; ++i) {
            double u = 0.0, v = 0.0;
            if (PlanePair(gauge, i, u, v)) {
                lu = u;
                lv = v;
            }
        }
        // The second coordinate runs across and the first runs up. With sc = 2, a start of (1.0,
        // 3.0) and an end of (1.5, 2.0) give dx = -2 and dy = 1, an arrow up and to the left.
        // Without a valid reading both stay 0.
        const double dx = f <= last ? sc * (lv - fv) : 0.0;
        const double dy = f <= last ? sc * (lu - fu) : 0.0;
        // The head points along the shaft; a shaft of no length points right.
        PolarArrow::Draw(view, rate, LStyle, LThick, lColor, box, g.cx, g.cy, g.cx + dx, g.cy + dy,
                         std::atan2(dy, dx), 1.0);
        return;
    }

    const CadJoinScope join;
    // The recording is sized from the point count before any segment is drawn.
    CDrawCache* recording = StartPathRecording(CacheModule::CacheSize2PerPoint(gauge.PointCount));
    {
        PolarPath path(view, rate, {LStyle, LThick, lColor, LMark, LSize}, box, recording);
        ColDate::JustDateWalk undrawnDates(LstDateUndraw);
        double px = g.cx, py = g.cy, pu = fu, pv = fv;
        for (int32_t i = f + 1; i <= last; ++i) {
            double u = 0.0, v = 0.0;
            // A skipped reading leaves pu, pv and the pen position alone, so the next segment
            // spans the gap. For u values 0, 5 and 8 with the middle date undrawn, one segment of
            // 8 times sc is drawn. The arrow does not consult the undrawn dates.
            if (!PlanePair(gauge, i, u, v) || undrawnDates.Contains(gauge.Points[size_t(i)].Date))
                continue;
            const double nx = px + sc * (v - pv);
            const double ny = py + sc * (u - pu);
            path.Segment(px, py, nx, ny);
            px = nx;
            py = ny;
            pu = u;
            pv = v;
        }
    }
    // Comes after the inner block, so the path object is already destroyed when the recording is
    // closed.
    if (recording)
        recording->CacheEnd();
}

double CFigGpsB::LargestVariation(const GpsGaugeRecord& gauge, int32_t plane, int32_t s, int32_t e)
{
    PolarScale::LargestDistance path;
    // The plane's members are chosen once: the dialog runs this over every
    // reading of the period.
    const GpsModule::GpsPlaneMembers plotted = GpsModule::GetGpsPlaneMembers(plane);
    // A plane without coordinate members is treated like a missing period and returns the start
    // value.
    if (s < 0 || e < 0 || !plotted.first)
        return path.Value();
    const auto first = plotted.first;
    const auto second = plotted.second;
    const auto valid = [&](const GpsObservationPoint& r) {
        // The same test as PlanePair, written on member pointers.
        return r.Date != NoDate && r.*first != MissingValue && r.*second != MissingValue;
    };
    const int32_t last = std::min(e, int32_t(gauge.Points.size()) - 1);
    const GpsObservationPoint* points = gauge.Points.data();
    int32_t i = s;
    while (i <= last && !valid(points[i]))
        ++i;
    if (i > last)
        return path.Value();
    const GpsObservationPoint* p = &points[i];
    for (++i; i <= last; ++i) {
        const GpsObservationPoint& r = points[i];
        if (!valid(r))
            continue;
        // Passes on the step from the last valid reading, so gaps are bridged. With coefficient 1,
        // the values 1.000, missing and 1.030 make one step of 0.030. Undrawn dates are not left
        // out here, since this static function sees no figure.
        path.Step(gauge.Coef * (r.*first - p->*first), gauge.Coef * (r.*second - p->*second));
        p = &r;
    }
    return path.Value();
}

bool CFigGpsB::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        GpsCtlBForm form(owner);
        return form.ShowInDirect(*this);
    });
}
