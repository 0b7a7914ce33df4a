/*
 * Lets the user pick a day, and depending on InpMode an hour and minute, from a month calendar
 * with year and month lists. Pick puts the start date in DateDialogValue, the constructor copies
 * it to SysDate, and the grid, the lists and the arrow keys change SysDate until OK writes it
 * back. When the month changes, FillCalendar has to run before MarkChosenDay, because it sets
 * shown_, from which the cell of a day is worked out. Picking a day drops the time from SysDate;
 * ComOKClick adds it again from the time lists.
 */
#include "document/dates/DateForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/LocaleDate.h"
#include "common/MathModule.h"
#include "common/OleDate.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The list index of a year is its distance from FirstYear: 2019 is item 119. The lists,
// ShowYearMonth and ApplyYearMonth all rely on this.
constexpr int FirstYear = 1900;
constexpr int LastYear = 2100;
constexpr int ListDropRows = 20;
constexpr int DayCellWidth = 34;

const QColor ShownMonthBack(255, 255, 255);
const QColor OtherMonthBack(210, 210, 210);
const QColor ChosenBack(255, 255, 128);
const QColor SundayText(255, 0, 0);
const QColor SaturdayText(0, 0, 255);
const QColor WeekdayText(0, 0, 0);

QString TwoDigitText(int value)
{
    // 7 becomes 07. The hour and minute texts made here are also what ComOKClick joins into the
    // time to be parsed.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The day part of a date as the calendar counts days.
int64_t CalendarDay(double date)
{
    // The time of day is the fraction: 43831.75, which is 18:00 on 2020-01-01, gives 43831.
    return int64_t(std::floor(date));
}

DateTimeParts CalendarParts(double date)
{
    // A date that cannot be split yields default parts rather than an error, so a caller that
    // needs a real date has to check it first, as the constructor does.
    return OleDate::ToParts(date).value_or(DateTimeParts{});
}

QPushButton* ArrowButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    // Measured on two characters though the buttons show one, so both arrow directions get the
    // same width.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("<<")) + 16);
    return button;
}

} // namespace

