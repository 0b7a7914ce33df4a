// The regression settings dialog's flow: opening on a figure, filling the
// controls, the calculation and the windows it opens, and OK.
#include "analysis/regression/figure/ARWCtlForm.h"

#include "analysis/regression/ARWAllCorrelationForm.h"
#include "analysis/regression/ARWEstimateForm.h"
#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/figure/ARWCtlFormHooks.h"
#include "analysis/regression/figure/ARWCtlOverallPage.h"
#include "analysis/regression/figure/CFigCorrelation.h"
#include "common/ApiWindow.h"
#include "common/CommonTXModule.h"
#include "common/HelpTopics.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/NamedButton.h"
#include "common/forms/WaitCursor.h"
#include "document/dates/DateForm.h"
#include "drawing/FontStyleForm.h"
#include "drawing/ImageComboModule.h"
#include "instruments/weather/GuideForm2.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The date kinds of TypeModule::FormatDateOrBlank: a day, or a day with the
// hour and minute.
constexpr int16_t DayPattern = 1;
constexpr int16_t MinutePattern = 400;

} // namespace

// Builds the widgets only. The values come later, when ShowInDirect has loaded mirror_ and
// display_ and calls FillControls.
ARWCtlForm::ARWCtlForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ARWCtlForm"));
    setWindowTitle(QStringLiteral("回帰分析図の詳細設定"));
    setModal(true);
    checks_ = new FieldLeaveChecks(this);

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    Picture1[0] = new QWidget;
    Picture1[0]->setObjectName(QStringLiteral("Picture1_0"));
    BuildDataPage(Picture1[0]);
    // Load and Commit take no arguments: the page works on the display_ and mirror_ handed over
    // here.
    overall_ = new ARWCtlOverallPage(display_, mirror_);
    Picture1[1] = overall_;
    Picture1[1]->setObjectName(QStringLiteral("Picture1_1"));
    TabStrip1->addTab(Picture1[0], QStringLiteral("データ"));
    TabStrip1->addTab(Picture1[1], QStringLiteral("全体"));
    // Only the page in front stays enabled. Connected after the tabs are added, so adding them
    // does not run it.
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this](int index) {
        for (size_t i = 0; i < Picture1.size(); ++i)
            Picture1[i]->setEnabled(int(i) == index);
    });

    OKButton = FormModule::NamedButton(this, QStringLiteral("OK"), "OKButton");
    CANCELButton = FormModule::NamedButton(this, QStringLiteral("キャンセル"), "CANCELButton");
    HELPButton = FormModule::NamedButton(this, QStringLiteral("ヘルプ"), "HELPButton");
    // Cancel throws the inputs away: leaving a box for it checks nothing.
    checks_->SetNoCheckTarget(CANCELButton);
    connect(OKButton, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(CANCELButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HELPButton, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CANCELButton);
    buttons->addWidget(HELPButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabStrip1);
    layout->addLayout(buttons);
}

ARWCtlForm::~ARWCtlForm() = default;

// The one list of what the dialog carries, used in both directions. A field left out here is never
// taken into mirror_, and OK gives it back as its default, because OkClicked resets
// SettingCorrelationData before copying.
void ARWCtlForm::CopyMirrored(const CDataARW& from, CDataARW& to)
{
    to.MinIndexCheck = from.MinIndexCheck;
    to.MaxIndexCheck = from.MaxIndexCheck;
    to.AnalyzeSetting = from.AnalyzeSetting;
    to.AnalyzeSampling = from.AnalyzeSampling;
    to.dateSpan = from.dateSpan;
    to.DateAnaStart = from.DateAnaStart;
    to.DateAnaEnd = from.DateAnaEnd;
    to.DateSamplingStart = from.DateSamplingStart;
    to.DateSamplingEnd = from.DateSamplingEnd;
    to.AnalyzeSamplingTarget = from.AnalyzeSamplingTarget;
    to.FormulaChoice = from.FormulaChoice;
    to.JiAlpha = from.JiAlpha;
    to.JiDays = from.JiDays;
    to.JiDelayDays = from.JiDelayDays;
    to.JiPracticalFormulaType = from.JiPracticalFormulaType;
    to.WaterDelayDays = from.WaterDelayDays;
    to.TiltAnaTarget = from.TiltAnaTarget;
    to.TiltBaseOption = from.TiltBaseOption;
    to.WaterSampling = from.WaterSampling;
    to.TiltSampling = from.TiltSampling;
    to.ExpandSampling = from.ExpandSampling;
    to.AnchorSampling = from.AnchorSampling;
    to.FlowSampling = from.FlowSampling;
    to.otherSampling = from.otherSampling;
    to.SnowSampling = from.SnowSampling;
    to.MeltSnowSampling = from.MeltSnowSampling;
    to.TemperatSampling = from.TemperatSampling;
    // Results rather than inputs. They travel along so that ShowCalcResult can read them from
    // mirror_ and OK hands them on with the settings.
    to.CorA = from.CorA;
    to.CorB = from.CorB;
    to.corr = from.corr;
    to.corExpA = from.corExpA;
    to.corExpB = from.corExpB;
    to.corExpR = from.corExpR;
    to.AnalyzeDraw = from.AnalyzeDraw;
}

