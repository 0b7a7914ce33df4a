/*
 * Paints the main window's small pictures in code and hands them out as icons, each kept from its
 * first painting until the application goes. Picture checks the number and looks in the cache; on
 * a miss PaintPicture asks PaintingOf for a drawing function and Render runs it at two sizes. The
 * drawing functions work on a grid of 16 by 16 units and must set their own pen and brush, since
 * helpers such as Folder or Ground leave theirs behind. Pixmaps belong to the GUI thread and the
 * cache has no lock, so calls stay on that thread.
 */
#include "app/mainframe/MainImage.h"

#include "app/mainframe/detail/MainImagePaint.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace MainImage {

namespace {

using namespace Paint;

// Coordinates ending in .5 put the middle of a one-unit line on the middle of a pixel at size 16,
// which keeps upright and level edges sharp under antialiasing. Many outlines here follow this.
void Folder(QPainter& p)
{
    Pen(p, Outline);
    p.setBrush(FolderYellow.darker(115));
    p.drawRect(QRectF(1.5, 3.5, 6, 2));
    p.setBrush(FolderYellow);
    p.drawRect(QRectF(1.5, 5.5, 13, 8));
}

// A folder with a badge in its lower right corner.
void FolderWithBadge(QPainter& p, const QColor& badge, bool round)
{
    Folder(p);
    Pen(p, Outline);
    p.setBrush(badge);
    const QRectF r(9.5, 9.5, 6, 6);
    if (round)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

void Root(QPainter& p)
{
    // A slope with the scar of a slide.
    QPainterPath hill;
    hill.moveTo(0.5, 14.5);
    hill.lineTo(6.5, 3.5);
    hill.lineTo(9.5, 6.5);
    hill.lineTo(15.5, 14.5);
    hill.closeSubpath();
    Pen(p, Outline);
    p.setBrush(Grass);
    p.drawPath(hill);
    QPainterPath scar;
    scar.moveTo(5.5, 7.5);
    scar.lineTo(8.5, 7.5);
    scar.lineTo(10.5, 13.5);
    scar.lineTo(4.5, 13.5);
    scar.closeSubpath();
    p.setBrush(Soil);
    p.drawPath(scar);
    Pen(p, Line, 1.5);
    p.drawLine(QPointF(12, 1.5), QPointF(12, 6));
    p.setBrush(Line);
    p.drawPolygon(QPolygonF({QPointF(12, 1.5), QPointF(15, 2.75), QPointF(12, 4)}));
}

void InstrumentFolder(QPainter& p) { FolderWithBadge(p, Line, true); }
void WeatherFolder(QPainter& p) { FolderWithBadge(p, Water, true); }
void DrawingFolder(QPainter& p) { FolderWithBadge(p, Paper, false); }

// A borehole pipe in the ground, the base of the borehole instruments.
void Borehole(QPainter& p)
{
    Pen(p, Soil.darker(120));
    p.setBrush(Soil.lighter(130));
    p.drawRect(QRectF(0.5, 4.5, 15, 11));
    Pen(p, Outline);
    p.setBrush(Pipe.lighter(130));
    p.drawRect(QRectF(6.5, 0.5, 3, 15));
}

void WaterLevel(QPainter& p)
{
    Borehole(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Water);
    p.drawRect(QRectF(7, 8, 2, 7.5));
    Pen(p, Water, 1.0);
    p.drawLine(QPointF(2, 8), QPointF(5, 8));
    p.drawLine(QPointF(11, 8), QPointF(14, 8));
}

void Inclinometer(QPainter& p)
{
    Borehole(p);
    Pen(p, Line, 1.5);
    p.drawLine(QPointF(8, 15), QPointF(8, 9));
    p.drawLine(QPointF(8, 9), QPointF(12.5, 2));
}

void PipeStrain(QPainter& p)
{
    Borehole(p);
    Pen(p, Line, 1.0);
    for (double y = 3; y < 15; y += 3)
        p.drawLine(QPointF(5, y), QPointF(11, y));
}

void MultiLayer(QPainter& p)
{
    const QColor layers[] = {Soil.lighter(140), Soil.lighter(115), Soil};
    Pen(p, Outline);
    // The tops fall at 2.5, 7 and 11.5, each layer starting where the one above ends. The count of
    // 3 has to follow the size of layers.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(layers[i]);
        p.drawRect(QRectF(0.5, 2.5 + i * 4.5, 15, 4.5));
    }
    Pen(p, Line, 1.5);
    p.drawLine(QPointF(4, 4.75), QPointF(12, 4.75));
    p.drawLine(QPointF(9.5, 2.75), QPointF(12, 4.75));
    p.drawLine(QPointF(9.5, 6.75), QPointF(12, 4.75));
}

// The top edge at y 11.5 is the footing the instruments are drawn to: the tiltmeter's block ends
// at 8.5 + 3, the extensometer's posts at 4.5 + 7. Moving it would leave them floating or sunk.
void Ground(QPainter& p)
{
    Pen(p, Soil.darker(120));
    p.setBrush(Soil.lighter(130));
    p.drawRect(QRectF(0.5, 11.5, 15, 4));
}

void Tiltmeter(QPainter& p)
{
    Ground(p);
    Pen(p, Outline);
    p.setBrush(Pipe);
    p.drawRect(QRectF(6.5, 8.5, 3, 3));
    Pen(p, Line, 2.0);
    p.drawLine(QPointF(2, 9), QPointF(14, 4));
    Pen(p, Outline, 1.0);
    p.drawLine(QPointF(2, 6.5), QPointF(14, 6.5));
}

void Extensometer(QPainter& p)
{
    Ground(p);
    Pen(p, Outline);
    p.setBrush(Pipe);
    p.drawRect(QRectF(1.5, 4.5, 2, 7));
    p.drawRect(QRectF(12.5, 4.5, 2, 7));
    Pen(p, Line, 1.0);
    p.drawLine(QPointF(3.5, 6), QPointF(12.5, 6));
    Pen(p, Outline, 1.0);
    p.drawLine(QPointF(6, 9), QPointF(10, 9));
    p.drawLine(QPointF(6, 9), QPointF(7.5, 7.5));
    p.drawLine(QPointF(10, 9), QPointF(8.5, 7.5));
}

void OtherSeries(QPainter& p)
{
    Chart(p, QRectF(1.5, 1.5, 13, 13));
}

void Cloud(QPainter& p, const QColor& color)
{
    Pen(p, Outline);
    p.setBrush(color);
    QPainterPath cloud;
    cloud.addEllipse(QRectF(1, 3, 7, 6));
    cloud.addEllipse(QRectF(5, 1, 8, 7));
    cloud.addEllipse(QRectF(9, 4, 6, 5));
    // The ellipses overlap. The default odd-even rule would turn the overlaps into holes, so the
    // winding rule is set before simplified() merges the three into one outline with no inner
    // arcs.
    cloud.setFillRule(Qt::WindingFill);
    p.drawPath(cloud.simplified());
}

void Rain(QPainter& p)
{
    Cloud(p, QColor(200, 210, 225));
    Pen(p, Water, 1.5);
    for (double x : {4.0, 8.0, 12.0})
        p.drawLine(QPointF(x, 11), QPointF(x - 1.5, 14.5));
}

void Snowflake(QPainter& p, const QPointF& c, double r, const QColor& color)
{
    Pen(p, color, 1.2);
    // Unit vectors at 0, 60 and 120 degrees; a line through the centre along each gives six arms.
    // With centre (8, 7) and r 6.5 the level one runs from x 1.5 to 14.5.
    for (const QPointF& d : {QPointF(1, 0), QPointF(0.5, 0.866), QPointF(-0.5, 0.866)})
        p.drawLine(c - d * r, c + d * r);
}

void Snow(QPainter& p)
{
    Snowflake(p, QPointF(8, 7), 6.5, Water);
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(0.5, 13.5, 15, 2));
}

