#pragma once

#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/calc/detail/DepthRowIndex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

// What the depth calculations of the three depth instruments share: bounded
// reads of one gauge's surveys and a depth look-up that is fast when a
// calculation repeats it over every row. A reader lives for one call of a
// calculation and caches nothing beyond it, so the next call sees every edit.
namespace DepthCalc {

inline constexpr double SnapThreshold = 1E-8;

inline bool Present(double v)
{
    return v != MissingValue;
}

// Arithmetic on stored values can leave the double range (or meet a NaN read
// from a file); such a result counts as missing rather than being shown.
inline double FiniteOr(double v)
{
    return std::isfinite(v) ? v : MissingValue;
}

// Magnitudes below 1E-8 become exactly 0; the missing value passes unchanged.
inline double Snap(double v)
{
    return TypeModule::ZeroIfBelow(v, SnapThreshold);
}

inline double ValueAt(const std::vector<double>& values, int32_t row)
{
    return row >= 0 && size_t(row) < values.size() ? values[size_t(row)] : MissingValue;
}

// Sizes a profile to indexes 0 .. n keeping its contents and clears 0 .. n - 1.
inline void SizeProfile(std::vector<double>& profile, int32_t n)
{
    profile.resize(size_t(n) + 1);
    std::fill(profile.begin(), profile.begin() + n, MissingValue);
}

inline void SnapProfile(std::vector<double>& profile, int32_t n)
{
    for (int32_t r = 0; r < n; ++r)
        profile[size_t(r)] = Snap(profile[size_t(r)]);
}

// out[r] = in[r] minus the nearest present entry below it (0 below the
// deepest), from the last row up to `stopRow`; missing entries stay missing
// and are stepped over.
inline void DifferenceFromBottom(const std::vector<double>& in, std::vector<double>& out, int32_t n, int32_t stopRow)
{
    double below = 0;
    for (int32_t r = n - 1; r >= stopRow; --r) {
        const double v = ValueAt(in, r);
        if (!Present(v))
            continue;
        out[size_t(r)] = FiniteOr(v - below);
        below = v;
    }
}

// One gauge of a depth instrument's table. `Traits` names the record types,
// the table and the depth match (see InclinoTraits, DistTraits, StratumTraits).
// Gauge and survey indexes out of range read as absent: no rows, no values.
template <class Traits>
class DepthGaugeReader {
public:
    using Gauge = typename Traits::Gauge;
    using Survey = typename Traits::Survey;

    explicit DepthGaugeReader(int32_t gauge) : gauge_(gauge)
    {
        const auto& table = Traits::Table();
        if (gauge >= 0 && size_t(gauge) < table.size()) {
            record_ = &table[size_t(gauge)];
            surveyCount_ = std::clamp<int64_t>(record_->SurveyCount, 0, int64_t(record_->Surveys.size()));
        }
    }

    // The reader keeps a pointer into its own slots.
    DepthGaugeReader(const DepthGaugeReader&) = delete;
    DepthGaugeReader& operator=(const DepthGaugeReader&) = delete;

    const Gauge* Record() const { return record_; }
    // Surveys held: SurveyCount, bounded by the survey array.
    int32_t SurveyCount() const { return surveyCount_; }

    const Survey* SurveyAt(int32_t survey) const
    {
        return record_ != nullptr && survey >= 0 && survey < surveyCount_ ? &record_->Surveys[size_t(survey)]
                                                                         : nullptr;
    }

    // Rows that have a depth cell: RowCount, bounded by the depth array.
    int32_t Rows(int32_t survey) const
    {
        const Survey* s = SurveyAt(survey);
        return s == nullptr ? 0 : std::clamp<int32_t>(s->RowCount, 0, int32_t(std::min<size_t>(s->Depth.size(), INT16_MAX)));
    }

    double DepthAt(int32_t survey, int32_t row) const
    {
        const Survey* s = SurveyAt(survey);
        return s != nullptr && row < Rows(survey) ? ValueAt(s->Depth, row) : MissingValue;
    }

