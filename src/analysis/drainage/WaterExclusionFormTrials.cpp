// The trial results page of the threshold effective-rainfall settings dialog:
// one row per trial of α and n with its thresholds before and after the works,
// the adopted case and its labels, the preview of a row's cumulative graphs,
// the user sort of the grid, and the copy of a page's table by its title.
#include "analysis/drainage/WaterExclusionForm.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/CWaterExclusionCalc.h"
#include "analysis/drainage/frmHelpWaterExclusion.h"
#include "analysis/regression/PlotPictureBox.h"
#include "common/LocaleNumber.h"
#include "common/forms/NamedControls.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Columns count from 1 and run without gaps, because the colouring, sorting and width loops go
// from the first name to TrialColNIndex. TrialColCount is an alias of the last column, 8, so a
// column added at the end must take over that alias and the loop bounds.
enum TrialCol : int32_t {
    TrialColAdopted = 1,
    TrialColAlpha,
    TrialColN,
    TrialColBefore,
    TrialColAfter,
    TrialColIncrease,
    // These two columns hold the zero-based indexes of a row's α and n in the result tables. They
    // are the row's identity: row numbers change when the user sorts, the index pair does not.
    TrialColAlphaIndex,
    TrialColNIndex,
    TrialColCount = TrialColNIndex,
};

// The explanation pages of the displacement threshold and of the periods.
constexpr int32_t ChangeQuantityHelpClass = 0;
constexpr int32_t DataTermHelpClass = 1;
// The fill lets window events run after this many trials.
constexpr int32_t TrialYieldEvery = 21;
const QColor AdoptedColour{128, 255, 128};
const QString NoRain = QStringLiteral("--mm");
const QString NoValue = QStringLiteral("--");
// The two graphs are shown at nine tenths of the size they are drawn at
// (4815 × 3300 twips), so that they stand side by side in the pane.
const QSize GraphShownSize{289, 198};

// Makes a page title copy the page's table when clicked.
class TitleClickCopies : public QObject {
public:
    // The filter is a child of the title, so Qt deletes it together with the label and nobody has
    // to keep a pointer to it.
    TitleClickCopies(QLabel& title, std::function<void()> onClick) : QObject(&title), onClick_(std::move(onClick))
    {
        title.setCursor(Qt::PointingHandCursor);
        title.setToolTip(QStringLiteral("クリックすると表をクリップボードにコピーします。"));
        title.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a left press on the title itself runs the copy; other buttons and other event types
        // pass by.
        if (watched == parent() && event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            onClick_();
        // The event is never consumed, so the label still handles the press in its usual way.
        return false;
    }

private:
    std::function<void()> onClick_;
};

// The threshold of a period: the class value at the largest-difference index.
int32_t ThresholdOf(const TrialTally& tally)
{
    // A negative index, meaning no largest difference was recorded, is read as the first class. If
    // the index lies beyond the rows, the index itself is returned: -1 with an empty tally gives
    // 0, and 70 with 50 rows gives 70.
    const int32_t index = std::max(0, tally.LargestDifferenceClass);
    return size_t(index) < tally.Rows.size() ? tally.Rows[size_t(index)].Class : index;
}

QString CellText(const SpreadGrid& grid, int32_t col, int32_t row)
{
    QString text;
    grid.GetText(col, row, text);
    return text;
}

} // namespace

// Builds a bold title that already copies its table. The label has no parent yet, so the caller
// must put it in a layout that takes ownership.
QLabel* WaterExclusionForm::MakeFrameTitle(int index, const QString& text)
{
    auto* title = new QLabel(text);
    title->setObjectName(QStringLiteral("lblFrameTitle%1").arg(index));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    CopyOnTitleClick(index, *title);
    return title;
}

// Also serves titles made elsewhere, such as the KS page's label. The index picks the table in
// lblFrameTitle_Click, and is stored in lblFrameTitle only if it fits the array.
void WaterExclusionForm::CopyOnTitleClick(int index, QLabel& title)
{
    new TitleClickCopies(title, [this, index] { lblFrameTitle_Click(index); });
    if (index >= 0 && size_t(index) < lblFrameTitle.size())
        lblFrameTitle[size_t(index)] = &title;
}

