#pragma once

#include <cstdint>
#include <span>

// Rounding to decimals and to multiples of a unit, and tolerance comparison.
// One shared instance; no other can be made.
class QvMath_ {
public:
    static QvMath_& Instance();

    QvMath_(const QvMath_&) = delete;
    QvMath_& operator=(const QvMath_&) = delete;

    // Half up (toward plus infinity at an exact half) to `digits` decimals; a
    // negative count rounds to tens, hundreds and so on.
    double RoundOff(double value, int16_t digits) const;
    // The smallest multiple of the unit not below the value; the value for unit 0.
    double Ceiling(double value, double unit) const;
    // The largest multiple of the unit not above the value; the value for unit 0.
    double Floor(double value, double unit) const;
    // True when the values differ by less than 10 to the power -digits.
    bool IsEqual(double value1, double value2, int16_t digits) const;
    // That tolerance, 10 to the power -digits, for a caller that compares many values.
    double EqualityTolerance(int16_t digits) const;

private:
    QvMath_() = default;
};

// Degrees and radians, with the program's π.
class MathLib_ {
public:
    MathLib_() = delete;
    static double ToRad(double degrees);
    static double ToDeg(double radians);
};

// Coefficient of determination and correlation coefficient of the first n
// pairs of two series. Every form gives the missing value when n is 2 or less,
// when n exceeds a series, or when a series does not vary.
class TxMath_ {
public:
    TxMath_() = delete;
    static double Rsq(std::span<const double> x, std::span<const double> y, int16_t n);
    // As Rsq with the sum and the sum of squares of x given by the caller.
    static double FastRsq(std::span<const double> x, std::span<const double> y, double sumX, double sumXX, int16_t n);
    // The magnitude of r.
    static double Correl(std::span<const double> x, std::span<const double> y, int16_t n);
    static double FastCorrel(std::span<const double> x, std::span<const double> y, double sumX, double sumXX,
                             int16_t n);
};
