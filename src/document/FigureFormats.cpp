/*
 * Maps a figure type to the first save version that has its record and compares the file's version
 * with it.
 */
#include "document/FigureFormats.h"

namespace FigureFormats {

bool FormatLacksFigure(int16_t type, const QString& saveVersion)
{
    switch (type) {
    case 22:
        // Versions compare as text, character by character, so the order holds only while the
        // fields keep their widths: "10.00.000" would sort before "2.00.000".
        return saveVersion < QLatin1String("2.00.000");
    case 23:
    case 24:
        return saveVersion < QLatin1String("4.00.000");
    case 25:
        return saveVersion < QLatin1String("4.90.000");
    case 26:
    case 27:
    case 28:
        return saveVersion < QLatin1String("5.92.000");
    case 29:
        return saveVersion < QLatin1String("6.90.008");
    case 35:
        return saveVersion < QLatin1String("6.90.009");
    case 33:
        return saveVersion < QLatin1String("6.90.015");
    case 30:
    case 31:
    case 32:
    case 34:
    case 36:
    case 37:
        return saveVersion < QLatin1String("6.90.012");
    default:
        return false;
    }
}

} // namespace FigureFormats
