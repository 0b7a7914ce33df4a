/*
 * Paints three small explanatory pictures in code and shows one of them in a modal dialog with a
 * close button. DirectShow builds the dialog for a pattern, whose constructor asks SamplePicture
 * for the pixmap; each picture is composed from the shared arrow, dot and label helpers.
 * Coordinates are fixed pixels with y growing downwards, so the canvas size, font size and
 * positions in a picture depend on each other. The helpers set the painter's pen and do not
 * restore it, so drawing code sets its own pen before each plain line.
 */
#include "document/elements/EditSamplePictForm.h"

#include "common/FormModule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QColor Ink(0, 0, 0);
const QColor PointBlue(0, 0, 255);
const QColor MarkRed(255, 0, 0);

// Arrow head at `tip`, pointing away from `from`.
void ArrowHead(QPainter& p, QPointF from, QPointF tip, const QColor& colour)
{
    // The direction of travel; the two rear corners lie 6 pixels back from the tip, 0.45 radians
    // to either side, which makes a head about 5 pixels wide.
    const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    constexpr double length = 6.0;
    constexpr double spread = 0.45;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - QPointF(length * std::cos(angle - spread), length * std::sin(angle - spread)));
    head.lineTo(tip - QPointF(length * std::cos(angle + spread), length * std::sin(angle + spread)));
    head.closeSubpath();
    p.fillPath(head, colour);
}

void Arrow(QPainter& p, QPointF from, QPointF tip, const QColor& colour = Ink)
{
    p.setPen(QPen(colour, 1));
    p.drawLine(from, tip);
    ArrowHead(p, from, tip, colour);
}

void Dot(QPainter& p, QPointF at)
{
    // Leaves the painter without a pen, so a line drawn next needs one set first. The brush is
    // cleared again so that later shapes stay unfilled.
    p.setPen(Qt::NoPen);
    p.setBrush(PointBlue);
    p.drawEllipse(at, 3.0, 3.0);
    p.setBrush(Qt::NoBrush);
}

void Label(QPainter& p, QPointF at, const QString& text, const QColor& colour = Ink)
{
    p.setPen(colour);
    // The point is the left end of the baseline, so the text stands above it.
    p.drawText(at, text);
}

QPixmap Canvas(int width, int height)
{
    QPixmap picture(width, height);
    // A new pixmap has undefined content until it is filled.
    picture.fill(Qt::white);
    return picture;
}

