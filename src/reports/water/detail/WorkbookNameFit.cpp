#include "reports/water/detail/WorkbookNameFit.h"

#include "platform/Cp932.h"

#include <algorithm>
#include <cmath>

namespace WorkbookNameFit {

namespace {

// A line of wrapped text takes 1.35 times its type: 13.5 points at 10, as
// the templates' wrapped heading rows.
double LinePoints(double points)
{
    return points * 1.35;
}

// A printable single-byte character, which a line keeps with its neighbours.
bool IsWordByte(uint8_t byte)
{
    return byte >= 0x21 && byte <= 0x7E;
}

} // namespace

int Lines(const QString& name, double width, double points)
{
    // Whole units: a line holds no part of a character.
    const int room = std::max(1, int(std::floor(width * NamePoints / points + 1e-9)));
    const QByteArray bytes = Cp932::Encode(name);
    int lines = 1;
    int used = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const uint8_t first = uint8_t(bytes[i]);
        int size = Cp932::IsLeadByte(first) ? 2 : 1;
        if (IsWordByte(first))
            while (i + size < bytes.size() && IsWordByte(uint8_t(bytes[i + size])))
                ++size;
        i += size;
        // A space that ends a line takes no room on either.
        if (first == ' ') {
            used = std::min(used + 1, room);
            continue;
        }
        if (used > 0 && used + size > room) {
            ++lines;
            used = 0;
        }
        used += size;
        while (used > room) {
            ++lines;
            used -= room;
        }
    }
    return lines;
}

double RowPoints(const QStringList& names, double width)
{
    int lines = 1;
    for (const QString& name : names)
        lines = std::max(lines, Lines(name, width, NamePoints));
    // No taller than a spreadsheet program's rows may be.
    return lines > 1 ? std::min(LinePoints(NamePoints) * lines, 409.0) : 0;
}

double ShrunkPoints(const QString& name, double width, double rowPoints)
{
    if (Lines(name, width, NamePoints) == 1)
        return 0;
    // Half points, as a spreadsheet program offers them, from the largest.
    const int most = int(NamePoints * 2) - 1, least = int(LeastPoints * 2);
    for (int halves = most; halves >= least; --halves)
        if (Lines(name, width, halves / 2.0) == 1)
            return halves / 2.0;
    for (int halves = most; halves >= least; --halves)
        if (Lines(name, width, halves / 2.0) * LinePoints(halves / 2.0) <= rowPoints)
            return halves / 2.0;
    return LeastPoints;
}

} // namespace WorkbookNameFit
