// The trial settings of the threshold effective-rainfall settings dialog and
// its calculation run: the trial ranges, the displacement kind with its
// threshold, the checks before a run, and the run of the judgement step by
// step with its progress and its stop button.
#include "analysis/drainage/WaterExclusionForm.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/drainage/CWaterExclusionCalc.h"
#include "analysis/drainage/RecessionScanHook.h"
#include "analysis/drainage/SelectFluctuationDefault.h"
#include "analysis/drainage/WaterExlcusionModule.h"
#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/NamedButton.h"
#include "document/CDataHelper.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace {

// Takes the trial settings into the working figure, checks them and runs the calculation on the
// dialog's own thread. cmdCalcStart_Click clears old results, lets CheckCalcInputs refuse bad
// input, creates a new calculation and hands over to RunSteps. The calculation reports through
// RunHost, which processes pending events, so handlers can run in the middle of a step and test
// IsBusy or running_ first. calcSettings_ keeps the inputs of the last run, and NoteRunInputChange
// compares them with the present ones to drop outdated results. BuildRunControls must come before
// WireRunEvents.
const QString RunCheckCaption = QStringLiteral("入力チェック");
const QString RunLineBreak = QStringLiteral("\r\n");
const QString NoDisplacementNote = QStringLiteral("　変位が検出できない為、算出できませんでした。");
// The steps are trial settings, rain table, displacement per day, tally, the two distribution
// lists, the significance level and the result display. The number is only shown as the total, so
// it has to be kept in line with RunSteps by hand.
constexpr int RunStepCount = 8;
// The displacement kind of each option of the kind choice.
constexpr int32_t KindOfOption[] = {0, 1, 3};

// Reports the calculation's progress into the dialog's bar and lets the
// dialog's events run, so that its stop button reaches the calculation.
class RunHost final : public IWaterExclusionHost {
public:
    // The host keeps references, so the dialog, its bar and the flag must outlive it. The flag is
    // the form's runWarned_, which ShowStepFailure reads.
    RunHost(QWidget& owner, QProgressBar& bar, bool& warned) : owner_(owner), bar_(bar), warned_(warned) {}
    // The clamp keeps a percentage outside 0 to 100 within the bar's range; QProgressBar ignores
    // values beyond it, and the bar would stand still. Fractions are cut off, so 99.9 shows as 99.
    void SetProgress(float percent) override { bar_.setValue(int(std::clamp(percent, 0.0f, 100.0f))); }
    void Yield() override { QCoreApplication::processEvents(); }
    void Warn(const QString& text, const QString& title) override
    {
        // The flag is set before the box opens, and it keeps ShowStepFailure from adding a second
        // message for the same failure.
        warned_ = true;
        MessageBoxes::Show(&owner_, MessageBoxes::Box{text, title, MessageBoxes::Icon::Warning});
    }

private:
    QWidget& owner_;
    QProgressBar& bar_;
    bool& warned_;
};

// The value boxes of the trial ranges and thresholds: a typed value is taken
// when the box is left.
class ValueBoxWatch final : public QObject {
public:
    ValueBoxWatch(std::vector<QLineEdit*> boxes, std::function<void(QLineEdit*)> leave)
        : boxes_(std::move(boxes)), leave_(std::move(leave))
    {
        for (QLineEdit* box : boxes_)
            box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        // A message box or menu taking the window's focus is no leaving.
        if (!FormModule::FocusMoved(*event))
            return false;
        // The filter answers false on every path, so the box still completes its own focus
        // handling after the value is taken.
        const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
        if (found != boxes_.end())
            leave_(*found);
        return false;
    }

private:
    std::vector<QLineEdit*> boxes_;
    std::function<void(QLineEdit*)> leave_;
};

// The period box text as the checks read it.
double RunBoxDay(const QLineEdit& box)
{
    const QString text = box.text().trimmed();
    return text.isEmpty() ? NoDate : TypeModule::TextToDateOr(text, NoDate);
}

bool SameCalendarDay(double a, double b)
{
    // Times of day are ignored: 100.25 and 100.75 count as the same day, which a plain comparison
    // of the two would miss.
    return std::trunc(a) == std::trunc(b);
}

bool IsNumberText(const QString& text)
{
    // Limits as wide as a double leave just the question whether the text is a number; the range
    // of a particular box is tested separately. Blank text is refused first.
    return !text.trimmed().isEmpty() && TypeModule::CheckNumericText(text, -DBL_MAX, DBL_MAX, 308, 15) != CheckNotValid;
}

