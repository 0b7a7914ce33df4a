/*
 * Drives a scan from a modal dialog. Load resets choices_ and fills the controls, whose handlers
 * then write the user's input back into choices_. StartButton_Click checks it, builds the settings
 * and best objects and passes both to CalcRecessionCoeffScan with a ScanView, which brings rows,
 * counts and best results back to the widgets. That call returns only when the scan has ended, but
 * Yield pumps window events inside it, so handlers can be entered halfway: scanning_ turns away
 * those that would disturb the scan, and stopRequested_ carries the stop click to it.
 */
#include "analysis/regression/scan/CalcRecessionCoeffForm.h"

#include "analysis/drainage/WaterExlcusionModule.h"
#include "analysis/regression/scan/ARWScanEngine.h"
#include "common/LocaleNumber.h"
#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/forms/EventPump.h"
#include "common/forms/QvEventHandlers.h"
#include "document/CValueInfo.h"
#include "document/ValuInfoModule.h"
#include "document/dates/DateForm.h"
#include "instruments/water/WaterModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

// Stands for "no result" in the grid's cells and in the three best-result labels before a scan has
// found anything.
const QString NoValueText = QStringLiteral("-");

// Gives an empty text for a missing r; PatternDone puts NoValueText in its place, so that a failed
// pattern can be told from a cell not reached yet.
QString CorrelationText(double r)
{
    return r == MissingValue ? QString() : LocaleNumber::FormatFixed(r, 5);
}

} // namespace

// Shows a scan as it runs: the grid, the count label, the progress bar and
// the best result; lets the window's events run every third pattern.
class CalcRecessionCoeffForm::ScanView : public IRecessionScanObserver {
public:
    // RunScan makes a new view for every scan, so the counts start at zero and the timer starts
    // invalid.
    explicit ScanView(CalcRecessionCoeffForm& form) : form_(form) {}

    // Fits the grid to the scan before its first pattern: one row for each set of labels, and one
    // column for each delay after the label columns.
    void Started(int64_t, int32_t rows, const std::vector<double>& delays) override
    {
        SpreadGrid& grid = *form_.SpreadResults;
        // Drawing is off while the grid is rebuilt; ShowCount turns it on again.
        grid.SetReDraw(false);
        const int32_t columns = CalcRecessionCoeffScan::LabelColumns + int32_t(delays.size());
        grid.SetMaxRows(rows);
        grid.SetMaxCols(columns);
        // Must follow SetMaxCols, because SetupResultColumns sets widths up to the grid's own
        // MaxCols.
        SetupResultColumns(grid, delays);
        grid.SetCol(1);
        grid.SetRow(1);
        grid.SetCol2(columns);
        grid.SetRow2(rows);
        grid.SetAction(SpreadActionClear);
        grid.SetBlockMode(true);
        grid.SetBackColor(Qt::white);
        grid.SetBlockMode(false);
        grid.SetCol(1);
        grid.SetRow(1);
        grid.SetAction(SpreadActionActiveCell);
        form_.ProgressBarCalc->setValue(0);
        form_.ProgressBarCalc->setVisible(true);
    }

    // Writes the labels once for a row; the r values of its delays follow one by one through
    // PatternDone.
    void RowStarted(int32_t row, const RecessionScanRow& s) override
    {
        SpreadGrid& grid = *form_.SpreadResults;
        grid.SetText(1, row, QStringLiteral("実測"));
        grid.SetText(2, row, CalcRecessionCoeffScan::FormulaLabel(s.Formula));
        grid.SetText(3, row, ARWScanEngine::NegativeRuleText(s.Formula, s.Rule));
        grid.SetText(4, row, CalcRecessionCoeffScan::AlphaLabel(s.Alpha));
        grid.SetText(5, row, CalcRecessionCoeffScan::DaysLabel(s.Days));
    }

