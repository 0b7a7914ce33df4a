// The analysis periods of the threshold effective-rainfall settings dialog:
// the four days bounding the periods before and after the works, typed, picked
// from the calendar or proposed from the chosen data, with the live list of
// what is wrong with them.
#include "analysis/drainage/WaterExclusionForm.h"

#include "analysis/drainage/CFigWaterExclusion.h"
#include "common/FormModule.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/NamedButton.h"
#include "common/forms/NamedControls.h"
#include "document/CDataHelper.h"
#include "document/dates/DateForm.h"
#include "files/InstrumentKind.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/MessageBoxes.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the four days that bound the two analysis periods, stored in the working figure and shown
// in four text boxes. A day arrives by leaving a box, by a calendar pick, or by a proposal drawn
// from the spans of the chosen rain and displacement data. Each route writes the working figure,
// refreshes the period group and calls NoteRunInputChange, so that results of a run with other
// days are dropped. The problem list reads the box texts instead of the stored days.
// BuildPeriodsPane has to come before WirePeriodEvents, which connects the buttons it creates.
const QString PeriodCalendarCaption = QStringLiteral("解析期間の設定");
const QString PeriodLineBreak = QStringLiteral("\r\n");

// The day of a period box: its text read as a date, or NoDate when the text
// is blank or no date.
double PeriodBoxDay(const QLineEdit& box)
{
    // Blank and unreadable text both end as NoDate, so callers need a single test. RunBoxDay reads
    // the boxes by the same rule before a run; if the two differed, the live list and the run
    // would judge one text differently.
    const QString text = box.text().trimmed();
    return text.isEmpty() ? NoDate : TypeModule::TextToDateOr(text, NoDate);
}

// The calendar day of a date (the fraction is the time of day, counted
// forward from midnight also before day 0).
double PeriodCalendarDay(double date)
{
    // Truncation and not floor: -1.25 is 06:00 on day -1, and floor would move it to day -2.
    return std::trunc(date);
}

// The same time `years` calendar years later; 29 February goes to 28 February
// in a year without it.
double AddCalendarYears(double date, int years)
{
    const auto parts = OleDate::ToParts(PeriodCalendarDay(date));
    // A date that cannot be split into year, month and day comes back unshifted.
    if (!parts)
        return date;
    const int year = parts->year + years;
    // The day is held to the length of the target month: 29 February 2024 plus one year gives
    // min(29, 28), so 28 February 2025. The clamp never lengthens a day, so 28 February 2023 plus
    // one year stays the 28th in 2024.
    const int day = std::min(parts->day, OleDate::DaysInMonth(year, parts->month));
    const double shifted = double(OleDate::DayNumber(year, parts->month, day));
    // The time is taken without its sign and put back away from zero. For -2.25 it is 0.25, or
    // 06:00; adding that to a negative day number, -2 + 0.25 = -1.75, would read as 18:00 on day
    // -1.
    const double time = std::fabs(date - PeriodCalendarDay(date));
    return shifted < 0 ? shifted - time : shifted + time;
}

QString ShownPeriodDay(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, 1);
}

// The first and last dated entry of a list of dates, in stored order.
template <class Entries, class DateOf>
bool PeriodDatedSpan(const Entries& entries, size_t count, DateOf dateOf, double& first, double& last)
{
    // The entries are neither sorted nor compared, so the span is chronological only if the list
    // is stored that way. Undated entries at either end are skipped: NoDate, 10, 12, NoDate gives
    // 10 and 12. One dated entry is enough to set both ends, and with none both stay NoDate and
    // the answer is false.
    first = last = NoDate;
    count = std::min(count, entries.size());
    for (size_t i = 0; i < count; ++i) {
        if (dateOf(entries[i]) > NoDate) {
            first = dateOf(entries[i]);
            break;
        }
    }
    // The test runs before the decrement, so the unsigned index stops at 0 and a count of 0 enters
    // neither loop.
    for (size_t i = count; i-- > 0;) {
        if (dateOf(entries[i]) > NoDate) {
            last = dateOf(entries[i]);
            break;
        }
    }
    return first != NoDate && last != NoDate;
}

