#pragma once

#include <QString>

#include <cstdint>

// The plane rectangular coordinate zones of Japan, numbered 1 to 19.
class CGeoMapConv {
public:
    static int32_t GetBaseBLSize() { return 19; }

    // The zone's label, its Roman numeral and number: "I(1)" to "XIX(19)";
    // empty for a number outside the zones.
    static QString GetBaseBLSign(int32_t zone);
    // The area in which the zone applies, as the published definition words
    // it; empty for a number outside the zones.
    static QString GetBaseBLStr(int32_t zone);
};
