/*
 * Runs one round of editing: Edit copies the figure's settings into the dialog, loads the controls
 * from those copies, shows the dialog modally and writes back only after OK. Cancel therefore
 * leaves the figure as it was. IsLoading keeps the instrument handler quiet while FormLoad sets
 * the controls, and IsAccepted tells Edit how the dialog ended. OKButtonClick finishes its checks
 * before it reads the controls into the copies, so a refused OK just leaves the dialog open.
 */
#include "analysis/scatter/ScatterCtlCore.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/scatter/ScatterFigureBase.h"
#include "common/CommonTXModule.h"
#include "common/FormModule.h"
#include "common/forms/FieldLeaveChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

namespace {

// 11805 twips at 15 twips a pixel.
constexpr int FormWidth = 787;

// The Y column takes one decimal less than the X column; only the ticked rows
// are renewed.
ScatterDialogBase::ScaleGridRules CoreScaleRules()
{
    ScatterDialogBase::ScaleGridRules rules;
    rules.limits = {99999.99, 99999.9};
    rules.decimals = {2, 1};
    return rules;
}

} // namespace

ScatterCtlCore::ScatterCtlCore(const QString& caption, const QString& name, QWidget* parent)
    : ScatterDialogBase(caption, name, CoreScaleRules(), parent)
{
    // BuildAxisDataPage also creates the tabs, so it must run before ScatterPic[1] is filled;
    // ConnectHandlers runs last because the controls it connects must exist.
    BuildAxisDataPage();
    BuildWholePage(ScatterPic[1], WholePageKind::Scatter);
    QVBoxLayout* whole = BuildDialogButtons();
    setMinimumWidth(std::max(FormWidth, whole->minimumSize().width()));
    ConnectHandlers();
}

ScatterCtlCore::~ScatterCtlCore() = default;

int16_t ScatterCtlCore::Edit(ScatterFigureBase& figure)
{
    CopyIn(figure);
    IsLoading = true;
    FormLoad();
    FormModule::CenterForm(this);
    exec();
    if (!IsAccepted)
        return 0;
    WriteBack(figure);
    return -1;
}

void ScatterCtlCore::CopyIn(const ScatterFigureBase& figure)
{
    CopySharedIn(figure, figure, figure.Height());
    axis_ = {figure.ScatAxis(0).Copy(), figure.ScatAxis(1).Copy()};
}

void ScatterCtlCore::WriteBack(ScatterFigureBase& figure)
{
    for (int16_t i = 0; i < 2; ++i)
        figure.SetScatAxis(i, axis_[size_t(i)].Copy());
    WriteSharedBack(figure, figure);
    figure.bRecalcNeed = FileTrue;
}

void ScatterCtlCore::FormLoad()
{
    try {
        TabStrip1->setCurrentIndex(0);
        // Called directly because currentChanged is not emitted when tab 0 is already the current
        // one.
        TabStripClick();
        LoadWholePage();
        TextHeadTitle->setText(HeadTitle);
        InitAxisControls();
        for (int16_t i = 0; i < 2; ++i)
            LoadAxisControls(i);
        // InitAxisControls showed the terms before an instrument was selected, and the handler is
        // silent during the load, so they are shown again here.
        for (int16_t i = 0; i < 2; ++i)
            ShowAxisDataTerm(i);
        LoadPeriod();
        LoadScaleGrid(axis_[0], axis_[1]);
        SetScaleGridEnabled();
        SampleDataRanges();
        CheckSquareDraw->setChecked(isSquareDraw);
        CheckSubLine->setChecked(isSubLine);
        EnableGridLineControls(isSubLine);
        LoadExtraPages();
        for (int16_t i = 0; i < 2; ++i) {
            // The kind list opens without scrolling; an empty one still asks for one row.
            Combo1[size_t(i)]->setMaxVisibleItems(std::max(1, Combo1[size_t(i)]->count()));
            for (QComboBox* combo : {Combo2[size_t(i)], ComboKind[size_t(i)], Combo4[size_t(i)]})
                combo->setMaxVisibleItems(20);
        }
        AfterLoad();
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString(), this);
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()), this);
    }
    // Outside the try, so that the handlers work again even after a failed load.
    IsLoading = false;
    IsAccepted = false;
}

void ScatterCtlCore::TabStripClick()
{
    const int current = TabStrip1->currentIndex();
    // Only the page in front is enabled, so a box on the other page cannot take the focus;
    // RefocusOnFirstPage depends on this.
    for (size_t i = 0; i < ScatterPic.size(); ++i)
        ScatterPic[i]->setEnabled(int(i) == current);
}

void ScatterCtlCore::ReadAxisChoices()
{
    for (int16_t i = 0; i < 2; ++i) {
        CDataScatter& axis = axis_[size_t(i)];
        axis.TitleName = Text1[size_t(i)]->text().trimmed();
        axis.FileKind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[size_t(i)]->currentIndex()));
        axis.fileName = Combo2[size_t(i)]->currentText();
        axis.DataKind = ComboKind[size_t(i)]->currentIndex();
        axis.DataSubKind = Combo4[size_t(i)]->currentIndex();
    }
}

void ScatterCtlCore::OKButtonClick()
{
    // A box typed into and left by no focus change (Enter on OK, a default
    // button) is checked now, so that OK never takes an unchecked text.
    if (!checks_->CheckFocusedBox())
        return;
    if (!CheckOkInputs())
        return;
    // The swap changes the date boxes, so it must come before ReadPeriod reads them.
    ExchangeDatesIfReversed();
    HeadTitle = TextHeadTitle->text().trimmed();
    ReadAxisChoices();
    ReadPeriod();
    ReadWholePage();
    ReadScaleGrid();
    AcceptExtraPages();
    // Set before accept() ends exec(), since Edit tests it right afterwards.
    IsAccepted = true;
    accept();
}

bool ScatterCtlCore::CheckOkInputs()
{
    if (!CheckOkDates())
        return false;
    for (int16_t a = 0; a < 2; ++a) {
        // X (0) gives grid column 2 and Y (1) gives column 4.
        const int32_t col = 2 * a + 2;
        if (!CheckScaleEnds(ScaleNumber(col, 2), ScaleNumber(col, 3), true))
            return false;
    }
    return true;
}