// Builds the widgets in dependency order: the labels must exist before ShowNoAdoptedCase writes to
// them, and the grids and buttons before WireTrialEvents connects them.
void WaterExclusionForm::BuildTrialResultPanes()
{
    // picTrialResult must already carry a QVBoxLayout, since the cast does not check it.
    auto* column = static_cast<QVBoxLayout*>(picTrialResult->layout());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(MakeFrameTitle(2, QStringLiteral("トライアル結果")));

    auto* top = new QHBoxLayout;
    sprTrialResult = new SpreadGrid;
    sprTrialResult->setObjectName(QStringLiteral("sprTrialResult"));
    sprTrialResult->SetMaxCols(TrialColCount);
    sprTrialResult->SetMaxRows(0);
    sprTrialResult->SetColHeaderRows(2);
    sprTrialResult->SetColHeaderText(TrialColBefore, 0, QStringLiteral("しきい実効雨量"));
    // The threshold heading spans two columns over the before and after sub-headings in the second
    // header row. The other columns have a single heading, so theirs spans both rows instead.
    sprTrialResult->AddColHeaderSpan(TrialColBefore, 0, 2, 1);
    sprTrialResult->SetColHeaderText(TrialColBefore, 1, QStringLiteral("施工前"));
    sprTrialResult->SetColHeaderText(TrialColAfter, 1, QStringLiteral("施工後"));
    sprTrialResult->SetColHeaderText(TrialColAdopted, 0, QString());
    sprTrialResult->SetColHeaderText(TrialColAlphaIndex, 0, QStringLiteral("αIndex"));
    sprTrialResult->SetColHeaderText(TrialColNIndex, 0, QStringLiteral("nIndex"));
    for (int32_t col : {TrialColAdopted, TrialColAlpha, TrialColN, TrialColIncrease, TrialColAlphaIndex, TrialColNIndex})
        sprTrialResult->AddColHeaderSpan(col, 0, 1, 2);
    sprTrialResult->SetRowHeadersShow(false);
    sprTrialResult->SetOperationMode(SpreadOperationMode::ReadOnly);
    // Only the program ticks the adopted row: every cell is locked.
    sprTrialResult->SetCol(-1);
    sprTrialResult->SetRow(-1);
    sprTrialResult->SetLock(true);
    // The row selection is still -1 from the locking above, so the cell type and the alignments
    // below apply to whole columns, including rows added later by the fill.
    sprTrialResult->SetCol(TrialColAdopted);
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    sprTrialResult->SetCellType(tick);
    for (int32_t col = TrialColAlpha; col <= TrialColNIndex; ++col) {
        sprTrialResult->SetCol(col);
        sprTrialResult->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    sprTrialResult->SetColWidth(TrialColAdopted, 24);
    for (int32_t col = TrialColAlpha; col <= TrialColNIndex; ++col)
        sprTrialResult->SetColWidth(col, col == TrialColBefore || col == TrialColAfter ? 58 : 52);
    top->addWidget(sprTrialResult, 1);

    auto* adopted = FormModule::NamedFrame(QStringLiteral("採用ケース"), "fraTrialSelected");
    auto* grid = new QGridLayout(adopted);
    lblTrialSelectedAlpha = FormModule::NamedLabel("lblTrialSelectedAlpha");
    lblTrialSelectedN = FormModule::NamedLabel("lblTrialSelectedN");
    lblTrialSelectedBeforeRain = FormModule::NamedLabel("lblTrialSelectedBeforeRain");
    lblTrialSelectedAfterRain = FormModule::NamedLabel("lblTrialSelectedAfterRain");
    for (QLabel* label : {lblTrialSelectedAlpha, lblTrialSelectedN, lblTrialSelectedBeforeRain, lblTrialSelectedAfterRain}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for four digits and the unit keeps the frame from changing width when "--mm" gives
        // way to a real value.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000mm")) + 8);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    grid->addWidget(new QLabel(QStringLiteral("逓減係数α")), 0, 0, 1, 2);
    grid->addWidget(lblTrialSelectedAlpha, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("累積日数ｎ")), 1, 0, 1, 2);
    grid->addWidget(lblTrialSelectedN, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("実効雨量")), 2, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("施工前")), 3, 1);
    grid->addWidget(lblTrialSelectedBeforeRain, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("施工後")), 4, 1);
    grid->addWidget(lblTrialSelectedAfterRain, 4, 2);
    grid->setRowStretch(5, 1);
    top->addWidget(adopted, 0);
    column->addLayout(top, 1);

    auto* graphs = new QHBoxLayout;
    picGraphAreaBefore = FormModule::NamedLabel("picGraphAreaBefore");
    picGraphAreaAfter = FormModule::NamedLabel("picGraphAreaAfter");
    for (QLabel* graph : {picGraphAreaBefore, picGraphAreaAfter}) {
        graph->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        graph->setAlignment(Qt::AlignCenter);
        // The frame is drawn inside the widget, so its width is added on both sides: with a frame
        // of 1, the label is 291 by 200 and leaves the full 289 by 198 for the picture.
        graph->setFixedSize(GraphShownSize + QSize(2 * graph->frameWidth(), 2 * graph->frameWidth()));
        graphs->addWidget(graph);
    }
    column->addLayout(graphs);

    cmdDokenManualLink = new QPushButton(QStringLiteral("参考文献：地すべり地下水排除工効果判定マニュアル（案）"));
    cmdDokenManualLink->setObjectName(QStringLiteral("cmdDokenManualLink"));
    cmdDokenManualLink->setFlat(true);
    column->addWidget(cmdDokenManualLink, 0, Qt::AlignLeft);

    ShowNoAdoptedCase();
    BuildFrequencyPane();
    SetGridHeaders();
    // The KS page's title copies its result table.
    if (lblKsFrameTitle)
        CopyOnTitleClick(1, *lblKsFrameTitle);

    // The explanation buttons join the frames they explain.
    for (size_t i = 0; i < cmdShowChangeQuantityHelp.size(); ++i) {
        cmdShowChangeQuantityHelp[i] = new QPushButton(QStringLiteral("参考:変動量について"));
        cmdShowChangeQuantityHelp[i]->setObjectName(QStringLiteral("cmdShowChangeQuantityHelp%1").arg(i));
    }
    // The data page joins the dialog only once it is built: look in the frames.
    auto* waterThreshold = fraWaterFluctuationFrame->findChild<QGroupBox*>(QStringLiteral("WaterFluctuationThresholdFrame"));
    // If the inner group box is absent or has no box layout, this is null and the button goes to
    // the outer frame's layout instead.
    auto* waterRows = waterThreshold ? qobject_cast<QBoxLayout*>(waterThreshold->layout()) : nullptr;
    (waterRows ? waterRows : qobject_cast<QBoxLayout*>(fraWaterFluctuationFrame->layout()))
        ->addWidget(cmdShowChangeQuantityHelp[0], 0, Qt::AlignRight);
    qobject_cast<QBoxLayout*>(fraGroundFluctuationFrame->layout())
        ->addWidget(cmdShowChangeQuantityHelp[1], 0, Qt::AlignRight);
    cmdShowDataTermHelp = new QPushButton(QStringLiteral("参考：観測期間について"));
    cmdShowDataTermHelp->setObjectName(QStringLiteral("cmdShowDataTermHelp"));
    auto* periods = qobject_cast<QBoxLayout*>(picAnalysisTime->layout());
    // Inserts before the last item of the layout: with 3 items the index is 2. The lower bound of
    // 0 covers an empty layout, where the index would be -1.
    periods->insertWidget(std::max(0, periods->count() - 1), cmdShowDataTermHelp, 0, Qt::AlignRight);
}