    void PatternDone(int32_t row, int32_t column, double r, int64_t counter, int64_t total) override
    {
        // The cell is written for every pattern, while the drawing below is held back, so no
        // result is lost between two repaints.
        form_.SpreadResults->SetText(column, row, r == MissingValue ? NoValueText : CorrelationText(r));
        counter_ = counter;
        total_ = total;
        // The count, the bar and the grid are drawn at most every tenth of a
        // second: a repaint for each pattern would cost more than its
        // regression, and nobody reads faster.
        if (!shown_.isValid() || shown_.elapsed() >= ShowIntervalMs)
            ShowCount();
    }

    // The count and the bar at the last pattern.
    void ShowCount()
    {
        // Zero means that no pattern has been reported, as when the scan did not run; this also
        // keeps the division below from dividing by zero.
        if (total_ <= 0)
            return;
        form_.LabelPatternCount->setText(QStringLiteral("走査中 %1 件 / %2 件").arg(counter_).arg(total_));
        // Rounded down, so the bar reaches 100 only at the last pattern: 37 of 200 is 18.5 and
        // shows 18, 199 of 200 shows 99.
        form_.ProgressBarCalc->setValue(int(std::floor(double(counter_) / double(total_) * 100.0)));
        // Drawing is let through here and switched off again by Yield once events have run, so the
        // repaint falls into that round of events.
        form_.SpreadResults->SetReDraw(true);
        shown_.start();
    }

    // The grid's drawing stays on once the scan is over.
    void Finish()
    {
        // The last patterns may lie within the interval since the last display; without this call
        // the label would stop short of the real count.
        ShowCount();
        form_.SpreadResults->SetReDraw(true);
    }

    // `best` is the form's best object, which the scan has just written.
    void NewBest(const CDataARW&, int32_t, int32_t) override { form_.ShowBestResult(); }

    // The scan offers a yield every third pattern; events run at the first
    // and then once a frame's time has passed, since a round of the event
    // loop costs more than a short pattern and the stop button needs no more.
    void Yield() override
    {
        // Drawing goes off only after a round of events has really run; switching it off without
        // one would swallow the repaint that ShowCount has just allowed.
        if (events_.Pump())
            form_.SpreadResults->SetReDraw(false);
    }

    // Reads the flag afresh at each call, since StopButton_Click sets it during a Yield of the
    // same scan.
    bool StopRequested() override { return form_.stopRequested_; }

private:
    static constexpr qint64 ShowIntervalMs = 100;

    CalcRecessionCoeffForm& form_;
    QElapsedTimer shown_;
    EventPump events_{20};
    // The figures of the last PatternDone, kept so that ShowCount can also be called later, from
    // Finish.
    int64_t counter_ = 0;
    int64_t total_ = 0;
};

// Heads stand in row 0 and columns count from 1. LabelColumns may not exceed the five entries of
// `heads` and `widths`, which are read at c - 1.
void CalcRecessionCoeffForm::SetupResultColumns(SpreadGrid& grid, const std::vector<double>& delays)
{
    const QString heads[] = {QStringLiteral("データ"), QStringLiteral("回帰式"), QStringLiteral("負水位"),
                             QStringLiteral("α"), QStringLiteral("n")};
    for (int32_t c = 1; c <= CalcRecessionCoeffScan::LabelColumns; ++c)
        grid.SetText(c, 0, heads[c - 1]);
    // Delay i belongs to column LabelColumns + i + 1, so with five label columns the first delay
    // stands in column 6. Fifteen digits hide the binary rounding of stepped values: 0.1 + 0.2
    // shows as "d=0.3".
    for (size_t i = 0; i < delays.size(); ++i)
        grid.SetText(CalcRecessionCoeffScan::LabelColumns + int32_t(i) + 1, 0,
                     QStringLiteral("d=") + QString::number(delays[i], 'g', 15));
    // Every label column as wide as its widest text, the delay columns as wide
    // as an r, so that the grid shows a whole row.
    const QFontMetrics metrics = grid.fontMetrics();
    const int pad = 14;
    // The first three widths are measured on the heads, those of α and n on sample values, because
    // a one-letter head is narrower than the numbers under it.
    const int widths[] = {metrics.horizontalAdvance(heads[0]), metrics.horizontalAdvance(heads[1]),
                          metrics.horizontalAdvance(heads[2]), metrics.horizontalAdvance(QStringLiteral("  0.000")),
                          metrics.horizontalAdvance(QStringLiteral(" 00"))};
    for (int32_t c = 1; c <= CalcRecessionCoeffScan::LabelColumns; ++c)
        grid.SetColWidth(c, widths[c - 1] + pad);
    for (int32_t c = CalcRecessionCoeffScan::LabelColumns + 1; c <= grid.MaxCols(); ++c)
        grid.SetColWidth(c, metrics.horizontalAdvance(QStringLiteral("0.000000")) + pad);
}

