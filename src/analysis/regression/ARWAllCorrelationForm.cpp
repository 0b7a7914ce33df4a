/*
 * Lets the user tick kinds of instruments as base and target, choose formulas and a period, and
 * start one batch of regressions. The constructor builds the widgets and ends in FormLoad, which
 * sets the defaults; ShowInDirect then loads the instruments and the period and has to run before
 * there is anything to count. Ticks and formula boxes lead to CountPatterns, whose total enables
 * the output button. CommandOutputClick marks the form busy around RunOutput, which gathers the
 * widgets' state through CommonSettings and passes it to ARWBatchOutput::WriteAllRegressions. Grid
 * rows, instruments_ and ARWBatchOutput::KindRows share one order.
 */
#include "analysis/regression/ARWAllCorrelationForm.h"

#include "analysis/regression/RegressionDialogParts.h"
#include "analysis/regression/RegressionWorkbookWriter.h"
#include "common/OleDate.h"
#include "common/SpreadLib.h"
#include "common/TypeModule.h"
#include "common/WaitWindowModule.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/NamedButton.h"
#include "common/forms/WaitCursor.h"
#include "document/dates/DateForm.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace {

using namespace RegressionDialogParts;

// The heading is an ordinary grid row, as FormLoad hides the column headers. Kind i of KindRows
// therefore stands in row i + FirstKindRow: the third kind, i = 2, is in row 4. Column 0 carries
// the kinds' names.
constexpr int32_t BaseColumn = 1;
constexpr int32_t TargetColumn = 2;
constexpr int32_t HeadingRow = 1;
constexpr int32_t FirstKindRow = 2;

// The position of a text is the value stored: CommonSettings writes the combo index straight into
// TiltBaseOption and TiltAnaTarget. Reordering these texts would change what a choice means.
const QString TiltComponents[3] = {QStringLiteral("合成変動"), QStringLiteral("N-S 値のみ"),
                                   QStringLiteral("E-W 値のみ")};

// The combo is created without a parent; it gets one from the layout the constructor adds it to,
// and is deleted with the dialog.
QComboBox* TiltCombo(const char* name)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    for (const QString& text : TiltComponents)
        combo->addItem(text);
    return combo;
}

// NoDate is handed over as the value to leave blank. The term labels are the only place the form
// keeps its period, so this text has to be readable again by TextToDateOr in CommonSettings and
// CommandTermClick.
QString PeriodText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, 1);
}

} // namespace

