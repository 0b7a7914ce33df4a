#pragma once

// The one merge of the combinations: a kind's traits say where its records,
// units and flags are; the steps are the same for every kind.

#include "exchange/derived/DataMergePlan.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace CombineRecords {

// The results of a combination.
inline constexpr int16_t Made = 0;
inline constexpr int16_t NoData1 = -2;
inline constexpr int16_t NoData2 = -3;
// The joined set would hold more units than its record can count.
inline constexpr int16_t TooMany = -4;
// The kind's table of items is full.
inline constexpr int16_t TableFull = -5;

// Traits T (see DerivedKinds.h): Record, Unit, Table(), New(name),
// Readings(record), Count(record), Name(record), DateOf(unit),
// DrillDepth(record), Copy(to, from), TakeFileState(made, fresh) (the new
// record keeps its own file state), Adjust(made, drill1, drill2), Mark(made),
// PrepareUnit(unit) and MaxUnits.
template <class T>
int16_t Combine(int32_t position1, int32_t position2, int16_t preferredSide, const QString& name)
{
    using Record = typename T::Record;
    using Unit = typename T::Unit;
    std::vector<Record>& table = T::Table();
    const auto held = [&table](int32_t position) -> int32_t {
        if (position < 0 || size_t(position) >= table.size())
            return 0;
        const Record& record = table[size_t(position)];
        return std::clamp<int32_t>(T::Count(record), 0, int32_t(std::min<size_t>(T::Readings(record).size(), INT32_MAX)));
    };
    const int32_t count1 = held(position1);
    if (count1 == 0)
        return NoData1;
    const int32_t count2 = held(position2);
    if (count2 == 0)
        return NoData2;

    const bool secondPreferred = preferredSide == 2;
    const int32_t preferredPosition = secondPreferred ? position2 : position1;
    const Record& preferred = table[size_t(preferredPosition)];
    const Record& other = table[size_t(secondPreferred ? position1 : position2)];
    const auto& preferredUnits = T::Readings(preferred);
    const auto& otherUnits = T::Readings(other);
    const int32_t preferredCount = secondPreferred ? count2 : count1;
    const int32_t otherCount = secondPreferred ? count1 : count2;
    const Unit* const preferredData = preferredUnits.data();
    const Unit* const otherData = otherUnits.data();
    const auto preferredDate = [preferredData](int32_t i) { return T::DateOf(preferredData[i]); };
    const auto otherDate = [otherData](int32_t i) { return T::DateOf(otherData[i]); };
    const bool withSpare = preferredUnits.size() > size_t(T::Count(preferred));
    const size_t spare = withSpare ? 1 : 0;
    std::vector<Unit> joined;
    // Units taken one after another from one set are copied as one run, of
    // a few at a time, so that they are copied while the walk over their
    // dates has them in the cache.
    constexpr int32_t RunLength = 256;
    struct Run {
        bool fromOther = false;
        int32_t begin = 0;
        int32_t end = 0;
    } run;
    const auto flush = [&] {
        const Unit* const from = run.fromOther ? otherData : preferredData;
        const size_t at = joined.size();
        joined.insert(joined.end(), from + run.begin, from + run.end);
        for (size_t k = at; k < joined.size(); ++k)
            T::PrepareUnit(joined[k]);
        run.begin = run.end;
    };
    const auto take = [&](const DataMergePlan::Pick& pick) {
        if (pick.fromOther == run.fromOther && pick.index == run.end && run.end - run.begin < RunLength) {
            ++run.end;
            return;
        }
        flush();
        run = {pick.fromOther, pick.index, pick.index + 1};
    };
    // Sources in date order are joined in one pass straight into the new
    // units, any others sorted first. When both sets together may be more
    // than the record can count, the units are counted first: a refusal
    // copies nothing. Else the room is counted only where the dates overlap:
    // exact for sets in date order, and the new set holds no more than it
    // needs.
    size_t room = size_t(preferredCount) + size_t(otherCount);
    bool inOrder = true;
    if (room > size_t(T::MaxUnits)) {
        room = 0;
        inOrder = DataMergePlan::MergeInOrder(preferredCount, preferredDate, otherCount, otherDate,
                                              [&room](const DataMergePlan::Pick&) { ++room; });
        if (inOrder && room > size_t(T::MaxUnits))
            return TooMany;
    } else {
        room = DataMergePlan::CountInOrder(preferredCount, preferredDate, otherCount, otherDate);
    }
    if (inOrder) {
        joined.reserve(room + spare);
        inOrder = DataMergePlan::MergeInOrder(preferredCount, preferredDate, otherCount, otherDate, take);
    }
    if (!inOrder) {
        joined = std::vector<Unit>(); // with its room, counted for sets in date order
        run = {};
        const std::vector<DataMergePlan::Pick> sorted =
            DataMergePlan::Plan(preferredCount, preferredDate, otherCount, otherDate);
        if (sorted.size() > size_t(T::MaxUnits))
            return TooMany;
        joined.reserve(sorted.size() + spare);
        std::for_each(sorted.begin(), sorted.end(), take);
    }
    flush();
    const auto joinedCount = int32_t(joined.size());
    if (withSpare)
        joined.emplace_back();
    const double drill1 = T::DrillDepth(table[size_t(position1)]);
    const double drill2 = T::DrillDepth(table[size_t(position2)]);

    // From here on the table may move: records are reached by position only.
    const int32_t made = T::New(name);
    if (made < 0 || size_t(made) >= table.size())
        return TableFull;
    const Record fresh = table[size_t(made)];
    Record& source = table[size_t(preferredPosition)];
    // The source's units are replaced in the copy anyway: not copied at all.
    auto sourceUnits = std::exchange(T::Readings(source), {});
    T::Copy(table[size_t(made)], source);
    T::Readings(source) = std::move(sourceUnits);

    Record& record = table[size_t(made)];
    T::TakeFileState(record, fresh);
    T::Readings(record) = std::move(joined);
    T::Count(record) = joinedCount;
    T::Name(record) = name;
    T::Adjust(record, drill1, drill2);
    T::Mark(record);
    return Made;
}

} // namespace CombineRecords