// Must run after BuildTrialResultPanes, which creates the grid and the help buttons connected
// here.
void WaterExclusionForm::WireTrialEvents()
{
    connect(sprTrialResult, &SpreadGrid::EnterCell, this, &WaterExclusionForm::sprTrialResult_EnterCell);
    connect(sprTrialResult, &SpreadGrid::BeforeUserSort, this, &WaterExclusionForm::sprTrialResult_BeforeUserSort);
    connect(sprTrialResult, &SpreadGrid::AfterUserSort, this, &WaterExclusionForm::sprTrialResult_AfterUserSort);
    for (int i = 0; i < 2; ++i)
        connect(optDayClass[size_t(i)], &QRadioButton::clicked, this, [this, i] { optDayClass_Click(i); });
    for (QPushButton* button : cmdShowChangeQuantityHelp)
        connect(button, &QPushButton::clicked, this,
                [this] { frmHelpWaterExclusion(this).FSUBShowHelp(ChangeQuantityHelpClass, this); });
    connect(cmdShowDataTermHelp, &QPushButton::clicked, this,
            [this] { frmHelpWaterExclusion(this).FSUBShowHelp(DataTermHelpClass, this); });
    // The reference manual button has no action.
}

// The calculation reads its settings where they were given, which need not
// outlive the run: a copy is kept for the adoption.
void WaterExclusionForm::KeepRunSettings()
{
    // Without a calculation, or when it has no settings to give, the dialog's own calcSettings_
    // stand in, so runSettings_ is filled either way.
    const WaterExclusionSettings* run = calc_ ? calc_->Settings() : nullptr;
    runSettings_ = run ? *run : calcSettings_;
}

