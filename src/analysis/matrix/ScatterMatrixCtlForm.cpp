// The scatter matrix settings dialog: its working state, opening, loading,
// applying and cancelling, and the tab strip.

#include "analysis/matrix/ScatterMatrixCtlForm.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/matrix/CFigScatterMatrix.h"
#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "common/CommonTXModule.h"
#include "common/FormModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "files/GenbaModule.h"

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

// 11865 by 8220 twips at 15 twips a pixel.
constexpr int FormWidth = 791;
constexpr int FormHeight = 548;

// Both value columns take two decimals; a missing value shows as an empty
// cell, and every renewal writes back all four rows under the origin.
ScatterDialogBase::ScaleGridRules MatrixScaleRules()
{
    ScatterDialogBase::ScaleGridRules rules;
    rules.limits = {99999.99, 99999.99};
    rules.decimals = {2, 2};
    rules.blankMissing = true;
    rules.writesEveryRow = true;
    return rules;
}

} // namespace

// Builds the pages first, then the buttons, and connects the handlers last, so no signal raised
// while the controls are being built reaches handlers connected there.
ScatterMatrixCtlForm::ScatterMatrixCtlForm(QWidget* parent)
    : ScatterDialogBase(QStringLiteral("散布図(複数データ一括閲覧)の詳細設定"), QStringLiteral("ScatterMatrixCtlForm"),
                        MatrixScaleRules(), parent)
{
    BuildAxisDataPage();
    BuildDrawDataPage();
    BuildWholePage(ScatterPic[2], WholePageKind::Matrix);
    QVBoxLayout* whole = BuildDialogButtons();
    // The designed size is only a lower bound: if the layout needs more, for example 600 pixels of
    // height against 548, the larger figure wins in that direction.
    resize(std::max(FormWidth, whole->minimumSize().width()), std::max(FormHeight, whole->minimumSize().height()));
    ConnectHandlers();
}

ScatterMatrixCtlForm::~ScatterMatrixCtlForm() = default;

// Runs the dialog modally on a working copy of the figure's settings. The order matters: CopyIn
// fills the working fields that FormLoad shows, and IsLoading is set before the controls are
// filled. The return value is true only when OK was carried through, and only then is the copy
// written back.
bool ScatterMatrixCtlForm::ShowInDirect(CFigScatterMatrix& rFigOrg, QWidget* parent)
{
    ScatterMatrixCtlForm form(parent);
    form.CopyIn(rFigOrg);
    form.IsLoading = true;
    form.FormLoad();
    FormModule::CenterForm(&form);
    form.exec();
    if (form.IsAccepted)
        form.WriteBack(rFigOrg);
    return form.IsAccepted;
}

// Takes the settings as copies, so edits in the working fields do not touch the figure until
// WriteBack. The series of every cell are taken, including those outside the columns and rows in
// use.
void ScatterMatrixCtlForm::CopyIn(const CFigScatterMatrix& figure)
{
    // OKButtonClick assigns the periods through this pointer, hence the cast; ShowInDirect passes
    // a figure that is not const, so writing through it is legal. The figure must outlive the
    // dialog.
    EditedFigure = const_cast<CFigScatterMatrix*>(&figure);
    CopySharedIn(figure, figure, figure.Height());
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        for (int16_t axis = 0; axis < 2; ++axis)
            WorkSeries[size_t(axis)][size_t(col)][size_t(row)] = figure.ScatMatrix(axis, col, row).Copy();
    });
    AxisColTitle = figure.AxisColTitle;
    AxisRowTitle = figure.AxisRowTitle;
    AxisColFont = figure.AxisColFont.Copy();
    AxisRowFont = figure.AxisRowFont.Copy();
    // Index 0 holds the columns and index 1 the rows; WriteBack, the size boxes and
    // LockUnusedCells rely on this order.
    UseDataSize = {figure.UseDataCols, figure.UseDataRows};
    FileNameFont = figure.FileNameFont.Copy();
    isJiScatterSpanDiv = figure.isJiScatterSpanDiv;
}

