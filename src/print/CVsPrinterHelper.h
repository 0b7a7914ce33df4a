#pragma once

#include <QString>

#include <cstdint>

class PrintDocument;

// Maps a rectangle of data coordinates onto an area of the page being built
// (twips, y down) and draws lines and texts there in data units. Data y grows
// upwards: the data origin lands MarginLeft right of the area's left edge and
// MarginTop above its bottom edge.
class CVsPrinterHelper {
public:
    double OriginX() const { return originX_; }
    void SetOriginX(double value) { originX_ = value; }
    double OriginY() const { return originY_; }
    void SetOriginY(double value) { originY_ = value; }
    int32_t Top() const { return top_; }
    void SetTop(int32_t value) { top_ = value; }
    int32_t Left() const { return left_; }
    void SetLeft(int32_t value) { left_ = value; }
    // Kept for the caller; no conversion uses it.
    int32_t Width() const { return width_; }
    void SetWidth(int32_t value) { width_ = value; }
    int32_t Height() const { return height_; }
    void SetHeight(int32_t value) { height_ = value; }
    int32_t MarginLeft() const { return marginLeft_; }
    void SetMarginLeft(int32_t value) { marginLeft_ = value; }
    int32_t MarginTop() const { return marginTop_; }
    void SetMarginTop(int32_t value) { marginTop_ = value; }
    double ScaleWidth() const { return scaleWidth_; }
    void SetScaleWidth(double value) { scaleWidth_ = value; }
    double ScaleHeight() const { return scaleHeight_; }
    void SetScaleHeight(double value) { scaleHeight_ = value; }

    // Page x and y of a data value already measured from the origin, rounded
    // half to even; values beyond the 32-bit range are clamped to it.
    int32_t ToPrnX(double x) const;
    int32_t ToPrnY(double y) const;

    // A line between two data points with the control's current pen.
    void DrawLine(PrintDocument& control, double x1, double y1, double x2, double y2) const;
    // A text whose left / centre / right (align 0 / 1 / other) and top / middle /
    // bottom (valign 0 / 1 / other) is on the data point, in the current font.
    void DrawText(PrintDocument& control, double x, double y, const QString& text, int32_t align,
                  int32_t valign) const;

private:
    double originX_ = 0, originY_ = 0;
    int32_t top_ = 0, left_ = 0, width_ = 0, height_ = 0;
    int32_t marginLeft_ = 0, marginTop_ = 0;
    double scaleWidth_ = 0, scaleHeight_ = 0;
};
