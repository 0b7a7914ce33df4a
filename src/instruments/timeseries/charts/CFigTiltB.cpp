#include "instruments/timeseries/charts/CFigTiltB.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CommonTXModule.h"
#include "common/TypeModule.h"
#include "document/polar/PolarArrow.h"
#include "document/polar/PolarPath.h"
#include "document/polar/PolarScale.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/timeseries/charts/TiltCtlBForm.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include <emmintrin.h>

namespace {

bool ValidTilt(const TiltObservationPoint& p)
{
    return p.Date != NoDate && p.TiltNS != MissingValue && p.TiltEW != MissingValue;
}

// The change written with one decimal and read back as a number.
Q_NEVER_INLINE double TenthsByText(double change)
{
    return TypeModule::FormatNumberOrBlank(change, MissingValue, 0, 0, 1).toDouble();
}

// Adding and taking away 1.5 x 2^52 rounds a number below 2^51 to the
// nearest whole one, without a library call or a branch.
constexpr double RoundingShift = 6755399441055744.0;

// A cumulative step counts in tenths of a second, as the tables show them:
// the change written with one decimal and read back. Away from a half the
// number rounds as its text does; near one the text decides.
inline double TenthsOf(double change)
{
    const double tenths = change * 10.0;
    if (std::abs(tenths) < 1e15) {
        // The nearest whole number is std::round's (halves away from zero)
        // wherever the fraction is not near a half, and there the distance to
        // it is as far from a half as the fraction; the sign puts back the
        // sign of a zero.
        const double nearest = (tenths + RoundingShift) - RoundingShift;
        if (std::abs(std::abs(tenths - nearest) - 0.5) > 1e-6)
            return std::copysign(nearest, tenths) / 10.0;
    }
    return TenthsByText(change);
}

// The N-S and E-W changes side by side, so that each step of TenthsOf is one
// instruction for both: a path of a million readings takes a million steps.
using TiltPair = double __attribute__((vector_size(16)));
using TiltPairBits = int64_t __attribute__((vector_size(16)));

// TenthsOf of both changes where neither needs its text: false, and the
// tenths untouched, where one does. Without a call inside, a loop of steps
// keeps its constants at hand.
inline bool TenthsOfPairWithoutText(double ns, double ew, TiltPair& tenthsOut)
{
    constexpr TiltPairBits Signs{INT64_MIN, INT64_MIN};
    const auto size = [](TiltPair v) { return TiltPair(TiltPairBits(v) & ~Signs); };
    const TiltPair tenths = TiltPair{ns, ew} * 10.0;
    const TiltPair nearest = (tenths + RoundingShift) - RoundingShift;
    const TiltPairBits fast = (size(tenths) < 1e15) & (size(size(tenths - nearest) - 0.5) > 1e-6);
    if (!(fast[0] && fast[1]))
        return false;
    tenthsOut = TiltPair((TiltPairBits(nearest) & ~Signs) | (TiltPairBits(tenths) & Signs)) / 10.0;
    return true;
}

// TenthsOf of both changes.
inline TiltPair TenthsOfPair(double ns, double ew)
{
    TiltPair tenths;
    if (!TenthsOfPairWithoutText(ns, ew, tenths))
        tenths = TiltPair{TenthsOf(ns), TenthsOf(ew)};
    return tenths;
}

// A dialog proposes its scale from the whole period: a million readings and
// more. Their steps go eight readings at a time, with the tests of every
// reading and of every rounding of the block taken together and one branch:
// a block with a missing reading or a step near a half, rare in real series,
// goes step by step instead. The arithmetic is that of Step and TenthsOf, in
// the same order, so the distance is the same to the last bit.
namespace CumulativeBlock {

constexpr int32_t Readings = 8;

// TenthsOf's test ||f| - 0.5| > 1e-6 of the fraction f, where |f| <= 0.5:
// |f| - 0.5 is exact from 0.25 on, so the test is |f| < 0.5 - 1e-6, that is
// |f| at most the double just below that number.
constexpr double NearHalfLimit()
{
    const double nearest = 0.5 - 1e-6;
    return 0.5 - nearest > 1e-6 ? nearest : std::bit_cast<double>(std::bit_cast<uint64_t>(nearest) - 1);
}

// A missing value needs no test of its own: the first one of a block follows
// a value that is not missing, so its step is at least the spacing of doubles
// near -1E+308, NaN or infinite, and the size or fraction test fails; so does
// the step after it.
static_assert(MissingValue < -1e300);

inline __m128d PairOf(const TiltObservationPoint& r) { return _mm_set_pd(r.TiltEW, r.TiltNS); }

// Takes the blocks from reading i on while each is whole: all its readings
// valid and all its steps rounding without their text. Answers the first
// reading not taken; p becomes the last one taken.
int32_t TakeWhole(const TiltObservationPoint* points, int32_t i, int32_t last, double c,
                  const TiltObservationPoint*& p, PolarScale::LargestDistance& path)
{
    const __m128d signs = _mm_set1_pd(-0.0);
    const __m128d noDate = _mm_set1_pd(NoDate);
    const __m128d ten = _mm_set1_pd(10.0);
    const __m128d shift = _mm_set1_pd(RoundingShift);
    const __m128d nearHalf = _mm_set1_pd(NearHalfLimit());
    const __m128d textSize = _mm_set1_pd(1e15);
    const __m128d coef = _mm_set1_pd(c);
    const PolarScale::LargestDistance::Reached at = path.Where();
    __m128d position = _mm_set_pd(at.b, at.a);
    __m128d largest = _mm_set1_pd(at.largestSquare); // two running maxima
    __m128d previous = PairOf(*p);
    const int32_t first = i;
    for (; i <= last - (Readings - 1); i += Readings) {
        const TiltObservationPoint* r = points + i;
        __m128d steps[Readings];
        // A NaN tenth fails the fraction's test; the others need only be
        // below the size of the text, so the largest and the smallest of the
        // block stand for all of them.
        __m128d highest = _mm_setzero_pd(), lowest = highest, apart = highest, dated = highest; // set at k 0 and 1
        for (int k = 0; k < Readings; ++k) {
            const __m128d x = PairOf(r[k]);
            const __m128d t = _mm_mul_pd(_mm_sub_pd(x, k == 0 ? previous : PairOf(r[k - 1])), ten);
            const __m128d n = _mm_sub_pd(_mm_add_pd(t, shift), shift);
            const __m128d off = _mm_cmple_pd(_mm_andnot_pd(signs, _mm_sub_pd(t, n)), nearHalf);
            apart = k == 0 ? off : _mm_and_pd(apart, off);
            highest = k == 0 ? t : _mm_max_pd(highest, t);
            lowest = k == 0 ? t : _mm_min_pd(lowest, t);
            // The nearest whole number is TenthsOf's but for the sign of a
            // zero, and that cannot change a distance: a zero step leaves a
            // position as it was but for its zero's sign, which squares lose.
            steps[k] = _mm_mul_pd(coef, _mm_div_pd(n, ten));
            if (k % 2 == 1) {
                const __m128d d = _mm_cmpneq_pd(_mm_set_pd(r[k].Date, r[k - 1].Date), noDate);
                dated = k == 1 ? d : _mm_and_pd(dated, d);
            }
        }
        const __m128d sized =
            _mm_and_pd(_mm_cmplt_pd(highest, textSize), _mm_cmpgt_pd(lowest, _mm_xor_pd(textSize, signs)));
        if (_mm_movemask_pd(_mm_and_pd(_mm_and_pd(dated, sized), apart)) != 3)
            break;
        __m128d squares[Readings];
        for (int k = 0; k < Readings; ++k) {
            position = _mm_sub_pd(position, steps[k]);
            squares[k] = _mm_mul_pd(position, position);
        }
        // a * a + b * b of two readings side by side.
        for (int k = 0; k < Readings; k += 2) {
            const __m128d sum = _mm_add_pd(_mm_unpacklo_pd(squares[k], squares[k + 1]),
                                           _mm_unpackhi_pd(squares[k], squares[k + 1]));
            largest = _mm_max_pd(sum, largest); // std::max(largest, sum): the old one on a tie or NaN
        }
        previous = PairOf(r[Readings - 1]);
    }
    if (i == first)
        return i;
    p = points + i - 1;
    const auto high = [](__m128d v) { return _mm_cvtsd_f64(_mm_unpackhi_pd(v, v)); };
    path.Resume({_mm_cvtsd_f64(position), high(position), std::max(_mm_cvtsd_f64(largest), high(largest))});
    return i;
}

} // namespace CumulativeBlock

const TiltGaugeRecord& TiltAt(int32_t index) { return TiltGauges[size_t(index)]; }

// The oriented change of reading r: against p for cumulative readings, the
// reading itself for changes.
std::pair<double, double> TiltChange(const TiltGaugeRecord& gauge, const TiltObservationPoint& r,
                                     const TiltObservationPoint& p, int32_t type)
{
    if (gauge.Header.ValueMode != 0) {
        const TiltPair tenths = TenthsOfPair(r.TiltNS - p.TiltNS, r.TiltEW - p.TiltEW);
        return CFigTiltB::OrientTiltPair(tenths[0], tenths[1], type);
    }
    return CFigTiltB::OrientTiltPair(r.TiltNS, r.TiltEW, type);
}

} // namespace