ARWAllCorrelationForm::ARWAllCorrelationForm(QWidget* parent)
    : QDialog(parent), plot_(PlotWidthTwips, PlotHeightTwips)
{
    setObjectName(QStringLiteral("ARWAllCorrelationForm"));
    setWindowTitle(QStringLiteral("全ての相関を見る"));

    vaSpread = new SpreadGrid;
    vaSpread->setObjectName(QStringLiteral("vaSpread"));
    auto* checkAll = FormModule::NamedButton(this, QStringLiteral("全ON"), "CmdCheck0");
    auto* clearAll = FormModule::NamedButton(this, QStringLiteral("全OFF"), "CmdCheck1");
    auto* checks = new QHBoxLayout;
    checks->addWidget(checkAll);
    checks->addWidget(clearAll);
    checks->addStretch();
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(vaSpread);
    gridColumn->addLayout(checks);
    gridColumn->addStretch();

    auto* formulaFrame = new QGroupBox(QStringLiteral("回帰式選択"));
    auto* formulaLayout = new QHBoxLayout(formulaFrame);
    const QString formulaTexts[2] = {QStringLiteral("直線回帰分析"), QStringLiteral("指数回帰分析")};
    for (int i = 0; i < 2; ++i) {
        CheckFormula[size_t(i)] = new QCheckBox(formulaTexts[i]);
        CheckFormula[size_t(i)]->setObjectName(QStringLiteral("CheckFormula%1").arg(i));
        formulaLayout->addWidget(CheckFormula[size_t(i)]);
    }

    auto* targetFrame = new QGroupBox(QStringLiteral("解析対象データの共通設定"));
    auto* targetLayout = new QVBoxLayout(targetFrame);
    auto* samplingFrame = new QGroupBox(QStringLiteral("サンプリング方法"));
    auto* samplingLayout = new QVBoxLayout(samplingFrame);
    auto* samplingOptions = new QButtonGroup(this);
    // The order gives the value GetSamplingChoice returns: 0 for measured days only, 1 for every
    // day of the period.
    const QString samplingTexts[2] = {QStringLiteral("実測日のみ"), QStringLiteral("対象期間内毎日")};
    auto* samplingRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        OptionAnalyzeTarget[size_t(i)] = new QRadioButton(samplingTexts[i]);
        OptionAnalyzeTarget[size_t(i)]->setObjectName(QStringLiteral("OptionAnalyzeTarget%1").arg(i));
        samplingOptions->addButton(OptionAnalyzeTarget[size_t(i)], i);
        samplingRow->addWidget(OptionAnalyzeTarget[size_t(i)]);
    }
    samplingLayout->addLayout(samplingRow);
    samplingLayout->addWidget(new QLabel(QStringLiteral("※ 「対象期間内毎日」の場合、観測値が存在しない場合は\n"
                                                        "その間で線形補間してサンプリングを行います")));
    targetLayout->addWidget(samplingFrame);
    ComboTiltTargetOption = TiltCombo("ComboTiltTargetOption");
    auto* tiltTarget = new QHBoxLayout;
    tiltTarget->addWidget(new QLabel(QStringLiteral("地盤傾斜計の対象成分")));
    tiltTarget->addWidget(ComboTiltTargetOption);
    tiltTarget->addStretch();
    targetLayout->addLayout(tiltTarget);
    auto* negativeFrame = new QGroupBox(QStringLiteral("負値の取り扱い"));
    auto* negativeLayout = new QVBoxLayout(negativeFrame);
    auto* negativeOptions = new QButtonGroup(this);
    // The order gives the value GetNegativeRuleChoice returns: 0 leaves negative values out, 1
    // takes their absolute value, 2 leaves them out for the exponential formula but uses them for
    // the linear one.
    const QString negativeTexts[3] = {QStringLiteral("対象から除外する"), QStringLiteral("絶対値に変換する"),
                                      QStringLiteral("指数回帰なら除外、直線回帰なら採用")};
    for (int i = 0; i < 3; ++i) {
        OptionNegative[size_t(i)] = new QRadioButton(negativeTexts[i]);
        OptionNegative[size_t(i)]->setObjectName(QStringLiteral("OptionNegative%1").arg(i));
        negativeOptions->addButton(OptionNegative[size_t(i)], i);
        negativeLayout->addWidget(OptionNegative[size_t(i)]);
    }
    targetLayout->addWidget(negativeFrame);

    auto* baseFrame = new QGroupBox(QStringLiteral("基本データの共通設定"));
    auto* baseLayout = new QGridLayout(baseFrame);
    waterdelay = new DoubleInput;
    waterdelay->setObjectName(QStringLiteral("waterdelay"));
    ComboTiltBaseOption = TiltCombo("ComboTiltBaseOption");
    baseLayout->addWidget(new QLabel(QStringLiteral("孔内水位の遅延日数 d")), 0, 0);
    baseLayout->addWidget(waterdelay, 0, 1, Qt::AlignLeft);
    baseLayout->addWidget(new QLabel(QStringLiteral("地盤傾斜計の対象成分")), 1, 0);
    baseLayout->addWidget(ComboTiltBaseOption, 1, 1, Qt::AlignLeft);

    auto* termFrame = new QGroupBox(QStringLiteral("解析期間"));
    auto* termLayout = new QGridLayout(termFrame);
    const QString termTexts[2] = {QStringLiteral("開始"), QStringLiteral("終了")};
    for (int i = 0; i < 2; ++i) {
        LabelTermDate[size_t(i)] = NamedLabel(QStringLiteral("LabelTermDate%1").arg(i));
        LabelTermDate[size_t(i)]->setFrameShape(QFrame::Panel);
        LabelTermDate[size_t(i)]->setFrameShadow(QFrame::Sunken);
        LabelTermDate[size_t(i)]->setMinimumWidth(100);
        auto* pick = FormModule::NamedButton(this, QStringLiteral("..."), i == 0 ? "CommandTerm0" : "CommandTerm1");
        pick->setFixedWidth(30);
        termLayout->addWidget(new QLabel(termTexts[i]), i, 0);
        termLayout->addWidget(LabelTermDate[size_t(i)], i, 1);
        termLayout->addWidget(pick, i, 2, Qt::AlignLeft);
        // The index is captured by value, since the loop variable is gone by the time the button
        // is clicked. It picks the label the chosen date is written to: 0 is the start, 1 the end.
        connect(pick, &QPushButton::clicked, this, [this, i] { CommandTermClick(i); });
    }
    termLayout->addWidget(new QLabel(QStringLiteral("※ 観測値が存在しない場合は、その間で線形補間を行います。")), 2,
                          0, 1, 3);

    labelPatternNum = NamedLabel(QStringLiteral("labelPatternNum"));
    CommandOutput = FormModule::NamedButton(this, QStringLiteral("グラフ出力"), "CommandOutput");
    CommandClose = FormModule::NamedButton(this, QStringLiteral("閉じる"), "CommandClose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(labelPatternNum);
    buttons->addStretch();
    buttons->addWidget(CommandOutput);
    buttons->addWidget(CommandClose);

    auto* settingsColumn = new QVBoxLayout;
    settingsColumn->addWidget(formulaFrame);
    settingsColumn->addWidget(targetFrame);
    settingsColumn->addWidget(baseFrame);
    settingsColumn->addWidget(termFrame);
    settingsColumn->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(gridColumn);
    top->addLayout(settingsColumn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(checkAll, &QPushButton::clicked, this, [this] { CmdCheckClick(0); });
    connect(clearAll, &QPushButton::clicked, this, [this] { CmdCheckClick(1); });
    // The clicked signal is used because setChecked does not emit it: the defaults set in FormLoad
    // start no count before the instruments are loaded.
    for (QCheckBox* box : CheckFormula)
        connect(box, &QCheckBox::clicked, this, [this] { CountPatterns(); });
    connect(vaSpread, &SpreadGrid::ButtonClicked, this, [this](int32_t, int32_t, int) { CountPatterns(); });
    connect(CommandOutput, &QPushButton::clicked, this, [this] { CommandOutputClick(); });
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);

    // This comes last because FormLoad uses the grid, boxes, combos and number input created above
    // through their member pointers.
    FormLoad();
}

