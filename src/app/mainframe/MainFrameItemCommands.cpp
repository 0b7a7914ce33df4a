// The main window's commands on the item selected in the site tree (its
// settings, its deletion, opening it) and the site commands that need no
// selection: the water-level list, the time line, references to another site,
// the site information, the correction-coefficient registry and showing or
// hiding the data list.
#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "app/startup/InclinoHoseiComposition.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "exchange/planview/PlaneMarkSetting.h"
#include "exchange/planview/SelectJpCoordForm.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WetModule.h"
#include "platform/MessageBoxes.h"
#include "site/CoefRegListForm.h"
#include "site/GenbaOtherForm.h"
#include "site/GenbaPropertyForm.h"
#include "site/InstModuleDelete.h"
#include "site/InstPropertyForm.h"
#include "site/OpenSite.h"
#include "site/SiteDialogs.h"
#include "site/TimeLineForm.h"

#include <QAction>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <optional>

namespace {

// Toolbar1's check button that follows the data list.
constexpr int ExplorerButton = 6;

// The selected leaf: the item's name and its kind; nothing for the root, a
// folder or no selection.
struct SelectedLeaf {
    QTreeWidgetItem* node;
    int16_t kind;
    QString name;
};

std::optional<SelectedLeaf> FindSelectedLeaf(const PicExplorer& tree)
{
    QTreeWidgetItem* node = tree.GenbaTreeView->currentItem();
    if (!node || !node->parent() || node->childCount() > 0)
        return std::nullopt;
    const std::optional<int> kind = GenbaTreeKey::KindOfFolderKey(PicExplorer::NodeKey(node->parent()));
    if (!kind)
        return std::nullopt;
    return SelectedLeaf{node, int16_t(*kind), node->text(0)};
}

// A property dialog of a kind built elsewhere; the leaf takes the new name after OK.
void ShowHookedProperty(QWidget* owner, const std::function<void(QWidget*, SiteDialogs::ItemPropertyCall&)>& dialog,
                        const SelectedLeaf& leaf)
{
    if (!dialog)
        return;
    SiteDialogs::ItemPropertyCall call{.flg = 0, .Kind = leaf.kind, .InfoName = leaf.name};
    dialog(owner, call);
    if (call.UnloadFlg != 0)
        leaf.node->setText(0, call.InfoName);
}

} // namespace

void MainFrame::ConnectItemCommands()
{
    MainMenus& menus = *menus_;
    menus.Connect(QStringLiteral("mnuDataSet"), [this] { mnuDataSet_Click(); });
    menus.Connect(QStringLiteral("mnuDataDelete"), [this] { mnuDataDelete_Click(); });
    menus.Connect(QStringLiteral("mnuDataEdit"), [this] { mnuDataEdit_Click(); });
    menus.Connect(QStringLiteral("mnuDataView"), [this] { mnuDataView_Click(); });
    menus.Connect(QStringLiteral("mnuDataPrintWaterList"), [this] { mnuDataPrintWaterList_Click(); });
    menus.Connect(QStringLiteral("mnuTimeLine"), [this] { mnuTimeLine_Click(); });
    menus.Connect(QStringLiteral("mnuDataReference"), [this] { mnuDataReference_Click(); });
    menus.Connect(QStringLiteral("mnuGenbaInfo"), [this] { mnuGenbaInfo_Click(); });
    menus.Connect(QStringLiteral("mnuGenbaExplorer"), [this] { mnuGenbaExplorer_Click(); });
    menus.Connect(QStringLiteral("mnuDataCoefReg"), [this] { mnuDataCoefReg_Click(); });
    menus.Connect(QStringLiteral("mnuEditInclinoHosei"), [this] {
        InclinoHoseiComposition::EditDeviationLibrary(this);
        FocusIfEnabled();
    });
    // The site's plane-coordinate zone and plan-view marks; their OK marks the site changed.
    menus.Connect(QStringLiteral("mnuSelectJpCoordNo"), [this] {
        SelectJpCoordForm::SelectSiteZone(this);
        FocusIfEnabled();
    });
    menus.Connect(QStringLiteral("mnuEditPlaneMark"), [this] {
        PlaneMarkSetting::EditSiteMarks(this);
        FocusIfEnabled();
    });
}

void MainFrame::FocusIfEnabled()
{
    if (isEnabled()) {
        activateWindow();
        setFocus();
    }
}

void MainFrame::mnuDataSet_Click()
{
    const std::optional<SelectedLeaf> leaf = FindSelectedLeaf(*PicExplorer_);
    if (!leaf)
        return;
    const PicExplorer& tree = *PicExplorer_;
    switch (leaf->kind) {
    case KindWater:
    case KindInclino:
    case KindDist:
    case KindStratum:
    case KindTilt:
    case KindExpand:
    case KindGps:
    case KindOther:
    case KindClinoPole:
    case KindAnchorLdm:
    case KindFlowMeter: {
        InstPropertyForm form(this);
        form.flg = 0;
        form.Kind = leaf->kind;
        form.InfoName = leaf->name;
        form.exec();
        if (form.UnloadFlg == 0)
            break;
        // A pair is renamed together; the dialog reports the borehole
        // instrument's kind for a paired water level.
        if (form.opIndex3 == 0 && leaf->kind == KindWater)
            tree.RenameLeaf(form.Kind, leaf->name, form.InfoName);
        else if (form.opIndex3 == 0 && IsBoreholeKind(leaf->kind))
            tree.RenameLeaf(KindWater, leaf->name, form.InfoName);
        leaf->node->setText(0, form.InfoName);
        break;
    }
    case KindRain:
    case KindSnow:
    case KindMeltSnow:
    case KindTemperat:
        ShowHookedProperty(this, SiteDialogs::ShowWetPropertyForm, *leaf);
        break;
    case KindGraph: {
        // The settings wizard gives the leaf and the sheet's window the new name itself.
        if (!DrawCol)
            break;
        // The settings read the body themselves and tell why one cannot be read.
        const int32_t i = DrawCol->GetIdFromName(leaf->name, false);
        if (i == -1)
            break;
        if (CDrawInfo* sheet = DrawCol->Item(i); sheet && sheet->ShowProperty(1))
            GenbaModule::SetGraphNameList();
        break;
    }
    case KindPlane:
        ShowHookedProperty(this, SiteDialogs::ShowPlanePropertyForm, *leaf);
        break;
    case KindCross:
        ShowHookedProperty(this, SiteDialogs::ShowCrossPropertyForm, *leaf);
        break;
    default:
        break;
    }
    FocusIfEnabled();
}

