// The grid's whole-table operations: the user sort by a header click and the
// copy of the table with its headers.
#include "platform/grid/SpreadGrid.h"

#include "platform/grid/detail/SpreadHeaderView.h"
#include "platform/grid/detail/SpreadView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace {

// A cell as a spreadsheet reads it from TAB-separated text.
QString TableCell(const QString& text)
{
    if (!text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n') && !text.startsWith(u'"'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

void SpreadGrid::SetColUserSortable(int32_t col, bool sortable)
{
    if (!sortable)
        m_sortNextAscending.remove(col);
    else if (!m_sortNextAscending.contains(col))
        m_sortNextAscending.insert(col, true);
}

bool SpreadGrid::ColUserSortable(int32_t col) const
{
    return m_sortNextAscending.contains(col);
}

bool SpreadGrid::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        || m_sortNextAscending.isEmpty() || watched != m_view->horizontalHeader()->viewport())
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int32_t col = m_view->horizontalHeader()->logicalIndexAt(mouse->position().toPoint()) + 1;
    const auto it = m_sortNextAscending.find(col);
    if (it == m_sortNextAscending.end())
        return QWidget::eventFilter(watched, event);
    // A double click sorts once, at its first press.
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        emit Click(col, 0);
        const bool ascending = *it;
        *it = !ascending;
        UserSort(col, ascending);
    }
    return true;
}

void SpreadGrid::UserSort(int32_t col, bool ascending)
{
    if (col < 1 || col > MaxCols())
        return;
    emit BeforeUserSort(col);
    m_model->SortRows(col, ascending);
    if (ColHeader()->IsPlain())
        ColHeader()->setSortIndicator(col - 1, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit AfterUserSort(col);
}

QString SpreadGrid::TableClip() const
{
    // Hidden on purpose, not merely because the grid is not shown yet.
    const bool withRowHeaders = !m_view->verticalHeader()->isHidden();
    QString text;
    const auto endRow = [&text] { text += QStringLiteral("\r\n"); };
    for (int headerRow = 0; headerRow < ColHeaderRows(); ++headerRow) {
        QStringList cells;
        if (withRowHeaders)
            cells << QString();
        for (int32_t c = 1; c <= MaxCols(); ++c) {
            // A joined header cell is read once, at its first column and row.
            const SpreadHeaderView::Cell cell = ColHeader()->CellAt(c - 1, headerRow);
            const bool first = cell.section == c - 1 && cell.row == headerRow;
            cells << TableCell(first ? ColHeaderText(c, headerRow) : QString());
        }
        text += cells.join(u'\t');
        endRow();
    }
    for (int32_t r = 1; r <= MaxRows(); ++r) {
        QStringList cells;
        if (withRowHeaders)
            cells << TableCell(m_model->headerData(r - 1, Qt::Vertical, Qt::DisplayRole).toString());
        for (int32_t c = 1; c <= MaxCols(); ++c)
            cells << TableCell(m_model->Text(c, r));
        text += cells.join(u'\t');
        endRow();
    }
    return text;
}

void SpreadGrid::CopyTable()
{
    QGuiApplication::clipboard()->setText(TableClip());
}
