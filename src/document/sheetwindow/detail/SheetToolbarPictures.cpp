/*
 * Draws the sheet toolbar's icons in code and answers them by key. Picture looks the key up in a
 * table and gives the drawing function found there to ToolPicture::Icon, which makes the icon. The
 * drawings share small helpers for sheets, lists, badges and arrowheads, and use coordinates
 * between 0 and 20 with y downwards. Pen and brush live in the painter and stay as the last helper
 * left them, so a drawing sets them again before a step that needs others.
 */
#include "document/sheetwindow/detail/SheetToolbarPictures.h"

#include "common/forms/ToolPicture.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace SheetToolbarPictures {

namespace {

using namespace ToolPicture;

const QColor NewGreen(40, 160, 60);
const QColor Steel(120, 130, 150);
const QColor Glass(210, 230, 250);
const QColor BarBlue(120, 170, 230);

// An arrowhead at `tip` pointing away from `from`.
void ArrowHead(QPainter& p, QPointF from, QPointF tip, double length = 3.0)
{
    // Only the direction from `from` to `tip` matters; the size of the head comes from `length`.
    const QPointF d = tip - from;
    const double norm = std::hypot(d.x(), d.y());
    // Two equal points give no direction, and dividing by the zero length would spoil the polygon.
    if (norm <= 0)
        return;
    const QPointF u = d / norm;
    // The unit vector turned by a quarter, used to spread the base to both sides: a length of 3
    // puts the corners 1.35 from the axis.
    const QPointF n(-u.y(), u.x());
    // The head is filled in the current pen's colour, so callers set the pen first; the brush
    // stays changed afterwards.
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygonF({tip, tip - u * length + n * length * 0.45, tip - u * length - n * length * 0.45}));
}

// A sheet of paper with a graph on it.
void GraphSheet(QPainter& p, const QRectF& sheet)
{
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(sheet);
    // The axes and curve keep 2 units from the edge: a 13 by 16 sheet leaves an area of 9 by 12.
    // The curve's heights are shares of that area, so it fits sheets of other proportions too.
    const QRectF area = sheet.adjusted(2, 2, -2, -2);
    Pen(p, Outline);
    p.drawLine(area.topLeft(), area.bottomLeft());
    p.drawLine(area.bottomLeft(), area.bottomRight());
    Pen(p, Line, 1.2);
    const double w = area.width();
    const double h = area.height();
    p.drawPolyline(QPolygonF({area.topLeft() + QPointF(1, h * 0.8), area.topLeft() + QPointF(w * 0.35, h * 0.5),
                              area.topLeft() + QPointF(w * 0.6, h * 0.62), area.topLeft() + QPointF(w - 0.5, h * 0.1)}));
}

// A green plus in the lower right corner: the command adds something.
void AddBadge(QPainter& p)
{
    // The wide paper-coloured plus comes first and the narrow green one over it, which leaves a
    // light rim that parts the badge from the drawing beneath.
    for (const auto& [color, width] : {std::pair{Paper, 4.5}, std::pair{NewGreen, 2.2}}) {
        Pen(p, color, width);
        p.drawLine(QPointF(15.5, 11.5), QPointF(15.5, 19));
        p.drawLine(QPointF(11.75, 15.25), QPointF(19.25, 15.25));
    }
}

// A list of rows with a small picture of what it lists in its lower right corner.
void ListWith(QPainter& p, void (*subject)(QPainter&))
{
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 1.5, 14, 17));
    for (double y : {5.0, 9.0, 13.0}) {
        p.setBrush(FolderYellow);
        p.drawRect(QRectF(3.5, y - 1.5, 2.5, 2.5));
        p.drawLine(QPointF(8, y), QPointF(13, y));
    }
    if (subject) {
        p.save();
        // Moves and halves the subject's 0 to 20 square into 10 to 20, the lower right quarter, so
        // a full-size drawing can be reused as it is. The save and restore around it keep the
        // shift, scale, pen and brush from reaching later steps.
        p.translate(10, 10);
        p.scale(0.5, 0.5);
        Pen(p, Outline);
        p.setBrush(Paper);
        // A filled frame hides the list rows behind the subject, so it has to precede the
        // subject's own strokes.
        p.drawRect(QRectF(0.5, 0.5, 19, 19));
        subject(p);
        p.restore();
    }
}

