// The frame of the failure-prediction settings dialog: the opening on a
// working copy, the load steps, page switching, OK, Cancel, Help and the
// explanation of the gap rule.
#include "analysis/collapse/CollapseCtlForm.h"

#include "analysis/collapse/CFigCollapse.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/forms/FieldLeaveChecks.h"
#include "drawing/frmRefConnectLine.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

constexpr int32_t CollapseHelpTopic = 90101;

} // namespace

CollapseCtlForm::CollapseCtlForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CollapseCtlForm"));
    setWindowTitle(QStringLiteral("崩壊予測グラフの詳細設定"));
    // Until a figure is opened the controls are built from one of the defaults.
    WorkFig = std::make_unique<CFigCollapse>();
    leaveChecks_ = new FieldLeaveChecks(this);
    BuildLayout();
    WireEvents();
}

CollapseCtlForm::~CollapseCtlForm() = default;

bool CollapseCtlForm::ShowInDirect(CFigCollapse& FigOrg)
{
    Open(FigOrg);
    FormModule::CenterForm(this);
    exec();
    return Finish();
}

void CollapseCtlForm::Open(CFigCollapse& FigOrg)
{
    figure_ = &FigOrg;
    // The copy goes through the figure interface, as every figure is copied.
    std::unique_ptr<CFigure> copy = static_cast<const CFigure&>(FigOrg).Copy();
    WorkFig.reset(static_cast<CFigCollapse*>(copy.release()));
    DlgResult = ResultNone;
    IsLoading = true;
    KessokuType = FigOrg.LineKessokuType;

    // The load steps: the first page in front, then every control from the copy.
    TabStrip1->setCurrentIndex(0);
    TabStrip1_Click(0);
    CalcDataRanges();
    LoadFields();
    IsLoading = false;
}

bool CollapseCtlForm::Finish()
{
    if (DlgResult != ResultOk || !figure_)
        return false;
    WorkFig->LineKessokuType = KessokuType;
    figure_->CopyFrom(*WorkFig);
    figure_->bRecalcNeed = true;
    return true;
}

void CollapseCtlForm::TabStrip1_Click(int index)
{
    if (index < 0 || index >= int(TabPictureBox.size()))
        return;
    TabPictureBox[0]->setVisible(index == 0);
    TabPictureBox[1]->setVisible(index != 0);
}

void CollapseCtlForm::OKButton_Click()
{
    // The box that holds the focus is checked first: OK is no way around its rule.
    if (!leaveChecks_->CheckFocusedBox())
        return;
    // The start time is taken before the checks and stays taken when one fails;
    // a text that is no date leaves the figure without a start time.
    WorkFig->CalcStartTime = StartTimeOf(CalcStartTimeTextbox->text());
    if (!CheckScalesForOk())
        return;
    DlgResult = ResultOk;
    accept();
}

void CollapseCtlForm::CancelButton_Click()
{
    DlgResult = ResultCancel;
    reject();
}

void CollapseCtlForm::HELPButton_Click()
{
    HelpTopics::Show(CollapseHelpTopic);
}

void CollapseCtlForm::CmdRef_Click()
{
    frmRefConnectLine explanation(this);
    explanation.exec();
}

// Enter in a box moves the focus on; it must not press OK.
void CollapseCtlForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