CalcRecessionCoeffForm::CalcRecessionCoeffForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CalcRecessionCoeffForm"));
    // The widget pointers are null until the layout is built, and Load uses them without a test.
    BuildLayout();
}

CalcRecessionCoeffForm::~CalcRecessionCoeffForm() = default;

bool CalcRecessionCoeffForm::ShowForm(const QString& rainName, double rainBegin, double rainEnd, bool withoutTodayRain)
{
    Load(rainName, rainBegin, rainEnd, withoutTodayRain);
    exec();
    // The answer comes from resultOK_, which Load clears and OKButton_Click alone sets; every
    // other way of closing therefore returns false.
    return resultOK_;
}

void CalcRecessionCoeffForm::Load(const QString& rainName, double rainBegin, double rainEnd, bool withoutTodayRain)
{
    RainDataName = rainName;
    rainBeginDate = rainBegin;
    rainEndDate = rainEnd;
    aHasIncludedTodayRainValue = withoutTodayRain;
    resultOK_ = false;
    // InitValues must come first: SetupControls shows the ranges held in choices_, and its
    // preselected gauge writes the sampling period there, which a later reset would wipe out.
    InitValues();
    SetupControls();
}

void CalcRecessionCoeffForm::InitValues()
{
    // Starts from the default choices, so nothing picked in an earlier showing of the dialog
    // carries over.
    choices_ = RecessionScanChoices{};
    choices_.RainDataName = RainDataName;
    choices_.HasIncludedTodayRainValue = aHasIncludedTodayRainValue;
    stopRequested_ = false;
    const CDblValueInfo alphaRule = CValueInfo::NewDblValueInfo(0.001, 1, 1, 3, 0, MissingValue);
    const CDblValueInfo daysRule = CValueInfo::NewDblValueInfo(0, 99, 0, 0, 4, RecessionScanChoices::NoDays);
    const CDblValueInfo daysStepRule = CValueInfo::NewDblValueInfo(1, 99, 0, 0, 4, RecessionScanChoices::NoDays);
    // The rules are keyed by object name, so each text box must bear exactly the name used here;
    // RangeBox_LostFocus ignores a box whose name has no rule.
    valueRules_.clear();
    for (const char* name : {"AlphaBeginTextbox", "AlphaEndTextbox", "AlphaIncTextbox"})
        valueRules_.insert(QString::fromLatin1(name), alphaRule);
    valueRules_.insert(QStringLiteral("NBeginTextbox"), daysRule);
    valueRules_.insert(QStringLiteral("NEndTextbox"), daysRule);
    // The step has a rule of its own, which differs from that of the two limits in its first
    // number, 1 instead of 0.
    valueRules_.insert(QStringLiteral("NIncTextbox"), daysStepRule);
}

