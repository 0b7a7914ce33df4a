// The scales of the failure-prediction settings dialog (page "全体"): the data
// ranges the scale handlers recompute from, the automatic and typed values of
// the displacement, correlation and failure-time scales, their enabling, the
// tick options, the scale-line rows, the gap rule, and the scale checks of OK.
// Every accepted change goes into the working copy, has the copy recompute
// the scale's automatic values and refills the dialog from the copy.
#include "analysis/collapse/CollapseCtlForm.h"

#include "analysis/collapse/CFigCollapse.h"
#include "common/FormModule.h"
#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/dates/DateForm.h"
#include "document/dates/MonthLineOption.h"
#include "drawing/ImageComboModule.h"
#include "platform/MessageBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

// ShowTimeEnd formats one stored date twice, with this number for the day box and with the next
// one for the time box.
constexpr int16_t DateFormatSlash = 1;
constexpr int16_t DateFormatHourMinute = 70;
// Dates and spans are counted in days, so this is a little under a millisecond (1E-8 * 86400 s =
// 0.000864 s). It absorbs rounding from the conversion to text and back, while a change of one
// minute, about 0.00069, is far above it.
constexpr double ChangeTolerance = 1E-8;
// The width used when the dialog is filled; after an entry the leave handler uses the rule's
// intDigits + 1 instead.
constexpr int16_t ScaleBoxWidth = 6;
constexpr int16_t ScaleBoxDecimals = 3;

// The rule of a value box: range, digits and the range text of its message.
struct ValueRule {
    // Both limits go to CheckNumericText together with intDigits. The range text is just for the
    // message, so it has to be changed along with the numbers.
    double low;
    double high;
    int16_t intDigits;
    const char16_t* range;
};

// For the correlation scale one rule covers every item. On the displacement scale the two ends may
// be negative, while the pitches start at 0. An entry of -5 therefore passes as minimum but lies
// outside the range of a pitch.
ValueRule RuleOf(int16_t frame, int16_t item)
{
    if (frame != 0)
        return {0.0, 2.0, 1, u"0.000 ～ 2.000"};
    if (item == CollapseScaleMax || item == CollapseScaleMin)
        return {-99999.999, 99999.999, 6, u"-99999.999 ～ 99999.999"};
    return {0.0, 99999.999, 5, u"0.0 ～ 99999.999"};
}

QString ScaleText(double value, int16_t width)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, width, ScaleBoxDecimals);
}

// A span of days as whole days and the time of day, rounded to the second
// first so that a pitch stored a hair below a minute does not lose it.
struct DaySpan {
    int32_t days;
    int32_t hours;
    int32_t minutes;
};

// The seconds left over after the minutes are dropped. A span of 1.5 is 129600 s, which gives 1
// day, a rest of 43200 s, and so 12 hours and 0 minutes. Ten minutes stored as 0.0069444 come to
// 599.996 s, are rounded to 600 and still give 10 minutes; cutting without rounding would give 9.
DaySpan SplitSpan(double span)
{
    // NaN and infinity have no integer value, and clamp would let NaN through, so they are shown
    // as an empty span.
    if (!std::isfinite(span))
        return {0, 0, 0};
    const double seconds = std::round(span * 86400.0);
    // With floor the rest stays between 0 and 86399 even for a negative span: -0.5 gives -1 day
    // and 12 hours.
    const double days = std::floor(seconds / 86400.0);
    const double rest = seconds - days * 86400.0;
    // A span read from a damaged file still converts to whole numbers.
    return {int32_t(std::clamp(days, -999999.0, 999999.0)), int32_t(rest / 3600.0),
            int32_t(std::fmod(rest, 3600.0) / 60.0)};
}