// Counterpart of CopyIn: a setting added to one must be added to the other, or the edit is lost.
void ScatterMatrixCtlForm::WriteBack(CFigScatterMatrix& figure)
{
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        for (int16_t axis = 0; axis < 2; ++axis)
            figure.SetScatMatrix(axis, col, row, WorkSeries[size_t(axis)][size_t(col)][size_t(row)].Copy());
    });
    figure.AxisColTitle = AxisColTitle;
    figure.AxisRowTitle = AxisRowTitle;
    figure.AxisColFont = AxisColFont.Copy();
    figure.AxisRowFont = AxisRowFont.Copy();
    figure.UseDataCols = UseDataSize[0];
    figure.UseDataRows = UseDataSize[1];
    figure.FileNameFont = FileNameFont.Copy();
    figure.isJiScatterSpanDiv = isJiScatterSpanDiv;
    WriteSharedBack(figure, figure);
    // Only marks the figure, even if nothing was changed; the new points and fits appear once
    // RecalcIfNeeded runs, which also takes the mark off again.
    figure.bRecalcNeed = FileTrue;
}

// Fills the controls from the working copy. IsLoading is cleared only at the very end, so a
// failure at any step leaves it set.
void ScatterMatrixCtlForm::FormLoad()
{
    try {
        IsUpdating = false;
        TabStrip1->setCurrentIndex(0);
        // Called directly because the tab widget signals only a change of page, and page 0 may
        // already be the current one.
        TabStripClick();
        LoadWholePage();
        TextHeadTitle->setText(HeadTitle);
        Text1[0]->setText(AxisColTitle);
        Text1[1]->setText(AxisRowTitle);
        InitKindCombos();
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            for (int16_t axis = 0; axis < 2; ++axis) {
                const CDataScatter& s = WorkSeries[size_t(axis)][size_t(col)][size_t(row)];
                // A series with no kind or no file name gets index -1 and is not looked up at all.
                const int32_t n = s.FileKind < 0 || s.fileName.isEmpty()
                                      ? -1
                                      : GenbaModule::FindItemIndex(s.FileKind, s.fileName, true);
                SelectCellInstrument(axis, col, row, n);
            }
        });
        for (int16_t axis = 0; axis < 2; ++axis) {
            const size_t a = size_t(axis);
            // One set of kind boxes serves a whole axis, so the first cell stands for all of them;
            // OKButtonClick stores the same kinds into every cell of the axis.
            const CDataScatter& s = WorkSeries[a][0][0];
            Combo1[a]->setCurrentIndex(SoukanAllModule2nd::FileKindToComboIndex(int16_t(s.FileKind)));
            // An index the list does not hold becomes -1, no selection: with five entries, 4 is
            // selected but 5 is not.
            ComboKind[a]->setCurrentIndex(s.DataKind >= 0 && s.DataKind < ComboKind[a]->count() ? s.DataKind : -1);
            ComboSubdiv[a]->setCurrentIndex(
                s.DataSubKind >= 0 && s.DataSubKind < ComboSubdiv[a]->count() ? s.DataSubKind : -1);
            TextDep[a]->setText(ScatterCtlTexts::DepthText(s.DataDepth));
            SetAxisOptionsByCells(axis);
        }
        for (int16_t i = 0; i < 2; ++i)
            TextMatrixSize[size_t(i)]->setText(QString::number(UseDataSize[size_t(i)]));
        LockUnusedCells(UseDataSize[0], UseDataSize[1]);
        for (int16_t axis = 0; axis < 2; ++axis)
            ShowAxisDataTerm(axis);
        LoadPeriod();
        // The first cell's scale is shown for each axis, matching CalcMemori, which copies that
        // cell's scale to all the others.
        LoadScaleGrid(WorkSeries[0][0][0], WorkSeries[1][0][0]);
        SetScaleGridEnabled();
        SampleScaleRanges();
        CheckSquareDraw->setChecked(isSquareDraw);
        CheckSubLine->setChecked(isSubLine);
        EnableGridLineControls(isSubLine);
        for (int16_t i = 0; i < 2; ++i) {
            Combo1[size_t(i)]->setMaxVisibleItems(std::max(1, Combo1[size_t(i)]->count()));
            ComboKind[size_t(i)]->setMaxVisibleItems(20);
            ComboSubdiv[size_t(i)]->setMaxVisibleItems(20);
        }
    } catch (const std::bad_alloc&) {
        // Makes OKButtonClick close the dialog without storing anything. This handler must stand
        // before the one for std::exception, which would otherwise catch bad_alloc too.
        LoadFailed = true;
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString(), this);
        return; // IsLoading stays set: the half-filled controls store nothing
    } catch (const std::exception& error) {
        LoadFailed = true;
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()), this);
        return;
    }
    IsLoading = false;
    IsAccepted = false;
}