void SnowMelt(QPainter& p)
{
    Snowflake(p, QPointF(5, 5), 4.5, Water.lighter(130));
    QPainterPath drop;
    drop.moveTo(11, 5);
    drop.cubicTo(QPointF(13, 9), QPointF(15, 11), QPointF(11, 15));
    drop.cubicTo(QPointF(7, 11), QPointF(9, 9), QPointF(11, 5));
    Pen(p, Outline);
    p.setBrush(Water);
    p.drawPath(drop);
}

void Thermometer(QPainter& p)
{
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(6.5, 0.5, 3, 11), 1.5, 1.5);
    p.setBrush(Line);
    p.drawEllipse(QRectF(4.5, 10, 7, 5.5));
    // The column has no outline and reaches y 11, below the bulb's top at 10, so that it runs into
    // the bulb without a line between.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(7.2, 5, 1.6, 6));
    Pen(p, Outline);
    for (double y = 2.5; y < 9; y += 2)
        p.drawLine(QPointF(10, y), QPointF(11.5, y));
}

void GraphSheet(QPainter& p)
{
    Sheet(p);
    Chart(p, QRectF(4, 3, 8, 10));
}

void PlanView(QPainter& p)
{
    Sheet(p);
    Pen(p, Grass.darker(120), 1.0);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 3, 8, 10));
    p.drawEllipse(QRectF(6, 5.5, 4, 5));
    p.setBrush(Line);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(7, 7, 2, 2));
}

void CrossSection(QPainter& p)
{
    Sheet(p);
    QPainterPath ground;
    ground.moveTo(3, 6);
    ground.lineTo(7, 7);
    ground.lineTo(13, 12);
    ground.lineTo(13, 15);
    ground.lineTo(3, 15);
    ground.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Soil.lighter(130));
    p.drawPath(ground);
    Pen(p, Line, 1.0);
    p.drawLine(QPointF(3, 10), QPointF(13, 14));
}