// The period boxes' keys and focus: the whole text selected on entry, Up and
// Down (or Enter) along the ring of the four boxes, a typed day taken on leaving.
class PeriodBoxWatch final : public QObject {
public:
    using Handler = std::function<void(size_t index, QEvent* event)>;
    PeriodBoxWatch(std::array<QLineEdit*, 4> boxes, Handler handler)
        : boxes_(boxes), handler_(std::move(handler))
    {
        for (QLineEdit* box : boxes_)
            box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
        if (found == boxes_.end())
            return false;
        const size_t index = size_t(found - boxes_.begin());
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The handler only looks on at focus changes. Returning false lets the box handle the
            // event as well, which it needs for its cursor and selection.
            handler_(index, event);
            return false;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Return && key != Qt::Key_Enter)
                return false;
            handler_(index, event);
            // These keys end here even when the handler ignores them while the form is busy, so
            // Enter does not travel on from the box to its parent.
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::array<QLineEdit*, 4> boxes_;
    Handler handler_;
};

} // namespace

std::array<QLineEdit*, 4> WaterExclusionForm::PeriodBoxes() const
{
    return {txtBeginDateInBeforeExec, txtEndDateInBeforeExec, txtBeginDateInAfterExec, txtEndDateInAfterExec};
}

double& WaterExclusionForm::PeriodDay(size_t index)
{
    // The reference points into the working figure, so assigning through it changes the stored day
    // at once. The index follows the order of PeriodBoxes, starts at 0 and 2 and ends at 1 and 3;
    // PeriodButton_Click relies on an end standing right after its start.
    CFigWaterExclusion& work = Work();
    switch (index) {
    case 0:
        return work.BeginDateInBeforeExec;
    case 1:
        return work.EndDateInBeforeExec;
    case 2:
        return work.BeginDateInAfterExec;
    default:
        return work.EndDateInAfterExec;
    }
}

void WaterExclusionForm::BuildPeriodsPane()
{
    auto* frame = findChild<QGroupBox*>(QStringLiteral("AnalysisPeriodFrame"));
    // The casts are unchecked: the frame must already exist under this object name with a grid
    // layout, and picAnalysisTime below with a vertical one.
    auto* grid = static_cast<QGridLayout*>(frame->layout());
    const char* names[] = {"BeginDateInBeforeExecButton", "EndDateInBeforeExecButton", "BeginDateInAfterExecButton",
                           "EndDateInAfterExecButton"};
    const std::array<QLineEdit*, 4> boxes = PeriodBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Each box and its calendar button share the box's cell.
        int row = 0, column = 0, rows = 0, columns = 0;
        // The position has to be read before the box is taken out, because a removed widget has no
        // index in the grid any more. The new row then gets the same cell and spans.
        grid->getItemPosition(grid->indexOf(boxes[i]), &row, &column, &rows, &columns);
        grid->removeWidget(boxes[i]);
        periodButtons_[i] = FormModule::NamedButton(this, QStringLiteral("…"), names[i]);
        periodButtons_[i]->setFixedWidth(periodButtons_[i]->fontMetrics().horizontalAdvance(QStringLiteral("…")) + 16);
        auto* cell = new QHBoxLayout;
        cell->setSpacing(1);
        cell->addWidget(boxes[i]);
        cell->addWidget(periodButtons_[i]);
        grid->addLayout(cell, row, column, rows, columns);
    }
    cmdAutoTermSet = FormModule::NamedButton(this, QStringLiteral("簡易設定"), "cmdAutoTermSet");
    cmdAutoTermSet->setToolTip(QStringLiteral("選択したデータの観測期間から解析期間を設定します。"));
    grid->addWidget(cmdAutoTermSet, 0, 5, 2, 1, Qt::AlignVCenter);

    lblValidateStateBegin = FormModule::NamedLabel("lblValidateStateBegin");
    lblValidateStateBegin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps the line breaks of the problem list, which rich text would fold into
    // spaces.
    lblValidateStateBegin->setTextFormat(Qt::PlainText);
    auto* column = static_cast<QVBoxLayout*>(picAnalysisTime->layout());
    column->insertWidget(column->indexOf(frame) + 1, lblValidateStateBegin);
}

