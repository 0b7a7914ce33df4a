/*
 * These tests build gauges in memory with AddGauge and exercise the InclinoModule functions that
 * search, resize, copy, add, delete and clear their surveys, then the name checks, gauge removal
 * and window slots. Gauges live in InclinoRecords and their names in OpenGenba.NameList under the
 * same index, so a test that rebuilds its gauge in a loop clears both. Message boxes and calls to
 * other instruments are observed through messages, boxes, answer and the hooks. Expected results
 * are mostly indexes, with -1 for nothing found.
 */
#include "InclinoTestSupport.h"

#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"

#include <QWidget>

#include <memory>

namespace {

// Dates run one whole day apart, so survey s carries start + s and a search result can be
// predicted from the date alone.
std::vector<double> DailyDates(int count, double start = 45000.0)
{
    std::vector<double> dates;
    for (int i = 0; i < count; ++i)
        dates.push_back(start + i);
    return dates;
}

} // namespace

TEST_F(InclinoStoreTest, FindSurveyAtDateFindsEveryDateByScanProbesAndBisection)
{
    // Every date is looked up at three list lengths, so first, last and middle positions are
    // covered for short and long lists alike.
    for (int count : {5, 100, 1000}) {
        SCOPED_TRACE(count);
        InclinoModule::InclinoRecords.clear();
        OpenGenba.NameList[KindInclino].clear();
        const int32_t index = AddGauge(QStringLiteral("B1"), DailyDates(count));
        for (int s = 0; s < count; ++s)
            ASSERT_EQ(InclinoModule::FindSurveyAtDate(45000.0 + s, index), s);
        // The match is tight: 1E-9 of a day beside a stored date is already a miss, whereas
        // FindNearestSurvey still accepts 5E-9.
        EXPECT_EQ(InclinoModule::FindSurveyAtDate(45000.0 + count / 2 + 1E-9, index), -1);
        EXPECT_EQ(InclinoModule::FindSurveyAtDate(NoDate, index), -1);
        // Gauge indexes below and beyond the list give -1 instead of reaching into the records.
        EXPECT_EQ(InclinoModule::FindSurveyAtDate(45000.0, -1), -1);
        EXPECT_EQ(InclinoModule::FindSurveyAtDate(45000.0, 7), -1);
    }
}

TEST_F(InclinoStoreTest, DateSearchesSkipUndatedSurveysAndSurviveUnsortedOnes)
{
    std::vector<double> dates = DailyDates(300);
    // The other surveys keep their positions, so index 150 still holds 45150. The first dated
    // survey is number 3 at 45003, which is why a search from 45001 onwards gives 3 and a search
    // backwards gives -1.
    dates[0] = dates[1] = dates[2] = NoDate;
    const int32_t index = AddGauge(QStringLiteral("B1"), dates);
    EXPECT_EQ(InclinoModule::FindSurveyAtDate(45150.0, index), 150);
    EXPECT_EQ(InclinoModule::FindNearestSurvey(index, 45001.0, false), 3);
    EXPECT_EQ(InclinoModule::FindNearestSurvey(index, 45001.0, true), -1);

    // A file may hold surveys out of order: the date is still found.
    std::swap(Record(index).Surveys[100].SurveyDate, Record(index).Surveys[200].SurveyDate);
    EXPECT_EQ(InclinoModule::FindSurveyAtDate(45100.0, index), 200);
    EXPECT_EQ(InclinoModule::FindSurveyAtDate(45200.0, index), 100);

    // All undated: nothing is found and nothing loops.
    for (InclinoSurvey& survey : Record(index).Surveys)
        survey.SurveyDate = NoDate;
    EXPECT_EQ(InclinoModule::FindSurveyAtDate(45150.0, index), -1);
    EXPECT_EQ(InclinoModule::FindNearestSurvey(index, 45150.0, true), -1);
}

