/*
 * Exercises the water-level store in memory, together with the rule for moving a borehole reading
 * along with its survey. Tests that need registered instruments use AddGauge, which adds a record
 * and its listed name so that one index serves both; tests of cell entry and clearing work on a
 * free-standing record. PointCount and Points are separate fields that have to agree, which is why
 * both are checked. The fixture empties records, hooks and window slots around each test, so
 * indexes and slot numbers start afresh.
 */
#include "RecordedMessageBoxes.h"
#include "WaterTestSupport.h"

#include "common/TypeModule.h"
#include "instruments/water/BoreholeWaterLevel.h"

#include <QWidget>

#include <memory>

namespace {

// Consecutive days, so the index of a date is its distance from the first: 45123.0 stands at index
// 123.
std::vector<double> Days(int count, double first = 45000.0)
{
    std::vector<double> dates;
    for (int i = 0; i < count; ++i)
        dates.push_back(first + i);
    return dates;
}

} // namespace

TEST_F(WaterStoreTest, FindsTheReadingAtADate)
{
    struct Case {
        const char* what;
        int count;
        double target;
        int32_t expected;
    };
    // The expected index is the target minus 45000, or -1 for no match. The offsets 0.5E-6 and
    // 2E-6 lie on either side of the date tolerance, and the counts 99 and 100 on either side of
    // the point where the search method is expected to change.
    const Case cases[] = {
        {"linear below 100", 99, 45097.0, 97},
        {"end probe at 100", 100, 45097.0, 97},
        {"bisection", 1000, 45500.0, 500},
        {"bisection, first half", 1000, 45123.0, 123},
        {"within the tolerance", 1000, 45500.0 + 0.5E-6, 500},
        {"outside the tolerance", 1000, 45500.0 + 2E-6, -1},
        {"between readings", 1000, 45500.5, -1},
        {"after the last", 1000, 47000.0, -1},
        {"absent date", 1000, NoDate, -1},
    };
    for (const Case& c : cases) {
        // Records and names are cleared together, otherwise each case would add another W1 behind
        // the previous one.
        WaterModule::WaterRecords.clear();
        OpenGenba.NameList[KindWater].clear();
        const int32_t index = AddGauge(QStringLiteral("W1"), Days(c.count));
        EXPECT_EQ(WaterModule::FindWaterPointAtDate(c.target, index), c.expected) << c.what;
    }
    EXPECT_EQ(WaterModule::FindWaterPointAtDate(45000.0, -1), -1);
    EXPECT_EQ(WaterModule::FindWaterPointAtDate(45000.0, 5), -1);
}

TEST_F(WaterStoreTest, DateSearchSkipsUndatedReadingsAndCopesWithDisorder)
{
    std::vector<double> dates = Days(1000);
    // Blanks indexes 0, 7, 14 and so on, the very first reading included. None of the dates looked
    // up below is a multiple of 7, but 498 stands right after the undated 497.
    for (size_t i = 0; i < dates.size(); i += 7)
        dates[i] = NoDate;
    const int32_t index = AddGauge(QStringLiteral("W1"), dates);
    for (int32_t i : {101, 250, 498, 500, 899})
        EXPECT_EQ(WaterModule::FindWaterPointAtDate(45000.0 + i, index), i) << i;

    // Readings out of date order are still found.
    std::vector<double> shuffled = Days(1000);
    // Index 300 now holds 45700.0 and index 700 holds 45300.0. A bisection that trusts the order
    // turns to the wrong half for both, so finding them takes a search that does not depend on it.
    std::swap(shuffled[300], shuffled[700]);
    const int32_t other = AddGauge(QStringLiteral("W2"), shuffled);
    EXPECT_EQ(WaterModule::FindWaterPointAtDate(45300.0, other), 700);
    EXPECT_EQ(WaterModule::FindWaterPointAtDate(45700.0, other), 300);
}