ARWAllCorrelationForm::~ARWAllCorrelationForm() = default;

void ARWAllCorrelationForm::FormLoad()
{
    const auto& rows = ARWBatchOutput::KindRows();
    vaSpread->SetReDraw(false);
    vaSpread->SetColHeadersShow(false);
    vaSpread->SetMaxCols(2);
    // The heading row plus one row for each kind: with nine kinds this is 2 + 9 - 1 = 10.
    vaSpread->SetMaxRows(FirstKindRow + int32_t(rows.size()) - 1);
    // The heading row carries no number of its own.
    vaSpread->SetText(0, HeadingRow, QStringLiteral(" "));
    vaSpread->SetText(BaseColumn, HeadingRow, QStringLiteral("基本 データ"));
    vaSpread->SetText(TargetColumn, HeadingRow, QStringLiteral("解析対象 データ"));
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    // SetCol and SetRow choose the cell that the following calls without coordinates work on, so
    // the row has to be set before the lock, colour, type or alignment. SetText and SetColWidth
    // name their own target.
    for (int32_t col = BaseColumn; col <= TargetColumn; ++col) {
        vaSpread->SetCol(col);
        vaSpread->SetRow(HeadingRow);
        vaSpread->SetLock(true);
        vaSpread->SetBackColor(HeadingColour);
        vaSpread->SetAlignment(Qt::AlignCenter);
        vaSpread->SetColWidth(col, 96);
        for (int32_t row = FirstKindRow; row <= vaSpread->MaxRows(); ++row) {
            vaSpread->SetRow(row);
            vaSpread->SetCellType(tick);
            vaSpread->SetAlignment(Qt::AlignCenter);
            // The text "1" is a set tick, the value Ticked looks for, so the form opens with each
            // kind chosen in both columns.
            vaSpread->SetText(col, row, QStringLiteral("1"));
        }
    }
    for (size_t i = 0; i < rows.size(); ++i)
        vaSpread->SetText(0, FirstKindRow + int32_t(i), rows[i].heading);
    vaSpread->SetShadowColor(HeadingColour);
    vaSpread->SetReDraw(true);
    // Every row shown and no empty space below the last.
    vaSpread->setFixedSize(300, vaSpread->MaxRows() * 20 + 4);

    for (QCheckBox* box : CheckFormula)
        box->setChecked(true);
    // Checking the first button of each group here means a choice always exists, because an
    // exclusive group does not let the user clear its checked button.
    OptionAnalyzeTarget[0]->setChecked(true);
    OptionNegative[0]->setChecked(true);
    ComboTiltTargetOption->setCurrentIndex(0);
    ComboTiltBaseOption->setCurrentIndex(0);
    waterdelay->DefaultSetting(0, 99, 2, 0, false, 0, false);
    waterdelay->setFixedWidth(60);
    plot_.SetBackColor(Qt::white);
    // The bitmaps and the log go to the program's own data folder, never to
    // the current directory, which may be any folder of the user's.
    workFolder_ = ARWBatchOutput::WorkFolder();
}