// False as well when no work object exists yet, so callers need no check of their own.
bool WaterExclusionForm::HasKeptTrialInfo() const
{
    return work_ && work_->PBLNKeepTrialInfoFlg();
}

// Resets the labels and the row number only. The tick and colour of a row stay as they are, so
// callers that keep the rows must clear those themselves.
void WaterExclusionForm::ShowNoAdoptedCase()
{
    lblTrialSelectedBeforeRain->setText(NoRain);
    lblTrialSelectedAfterRain->setText(NoRain);
    lblTrialSelectedAlpha->setText(NoValue);
    lblTrialSelectedN->setText(NoValue);
    // Rows count from 1, so -1 can match none; the sort handlers and AdoptTrialRow test for a
    // value above 0.
    AdoptedTrialRow = -1;
}

// Leaves the grid's current column and row on this cell. Code that sets a grid property afterwards
// has to select its own target first.
void WaterExclusionForm::SetTrialCellColor(SpreadGrid& grid, int32_t col, int32_t row, const QColor& colour)
{
    // The grid ignores a cell outside it, so nothing is left to clear.
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetBackColor(colour);
}

void WaterExclusionForm::SetTrialRowColor(int32_t row, const QColor& colour)
{
    // Row -1 addresses every row of the grid, so without this check "no adopted row" would colour
    // the whole table.
    if (row < 1 || row > sprTrialResult->MaxRows())
        return;
    for (int32_t col = TrialColAdopted; col <= TrialColNIndex; ++col)
        SetTrialCellColor(*sprTrialResult, col, row, colour);
}