// The colour of a scale line is taken when its list loses the focus.
class ScaleLineColourLeave : public QObject {
public:
    // The parent owns the filter. WireStyleAndScaleEvents passes the watched combo itself, so the
    // filter lives exactly as long as the list it reads from.
    ScaleLineColourLeave(QObject* parent, std::function<void()> take) : QObject(parent), take_(std::move(take)) {}

protected:
    // Calls take_ before the combo handles the event and then passes the event on, so the combo's
    // own focus handling is not disturbed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Opening the list also takes the focus from the combo, with PopupFocusReason; at that
        // moment nothing has been chosen yet. The type is tested first because the cast holds for
        // focus events only.
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            take_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> take_;
};

} // namespace

// Returns a reference to the member pointer, so a box can be assigned through it as well as read.
// Any frame but 0 means the correlation boxes, and an item other than maximum, minimum or pitch
// means the sub-pitch.
QLineEdit*& CollapseCtlForm::ValueBox(int16_t frame, int16_t item)
{
    const size_t f = frame == 0 ? 0 : 1;
    switch (item) {
    case CollapseScaleMax:
        return MemoriMaxTextbox[f];
    case CollapseScaleMin:
        return MemoriMinTextbox[f];
    case CollapseScalePitch:
        return MemoriPitchTextbox[f];
    default:
        return MemoriSubPitchTextbox[f];
    }
}

// In the failure-time scale each value fills two boxes: part 0 is the date or the number of days,
// any other part the time of day.
QLineEdit*& CollapseCtlForm::TimeRowBox(int16_t item, int part)
{
    switch (item) {
    case CollapseScaleMax:
        return part == 0 ? MemoriMaxDateTextbox : MemoriMaxTimeTextbox;
    case CollapseScaleMin:
        return part == 0 ? MemoriMinDateTextbox : MemoriMinTimeTextbox;
    case CollapseScalePitch:
        return part == 0 ? MemoriPitchDayTextbox : MemoriPitchTimeTextbox;
    default:
        return part == 0 ? MemoriSubPitchDayTextbox : MemoriSubPitchTimeTextbox;
    }
}

// Entry 0 holds the range of the displacement, 1 that of the correlation and 2 that of the failure
// times; the leave handlers pass them on when a scale is recomputed. A range without data keeps
// its marker, MissingValue or NoDate.
void CollapseCtlForm::CalcDataRanges()
{
    DataMin = {MissingValue, MissingValue, NoDate};
    DataMax = {MissingValue, MissingValue, NoDate};
    double lo = MissingValue;
    double hi = MissingValue;
    double curveLo = MissingValue;
    double curveHi = MissingValue;
    WorkFig->GetRangeData(CollapseSeriesAllReadings, lo, hi);
    WorkFig->GetRangeData(CollapseSeriesCurve, curveLo, curveHi);
    // The displacement scale has to cover both the readings and the curve: readings from 2 to 10
    // and a curve from 1 to 14 give 1 to 14. A missing side is kept out of the comparison, because
    // its marker is an ordinary number that could win it.
    if (lo != MissingValue && curveLo != MissingValue) {
        DataMin[0] = MathModule::MinValue(lo, curveLo);
        DataMax[0] = MathModule::MaxValue(hi, curveHi);
    } else if (lo != MissingValue) {
        DataMin[0] = lo;
        DataMax[0] = hi;
    } else if (curveLo != MissingValue) {
        DataMin[0] = curveLo;
        DataMax[0] = curveHi;
    }
    WorkFig->GetRangeData(CollapseSeriesTrials, lo, hi);
    if (lo != MissingValue) {
        DataMin[1] = lo;
        DataMax[1] = hi;
    }
    WorkFig->GetRangeData(CollapseSeriesFailureTimes, lo, hi);
    // Failure times are dates, so either marker counts as no data, and entry 2 then stays at
    // NoDate.
    if (lo != NoDate && lo != MissingValue) {
        DataMin[2] = lo;
        DataMax[2] = hi;
    }
}

