/*
 * Shows when each chosen item holds readings, as coloured cells along an axis of years, months or
 * days. The settings and the items live in timeLine_; a change of range, unit or items goes
 * through RebuildTimeLine, which sizes the axis, and FillGrid, which draws the header and then one
 * row per item. A change of column width redraws the header alone. NoteChange compares the
 * settings with the last snapshot and marks the site changed only when they differ. StoreSettings
 * carries the choices on screen into timeLine_, and must run before a close or an output relies on
 * them.
 */
#include "site/TimeLineForm.h"

#include "common/FormModule.h"
#include "common/NotYetAvailable.h"
#include "common/OleDate.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/NamedButton.h"
#include "common/forms/TwipsScale.h"
#include "document/dates/DateForm.h"
#include "document/timeline/TimeLineAxis.h"
#include "files/CTimeLine.h"
#include "files/GenbaModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/SelectItemForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QColor DataBack(255, 200, 32);
const QColor NoDataBack(255, 255, 255);

// Grid columns count from 1 and the first four describe the item, so the time cell with 0-based
// index i lies in column FixedColumns + 1 + i: cell 0 is column 5.
constexpr int32_t FixedColumns = 4;
constexpr int32_t NameColumn = 1;
constexpr int32_t KindColumn = 2;
constexpr int32_t FirstColumn = 3;
constexpr int32_t LastColumn = 4;

// The smallest window: 10000 by 4000 twips.
constexpr double MinWidthTwips = 10000;
constexpr double MinHeightTwips = 4000;

// A group of the lower header row of a month or day axis: the labels from
// `low` to `high` share one cell headed `label`.
struct LabelGroup {
    int low;
    int high;
    const char16_t* label;
};

// The narrower the columns, the more labels share a header cell: width type 0 gives two groups a
// year or three a month, 1 gives four or six, and 2 gives none, so each column shows its own
// label. The groups must stay in rising order without gaps, because BuildLowerRow walks them once
// for each year or month. The last day groups end at 31 and simply come out shorter in short
// months.
const std::vector<LabelGroup>& LowerGroups(int32_t lineType, int32_t widthType)
{
    static const std::vector<LabelGroup> halfYears{{1, 6, u"上"}, {7, 12, u"下"}};
    static const std::vector<LabelGroup> quarters{{1, 3, u"1"}, {4, 6, u"4"}, {7, 9, u"7"}, {10, 12, u"10"}};
    static const std::vector<LabelGroup> thirds{{1, 10, u"上旬"}, {11, 20, u"中旬"}, {21, 31, u"下旬"}};
    static const std::vector<LabelGroup> fifths{{1, 5, u"1"},   {6, 10, u"6"},  {11, 15, u"11"},
                                                {16, 20, u"16"}, {21, 25, u"21"}, {26, 31, u"26"}};
    static const std::vector<LabelGroup> none;
    if (widthType == 0)
        return lineType == TimeLineAxis::TimeLineMonth ? halfYears : thirds;
    if (widthType == 1)
        return lineType == TimeLineAxis::TimeLineMonth ? quarters : fifths;
    return none;
}

// The width of a time column in characters: 4 for years; 0.5, 1 or 2 by the width type.
double TimeColumnCharacters(int32_t lineType, int32_t widthType)
{
    if (lineType == TimeLineAxis::TimeLineYear)
        return 4;
    return widthType == 0 ? 0.5 : widthType == 1 ? 1 : 2;
}

