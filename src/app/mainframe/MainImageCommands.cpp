// The pictures of the toolbar commands in MainImage.

#include "app/mainframe/detail/MainImagePaint.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace MainImage::Paint {

namespace {

const QColor NewGreen(40, 160, 60);
const QColor Steel(120, 130, 150);
const QColor Sun(245, 170, 40);

// A green plus in the lower right corner: the command makes something new.
void NewBadge(QPainter& p)
{
    // The wide paper-coloured cross comes first and leaves a rim of one unit around the green one
    // (4.0 against 2.0), which sets the plus off from the picture beneath. For this the badge has
    // to be drawn last.
    Pen(p, Paper, 4.0);
    p.drawLine(QPointF(12.5, 9.5), QPointF(12.5, 15));
    p.drawLine(QPointF(9.75, 12.25), QPointF(15.25, 12.25));
    Pen(p, NewGreen, 2.0);
    p.drawLine(QPointF(12.5, 9.5), QPointF(12.5, 15));
    p.drawLine(QPointF(9.75, 12.25), QPointF(15.25, 12.25));
}

void RoundBadge(QPainter& p, const QColor& color)
{
    Pen(p, color.darker(130));
    p.setBrush(color);
    p.drawEllipse(QRectF(1, 1, 14, 14));
}

void SavePicture(QPainter& p)
{
    Pen(p, Outline);
    p.setBrush(Water);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(Outline);
    p.drawRect(QRectF(9, 2.5, 1.5, 3));
    p.setBrush(Pipe.lighter(130));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

void InfoPicture(QPainter& p)
{
    RoundBadge(p, Water);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawEllipse(QRectF(6.75, 3, 2.5, 2.5));
    p.drawRect(QRectF(6.9, 6.5, 2.2, 6.5));
}

void ListPicture(QPainter& p)
{
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    // The branches go in before the boxes, which then cover their ends. Each level branch and text
    // line lies at the middle height of its box, such as 6.5 + 1.25 = 7.75.
    Pen(p, Pipe, 1.0);
    p.drawLine(QPointF(4, 5), QPointF(4, 11.5));
    p.drawLine(QPointF(4, 7.75), QPointF(6.5, 7.75));
    p.drawLine(QPointF(4, 11.5), QPointF(6.5, 11.5));
    Pen(p, Outline);
    p.setBrush(FolderYellow);
    for (const QRectF& box : {QRectF(2.5, 2.5, 3, 2.5), QRectF(6.5, 6.5, 2.5, 2.5), QRectF(6.5, 10.25, 2.5, 2.5)})
        p.drawRect(box);
    Pen(p, Outline, 1.0);
    p.drawLine(QPointF(7, 3.75), QPointF(12.5, 3.75));
    p.drawLine(QPointF(10.5, 7.75), QPointF(12.5, 7.75));
    p.drawLine(QPointF(10.5, 11.5), QPointF(12.5, 11.5));
}

void GaugeDial(QPainter& p)
{
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawEllipse(QRectF(0.5, 1.5, 12, 12));
    Pen(p, Outline, 1.0);
    const QPointF centre(6.5, 7.5);
    for (int i = 0; i <= 4; ++i) {
        // Five ticks clockwise over 270 degrees: 225, 157.5, 90, 22.5 and -45. The sine is negated
        // because y grows downwards; i = 2 gives (0, -1), a tick from (6.5, 3.5) up to (6.5, 2).
        const double angle = std::numbers::pi * (1.25 - 0.375 * i);
        const QPointF d(std::cos(angle), -std::sin(angle));
        p.drawLine(centre + d * 4.0, centre + d * 5.5);
    }
    Pen(p, Line, 1.5);
    p.drawLine(centre, centre + QPointF(3, -2.5));
}

void NewInstrumentPicture(QPainter& p)
{
    GaugeDial(p);
    NewBadge(p);
}

void NewWeatherPicture(QPainter& p)
{
    Pen(p, Sun.darker(120));
    p.setBrush(Sun);
    p.drawEllipse(QRectF(1, 1, 7, 7));
    Pen(p, Outline);
    p.setBrush(QColor(210, 220, 235));
    QPainterPath cloud;
    cloud.addEllipse(QRectF(2, 6, 6, 5));
    cloud.addEllipse(QRectF(5, 4, 7, 6));
    // Fills the notch between the two ellipses and gives the cloud a flat base; the winding rule
    // below lets all three merge.
    cloud.addRect(QRectF(4, 8, 7, 3));
    cloud.setFillRule(Qt::WindingFill);
    p.drawPath(cloud.simplified());
    NewBadge(p);
}

void NewGraphPicture(QPainter& p)
{
    Sheet(p);
    Chart(p, QRectF(4, 2.5, 8, 7));
    NewBadge(p);
}

void SettingsPicture(QPainter& p)
{
    // A gear of eight teeth.
    QPolygonF gear;
    const QPointF centre(8, 8);
    for (int i = 0; i < 16; ++i) {
        const double radius = (i % 2 == 0) ? 7.2 : 5.2;
        for (double half : {-0.5, 0.5}) {
            // Each step of 22.5 degrees gives two points, 0.4 of a step either side of its middle:
            // step 0 at -9 and 9 degrees on radius 7.2, step 1 at 13.5 and 31.5 on 5.2. The 4.5
            // degrees between them are the slanted flank of a tooth. The angles rise throughout,
            // so the outline does not cross itself.
            const double angle = (i + half * 0.8) * std::numbers::pi / 8;
            gear << centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        }
    }
    Pen(p, Outline);
    p.setBrush(Steel.lighter(140));
    p.drawPolygon(gear);
    p.setBrush(Paper);
    p.drawEllipse(centre, 2.2, 2.2);
}

void ShowPicture(QPainter& p)
{
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(0.5, 1.5, 15, 13));
    p.setBrush(Water);
    p.drawRect(QRectF(0.5, 1.5, 15, 3));
    Chart(p, QRectF(3, 6, 10, 6.5));
}

void WaterListPicture(QPainter& p)
{
    // A printer with a water-level sheet coming out.
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(3.5, 0.5, 9, 7));
    Pen(p, Water, 1.2);
    p.drawLine(QPointF(5, 3), QPointF(11, 3));
    p.drawLine(QPointF(5, 5.5), QPointF(11, 5.5));
    // The painting goes from back to front: the body covers the foot of the upper sheet, then the
    // lower sheet starts at y 11.5 inside the body and hangs out below it to 15.5.
    Pen(p, Outline);
    p.setBrush(Pipe.lighter(120));
    p.drawRoundedRect(QRectF(0.5, 7.5, 15, 6), 1, 1);
    p.setBrush(Paper);
    p.drawRect(QRectF(3.5, 11.5, 9, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(NewGreen);
    p.drawEllipse(QRectF(12.5, 9, 1.8, 1.8));
}

void CorrectionPicture(QPainter& p)
{
    // A ruler with its scale: values brought to the true measure.
    p.save();
    // Moves the origin to the picture's middle before turning, so the ruler can be laid out around
    // (0, 0). Turning first would send the shift along the turned axes, to about (11.3, 0).
    p.translate(8, 8);
    p.rotate(-45);
    Pen(p, Outline);
    p.setBrush(FolderYellow);
    p.drawRect(QRectF(-8, -3, 16, 6));
    Pen(p, Outline, 1.0);
    for (int i = 0; i < 7; ++i) {
        const double x = -6 + i * 2;
        p.drawLine(QPointF(x, -3), QPointF(x, i % 2 == 0 ? 0.5 : -1));
    }
    // Takes back the shift and the turn, and leaves the scaling set by Render in place.
    p.restore();
}

void RegressionPicture(QPainter& p)
{
    Pen(p, Outline);
    p.drawLine(QPointF(1.5, 1), QPointF(1.5, 14.5));
    p.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Water);
    for (const QPointF& dot : {QPointF(4, 11), QPointF(6, 12), QPointF(7, 8.5), QPointF(9.5, 8), QPointF(10.5, 5),
                               QPointF(13, 4.5)})
        p.drawEllipse(dot, 1.2, 1.2);
    Pen(p, Line, 1.2);
    p.drawLine(QPointF(3, 13), QPointF(14.5, 2.5));
}

void PredictionPicture(QPainter& p)
{
    // The inverse velocity falling towards the time of failure.
    Pen(p, Outline);
    p.drawLine(QPointF(1.5, 1), QPointF(1.5, 14.5));
    p.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Water);
    for (const QPointF& dot : {QPointF(3.5, 3.5), QPointF(5.5, 5.5), QPointF(7.5, 8), QPointF(9.5, 10)})
        p.drawEllipse(dot, 1.2, 1.2);
    QPen dashed(Line, 1.2, Qt::DashLine, Qt::FlatCap);
    // Dash lengths count in pen widths: at 1.2 a dash is 2.4 units long and a gap 1.8. The flat
    // cap keeps the dash ends from eating into the gaps.
    dashed.setDashPattern({2, 1.5});
    p.setPen(dashed);
    p.drawLine(QPointF(3, 3), QPointF(13, 13.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Line);
    p.drawPolygon(QPolygonF({QPointF(13, 11), QPointF(15.5, 14.5), QPointF(10.5, 14.5)}));
}

void HelpPicture(QPainter& p)
{
    RoundBadge(p, Water);
    QPainterPath mark;
    mark.moveTo(5.2, 6);
    mark.cubicTo(QPointF(5.2, 2.5), QPointF(10.8, 2.5), QPointF(10.8, 5.8));
    mark.cubicTo(QPointF(10.8, 8), QPointF(8, 7.8), QPointF(8, 10));
    // drawPath fills open curves too, so the brush is taken away to leave the mark a bare stroke.
    p.setBrush(Qt::NoBrush);
    Pen(p, Paper, 2.0);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(8, 12.6), 1.3, 1.3);
}

