#pragma once

#include "common/Values.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdint>
#include <map>
#include <vector>

// The variation at a depth in a survey against a base survey, computed as one
// profile per survey and base with every depth read from it: the value the
// at-depth calculations give, without a whole profile per depth.
//
// Inclinometer and pipe strain gauge (Kind::Layered false): X, Y or the
// composite (DrawStyle 0, 1, other) of the cumulative (from the bottom) or
// interval variation; a survey counts at a depth only where it holds the
// readings of the components asked for.
template <class Kind>
class DepthChartProfileValues {
public:
    using Pass = typename Kind::Pass;

    DepthChartProfileValues(Pass& pass, int16_t drawStyle, bool accumFromBottom, int16_t usePrevious)
        : pass_(pass), drawStyle_(drawStyle), accum_(accumFromBottom), usePrevious_(usePrevious)
    {
    }

    // The row of a depth in the base survey; -1 when the base lacks it.
    int32_t BaseRow(int32_t base, double depth) { return pass_.FindRow(base, depth, -1); }

    // The value at `depth` (row `baseRow` of the base) in survey `survey`
    // against `base`; MissingValue when absent. Each pair's profile is
    // worked out once and kept for the object's life, so that the range and
    // every line of a pass read the same profiles.
    double Value(int32_t survey, int32_t base, double depth, int32_t baseRow)
    {
        if (baseRow < 0)
            return MissingValue;
        if (!Holds(survey, pass_.FindRow(survey, depth, baseRow)))
            return MissingValue;
        const std::vector<double>& values = Profile(survey, base);
        return size_t(baseRow) < values.size() ? values[size_t(baseRow)] : MissingValue;
    }

private:
    // Whether the survey holds the readings of the components asked for at
    // the row; each survey's rows are asked once for all bases and depths.
    bool Holds(int32_t survey, int32_t row)
    {
        if (row < 0)
            return false;
        if (size_t(survey) >= held_.size())
            held_.resize(size_t(survey) + 1);
        std::vector<int8_t>& rows = held_[size_t(survey)];
        if (size_t(row) >= rows.size())
            rows.resize(size_t(row) + 1, -1);
        int8_t& known = rows[size_t(row)];
        if (known < 0) {
            const bool x = drawStyle_ == 1 || Kind::Gate(pass_, survey, row, 0) != MissingValue;
            const bool y = drawStyle_ == 0 || Kind::Gate(pass_, survey, row, 1) != MissingValue;
            known = x && y ? 1 : 0;
        }
        return known == 1;
    }

    struct BaseTable {
        int32_t base = -1;
        std::vector<std::vector<double>> surveys;
        std::vector<char> made;
    };

    // The drawn component at each row of the base: X, Y or the composite.
    const std::vector<double>& Profile(int32_t survey, int32_t base)
    {
        BaseTable* table = nullptr;
        for (BaseTable& t : tables_)
            if (t.base == base)
                table = &t;
        if (!table) {
            tables_.push_back(BaseTable{base, {}, {}});
            table = &tables_.back();
        }
        if (size_t(survey) >= table->surveys.size()) {
            table->surveys.resize(size_t(survey) + 1);
            table->made.resize(size_t(survey) + 1, 0);
        }
        std::vector<double>& values = table->surveys[size_t(survey)];
        if (table->made[size_t(survey)])
            return values;
        table->made[size_t(survey)] = 1;
        const int16_t selector = drawStyle_ == 0 ? 0 : drawStyle_ == 1 ? 1 : -1;
        if (accum_)
            pass_.Cumulative(survey, base, x_, y_, selector, usePrevious_);
        else
            pass_.Interval(survey, base, x_, y_, selector, usePrevious_);
        const size_t n = std::min(x_.size(), y_.size());
        values.resize(n);
        for (size_t r = 0; r < n; ++r)
            values[r] = Component(x_[r], y_[r]);
        return values;
    }

    double Component(double x, double y) const
    {
        if (drawStyle_ == 0)
            return x;
        if (drawStyle_ == 1)
            return y;
        if (x == MissingValue || y == MissingValue)
            return MissingValue;
        return std::sqrt(x * x + y * y);
    }

    Pass& pass_;
    int16_t drawStyle_;
    bool accum_;
    int16_t usePrevious_;
    std::vector<BaseTable> tables_;
    std::vector<std::vector<int8_t>> held_;
    std::vector<double> x_;
    std::vector<double> y_;
};

// The cumulative movement per row of each base survey of a multi-layer pass,
// worked out once per base.
template <class Kind>
class DepthChartBaseProfiles {
public:
    using Pass = typename Kind::Pass;

    DepthChartBaseProfiles(Pass& pass, int16_t usePrevious) : pass_(pass), usePrevious_(usePrevious) {}

