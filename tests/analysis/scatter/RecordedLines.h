#pragma once

// The lines a scatter figure drew on a recording surface, looked up by their
// paper ends. Device pixels are a tenth of a millimetre, y downwards from the
// view's top.

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdlib>

// Whether `recorded` (the device point of a MoveTo or LineTo, "x y") is the
// paper point (x, y) of a view whose top left corner is (left, top), within
// `slack` device units of its nearest pixel.
inline bool RecordedAt(const QString& recorded, double x, double y, double left, double top, int slack)
{
    const QStringList xy = recorded.split(QLatin1Char(' '));
    return xy.size() == 2 && std::labs(xy[0].toLong() - std::lround((x - left) * 10)) <= slack &&
           std::labs(xy[1].toLong() - std::lround((top - y) * 10)) <= slack;
}

// Whether the MoveTo and LineTo calls of `lines` hold a line between the two
// paper points, either way round.
inline bool DrewLineBetween(const QStringList& lines, double x1, double y1, double x2, double y2, double left = 0.0,
                            double top = 0.0, int slack = 0)
{
    const auto at = [&](const QString& recorded, double x, double y) {
        return RecordedAt(recorded, x, y, left, top, slack);
    };
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString from = lines[i - 1].section(QLatin1Char(' '), 1);
        const QString to = lines[i].section(QLatin1Char(' '), 1);
        if (lines[i].startsWith(QLatin1String("LineTo")) &&
            ((at(from, x1, y1) && at(to, x2, y2)) || (at(from, x2, y2) && at(to, x1, y1))))
            return true;
    }
    return false;
}
