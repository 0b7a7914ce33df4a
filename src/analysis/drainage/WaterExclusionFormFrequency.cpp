// The displacement frequency tables of the threshold effective-rainfall
// settings dialog (one trial and one period at a time, by water level or by a
// ground gauge), the run-time header texts of its result grids and the two
// cumulative frequency graphs of the trial results page.
#include "analysis/drainage/WaterExclusionForm.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/CWaterExclusionCalc.h"
#include "analysis/regression/PlotPictureBox.h"
#include "common/LocaleNumber.h"
#include "common/forms/NamedControls.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Columns 1 to 3 hold the class, its day count and the cumulative ratio of all days; columns 4 to
// 6 hold the same kind of figures for displacement days and stand under one merged caption. The
// fill in ShowFrequencyTable writes these positions by number, so a change here must be made there
// too.
constexpr int32_t FrequencyColCount = 6;
const QColor LargestDifferenceColour{128, 255, 128};
const QColor ClassRowColour{255, 255, 255};
const QString CrLf = QStringLiteral("\r\n");
const QString NoResultLabel = QStringLiteral("実効雨量値)施工前 --mm　施工後 --mm");

// The displacement threshold as the shortest decimal text: 0.5, 1.
QString ThresholdText(double value)
{
    // Fifteen significant digits drop the binary rounding tail: a sum stored as
    // 0.30000000000000004 reads "0.3", and 'g' leaves out trailing zeros.
    return QString::number(value, 'g', 15);
}

// A period's threshold in the label: its largest-difference class, or "---".
QString PeriodRain(const CWaterExclusionCalc* calc, bool isBefore, int32_t alphaIndex, int32_t nIndex)
{
    // TrialResult takes the day-count index before the alpha index, the reverse of this function's
    // own parameters. Both are plain integers, so a swap would compile and read another trial.
    const TrialTally* tally = calc ? calc->TrialResult(nIndex, alphaIndex, isBefore) : nullptr;
    if (!tally)
        return QStringLiteral("---");
    return QString::number(tally->LargestDifferenceClass) + QStringLiteral("mm");
}

// Widens every column to its header texts.
void FitColumnsToHeaders(SpreadGrid& grid)
{
    // Header texts are measured line by line, split at the same CrLf that SetGridHeaders joins
    // them with. A column gets at least 60 pixels, or its widest line plus 14, so the texts must
    // be set before this runs.
    const QFontMetrics metrics = grid.fontMetrics();
    for (int32_t col = 1; col <= grid.MaxCols(); ++col) {
        int width = 60;
        for (int row = 0; row < grid.ColHeaderRows(); ++row) {
            int32_t first = 0;
            // A caption spanning several columns is left out; otherwise the merged one over
            // columns 4 to 6 would force its whole width onto column 4.
            if (grid.ColHeaderSpan(col, row, &first) != 1 || first != col)
                continue;
            for (const QString& line : grid.ColHeaderText(col, row).split(CrLf))
                width = std::max(width, metrics.horizontalAdvance(line) + 14);
        }
        grid.SetColWidth(col, width);
    }
}

// Stands the active cell in the middle of the view each time the grid is
// shown: a grid filled while hidden had no view size to centre it by.
class CentreActiveCellOnShow : public QObject {
public:
    // The grid is the QObject parent, so the filter is deleted along with it and needs no owner of
    // its own.
    explicit CentreActiveCellOnShow(SpreadGrid& grid) : QObject(&grid), grid_(grid) { grid.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The timer has this object as its context, so a call still pending when the grid is
        // destroyed is dropped. Returning false lets the show event go on to the grid as usual.
        if (watched == &grid_ && event->type() == QEvent::Show)
            // After the layout has given the view its size.
            QTimer::singleShot(0, this, [this] {
                if (grid_.MaxRows() > 0)
                    grid_.ShowCell(1, grid_.ActiveRow(), 4);
            });
        return false;
    }

private:
    SpreadGrid& grid_;
};

