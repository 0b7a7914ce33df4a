#pragma once

#include <algorithm>
#include <limits>

namespace Brindle {

// A point in paper millimetres (y up), or in real units where a caller says so.
struct CadPoint {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const CadPoint&, const CadPoint&) = default;
};

// An axis-aligned box that starts empty and grows over points.
struct CadBox {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    bool IsEmpty() const { return minX > maxX || minY > maxY; }
    void Add(double x, double y)
    {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    void Add(const CadPoint& p) { Add(p.x, p.y); }
    void Add(const CadBox& b)
    {
        if (!b.IsEmpty()) {
            Add(b.minX, b.minY);
            Add(b.maxX, b.maxY);
        }
    }
    double Width() const { return IsEmpty() ? 0.0 : maxX - minX; }
    double Height() const { return IsEmpty() ? 0.0 : maxY - minY; }
};

} // namespace Brindle