// Needed before anything that works on SettingCorrelationData, as the calculation and the scan do:
// edits made in the dialog stand in mirror_ until then.
void ARWCtlForm::ApplytoARWsystem()
{
    CopyMirrored(mirror_, SettingCorrelationData);
}

// The way back, called on opening and after a calculation or scan, which write into
// SettingCorrelationData and not into mirror_.
void ARWCtlForm::ReceivefromARWsystem()
{
    CopyMirrored(SettingCorrelationData, mirror_);
}

// Runs the dialog modally on a figure and returns true only after OK. The figure is read at the
// start and written at the end, so Cancel, Escape or closing the window leaves it as it was.
bool ARWCtlForm::ShowInDirect(CFigCorrelation& figure)
{
    result_ = false;
    loading_ = true;
    // Starts from a default object, so whatever CopyData does not write is a default and not a
    // leftover of an earlier opening.
    SettingCorrelationData = CDataARW();
    SettingCorrelationData.CopyData(figure.ARWSystemData);
    // A regression that never chose its kinds opens on rain and water level.
    if (SettingCorrelationData.MinIndexCheck == -1)
        SettingCorrelationData.MinIndexCheck = EffectiveRainKind;
    if (SettingCorrelationData.MaxIndexCheck == -1)
        SettingCorrelationData.MaxIndexCheck = WaterLevelKind;
    // After the two default kinds, so that mirror_ has them too, and before FillControls, which
    // reads mirror_.
    ReceivefromARWsystem();
    // The figure's height comes along: the drawing length of the automatic ticks.
    display_ = ARWCtlDisplaySettings::FromFigure(figure);

    // A fault while filling is reported and the dialog still opens, with the controls set as far
    // as the filling got.
    try {
        FillControls();
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()), this);
    }
    loading_ = false;
    exec();

    // OkClicked has already brought mirror_ into SettingCorrelationData and the controls into
    // display_, so both can be copied as they stand.
    if (result_) {
        figure.ARWSystemData.CopyData(SettingCorrelationData);
        display_.ApplyTo(figure);
    }
    SettingCorrelationData = CDataARW();
    return result_;
}

void ARWCtlForm::FillControls()
{
    TabStrip1->setCurrentIndex(0);
    // Disabled by hand: currentChanged comes only when the index changes, so with the first tab
    // already in front the handler of the constructor does not run.
    Picture1[1]->setEnabled(false);

    // Slots 0 and 2, the measured and the analysed curve, are set on this page; 1 and 3, the scale
    // and month lines, belong to the overall page.
    for (const size_t slot : {size_t(0), size_t(2)}) {
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo1[slot], display_.lColor[slot]);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo2[slot],
                                         display_.LineStyle[slot]);
        ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ExCombo4[slot], display_.LMark[slot]);
        CheckResultGraphSet[slot]->setChecked(display_.LDraw[slot]);
        UpdateResultGraphEnabled(slot);
    }

    // Only 1 picks the second button. Other stored values pick the first, which keeps the index
    // inside OptionSpan.
    const int16_t span = mirror_.dateSpan == 1 ? 1 : 0;
    OptionSpan[size_t(span)]->setChecked(true);
    // Called outright, as setChecked never emits clicked and emits toggled only on a change. The
    // same holds for the base data buttons below.
    SpanClicked(mirror_.dateSpan);

    for (QComboBox* box : {ComboBaseKind, ComboBaseData, ComboTargetKind, ComboTargetData})
        ApiWindow::SetComboDropHeight(box, 20);

    if (mirror_.MinIndexCheck == EffectiveRainKind) {
        OptionBaseRain->setChecked(true);
        BaseRainClicked();
    } else {
        OptionBaseEtc->setChecked(true);
        BaseEtcClicked();
        // The handler takes the kind less one, so kind 3 is passed as 2. The target kind below
        // goes the same way.
        BaseKindChanged(mirror_.MinIndexCheck - 1);
    }
    // The instrument is stored by name and the name is looked up within its kind, so the kind is
    // set first.
    SelectInstrumentInList(mirror_.AnalyzeSetting, *ComboBaseData, mirror_.MinIndexCheck);
    TargetKindChanged(mirror_.MaxIndexCheck - 1);
    SelectInstrumentInList(mirror_.AnalyzeSampling, *ComboTargetData, mirror_.MaxIndexCheck);

    UpdateKindControls();
    ShowSettingControls();
    ShowPeriodLabels();
    // False keeps the stored periods; true would replace them with the terms of the data.
    ShowDataTerms(false);

    ShowMarkSize();
    Text1->setText(display_.Title);
    CheckPracticalFormula->setChecked(mirror_.JiPracticalFormulaType == 1);
    // The scale, the tick styles, the lines and the gap rule, as stored.
    overall_->Load();
}

