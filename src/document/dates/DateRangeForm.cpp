/*
 * Runs a modal dialog that collects a start and an end date, checks them against the data period
 * and hands them back with the chosen operation. Both sides share one set of code, with the side
 * number indexing the paired widgets and `chosen_`. The calendar and the leave check write a
 * side's date into `chosen_`, while the hour and minute stay in the lists until the operation
 * button is clicked. That click joins day and time, checks the range, confirms a deletion and sets
 * `result_`, which ShowForm reads once the dialog has closed.
 */
#include "document/dates/DateRangeForm.h"

#include "common/FormModule.h"
#include "common/LocaleDate.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/dates/DateForm.h"
#include "platform/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// These index the two-element widget arrays and `chosen_`, and also give the grid rows in
// BuildLayout, so they must stay 0 and 1.
constexpr int StartSide = 0;
constexpr int EndSide = 1;

QString TimeListText(int value)
{
    // Pads to two digits, so 7 becomes "07" and 23 stays "23".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// A date as "yyyy/mm/dd hh:nn" and read back: the seconds dropped.
double CutToMinute(double date)
{
    return TypeModule::TextToDateOr(TypeModule::FormatDateOrBlank(date, NoDate, 400), NoDate);
}

} // namespace

// Builds the dialog on the stack, so it and its child widgets are gone on return. The outcome is
// taken from `result_`, not from the value of exec().
bool DateRangeForm::ShowForm(QWidget* parent, int16_t mode, double dataStart, double dataEnd, double& delstartDate,
                             double& delendDate, int16_t& optype)
{
    DateRangeForm form(mode, dataStart, dataEnd, optype, parent);
    form.exec();
    // Written before the cancel test, so `optype` can change even when the function returns false.
    optype = form.operation_;
    // A cancelled range hands back no dates: callers must not act on it.
    if (!form.result_)
        return false;
    // CheckRange refuses NoDate before `result_` can become true, so an accepted form writes both
    // dates.
    if (form.chosen_[StartSide] != NoDate)
        delstartDate = CutToMinute(form.chosen_[StartSide]);
    if (form.chosen_[EndSide] != NoDate)
        delendDate = CutToMinute(form.chosen_[EndSide]);
    return true;
}

int16_t DateRangeForm::CheckRange(double start, double end, double dataStart, double dataEnd)
{
    if (end < start)
        return RangeReversed;
    const auto outside = [&](double date) { return date == NoDate || date < dataStart || date > dataEnd; };
    if (outside(start) || outside(end))
        return RangeOutside;
    return RangeValid;
}

QString DateRangeForm::FormatRangeText(double first, double second, int16_t mode)
{
    // Modes 1, 2 and 3 share the minute format, so an hourly range also shows its minutes.
    const int16_t kind = mode == 0 ? 1 : 400;
    return TypeModule::FormatDateOrBlank(first, NoDate, kind) + QStringLiteral(" ～ ")
        + TypeModule::FormatDateOrBlank(second, NoDate, kind);
}

