#pragma once

// Flow-meter data files written out by hand, field by field, for the readers
// and writers to be checked against.

#include "../../support/TestBytes.h"

#include <QByteArray>

namespace FlowMeterGolden {

// -1E+308, the missing value.
#define FLOW_MISSING "A0 C8 EB 85 F3 CC E1 FF "

// Instrument header parts: name "F1", kind 17, value mode 0, coordinate type 0,
// elevation 12.5, X and Y missing, latitude and longitude not given.
inline constexpr char NameToTriples[] = "02 00 46 31 11 00 00 00 00 00 00 00 00 00 00 00 29 40 " FLOW_MISSING FLOW_MISSING
                                        "00 80 00 80 00 80 00 80 00 80 00 80 ";
inline constexpr char Fractions[] = "00 00 00 00 ";
inline constexpr char PlaneXY[] = FLOW_MISSING FLOW_MISSING;
// Drill depth missing, four empty texts, no water level.
inline constexpr char DepthToWater[] = FLOW_MISSING "00 00 00 00 00 00 00 00 00 00 ";
inline constexpr char PipeBlock[] = "00 00 00 00 00 00 00 00 00 00 00 00 ";
inline constexpr char Digits[] = "02 00 00 00 ";
// Clinopole fields missing, unit "m3/h".
inline constexpr char ClinoAndUnit[] = FLOW_MISSING FLOW_MISSING FLOW_MISSING "04 00 6D 33 2F 68 ";

// The body after the header: stored path "", two readings, input interval 1 (hour).
// Reading 0: 45000.5 (2023-03-15 12:00), 1.25, no remark.
// Reading 1: 45001.0, value missing, remark "流量" (4 bytes).
inline constexpr char PathCountReadings[] = "00 00 02 00 00 00 "
                                            "00 00 00 00 10 F9 E5 40 00 00 00 00 00 00 F4 3F 00 00 "
                                            "00 00 00 00 20 F9 E5 40 " FLOW_MISSING "04 00 97 AC 97 CA "
                                            "01 00 00 00";
// The same flow meter without readings.
inline constexpr char PathNoReadings[] = "00 00 00 00 00 00 01 00 00 00";

#undef FLOW_MISSING

// The body of "F1" in the current layout.
inline QByteArray CurrentBody(const char* afterHeader = PathCountReadings)
{
    QByteArray hex;
    for (const char* part : {NameToTriples, Fractions, PlaneXY, DepthToWater, PipeBlock, Digits, ClinoAndUnit, afterHeader})
        hex += part;
    return TestBytes::FromHex(hex.constData());
}

// The body in the layout of "5.02.000" (no plane coordinates, decimals,
// clinopole fields or unit).
inline QByteArray Body502()
{
    QByteArray hex;
    for (const char* part : {NameToTriples, Fractions, DepthToWater, PipeBlock, PathCountReadings})
        hex += part;
    return TestBytes::FromHex(hex.constData());
}

// The 53-byte data-file header.
inline QByteArray FileHeader(const char* version = "7.03.000")
{
    return QByteArray("Korva_Development_Corp.__Tervix__FlowMeter___") + QByteArray(version);
}

} // namespace FlowMeterGolden