// Writes the settings of mirror_ into the controls, on opening and again after a scan, which may
// have changed them.
void ARWCtlForm::ShowSettingControls()
{
    {
        // Setting an index emits a change signal; blocked, restoring a value does not pass for a
        // choice by the user. The blockers end with this block. An index outside the list leaves
        // the box alone: with 3 entries, a stored 3 changes nothing.
        const QSignalBlocker base(ComboTiltBaseOption);
        const QSignalBlocker target(ComboTiltTargetOption);
        if (mirror_.TiltBaseOption >= 0 && mirror_.TiltBaseOption < ComboTiltBaseOption->count())
            ComboTiltBaseOption->setCurrentIndex(mirror_.TiltBaseOption);
        if (mirror_.TiltAnaTarget >= 0 && mirror_.TiltAnaTarget < ComboTiltTargetOption->count())
            ComboTiltTargetOption->setCurrentIndex(mirror_.TiltAnaTarget);
    }
    ShowNumberBoxes();
    // Generic over the array, so one check serves groups of different sizes. An index outside the
    // group leaves its buttons as they are.
    auto choose = [](auto& options, int16_t index) {
        if (index >= 0 && size_t(index) < options.size())
            options[size_t(index)]->setChecked(true);
    };
    choose(OptionAnalyzeTarget, mirror_.AnalyzeSamplingTarget);
    choose(OptionFormulaChoice, mirror_.FormulaChoice);
    choose(OptionAnalyzeDraw, mirror_.AnalyzeDraw);
    const int16_t rule = mirror_.CorrelationAnaReverse();
    // A negative rule is shown as option 0: -1 checks the first button, 1 the second. The stored
    // rule is not changed by this.
    choose(OptionNegative, rule < 0 ? int16_t(0) : rule);
    ShowCalcResult();
}

// Reads mirror_ alone, so after a calculation ReceivefromARWsystem has to come first.
void ARWCtlForm::ShowCalcResult()
{
    QString formula;
    QString legend;
    mirror_.ShowCalcResultCorrelationNew(formula, legend, QStringLiteral(" "));
    LabelCorrelationFormula->setText(formula);
    const double r = mirror_.CorrelationValue();
    TextAnswer->setText(r == MissingValue
                            ? QString()
                            : QLatin1Char(' ') + TypeModule::FormatNumberOrBlank(r, MissingValue, 0, 1, 5).trimmed());
    // The text decides: a coefficient of MissingValue leaves the box empty and so the button off.
    CommandEstimate->setEnabled(!TextAnswer->text().isEmpty());
}

// The pattern follows the interval: day, hour and minute for a dateSpan of 1, otherwise the day.
// PeriodClicked also cuts the picked date with this text, so a change of pattern changes the
// precision of what is stored, not just the display.
QString ARWCtlForm::FormatPeriodDate(double date) const
{
    return TypeModule::FormatDateOrBlank(date, NoDate, mirror_.dateSpan == 1 ? MinutePattern : DayPattern);
}

void ARWCtlForm::ShowPeriodLabels()
{
    // Cleared first, so a period that is no longer set leaves no old dates behind. An empty label
    // also tells PeriodClicked that there is nothing to edit.
    for (size_t i = 0; i < 2; ++i) {
        LabelAnalyzeTermDate[i]->clear();
        LabelSamplingTermDate[i]->clear();
    }
    if (mirror_.DateAnaStart != NoDate) {
        LabelAnalyzeTermDate[0]->setText(FormatPeriodDate(mirror_.DateAnaStart));
        LabelAnalyzeTermDate[1]->setText(FormatPeriodDate(mirror_.DateAnaEnd));
    }
    if (mirror_.DateSamplingStart != NoDate) {
        LabelSamplingTermDate[0]->setText(FormatPeriodDate(mirror_.DateSamplingStart));
        LabelSamplingTermDate[1]->setText(FormatPeriodDate(mirror_.DateSamplingEnd));
    }
}

