#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class DrawSurface;

// The target of one drawing pass: what kind of device is drawn on, its surface,
// where the view lies over the paper and at what zoom, and the little state the
// drawing routines keep between calls during a pass.
//
// Kinds (ViewModeCode): 0 the sheet window on the screen (pixels, y down);
// 10 colour and 11 monochrome printer (0.1 mm, y up); 50 the CAD output; 100 the
// clipboard picture (0.1 mm, y up). Kinds 0 to 2 are pixel targets, 10 to 49
// printers.
class CViewInfo {
public:
    // Drawing area of the target in device millimetres (not paper millimetres).
    int32_t Width = 0;
    int32_t Height = 0;
    // Paper point (mm, y up) at the top-left corner of the drawing area. Below
    // -10000 means not placed yet: the sheet window centres the view on the paper
    // when it next sets a zoom.
    double Left = -110000.0;
    double Top = -110000.0;
    // Device millimetres per paper millimetre.
    double Zoom = 1.0;
    // Margin factor when the whole paper is fitted into the view.
    double RateBlank = 1.05;
    // Font mode of the current text font: 0 outline font, 1 stroke font, 2 no text.
    int16_t curFontMode = 0;
    int16_t curFontColor = 0;  // palette code of the current stroke-font text
    int16_t curPenColor = 0;   // palette code of the current CAD pen
    int16_t curBrushColor = 0;
    // The sheet window draws one raster per zoom: at any scroll position its
    // picture is the raster drawn from where that zoom was first drawn, moved
    // by whole pixels, so that a scrolled picture equals a fresh drawing there.
    bool KeepsRaster = false;
    struct RasterAnchor {
        double zoom = 0.0; // 0: none yet
        double left = 0.0;
        double top = 0.0;
    };
    RasterAnchor Anchor;
    // During a pass, paper millimetres from the raster's origin to Left and Top
    // (0 on every other target); positions are converted from the origin.
    double RasterShiftX = 0.0;
    double RasterShiftY = 0.0;
    double OriginLeft() const { return Left - RasterShiftX; }
    double OriginTop() const { return Top - RasterShiftY; }
    // During a pass that draws only part of the picture: that part, in paper
    // millimetres right of Left and below Top; figures wholly outside it are
    // skipped.
    bool HasDirtyPart = false;
    double DirtyFromLeft = 0.0;
    double DirtyToLeft = 0.0;
    double DirtyFromTop = 0.0;
    double DirtyToTop = 0.0;
    bool bDrawing = false;     // true while a sheet redraw runs
    bool bStopDrawing = false;

    // Device pen width of a thickness code 0 to 9 on a target of `kind` (callers
    // pass the view's own kind): pixels on pixel targets, narrowed so that codes
    // 1 to 3 are one pixel and 5 two; 0.1 mm on every other. 0 for any other code,
    // and for every code until a surface has been set.
    int32_t penWidth(int16_t thickness, int16_t kind) const;
    // Refills the pen-width table: entry i holds i.
    void SetPenWidth();

    // Paper millimetres per device millimetre, 1 / Zoom; 1 while Zoom is not
    // positive.
    double rate() const;

    int16_t Mode() const { return mode_; }
    // Sets the kind. A printer kind (10 to 49) takes Width and Height from the
    // printable area of the surface, so the surface is set first. RateBlank is
    // 1.0 for every kind above 9 and 1.05 otherwise.
    void SetMode(int16_t kind);
    bool IsPrinting() const { return mode_ == 10 || mode_ == 11; }

    // The surface drawn on; not owned. Setting it refills the pen-width table.
    DrawSurface* hdc() const { return hdc_; }
    void SetHdc(DrawSurface* surface);

    // Asks the sheet window to give its surface a font (name, size, colour, rate);
    // nothing raises it yet.
    std::function<void(const QString& name, double size, int32_t color, double rate)> ChangeFontProperty;

private:
    DrawSurface* hdc_ = nullptr;
    int16_t mode_ = 0;
    std::array<int32_t, 10> penWidths_{};
};
