#pragma once

#include <algorithm>
#include <cmath>

// The scale the settings dialogs of the direction figures propose from the
// readings: a tick interval from the largest distance of the path from its
// start over the half-length the figure will give the axes, and a maximum
// one interval above that distance.
namespace PolarScale {

inline constexpr double ScaleLimit = 99999.9;

struct Proposal {
    double dataMax = 0.0;
    double pitch = 0.0;
};

// For a figure of height H whose title and name fonts are T and K mm high;
// the interval is never below `minimumPitch`.
Proposal Propose(double largestDistance, double height, double titleSize, double nameSize, double minimumPitch);

// For axes of half-length `length` mm. The interval is never below
// `minimumPitch` and is taken to a whole number (halves to even) when
// `wholePitch`; neither value goes above `limit`, the most a scale box takes,
// so that a proposal is never refused by its own box.
Proposal ProposeAtLength(double largestDistance, double length, double minimumPitch, bool wholePitch = false,
                         double limit = ScaleLimit);

// Follows a path by its steps (changes of the two plotted values) and keeps
// the largest distance reached from its start, at most ScaleLimit.
class LargestDistance {
public:
    void Step(double d1, double d2)
    {
        a_ -= d1;
        b_ -= d2;
        Reach();
    }
    double Value() const { return std::min(std::sqrt(largestSquare_), ScaleLimit); }

    // A loop that takes many steps at once carries the position and the
    // largest square itself, from where the path stands, and hands them back.
    struct Reached {
        double a;
        double b;
        double largestSquare;
    };
    Reached Where() const { return {a_, b_, largestSquare_}; }
    void Resume(const Reached& at)
    {
        a_ = at.a;
        b_ = at.b;
        largestSquare_ = std::max(largestSquare_, at.largestSquare);
    }

private:
    void Reach()
    {
        // The root is taken once, of the largest square: roots keep the order.
        largestSquare_ = std::max(largestSquare_, a_ * a_ + b_ * b_);
    }
    double a_ = 0.0;
    double b_ = 0.0;
    double largestSquare_ = 0.0;
};

} // namespace PolarScale