// Fills the grid from calc_ in two nested loops, α outside and n inside, and then lets
// ShowAdoptedCase mark the row the work object has chosen. A prepared rainfall series has no
// trials to vary and is shown as a single row with indexes 0 and 0.
void WaterExclusionForm::ShowTrialResults()
{
    if (!calc_)
        return;
    KeepRunSettings();
    // Counts stay at 1 × 1 unless the run was a trial calculation, which is what gives the
    // prepared series its one row.
    const bool byTrial = RunSettings().CalcEffectRainClass == 1;
    int32_t nCount = 1;
    int32_t alphaCount = 1;
    if (byTrial)
        calc_->GetTrialCount(nCount, alphaCount);
    // The product is formed in 64 bits, so multiplying the two counts cannot overflow.
    const int64_t trials = int64_t(nCount) * alphaCount;

    // Events are processed during the fill, so a click can reach the grid while it is half filled.
    // This flag makes sprTrialResult_EnterCell ignore it.
    fillingTrials_ = true;
    // The rows go, and with them any adopted row, until the fill finds it again.
    ShowNoAdoptedCase();
    sprTrialResult->SetMaxRows(0);
    sprTrialResult->SetMaxRows(int32_t(std::max<int64_t>(trials, 1)));
    // The two index columns are never sortable by the user. α and n are sortable only for a trial
    // run, as they hold just "-" for a prepared series.
    for (int32_t col = TrialColAdopted; col <= TrialColNIndex; ++col)
        sprTrialResult->SetColUserSortable(col, col <= TrialColIncrease && (byTrial || (col != TrialColAlpha && col != TrialColN)));
    pbrJobState->setValue(0);

    // One window colour for all, written once: the prepared series' "-"
    // cells and the adopted row carry colours of their own.
    const QColor window = palette().color(QPalette::Active, QPalette::Base);
    const QColor inactiveBorder = palette().color(QPalette::Inactive, QPalette::Window);
    // Selecting column and row -1 colours the whole grid at once. It has to come before the loop,
    // or it would wipe the colours given to single cells there.
    sprTrialResult->SetCol(-1);
    sprTrialResult->SetRow(-1);
    sprTrialResult->SetBackColor(window);

    sprTrialResult->SetReDraw(false);
    int32_t row = 1;
    int32_t done = 0;
    bool stopped = false;
    for (int32_t i = 0; i < alphaCount && !stopped; ++i) {
        for (int32_t k = 0; k < nCount; ++k) {
            // Checked before each trial, so a stop keeps the rows written so far and leaves the
            // rest blank.
            if (calc_->FBLNGetJobCancelFlg()) {
                stopped = true;
                break;
            }
            // TrialResult takes the n index first and the α index second, the reverse of
            // DrawCumulativeGraphs and GetTrialRowKeys.
            const TrialTally* before = calc_->TrialResult(k, i, true);
            const TrialTally* after = calc_->TrialResult(k, i, false);
            // A trial lacking either period is skipped without using up a row. The filled rows
            // therefore stay together at the top, and the spare ones at the bottom have no
            // indexes.
            if (before && after) {
                sprTrialResult->SetText(TrialColAdopted, row, QStringLiteral("0"));
                if (byTrial) {
                    sprTrialResult->SetText(TrialColAlpha, row, LocaleNumber::FormatFixed(before->Alpha, 3));
                    // Padded to two digits, so 5 is shown as "05" and 12 as "12".
                    sprTrialResult->SetText(TrialColN, row, QStringLiteral("%1").arg(before->N, 2, 10, QLatin1Char('0')));
                } else {
                    sprTrialResult->SetText(TrialColAlpha, row, QStringLiteral("-"));
                    sprTrialResult->SetText(TrialColN, row, QStringLiteral("-"));
                    SetTrialCellColor(*sprTrialResult, TrialColAlpha, row, inactiveBorder);
                    SetTrialCellColor(*sprTrialResult, TrialColN, row, inactiveBorder);
                }
                const int32_t beforeRain = ThresholdOf(*before);
                const int32_t afterRain = ThresholdOf(*after);
                sprTrialResult->SetText(TrialColBefore, row, QString::number(beforeRain));
                sprTrialResult->SetText(TrialColAfter, row, QString::number(afterRain));
                // The change is after minus before: thresholds of 60 and 85 give 25, and a
                // threshold that fell gives a negative number.
                sprTrialResult->SetText(TrialColIncrease, row, QString::number(afterRain - beforeRain));
                // The loop indexes are stored rather than the row number, because a skipped trial
                // makes the two drift apart and a sort reorders the rows.
                sprTrialResult->SetText(TrialColAlphaIndex, row, QString::number(i));
                sprTrialResult->SetText(TrialColNIndex, row, QString::number(k));
                ++row;
            }
            // The run's stop button acts while the grid fills.
            if (++done % TrialYieldEvery == 0)
                QCoreApplication::processEvents();
        }
        // Progress moves once per α: with 4 of them the bar shows 0, 25, 50 and 75, and is set
        // back to 0 after the loop.
        if (!stopped)
            pbrJobState->setValue(int(double(i) / alphaCount * 100));
    }
    // Redrawing was held back during the fill and must be turned on again on the stopped path too,
    // which is why this stands outside the check below.
    sprTrialResult->SetReDraw(true);
    if (!stopped)
        ShowAdoptedCase();
    pbrJobState->setValue(0);
    fillingTrials_ = false;
}

