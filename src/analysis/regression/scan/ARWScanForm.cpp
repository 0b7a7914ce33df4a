/*
 * Runs the condition scan dialog: it takes a copy of the caller's regression settings, lets the
 * user edit four scan ranges, and hands state and view to ARWScanEngine. PreparationScanForm has
 * to come before the dialog is shown, because it fills state_, the controls and the pointer that
 * OkClicked writes through. Edits reach state_ as they are made, and the pattern count is
 * refreshed after each accepted one. During a scan the engine reports back through the ARWScanView
 * overrides, which write to the grid, labels and progress bar. Both scan and report run inside
 * their click handler while window events are still served, so busy_ guards the handlers that
 * could start, apply or close something meanwhile.
 */
#include "analysis/regression/scan/ARWScanForm.h"

#include "analysis/regression/CDataARW.h"
#include "analysis/regression/RegressionDialogParts.h"
#include "analysis/regression/scan/ARWScanEngine.h"
#include "analysis/regression/scan/ARWScanReport.h"
#include "common/LocaleNumber.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "platform/printdoc/PrintPreviewControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Set by the first form constructed and cleared by that same form's destructor; a second form
// built meanwhile does not replace it.
ARWScanForm* loadedInstance = nullptr;

constexpr int16_t DayPattern = 1;

// How one range box is checked: its bounds, digits and decimals.
struct BoxRule {
    double lower;
    double upper;
    int16_t intDigits;
    int16_t decimals;
};

// Rows α, n, d and the water-level delay; boxes from, to, step.
BoxRule RuleOf(size_t row, int index)
{
    // No row accepts a step of 0, which would keep a scan on its first value: α starts at 0.001
    // and n at 1 for all three boxes, while both delays accept 0 as from or to but need at least 1
    // at index 2, the step.
    switch (row) {
    case 0: return {0.001, 1, 1, 3};
    case 1: return {1, 999, 4, 0};
    case 2: return {index == 2 ? 1.0 : 0.0, 99, 4, 0};
    default: return {index == 2 ? 1.0 : 0.0, 99, 3, 0};
    }
}

// A template so that one function serves both a const range, read by ShowRangeBoxes, and a
// writable one, assigned by FormLoad and LeaveRangeBox. Any index other than 0 or 1 yields the
// step.
template <class Range>
auto& Slot(Range& range, int index)
{
    return index == 0 ? range.from : index == 1 ? range.to : range.step;
}

// Gives an empty text for NoDate in either mode. By the hour, 5 March 2024 07:00 becomes
// "2024/03/05 07:00", or "2024/03/5 07:00" with dayWithoutZero; by the day that flag has no effect
// and two spaces lead the date.
QString DateText(double date, bool hourly, bool dayWithoutZero)
{
    if (date == NoDate)
        return {};
    if (!hourly)
        return QStringLiteral("  ") + TypeModule::FormatDateOrBlank(date, NoDate, DayPattern);
    return OleDate::ToQDateTime(date).toString(dayWithoutZero ? QStringLiteral("yyyy/MM/d hh:mm")
                                                              : QStringLiteral("yyyy/MM/dd hh:mm"));
}

} // namespace