// Shows the first and last date of the base data (row 0) and the target data (row 1). With reset
// the terms also become the periods, replacing what the user had picked.
void ARWCtlForm::ShowDataTerms(bool reset)
{
    // A term that stays at NoDate leaves its cells blank and, on reset, unsets the period, which
    // CheckSettings then asks for.
    double term[2][2] = {{NoDate, NoDate}, {NoDate, NoDate}};
    const int16_t kinds[2] = {mirror_.MinIndexCheck, mirror_.MaxIndexCheck};
    const QString* names[2] = {&mirror_.AnalyzeSetting, &mirror_.AnalyzeSampling};
    for (size_t i = 0; i < 2; ++i) {
        GetInstrumentDataTerm(kinds[i], FindInstrumentIndex(*names[i], kinds[i]), term[i][0], term[i][1]);
        SpreadSurveyTerm[i]->SetText(1, 1, QString());
        SpreadSurveyTerm[i]->SetText(2, 1, QString());
        if (term[i][0] != NoDate) {
            SpreadSurveyTerm[i]->SetText(1, 1, FormatPeriodDate(term[i][0]));
            SpreadSurveyTerm[i]->SetText(2, 1, FormatPeriodDate(term[i][1]));
        }
    }
    if (!reset)
        return;
    // The base data gives the analysis period, the target data the sampling period.
    mirror_.DateAnaStart = term[0][0];
    mirror_.DateAnaEnd = term[0][1];
    mirror_.DateSamplingStart = term[1][0];
    mirror_.DateSamplingEnd = term[1][1];
    ShowPeriodLabels();
}

// Edits one end of one period; side is 0 for the start and 1 for the end.
void ARWCtlForm::PeriodClicked(bool sampling, int side)
{
    QLabel* label = sampling ? LabelSamplingTermDate[size_t(side)] : LabelAnalyzeTermDate[size_t(side)];
    const QString text = label->text().trimmed();
    // Without a period there is no date to start from, so a click can change a date but not create
    // one.
    if (text.isEmpty())
        return;
    // Read back from the label, so the picker opens on the date as shown; text that gives no date
    // opens it on today.
    const double shown = TypeModule::TextToDateOr(text, OleDate::Today());
    // Both periods are picked in the regression's own interval.
    double picked = DateForm::Pick(this, shown, mirror_.dateSpan,
                                   sampling ? QStringLiteral("サンプリング期間の設定")
                                            : QStringLiteral("解析期間の設定"));
    // Cancel keeps the shown date, and it is stored cut like a picked one, so
    // Cancel and OK on the same day leave the same date.
    if (picked == NoDate)
        picked = shown;
    // Cut to what the label shows: the day, or the day, hour and minute.
    const double date = TypeModule::TextToDateOr(FormatPeriodDate(picked), NoDate);
    // Indexed by period, then side: the end of the sampling period is [1][1], DateSamplingEnd.
    double* stored[2][2] = {{&mirror_.DateAnaStart, &mirror_.DateAnaEnd},
                            {&mirror_.DateSamplingStart, &mirror_.DateSamplingEnd}};
    *stored[sampling ? 1 : 0][side] = date;
    // A start after the end is accepted here; CheckSettings refuses it before a calculation or
    // scan.
    ShowPeriodLabels();
}

// Tests in a fixed order and reports only the first failure, so the user is led through one
// setting at a time. A period that starts and ends on the same date passes. With show false the
// answer comes without a message.
bool ARWCtlForm::CheckSettings(bool show)
{
    QString message;
    if (FindInstrumentIndex(mirror_.AnalyzeSetting, mirror_.MinIndexCheck) == -1)
        message = QStringLiteral("基本データを設定してください");
    else if (FindInstrumentIndex(mirror_.AnalyzeSampling, mirror_.MaxIndexCheck) == -1)
        message = QStringLiteral("解析対象データを設定してください");
    else if (mirror_.DateAnaStart == NoDate || mirror_.DateAnaStart > mirror_.DateAnaEnd)
        message = QStringLiteral("解析期間を設定してください");
    else if (mirror_.DateSamplingStart == NoDate || mirror_.DateSamplingStart > mirror_.DateSamplingEnd)
        message = QStringLiteral("サンプリング期間を設定してください");
    if (message.isEmpty())
        return true;
    if (show)
        ShowWarning(message);
    return false;
}