// Fills the dialog from the working copy. The check boxes and options are wired to clicked, which
// setChecked and setCheckState do not emit, so the refill does not start the handlers that would
// recompute the scales again.
void CollapseCtlForm::LoadStyleAndScaleFields()
{
    const CFigCollapse& work = *WorkFig;
    LoadGraphFrame(0, CollapseGraphMeasured);
    LoadMethodGraph();
    LoadGraphFrame(2, CollapseGraphPredicted);

    for (const int16_t frame : {int16_t(0), int16_t(1)}) {
        const int16_t axis = ValueAxisOfScale(frame);
        for (int16_t item = 0; item < CFigCollapse::ItemCount; ++item) {
            AutoCheck(frame, item)->setCheckState(FormModule::BoolToCheck(work.IsAutoMemori(axis, item) ? -1 : 0));
            ValueBox(frame, item)->setText(ScaleText(work.MemoriValue(axis, item), ScaleBoxWidth));
        }
    }
    // Just the automatic marks are set here; the four failure-time values are written by the
    // ShowTime methods below, since each is split over two boxes.
    for (int16_t item = 0; item < CFigCollapse::ItemCount; ++item)
        AutoCheck(2, item)->setCheckState(
            FormModule::BoolToCheck(work.IsAutoMemori(CollapseAxisFailureTime, item) ? -1 : 0));
    for (const int16_t frame : {int16_t(0), int16_t(1), int16_t(2)})
        EnableScaleControls(frame);
    ShowTimePitch();
    ShowTimeSubPitch();
    ShowTimeMax();
    ShowTimeMin();

    // An index outside the group leaves its buttons as they are. The sign is tested before the
    // cast, which would turn a negative index into a huge one.
    const auto select = [](auto& options, int16_t index) {
        if (index >= 0 && size_t(index) < options.size())
            options[size_t(index)]->setChecked(true);
    };
    select(MemoriStyleOption, work.MeStyle);
    select(SubMemoriStyleOption, work.MeSubStyle);
    select(MemoriFontPosOption, work.MeFontPos);
    // Row 0 is the scale line, row 1 the zero line and row 2 the month line. ApplyLineVisibility
    // and the line lookup in WireStyleAndScaleEvents use the same order, so the three have to be
    // changed together.
    const std::array<bool, 3> flags{work.bMemoriFlag, work.bZeroFlag, work.bMonthFlag};
    const std::array<const CLineProperty*, 3> lines{&work.MemoriLine, &work.ZeroLine, &work.MonthLine};
    for (size_t row = 0; row < 3; ++row) {
        MemoriLineVisibleCheckBox[row]->setChecked(flags[row]);
        ImageComboModule::SetComboIndex(*MemoriLineColorImageCombo[row], lines[row]->lColor);
        ImageComboModule::SetComboIndex(*MemoriLineStyleImageCombo[row], lines[row]->GetComboIDFromStyle());
    }
    // ApplyLineVisibility reads the check boxes and writes them back into the working copy, so it
    // has to follow the loop that sets them. Run earlier, it would overwrite the stored flags with
    // the old marks.
    for (int16_t row = 0; row < 3; ++row)
        ApplyLineVisibility(row);
    MonthLineOption1->SetMonthLineUnit(work.LPitchG2, work.LStartG2);
    // This choice is held by the form itself, not by the working copy.
    select(OptKessokuType, KessokuType);
}

// The second method graph and its scale depend on the method: tertiary creep has the correlation
// scale, the others the failure-time scale in its place. LoadMethodGraph then loads the graph
// settings that belong to the method.
void CollapseCtlForm::ApplyMethodToStyleAndScale()
{
    const bool tertiary = WorkFig->CalcType == CollapseTertiaryCreep;
    GraphMemoriFrame[1]->setVisible(tertiary);
    GraphMemoriFrame[2]->setVisible(!tertiary);
    // The failure-time graph is drawn with marks only.
    GraphLineStyleImageCombo[1]->setVisible(tertiary);
    LabelDatLS[1]->setVisible(tertiary);
    LoadMethodGraph();
}