void CalcRecessionCoeffForm::SetupControls()
{
    const int16_t dateFormat = CurrentDateFormat;
    RainDataNameLabel->setText(RainDataName);
    RainDataAnalysisTermLabel->setText(TypeModule::FormatDateOrBlank(rainBeginDate, NoDate, dateFormat) +
                                       QStringLiteral(" ～ ") +
                                       TypeModule::FormatDateOrBlank(rainEndDate, NoDate, dateFormat));
    WaterDataTermLabel->clear();
    WaterAnalysisBeginDateLabel->clear();
    WaterAnalysisEndDateLabel->clear();
    for (QRadioButton* option : OptionWaterSampling)
        option->setChecked(false);
    for (QRadioButton* option : OptionFormulaChoice)
        option->setChecked(false);
    LabelMaxCorrelation->setText(NoValueText);
    AlphaAtMaxCorrelationLabel->setText(NoValueText);
    NAtMaxCorrelationLabel->setText(NoValueText);
    LabelPatternCount->setText(QStringLiteral("走査対象 - 件"));
    ProgressBarCalc->setVisible(false);
    PaintButton(StartButton, StartColour);
    StopButton->setEnabled(false);
    OKButton->setEnabled(false);

    ListDailyWaterGauges();
    // Looks for a water gauge with exactly the rain gauge's name, upper and lower case included.
    const int preselected = WaterDataNameComboBox->findText(RainDataName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Set even when nothing was found: Qt selects the first item added to an empty combo, and -1
    // takes that back, so that CheckScanInput asks for a choice.
    WaterDataNameComboBox->setCurrentIndex(preselected);
    // Called directly, so that the term and the sampling period are filled in although the user
    // has clicked nothing.
    if (preselected >= 0)
        WaterDataNameComboBox_Click();

    // Load may run again on the same dialog, so the focus manager, the handlers and the decorators
    // are all made anew. The handlers must exist before DecorateTextBox passes them on.
    focusManager_ = std::make_unique<QvFocusManager>();
    gotFocusHandler_ = std::make_shared<QvEventHandler>();
    lostFocusHandler_ = std::make_shared<QvEventHandler>();
    keyDownHandler_ = std::make_shared<QvKeyDownEventHandler>();
    connect(gotFocusHandler_.get(), &QvEventHandler::notifyEvent, this,
            &CalcRecessionCoeffForm::mTextBoxGotFocusEventHandler_NotifyEvent);
    connect(lostFocusHandler_.get(), &QvEventHandler::notifyEvent, this, &CalcRecessionCoeffForm::RangeBox_LostFocus);
    connect(keyDownHandler_.get(), &QvKeyDownEventHandler::notifyKeyPress, this,
            &CalcRecessionCoeffForm::mTextBoxKeyDownEventHander_NotifyKeyPress);
    // Removes the decorators of an earlier Load; otherwise each box would gather another one at
    // every showing.
    for (QvTextboxDecorator* decorator : decorators_)
        delete decorator;
    decorators_.clear();
    // The boxes join the focus manager in this order.
    for (QLineEdit* box : {AlphaBeginTextbox, AlphaEndTextbox, AlphaIncTextbox, NBeginTextbox, NEndTextbox, NIncTextbox})
        DecorateTextBox(box);
    ShowRangeBoxes();
}

// The combo lists the daily gauges only: the regression walks in days. A
// gauge still on disk is read to learn its interval; one that cannot be read
// could not be regressed and is left out.
void CalcRecessionCoeffForm::ListDailyWaterGauges()
{
    // Emptied first, since a repeated Load would otherwise list every gauge twice.
    WaterDataNameComboBox->clear();
    for (size_t i = 0; i < WaterModule::WaterRecords.size(); ++i) {
        const WaterGaugeRecord& gauge = WaterModule::WaterRecords[i];
        if (!gauge.Loaded && !WaterModule::EnsureWaterLoaded(int32_t(i)))
            continue;
        // Indexed again instead of using `gauge`, so that the interval is read from the record as
        // it stands after loading.
        if (WaterModule::WaterRecords[i].InputInterval == IntervalDay)
            WaterDataNameComboBox->addItem(WaterModule::WaterRecords[i].Header.Name);
    }
}

void CalcRecessionCoeffForm::DecorateTextBox(QLineEdit* box)
{
    auto* decorator = new QvTextboxDecorator(this);
    decorator->SetGotFocusEventHandler(gotFocusHandler_);
    decorator->SetLostFocusEventHandler(lostFocusHandler_);
    decorator->SetKeyDownEventHandler(keyDownHandler_);
    decorator->Init(box, QString());
    // Kept so that the next SetupControls can delete it.
    decorators_.push_back(decorator);
    focusManager_->AddControl(box);
}

void CalcRecessionCoeffForm::ShowRangeBoxes()
{
    for (QLineEdit* box : {AlphaBeginTextbox, AlphaEndTextbox, AlphaIncTextbox, NBeginTextbox, NEndTextbox, NIncTextbox})
        WaterExlcusionModule::SetFormatedDblToEdit(*box, RangeValue(box), valueRules_.value(box->objectName()));
}

// Returns a reference into choices_, so an assignment changes the scan's settings directly. Any
// box not named here falls through to the step of the days; callers pass only the six range boxes.
double& CalcRecessionCoeffForm::RangeValue(const QLineEdit* box)
{
    if (box == AlphaBeginTextbox)
        return choices_.Alpha.from;
    if (box == AlphaEndTextbox)
        return choices_.Alpha.to;
    if (box == AlphaIncTextbox)
        return choices_.Alpha.step;
    if (box == NBeginTextbox)
        return choices_.Days.from;
    if (box == NEndTextbox)
        return choices_.Days.to;
    return choices_.Days.step;
}

void CalcRecessionCoeffForm::RangeBox_LostFocus(QWidget* sender)
{
    auto* box = qobject_cast<QLineEdit*>(sender);
    if (!box || !valueRules_.contains(box->objectName()))
        return;
    // The old value goes in with the box, and whatever comes back is stored, so choices_ follows
    // the box as soon as the focus leaves it.
    double& value = RangeValue(box);
    value = WaterExlcusionModule::SetValidDblToEdit(*box, value, valueRules_.value(box->objectName()));
}

void CalcRecessionCoeffForm::mTextBoxGotFocusEventHandler_NotifyEvent(QWidget* sender)
{
    FormModule::SelectAllOnFocus(qobject_cast<QLineEdit*>(sender));
}

void CalcRecessionCoeffForm::mTextBoxKeyDownEventHander_NotifyKeyPress(QWidget* sender, int keyCode,
                                                                        Qt::KeyboardModifiers)
{
    // Up goes back one box; Down and both Enter keys go on to the next.
    if (keyCode == Qt::Key_Up)
        focusManager_->MovePrevious(sender);
    else if (keyCode == Qt::Key_Down || keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter)
        focusManager_->MoveNext(sender);
}

// Takes the gauge's whole record as the sampling period, replacing any dates picked before. The
// first and last points serve as its limits, which relies on the points being in date order.
void CalcRecessionCoeffForm::WaterDataNameComboBox_Click()
{
    const int32_t index = WaterModule::FindWaterGauge(WaterDataNameComboBox->currentText(), true);
    if (index < 0)
        return;
    const WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(index)];
    // Bounded by both the stated count and the stored points: a count of 8 with 10 points ends at
    // Points[7], and a negative count gives 0 and leaves the period as it was.
    const size_t count = std::min(size_t(std::max(gauge.PointCount, 0)), gauge.Points.size());
    if (count == 0)
        return;
    const double first = gauge.Points[0].date;
    const double last = gauge.Points[count - 1].date;
    const int16_t dateFormat = CurrentDateFormat;
    WaterDataTermLabel->setText(QStringLiteral("観測期間: (") + TypeModule::FormatDateOrBlank(first, NoDate, dateFormat) +
                                QStringLiteral(" ～ ") + TypeModule::FormatDateOrBlank(last, NoDate, dateFormat) +
                                QStringLiteral(")"));
    choices_.SamplingBegin = first;
    choices_.SamplingEnd = last;
    WaterAnalysisBeginDateLabel->setText(TypeModule::FormatDateOrBlank(first, NoDate, 1));
    WaterAnalysisEndDateLabel->setText(TypeModule::FormatDateOrBlank(last, NoDate, 1));
}

