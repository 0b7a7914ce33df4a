#include "app/mainframe/ShownRowsTreeWidget.h"

#include <QEvent>
#include <QHeaderView>

#include <algorithm>

ShownRowsTreeWidget::ShownRowsTreeWidget(QWidget* parent) : QTreeWidget(parent)
{
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    // The rows on screen alone; Qt would lay out up to a thousand around them.
    header()->setResizeContentsPrecision(0);
    const QAbstractItemModel* rows = model();
    connect(rows, &QAbstractItemModel::dataChanged, this, &ShownRowsTreeWidget::RowsChanged);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &ShownRowsTreeWidget::RowsChanged);
    connect(rows, &QAbstractItemModel::modelReset, this, &ShownRowsTreeWidget::RowsChanged);
    connect(rows, &QAbstractItemModel::layoutChanged, this, &ShownRowsTreeWidget::RowsChanged);
    connect(this, &QTreeView::collapsed, this, &ShownRowsTreeWidget::RowsChanged);
}

ShownRowsTreeWidget::~ShownRowsTreeWidget()
{
    // The rows go after this part of the tree: their last signals must not reach it.
    disconnect(model(), nullptr, this, nullptr);
}

int ShownRowsTreeWidget::sizeHintForColumn(int column) const
{
    const int shown = QTreeWidget::sizeHintForColumn(column);
    // Before the tree is on screen no row is shown yet: nothing is kept.
    if (!viewport()->isVisible())
        return shown;
    widest_ = std::max(widest_, shown);
    return widest_ > 0 ? widest_ : shown;
}

void ShownRowsTreeWidget::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    // Rows that came into view may be wider than the column.
    if (dy != 0)
        header()->resizeSections(QHeaderView::ResizeToContents);
}

void ShownRowsTreeWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        widest_ = 0;
    QTreeWidget::changeEvent(event);
}

void ShownRowsTreeWidget::RowsChanged()
{
    widest_ = 0;
    // Measured again as the rows on screen are now; Qt sizes the column only
    // after some of these changes.
    header()->resizeSections(QHeaderView::ResizeToContents);
}