// The frame is used directly as an index and has to be 0, 1 or 2. Unlike ValueBox, this also
// serves the failure-time scale.
QCheckBox* CollapseCtlForm::AutoCheck(int16_t frame, int16_t item) const
{
    const size_t f = size_t(frame);
    switch (item) {
    case CollapseScaleMax:
        return AutoMemoriMaxCheckBox[f];
    case CollapseScaleMin:
        return AutoMemoriMinCheckBox[f];
    case CollapseScalePitch:
        return AutoMemoriPitchCheckBox[f];
    default:
        return AutoMemoriSubPitchCheckBox[f];
    }
}

// A scale can be edited only when both its ends exist in the working copy; if one is missing, its
// boxes, automatic marks and captions are disabled together. The pitches are not looked at.
void CollapseCtlForm::EnableScaleControls(int16_t frame)
{
    const CFigCollapse& work = *WorkFig;
    bool on = false;
    if (frame == 2) {
        on = work.MemoriTimeStart != NoDate && work.MemoriTimeEnd != NoDate;
    } else {
        const int16_t axis = ValueAxisOfScale(frame);
        on = work.MemoriValue(axis, CollapseScaleMax) != MissingValue
             && work.MemoriValue(axis, CollapseScaleMin) != MissingValue;
    }
    for (int16_t item = 0; item < CFigCollapse::ItemCount; ++item)
        AutoCheck(frame, item)->setEnabled(on);
    LabelAuto[size_t(frame)]->setEnabled(on);
    if (frame < 2) {
        for (int16_t item = 0; item < CFigCollapse::ItemCount; ++item)
            ValueBox(frame, item)->setEnabled(on);
        // The unit labels belong to the displacement scale alone.
        if (frame == 0) {
            for (QLabel* unit : LabelUnit)
                unit->setEnabled(on);
        }
        return;
    }
    for (QLabel* label : LabelTime)
        label->setEnabled(on);
    MemoriMaxDateButton->setEnabled(on);
    MemoriMinDateButton->setEnabled(on);
    for (int16_t item = 0; item < CFigCollapse::ItemCount; ++item) {
        TimeRowBox(item, 0)->setEnabled(on);
        TimeRowBox(item, 1)->setEnabled(on);
    }
}

// One stored date fills both boxes of the row. Any item but the maximum is taken as the minimum.
void CollapseCtlForm::ShowTimeEnd(int16_t item)
{
    const double date = item == CollapseScaleMax ? WorkFig->MemoriTimeEnd : WorkFig->MemoriTimeStart;
    TimeRowBox(item, 0)->setText(TypeModule::FormatDateOrBlank(date, NoDate, DateFormatSlash));
    TimeRowBox(item, 1)->setText(TypeModule::FormatDateOrBlank(date, NoDate, DateFormatHourMinute));
}

// Hours and minutes are padded to two digits: a pitch of 0.0625 gives 0 days and 01:30. INT32_MIN,
// passed as the marker for a blank, cannot occur as a day count because SplitSpan limits the days
// to 999999 either way.
void CollapseCtlForm::ShowTimeSpan(int16_t item)
{
    const DaySpan span =
        SplitSpan(item == CollapseScalePitch ? WorkFig->MemoriTimePitch : WorkFig->MemoriTimeSubPitch);
    TimeRowBox(item, 0)->setText(TypeModule::FormatLongOrBlank(span.days, INT32_MIN, 0, 3));
    TimeRowBox(item, 1)->setText(
        QStringLiteral("%1:%2").arg(span.hours, 2, 10, QLatin1Char('0')).arg(span.minutes, 2, 10, QLatin1Char('0')));
}

void CollapseCtlForm::ShowTimeMax()
{
    ShowTimeEnd(CollapseScaleMax);
}

void CollapseCtlForm::ShowTimeMin()
{
    ShowTimeEnd(CollapseScaleMin);
}