void ARWCtlForm::RunCalculation()
{
    if (!CheckSettings(true)) {
        // The old result goes, as it would otherwise seem to belong to the refused settings. Only
        // the display is cleared; mirror_ keeps its coefficients.
        TextAnswer->clear();
        LabelCorrelationFormula->clear();
        CommandEstimate->setEnabled(false);
        return;
    }
    // Made visible before the events are processed below. User input is held back there, so a
    // click cannot start a second calculation inside this one.
    LabelMessage->setVisible(true);
    {
        const WaitCursor wait;
        // Once, so that the message paints before the calculation holds the thread.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Reset first, then the settings: the other way round InitData would wipe what was just
        // copied.
        SettingCorrelationData.InitData();
        ApplytoARWsystem();
        // The working arrays last for this calculation only; what the dialog keeps of it comes
        // back through SettingCorrelationData.
        ARWRunContext run;
        const bool done = ARWcalcModule::SetBaseTarget(SettingCorrelationData, run);
        // Taken back after a failed run too, so that mirror_ and the shown result follow what the
        // run left.
        ReceivefromARWsystem();
        ShowCalcResult();
        // After ShowCalcResult, which writes the same label and would replace the error text.
        if (!done)
            LabelCorrelationFormula->setText(SettingCorrelationData.CorrelationErrorText());
    }
    LabelMessage->setVisible(false);
}

void ARWCtlForm::ScanClicked()
{
    // The scan is reached through a hook that can be empty; then a warning is all that happens.
    if (!ARWCtlFormHooks::RunConditionScan) {
        ShowWarning(ScanUnavailableText);
        return;
    }
    if (!CheckSettings(true))
        return;
    SettingCorrelationData.InitData();
    ApplytoARWsystem();
    // On false neither mirror_ nor the controls change, although SettingCorrelationData already
    // holds the settings pushed above.
    if (!ARWCtlFormHooks::RunConditionScan(SettingCorrelationData, this))
        return;
    ReceivefromARWsystem();
    // The scan can change settings as well as results, so the controls are written anew, not just
    // the result as after a calculation.
    UpdateKindControls();
    ShowSettingControls();
}

void ARWCtlForm::EstimateClicked()
{
    // The window takes its own copy: the last calculation, or the figure as opened.
    ARWEstimateForm form(this);
    form.PreparationForm(SettingCorrelationData);
    form.exec();
}

void ARWCtlForm::ViewAllCorrelationClicked()
{
    ARWAllCorrelationForm form(this);
    // Asked before exec, so that without data the user gets the warning and no window.
    if (form.ShowInDirect())
        form.exec();
    else
        ShowWarning(NoDataForAllText);
}

// Changes the font it is given in place. The dialog's fonts are the copies in display_, so the
// figure sees the change only after OK.
void ARWCtlForm::FontClicked(CFontParam& font, bool direction, bool colour)
{
    FontStyleForm::ShowInDirect(font, direction, colour, this);
}

void ARWCtlForm::ShowWarning(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
}

// Checks the box in focus, gathers the inputs and closes. A failed check returns early and the
// dialog stays open with nothing stored.
void ARWCtlForm::OkClicked()
{
    // OK pressed without the focus leaving a box still checks it.
    if (!checks_->CheckFocusedBox() || !overall_->CheckFocusedBox())
        return;
    // What the dialog does not mirror (the scan ranges, the fit statistics)
    // returns to its defaults; the figure runs its regression on every draw.
    SettingCorrelationData.InitData();
    // Must follow the reset: it puts the settings and last results of mirror_ back over the
    // defaults.
    ApplytoARWsystem();
    display_.Title = Text1->text();
    for (const size_t slot : {size_t(0), size_t(2)}) {
        display_.lColor[slot] = ImageComboModule::GetComboIndex(*ExCombo1[slot]);
        display_.LineStyle[slot] = ImageComboModule::GetComboIndex(*ExCombo2[slot]);
        display_.LMark[slot] = ImageComboModule::GetComboIndex(*ExCombo4[slot]);
    }
    // The scale and month lines' slots and the month line pitch and start.
    overall_->Commit();
    // accept ends the exec in ShowInDirect, which then tests result_ to decide whether the figure
    // is written.
    result_ = true;
    accept();
}
