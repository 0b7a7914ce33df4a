/*
 * Drives the time line window, TimeLineForm, through mouse clicks and key presses and compares its
 * grid with reading dates the tests made up. The fixture installs fake instrument kinds; a test
 * fills them with Put, lists the items with AddNew and sets unit, width and range with SetRange
 * before it builds a form. Form and test share the current CTimeLine and the OpenGenba.Changed
 * flag, so edits are checked there as well as on screen. Marks and HeaderRow reduce the grid to
 * short strings that can be compared in one line.
 */
#include "EmptySiteTest.h"
#include "FakeKinds.h"
#include "WindowDriving.h"

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/dates/DateForm.h"
#include "files/CTimeLine.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "platform/grid/SpreadGrid.h"
#include "site/SelectItemForm.h"
#include "site/TimeLineForm.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using ::FakeKinds::Table;

// A date as a day number, so adding 1 gives the next day. The parts must form a real calendar
// date, because the result is dereferenced unchecked.
double Day(int year, int month, int day)
{
    return *OleDate::FromParts(year, month, day);
}

// Marks compares cell backgrounds with these two colours exactly; a different shade in the grid
// turns up as '?' in the compared string.
const QColor Orange(255, 200, 32);
const QColor White(255, 255, 255);

// KindGraph is not listed, so a graph sheet on the time line gets no reading-date hook from SetUp.
constexpr int Kinds[] = {KindWater, KindInclino, KindRain, KindGps};

