/*
 * Gives the general polar figure what is particular to a clinopole: a table of lookups by gauge
 * index, two extra stored rows, the tilt path and the bearing mark. Drawing first puts down the
 * mark, then replays the recorded path if it can; otherwise it walks the valid readings of the
 * period and records the new path. The reference dates decide where the path lies, so they are
 * reported among the values it is drawn from. The path's size is measured separately from the same
 * kind of reading-to-reading steps.
 */
#include "instruments/timeseries/charts/CFigClinoPoleB.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CommonTXModule.h"
#include "document/CacheModule.h"
#include "document/polar/PolarPath.h"
#include "document/polar/PolarScale.h"
#include "drawing/DrawDC.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/charts/ClinoPoleCtlBForm.h"

#include <array>
#include <cmath>

namespace {

// The versions from which a sheet holds the reference dates and the bearing
// mark's switch; older readers stop before them, so older saves leave them out.
constexpr char ReferenceDatesSince[] = "6.90.018";
constexpr char BearingSwitchSince[] = "6.90.019";

const ClinoPoleGaugeRecord& ClinoAt(int32_t index) { return ClinoPoleModule::Gauges()[size_t(index)]; }

// A path point needs both tilts, so a reading lacking either one is passed over entirely.
bool ValidClino(const ClinoPoleObservationPoint& p)
{
    return p.date != NoDate && p.X != MissingValue && p.Y != MissingValue;
}

} // namespace

const PolarFigureTraits CFigClinoPoleB::Kind{
    CFigClinoPoleB::TypeCode,
    u"クリノポール(傾斜方向図)",
    u"クリノポール傾斜方向図",
    {u"X+", u"X-", u"Y+", u"Y-"},
    u"(°)",
    {1, 0, 3, 2},
    false,
    "6.90.009",
    nullptr,
    nullptr,
    nullptr,
    false,
    [](const QString& name, bool load) {
        // An index outside the gauge list becomes -1. The lookups below index the list without a
        // check, so they rely on getting an accepted index.
        const int32_t i = ClinoPoleModule::FindClinoPoleGauge(name, load);
        return i >= 0 && size_t(i) < ClinoPoleModule::Gauges().size() ? i : -1;
    },
    [](int32_t index, double& first, double& last) { ClinoPoleModule::GetClinoPoleDataTerm(index, first, last); },
    [](int32_t index) { return int16_t(ClinoAt(index).InpType); },
    [](int32_t index) { return ClinoAt(index).ChangeCount; },
};

CFigClinoPoleB::CFigClinoPoleB()
    : CPolarFigure(Kind)
{
}

void CFigClinoPoleB::RotatePoint(double& x, double& y, double angle)
{
    // Both results are computed before x or y is overwritten, as each needs the two old values.
    // Turning (0, 17.5) by 90 degrees gives (-17.5, 0).
    const double t = angle * 3.14159265358979 / 180.0;
    const double nx = x * std::cos(t) - y * std::sin(t);
    const double ny = x * std::sin(t) + y * std::cos(t);
    x = nx;
    y = ny;
}

void CFigClinoPoleB::WriteKindRow(BinaryWriter& fn, KindRow row, int16_t Mode, const QString& SaveVersion) const
{
    if (row != KindRow::AfterPlotDates)
        return;
    // The rows depend on the version being saved for: 6.90.018 gets the dates but not the switch,
    // 6.90.019 gets both. ReadKindRow must keep the same order and the same conditions, or the
    // rest of the sheet is read out of step.
    if (SaveVersion >= QLatin1String(ReferenceDatesSince))
        ListDateStandard.FileSave(fn, Mode);
    if (SaveVersion >= QLatin1String(BearingSwitchSince))
        fn.WriteBool(VisibleDirection);
}

void CFigClinoPoleB::ReadKindRow(BinaryReader& fn, KindRow row, int16_t Mode, const QString& LoadVersion)
{
    if (row != KindRow::AfterPlotDates)
        return;
    // Emptied first, so a sheet from before the reference dates leaves none behind. The bearing
    // switch, in contrast, keeps its present value when the sheet has none.
    ListDateStandard = ColDate();
    if (LoadVersion >= QLatin1String(ReferenceDatesSince))
        ListDateStandard.FileLoad(fn, Mode);
    if (LoadVersion >= QLatin1String(BearingSwitchSince))
        VisibleDirection = fn.ReadBool();
}

void CFigClinoPoleB::CopyOwnInto(CPolarFigure& to) const
{
    // The cast holds for a figure made by NewBlank, which creates this class.
    auto& clino = static_cast<CFigClinoPoleB&>(to);
    clino.ListDateStandard = ListDateStandard.Copy();
    clino.VisibleDirection = VisibleDirection;
}

void CFigClinoPoleB::AppendDrawnFrom(std::vector<double>& from, int32_t /*index*/) const
{
    // The count goes in front of the dates, so lists of different length differ from the first
    // value on. The bearing switch is not reported, because the mark is drawn outside the recorded
    // path.
    from.push_back(double(ListDateStandard.count()));
    for (int32_t i = 1; i <= ListDateStandard.count(); ++i)
        from.push_back(ListDateStandard.Item(i));
}

