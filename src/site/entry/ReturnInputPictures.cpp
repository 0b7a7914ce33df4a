/*
 * Builds and paints the small example grids that show which cells Return visits in turn.
 * IllustrationOf turns a window kind and an option into column headings and an ordered list of
 * cells, and Draw turns that data into a pixmap without knowing the kind. The helpers in the
 * unnamed namespace produce the visit orders, and nothing is kept between calls. Column numbers in
 * the visits must lie within the headings, because Draw uses them unchecked to look up the column
 * edges.
 */
#include "site/entry/ReturnInputPictures.h"

#include "common/SpreadConst.h"
#include "site/entry/EntryWindowKind.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Every cell of columns [first, last] of the rows in turn, left to right.
std::vector<QPoint> AlongRows(int first, int last, int rows)
{
    std::vector<QPoint> visits;
    for (int r = 0; r < rows; ++r)
        for (int c = first; c <= last; ++c)
            visits.emplace_back(c, r);
    return visits;
}

std::vector<QPoint> DownColumn(int col, int rows)
{
    return AlongRows(col, col, rows);
}

// A date grid: the first row is typed whole, later rows start at the day.
std::vector<QPoint> AcrossDates(int dayCol, int lastCol, int rows)
{
    // With dayCol 2, lastCol 4 and 3 rows this gives (0,0) to (4,0), then (2,1) to (4,1) and (2,2)
    // to (4,2): 5 + 3 + 3 = 11 visits.
    std::vector<QPoint> visits = AlongRows(0, lastCol, 1);
    for (int r = 1; r < rows; ++r)
        for (int c = dayCol; c <= lastCol; ++c)
            visits.emplace_back(c, r);
    return visits;
}

QStringList Headings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

// The head of an arrow at `to` coming from `from`.
void DrawArrowHead(QPainter& painter, const QPointF& from, const QPointF& to)
{
    // Runs backwards, from the tip to the tail, so that its angle is the direction in which the
    // two barbs open.
    const QLineF line(to, from);
    if (line.length() < 1)
        return;
    const double size = 5.5;
    // Screen y grows downwards, so dy is negated here and the sines are negated again below. For
    // an arrow pointing right the barbs end about 5 pixels left of the tip, 2.4 above and below
    // it.
    const double angle = std::atan2(-line.dy(), line.dx());
    const double spread = 0.45;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to + QPointF(std::cos(angle + spread) * size, -std::sin(angle + spread) * size));
    head.lineTo(to + QPointF(std::cos(angle - spread) * size, -std::sin(angle - spread) * size));
    head.closeSubpath();
    // Takes the colour of the current pen, so the caller sets the pen first.
    painter.fillPath(head, painter.pen().color());
}

} // namespace