// BuildLayout runs first, then the lists are filled and the leave checks registered. SetOperation
// comes after that and gives the operation button its caption, which is created empty.
DateRangeForm::DateRangeForm(int16_t mode, double dataStart, double dataEnd, int16_t optype, QWidget* parent)
    : QDialog(parent)
    , mode_(mode)
    , dataStart_(dataStart)
    , dataEnd_(dataEnd)
    , LblTitle(new QLabel(this))
    , FrameRange(new QGroupBox(QStringLiteral("範囲指定"), this))
    , LabelDate{new QLabel(QStringLiteral("開始日付"), this), new QLabel(QStringLiteral("終了日付"), this)}
    , txtDate{new QLineEdit(this), new QLineEdit(this)}
    , CmdCalendar{new QPushButton(QStringLiteral("日付..."), this), new QPushButton(QStringLiteral("日付..."), this)}
    , CmbHour{new QComboBox(this), new QComboBox(this)}
    , LblHour{new QLabel(QStringLiteral("時"), this), new QLabel(QStringLiteral("時"), this)}
    , CmbMinute{new QComboBox(this), new QComboBox(this)}
    , LblMinute{new QLabel(QStringLiteral("分"), this), new QLabel(QStringLiteral("分"), this)}
    , FrameType(new QGroupBox(QStringLiteral("操作"), this))
    , OptType{new QRadioButton(QStringLiteral("コピー"), this), new QRadioButton(QStringLiteral("削除"), this)}
    , CmdDelete(new QPushButton(this))
    , CmdCancel(new QPushButton(QStringLiteral("キャンセル"), this))
    , checks_(new FieldLeaveChecks(this))
{
    setWindowTitle(QStringLiteral("範囲指定"));
    setModal(true);
    BuildLayout();

    LblTitle->setText(QStringLiteral("観測データ範囲 ( ") + FormatRangeText(dataStart_, dataEnd_, mode_)
                      + QStringLiteral(" )"));
    // A seconds interval is chosen to the minute, as the range is returned.
    const bool hours = mode_ >= 1;
    const bool minutes = mode_ >= 2;
    for (int side : {StartSide, EndSide}) {
        // Entries are added in ascending order from 0, so a list position is the hour or minute
        // itself. CalendarClick and DateOfBox use the index as the value without reading the text.
        for (int h = 0; h <= 23; ++h)
            CmbHour[side]->addItem(TimeListText(h));
        for (int m = 0; m <= 59; ++m)
            CmbMinute[side]->addItem(TimeListText(m));
        CmbHour[side]->setCurrentIndex(0);
        CmbMinute[side]->setCurrentIndex(0);
        // A disabled list stays at index 0 and is still read by DateOfBox. In mode 1, hour 14
        // therefore gives 14:00, and in mode 0 a date from the box means midnight.
        CmbHour[side]->setEnabled(hours);
        LblHour[side]->setEnabled(hours);
        CmbMinute[side]->setEnabled(minutes);
        LblMinute[side]->setEnabled(minutes);
        txtDate[side]->clear();
        FormModule::UseEntryConvention(txtDate[side]);
        // `side` is captured by value because the callback runs long after this loop has ended.
        checks_->Add(txtDate[side], [this, side] { return LeaveDateBox(side); });
        connect(CmdCalendar[side], &QPushButton::clicked, this, [this, side] { CalendarClick(side); });
    }
    // Cancel is exempted from the leave check, so a half-typed date need not be corrected before
    // giving up.
    checks_->SetNoCheckTarget(CmdCancel);
    // Any value other than OperationDelete starts as a copy, which keeps the index into `OptType`
    // within 0 and 1.
    SetOperation(optype == OperationDelete ? OperationDelete : OperationCopy);
    // A caller that asks for deletion gets no choice of operation, since hiding the frame hides
    // both radio buttons in it.
    FrameType->setVisible(optype != OperationDelete);

    // setChecked() does not emit clicked, so SetOperation can check the button without calling
    // itself again.
    for (int16_t op : {OperationCopy, OperationDelete})
        connect(OptType[op], &QRadioButton::clicked, this, [this, op] { SetOperation(op); });
    connect(CmdDelete, &QPushButton::clicked, this, &DateRangeForm::CmdDeleteClick);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Names the widgets, then arranges them. It must run once per dialog, as it installs the layouts
// of the dialog and of both group boxes.
void DateRangeForm::BuildLayout()
{
    LblTitle->setObjectName(QStringLiteral("LblTitle"));
    FrameRange->setObjectName(QStringLiteral("FrameRange"));
    FrameType->setObjectName(QStringLiteral("FrameType"));
    LabelDate[StartSide]->setObjectName(QStringLiteral("LabelStartDate"));
    LabelDate[EndSide]->setObjectName(QStringLiteral("LabelEndDate"));
    txtDate[StartSide]->setObjectName(QStringLiteral("txtDateStart"));
    txtDate[EndSide]->setObjectName(QStringLiteral("txtDateEnd"));
    CmdCalendar[StartSide]->setObjectName(QStringLiteral("CmdCalendarStart"));
    CmdCalendar[EndSide]->setObjectName(QStringLiteral("CmdCalendarEnd"));
    CmbHour[StartSide]->setObjectName(QStringLiteral("CmbHstart"));
    CmbHour[EndSide]->setObjectName(QStringLiteral("CmbHEnd"));
    CmbMinute[StartSide]->setObjectName(QStringLiteral("CmbMStart"));
    CmbMinute[EndSide]->setObjectName(QStringLiteral("CmbMEnd"));
    LblHour[StartSide]->setObjectName(QStringLiteral("LblHstart"));
    LblHour[EndSide]->setObjectName(QStringLiteral("LblHend"));
    LblMinute[StartSide]->setObjectName(QStringLiteral("LblMstart"));
    LblMinute[EndSide]->setObjectName(QStringLiteral("LblMend"));
    OptType[OperationCopy]->setObjectName(QStringLiteral("OptType_0"));
    OptType[OperationDelete]->setObjectName(QStringLiteral("OptType_1"));
    CmdDelete->setObjectName(QStringLiteral("CmdDelete"));
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    // In a QDialog push buttons are auto-default unless told otherwise, and Enter in a date box
    // could then press the operation button.
    CmdDelete->setAutoDefault(false);
    CmdCancel->setAutoDefault(false);

    auto* range = new QGridLayout(FrameRange);
    for (int side : {StartSide, EndSide}) {
        // Each side takes two grid rows: the start uses 0 for its label and 1 for its entry
        // fields, the end uses 2 and 3.
        const int row = side * 2;
        txtDate[side]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00:00")) + 12);
        auto* time = new QHBoxLayout;
        time->addWidget(CmbHour[side]);
        time->addWidget(LblHour[side]);
        time->addWidget(CmbMinute[side]);
        time->addWidget(LblMinute[side]);
        time->addStretch(1);
        range->addWidget(LabelDate[side], row, 0, 1, 2);
        range->addWidget(txtDate[side], row + 1, 0);
        range->addWidget(CmdCalendar[side], row + 1, 1);
        range->addLayout(time, row + 1, 2);
    }
    range->setColumnStretch(0, 1);

    auto* types = new QHBoxLayout(FrameType);
    // Adding the radio buttons to this layout makes them children of `FrameType`, so they are
    // shown and hidden with it.
    types->addWidget(OptType[OperationCopy]);
    types->addWidget(OptType[OperationDelete]);
    types->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FrameType, 1);
    buttons->addStretch(0);
    buttons->addWidget(CmdDelete, 0, Qt::AlignBottom);
    buttons->addWidget(CmdCancel, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblTitle);
    layout->addWidget(FrameRange);
    layout->addLayout(buttons);
    // The dialog keeps the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each call places its second widget straight after its first, so the chain has to be written
    // from front to back.
    setTabOrder(txtDate[StartSide], CmdCalendar[StartSide]);
    setTabOrder(CmdCalendar[StartSide], CmbHour[StartSide]);
    setTabOrder(CmbHour[StartSide], CmbMinute[StartSide]);
    setTabOrder(CmbMinute[StartSide], txtDate[EndSide]);
    setTabOrder(txtDate[EndSide], CmdCalendar[EndSide]);
    setTabOrder(CmdCalendar[EndSide], CmbHour[EndSide]);
    setTabOrder(CmbHour[EndSide], CmbMinute[EndSide]);
    setTabOrder(CmbMinute[EndSide], OptType[OperationCopy]);
    setTabOrder(OptType[OperationCopy], OptType[OperationDelete]);
    setTabOrder(OptType[OperationDelete], CmdDelete);
    setTabOrder(CmdDelete, CmdCancel);
}