std::optional<bool> MainFrame::DeleteWaterItem(const QString& name)
{
    // Told rather than passed over: the leaf stays while its item is in the
    // site, and the user learns why nothing happened.
    const int32_t i = InstModule::FindForDeletion(KindWater, name);
    if (i < 0)
        return std::nullopt;
    const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(i)];
    const int16_t owner = record.OwnerKind;
    // An owner kind that is no borehole instrument cannot be a partner.
    if (record.Header.WaterObserve == 0 || !IsBoreholeKind(owner))
        return InstModule::DeleteInst(KindWater, name, 0);
    const int32_t r = PicExplorer_->SearthTreeNodes(owner, name);
    if (r == -1)
        return InstModule::DeleteInst(KindWater, name, PicExplorer_->SearthTreeNodes(KindWater, name));
    PicExplorer_->GenbaTreeView->setCurrentItem(PicExplorer_->Node(r));
    return InstModule::DeleteInst(owner, name, r);
}

bool MainFrame::DeleteSheet(const QString& name)
{
    const QString question = QStringLiteral("グラフ「") + name + QStringLiteral("」を削除します。よろしいですか？");
    if (MessageBoxes::Show(this, question, MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel,
                           QMessageBox::Ok) != QMessageBox::Ok)
        return false;
    if (DrawCol)
        DrawCol->RemoveFromName(name);
    GenbaModule::SetGraphNameList();
    PicExplorer_->RemoveItemLeaf(KindGraph, name, 0);
    return true;
}

void MainFrame::mnuDataDelete_Click()
{
    const std::optional<SelectedLeaf> leaf = FindSelectedLeaf(*PicExplorer_);
    if (!leaf)
        return;
    bool deleted = false;
    switch (leaf->kind) {
    case KindWater:
        if (const std::optional<bool> done = DeleteWaterItem(leaf->name))
            deleted = *done;
        else
            return;
        break;
    case KindInclino:
    case KindDist:
    case KindStratum:
    case KindTilt:
    case KindExpand:
    case KindGps:
    case KindOther:
    case KindClinoPole:
    case KindAnchorLdm:
    case KindFlowMeter:
        deleted = InstModule::DeleteInst(leaf->kind, leaf->name, 0);
        break;
    case KindRain:
    case KindSnow:
    case KindMeltSnow:
    case KindTemperat:
        deleted = WetModule::DeleteWeatherGauge(leaf->kind, leaf->name);
        break;
    case KindGraph:
        deleted = DeleteSheet(leaf->name);
        break;
    case KindPlane:
        deleted = SiteDialogs::DeletePlane && SiteDialogs::DeletePlane(leaf->name);
        break;
    case KindCross:
        deleted = SiteDialogs::DeleteCross && SiteDialogs::DeleteCross(leaf->name);
        break;
    default:
        break;
    }
    if (deleted)
        GenbaModule::SetGenbaChanged();
    if (PicExplorer_->ChangeMainMenu)
        PicExplorer_->ChangeMainMenu();
}

void MainFrame::mnuDataEdit_Click()
{
    PicExplorer_->GenbaTreeView_DblClick();
}

void MainFrame::mnuDataView_Click()
{
    PicExplorer_->GenbaTreeView_DblClick();
}

void MainFrame::mnuDataPrintWaterList_Click()
{
    if (!SiteDialogs::ShowWaterLPrForm)
        return;
    // No auto-save while the list is printed or written.
    Timer1_->stop();
    SiteDialogs::ShowWaterLPrForm(this);
    FocusIfEnabled();
    Timer1_->start();
}

void MainFrame::mnuTimeLine_Click()
{
    // No auto-save while the time line is being edited.
    Timer1_->stop();
    TimeLineForm form(this);
    form.exec();
    FocusIfEnabled();
    Timer1_->start();
}

void MainFrame::mnuDataReference_Click()
{
    GenbaOtherForm form(this);
    form.exec();
    FocusIfEnabled();
}

void MainFrame::mnuDataCoefReg_Click()
{
    // The registry editor: the pickers of the coefficient dialogs list what it keeps.
    CoefRegListForm form(this);
    form.flgNum = 0;
    form.exec();
    FocusIfEnabled();
}

void MainFrame::mnuGenbaInfo_Click()
{
    GenbaPropertyForm form(this);
    form.exec();
    FocusIfEnabled();
}

void MainFrame::mnuGenbaExplorer_Click()
{
    QAction* item = menus_->Item(QStringLiteral("mnuGenbaExplorer"));
    const bool shown = !item->isChecked();
    item->setChecked(shown);
    PicExplorer_->setVisible(shown);
    if (QAction* button = menus_->Toolbar1Button(ExplorerButton))
        button->setChecked(shown);
    PicExplorer_->SetGenbaTree();
}
