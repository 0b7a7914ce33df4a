// The shared settings of the scatter dialogs: loading and applying marks,
// lines and the period, the axis, depth, date and effective-rain handlers and
// the mark size.

#include "analysis/scatter/detail/ScatterDialogBase.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "analysis/scatter/detail/ScatterPeriodParts.h"
#include "common/FormModule.h"
#include "common/LocaleNumber.h"
#include "common/TypeModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "drawing/ImageComboModule.h"
#include "files/InstrumentKind.h"
#include "instruments/weather/JikkouRainParamForm.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/MessageBoxes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// StepMarkSize and TypedMarkSize share these bounds. A step holds its own direction alone, so
// LSize may stay above the maximum until ReadWholePage clamps it: a typed 5 steps down to 4.9 and
// is stored as 2.0.
constexpr double MarkSizeMin = 0.1;
constexpr double MarkSizeMax = 2.0;
// LeaveDepth's message spells the same range out as text, so a change here has to be made there
// too.
constexpr double DepthMin = -9.99;
constexpr double DepthMax = 250.0;

} // namespace

// The control pointers stay null after construction. A dialog calls the Build functions next, then
// ConnectSharedHandlers, and loads its values last.
ScatterDialogBase::ScatterDialogBase(const QString& caption, const QString& name, const ScaleGridRules& rules,
                                     QWidget* parent)
    : QDialog(parent), scaleRules_(rules)
{
    setWindowTitle(caption);
    setObjectName(name);
    checks_ = new FieldLeaveChecks(this);
}

ScatterDialogBase::~ScatterDialogBase() = default;

// Fills the working members and touches no control; LoadWholePage and LoadPeriod show them
// afterwards. The font dialogs edit HeadFont and MeFont in place, which is why both are taken
// through Copy().
void ScatterDialogBase::CopySharedIn(const ScatterSettings& settings, const ScatterLineSlots& lines, double height)
{
    FigureHeight = height;
    HeadTitle = settings.HeadTitle;
    HeadFont = settings.HeadFont.Copy();
    MeFont = settings.MeFont.Copy();
    DateFigureStart = settings.DateFigureStart;
    DateFigureEnd = settings.DateFigureEnd;
    isDateNoLimit = settings.isDateNoLimit != 0;
    PickupType = settings.PickupType;
    ScatterLineSettings::ReadLines(lines, lColor_, lineStyle_);
    LMark = settings.LMark;
    LSize = settings.LSize;
    isSubLine = settings.isSubLine != 0;
    isSquareDraw = settings.isSquareDraw != 0;
}

// Writes the working members, not the controls, so ReadWholePage and ReadPeriod have to run first
// or edited dates, colours and marks are lost. PickupType, isDateNoLimit and isSquareDraw are
// already current through their click handlers. FigureHeight is not written back.
void ScatterDialogBase::WriteSharedBack(ScatterSettings& settings, ScatterLineSlots& lines) const
{
    settings.HeadTitle = HeadTitle;
    settings.HeadFont = HeadFont.Copy();
    settings.MeFont = MeFont.Copy();
    settings.DateFigureStart = DateFigureStart;
    settings.DateFigureEnd = DateFigureEnd;
    settings.isDateNoLimit = isDateNoLimit ? FileTrue : FileFalse;
    settings.PickupType = PickupType;
    ScatterLineSettings::WriteLines(lColor_, lineStyle_, lines);
    settings.LMark = LMark;
    settings.LSize = LSize;
    settings.isSubLine = isSubLine ? FileTrue : FileFalse;
    settings.isSquareDraw = isSquareDraw ? FileTrue : FileFalse;
}

void ScatterDialogBase::LoadWholePage()
{
    // The index means the same in lColor_ and ExCombo2: 0 the mark, 1 the grid lines, 2 the axis
    // lines.
    for (int16_t i = 0; i < 3; ++i)
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo2[size_t(i)], lColor_[size_t(i)]);
    // Starts at 1 because a mark has no line style and ExCombo1[0] is null.
    for (int16_t i = 1; i < 3; ++i)
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo1[size_t(i)],
                                         lineStyle_[size_t(i)]);
    ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ExCombo4, LMark);
    ShowMarkSize();
}

// The counterpart of LoadWholePage, which does not set CheckSubLine: its tick must already show
// isSubLine when this runs, or the stored flag is overwritten with the box's initial state.
void ScatterDialogBase::ReadWholePage()
{
    for (int16_t i = 0; i < 3; ++i)
        lColor_[size_t(i)] = ImageComboModule::GetComboIndex(*ExCombo2[size_t(i)]);
    for (int16_t i = 1; i < 3; ++i)
        lineStyle_[size_t(i)] = ImageComboModule::GetComboIndex(*ExCombo1[size_t(i)]);
    LMark = ImageComboModule::GetComboIndex(*ExCombo4);
    isSubLine = CheckSubLine->isChecked();
    // The size box takes typed text too: OK keeps it within the buttons' bounds.
    LSize = TypedMarkSize();
}