void Gear(QPainter& p, QPointF centre, double outer, double inner)
{
    QPolygonF gear;
    // Sixteen steps of 22.5 degrees alternate between the outer and inner radius, which makes
    // eight teeth.
    for (int i = 0; i < 16; ++i) {
        const double radius = (i % 2 == 0) ? outer : inner;
        for (double half : {-0.5, 0.5}) {
            // Each step places two points, 0.4 of a step to either side of its middle: step 0
            // spans -9 to 9 degrees and step 1 spans 13.5 to 31.5. The gaps of 4.5 degrees between
            // them become the slanted flanks of the teeth.
            const double angle = (i + half * 0.8) * std::numbers::pi / 8;
            gear << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        }
    }
    Pen(p, Outline);
    p.setBrush(Steel.lighter(140));
    p.drawPolygon(gear);
    // The hub is a paper-coloured disc over the filled gear, so it reads as a hole although it is
    // painted.
    p.setBrush(Paper);
    p.drawEllipse(centre, inner * 0.4, inner * 0.4);
}

void Property(QPainter& p)
{
    GraphSheet(p, QRectF(1.5, 1.5, 13, 16));
    // Drawn after the sheet because the gear overlaps its lower right corner.
    Gear(p, QPointF(14.5, 14.5), 5.2, 3.8);
}

void Magnifier(QPainter& p, bool plus)
{
    Pen(p, Outline, 3.0);
    // The handle starts inside the lens circle; the glass painted afterwards covers that end, so
    // no gap shows at the rim.
    p.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
    Pen(p, Outline, 1.2);
    p.setBrush(Glass);
    p.drawEllipse(QPointF(8.5, 8.5), 6.5, 6.5);
    Pen(p, Water.darker(130), 2.0);
    p.drawLine(QPointF(5.5, 8.5), QPointF(11.5, 8.5));
    if (plus)
        p.drawLine(QPointF(8.5, 5.5), QPointF(8.5, 11.5));
}

void ZoomIn(QPainter& p) { Magnifier(p, true); }
void ZoomOut(QPainter& p) { Magnifier(p, false); }

void ZoomWhole(QPainter& p)
{
    GraphSheet(p, QRectF(5.5, 4.5, 9, 11));
    // Corners of the window that the whole sheet fits into.
    Pen(p, Water.darker(120), 1.6);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(1.5, 6), QPointF(1.5, 1.5), QPointF(6, 1.5)}));
    p.drawPolyline(QPolygonF({QPointF(14, 1.5), QPointF(18.5, 1.5), QPointF(18.5, 6)}));
    p.drawPolyline(QPolygonF({QPointF(1.5, 14), QPointF(1.5, 18.5), QPointF(6, 18.5)}));
    p.drawPolyline(QPolygonF({QPointF(14, 18.5), QPointF(18.5, 18.5), QPointF(18.5, 14)}));
}

void ViewUpdate(QPainter& p)
{
    const QPointF centre(10, 10);
    Pen(p, NewGreen.darker(110), 2.4);
    p.setBrush(Qt::NoBrush);
    const QRectF ring(centre.x() - 7, centre.y() - 7, 14, 14);
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock: this
    // arc runs from 100 to 240 degrees and the next from 280 to 420, which is 60.
    p.drawArc(ring, 100 * 16, 140 * 16);
    p.drawArc(ring, 280 * 16, 140 * 16);
    // A thinner pen for the heads, as the wide one would outline the polygons too and blunt their
    // tips.
    Pen(p, NewGreen.darker(110), 1.0);
    // Each arc ends in an arrowhead turning the same way.
    const auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        // The sine is negated because y grows downwards; this keeps the angles in step with those
        // of drawArc.
        return centre + QPointF(std::cos(a), -std::sin(a)) * 7.0;
    };
    // The tips lie 2 degrees beyond the arc ends at 240 and 60. The first point, 12 degrees back
    // on the ring, only gives the direction, close to the tangent there.
    ArrowHead(p, at(230), at(242), 4.5);
    ArrowHead(p, at(50), at(62), 4.5);
}

// A capital A drawn as strokes, the sign of a text.
void Letter(QPainter& p, const QRectF& box, const QColor& color, double width)
{
    Pen(p, color, width);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({box.bottomLeft(), QPointF(box.center().x(), box.top()), box.bottomRight()}));
    const double y = box.top() + box.height() * 0.62;
    const double inset = box.width() * 0.5 * 0.62;
    p.drawLine(QPointF(box.left() + inset, y), QPointF(box.right() - inset, y));
}

// A plain letter without the rule and badge of Text, since ListWith shrinks it to half size.
void TextSubject(QPainter& p) { Letter(p, QRectF(4, 3, 12, 14), Outline, 2.4); }

