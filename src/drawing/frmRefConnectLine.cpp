/*
 * Shows two pictures of the same small graph side by side, one with the line carried across a
 * missing reading and one with it interrupted. The constructor asks ExamplePicture for each
 * variant once and puts the results into labels. ExamplePicture paints the axes and then calls
 * DrawExampleSeries for a blue and a red series, passing on the flag that is the only difference
 * between the pictures.
 */
#include "drawing/frmRefConnectLine.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Six readings 30 pixels apart; the fourth is missing in both series.
constexpr std::array<int, 6> ExampleX{20, 50, 80, 110, 140, 170};
// Zero-based index of the gap. It must have a reading on both sides, because the drawing code uses
// the points at index 2 and index 4.
constexpr std::size_t MissingReading = 3;
// The 0 at the gap is a placeholder that is never drawn or used in a calculation. Image y grows
// downwards, so smaller values stand higher.
constexpr std::array<int, 6> BlueY{62, 48, 56, 0, 34, 42};
constexpr std::array<int, 6> RedY{122, 112, 118, 0, 96, 104};

// Paints in layers: thin segments, the optional bridge, then the marks, which cover the line ends.
// Pen, brush and font changes stay on the painter, so each stage sets the pen it needs.
void DrawExampleSeries(QPainter& painter, const std::array<int, 6>& ys, const QColor& colour, bool square,
                       bool joinAcrossBlank)
{
    painter.setPen(QPen(colour, 1.5));
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        // A segment is skipped if either end is the missing reading. Of the five possible ones,
        // 0-1, 1-2 and 4-5 remain.
        if (i == MissingReading || i + 1 == MissingReading)
            continue;
        painter.drawLine(ExampleX[i], ys[i], ExampleX[i + 1], ys[i + 1]);
    }
    const QPoint before(ExampleX[MissingReading - 1], ys[MissingReading - 1]);
    const QPoint after(ExampleX[MissingReading + 1], ys[MissingReading + 1]);
    if (joinAcrossBlank) {
        // The bridged segment, emphasised.
        painter.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(before, after);
    }

    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    for (std::size_t i = 0; i < ys.size(); ++i) {
        if (i == MissingReading)
            continue;
        // Centres an 8-pixel box on the reading: the first blue point (20, 62) gives a box
        // starting at (16, 58).
        const QRect mark(ExampleX[i] - 4, ys[i] - 4, 8, 8);
        if (square)
            painter.drawRect(mark);
        else
            painter.drawEllipse(mark);
    }

    // The missing reading's label, above where its point would be.
    const int middle = (before.y() + after.y()) / 2;
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    // The label hangs above the midpoint of the gap. For blue, the neighbours at 56 and 34 give a
    // middle of 45, so the text box starts at y 19 and is 14 high, clear of the bridge.
    painter.drawText(QRect(ExampleX[MissingReading] - 20, middle - 26, 40, 14), Qt::AlignCenter,
                     QStringLiteral("欠測"));
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    // A short dotted tick leads from the label towards the gap, for blue from y 33 to 39.
    painter.drawLine(ExampleX[MissingReading], middle - 12, ExampleX[MissingReading], middle - 6);
}

} // namespace

frmRefConnectLine::frmRefConnectLine(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("グラフ描画設定"));
    setModal(true);

    auto* frame = new QGroupBox(QStringLiteral("空白(欠測値)の描画"), this);
    auto* halves = new QGridLayout(frame);
    const auto addHalf = [&](int column, const QString& heading, bool join, const char* name) {
        halves->addWidget(new QLabel(heading, frame), 0, column);
        auto* picture = new QLabel(frame);
        picture->setObjectName(QString::fromLatin1(name));
        picture->setPixmap(QPixmap::fromImage(ExamplePicture(join)));
        picture->setFrameShape(QFrame::Box);
        halves->addWidget(picture, 1, column);
    };
    addHalf(0, QStringLiteral("■ 線をつなぐ"), true, "PictureJoin");
    addHalf(1, QStringLiteral("■ 線をつながない"), false, "PictureBreak");

    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("CommandClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("データ入力シートの値が空白(欠測値)の場合のグラフ描画方法です。"), this));
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QImage frmRefConnectLine::ExamplePicture(bool joinAcrossBlank)
{
    QImage image(200, 150, QImage::Format_RGB32);
    // A new QImage of this size holds undefined pixels, so it is filled before anything is
    // painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The axes of a small graph.
    painter.setPen(QPen(Qt::darkGray, 1));
    // The axes leave room for all readings, which lie between x 20 and 170 and between y 34 and
    // 122.
    painter.drawLine(8, 140, 192, 140);
    painter.drawLine(8, 8, 8, 140);
    // The series occupy separate bands, blue at y 34 to 62 and red at 96 to 122, so the red label
    // fits between them.
    DrawExampleSeries(painter, BlueY, QColor(0, 0, 255), true, joinAcrossBlank);
    DrawExampleSeries(painter, RedY, QColor(255, 0, 0), false, joinAcrossBlank);
    return image;
}