// Loads the instruments and shows the period they span together; opening the dialog is left to the
// caller. Until this has run, instruments_ is empty and the pattern total is 0. The result is
// false, and the period labels get NoDate, when no instrument has a data term with both ends.
bool ARWAllCorrelationForm::ShowInDirect()
{
    double start = NoDate, end = NoDate;
    const auto& rows = ARWBatchOutput::KindRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row index is used for both arrays, so KindRows and instruments_ must keep the same
        // length. A kind added to one needs room in the other.
        instruments_[i] = ARWBatchOutput::DailyInstruments(rows[i]);
        for (const ARWBatchOutput::Instrument& instrument : instruments_[i])
            ARWBatchOutput::WidenPeriod(start, end, instrument.termStart, instrument.termEnd);
    }
    LabelTermDate[0]->setText(PeriodText(start));
    LabelTermDate[1]->setText(PeriodText(end));
    // The count reads instruments_, so it has to follow the loop that fills it.
    CountPatterns();
    return start != NoDate && end != NoDate;
}

bool ARWAllCorrelationForm::Ticked(int32_t col, int32_t row) const
{
    // A cell never ticked has no text and reads as no number: not ticked.
    const std::optional<double> value = SpreadLib_::Instance().GetDouble(*vaSpread, col, row);
    return value && *value == 1.0;
}

// Joins the instruments of the ticked rows into one list, in grid order and within a row in the
// order they were loaded. The batch numbers its runs along this order. A ticked kind without daily
// instruments adds nothing.
std::vector<ARWBatchOutput::Instrument> ARWAllCorrelationForm::TickedInstruments(int32_t col) const
{
    std::vector<ARWBatchOutput::Instrument> ticked;
    for (size_t i = 0; i < instruments_.size(); ++i)
        if (Ticked(col, FirstKindRow + int32_t(i)))
            ticked.insert(ticked.end(), instruments_[i].begin(), instruments_[i].end());
    return ticked;
}

