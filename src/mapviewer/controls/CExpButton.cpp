/*
 * Draws a push button in one of eight looks and keeps its checked state in step with clicks.
 * paintEvent wraps the widget's painter in a drawing surface and passes the current state to
 * DrawItem, which branches on `look` and leaves the caption to DrawText and pictures to
 * DrawBitmap. The helpers at the top take a QRect and work with its edges one past the last pixel.
 * The mouse handlers change `hot` and `checked` before the base class sees the event, so slots it
 * calls find the new values. The public fields are plain data: setting one shows only at the next
 * repaint.
 */
#include "mapviewer/controls/CExpButton.h"

#include "mapviewer/controls/SurfaceObjects.h"

#include "platform/DrawSurface.h"
#include "platform/PainterSurface.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

// Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0. The top byte is
// ignored.
QColor FromColourRef(uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The rectangle's edges as the drawing surface takes them: right and bottom
// one past the last pixel.
struct ButtonEdges {
    // Left plus width is used because QRect::right() is one less: a rectangle at 10 that is 20
    // wide has r = 30, and its last pixel column is 29.
    int l, t, r, b;
    explicit ButtonEdges(const QRect& rect)
        : l(rect.left()), t(rect.top()), r(rect.left() + rect.width()), b(rect.top() + rect.height())
    {
    }
};

void ButtonFill(DrawSurface& dc, const QRect& rect, uint32_t colour)
{
    const ButtonEdges e(rect);
    const uint32_t old = dc.SetBkColor(colour);
    dc.FillWithBkColor(e.l, e.t, e.r, e.b);
    dc.SetBkColor(old);
}

// The end points used by the callers suit a LineTo that leaves out its last pixel, as GDI's does.
// The old pen is selected again before the new one is deleted, since a pen in use must not be
// deleted.
void ButtonLine(DrawSurface& dc, QPoint from, QPoint to, uint32_t colour)
{
    const DrawSurface::Handle pen = dc.CreatePen(DrawSurface::PS_SOLID, 1, colour);
    const DrawSurface::Handle old = dc.SelectPen(pen);
    dc.MoveTo(from.x(), from.y());
    dc.LineTo(to.x(), to.y());
    dc.SelectPen(old);
    dc.DeleteObject(pen);
}

// A one-pixel frame: top and left in one colour, bottom and right in another.
void ButtonBevel(DrawSurface& dc, const QRect& rect, uint32_t topLeft, uint32_t bottomRight)
{
    // The last line runs to e.l - 1 so that the bottom left pixel is covered although the end
    // point is left out. The lines overlap at corners, and the later one wins: the top right and
    // bottom left pixels end up in the bottomRight colour.
    const ButtonEdges e(rect);
    ButtonLine(dc, {e.l, e.b - 1}, {e.l, e.t}, topLeft);
    ButtonLine(dc, {e.l, e.t}, {e.r - 1, e.t}, topLeft);
    ButtonLine(dc, {e.r - 1, e.t}, {e.r - 1, e.b - 1}, bottomRight);
    ButtonLine(dc, {e.r - 1, e.b - 1}, {e.l - 1, e.b - 1}, bottomRight);
}

void ButtonFrame(DrawSurface& dc, const QRect& rect, uint32_t colour)
{
    ButtonBevel(dc, rect, colour, colour);
}

void ButtonPolygon(DrawSurface& dc, std::span<const QPoint> points, uint32_t outline, uint32_t fill)
{
    const DrawSurface::Handle pen = dc.CreatePen(DrawSurface::PS_SOLID, 1, outline);
    const DrawSurface::Handle brush = dc.CreateBrush(DrawSurface::BS_SOLID, fill);
    WithPenAndBrush(dc, pen, brush, [&] { dc.Polygon(points); });
}

// A top-to-bottom gradient as a one-pixel-wide picture stretched over the rectangle.
void ButtonGradient(DrawSurface& dc, const QRect& rect, uint32_t from, uint32_t to)
{
    if (rect.height() <= 0 || rect.width() <= 0)
        return;
    QImage strip(1, rect.height(), QImage::Format_RGB32);
    const QColor a = FromColourRef(from);
    const QColor b = FromColourRef(to);
    // The divisor is one less than the height so that the first row has exactly `from` and the
    // last exactly `to`. From 0 to 100 over 5 rows gives 0, 25, 50, 75, 100. The max keeps a
    // height of 1 from dividing by zero; its single row gets `from`.
    const int n = std::max(1, rect.height() - 1);
    for (int y = 0; y < rect.height(); ++y) {
        const auto mix = [&](int p, int q) { return p + (q - p) * y / n; };
        strip.setPixel(0, y, qRgb(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue())));
    }
    const ButtonEdges e(rect);
    // The strip is as high as the rectangle, so only the width is stretched.
    dc.StretchImage(e.l, e.t, e.r, e.b, strip, DrawSurface::RasterOp::Copy);
}

