#include "analysis/correlation/SoukanAllModule2ndPairing.h"

#include "common/MathModule.h"

#include <algorithm>
#include <cmath>

namespace SoukanAllModule2nd {

namespace {

bool IsMissingEitherSign(double value)
{
    return std::fabs(value) == 1E+308;
}

} // namespace

void PairSeriesByDate(ColElementScatter& result, const ColElementScatter& horizontal,
                      const ColElementScatter& vertical)
{
    result.clear();
    // At most one pair per point of the shorter series: the list grows once.
    result.reserve(std::min(horizontal.size(), vertical.size()));
    size_t s = 0;
    for (const CElementScatter& px : horizontal) {
        // A vertical point earlier than this date is earlier than every later
        // one too: passing it for good keeps the join linear.
        while (s < vertical.size() && vertical[s].PlotDate < px.PlotDate)
            ++s;
        if (s == vertical.size())
            break;
        const CElementScatter& py = vertical[s];
        if (py.PlotDate != px.PlotDate)
            continue;
        if (!IsMissingEitherSign(px.DataX) && !IsMissingEitherSign(py.DataX))
            result.emplace_back(px.PlotDate, px.DataX, py.DataX);
        ++s;
    }
}

namespace {

struct Moments {
    double meanX = 0.0;
    double meanY = 0.0;
    double varX = 0.0; // population variances and covariance
    double varY = 0.0;
    double cov = 0.0;
    double largestX = 0.0; // largest |x| and |y|, the scale of a rounding residue
    double largestY = 0.0;
};

Moments CentredMoments(const ColElementScatter& points)
{
    Moments m;
    const double n = double(points.size());
    for (const CElementScatter& p : points) {
        m.meanX += p.DataX;
        m.meanY += p.DataY;
        m.largestX = std::max(m.largestX, std::fabs(p.DataX));
        m.largestY = std::max(m.largestY, std::fabs(p.DataY));
    }
    m.meanX /= n;
    m.meanY /= n;
    // The deviations' own mean corrects the rounding of the first pass.
    double restX = 0.0;
    double restY = 0.0;
    for (const CElementScatter& p : points) {
        restX += p.DataX - m.meanX;
        restY += p.DataY - m.meanY;
    }
    m.meanX += restX / n;
    m.meanY += restY / n;
    for (const CElementScatter& p : points) {
        const double dx = p.DataX - m.meanX;
        const double dy = p.DataY - m.meanY;
        m.varX += dx * dx;
        m.varY += dy * dy;
        m.cov += dx * dy;
    }
    m.varX /= n;
    m.varY /= n;
    m.cov /= n;
    return m;
}

// A spread below a millionth of a millionth of the values' size is what
// rounding leaves of equal values, never a measured one.
bool IsZeroVariance(double variance, double largest)
{
    return !(std::sqrt(variance) > 1E-12 * largest);
}

} // namespace

void FitLinearRegression(const ColElementScatter& paired, LinearFitResult& result)
{
    result = LinearFitResult();
    if (paired.empty())
        return;
    const Moments m = CentredMoments(paired);
    // Values near the double range overflow the moments: no line rather than a wrong one.
    if (!std::isfinite(m.varX) || !std::isfinite(m.varY) || !std::isfinite(m.cov))
        return;
    if (IsZeroVariance(m.varX, m.largestX) || IsZeroVariance(m.varY, m.largestY))
        return;
    const double a = MathModule::RoundToSignificant(m.cov / m.varX, 8, MissingValue);
    const double b = MathModule::RoundToSignificant(m.meanY - m.meanX * a, 8, MissingValue);
    const double r = MathModule::RoundToSignificant(std::fabs(m.cov) / (std::sqrt(m.varX) * std::sqrt(m.varY)), 6,
                                                    MissingValue);
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(r))
        return;
    result = {a, b, r};
}

} // namespace SoukanAllModule2nd
