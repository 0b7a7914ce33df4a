#include "common/ColDouble.h"

#include "common/Values.h"

#include <QtGlobal>

#include <algorithm>

void ColDouble::FileLoad(BinaryReader& fn, int16_t /*Mode*/)
{
    const int32_t n = fn.ReadInt32();
    fn.CheckCount(n, sizeof(double));
    std::vector<double> loaded;
    loaded.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        loaded.push_back(fn.ReadDouble());
    values_.swap(loaded);
}

void ColDouble::FileSave(BinaryWriter& fn, int16_t Mode) const
{
    if (Mode == 1) {
        fn.WriteInt32(0);
        return;
    }
    fn.WriteInt32(count());
    for (double v : values_)
        fn.WriteDouble(v);
}

ColDouble ColDouble::Copy() const
{
    ColDouble copy;
    for (double v : values_)
        copy.Add(v);
    return copy;
}

void ColDouble::Add(double value)
{
    const auto place = std::lower_bound(values_.begin(), values_.end(), value);
    if (place != values_.end() && *place == value)
        return;
    values_.insert(place, value);
}

void ColDouble::RemoveValue(double value)
{
    const auto found = std::find(values_.begin(), values_.end(), value);
    if (found != values_.end())
        values_.erase(found);
}

void ColDouble::RemoveAt(int32_t idx)
{
    Q_ASSERT_X(idx >= 1 && idx <= count(), "ColDouble::RemoveAt", "position outside the list");
    if (idx < 1 || idx > count())
        return;
    values_.erase(values_.begin() + (idx - 1));
}

int16_t ColDouble::SearchDepth(double SearchedDepth) const
{
    return std::find(values_.begin(), values_.end(), SearchedDepth) != values_.end() ? 1 : 0;
}

void ColDouble::Reset()
{
    values_.clear();
}

double ColDouble::Item(int32_t idx) const
{
    Q_ASSERT_X(idx >= 1 && idx <= count(), "ColDouble::Item", "position outside the list");
    if (idx < 1 || idx > count())
        return MissingValue;
    return values_[static_cast<size_t>(idx - 1)];
}
