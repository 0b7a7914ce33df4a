#pragma once

#include <QMetaType>

#include <cstdint>

// How a settings box or label shows one date: the accepted period, the date
// meaning "not set" (shown as an empty text) and the date format kind (1 to 4).
struct CDateValueInfo {
    double min = 0;
    double Max = 0;
    double NullValue = 0;
    int16_t FormatType = 0;
};

Q_DECLARE_METATYPE(CDateValueInfo)
