#pragma once

// A point or displacement in the plane: paper millimetres with y upwards in most
// uses, angles in radians, counter-clockwise. Every operation returns a new
// vector; only assigning X or Y changes one.
struct Vector {
    double X = 0.0;
    double Y = 0.0;

    // A cosine this close to ±1 counts as exactly ±1, and a vector this short
    // has no direction.
    static constexpr double ToleranceAngle = 1e-9;
    // A vector shorter than this normalises to the zero vector.
    static constexpr double ToleranceLength = 1e-13;

    Vector GetClone() const { return *this; }
    Vector Plus(const Vector& other) const { return {X + other.X, Y + other.Y}; }
    Vector Minus(const Vector& other) const { return {X - other.X, Y - other.Y}; }
    Vector Multiply(double s) const { return {X * s, Y * s}; }
    // The caller keeps s away from 0.
    Vector Divide(double s) const { return {X / s, Y / s}; }
    double Magnitude() const;
    // Turned through the direction of Angle(), so its snapping carries over.
    Vector Rotate(double angle) const;
    // The direction in [0, 2π); 0 for a vector of length up to ToleranceAngle.
    double Angle() const;
    // The unit vector, or (0, 0) for a vector shorter than ToleranceLength.
    Vector Normalize() const;

    // Arcsine and arccosine that snap values within ToleranceAngle of ±1; the
    // caller passes nothing further outside [-1, 1].
    static double ASin(double value);
    static double ACos(double value);

    Vector operator+(const Vector& other) const { return Plus(other); }
    Vector operator-(const Vector& other) const { return Minus(other); }
    Vector operator*(double s) const { return Multiply(s); }
    bool operator==(const Vector&) const = default;
};