namespace ReturnInputPictures {

int OptionCount(int16_t kind)
{
    return kind == EntryWindowInclino || kind == EntryWindowDist ? 3 : 2;
}

Illustration IllustrationOf(int16_t kind, int option)
{
    Illustration picture;
    switch (kind) {
    case EntryWindowInclino:
    case EntryWindowDist: {
        picture.Headings = kind == EntryWindowInclino ? Headings({"深度", "X0", "X180", "Y0", "Y180"})
                                                      : Headings({"深度", "XN", "XR", "YN", "YR"});
        if (option == 0) {
            picture.Visits = DownColumn(1, picture.Rows);
        } else if (option == 1) {
            // The X pair first, row after row; the Y pair goes the same way.
            picture.Visits = AlongRows(1, 2, picture.Rows);
        } else {
            // Two full rows and the first cell of the third, 4 + 4 + 1 = 9 visits; the last one
            // shows that the order wraps on to the next row.
            picture.Visits = AlongRows(1, 4, 2);
            picture.Visits.emplace_back(1, 2);
        }
        break;
    }
    case EntryWindowStratum:
        picture.Headings = Headings({"深度", "観測値"});
        // Option 1 includes the depth column here, unlike the five-column grids above, where the
        // visits start at column 1.
        picture.Visits = option == 0 ? DownColumn(1, picture.Rows) : AlongRows(0, 1, picture.Rows);
        break;
    case EntryWindowTilt:
        picture.Headings = Headings({"年", "月", "日", "N-S", "E-W"});
        picture.Visits = option == 0 ? DownColumn(3, picture.Rows) : AcrossDates(2, 4, picture.Rows);
        break;
    default:
        picture.Headings = Headings({"年", "月", "日", "観測値"});
        picture.Visits = option == 0 ? DownColumn(3, picture.Rows) : AcrossDates(2, 3, picture.Rows);
        break;
    }
    return picture;
}

QPixmap Draw(const Illustration& illustration, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int cols = int(illustration.Headings.size());
    // left[c] is the left edge of column c and left[cols] the right edge of the last, hence one
    // entry more than there are columns.
    std::vector<int> left(size_t(cols) + 1, 0);
    for (int c = 0; c < cols; ++c) {
        const int text = std::max(metrics.horizontalAdvance(illustration.Headings[c]),
                                  metrics.horizontalAdvance(QStringLiteral("000")));
        left[size_t(c) + 1] = left[size_t(c)] + text + 14;
    }
    // Tall enough for an arrow between two numbered cells of one column.
    const int rowHeight = metrics.height() + 18;
    // The heading takes one row of its own; the extra pixel each way holds the closing grid line.
    QPixmap pixmap(left.back() + 1, rowHeight * (illustration.Rows + 1) + 1);
    pixmap.fill(Qt::white);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    auto cell = [&](int col, int row) {
        return QRect(left[size_t(col)], rowHeight * (row + 1), left[size_t(col) + 1] - left[size_t(col)], rowHeight);
    };
    for (int c = 0; c < cols; ++c)
        painter.fillRect(QRect(left[size_t(c)], 0, left[size_t(c) + 1] - left[size_t(c)], rowHeight), SpreadConst::HeadingColor);
    // The fills come before the grid lines, which they would otherwise cover.
    for (const QPoint& v : illustration.Visits)
        painter.fillRect(cell(v.x(), v.y()), QColor(255, 255, 205));
    // The half-pixel offsets put the lines on pixel centres; without them antialiasing would smear
    // each line over two pixels.
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    for (int c = 0; c <= cols; ++c)
        painter.drawLine(QPointF(left[size_t(c)] + 0.5, 0), QPointF(left[size_t(c)] + 0.5, pixmap.height()));
    for (int r = 0; r <= illustration.Rows + 1; ++r)
        painter.drawLine(QPointF(0, rowHeight * r + 0.5), QPointF(pixmap.width(), rowHeight * r + 0.5));
    painter.setPen(Qt::black);
    for (int c = 0; c < cols; ++c)
        painter.drawText(QRect(left[size_t(c)], 0, left[size_t(c) + 1] - left[size_t(c)], rowHeight), Qt::AlignCenter,
                         illustration.Headings[c]);

    // The order of the visits, and arrows from each cell to the next; a jump
    // to the next row is dashed.
    painter.setPen(QColor(0, 0, 170));
    for (size_t i = 0; i < illustration.Visits.size(); ++i) {
        const QPoint& v = illustration.Visits[i];
        painter.drawText(cell(v.x(), v.y()), Qt::AlignCenter, QString::number(i + 1));
    }
    // Arrows stop this far from both cell centres to keep the numbers readable. At a font height
    // of 16 the clearance is 10 and rows are 34 apart, which leaves a vertical arrow of 14 pixels.
    const double clearance = metrics.height() / 2.0 + 2;
    for (size_t i = 1; i < illustration.Visits.size(); ++i) {
        const QPoint& a = illustration.Visits[i - 1];
        const QPoint& b = illustration.Visits[i];
        const QPointF from = QRectF(cell(a.x(), a.y())).center();
        const QPointF to = QRectF(cell(b.x(), b.y())).center();
        const QLineF line(from, to);
        const double length = line.length();
        // Nothing would be left of the arrow. This also keeps a zero length out of the division
        // below.
        if (length <= 2 * clearance)
            continue;
        const QPointF step = (to - from) / length * clearance;
        // Only a move that changes both row and column counts as a jump: (4,0) to (2,1) is dashed,
        // (3,0) to (3,1) is solid.
        const bool jump = b.y() != a.y() && b.x() != a.x();
        QPen pen(QColor(220, 0, 0), 1.6, jump ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.drawLine(from + step, to - step);
        painter.setPen(QPen(QColor(220, 0, 0), 1.6));
        DrawArrowHead(painter, from + step, to - step);
    }
    return pixmap;
}

} // namespace ReturnInputPictures