void CalcRecessionCoeffForm::WaterAnalysisDateButton_Click(bool begin)
{
    // Without a begin date no gauge has supplied a period yet, so there is nothing to adjust.
    if (scanning_ || choices_.SamplingBegin == NoDate)
        return;
    // A reference into choices_: the assignment below changes the period that the next scan uses.
    double& date = begin ? choices_.SamplingBegin : choices_.SamplingEnd;
    const double picked = DateForm::Pick(this, date, 0, QStringLiteral("解析期間の設定"));
    // NoDate from the picker means that nothing was picked, and the present date stays.
    const double shown = picked == NoDate ? date : picked;
    // Through the date format, which drops any time of day.
    const int16_t dateFormat = CurrentDateFormat;
    date = TypeModule::TextToDateOr(TypeModule::FormatDateOrBlank(shown, NoDate, dateFormat), NoDate);
    (begin ? WaterAnalysisBeginDateLabel : WaterAnalysisEndDateLabel)
        ->setText(TypeModule::FormatDateOrBlank(date, NoDate, 1));
}

// Reports one problem at a time, in the order of the questions; the ranges are tested only once
// the gauge, the sampling and the formula are all chosen.
bool CalcRecessionCoeffForm::CheckScanInput()
{
    QString problem;
    if (WaterDataNameComboBox->currentIndex() < 0)
        problem = QStringLiteral("孔内水位を選択して下さい。");
    else if (choices_.WaterSampling == RecessionScanChoices::NoChoice)
        problem = QStringLiteral("孔内水位データにおける負値の取り扱いの方法を選択して下さい。");
    else if (choices_.FormulaChoice == RecessionScanChoices::NoChoice)
        problem = QStringLiteral("回帰式を選択して下さい。");
    else {
        // Stored before the range test, so that RangeProblem sees the gauge now selected.
        choices_.WaterDataName = WaterDataNameComboBox->currentText();
        problem = CalcRecessionCoeffScan::RangeProblem(choices_);
    }
    if (problem.isEmpty())
        return true;
    ValuInfoModule::ShowWarning(problem);
    return false;
}

