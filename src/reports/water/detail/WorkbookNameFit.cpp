#include "reports/water/detail/WorkbookNameFit.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace WorkbookNameFit {

namespace {

// A line of wrapped text takes 1.35 times its type: 13.5 points at 10, as
// the templates' wrapped heading rows.
double LinePoints(double points)
{
    return points * 1.35;
}

// A spreadsheet program rounds each character's advance and the box to its
// own units, so a name within this much of the room may wrap there: such a
// name is given the next line.
constexpr double RoundingPoints = 0.25;

} // namespace

double TextRoom(double characters, double digitPoints)
{
    return characters * digitPoints - 2;
}

int Lines(const SetName& name, double room, double points)
{
    const QString& text = name.text;
    if (name.ems.size() != size_t(text.size()))
        return 1;
    const double line = room - RoundingPoints;
    const auto advance = [&](qsizetype from, qsizetype to) {
        double sum = 0;
        for (qsizetype i = from; i < to; ++i)
            sum += name.ems[size_t(i)] * points;
        return sum;
    };
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int lines = 1;
    double used = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = breaks.toNextBoundary();
        if (end <= start)
            end = text.size();
        // The spaces that end a piece hang past the line's end.
        qsizetype inked = end;
        while (inked > start && text[inked - 1].isSpace())
            --inked;
        const double body = advance(start, inked);
        if (used > 0 && used + body > line) {
            ++lines;
            used = 0;
        }
        if (used + body <= line) {
            used += advance(start, end);
        } else {
            // A piece longer than a line breaks between its characters.
            for (qsizetype i = start; i < inked; ++i) {
                const double width = name.ems[size_t(i)] * points;
                if (used > 0 && used + width > line) {
                    ++lines;
                    used = 0;
                }
                used += width;
            }
            used += advance(inked, end);
        }
        start = end;
    }
    return lines;
}

double RowPoints(const std::vector<SetName>& names, double room)
{
    int lines = 1;
    for (const SetName& name : names)
        lines = std::max(lines, Lines(name, room, NamePoints));
    // No taller than a spreadsheet program's rows may be.
    return lines > 1 ? std::min(LinePoints(NamePoints) * lines, 409.0) : 0;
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
