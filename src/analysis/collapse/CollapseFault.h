#pragma once

#include <cfloat>
#include <cmath>
#include <stdexcept>

// Why a failure-time computation stopped. The prediction relies on these never
// passing silently: an infinity or NaN is never kept as an answer.
enum class CollapseFaultKind {
    ZeroDenominator, // all displacements equal, two readings at one time, coinciding midpoints
    LogOfNonPositive, // a time left to failure of zero or less (an interval of 0)
    NegativeRoot,     // a variance that rounding made negative
    DateOutOfRange,   // a computed time outside the dates a file can hold
    NoTrials,         // fewer than one trial asked for
    BadStep,          // an interval that is zero, negative or too small to advance a time
    NotFinite,        // any other value that overflowed
};

// Thrown by the numeric steps of the prediction and trapped by the run that
// called them, which then resets its answers.
class CollapseFault : public std::runtime_error {
public:
    explicit CollapseFault(CollapseFaultKind kind) : std::runtime_error("collapse computation fault"), Kind(kind) {}
    CollapseFaultKind Kind;
};

// Checked forms of the operations that would otherwise give an infinity or NaN.
namespace CollapseChecked {

// The dates a file can hold: 0100-01-01 up to the end of 9999-12-31.
inline constexpr double FirstDate = -657434.0;
inline constexpr double EndDate = 2958466.0;

inline double Finite(double v)
{
    if (!std::isfinite(v))
        throw CollapseFault(CollapseFaultKind::NotFinite);
    return v;
}

inline double Divide(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw CollapseFault(CollapseFaultKind::ZeroDenominator);
    return Finite(numerator / denominator);
}

// A positive value's logarithm is finite unless the value is infinite: both are
// checked before the logarithm is made, so that nothing waits on its result.
inline double Log(double v)
{
    if (!(v > 0.0))
        throw CollapseFault(CollapseFaultKind::LogOfNonPositive);
    if (!(v <= DBL_MAX))
        throw CollapseFault(CollapseFaultKind::NotFinite);
    return std::log(v);
}

inline double Root(double v)
{
    if (v < 0.0)
        throw CollapseFault(CollapseFaultKind::NegativeRoot);
    return std::sqrt(Finite(v));
}

inline double Date(double d)
{
    if (!(d >= FirstDate && d < EndDate))
        throw CollapseFault(CollapseFaultKind::DateOutOfRange);
    return d;
}

// The next time of a curve or scan: it must move forward, or the walk never ends.
inline double Advance(double t, double step)
{
    const double next = Date(t + step);
    if (!(next > t))
        throw CollapseFault(CollapseFaultKind::BadStep);
    return next;
}

} // namespace CollapseChecked