void Begin(QPainter& p, QPixmap& picture)
{
    p.begin(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    // A size in pixels, not points, keeps the lettering in proportion to the fixed coordinates at
    // any screen resolution.
    font.setPixelSize(10);
    p.setFont(font);
}

QPixmap QuotePict()
{
    QPainter p;
    QPixmap picture = Canvas(130, 82);
    Begin(p, picture);
    // The corner of the leader: the horizontal line at y 36 runs right from here between the two
    // strings, and the arrow runs down to the target.
    const QPointF heading(46, 36);
    p.setPen(QPen(Ink, 1));
    p.drawLine(heading, QPointF(124, 36));
    Label(p, QPointF(60, 31), QStringLiteral("文字列1"));
    Label(p, QPointF(60, 49), QStringLiteral("文字列2"));
    Arrow(p, heading, QPointF(12, 66));
    // Drawn after both lines so that the dot covers their joint.
    Dot(p, heading);
    Label(p, QPointF(4, 14), QStringLiteral("見出し点"), PointBlue);
    Label(p, QPointF(18, 78), QStringLiteral("指点"));
    return picture;
}

QPixmap DimensionPict()
{
    QPainter p;
    QPixmap picture = Canvas(185, 153);
    Begin(p, picture);
    // Measured points and the dimension line, slanted and offset square to it.
    const QPointF start(30, 128);
    const QPointF end(150, 68);
    // Square to the measured line (120, -60), since 120 * -22 + -60 * -44 is 0; moving an end
    // point means choosing this anew.
    const QPointF offset(-22, -44);
    const QPointF lineStart = start + offset;
    const QPointF lineEnd = end + offset;
    p.setPen(QPen(Ink, 1));
    // Each extension line runs 15 percent, about 7 pixels, past the dimension line.
    p.drawLine(start, lineStart + offset * 0.15);
    p.drawLine(end, lineEnd + offset * 0.15);
    // Two arrows from the middle outwards make one line with a head at each end.
    Arrow(p, (lineStart + lineEnd) / 2, lineStart);
    Arrow(p, (lineStart + lineEnd) / 2, lineEnd);
    // The strings are placed in a frame centred on the dimension line and turned with it, here by
    // about -27 degrees, so they rise to the right. One baseline lies above the line and one
    // below; restore brings back plain coordinates for the rest.
    p.save();
    p.translate((lineStart + lineEnd) / 2);
    p.rotate(std::atan2(lineEnd.y() - lineStart.y(), lineEnd.x() - lineStart.x()) * 180.0 / M_PI);
    Label(p, QPointF(-18, -4), QStringLiteral("文字列1"));
    Label(p, QPointF(-18, 14), QStringLiteral("文字列2"));
    p.restore();
    // The distance between the measured points and the dimension line.
    const QPointF mark = QPointF(6, 3);
    p.setPen(QPen(PointBlue, 1));
    // Moved aside by the mark, as it would otherwise lie on the extension line from the end point.
    p.drawLine(end + mark, lineEnd + mark);
    Label(p, end + QPointF(10, -18), QStringLiteral("長さ"), PointBlue);
    Dot(p, start);
    Dot(p, end);
    Label(p, start + QPointF(8, 10), QStringLiteral("始点"), PointBlue);
    Label(p, end + QPointF(6, 14), QStringLiteral("終点"), PointBlue);
    return picture;
}

QPixmap BarPict()
{
    QPainter p;
    QPixmap picture = Canvas(189, 77);
    Begin(p, picture);
    const QRectF bar(40, 28, 108, 20);
    p.setPen(QPen(Ink, 1));
    p.drawRect(bar);
    Label(p, QPointF(88, 22), QStringLiteral("文字列1"));
    Label(p, QPointF(88, 62), QStringLiteral("文字列2"));
    p.setPen(QPen(MarkRed, 1, Qt::DashLine));
    // The centre line sticks out 6 pixels at both ends, from x 34 to 154 at y 38.
    p.drawLine(QPointF(bar.left() - 6, bar.center().y()), QPointF(bar.right() + 6, bar.center().y()));
    Label(p, QPointF(152, 42), QStringLiteral("中心Y"), MarkRed);
    // This arrow and the next start at the centre line and together span the bar's full height.
    // Arrow sets a solid pen, so the dashes do not carry over.
    Arrow(p, QPointF(bar.left() + 12, bar.center().y()), QPointF(bar.left() + 12, bar.top()), MarkRed);
    Arrow(p, QPointF(bar.left() + 12, bar.center().y()), QPointF(bar.left() + 12, bar.bottom()), MarkRed);
    Label(p, QPointF(bar.left() + 16, bar.top() - 4), QStringLiteral("高さ"), MarkRed);
    Label(p, QPointF(2, 74), QStringLiteral("始点"));
    Arrow(p, QPointF(14, 64), QPointF(bar.left(), bar.center().y()));
    Label(p, QPointF(162, 74), QStringLiteral("終点"));
    Arrow(p, QPointF(174, 64), QPointF(bar.right(), bar.center().y()));
    return picture;
}

} // namespace

QPixmap EditSamplePictForm::SamplePicture(int16_t pattern)
{
    switch (pattern) {
    case QuotePattern: return QuotePict();
    case DimensionPattern: return DimensionPict();
    case BarPattern: return BarPict();
    // An unknown pattern gives a null pixmap, which the constructor tests before adding a label.
    default: return {};
    }
}

void EditSamplePictForm::DirectShow(int16_t pattern, QWidget* parent)
{
    EditSamplePictForm form(pattern, parent);
    // Blocks until the dialog is closed, so the form can live on the stack.
    form.exec();
}

EditSamplePictForm::EditSamplePictForm(int16_t pattern, QWidget* parent) : QDialog(parent)
{
    setModal(true);
    switch (pattern) {
    case QuotePattern: setWindowTitle(QStringLiteral("引出線の簡略図")); break;
    case DimensionPattern: setWindowTitle(QStringLiteral("寸法線の簡略図")); break;
    case BarPattern: setWindowTitle(QStringLiteral("バーの簡略図")); break;
    default: break;
    }
    auto* layout = new QVBoxLayout(this);
    const QPixmap picture = SamplePicture(pattern);
    if (!picture.isNull()) {
        auto* shown = new QLabel(this);
        shown->setObjectName(QStringLiteral("SamplePict"));
        shown->setPixmap(picture);
        layout->addWidget(shown);
    }
    auto* commandClose = new QPushButton(QStringLiteral("閉じる"), this);
    commandClose->setObjectName(QStringLiteral("CommandClose"));
    commandClose->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(commandClose);
    layout->addLayout(row);
    // Holds the dialog at the size its contents ask for; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(commandClose, &QPushButton::clicked, this, &QDialog::accept);
}

void EditSamplePictForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; centring then would undo a move by the user.
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}