DateForm::DateForm(QWidget* parent)
    : QDialog(parent)
    , Label1(new QLabel(QStringLiteral("観測年月日："), this))
    , Label2(new QLabel(this))
    , Label3(new QLabel(QStringLiteral("西暦"), this))
    , Command1(ArrowButton(QStringLiteral("<"), "Command1", this))
    , Combo1(new QComboBox(this))
    , Command2(ArrowButton(QStringLiteral(">"), "Command2", this))
    , Command3(ArrowButton(QStringLiteral("<"), "Command3", this))
    , Combo2(new QComboBox(this))
    , Command4(ArrowButton(QStringLiteral(">"), "Command4", this))
    , DateSpread(new SpreadGrid(this))
    , Combo4(new QComboBox(this))
    , Label4(new QLabel(QStringLiteral("時"), this))
    , Combo3(new QComboBox(this))
    , Label5(new QLabel(QStringLiteral("分"), this))
    , ComOK(new QPushButton(QStringLiteral("OK"), this))
    , ComCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("観測日の設定"));
    setModal(true);
    BuildLayout();

    // A date the lists cannot show starts the calendar on today, as no date does.
    SysDate = DateDialogValue;
    // DateDialogValue is read here, in the constructor, so it has to be set before the form is
    // created.
    const auto start = OleDate::ToParts(SysDate);
    if (SysDate == NoDate || !start || start->year < FirstYear || start->year > LastYear)
        SysDate = OleDate::Today();

    // The lists are filled before their signals are connected: a combo box selects its first item
    // by itself when it is added, which would otherwise run ApplyYearMonth too early.
    for (int year = FirstYear; year <= LastYear; ++year)
        Combo1->addItem(QString::number(year) + QStringLiteral("年"));
    for (int month = 1; month <= 12; ++month)
        Combo2->addItem(QString::number(month) + QStringLiteral("月"));
    for (int hour = 0; hour <= 23; ++hour)
        Combo4->addItem(TwoDigitText(hour));
    for (int minute = 0; minute <= 59; ++minute)
        Combo3->addItem(TwoDigitText(minute));

    const DateTimeParts parts = CalendarParts(SysDate);
    ShowYearMonth(parts.year, parts.month);
    FillCalendar(parts.year, parts.month);
    // The day of the month is the distance from the 1st plus one: for 2020-01-15, 43845 - 43831 +
    // 1 = 15.
    MarkChosenDay(int(CalendarDay(SysDate) - shown_.firstDay) + 1);
    ShowChosenDate();

    ApiWindow::SetComboDropHeight(Combo1, ListDropRows);
    ApiWindow::SetComboDropHeight(Combo2, -1);
    ApiWindow::SetComboDropHeight(Combo3, ListDropRows);
    ApiWindow::SetComboDropHeight(Combo4, ListDropRows);

    // This signal also fires when code changes the index. StepList makes use of that, and
    // ShowYearMonth has to suppress it.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { ApplyYearMonth(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { ApplyYearMonth(); });
    connect(Command1, &QPushButton::clicked, this, [this] { StepList(Combo1, -1); });
    connect(Command2, &QPushButton::clicked, this, [this] { StepList(Combo1, 1); });
    connect(Command3, &QPushButton::clicked, this, [this] { StepList(Combo2, -1); });
    connect(Command4, &QPushButton::clicked, this, [this] { StepList(Combo2, 1); });
    // The grid reports the column first, while PickCell takes the row first.
    connect(DateSpread, &SpreadGrid::Click, this, [this](int32_t col, int32_t row) { PickCell(row, col); });
    connect(DateSpread, &SpreadGrid::DblClick, this, [this](int32_t col, int32_t row) {
        PickCell(row, col);
        ComOKClick();
    });
    connect(DateSpread, &SpreadGrid::KeyDown, this, [this](int& key, int) { GridKeyDown(key); });
    connect(ComOK, &QPushButton::clicked, this, &DateForm::ComOKClick);
    connect(ComCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void DateForm::BuildLayout()
{
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2->setObjectName(QStringLiteral("Combo2"));
    DateSpread->setObjectName(QStringLiteral("DateSpread"));
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5->setObjectName(QStringLiteral("Label5"));
    ComOK->setObjectName(QStringLiteral("ComOK"));
    ComCancel->setObjectName(QStringLiteral("ComCancel"));
    Label2->setToolTip(QStringLiteral("日付を表示します。"));
    Combo1->setToolTip(QStringLiteral("西暦を選択します。"));
    Combo2->setToolTip(QStringLiteral("月を選択します。"));
    Label2->setFrameShape(QFrame::StyledPanel);
    // Sized for a long era date, so the field does not change width with the day shown.
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("平成30年12月31日")) + 12);
    ComOK->setDefault(true);
    ComCancel->setAutoDefault(false);

    DateSpread->SetMaxCols(CalendarMonth::Cols);
    DateSpread->SetMaxRows(CalendarMonth::Rows);
    DateSpread->SetOperationMode(SpreadOperationMode::ReadOnly);
    DateSpread->SetRowHeadersShow(false);
    DateSpread->SetShadowColor(SpreadConst::HeadingColor);
    static const char16_t* const weekdays[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    for (int col = 1; col <= CalendarMonth::Cols; ++col) {
        DateSpread->SetText(col, 0, QString::fromUtf16(weekdays[col - 1]));
        DateSpread->SetColWidth(col, DayCellWidth);
    }
    DateSpread->SetRow(-1);
    DateSpread->SetCol(-1);
    DateSpread->SetLock(true);
    SpreadCellType right;
    right.kind = SpreadCellType::Number;
    DateSpread->SetCellType(right);
    // The whole month without scroll bars: header and six weeks.
    const int lineHeight = DateSpread->fontMetrics().height() + 6;
    // Seven columns of 34 pixels plus 4 make a width of 242.
    DateSpread->setFixedSize(DayCellWidth * CalendarMonth::Cols + 4, lineHeight * (CalendarMonth::Rows + 1) + 8);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(Label1);
    dateRow->addWidget(Label2, 1);

    auto* listRow = new QHBoxLayout;
    listRow->setSpacing(2);
    listRow->addWidget(Label3);
    listRow->addWidget(Command1);
    listRow->addWidget(Combo1);
    listRow->addWidget(Command2);
    listRow->addSpacing(8);
    listRow->addWidget(Command3);
    listRow->addWidget(Combo2);
    listRow->addWidget(Command4);
    listRow->addStretch(1);

    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(Combo4);
    timeRow->addWidget(Label4);
    timeRow->addSpacing(6);
    timeRow->addWidget(Combo3);
    timeRow->addWidget(Label5);
    timeRow->addStretch(1);
    timeRow->addWidget(ComOK);
    timeRow->addWidget(ComCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dateRow);
    layout->addLayout(listRow);
    layout->addWidget(DateSpread, 0, Qt::AlignHCenter);
    layout->addLayout(timeRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each call places the second widget right after the first, so the pairs have to run from
    // front to back. The order follows the screen, with the hour before the minute.
    setTabOrder(Command1, Combo1);
    setTabOrder(Combo1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Combo2);
    setTabOrder(Combo2, Command4);
    setTabOrder(Command4, DateSpread);
    setTabOrder(DateSpread, Combo4);
    setTabOrder(Combo4, Combo3);
    setTabOrder(Combo3, ComOK);
    setTabOrder(ComOK, ComCancel);
}

// DateDialogValue carries the date both ways: it is set before the constructor reads it, and holds
// the result after exec(). NoDate comes back unless OK was accepted.
double DateForm::Pick(QWidget* owner, double start, int16_t inpMode, const QString& caption)
{
    DateDialogValue = start;
    DateForm form(owner);
    if (!caption.isEmpty())
        form.setWindowTitle(caption);
    // Set only after construction, which is why the time lists are prepared in showEvent and not
    // in the constructor.
    form.InpMode = inpMode;
    form.exec();
    return form.DialogOK ? DateDialogValue : NoDate;
}

void DateForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window. Running the set-up again would overwrite an hour or minute already chosen with the
    // one in SysDate.
    if (event->spontaneous() || activated_)
        return;
    activated_ = true;
    FormModule::CenterForm(this);
    ShowTimeLists();
    DateSpread->setFocus(Qt::OtherFocusReason);
}

