#pragma once

#include <QString>

#include <cstdint>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

// The list controls of the item pickers, filled from the open site
// (ItemModule in files/ for the lists themselves).
namespace ItemModule {

// The kind filter: all, instruments, weather, then one entry per kind; every
// entry shown when the list drops down; entry 0 selected.
void SetKindFilterCombo(QComboBox* combo);

// One row per item of the open site that the filter's entry and the
// coordinate filter (see ItemModule::SiteItems) let through: the item's name
// with the kind's icon, and the kind's name in the second column.
void FillItemListView(const QComboBox* filter, QTreeWidget* list, int16_t coordType);

// A row of that kind and name for a list of the two columns, in no list yet.
QTreeWidgetItem* ItemRow(int kind, const QString& name);

// Appends a row of that kind and name to a list of the two columns.
void AddItemRow(QTreeWidget* list, int kind, const QString& name);

} // namespace ItemModule