void CalcRecessionCoeffForm::PrepareScanData()
{
    LabelMaxCorrelation->setText(NoValueText);
    AlphaAtMaxCorrelationLabel->setText(NoValueText);
    NAtMaxCorrelationLabel->setText(NoValueText);
    choices_.WaterDataName = WaterDataNameComboBox->currentText();
    settingsData_ = std::make_unique<CDataARW>(CalcRecessionCoeffScan::PrepareScanData(choices_));
    // A fresh object after InitData has a missing correlation, so a scan without any success
    // cannot pass off the previous best as its own.
    bestData_ = std::make_unique<CDataARW>();
    bestData_->InitData();
}

void CalcRecessionCoeffForm::RunScan()
{
    ScanView view(*this);
    const RecessionScanOutcome outcome = CalcRecessionCoeffScan::RunScan(*settingsData_, *bestData_, view);
    // Comes before every return below, so the grid draws again however the scan ended.
    view.Finish();
    if (!outcome.Ran)
        return;
    if (outcome.Stopped) {
        // scanning_ is still set while the message is open, so the dialog stays locked until it is
        // answered.
        MessageBoxes::Show(this, QStringLiteral("条件走査は中断されました。"), MessageBoxes::Icon::Information);
        // A negative row means that no pattern succeeded, and there is no cell to go to.
        if (outcome.BestRow >= 0) {
            SpreadResults->SetCol(outcome.BestColumn);
            SpreadResults->SetRow(outcome.BestRow);
            SpreadResults->SetAction(SpreadActionActiveCell);
        }
        // A stopped scan leaves the count and the bar standing where it ended; only a complete one
        // clears the bar, reports the total and colours the best cell.
        return;
    }
    ProgressBarCalc->setValue(0);
    ProgressBarCalc->setVisible(false);
    LabelPatternCount->setText(QStringLiteral("全 %1 件の走査完了").arg(outcome.Total));
    if (outcome.BestRow >= 0) {
        SpreadResults->SetCol(outcome.BestColumn);
        SpreadResults->SetRow(outcome.BestRow);
        SpreadResults->SetBackColor(ARWScanEngine::BestColour);
        SpreadResults->SetAction(SpreadActionActiveCell);
    }
}

