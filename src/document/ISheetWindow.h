#pragma once

#include <QPointF>
#include <QString>
#include <QSize>

#include <cstdint>

class CDrawInfo;
class DrawSurface;

// What a graph sheet asks of its window. The window is made for each sheet
// through CDrawInfo::WindowFactory.
// Positions of clicked points are graph millimetres, the last mouse point paper-
// centred millimetres.
class ISheetWindow {
public:
    virtual ~ISheetWindow() = default;

    // Shows the window (focus, caption, restored from minimised; maximised and
    // fitted to the whole paper with `winMax`), or closes it.
    virtual void ShowWindow(bool isShow, bool winMax) = 0;
    virtual void Refresh() = 0;
    // The window's title follows the sheet's name.
    virtual void SetCaption(const QString& /*caption*/) {}
    // The view's zoom (device per paper millimetre); setting keeps the view centre.
    virtual double Zoom() const = 0;
    virtual void SetZoom(double zoom) = 0;
    // Sets the zoom at which the whole paper fits the window.
    virtual void ReSetZoom() = 0;
    // Enters the add mode of a command (10 text, 12 texts from site articles,
    // 15 leader, 20 dimension, 21 horizontal, 22 vertical, 24 bar); -1 ends it.
    virtual void StartCommand(int16_t commandId) = 0;

    // The drawing area's size in pixels.
    virtual QSize PaperSizeOnPixcel() const = 0;
    // The current command: the add-mode codes, 11 while a text is being placed,
    // 19 while a control point is dragged, -1 none.
    virtual int16_t CommandID() const = 0;
    virtual int32_t ClickedPointsCount() const = 0;
    // A clicked point of the current add mode, counted from 1.
    virtual QPointF ClickedPoints(int32_t index) const = 0;
    virtual double ClickPtX() const = 0;
    virtual double ClickPtY() const = 0;

    // Window state: 0 normal, 1 minimised, 2 maximised.
    virtual int16_t WindowState() const { return 0; }
    virtual void SetWindowState(int16_t /*state*/) {}
    virtual bool IsWindowVisible() const { return false; }
    virtual void SetWindowVisible(bool /*visible*/) {}
    // Drops the window's picture of the sheet and draws the sheet again.
    virtual void DoInvalidate() { Refresh(); }
    // Holds the window on one snapshot of the sheet (while a list dialog edits
    // it) and lets it go again.
    virtual void FixedScreen() {}
    virtual void ReleaseFixedScreen() {}
};
