/*
 * Carries out three menu commands of the main frame: two add data from a file the user picks, and
 * one converts the selected item to daily data. Connect binds them to handlers that read the
 * tree's selection at the moment of the click, not when the menu is set up. A handler whose work
 * succeeds ends in ItemsAdded, which marks the data as changed and rebuilds the tree; one that is
 * cancelled or has nothing to work on skips that step.
 */
#include "app/mainframe/DataWorkCommands.h"

#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "app/startup/XmlSheetImport.h"
#include "exchange/derived/DataConvertDay.h"
#include "exchange/derived/FileImpoter.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStringList>
#include <QTreeWidget>

#include <array>

namespace DataWorkCommands {

namespace {

// The kinds of the data-file dialog's filter entries, in their order.
constexpr std::array<int16_t, 18> FilterKinds = {KindWater, KindInclino,  KindDist,      KindStratum,   KindTilt,
                                                 KindExpand, KindGps,     KindClinoPole, KindAnchorLdm, KindFlowMeter,
                                                 KindOther,  KindRain,    KindSnow,      KindMeltSnow,  KindTemperat,
                                                 KindGraph,  KindPlane,   KindCross};

QString FilterEntry(int16_t kind)
{
    // The star is joined straight to the extension, so an extension ".abc" gives the pattern
    // "(*.abc)".
    return GenbaModule::GetKindName(kind) + QStringLiteral(" (*") + GenbaModule::GetKindExt(kind) +
           QLatin1Char(')');
}

// The kind of the selected folder; -1 for the root, a leaf or nothing.
int SelectedFolderKind(const MainFrame& frame)
{
    const QTreeWidgetItem* node = frame.Tree().GenbaTreeView->currentItem();
    return GenbaTreeKey::KindOfFolderKey(node ? PicExplorer::NodeKey(node) : QString()).value_or(-1);
}

QString AskDataFileName(MainFrame& frame, int kind)
{
    QFileDialog picker(&frame, QStringLiteral("データファイルを開く"));
    picker.setObjectName(QStringLiteral("DataFileDialog"));
    picker.setOption(QFileDialog::DontUseNativeDialog, true);
    picker.setOption(QFileDialog::ReadOnly, true);
    picker.setFileMode(QFileDialog::ExistingFile);
    QStringList filters;
    for (int16_t k : FilterKinds)
        filters << FilterEntry(k);
    picker.setNameFilters(filters);
    // The index counts from 1: KindGps has 7 and selects filters.at(6). At 0 the dialog stays on
    // its first entry.
    if (const int index = KindFilterIndex(kind); index > 0)
        picker.selectNameFilter(filters.at(index - 1));
    // A reference to the folder XmlSheetImport holds, so the assignment after a pick sets where
    // the next dialog starts; a cancelled one leaves it as it was.
    QString& folder = XmlSheetImport::LastFolder();
    if (!folder.isEmpty())
        picker.setDirectory(folder);
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return {};
    const QString path = picker.selectedFiles().constFirst();
    folder = QFileInfo(path).absolutePath();
    return path;
}

void ItemsAdded(MainFrame& frame)
{
    GenbaModule::SetGenbaChanged();
    frame.Tree().SetGenbaTree();
}

void AddFromFile(MainFrame& frame)
{
    const QString path = AskDataFileName(frame, SelectedFolderKind(frame));
    if (!path.isEmpty() && FileImpoter::AddFromFile(&frame, path))
        ItemsAdded(frame);
}

void ConvertSelectedToDaily(MainFrame& frame)
{
    const QTreeWidgetItem* node = frame.Tree().GenbaTreeView->currentItem();
    const int16_t kind = MainMenus::GetSelectedKind(frame.Tree());
    if (!node || kind < 0)
        return;
    const QString name = node->text(0);
    // A selection can have a kind without being an item; text that names no item of that kind
    // stops here, before the dialog opens.
    if (GenbaModule::FindItemIndex(kind, name, false) < 0)
        return;
    DataConvertDay dialog(&frame);
    if (dialog.ShowForm(kind, name))
        ItemsAdded(frame);
}

} // namespace

// Counted from 1 so that 0 can mean no entry: KindWater gives 1, KindCross 18, and the -1 of an
// unsuitable selection 0.
int KindFilterIndex(int kind)
{
    for (size_t i = 0; i < FilterKinds.size(); ++i)
        if (FilterKinds[i] == kind)
            return int(i) + 1;
    return 0;
}

void Connect(MainFrame& frame)
{
    MainMenus& menus = frame.Menus();
    // The handlers keep this pointer, so the frame must live as long as the menu connections do.
    MainFrame* window = &frame;
    menus.Connect(QStringLiteral("mnuPopupDataWork_Day"), [window] { ConvertSelectedToDaily(*window); });
    menus.Connect(QStringLiteral("mnuPopupAddFromFile"), [window] { AddFromFile(*window); });
    menus.Connect(QStringLiteral("mnuDataNewFromFile"), [window] { AddFromFile(*window); });
    // A command disabled for the selection says why in its tip.
    menus.PopupTree()->setToolTipsVisible(true);
}

} // namespace DataWorkCommands
