/*
 * Checks which periods of a year, month or day axis hold readings for the items of a time line,
 * and what happens to items that are gone or cannot be loaded. The fixture registers fake
 * instruments whose dates come from a hash in the test object, so no data files are needed. A test
 * puts instruments in place, adds rows to the time line or asks by kind and name, sets the axis,
 * and reads the flags or dates back. Setting the axis comes before asking for flags, because the
 * number of flags follows the number of periods.
 */
#include "EmptySiteTest.h"
#include "FakeKinds.h"

#include "common/OleDate.h"
#include "files/CTimeLine.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"

#include <QHash>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using ::FakeKinds::Table;

// Dereferences the result without a check, so the parts must form a date that FromParts accepts.
double Day(int year, int month, int day)
{
    return *OleDate::FromParts(year, month, day);
}

// KindGraph and KindPlane, which the tests also use, are not in this list and get no reading dates
// from the fixture.
constexpr int Kinds[] = {KindWater, KindInclino, KindRain, KindGps, KindFlowMeter};

// Stand-in instruments whose reading dates the test sets by name; the payload
// "UNREADABLE" makes the lookup that loads fail, as a damaged data file does.
class TimeLineReadingsTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ::FakeKinds::Install();
        for (int kind : Kinds) {
            KindDescriptor d = ::FakeKinds::Descriptor(kind);
            // The capture copies the old lookup before d.Find is replaced, so the new one calls
            // the fake lookup and not itself. An UNREADABLE item is still found when load is
            // false; with load true the answer becomes -1, as for an unknown name.
            d.Find = [kind, find = d.Find](const QString& name, bool load) {
                const int32_t slot = find(name, load);
                return slot >= 0 && load && Table(kind)[size_t(slot)].payload == "UNREADABLE" ? -1 : slot;
            };
            KindRegistry::Register(kind, std::move(d));
            GenbaModule::ItemFieldAccess access;
            // The hash is read when the callback runs, so Put can fill it after SetUp. A name that
            // is not in it gives an empty list of dates.
            access.ReadingDates = [this, kind](int32_t slot) { return dates.value(Table(kind).at(size_t(slot)).name); };
            GenbaModule::SetItemFieldAccess(kind, std::move(access));
        }
    }

    void TearDown() override
    {
        // The callbacks hold a pointer to this fixture, so they are cleared before it is
        // destroyed.
        for (int kind : Kinds)
            GenbaModule::SetItemFieldAccess(kind, {});
        ::FakeKinds::Uninstall();
        EmptySiteTest::TearDown();
    }

    // Creates the item through the registered descriptor, so kind must be registered. The dates
    // are kept by name alone: two kinds using one name would share their readings.
    void Put(int kind, const QString& name, std::vector<double> readings, const QByteArray& payload = {})
    {
        const int32_t slot = KindRegistry::Find(kind)->New(name);
        Table(kind)[size_t(slot)].payload = payload;
        dates.insert(name, std::move(readings));
    }

    QHash<QString, std::vector<double>> dates;
    CTimeLine timeLine;
};