// Besides switching the pages on and off, this refills the second page each time it is shown, so
// its date range and instrument list follow what was changed elsewhere in the meantime.
void ScatterMatrixCtlForm::TabStripClick()
{
    const int current = TabStrip1->currentIndex();
    // Pages 1 and 2 take input only while shown; page 3 stays enabled.
    for (int i = 0; i < 2; ++i)
        ScatterPic[size_t(i)]->setEnabled(i == current);
    if (current == 1) {
        FillDrawDateRange();
        optInstGrp[0]->setChecked(true);
        // Filled explicitly, since checking a button that is already checked raises no toggle
        // signal.
        FillInstrumentList(0);
    }
}

// Checks everything first and stores afterwards: each refused check returns with the dialog still
// open and the working series unchanged.
void ScatterMatrixCtlForm::OKButtonClick()
{
    // After a failed loading the controls hold only part of the settings:
    // writing all 32 series from them would overwrite the figure with blanks.
    if (LoadFailed) {
        Warn(QStringLiteral("設定画面の準備に失敗したため、図の設定は変更しません。"));
        IsAccepted = false;
        reject();
        return;
    }
    // A box typed into and left by no focus change is checked now.
    if (!checks_->CheckFocusedBox())
        return;
    if (!CheckOkDates())
        return;
    // One row of five scale values per axis; entries 1 and 2 are the two ends compared below.
    std::array<std::array<double, 5>, 2> scales{};
    if (!ReadScaleValues(scales))
        return;
    // Equal ends pass: only a maximum below its minimum is refused.
    // Equal ends pass: only a maximum below its minimum is refused.
    for (int16_t a = 0; a < 2; ++a)
        if (!CheckScaleEnds(scales[size_t(a)][1], scales[size_t(a)][2], false))
            return;
    ExchangeDatesIfReversed();
    HeadTitle = TextHeadTitle->text().trimmed();
    AxisColTitle = Text1[0]->text().trimmed();
    AxisRowTitle = Text1[1]->text().trimmed();
    // Kinds and scale are shared by the whole axis, while the instrument is read per cell. For
    // example, cells (0,0) and (2,1) get the same FileKind on axis 0 but may hold different file
    // names.
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        for (int16_t axis = 0; axis < 2; ++axis) {
            const size_t a = size_t(axis);
            CDataScatter& s = WorkSeries[a][size_t(col)][size_t(row)];
            s.FileKind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex()));
            s.fileName = GetCellInstrument(axis, col, row);
            s.DataKind = ComboKind[a]->currentIndex();
            s.DataSubKind = ComboSubdiv[a]->currentIndex();
            StoreScale(axis, scales[a], s);
        }
    });
    ReadPeriod();
    ReadWholePage();
    // The periods go straight into the figure, not into a working field. This stands after the
    // last early return, so a refused OK leaves the figure's periods as they were.
    EditedFigure->mColSpan = BuildDrawingPeriodList();
    // Set before the dialog closes, because ShowInDirect reads it as soon as exec returns.
    IsAccepted = true;
    accept();
}