// Stand-in instruments whose reading dates the test sets by name; the payload
// "UNREADABLE" makes the lookup that loads fail, as a damaged data file does.
class TimeLineFormTest : public EmptySiteTest {
protected:
    // The fake kinds have to be installed before the loop, which takes their descriptors, wraps
    // the lookup and registers them again. The time line and the Changed flag are reset last, so a
    // test starts with both untouched by the setup.
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ::FakeKinds::Install();
        for (int kind : Kinds) {
            KindDescriptor d = ::FakeKinds::Descriptor(kind);
            // The init-capture copies the lookup before d.Find is overwritten, so the wrapper
            // calls the earlier function and not itself.
            d.Find = [kind, find = d.Find](const QString& name, bool load) {
                const int32_t slot = find(name, load);
                // A lookup that does not load still finds a damaged item: for an UNREADABLE record
                // in slot 2, load = false gives 2 and load = true gives -1. Testing slot first
                // keeps a negative slot from being used as an index.
                return slot >= 0 && load && Table(kind)[size_t(slot)].payload == "UNREADABLE" ? -1 : slot;
            };
            KindRegistry::Register(kind, std::move(d));
            GenbaModule::ItemFieldAccess access;
            // The dates are fetched by name when the hook runs, so items put after SetUp are seen
            // too. A name without an entry yields an empty vector, which means no readings.
            access.ReadingDates = [this, kind](int32_t slot) { return dates.value(Table(kind).at(size_t(slot)).name); };
            GenbaModule::SetItemFieldAccess(kind, std::move(access));
        }
        ProgramTimeLine::Replace();
        OpenGenba.Changed = false;
    }

    // The reading-date hooks are emptied first, as they hold a pointer to this fixture and would
    // otherwise outlive it. The base class is taken down last, mirroring SetUp.
    void TearDown() override
    {
        for (int kind : Kinds)
            GenbaModule::SetItemFieldAccess(kind, {});
        ::FakeKinds::Uninstall();
        ProgramTimeLine::Replace();
        EmptySiteTest::TearDown();
    }

    // Creates the record and stores its readings, but does not put the item on the time line; that
    // takes a separate AddNew. Readings are keyed by name alone, so a second Put with the same
    // name replaces the dates even when the kind differs.
    void Put(int kind, const QString& name, std::vector<double> readings, const QByteArray& payload = {})
    {
        const int32_t slot = KindRegistry::Find(kind)->New(name);
        Table(kind)[size_t(slot)].payload = payload;
        dates.insert(name, std::move(readings));
    }

    // A water level over two years, a GPS station read once, a rain gauge with
    // one reading, a graph sheet, an inclinometer surveyed twice in one month
    // and a GPS station without readings.
    void SmallSite()
    {
        // W-1 has readings on both sides of two year ends, which makes its marks differ between
        // the year, month and day axes.
        Put(KindWater, "W-1", {Day(2019, 12, 30), Day(2020, 1, 2), Day(2020, 3, 15), Day(2021, 1, 1)});
        Put(KindGps, "G-2", {Day(2020, 1, 1)});
        Put(KindRain, "R-1", {Day(2020, 1, 3)});
        Put(KindInclino, "B-1", {Day(2020, 3, 1), Day(2020, 3, 31)});
        Put(KindGps, "G-1", {});
        // This order is the row order the tests count on: W-1 is row 1, the graph sheet row 4, G-1
        // row 6. The first entry names std::pair so that the element type of the list can be
        // deduced.
        for (auto [kind, name] : {std::pair{KindWater, "W-1"}, {KindGps, "G-2"}, {KindRain, "R-1"},
                                  {KindGraph, "グラフ1"}, {KindInclino, "B-1"}, {KindGps, "G-1"}})
            TimeLine().AddNew(int16_t(kind), QString::fromUtf8(name));
    }
    // The item's data file cannot be read any more, as when it was damaged or removed.
    static void Spoil(int kind, const QString& name)
    {
        // The record keeps its slot and its dates; what changes is that the next lookup with load
        // fails. A name not in the table changes nothing.
        for (FakeKinds::Record& record : Table(kind))
            if (record.name == name)
                record.payload = "UNREADABLE";
    }

    static CTimeLine& TimeLine() { return ProgramTimeLine::Current(); }
    // Writes straight to the shared time line, so call it before building the form that should
    // open with these values. Unit 0 is years, 1 months and 2 days; width runs from 0, the
    // narrowest, to 2, the widest.
    static void SetRange(int32_t unit, int32_t width, double start, double end)
    {
        TimeLine().LineType = unit;
        TimeLine().WidthType = width;
        TimeLine().LineStart = start;
        TimeLine().LineEnd = end;
    }

    static SpreadGrid* Grid(TimeLineForm& form) { return Child<SpreadGrid>(form, QStringLiteral("TimeSpread")); }
    static QString Cell(TimeLineForm& form, int32_t col, int32_t row)
    {
        QString text;
        Grid(form)->GetText(col, row, text);
        return text;
    }
    static QColor Back(TimeLineForm& form, int32_t col, int32_t row)
    {
        const QTableView* view = Grid(form)->findChild<QTableView*>();
        // Grid rows and columns count from 1, those of the model from 0: the first time cell,
        // column 5 of row 1, is index(0, 4).
        return view->model()->index(row - 1, col - 1).data(Qt::BackgroundRole).value<QColor>();
    }
    // The time cells of a row: 'o' coloured, '.' white.
    static QString Marks(TimeLineForm& form, int32_t row)
    {
        QString marks;
        // Columns 1 to 4 hold the name, the kind and the first and last reading, so the time axis
        // begins at column 5 and the first character stands for that column.
        for (int32_t col = 5; col <= Grid(form)->MaxCols(); ++col) {
            const QColor back = Back(form, col, row);
            marks += back == Orange ? u'o' : back == White ? u'.' : u'?';
        }
        return marks;
    }
    // A header row as "text*span" cells from the first time column.
    static QStringList HeaderRow(TimeLineForm& form, int headerRow)
    {
        QStringList cells;
        SpreadGrid* grid = Grid(form);
        for (int32_t col = 5; col <= grid->MaxCols();) {
            int32_t first = 0;
            // The grid sets first to the left edge of the merged cell around col and returns its
            // width in columns.
            const int32_t span = grid->ColHeaderSpan(col, headerRow, &first);
            cells << grid->ColHeaderText(first, headerRow) + QStringLiteral("*") + QString::number(span);
            // Jumping over the whole span lists a merged cell once: a year of 7 months that starts
            // at column 5 is followed by column 12. The loop relies on spans of at least 1 to come
            // to an end.
            col = first + span;
        }
        return cells;
    }
    static void Click(TimeLineForm& form, const QString& name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, name), Qt::LeftButton);
    }
    static QString Box(TimeLineForm& form, const char* name)
    {
        return Child<QLineEdit>(form, QString::fromLatin1(name))->text();
    }

    // Reading dates by item name, filled by Put and read by the hooks that SetUp installs.
    QHash<QString, std::vector<double>> dates;
};

