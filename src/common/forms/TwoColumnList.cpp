#include "common/forms/TwoColumnList.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace FormModule {

QTreeWidget* TwoColumnList(QWidget* parent, const char* name, const QStringList& headings,
                           QAbstractItemView::SelectionMode selection, QSize minimumSize)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setHeaderLabels(headings);
    list->setRootIsDecorated(false);
    list->setSelectionMode(selection);
    list->setAllColumnsShowFocus(true);
    list->setUniformRowHeights(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list->setMinimumSize(minimumSize);
    return list;
}

} // namespace FormModule
