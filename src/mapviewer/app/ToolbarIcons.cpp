/*
 * Draws a small picture for each toolbar command with QPainter and hands it out as an icon. Of
 * asks PictureOf, which chooses the drawing by command, and Drawn supplies the transparent canvas
 * and the starting pen that every drawing gets. The background kinds come from a colour table, the
 * other known commands from the switch, and the rest get a letter in a box.
 */
#include "mapviewer/app/ToolbarIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <functional>

namespace ToolbarIcons {

namespace {

// The drawings use fixed coordinates made for this size; changing it alone would crop them or
// leave a margin, not scale them.
constexpr int Side = 24;

struct KindColour {
    FrameCommand command;
    QRgb colour;
};

// Each background kind as a swatch of the colour its map mostly has.
constexpr std::array<KindColour, 6> KindColours{{
    {FrameCommand::StandardMap, qRgb(0xE0, 0xC8, 0x90)},
    {FrameCommand::PaleMap, qRgb(0xC8, 0xD8, 0xF0)},
    {FrameCommand::BlankMap, qRgb(0xFF, 0xFF, 0xFF)},
    {FrameCommand::AerialPhoto, qRgb(0x40, 0x60, 0x80)},
    {FrameCommand::SeamlessGeology, qRgb(0xB0, 0x90, 0xD0)},
    {FrameCommand::LandslideLandform, qRgb(0xF0, 0xB0, 0xC0)},
}};

// Prepares the canvas and calls `draw` before it returns, so the callers' lambdas may capture
// locals and parameters by reference. The fill is needed because a new QPixmap holds undefined
// pixels. A drawing that sets no pen gets the dark one, 2 wide with round ends.
QPixmap Drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(painter);
    return picture;
}

// The lens spans 3 to 16, so its centre is at 9.5, where the strokes of the plus cross. The minus
// is the same picture without the upright stroke.
void Magnifier(QPainter& p, bool plus)
{
    p.drawEllipse(QRectF(3, 3, 13, 13));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 2.0));
    p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
    if (plus)
        p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
}

QPixmap PictureOf(FrameCommand command, const QString& text)
{
    // The swatches are looked up first, so a command in the table never gets to the switch; a new
    // background kind needs only a table row.
    for (const KindColour& kind : KindColours)
        if (kind.command == command)
            return Drawn([&kind](QPainter& p) {
                p.setBrush(QColor(kind.colour));
                p.drawRect(QRectF(3, 3, 18, 18));
            });
    switch (command) {
    case FrameCommand::Apply:
        return Drawn([](QPainter& p) {
            p.setPen(QPen(QColor(0x20, 0x90, 0x30), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF{QPointF(4, 12), QPointF(10, 18), QPointF(20, 5)});
        });
    case FrameCommand::ZoomIn:
        return Drawn([](QPainter& p) { Magnifier(p, true); });
    case FrameCommand::ZoomOut:
        return Drawn([](QPainter& p) { Magnifier(p, false); });
    case FrameCommand::FitWhole:
        return Drawn([](QPainter& p) {
            p.drawRect(QRectF(7, 7, 10, 10));
            // Each entry is a corner and the direction inwards from it. {21, 3, -1, 1} draws (21,
            // 7), (21, 3), (17, 3): a bracket around the top right corner.
            for (const auto& [x, y, dx, dy] : {std::array{3, 3, 1, 1}, std::array{21, 3, -1, 1},
                                               std::array{3, 21, 1, -1}, std::array{21, 21, -1, -1}})
                p.drawPolyline(QPolygonF{QPointF(x, y + 4 * dy), QPointF(x, y), QPointF(x + 4 * dx, y)});
        });
    case FrameCommand::About:
        return Drawn([](QPainter& p) {
            p.setBrush(QColor(0x20, 0x60, 0xC0));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(2, 2, 20, 20));
            // The dot and the bar below it make a white "i" on the blue disc.
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(10.5, 5, 3, 3));
            p.drawRect(QRectF(10.5, 10, 3, 9));
        });
    case FrameCommand::NorthArrow:
        return Drawn([](QPainter& p) {
            p.setBrush(QColor(0x30, 0x30, 0x30));
            // The third point lies above the two lower tips, 16 against 21, which cuts the notch
            // into the arrow's tail.
            p.drawPolygon(QPolygonF{QPointF(12, 2), QPointF(18, 21), QPointF(12, 16), QPointF(6, 21)});
        });
    case FrameCommand::ScaleBar:
        return Drawn([](QPainter& p) {
            p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
            for (int i = 0; i < 4; ++i) {
                p.setBrush(i % 2 ? Qt::white : QColor(0x30, 0x30, 0x30));
                // Four boxes of width 5 run from 2.5 to 22.5, dark and white in turn. The half
                // coordinates put the 1 wide outline on whole pixels, so it stays sharp under
                // antialiasing.
                p.drawRect(QRectF(2.5 + 5 * i, 9.5, 5, 5));
            }
        });
    case FrameCommand::Legend:
        return Drawn([](QPainter& p) {
            p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 2.5, 19, 19));
            const std::array<QColor, 3> colours{QColor(0xFF, 0, 0), QColor(0x32, 0xBE, 0x32), QColor(0, 0, 0xFF)};
            for (int i = 0; i < 3; ++i) {
                p.setBrush(colours[size_t(i)]);
                // The rows are 5.5 apart, with box tops at 5.5, 11 and 16.5. Each line runs 1.5
                // below its box's top, level with the middle of the box.
                p.drawRect(QRectF(5, 5.5 + 5.5 * i, 3, 3));
                p.drawLine(QPointF(10, 7 + 5.5 * i), QPointF(19, 7 + 5.5 * i));
            }
        });
    case FrameCommand::UnitLength:
        return Drawn([](QPainter& p) {
            p.drawLine(QPointF(3, 12), QPointF(21, 12));
            p.drawLine(QPointF(3, 7), QPointF(3, 17));
            p.drawLine(QPointF(21, 7), QPointF(21, 17));
        });
    default:
        return Drawn([&text](QPainter& p) {
            p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.0));
            p.setBrush(QColor(0xF4, 0xF4, 0xF4));
            p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
            QFont font = p.font();
            font.setPixelSize(14);
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor(0x30, 0x30, 0x30));
            // An empty text leaves just the box.
            p.drawText(QRect(0, 0, Side, Side), Qt::AlignCenter, text.left(1));
        });
    }
}

} // namespace

QIcon Of(FrameCommand command, const QString& text) { return QIcon(PictureOf(command, text)); }

} // namespace ToolbarIcons