TEST_F(InclinoStoreTest, FindNearestSurveyHonoursItsToleranceAndEnds)
{
    const int32_t index = AddGauge(QStringLiteral("B1"), {45000.0, 45010.0, 45020.0});
    // With onOrBefore false the search goes to the date or later, with true to the date or
    // earlier. Within the tolerance a survey counts as on the date: 45010 + 5E-9 searched forwards
    // still gives 1, not 2. 45011 searched forwards gives 2, and 45009 backwards gives 0.
    struct Case {
        double date;
        bool onOrBefore;
        int32_t expected;
    } cases[] = {
        {45010.0 + 5E-9, false, 1}, {45010.0 - 5E-9, true, 1}, {45009.0, true, 0},  {45011.0, false, 2},
        {44999.0, true, -1},        {45021.0, false, -1},      {45021.0, true, 2},  {44999.0, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InclinoModule::FindNearestSurvey(index, c.date, c.onOrBefore), c.expected)
            << c.date << ' ' << c.onOrBefore;
}

TEST_F(InclinoStoreTest, FindDepthRowMatchesWithinHalfACentimetre)
{
    const int32_t index = AddGauge(QStringLiteral("B1"), {45000.0}, 10.0);
    InclinoSurvey& survey = Record(index).Surveys[0];
    InclinoModule::ResizeSurveyRows(survey, 3);
    // Rows 0 and 2 now share the depth 10.0, and the search returns the first of them. 10.004 is
    // 0.004 away and matches, 10.006 is 0.006 away and does not.
    survey.Depth[2] = 10.0;
    EXPECT_EQ(InclinoModule::FindDepthRow(10.004, index, 0), 0);
    EXPECT_EQ(InclinoModule::FindDepthRow(10.006, index, 0), -1);
    EXPECT_EQ(InclinoModule::FindDepthRow(MissingValue, index, 0), -1); // row 1 has a missing depth
    EXPECT_EQ(InclinoModule::FindDepthRow(10.0, -1, 0), -1);
    EXPECT_EQ(InclinoModule::FindDepthRow(10.0, index, 5), -1);

    // A survey whose arrays are shorter than its row count is never read past.
    survey.Depth.resize(1);
    // Depth has one entry left while RowCount is still 3. The first row is found, and the search
    // for 20.0 has to stop at the end of the array.
    EXPECT_EQ(InclinoModule::FindDepthRow(10.0, index, 0), 0);
    EXPECT_EQ(InclinoModule::FindDepthRow(20.0, index, 0), -1);
}

TEST_F(InclinoStoreTest, SortedDepthsLieOnTheCentimetreGridInAscendingOrder)
{
    // Depths that fall on the same centimetre merge, so 1.0 and 1.004 give one entry, and 12.345
    // is listed as 12.34. Negative depths sort before zero.
    struct Case {
        std::vector<double> depths;
        std::vector<double> expected;
    } cases[] = {
        {{1.0, 1.004}, {1.0}},
        {{2.5, -3.0, 0.0}, {-3.0, 0.0, 2.5}},
        {{-0.01, 0.0}, {-0.01, 0.0}},
        // Depths that entry accepts beyond a fixed table of -10 to 200 m keep their place.
        {{250.0, -9.99, 999.99, 200.01, 12.345}, {-9.99, 12.34, 200.01, 250.0, 999.99}},
        {{-25.0, 1500.0}, {-25.0, 1500.0}},
    };
    for (const Case& c : cases) {
        InclinoModule::InclinoRecords.clear();
        OpenGenba.NameList[KindInclino].clear();
        const int32_t index = AddGauge(QStringLiteral("B1"), {45000.0});
        InclinoSurvey& survey = Record(index).Surveys[0];
        // One row more than the case has depths, because row 0 is kept for the missing depth,
        // which must not appear in the result.
        InclinoModule::ResizeSurveyRows(survey, int32_t(c.depths.size()) + 1);
        for (size_t r = 0; r < c.depths.size(); ++r)
            survey.Depth[r + 1] = c.depths[r];
        survey.Depth[0] = MissingValue;
        survey.X0[0] = 1; // keeps the row with the missing depth
        // The list starts with eight old entries, more than any case yields, so the size check
        // shows that leftovers are cut off.
        std::vector<double> list{7.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0};
        ASSERT_EQ(InclinoModule::GetSortedDepths(index, list), int32_t(c.expected.size()));
        ASSERT_EQ(list.size(), c.expected.size());
        for (size_t i = 0; i < list.size(); ++i)
            EXPECT_DOUBLE_EQ(list[i], c.expected[i]);
    }
    // No depth at all: the list stays as it was.
    const int32_t empty = AddGauge(QStringLiteral("B2"), {});
    std::vector<double> list{7.0};
    EXPECT_EQ(InclinoModule::GetSortedDepths(empty, list), 0);
    EXPECT_EQ(list, std::vector<double>{7.0});
}

TEST_F(InclinoStoreTest, DistinctDepthsComeInFirstSeenOrder)
{
    // The first survey gives 3.0. The second repeats it in row 0, adds 1.0 in row 1, has no depth
    // in row 2 and repeats 1.0 in row 3. That leaves 3.0 and 1.0, in the order met and not sorted
    // as GetSortedDepths would have them.
    const int32_t index = AddGauge(QStringLiteral("B1"), {45000.0, 45001.0}, 3.0);
    InclinoSurvey& second = Record(index).Surveys[1];
    InclinoModule::ResizeSurveyRows(second, 4);
    second.Depth[1] = 1.0;
    second.Depth[2] = MissingValue;
    second.Depth[3] = 1.0;
    second.X0[3] = 5;
    std::vector<double> list;
    ASSERT_EQ(InclinoModule::GetDistinctDepths(Record(index), list), 2);
    EXPECT_EQ(list[0], 3.0);
    EXPECT_EQ(list[1], 1.0);
}

TEST_F(InclinoStoreTest, ResizeSurveyRowsGrowsAndTrimsOnlyEmptyTrailingRows)
{
    InclinoSurvey survey;
    InclinoModule::ResizeSurveyRows(survey, 5);
    ASSERT_EQ(survey.RowCount, 5);
    // The arrays hold one entry more than RowCount, so five rows mean six entries.
    ASSERT_EQ(survey.Depth.size(), 6u);
    survey.Depth[2] = 1.0;
    InclinoSurvey kept = survey;
    // A single reading in row 4 is enough to make that row count as used, although it has no
    // depth.
    kept.Y180[4] = 0.1;

    // Rows 3 and 4 are empty here, so the survey shrinks to the three rows asked for, and the
    // arrays to four entries with a missing value in the last.
    InclinoModule::ResizeSurveyRows(survey, 3);
    EXPECT_EQ(survey.RowCount, 3);
    EXPECT_EQ(survey.X180.size(), 4u);
    EXPECT_EQ(survey.X180[3], MissingValue);

    InclinoModule::ResizeSurveyRows(kept, 3);
    // The reading in row 4 blocks the trim, and the empty row 3 before it stays as well.
    EXPECT_EQ(kept.RowCount, 5);

    // With its only depth gone the survey has no used row. The count asked for equals the present
    // one, yet the empty rows are trimmed down to none and the arrays are released. Only growing
    // leaves empty rows in place.
    survey.Depth[2] = MissingValue;
    InclinoModule::ResizeSurveyRows(survey, 3);
    EXPECT_EQ(survey.RowCount, 0);
    EXPECT_TRUE(survey.Depth.empty());
    EXPECT_TRUE(survey.Y180.empty());
}

TEST_F(InclinoStoreTest, CopyDepthColumnCopiesDepthsAndLeavesReadings)
{
    InclinoSurvey source;
    InclinoModule::ResizeSurveyRows(source, 2);
    source.Depth = {0.5, 1.0, MissingValue};
    InclinoSurvey longer;
    InclinoModule::ResizeSurveyRows(longer, 4);
    // Rows 2 and 3 have a depth but no reading, so nothing holds them once the shorter column is
    // copied in. The reading in row 1 lies within the copied rows and stays.
    longer.Depth = {9, 9, 9, 9, MissingValue};
    longer.X0[1] = 3.0;
    InclinoModule::CopyDepthColumn(source, longer);
    EXPECT_EQ(longer.RowCount, 2); // the extra rows were empty once their depths went
    EXPECT_EQ(longer.Depth, (std::vector<double>{0.5, 1.0, MissingValue}));
    EXPECT_EQ(longer.X0[1], 3.0);

    // A target without rows is grown to the source's row count first.
    InclinoSurvey empty;
    InclinoModule::CopyDepthColumn(source, empty);
    EXPECT_EQ(empty.RowCount, 2);
    EXPECT_EQ(empty.Depth, source.Depth);
}

TEST_F(InclinoStoreTest, AddSurveyKeepsDateOrderAndPutsEqualDatesAfter)
{
    const int32_t index = AddGauge(QStringLiteral("B1"), {45000.0, 45010.0});
    // 45005 goes between the two dates at 1. The second 45010 goes behind the existing one, now at
    // 2, so it gets 3. 44000 goes to the front and moves the others up by one.
    EXPECT_EQ(InclinoModule::AddSurvey(45005.0, index), 1);
    EXPECT_EQ(InclinoModule::AddSurvey(45010.0, index), 3);
    EXPECT_EQ(InclinoModule::AddSurvey(44000.0, index), 0);
    const InclinoGaugeRecord& record = Record(index);
    ASSERT_EQ(record.SurveyCount, 5);
    // The survey added last becomes the current one, wherever it was inserted.
    EXPECT_EQ(record.CurrentDate, 44000.0);
    EXPECT_EQ(record.Surveys[3].RowCount, 1);
    EXPECT_EQ(record.Surveys[4].RowCount, 0); // the added one, after the older survey of that date
    EXPECT_EQ(record.Surveys[0].Coefficient, 1.0);
    // Adding does not mark the record, so the caller has to do that for the survey to be saved.
    EXPECT_FALSE(record.Unsaved);
}

TEST_F(InclinoStoreTest, DeleteSurveyAsksForRowsAndAlwaysMarksTheChange)
{
    const int32_t index = AddGauge(QStringLiteral("B1"), {45000.0, 45001.0, 45002.0});
    InclinoGaugeRecord& record = Record(index);
    record.Surveys[2] = InclinoSurvey{};
    record.Surveys[2].SurveyDate = 45002.0; // no rows: deleted without asking
    int recalcs = 0;
    // The hook counts requests for recalculation and checks that they name the gauge whose survey
    // was deleted.
    InstrumentHooks::SetRecalcNeedByKeiki = [&](int16_t kind, const QString& name) {
        EXPECT_EQ(kind, KindInclino);
        EXPECT_EQ(name, QStringLiteral("B1"));
        ++recalcs;
    };

    // CurrentDate selects the survey to delete, here the third one, which has no rows.
    record.CurrentDate = 45002.0;
    ASSERT_TRUE(InclinoModule::DeleteSurvey(0, index));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(record.Unsaved); // otherwise the deletion would never be saved
    EXPECT_TRUE(record.Changed);
    EXPECT_EQ(record.CurrentDate, 45001.0); // the last one went: the previous is current
    EXPECT_EQ(recalcs, 1);

    // The flag is cleared so that the cancelled deletion can be seen to leave it alone.
    record.Unsaved = false;
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(InclinoModule::DeleteSurvey(0, index));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(boxes[0].defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(boxes[0].title, MessageBoxes::ProgramTitle());
    EXPECT_EQ(record.SurveyCount, 2);
    EXPECT_FALSE(record.Unsaved);

    answer = QMessageBox::Ok;
    // The first survey has none before it, so after its deletion the next one, 45001, becomes
    // current. Deleting that one too leaves no current date, and a further call returns false.
    record.CurrentDate = 45000.0;
    ASSERT_TRUE(InclinoModule::DeleteSurvey(0, index));
    EXPECT_EQ(record.CurrentDate, 45001.0);
    ASSERT_TRUE(InclinoModule::DeleteSurvey(0, index));
    EXPECT_EQ(record.SurveyCount, 0);
    EXPECT_TRUE(record.Surveys.empty());
    EXPECT_EQ(record.CurrentDate, NoDate);
    EXPECT_FALSE(InclinoModule::DeleteSurvey(0, index));
}

TEST_F(InclinoStoreTest, ClearAndCopyGiveEachRecordItsOwnState)
{
    const int32_t index = AddGauge(QStringLiteral("B1"), {45000.0});
    InclinoGaugeRecord& record = Record(index);
    record.InputInterval = 2;
    record.Unsaved = true;
    record.Revision = 4;
    ASSERT_NE(record.CorrectionSettings, nullptr);
    record.CorrectionSettings->SurveyPitch = 1.0;
    // Held to tell a new settings object from the old one merely reset in place.
    const auto oldSettings = record.CorrectionSettings;

    InclinoGaugeRecord copy;
    InclinoModule::CopyInclinoRecord(copy, record);
    EXPECT_EQ(copy.Header.Name, QStringLiteral("B1"));
    ASSERT_NE(copy.CorrectionSettings, nullptr);
    EXPECT_NE(copy.CorrectionSettings, record.CorrectionSettings); // a clone, not shared
    EXPECT_EQ(copy.CorrectionSettings->SurveyPitch, 1.0);
    ASSERT_EQ(copy.Surveys.size(), 1u);
    // The surveys must be copied as well: writing 5.0 into the copy leaves the original depth at
    // 1.0.
    copy.Surveys[0].Depth[0] = 5.0;
    EXPECT_EQ(record.Surveys[0].Depth[0], 1.0);

    InclinoModule::ClearInclinoRecord(record);
    ASSERT_NE(record.CorrectionSettings, nullptr);
    EXPECT_NE(record.CorrectionSettings, oldSettings);
    EXPECT_EQ(record.CorrectionSettings->SurveyPitch, 0.5); // new defaults
    // The input interval survives the clear, while name, surveys, current date, Unsaved and
    // Revision return to their initial state.
    EXPECT_EQ(record.InputInterval, 2);
    EXPECT_TRUE(record.Header.Name.isEmpty());
    EXPECT_EQ(record.SurveyCount, 0);
    EXPECT_TRUE(record.Surveys.empty());
    EXPECT_EQ(record.CurrentDate, NoDate);
    EXPECT_FALSE(record.Unsaved);
    EXPECT_EQ(record.Revision, 0);
}

TEST_F(InclinoStoreTest, NameChecksIgnoreCaseAndTheSkippedIndex)
{
    AddGauge(QStringLiteral("A"), {});
    AddGauge(QStringLiteral("B"), {});
    AddGauge(QStringLiteral("ABC"), {});
    // The result is true when the name is taken, and only then is the message shown. Index 2 is
    // ABC itself, so skipping it leaves no clash. Skipping index 0 lets "abc" meet ABC.
    EXPECT_FALSE(InclinoModule::CheckInclinoNameUnique(QStringLiteral("abc"), 2));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(InclinoModule::CheckInclinoNameUnique(QStringLiteral("abc"), 0));
    EXPECT_EQ(messages, QStringList{QStringLiteral("この呼称はすでに存在するので使用できません。")});

    EXPECT_EQ(InclinoModule::FindInclinoGauge(QStringLiteral("B"), false), 1);
    // Unlike the name check, the lookup is case sensitive, and a failed lookup leaves the name
    // list as it was.
    EXPECT_EQ(InclinoModule::FindInclinoGauge(QStringLiteral("b"), false), -1);
    EXPECT_EQ(OpenGenba.NameList[KindInclino], (QStringList{"A", "B", "ABC"}));
}

TEST_F(InclinoStoreTest, SurveyDateTextShowsTheTimeForHourlyInstruments)
{
    // The fraction .25 is a quarter of a day, so the time shown is 06:00 once InputInterval is 3.
    // Before that only the date appears.
    const int32_t index = AddGauge(QStringLiteral("B1"), {45000.25});
    EXPECT_EQ(InclinoModule::GetSurveyDateText(index, 0, true), QStringLiteral("2023/03/15"));
    Record(index).InputInterval = 3;
    EXPECT_EQ(InclinoModule::GetSurveyDateText(index, 0, true), QStringLiteral("2023/03/15 06:00"));
    EXPECT_EQ(InclinoModule::GetSurveyDateText(index, 1, true), QString());
    EXPECT_EQ(InclinoModule::GetSurveyDateText(-1, 0, true), QString());
    EXPECT_EQ(InclinoModule::GetSurveyDateDirect(index, 0), 45000.25);
    // A survey index past the end gives NoDate, as the text function gives an empty string.
    EXPECT_EQ(InclinoModule::GetSurveyDateDirect(index, 3), NoDate);
}

TEST_F(InclinoStoreTest, DataTermIgnoresUndatedSurveysAndSurveysNotInMemory)
{
    // The dates are neither complete nor in order, so the term has to come from the smallest and
    // largest dated survey, not from the first and last entries.
    const int32_t index = AddGauge(QStringLiteral("B1"), {NoDate, 45003.0, 45001.0});
    double first = 0;
    double last = 0;
    InclinoModule::GetInclinoDataTerm(index, first, last);
    EXPECT_EQ(first, 45001.0);
    EXPECT_EQ(last, 45003.0);

    // A count read from a file without the surveys in memory.
    Record(index).SurveyCount = 40;
    Record(index).Surveys.clear();
    InclinoModule::GetInclinoDataTerm(index, first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_EQ(last, NoDate);
    EXPECT_EQ(InclinoModule::GetSurveyDate(index, 3), NoDate);
    EXPECT_EQ(InclinoModule::FindSurveyAtDate(45001.0, index), -1);
    EXPECT_EQ(InclinoModule::AddSurvey(45005.0, index), -1);
}

TEST_F(InclinoStoreTest, RemovingAGaugeTakesItsWaterLevelOnlyWhenPaired)
{
    AddGauge(QStringLiteral("B1"), {});
    AddGauge(QStringLiteral("B2"), {});
    // A value of -1 marks B2 as paired with a water level gauge, while B1 keeps the default and
    // must not reach the hook.
    Record(1).Header.WaterObserve = -1;
    QStringList removedWater;
    InstrumentHooks::RemoveWaterGauge = [&](const QString& name) {
        removedWater.append(name);
        return true;
    };
    EXPECT_TRUE(InclinoModule::RemoveInclinoGauge(QStringLiteral("B1")));
    EXPECT_TRUE(removedWater.isEmpty());
    EXPECT_TRUE(InclinoModule::RemoveInclinoGauge(QStringLiteral("B2")));
    EXPECT_EQ(removedWater, QStringList{QStringLiteral("B2")});
    // The name is gone after the first removal, so a second one reports false.
    EXPECT_FALSE(InclinoModule::RemoveInclinoGauge(QStringLiteral("B2")));
    EXPECT_TRUE(InclinoModule::InclinoRecords.empty());
    EXPECT_TRUE(OpenGenba.NameList[KindInclino].isEmpty());
}

TEST_F(InclinoStoreTest, WindowPoolReusesFreedSlotsAndClosesWithItsGauge)
{
    const int32_t index = AddGauge(QStringLiteral("B1"), {});
    // The test owns the widgets through this vector, and the module gets plain pointers from the
    // hook.
    std::vector<std::unique_ptr<QWidget>> windows;
    InclinoModule::CreateInclinoWindowHook = [&](const QString&) {
        windows.push_back(std::make_unique<QWidget>());
        return windows.back().get();
    };
    InclinoModule::OpenInclinoWindow(index);
    InclinoModule::OpenInclinoWindow(index); // brought to the front, not opened twice
    ASSERT_EQ(windows.size(), 1u);
    // Slots are numbered from 1, and the window carries its slot number as text in the Tag
    // property.
    EXPECT_EQ(windows[0]->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_EQ(InclinoModule::FindInclinoWindow(QStringLiteral("B1")), 1);
    // Slot 1 is taken by the open window, so 2 is the next free one. Once freed, it is handed out
    // again instead of 3.
    EXPECT_EQ(InclinoModule::AllocInclinoWindow(), 2);
    InclinoModule::FreeInclinoWindow(2);
    EXPECT_EQ(InclinoModule::AllocInclinoWindow(), 2);

    EXPECT_TRUE(InclinoModule::RemoveInclinoGauge(QStringLiteral("B1")));
    EXPECT_EQ(InclinoModule::FindInclinoWindow(QStringLiteral("B1")), -1);
    // Removing the gauge released slot 1, which is given out first although slot 2 is still in
    // use.
    EXPECT_EQ(InclinoModule::AllocInclinoWindow(), 1);
}
