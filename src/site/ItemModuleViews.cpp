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

void AddItemRow(QTreeWidget* list, int kind, const QString& name)
{
    auto* row = new QTreeWidgetItem(list, {name, GenbaModule::GetKindName(kind)});
    row->setIcon(0, ItemIcons::Icon(GetKindIconNo(kind)));
}

void FillItemListView(const QComboBox* filter, QTreeWidget* list, int16_t coordType)
{
    list->clear();
    const int entry = filter->currentIndex();
    for (const ItemRef& item : SiteItems(coordType))
        if (KindFilterShows(entry, item.Kind))
            AddItemRow(list, item.Kind, item.Name);
}

} // namespace ItemModule