    // The value of `column` (the family's column codes) at a row; missing for
    // a row or column the survey does not hold, and for a stored infinity or
    // NaN, which is no reading.
    double CellAt(int32_t survey, int32_t row, int32_t column) const
    {
        const Survey* s = SurveyAt(survey);
        if (s == nullptr || row < 0 || row >= Rows(survey))
            return MissingValue;
        const std::vector<double>* values = Traits::Column(*s, column);
        return values == nullptr ? MissingValue : FiniteOr(ValueAt(*values, row));
    }

    // The store's depth look-up: the first matching row, or -1. A survey
    // looked up once or twice, or a short one, goes to the store's scan; one
    // looked up more often (a profile) is indexed, with the same answers.
    int32_t FindRow(int32_t survey, double depth)
    {
        const Survey* s = SurveyAt(survey);
        if (s == nullptr)
            return -1;
        const int32_t rows = Rows(survey);
        if (rows <= ScanRowLimit)
            return Traits::StoreFindDepthRow(depth, gauge_, survey);
        // A profile asks the same survey row after row: spare it the hash.
        if (survey != lastSurvey_) {
            lastSlot_ = &slots_[survey];
            lastSurvey_ = survey;
        }
        Slot& slot = *lastSlot_;
        if (!slot.built) {
            if (++slot.lookups < IndexAfterLookups)
                return Traits::StoreFindDepthRow(depth, gauge_, survey);
            slot.index.Build(s->Depth, rows, Traits::DepthMatch);
            slot.built = true;
        }
        return slot.index.Find(depth);
    }

    double CellAtDepth(int32_t survey, double depth, int32_t column)
    {
        return CellAt(survey, FindRow(survey, depth), column);
    }

    // The value of `column` at the depth in the survey or, where it is
    // missing or the row absent, in the nearest earlier survey down to
    // `lower` (0 when `lower` lies outside 0 .. survey).
    double CellOrPrevious(int32_t survey, int32_t lower, double depth, int32_t column)
    {
        if (survey < 0)
            return MissingValue;
        if (lower < 0 || lower > survey)
            lower = 0;
        // Surveys past the end hold nothing; start at the last one held.
        for (int32_t i = std::min(survey, surveyCount_ - 1); i >= lower; --i) {
            const double v = CellAtDepth(i, depth, column);
            if (Present(v))
                return v;
        }
        return MissingValue;
    }

    // CellAtDepth of the survey (`own`) and CellOrPrevious (`carried`) for
    // several columns at once: one depth look-up per survey visited, not one
    // per column, with the same answers.
    template <size_t N>
    void CellsOrPrevious(int32_t survey, int32_t lower, double depth, const std::array<int32_t, N>& columns,
                         std::array<double, N>& own, std::array<double, N>& carried)
    {
        const int32_t ownRow = FindRow(survey, depth);
        for (size_t c = 0; c < N; ++c) {
            own[c] = CellAt(survey, ownRow, columns[c]);
            carried[c] = MissingValue;
        }
        if (survey < 0)
            return;
        if (lower < 0 || lower > survey)
            lower = 0;
        size_t open = N;
        for (int32_t i = std::min(survey, surveyCount_ - 1); i >= lower && open > 0; --i) {
            const int32_t row = i == survey ? ownRow : FindRow(i, depth);
            for (size_t c = 0; c < N; ++c) {
                if (Present(carried[c]))
                    continue;
                const double v = i == survey ? own[c] : CellAt(i, row, columns[c]);
                if (Present(v)) {
                    carried[c] = v;
                    --open;
                }
            }
        }
    }

private:
    static constexpr int32_t ScanRowLimit = 16;
    static constexpr int32_t IndexAfterLookups = 3;

    struct Slot {
        int32_t lookups = 0;
        bool built = false;
        DepthRowIndex index;
    };

    int32_t gauge_ = -1;
    const Gauge* record_ = nullptr;
    int32_t surveyCount_ = 0;
    std::unordered_map<int32_t, Slot> slots_;
    // The map's nodes stay put as it grows, so the last slot used can be kept.
    int32_t lastSurvey_ = -1;
    Slot* lastSlot_ = nullptr;
};

} // namespace DepthCalc
