#pragma once

// Items of the reading kinds for sites saved and opened again with loading on
// demand: made with a coordinate type and readings, and asked whether their
// readings are in memory. Over the kinds' traits of the derived data sets.

#include "exchange/derived/DerivedKinds.h"
#include "files/InstHeader.h"

#include <QString>

#include <cstdint>

namespace OnDemandRecords {

// The position block, kept in the header by the instruments and in the record by the weather gauges.
template <class R>
InstPosition& PositionOf(R& record)
{
    if constexpr (requires { record.Header.Position; })
        return record.Header.Position;
    else
        return record.Position;
}

template <class R>
bool HoldsReadings(const R& record)
{
    if constexpr (requires { record.LoadedFlg; })
        return record.LoadedFlg;
    else
        return record.Loaded;
}

// A new item of the kind placed in `coordType`, with `readings` daily
// readings, marked for the next save.
template <class K>
void AddItem(const QString& name, int16_t coordType, int readings)
{
    typename K::Record& record = K::Table()[size_t(K::New(name))];
    PositionOf(record).CoordType = coordType;
    auto& points = K::Readings(record);
    points.resize(size_t(readings + (K::Spare ? 1 : 0)));
    for (int p = 0; p < readings; ++p) {
        if constexpr (requires { points[0].Date; })
            points[size_t(p)].Date = 40000 + p;
        else
            points[size_t(p)].date = 40000 + p;
    }
    K::Count(record) = readings;
    K::SetUnsaved(record);
}

// How many records of the tables hold their readings.
template <class... Tables>
int CountHolding(const Tables&... tables)
{
    int holding = 0;
    const auto count = [&holding](const auto& table) {
        for (const auto& record : table)
            holding += HoldsReadings(record) ? 1 : 0;
    };
    (count(tables), ...);
    return holding;
}

} // namespace OnDemandRecords