// Keeps the stored operation, the checked button, the word for the confirmation text and the
// button caption in step. `operation` is used as an index and must be 0 or 1.
void DateRangeForm::SetOperation(int16_t operation)
{
    operation_ = operation;
    OptType[operation]->setChecked(true);
    operationWord_ = operation == OperationDelete ? QStringLiteral("削除") : QStringLiteral("コピー");
    CmdDelete->setText(operationWord_);
}

// Takes the day and time from the calendar for one side. The day goes to the box, the time to the
// lists the mode enables.
void DateRangeForm::CalendarClick(int side)
{
    // The calendar opens on the first survey date; that stays the choice even
    // when the calendar is cancelled.
    if (chosen_[side] == NoDate)
        chosen_[side] = dataStart_;
    // NoDate would open the calendar on today, which is why the start of the data was put in
    // above.
    const double picked = DateForm::Pick(this, chosen_[side], mode_);
    if (picked == NoDate)
        return;
    chosen_[side] = picked;
    txtDate[side]->setText(LocaleDate::StandardDateText(picked));
    const auto parts = OleDate::ToParts(picked);
    if (parts && mode_ >= 1)
        CmbHour[side]->setCurrentIndex(parts->hour);
    if (parts && mode_ >= 2)
        CmbMinute[side]->setCurrentIndex(parts->minute);
    // With the focus in the box, leaving it later runs LeaveDateBox, which cuts `chosen_` to the
    // day. The picked time survives in the lists.
    txtDate[side]->setFocus(Qt::OtherFocusReason);
}