void Text(QPainter& p)
{
    Letter(p, QRectF(2, 2, 11, 14), Outline, 2.2);
    Pen(p, Pipe, 1.0);
    p.drawLine(QPointF(1.5, 18.5), QPointF(10.5, 18.5));
    AddBadge(p);
}

void SiteNote(QPainter& p)
{
    // A notebook of the site's notes, its lines going on to the sheet.
    Pen(p, Outline);
    p.setBrush(FolderYellow.lighter(125));
    p.drawRect(QRectF(2.5, 1.5, 11, 15));
    Pen(p, Outline, 1.0);
    // The short strokes begin left of the cover's edge at 2.5 and end inside it, so they read as a
    // binding.
    for (double y : {4.0, 7.5, 11.0})
        p.drawLine(QPointF(1, y), QPointF(4, y));
    Pen(p, Pipe, 1.0);
    for (double y : {5.5, 8.5, 11.5, 14.0})
        p.drawLine(QPointF(6, y), QPointF(11.5, y));
    AddBadge(p);
}

void Quote(QPainter& p)
{
    // A leader: the marked point, the slanting line and the shelf with its text.
    Pen(p, Line, 1.4);
    p.drawLine(QPointF(3.5, 16.5), QPointF(9.5, 7.5));
    p.drawLine(QPointF(9.5, 7.5), QPointF(18.5, 7.5));
    p.setBrush(Line);
    p.drawEllipse(QPointF(3.5, 16.5), 1.6, 1.6);
    Pen(p, Outline, 1.2);
    p.drawLine(QPointF(10.5, 4.5), QPointF(17.5, 4.5));
    p.drawLine(QPointF(10.5, 2), QPointF(15.5, 2));
}

void QuoteSubject(QPainter& p) { Quote(p); }

void DimensionHorizontal(QPainter& p)
{
    Pen(p, Outline, 1.0);
    p.drawLine(QPointF(2.5, 5), QPointF(2.5, 17));
    p.drawLine(QPointF(17.5, 5), QPointF(17.5, 17));
    Pen(p, Line, 1.2);
    p.drawLine(QPointF(3, 10.5), QPointF(17, 10.5));
    // Both heads start from the middle of the line and so point outwards; their tips at 3 and 17
    // stop half a unit short of the extension lines.
    ArrowHead(p, QPointF(10, 10.5), QPointF(3, 10.5));
    ArrowHead(p, QPointF(10, 10.5), QPointF(17, 10.5));
}

void DimensionVertical(QPainter& p)
{
    p.save();
    // Turning by 90 degrees about the shifted origin sends (x, y) to (20 - y, x), which keeps the
    // drawing inside the square: (3, 10.5) lands on (9.5, 3). Changes to the horizontal picture
    // therefore show here as well.
    p.translate(20, 0);
    p.rotate(90);
    DimensionHorizontal(p);
    p.restore();
}

void DimensionParallel(QPainter& p)
{
    // Measured along a slant between two points, with its extension lines.
    const QPointF a(3, 13);
    const QPointF b(13, 3);
    // At right angles to the line from `a` to `b`, so the dimension line runs parallel to it; the
    // extension lines go on a quarter further and pass it. Moving either point off this slant
    // needs a new offset.
    const QPointF off(3.5, 3.5);
    Pen(p, Outline, 1.0);
    p.drawLine(a, a + off * 1.25);
    p.drawLine(b, b + off * 1.25);
    p.setBrush(Outline);
    p.drawEllipse(a, 1.1, 1.1);
    p.drawEllipse(b, 1.1, 1.1);
    Pen(p, Line, 1.2);
    p.drawLine(a + off, b + off);
    ArrowHead(p, (a + b) / 2 + off, a + off);
    ArrowHead(p, (a + b) / 2 + off, b + off);
}

void DimensionSubject(QPainter& p) { DimensionHorizontal(p); }

void Bar(QPainter& p)
{
    // A band between two dates, on a date scale.
    Pen(p, Outline, 1.0);
    p.drawLine(QPointF(1.5, 16.5), QPointF(18.5, 16.5));
    for (double x : {3.5, 8.5, 13.5, 18.0})
        p.drawLine(QPointF(x, 16.5), QPointF(x, 18.5));
    Pen(p, Outline);
    p.setBrush(BarBlue);
    p.drawRect(QRectF(3.5, 6.5, 11, 6));
    Pen(p, Outline, 1.0);
    p.drawLine(QPointF(3.5, 4), QPointF(3.5, 15));
    p.drawLine(QPointF(14.5, 4), QPointF(14.5, 15));
}

