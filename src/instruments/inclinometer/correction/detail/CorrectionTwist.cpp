#include "instruments/inclinometer/correction/detail/CorrectionTwist.h"

#include "common/Values.h"
#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"
#include "instruments/inclinometer/correction/CNejireHoseiTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace CorrectionTwist {

namespace {

// The π of the twist rotation; its results are rounded down to 0.01, so the
// last digits of π decide some of them.
constexpr double TwistPi = 3.141592654;
constexpr double TwistAngleTolerance = 0.00001;

inline bool TwistPresent(double v)
{
    return v != MissingValue;
}

bool NearAngle(double a, double b)
{
    return std::abs(a - b) < TwistAngleTolerance;
}

struct TwistPair {
    double x, y;
};

// The pair rotated by the angle (degrees) through the pair's own angle, each
// result rounded down to 0.01.
TwistPair RotateTwistPair(double x, double y, double angle)
{
    if (!TwistPresent(x) || !TwistPresent(y))
        return {MissingValue, MissingValue};
    if (x == 0 && y == 0)
        return {0.0, 0.0};
    double theta;
    if (x == 0)
        theta = y > 0 ? 0 : TwistPi;
    else if (y == 0)
        theta = x > 0 ? TwistPi / 2 : -TwistPi / 2;
    else
        theta = std::atan(x / y) + (y < 0 ? TwistPi : 0);
    const double r = std::sqrt(x * x + y * y);
    const double phi = theta - angle * TwistPi / 180;
    const double rx = std::floor(r * std::sin(phi) * 100) / 100;
    const double ry = std::floor(r * std::cos(phi) * 100) / 100;
    if (!std::isfinite(rx) || !std::isfinite(ry))
        return {MissingValue, MissingValue};
    return {rx, ry};
}

constexpr double NoHundredth = std::numeric_limits<double>::quiet_NaN();

// std::floor of a value of magnitude below 2^62 that is not a zero.
inline double FloorOf(double v)
{
    const double truncated = static_cast<double>(static_cast<int64_t>(v));
    return truncated > v ? truncated - 1 : truncated;
}

// The whole hundredths below `hundredths` when every value within `bound` of
// it has the same, and the band holds no zero (so that the sign of a zero
// follows the full computation); NaN otherwise. Both below 1e16.
inline double SureFloor(double hundredths, double bound)
{
    const double low = hundredths - bound;
    const double high = hundredths + bound;
    if (low <= 0 && high >= 0)
        return NoHundredth;
    const double whole = FloorOf(low);
    // High rounds down to the same whole exactly when it lies below the next.
    return high < whole + 1 ? whole : NoHundredth;
}

// The rotation as RotateTwistPair gives it, without the angle of the pair
// where the rounding allows. r·sin(θ − a) and r·cos(θ − a) are x·cos a −
// y·sin a and y·cos a + x·sin a; through the pair's angle they come out less
// than (|x| + |y|)·4.2e-8 hundredths from these (mostly the 4.1e-10 by which
// the program's π misses π, then rounding of the order of 1e-15), so where no
// whole hundredth lies within 1e-7·(|x| + |y|) the rounding down is the
// same. Only the rest, and pairs on an axis or of extreme size, take the
// trigonometry.
inline TwistPair RotateTwistPairBy(double x, double y, const Turn& turn)
{
    const auto ordinary = [](double v) { return std::abs(v) > 1e-100 && std::abs(v) < 1e13; };
    if (ordinary(x) && ordinary(y)) {
        const double bound = (std::abs(x) + std::abs(y)) * 1e-7;
        const double rx = SureFloor((x * turn.cosine - y * turn.sine) * 100, bound);
        const double ry = SureFloor((y * turn.cosine + x * turn.sine) * 100, bound);
        if (!std::isnan(rx) && !std::isnan(ry))
            return {rx / 100, ry / 100};
    }
    return RotateTwistPair(x, y, turn.angle);
}

} // namespace

Turn TurnOf(double a)
{
    Turn turn;
    turn.angle = a;
    if (!TwistPresent(a) || !std::isfinite(a))
        turn.kind = Turn::Kind::None;
    else if (NearAngle(a, 0))
        turn.kind = Turn::Kind::Keep;
    else if (NearAngle(a, 180) || NearAngle(a, -180))
        turn.kind = Turn::Kind::Half;
    else if (NearAngle(a, 90))
        turn.kind = Turn::Kind::Quarter;
    else if (NearAngle(a, -90))
        turn.kind = Turn::Kind::BackQuarter;
    else
        turn.kind = Turn::Kind::Rotate;
    if (turn.kind == Turn::Kind::Rotate) {
        const double radians = a * TwistPi / 180;
        turn.sine = std::sin(radians);
        turn.cosine = std::cos(radians);
    }
    return turn;
}

void TurnReadings(CInclinoCorrectedReadings& row, const Turn& turn)
{
    const double x0 = row.GetX0(HoseiLevel::ZeroPointCorrected);
    const double x180 = row.GetX180(HoseiLevel::ZeroPointCorrected);
    const double y0 = row.GetY0(HoseiLevel::ZeroPointCorrected);
    const double y180 = row.GetY180(HoseiLevel::ZeroPointCorrected);
    auto set = [&row](double nx0, double nx180, double ny0, double ny180) {
        row.NejireX0 = nx0;
        row.NejireX180 = nx180;
        row.NejireY0 = ny0;
        row.NejireY180 = ny180;
    };
    switch (turn.kind) {
    case Turn::Kind::None:
        set(MissingValue, MissingValue, MissingValue, MissingValue);
        break;
    case Turn::Kind::Keep:
        set(x0, x180, y0, y180);
        break;
    case Turn::Kind::Half:
        set(x180, x0, y180, y0);
        break;
    case Turn::Kind::Quarter:
        set(y180, y0, x0, x180);
        break;
    case Turn::Kind::BackQuarter:
        set(y0, y180, x180, x0);
        break;
    case Turn::Kind::Rotate: {
        const TwistPair pairs[2] = {{x0, y0}, {x180, y180}};
        TwistPair turned[2];
        for (int p = 0; p < 2; ++p)
            turned[p] = RotateTwistPairBy(pairs[p].x, pairs[p].y, turn);
        set(turned[0].x, turned[1].x, turned[0].y, turned[1].y);
        break;
    }
    }
}

RowTurns::RowTurns(const CNejireHoseiTable& twist) : index_(twist)
{
    turns_.reserve(size_t(twist.count()) + 1);
    for (int i = 1; i <= twist.count(); ++i)
        turns_.push_back(TurnOf(twist.Items(i).NejireAngle));
    turns_.push_back(TurnOf(MissingValue));
}

void RowTurns::TurnRows(CInclinoCorrectionTable& table)
{
    const size_t rows = size_t(table.count());
    // The depth look-up answers equal depths alike, so equal depths find the same turns.
    bool sameDepths = ofRows_ && rows == depths_.size();
    for (size_t i = 0; sameDepths && i < rows; ++i)
        sameDepths = table.DepthAt(i) == depths_[i];
    if (!sameDepths) {
        depths_.clear();
        auto ofRows = std::make_shared<std::vector<Turn>>();
        ofRows->reserve(rows);
        for (size_t i = 0; i < rows; ++i) {
            const double depth = table.DepthAt(i);
            const int at = index_.Find(depth);
            depths_.push_back(depth);
            ofRows->push_back(turns_[at < 0 ? turns_.size() - 1 : size_t(at - 1)]);
        }
        ofRows_ = std::move(ofRows);
    }
    table.SetTurns(ofRows_);
}

} // namespace CorrectionTwist
