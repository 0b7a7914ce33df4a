#include "reports/water/detail/WorkbookNameFit.h"

#include "reports/water/detail/WorkbookLineBreaks.h"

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

// The height of `lines` lines of wrapped text at `points`, no taller than a
// spreadsheet program's rows may be.
double LinesPoints(int lines, double points)
{
    return std::min(LinePoints(points) * lines, 409.0);
}

// A spreadsheet program lays out a cell's text in tenths of a point: each
// character at its advance rounded to them, a column's character too.
double InTenths(double points)
{
    return std::round(points * 10) / 10;
}

constexpr QChar Ideographic = u'\u3000';

// It wraps a line as wide as its room: a line holds what leaves it at least
// a tenth of a point to spare.
constexpr double SparePoints = 0.05;

} // namespace

double TextRoom(double characters, double digitPoints)
{
    return characters * InTenths(digitPoints) - 2;
}

std::vector<qsizetype> LineStarts(const SetName& name, double room, double points)
{
    const QString& text = name.text;
    if (name.ems.size() != size_t(text.size()))
        return {0};
    const double line = room - SparePoints;
    const std::vector<bool> allowed = WorkbookLineBreaks::Allowed(text);
    std::vector<qsizetype> starts{0};
    qsizetype start = 0;
    double used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const double width = InTenths(name.ems[size_t(i)] * points);
        // Spaces hang past the line's end; a character wider than a line
        // has one of its own.
        if (width == 0 || (text[i].isSpace() && text[i] != Ideographic) || i == start || used + width <= line) {
            used += width;
            continue;
        }
        qsizetype next = i;
        if (!WorkbookLineBreaks::BreaksWhereFull(text, i - 1)) {
            for (qsizetype at = i; at > start; --at)
                if (allowed[size_t(at)]) {
                    next = at;
                    break;
                }
            // An ideographic space takes its room, but one where a line of
            // other text is cut hangs past its end.
            if (next == i && text[i] == Ideographic)
                ++next;
        }
        starts.push_back(next);
        start = next;
        used = 0;
        i = next - 1;
    }
    return starts;
}

int Lines(const SetName& name, double room, double points)
{
    return int(LineStarts(name, room, points).size());
}

double RowPoints(const std::vector<SetName>& names, double room)
{
    int lines = 1;
    for (const SetName& name : names)
        lines = std::max(lines, Lines(name, room, NamePoints));
    return lines > 1 ? LinesPoints(lines, NamePoints) : 0;
}

double RaisedRowPoints(const SetName& name, double room, double points, double rowPoints)
{
    const double needed = LinesPoints(Lines(name, room, points), points);
    return needed > rowPoints ? needed : 0;
}

double ShrunkPoints(const SetName& name, double room, double rowPoints)
{
    if (Lines(name, room, NamePoints) == 1)
        return 0;
    // Half points, as a spreadsheet program offers them, from the largest.
    const int most = int(NamePoints * 2) - 1, least = int(LeastPoints * 2);
    for (int halves = most; halves >= least; --halves)
        if (Lines(name, room, halves / 2.0) == 1)
            return halves / 2.0;
    for (int halves = most; halves >= least; --halves)
        if (Lines(name, room, halves / 2.0) * LinePoints(halves / 2.0) <= rowPoints)
            return halves / 2.0;
    return LeastPoints;
}

} // namespace WorkbookNameFit