ARWScanForm::ARWScanForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ARWScanForm"));
    setWindowTitle(QStringLiteral("条件走査で回帰分析を行う"));
    setModal(true);
    // Has to run before the wiring below: it creates checks_, the boxes behind the rangeRows_
    // pointers and the buttons that are connected.
    BuildControls();
    // The row order is shared: RuleOf picks its bounds by the same index, and FormLoad lists its
    // start values and steps in this order. Moving a row here means moving it in both. The last
    // two numbers are the width and decimals used to format the boxes.
    rangeRows_ = {RangeRow{&TextJ1, &ARWScanState::AlphaRange, 3, 3}, RangeRow{&TextJ2, &ARWScanState::DaysRange, 4, 0},
                  RangeRow{&TextJ3, &ARWScanState::DelayRange, 4, 0},
                  RangeRow{&TextWaterDelay, &ARWScanState::WaterDelayRange, 3, 0}};
    for (size_t row = 0; row < rangeRows_.size(); ++row)
        for (int i = 0; i < 3; ++i)
            WireRangeBox(row, i);
    // Leaving a box for the close button discards nothing it checks.
    checks_->SetNoCheckTarget(CANCELButton);

    for (int i = 0; i < 3; ++i) {
        // The clicked signal comes from the user and not from setChecked, so FormLoad can preset
        // the buttons without running these handlers. The button's index is itself the stored
        // setting.
        connect(OptionAnalyzeTarget[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            state_.ScanningCorrelation.AnalyzeSamplingTarget = int16_t(i);
            CountScanPatterns();
        });
        connect(OptionFormulaChoice[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            state_.ScanningCorrelation.FormulaChoice = int16_t(i);
            CountScanPatterns();
        });
    }
    for (int i = 0; i < 4; ++i)
        connect(OptionSampling[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            state_.ScanningCorrelation.SetCorrelationAnaReverse(int16_t(i));
            CountScanPatterns();
        });
    // activated is emitted for a user's choice alone, so filling or presetting the list in
    // FormLoad does not write to the state. The index follows the order of the items added there.
    connect(ComboTiltTarget, &QComboBox::activated, this, [this](int index) {
        state_.ScanningCorrelation.TiltAnaTarget = int16_t(index);
        CountScanPatterns();
    });
    connect(CommandScanningStart, &QPushButton::clicked, this, [this] { ScanningStartClicked(); });
    // Sets a flag and returns. The click arrives while the scan is still on the stack, so the scan
    // has to end by itself before ScanningStartClicked can restore the controls.
    connect(CommandStop, &QPushButton::clicked, this, [this] { state_.StopRequested = true; });
    connect(CommandReport, &QPushButton::clicked, this, [this] { ReportClicked(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(CANCELButton, &QPushButton::clicked, this, &ARWScanForm::reject);
    if (!loadedInstance)
        loadedInstance = this;
}

ARWScanForm::~ARWScanForm()
{
    // A form that was not the registered one must leave the pointer alone, or the report would
    // lose the instance that is still loaded.
    if (loadedInstance == this)
        loadedInstance = nullptr;
}

ARWScanForm* ARWScanForm::LoadedInstance()
{
    return loadedInstance;
}

// The check captures row and index rather than the box, so LeaveRangeBox can find the rule, the
// format and the stored value from the same pair. Its result tells checks_ whether the entry was
// accepted.
void ARWScanForm::WireRangeBox(size_t row, int index)
{
    QLineEdit* box = (*rangeRows_[row].boxes)[size_t(index)];
    checks_->Add(box, [this, row, index] { return LeaveRangeBox(row, index); });
}

// Starts from fresh objects, so neither a best pattern nor the settings of an earlier run carry
// over. BaseARW is kept by address and written when OK is pressed, so it has to outlive the
// dialog's use.
void ARWScanForm::PreparationScanForm(CDataARW& BaseARW)
{
    state_.ScanningCorrelation = CDataARW();
    state_.MaxCorrelationData = CDataARW();
    state_.LastScanningSetData = CDataARW();
    state_.ScanningCorrelation.CopyData(BaseARW);
    baseARW_ = &BaseARW;
    returnCode_ = 0;
    FormLoad();
}

void ARWScanForm::FormLoad()
{
    CommandStop->setVisible(false);
    CommandScanningStart->setVisible(true);
    state_.StopRequested = false;
    SpreadResults->SetShadowColor(RegressionDialogParts::HeadingColour);
    {
        const QSignalBlocker block(ComboTiltTarget);
        ComboTiltTarget->clear();
        ComboTiltTarget->addItems({QStringLiteral("合成変動"), QStringLiteral("N-S 値のみ"), QStringLiteral("E-W 値のみ"),
                                   QStringLiteral("すべての変動値")});
    }
    CommandReport->setEnabled(false);
    ShowAnalysisSettings();

    const CDataARW& d = state_.ScanningCorrelation;
    // From and to both start at the current setting, so each range begins as a single value: with
    // JiDays 10 the n row shows 10, 10 and step 1 until the user widens it.
    const double from[] = {d.JiAlpha, d.JiDays, d.JiDelayDays, d.WaterDelayDays};
    const double step[] = {0.01, 1, 1, 1};
    for (size_t row = 0; row < rangeRows_.size(); ++row) {
        ScanRange& range = state_.*rangeRows_[row].range;
        const std::array<QLineEdit*, 3>& boxes = *rangeRows_[row].boxes;
        const double shown[] = {from[row], from[row], step[row]};
        for (int i = 0; i < 3; ++i) {
            boxes[size_t(i)]->setText(TypeModule::FormatNumberOrBlank(shown[i], MissingValue, 0, rangeRows_[row].width,
                                                                      rangeRows_[row].decimals));
            // The range is read back from the text just shown, not from the source value, so the
            // scan uses exactly what the user sees, limited to the decimals of the box. A text
            // that gives no number is stored as MissingValue.
            Slot(range, i) = TypeModule::TextToDoubleOr(boxes[size_t(i)]->text(), MissingValue);
        }
    }

    // An index outside the button array leaves the group as it was instead of reaching past its
    // end.
    const auto select = [](auto& options, int16_t index) {
        if (index >= 0 && size_t(index) < options.size())
            options[size_t(index)]->setChecked(true);
    };
    select(OptionAnalyzeTarget, d.AnalyzeSamplingTarget);
    select(OptionFormulaChoice, d.FormulaChoice);
    select(OptionSampling, d.CorrelationAnaReverse());
    // Index -1 shows the list with nothing chosen when the stored target is outside the four
    // items.
    ComboTiltTarget->setCurrentIndex(d.TiltAnaTarget >= 0 && d.TiltAnaTarget <= 3 ? d.TiltAnaTarget : -1);
    ShowBestResult();
    CountScanPatterns();
}

void ARWScanForm::ShowAnalysisSettings()
{
    const CDataARW& d = state_.ScanningCorrelation;
    // Both frames are hidden first, then shown again by the kind of the base data below. They
    // compare the same MinIndexCheck, so at most one is in view; for any other kind neither is.
    FrameJikkoSetting->setVisible(false);
    FrameWaterSetting->setVisible(false);
    const bool tiltTarget = d.MaxIndexCheck == GroundTiltKind;
    LabelTiltTarget->setVisible(tiltTarget);
    ComboTiltTarget->setVisible(tiltTarget);

    const QString& base = d.AnalyzeSetting;
    const QString& target = d.AnalyzeSampling;
    LabelAnalyzeSetting->setText(QStringLiteral("基本データ - ") + base);
    LabelAnalyzeSampling->setText(QStringLiteral("解析対象データ - ") + target);
    FrameAnalyzeTerm->setTitle(target + QStringLiteral(" の解析期間"));
    FrameSamplingTerm->setTitle(QStringLiteral("データ ") + target + QStringLiteral(" のサンプリング方法"));
    const QString baseCaption = QStringLiteral("相関関係 ") + base + QStringLiteral(" の設定（") +
                                d.GetKindText(d.MinIndexCheck, base) + QStringLiteral(")");
    FrameJikkoSetting->setTitle(baseCaption);
    FrameWaterSetting->setTitle(baseCaption);
    FrameSampling->setTitle(QStringLiteral("相関関係 ") + target + QStringLiteral(" のサンプリング設定（") +
                            d.GetKindText(d.MaxIndexCheck, target) + QStringLiteral(")"));

    const bool hourly = d.dateSpan != 0;
    FrameJikkoSetting->setVisible(d.MinIndexCheck == EffectiveRainKind);
    FrameWaterSetting->setVisible(d.MinIndexCheck == WaterLevelKind && !hourly);
    // By the hour only α is scanned: the n and d rows are out of view.
    for (QWidget* row : jikkoLowerRows_)
        row->setVisible(!hourly);
    LabelAnalyzeTermDate[0]->setText(DateText(d.DateAnaStart, hourly, false));
    LabelAnalyzeTermDate[1]->setText(DateText(d.DateAnaEnd, hourly, false));
    LabelSamplingTermDate[0]->setText(DateText(d.DateSamplingStart, hourly, false));
    LabelSamplingTermDate[1]->setText(DateText(d.DateSamplingEnd, hourly, true));
}

void ARWScanForm::ShowBestResult()
{
    // With no r found the answer box is left blank, so MissingValue is not printed as if it were a
    // coefficient.
    const CDataARW& best = state_.MaxCorrelationData;
    QString formula, legend;
    best.ShowCalcResultCorrelationNew(formula, legend, QStringLiteral(" "));
    LabelCorrelationFormula->setText(formula);
    LabelLegend->setText(legend);
    const double r = best.CorrelationValue();
    TextAnswer->setText(r == MissingValue ? QString() : QStringLiteral(" ") + LocaleNumber::FormatFixed(r, 5));
}

// Disabling a frame disables the controls inside it. The start button is left out: a scan hides it
// and the report disables it separately. Enabling also turns CommandReport on, so a caller that
// wants it off must say so afterwards.
void ARWScanForm::EnableSettings(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{FrameSamplingTerm, FrameFormulaChoice, FrameJikkoSetting,
                                                            FrameWaterSetting, FrameSampling, OKButton, CANCELButton,
                                                            CommandReport})
        control->setEnabled(enabled);
}

void ARWScanForm::ShowRangeBoxes()
{
    for (const RangeRow& row : rangeRows_) {
        const ScanRange& range = state_.*row.range;
        for (int i = 0; i < 3; ++i) {
            const double value = Slot(range, i);
            (*row.boxes)[size_t(i)]->setText(
                TypeModule::FormatNumberOrBlank(value, MissingValue, 0, row.width, row.decimals));
        }
    }
}

bool ARWScanForm::LeaveRangeBox(size_t row, int index)
{
    // A refused entry is replaced by the last accepted value, and state_ is not touched. For
    // example, 1.5 in an α box lies above the upper bound 1: the warning names the range, the box
    // returns to its stored value and false is returned. An empty box is refused too, since each
    // range needs all three numbers.
    const RangeRow& rangeRow = rangeRows_[row];
    QLineEdit* box = (*rangeRow.boxes)[size_t(index)];
    double& stored = Slot(state_.*rangeRow.range, index);
    const BoxRule rule = RuleOf(row, index);
    const QString text = box->text();
    const int16_t code = TypeModule::CheckNumericText(text, rule.lower, rule.upper, rule.intDigits, rule.decimals);
    if (text.trimmed().isEmpty() || code != CheckValid) {
        MessageBoxes::Show(this,
                           TypeModule::GetInputRangeMessage(code, RegressionDialogParts::BoundText(rule.lower) +
                                                                      QStringLiteral("～") +
                                                                      RegressionDialogParts::BoundText(rule.upper)),
                           MessageBoxes::Icon::Warning);
        box->setText(TypeModule::FormatNumberOrBlank(stored, MissingValue, 0, rangeRow.width, rangeRow.decimals));
        return false;
    }
    stored = TypeModule::TextToDoubleOr(text, MissingValue);
    // Writes the accepted number back in the row's own format, so the box looks the same whether
    // it was typed or filled by the program.
    box->setText(TypeModule::FormatNumberOrBlank(stored, MissingValue, 0, rangeRow.width, rangeRow.decimals));
    CountScanPatterns();
    return true;
}

void ARWScanForm::CountScanPatterns()
{
    LabelPatternCount->setText(ARWScanEngine::PatternCountText(ARWScanEngine::CountScanPatterns(state_)));
}

void ARWScanForm::ScanningStartClicked()
{
    if (busy_)
        return;
    // Normalizing may change the ranges, so the boxes are refreshed before the start check; a
    // refusal then refers to the values on screen. On refusal nothing has been disabled yet and
    // the method can just return.
    ARWScanEngine::NormalizeScanRanges(state_);
    ShowRangeBoxes();
    const QString refusal = ARWScanEngine::CheckScanStart(state_);
    if (!refusal.isEmpty()) {
        MessageBoxes::Show(this, refusal, MessageBoxes::Icon::Warning);
        return;
    }
    // Set before the first processEvents below, which could otherwise deliver another click and
    // start a second scan on the same state.
    busy_ = true;
    EnableSettings(false);
    LabelMessage->setText(QStringLiteral("ただいま計算中です。しばらくお待ちください。"));
    LabelMessage->setVisible(true);
    CommandStop->setVisible(true);
    CommandScanningStart->setVisible(false);
    CommandStop->setFocus();
    // Lets the message and the stop button be painted before the scan takes over this thread.
    QApplication::processEvents();

    ARWScanEngine engine(state_, *this);
    events_.Restart();
    // Returns when the scan has ended or was stopped; in between, events are served through
    // LetEventsRun.
    const ARWScanEngine::Outcome outcome = engine.RunScan();

    EnableSettings(true);
    ProgressBarCalc->setVisible(false);
    LabelMessage->setVisible(false);
    const bool stopped = outcome == ARWScanEngine::Outcome::Stopped;
    if (stopped)
        LabelPatternCount->setText(QStringLiteral("条件走査を中断しました。"));
    // Comes after EnableSettings(true), which has switched the report button on. The report stays
    // available just for a scan that ran to its end and found an r.
    if (state_.MaxCorrelationData.CorrelationValue() == MissingValue || stopped) {
        CommandReport->setEnabled(false);
        ShowBestResult();
    } else {
        CommandReport->setEnabled(true);
    }
    CommandStop->setVisible(false);
    CommandScanningStart->setVisible(true);
    // Cleared at the end and not before RunScan, so this method does not wipe out a stop click
    // delivered by the processEvents call above.
    state_.StopRequested = false;
    busy_ = false;
}

void ARWScanForm::ReportClicked()
{
    if (busy_)
        return;
    // The progress callback serves window events while pages are built, and the preview is open
    // after that; busy_ stays set over both, so the scan state the report reads cannot be changed
    // by a new scan.
    busy_ = true;
    EnableSettings(false);
    CommandScanningStart->setEnabled(false);
    LabelMessage->setText(QStringLiteral("ただいま報告書を作成中です。しばらくお待ちください。"));
    LabelMessage->setVisible(true);
    ProgressBarCalc->setValue(0);
    ProgressBarCalc->setVisible(true);
    QApplication::processEvents();
    reportTarget_ = state_.MaxCorrelationData.AnalyzeSampling;
    {
        // The block ends the preview's life before the controls are released. The wait cursor
        // covers the page building and is taken off before the user has to work with the preview.
        PreviewDlg preview(this);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        PrintModule::PrintSheetByTitle(preview.vsPrint->Document(), ReportTitle, reportTarget_, nullptr);
        QGuiApplication::restoreOverrideCursor();
        if (ShowPreview)
            ShowPreview(preview);
        else
            preview.exec();
    }
    LabelMessage->setVisible(false);
    ProgressBarCalc->setVisible(false);
    CommandScanningStart->setEnabled(true);
    EnableSettings(true);
    busy_ = false;
}

void ARWScanForm::CorrelationReportInFormModule(PrintDocument& vs, int16_t& scleft, int16_t& sctop)
{
    // The report prints nothing without a completed scan behind it.
    ARWScanReport::CorrelationReportInFormModule(state_, vs, scleft, sctop, [this](int percent) {
        // QProgressBar ignores a value outside its range, so without the clamp a percent of 101
        // would leave the bar where it stood instead of at 100.
        ProgressBarCalc->setValue(std::clamp(percent, 0, 100));
        QApplication::processEvents();
    });
}

void ARWScanForm::OkClicked()
{
    if (busy_)
        return;
    // The caller's object is written here and nowhere else in the form. Without a best pattern, or
    // before PreparationScanForm has set the pointer, the dialog still closes as accepted but with
    // code 0, so callers must look at ReturnCode and not at the dialog result.
    if (state_.MaxCorrelationData.CorrelationValue() != MissingValue && baseARW_) {
        baseARW_->CopyData(state_.MaxCorrelationData);
        returnCode_ = -1;
    } else {
        returnCode_ = 0;
    }
    QDialog::accept();
}

void ARWScanForm::reject()
{
    // The scan and the report write the state and the grid while they let
    // window events run: nothing may close the dialog under them.
    if (busy_)
        return;
    returnCode_ = 0;
    QDialog::reject();
}

void ARWScanForm::closeEvent(QCloseEvent* event)
{
    if (busy_) {
        event->ignore();
        return;
    }
    // QDialog's handler calls the virtual reject for a visible dialog, so closing by the title bar
    // also sets the return code to 0.
    QDialog::closeEvent(event);
}

void ARWScanForm::SetGridSize(int32_t cols, int32_t rows)
{
    SpreadResults->SetMaxCols(cols);
    SpreadResults->SetMaxRows(rows);
    // Narrow columns: the row labels and several r columns in view at once.
    const QFontMetrics metrics(SpreadResults->font());
    for (int32_t c = 1; c <= cols; ++c)
        SpreadResults->SetColWidth(c, metrics.horizontalAdvance(QStringLiteral("0.00000")) + 14);
    // Keeps the remembered cell inside the new grid: painted at column 12 and shrunk to 8 columns,
    // it becomes column 8. A grid with no columns or rows gives 0, which means nothing is painted.
    paintedCol_ = std::min(paintedCol_, cols);
    paintedRow_ = std::min(paintedRow_, rows);
}

void ARWScanForm::SetCellText(int32_t col, int32_t row, const QString& text)
{
    SpreadResults->SetText(col, row, text);
}

void ARWScanForm::ClearCells(int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    // The four coordinates have to be set before the action runs on the block. Block mode is
    // switched off again so that later single-cell calls, such as SetCellBackColor, do not act on
    // the whole block.
    SpreadResults->SetCol(col);
    SpreadResults->SetRow(row);
    SpreadResults->SetCol2(col2);
    SpreadResults->SetRow2(row2);
    SpreadResults->SetBlockMode(true);
    SpreadResults->SetAction(SpreadActionClear);
    SpreadResults->SetBlockMode(false);
}

void ARWScanForm::SetAllCellsBackColor(const QColor& colour)
{
    // Only the best cell is ever painted: putting it back is the whole reset.
    if (paintedCol_ >= 1 && paintedRow_ >= 1)
        SetCellBackColor(paintedCol_, paintedRow_, colour);
    // Has to follow the call above, which records the cell again whenever the colour differs from
    // PlainColour.
    paintedCol_ = paintedRow_ = 0;
}

void ARWScanForm::SetCellBackColor(int32_t col, int32_t row, const QColor& colour)
{
    SpreadResults->SetCol(col);
    SpreadResults->SetRow(row);
    SpreadResults->SetBackColor(colour);
    // One cell is remembered, so painting a second one without a reset between them would leave
    // the first coloured. Painting in the plain colour is a reset and is not recorded.
    if (colour != ARWScanEngine::PlainColour) {
        paintedCol_ = col;
        paintedRow_ = row;
    }
}

void ARWScanForm::SetActiveCell(int32_t col, int32_t row)
{
    SpreadResults->SetCol(col);
    SpreadResults->SetRow(row);
    SpreadResults->SetAction(SpreadActionActiveCell);
    SpreadResults->ShowCell(col, row, -1);
}

void ARWScanForm::SetColumnHidden(int32_t col, bool hidden)
{
    SpreadResults->SetColHidden(col, hidden);
}

void ARWScanForm::SetPatternLabel(const QString& text)
{
    LabelPatternCount->setText(text);
}

void ARWScanForm::SetProgress(int value, bool visible)
{
    ProgressBarCalc->setValue(value);
    ProgressBarCalc->setVisible(visible);
}

// The engine exists only inside ScanningStartClicked, so this box and the one in ShowCalcFault
// open while busy_ is set, and the form behind them cannot be closed.
void ARWScanForm::ShowStopMessage(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Information);
}

void ARWScanForm::ShowCalcFault(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Critical);
}

// The point at which a click on the stop button gets through during a scan; Pump limits how often
// events are really served.
void ARWScanForm::LetEventsRun()
{
    events_.Pump();
}
