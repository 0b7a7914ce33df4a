#pragma once

// A frame as the tests' failure messages show it: "x,y wxh".

#include <QRect>
#include <QString>

inline QString RectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