TEST_F(TimeLineFormTest, ASmallSiteByYearMonthAndDay)
{
    SmallSite();
    // Damaged from the start, so the time line holds seven items before the form is built and six
    // afterwards.
    Put(KindWater, "W-9", {Day(2020, 1, 1)}, "UNREADABLE");
    TimeLine().AddNew(KindWater, QStringLiteral("W-9"));
    // The range begins and ends in mid-year, yet 2019, 2020 and 2021 get one column each.
    SetRange(0, 2, Day(2019, 6, 1), Day(2021, 5, 31));
    TimeLineForm form;
    form.show();

    EXPECT_EQ(form.windowTitle(), QStringLiteral("タイムライン"));
    // The item that cannot be found is gone from the time line itself.
    ASSERT_EQ(TimeLine().ItemCount(), 6);
    SpreadGrid* grid = Grid(form);
    ASSERT_EQ(grid->MaxRows(), 6);
    EXPECT_EQ(grid->ColHeaderText(1, 0), QStringLiteral("名前"));
    EXPECT_EQ(grid->ColHeaderText(2, 0), QStringLiteral("データ種類"));
    EXPECT_EQ(grid->ColHeaderText(3, 0), QStringLiteral("観測期間"));
    // Asked from its second column, the heading still reports 2, which shows it is merged over the
    // start and end columns.
    EXPECT_EQ(grid->ColHeaderSpan(4, 0), 2);
    EXPECT_EQ(grid->ColHeaderText(3, 1), QStringLiteral("開始"));
    EXPECT_EQ(grid->ColHeaderText(4, 1), QStringLiteral("終了"));

    // Name, kind, first and last reading of every row; a single reading is
    // both; a sheet or an item without readings shows no dates.
    const QStringList rows[] = {
        {"W-1", "2019/12/30", "2021/01/01"}, {"G-2", "2020/01/01", "2020/01/01"}, {"R-1", "2020/01/03", "2020/01/03"},
        {"グラフ1", "", ""}, {"B-1", "2020/03/01", "2020/03/31"}, {"G-1", "", ""},
    };
    for (int32_t row = 1; row <= 6; ++row) {
        const QStringList& expected = rows[row - 1];
        EXPECT_EQ(Cell(form, 1, row), expected[0]) << row;
        EXPECT_EQ(Cell(form, 2, row), GenbaModule::GetKindName(TimeLine().Item(row)->Kind)) << row;
        EXPECT_EQ(Cell(form, 3, row), expected[1]) << row;
        EXPECT_EQ(Cell(form, 4, row), expected[2]) << row;
        EXPECT_EQ(Back(form, 1, row), QColor(225, 255, 255)) << row;
    }
    EXPECT_EQ(HeaderRow(form, 0), QStringList({"西暦*3"}));
    EXPECT_EQ(HeaderRow(form, 1), QStringList({"2019*1", "2020*1", "2021*1"}));
    // Several readings within one year colour one cell: B-1 was read twice in 2020 and shows
    // ".o.".
    const QStringList yearMarks{"ooo", ".o.", ".o.", "...", ".o.", "..."};
    for (int32_t row = 1; row <= 6; ++row)
        EXPECT_EQ(Marks(form, row), yearMarks[row - 1]) << row;

    // G-2 can no longer be read: its row keeps nothing of the row above it.
    Spoil(KindGps, QStringLiteral("G-2"));
    // Changing the unit looks the items up again. Row 2 stays in the grid but goes blank; the
    // damaged item drops out when the next form opens, further down.
    Click(form, QStringLiteral("optLineType_1"));
    EXPECT_EQ(HeaderRow(form, 0), QStringList({"2019年*7", "2020年*12", "2021年*5"}));
    EXPECT_EQ(HeaderRow(form, 1),
              QStringList({"6*1", "7*1", "8*1", "9*1", "10*1", "11*1", "12*1", "1*1", "2*1", "3*1", "4*1", "5*1",
                           "6*1", "7*1", "8*1", "9*1", "10*1", "11*1", "12*1", "1*1", "2*1", "3*1", "4*1", "5*1"}));
    // Position 0 is June 2019, so W-1 is marked at 6 (December 2019), 7 (January 2020), 9 (March
    // 2020) and 19 (January 2021). The two March surveys of B-1 share position 9.
    const QStringList monthMarks{"......oo.o.........o....", "........................", ".......o................",
                                 "........................", ".........o..............", "........................"};
    for (int32_t row = 1; row <= 6; ++row)
        EXPECT_EQ(Marks(form, row), monthMarks[row - 1]) << row;
    EXPECT_EQ(Cell(form, 3, 2), QString());
    EXPECT_EQ(Cell(form, 4, 2), QString());
    SaveShot(form, QStringLiteral("TimeLineForm"));

    // Days of the turn of the year 2020.
    SetRange(2, 2, Day(2019, 12, 30), Day(2020, 1, 3));
    TimeLineForm days;
    EXPECT_EQ(HeaderRow(days, 0), QStringList({"2019年12月*2", "2020年1月*3"}));
    EXPECT_EQ(HeaderRow(days, 1), QStringList({"30*1", "31*1", "1*1", "2*1", "3*1"}));
    const QStringList dayMarks{"o..o.", "....o", ".....", ".....", "....."};
    // G-2 is gone from this form, so R-1 has moved up to row 2. A wrong count has to stop the test
    // here, because the loop below reads rows 1 to 5.
    ASSERT_EQ(Grid(days)->MaxRows(), 5);
    for (int32_t row = 1; row <= 5; ++row)
        EXPECT_EQ(Marks(days, row), dayMarks[row - 1]) << row;
    SaveShot(days, QStringLiteral("TimeLineForm_days"));
}