    Pass& GetPass() { return pass_; }
    int16_t UsePrevious() const { return usePrevious_; }
    const std::vector<double>& Of(int32_t base)
    {
        auto [it, added] = profiles_.try_emplace(base);
        if (added)
            pass_.CalcStratumCumulative(base, it->second, usePrevious_);
        return it->second;
    }

private:
    Pass& pass_;
    int16_t usePrevious_;
    std::map<int32_t, std::vector<double>> profiles_;
};

// Multi-layer gauge: the change since the base survey of the movement between
// a depth and the next deeper depth of the base, from running sums over the
// surveys in order; the deepest depth gives 0.
template <class Kind>
class DepthChartLayerValue {
public:
    using Pass = typename Kind::Pass;

    // The line of `depth` against `base`; false when the base lacks the depth.
    bool Start(DepthChartBaseProfiles<Kind>& bases, int32_t base, double depth)
    {
        Pass& pass = bases.GetPass();
        depth_ = depth;
        usePrevious_ = bases.UsePrevious();
        a_ = 0.0;
        b_ = 0.0;
        const int32_t r = pass.FindRow(base, depth, -1);
        if (r < 0)
            return false;
        guessD_ = r;
        guessN_ = r;
        lowerDepth_ = depth;
        for (int32_t n = r + 1; n < pass.Rows(base); ++n) {
            const double d = pass.DepthAt(base, n);
            if (d != MissingValue) {
                lowerDepth_ = d;
                guessN_ = n;
                break;
            }
        }
        Rebase(bases, base);
        return true;
    }

    // A later base: its profile read at the rows of the line's two depths in
    // that survey (absent where it lacks one); the running sums go on.
    void Rebase(DepthChartBaseProfiles<Kind>& bases, int32_t base)
    {
        Pass& pass = bases.GetPass();
        base_ = base;
        const std::vector<double>& profile = bases.Of(base);
        const int32_t r = pass.FindRow(base, depth_, guessD_);
        const int32_t n = lowerDepth_ == depth_ ? r : pass.FindRow(base, lowerDepth_, guessN_);
        baseAtDepth_ = At(profile, r);
        baseAtLower_ = At(profile, n);
    }

    // Adds survey `survey` to the running sums; false when it lacks a row for
    // either depth. `value` is the change, MissingValue when absent.
    bool Step(Pass& pass, int32_t survey, double& value)
    {
        int32_t rowD = -1;
        int32_t rowN = -1;
        double valueD = MissingValue;
        double valueN = MissingValue;
        // The rows of the survey before are where surveys sharing their depths hold them.
        pass.AccumulateStratumValue(survey, base_, depth_, a_, usePrevious_, rowD, valueD, guessD_);
        pass.AccumulateStratumValue(survey, base_, lowerDepth_, b_, usePrevious_, rowN, valueN, guessN_);
        if (rowD >= 0)
            guessD_ = rowD;
        if (rowN >= 0)
            guessN_ = rowN;
        value = MissingValue;
        if (rowD < 0 || rowN < 0)
            return false;
        // Both sides by the readings the sums took.
        if (baseAtDepth_ != MissingValue && baseAtLower_ != MissingValue && valueD != MissingValue &&
            valueN != MissingValue) {
            const double v = (b_ - baseAtLower_) - (a_ - baseAtDepth_);
            value = std::isfinite(v) ? v : MissingValue;
        }
        return true;
    }

private:
    static double At(const std::vector<double>& profile, int32_t row)
    {
        return row >= 0 && size_t(row) < profile.size() ? profile[size_t(row)] : MissingValue;
    }

    double depth_ = 0.0;
    double lowerDepth_ = 0.0;
    int16_t usePrevious_ = 0;
    int32_t base_ = -1;
    double a_ = 0.0;
    double b_ = 0.0;
    double baseAtDepth_ = MissingValue;
    double baseAtLower_ = MissingValue;
    int32_t guessD_ = -1;
    int32_t guessN_ = -1;
};

// What one drawing pass of a chart works out once for its range and its
// lines: the gauge's pass and the kind's values over it.
template <class Kind>
class DepthChartWork {
public:
    DepthChartWork(int32_t gauge, int16_t drawStyle, bool accumFromBottom, int16_t usePrevious) : pass_(gauge)
    {
        if constexpr (Kind::Layered)
            bases_.emplace(pass_, usePrevious);
        else
            values_.emplace(pass_, drawStyle, accumFromBottom, usePrevious);
    }
    DepthChartWork(const DepthChartWork&) = delete;
    DepthChartWork& operator=(const DepthChartWork&) = delete;

    typename Kind::Pass& Pass() { return pass_; }
    DepthChartProfileValues<Kind>& Values() { return *values_; }
    DepthChartBaseProfiles<Kind>& Bases() { return *bases_; }

private:
    typename Kind::Pass pass_;
    std::optional<DepthChartProfileValues<Kind>> values_;
    std::optional<DepthChartBaseProfiles<Kind>> bases_;
};