void WaterExclusionForm::WirePeriodEvents()
{
    // While IsBusy is set the handler does nothing, so focus moves during the form's own updates
    // store no day.
    periodBoxWatch_ = std::make_unique<PeriodBoxWatch>(PeriodBoxes(), [this](size_t index, QEvent* event) {
        QLineEdit* box = PeriodBoxes()[index];
        if (IsBusy)
            return;
        if (event->type() == QEvent::FocusIn) {
            if (FormModule::FocusMoved(*event))
                FormModule::SelectAllOnFocus(box);
        } else if (event->type() == QEvent::FocusOut) {
            // A message box or menu taking the window's focus is no leaving.
            if (FormModule::FocusMoved(*event))
                PeriodBox_LostFocus(index);
        } else {
            const bool back = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up;
            // Up adds 3 and the other keys add 1, modulo 4: Up from box 0 lands on box 3, and Down
            // from box 3 gives 4 % 4 = 0. Moving the focus also makes the old box report its
            // leaving, so the typed day is stored by the same path as with the Tab key.
            PeriodBoxes()[(index + (back ? 3 : 1)) % 4]->setFocus(Qt::TabFocusReason);
        }
    });
    for (size_t i = 0; i < periodButtons_.size(); ++i)
        connect(periodButtons_[i], &QPushButton::clicked, this, [this, i] { PeriodButton_Click(i); });
    connect(cmdAutoTermSet, &QPushButton::clicked, this, &WaterExclusionForm::cmdAutoTermSet_Click);
}

void WaterExclusionForm::PeriodBox_LostFocus(size_t index)
{
    const double day = PeriodBoxDay(*PeriodBoxes()[index]);
    // A text that is no date stays as typed until the next refresh; the run
    // refuses it.
    if (day == NoDate)
        return;
    // The day is stored before the refresh, which works from the stored values, and the problem
    // list comes last because it reads the boxes.
    PeriodDay(index) = day;
    RefreshInputState(GroupAnalysisPeriods, false);
    ShowPeriodProblems();
    NoteRunInputChange();
}

void WaterExclusionForm::PeriodButton_Click(size_t index)
{
    if (IsBusy)
        return;
    // The calendar opens on the stored day, not on unfinished text in the box, and on today when
    // the day is unset.
    const double start = PeriodDay(index) != NoDate ? PeriodDay(index) : OleDate::Today();
    const double picked = DateForm::Pick(this, start, 0, PeriodCalendarCaption);
    if (picked == NoDate)
        return;
    // The pick goes through its displayed text and back, so the stored day equals what the box
    // text would be read as. Anything the display format leaves out is dropped here.
    const double day = TypeModule::TextToDateOr(ShownPeriodDay(picked), NoDate);
    if (day == NoDate)
        return;
    PeriodDay(index) = day;
    // A start picked for a period without an end gets a year.
    const bool start_ = index == 0 || index == 2;
    // An end that is already set is kept, even if it now lies before the new start; the problem
    // checks deal with that. With no end, a start of 1 April 2021 gets 1 April 2022.
    if (start_ && PeriodDay(index + 1) == NoDate)
        PeriodDay(index + 1) = AddCalendarYears(day, 1);
    RefreshInputState(GroupAnalysisPeriods, false);
    NoteRunInputChange();
}