void ButtonFocus(DrawSurface& dc, const QRect& rect)
{
    // The dotted frame lies 3 pixels inside the rectangle. The null brush leaves the face and the
    // caption, drawn before it, visible.
    const ButtonEdges e(rect.adjusted(3, 3, -3, -3));
    const DrawSurface::Handle pen = dc.CreatePen(DrawSurface::PS_DOT, 1, 0);
    const DrawSurface::Handle brush = dc.CreateBrush(DrawSurface::BS_NULL, 0);
    WithPenAndBrush(dc, pen, brush, [&] { dc.Rectangle(e.l, e.t, e.r, e.b); });
}

} // namespace

// The colours are read from the palette once, at construction. A later palette change does not
// replace them, so colours set by the owner stay too.
CExpButton::CExpButton(QWidget* parent) : QPushButton(parent)
{
    TakeSystemColours();
}

CExpButton::CExpButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    TakeSystemColours();
}

// The reverse of FromColourRef; the alpha part is lost.
uint32_t CExpButton::ToColourRef(const QColor& colour)
{
    return uint32_t(colour.red()) | uint32_t(colour.green()) << 8 | uint32_t(colour.blue()) << 16;
}

// colourB and colourD are left at the white they start with. As colourC equals colourA here, looks
// 2, 4 and 5 paint a checked button like an unchecked one until the owner sets other colours.
void CExpButton::TakeSystemColours()
{
    const QPalette& p = palette();
    textColour = ToColourRef(p.color(QPalette::WindowText));
    colourA = ToColourRef(p.color(QPalette::Button));
    colourC = colourA;
    colourE = ToColourRef(p.color(QPalette::Light));
    colourF = ToColourRef(p.color(QPalette::Midlight));
    colourG = ToColourRef(p.color(QPalette::Dark));
    colourH = ToColourRef(p.color(QPalette::Shadow));
}

CExpButton::ItemState CExpButton::CurrentState() const
{
    // The values go in by position and must follow the field order of ItemState: held, focused,
    // disabled.
    return {isDown(), hasFocus(), !isEnabled()};
}

void CExpButton::paintEvent(QPaintEvent*)
{
    // The base class is not called, so nothing of the platform style is painted. The surface is
    // declared after the painter it draws through, and so is destroyed before it.
    QPainter painter(this);
    PainterSurface surface(painter);
    DrawItem(surface, rect(), CurrentState());
}

void CExpButton::mousePressEvent(QMouseEvent* event)
{
    // In look 3 a left press puts out the hot mark, which stays off until the owner sets it again.
    if (look == 3 && hot && event->button() == Qt::LeftButton)
        hot = false;
    QPushButton::mousePressEvent(event);
}

void CExpButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release that ends a press on the button, inside it, is a click.
    if (event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint()) && toggle &&
        (look == 0 || look == 7)) {
        checked = !checked;
        update();
    }
    QPushButton::mouseReleaseEvent(event);
}

void CExpButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A toggling button must not swallow the second click of a quick pair.
    if (toggle) {
        // Qt sends press, release, double click, release. Taking the third as a press lets the
        // last release toggle again, so a quick pair switches on and back off.
        mousePressEvent(event);
        return;
    }
    QPushButton::mouseDoubleClickEvent(event);
}