// Fills just the four settings that PatternCount reads and leaves the period and sampling choices
// out, as they do not change the number of runs. Three base instruments, four targets and both
// formulas give 3 * 4 * 2 = 24. An instrument ticked in both columns is also counted against
// itself, just as the batch runs it.
void ARWAllCorrelationForm::CountPatterns()
{
    ARWBatchOutput::Settings settings;
    settings.bases = TickedInstruments(BaseColumn);
    settings.targets = TickedInstruments(TargetColumn);
    settings.linear = CheckFormula[0]->isChecked();
    settings.exponential = CheckFormula[1]->isChecked();
    patternTotal_ = ARWBatchOutput::PatternCount(settings);
    // The lowest int32 value is passed as the one to leave blank, so that a total of 0 is still
    // written as a number.
    labelPatternNum->setText(TypeModule::FormatLongOrBlank(patternTotal_, std::numeric_limits<int32_t>::min(), 3, 3) +
                             QStringLiteral("種類のグラフ出力を検討します。"));
    // The busy flag is checked here too, because a tick changed while an output is running would
    // otherwise enable the button again in the middle of it.
    CommandOutput->setEnabled(patternTotal_ > 0 && !busy_);
}

// Index 0 ticks each kind in both columns and index 1 clears them. Drawing is held back during the
// loop, and the patterns are counted once after it, since one count already reads both columns
// from top to bottom.
void ARWAllCorrelationForm::CmdCheckClick(int index)
{
    const QString text = index == 0 ? QStringLiteral("1") : QStringLiteral("0");
    vaSpread->SetReDraw(false);
    for (int32_t col = BaseColumn; col <= vaSpread->MaxCols(); ++col)
        for (int32_t row = FirstKindRow; row <= vaSpread->MaxRows(); ++row)
            vaSpread->SetText(col, row, text);
    vaSpread->SetReDraw(true);
    CountPatterns();
}

// The picker opens on the date in the label, or on today when the label holds none. If it gives
// back NoDate the label keeps its text. No new count is needed, as the period has no part in the
// pattern total.
void ARWAllCorrelationForm::CommandTermClick(int index)
{
    QLabel* label = LabelTermDate[size_t(index)];
    double start = TypeModule::TextToDateOr(label->text().trimmed(), NoDate);
    if (start == NoDate)
        start = OleDate::Today();
    const double chosen = DateForm::Pick(this, start, 0, QStringLiteral("解析期間の設定"));
    if (chosen != NoDate)
        label->setText(PeriodText(chosen));
}

// The value follows the button's place in OptionAnalyzeTarget. The 2 stands for neither button
// being checked, which does not arise once FormLoad has checked the first one of the exclusive
// group.
int16_t ARWAllCorrelationForm::GetSamplingChoice() const
{
    if (OptionAnalyzeTarget[0]->isChecked())
        return 0;
    return OptionAnalyzeTarget[1]->isChecked() ? 1 : 2;
}

// Here 2 is a real choice, the third button, reached when neither of the first two is checked.
int16_t ARWAllCorrelationForm::GetNegativeRuleChoice() const
{
    if (OptionNegative[0]->isChecked())
        return 0;
    return OptionNegative[1]->isChecked() ? 1 : 2;
}

// Reads the widgets afresh at the start of an output, so dates and options changed since the last
// count are picked up. The common part holds what is the same for each run; the batch fills in the
// instruments, the sampling term and the formula itself.
ARWBatchOutput::Settings ARWAllCorrelationForm::CommonSettings() const
{
    ARWBatchOutput::Settings settings;
    CDataARW& data = settings.common;
    // A label without a readable date gives NoDate.
    data.DateAnaStart = TypeModule::TextToDateOr(LabelTermDate[0]->text().trimmed(), NoDate);
    data.DateAnaEnd = TypeModule::TextToDateOr(LabelTermDate[1]->text().trimmed(), NoDate);
    data.AnalyzeSamplingTarget = GetSamplingChoice();
    data.WaterDelayDays = waterdelay->getValue();
    data.TiltBaseOption = int16_t(ComboTiltBaseOption->currentIndex());
    data.TiltAnaTarget = int16_t(ComboTiltTargetOption->currentIndex());
    const int16_t rule = GetNegativeRuleChoice();
    // The dialog offers one rule for negative values, while the data keeps one field for each of
    // the nine kinds. The rule is copied into each of them so that it holds whichever kind a
    // target belongs to; a new kind would need its field in this list.
    for (int16_t* field : {&data.WaterSampling, &data.TiltSampling, &data.ExpandSampling, &data.AnchorSampling,
                           &data.FlowSampling, &data.otherSampling, &data.SnowSampling, &data.MeltSnowSampling,
                           &data.TemperatSampling})
        *field = rule;
    settings.bases = TickedInstruments(BaseColumn);
    settings.targets = TickedInstruments(TargetColumn);
    settings.linear = CheckFormula[0]->isChecked();
    settings.exponential = CheckFormula[1]->isChecked();
    return settings;
}