// Turns the index pair kept in the work object back into a grid row by searching the rows, then
// marks that row, copies its cells into the labels and draws its graphs. It reads the grid, so the
// rows must be filled first. It changes nothing in the work object; AdoptTrialRow does that.
void WaterExclusionForm::ShowAdoptedCase()
{
    const CFigWaterExclusion& work = Work();
    const int32_t alphaIndex = work.lngTrialAlphaSelectedIndex;
    const int32_t nIndex = work.lngTrialNSelectedIndex;
    ShowNoAdoptedCase();
    // Negative indexes stand for no choice, as ClearTrialResults leaves them.
    if (alphaIndex < 0 || nIndex < 0)
        return;
    int32_t found = -1;
    for (int32_t row = 1; row <= sprTrialResult->MaxRows() && found < 0; ++row) {
        int32_t a = -1;
        int32_t n = -1;
        GetTrialRowKeys(row, a, n);
        if (a == alphaIndex && n == nIndex)
            found = row;
    }
    // Kept indexes that match no row adopt nothing.
    if (found < 0)
        return;
    SetTrialRowColor(found, AdoptedColour);
    sprTrialResult->SetText(TrialColAdopted, found, QStringLiteral("1"));
    const QString alpha = CellText(*sprTrialResult, TrialColAlpha, found);
    // A prepared series has "-" in the α cell, which does not parse as a number and is then shown
    // unchanged.
    bool numeric = false;
    const double alphaValue = alpha.toDouble(&numeric);
    lblTrialSelectedAlpha->setText(numeric ? LocaleNumber::FormatFixed(alphaValue, 3) : alpha);
    lblTrialSelectedN->setText(CellText(*sprTrialResult, TrialColN, found));
    lblTrialSelectedBeforeRain->setText(CellText(*sprTrialResult, TrialColBefore, found) + QStringLiteral("mm"));
    lblTrialSelectedAfterRain->setText(CellText(*sprTrialResult, TrialColAfter, found) + QStringLiteral("mm"));
    int32_t a = -1;
    int32_t n = -1;
    GetTrialRowKeys(found, a, n);
    if (a >= 0 && n >= 0) {
        DrawCumulativeGraphs(a, n);
        picGraphAreaBefore_Paint();
        picGraphAreaAfter_Paint();
    }
    // Set last, because ShowNoAdoptedCase has put -1 here on the way.
    AdoptedTrialRow = found;
}

// Gives both indexes or neither: a row out of range, or a cell that is blank or not a number,
// leaves both at -1. Callers can thus test for a negative value to recognise an empty row.
void WaterExclusionForm::GetTrialRowKeys(int32_t row, int32_t& alphaIndex, int32_t& nIndex) const
{
    alphaIndex = -1;
    nIndex = -1;
    if (!sprTrialResult || row < 1 || row > sprTrialResult->MaxRows())
        return;
    bool alphaOk = false;
    bool nOk = false;
    const int32_t a = CellText(*sprTrialResult, TrialColAlphaIndex, row).toInt(&alphaOk);
    const int32_t n = CellText(*sprTrialResult, TrialColNIndex, row).toInt(&nOk);
    if (!alphaOk || !nOk)
        return;
    alphaIndex = a;
    nIndex = n;
}

void WaterExclusionForm::sprTrialResult_EnterCell(int32_t col, int32_t row)
{
    // Entering a cell is ignored during an adoption, a fill or a run, and on header rows, whose
    // number is below 1.
    if (IsBusy || fillingTrials_ || running_ || row < 1)
        return;
    int32_t alphaIndex = -1;
    int32_t nIndex = -1;
    GetTrialRowKeys(row, alphaIndex, nIndex);
    // An empty row neither adopts nor previews.
    if (alphaIndex < 0 || nIndex < 0)
        return;
    // Entering the tick column adopts the row; any other column only previews its graphs and
    // leaves the adopted case alone.
    if (col == TrialColAdopted)
        AdoptTrialRow(row);
    DrawCumulativeGraphs(alphaIndex, nIndex);
    // AdoptTrialRow leaves IsBusy set, so the graphs above are still drawn under its guard.
    // Another caller of AdoptTrialRow would have to release it likewise.
    IsBusy = false;
}