// A small site: a water level with readings over two years, a rain gauge with
// one reading, an inclinometer surveyed twice in one month, a GPS station with
// none, and a graph sheet.
TEST_F(TimeLineReadingsTest, YearMonthAndDayCellsOfASmallSite)
{
    Put(KindWater, "W-1", {Day(2019, 12, 30), Day(2020, 1, 2), Day(2020, 3, 15), Day(2021, 1, 1)});
    Put(KindRain, "R-1", {Day(2020, 1, 3)});
    Put(KindInclino, "B-1", {Day(2020, 3, 1), Day(2020, 3, 31)});
    Put(KindGps, "G-1", {});
    for (auto [kind, name] : {std::pair{KindWater, "W-1"}, {KindRain, "R-1"}, {KindInclino, "B-1"},
                              {KindGps, "G-1"}, {KindGraph, "グラフ1"}})
        timeLine.AddNew(int16_t(kind), QString::fromUtf8(name));

    using Flags = std::vector<bool>;
    const bool o = true;
    const bool _ = false;
    struct Case {
        const char* unit;
        void (CTimeLine::*set)(double, int32_t);
        double start;
        int32_t count;
        QStringList labels;
        Flags rows[5];
    };
    // The rows follow the order in which the items were added. A flag covers the whole calendar
    // period: the month axis starts on 31 December, yet the reading of 30 December sets its first
    // flag. Starting on a 31st must not skip a short month either, so the labels run 12, 1, 2, 3.
    // The two March surveys of B-1 set a single flag.
    const Case cases[] = {
        {"years", &CTimeLine::SetTimeYear, Day(2019, 6, 1), 3, {"2019", "2020", "2021"},
         {{o, o, o}, {_, o, _}, {_, o, _}, {_, _, _}, {_, _, _}}},
        {"months", &CTimeLine::SetTimeMonth, Day(2019, 12, 31), 4, {"12", "1", "2", "3"},
         {{o, o, _, o}, {_, o, _, _}, {_, _, _, o}, {_, _, _, _}, {_, _, _, _}}},
        {"days", &CTimeLine::SetTimeDay, Day(2019, 12, 30), 5, {"30", "31", "1", "2", "3"},
         {{o, _, _, o, _}, {_, _, _, _, o}, {_, _, _, _, _}, {_, _, _, _, _}, {_, _, _, _, _}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        (timeLine.*c.set)(c.start, c.count);
        // LineStart keeps the date as given; it is not moved to the start of the year or month.
        EXPECT_EQ(timeLine.LineStart, c.start);
        ASSERT_EQ(timeLine.TimeNum(), c.count);
        QStringList labels;
        timeLine.GetTimeLineStr(labels);
        EXPECT_EQ(labels, c.labels);
        for (int32_t row = 1; row <= timeLine.ItemCount(); ++row) {
            Flags flags;
            // True means that the row could be answered, not that it has readings: G-1 and the
            // graph sheet return true with no flag set. The empty vector is sized by the call.
            EXPECT_TRUE(timeLine.GetTimeLine(row, flags)) << row;
            EXPECT_EQ(flags, c.rows[row - 1]) << row;
        }
    }
    // The days case ran last, so its axis is still set. The month labels below therefore belong to
    // 30 and 31 December and 1 to 3 January.
    EXPECT_EQ(timeLine.LineType, 2);
    QStringList months;
    timeLine.GetTimeLineStrEx(1, months);
    EXPECT_EQ(months, QStringList({"12", "12", "1", "1", "1"}));
}

TEST_F(TimeLineReadingsTest, FirstAndLastReadings)
{
    Put(KindWater, "W-1", {Day(2020, 1, 2), Day(2020, 3, 15), Day(2021, 1, 1)});
    Put(KindFlowMeter, "F-1", {Day(2022, 8, 8)});
    Put(KindGps, "G-1", {});
    Put(KindRain, "R-9", {Day(2020, 1, 1)}, "UNREADABLE");
    struct Case {
        int kind;
        const char* name;
        double first;
        double last;
    };
    const double kept = 12345;
    // The date passed in must stay untouched when there is nothing to report, which the value kept
    // makes visible. R-9 has a reading date, but its loading lookup fails. The last case asks for
    // an existing name under another kind, so a match by name alone would show.
    const Case cases[] = {
        {KindWater, "W-1", Day(2020, 1, 2), Day(2021, 1, 1)},
        {KindFlowMeter, "F-1", Day(2022, 8, 8), Day(2022, 8, 8)}, // one reading is first and last
        {KindGps, "G-1", kept, kept},
        {KindRain, "R-9", kept, kept},
        {KindWater, "gone", kept, kept},
        {KindGraph, "W-1", kept, kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double first = kept;
        double last = kept;
        timeLine.GetTimeLineSEEx(c.kind, QString::fromUtf8(c.name), true, first);
        timeLine.GetTimeLineSEEx(c.kind, QString::fromUtf8(c.name), false, last);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }

    timeLine.AddNew(KindFlowMeter, QStringLiteral("F-1"));
    double date = kept;
    // Rows count from 1, and false asks for the last reading.
    timeLine.GetTimeLineSE(1, false, date);
    EXPECT_EQ(date, Day(2022, 8, 8));
    date = kept;
    timeLine.GetTimeLineSE(2, false, date); // no such row
    EXPECT_EQ(date, kept);
}

// A row reused for an item that is gone must not show the periods of the
// item that filled it before.
TEST_F(TimeLineReadingsTest, ItemsThatAreGoneResetTheirFlags)
{
    Put(KindWater, "W-1", {Day(2020, 2, 1)});
    Put(KindRain, "R-9", {Day(2020, 2, 1)}, "UNREADABLE");
    // The axis covers January to March 2020, so the reading of 1 February sets the second of three
    // flags.
    timeLine.SetTimeMonth(Day(2020, 1, 1), 3);
    const std::vector<bool> none(3, false);

    std::vector<bool> flags;
    ASSERT_TRUE(timeLine.GetTimeLineEx(KindWater, QStringLiteral("W-1"), flags));
    EXPECT_EQ(flags, std::vector<bool>({false, true, false}));
    // flags still holds the result for W-1, so a lookup that failed without clearing it would
    // leave the second flag set.
    EXPECT_FALSE(timeLine.GetTimeLineEx(KindWater, QStringLiteral("gone"), flags));
    EXPECT_EQ(flags, none);

    flags.assign(3, true);
    EXPECT_FALSE(timeLine.GetTimeLineEx(KindRain, QStringLiteral("R-9"), flags));
    EXPECT_EQ(flags, none);
    flags.assign(3, true);
    // KindPlane succeeds with clear flags although no such item was put in place, unlike the
    // missing water level above.
    EXPECT_TRUE(timeLine.GetTimeLineEx(KindPlane, QStringLiteral("平面図"), flags));
    EXPECT_EQ(flags, none);
    flags.assign(3, true);
    EXPECT_FALSE(timeLine.GetTimeLine(7, flags)); // no such row
    EXPECT_EQ(flags, none);
}

TEST_F(TimeLineReadingsTest, ItemsByPositionAndTheListOfExistingOnes)
{
    // W-1 alone gets an instrument. W-2 is a row without one, so GetExistDataCol drops it, while
    // the graph row stays.
    Put(KindWater, "W-1", {});
    timeLine.AddNew(KindWater, QStringLiteral("W-1"));
    timeLine.AddNew(KindWater, QStringLiteral("W-2"));
    timeLine.AddNew(KindGraph, QStringLiteral("グラフ"));

    // Positions count from 1, so 0 and 4 are both outside the three rows and must leave the two
    // outputs as they were.
    int32_t kind = -7;
    QString name = QStringLiteral("kept");
    timeLine.GetItem(0, kind, name);
    timeLine.GetItem(4, kind, name);
    EXPECT_EQ(kind, -7);
    EXPECT_EQ(name, QStringLiteral("kept"));
    timeLine.GetItem(2, kind, name);
    EXPECT_EQ(kind, KindWater);
    EXPECT_EQ(name, QStringLiteral("W-2"));
    EXPECT_EQ(timeLine.Item(4), nullptr);
    EXPECT_EQ(&timeLine.ItemCol(), &std::as_const(timeLine).ItemCol());

    timeLine.GetExistDataCol();
    const std::vector<ItemRef> kept = {{KindWater, QStringLiteral("W-1")}, {KindGraph, QStringLiteral("グラフ")}};
    EXPECT_EQ(timeLine.ItemCol().Refs(), kept);
}

TEST_F(TimeLineReadingsTest, InitTimeLineEmptiesTheAxisAndTheItems)
{
    // Moves the axis, the width type and the items away from their reset values, so an
    // InitTimeLine that left one of them alone would show.
    timeLine.SetTimeDay(Day(2020, 1, 1), 10);
    timeLine.WidthType = 2;
    timeLine.AddNew(KindWater, QStringLiteral("W-1"));
    timeLine.InitTimeLine();
    EXPECT_EQ(timeLine.TimeNum(), 0);
    EXPECT_EQ(timeLine.LineType, 0);
    EXPECT_EQ(timeLine.WidthType, 0);
    EXPECT_EQ(timeLine.ItemCount(), 0);
    EXPECT_EQ(timeLine.LineEnd, OleDate::Today());
    EXPECT_EQ(timeLine.AxisDate(1), NoDate);
}

} // namespace
