#pragma once

#include "platform/DrawSurface.h"

#include <QSize>
#include <QString>

#include <cstdint>

// A picture box drawn in pixels (y downwards) on a drawing surface: pen,
// colours and font size set as a picture control sets them, texts placed by
// their top-left corner on a transparent background. The objects it made are
// freed, and the surface's own put back, when it goes.
class InclinoPicture {
public:
    InclinoPicture(DrawSurface& surface, QSize size);
    ~InclinoPicture();
    InclinoPicture(const InclinoPicture&) = delete;
    InclinoPicture& operator=(const InclinoPicture&) = delete;

    static constexpr uint32_t Rgb(int r, int g, int b)
    {
        return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
    }

    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }

    void Clear(uint32_t background);
    void SetPen(int widthPx, int32_t style, uint32_t colour);
    void SetFontSize(double points);
    // Another face than the graphs' usual one, at a size in points.
    void SetFont(const QString& face, double points);
    void SetTextColor(uint32_t colour);

    void Line(double x1, double y1, double x2, double y2);
    void FillBox(double x1, double y1, double x2, double y2, uint32_t colour);
    void OutlineBox(double x1, double y1, double x2, double y2);
    // Width and height of the text in the current font, in pixels.
    QSize Extent(const QString& text) const;
    void Text(double x, double y, const QString& text);

private:
    void ReplacePen(DrawSurface::Handle pen);
    void ReplaceBrush(DrawSurface::Handle brush);

    DrawSurface& surface_;
    QSize size_;
    DrawSurface::MapMode oldMap_;
    DrawSurface::Handle pen_ = 0, brush_ = 0, font_ = 0;
    DrawSurface::Handle oldPen_ = 0, oldBrush_ = 0, oldFont_ = 0;
    int penWidth_ = 1;
    int32_t penStyle_ = DrawSurface::PS_SOLID;
    uint32_t penColour_ = 0;
};