void CollapseCtlForm::ShowTimePitch()
{
    ShowTimeSpan(CollapseScalePitch);
}

void CollapseCtlForm::ShowTimeSubPitch()
{
    ShowTimeSpan(CollapseScaleSubPitch);
}

// Switching the mark off just freezes the present value, so nothing is recomputed. Switching it on
// replaces the value, and the flag has to be set before CalcMemori so that the item already counts
// as automatic.
void CollapseCtlForm::ApplyAutoCheck(int16_t frame, int16_t item, bool value)
{
    const int16_t axis = AxisOfScaleCtl(frame);
    WorkFig->SetIsAutoMemori(axis, item, value);
    if (!value)
        return; // the box's value is from now on a fixed one
    WorkFig->CalcMemori(axis, true);
    RefillAfterScaleChange();
}

// Serves both the click and the refill, and so takes the state from the check box instead of a
// parameter. The flag goes into the working copy, and the row's lists and labels follow it.
void CollapseCtlForm::ApplyLineVisibility(int16_t row)
{
    const size_t i = size_t(row);
    const bool flag = MemoriLineVisibleCheckBox[i]->checkState() != Qt::Unchecked;
    if (row == 0)
        WorkFig->bMemoriFlag = flag;
    else if (row == 1)
        WorkFig->bZeroFlag = flag;
    else
        WorkFig->bMonthFlag = flag;
    if (row == 2)
        MonthLineOption1->SetControlsEnable(flag);
    // The element type has to be written out, because combos and labels are different pointer
    // types and none could be deduced for the list.
    for (QWidget* control : std::initializer_list<QWidget*>{MemoriLineColorImageCombo[i], MemoriLineStyleImageCombo[i],
                                                            LabelCL[i], LabelLN[i]})
        control->setEnabled(flag);
}

// A change of the tab emits currentChanged, which runs TabStrip1_Click; if the page is already in
// front, nothing happens.
void CollapseCtlForm::ShowWholePage()
{
    TabStrip1->setCurrentIndex(1);
}

void CollapseCtlForm::Warn(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
}

// Returns false for a refused entry, after the warning, and puts the stored value back into the
// box. An accepted new value becomes a fixed one. With 12.5 typed as displacement maximum, the
// maximum is stored and loses its automatic flag, the scale is recomputed with the data range, and
// the dialog is refilled.
bool CollapseCtlForm::MemoriValueBox_LostFocus(int16_t frame, int16_t item)
{
    QLineEdit* box = ValueBox(frame, item);
    const ValueRule rule = RuleOf(frame, item);
    const int16_t axis = ValueAxisOfScale(frame);
    const QString text = box->text();
    const int16_t code = TypeModule::CheckNumericText(text, rule.low, rule.high, rule.intDigits, ScaleBoxDecimals);
    // Empty text is refused separately, whatever code the number check gives for it.
    if (text.trimmed().isEmpty() || code != CheckValid) {
        // The page comes forward before the message, so that the user sees the box it is about.
        ShowWholePage();
        Warn(TypeModule::GetInputRangeMessage(code, QString::fromUtf16(rule.range)));
        box->setText(ScaleText(WorkFig->MemoriValue(axis, item), int16_t(rule.intDigits + 1)));
        return false;
    }
    const double x = TypeModule::TextToDoubleOr(text, MissingValue);
    box->setText(ScaleText(x, int16_t(rule.intDigits + 1)));
    // An entry equal to the stored value leaves the automatic flag as it is and saves the refill.
    if (x == WorkFig->MemoriValue(axis, item))
        return true;
    WorkFig->SetMemoriValue(axis, item, x);
    // The flag is cleared before the calculation, so the typed item no longer counts as automatic
    // when the scale is recomputed.
    WorkFig->SetIsAutoMemori(axis, item, false);
    WorkFig->CalcMemoriValue(axis, DataMin[size_t(frame)], DataMax[size_t(frame)]);
    RefillAfterScaleChange();
    return true;
}

