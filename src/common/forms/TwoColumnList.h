#pragma once

#include <QAbstractItemView>
#include <QSize>
#include <QStringList>

class QTreeWidget;

namespace FormModule {

// A read-only list of rows with two columns, the first taking the width the
// second leaves, named like the form's control.
QTreeWidget* TwoColumnList(QWidget* parent, const char* name, const QStringList& headings,
                           QAbstractItemView::SelectionMode selection, QSize minimumSize);

} // namespace FormModule