SpreadGrid* FrequencyGrid(const char* name)
{
    auto* grid = new SpreadGrid;
    grid->setObjectName(QString::fromLatin1(name));
    grid->SetMaxCols(FrequencyColCount);
    grid->SetMaxRows(0);
    grid->SetColHeaderRows(2);
    // Columns 1 to 3 have one caption over both header rows. Columns 4 to 6 share a caption in row
    // 0 and have their own texts in row 1.
    for (int32_t col = 1; col <= 3; ++col)
        grid->AddColHeaderSpan(col, 0, 1, 2);
    grid->AddColHeaderSpan(4, 0, 3, 1);
    grid->SetRowHeadersShow(false);
    grid->SetOperationMode(SpreadOperationMode::ReadOnly);
    // Column and row -1 address the whole sheet, so the lock and the alignment are set here once
    // rather than cell by cell during a fill.
    grid->SetCol(-1);
    grid->SetRow(-1);
    grid->SetLock(true);
    grid->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    new CentreActiveCellOnShow(*grid);
    return grid;
}

// The mouse pointer as busy for one fill, put back however the fill ends.
class BusyPointer {
public:
    // Qt keeps override cursors on a stack: the constructor pushes one and the destructor pops
    // one. Copying is deleted because a copy would pop a cursor it had not pushed.
    BusyPointer() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

// Builds the pane from top to bottom: title, guide text, period options with the result label,
// then both grids. The container must already have a QVBoxLayout, since the cast is unchecked. The
// grid pointers set here are used by SetGridHeaders and the table methods, so this has to run
// first.
void WaterExclusionForm::BuildFrequencyPane()
{
    auto* column = static_cast<QVBoxLayout*>(picDisplacementFrequencyTable->layout());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(MakeFrameTitle(0, QStringLiteral("変異度数分布表")));
    auto* guide = new QLabel(QStringLiteral("「②トライアル結果」で採用した計算ケースの変位度数分布表が確認できます。"
                                            "「施工前」「施工後」を切り替えて確認してください。"));
    guide->setWordWrap(true);
    column->addWidget(guide);

    auto* options = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    const QString captions[] = {QStringLiteral("施工前"), QStringLiteral("施工後")};
    // The position in the array is the meaning of the option: 0 is before the works and 1 is
    // after. optDayClass_Click relies on it when it turns the index into isBefore.
    for (size_t i = 0; i < optDayClass.size(); ++i) {
        optDayClass[i] = new QRadioButton(captions[i]);
        optDayClass[i]->setObjectName(QStringLiteral("optDayClass%1").arg(i));
        group->addButton(optDayClass[i]);
        options->addWidget(optDayClass[i]);
    }
    optDayClass[0]->setChecked(true);
    options->addSpacing(16);
    lblExecEffectRainResult = FormModule::NamedLabel("lblExecEffectRainResult");
    lblExecEffectRainResult->setText(NoResultLabel);
    options->addWidget(lblExecEffectRainResult, 1);
    column->addLayout(options);

    // The two grids stand at one place; one is shown by the displacement kind.
    sprWaterLvDisplacement = FrequencyGrid("sprWaterLvDisplacement");
    sprGroundDisplacement = FrequencyGrid("sprGroundDisplacement");
    sprGroundDisplacement->SetColHeaderText(4, 1, QStringLiteral("変異あり度数"));
    sprGroundDisplacement->SetColHeaderText(5, 1, QStringLiteral("変異ありの累計相対度数"));
    sprGroundDisplacement->SetColHeaderText(6, 1, QStringLiteral("相対度数の差(d)"));
    column->addWidget(sprWaterLvDisplacement, 1);
    column->addWidget(sprGroundDisplacement, 1);
    column->addWidget(new QLabel(QStringLiteral("※緑色行は変異度数分布表内での最大値行です。")));
}

// Shows the grid that fits the chosen displacement kind and writes the header texts of both, so a
// later switch of kind finds them ready. The second-row texts of the ground grid come from
// BuildFrequencyPane.
void WaterExclusionForm::SetGridHeaders()
{
    const bool water = optThresholdRainCalcOption[0]->isChecked();
    sprWaterLvDisplacement->setVisible(water);
    sprGroundDisplacement->setVisible(!water);

    for (SpreadGrid* grid : {sprWaterLvDisplacement, sprGroundDisplacement}) {
        grid->SetColHeaderText(1, 0, QStringLiteral("実効雨量") + CrLf + QStringLiteral("(mm)"));
        grid->SetColHeaderText(2, 0, QStringLiteral("実効雨量") + CrLf + QStringLiteral("の度数"));
        grid->SetColHeaderText(3, 0, QStringLiteral("実効雨量の") + CrLf + QStringLiteral("累計相対度数"));
    }
    // This text stands until ShowFrequencyTable replaces it with the threshold of the current
    // settings. It lies in the merged cell, so its length has no effect on the column widths.
    sprWaterLvDisplacement->SetColHeaderText(4, 0, QStringLiteral("<="));
    sprWaterLvDisplacement->SetColHeaderText(4, 1, QStringLiteral("変位あり") + CrLf + QStringLiteral("度数"));
    sprWaterLvDisplacement->SetColHeaderText(5, 1, QStringLiteral("変位ありの") + CrLf + QStringLiteral("累計相対度数"));
    sprWaterLvDisplacement->SetColHeaderText(6, 1, QStringLiteral("相対度数") + CrLf + QStringLiteral("の差"));
    sprGroundDisplacement->SetColHeaderText(4, 0, QStringLiteral("変位あり") + CrLf + QStringLiteral("度数"));

    // The KS grids write their own header texts as the KS page builds them.

    FitColumnsToHeaders(*sprWaterLvDisplacement);
    FitColumnsToHeaders(*sprGroundDisplacement);

    sprTrialResult->SetColHeaderText(2, 0, QStringLiteral("逓減") + CrLf + QStringLiteral("係数α"));
    sprTrialResult->SetColHeaderText(3, 0, QStringLiteral("累積") + CrLf + QStringLiteral("日数ｎ"));
    sprTrialResult->SetColHeaderText(6, 0, QStringLiteral("増加分"));
}

// Fills the visible grid with one trial's tally for one period: a row per class, then a total row.
// The label and progress bar are reset first, so a call with a negative index, meaning nothing is
// selected, leaves the neutral label and the old grid rows. When the trial has no tally, the label
// is emptied instead.
void WaterExclusionForm::ShowFrequencyTable(bool isBefore, int32_t alphaIndex, int32_t nIndex)
{
    pbrJobState->setValue(0);
    lblExecEffectRainResult->setText(NoResultLabel);
    if (alphaIndex < 0 || nIndex < 0)
        return;
    const BusyPointer busy;
    const bool water = optThresholdRainCalcOption[0]->isChecked();
    sprWaterLvDisplacement->setVisible(water);
    sprGroundDisplacement->setVisible(!water);
    SpreadGrid& grid = water ? *sprWaterLvDisplacement : *sprGroundDisplacement;

    const TrialTally* found = calc_ ? calc_->TrialResult(nIndex, alphaIndex, isBefore) : nullptr;
    if (!found) {
        lblExecEffectRainResult->clear();
        pbrJobState->setValue(0);
        return;
    }
    const TrialTally& tally = *found;
    // The loop may not run past the stored rows, whatever TopClass says. With TopClass 30 but 25
    // rows, top is 24; with no rows it is -1 and the loop is skipped.
    const int32_t top = std::min<int32_t>(tally.TopClass, int32_t(tally.Rows.size()) - 1);
    // Going through zero rows drops the texts and colours of the previous trial. The new count is
    // classes 0 to top, which is top + 1 rows, plus one for the total: top 24 gives 26.
    grid.SetMaxRows(0);
    grid.SetMaxRows(top + 2);
    if (water)
        grid.SetColHeaderText(4, 0, QStringLiteral("変動量 ") + ThresholdText(RunSettings().FluctuationForJudge)
                                        + QStringLiteral("以上"));
    // Drawing is held back while the cells are written and must be switched on again on the
    // cancelled path as well, which is why the loop ends with break and not with return.
    grid.SetReDraw(false);
    bool stopped = false;
    for (int32_t i = 0; i <= top; ++i) {
        // A cancel leaves the rows written so far, without a total, and the label keeps the
        // neutral text set at the start.
        if (calc_->FBLNGetJobCancelFlg()) {
            stopped = true;
            break;
        }
        const TrialTallyRow& row = tally.Rows[size_t(i)];
        const int32_t r = i + 1;
        grid.SetText(1, r, QString::number(row.Class));
        grid.SetText(2, r, QString::number(row.DayCount));
        grid.SetText(3, r, LocaleNumber::FormatFixed(row.CumulativeAll, 3));
        grid.SetText(4, r, QString::number(row.DisplacementDayCount));
        grid.SetText(5, r, LocaleNumber::FormatFixed(row.CumulativeDisplacement, 3));
        grid.SetText(6, r, LocaleNumber::FormatFixed(row.Difference, 3));
        // The six columns are the whole row.
        SetTrialCellColor(grid, -1, r, i == tally.LargestDifferenceClass ? LargestDifferenceColour : ClassRowColour);
        // With i 5 and top 20 the bar shows 25. A single class gives top 0, where the division has
        // to be avoided.
        pbrJobState->setValue(top > 0 ? int(double(i) / top * 100) : 0);
    }
    // The last class also stands for everything above it, so its text gets a suffix: "30" becomes
    // "30(以上)". In the total row the ratio and difference columns stay blank, as they are not
    // sums.
    if (!stopped && top >= 0) {
        QString last;
        grid.GetText(1, top + 1, last);
        grid.SetText(1, top + 1, last + QStringLiteral("(以上)"));
        grid.SetText(1, top + 2, QStringLiteral("計"));
        grid.SetText(2, top + 2, QString::number(tally.DayCount));
        grid.SetText(4, top + 2, QString::number(tally.DisplacementDayCount));
    }
    grid.SetReDraw(true);
    if (!stopped) {
        // The label names both periods whichever one the table shows, so PeriodRain looks up each
        // tally separately and writes "---" for one that does not exist.
        ScrollToLargestDifference(!water, isBefore, alphaIndex, nIndex);
        lblExecEffectRainResult->setText(QStringLiteral("実効雨量値)施工前 ")
                                         + PeriodRain(calc_.get(), true, alphaIndex, nIndex)
                                         + QStringLiteral("　施工後 ") + PeriodRain(calc_.get(), false, alphaIndex, nIndex));
    }
    pbrJobState->setValue(0);
}

void WaterExclusionForm::ScrollToLargestDifference(bool isGround, bool isBefore, int32_t alphaIndex, int32_t nIndex)
{
    // Returns without moving the view when no trial is selected, nothing has been calculated, or
    // the tally has no largest-difference class.
    if (alphaIndex == -1 || nIndex == -1 || !calc_)
        return;
    const TrialTally* tally = calc_->TrialResult(nIndex, alphaIndex, isBefore);
    if (!tally || tally->LargestDifferenceClass < 0)
        return;
    SpreadGrid& grid = isGround ? *sprGroundDisplacement : *sprWaterLvDisplacement;
    const int32_t row = tally->LargestDifferenceClass + 1;
    // The action works on the cell addressed by SetCol and SetRow, so the address comes first.
    // CentreActiveCellOnShow later reads this active row when the grid is shown.
    grid.SetCol(1);
    grid.SetRow(row);
    grid.SetAction(SpreadActionActiveCell);
    // Positions 3 to 5 stand the cell in the middle of the view.
    grid.ShowCell(1, row, 4);
}

// Redraws the table for the other period of the same trial; the trial indexes are the ones kept in
// the working figure.
void WaterExclusionForm::optDayClass_Click(int index)
{
    const CFigWaterExclusion& work = Work();
    ShowFrequencyTable(index == 0, work.lngTrialAlphaSelectedIndex, work.lngTrialNSelectedIndex);
}

// Hands the chosen trial's cumulative ratios to the drawer of each period and draws them. A period
// without a tally is skipped, so its drawer, flag and picture stay as they were.
void WaterExclusionForm::DrawCumulativeGraphs(int32_t alphaIndex, int32_t nIndex)
{
    if (!calc_)
        return;
    // A preview reads the trial where the calculation keeps it.
    for (const bool isBefore : {true, false}) {
        const TrialTally* first = calc_->TrialResult(0, 0, isBefore);
        const TrialTally* found = calc_->TrialResult(nIndex, alphaIndex, isBefore);
        if (!first || !found)
            continue;
        const TrialTally& tally = *found;
        // The class count comes from the first trial, so graphs of different trials have the same
        // number of points. TopClass 40 gives 41 entries; a trial with 31 rows leaves the last ten
        // at 0.0.
        const size_t classes = size_t(std::max(first->TopClass, 0)) + 1;
        std::vector<double> all(classes, 0.0);
        std::vector<double> displaced(classes, 0.0);
        for (size_t i = 0; i < classes && i < tally.Rows.size(); ++i) {
            all[i] = tally.Rows[i].CumulativeAll;
            displaced[i] = tally.Rows[i].CumulativeDisplacement;
        }
        CWaterExclusionGraphDrawer& drawer = isBefore ? beforeGraphDrawer_ : afterGraphDrawer_;
        // The data goes to the drawer before the empty flag is lowered, because the paint handlers
        // draw from the drawer as soon as that flag is false. This also holds when there is no
        // plot box yet.
        drawer.SetData(all, displaced, tally.LargestDifferenceClass);
        (isBefore ? BeforeGraphEmpty : AfterGraphEmpty) = false;
        if (PlotPictureBox* box = (isBefore ? graphAreaBefore_ : graphAreaAfter_).get())
            drawer.Draw(*box);
        ShowGraphPicture(isBefore);
    }
}

void WaterExclusionForm::ShowGraphPicture(bool isBefore)
{
    QLabel* picture = isBefore ? picGraphAreaBefore : picGraphAreaAfter;
    const PlotPictureBox* box = (isBefore ? graphAreaBefore_ : graphAreaAfter_).get();
    if (!picture || !box)
        return;
    // The plot image keeps its own size and is scaled to the label with its proportions kept, so
    // it may not fill both directions.
    picture->setPixmap(QPixmap::fromImage(box->Image())
                           .scaled(picture->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Draws again from the data the drawer already holds, without a new look-up of the trial. It
// therefore needs an earlier DrawCumulativeGraphs for this period as well as a plot box.
void WaterExclusionForm::picGraphAreaBefore_Paint()
{
    if (HasKeptTrialInfo() && !BeforeGraphEmpty && graphAreaBefore_) {
        beforeGraphDrawer_.Draw(*graphAreaBefore_);
        ShowGraphPicture(true);
    }
}

// The counterpart for the period after the works, with its own flag, drawer and box, so one graph
// can be present while the other is empty.
void WaterExclusionForm::picGraphAreaAfter_Paint()
{
    if (HasKeptTrialInfo() && !AfterGraphEmpty && graphAreaAfter_) {
        afterGraphDrawer_.Draw(*graphAreaAfter_);
        ShowGraphPicture(false);
    }
}
