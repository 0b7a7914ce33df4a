/*
 * Draws a column header of several rows on top of QHeaderView, which still handles the sections,
 * their widths and clicks. Texts and spans are held by row, and CellAt resolves a position to the
 * cell covering it; measuring and painting both go through it, so they agree on what is joined.
 * sizeHint asks for the height the texts need, RowEdges shares out the height really given, and
 * paintEvent draws the cells between those edges. One row without spans is left to the base class.
 */
#include "platform/grid/detail/SpreadHeaderView.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

SpreadHeaderView::SpreadHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    // QTableView turns these two on for the header it makes itself; a header put in its place has
    // to do so on its own.
    setSectionsClickable(true);
    setHighlightSections(true);
}

// At least one row is kept, so m_rows.front() in IsPlain is valid. Dropped rows lose their texts
// and spans, but a span in a kept row keeps its old row count, which is why PaintCell limits the
// bottom edge to Rows().
void SpreadHeaderView::SetRows(int rows)
{
    m_rows.resize(size_t(std::max(rows, 1)));
    updateGeometry();
    viewport()->update();
}

// Row 0 is refused because its text comes from the model. The section has no upper check here;
// Text gives nothing for it until the model has that many sections.
void SpreadHeaderView::SetText(int section, int row, const QString& text)
{
    if (row < 1 || row >= Rows() || section < 0)
        return;
    m_rows[size_t(row)].texts.insert(section, text);
    viewport()->update();
}

QString SpreadHeaderView::Text(int section, int row) const
{
    if (row < 0 || row >= Rows() || section < 0 || section >= count())
        return {};
    if (row == 0)
        return model() ? model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    return m_rows[size_t(row)].texts.value(section);
}

// A second span from the same first section and row replaces the earlier one. The row count is cut
// to the rows that exist, the section count is taken as given.
void SpreadHeaderView::AddSpan(int section, int row, int sections, int rows)
{
    if (row < 0 || row >= Rows() || section < 0 || sections < 1 || rows < 1)
        return;
    m_rows[size_t(row)].spans[section] = Span{sections, std::min(rows, Rows() - row)};
    viewport()->update();
}

void SpreadHeaderView::ClearCells()
{
    for (Row& row : m_rows) {
        row.spans.clear();
        row.texts.clear();
    }
    viewport()->update();
}

SpreadHeaderView::Cell SpreadHeaderView::CellAt(int section, int row) const
{
    if (row < 0 || row >= Rows())
        return {section, row, 1, 1};
    // A span from a row above may reach down into this one.
    for (int r = row; r >= 0; --r) {
        const std::map<int, Span>& spans = m_rows[size_t(r)].spans;
        // upper_bound finds the first span starting after the section, so the one before it is the
        // last that can cover it. With spans at 2 (three sections) and 7, section 4 steps back
        // from 7 to 2, and 4 < 2 + 3 makes it part of that cell.
        auto it = spans.upper_bound(section);
        if (it == spans.begin())
            continue;
        --it;
        if (section < it->first + it->second.sections && r + it->second.rows > row)
            return {it->first, r, it->second.sections, it->second.rows};
    }
    return {section, row, 1, 1};
}

bool SpreadHeaderView::IsPlain() const
{
    return Rows() == 1 && m_rows.front().spans.empty();
}

namespace {

// A line break in a header text is CR LF, as the grid's texts have it.
QString ShownText(QString text)
{
    // The pair goes first; otherwise CR LF would become two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

int LineCount(const QString& text)
{
    return int(ShownText(text).count(u'\n')) + 1;
}

} // namespace

int SpreadHeaderView::RowLines(int row) const
{
    int lines = 1;
    for (int section = 0; section < count(); ++section) {
        const Cell cell = CellAt(section, row);
        // Cells over several rows are left out, as their lines do not belong to one row; a joined
        // cell counts once, at its first section.
        if (cell.row == row && cell.rows == 1 && cell.section == section)
            lines = std::max(lines, LineCount(Text(section, row)));
    }
    return lines;
}

std::vector<int> SpreadHeaderView::RowEdges() const
{
    const int lineHeight = fontMetrics().height();
    std::vector<int> wanted;
    int total = 0;
    for (int row = 0; row < Rows(); ++row) {
        wanted.push_back(RowLines(row) * lineHeight + 6);
        total += wanted.back();
    }
    std::vector<int> edges{0};
    const int height = std::max(1, viewport()->height());
    int sum = 0;
    for (int w : wanted) {
        sum += w;
        // Scaling the running sum rather than each row keeps rounding from adding up, and the last
        // edge lands exactly on the height. Rows wanting 20 and 34 in a height of 108 give the
        // edges 0, 40 and 108.
        edges.push_back(int(qint64(sum) * height / std::max(1, total)));
    }
    return edges;
}

QSize SpreadHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    if (IsPlain())
        return size;
    const int lineHeight = fontMetrics().height();
    int height = 0;
    for (int row = 0; row < Rows(); ++row)
        height += RowLines(row) * lineHeight + 6;
    // Spanning cells of more lines than the rows they cover give the rows more.
    for (int row = 0; row < Rows(); ++row)
        for (int section = 0; section < count(); ++section) {
            const Cell cell = CellAt(section, row);
            if (cell.row == row && cell.section == section && cell.rows == Rows())
                height = std::max(height, LineCount(Text(section, row)) * lineHeight + 6);
        }
    size.setHeight(std::max(height, (lineHeight + 6) * Rows()));
    return size;
}

void SpreadHeaderView::PaintCell(QPainter& painter, const Cell& cell, const std::vector<int>& edges) const
{
    const int last = cell.section + cell.sections - 1;
    const int left = sectionViewportPosition(cell.section);
    const int right = sectionViewportPosition(last) + sectionSize(last);
    const int top = edges[size_t(cell.row)];
    const int bottom = edges[size_t(std::min(cell.row + cell.rows, Rows()))];
    const QRect rect(left, top, right - left, bottom - top);
    painter.fillRect(rect, m_shade.isValid() ? m_shade : palette().button().color());
    // A cell draws its right and bottom lines only; the neighbours' lines close the other two
    // sides.
    painter.setPen(Qt::gray);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.setPen(palette().buttonText().color());
    // A cell over several header rows breaks a text too wide for it into lines.
    const int flags = Qt::AlignCenter | (cell.rows > 1 ? Qt::TextWordWrap : 0);
    painter.drawText(rect.adjusted(1, 0, -1, 0), flags, ShownText(Text(cell.section, cell.row)));
}

void SpreadHeaderView::paintEvent(QPaintEvent* event)
{
    if (IsPlain() || count() == 0) {
        QHeaderView::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    const std::vector<int> edges = RowEdges();
    int first = logicalIndexAt(event->rect().left());
    int last = logicalIndexAt(event->rect().right());
    // logicalIndexAt gives -1 where there is no section, such as right of the last one; the range
    // then runs to that end of the header.
    if (first < 0)
        first = 0;
    if (last < 0)
        last = count() - 1;
    for (int row = 0; row < Rows(); ++row) {
        for (int section = first; section <= last;) {
            const Cell cell = CellAt(section, row);
            // A cell reaching down from the row above was drawn whole with it.
            if (cell.row == row && !isSectionHidden(cell.section))
                PaintCell(painter, cell, edges);
            // Steps past the whole cell, also when it was not drawn here. If the exposed area
            // starts inside a span, CellAt goes back to its first section, so the cell is drawn
            // whole and the clip cuts it.
            section = cell.section + cell.sections;
        }
    }
}
