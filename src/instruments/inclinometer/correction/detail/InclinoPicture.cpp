/*
 * Draws lines, boxes and texts on a borrowed DrawSurface, taking positions as doubles in pixels
 * and rounding them through PicturePx. Pens, brushes and fonts share one pattern: the new object
 * is selected, the first handle it displaces is remembered as the surface's own, and the object
 * made before it is deleted. The destructor ends the pattern by selecting the remembered handles
 * again, so the surface must outlive the picture.
 */
#include "instruments/inclinometer/correction/detail/InclinoPicture.h"

#include <algorithm>
#include <cmath>

namespace {

// Texts of the graphs are sized in points on a 96 dots-per-inch screen.
constexpr double PicturePixelsPerPoint = 96.0 / 72.0;

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. NaN and infinity give 0, and the
// clamp keeps huge values within int32_t, so the cast cannot overflow.
int32_t PicturePx(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int32_t(std::lround(std::clamp(v, -1.0e8, 1.0e8)));
}

} // namespace

InclinoPicture::InclinoPicture(DrawSurface& surface, QSize size)
    : surface_(surface), size_(size), oldMap_(surface.SetMapMode(DrawSurface::MapMode::Text))
{
    surface_.SetBkMode(DrawSurface::TRANSPARENT);
    surface_.SetTextAlign(DrawSurface::TA_LEFT | DrawSurface::TA_TOP);
    // Going through SetPen records the surface's own pen in oldPen_ before anything is drawn. No
    // brush is selected until the first box needs one.
    SetPen(1, DrawSurface::PS_SOLID, 0);
    SetFontSize(9);
}

InclinoPicture::~InclinoPicture()
{
    // The surface's own objects go back before the deletes below, so that nothing is deleted while
    // still selected. A zero handle, such as the brush's when no box was drawn, is skipped.
    if (oldPen_)
        surface_.SelectPen(oldPen_);
    if (oldBrush_)
        surface_.SelectBrush(oldBrush_);
    if (oldFont_)
        surface_.SelectFont(oldFont_);
    for (DrawSurface::Handle h : {pen_, brush_, font_}) {
        if (h)
            surface_.DeleteObject(h);
    }
    surface_.SetMapMode(oldMap_);
}

void InclinoPicture::ReplacePen(DrawSurface::Handle pen)
{
    const DrawSurface::Handle previous = surface_.SelectPen(pen);
    // Only the first handle displaced is the surface's; later ones are pens made here, which are
    // deleted below once the new pen has taken their place.
    if (!oldPen_)
        oldPen_ = previous;
    if (pen_)
        surface_.DeleteObject(pen_);
    pen_ = pen;
}

void InclinoPicture::ReplaceBrush(DrawSurface::Handle brush)
{
    const DrawSurface::Handle previous = surface_.SelectBrush(brush);
    if (!oldBrush_)
        oldBrush_ = previous;
    if (brush_)
        surface_.DeleteObject(brush_);
    brush_ = brush;
}

void InclinoPicture::Clear(uint32_t background)
{
    FillBox(0, 0, size_.width(), size_.height(), background);
}

void InclinoPicture::SetPen(int widthPx, int32_t style, uint32_t colour)
{
    penWidth_ = widthPx;
    penStyle_ = style;
    penColour_ = colour;
    ReplacePen(surface_.CreatePen(style, widthPx, colour));
}

void InclinoPicture::SetFontSize(double points)
{
    SetFont(QStringLiteral("ＭＳ Ｐゴシック"), points);
}

void InclinoPicture::SetFont(const QString& face, double points)
{
    SurfaceFont font;
    font.face = face;
    // 9 points become 9 * 96 / 72 = 12 pixels, passed as -12. By the GDI convention a negative
    // height measures the characters, not the whole line cell.
    font.height = -PicturePx(points * PicturePixelsPerPoint);
    const DrawSurface::Handle made = surface_.CreateFont(font);
    const DrawSurface::Handle previous = surface_.SelectFont(made);
    if (!oldFont_)
        oldFont_ = previous;
    if (font_)
        surface_.DeleteObject(font_);
    font_ = made;
}

void InclinoPicture::SetTextColor(uint32_t colour)
{
    surface_.SetTextColor(colour);
}

void InclinoPicture::Line(double x1, double y1, double x2, double y2)
{
    surface_.MoveTo(PicturePx(x1), PicturePx(y1));
    surface_.LineTo(PicturePx(x2), PicturePx(y2));
}

void InclinoPicture::FillBox(double x1, double y1, double x2, double y2, uint32_t colour)
{
    // A fill has no outline: the pen is put back afterwards.
    const int width = penWidth_;
    const int32_t style = penStyle_;
    const uint32_t penColour = penColour_;
    // ReplacePen is used directly so that the null pen does not pass through SetPen and its stored
    // attributes.
    ReplacePen(surface_.CreatePen(DrawSurface::PS_NULL, 0, colour));
    ReplaceBrush(surface_.CreateBrush(DrawSurface::BS_SOLID, colour));
    surface_.Rectangle(PicturePx(x1), PicturePx(y1), PicturePx(x2), PicturePx(y2));
    // ReplacePen deleted the earlier pen, so an equal one is made from the saved values.
    SetPen(width, style, penColour);
}

void InclinoPicture::OutlineBox(double x1, double y1, double x2, double y2)
{
    // FillBox leaves its solid brush selected, so a null brush is needed here or the box would be
    // filled with the last fill colour.
    ReplaceBrush(surface_.CreateBrush(DrawSurface::BS_NULL, 0));
    surface_.Rectangle(PicturePx(x1), PicturePx(y1), PicturePx(x2), PicturePx(y2));
}

QSize InclinoPicture::Extent(const QString& text) const
{
    return surface_.GetTextExtent(text);
}

void InclinoPicture::Text(double x, double y, const QString& text)
{
    surface_.TextOut(PicturePx(x), PicturePx(y), text);
}