bool WaterExclusionForm::ChosenRainTerm(bool trials, double& first, double& last) const
{
    first = last = NoDate;
    const QComboBox* list = trials ? cmbRainDataName : cmbEffectRainDataName;
    const int32_t index = WeatherModule::FindWeatherGauge(KindRain, list->currentText(), true);
    // The term query takes a 16-bit index, so a larger one is refused here and not wrapped to
    // another gauge. A negative index means that no gauge was found.
    if (index < 0 || index > INT16_MAX)
        return false;
    CDataHelper::Instance().GetRainSurveyTerm(int16_t(index), first, last);
    return first != NoDate && last != NoDate;
}

bool WaterExclusionForm::ChosenDisplacementTerm(double& first, double& last) const
{
    first = last = NoDate;
    // Being const, this reads work_ directly; without a working figure the kind becomes -1 and
    // falls to the default answer of no term.
    switch (work_ ? work_->FluctuationDataType : -1) {
    case 0: {
        const int32_t index = WaterModule::FindWaterGauge(cmbWaterDataName->currentText(), true);
        if (index < 0 || index > INT16_MAX)
            return false;
        CDataHelper::Instance().GetWaterSurveyTerm(int16_t(index), first, last);
        // The water term of no reading starts on the last day of the calendar.
        if (first == NoDate || last == NoDate || first > last) {
            // Both ends are reset together, because cmdAutoTermSet_Click and the run checks must
            // not see one half of an unusable term.
            first = last = NoDate;
            return false;
        }
        return true;
    }
    case 1: {
        const int32_t index = ExpandModule::FindExpandGauge(cmbGroundFluctuationDataName->currentText(), true);
        if (index < 0)
            return false;
        const ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
        // A negative count is raised to 0 first. Turned straight into size_t it would be huge, and
        // the limit in PeriodDatedSpan would then take in the whole list.
        return PeriodDatedSpan(gauge.Points, size_t(std::max(gauge.PointCount, 0)),
                         [](const ObservationPoint& p) { return p.date; }, first, last);
    }
    case 3: {
        const int32_t index = StratumModule::FindStratumGauge(cmbGroundFluctuationDataName->currentText(), true);
        if (index < 0)
            return false;
        const StratumGaugeRecord& gauge = StratumModule::StratumRecords[size_t(index)];
        return PeriodDatedSpan(gauge.Surveys, size_t(std::max<int32_t>(gauge.SurveyCount, 0)),
                         [](const auto& survey) { return survey.SurveyDate; }, first, last);
    }
    default:
        return false;
    }
}

