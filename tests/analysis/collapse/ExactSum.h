#pragma once

// A sum of doubles and of their products held without rounding, as the list of
// non-overlapping partials of Shewchuk's summation whose exact sum is the value;
// it is rounded once, when read. Sums of many values that differ only in their
// last digits keep every digit here.

#include <cmath>
#include <utility>
#include <vector>

class ExactSum {
public:
    ExactSum() = default;
    explicit ExactSum(double v) { Add(v); }

    void Add(double v)
    {
        size_t kept = 0;
        for (double p : partials_) {
            if (std::fabs(v) < std::fabs(p))
                std::swap(v, p);
            const double high = v + p;
            const double low = p - (high - v);
            if (low != 0.0)
                partials_[kept++] = low;
            v = high;
        }
        partials_.resize(kept);
        partials_.push_back(v);
    }

    // a·b exactly: the rounded product and what its rounding left out.
    void AddProduct(double a, double b)
    {
        const double p = a * b;
        Add(p);
        Add(std::fma(a, b, -p));
    }

    friend ExactSum operator*(const ExactSum& a, const ExactSum& b)
    {
        ExactSum product;
        for (double p : a.partials_)
            for (double q : b.partials_)
                product.AddProduct(p, q);
        return product;
    }

    friend ExactSum operator-(const ExactSum& a, const ExactSum& b)
    {
        ExactSum difference = a;
        for (double q : b.partials_)
            difference.Add(-q);
        return difference;
    }

    // The partials grow in magnitude and do not overlap: summed from the
    // largest, the value is within a unit of its last place.
    double Value() const
    {
        double sum = 0.0;
        for (auto p = partials_.rbegin(); p != partials_.rend(); ++p)
            sum += *p;
        return sum;
    }

private:
    std::vector<double> partials_;
};