void DateForm::ShowTimeLists()
{
    // Index -1 leaves a list blank, so a time part that InpMode excludes shows no value. Mode 0
    // takes the day alone, 1 adds the hour, 2 the minute as well.
    Combo4->setCurrentIndex(-1);
    Combo3->setCurrentIndex(-1);
    const bool hour = InpMode >= 1;
    const bool minute = InpMode >= 2;
    Combo4->setEnabled(hour);
    Label4->setEnabled(hour);
    Combo3->setEnabled(minute);
    Label5->setEnabled(minute);
    const DateTimeParts parts = CalendarParts(SysDate);
    if (hour)
        Combo4->setCurrentIndex(parts.hour);
    if (minute)
        Combo3->setCurrentIndex(parts.minute);
}

void DateForm::FillCalendar(int year, int month)
{
    // DayIndex and CellDay below depend on the new month. For January 2020, which starts on a
    // Wednesday, the first cell has index 1 - 3 = -2 and stands for 2019-12-29; the 1st is in
    // column 4.
    shown_ = CalendarMonth::Of(year, month);
    // The old chosen cell belongs to the month just replaced. Kept, it would make the next
    // PickCell repaint a cell that may now lie in another month.
    chosenRow_ = chosenCol_ = 0;
    DateSpread->SetReDraw(false);
    for (int row = 1; row <= CalendarMonth::Rows; ++row) {
        for (int col = 1; col <= CalendarMonth::Cols; ++col) {
            const int k = shown_.DayIndex(row, col);
            const auto parts = CalendarParts(double(shown_.CellDay(row, col)));
            // Single-digit days take a leading blank.
            DateSpread->SetText(col, row, QStringLiteral("%1").arg(parts.day, 2));
            PaintDayCell(row, col, shown_.InMonth(k) ? ShownMonthDay : OtherMonthDay);
        }
    }
    DateSpread->SetReDraw(true);
}

