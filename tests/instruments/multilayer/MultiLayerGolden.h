#pragma once

// Multi-layer gauge data files written out by hand, field by field, for the
// readers and writers to be checked against.

#include "../../support/TestBytes.h"

#include <QByteArray>
#include <QString>

namespace MultiLayerGolden {

// -1E+308, the missing value.
inline constexpr char Missing[] = " A0 C8 EB 85 F3 CC E1 FF";

// The instrument header of gauge "S1" laid out for `version`: kind 3,
// cumulative readings, elevation 12.5, X and Y missing, no latitude or
// longitude, drill depth 20.0, empty texts, `waterObserve` (0 or -1), pipe
// height 0, two decimals, no clinopole fields, unit "L/min".
inline QByteArray Header(const QString& version, bool waterObserve = false)
{
    QByteArray hex = "02 00 53 31  03 00  01 00  00 00  00 00 00 00 00 00 29 40";
    hex += QByteArray(Missing) + Missing;
    hex += " 00 80 00 80 00 80  00 80 00 80 00 80";
    if (version >= QLatin1String("2.30.000"))
        hex += " 00 00 00 00";
    if (version >= QLatin1String("5.98.000"))
        hex += QByteArray(Missing) + Missing;
    hex += " 00 00 00 00 00 00 34 40";      // drill depth
    hex += " 00 00 00 00 00 00 00 00";      // install place, line, block, remark
    hex += waterObserve ? " FF FF" : " 00 00";
    if (version == QLatin1String("1.12.000") || version >= QLatin1String("2.00.000"))
        hex += " 00 00 00 00 00 00 00 00  00 00  00 00";
    if (version >= QLatin1String("5.94.000"))
        hex += " 02 00 00 00";
    if (version >= QLatin1String("6.90.009"))
        hex += QByteArray(Missing) + Missing + Missing + " 05 00 4C 2F 6D 69 6E";
    return TestBytes::FromHex(hex.constData());
}

// The surveys after the count, in the layout of `version`:
// survey 0 on 45000.0, rows (1.0, 0.5) and (2.0, missing), remark "初回";
// survey 1 on 45030.5, no rows, no remark.
inline QByteArray Surveys(const QString& version)
{
    QByteArray hex = "00 00 00 00 00 F9 E5 40  02 00";
    if (version >= QLatin1String("5.90.000")) {
        // Each array with its spare: dimension count 1, 3 elements from 0.
        hex += " 01 00  03 00 00 00  00 00 00 00  00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 00 40";
        hex += Missing;
        hex += " 01 00  03 00 00 00  00 00 00 00  00 00 00 00 00 00 E0 3F";
        hex += QByteArray(Missing) + Missing;
        hex += " 04 00 8F 89 89 F1";            // remark by its byte count
        hex += " 00 00 00 00 D0 FC E5 40  00 00  00 00  00 00  00 00";
    } else {
        hex += " 00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 E0 3F";
        hex += " 00 00 00 00 00 00 00 40";
        hex += Missing;
        hex += " 02 00 8F 89 89 F1";            // remark by its character count
        hex += " 00 00 00 00 D0 FC E5 40  00 00  00 00";
    }
    return TestBytes::FromHex(hex.constData());
}

// A whole body of "S1": memo "メモ", two surveys, current date 45030.5 and,
// where the version holds it, the missing-reading option set.
inline QByteArray Body(const QString& version, bool waterObserve = false)
{
    QByteArray bytes = Header(version, waterObserve);
    bytes += TestBytes::FromHex("02 00 83 81 83 82");
    bytes += TestBytes::FromHex(version > QLatin1String("2.02.902") ? "02 00 00 00" : "02 00");
    bytes += Surveys(version);
    bytes += TestBytes::FromHex("00 00 00 00 D0 FC E5 40");
    if (version >= QLatin1String("4.00.004"))
        bytes += TestBytes::FromHex("FF FF");
    return bytes;
}

// The same gauge without surveys: count 0, then straight to the current date.
inline QByteArray EmptyBody(const QString& version)
{
    QByteArray bytes = Header(version);
    bytes += TestBytes::FromHex("00 00");
    bytes += TestBytes::FromHex(version > QLatin1String("2.02.902") ? "00 00 00 00" : "00 00");
    bytes += TestBytes::FromHex("00 00 00 00 34 10 24 C1");
    if (version >= QLatin1String("4.00.004"))
        bytes += TestBytes::FromHex("00 00");
    return bytes;
}

// The 53-byte data-file header.
inline QByteArray FileHeader(const char* version = "7.03.000")
{
    return QByteArray("Korva_Development_Corp.__Tervix__Stratum_____") + QByteArray(version);
}

} // namespace MultiLayerGolden
