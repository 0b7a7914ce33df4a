/*
 * Keeps a vector of doubles ascending and free of duplicates, and moves it to and from a binary
 * record. Add finds its place by binary search, so it relies on the order already held, including
 * the order a loaded record brings with it.
 */
#include "common/SortedValueList.h"

#include <QtGlobal>

#include <algorithm>

void SortedValueList::FileLoad(BinaryReader& fn, int16_t /*Mode*/)
{
    const int32_t n = fn.ReadInt32();
    // Checked before reserving, so a damaged count cannot ask for a huge block of memory.
    fn.CheckCount(n, sizeof(double));
    std::vector<double> loaded;
    loaded.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        loaded.push_back(fn.ReadDouble());
    // The old values are replaced only after every read is done; an exception on the way leaves
    // them untouched.
    values_.swap(loaded);
}

void SortedValueList::FileSave(BinaryWriter& fn, int16_t Mode) const
{
    if (Mode == 1) {
        fn.WriteInt32(0);
        return;
    }
    fn.WriteInt32(count());
    for (double v : values_)
        fn.WriteDouble(v);
}

void SortedValueList::Add(double value)
{
    // The first entry not below the value is either its equal or the place to insert before: in 1,
    // 3 a 2 goes before the 3, and a second 3 changes nothing.
    const auto place = std::lower_bound(values_.begin(), values_.end(), value);
    if (place != values_.end() && *place == value)
        return;
    values_.insert(place, value);
}

void SortedValueList::RemoveAt(int32_t idx)
{
    Q_ASSERT_X(idx >= 1 && idx <= count(), "SortedValueList::RemoveAt", "position outside the list");
    // The assertion vanishes in release builds, so the test is repeated to keep erase within the
    // vector.
    if (idx < 1 || idx > count())
        return;
    values_.erase(values_.begin() + (idx - 1));
}

void SortedValueList::RemoveFirstEqual(double value)
{
    const auto found = std::find(values_.begin(), values_.end(), value);
    if (found != values_.end())
        values_.erase(found);
}

double SortedValueList::ItemOr(int32_t idx, double outside) const
{
    Q_ASSERT_X(idx >= 1 && idx <= count(), "SortedValueList::Item", "position outside the list");
    if (idx < 1 || idx > count())
        return outside;
    return values_[static_cast<size_t>(idx - 1)];
}