void ThresholdRainPicture(QPainter& p)
{
    Pen(p, Outline);
    p.drawLine(QPointF(1.5, 1), QPointF(1.5, 14.5));
    p.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
    Pen(p, Water.darker(120));
    p.setBrush(Water);
    const double heights[] = {4, 7, 11, 6, 9};
    // Each bar starts at 14.5 less its height, so that it stands on the axis at y 14.5. The line
    // drawn later at y 6 marks a height of 8.5; the bars of 11 and 9 pass it, with tops at 3.5 and
    // 5.5. The count of 5 has to follow heights.
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(3 + i * 2.4, 14.5 - heights[i], 1.6, heights[i]));
    Pen(p, Line, 1.5);
    p.drawLine(QPointF(1.5, 6), QPointF(15, 6));
}

void TimeLinePicture(QPainter& p)
{
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    Pen(p, Outline, 1.0);
    // Marks at 12, 3, 6 and 9 o'clock, 30 degrees to the hour. Sine for x and minus cosine for y
    // put 0 at the top and run clockwise: i = 3 gives (1, 0).
    for (int i = 0; i < 12; i += 3) {
        const double angle = i * std::numbers::pi / 6;
        const QPointF d(std::sin(angle), -std::cos(angle));
        p.drawLine(QPointF(8, 8) + d * 5.2, QPointF(8, 8) + d * 6.2);
    }
    Pen(p, Outline, 1.5);
    p.drawLine(QPointF(8, 8), QPointF(8, 3.8));
    Pen(p, Line, 1.2);
    p.drawLine(QPointF(8, 8), QPointF(11.5, 10));
}

