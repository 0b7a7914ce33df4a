#pragma once

#include <cmath>

// The value a fitted regression gives at x, one rule for the run's analysed
// values and the plot's curve: y = a + b x on the straight line, and
// y = sign × exp(a + b x) on the exponential, sign the direction of movement.
namespace RegressionFormula {

inline double FittedValue(bool exponential, double slope, double intercept, int sign, double x)
{
    return exponential ? sign * std::exp(slope * x + intercept) : slope * x + intercept;
}

} // namespace RegressionFormula
