// The frame of the threshold effective-rainfall settings dialog: the opening
// on a working copy, the pages, the running state, the value boxes' keys and
// OK, Cancel and Help.
#include "analysis/drainage/WaterExclusionForm.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/CWaterExclusionCalc.h"
#include "analysis/regression/PlotPictureBox.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/forms/QvEventHandlers.h"
#include "document/dates/MonthLineOption.h"
#include "drawing/DrawDefine.h"
#include "drawing/ImageComboModule.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextBrowser>

namespace {

constexpr int32_t HelpTopic = 90400;
const QColor StartColour{128, 255, 128};
const QColor StopColour{255, 128, 128};

void PaintButton(QPushButton* button, const QColor& colour)
{
    QPalette face = button->palette();
    face.setColor(QPalette::Button, colour);
    button->setPalette(face);
    button->setAutoFillBackground(true);
}

} // namespace

WaterExclusionForm::WaterExclusionForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("WaterExclusionForm"));
    setWindowTitle(QStringLiteral("しきい実効雨量グラフの詳細設定"));
    BuildLayout();
    WireEvents();
    // The form's load: no adopted case yet, the explanation blank.
    AdoptedTrialRow = -1;
    wbrDetailInfo->clear();
}

// The decorators go before the boxes they watch: a box that loses the focus
// while it is destroyed must not reach them half torn down.
WaterExclusionForm::~WaterExclusionForm()
{
    for (QvTextboxDecorator* decorator : decorators_)
        delete decorator;
}

CFigWaterExclusion& WaterExclusionForm::Work()
{
    if (!work_)
        work_ = std::make_unique<CFigWaterExclusion>();
    return *work_;
}

const CFigWaterExclusion& WaterExclusionForm::WorkFigure() const
{
    return *work_;
}

bool WaterExclusionForm::ShowInDirect(CFigWaterExclusion& FigOrg)
{
    Load(FigOrg);
    FormModule::CenterForm(this);
    exec();
    return dialogResult_;
}

void WaterExclusionForm::Load(CFigWaterExclusion& FigOrg)
{
    dialogResult_ = false;
    BeforeGraphEmpty = true;
    AfterGraphEmpty = true;
    InitInputRules();
    // Until the figure is copied the controls are built from a figure of the
    // class defaults.
    Work();
    BuildDialogControls();

    figure_ = &FigOrg;
    work_ = std::make_unique<CFigWaterExclusion>();
    work_->CopyFrom(FigOrg);
    work_->GraphHeight = static_cast<const CFigure&>(FigOrg).Height();

    RefreshInputState(GroupAll, false);
    LoadGraphStyle(GroupAll, false);
    // The value range of the rain of the current source, then the automatic
    // scale once when a kind of displacement data is chosen.
    ApplyRainDataChoice(work_->CalcEffectRainClass == 1 ? 1 : 2);
    for (QRadioButton* option : optThresholdRainCalcOption) {
        if (option->isChecked()) {
            RefreshAutoScale();
            break;
        }
    }

    if (work_->PBLNKeepTrialInfoFlg()) {
        // The kept trial tables come back into a calculation of their own, so
        // the results can be read again without a run.
        if (!calc_)
            calc_ = std::make_unique<CWaterExclusionCalc>();
        calcSettings_ = work_->TrialSettings();
        calc_->SetTrialInfo(calcSettings_);
        calc_->BeforeTrialTable(work_->BeforeTrialTable());
        calc_->AfterTrialTable(work_->AfterTrialTable());
        // KS test.
        RestoreKsTestResult();
    }
    // Trial results: the kept adopted case shown again.
    ShowKeptTrialResults();
}

