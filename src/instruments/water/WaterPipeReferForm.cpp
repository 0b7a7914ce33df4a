/*
 * Paints a fixed explanatory picture once, while the dialog is constructed, and shows it in a
 * label above a close button. DrawExplanation lays out the figure from a few coordinates and calls
 * VerticalDimension for each measured length, which in turn calls ArrowHead for its two ends. The
 * painting order matters, since later fills cover earlier ones, and the helpers take font and
 * colour from the painter, so these must be set before they are called.
 */
#include "instruments/water/WaterPipeReferForm.h"

#include "common/FormModule.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QColor Ink(40, 40, 40);
const QColor Dimension(200, 0, 0);

// The sign of dy turns the arrow: 1 puts the base below the tip, so it points up, and -1 points it
// down. A tip at (100, 50) with dy 1 has its base corners at (96, 58) and (104, 58). The fill
// takes the colour of the current pen.
void ArrowHead(QPainter& painter, QPointF tip, double dy)
{
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + QPointF(-4, dy * 8));
    head.lineTo(tip + QPointF(4, dy * 8));
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

// A vertical dimension from y1 down to y2 at x, its text beside it (on the
// right, or on the left when `left`).
void VerticalDimension(QPainter& painter, double x, double y1, double y2, const QString& text, bool left)
{
    painter.setPen(QPen(Dimension, 1.4));
    // One pixel short at both ends, so the thick stroke does not blunt the arrow tips.
    painter.drawLine(QPointF(x, y1 + 1), QPointF(x, y2 - 1));
    ArrowHead(painter, QPointF(x, y1), 1);
    ArrowHead(painter, QPointF(x, y2), -1);
    const QFontMetrics metrics(painter.font());
    // drawText places the baseline, not the middle of the text, so half the ascent is added: from
    // 50 to 110 with an ascent of 12 the baseline is 80 + 6 - 1 = 85.
    const double middle = (y1 + y2) / 2 + metrics.ascent() / 2.0 - 1;
    // Text runs rightwards from its start point, so on the left side its own width is taken off as
    // well.
    const double textX = left ? x - 6 - metrics.horizontalAdvance(text) : x + 6;
    painter.drawText(QPointF(textX, middle), text);
}

