#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <span>

class QImage;

// A font as the drawing code asks for it. Sizes are device units of the
// surface's current mapping.
struct SurfaceFont {
    QString face;             // stored face name; Windows-only faces draw in their installed counterparts
    int32_t height = 0;       // negative: character (em) height; positive: cell height; 0: a default size
    int32_t escapement = 0;   // tenths of a degree, counter-clockwise as seen on the output
    int32_t weight = 0;       // 0 normal, else 100 (thin) to 900 (black), 700 bold
    bool italic = false;

    bool operator==(const SurfaceFont&) const = default;
};

// The device that one drawing pass draws on: a window's surface, an image, a
// printer, a PDF file or a recorded picture. It stands where the graphics device
// context stood, with the same vocabulary: logical coordinates in one of two
// mappings, a current position, pens, brushes and fonts made by the surface and
// selected into it, and text state (colour, background, alignment, spacing).
//
// Mappings: Text maps one unit to one device pixel with y down; LoMetric maps one
// unit to 0.1 mm with y up, the origin at the top-left of the printable area (so
// points on the page have negative y). The y flip happens inside the surface;
// text is always drawn upright, never mirrored.
//
// Colours are Windows colour values 0x00BBGGRR. Handles are ids of objects the
// surface owns; 0 is no object. Ids are unique across all surfaces, so an id made
// by one surface is refused by every other.
class DrawSurface {
public:
    using Handle = int32_t;

    enum class MapMode { Text = 1, LoMetric = 2 };
    // AndBlackWhite is And for a picture whose every pixel is pure black or pure
    // white: what it gives is the same, and a screen may draw just the black
    // pixels over what lies below, which costs far less than combining each pixel.
    enum class RasterOp { Copy, And, AndBlackWhite };

    // Pen styles (device-drawn dashes; width above 1 draws solid).
    static constexpr int32_t PS_SOLID = 0;
    static constexpr int32_t PS_DASH = 1;
    static constexpr int32_t PS_DOT = 2;
    static constexpr int32_t PS_DASHDOT = 3;
    static constexpr int32_t PS_DASHDOTDOT = 4;
    static constexpr int32_t PS_NULL = 5;
    static constexpr int32_t PS_INSIDEFRAME = 6;
    // Brush styles.
    static constexpr int32_t BS_SOLID = 0;
    static constexpr int32_t BS_NULL = 1;
    // Background modes.
    static constexpr int32_t TRANSPARENT = 1;
    static constexpr int32_t OPAQUE = 2;
    // Text alignment flags: one horizontal and one vertical value added together.
    static constexpr uint32_t TA_LEFT = 0;
    static constexpr uint32_t TA_RIGHT = 2;
    static constexpr uint32_t TA_CENTER = 6;
    static constexpr uint32_t TA_TOP = 0;
    static constexpr uint32_t TA_BOTTOM = 8;
    static constexpr uint32_t TA_BASELINE = 24;

    DrawSurface() = default;
    DrawSurface(const DrawSurface&) = delete;
    DrawSurface& operator=(const DrawSurface&) = delete;
    virtual ~DrawSurface() = default;

    // The device's drawing area in whole millimetres; for a printer or PDF the
    // printable area of the page.
    virtual int HorzSizeMm() const = 0;
    virtual int VertSizeMm() const = 0;

    // Sets the mapping and returns the previous one.
    virtual MapMode SetMapMode(MapMode mode) = 0;
    virtual MapMode GetMapMode() const = 0;

    // Pens: width in device units, 0 the thinnest pen the device draws.
    virtual Handle CreatePen(int32_t style, int32_t width, uint32_t colour) = 0;
    // Brushes: BS_SOLID fills with the colour; BS_NULL (or any other style) is hollow.
    virtual Handle CreateBrush(int32_t style, uint32_t colour) = 0;
    virtual Handle CreateFont(const SurfaceFont& font) = 0;
    // Selects an object of the surface and returns the one it replaces; 0 (and no
    // change) when the handle is not an object of that kind on this surface.
    virtual Handle SelectPen(Handle pen) = 0;
    virtual Handle SelectBrush(Handle brush) = 0;
    virtual Handle SelectFont(Handle font) = 0;
    // Frees an object. False for an unknown handle, for the surface's own stock
    // objects and for an object that is selected: it stays usable then.
    virtual bool DeleteObject(Handle object) = 0;

    // Text state; each setter returns the previous value.
    virtual uint32_t SetTextColor(uint32_t colour) = 0;
    virtual uint32_t SetBkColor(uint32_t colour) = 0;
    virtual int32_t SetBkMode(int32_t mode) = 0;  // TRANSPARENT or OPAQUE (text boxes)
    virtual uint32_t SetTextAlign(uint32_t align) = 0;
    virtual uint32_t GetTextAlign() const = 0;
    // Extra space after every character of a text, in device units.
    virtual int32_t SetTextCharacterExtra(int32_t extra) = 0;

    // Lines with the selected pen from the current position.
    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual void LineTo(int32_t x, int32_t y) = 0;
    virtual QPoint CurrentPosition() const = 0;
    // Joined lines through the points: the same as a MoveTo to each segment's
    // start and a LineTo to its end, one segment after another. A surface that
    // gathers lines takes the whole run at once.
    virtual void Polyline(std::span<const QPoint> points);

    // Shapes outlined with the pen and filled with the brush; corners in any order.
    virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    virtual void Polygon(std::span<const QPoint> points) = 0;

    // A text with the selected font at the reference point, placed by the text
    // alignment, rotated by the font's escapement, with the extra spacing, in
    // the text colour; on an opaque background mode over a box of the background
    // colour.
    virtual void TextOut(int32_t x, int32_t y, const QString& text) = 0;
    // A single-line text whose top-left corner lies at the upper-left corner of
    // the cell (as seen on the output), not clipped to it; the text alignment is
    // not used.
    virtual void DrawTextInCell(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QString& text) = 0;
    // Paints the rectangle with the background colour, whatever the background mode.
    virtual void FillWithBkColor(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // Width and height a text takes with the selected font and extra spacing,
    // unrotated, in device units.
    virtual QSize GetTextExtent(const QString& text) const = 0;

    // Draws a picture upright, stretched over the rectangle with the given
    // corners. RasterOp::And darkens what lies below by the picture's dark pixels;
    // devices that cannot combine pixels (printers, PDF) get the picture with its
    // white pixels left transparent instead, which looks the same on white paper.
    virtual void StretchImage(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QImage& image, RasterOp op) = 0;
    // Copies w x h units from (sx, sy) of `source` to (x, y) here; both in each
    // surface's own mapping. Nothing happens when the source cannot be read back.
    virtual void BitBlt(int32_t x, int32_t y, int32_t w, int32_t h, DrawSurface& source, int32_t sx, int32_t sy,
                        RasterOp op = RasterOp::Copy);
    // The pixels of the rectangle with corners (x, y) and (x + w, y + h) as an
    // image, after everything drawn so far; a null image for a device that cannot
    // be read back (printer, PDF) or an empty rectangle.
    virtual QImage ReadPixels(int32_t x, int32_t y, int32_t w, int32_t h) = 0;

    // Makes everything drawn so far reach the device.
    virtual void Flush() = 0;
};