// Called through NewBest in the middle of a scan, each time the scan has written a better pattern
// into bestData_.
void CalcRecessionCoeffForm::ShowBestResult()
{
    const double r = bestData_->CorrelationValue();
    LabelMaxCorrelation->setText(CorrelationText(r));
    AlphaAtMaxCorrelationLabel->setText(LocaleNumber::FormatFixed(bestData_->JiAlpha, 3));
    NAtMaxCorrelationLabel->setText(QString::number(bestData_->JiDays, 'g', 15) + QStringLiteral("日"));
    // Stored at every new best and not at OK, so a cancelled dialog may have changed both results
    // too: ShowForm's return value decides whether they count.
    ResultAlpha = bestData_->JiAlpha;
    // Rounded because stepped days may fall just beside a whole number: 2.9999999 gives 3, where a
    // plain cast would give 2.
    ResultN = int16_t(std::lround(bestData_->JiDays));
}

void CalcRecessionCoeffForm::StartButton_Click()
{
    // scanning_ is tested first, so no input warning can appear during a scan.
    if (scanning_ || !CheckScanInput())
        return;
    // Locks the window before the scan can run any events.
    SetScanning(true);
    stopRequested_ = false;
    PrepareScanData();
    RunScan();
    SetScanning(false);
    // Must follow SetScanning, which turns OK off in both directions. A stopped scan can also be
    // accepted, provided one pattern succeeded.
    OKButton->setEnabled(bestData_->CorrelationValue() != MissingValue);
}

void CalcRecessionCoeffForm::StopButton_Click()
{
    // Only leaves a mark; the scan ends when it next asks StopRequested.
    stopRequested_ = true;
}

void CalcRecessionCoeffForm::SetScanning(bool on)
{
    scanning_ = on;
    for (QWidget* control : std::initializer_list<QWidget*>{FrameRain, FrameWater, FrameWaterSampling,
                                                            FrameFormulaChoice, FrameJikkoSetting, CancelButton,
                                                            HelpButton})
        control->setEnabled(!on);
    OKButton->setEnabled(false);
    StartButton->setEnabled(!on);
    PaintButton(StartButton, on ? palette().color(QPalette::Button) : StartColour);
    StopButton->setEnabled(on);
    PaintButton(StopButton, on ? StopColour : palette().color(QPalette::Button));
    // Comes after the button is enabled, as Qt gives no focus to a disabled widget. With the focus
    // here the space bar stops the scan.
    if (on)
        StopButton->setFocus();
}

void CalcRecessionCoeffForm::PaintButton(QPushButton* button, const QColor& colour)
{
    // Works on a copy of the button's palette, so its other colours stay as they are.
    QPalette face = button->palette();
    face.setColor(QPalette::Button, colour);
    button->setPalette(face);
}

void CalcRecessionCoeffForm::OKButton_Click()
{
    if (scanning_)
        return;
    // Set before accept, because ShowForm reads it as soon as exec returns.
    resultOK_ = true;
    accept();
}

void CalcRecessionCoeffForm::CANCELButton_Click()
{
    if (scanning_)
        return;
    // resultOK_ keeps the false that Load gave it.
    reject();
}

// A running scan writes into the grid, the labels and the objects of this
// window: nothing may close it until the scan has ended.
void CalcRecessionCoeffForm::done(int result)
{
    // Both accept and reject end here in QDialog, so this test also holds for a close requested
    // from code.
    if (scanning_)
        return;
    QDialog::done(result);
}

void CalcRecessionCoeffForm::reject()
{
    // The Escape key arrives here without passing through the cancel button, which SetScanning has
    // disabled.
    if (scanning_)
        return;
    QDialog::reject();
}

void CalcRecessionCoeffForm::closeEvent(QCloseEvent* event)
{
    if (scanning_) {
        // The title bar's close button arrives as this event; ignoring it keeps the window open.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
