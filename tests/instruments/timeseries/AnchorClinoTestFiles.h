#pragma once

// Hand-written bytes of the anchor-load and clinopole files, for comparing what
// the readers and writers do against the layout, not against each other.

#include "TestBytes.h"

#include <QByteArray>

namespace AnchorClinoTestFiles {

// A cleared instrument header named "A1" of `kindHex` ("10 00" or "0F 00") in
// the layout of "6.90.009" and later, with 3 decimal digits.
inline QByteArray HeaderBytes(const char* kindHex, bool withClinoFields = true)
{
    QByteArray hex = "02 00 41 31 ";
    hex += kindHex;
    hex += " 00 00"                                   // value mode
           " 00 00"                                   // coordinate type
           " A0 C8 EB 85 F3 CC E1 FF"                 // elevation missing
           " A0 C8 EB 85 F3 CC E1 FF"                 // X
           " A0 C8 EB 85 F3 CC E1 FF"                 // Y
           " 00 80 00 80 00 80  00 80 00 80 00 80"    // latitude, longitude unset
           " 00 00 00 00"                             // fractions
           " A0 C8 EB 85 F3 CC E1 FF"                 // plane X
           " A0 C8 EB 85 F3 CC E1 FF"                 // plane Y
           " A0 C8 EB 85 F3 CC E1 FF"                 // drill depth
           " 00 00 00 00 00 00 00 00"                 // four empty texts
           " 00 00"                                   // water observe
           " 00 00 00 00 00 00 00 00  00 00 00 00"    // pipe height 0, legs
           " 03 00 00 00";                            // decimal digits
    if (withClinoFields)
        hex += " A0 C8 EB 85 F3 CC E1 FF  A0 C8 EB 85 F3 CC E1 FF  A0 C8 EB 85 F3 CC E1 FF"
               " 05 00 4C 2F 6D 69 6E"; // "L/min"
    return TestBytes::FromHex(hex.constData());
}

inline constexpr char Missing[] = " A0 C8 EB 85 F3 CC E1 FF";

// Anchor body after the header: path "p", two readings (2024-01-05 12:00 1.5
// "ab", and an empty one), interval 1.
inline QByteArray AnchorReadingsBytes()
{
    return TestBytes::FromHex("01 00 70  02 00 00 00"
                              " 00 00 00 00 10 1E E6 40  00 00 00 00 00 00 F8 3F  02 00 61 62"
                              " 00 00 00 00 34 10 24 C1  A0 C8 EB 85 F3 CC E1 FF  00 00"
                              " 01 00 00 00");
}

// Anchor design data "s", "", "", 2.0, integers 1, 2, 3 (stored 1, 3, 2), "", "";
// reference loads: empty texts and reals, load 1 = 100 kN, the rest missing.
inline QByteArray AnchorBlocksBytes()
{
    QByteArray hex = "01 00 73  00 00  00 00  00 00 00 00 00 00 00 40"
                     " 01 00 00 00  03 00 00 00  02 00 00 00  00 00  00 00"
                     " 00 00 00 00 00 00 00 00";
    hex += Missing;
    hex += Missing;
    hex += " 00 00  00 00 00 00 00 00 59 40";
    for (int i = 0; i < 11; ++i)
        hex += Missing;
    return TestBytes::FromHex(hex.constData());
}

inline QByteArray AnchorBody()
{
    return HeaderBytes("10 00") + AnchorReadingsBytes() + AnchorBlocksBytes();
}

// Clinopole body: no path, one reading (2024-01-05 12:00, X 3, Y 4, 1.5 ℃,
// "雨", elapsed 0, composite 5, velocity 0), interval 2, one reference date.
inline QByteArray ClinoBody(bool withRefDates = true)
{
    QByteArray bytes = HeaderBytes("0F 00") +
                       TestBytes::FromHex("00 00  01 00 00 00"
                                          " 00 00 00 00 10 1E E6 40  00 00 00 00 00 00 08 40"
                                          " 00 00 00 00 00 00 10 40  00 00 00 00 00 00 F8 3F"
                                          " 01 00 89 4A"
                                          " 00 00 00 00 00 00 00 00  00 00 00 00 00 00 14 40"
                                          " 00 00 00 00 00 00 00 00"
                                          " 02 00 00 00");
    if (withRefDates)
        bytes += TestBytes::FromHex("01 00 00 00  00 00 00 00 10 1E E6 40");
    return bytes;
}

} // namespace AnchorClinoTestFiles
