// The main window's commands that register one new item in the open site: an
// instrument, a weather series, a graph sheet, a plan view or a cross section.
// The kind's dialog stores the item; the command puts its leaf into the tree,
// neither selecting it nor opening its window (but a new sheet's, in which it
// is set up).
#include "analysis/drainage/SelectWaterExclusionClass.h"
#include "analysis/regression/figure/SelectCorrelationForm.h"
#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "document/templates/SelectTempForm.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "site/InstPropertyForm.h"
#include "site/SiteDialogs.h"
#include "site/OpenSite.h"

#include <QDialog>
#include <QTimer>

#include <memory>

namespace {

// The auto-save clock does not tick while a dialog edits the site.
class ClockPause {
public:
    explicit ClockPause(QTimer& clock) : clock_(clock), wasRunning_(clock.isActive()) { clock_.stop(); }
    ~ClockPause()
    {
        if (wasRunning_)
            clock_.start();
    }
    ClockPause(const ClockPause&) = delete;
    ClockPause& operator=(const ClockPause&) = delete;

private:
    QTimer& clock_;
    bool wasRunning_;
};

// Shows a template dialog modally with the auto-save clock paused; its sheet
// when `made` (the dialog's outcome flag), the dialog's own reference to it
// cleared in any case.
std::shared_ptr<CDrawInfo> TakeChosenSheet(QTimer& clock, QDialog& form, const bool& made,
                                           std::shared_ptr<CDrawInfo>& formSheet)
{
    ClockPause paused(clock);
    form.exec();
    std::shared_ptr<CDrawInfo> sheet;
    if (made)
        sheet = std::move(formSheet);
    formSheet.reset();
    return sheet;
}

} // namespace

void MainFrame::ConnectNewItemCommands()
{
    MainMenus& menus = *menus_;
    menus.Connect(QStringLiteral("mnuDataNewInst"), [this] { mnuDataNewInst_Click(); });
    // Without their dialogs these stay disabled, as every item without a command:
    // a new sheet is set up in the sheet settings dialog.
    if (CDrawInfo::HasDialog(CDrawInfo::SheetDialog::Property))
        menus.Connect(QStringLiteral("mnuDataNewGraph"), [this] { mnuDataNewGraph_Click(); });
    if (SiteDialogs::ShowWetPropertyForm)
        menus.Connect(QStringLiteral("mnuDataNewWet"), [this] { mnuDataNewWet_Click(); });
    if (SiteDialogs::ShowPlanePropertyForm)
        menus.Connect(QStringLiteral("mnuDataNewPlane"), [this] { mnuDataNewPlane_Click(); });
    if (SiteDialogs::ShowCrossPropertyForm)
        menus.Connect(QStringLiteral("mnuDataNewCross"), [this] { mnuDataNewCross_Click(); });
}

void MainFrame::AddItemLeaf(int16_t kind, const QString& name)
{
    PicExplorer_->SetParentNodes(kind);
    PicExplorer_->AddLeaf(kind, name);
}

void MainFrame::mnuDataNewInst_Click()
{
    {
        ClockPause paused(*Timer1_);
        InstPropertyForm form(this);
        form.KindNew = NewItemKind;
        form.flg = -1;
        form.exec();
        if (form.UnloadFlg != 0 && IsInstrumentKind(form.Kind)) {
            AddItemLeaf(form.Kind, form.InfoName);
            if (IsBoreholeKind(form.Kind) && form.opIndex3 == 0)
                AddItemLeaf(KindWater, form.InfoName);
        }
    }
    NewItemKind = -1;
    FocusIfEnabled();
}

void MainFrame::mnuDataNewWet_Click()
{
    if (SiteDialogs::ShowWetPropertyForm) {
        ClockPause paused(*Timer1_);
        SiteDialogs::ItemPropertyCall call;
        call.KindNew = NewItemKind;
        call.flg = -1;
        SiteDialogs::ShowWetPropertyForm(this, call);
        if (call.UnloadFlg != 0 && IsWeatherKind(call.Kind))
            AddItemLeaf(call.Kind, call.InfoName);
    }
    NewItemKind = -1;
    FocusIfEnabled();
}

void MainFrame::mnuDataNewGraph_Click()
{
    std::shared_ptr<CDrawInfo> sheet;
    {
        SelectTempForm form(this);
        sheet = TakeChosenSheet(*Timer1_, form, form.ret, form.DrawInfo);
    }
    CompleteNewSheet(std::move(sheet));
}

void MainFrame::mnuNewGraphCorrelation_Click()
{
    std::shared_ptr<CDrawInfo> sheet;
    {
        SelectCorrelationForm form(this);
        sheet = TakeChosenSheet(*Timer1_, form, form.ReturnDialog, form.DrawInfo);
    }
    CompleteNewSheet(std::move(sheet));
}

void MainFrame::mnuThresholdEffectRain_Click()
{
    std::shared_ptr<CDrawInfo> sheet;
    {
        SelectWaterExclusionClass form(this);
        sheet = TakeChosenSheet(*Timer1_, form, form.BLNIsSelectedDialog, form.CLSDrawInfo);
    }
    CompleteNewSheet(std::move(sheet));
}

void MainFrame::CompleteNewSheet(std::shared_ptr<CDrawInfo> sheet)
{
    if (sheet) {
        sheet->ShowView(true, true);
        bool confirmed = false;
        {
            ClockPause paused(*Timer1_);
            confirmed = sheet->ShowProperty(0);
        }
        if (confirmed) {
            // A sheet without a file of its own must reach the disk at the next save.
            sheet->IsChanged = true;
            GenbaModule::SetGenbaChanged();
            ProgramSheets::Current().Add(sheet, -1);
            GenbaModule::SetGraphNameList();
            const QString leaf = OpenGenba.NameList[KindGraph].value(OpenGenba.Count(KindGraph) - 1);
            AddItemLeaf(KindGraph, leaf);
            // The window was activated before its leaf existed: select the leaf
            // now, so that the tree, the menus and the sheet's pop-up follow it.
            PicExplorer_->SetTreeActiveNodes(KindGraph, leaf);
        } else {
            sheet->ShowView(false, false);
        }
    }
    FocusIfEnabled();
}

void MainFrame::NewDrawingItem(int16_t kind,
                               const std::function<void(QWidget*, SiteDialogs::ItemPropertyCall&)>& dialog)
{
    if (dialog) {
        ClockPause paused(*Timer1_);
        SiteDialogs::ItemPropertyCall call;
        call.flg = -1;
        call.Kind = kind;
        dialog(this, call);
        if (call.UnloadFlg == -1)
            AddItemLeaf(kind, call.InfoName);
    }
    FocusIfEnabled();
}

void MainFrame::mnuDataNewPlane_Click()
{
    NewDrawingItem(KindPlane, SiteDialogs::ShowPlanePropertyForm);
}

void MainFrame::mnuDataNewCross_Click()
{
    NewDrawingItem(KindCross, SiteDialogs::ShowCrossPropertyForm);
}