// Only the box being left is checked, but the date is then built from both boxes of the row. A
// refused entry restores both of them from the working copy.
bool CollapseCtlForm::MemoriTimeEndBox_LostFocus(int16_t item, int part)
{
    QLineEdit* dateBox = TimeRowBox(item, 0);
    QLineEdit* timeBox = TimeRowBox(item, 1);
    const QString text = (part == 0 ? dateBox : timeBox)->text().trimmed();
    const bool refused =
        text.isEmpty() || (part == 0 ? TypeModule::CheckDateTimeText(text) : TypeModule::CheckTimeText(text)) != 0;
    if (refused) {
        Warn(part == 0 ? QStringLiteral("日付の指定方法が違います。") : QStringLiteral("時間の指定方法が違います。"));
        ShowTimeEnd(item);
        ShowWholePage();
        return false;
    }
    const double t = TypeModule::TextToDateOr(dateBox->text() + QLatin1Char(' ') + timeBox->text(), NoDate);
    // A reference into the working copy, so the assignment below stores the new end directly.
    double& current = item == CollapseScaleMax ? WorkFig->MemoriTimeEnd : WorkFig->MemoriTimeStart;
    if (std::abs(t - current) > ChangeTolerance) {
        current = t;
        WorkFig->SetIsAutoMemori(CollapseAxisFailureTime, item, false);
        WorkFig->CalcMemoriTimeValue(CollapseAxisFailureTime, DataMin[2], DataMax[2]);
        RefillAfterScaleChange();
    }
    return true;
}

// Day count and time of day together make one span in days. With 1 day and 06:30, the time is
// 23400 s or 390 minutes, and the span becomes 1 + 390/1440 = 1.2708.
bool CollapseCtlForm::MemoriTimeSpanBox_LostFocus(int16_t item, int part)
{
    QLineEdit* dayBox = TimeRowBox(item, 0);
    QLineEdit* timeBox = TimeRowBox(item, 1);
    const QString dayText = dayBox->text().trimmed();
    const QString timeText = timeBox->text().trimmed();
    if (part == 0) {
        // Leaving the day box empty is no error; the stored span is shown again. If the time box
        // is the one being left, an empty day box counts as 0 further down.
        if (dayText.isEmpty()) {
            ShowTimeSpan(item);
            return true;
        }
        const int16_t code = TypeModule::CheckNumericText(dayText, 0.0, 999.0, 4, 0);
        if (code != CheckValid) {
            Warn(TypeModule::GetInputRangeMessage(code, QStringLiteral("0～999")));
            ShowTimeSpan(item);
            return false;
        }
    }
    // An empty time box counts as 00:00.
    const double tod = TypeModule::TextToDateOr(QStringLiteral("1899/12/30 ") + timeText, NoDate);
    // The time is checked by its own rule only when its box is being left, but a time that cannot
    // be converted stops the entry from either box.
    if ((part == 1 && TypeModule::CheckTimeText(timeText) != 0) || tod == NoDate) {
        Warn(QStringLiteral("時間の指定方法が違います。"));
        ShowTimeSpan(item);
        return false;
    }
    // Rounded to whole seconds first, because a fraction a hair below the minute would otherwise
    // lose that minute. Typed seconds are then dropped, since spans are kept in whole minutes.
    const double minutes = std::floor(std::round(tod * 86400.0) / 60.0);
    const double span = TypeModule::TextToDoubleOr(dayText, 0.0) + minutes * (1.0 / 1440.0);
    double& current = item == CollapseScalePitch ? WorkFig->MemoriTimePitch : WorkFig->MemoriTimeSubPitch;
    if (std::abs(span - current) > ChangeTolerance) {
        current = span;
        WorkFig->SetIsAutoMemori(CollapseAxisFailureTime, item, false);
        WorkFig->CalcMemoriTimeValue(CollapseAxisFailureTime, DataMin[2], DataMax[2]);
        RefillAfterScaleChange();
    }
    return true;
}

