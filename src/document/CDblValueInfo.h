#pragma once

#include <QMetaType>

#include <cstdint>

// How a settings box checks and shows one number: the accepted range, the digits
// the input check allows, the column layout of the text and the value that
// means "not set" (an empty box reads as it and it is written as an empty box).
struct CDblValueInfo {
    double min = 0;
    double Max = 0;
    int16_t intDigits = 0;     // integer digits allowed; minus column of the text
    int16_t DecimalDigits = 0; // decimals allowed and written
    int16_t DecimalPos = 0;    // integer width of the text; the point follows it
    double NullValue = 0;
};

Q_DECLARE_METATYPE(CDblValueInfo)