// Copies the chosen case into the work object: result tables, thresholds, periods, indexes and the
// rainfall name. It then moves the mark from the old row to the new one and refreshes the
// frequency and KS views from that state. The row must hold results, which
// sprTrialResult_EnterCell checks beforehand.
void WaterExclusionForm::AdoptTrialRow(int32_t row)
{
    if (!calc_)
        return;
    IsBusy = true;
    CFigWaterExclusion& work = Work();
    lblTrialSelectedBeforeRain->setText(NoRain);
    lblTrialSelectedAfterRain->setText(NoRain);

    TrialTallyTable beforeLists = calc_->BeforeTrialTable();
    TrialTallyTable afterLists = calc_->AfterTrialTable();
    // The outer table index is n and the inner one α, and the work object takes upper bounds, not
    // sizes: 10 values of n by 4 of α give 9 and 3. The sizes must be read here, before the tables
    // are moved away below. An empty table gives -1, raised to 0 in the call.
    const int32_t nUpper = int32_t(beforeLists.size()) - 1;
    const int32_t alphaUpper = beforeLists.empty() ? -1 : int32_t(beforeLists.front().size()) - 1;
    work.FSUBInitEffectiveRainList(std::max(nUpper, 0), std::max(alphaUpper, 0));

    // The periods are those the results were calculated for, not what the
    // boxes hold now.
    work.lngBeforeExecRainFall = CellText(*sprTrialResult, TrialColBefore, row).toInt();
    lblTrialSelectedBeforeRain->setText(QString::number(work.lngBeforeExecRainFall) + QStringLiteral("mm"));
    work.BeforeTrialTable(std::move(beforeLists));
    work.BeginDateInBeforeExec = RunSettings().BeginDateInBeforeExec;
    work.EndDateInBeforeExec = RunSettings().EndDateInBeforeExec;

    work.lngAfterExecRainFall = CellText(*sprTrialResult, TrialColAfter, row).toInt();
    lblTrialSelectedAfterRain->setText(QString::number(work.lngAfterExecRainFall) + QStringLiteral("mm"));
    work.AfterTrialTable(std::move(afterLists));
    work.BeginDateInAfterExec = RunSettings().BeginDateInAfterExec;
    work.EndDateInAfterExec = RunSettings().EndDateInAfterExec;

    // The old mark goes before the new one is set. In this order, adopting the same row again ends
    // with it still marked.
    if (AdoptedTrialRow > 0) {
        SetTrialRowColor(AdoptedTrialRow, palette().color(QPalette::Active, QPalette::Base));
        sprTrialResult->SetText(TrialColAdopted, AdoptedTrialRow, QStringLiteral("0"));
    }
    int32_t alphaIndex = -1;
    int32_t nIndex = -1;
    GetTrialRowKeys(row, alphaIndex, nIndex);
    if (RunSettings().CalcEffectRainClass == 1) {
        work.lngTrialAlphaSelectedIndex = alphaIndex;
        work.lngTrialNSelectedIndex = nIndex;
        if (const TrialTally* before = calc_->TrialResult(nIndex, alphaIndex, true)) {
            lblTrialSelectedAlpha->setText(LocaleNumber::FormatFixed(before->Alpha, 3));
            lblTrialSelectedN->setText(QString::number(before->N));
        }
    } else {
        // A prepared series has one row whose stored indexes are 0 and 0, so these values let
        // ShowAdoptedCase find it again.
        work.lngTrialAlphaSelectedIndex = 0;
        work.lngTrialNSelectedIndex = 0;
    }
    SetTrialRowColor(row, AdoptedColour);
    sprTrialResult->SetText(TrialColAdopted, row, QStringLiteral("1"));
    AdoptedTrialRow = row;

    // Both views come after the tables and indexes have been stored, since the indexes passed here
    // are the ones just chosen.
    ShowFrequencyTable(optDayClass[0]->isChecked(), work.lngTrialAlphaSelectedIndex, work.lngTrialNSelectedIndex);
    ShowKsTestResult();

    // From here on HasKeptTrialInfo reports true, which lets ShowKeptTrialResults restore this
    // case.
    work.PBLNKeepTrialInfoFlg(true);
    work.AnalyzeRainName = RunSettings().CalcEffectRainClass != 0
                               ? QStringLiteral("トライアル計算:") + RunSettings().RainDataName
                               : QStringLiteral("計算済実効雨量:") + RunSettings().EffectRainDataName;
    lblTrialSelectedBeforeRain->setText(QString::number(work.lngBeforeExecRainFall) + QStringLiteral("mm"));
    lblTrialSelectedAfterRain->setText(QString::number(work.lngAfterExecRainFall) + QStringLiteral("mm"));
}

// AdoptedTrialRow is a position and becomes stale once the rows move, so the row's index pair is
// noted while the position still holds.
void WaterExclusionForm::sprTrialResult_BeforeUserSort()
{
    if (AdoptedTrialRow > 0)
        GetTrialRowKeys(AdoptedTrialRow, SortKeyAlphaIndex, SortKeyNIndex);
}