void CollapseCtlForm::MemoriDateButton_Click(int16_t item)
{
    // A box that gives no date opens the calendar on today.
    const double picked = DateForm::Pick(this, TypeModule::TextToDateOr(TimeRowBox(item, 0)->text(), NoDate), 0);
    // Without a picked day, the scale's end and its automatic flag stay untouched.
    if (picked == NoDate)
        return;
    // Only the day is taken from the calendar; the time stays the row's.
    const QString text = TypeModule::FormatDateOrBlank(picked, NoDate, CurrentDateFormat) + QLatin1Char(' ')
                         + TimeRowBox(item, 1)->text();
    (item == CollapseScaleMax ? WorkFig->MemoriTimeEnd : WorkFig->MemoriTimeStart) =
        TypeModule::TextToDateOr(text, NoDate);
    // There is no comparison with the old date here, unlike in the leave handler: picking a day
    // makes the end a fixed one even if it is the same day.
    WorkFig->SetIsAutoMemori(CollapseAxisFailureTime, item, false);
    WorkFig->CalcMemoriTimeValue(CollapseAxisFailureTime, DataMin[2], DataMax[2]);
    RefillAfterScaleChange();
}

// Reports the first scale whose minimum lies above its maximum and keeps OK from going on. The
// displacement scale is tested for every method, the other two only for the methods that show
// them, because the user could not correct a hidden one. The failure times also need both ends
// present.
bool CollapseCtlForm::CheckScalesForOk()
{
    const CFigCollapse& work = *WorkFig;
    QString message;
    QWidget* focus = nullptr;
    if (work.MemoriValue(CollapseAxisDisplacement, CollapseScaleMin)
        > work.MemoriValue(CollapseAxisDisplacement, CollapseScaleMax)) {
        message = QStringLiteral("変動量目盛の最大値は最小値よりも大きく設定してください。");
        focus = MemoriMaxTextbox[0];
    } else if (work.CalcType == CollapseTertiaryCreep
               && work.MemoriValue(CollapseAxisCorrelation, CollapseScaleMin)
                      > work.MemoriValue(CollapseAxisCorrelation, CollapseScaleMax)) {
        message = QStringLiteral("相関係数目盛の最大値は最小値よりも大きく設定してください。");
        focus = MemoriMaxTextbox[1];
    } else if ((work.CalcType == CollapseSecondaryCreep || work.CalcType == CollapseInverseVelocity)
               && work.MemoriTimeStart != NoDate && work.MemoriTimeEnd != NoDate
               && work.MemoriTimeStart > work.MemoriTimeEnd) {
        message = QStringLiteral("崩壊予測時刻の最大値は最小値よりも大きく設定してください。");
        focus = MemoriMaxDateTextbox;
    }
    if (!message.isEmpty()) {
        // The page has to be shown first: a box on a hidden page is not visible, and the test
        // below would then skip setting the focus.
        ShowWholePage();
        Warn(message);
        if (focus->isEnabled() && focus->isVisible())
            FormModule::EnterAnew(*focus);
        return false;
    }
    // The handlers in this code do not store the month line's unit and start, so both are
    // collected here, once the checks have passed.
    WorkFig->LPitchG2 = MonthLineOption1->GetMonthLineUnit();
    WorkFig->LStartG2 = MonthLineOption1->GetMonthLineStart();
    return true;
}