void CFigClinoPoleB::DrawDirectionMark(CViewInfo& view, double rate, double right, double top, double direction) const
{
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, LThick, lColor));
    // The mark's centre lies 25 in from both edges. Its longest arm is 17.5, so it stays inside
    // the corner at any bearing.
    const double mx = right - 25.0;
    const double my = top - 25.0;
    // Cross bar A-B, shaft C-D with the tip D, and the half head D-E-F.
    std::array<std::array<double, 2>, 6> p{{{-12.5, 0.0}, {12.5, 0.0}, {0.0, -17.5}, {0.0, 17.5}, {-5.0, 8.75},
                                            {5.0, 8.75}}};
    for (auto& point : p) {
        // Turned while still centred on the origin and moved afterwards; the other order would
        // swing the mark away from its corner.
        RotatePoint(point[0], point[1], direction);
        point[0] += mx;
        point[1] += my;
    }
    const auto pattern = int16_t(Style());
    for (const auto& [from, to] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{3, 4}, std::pair{4, 5}})
        DrawDC::DrawClippedLine(view, pattern, rate, p[size_t(from)][0], p[size_t(from)][1], p[size_t(to)][0],
                                p[size_t(to)][1]);
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
}

void CFigClinoPoleB::DrawPlot(CViewInfo& view, double rate, const PolarGeometry& g, int32_t index)
{
    const double direction = ClinoAt(index).Header.ClinoPoleDirection;
    // Drawn ahead of the replay exit below, since the mark is not part of the recording and has to
    // be drawn on every pass.
    if (VisibleDirection && direction != MissingValue)
        DrawDirectionMark(view, rate, Right(), Top(), direction);
    if (ReplayPath(view, rate))
        return;
    ClinoPoleModule::CalcClinoPoleComposite(index);
    const ClinoPoleGaugeRecord& gauge = ClinoAt(index);
    const int32_t i0 = ClinoPoleModule::FindClinoPolePointAtDate(DateStart, index);
    const int32_t i1 = ClinoPoleModule::FindClinoPolePointAtDate(DrawEndDate(), index);
    if (i0 < 0 || i1 < 0)
        return;
    const int32_t last = std::min(i1, int32_t(gauge.Points.size()) - 1);
    int32_t f = i0;
    // If no reading is valid, f ends up past last and the path stays empty.
    while (f <= last && !ValidClino(gauge.Points[size_t(f)]))
        ++f;
    // The reference reading lies on the centre and the path begins at the first
    // reading's difference from it; without one the path begins at the centre.
    // The first stored reading is never the reference.
    const ClinoPoleObservationPoint* reference = nullptr;
    // The search follows the readings, not the date list: with several listed dates in the period,
    // the earliest reading in stored order that has both tilts becomes the reference.
    for (int32_t i = std::max(i0, 1); i <= last && !reference; ++i) {
        const ClinoPoleObservationPoint& r = gauge.Points[size_t(i)];
        if (ListDateStandard.GetAnyDateIndex(r.date, 0) > 0 && r.X != MissingValue && r.Y != MissingValue)
            reference = &r;
    }

    const CadJoinScope join;
    CDrawCache* recording = StartPathRecording(CacheModule::CacheSize2PerPoint(gauge.Count));
    {
        // The inner block ends the path's lifetime before CacheEnd closes the recording it writes
        // to.
        PolarPath path(view, rate, {LStyle, LThick, lColor, LMark, LSize}, {Left(), Bottom(), Right(), Top()},
                       recording);
        if (f <= last) {
            const ClinoPoleObservationPoint* p = &gauge.Points[size_t(f)];
            // Y tilt runs across and X tilt runs up and down, both reversed: larger Y goes left
            // and larger X goes down. With cx = 100, a scale of 10 and Y 0.5 above the reference,
            // the path starts at 95.
            double px = reference ? g.cx - g.scale * (p->Y - reference->Y) : g.cx;
            double py = reference ? g.cy - g.scale * (p->X - reference->X) : g.cy;
            for (int32_t i = f + 1; i <= last; ++i) {
                const ClinoPoleObservationPoint& r = gauge.Points[size_t(i)];
                // p stays on the last valid reading, so the next segment bridges the gap.
                if (!ValidClino(r))
                    continue;
                // Steps add up to the distance from the start: if Y then rises from 0.5 to 0.8, px
                // moves from 95 to 92, the same as 100 - 10 * 0.8.
                const double nx = px - g.scale * (r.Y - p->Y);
                const double ny = py - g.scale * (r.X - p->X);
                path.Segment(px, py, nx, ny);
                px = nx;
                py = ny;
                p = &r;
            }
        }
    }
    if (recording)
        recording->CacheEnd();
}

double CFigClinoPoleB::LargestVariation(const ClinoPoleGaugeRecord& gauge, int32_t s, int32_t e)
{
    PolarScale::LargestDistance path;
    if (s < 0 || e < 0)
        return path.Value();
    const int32_t last = std::min(e, int32_t(gauge.Points.size()) - 1);
    const ClinoPoleObservationPoint* p = nullptr;
    for (int32_t i = s; i <= last; ++i) {
        const ClinoPoleObservationPoint& r = gauge.Points[size_t(i)];
        if (!ValidClino(r))
            continue;
        // The first valid reading makes no step and serves as the origin. Readings at (0, 0), (3,
        // 4) and (1, 1) lie 0, 5 and about 1.41 from it, so the result is 5.
        if (p)
            path.Step(r.X - p->X, r.Y - p->Y);
        p = &r;
    }
    return path.Value();
}

bool CFigClinoPoleB::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        ClinoPoleCtlBForm form(owner);
        return form.ShowInDirect(*this);
    });
}
