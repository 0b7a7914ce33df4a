#pragma once

#include <QFontMetrics>

// The panes were laid out in dialog units of their font: a quarter of the
// average character width across, an eighth of the line height down.
struct PaneDialogUnits {
    explicit PaneDialogUnits(const QFontMetrics& metrics) : across(metrics.averageCharWidth()), down(metrics.height())
    {
    }
    int X(int units) const { return units * across / 4; }
    int Y(int units) const { return units * down / 8; }
    int across;
    int down;
};