// The box lookups return the pointers of existing controls, so the page has to be built before
// this runs. The combos are filled first, then the handlers are attached.
void CollapseCtlForm::WireStyleAndScaleEvents()
{
    FillStyleCombos();
    WireGraphStyleEvents();

    for (int16_t frame = 0; frame < 3; ++frame) {
        for (int16_t item = 0; item < CFigCollapse::ItemCount; ++item) {
            QCheckBox* box = AutoCheck(frame, item);
            // Loop variables are captured by value, because the handler runs long after the loop
            // has ended. IsLoading keeps a click from recomputing a scale while the dialog is
            // being loaded.
            connect(box, &QCheckBox::clicked, this, [this, frame, item, box] {
                if (!IsLoading)
                    ApplyAutoCheck(frame, item, box->checkState() != Qt::Unchecked);
            });
        }
    }
    // Got focus selects the text; Up moves to the previous control, Down and Enter to the next.
    for (const int16_t frame : {int16_t(0), int16_t(1)}) {
        for (int16_t item = 0; item < CFigCollapse::ItemCount; ++item) {
            QLineEdit* box = ValueBox(frame, item);
            FormModule::UseEntryConvention(box);
            leaveChecks_->Add(box, [this, frame, item] { return MemoriValueBox_LostFocus(frame, item); });
        }
    }
    for (int16_t item = 0; item < CFigCollapse::ItemCount; ++item) {
        for (const int part : {0, 1}) {
            QLineEdit* box = TimeRowBox(item, part);
            FormModule::UseEntryConvention(box);
            // The two ends are points in time, the pitches are lengths of time, so they need
            // different checks and conversions.
            if (item == CollapseScaleMax || item == CollapseScaleMin)
                leaveChecks_->Add(box, [this, item, part] { return MemoriTimeEndBox_LostFocus(item, part); });
            else
                leaveChecks_->Add(box, [this, item, part] { return MemoriTimeSpanBox_LostFocus(item, part); });
        }
    }
    connect(MemoriMaxDateButton, &QPushButton::clicked, this, [this] { MemoriDateButton_Click(CollapseScaleMax); });
    connect(MemoriMinDateButton, &QPushButton::clicked, this, [this] { MemoriDateButton_Click(CollapseScaleMin); });

    // One loop wires both groups, so SubMemoriStyleOption needs at least as many buttons as
    // MemoriStyleOption. The stored number is the button's index, which the refill uses to select
    // it again.
    for (size_t i = 0; i < MemoriStyleOption.size(); ++i) {
        connect(MemoriStyleOption[i], &QRadioButton::clicked, this, [this, i] { WorkFig->MeStyle = int16_t(i); });
        connect(SubMemoriStyleOption[i], &QRadioButton::clicked, this, [this, i] { WorkFig->MeSubStyle = int16_t(i); });
    }
    for (size_t i = 0; i < MemoriFontPosOption.size(); ++i)
        connect(MemoriFontPosOption[i], &QRadioButton::clicked, this, [this, i] { WorkFig->MeFontPos = int16_t(i); });
    for (size_t i = 0; i < OptKessokuType.size(); ++i)
        connect(OptKessokuType[i], &QRadioButton::clicked, this, [this, i] { KessokuType = int16_t(i); });

    for (int16_t row = 0; row < 3; ++row) {
        // The line is looked up at each call rather than kept as a reference, so the handlers
        // follow WorkFig even if it refers to another object later.
        const auto line = [this, row]() -> CLineProperty& {
            return row == 0 ? WorkFig->MemoriLine : row == 1 ? WorkFig->ZeroLine : WorkFig->MonthLine;
        };
        QComboBox* colour = MemoriLineColorImageCombo[size_t(row)];
        colour->installEventFilter(new ScaleLineColourLeave(colour, [line, colour] {
            line().lColor = ImageComboModule::GetComboIndex(*colour);
        }));
        QComboBox* style = MemoriLineStyleImageCombo[size_t(row)];
        // The style is taken as soon as an entry is picked, while the colour waits until its list
        // loses the focus.
        connect(style, &QComboBox::activated, this,
                [line, style] { line().SetComboIDToStyle(ImageComboModule::GetComboIndex(*style)); });
        connect(MemoriLineVisibleCheckBox[size_t(row)], &QCheckBox::clicked, this,
                [this, row] { ApplyLineVisibility(row); });
    }
}