void BarSubject(QPainter& p) { Bar(p); }

void ListOfTexts(QPainter& p) { ListWith(p, TextSubject); }
void ListOfQuotes(QPainter& p) { ListWith(p, QuoteSubject); }
void ListOfDimensions(QPainter& p) { ListWith(p, DimensionSubject); }
void ListOfBars(QPainter& p) { ListWith(p, BarSubject); }

void Copy(QPainter& p)
{
    // A clipboard holding the graph.
    Pen(p, Outline);
    p.setBrush(Soil.lighter(140));
    p.drawRoundedRect(QRectF(2.5, 2.5, 15, 16), 1.5, 1.5);
    GraphSheet(p, QRectF(4.5, 5.5, 11, 11));
    Pen(p, Outline);
    p.setBrush(Steel.lighter(130));
    // The clip comes last because it overlaps the upper edge of the board.
    p.drawRoundedRect(QRectF(6.5, 1, 7, 3.5), 1, 1);
}

void CadSave(QPainter& p)
{
    // A drawing with a centre mark and a dimensioned line, going into a file.
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    Pen(p, Water.darker(120), 1.0);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7, 7), 3.5, 3.5);
    p.drawLine(QPointF(2.5, 7), QPointF(11.5, 7));
    p.drawLine(QPointF(7, 2.5), QPointF(7, 11.5));
    Pen(p, Line, 1.0);
    p.drawLine(QPointF(3.5, 12.5), QPointF(12.5, 12.5));
    // The arrow into the file.
    Pen(p, Outline);
    p.setBrush(Water);
    p.drawRoundedRect(QRectF(11.5, 13.5, 7, 5), 1, 1);
    Pen(p, NewGreen.darker(110), 2.0);
    // The shaft ends at 11.5, short of the head's tip at 13, so its broad end does not blunt the
    // point.
    p.drawLine(QPointF(15, 6), QPointF(15, 11.5));
    Pen(p, NewGreen.darker(110), 1.0);
    ArrowHead(p, QPointF(15, 6), QPointF(15, 13), 4.0);
}

void Print(QPainter& p)
{
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(5.5, 1.5, 9, 6));
    p.setBrush(Steel.lighter(140));
    p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
    p.setBrush(Paper);
    // Painted over the printer's body, so this sheet seems to come out of its front, while the
    // first one stands behind the top.
    p.drawRect(QRectF(5.5, 12.5, 9, 6));
    Pen(p, Pipe, 1.0);
    p.drawLine(QPointF(7, 15), QPointF(13, 15));
    p.drawLine(QPointF(7, 17), QPointF(11, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(NewGreen);
    p.drawEllipse(QPointF(15.5, 10), 1, 1);
}

using Drawing = void (*)(QPainter&);

// Pairs a toolbar key with a plain function; a function pointer holds no captured state, which
// lets the table be constant.
struct KeyedPicture {
    const char* key;
    Drawing drawing;
};

// A new toolbar picture needs its drawing above and a line here. The keys differ from one another,
// so the order has no effect on the result.
constexpr KeyedPicture Pictures[] = {
    {"GR_PROPERTY", Property},
    {"GR_ZOOMIN", ZoomIn},
    {"GR_ZOOMOUT", ZoomOut},
    {"GR_ZOOMZEN", ZoomWhole},
    {"GR_VIEWUPDATE", ViewUpdate},
    {"GR_TEXT", Text},
    {"GR_TEXT3", SiteNote},
    {"GR_SETTEXT", ListOfTexts},
    {"GR_QUOTE", Quote},
    {"GR_SETQUOTE", ListOfQuotes},
    {"GR_DIMENSIONH", DimensionHorizontal},
    {"GR_DIMENSIONV", DimensionVertical},
    {"GR_DIMENSION", DimensionParallel},
    {"GR_SETDIMENSION", ListOfDimensions},
    {"GR_BAR", Bar},
    {"GR_SETBAR", ListOfBars},
    {"GR_COPY", Copy},
    {"GR_DXFSAVE", CadSave},
    {"GR_PRINT", Print},
};

} // namespace

QIcon Picture(const QString& key)
{
    for (const KeyedPicture& picture : Pictures) {
        // The whole key must match, case included: "gr_print" finds nothing.
        if (key == QLatin1String(picture.key))
            return ToolPicture::Icon(picture.drawing, Grid);
    }
    // An unknown or empty key gives a null icon, which a caller can test with isNull.
    return QIcon();
}

} // namespace SheetToolbarPictures
