/*
 * Works out lengths, directions and unit vectors; Rotate rebuilds a vector from Magnitude and
 * Angle, and Angle rests on ACos.
 */
#include "drawing/Vector.h"

#include "common/MathModule.h"

#include <cmath>

using MathModule::Pi;

double Vector::Magnitude() const
{
    return std::sqrt(X * X + Y * Y);
}

Vector Vector::Rotate(double angle) const
{
    const double m = Magnitude();
    const double theta = Angle() + angle;
    return {m * std::cos(theta), m * std::sin(theta)};
}

double Vector::Angle() const
{
    const double m = Magnitude();
    if (m <= ToleranceAngle)
        return 0.0;
    const double c = X / m;
    // Rounding can carry the quotient just past 1, where the root in ACos would be NaN.
    if (c > 1.0)
        return 0.0;
    const double r = ACos(c);
    // ACos covers only 0 to π, so the lower half is mirrored: (0, -1) gives 2π - π/2 = 3π/2. Zero
    // stays 0, never 2π.
    if (r != 0.0 && Y < 0.0)
        return 2.0 * Pi - r;
    return r;
}

Vector Vector::Normalize() const
{
    const double m = Magnitude();
    if (std::abs(m) >= ToleranceLength)
        return Divide(m);
    return {0.0, 0.0};
}

double Vector::ASin(double value)
{
    if (std::abs(value - 1.0) < ToleranceAngle)
        return Pi / 2.0;
    if (std::abs(value + 1.0) < ToleranceAngle)
        return -Pi / 2.0;
    // The snapping above keeps the root from being zero at ±1.
    return std::atan(value / std::sqrt(1.0 - value * value));
}

double Vector::ACos(double value)
{
    if (std::abs(value - 1.0) < ToleranceAngle)
        return 0.0;
    if (std::abs(value + 1.0) < ToleranceAngle)
        return Pi;
    return Pi / 2.0 - std::atan(value / std::sqrt(1.0 - value * value));
}