void NewItemPicture(QPainter& p)
{
    Sheet(p);
    Pen(p, Pipe, 1.0);
    for (double y : {4.0, 6.5, 9.0})
        p.drawLine(QPointF(5, y), QPointF(11, y));
    NewBadge(p);
}

void DeletePicture(QPainter& p)
{
    Pen(p, Line.darker(120), 3.0);
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
    p.drawLine(QPointF(13, 3), QPointF(3, 13));
}

void Arrow(QPainter& p, bool up)
{
    QPolygonF arrow({QPointF(8, 1.5), QPointF(14.5, 8), QPointF(10.5, 8), QPointF(10.5, 14.5), QPointF(5.5, 14.5),
                     QPointF(5.5, 8), QPointF(1.5, 8)});
    // Mirrors the shape about y 8, the middle of the grid: the tip at 1.5 goes to 14.5. Iterating
    // by reference changes the points in place.
    if (!up) {
        for (QPointF& point : arrow)
            point.setY(16 - point.y());
    }
    Pen(p, NewGreen.darker(130));
    p.setBrush(NewGreen);
    p.drawPolygon(arrow);
}

void UpPicture(QPainter& p) { Arrow(p, true); }
void DownPicture(QPainter& p) { Arrow(p, false); }

// A tree outline beside a box with a plus (unfold) or a minus (fold).
void TreeBox(QPainter& p, bool plus)
{
    // The trunk starts at y 6 behind the box, which reaches down to 7.5 and is painted later, so
    // the two join without a gap.
    Pen(p, Pipe, 1.0);
    p.drawLine(QPointF(5, 6), QPointF(5, 13.5));
    p.drawLine(QPointF(5, 9.5), QPointF(9, 9.5));
    p.drawLine(QPointF(5, 13.5), QPointF(9, 13.5));
    Pen(p, Outline, 1.0);
    p.drawLine(QPointF(10.5, 9.5), QPointF(15, 9.5));
    p.drawLine(QPointF(10.5, 13.5), QPointF(15, 13.5));
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 0.5, 7, 7));
    Pen(p, Outline, 1.2);
    p.drawLine(QPointF(3, 4), QPointF(7, 4));
    if (plus)
        p.drawLine(QPointF(5, 2), QPointF(5, 6));
}

