#pragma once

// Random surveys of a depth instrument for comparisons that must hold to the
// last bit, and a digest of the bits of the values compared.
//
// The surveys hold what makes the depth calculations branch: surveys sharing
// their depths, depths a few millimetres off, reversed and shuffled rows,
// duplicate and missing depths, NaN and infinite values, short reading
// columns, row counts beyond the arrays, missing and extreme coefficients,
// correction depths inside, outside and missing, and readings on rounding
// halves.

#include "common/Values.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace DepthSurveyShapes {

// FNV-1a over 64-bit words.
class Digest {
public:
    void Add(uint64_t word)
    {
        for (int b = 0; b < 8; ++b) {
            value_ ^= (word >> (8 * b)) & 0xFF;
            value_ *= 0x100000001B3ULL;
        }
    }
    void Add(double v) { Add(std::bit_cast<uint64_t>(v)); }
    void Add(int64_t v) { Add(uint64_t(v)); }
    void Add(const std::vector<double>& values)
    {
        Add(int64_t(values.size()));
        for (const double v : values)
            Add(v);
    }
    uint64_t Value() const { return value_; }

private:
    uint64_t value_ = 0xCBF29CE484222325ULL;
};

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Inf = std::numeric_limits<double>::infinity();

// A survey's depths: mostly the shared 0.5 m steps, sometimes shifted within
// the tolerance, reversed, shuffled, with near-duplicates or bad depths.
inline std::vector<double> RandomDepths(std::mt19937& rng, int32_t rows)
{
    std::uniform_int_distribution<int> pick(0, 99);
    std::vector<double> d;
    const int layout = pick(rng);
    const double shift = layout < 60 ? 0.0 : (pick(rng) % 9 - 4) * 0.001;
    for (int32_t r = 0; r < rows; ++r)
        d.push_back(0.5 * (r + 1) + shift);
    if (layout >= 70 && layout < 77)
        std::reverse(d.begin(), d.end());
    else if (layout >= 77 && layout < 84)
        std::shuffle(d.begin(), d.end(), rng);
    if (layout >= 84) {
        for (double& depth : d) {
            const int k = pick(rng);
            if (k < 4)
                depth = MissingValue;
            else if (k < 6)
                depth = NaN;
            else if (k < 7)
                depth = Inf;
            else if (k < 14 && !d.empty())
                depth = d[size_t(pick(rng)) % d.size()] + (k % 3 - 1) * 0.004;
        }
    }
    return d;
}

// Readings with three or four decimals, so that some tilts fall on a
// rounding half; a tenth missing, a few not numbers or huge.
inline double RandomReading(std::mt19937& rng)
{
    std::uniform_int_distribution<int> pick(0, 999);
    std::uniform_int_distribution<int> units(-40000, 40000);
    const int k = pick(rng);
    if (k < 100)
        return MissingValue;
    if (k < 103)
        return NaN;
    if (k < 105)
        return k % 2 ? 1.7E308 : -Inf;
    return k % 2 ? units(rng) / 1000.0 : units(rng) / 10000.0 + 0.0005;
}

inline double RandomCoefficient(std::mt19937& rng)
{
    const double choices[] = {1.0, 1.0, 1.0, 0.5, 2.0, 0.25, MissingValue, 1E300, 0.0};
    return choices[std::uniform_int_distribution<size_t>(0, std::size(choices) - 1)(rng)];
}

struct SurveyShape {
    int16_t RowCount;
    std::vector<double> Depth;
    std::array<std::vector<double>, 4> Columns;
    double Coefficient;
    double CorrectionDepth;
};

inline SurveyShape RandomSurvey(std::mt19937& rng, int32_t baseRows)
{
    std::uniform_int_distribution<int> pick(0, 99);
    // Most surveys share the row count; some are shorter, longer or tiny
    // (the stores' own scan answers surveys of 16 rows or fewer).
    const int k = pick(rng);
    const int32_t rows = k < 55 ? baseRows : k < 75 ? std::max(baseRows - 1 - k % 7, 0) : k < 90 ? baseRows + k % 5 : k % 6;
    SurveyShape s;
    s.Depth = RandomDepths(rng, rows);
    s.RowCount = int16_t(rows);
    for (auto& column : s.Columns) {
        for (int32_t r = 0; r < rows; ++r)
            column.push_back(RandomReading(rng));
        column.push_back(MissingValue);
    }
    s.Depth.push_back(MissingValue);
    const int damage = pick(rng);
    if (damage < 4)
        s.RowCount = int16_t(rows + 5); // beyond the arrays
    else if (damage < 8 && rows > 2)
        s.Columns[size_t(damage % 4)].resize(size_t(rows / 2)); // a short column
    s.Coefficient = RandomCoefficient(rng);
    const int c = pick(rng);
    if (c < 25 || rows == 0)
        s.CorrectionDepth = MissingValue;
    else if (c < 85)
        s.CorrectionDepth = s.Depth[size_t(pick(rng)) % size_t(rows)];
    else
        s.CorrectionDepth = 0.5 * (pick(rng) % 60) + 0.002;
    return s;
}

inline std::vector<SurveyShape> RandomSurveys(std::mt19937& rng, int32_t surveys)
{
    const int32_t baseRows = std::uniform_int_distribution<int32_t>(10, 40)(rng);
    std::vector<SurveyShape> shapes;
    for (int32_t i = 0; i < surveys; ++i)
        shapes.push_back(RandomSurvey(rng, baseRows));
    return shapes;
}

// The shape's row count, depths and first N reading columns in a survey of
// any depth instrument.
template <class Survey, size_t N>
Survey SurveyOf(const SurveyShape& shape, const std::array<std::vector<double> Survey::*, N>& columns)
{
    Survey s;
    s.RowCount = shape.RowCount;
    s.Depth = shape.Depth;
    for (size_t c = 0; c < N; ++c)
        s.*columns[c] = shape.Columns[c];
    return s;
}

// The shape as an inclinometer survey.
inline InclinoSurvey ToInclinoSurvey(const SurveyShape& shape)
{
    InclinoSurvey s = SurveyOf<InclinoSurvey, 4>(
        shape, {&InclinoSurvey::X0, &InclinoSurvey::X180, &InclinoSurvey::Y0, &InclinoSurvey::Y180});
    s.Coefficient = shape.Coefficient;
    s.CorrectionDepth = shape.CorrectionDepth;
    return s;
}

inline std::string Hex(uint64_t v)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%016" PRIX64 "ULL", v);
    return text;
}

} // namespace DepthSurveyShapes