// Returns false to refuse the text. Accepted text is rewritten as a plain day: a typed "2024/05/03
// 14:20" leaves 2024/05/03 in the box and does not move the time lists.
bool DateRangeForm::LeaveDateBox(int side)
{
    QLineEdit* box = txtDate[side];
    if (TypeModule::CheckDateTimeText(box->text()) != CheckValid) {
        MessageBoxes::Show(this, QStringLiteral("日時の指定方法が違います。"), MessageBoxes::Icon::Warning);
        return false;
    }
    // An empty box keeps the choice as it was.
    if (box->text().trimmed().isEmpty())
        return true;
    const double typed = TypeModule::TextToDateOr(box->text(), NoDate);
    const QString day = TypeModule::FormatDateOrBlank(typed, NoDate, 1);
    chosen_[side] = TypeModule::TextToDateOr(day, NoDate);
    box->setText(day);
    return true;
}

// Joins the day in the box with the time in the lists. "2024/05/03" with list positions 14 and 20
// gives 14:20:00 on that day; text that yields no date gives NoDate.
double DateRangeForm::DateOfBox(int side) const
{
    const auto parts = OleDate::ToParts(TypeModule::TextToDateOr(txtDate[side]->text(), NoDate));
    if (!parts)
        return NoDate;
    return OleDate::FromParts(parts->year, parts->month, parts->day, CmbHour[side]->currentIndex(),
                              CmbMinute[side]->currentIndex())
        .value_or(NoDate);
}

void DateRangeForm::CmdDeleteClick()
{
    if (!checks_->CheckFocusedBox())
        return;
    // `chosen_` may hold a bare day, or a time changed in the lists since, so a filled box is read
    // again here. An empty box keeps its earlier choice, such as the data start set by
    // CalendarClick, and its lists are not consulted.
    for (int side : {StartSide, EndSide})
        if (!txtDate[side]->text().trimmed().isEmpty())
            chosen_[side] = DateOfBox(side);

    // A failed check returns with the dialog still open and the entries kept, so the user can
    // correct them.
    const int16_t check = CheckRange(chosen_[StartSide], chosen_[EndSide], dataStart_, dataEnd_);
    if (check != RangeValid) {
        const QString first = check == RangeReversed ? QStringLiteral("開始日付と終了日付が逆転しています。")
                                                     : QStringLiteral("指定した日付が正しくありません。");
        MessageBoxes::Show(this, first + QStringLiteral("\r\n設定を見直してください。"), MessageBoxes::Icon::Warning);
        return;
    }
    if (operation_ == OperationDelete) {
        MessageBoxes::Box box;
        box.title = QStringLiteral("確認");
        box.icon = MessageBoxes::Icon::Question;
        box.buttons = QMessageBox::Yes | QMessageBox::No;
        // No is the default, so pressing Enter by reflex does not confirm a deletion.
        box.defaultButton = QMessageBox::No;
        box.text = QStringLiteral("指定された観測日を") + operationWord_ + QStringLiteral("してもよろしいですか？\r\n\r\n( ")
            + operationWord_ + QStringLiteral("範囲 ： ") + FormatRangeText(chosen_[StartSide], chosen_[EndSide], mode_)
            + QStringLiteral(" )");
        // Any answer but Yes goes back to the open dialog. A copy skips this question.
        if (MessageBoxes::Show(this, box) != QMessageBox::Yes)
            return;
    }
    // The one place that sets `result_`; every other way of closing leaves it false and ShowForm
    // reports a cancel.
    result_ = true;
    accept();
}