void WaterExclusionForm::cmdAutoTermSet_Click()
{
    const int32_t source = Work().CalcEffectRainClass;
    double rainFirst = NoDate, rainLast = NoDate;
    // The rain term is asked for with source 0, the prepared series, or 1, the trial rain. Any
    // other source leaves the proposal to the displacement data alone.
    const bool rain = (source == 0 || source == 1) && ChosenRainTerm(source == 1, rainFirst, rainLast);
    double deltaFirst = NoDate, deltaLast = NoDate;
    const bool delta = ChosenDisplacementTerm(deltaFirst, deltaLast);
    if (!rain && !delta) {
        MessageBoxes::Show(this, QStringLiteral("変位データ・実効雨量データが未選択です。"),
                           MessageBoxes::Icon::Warning);
        return;
    }
    double beforeBegin = NoDate, afterEnd = NoDate;
    // With both data sets the common span counts: the later start and the earlier end. Rain from 1
    // April 2020 to 31 March 2023 and displacement from 1 June 2020 to 31 December 2022 give 1
    // June 2020 to 31 December 2022.
    if (rain && delta) {
        beforeBegin = std::max(rainFirst, deltaFirst);
        afterEnd = std::min(rainLast, deltaLast);
    } else if (rain) {
        beforeBegin = rainFirst;
        afterEnd = rainLast;
    } else {
        beforeBegin = deltaFirst;
        afterEnd = deltaLast;
    }
    // The first year of the span becomes the period before the works and the last year the one
    // after. For 1 June 2020 to 31 December 2022 these end on 1 June 2021 and start on 31 December
    // 2021. A span of 18 months makes the two overlap, which CheckCalcInputs refuses.
    const double beforeEnd = AddCalendarYears(beforeBegin, 1);
    const double afterBegin = AddCalendarYears(afterEnd, -1);
    const QString question = QStringLiteral("解析期間を ") + PeriodLineBreak + QStringLiteral(" 施工前 ") + ShownPeriodDay(beforeBegin) +
                             QStringLiteral(" ～ ") + ShownPeriodDay(beforeEnd) + PeriodLineBreak + QStringLiteral(" 施工後 ") +
                             ShownPeriodDay(afterBegin) + QStringLiteral(" ～ ") + ShownPeriodDay(afterEnd) + PeriodLineBreak +
                             QStringLiteral("に設定しますか？");
    if (MessageBoxes::Show(this, question, MessageBoxes::Icon::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Nothing is written until the question is answered with yes, so a refusal leaves all four
    // days as they were.
    CFigWaterExclusion& work = Work();
    work.BeginDateInBeforeExec = beforeBegin;
    work.EndDateInBeforeExec = beforeEnd;
    work.BeginDateInAfterExec = afterBegin;
    work.EndDateInAfterExec = afterEnd;
    RefreshInputState(GroupAnalysisPeriods, false);
    NoteRunInputChange();
}

void WaterExclusionForm::ShowPeriodProblems()
{
    const std::array<QLineEdit*, 4> boxes = PeriodBoxes();
    std::array<double, 4> days{};
    // Reading the texts lets the list name a box whose content was never stored because it is no
    // date.
    for (size_t i = 0; i < boxes.size(); ++i)
        days[i] = PeriodBoxDay(*boxes[i]);
    QString text;
    const auto add = [&text](const QString& line) { text += line + PeriodLineBreak; };
    const QString unset[] = {QStringLiteral("施工前 開始日が未設定です。"), QStringLiteral("施工前 終了日が未設定です。"),
                             QStringLiteral("施工後 開始日が未設定です。"), QStringLiteral("施工後 終了日が未設定です。")};
    for (size_t i = 0; i < days.size(); ++i) {
        if (days[i] == NoDate)
            add(unset[i]);
    }
    // The order tests wait until all four days are set, since comparing with NoDate would add
    // misleading lines beside the unset ones.
    if (std::none_of(days.begin(), days.end(), [](double day) { return day == NoDate; })) {
        const double beforeBegin = days[0], beforeEnd = days[1], afterBegin = days[2], afterEnd = days[3];
        // The tests are independent, so one wrong day can add several lines, whereas
        // CheckCalcInputs stops at its first failure with the same conditions. For 1 April 2021 to
        // 1 April 2022 and 1 March 2022 to 1 March 2023, only the line on the first end against
        // the second start appears.
        if (beforeBegin > beforeEnd)
            add(QStringLiteral("施工前 開始日が施工前 終了日以後です。"));
        if (beforeBegin > afterBegin)
            add(QStringLiteral("施工前 開始日が施工後 開始日以後です。"));
        // Whole days are compared, so 06:00 and 18:00 of one day are caught here although the
        // start is not later than the end.
        if (PeriodCalendarDay(beforeBegin) == PeriodCalendarDay(beforeEnd))
            add(QStringLiteral("施工前 開始日と施工前 終了日同一日です。"));
        if (beforeEnd > afterBegin)
            add(QStringLiteral("施工前 終了日が施工後 開始日以後です。"));
        if (beforeEnd > afterEnd)
            add(QStringLiteral("施工前 終了日が施工後 終了日以後です。"));
        if (afterBegin > afterEnd)
            add(QStringLiteral("施工後 開始日が施工後 終了日以後です。"));
        if (PeriodCalendarDay(afterBegin) == PeriodCalendarDay(afterEnd))
            add(QStringLiteral("施工後 開始日と施工後 終了日同一日です。"));
    }
    // With nothing wrong the text is empty, which clears the earlier list.
    lblValidateStateBegin->setText(text);
}