void DateForm::PaintDayCell(int row, int col, CellKind kind)
{
    DateSpread->SetRow(row);
    DateSpread->SetCol(col);
    // The text colour is left as it was, so a chosen Sunday stays red. This needs the cell to have
    // been painted as a plain day before, which FillCalendar does.
    if (kind == ChosenDay) {
        DateSpread->SetBackColor(ChosenBack);
        DateSpread->SetFontBold(true);
        return;
    }
    DateSpread->SetBackColor(kind == ShownMonthDay ? ShownMonthBack : OtherMonthBack);
    DateSpread->SetForeColor(col == 1 ? SundayText : col == CalendarMonth::Cols ? SaturdayText : WeekdayText);
    // Takes back the bold type of a cell that was chosen until now.
    DateSpread->SetFontBold(false);
}

void DateForm::MakeActive(int row, int col)
{
    DateSpread->SetRow(row);
    DateSpread->SetCol(col);
    DateSpread->SetAction(SpreadActionActiveCell);
}

// Expects shown_ to be the month of the day, and no other cell marked, since it does not repaint
// an earlier choice. For 2020-01-15 the row is (4 + 15 - 2) / 7 + 1 = 3 and the column 4, a
// Wednesday.
void DateForm::MarkChosenDay(int day)
{
    const int row = shown_.RowOfDay(day);
    const int col = shown_.ColOfDay(day);
    MakeActive(row, col);
    PaintDayCell(row, col, ChosenDay);
    chosenRow_ = row;
    chosenCol_ = col;
}

void DateForm::PickCell(int row, int col)
{
    const int k = shown_.DayIndex(row, col);
    if (shown_.InMonth(k)) {
        // The old cell is restored before the new one is painted, so picking the same day twice
        // leaves it marked. Row 0 means that no cell is marked yet.
        if (chosenRow_ > 0)
            PaintDayCell(chosenRow_, chosenCol_, ShownMonthDay);
        PaintDayCell(row, col, ChosenDay);
        chosenRow_ = row;
        chosenCol_ = col;
        // A whole day number without the time, which stays in the time lists.
        SysDate = double(shown_.firstDay + k - 1);
    } else {
        // Row 0 and row 7 also arrive here, from the arrow keys, and give days of the months
        // around the one shown.
        SysDate = double(shown_.CellDay(row, col));
        const DateTimeParts parts = CalendarParts(SysDate);
        // Beyond the years of the lists the calendar stays; OK refuses the date.
        if (parts.year < FirstYear || parts.year > LastYear)
            return;
        ShowYearMonth(parts.year, parts.month);
        FillCalendar(parts.year, parts.month);
        MarkChosenDay(parts.day);
    }
    ShowChosenDate();
}

void DateForm::ApplyYearMonth()
{
    // The flag keeps out index changes made by ShowYearMonth; a negative index means that a list
    // has no selection.
    if (suppressLists_ || Combo1->currentIndex() < 0 || Combo2->currentIndex() < 0)
        return;
    const int year = FirstYear + Combo1->currentIndex();
    const int month = Combo2->currentIndex() + 1;
    // The day is cut to the length of the new month: January 31 moved to February 2020 becomes the
    // 29th. Moving on to March keeps 29, as the earlier day is not remembered.
    const int day = std::min(CalendarParts(SysDate).day, OleDate::DaysInMonth(year, month));
    SysDate = double(OleDate::DayNumber(year, month, day));
    FillCalendar(year, month);
    MarkChosenDay(day);
    ShowChosenDate();
}