// Closing and starting an output are both blocked while one is running. When it ends, the output
// button comes back only if there is still something to run, the same condition CountPatterns
// applies.
void ARWAllCorrelationForm::SetBusy(bool busy)
{
    busy_ = busy;
    CommandClose->setEnabled(!busy);
    CommandOutput->setEnabled(!busy && patternTotal_ > 0);
}

void ARWAllCorrelationForm::CommandOutputClick()
{
    if (busy_ || patternTotal_ <= 0)
        return;
    // RunOutput returns early in several places. Keeping it a function of its own lets the busy
    // state be lifted here after whichever return it takes.
    SetBusy(true);
    RunOutput();
    SetBusy(false);
}

// Prepares the folder, gets a workbook writer, runs the batch under a wait window and then offers
// the workbook. The folder comes first because preparing it deletes the numbered bitmaps and the
// log of an earlier output, which the new run writes again under the same names.
void ARWAllCorrelationForm::RunOutput()
{
    auto fail = [this](const QString& text) { MessageBoxes::Show(this, text, MessageBoxes::Icon::Critical); };
    const QString prepared = ARWBatchOutput::PrepareWorkFolder(workFolder_);
    if (!prepared.isEmpty())
        return fail(prepared);
    // Create is itself a function that may not be set. An unset one and one that returns no writer
    // both end in the same message below.
    std::unique_ptr<RegressionWorkbookWriter> writer =
        RegressionWorkbookWriter::Create ? RegressionWorkbookWriter::Create() : nullptr;
    if (!writer)
        return fail(QStringLiteral("ブックを作成できません。"));

    // The result is declared outside the block so that it outlives the wait cursor and the wait
    // window. Both are gone before a message box or the save step appears.
    ARWBatchOutput::Result result;
    {
        WaitCursor hourglass;
        // The wait window is this dialog's own; it shows the run in hand.
        std::unique_ptr<WaitWindow> wait = WaitWindowModule::NewWaitWindow();
        wait->SetMessage(QStringLiteral("Excel出力中..."));
        wait->Show(this);
        // The callback is asked before each run and stops the batch by returning false. It may
        // hold the wait window by reference, since the batch finishes before the window is
        // released.
        result = ARWBatchOutput::WriteAllRegressions(
            CommonSettings(), workFolder_, plot_, *writer, [&wait](int32_t run, int32_t total) {
                WaitWindowModule::SetExcelProgress(*wait, run, total);
                return !wait->IsCancelled();
            });
        // A cancel during the last run is not seen by the callback, as no further run asks it, so
        // it is picked up here and the workbook is not offered. An error found earlier is kept and
        // still reported.
        if (!result.cancelled && result.errorText.isEmpty() && wait->IsCancelled())
            result.cancelled = true;
        wait->Close();
    }
    // A cancelled output ends without a message. The log and bitmaps written so far stay in the
    // work folder until the next output prepares it.
    if (result.cancelled)
        return;
    if (!result.errorText.isEmpty())
        return fail(QStringLiteral("グラフ出力を中止しました。\n") + result.errorText);
    // A new workbook of the user's naming, offered for opening; no other
    // workbook is touched.
    const QString saved = writer->Show(this, QStringLiteral("相関図一覧.xlsx"));
    // Show gives back an error text, not a path: empty means there is nothing to report.
    if (!saved.isEmpty())
        fail(saved);
}