// Finds the adopted case again by the pair noted before the sort. If row 3 held indexes 0 and 2
// and now stands at row 7, AdoptedTrialRow becomes 7. With nothing adopted the noted pair is not
// used, as it may come from an earlier sort.
void WaterExclusionForm::sprTrialResult_AfterUserSort()
{
    if (AdoptedTrialRow <= 0)
        return;
    for (int32_t row = 1; row <= sprTrialResult->MaxRows(); ++row) {
        int32_t a = -1;
        int32_t n = -1;
        GetTrialRowKeys(row, a, n);
        if (a == SortKeyAlphaIndex && n == SortKeyNIndex) {
            AdoptedTrialRow = row;
            return;
        }
    }
}

void WaterExclusionForm::lblFrameTitle_Click(int index)
{
    SpreadGrid* grid = nullptr;
    switch (index) {
    case 0:
        // Both displacement grids share one title, so the copy takes the one belonging to the
        // selected option, by the same test that ClearTrialResults uses to show one and hide the
        // other.
        grid = optThresholdRainCalcOption[0]->isChecked() ? sprWaterLvDisplacement : sprGroundDisplacement;
        break;
    case 1:
        grid = sprKsTestResult;
        break;
    case 2:
        grid = sprTrialResult;
        break;
    default:
        break;
    }
    if (grid)
        grid->CopyTable();
}

// Returns the page to its state before any run and drops the choice kept in the work object. The
// calculation is released first, so ShowTrialResults, sprTrialResult_EnterCell's adoption and
// ShowKeptTrialResults do nothing until a new one exists.
void WaterExclusionForm::ClearTrialResults()
{
    calc_.reset();
    fillingTrials_ = false;
    sprTrialResult->SetMaxRows(0);
    sprWaterLvDisplacement->SetMaxRows(0);
    sprGroundDisplacement->SetMaxRows(0);
    ShowNoAdoptedCase();
    const bool water = optThresholdRainCalcOption[0]->isChecked();
    sprWaterLvDisplacement->setVisible(water);
    sprGroundDisplacement->setVisible(!water);
    SortKeyAlphaIndex = 0;
    SortKeyNIndex = 0;
    runSettings_ = WaterExclusionSettings{};
    lblExecEffectRainResult->setText(QStringLiteral("実効雨量値)施工前 --mm　施工後 --mm"));
    BeforeGraphEmpty = true;
    AfterGraphEmpty = true;
    // Either picture box may not exist yet, so each is tested before it is cleared.
    for (PlotPictureBox* box : {graphAreaBefore_.get(), graphAreaAfter_.get()})
        if (box)
            box->Cls();
    ShowGraphPicture(true);
    ShowGraphPicture(false);
    // The kept results belonged to the inputs just changed.
    if (work_) {
        // Index 0 is a valid trial, so -1 is needed to say that none is chosen.
        work_->lngTrialAlphaSelectedIndex = -1;
        work_->lngTrialNSelectedIndex = -1;
        work_->PBLNKeepTrialInfoFlg(false);
        work_->BeforeTrialTable(TrialTallyTable{});
        work_->AfterTrialTable(TrialTallyTable{});
    }
    // Comes last, after the work object's tables and flag have been reset.
    ShowKsTestResult();
}

// Sets the headers in every case, but restores results only when a case was kept and a calculation
// is present. ShowTrialResults finds and marks the adopted row from the kept indexes.
void WaterExclusionForm::ShowKeptTrialResults()
{
    SetGridHeaders();
    if (!HasKeptTrialInfo() || !calc_)
        return;
    KeepRunSettings();
    const CFigWaterExclusion& work = Work();
    ShowFrequencyTable(true, work.lngTrialAlphaSelectedIndex, work.lngTrialNSelectedIndex);
    ShowTrialResults();
    if (sprTrialResult->MaxRows() >= 1) {
        // The active cell moves without previewing: the graphs keep the adopted case.
        fillingTrials_ = true;
        // The α column is chosen rather than the tick column, where entering a cell means adopting
        // the row.
        sprTrialResult->SetCol(TrialColAlpha);
        sprTrialResult->SetRow(1);
        sprTrialResult->SetAction(SpreadActionActiveCell);
        fillingTrials_ = false;
    }
}