void WaterExclusionForm::SetRunningState(bool running)
{
    running_ = running;
    const bool enabled = !running;
    TabItemPictureBox[0]->setEnabled(enabled);
    TabItemPictureBox[1]->setEnabled(enabled);
    tabDataState->setEnabled(enabled);
    cmdCalcStart->setEnabled(enabled);
    cmdOKButton->setEnabled(enabled);
    cmdCANCELButton->setEnabled(enabled);
    cmdCalcStop->setEnabled(running);
    const QColor face = palette().color(QPalette::Button);
    PaintButton(cmdCalcStart, cmdCalcStart->isEnabled() ? StartColour : face);
    PaintButton(cmdCalcStop, cmdCalcStart->isEnabled() ? face : StopColour);
}

void WaterExclusionForm::ShowAnalyzeStage(int32_t index)
{
    for (QWidget* pane : analysisPanes_)
        pane->setVisible(false);
    if (index >= 0 && index < int32_t(analysisPanes_.size()))
        analysisPanes_[size_t(index)]->setVisible(true);
}

void WaterExclusionForm::tabDataState_Click(int position)
{
    // Positions count from 1 as the tabs are numbered.
    const int tab = position + 1;
    if (tab < 1 || tab > 3)
        return;
    picCalcButton->setVisible(tab == 1);
    for (int i = 0; i < 3; ++i)
        TabItemPictureBox[size_t(i)]->setVisible(i == tab - 1);
}

void WaterExclusionForm::tabAnalyzeStage_Click(int position)
{
    ShowAnalyzeStage(position);
}

void WaterExclusionForm::mTextBoxGotFocusEventHandler_NotifyEvent(QWidget* sender)
{
    if (IsBusy)
        return;
    if (auto* box = qobject_cast<QLineEdit*>(sender))
        FormModule::SelectAllOnFocus(box);
}

void WaterExclusionForm::mTextBoxKeyDownEventHander_NotifyKeyPress(QWidget* sender, int keyCode,
                                                                    Qt::KeyboardModifiers)
{
    if (IsBusy)
        return;
    if (keyCode == Qt::Key_Up)
        focusManager_->MovePrevious(sender);
    else if (keyCode == Qt::Key_Down || keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter)
        focusManager_->MoveNext(sender);
}

void WaterExclusionForm::cmdOKButton_Click()
{
    if (IsBusy || running_)
        return;
    for (const LineStyleGroup& group : LineStyleGroups()) {
        *group.colourField = ImageComboModule::GetComboIndex(*group.colour);
        DrawDefine::LineStyleToPenParts(ImageComboModule::GetComboIndex(*group.lineType), *group.thickField,
                                        *group.patternField);
    }
    CFigWaterExclusion& work = Work();
    work.LPitchG2 = MonthLineOption1->GetMonthLineUnit();
    work.LStartG2 = MonthLineOption1->GetMonthLineStart();
    figure_->CopyFrom(work);
    dialogResult_ = true;
    accept();
}

void WaterExclusionForm::cmdCANCELButton_Click()
{
    reject();
}

void WaterExclusionForm::cmdHELPButton_Click()
{
    HelpTopics::Show(HelpTopic);
}

// A running calculation lets window events run and works on the working copy
// and the calculation of this dialog: nothing may close it until the run ends.
void WaterExclusionForm::done(int result)
{
    if (running_)
        return;
    QDialog::done(result);
}

void WaterExclusionForm::reject()
{
    if (running_)
        return;
    QDialog::reject();
}

void WaterExclusionForm::closeEvent(QCloseEvent* event)
{
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Enter in a value box moves the focus on; it must not press OK.
void WaterExclusionForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

const CDblValueInfo& WaterExclusionForm::DblRule(const QString& name) const
{
    static const CDblValueInfo none;
    const auto found = dblRules_.constFind(name);
    return found == dblRules_.cend() ? none : *found;
}

const CDateValueInfo& WaterExclusionForm::DateRule(const QString& name) const
{
    static const CDateValueInfo none;
    const auto found = dateRules_.constFind(name);
    return found == dateRules_.cend() ? none : *found;
}
