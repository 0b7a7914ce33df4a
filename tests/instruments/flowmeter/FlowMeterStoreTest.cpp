/*
 * Exercises the flow meter table in memory: adding, removing, copying and resizing rows, searching
 * readings by date, and handing out window slots. Rows and the site's name list run in parallel,
 * with one blank spare row behind the last flow meter, and the readings of a row end in a spare of
 * their own. The tests change the table through the module's functions and then look at both
 * sides, since an index is valid for the two only while they stay in step. Windows are replaced by
 * plain widgets made in a hook.
 */
#include "FlowMeterFixture.h"

#include "common/Values.h"

#include <QWidget>

#include <memory>

namespace {

using namespace FlowMeterModule;

class FlowMeterStoreTest : public FlowMeterFixture {};

TEST_F(FlowMeterStoreTest, NewAndRemoveKeepTheNamesTheTableAndItsSpareInStep)
{
    const int32_t a = NewFlowMeterGauge(QStringLiteral("A"));
    const int32_t b = NewFlowMeterGauge(QStringLiteral("B"));
    const int32_t c = NewFlowMeterGauge(QStringLiteral("C"));
    EXPECT_EQ((std::vector<int32_t>{a, b, c}), (std::vector<int32_t>{0, 1, 2}));
    ASSERT_EQ(FlowMeterTable.size(), 4u);
    EXPECT_EQ(Entry(1).Header.Name, QStringLiteral("B"));
    EXPECT_EQ(Entry(1).Header.FlowMeterUnit, QStringLiteral("L/min"));
    EXPECT_FALSE(Entry(1).IsPending());
    // An odd count marks C's record, so the checks after the removal can tell that the whole
    // record moved up and not just its name.
    Entry(2).PointCount = 7;

    RemoveFlowMeterRow(1);
    EXPECT_EQ(OpenGenba.NameList[KindFlowMeter], (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    ASSERT_EQ(FlowMeterTable.size(), 3u);
    EXPECT_EQ(Entry(1).Header.Name, QStringLiteral("C"));
    EXPECT_EQ(Entry(1).PointCount, 7);
    // Row 2 held C before; it is the spare now and must be blank, or C would exist twice.
    EXPECT_EQ(Entry(2).Header.Name, QString());

    EXPECT_TRUE(RemoveFlowMeterGauge(QStringLiteral("A")));
    EXPECT_FALSE(RemoveFlowMeterGauge(QStringLiteral("nobody")));
    EXPECT_TRUE(RemoveFlowMeterGauge(QStringLiteral("C")));
    EXPECT_TRUE(OpenGenba.NameList[KindFlowMeter].isEmpty());
    ASSERT_EQ(FlowMeterTable.size(), 1u) << "only the cleared spare is left";
    EXPECT_EQ(Entry(0).Header.Name, QString());
    EXPECT_EQ(Entry(0).PointCount, 0);
    // Row 0 is the spare at this point, and removing it would leave the table without one.
    RemoveFlowMeterRow(0); // nothing left to remove
    EXPECT_EQ(FlowMeterTable.size(), 1u);
}

TEST_F(FlowMeterStoreTest, LookupIsExactButTheUniquenessCheckIgnoresCase)
{
    NewFlowMeterGauge(QStringLiteral("Flow-a"));
    NewFlowMeterGauge(QStringLiteral("Other"));
    EXPECT_EQ(FindFlowMeterGauge(QStringLiteral("Other"), true), 1);
    EXPECT_EQ(FindFlowMeterGauge(QStringLiteral("FLOW-A"), false), -1);

    // True means that the name is taken, and a message has been shown. The second argument is the
    // row to leave out of the comparison, -1 for a new flow meter.
    EXPECT_TRUE(CheckFlowMeterNameUnique(QStringLiteral("FLOW-A"), -1));
    EXPECT_EQ(messages, QStringList{QStringLiteral("この呼称はすでに存在するので使用できません。")});
    messages.clear();
    EXPECT_FALSE(CheckFlowMeterNameUnique(QStringLiteral("flow-A"), 0)) << "its own name";
    EXPECT_FALSE(CheckFlowMeterNameUnique(QStringLiteral("New"), -1));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FlowMeterStoreTest, CopiesShareNothingAndMarkingFlagsTheFiguresAndTheSite)
{
    const int32_t index = AddWithDates(QStringLiteral("F"), {45000, 45001});
    FlowMeterGaugeRecord copy;
    CopyFlowMeterRecord(copy, Entry(index));
    // Changed after the copy was made: if the two shared their readings, the new remark would show
    // up in the copy.
    Entry(index).Points[0].remark = QStringLiteral("changed");
    EXPECT_EQ(copy.Points[0].remark, QString());
    EXPECT_EQ(copy.PointCount, 2);

    std::vector<std::pair<int, QString>> flagged;
    // The hook holds a reference to the local `flagged`, so it must not be called once this test
    // has returned.
    InstrumentHooks::SetRecalcNeedByKeiki = [&](int16_t kind, const QString& name) {
        flagged.emplace_back(kind, name);
    };
    OpenGenba.Changed = false;
    MarkFlowMeterModified(Entry(index));
    EXPECT_TRUE(Entry(index).Modified);
    EXPECT_TRUE(Entry(index).ChangedInWindow);
    EXPECT_TRUE(OpenGenba.Changed);
    // One call with kind and name: 17 is the kind that the golden record carries as well.
    EXPECT_EQ(flagged, (std::vector<std::pair<int, QString>>{{17, QStringLiteral("F")}}));
}

TEST_F(FlowMeterStoreTest, ResizingGrowsWithEmptyReadingsOrTrimsTheEmptyTail)
{
    FlowMeterGaugeRecord record;
    ClearFlowMeterRecord(record);
    ResizeFlowMeterPoints(record, 5);
    EXPECT_EQ(record.PointCount, 5);
    ASSERT_EQ(record.Points.size(), 6u);
    record.Points[0].date = 45000;
    record.Points[1].remark = QStringLiteral("only a remark");
    // The 3 is not the new size. Since it lies within the five readings, blank ones are cut from
    // the end: 4, 3 and 2 go, and reading 1 stops the trimming.
    ResizeFlowMeterPoints(record, 3); // a row inside the readings only trims
    EXPECT_EQ(record.PointCount, 2) << "a remark alone keeps a reading";
    ASSERT_EQ(record.Points.size(), 3u);
    EXPECT_TRUE(record.Points[2].IsBlank());

    // Growing from 2 to 4 adds blank readings behind the existing ones, which keep their contents.
    ResizeFlowMeterPoints(record, 4);
    EXPECT_EQ(record.PointCount, 4);
    EXPECT_EQ(record.Points[0].date, 45000);
    record.Points[0].Clear();
    record.Points[1].Clear();
    // With both filled readings cleared, trimming runs down to nothing and takes the spare along.
    // The second call must cope with the empty list.
    ResizeFlowMeterPoints(record, 0);
    EXPECT_EQ(record.PointCount, 0);
    EXPECT_TRUE(record.Points.empty());
    ResizeFlowMeterPoints(record, 0);
    EXPECT_EQ(record.PointCount, 0);
}

// Dates 40000, 40001, ... for `n` readings, `blankHead` and `blankTail` of
// them at the ends without a date.
std::vector<double> Series(int n, int blankHead = 0, int blankTail = 0)
{
    std::vector<double> dates;
    // A date depends on its position even beside blanks: Series(5, 1, 1) gives NoDate, 40001,
    // 40002, 40003, NoDate.
    for (int i = 0; i < n; ++i)
        dates.push_back(i < blankHead || i >= n - blankTail ? NoDate : 40000.0 + i);
    return dates;
}

TEST_F(FlowMeterStoreTest, TheDateSearchFindsEveryDatedReadingAndNothingBetween)
{
    struct Case {
        const char* what;
        std::vector<double> dates;
    };
    std::vector<double> holes = Series(1000);
    // Blanks readings 300, 303 and so on up to 699, so a search that lands in the middle often
    // meets a reading it cannot compare.
    for (int i = 300; i < 700; i += 3)
        holes[size_t(i)] = NoDate;
    // 99 and 100 lie on either side of the change from scanning to searching. Series(400, 80, 90)
    // leaves dates at positions 80 to 309.
    const std::vector<Case> cases = {
        {"99, scanned", Series(99)},
        {"100, probed at the ends", Series(100)},
        {"1000", Series(1000)},
        {"blank dates at both ends", Series(400, 80, 90)},
        {"blank dates inside", holes},
        {"all blank", Series(150, 150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t index = AddWithDates(QString::fromLatin1(c.what), c.dates);
        for (size_t i = 0; i < c.dates.size(); ++i) {
            if (c.dates[i] == NoDate)
                continue;
            ASSERT_EQ(FindFlowMeterPointAtDate(c.dates[i], index), int32_t(i));
            // Dates are whole days here, so half a day later lies between two readings and must
            // not be rounded to a neighbour.
            ASSERT_EQ(FindFlowMeterPointAtDate(c.dates[i] + 0.5, index), -1);
        }
        // Several series do contain NoDate, yet searching for it must not return a blank reading.
        EXPECT_EQ(FindFlowMeterPointAtDate(NoDate, index), -1);
        EXPECT_EQ(FindFlowMeterPointAtDate(39999, index), -1);
    }
    EXPECT_EQ(FindFlowMeterPointAtDate(40000, -1), -1);
    EXPECT_EQ(FindFlowMeterPointAtDate(40000, 99), -1);
}

TEST_F(FlowMeterStoreTest, TheDateSearchEndsOnReadingsOutOfOrder)
{
    // Up to 99 readings are scanned, so order does not matter; longer series
    // are searched in order and must still come to an end.
    std::vector<double> shortSeries = Series(99);
    // 40010 moves from position 10 to position 90, which a scan still finds.
    std::swap(shortSeries[10], shortSeries[90]);
    const int32_t shortIndex = AddWithDates(QStringLiteral("short"), shortSeries);
    EXPECT_EQ(FindFlowMeterPointAtDate(40010, shortIndex), 90);

    std::vector<double> reversed = Series(500);
    std::reverse(reversed.begin(), reversed.end());
    const int32_t index = AddWithDates(QStringLiteral("reversed"), reversed);
    EXPECT_EQ(FindFlowMeterPointAtDate(40499, index), 0) << "the end probes still see it";
    // In the reversed series a date may be missed. What counts is that each search ends and that a
    // returned position really holds the date.
    for (double date = 40000; date < 40500; date += 1) {
        const int32_t found = FindFlowMeterPointAtDate(date, index);
        EXPECT_TRUE(found == -1 || reversed[size_t(found)] == date);
    }
}

TEST_F(FlowMeterStoreTest, TheDataTermSpansTheDatedReadings)
{
    // The earliest and latest dates stand in the middle and out of order, so taking the ends of
    // the list would give the wrong term.
    const int32_t index = AddWithDates(QStringLiteral("F"), {NoDate, 45003, 45001, NoDate, 45002});
    double first = 0;
    double last = 0;
    GetFlowMeterDataTerm(index, first, last);
    EXPECT_EQ(first, 45001);
    EXPECT_EQ(last, 45003);
    EXPECT_EQ(GetFlowMeterPointDate(index, 1), 45003);
    // With five readings, 5 is the spare and 6 lies beyond the list.
    for (int32_t reading : {-1, 5, 6})
        EXPECT_EQ(GetFlowMeterPointDate(index, reading), NoDate);

    const int32_t undated = AddWithDates(QStringLiteral("G"), {NoDate, NoDate});
    for (int32_t i : {undated, -1, 7}) {
        first = last = 0;
        GetFlowMeterDataTerm(i, first, last);
        EXPECT_EQ(first, NoDate);
        EXPECT_EQ(last, NoDate);
    }
}

TEST_F(FlowMeterStoreTest, TheWindowPoolReusesFreedSlotsAndGrowsWhenFull)
{
    // Slots count from 1.
    EXPECT_EQ(AllocFlowMeterWindow(), 1);
    FreeFlowMeterWindow(1);
    EXPECT_EQ(AllocFlowMeterWindow(), 1) << "the only window closed";
    EXPECT_EQ(AllocFlowMeterWindow(), 2);
    EXPECT_EQ(AllocFlowMeterWindow(), 3) << "two windows open";
    // Slots 1 and 3 stay in use, so the gap at 2 is filled before the pool grows.
    FreeFlowMeterWindow(2);
    EXPECT_EQ(AllocFlowMeterWindow(), 2);
}

TEST_F(FlowMeterStoreTest, OpeningAWindowTwiceBringsTheFirstOneBackAndRemovalClosesIt)
{
    // Owns the widgets; the hook hands out bare pointers. The test can therefore still ask a
    // window about its visibility after the removal below.
    std::vector<std::unique_ptr<QWidget>> made;
    WindowHooks.Create = [&](const QString& name, int32_t slot) {
        made.push_back(std::make_unique<QWidget>());
        made.back()->setObjectName(name);
        made.back()->setProperty("slot", slot);
        return made.back().get();
    };
    WindowHooks.InfoName = [](const QWidget& window) { return window.objectName(); };
    NewFlowMeterGauge(QStringLiteral("A"));
    NewFlowMeterGauge(QStringLiteral("B"));

    // Row 1, B, gets slot 1 and row 0, A, slot 2. The third call finds B's window open, and row 5
    // does not exist, so two widgets are made in all.
    OpenFlowMeterWindow(1);
    OpenFlowMeterWindow(0);
    OpenFlowMeterWindow(1);
    OpenFlowMeterWindow(5);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(FindFlowMeterWindow(QStringLiteral("B")), 1);
    EXPECT_EQ(FindFlowMeterWindow(QStringLiteral("A")), 2);
    EXPECT_EQ(made[1]->property("slot").toInt(), 2);
    EXPECT_TRUE(made[0]->isVisible());

    RemoveFlowMeterGauge(QStringLiteral("B"));
    EXPECT_FALSE(made[0]->isVisible());
    EXPECT_EQ(OpenGenba.NameList[KindFlowMeter], QStringList{QStringLiteral("A")});
}

} // namespace