// The inputs that decide a run's results: two sets equal here give the same
// trial tables.
bool SameRunInputs(const WaterExclusionSettings& a, const WaterExclusionSettings& b)
{
    // Class 1 means trials over α and n, and other classes count alike as a prepared series. Only
    // the inputs of the side in use are compared, so another trial gauge does not make the results
    // of a prepared series outdated.
    const bool trials = a.CalcEffectRainClass == 1;
    if (trials != (b.CalcEffectRainClass == 1))
        return false;
    if (trials) {
        if (a.AlphaTrialBegin != b.AlphaTrialBegin || a.AlphaTrialEnd != b.AlphaTrialEnd
            || a.AlphaTrialInc != b.AlphaTrialInc || a.NTrialBegin != b.NTrialBegin || a.NTrialEnd != b.NTrialEnd
            || a.NTrialInc != b.NTrialInc || a.RainDataName != b.RainDataName
            || a.HasIncludedTodayData != b.HasIncludedTodayData)
            return false;
    } else if (a.EffectRainDataName != b.EffectRainDataName) {
        return false;
    }
    // These count for both sides. Exact comparison of the doubles is right here because stored
    // values are compared with their own copies, not with recalculated ones.
    return a.FluctuationDataName == b.FluctuationDataName && a.FluctuationForJudge == b.FluctuationForJudge
           && a.DepthForJudge == b.DepthForJudge && a.ExpandCalcClass == b.ExpandCalcClass
           && a.BeginDateInBeforeExec == b.BeginDateInBeforeExec && a.EndDateInBeforeExec == b.EndDateInBeforeExec
           && a.BeginDateInAfterExec == b.BeginDateInAfterExec && a.EndDateInAfterExec == b.EndDateInAfterExec;
}

// Puts `widget` into the row of `box`, `after` places behind the box.
void PlaceBeside(QLineEdit* box, QWidget* widget, int after)
{
    for (QBoxLayout* row : box->parentWidget()->findChildren<QBoxLayout*>()) {
        const int at = row->indexOf(box);
        if (at >= 0) {
            // With after = 0 the widget stands directly behind the box. With 1 it skips one
            // neighbour: a box at 0 with its unit at 1 gets the button at 2. If no row holds the
            // box, the widget is not placed.
            row->insertWidget(at + after + 1, widget);
            return;
        }
    }
}

} // namespace

void WaterExclusionForm::BuildRunControls()
{
    // The order matches the names below, water, extension, strata and inclinometer, so each button
    // stands beside the threshold with its index.
    const std::array<QLineEdit*, 4> thresholds{txtWaterFluctuation, txtExpandFluctuation, txtStratumFluctuation,
                                               txtInclinoFluctuation};
    const char* names[] = {"cmdSelectFluctuationDefault0", "cmdSelectFluctuationDefault1",
                           "cmdSelectFluctuationDefault2", "cmdSelectFluctuationDefault3"};
    for (size_t i = 0; i < thresholds.size(); ++i) {
        cmdSelectFluctuationDefault[i] = FormModule::NamedButton(this, QStringLiteral("…"), names[i]);
        cmdSelectFluctuationDefault[i]->setToolTip(QStringLiteral("標準的な変動量を選択します。"));
        cmdSelectFluctuationDefault[i]->setFixedWidth(
            cmdSelectFluctuationDefault[i]->fontMetrics().horizontalAdvance(QStringLiteral("…")) + 16);
        // Behind the box and its unit.
        PlaceBeside(thresholds[i], cmdSelectFluctuationDefault[i], 1);
    }

    // The recession scan proposes one α and one n from the trial rain gauge:
    // its button stands on the gauge's row, just above the trial ranges.
    cmdRecessionCoeff = FormModule::NamedButton(this, QStringLiteral("相関から求める..."), "cmdRecessionCoeff");
    cmdRecessionCoeff->setToolTip(QStringLiteral("相関関係より 逓減係数 と 累積日数 を求め、トライアル範囲に設定します。"));
    for (QBoxLayout* row : picTrialEffectRainData->findChildren<QBoxLayout*>()) {
        if (row->indexOf(cmbRainDataName) >= 0) {
            row->addWidget(cmdRecessionCoeff);
            break;
        }
    }
}