TEST_F(WaterStoreTest, DataTermSpansTheDatedReadingsInAnyOrder)
{
    // Neither end of the list holds the answer: the first reading is undated and the last one has
    // the earliest date, so the term needs a look at the whole list.
    const int32_t index = AddGauge(QStringLiteral("W1"), {NoDate, 45010.0, 45002.0, NoDate, 45020.0, 45001.0});
    double first = 0, last = 0;
    WaterModule::GetWaterDataTerm(index, first, last);
    EXPECT_EQ(first, 45001.0);
    EXPECT_EQ(last, 45020.0);

    const int32_t empty = AddGauge(QStringLiteral("W2"), {});
    // The variables still hold 45001.0 and 45020.0 from the call before, so this also shows that
    // an instrument without readings overwrites them with NoDate.
    WaterModule::GetWaterDataTerm(empty, first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_EQ(last, NoDate);
    // Six readings end at index 5, so 6 is the first index past the end.
    EXPECT_EQ(WaterModule::GetWaterPointDate(index, 6), NoDate);
    EXPECT_EQ(WaterModule::GetWaterPointDate(index, -1), NoDate);
}

TEST_F(WaterStoreTest, CellsGrowAndTrimTheReadings)
{
    // Rows count from 1, so row 1 is Points[0]. In the calls below, columns 1 and 3 reach the
    // date, 6 the value and 9 the remark.
    WaterGaugeRecord record;
    record.Header.PipeHeight = 0.5;
    record.Loaded = true;

    // A value typed as 3.20 is stored as 2.70 below a 0.50 pipe.
    WaterModule::SetWaterCell(record, 1, 6, 3.20);
    ASSERT_EQ(record.PointCount, 1);
    EXPECT_DOUBLE_EQ(record.Points[0].value, 2.70);
    // Level option 1 adds the pipe height back for display, 2.70 + 0.5 = 3.20, while option 0
    // shows the stored 2.70. MissingValue has to pass through unshifted, or it would no longer be
    // recognised as missing.
    EXPECT_DOUBLE_EQ(WaterModule::AdjustWaterLevel(1, record.Points[0].value, 0.5), 3.20);
    EXPECT_DOUBLE_EQ(WaterModule::AdjustWaterLevel(0, record.Points[0].value, 0.5), 2.70);
    EXPECT_EQ(WaterModule::AdjustWaterLevel(1, MissingValue, 0.5), MissingValue);

    // Three rows further down: the two between are cleared readings.
    WaterModule::SetWaterCell(record, 4, 1, 45000.0);
    ASSERT_EQ(record.PointCount, 4);
    EXPECT_TRUE(record.Points[1].IsBlank());
    EXPECT_TRUE(record.Points[2].IsBlank());
    EXPECT_EQ(record.Points[3].date, 45000.0);

    // An empty value below the readings changes nothing; other columns neither.
    WaterModule::SetWaterCell(record, 9, 9, QString());
    WaterModule::SetWaterCell(record, 4, 7, 12.0);
    EXPECT_EQ(record.PointCount, 4);

    WaterModule::SetWaterCell(record, 4, 9, QStringLiteral("晴"));
    EXPECT_EQ(record.Points[3].remark, QStringLiteral("晴"));
    WaterModule::SetWaterCell(record, 4, 9, QString());
    EXPECT_EQ(record.PointCount, 4); // the date still stands
    WaterModule::SetWaterCell(record, 4, 3, NoDate);
    EXPECT_EQ(record.PointCount, 1); // the blank rows before it go too

    // A missing value must be stored as it is, without taking off the pipe height. Only then does
    // row 1 count as blank, so that the last reading is trimmed and the list ends up empty.
    WaterModule::SetWaterCell(record, 1, 6, MissingValue);
    EXPECT_EQ(record.PointCount, 0);
    EXPECT_TRUE(record.Points.empty());
}

TEST_F(WaterStoreTest, SortedCellMovesTheNewReadingIntoDateOrder)
{
    WaterGaugeRecord record;
    record.Loaded = true;
    // The result is the index, from 0, at which the reading lands, and it can differ from the row
    // typed into. 45001.0 goes into row 3 but ends at 0, giving 45001, 45005, 45010; the second
    // 45005.0 then goes from row 4 to index 2. Later edits must use this index.
    EXPECT_EQ(WaterModule::SetWaterCellSorted(record, 1, 1, 45005.0), 0);
    EXPECT_EQ(WaterModule::SetWaterCellSorted(record, 2, 1, 45010.0), 1);
    EXPECT_EQ(WaterModule::SetWaterCellSorted(record, 3, 1, 45001.0), 0);
    EXPECT_EQ(WaterModule::SetWaterCellSorted(record, 4, 1, 45005.0), 2); // after its equal
    ASSERT_EQ(record.PointCount, 4);
    EXPECT_EQ(record.Points[0].date, 45001.0);
    EXPECT_EQ(record.Points[3].date, 45010.0);
}

TEST_F(WaterStoreTest, NamesAreAddedRemovedAndCheckedWithoutRegardToCase)
{
    WaterModule::NewWaterGauge(QStringLiteral("BH-1"));
    WaterModule::NewWaterGauge(QStringLiteral("BH-2"));
    WaterModule::NewWaterGauge(QStringLiteral("bh-1x"));
    ASSERT_EQ(WaterModule::WaterRecords.size(), 3u);
    EXPECT_EQ(OpenGenba.NameList[KindWater], (QStringList{"BH-1", "BH-2", "bh-1x"}));

    // True means that the name is already taken. The second argument is the row to leave out: seen
    // from row 2, "bh-1" clashes with "BH-1" in row 0, but row 0 does not clash with itself.
    EXPECT_TRUE(WaterModule::CheckWaterNameUnique(QStringLiteral("bh-1"), 2));
    EXPECT_EQ(messages, QStringList{QStringLiteral("この呼称はすでに存在するので使用できません。")});
    EXPECT_FALSE(WaterModule::CheckWaterNameUnique(QStringLiteral("bh-1"), 0));
    EXPECT_EQ(WaterModule::FindWaterGauge(QStringLiteral("bh-1"), true), -1); // lookups are exact

    // Removing a row moves the later ones down in both lists, so "bh-1x" goes from index 2 to 1
    // and an index kept from before is no longer valid.
    WaterModule::RemoveWaterRow(0);
    EXPECT_EQ(OpenGenba.NameList[KindWater], (QStringList{"BH-2", "bh-1x"}));
    EXPECT_EQ(WaterModule::FindWaterGauge(QStringLiteral("bh-1x"), true), 1);
    EXPECT_TRUE(WaterModule::RemoveWaterGauge(QStringLiteral("BH-2")));
    EXPECT_FALSE(WaterModule::RemoveWaterGauge(QStringLiteral("BH-2")));
    EXPECT_EQ(WaterModule::WaterRecords.size(), 1u);
    EXPECT_EQ(WaterModule::WaterRecords[0].Header.Name, QStringLiteral("bh-1x"));
}

TEST_F(WaterStoreTest, ClearKeepsTheLevelOptionAndDataSheetSettings)
{
    WaterGaugeRecord record = SampleWaterRecord();
    // Each of these fields gets a value of its own, so that what clearing keeps can be told from
    // what it resets.
    record.XmlHeader.TestCode = QStringLiteral("B1312");
    record.XmlWater.Decimals = 4;
    record.DataPath = QStringLiteral("x.wat");
    record.Revision = 3;
    WaterGaugeRecord copy;
    // The destination comes first. The copy is made before the clearing so that the last check can
    // show it keeps its readings.
    WaterModule::CopyWaterRecord(copy, record);
    EXPECT_EQ(copy.Points.size(), 2u);
    EXPECT_EQ(copy.Points[0].remark, QStringLiteral("水位"));

    WaterModule::ClearWaterRecord(record);
    EXPECT_EQ(record.PipeType, 1);
    EXPECT_EQ(record.XmlHeader.TestCode, QStringLiteral("B1312"));
    EXPECT_EQ(record.XmlWater.Decimals, 4);
    EXPECT_TRUE(record.Header.Name.isEmpty());
    EXPECT_EQ(record.PointCount, 0);
    EXPECT_TRUE(record.Points.empty());
    EXPECT_TRUE(record.DataPath.isEmpty());
    EXPECT_EQ(record.Revision, 0);
    EXPECT_EQ(copy.PointCount, 2); // the copy shares nothing
}

TEST_F(WaterStoreTest, MarkingModifiedFlagsTheRecordTheFiguresAndTheSite)
{
    const int32_t index = AddGauge(QStringLiteral("W1"), {45000.0});
    QString notified;
    // The hook refers to a local variable; TearDown empties it, so it is not kept beyond this
    // test.
    InstrumentHooks::SetRecalcNeedByKeiki = [&](int16_t kind, const QString& name) {
        EXPECT_EQ(kind, KindWater);
        notified = name;
    };
    // Reset after the instrument has been added, so that the flag checked below can only come from
    // MarkWaterModified.
    OpenGenba.Changed = false;
    WaterModule::MarkWaterModified(WaterModule::WaterRecords[size_t(index)]);
    EXPECT_TRUE(WaterModule::WaterRecords[size_t(index)].Unsaved);
    EXPECT_TRUE(WaterModule::WaterRecords[size_t(index)].WindowEdited);
    EXPECT_EQ(notified, QStringLiteral("W1"));
    EXPECT_TRUE(OpenGenba.Changed);
}

TEST_F(WaterStoreTest, EntryWindowsAreOnePerInstrumentInNumberedSlots)
{
    AddGauge(QStringLiteral("W1"), {});
    AddGauge(QStringLiteral("W2"), {});
    std::vector<std::unique_ptr<QWidget>> made;
    // The hook hands out plain pointers while the vector keeps ownership. The widgets therefore
    // outlive their slots, and the final check can still ask a closed one whether it is visible.
    WaterModule::CreateWaterWindowHook = [&](const QString&, int32_t) {
        made.push_back(std::make_unique<QWidget>());
        return made.back().get();
    };
    WaterModule::OpenWaterWindow(0);
    WaterModule::OpenWaterWindow(1);
    WaterModule::OpenWaterWindow(0); // brought to the front, not made again
    ASSERT_EQ(made.size(), 2u);
    // The fixture starts the table with one entry, number 0, so the windows are numbered from 1.
    // The Tag property carries the same number: the second window made has "2".
    EXPECT_EQ(WaterModule::FindWaterWindow(QStringLiteral("W1")), 1);
    EXPECT_EQ(WaterModule::FindWaterWindow(QStringLiteral("W2")), 2);
    EXPECT_EQ(WaterModule::FindWaterWindow(QStringLiteral("W3")), -1);
    EXPECT_EQ(made[1]->property("Tag").toString(), QStringLiteral("2"));

    WaterModule::FreeWaterWindow(1);
    EXPECT_EQ(WaterModule::FindWaterWindow(QStringLiteral("W1")), -1);
    // Slot 1 was just freed and is given out again first. Slot 2 still belongs to W2, so the next
    // allocation extends the table to 3.
    EXPECT_EQ(WaterModule::AllocWaterWindow(), 1);
    EXPECT_EQ(WaterModule::AllocWaterWindow(), 3);

    // Removing an instrument closes its window and frees the slot.
    EXPECT_TRUE(WaterModule::RemoveWaterGauge(QStringLiteral("W2")));
    EXPECT_EQ(WaterModule::FindWaterWindow(QStringLiteral("W2")), -1);
    EXPECT_FALSE(made[1]->isVisible());
}

// A survey's date change takes its borehole water reading along only where no
// other reading stands; a survey without a reading of its own moves freely.
TEST_F(WaterStoreTest, ABoreholeReadingMovesOnlyOntoAFreeDate)
{
    struct Case {
        const char* what;
        double from;
        double to;
        bool refused;
        std::vector<double> after;
    };
    // Each case starts from readings at 45000, 45001 and 45003. "past the others" also shows the
    // reordering, since the moved first reading ends up last. In the final case 45003 is taken,
    // yet the move is allowed because no reading stands at 45002 to be carried along.
    const Case cases[] = {
        {"onto another reading", 45001.0, 45003.0, true, {45000.0, 45001.0, 45003.0}},
        {"onto a free date", 45001.0, 45002.0, false, {45000.0, 45002.0, 45003.0}},
        {"past the others", 45000.0, 45010.0, false, {45001.0, 45003.0, 45010.0}},
        {"no reading of its own", 45002.0, 45003.0, false, {45000.0, 45001.0, 45003.0}},
    };
    for (const Case& c : cases) {
        WaterModule::WaterRecords.clear();
        OpenGenba.NameList[KindWater].clear();
        const int32_t index = AddGauge(QStringLiteral("B1"), {45000.0, 45001.0, 45003.0});
        WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(index)];
        // An empty text means that the move is allowed; otherwise it is the message that
        // MoveSurveyAt is expected to show below.
        const QString refusal = BoreholeWaterLevel::MoveRefusal(gauge, index, c.from, c.to, IntervalDay);
        EXPECT_EQ(refusal.isEmpty(), !c.refused) << c.what;
        // Only the first case is refused, so the date can be spelled out: 45003.0 is 2023/03/18.
        if (c.refused)
            EXPECT_EQ(refusal, QStringLiteral("2023/03/18 には孔内水位がすでに登録されているため、観測日を変更できません。"));
        // The survey moves only where its reading may follow.
        const RecordedMessageBoxes messages;
        QWidget owner;
        int surveyMoves = 0;
        // The callback stands for the survey's own move. It must run exactly once when the move is
        // allowed, even if no reading follows, and not at all when it is refused.
        EXPECT_EQ(BoreholeWaterLevel::MoveSurveyAt(owner, &gauge, QStringLiteral("B1"), c.from, c.to, IntervalDay,
                                                   [&surveyMoves] { ++surveyMoves; }),
                  !c.refused)
            << c.what;
        EXPECT_EQ(surveyMoves, c.refused ? 0 : 1) << c.what;
        // This is the recorder declared in the loop body, which hides the fixture's list of the
        // same name, so it holds the messages of the current case only.
        EXPECT_EQ(messages.Texts(), c.refused ? QStringList{refusal} : QStringList{}) << c.what;
        std::vector<double> dates;
        for (const ObservationPoint& p : gauge.Points)
            dates.push_back(p.date);
        EXPECT_EQ(dates, c.after) << c.what;
    }
}