const PolarFigureTraits CFigTiltB::Kind{
    CFigTiltB::TypeCode,
    u"地盤傾斜計(傾斜方向図)",
    u"地盤傾斜計傾斜方向図",
    {u"N", u"S", u"E", u"W"},
    u"（秒）",
    {0, 1, 2, 3},
    true,
    nullptr,
    "2.01.000",
    "2.30.000",
    "4.00.005",
    true,
    [](const QString& name, bool load) {
        const int32_t i = TiltModule::FindTiltGauge(name, load);
        return i >= 0 && size_t(i) < TiltGauges.size() ? i : -1;
    },
    [](int32_t index, double& first, double& last) { TiltModule::GetTiltDataTerm(index, first, last); },
    [](int32_t index) { return TiltAt(index).InpType; },
    [](int32_t index) { return TiltAt(index).Revision; },
};

CFigTiltB::CFigTiltB()
    : CPolarFigure(Kind)
{
}

int32_t CFigTiltB::GetOrientType(int16_t mainLegNS, int16_t mainLegEW)
{
    if ((mainLegNS != 0 && mainLegNS != 1) || (mainLegEW != 0 && mainLegEW != 1))
        return 0;
    return 1 + 2 * mainLegNS + mainLegEW;
}

std::pair<double, double> CFigTiltB::OrientTiltPair(double ns, double ew, int32_t type)
{
    switch (type) {
    case 1:
        return {ns, ew};
    case 2:
        return {ns, -ew};
    case 3:
        return {-ns, ew};
    case 4:
        return {-ns, -ew};
    default:
        return {0.0, 0.0};
    }
}