void ExpandPicture(QPainter& p) { TreeBox(p, true); }
void CollapsePicture(QPainter& p) { TreeBox(p, false); }

void DrainagePicture(QPainter& p)
{
    // A drainage boring in the slope and the water it lets out.
    Pen(p, Soil.darker(120));
    p.setBrush(Soil.lighter(130));
    p.drawPolygon(QPolygonF({QPointF(15.5, 1.5), QPointF(15.5, 15.5), QPointF(4, 15.5)}));
    Pen(p, Outline, 2.0);
    // The mouth at (8.5, 9.5) lies at the face of the slope and the boring climbs into the ground
    // to the right, so the drops belong on the left.
    p.drawLine(QPointF(8.5, 9.5), QPointF(15, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(Water);
    for (const QPointF& drop : {QPointF(6, 10.5), QPointF(3.5, 12), QPointF(5, 14)})
        p.drawEllipse(drop, 1.3, 1.3);
}

} // namespace

// Answers for the numbers that PaintingOf leaves over. On a null result Picture returns a null
// icon, so a new command needs its function listed here under a number no greater than
// PictureCount.
Painting CommandPainting(int index)
{
    switch (index) {
    case 18: return SavePicture;
    case 19: return InfoPicture;
    case 20: return ListPicture;
    case 21: return NewInstrumentPicture;
    case 22: return NewWeatherPicture;
    case 23: return NewGraphPicture;
    case 24: return SettingsPicture;
    case 25: return ShowPicture;
    case 26: return WaterListPicture;
    case 27: return CorrectionPicture;
    case 29: return RegressionPicture;
    case 30: return PredictionPicture;
    case 31: return HelpPicture;
    case 32: return ThresholdRainPicture;
    case 34: return TimeLinePicture;
    case 38: return NewItemPicture;
    case 39: return DeletePicture;
    case 40: return UpPicture;
    case 41: return DownPicture;
    case 42: return ExpandPicture;
    case 43: return CollapsePicture;
    case 44: return DrainagePicture;
    default: return nullptr;
    }
}

} // namespace MainImage::Paint
