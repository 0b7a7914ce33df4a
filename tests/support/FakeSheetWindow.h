#pragma once

#include "document/ISheetWindow.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QStringList>

// A sheet window that records what the sheet asks of it and answers the drawing
// pass with a fixed area, command and clicked points.
class FakeSheetWindow : public ISheetWindow {
public:
    QStringList calls;
    QSize areaPixels{200, 100};
    int16_t command = -1;
    QList<QPointF> clicked;
    double clickX = 0.0;
    double clickY = 0.0;
    double zoom = 1.0;
    int32_t zoomSets = 0;

    void ShowWindow(bool isShow, bool winMax) override
    {
        calls << QStringLiteral("Show %1 %2").arg(isShow).arg(winMax);
    }
    void Refresh() override { calls << QStringLiteral("Refresh"); }
    void SetCaption(const QString& caption) override { calls << QStringLiteral("Caption ") + caption; }
    double Zoom() const override { return zoom; }
    void SetZoom(double z) override
    {
        zoom = z;
        ++zoomSets;
    }
    void ReSetZoom() override { calls << QStringLiteral("ReSetZoom"); }
    void StartCommand(int16_t id) override { calls << QStringLiteral("StartCommand %1").arg(id); }
    QSize PaperSizeOnPixcel() const override { return areaPixels; }
    int16_t CommandID() const override { return command; }
    int32_t ClickedPointsCount() const override { return int32_t(clicked.size()); }
    QPointF ClickedPoints(int32_t index) const override { return clicked.value(index - 1); }
    double ClickPtX() const override { return clickX; }
    double ClickPtY() const override { return clickY; }
};
