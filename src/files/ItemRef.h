#pragma once

#include <QString>

#include <cstdint>

// One site item named by its kind (`InstrumentKind`) and name. Plan views and
// cross sections keep the items they show as an array of these.
struct ItemRef {
    int16_t Kind = 0;
    QString Name;

    bool operator==(const ItemRef&) const = default;
};