void ScatterDialogBase::LoadPeriod()
{
    TextDate[0]->setText(ScatterCtlTexts::DateText(DateFigureStart));
    TextDate[1]->setText(ScatterCtlTexts::DateText(DateFigureEnd));
    CheckNoDateLimit->setChecked(isDateNoLimit);
    // setChecked does not emit clicked, so NoDateLimitClicked does not run here and the end date
    // has to be shown or hidden explicitly.
    ShowNoDateLimit(isDateNoLimit);
    // A stored rule outside 0 to 2 ticks no button; PickupType then keeps its value until the user
    // picks one.
    if (PickupType >= 0 && PickupType < 3)
        Option4[size_t(PickupType)]->setChecked(true);
}

// Text that is no date silently becomes NoDate, so CheckOkDates has to come first.
// ExchangeDatesIfReversed works on the boxes and must also run before this.
void ScatterDialogBase::ReadPeriod()
{
    DateFigureStart = TypeModule::TextToDateOr(TextDate[0]->text().trimmed(), NoDate);
    DateFigureEnd = TypeModule::TextToDateOr(TextDate[1]->text().trimmed(), NoDate);
}

// The order matters: the scales are worked out from the value ranges that the sampling leaves
// behind.
void ScatterDialogBase::RefreshPreview()
{
    SamplePreview();
    UpdateAutoScales();
}

void ScatterDialogBase::KindClicked(int16_t axis)
{
    if (IsLoading)
        return;
    const size_t a = size_t(axis);
    // File kinds are compared, not list positions, so a signal that leaves the kind unchanged does
    // not refill the axis.
    const int32_t kind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex()));
    if (kind == AxisFileKind[a])
        return;
    // During this call AxisFileKind still holds the previous kind; the new one is recorded
    // afterwards.
    ChangeAxisKind(axis);
    AxisFileKind[a] = kind;
}

void ScatterDialogBase::ItemClicked(int16_t axis)
{
    if (IsLoading)
        return;
    RefreshPreview();
    const size_t a = size_t(axis);
    // The button is switched for a rain axis alone; for other kinds its state is left untouched.
    if (SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex())) == KindRain)
        CommandJikkou[a]->setEnabled(ComboKind[a]->currentIndex() == EffectiveRainCache::EffectiveRainItem);
    AfterItemChanged(axis);
}

void ScatterDialogBase::SubKindClicked()
{
    if (IsLoading)
        return;
    RefreshPreview();
}

// An empty box is valid and stores MissingValue. A text such as 300 fails the range check: the box
// gets the stored depth back and nothing is stored. An accepted 12.3 is shown as 12.30.
bool ScatterDialogBase::LeaveDepth(int16_t axis)
{
    QLineEdit* box = TextDep[size_t(axis)];
    const QString text = box->text().trimmed();
    double depth = MissingValue;
    if (!text.isEmpty()) {
        const int16_t code = TypeModule::CheckNumericText(text, DepthMin, DepthMax, 3, 2);
        if (code != 0) {
            Warn(TypeModule::GetInputRangeMessage(code, QStringLiteral("-9.99～250")));
            box->setText(ScatterCtlTexts::DepthText(StoredDepth(axis)));
            RefocusOnFirstPage(box);
            return false;
        }
        depth = TypeModule::TextToDoubleOr(text, MissingValue);
        box->setText(ScatterCtlTexts::DepthText(depth));
    }
    StoreDepth(axis, depth);
    SetScaleGridEnabled();
    RefreshPreview();
    return true;
}

// The form works on copies of the values, so a cancelled form changes nothing. Whatever has to
// follow from new parameters, such as a new preview, is left to StoreRainParams.
void ScatterDialogBase::EditEffectiveRain(int16_t axis)
{
    const CDataScatter& series = RainSeries(axis);
    JikkouRainParamForm form(this);
    form.rAlpha = series.DataJiAlpha;
    form.rRDays = series.DataJiRDays;
    form.bIsTodayDataNoadd = series.DataJiTodayNoadd != 0;
    form.TextOption = axis;
    const QString gaugeName = RainGauge(axis);
    if (!gaugeName.isEmpty()) {
        // A negative index means the gauge was not found; the form then keeps its own default for
        // the day parameters.
        const int32_t gauge = WeatherModule::FindWeatherGauge(KindRain, gaugeName, true);
        if (gauge >= 0)
            form.setDayParamControlEnable(WeatherModule::WeatherRecords[size_t(gauge)].InputInterval == 0);
    }
    form.exec();
    if (!form.IsDialogOK)
        return;
    StoreRainParams(axis, form.rAlpha, form.rRDays, form.bIsTodayDataNoadd ? FileTrue : FileFalse);
}