void CExpButton::DrawItem(DrawSurface& dc, const QRect& rect, const ItemState& state) const
{
    if (look < 0 || look > 7 || rect.width() <= 0 || rect.height() <= 0)
        return;
    const ButtonEdges e(rect);
    // Looks 0 and 1 do not tell held from checked. Looks 2 to 6 test the two separately below, and
    // DrawBitmap makes its own choice.
    const bool down = state.held || checked;
    QRect textRect = rect;
    switch (look) {
    // A raised two-pixel edge. When down, the light and dark sides change places, and the caption
    // moves one pixel right and down together with the focus frame.
    case 0: {
        ButtonFill(dc, rect, colourA);
        const QRect inner = rect.adjusted(1, 1, -1, -1);
        if (down) {
            ButtonBevel(dc, rect, colourG, colourE);
            ButtonBevel(dc, inner, colourH, colourF);
            textRect.translate(1, 1);
        } else {
            ButtonBevel(dc, rect, colourF, colourH);
            ButtonBevel(dc, inner, colourE, colourG);
        }
        DrawText(dc, textRect, state);
        if (state.focused)
            ButtonFocus(dc, textRect);
        return;
    }
    case 1: {
        // The tab's two top corners are cut by 3 pixels; its shadow lies a pixel right and below.
        const auto tab = [](int l, int t, int r, int b) {
            return std::array<QPoint, 6>{QPoint(l, b), QPoint(l, t + 3), QPoint(l + 3, t),
                                         QPoint(r - 3, t), QPoint(r, t + 3), QPoint(r, b)};
        };
        const auto under = tab(e.l + 1, e.t + 1, e.r - 1, e.b - 1);
        const auto over = tab(e.l, e.t, e.r - 2, e.b - 2);
        // The drawing order decides which shape is in front: raised, the shadow is painted first
        // and the face covers it; down, the lower right shape is painted last and becomes the
        // face. With l = 0 and r = 40 the upper shape spans 0 to 38 and the lower one 1 to 39.
        if (down) {
            ButtonPolygon(dc, over, colourH, colourG);
            ButtonPolygon(dc, under, colourG, colourC);
            textRect.translate(1, 1);
        } else {
            ButtonPolygon(dc, under, colourH, colourH);
            ButtonPolygon(dc, over, colourG, colourA);
        }
        DrawText(dc, textRect, state);
        if (state.focused)
            ButtonFocus(dc, textRect);
        return;
    }
    case 2:
    case 6:
        // Look 2 shows the checked state by another pair of gradient colours, look 6 by the two
        // inner frames below. The edge is sunken only while held.
        ButtonGradient(dc, rect, look == 2 && checked ? colourD : colourB, look == 2 && checked ? colourC : colourA);
        if (state.held)
            ButtonBevel(dc, rect, colourG, colourF);
        else
            ButtonBevel(dc, rect, colourF, colourG);
        if (look == 6 && checked) {
            ButtonFrame(dc, rect.adjusted(1, 1, -1, -1), colourE);
            ButtonFrame(dc, rect.adjusted(2, 2, -2, -2), colourE);
        }
        DrawText(dc, rect.adjusted(4, 4, -4, -4), state);
        return;
    case 3: {
        // Disabled goes before hot, and hot before the normal face.
        const uint32_t face = state.disabled ? colourE : hot ? colourD : colourA;
        const uint32_t frame = state.disabled ? colourH : colourB;
        ButtonFill(dc, rect, face);
        ButtonFrame(dc, rect, frame);
        if (checked) {
            ButtonFrame(dc, rect.adjusted(1, 1, -1, -1), frame);
            ButtonFrame(dc, rect.adjusted(2, 2, -2, -2), frame);
        }
        // Only the left and top margins grow while held, so centred text moves by one pixel and
        // left-aligned text by two.
        const int lead = state.held ? 6 : 4;
        DrawText(dc, rect.adjusted(lead, lead, -4, -4), state);
        return;
    }
    case 4:
    case 5: {
        // The right side slants by half the height: at the origin, 100 wide and 20 high, it runs
        // from x = 99 at the top to x = 89 at the bottom.
        const int slant = rect.height() / 2;
        const std::array<QPoint, 4> shape = {QPoint(e.l, e.t), QPoint(e.r - 1, e.t), QPoint(e.r - 1 - slant, e.b - 1),
                                             QPoint(e.l, e.b - 1)};
        const uint32_t light = state.held ? colourG : colourF;
        const uint32_t shadow = state.held ? colourF : colourG;
        // The whole outline is drawn in the shadow colour first; the two lines after it then
        // repaint the left and top sides in the light one.
        ButtonPolygon(dc, shape, shadow, checked ? colourC : colourA);
        ButtonLine(dc, shape[3], shape[0], light);
        ButtonLine(dc, shape[0], shape[1], light);
        int lead = 4;
        // Look 5 adds a bar at the left, from 3 to 11 pixels in, that carries the hot colour; the
        // caption starts at 15 to clear it.
        if (look == 5) {
            const std::array<QPoint, 4> mark = {QPoint(e.l + 3, e.t + 3), QPoint(e.l + 11, e.t + 3),
                                                QPoint(e.l + 11, e.b - 4), QPoint(e.l + 3, e.b - 4)};
            ButtonPolygon(dc, mark, colourH, hot ? colourD : colourB);
            lead = 15;
        }
        // A QRect made of two points includes both, hence the - 1. The right margin keeps the text
        // 4 pixels off the lower end of the slant. On a very narrow button the width drops to zero
        // or below, and DrawText returns at once.
        DrawText(dc, QRect(QPoint(e.l + lead, e.t), QPoint(e.r - 1 - (slant + 4), e.b - 1)), state);
        return;
    }
    case 7:
        DrawBitmap(dc, rect, state);
        return;
    default:
        return;
    }
}

