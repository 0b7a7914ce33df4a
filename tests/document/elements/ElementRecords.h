#pragma once

#include "DocumentTestSupport.h"

#include "common/BinaryWriter.h"
#include "document/CFigure.h"

// The record of a figure as its list writes it after the type code, and the
// version gates at which records are checked.
namespace ElementRecords {

inline QByteArray Saved(const CFigure& figure, const QString& version = QStringLiteral("7.03.000"),
                        int16_t mode = 0)
{
    return DocumentTest::Written([&](BinaryWriter& w) { figure.FileSave(w, mode, version); });
}

// The oldest format, the leader list's first, the first of the 2.x family, the
// first with dimension lines, date-anchored texts, bars, and the current one.
inline const char* const VersionGates[] = {"1.00.000", "1.10.000", "1.12.000", "2.00.000", "4.00.000",
                                           "6.90.006", "6.90.013", "7.03.000"};

// The 40-byte base record of a box: Bottom, Left, Width, Height, Color, Thick, Style.
inline QByteArray BoxHex(const char* bottom, const char* left, const char* width, const char* height,
                         const char* penHex = "00 00 00 00 00 00 00 00")
{
    return TestBytes::FromHex(bottom) + TestBytes::FromHex(left) + TestBytes::FromHex(width)
         + TestBytes::FromHex(height) + TestBytes::FromHex(penHex);
}

inline constexpr const char* Zero = "00 00 00 00 00 00 00 00";
inline constexpr const char* Hundred = "00 00 00 00 00 00 59 40";
inline constexpr const char* Ten = "00 00 00 00 00 00 24 40";
inline constexpr const char* Missing = "a0 c8 eb 85 f3 cc e1 ff"; // -1E+308

} // namespace ElementRecords