TEST_F(TimeLineFormTest, HeadersByUnitAndWidth)
{
    struct Case {
        const char* name;
        int32_t unit, width;
        double start, end;
        QStringList upper, lower;
    };
    // The upper row groups months by year, or days by month; the width decides the lower row.
    // Narrow months merge into half-years and medium ones into quarters named by their first
    // month. Medium days form blocks of five starting at 1, 6, 11 and so on, the last one running
    // to the month's end: 26 to 31 January gives "26*6". Narrow days split at the 10th and 20th,
    // so 9 January to 12 February gives 2, 10, 11, 10 and 2 columns. An end before the start
    // leaves the start day alone.
    const Case cases[] = {
        {"month narrow", 1, 0, Day(2019, 11, 1), Day(2020, 2, 29), {"2019年*2", "2020年*2"}, {"下*2", "上*2"}},
        {"month medium", 1, 1, Day(2019, 11, 1), Day(2020, 4, 1), {"2019年*2", "2020年*4"},
         {"10*2", "1*3", "4*1"}},
        {"day medium", 2, 1, Day(2020, 1, 25), Day(2020, 2, 5), {"2020年1月*7", "2020年2月*5"},
         {"21*1", "26*6", "1*5"}},
        {"day narrow", 2, 0, Day(2020, 1, 9), Day(2020, 2, 12), {"2020年1月*23", "2020年2月*12"},
         {"上旬*2", "中旬*10", "下旬*11", "上旬*10", "中旬*2"}},
        {"end before start", 2, 2, Day(2020, 1, 9), Day(2020, 1, 2), {"2020年1月*1"}, {"9*1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRange(c.unit, c.width, c.start, c.end);
        TimeLineForm form;
        EXPECT_EQ(HeaderRow(form, 0), c.upper);
        EXPECT_EQ(HeaderRow(form, 1), c.lower);
        // This form is not shown, so isVisible would be false for any child. isHidden is true
        // because the bar was hidden explicitly.
        EXPECT_TRUE(Child<QProgressBar>(form, QStringLiteral("ProgressBar1"))->isHidden());
        // No item was added in this test, so the header is built from the range alone.
        EXPECT_EQ(Grid(form)->MaxRows(), 0);
    }
}

TEST_F(TimeLineFormTest, WidthOptionsFollowTheUnitAndRedoOnlyTheHeader)
{
    SmallSite();
    SetRange(1, 0, Day(2019, 12, 1), Day(2020, 3, 31));
    TimeLineForm form;
    form.show();
    // Four month columns from December to March: W-1 gives "oo.o" and B-1 gives "...o".
    const QString before = Marks(form, 1) + Marks(form, 5);
    EXPECT_EQ(before, QStringLiteral("oo.o...o"));
    // Model column 4 is grid column 5, the first time column.
    const int narrow = Grid(form)->findChild<QTableView*>()->columnWidth(4);

    Click(form, QStringLiteral("optWidthType_2"));
    EXPECT_EQ(HeaderRow(form, 1), QStringList({"12*1", "1*1", "2*1", "3*1"}));
    // A new width regroups the header and resizes the columns, while marks and dates must come
    // through unchanged.
    EXPECT_EQ(Marks(form, 1) + Marks(form, 5), before);
    EXPECT_EQ(Cell(form, 3, 1), QStringLiteral("2019/12/30"));
    EXPECT_GT(Grid(form)->findChild<QTableView*>()->columnWidth(4), narrow);

    Click(form, QStringLiteral("optLineType_0"));
    // Years have no width choice, so the options are disabled; the check at the end shows that the
    // width chosen earlier survives this detour.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Child<QRadioButton>(form, QStringLiteral("optWidthType_%1").arg(i))->isEnabled()) << i;
    Click(form, QStringLiteral("optLineType_2"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("optWidthType_%1").arg(i))->isEnabled()) << i;
    form.close();
    EXPECT_EQ(TimeLine().LineType, 2);
    EXPECT_EQ(TimeLine().WidthType, 2);
}

// Every kept edit marks the site changed, whichever way the window closes;
// looking and cancelling mark nothing.
TEST_F(TimeLineFormTest, KeptEditsMarkTheSiteChanged)
{
    SmallSite();
    using Steps = std::function<void(TimeLineForm&)>;
    // Builds a step that opens a calendar with one button and leaves it with another. The handler
    // is registered before the click, since it has to act on the dialog that this click opens.
    const auto calendar = [](const char* button, const char* answer) {
        return [button, answer](TimeLineForm& form) {
            OnNextModal<DateForm>([answer](DateForm& calendar) {
                // Monday the 13th of the month shown, January 2020.
                auto* view = Child<SpreadGrid>(calendar, QStringLiteral("DateSpread"))->findChild<QTableView*>();
                // The first row runs from 29 December to 4 January, Sunday first, so row 2, column
                // 1 of the model is the 13th.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(view->model()->index(2, 1)).center());
                QTest::mouseClick(Child<QPushButton>(calendar, QString::fromLatin1(answer)), Qt::LeftButton);
            });
            Click(form, QString::fromLatin1(button));
        };
    };
    struct Case {
        const char* name;
        Steps steps;
        bool changed;
    };
    const Case cases[] = {
        {"nothing, close button", [](TimeLineForm& form) { Click(form, QStringLiteral("ComClose")); }, false},
        {"unit, close button",
         [](TimeLineForm& form) {
             Click(form, QStringLiteral("optLineType_2"));
             Click(form, QStringLiteral("ComClose"));
         },
         true},
        {"width, close box",
         [](TimeLineForm& form) {
             Click(form, QStringLiteral("optWidthType_1"));
             form.close();
         },
         true},
        {"width, Escape",
         [](TimeLineForm& form) {
             Click(form, QStringLiteral("optWidthType_2"));
             QTest::keyClick(&form, Qt::Key_Escape);
         },
         true},
        {"start date kept", calendar("Command1", "ComOK"), true},
        {"end date cancelled", calendar("Command2", "ComCancel"), false},
        {"observation period", [](TimeLineForm& form) { Click(form, QStringLiteral("Command3")); }, true},
        {"items chosen",
         [](TimeLineForm& form) {
             OnNextModal<QDialog>([](QDialog& picker) {
                 ASSERT_NE(qobject_cast<SelectItemForm*>(&picker), nullptr);
                 EXPECT_EQ(picker.windowTitle(), QStringLiteral("選択"));
                 // These clicks empty the time line for good, which the check after the loop
                 // confirms. The case therefore has to stay last: the observation period before it
                 // needs items with readings.
                 QTest::mouseClick(Child<QPushButton>(picker, QStringLiteral("cmdDelSel")), Qt::LeftButton);
                 QTest::mouseClick(Child<QPushButton>(picker, QStringLiteral("cmdDel")), Qt::LeftButton);
                 QTest::mouseClick(Child<QPushButton>(picker, QStringLiteral("ComOK")), Qt::LeftButton);
             });
             Click(form, QStringLiteral("cmdSelectItem"));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Range and flag are set anew for each case, so that a click is a real change and not a
        // repeat of the previous case. The items are shared by the cases.
        SetRange(1, 0, Day(2020, 1, 15), Day(2020, 2, 15));
        OpenGenba.Changed = false;
        TimeLineForm form;
        // Building the form must not count as an edit.
        EXPECT_FALSE(OpenGenba.Changed);
        ExecWith(form, [&] {
            c.steps(form);
            // Some steps leave the window open. Closing it here ends the modal run and lets the
            // flag be checked after closing in every case.
            if (form.isVisible())
                form.close();
        });
        EXPECT_EQ(OpenGenba.Changed, c.changed);
    }
    EXPECT_EQ(TimeLine().ItemCount(), 0);
}

TEST_F(TimeLineFormTest, TheRangeComesFromTheCalendarOrTheObservationPeriod)
{
    SmallSite();
    SetRange(2, 2, Day(2024, 9, 15), Day(2024, 9, 20));
    TimeLineForm form;
    ExecWith(form, [&] {
        OnNextModal<DateForm>([](DateForm& calendar) {
            EXPECT_EQ(calendar.windowTitle(), QStringLiteral("開始日付"));
            EXPECT_EQ(calendar.InpMode, 0);
            // September 2024 opens with 25 to 31 August; the 9th is on the third row.
            auto* view = Child<SpreadGrid>(calendar, QStringLiteral("DateSpread"))->findChild<QTableView*>();
            // 1 September 2024 is a Sunday and still the grid starts a week earlier, so its rows
            // begin on 25 August, 1 September and 8 September; column 1 of the third is Monday the
            // 9th.
            const QPoint ninth = view->visualRect(view->model()->index(2, 1)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ninth);
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        Click(form, QStringLiteral("Command1"));
        EXPECT_EQ(TimeLine().LineStart, Day(2024, 9, 9));
        EXPECT_EQ(Box(form, "Text1"), QStringLiteral("2024/09/09"));
        // Four fixed columns and the days from 9 to 20 September, both ends included.
        EXPECT_EQ(Grid(form)->MaxCols(), 4 + 12);

        OnNextModal<DateForm>([](DateForm& calendar) {
            EXPECT_EQ(calendar.windowTitle(), QStringLiteral("終了日付"));
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComCancel")), Qt::LeftButton);
        });
        Click(form, QStringLiteral("Command2"));
        EXPECT_EQ(TimeLine().LineEnd, Day(2024, 9, 20));
        EXPECT_EQ(Grid(form)->MaxCols(), 4 + 12);

        // From the first reading of all items to the last of all.
        Click(form, QStringLiteral("Command3"));
        EXPECT_EQ(Box(form, "Text1"), QStringLiteral("2019/12/30"));
        EXPECT_EQ(Box(form, "Text2"), QStringLiteral("2021/01/01"));
        // 2 days of 2019, 366 of the leap year 2020 and 1 of 2021 make 369 columns.
        EXPECT_EQ(Grid(form)->MaxCols(), 4 + 369);
        form.close();
    });
    EXPECT_EQ(TimeLine().LineStart, Day(2019, 12, 30));
    EXPECT_EQ(TimeLine().LineEnd, Day(2021, 1, 1));

    // Items without readings leave the range alone.
    TimeLine().RemoveItemAll();
    // SmallSite put G-1 with an empty list of readings, and the graph sheet has none, so there is
    // no first or last date to take.
    TimeLine().AddNew(KindGps, QStringLiteral("G-1"));
    TimeLine().AddNew(KindGraph, QStringLiteral("グラフ1"));
    TimeLineForm empty;
    empty.show();
    Click(empty, QStringLiteral("Command3"));
    EXPECT_EQ(Box(empty, "Text1"), QStringLiteral("2019/12/30"));
    EXPECT_EQ(Box(empty, "Text2"), QStringLiteral("2021/01/01"));
}

TEST_F(TimeLineFormTest, ExcelOutputStoresTheSettingsAndSaysItIsNotAvailableYet)
{
    SetRange(1, 0, Day(2020, 1, 1), Day(2020, 3, 1));
    TimeLineForm form;
    form.show();
    // The width goes from 0 to 1, an edit that must have reached the time line by the time the
    // output command returns, with the window still open.
    Click(form, QStringLiteral("optWidthType_1"));
    Click(form, QStringLiteral("ComExcel"));
    EXPECT_EQ(messages, QStringList({"Excel出力はまだ利用できません。"}));
    EXPECT_EQ(boxes.front().icon, MessageBoxes::Icon::Information);
    EXPECT_EQ(TimeLine().WidthType, 1);
    EXPECT_TRUE(OpenGenba.Changed);

    CTimeLine* exported = nullptr;
    // With an exporter set, the command hands over the current time line itself, which the address
    // comparison proves, and shows no further message.
    TimeLineOutput::ExportTimeLineWorkbook = [&](QWidget*, CTimeLine& timeLine) { exported = &timeLine; };
    Click(form, QStringLiteral("ComExcel"));
    // The lambda refers to a local variable of this test, so it must not stay installed after the
    // test ends.
    TimeLineOutput::ExportTimeLineWorkbook = {};
    EXPECT_EQ(exported, &TimeLine());
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(TimeLineFormTest, UnitsAndWidthsNoOptionShowReadAsYearsNarrow)
{
    // Both values lie outside 0 to 2. Building the form already writes the corrected 0 back to the
    // time line, with no click or close needed.
    SetRange(7, -3, Day(2020, 1, 1), Day(2021, 1, 1));
    TimeLineForm form;
    EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("optLineType_0"))->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("optWidthType_0"))->isChecked());
    EXPECT_EQ(HeaderRow(form, 1), QStringList({"2020*1", "2021*1"}));
    EXPECT_EQ(TimeLine().LineType, 0);
    EXPECT_EQ(TimeLine().WidthType, 0);
}

// Opening must stay quick for a long day axis; the bound only catches a gross
// regression under the sanitizers.
TEST_F(TimeLineFormTest, FiftyItemsOverTenYearsOfDaysOpenQuickly)
{
    std::vector<double> readings;
    // A reading on every third day, at offsets 0, 3, 6 up to 3648, which gives the pattern
    // "o..o..o".
    for (int day = 0; day < 3650; day += 3)
        readings.push_back(Day(2010, 1, 1) + day);
    for (int i = 1; i <= 50; ++i) {
        const QString name = QStringLiteral("W-%1").arg(i);
        Put(KindWater, name, readings);
        TimeLine().AddNew(KindWater, name);
    }
    // Both ends count, so an end 3649 days after the start makes 3650 columns.
    SetRange(2, 0, Day(2010, 1, 1), Day(2010, 1, 1) + 3649);
    QElapsedTimer clock;
    clock.start();
    TimeLineForm form;
    form.show();
    // Handles the pending events, painting among them, so that the measured time covers more than
    // construction.
    QApplication::processEvents();
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(Grid(form)->MaxCols(), 4 + 3650);
    EXPECT_EQ(Grid(form)->MaxRows(), 50);
    EXPECT_EQ(Marks(form, 50).left(7), QStringLiteral("o..o..o"));
    SaveShot(form, QStringLiteral("TimeLineForm_long"));
    form.close();

    // More days than the axis holds: 11000 columns from the start; the end box keeps the date.
    SetRange(2, 0, Day(2000, 1, 1), Day(2040, 12, 31));
    TimeLine().RemoveItemAll();
    TimeLineForm longest;
    EXPECT_EQ(Grid(longest)->MaxCols(), 4 + 11000);
    EXPECT_EQ(Box(longest, "Text2"), QStringLiteral("2040/12/31"));
}

} // namespace