int32_t CFigTiltB::GetCacheSize(int32_t i0, int32_t i1)
{
    return PathCacheSize(i0, i1);
}

void CFigTiltB::WriteKindRow(BinaryWriter& fn, KindRow row, int16_t /*Mode*/, const QString& /*SaveVersion*/) const
{
    if (row == KindRow::AfterTitle)
        fn.WriteInt16(DrawStyle);
}

void CFigTiltB::ReadKindRow(BinaryReader& fn, KindRow row, int16_t /*Mode*/, const QString& /*LoadVersion*/)
{
    if (row == KindRow::AfterTitle)
        DrawStyle = fn.ReadInt16();
}

void CFigTiltB::CopyOwnInto(CPolarFigure& to) const
{
    static_cast<CFigTiltB&>(to).DrawStyle = DrawStyle;
}

void CFigTiltB::AppendDrawnFrom(std::vector<double>& from, int32_t index) const
{
    // Set in the tiltmeter's properties, which raise no change count.
    const TiltGaugeRecord& gauge = TiltAt(index);
    from.insert(from.end(), {gauge.Coef, double(gauge.Header.ValueMode), double(gauge.Header.KyakuX),
                             double(gauge.Header.KyakuY)});
}

void CFigTiltB::DrawPlot(CViewInfo& view, double rate, const PolarGeometry& g, int32_t index)
{
    const TiltGaugeRecord& gauge = TiltAt(index);
    if (DrawArrow) {
        DrawArrowLine(view, rate, g, gauge, TiltModule::FindTiltPointAtDate(DateStart, index),
                      TiltModule::FindTiltPointAtDate(DrawEndDate(), index));
        return;
    }
    if (ReplayPath(view, rate))
        return;
    const int32_t i0 = TiltModule::FindTiltPointAtDate(DateStart, index);
    const int32_t i1 = TiltModule::FindTiltPointAtDate(DrawEndDate(), index);
    if (i0 < 0 || i1 < 0)
        return;
    const CadJoinScope join;
    DrawTrajectory(view, rate, g, gauge, i0, i1);
}