void DateForm::StepList(QComboBox* list, int step)
{
    // The month buttons stay within the year: nothing happens at either end.
    const int index = list->currentIndex() + step;
    // Setting the index fires the list's signal, so the buttons reach ApplyYearMonth by the same
    // way as a choice in the list. The years likewise stop at 1900 and 2100.
    if (index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}

void DateForm::ShowYearMonth(int year, int month)
{
    // The two lists change one after the other. Going from December 2019 to January 2020,
    // ApplyYearMonth would otherwise run on December 2020 halfway and overwrite SysDate.
    suppressLists_ = true;
    Combo1->setCurrentIndex(year - FirstYear);
    Combo2->setCurrentIndex(month - 1);
    suppressLists_ = false;
}

void DateForm::ShowChosenDate()
{
    Label2->setText(TypeModule::FormatDateOrBlank(SysDate, NoDate, CurrentDateFormat));
}

void DateForm::GridKeyDown(int& key)
{
    // The dialog's own keys: the focus moves on, Enter is OK and Escape cancels.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        if (key == Qt::Key_Tab)
            FormModule::FocusNext(this);
        else
            FormModule::FocusPrevious(this);
        // The key comes in by reference; clearing it keeps the grid from acting on the Tab that
        // has already moved the focus.
        key = 0;
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
        return;
    // Left from Sunday goes to Saturday of the row above, right from Saturday to Sunday of the row
    // below, so the date moves by one day.
    int row = DateSpread->ActiveRow();
    int col = DateSpread->ActiveCol();
    switch (key) {
    case Qt::Key_Left:
        if (col == 1) {
            col = CalendarMonth::Cols;
            --row;
        } else {
            --col;
        }
        break;
    case Qt::Key_Right:
        if (col == CalendarMonth::Cols) {
            col = 1;
            ++row;
        } else {
            ++col;
        }
        break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    default: break;
    }
    // The grid never moves by itself; the calendar follows the day chosen.
    key = 0;
    // Rows 0 and 7 are no cells of the grid and cannot be active, but PickCell still gets them and
    // turns the month. Up from 2020-01-02 in row 1 gives row 0, which stands for 2019-12-26.
    if (row >= 1 && row <= CalendarMonth::Rows)
        MakeActive(row, col);
    PickCell(row, col);
}

void DateForm::ComOKClick()
{
    const QString day = MathModule::FormatDateTimeText(SysDate, 0, QString());
    if (InpMode >= 1) {
        // Mode 1 offers no minute, so the full hour is taken.
        const QString minute = InpMode == 1 ? QStringLiteral("00") : Combo3->currentText();
        const QString time = Combo4->currentText() + QLatin1Char(':') + minute;
        // The time is joined to the day as text and read back as one date; if that cannot be read,
        // SysDate keeps its value.
        SysDate = LocaleDate::ToDate(day + QLatin1Char(' ') + time + QStringLiteral(":00")).value_or(SysDate);
    }
    // The calendar shows months of 1900 to 2100 and reaches less than a month beyond them, so 1899
    // and 2101 are the only years outside the lists that a pick can give. The dialog stays open
    // for another choice.
    if (day.startsWith(QStringLiteral("1899")) || day.startsWith(QStringLiteral("2101"))) {
        MessageBoxes::Show(this, QStringLiteral("日付の指定方法が違います。"), MessageBoxes::Icon::Warning);
        return;
    }
    // Both have to be set before accept(), which calls done(): there a DialogOK still false would
    // clear the date.
    DateDialogValue = SysDate;
    DialogOK = true;
    accept();
}

// accept() and reject() both end here, so Cancel, Escape and the close box need no clean-up of
// their own.
void DateForm::done(int result)
{
    // Only an accepted OK hands a date back; every other close leaves none.
    if (result != QDialog::Accepted || !DialogOK) {
        DateDialogValue = NoDate;
        DialogOK = false;
    }
    QDialog::done(result);
}
