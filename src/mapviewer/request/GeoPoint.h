#pragma once

// Points of the viewer's records. A coordinate of -9e32 is not set; a new point
// has neither coordinate set.
namespace Geo {

inline constexpr double UnsetCoordinate = -9e32;

class PointBase {
public:
    PointBase() = default;
    PointBase(double first, double second) : first_(first), second_(second) {}
    virtual ~PointBase() = default;
    PointBase(const PointBase&) = default;
    PointBase& operator=(const PointBase&) = default;

    // True when either coordinate is not set.
    virtual bool IsEmpty() const = 0;

    double GetX() const { return first_; }
    double GetY() const { return second_; }
    void SetX(double value) { first_ = value; }
    void SetY(double value) { second_ = value; }

protected:
    bool EitherUnset() const { return first_ == UnsetCoordinate || second_ == UnsetCoordinate; }

private:
    double first_ = UnsetCoordinate;
    double second_ = UnsetCoordinate;
};

// Plane coordinates: X first, Y second.
class PointD : public PointBase {
public:
    using PointBase::PointBase;
    bool IsEmpty() const override { return EitherUnset(); }
};

// Geographic coordinates in degrees: longitude first, latitude second.
class PointBL : public PointBase {
public:
    using PointBase::PointBase;
    bool IsEmpty() const override { return EitherUnset(); }
};

} // namespace Geo
