#pragma once

#include <QFontMetrics>
#include <QRect>

// The panes were laid out in dialog units of their font: a quarter of the
// average character width across, an eighth of the line height down.
struct PaneDialogUnits {
    explicit PaneDialogUnits(const QFontMetrics& metrics) : across(metrics.averageCharWidth()), down(metrics.height())
    {
    }
    int X(int units) const { return units * across / 4; }
    int Y(int units) const { return units * down / 8; }
    QRect Rect(int x, int y, int width, int height) const { return {X(x), Y(y), X(width), Y(height)}; }
    int across;
    int down;
};