// Unlike a refused depth, a refused date stays in the box for correction. The date members are not
// touched here: they follow in ReadPeriod.
bool ScatterDialogBase::LeaveDate(int16_t index)
{
    QLineEdit* box = TextDate[size_t(index)];
    const QString text = box->text().trimmed();
    if (TypeModule::CheckDateTimeText(text) != 0) {
        Warn(QStringLiteral("日付の指定方法が違います。"));
        RefocusOnFirstPage(box);
        return false;
    }
    const double date = TypeModule::TextToDateOr(text, NoDate);
    // A text can pass the check and still convert to NoDate; it is then left as typed.
    if (date != NoDate)
        box->setText(ScatterCtlTexts::DateText(date));
    RefreshPreview();
    return true;
}

void ScatterDialogBase::PickDate(int16_t index)
{
    if (ScatterPeriodParts::PickDate(this, TextDate[size_t(index)], index))
        RefreshPreview();
}

void ScatterDialogBase::SetDateTermFromInstruments()
{
    ScatterPeriodParts::SpanTerms(vaTerm, TextDate);
    RefreshPreview();
}

// Hiding keeps the text of the end box, so closing the period again brings the earlier end date
// back.
void ScatterDialogBase::ShowNoDateLimit(bool isNoLimit)
{
    TextDate[1]->setVisible(!isNoLimit);
    DateSetCommand[1]->setVisible(!isNoLimit);
}

void ScatterDialogBase::NoDateLimitClicked()
{
    if (IsLoading)
        return;
    isDateNoLimit = CheckNoDateLimit->isChecked();
    ShowNoDateLimit(isDateNoLimit);
    RefreshPreview();
}

// Empty boxes pass and mean no date. The start is tested first, so with two bad dates the user
// sees the start's warning.
bool ScatterDialogBase::CheckOkDates()
{
    const QString s = TextDate[0]->text().trimmed();
    const QString e = TextDate[1]->text().trimmed();
    if (!s.isEmpty() && TypeModule::TextToDateOr(s, NoDate) == NoDate) {
        Warn(QStringLiteral("作図開始日を設定してください。"));
        return false;
    }
    // With no end date limit an end that is no date counts as empty: OK
    // stores no end date.
    if (!e.isEmpty() && TypeModule::TextToDateOr(e, NoDate) == NoDate && !CheckNoDateLimit->isChecked()) {
        Warn(QStringLiteral("作図終了日を設定してください。"));
        return false;
    }
    return true;
}

void ScatterDialogBase::ExchangeDatesIfReversed()
{
    // With an open period the end box is hidden, and its leftover text must not be swapped into
    // the start.
    if (CheckNoDateLimit->isChecked())
        return;
    ScatterPeriodParts::ExchangeIfReversed(TextDate);
}

// A typed 5 gives 2.0 and a typed 0 gives 0.1; text that is no finite number falls back to LSize
// as it stands, without clamping.
double ScatterDialogBase::TypedMarkSize() const
{
    const std::optional<double> typed = LocaleNumber::ToDouble(TextMarkSize->text().trimmed());
    if (!typed || !std::isfinite(*typed))
        return LSize;
    return std::clamp(*typed, MarkSizeMin, MarkSizeMax);
}

void ScatterDialogBase::StepMarkSize(double step)
{
    const std::optional<double> typed = LocaleNumber::ToDouble(TextMarkSize->text().trimmed());
    // The step starts from the text in the box, which may be newer than LSize, since typing alone
    // does not update LSize.
    const double start = typed && std::isfinite(*typed) ? *typed : LSize;
    // Stepping on the shown tenths, so that 0.1 - 0.1 meets its bound exactly;
    // each button bounds its own direction only, so a typed 5 steps down to 4.9.
    double value = std::round((start + step) * 10.0) / 10.0;
    // Stepping up from 1.96 gives 2.06, rounded to 2.1 and then held at 2.0.
    if (step < 0)
        value = std::max(value, MarkSizeMin);
    else
        value = std::min(value, MarkSizeMax);
    LSize = value;
    ShowMarkSize();
}

void ScatterDialogBase::ShowMarkSize()
{
    TextMarkSize->setText(LocaleNumber::FormatFixed(LSize, 1));
}

void ScatterDialogBase::EnableGridLineControls(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(Label20), static_cast<QWidget*>(Label18),
                       static_cast<QWidget*>(ExCombo2[1]), static_cast<QWidget*>(ExCombo1[1])})
        w->setEnabled(enabled);
}

void ScatterDialogBase::Warn(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
}

// Relies on the depth and date boxes lying on page 0. The page is brought forward first because a
// box on a hidden page cannot show the focus; a disabled box is left alone.
void ScatterDialogBase::RefocusOnFirstPage(QLineEdit* box)
{
    TabStrip1->setCurrentIndex(0);
    if (box->isEnabled())
        FormModule::EnterAnew(*box);
}