// The number of calendar-year, calendar-month or day boundaries between two
// dates, plus one: the cells from the start's period to the end's. Below 1
// when the end lies before the start; 1 when either is no calendar date.
int64_t CellsBetween(int32_t lineType, double start, double end)
{
    // The time of day is dropped, so a range from late one evening to early the next morning still
    // covers two days.
    const std::optional<DateTimeParts> s = OleDate::ToParts(std::floor(start));
    const std::optional<DateTimeParts> e = OleDate::ToParts(std::floor(end));
    if (!s || !e)
        return 1;
    if (lineType == TimeLineAxis::TimeLineYear)
        return int64_t(e->year) - s->year + 1;
    // Months are numbered through the years: November 2023 is 24287 and February 2024 is 24290,
    // which makes 4 cells.
    if (lineType == TimeLineAxis::TimeLineMonth)
        return (int64_t(e->year) * 12 + e->month) - (int64_t(s->year) * 12 + s->month) + 1;
    return int64_t(std::floor(end)) - int64_t(std::floor(start)) + 1;
}

// StoreSettings reads the range boxes back from this text, so the format has to remain one that
// TypeModule::TextToDateOr can parse.
QString DateText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, 1);
}

} // namespace

// BuildLayout comes first: it connects the option buttons that FormLoad then sets, which is why
// FormLoad has to hold their handlers back with loading_.
TimeLineForm::TimeLineForm(QWidget* parent)
    : QDialog(parent)
    , timeLine_(ProgramTimeLine::Current())
    , cmdSelectItem(FormModule::NamedButton(this, QStringLiteral("データ選択"), "cmdSelectItem"))
    , Label1(new QLabel(QStringLiteral("表示範囲"), this))
    , Text1(new QLineEdit(this))
    , Command1(FormModule::NamedButton(this, QStringLiteral("..."), "Command1"))
    , Label2(new QLabel(QStringLiteral("～"), this))
    , Text2(new QLineEdit(this))
    , Command2(FormModule::NamedButton(this, QStringLiteral("..."), "Command2"))
    , Command3(FormModule::NamedButton(this, QStringLiteral("観測期間を代入"), "Command3"))
    , Label3(new QLabel(QStringLiteral("表示タイプ"), this))
    , optLineType{new QRadioButton(QStringLiteral("年"), this), new QRadioButton(QStringLiteral("月"), this),
                  new QRadioButton(QStringLiteral("日"), this)}
    , Label4(new QLabel(QStringLiteral("列幅"), this))
    , optWidthType{new QRadioButton(QStringLiteral("細"), this), new QRadioButton(QStringLiteral("中"), this),
                   new QRadioButton(QStringLiteral("太"), this)}
    , TimeSpread(new SpreadGrid(this))
    , ProgressBar1(new QProgressBar(this))
    , ComExcel(FormModule::NamedButton(this, QStringLiteral("Excel出力"), "ComExcel"))
    , ComClose(FormModule::NamedButton(this, QStringLiteral("閉じる"), "ComClose"))
{
    setWindowTitle(QStringLiteral("タイムライン"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    BuildLayout();
    FormLoad();
}

void TimeLineForm::BuildLayout()
{
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4->setObjectName(QStringLiteral("Label4"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    TimeSpread->setObjectName(QStringLiteral("TimeSpread"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    for (int i = 0; i < 3; ++i) {
        optLineType[i]->setObjectName(QStringLiteral("optLineType_%1").arg(i));
        optWidthType[i]->setObjectName(QStringLiteral("optWidthType_%1").arg(i));
    }
    // Two groups keep the unit and the width independent, while each allows one checked button.
    // The index serves as the button's id.
    auto* lineTypes = new QButtonGroup(this);
    auto* widthTypes = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        lineTypes->addButton(optLineType[i], i);
        widthTypes->addButton(optWidthType[i], i);
    }

    const int dateWidth = Text1->fontMetrics().horizontalAdvance(QStringLiteral("8888/88/88")) + 16;
    const int dotsWidth = Command1->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 12;
    // The range boxes only display. Their dates come from the pickers, the observation period or
    // the loaded settings, so no typed input needs checking.
    for (QLineEdit* box : {Text1, Text2}) {
        box->setReadOnly(true);
        box->setFixedWidth(dateWidth);
        box->setFocusPolicy(Qt::NoFocus);
    }
    for (QPushButton* dots : {Command1, Command2})
        dots->setFixedWidth(dotsWidth);

    auto* range = new QGroupBox(this);
    auto* rangeRow = new QHBoxLayout(range);
    rangeRow->addWidget(Label1);
    rangeRow->addWidget(Text1);
    rangeRow->addWidget(Command1);
    rangeRow->addWidget(Label2);
    rangeRow->addWidget(Text2);
    rangeRow->addWidget(Command2);
    rangeRow->addSpacing(8);
    rangeRow->addWidget(Command3);
    auto* unit = new QGroupBox(this);
    auto* unitRow = new QHBoxLayout(unit);
    unitRow->addWidget(Label3);
    for (QRadioButton* option : optLineType)
        unitRow->addWidget(option);
    auto* width = new QGroupBox(this);
    auto* widthRow = new QHBoxLayout(width);
    widthRow->addWidget(Label4);
    for (QRadioButton* option : optWidthType)
        widthRow->addWidget(option);

    auto* top = new QHBoxLayout;
    top->addWidget(cmdSelectItem);
    top->addWidget(range);
    top->addWidget(unit);
    top->addWidget(width);
    top->addStretch(1);

    ProgressBar1->setTextVisible(false);
    ProgressBar1->setVisible(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ComExcel);
    bottom->addWidget(ProgressBar1, 1);
    bottom->addStretch(0);
    bottom->addWidget(ComClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(TimeSpread, 1);
    layout->addLayout(bottom);

    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    // A twip is 1/1440 inch: at 96 dpi the 10000 twips are about 667 pixels. The layout's own
    // minimum wins when larger fonts need more room.
    setMinimumSize(std::max(TwipsScale::ToPixels(MinWidthTwips, dpiX), layout->minimumSize().width()),
                   TwipsScale::ToPixels(MinHeightTwips, dpiY));
    // At 96 dpi this is 901 by 497 pixels; the next call can only widen it.
    resize(TwipsScale::ToPixels(13515, dpiX), TwipsScale::ToPixels(7455, dpiY));
    resize(std::max(width->sizeHint().width() + layout->sizeHint().width(), this->width()), height());

    setTabOrder(cmdSelectItem, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, optLineType[0]);
    setTabOrder(optLineType[0], optWidthType[0]);
    setTabOrder(optWidthType[0], TimeSpread);
    setTabOrder(TimeSpread, ComExcel);
    setTabOrder(ComExcel, ComClose);

    connect(cmdSelectItem, &QPushButton::clicked, this, &TimeLineForm::SelectItemClicked);
    connect(Command1, &QPushButton::clicked, this, [this] { PickRangeDate(true); });
    connect(Command2, &QPushButton::clicked, this, [this] { PickRangeDate(false); });
    connect(Command3, &QPushButton::clicked, this, &TimeLineForm::ObservationPeriodClicked);
    // One change of option toggles two buttons, the old one off and the new one on. Acting on the
    // checked one alone rebuilds the grid once.
    connect(lineTypes, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            LineTypeClicked();
    });
    connect(widthTypes, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            WidthTypeClicked();
    });
    connect(ComExcel, &QPushButton::clicked, this, &TimeLineForm::ExcelClicked);
    // QDialog turns a close into a reject, so this button also ends in done, where the settings
    // are kept.
    connect(ComClose, &QPushButton::clicked, this, &QDialog::close);
}

void TimeLineForm::FormLoad()
{
    timeLine_.GetExistDataCol();
    TimeSpread->SetOperationMode(SpreadOperationMode::ReadOnly);
    TimeSpread->SetRowHeadersShow(false);
    TimeSpread->SetShadowColor(SpreadConst::HeadingColor);
    TimeSpread->SetLockBackColor(SpreadConst::LockedColor);
    TimeSpread->SetColHeaderRows(2);
    TimeSpread->SetMaxCols(FixedColumns);
    // The grid only displays: every cell locked, the four item columns in the
    // locked colour, the time cells white unless the item holds readings there.
    TimeSpread->SetCol(-1);
    TimeSpread->SetRow(-1);
    TimeSpread->SetLock(true);
    TimeSpread->SetBackColor(NoDataBack);
    // The row is still -1 from above, so each SetCol addresses a whole column, including the rows
    // that FillGrid adds later.
    for (int32_t col = 1; col <= FixedColumns; ++col) {
        TimeSpread->SetCol(col);
        TimeSpread->SetBackColor(SpreadConst::LockedColor);
    }
    const QFontMetrics metrics = TimeSpread->fontMetrics();
    const int padding = 12;
    TimeSpread->SetColWidth(NameColumn, metrics.horizontalAdvance(QStringLiteral("あいうえおかきくけこ")) + padding);
    TimeSpread->SetColWidth(KindColumn, metrics.horizontalAdvance(QStringLiteral("多層移動量計")) + padding);
    const int dateWidth = metrics.horizontalAdvance(QStringLiteral("8888/88/88")) + padding;
    TimeSpread->SetColWidth(FirstColumn, dateWidth);
    TimeSpread->SetColWidth(LastColumn, dateWidth);

    // Checking the options fires their handlers. Without the flag they would rebuild the grid from
    // half-loaded settings and compare them with a snapshot not yet taken, which could mark the
    // site changed just by opening the window.
    loading_ = true;
    LoadSettings();
    loading_ = false;
    RebuildTimeLine();
    // What the window shows is where its changes are counted from: a setting it
    // could not show, put right, is not an edit.
    StoreSettings();
    marked_ = CurrentSettings();
}

void TimeLineForm::LoadSettings()
{
    // A unit or width that no option shows (a damaged site file) reads as years, narrow.
    lineType_ = timeLine_.LineType >= 0 && timeLine_.LineType <= 2 ? timeLine_.LineType : 0;
    widthType_ = timeLine_.WidthType >= 0 && timeLine_.WidthType <= 2 ? timeLine_.WidthType : 0;
    optLineType[lineType_]->setChecked(true);
    optWidthType[widthType_]->setChecked(true);
    // Year columns have one fixed width, so the width options have no effect there.
    for (QRadioButton* option : optWidthType)
        option->setEnabled(lineType_ != TimeLineAxis::TimeLineYear);
    Text1->setText(DateText(timeLine_.LineStart));
    Text2->setText(DateText(timeLine_.LineEnd));
}

// Takes the unit and width from the members and the dates from the boxes; a box that holds no
// readable date gives NoDate. It does not mark the site changed, which is left to a following
// NoteChange.
void TimeLineForm::StoreSettings()
{
    timeLine_.LineType = lineType_;
    timeLine_.WidthType = widthType_;
    timeLine_.LineStart = TypeModule::TextToDateOr(Text1->text(), NoDate);
    timeLine_.LineEnd = TypeModule::TextToDateOr(Text2->text(), NoDate);
}

// Reads timeLine_, not the controls, so a choice that has not been stored there yet is not seen.
// The items are compared as their saved texts in list order, so a mere reordering counts as a
// change.
TimeLineForm::Settings TimeLineForm::CurrentSettings() const
{
    Settings settings{timeLine_.LineType, timeLine_.WidthType, timeLine_.LineStart, timeLine_.LineEnd, {}};
    for (int32_t i = 1; i <= timeLine_.ItemCount(); ++i)
        settings.items.append(timeLine_.Item(i)->SaveStr());
    return settings;
}

// The snapshot moves along with each change found. Setting a start date to another day and then
// back again therefore marks the site twice, while repeating the same date marks nothing.
void TimeLineForm::NoteChange()
{
    Settings now = CurrentSettings();
    if (now == marked_)
        return;
    marked_ = std::move(now);
    GenbaModule::SetGenbaChanged();
}

void TimeLineForm::done(int result)
{
    // The window stays while its output runs: the output reads the time line it shows.
    if (exporting_)
        return;
    // Every way out, the close box and Escape included, keeps the settings.
    StoreSettings();
    // Has to follow StoreSettings: the column width reaches timeLine_ only there, and would
    // otherwise be missed in the comparison.
    NoteChange();
    QDialog::done(result);
}

// The index of the checked button is itself the line type, so the order of the year, month and day
// buttons must match the TimeLineAxis values. 0 stands in when no button is checked.
int32_t TimeLineForm::SelectedLineType() const
{
    for (int32_t i = 0; i < 3; ++i)
        if (optLineType[i]->isChecked())
            return i;
    return 0;
}

int32_t TimeLineForm::SelectedWidthType() const
{
    for (int32_t i = 0; i < 3; ++i)
        if (optWidthType[i]->isChecked())
            return i;
    return 0;
}

// Expects the range in timeLine_ and the unit in the option buttons. Whoever changes either calls
// this, and NoteChange afterwards.
void TimeLineForm::RebuildTimeLine()
{
    lineType_ = SelectedLineType();
    const int32_t limit = TimeLineAxis::CellLimit(lineType_);
    // The count is clamped while still 64 bits wide, so narrowing it cannot overflow. A month
    // range from May back to March of one year gives -1 and becomes 0 cells; a range longer than
    // the unit allows is cut at the limit.
    const auto cells = int32_t(std::clamp<int64_t>(CellsBetween(lineType_, timeLine_.LineStart, timeLine_.LineEnd),
                                                   0, limit));
    if (lineType_ == TimeLineAxis::TimeLineYear)
        timeLine_.SetTimeYear(timeLine_.LineStart, cells);
    else if (lineType_ == TimeLineAxis::TimeLineMonth)
        timeLine_.SetTimeMonth(timeLine_.LineStart, cells);
    else
        timeLine_.SetTimeDay(timeLine_.LineStart, cells);
    // The column count is read back from the time line, not taken from `cells`. The header and the
    // rows both rely on it, so it is set before FillGrid.
    timeColumns_ = timeLine_.TimeNum();
    FillGrid();
}

// Draws everything anew with painting held back until the end. The header goes first, because
// BuildHeader gives the grid the columns that the rows are then coloured in.
void TimeLineForm::FillGrid()
{
    TimeSpread->SetReDraw(false);
    BuildHeader();
    flags_.assign(size_t(timeColumns_), false);
    // Emptied first: no text or colour of the rows shown before stays.
    TimeSpread->SetMaxRows(0);
    const int32_t items = timeLine_.ItemCount();
    TimeSpread->SetMaxRows(items);
    // With no items the bar is left alone: a progress bar with the range 0 to 0 would show endless
    // activity.
    if (items > 0) {
        ProgressBar1->setRange(0, items);
        ProgressBar1->setValue(0);
        ProgressBar1->setVisible(true);
        for (int32_t row = 1; row <= items; ++row) {
            // The flags come back reset for an item that gives none.
            timeLine_.GetTimeLine(row, flags_);
            const std::shared_ptr<CItem> item = timeLine_.Item(row);
            TimeSpread->SetText(NameColumn, row, item->name);
            TimeSpread->SetText(KindColumn, row, item->KindName());
            // Both start as NoDate in each row, so dates of the item before cannot carry over.
            double first = NoDate;
            double last = NoDate;
            timeLine_.GetTimeLineSE(row, true, first);
            timeLine_.GetTimeLineSE(row, false, last);
            TimeSpread->SetText(FirstColumn, row, DateText(first));
            TimeSpread->SetText(LastColumn, row, DateText(last));
            // The other time cells keep the grid's white.
            TimeSpread->SetRow(row);
            // Bounded by both counts, since flags_ is handed to the time line for filling and its
            // size is not taken for granted.
            for (int32_t i = 0; i < timeColumns_ && i < int32_t(flags_.size()); ++i) {
                if (!flags_[size_t(i)])
                    continue;
                TimeSpread->SetCol(FixedColumns + 1 + i);
                TimeSpread->SetBackColor(DataBack);
            }
            ProgressBar1->setValue(row);
        }
        ProgressBar1->setVisible(false);
    }
    TimeSpread->SetReDraw(true);
}

// Used for a full rebuild and for a mere change of width, so it leaves the item rows alone. The
// old spans are cleared first, as cells merged for the previous unit or width would otherwise
// cover the new labels; this also removes the fixed columns' spans, which is why they are set
// again each time.
void TimeLineForm::BuildHeader()
{
    TimeSpread->SetMaxCols(FixedColumns + timeColumns_);
    TimeSpread->ClearColHeaderSpans();
    BuildFixedHeader();
    if (lineType_ == TimeLineAxis::TimeLineYear)
        BuildYearHeader();
    else if (lineType_ == TimeLineAxis::TimeLineMonth)
        BuildMonthHeader();
    else
        BuildDayHeader();
}

// The last two span arguments are columns, then rows: the name and kind cells are one column wide
// and two header rows high, while the period heading covers the two date columns in the upper row.
void TimeLineForm::BuildFixedHeader()
{
    TimeSpread->SetColHeaderText(NameColumn, 0, QStringLiteral("名前"));
    TimeSpread->AddColHeaderSpan(NameColumn, 0, 1, 2);
    TimeSpread->SetColHeaderText(KindColumn, 0, QStringLiteral("データ種類"));
    TimeSpread->AddColHeaderSpan(KindColumn, 0, 1, 2);
    TimeSpread->SetColHeaderText(FirstColumn, 0, QStringLiteral("観測期間"));
    TimeSpread->AddColHeaderSpan(FirstColumn, 0, 2, 1);
    TimeSpread->SetColHeaderText(FirstColumn, 1, QStringLiteral("開始"));
    TimeSpread->SetColHeaderText(LastColumn, 1, QStringLiteral("終了"));
}

// Measures in widths of the digit 0 and adds 4 pixels of margin. If that digit is 8 pixels wide,
// half a character gives 8 pixels and a year column of 4 characters gives 36.
void TimeLineForm::SetTimeColumnWidth(double characters)
{
    const int unit = TimeSpread->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int pixels = std::max(4, int(std::lround(characters * unit)) + 4);
    for (int32_t i = 1; i <= timeColumns_; ++i)
        TimeSpread->SetColWidth(FixedColumns + i, pixels);
}

// The upper row is a single cell over the whole axis; each year has its own label below it, so no
// runs have to be counted.
void TimeLineForm::BuildYearHeader()
{
    upperLabels_ = QStringList{QStringLiteral("西暦")};
    timeLine_.GetTimeLineStr(unitLabels_);
    TimeSpread->SetColHeaderText(FixedColumns + 1, 0, upperLabels_.front());
    TimeSpread->AddColHeaderSpan(FixedColumns + 1, 0, timeColumns_, 1);
    for (int32_t i = 0; i < timeColumns_ && i < unitLabels_.size(); ++i)
        TimeSpread->SetColHeaderText(FixedColumns + 1 + i, 1, unitLabels_[i]);
    SetTimeColumnWidth(TimeColumnCharacters(lineType_, widthType_));
}

// upperLabels_ holds the year of every column, and equal neighbours merge into one cell. November
// to February thus shows two year cells, each two columns wide.
void TimeLineForm::BuildMonthHeader()
{
    timeLine_.GetTimeLineStrEx(TimeLineAxis::TimeLineYear, upperLabels_);
    timeLine_.GetTimeLineStr(unitLabels_);
    SpanUpperRuns([this](int32_t column) { return upperLabels_[column] + QStringLiteral("年"); });
    BuildLowerRow();
}

// Runs are formed on the month alone, which is enough because the columns are consecutive days:
// the year cannot change without the month changing too. From 30 January to 2 February there are
// two cells of two columns. The year is looked up at the first column of a run.
void TimeLineForm::BuildDayHeader()
{
    timeLine_.GetTimeLineStrEx(TimeLineAxis::TimeLineYear, years_);
    timeLine_.GetTimeLineStrEx(TimeLineAxis::TimeLineMonth, upperLabels_);
    timeLine_.GetTimeLineStr(unitLabels_);
    SpanUpperRuns([this](int32_t column) {
        return years_[column] + QStringLiteral("年") + upperLabels_[column] + QStringLiteral("月");
    });
    BuildLowerRow();
}

// `text` is asked once per run, with the run's first column. CountEqualRun returns at least 1, so
// the loop always advances.
void TimeLineForm::SpanUpperRuns(const std::function<QString(int32_t column)>& text)
{
    for (int32_t column = 0; column < timeColumns_ && column < upperLabels_.size();) {
        const int32_t run = CountEqualRun(upperLabels_, column);
        TimeSpread->SetColHeaderText(FixedColumns + 1 + column, 0, text(column));
        TimeSpread->AddColHeaderSpan(FixedColumns + 1 + column, 0, run, 1);
        column += run;
    }
}

void TimeLineForm::BuildLowerRow()
{
    // Read from the buttons again, since a change of unit arrives here without passing through
    // WidthTypeClicked.
    widthType_ = SelectedWidthType();
    const std::vector<LabelGroup>& groups = LowerGroups(lineType_, widthType_);
    const auto columns = int32_t(std::min<qsizetype>(timeColumns_, unitLabels_.size()));
    if (groups.empty()) {
        for (int32_t i = 0; i < columns; ++i)
            TimeSpread->SetColHeaderText(FixedColumns + 1 + i, 1, unitLabels_[i]);
    } else {
        int32_t column = 0;
        // Each pass tries the groups in order and consumes the labels that fit. For months 10, 11,
        // 12, 1, 2, 3, 4 in quarters, the first pass takes three columns under "10", the second
        // takes three under "1" and one under "4". A range that begins or ends inside a group gets
        // a narrower cell with the same label.
        while (column < columns) {
            const int32_t before = column;
            for (const LabelGroup& group : groups) {
                const int32_t run = column < columns ? CountRunInRange(unitLabels_, column, group.low, group.high) : 0;
                if (run == 0)
                    continue;
                TimeSpread->SetColHeaderText(FixedColumns + 1 + column, 1, QString::fromUtf16(group.label));
                TimeSpread->AddColHeaderSpan(FixedColumns + 1 + column, 1, run, 1);
                column += run;
            }
            // A label in no group (a cell beyond the calendar) is passed by, never walked forever.
            if (column == before)
                ++column;
        }
    }
    SetTimeColumnWidth(TimeColumnCharacters(lineType_, widthType_));
}

// Counts from `column` to the right and includes that column itself, so the caller must pass one
// that exists.
int32_t TimeLineForm::CountEqualRun(const QStringList& labels, int32_t column) const
{
    const auto end = int32_t(std::min<qsizetype>(timeColumns_, labels.size()));
    int32_t run = 1;
    while (column + run < end && labels[column + run] == labels[column])
        ++run;
    return run;
}

// Unlike CountEqualRun this can return 0, when the first label is not a number or lies outside the
// range; BuildLowerRow takes that as a sign to try the next group.
int32_t TimeLineForm::CountRunInRange(const QStringList& labels, int32_t column, int low, int high) const
{
    const auto end = int32_t(std::min<qsizetype>(timeColumns_, labels.size()));
    int32_t run = 0;
    while (column + run < end) {
        bool ok = false;
        const int value = labels[column + run].toInt(&ok);
        if (!ok || value < low || value > high)
            break;
        ++run;
    }
    return run;
}

void TimeLineForm::LineTypeClicked()
{
    // Done even while loading, so that the width options always match the unit; only the rebuild
    // is held back.
    const bool years = optLineType[TimeLineAxis::TimeLineYear]->isChecked();
    for (QRadioButton* option : optWidthType)
        option->setEnabled(!years);
    if (loading_)
        return;
    RebuildTimeLine();
    NoteChange();
}

// The cells and their colours do not depend on the width, so the rows are kept and only the header
// and the column widths are redone.
void TimeLineForm::WidthTypeClicked()
{
    if (loading_)
        return;
    TimeSpread->SetReDraw(false);
    widthType_ = SelectedWidthType();
    BuildHeader();
    TimeSpread->SetReDraw(true);
    // The width reaches the time line when the window closes, and is kept then.
}

void TimeLineForm::PickRangeDate(bool start)
{
    // A reference to the chosen end of the range: the picker starts from its value, and the
    // assignment below writes to the time line itself.
    double& date = start ? timeLine_.LineStart : timeLine_.LineEnd;
    const double picked = DateForm::Pick(this, date, 0, start ? QStringLiteral("開始日付") : QStringLiteral("終了日付"));
    if (picked == NoDate)
        return;
    // Both places need the date: the rebuild reads timeLine_, and StoreSettings later reads the
    // box.
    date = picked;
    (start ? Text1 : Text2)->setText(DateText(picked));
    RebuildTimeLine();
    NoteChange();
}

// Sets the range to the span of all items' readings, from the earliest first date to the latest
// last one. Items observed from 10 April to 30 June and from 1 May to 15 September give 10 April
// to 15 September.
void TimeLineForm::ObservationPeriodClicked()
{
    double earliest = NoDate;
    double latest = NoDate;
    for (int32_t i = 1; i <= timeLine_.ItemCount(); ++i) {
        double first = NoDate;
        double last = NoDate;
        timeLine_.GetTimeLineSE(i, true, first);
        timeLine_.GetTimeLineSE(i, false, last);
        // An item lacking either date takes no part, as NoDate must not enter the comparisons.
        if (first == NoDate || last == NoDate)
            continue;
        if (earliest == NoDate || earliest > first)
            earliest = first;
        if (latest == NoDate || latest < last)
            latest = last;
    }
    // Without a single dated item the present range stays.
    if (earliest == NoDate || latest == NoDate)
        return;
    timeLine_.LineStart = earliest;
    timeLine_.LineEnd = latest;
    Text1->setText(DateText(earliest));
    Text2->setText(DateText(latest));
    RebuildTimeLine();
    NoteChange();
}

// The picker edits its own copy and overwrites the time line's item list only on OK, so after a
// cancel there is nothing to redraw.
void TimeLineForm::SelectItemClicked()
{
    SelectItemForm picker(this);
    picker.SetData(QStringLiteral("選択"), timeLine_.ItemCol(), false);
    picker.exec();
    if (!picker.ExitOK)
        return;
    RebuildTimeLine();
    NoteChange();
}

void TimeLineForm::ExcelClicked()
{
    // The output receives timeLine_, so the choices on screen, the width above all, have to be
    // stored there first.
    StoreSettings();
    NoteChange();
    if (!TimeLineOutput::ExportTimeLineWorkbook) {
        NotYetAvailable::Tell(this, QStringLiteral("Excel出力"));
        return;
    }
    // Started once: a second click, or a close, waits for the output to end.
    if (exporting_)
        return;
    exporting_ = true;
    ComExcel->setEnabled(false);
    // The destructor lifts the lock however the output ends, an exception included; otherwise done
    // would go on refusing to close the window.
    struct Restore {
        TimeLineForm* form;
        ~Restore()
        {
            form->exporting_ = false;
            form->ComExcel->setEnabled(true);
        }
    } restore{this};
    TimeLineOutput::ExportTimeLineWorkbook(this, timeLine_);
}