void CExpButton::DrawText(DrawSurface& dc, QRect rect, const ItemState& state) const
{
    const QString label = text();
    if (label.isEmpty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    QStringList lines = {label};
    if (multiLine)
        lines = label.split(QLatin1Char('\n'));
    SurfaceFont surfaceFont;
    surfaceFont.face = font().family();
    // A negative height means the character height in pixels, as in GDI. A font set in points has
    // no pixel size and is converted at 96 dots per inch: 9 points give 12 pixels, so -12.
    surfaceFont.height = font().pixelSize() > 0 ? -font().pixelSize() : -int(font().pointSizeF() * 96.0 / 72.0 + 0.5);
    surfaceFont.weight = font().bold() ? 700 : 0;
    const DrawSurface::Handle handle = dc.CreateFont(surfaceFont);
    const DrawSurface::Handle oldFont = dc.SelectFont(handle);
    const int32_t oldMode = dc.SetBkMode(DrawSurface::TRANSPARENT);
    const uint32_t oldAlign = dc.SetTextAlign(DrawSurface::TA_TOP | DrawSurface::TA_LEFT);
    const uint32_t oldColour = dc.SetTextColor(textColour);

    int lineHeight = 0;
    // Every line gets the height of the tallest. An empty line is measured as a space so that it
    // still counts.
    for (const QString& line : lines)
        lineHeight = std::max(lineHeight, dc.GetTextExtent(line.isEmpty() ? QStringLiteral(" ") : line).height());
    const int blockHeight = lineHeight * int(lines.size());
    int y = rect.top();
    // Text aligned to the top keeps rect.top(). Two lines of 12 pixels centred in a height of 30
    // start 3 pixels down; a block higher than the rectangle starts above it.
    if (verticalAlignment & Qt::AlignBottom)
        y = rect.top() + rect.height() - blockHeight;
    else if (verticalAlignment & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - blockHeight) / 2;

    // Widths are measured with the font now selected, so this must run before the old font is put
    // back. Each line is aligned on its own.
    const auto drawAll = [&](int dx, int dy) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int w = dc.GetTextExtent(lines[i]).width();
            int x = rect.left();
            if (horizontalAlignment & Qt::AlignRight)
                x = rect.left() + rect.width() - w;
            else if (horizontalAlignment & Qt::AlignHCenter)
                x = rect.left() + (rect.width() - w) / 2;
            dc.TextOut(x + dx, y + dy + int(i) * lineHeight, lines[i]);
        }
    };
    if (state.disabled) {
        // Embossed: a light copy a pixel right and down, the shadow in place.
        dc.SetTextColor(colourF);
        drawAll(1, 1);
        dc.SetTextColor(colourG);
        drawAll(0, 0);
    } else {
        drawAll(0, 0);
    }

    // Everything changed above is put back for the next drawing, and the font is deselected before
    // it is deleted.
    dc.SetTextColor(oldColour);
    dc.SetTextAlign(oldAlign);
    dc.SetBkMode(oldMode);
    dc.SelectFont(oldFont);
    dc.DeleteObject(handle);
}

void CExpButton::DrawBitmap(DrawSurface& dc, const QRect& rect, const ItemState& state) const
{
    // A disabled button shows its own picture only when useDisabledBitmap is set; otherwise it
    // follows the held and checked state. There is no fallback from a null picture to another one:
    // nothing is drawn.
    const QImage& bitmap = useDisabledBitmap && state.disabled ? disabledBitmap
                           : state.held || checked             ? pressedBitmap
                                                               : normalBitmap;
    if (bitmap.isNull())
        return;
    // Centred, and clipped to the rectangle where it is larger.
    const QRect placed(rect.left() + (rect.width() - bitmap.width()) / 2,
                       rect.top() + (rect.height() - bitmap.height()) / 2, bitmap.width(), bitmap.height());
    const QRect shown = placed.intersected(rect);
    if (shown.isEmpty())
        return;
    const QImage part = shown == placed ? bitmap : bitmap.copy(shown.translated(-placed.topLeft()));
    const ButtonEdges e(shown);
    dc.StretchImage(e.l, e.t, e.r, e.b, part, DrawSurface::RasterOp::Copy);
}
