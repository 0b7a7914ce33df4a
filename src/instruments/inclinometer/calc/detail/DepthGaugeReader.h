#pragma once

#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/calc/detail/DepthCalcWork.h"
#include "instruments/inclinometer/calc/detail/DepthRowIndex.h"
#include "instruments/inclinometer/calc/detail/DepthSurveyRows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

// What the depth calculations of the three depth instruments share: bounded
// reads of one gauge's surveys and a depth look-up that is fast when a
// calculation repeats it over every row. A reader lives for one call of a
// calculation, or for one drawing pass over the gauge's surveys, and caches
// nothing beyond it, so the next call or pass sees every edit.
namespace DepthCalc {

inline constexpr double SnapThreshold = 1E-8;

// The marker has one bit pattern (it is neither zero nor a NaN), so comparing
// the bits answers as comparing the values, in fewer steps.
inline bool Present(double v)
{
    return std::bit_cast<uint64_t>(v) != std::bit_cast<uint64_t>(MissingValue);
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

// The interval-difference profiles: x and y sized to n rows, each the
// interval profile (ix, iy) less its nearest present row below, snapped.
inline void IntervalDifferences(const std::vector<double>& ix, const std::vector<double>& iy, std::vector<double>& x,
                                std::vector<double>& y, int32_t n)
{
    SizeProfile(x, n);
    SizeProfile(y, n);
    DifferenceFromBottom(ix, x, n, 0);
    DifferenceFromBottom(iy, y, n, 0);
    SnapProfile(x, n);
    SnapProfile(y, n);
}

// One gauge of a depth instrument's table. `Traits` names the record types,
// the table, the reading columns and the depth match (see InclinoTraits,
// DistTraits, StratumTraits). Gauge and survey indexes out of range read as
// absent: no rows, no values. Each survey asked for gets a view of flat rows
// (DepthSurveyRows), kept for the reader's life, so that the walks of a
// calculation read every survey through one view and one index.
template <class Traits>
class DepthGaugeReader {
public:
    using Gauge = typename Traits::Gauge;
    using Survey = typename Traits::Survey;
    using View = DepthSurveyRows<Traits::ColumnCount>;

    explicit DepthGaugeReader(int32_t gauge) : gauge_(gauge)
    {
        const auto& table = Traits::Table();
        if (gauge >= 0 && size_t(gauge) < table.size()) {
            record_ = &table[size_t(gauge)];
            surveyCount_ = std::clamp<int64_t>(record_->SurveyCount, 0, int64_t(record_->Surveys.size()));
        }
    }

    // The reader keeps pointers into its own slots.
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

    // The survey's view; an empty one for a survey the gauge does not hold.
    // The reference stays valid for the reader's life.
    const View& ViewOf(int32_t survey) { return SlotOf(survey).view; }

    // The views of every survey held, with their indexes, built at once and
    // kept side by side: for a calculation that visits every survey (a
    // calculation sheet). Call it before any other look-up. With a
    // `reference` survey held (the base of every survey) only its index is
    // built at once: the rows of another survey that share its depths at the
    // same positions are answered by position, and any other survey's index
    // is built when first asked.
    void IndexAll(int32_t reference = -1)
    {
        all_.resize(size_t(surveyCount_));
        for (int32_t k = 0; k < surveyCount_; ++k) {
            all_[size_t(k)].view = MakeView(k);
            all_[size_t(k)].made = true;
        }
        if (reference < 0 || reference >= surveyCount_) {
            for (Slot& slot : all_)
                slot.view.BuildIndex();
            return;
        }
        const View& ref = all_[size_t(reference)].view;
        for (Slot& slot : all_)
            slot.view.SetPositionalRows(ref.Index().AlignedRows(slot.view.Depths(), slot.view.Rows()));
    }

    // Rows 0 .. n - 1 of the survey are the first match of their own depths
    // (counted as IndexAll counts them against a reference): later look-ups
    // of those depths, the carries of later surveys among them, are
    // answered by position. A smaller count than one known keeps that one.
    void KnowPositionalRows(int32_t survey, int32_t n)
    {
        View& view = SlotOf(survey).view;
        if (view.Held() && n > view.PositionalRows())
            view.SetPositionalRows(n);
    }

    // The views of every survey held, each made when first asked and kept
    // in place with its index: for a reader that serves one calculation per
    // survey over many surveys (a drawing pass), so that no survey's index is
    // built twice. Call it before any other look-up.
    void KeepEverySurvey() { all_.resize(size_t(surveyCount_)); }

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
    double CellAt(int32_t survey, int32_t row, int32_t column)
    {
        const int32_t c = Traits::Slot(column);
        return c < 0 ? MissingValue : ViewOf(survey).Cell(row, size_t(c));
    }

    // The store's depth look-up: the first matching row, or -1. A survey
    // looked up once or twice, or a short one, goes to the store's scan; one
    // looked up more often (a profile) is indexed, with the same answers.
    // `guess`, a row likely to match, only speeds the indexed look-up.
    int32_t FindRow(int32_t survey, double depth, int32_t guess = -1)
    {
        return FindRowIn(SlotOf(survey), survey, depth, guess);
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
        const int32_t top = std::min(survey, surveyCount_ - 1);
        const int32_t c = Traits::Slot(column);
        if (c < 0 || top < lower)
            return MissingValue;
        const double own = CellAtDepth(top, depth, column);
        return Present(own) ? own : NearestHeld(top - 1, lower, depth, size_t(c), -1);
    }

    // `cells`, the survey's own cells at the depth (all missing where it
    // lacks the depth), with each missing one of the `wanted` slots (bit c
    // for slot c) taken from the nearest earlier survey down to `lower` (0
    // when `lower` lies outside 0 .. survey) that holds it at the depth, as
    // CellOrPrevious takes it. `guess` is a row likely to hold the depth.
    using Cells = std::array<double, Traits::ColumnCount>;
    static constexpr uint32_t AllSlots = (1u << Traits::ColumnCount) - 1;
    Cells CarriedCells(int32_t survey, int32_t lower, double depth, const Cells& cells, int32_t guess,
                       uint32_t wanted = AllSlots)
    {
        if (std::all_of(cells.begin(), cells.end(), Present))
            return cells;
        const uint32_t open = MissingSlots(cells) & wanted;
        return open != 0 ? CarryFromEarlier(survey, lower, depth, cells, guess, open) : cells;
    }

private:
    static constexpr int32_t ScanRowLimit = 16;
    static constexpr int32_t IndexAfterLookups = 3;

    struct Slot {
        int32_t lookups = 0;
        bool made = false;
        View view;
    };

    // A question of NearestHeld and what the survey `upTo` answered.
    struct FollowKey {
        int32_t lower;
        uint32_t slot;
        uint64_t depth;
        bool operator==(const FollowKey&) const = default;
    };
    struct FollowKeyHash {
        size_t operator()(const FollowKey& k) const
        {
            const uint64_t rest = uint64_t(uint32_t(k.lower)) << 4 | k.slot;
            return std::hash<uint64_t>()(k.depth ^ rest * 0x9E3779B97F4A7C15ull);
        }
    };
    // No survey of at + 1 .. upTo holds the slot; `at` holds `value` (at
    // below the lower bound: none of lower .. upTo does).
    struct Followed {
        int32_t upTo = -1;
        int32_t at = -1;
        double value = MissingValue;
    };

    int32_t FindRowIn(Slot& slot, int32_t survey, double depth, int32_t guess)
    {
        if (!slot.view.Held())
            return -1;
        if (slot.view.AtPosition(depth, guess))
            return guess;
        if (!slot.view.Indexed() && (slot.view.Rows() <= ScanRowLimit || ++slot.lookups < IndexAfterLookups)) {
            ++WorkDone.StoreScans;
            return Traits::StoreFindDepthRow(depth, gauge_, survey);
        }
        return slot.view.FindRow(depth, guess);
    }

    static uint32_t MissingSlots(const Cells& cells)
    {
        uint32_t missing = 0;
        for (size_t c = 0; c < cells.size(); ++c)
            missing |= uint32_t(!Present(cells[c])) << c;
        return missing;
    }

    Cells CarryFromEarlier(int32_t survey, int32_t lower, double depth, Cells cells, int32_t guess, uint32_t open)
    {
        if (survey < 0)
            return cells;
        if (lower < 0 || lower > survey)
            lower = 0;
        const int32_t top = std::min(survey - 1, surveyCount_ - 1);
        for (size_t c = 0; c < cells.size(); ++c) {
            if ((open >> c & 1) != 0)
                cells[c] = NearestHeld(top, lower, depth, c, guess);
        }
        return cells;
    }

    // Slot `c` at the depth in the nearest survey of lower .. top that holds
    // it; missing when none does. Each answer is kept: a later survey's
    // question over the same depth and lower bound walks back only to the
    // survey last asked, and one that lies between the survey found and the
    // survey last asked (the survey before, asked after its successor) walks
    // not at all, so that following a reading missing in every survey costs
    // one step per survey over a pass, not one per earlier survey.
    double NearestHeld(int32_t top, int32_t lower, double depth, size_t c, int32_t guess)
    {
        if (top < lower)
            return MissingValue;
        Followed& known = followed_[FollowKey{lower, uint32_t(c), std::bit_cast<uint64_t>(depth)}];
        const bool asked = known.upTo >= lower;
        if (asked && top <= known.upTo && top >= known.at)
            return known.value;
        const bool useKnown = asked && known.upTo <= top;
        const int32_t stop = useKnown ? known.upTo + 1 : lower;
        double value = useKnown ? known.value : MissingValue;
        int32_t at = useKnown ? known.at : lower - 1;
        for (int32_t i = top; i >= stop; --i) {
            ++WorkDone.CarrySteps;
            Slot& slot = SlotOf(i);
            const double cell = slot.view.Cell(FindRowIn(slot, i, depth, guess), c);
            if (Present(cell)) {
                value = cell;
                at = i;
                break;
            }
        }
        if (top >= known.upTo)
            known = {top, at, value};
        return value;
    }

    View MakeView(int32_t survey) const
    {
        const Survey* s = SurveyAt(survey);
        return s == nullptr ? View()
                            : View(s->Depth, s->RowCount, Traits::Cells(*s), Traits::Coefficient(*s), Traits::DepthMatch);
    }

    Slot& SlotOf(int32_t survey)
    {
        if (survey >= 0 && survey < int32_t(all_.size())) {
            Slot& slot = all_[size_t(survey)];
            if (!slot.made) {
                slot.view = MakeView(survey);
                slot.made = true;
            }
            return slot;
        }
        return RecentOrNewSlot(survey);
    }

    Slot& RecentOrNewSlot(int32_t survey);

    int32_t gauge_ = -1;
    const Gauge* record_ = nullptr;
    int32_t surveyCount_ = 0;
    std::vector<Slot> all_;
    std::unordered_map<int32_t, Slot> slots_;
    std::unordered_map<FollowKey, Followed, FollowKeyHash> followed_;
    // The map's nodes stay put as it grows, so the slots last used can be kept.
    struct Recent {
        int32_t survey = -1;
        Slot* slot = nullptr;
    };
    std::array<Recent, 2> recent_{};
};

template <class Traits>
typename DepthGaugeReader<Traits>::Slot& DepthGaugeReader<Traits>::RecentOrNewSlot(int32_t survey)
{
    // A walk alternates between two surveys (base and target): spare
    // both the hash.
    for (size_t k = 0; k < recent_.size(); ++k) {
        if (recent_[k].slot != nullptr && recent_[k].survey == survey) {
            if (k > 0)
                std::swap(recent_[0], recent_[k]);
            return *recent_[0].slot;
        }
    }
    auto [it, added] = slots_.try_emplace(survey);
    if (added)
        it->second.view = MakeView(survey);
    recent_[1] = recent_[0];
    recent_[0] = {survey, &it->second};
    return it->second;
}

} // namespace DepthCalc