void CFigTiltB::DrawTrajectory(CViewInfo& view, double rate, const PolarGeometry& g, const TiltGaugeRecord& gauge,
                               int32_t i0, int32_t i1)
{
    CDrawCache* recording = StartPathRecording(GetCacheSize(i0, i1));
    {
        PolarPath path(view, rate, {LStyle, LThick, lColor, LMark, LSize}, {Left(), Bottom(), Right(), Top()},
                       recording);
        const int32_t type = GetOrientType(gauge.Header.KyakuX, gauge.Header.KyakuY);
        const double sc = g.scale * gauge.Coef;
        const bool cumulative = gauge.Header.ValueMode != 0;
        const int32_t last = std::min(i1, int32_t(gauge.Points.size()) - 1);
        int32_t i = i0;
        while (i <= last && !ValidTilt(gauge.Points[size_t(i)]))
            ++i;
        if (i <= last) {
            ColDate::JustDateWalk undrawnDates(LstDateUndraw);
            const TiltObservationPoint* p = &gauge.Points[size_t(i)];
            double px = g.cx, py = g.cy;      // the last drawn point
            double runX = g.cx, runY = g.cy;  // where the changes have moved the path
            for (++i; i <= last; ++i) {
                const TiltObservationPoint& r = gauge.Points[size_t(i)];
                if (!ValidTilt(r))
                    continue;
                const auto [a, b] = TiltChange(gauge, r, *p, type);
                const bool undrawn = undrawnDates.Contains(r.Date);
                if (cumulative) {
                    if (undrawn)
                        continue;
                    const double nx = px - sc * b;
                    const double ny = py - sc * a;
                    path.Segment(px, py, nx, ny);
                    px = nx;
                    py = ny;
                    p = &r;
                } else {
                    runX -= sc * b;
                    runY -= sc * a;
                    if (undrawn)
                        continue;
                    path.Segment(px, py, runX, runY);
                    px = runX;
                    py = runY;
                }
            }
        }
    }
    if (recording)
        recording->CacheEnd();
}

void CFigTiltB::DrawArrowLine(CViewInfo& view, double rate, const PolarGeometry& g, const TiltGaugeRecord& gauge,
                              int32_t i0, int32_t i1) const
{
    if (i0 < 0 || i1 < 0)
        return;
    const int32_t type = GetOrientType(gauge.Header.KyakuX, gauge.Header.KyakuY);
    const double sc = g.scale * gauge.Coef;
    double px = g.cx, py = g.cy;
    double sx = 0.0, sy = 0.0;
    const int32_t last = std::min(i1, int32_t(gauge.Points.size()) - 1);
    const TiltObservationPoint* p = nullptr;
    for (int32_t i = i0; i <= last; ++i) {
        const TiltObservationPoint& r = gauge.Points[size_t(i)];
        if (!ValidTilt(r))
            continue;
        if (p) {
            const auto [a, b] = TiltChange(gauge, r, *p, type);
            // The sums are whole seconds at every step, halves to even.
            sy = std::nearbyint(sy - a);
            sx = std::nearbyint(sx - b);
            px -= sc * b;
            py -= sc * a;
        }
        p = &r;
    }
    double theta = 0.0;
    if (sy != 0.0)
        theta = sx == 0.0 ? std::copysign(M_PI / 2.0, sy) : std::atan(sy / sx);
    PolarArrow::Draw(view, rate, LStyle, LThick, lColor, {Left(), Bottom(), Right(), Top()}, g.cx, g.cy, px, py, theta,
                     sx < 0.0 ? -1.0 : 1.0);
}

double CFigTiltB::LargestVariation(const TiltGaugeRecord& gauge, int32_t s, int32_t e)
{
    PolarScale::LargestDistance path;
    if (s < 0 || e < 0)
        return path.Value();
    const double c = gauge.Coef;
    const int32_t last = std::min(e, int32_t(gauge.Points.size()) - 1);
    const TiltObservationPoint* points = gauge.Points.data();
    if (gauge.Header.ValueMode == 0) {
        // The first reading's change counts only when it is not the start.
        for (int32_t i = s + 1; i <= last; ++i) {
            const TiltObservationPoint& r = points[i];
            if (ValidTilt(r))
                path.Step(c * r.TiltNS, c * r.TiltEW);
        }
        return path.Value();
    }
    int32_t i = s;
    while (i <= last && !ValidTilt(points[i]))
        ++i;
    if (i > last)
        return path.Value();
    const TiltObservationPoint* p = &points[i];
    for (++i; i <= last;) {
        i = CumulativeBlock::TakeWhole(points, i, last, c, p, path);
        // The block that does not go whole, or the readings after the last
        // block, one at a time.
        const int32_t end = std::min(last, i + CumulativeBlock::Readings - 1);
        for (; i <= end; ++i) {
            const TiltObservationPoint& r = points[i];
            if (!ValidTilt(r))
                continue;
            const TiltPair tenths = TenthsOfPair(r.TiltNS - p->TiltNS, r.TiltEW - p->TiltEW);
            path.Step(c * tenths[0], c * tenths[1]);
            p = &r;
        }
    }
    return path.Value();
}

bool CFigTiltB::ShowProperty()
{
    return CommonTXModule::RunSettingsDialog([this](QWidget* owner) {
        TiltCtlBForm form(owner);
        return form.ShowInDirect(*this);
    });
}