void Gps(QPainter& p)
{
    Ground(p);
    Pen(p, Outline);
    p.drawLine(QPointF(8, 11.5), QPointF(8, 7));
    p.setBrush(Paper);
    p.drawEllipse(QRectF(5.5, 4.5, 5, 3));
    Pen(p, Water, 1.0);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: these
    // values span 30 to 150 degrees, the cap above the dish. Both arcs share the centre (8, 4.5).
    p.drawArc(QRectF(3, 0.5, 10, 8), 30 * 16, 120 * 16);
    p.drawArc(QRectF(5.5, 2, 5, 5), 30 * 16, 120 * 16);
}

void FlowMeter(QPainter& p)
{
    Pen(p, Outline);
    p.setBrush(Pipe.lighter(130));
    p.drawRect(QRectF(0.5, 5.5, 15, 6));
    Pen(p, Water, 1.5);
    p.drawLine(QPointF(3, 8.5), QPointF(12, 8.5));
    p.drawLine(QPointF(9.5, 6.5), QPointF(12, 8.5));
    p.drawLine(QPointF(9.5, 10.5), QPointF(12, 8.5));
}

void AnchorLoad(QPainter& p)
{
    // A bearing plate on the slope with its tendon running into the ground.
    Pen(p, Soil.darker(120));
    p.setBrush(Soil.lighter(130));
    p.drawPolygon(QPolygonF({QPointF(0.5, 2.5), QPointF(15.5, 15.5), QPointF(0.5, 15.5)}));
    Pen(p, Outline, 1.5);
    p.drawLine(QPointF(7, 10), QPointF(2, 14.5));
    Pen(p, Outline);
    p.setBrush(Pipe);
    p.drawPolygon(QPolygonF({QPointF(5, 7), QPointF(10, 11.5), QPointF(11.5, 10), QPointF(6.5, 5.5)}));
    Pen(p, Line, 1.5);
    p.drawLine(QPointF(9, 8), QPointF(13, 4));
}

void Clinopole(QPainter& p)
{
    Ground(p);
    Pen(p, Outline);
    p.setBrush(Pipe.lighter(120));
    p.drawPolygon(QPolygonF({QPointF(6.5, 11.5), QPointF(9.5, 11.5), QPointF(12, 1), QPointF(9.5, 1)}));
    Pen(p, Line, 1.0);
    p.drawLine(QPointF(4, 11), QPointF(4, 2));
    p.drawLine(QPointF(4, 2), QPointF(6.5, 4));
}

// Numbers not listed here go on to CommandPainting, which knows the toolbar commands and yields
// null where there is no drawing, as for 17. A number listed in both places would get the drawing
// named here.
Painting PaintingOf(int index)
{
    switch (index) {
    case 1: return Root;
    case 2: return InstrumentFolder;
    case 3: return WeatherFolder;
    case 4: return DrawingFolder;
    case 5: return WaterLevel;
    case 6: return Inclinometer;
    case 7: return PipeStrain;
    case 8: return MultiLayer;
    case 9: return Tiltmeter;
    case 10: return Extensometer;
    case 11: return OtherSeries;
    case 12: return Rain;
    case 13: return Snow;
    case 14: return SnowMelt;
    case 15: return Thermometer;
    case 16: return GraphSheet;
    case 35: return CrossSection;
    case 36: return PlanView;
    case 37: return Gps;
    case 45: return FlowMeter;
    case 46: return AnchorLoad;
    case 47: return Clinopole;
    default: return CommandPainting(index);
    }
}

QPixmap Render(Painting painting, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap holds undefined pixels, so it is cleared first; the parts a drawing does not
    // touch stay see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 16-unit grid to the pixel size: factor 1 for 16, 2 for 32. Dividing by 16.0 keeps
    // the fraction, should a size such as 24 be added.
    p.scale(size / 16.0, size / 16.0);
    painting(p);
    return pixmap;
}

QIcon PaintPicture(int index)
{
    const Painting painting = PaintingOf(index);
    if (!painting)
        return QIcon();
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(Render(painting, size));
    return icon;
}

// Painted once for the whole run: every main window builds its tree pane and
// toolbars from the same pictures. They go with the application, which no
// pixmap may outlive.
struct PaintedPictures {
    // One slot more than there are pictures, so the 1-based index needs no shift; slot 0 stays
    // null.
    std::array<QIcon, PictureCount + 1> icons;
    // Tells that DropPainted is registered, so that it is registered once per application object.
    bool goWithApplication = false;
};

PaintedPictures& Painted()
{
    static PaintedPictures painted;
    return painted;
}

void DropPainted()
{
    // Frees the cached icons and clears goWithApplication as well, so a later application object
    // in the same process registers the routine anew. Copies already handed out share the pixmaps
    // and keep them alive past this.
    Painted() = PaintedPictures();
}

} // namespace

QIcon Picture(int index)
{
    if (index < 1 || index > PictureCount)
        return QIcon();
    PaintedPictures& painted = Painted();
    if (!painted.goWithApplication) {
        qAddPostRoutine(DropPainted);
        painted.goWithApplication = true;
    }
    QIcon& picture = painted.icons[size_t(index)];
    // A number without a drawing stays null and comes through here on each call, which costs
    // little as PaintPicture stops before painting.
    if (picture.isNull())
        picture = PaintPicture(index);
    return picture;
}

} // namespace MainImage