void WaterExclusionForm::WireRunEvents()
{
    // One host serves all runs of the dialog; each new calculation gets a pointer to it in
    // cmdCalcStart_Click.
    runHost_ = std::make_shared<RunHost>(*this, *pbrJobState, runWarned_);
    valueBoxWatch_ = std::make_unique<ValueBoxWatch>(
        std::vector<QLineEdit*>{txtAlphaBegin, txtAlphaEnd, txtAlphaInc, txtNBegin, txtNEnd, txtNInc,
                                txtWaterFluctuation, txtExpandFluctuation, txtStratumFluctuation,
                                txtInclinoFluctuation},
        [this](QLineEdit* box) { ValueBox_LostFocus(box); });
    for (int i = 0; i < 3; ++i)
        connect(optThresholdRainCalcOption[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optThresholdRainCalcOption_Click(i); });
    for (int i = 0; i < 2; ++i) {
        connect(optCalcWaterDiffClass[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optCalcWaterDiffClass_Click(i); });
        connect(optExpandCalcClass[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { optExpandCalcClass_Click(i); });
    }
    for (QPushButton* button : cmdSelectFluctuationDefault)
        connect(button, &QPushButton::clicked, this, &WaterExclusionForm::cmdSelectFluctuationDefault_Click);
    connect(cmdRecessionCoeff, &QPushButton::clicked, this, &WaterExclusionForm::cmdRecessionCoeff_Click);
    connect(cmdCalcStart, &QPushButton::clicked, this, &WaterExclusionForm::cmdCalcStart_Click);
    connect(cmdCalcStop, &QPushButton::clicked, this, &WaterExclusionForm::cmdCalcStop_Click);

    // The data choices of the data page are inputs of the run too; their own
    // handlers have stored them by the time these run.
    for (QComboBox* list : {cmbRainDataName, cmbEffectRainDataName, cmbWaterDataName, cmbGroundFluctuationDataName,
                            cmbStratumDepth, cmbInclinoDepth})
        connect(list, &QComboBox::activated, this, &WaterExclusionForm::NoteRunInputChange);
    // Signals for clicks and activated list entries come from the user and not from setting a
    // control in code, so filling the form does not trigger these. A click that changes nothing is
    // harmless, because NoteRunInputChange compares before it clears.
    for (QRadioButton* option : optEffectRainCalcClass)
        connect(option, &QRadioButton::clicked, this, &WaterExclusionForm::NoteRunInputChange);
    connect(HasIncudedTodayCheckbox, &QCheckBox::clicked, this, &WaterExclusionForm::NoteRunInputChange);
}

WaterExclusionSettings WaterExclusionForm::SettingsForNextRun() const
{
    // This works on a copy, so the trial ranges in the working figure survive a switch to a
    // prepared series and back. work_ must exist, which NoteRunInputChange tests before calling.
    WaterExclusionSettings settings = work_->TrialSettings();
    if (settings.CalcEffectRainClass != 1) {
        // A prepared series is one trial whatever the trial boxes hold.
        const WaterExclusionSettings single;
        // Begin and end both take the default begin value, so each range holds one value. Edits in
        // the trial boxes then make no difference to SameRunInputs.
        settings.AlphaTrialBegin = settings.AlphaTrialEnd = single.AlphaTrialBegin;
        settings.AlphaTrialInc = single.AlphaTrialInc;
        settings.NTrialBegin = settings.NTrialEnd = single.NTrialBegin;
        settings.NTrialInc = single.NTrialInc;
    }
    return settings;
}

void WaterExclusionForm::NoteRunInputChange()
{
    // Without a calculation there are no results to drop, and during a run they are still being
    // made. IsBusy covers changes that the form makes itself.
    if (IsBusy || running_ || !calc_ || !work_)
        return;
    // The results go as soon as one input differs; setting the old value again does not bring them
    // back.
    if (!SameRunInputs(calcSettings_, SettingsForNextRun()))
        ClearTrialResults();
}

void WaterExclusionForm::ValueBox_LostFocus(QLineEdit* box)
{
    if (IsBusy)
        return;
    CFigWaterExclusion& work = Work();
    // The rule is looked up by the object name of the box, so renaming a box also needs its rule
    // renamed.
    const CDblValueInfo& rule = DblRule(box->objectName());
    const auto take = [&](double previous) { return WaterExlcusionModule::SetValidDblToEdit(*box, previous, rule); };
    const auto takeDays = [&](int16_t& field) {
        const double value = take(double(field));
        // Day counts are 16-bit in the figure but pass through double for the shared check, so
        // both missing markers are mapped back to MissingInt16. Rounding guards against a cut:
        // 13.9999 becomes 14, where a plain conversion would give 13.
        field = value == MissingInt16 || value == MissingValue ? MissingInt16 : int16_t(std::lround(value));
    };
    if (box == txtAlphaBegin)
        work.AlphaTrialBegin = take(work.AlphaTrialBegin);
    else if (box == txtAlphaEnd)
        work.AlphaTrialEnd = take(work.AlphaTrialEnd);
    else if (box == txtAlphaInc)
        work.AlphaTrialInc = take(work.AlphaTrialInc);
    else if (box == txtNBegin)
        takeDays(work.NTrialBegin);
    else if (box == txtNEnd)
        takeDays(work.NTrialEnd);
    else if (box == txtNInc)
        takeDays(work.NTrialInc);
    else
        work.FluctuationForJudge = take(work.FluctuationForJudge);
    NoteRunInputChange();
}

void WaterExclusionForm::optThresholdRainCalcOption_Click(int index)
{
    if (IsBusy || index < 0 || index > 2)
        return;
    CFigWaterExclusion& work = Work();
    const int32_t kind = KindOfOption[index];
    // Clicking the kind already chosen stops here; going on would erase its data name, depth and
    // threshold.
    if (kind == work.FluctuationDataType)
        return;
    // The new kind starts without data, depth or threshold.
    work.FluctuationDataType = kind;
    work.FluctuationDataName.clear();
    work.DepthForJudge = MissingValue;
    work.FluctuationForJudge = MissingValue;
    RefreshInputState(GroupFluctuationKind, false);
    // The kind group is refreshed first, then the data group of the new kind. Option 2 stands for
    // kind 3, so the last branch is the strata data.
    RefreshInputState(kind == 0 ? GroupWaterData : kind == 1 ? GroupExpandData : GroupStratumData, false);
    NoteRunInputChange();
}

void WaterExclusionForm::optCalcWaterDiffClass_Click(int index)
{
    if (IsBusy)
        return;
    CFigWaterExclusion& work = Work();
    const bool changed = work.WaterLvDiffJudgment != index;
    work.WaterLvDiffJudgment = index;
    RefreshInputState(GroupFluctuationKind, false);
    // The measure of a rise is not among the kept settings of a run.
    if (changed && calc_ && !running_)
        ClearTrialResults();
}

void WaterExclusionForm::optExpandCalcClass_Click(int index)
{
    if (IsBusy)
        return;
    // Unlike the water option this class is among the inputs that SameRunInputs compares, so the
    // usual path is enough.
    Work().ExpandCalcClass = index;
    RefreshInputState(GroupFluctuationKind, false);
    NoteRunInputChange();
}

void WaterExclusionForm::cmdSelectFluctuationDefault_Click()
{
    QString chosen;
    {
        // The inner block destroys the chooser before the value is used; only the chosen text
        // outlives it, and an empty one changes nothing.
        SelectFluctuationDefault chooser(this);
        chooser.exec();
        chosen = chooser.FSTRGetSelectedValue();
    }
    if (chosen.isEmpty())
        return;
    QLineEdit* box = nullptr;
    // The target follows the current displacement kind, not the button that was pressed, because
    // one handler serves all four buttons. A kind without a case leaves everything as it is.
    switch (Work().FluctuationDataType) {
    case 0:
        box = txtWaterFluctuation;
        break;
    case 1:
        box = txtExpandFluctuation;
        break;
    case 3:
        box = txtStratumFluctuation;
        break;
    default:
        return;
    }
    box->setText(chosen);
    // Setting the text in code causes no leaving of the box, so ValueBox_LostFocus does not run
    // and the value has to be stored here.
    Work().FluctuationForJudge = TypeModule::TextToDoubleOr(chosen, MissingValue);
    NoteRunInputChange();
}

void WaterExclusionForm::cmdRecessionCoeff_Click()
{
    if (IsBusy || running_)
        return;
    if (cmbRainDataName->currentIndex() < 0) {
        FailCheck(QStringLiteral("降雨量が未設定です。"), nullptr);
        return;
    }
    // The scan is reached through a replaceable hook, which may be empty; calling it without this
    // test would fail.
    if (!RecessionScanHook::Run) {
        MessageBoxes::Show(this, QStringLiteral("逓減係数の算出はまだ利用できません。"), MessageBoxes::Icon::Warning);
        return;
    }
    const QString name = cmbRainDataName->currentText();
    double first = NoDate, last = NoDate;
    ChosenRainTerm(true, first, last);
    // Both results start as missing, so a scan that reports success without filling them is caught
    // by the test after the call.
    double alpha = MissingValue;
    int16_t n = MissingInt16;
    if (!RecessionScanHook::Run(this, name, first, last, Work().HasIncludedTodayData, alpha, n))
        return;
    // A scan without a best pattern proposes nothing.
    if (alpha == MissingValue || !std::isfinite(alpha) || n == MissingInt16)
        return;
    CFigWaterExclusion& work = Work();
    // Begin and end get the same value, so α = 0.85 and n = 30 leave ranges of 0.85 to 0.85 and 30
    // to 30. The increments stay as they were.
    work.AlphaTrialBegin = work.AlphaTrialEnd = alpha;
    work.NTrialBegin = work.NTrialEnd = n;
    RefreshInputState(GroupAlphaTrial, false);
    RefreshInputState(GroupNTrial, false);
    NoteRunInputChange();
}

bool WaterExclusionForm::FailCheck(const QString& text, QLineEdit* focus)
{
    // The result is false in every case, so a check can report and refuse in one return statement.
    // The focus moves after the box is closed, and a disabled field is passed over.
    MessageBoxes::Show(this, MessageBoxes::Box{text, RunCheckCaption, MessageBoxes::Icon::Warning});
    if (focus && focus->isEnabled())
        FormModule::EnterAnew(*focus);
    return false;
}

bool WaterExclusionForm::CheckCalcInputs(int32_t calcClass)
{
    QLineEdit* const beforeBeginBox = txtBeginDateInBeforeExec;
    QLineEdit* const beforeEndBox = txtEndDateInBeforeExec;
    QLineEdit* const afterBeginBox = txtBeginDateInAfterExec;
    QLineEdit* const afterEndBox = txtEndDateInAfterExec;
    // The texts are read again here because PeriodBox_LostFocus does not store one that is no
    // date. The stored day could look valid while the box shows something else.
    const double beforeBegin = RunBoxDay(*beforeBeginBox);
    const double beforeEnd = RunBoxDay(*beforeEndBox);
    const double afterBegin = RunBoxDay(*afterBeginBox);
    const double afterEnd = RunBoxDay(*afterEndBox);
    if (beforeBegin == NoDate)
        return FailCheck(QStringLiteral("施工前 開始日が未設定です。"), beforeBeginBox);
    if (beforeEnd == NoDate)
        return FailCheck(QStringLiteral("施工前 終了日が未設定です。"), beforeEndBox);
    if (afterBegin == NoDate)
        return FailCheck(QStringLiteral("施工後 開始日が未設定です。"), afterBeginBox);
    if (afterEnd == NoDate)
        return FailCheck(QStringLiteral("施工後 終了日が未設定です。"), afterEndBox);
    // From here on all four days are set, so the comparisons never meet NoDate. The first failure
    // ends the check, and the focus goes to the box that is to be changed.
    if (beforeBegin > beforeEnd)
        return FailCheck(QStringLiteral("施工前 開始日を施工前 終了日以後にはできません。"), beforeBeginBox);
    if (beforeBegin > afterBegin)
        return FailCheck(QStringLiteral("施工前 開始日を施工後 開始日以後にはできません。"), afterBeginBox);
    if (SameCalendarDay(beforeBegin, beforeEnd))
        return FailCheck(QStringLiteral("施工前 開始日と施工前 終了日が同一日です。"), beforeBeginBox);
    if (beforeEnd > afterBegin)
        return FailCheck(QStringLiteral("施工前 終了日を施工後 開始日以後にはできません。"), beforeEndBox);
    if (beforeEnd > afterEnd)
        return FailCheck(QStringLiteral("施工前 終了日を施工後 終了日以後にはできません。"), afterEndBox);
    if (afterBegin > afterEnd)
        return FailCheck(QStringLiteral("施工後 開始日を施工後 終了日以後にはできません。"), afterBeginBox);
    if (SameCalendarDay(afterBegin, afterEnd))
        return FailCheck(QStringLiteral("施工後 開始日と施工後 終了日が同一日です。"), afterBeginBox);

    const bool trials = calcClass == 1;
    if (trials && cmbRainDataName->currentIndex() < 0)
        return FailCheck(QStringLiteral("降雨量が未設定です。"));
    if (!trials && cmbEffectRainDataName->currentIndex() < 0)
        return FailCheck(QStringLiteral("実効雨量が未設定です。"));
    double rainFirst = NoDate, rainLast = NoDate;
    // The answer is not needed: without a term both ends stay NoDate, which ranks below dated
    // days, so the second test refuses the run.
    ChosenRainTerm(trials, rainFirst, rainLast);
    // The rain has to cover everything from the first start to the last end. Rain up to 31 March
    // 2023 refuses a last end of 1 April 2023, while equal days pass.
    if (rainFirst > beforeBegin || rainLast < afterEnd)
        return FailCheck(QStringLiteral("施工期間が観測期間外を選択しています。"));

    if (trials) {
        // Every box the trials read, so that no blank value reaches them.
        struct Box {
            QLineEdit* box;
            const char16_t* name;
        };
        // The lambda returns the message for a bad box and nullopt for a good one. The number test
        // comes first, so blank text gets its own message instead of the one about the range.
        const auto blankOrBad = [this](const Box& b) -> std::optional<QString> {
            const QString text = b.box->text();
            const QString name = QString::fromUtf16(b.name);
            if (!IsNumberText(text))
                return name + QStringLiteral("が未設定、又は数値以外です。");
            const CDblValueInfo& rule = DblRule(b.box->objectName());
            if (TypeModule::CheckNumericText(text, rule.min, rule.Max, rule.intDigits, rule.DecimalDigits)
                != CheckValid)
                return name + QStringLiteral("は ") + QString::number(rule.min) + QStringLiteral("～") +
                       QString::number(rule.Max) + QStringLiteral("の範囲で入力してください。");
            return std::nullopt;
        };
        const Box alpha[] = {{txtAlphaBegin, u"逓減係数αの開始値"}, {txtAlphaEnd, u"逓減係数αの終了値"}};
        const Box days[] = {{txtNBegin, u"累積日数ｎの開始値"}, {txtNEnd, u"累積日数ｎの終了値"}};
        const Box steps[] = {{txtAlphaInc, u"逓減係数αの増減値"}, {txtNInc, u"累積日数ｎの増減値"}};
        for (const Box& b : alpha)
            if (const auto text = blankOrBad(b))
                return FailCheck(*text);
        // The comparison follows the tests of both ends, so the fallback 0 does not come into
        // play. Equal ends are allowed and give a single value, as cmdRecessionCoeff_Click sets
        // them.
        if (TypeModule::TextToDoubleOr(txtAlphaBegin->text(), 0) > TypeModule::TextToDoubleOr(txtAlphaEnd->text(), 0))
            return FailCheck(QStringLiteral("逓減係数αが 開始値＞終了値です。"));
        for (const Box& b : days)
            if (const auto text = blankOrBad(b))
                return FailCheck(*text);
        if (TypeModule::TextToDoubleOr(txtNBegin->text(), 0) > TypeModule::TextToDoubleOr(txtNEnd->text(), 0))
            return FailCheck(QStringLiteral("累積日数ｎが 開始値＞終了値です。"));
        for (const Box& b : steps)
            if (const auto text = blankOrBad(b))
                return FailCheck(*text);
    }

    const auto checkThreshold = [this](const QLineEdit& box) {
        if (!IsNumberText(box.text()))
            return FailCheck(QStringLiteral("変動量が未設定、又は数値以外です。"));
        // The limit itself is allowed: 0.1 passes and 0.09 is refused.
        if (TypeModule::TextToDoubleOr(box.text(), 0) < 0.1)
            return FailCheck(QStringLiteral("変動量は 0.1以上です。"));
        return true;
    };
    // The displacement data must cover both periods, or their days count as
    // no rain and no displacement.
    const auto checkTerm = [this, beforeBegin, beforeEnd, afterBegin, afterEnd](const QString& gauge) {
        double first = NoDate, last = NoDate;
        ChosenDisplacementTerm(first, last);
        if (first == NoDate || last == NoDate)
            first = last = NoDate;
        const bool noneBefore = first == NoDate || (first > beforeBegin && last < beforeEnd);
        if (noneBefore)
            return FailCheck(QStringLiteral("施工前期間が") + gauge + QStringLiteral("観測期間外に設定されています。"));
        if (first > afterBegin && last < afterEnd)
            return FailCheck(QStringLiteral("施工後期間が") + gauge + QStringLiteral("観測期間外に設定されています。"));
        // The gauge has to begin on or before the first start and end on or after the last end.
        // With periods from 1 April 2020 to 31 March 2023, a first reading on 2 April 2020 is
        // refused.
        if (first > beforeBegin || last < afterEnd)
            return FailCheck(gauge + QStringLiteral("観測期間が施工期間外に設定されています。"));
        return true;
    };
    const int32_t kind = Work().FluctuationDataType;
    if (kind == 0) {
        if (cmbWaterDataName->currentIndex() < 0)
            return FailCheck(QStringLiteral("孔内水位が未設定です。"));
        // The term is checked first, and && skips the threshold after a failure, so a single
        // message appears.
        return checkTerm(QStringLiteral("孔内水位")) && checkThreshold(*txtWaterFluctuation);
    }
    if (cmbGroundFluctuationDataName->currentIndex() < 0)
        return FailCheck(QStringLiteral("観測計器が未設定です。"));
    if (kind == 1)
        return checkTerm(QStringLiteral("地盤伸縮計")) && checkThreshold(*txtExpandFluctuation);
    if (kind == 3) {
        if (!checkTerm(QStringLiteral("多層移動量計")))
            return false;
        if (!IsNumberText(cmbStratumDepth->currentText()))
            return FailCheck(QStringLiteral("深度が未設定、又は数値以外です。"));
        if (cmbStratumDepth->currentIndex() < 0)
            return FailCheck(QStringLiteral("深度が未設定です。"));
        return checkThreshold(*txtStratumFluctuation);
    }
    return true;
}

void WaterExclusionForm::cmdCalcStop_Click()
{
    // This only leaves a request. The click is delivered while the run processes events, and
    // RunSteps looks at the flag between its steps.
    if (calc_)
        calc_->FSUBSetJobCancelFlg(true);
}

void WaterExclusionForm::cmdCalcStart_Click()
{
    if (running_ || IsBusy)
        return;
    CFigWaterExclusion& work = Work();
    pbrJobState->setRange(0, 100);
    pbrJobState->setValue(0);
    lblJobState->clear();
    // The old selection and results go before the inputs are checked, so a refused run also leaves
    // the dialog without results.
    work.lngTrialAlphaSelectedIndex = -1;
    work.lngTrialNSelectedIndex = -1;
    work.PBLNKeepTrialInfoFlg(false);
    ClearTrialResults();
    ClearKsTestResult();
    if (!CheckCalcInputs(work.CalcEffectRainClass))
        return;

    // The running state is set before the events are processed, so that clicks waiting in the
    // queue find the dialog already running. The checks are over by now, and a refusal needs no
    // state to be undone.
    SetRunningState(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QCoreApplication::processEvents();
    // Both graphs count as empty until RunSteps has hit counts, so a run that is stopped or fails
    // leaves them so.
    BeforeGraphEmpty = true;
    AfterGraphEmpty = true;
    calc_ = std::make_unique<CWaterExclusionCalc>();
    calc_->FSUBSetPatentForm(runHost_.get());
    runWarned_ = false;
    // The dialog returns to idle however the steps end.
    struct Idle {
        // The destructor runs when this method is left, whether by a normal end, by the return
        // after an error or by an exception that is not caught here. The messages below still
        // appear in the running state, because the guard outlives them. Each override cursor has
        // to be restored once, which the guard ensures.
        WaterExclusionForm& form;
        ~Idle()
        {
            form.SetRunningState(false);
            QApplication::restoreOverrideCursor();
            form.lblJobState->clear();
            form.pbrJobState->setValue(0);
        }
    } idle{*this};
    try {
        // The answer of RunSteps is not used: failures have been reported inside it, and a stop is
        // read from the calculation afterwards.
        RunSteps();
    } catch (const std::exception&) {
        MessageBoxes::Show(this, QStringLiteral("計算中にエラーが発生しました。"), MessageBoxes::Icon::Warning);
        return;
    }
    // A stop makes RunSteps return without a message, so this is the one place that reports it.
    if (calc_->FBLNGetJobCancelFlg())
        MessageBoxes::Show(this, QStringLiteral("計算処理は中断されました。"), MessageBoxes::Icon::Information);
}

void WaterExclusionForm::ShowStepFailure()
{
    // A step that warned itself has said why.
    if (runWarned_ || calc_->FBLNGetJobCancelFlg())
        return;
    // The calculation's own reason is preferred, with a general text when it gives none.
    const QString why = calc_->ErrorText();
    MessageBoxes::Show(this, why.isEmpty() ? QStringLiteral("計算中にエラーが発生しました。") : why,
                       MessageBoxes::Icon::Warning);
}

bool WaterExclusionForm::RunSteps()
{
    // calc_ has to be set, as cmdCalcStart_Click does before the call. The answer is true only
    // when every step ran to its end.
    CWaterExclusionCalc& calc = *calc_;
    CFigWaterExclusion& work = Work();
    int step = 0;
    const auto begin = [this, &step](const QString& text) {
        // The counter rises first, so the first text ends in 1/8 and, with a displacement step,
        // the result display in 8/8.
        ++step;
        lblJobState->setText(text + QString::number(step) + QLatin1Char('/') + QString::number(RunStepCount));
        // The step text shows, and a stop pressed meanwhile is seen.
        QCoreApplication::processEvents();
    };
    const auto stopped = [&calc] { return calc.FBLNGetJobCancelFlg(); };
    const auto fail = [this] {
        ShowStepFailure();
        return false;
    };

    begin(QStringLiteral("トライアル条件 処理中... "));
    // The calculation reads these settings at every step: they are the run's,
    // kept with its results.
    calcSettings_ = SettingsForNextRun();
    if (!calc.SetTrialInfo(calcSettings_))
        return fail();
    // Events were processed during the step, so a stop may have come in although the step
    // succeeded. Testing after each step keeps the next one from starting.
    if (stopped())
        return false;
    begin(QStringLiteral("実効雨量テーブル 処理中... "));
    if (!calc.FSUBMekeEffectiveRainTable(work.CalcEffectRainClass == 1 ? 1 : 0))
        return fail();
    if (stopped())
        return false;

    bool done = true;
    // The threshold and depth go into both the working figure and the kept settings. If only the
    // figure got them, a depth turned from missing to 0 would look like a changed input
    // afterwards, and NoteRunInputChange would drop fresh results. It is called before the
    // displacement step, which reads these settings.
    const auto storeKind = [&](const QString& title, const QString& name, const QLineEdit& threshold, double depth) {
        work.AnalyzeDataName = title + name;
        work.FluctuationForJudge = TypeModule::TextToDoubleOr(threshold.text(), MissingValue);
        work.DepthForJudge = depth;
        calcSettings_.FluctuationForJudge = work.FluctuationForJudge;
        calcSettings_.DepthForJudge = work.DepthForJudge;
    };
    switch (work.FluctuationDataType) {
    case 0:
        storeKind(QStringLiteral("孔内水位："), cmbWaterDataName->currentText(), *txtWaterFluctuation, 0);
        begin(QStringLiteral("孔内水位変位量 処理中... "));
        // The measure of the water rise is passed as an argument, read from the option itself,
        // since the run's settings do not carry it.
        done = calc.FBLNCalcFluctuationPerDayInWaterData(optCalcWaterDiffClass[0]->isChecked() ? 0 : 1);
        break;
    case 1:
        storeKind(QStringLiteral("地盤伸縮計："), cmbGroundFluctuationDataName->currentText(), *txtExpandFluctuation,
                  0);
        begin(QStringLiteral("地盤変位量(地盤伸縮計) 処理中... "));
        done = calc.FBLNCalcFluctuationPerDayInExpandData();
        break;
    case 3:
        // Only this kind has a depth, taken from the list text that CheckCalcInputs has found to
        // be a number; the other two store 0.
        storeKind(QStringLiteral("多層移動量計："), cmbGroundFluctuationDataName->currentText(),
                  *txtStratumFluctuation, TypeModule::TextToDoubleOr(cmbStratumDepth->currentText(), MissingValue));
        begin(QStringLiteral("地盤変位量(多層移動量計) 処理中... "));
        done = calc.FBLNCalcFluctuationPerDayInStratumData();
        break;
    default:
        // No day table of its own: the steps after it count one less.
        break;
    }
    // The stop is tested before the result, since a step that was interrupted may also answer
    // false without having failed.
    if (stopped())
        return false;
    if (!done)
        return fail();

    begin(QStringLiteral("しきい実効雨量集計表 処理中... "));
    if (!calc.TallyTrialTables(true))
        return fail();
    if (stopped())
        return false;
    begin(QStringLiteral("変異度数分布表(施工前) 処理中... "));
    // The answer is held back until the second list is made, so a failure before the works does
    // not skip the period after them.
    const bool beforeDone = calc.FBLNMakeDisplacementList(true);
    if (stopped())
        return false;
    begin(QStringLiteral("変異度数分布表(施工後) 処理中... "));
    const bool afterDone = calc.FBLNMakeDisplacementList(false);
    if (stopped())
        return false;
    if (!beforeDone || !afterDone)
        return fail();

    // This step counts without a text of its own, so the label goes from 6/8 straight to 8/8 when
    // a displacement step ran.
    ++step;
    {
        // The first level, without its handler judging anything yet.
        const bool busy = IsBusy;
        // The previous state is put back instead of a plain false, so an outer busy phase would
        // stay in force.
        IsBusy = true;
        cmbSignificanceLevel->setCurrentIndex(0);
        IsBusy = busy;
    }
    if (stopped())
        return false;
    begin(QStringLiteral("トライアル結果表示 処理中... "));
    ShowTrialResults();
    if (stopped())
        return false;

    // A single trial, as with a prepared series, leaves nothing to choose, so its cell is made
    // active here. Column and row are set first because the action applies to the current cell.
    if (auto* trials = findChild<SpreadGrid*>(QStringLiteral("sprTrialResult")); trials && trials->MaxRows() == 1) {
        trials->SetCol(2);
        trials->SetRow(1);
        trials->SetAction(SpreadActionActiveCell);
    }
    tabAnalyzeStage->setCurrentIndex(1);
    const int32_t hitsBefore = calc.FLNGGetHitEffectRainCount(true);
    const int32_t hitsAfter = calc.FLNGGetHitEffectRainCount(false);
    // A period without hits is a valid outcome and no failure: its graph is marked empty, the
    // message gets a note, and the run still counts as finished.
    BeforeGraphEmpty = hitsBefore == 0;
    AfterGraphEmpty = hitsAfter == 0;
    QString message = QStringLiteral("しきい実効雨量の計算が終了しました。") + RunLineBreak;
    if (hitsBefore == 0)
        message += RunLineBreak + QStringLiteral("施工前：") + RunLineBreak + NoDisplacementNote + RunLineBreak + RunLineBreak;
    // The note on the first period already ends with a blank line, so the extra break is added
    // only when that note is absent. Either way one blank line stands above the second note.
    if (hitsAfter == 0)
        message += (hitsBefore == 0 ? QString() : RunLineBreak) + QStringLiteral("施工後：") + RunLineBreak + NoDisplacementNote + RunLineBreak;
    MessageBoxes::Show(this, message, MessageBoxes::Icon::Information);
    return true;
}