// The water-level pipe in the ground, its top above the ground line, the water
// inside it, and the three lengths the window works with; the two level
// options below.
QPixmap DrawExplanation(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString option1 = QStringLiteral("「入力値 - パイプ高 = 地下水位GL-とする」：管頭からの水位を入力します。");
    const QString option2 = QStringLiteral("「地下水位GL-を入力する」：地表面からの水位を入力します。");
    const int line = metrics.height() + 4;
    // Grows with the longer option text plus 20 pixels on either side: a text 520 wide gives 560,
    // a short one the minimum of 460.
    const int width = std::max(460, std::max(metrics.horizontalAdvance(option1), metrics.horizontalAdvance(option2)) + 40);
    const int figureHeight = 280;
    QPixmap pixmap(width, figureHeight + 2 * line + 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);

    // Across, the figure follows the width; down, it is fixed. At width 460 the pipe runs from 184
    // to 214. The y values grow downwards, so top 50, ground 110, water 200 and bottom 270 must
    // stay in that order.
    const double pipeLeft = width * 0.40;
    const double pipeRight = pipeLeft + 30;
    const double pipeTop = 50;
    const double ground = 110;
    const double water = 200;
    const double pipeBottom = figureHeight - 10;

    // Ground, hatched below its line, with the pipe through it.
    painter.fillRect(QRectF(20, ground, width - 40, pipeBottom - ground), QColor(236, 224, 200));
    painter.setPen(QPen(QColor(170, 140, 100), 1));
    // Stops early enough that the last stroke, 10 pixels wide, ends before the ground line does.
    for (double x = 20; x < width - 30; x += 12)
        painter.drawLine(QPointF(x, ground + 12), QPointF(x + 10, ground + 2));
    painter.setPen(QPen(Ink, 2));
    painter.drawLine(QPointF(20, ground), QPointF(width - 20, ground));
    const QString groundText = QStringLiteral("地表面（GL）");
    painter.drawText(QPointF(width - 24 - metrics.horizontalAdvance(groundText), ground - 6), groundText);

    // Covers the soil and the ground line inside the pipe, so it has to follow them.
    painter.fillRect(QRectF(pipeLeft, pipeTop, pipeRight - pipeLeft, water - pipeTop), Qt::white);
    painter.fillRect(QRectF(pipeLeft, water, pipeRight - pipeLeft, pipeBottom - water), QColor(150, 200, 255));
    painter.setPen(QPen(Ink, 2));
    painter.drawLine(QPointF(pipeLeft, pipeTop), QPointF(pipeLeft, pipeBottom));
    painter.drawLine(QPointF(pipeRight, pipeTop), QPointF(pipeRight, pipeBottom));
    painter.drawLine(QPointF(pipeLeft - 4, pipeTop), QPointF(pipeRight + 4, pipeTop));
    const QString topText = QStringLiteral("管頭");
    painter.drawText(QPointF(pipeLeft - 10 - metrics.horizontalAdvance(topText), pipeTop + metrics.ascent() / 2.0), topText);

    // The water surface, marked as drawings mark it.
    painter.setPen(QPen(QColor(0, 90, 200), 2));
    painter.drawLine(QPointF(pipeLeft, water), QPointF(pipeRight, water));
    QPainterPath mark;
    const double markX = (pipeLeft + pipeRight) / 2;
    mark.moveTo(markX, water - 2);
    mark.lineTo(markX - 6, water - 12);
    mark.lineTo(markX + 6, water - 12);
    mark.closeSubpath();
    painter.fillPath(mark, QColor(0, 90, 200));
    const QString waterText = QStringLiteral("水位");
    painter.drawText(QPointF(pipeLeft - 10 - metrics.horizontalAdvance(waterText), water + metrics.ascent() / 2.0),
                     waterText);

    // Extension lines to the dimensions.
    painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
    // The dotted lines run past the dimensions they serve: 150 against 30 and 120 on the right, 90
    // against 70 on the left.
    painter.drawLine(QPointF(pipeRight + 4, pipeTop), QPointF(pipeRight + 150, pipeTop));
    painter.drawLine(QPointF(pipeRight, water), QPointF(pipeRight + 150, water));
    painter.drawLine(QPointF(pipeLeft - 90, water), QPointF(pipeLeft, water));
    // The three lengths are 60, 150 and 90 pixels, so the figure itself shows that the entered
    // value less the pipe height is the level below ground: 150 - 60 = 90.
    VerticalDimension(painter, pipeRight + 30, pipeTop, ground, QStringLiteral("パイプ高"), false);
    VerticalDimension(painter, pipeRight + 120, pipeTop, water, QStringLiteral("入力値"), false);
    VerticalDimension(painter, pipeLeft - 70, ground, water, QStringLiteral("地下水位GL-"), true);

    painter.setPen(Ink);
    painter.drawText(QPointF(20, figureHeight + 8 + metrics.ascent()), option1);
    painter.drawText(QPointF(20, figureHeight + 8 + line + metrics.ascent()), option2);
    return pixmap;
}

} // namespace

WaterPipeReferForm::WaterPipeReferForm(QWidget* parent)
    : QDialog(parent)
    , Image1(new QLabel(this))
    , OKButton(new QPushButton(QStringLiteral("閉じる"), this))
{
    setWindowTitle(QStringLiteral("地下水位GL-について"));
    setModal(true);
    Image1->setObjectName(QStringLiteral("Image1"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    Image1->setPixmap(DrawExplanation(font()));
    Image1->setFrameShape(QFrame::StyledPanel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1);
    layout->addLayout(buttons);
    // The dialog takes the size the picture needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &WaterPipeReferForm::accept);
}

void WaterPipeReferForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore after minimizing;
    // skipping them keeps the dialog where the user moved it.
    if (!event->spontaneous()) {
        OKButton->setFocus();
        FormModule::CenterForm(this);
    }
}
