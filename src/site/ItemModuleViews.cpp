#include "site/ItemModuleViews.h"

#include "common/ApiWindow.h"
#include "files/GenbaModule.h"
#include "files/ItemModule.h"
#include "site/ItemIcons.h"

#include <QComboBox>
#include <QTreeWidget>

namespace ItemModule {

void SetKindFilterCombo(QComboBox* combo)
{
    combo->clear();
    combo->addItems(KindFilterTexts());
    ApiWindow::SetComboDropHeight(combo, -1);
    combo->setCurrentIndex(0);
}

QTreeWidgetItem* ItemRow(int kind, const QString& name)
{
    auto* row = new QTreeWidgetItem(QStringList{name, GenbaModule::GetKindName(kind)});
    row->setIcon(0, ItemIcons::Icon(GetKindIconNo(kind)));
    return row;
}

void AddItemRow(QTreeWidget* list, int kind, const QString& name)
{
    list->addTopLevelItem(ItemRow(kind, name));
}

void FillItemListView(const QComboBox* filter, QTreeWidget* list, int16_t coordType)
{
    list->clear();
    const int entry = filter->currentIndex();
    QList<QTreeWidgetItem*> rows;
    for (const ItemRef& item : SiteItems(coordType))
        if (KindFilterShows(entry, item.Kind))
            rows.append(ItemRow(item.Kind, item.Name));
    // In one insertion: the list lays itself out once, not once per row.
    list->addTopLevelItems(rows);
}

} // namespace ItemModule
