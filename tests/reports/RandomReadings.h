#pragma once

// Readings of a series for the tests that hold a report's one-pass work
// against a plain computation: random steps around a mean interval, with the
// dates that the rounding to the second decides (half a second either side of
// midnight and of the hour, a hair before midnight), repeated dates, missing
// values and gaps of days; in date order, shuffled, or with neighbours swapped.

#include "common/ObservationPoint.h"
#include "common/Values.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

enum class ReadingOrder { Dated, Shuffled, Swapped };

inline std::vector<ObservationPoint> RandomReadings(std::mt19937& rng, int count, double first, double step,
                                                   ReadingOrder order)
{
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<ObservationPoint> readings;
    double d = first + u(rng);
    for (int i = 0; i < count; ++i) {
        double date = d;
        const double r = u(rng);
        if (r < 0.03)
            date = std::floor(d) + 1 - 0.4 / 86400;
        else if (r < 0.06)
            date = std::floor(d) + 1 - 0.6 / 86400;
        else if (r < 0.08)
            date = std::floor(d) + 0.5 / 86400;
        else if (r < 0.10)
            date = std::floor(d * 24) / 24 - 0.5 / 86400;
        else if (r < 0.12)
            date = std::floor(d) + 1 - 0.05 / 86400;
        else if (r < 0.13)
            date = std::floor(d * 24) / 24 + 0.5 / 86400;
        double value = std::round(u(rng) * 400) / 100 - 1;
        if (u(rng) < 0.05)
            value = MissingValue;
        if (u(rng) < 0.02 && !readings.empty())
            value = readings.back().value;
        readings.push_back({date, value, {}});
        if (u(rng) < 0.05)
            readings.push_back({date, std::round(u(rng) * 400) / 100, {}});
        d += step * (0.2 + 1.6 * u(rng));
        if (u(rng) < 0.002)
            d += 20 * u(rng);
    }
    if (order != ReadingOrder::Shuffled)
        std::stable_sort(readings.begin(), readings.end(),
                         [](const ObservationPoint& a, const ObservationPoint& b) { return a.date < b.date; });
    if (order == ReadingOrder::Shuffled)
        std::shuffle(readings.begin(), readings.end(), rng);
    if (order == ReadingOrder::Swapped)
        for (size_t i = 0; i + 7 < readings.size(); i += 97)
            std::swap(readings[i], readings[i + 7]);
    return readings;
}

// Two values the same to the last bit (NaN too).
inline bool SameBits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
