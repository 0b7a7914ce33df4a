/*
 * Checks the in-memory store of pipe strain gauges: making, copying, clearing and removing gauges,
 * finding surveys by date, and editing the rows of a survey. Gauges and surveys are addressed by
 * zero-based index with -1 for not found, while SetSurveyCell counts rows and columns from 1.
 * Column 1 is the depth and 2 to 5 are XN, XR, YN and YR; each array of a survey with rows holds
 * one missing entry beyond RowCount. The fixture supplies the message-box answer and records the
 * messages, so tests can check what the user was asked.
 */
#include "DistTestSupport.h"

#include "files/GenbaModule.h"

#include <QWidget>

#include <memory>

TEST_F(DistStoreTest, ANewGaugeStartsClearedWithTheDefaultDepthOptions)
{
    const int32_t index = DistModule::NewDistGauge(QStringLiteral("P1"));
    ASSERT_EQ(index, 0);
    EXPECT_EQ(OpenGenba.NameList[KindDist], QStringList{QStringLiteral("P1")});
    const DistGaugeRecord& record = DistModule::DistGauges[0];
    EXPECT_EQ(record.Header.Name, QStringLiteral("P1"));
    EXPECT_EQ(record.GaugeLayout, -1);
    EXPECT_TRUE(record.DataPath.isEmpty());
    EXPECT_EQ(record.CurrentDate, NoDate);
    ASSERT_TRUE(record.DepthOptions);
    ASSERT_EQ(record.DepthOptions->count(), 100);
    for (int32_t n = 1; n <= 100; ++n) {
        EXPECT_EQ(record.DepthOptions->Item(n)->Depth(), MissingValue);
        EXPECT_EQ(record.DepthOptions->Item(n)->ColorIndex(), (n - 1) % 16);
        EXPECT_TRUE(record.DepthOptions->Item(n)->Comment().isEmpty());
    }
}

TEST_F(DistStoreTest, CopiesOwnTheirSurveysAndShareTheDepthOptions)
{
    DistGaugeRecord source = SampleDistRecord();
    DistGaugeRecord copy;
    DistModule::CopyDistRecord(copy, source);
    // Surveys are copied by value, so this edit stays in `copy`. The depth options are compared by
    // pointer: both records refer to one table, and a change made through one would show in the
    // other.
    copy.Surveys[0].XN[0] = 99.0;
    EXPECT_EQ(source.Surveys[0].XN[0], 10.0);
    EXPECT_EQ(copy.DepthOptions, source.DepthOptions);

    // Clearing keeps the input interval and the data-sheet settings only.
    DistModule::ClearDistRecord(copy);
    EXPECT_EQ(copy.SurveyCount, 0);
    EXPECT_TRUE(copy.Surveys.empty());
    EXPECT_EQ(copy.GaugeLayout, -1);
    EXPECT_EQ(copy.InputInterval, 1);
    EXPECT_EQ(copy.XmlHeader.TestCode, QStringLiteral("B1731"));
    // Clearing gives `copy` a table of its own and does not blank the shared one, which `source`
    // still uses.
    EXPECT_NE(copy.DepthOptions, source.DepthOptions);
    EXPECT_EQ(copy.DepthOptions->Item(1)->Depth(), MissingValue);
}

TEST_F(DistStoreTest, NameChecksIgnoreLetterCaseButNotTheGaugeItself)
{
    AddGauge(QStringLiteral("Pa"), {});
    AddGauge(QStringLiteral("Pb"), {});
    // True means the name is taken. The index names the gauge that asks: "PA" clashes with "Pa" at
    // 0 when gauge 1 asks, but gauge 0 may keep its own name.
    EXPECT_TRUE(DistModule::CheckDistNameUnique(QStringLiteral("PA"), 1));
    EXPECT_EQ(messages, QStringList{QStringLiteral("この呼称はすでに存在するので使用できません。")});
    EXPECT_FALSE(DistModule::CheckDistNameUnique(QStringLiteral("Pa"), 0));
    EXPECT_EQ(DistModule::FindDistGauge(QStringLiteral("pa"), false), -1); // lookups are exact
}

TEST_F(DistStoreTest, ExactDateSearchAgreesAcrossTheLinearAndHalvingPaths)
{
    for (int n : {99, 100, 357}) {
        SCOPED_TRACE(n);
        DistModule::DistGauges.clear();
        OpenGenba.NameList[KindDist].clear();
        std::vector<double> dates;
        for (int i = 0; i < n; ++i)
            dates.push_back(40000.0 + i);
        const int32_t index = AddGauge(QStringLiteral("P"), dates);
        for (int i : {0, 49, 50, n / 2, n - 51, n - 1})
            EXPECT_EQ(DistModule::FindSurveyAtDate(40000.0 + i, index), i) << i;
        EXPECT_EQ(DistModule::FindSurveyAtDate(40000.5, index), -1);
        EXPECT_EQ(DistModule::FindSurveyAtDate(NoDate, index), -1);
        // NoDate is a marker, not a date, so a search for it must not match a survey that carries
        // it.
        DistModule::DistGauges[0].Surveys[3].SurveyDate = NoDate;
        EXPECT_EQ(DistModule::FindSurveyAtDate(NoDate, index), -1); // also with an undated survey
    }
}

TEST_F(DistStoreTest, DateSearchesSurviveUndatedAndUnsortedSurveys)
{
    std::vector<double> dates;
    for (int i = 0; i < 300; ++i)
        dates.push_back(40000.0 + i);
    const int32_t index = AddGauge(QStringLiteral("P"), dates);
    DistGaugeRecord& record = DistModule::DistGauges[0];
    // A run of undated surveys where the halving lands, and a tail of them.
    for (int i = 120; i < 200; ++i)
        record.Surveys[size_t(i)].SurveyDate = NoDate;
    for (int i = 280; i < 300; ++i)
        record.Surveys[size_t(i)].SurveyDate = NoDate;
    // With 300 surveys the first midpoint is near 150, inside the undated run from 120 to 199.
    // Halving gets no direction there, and the search must still reach index 210 on one side and
    // 100 on the other.
    EXPECT_EQ(DistModule::FindSurveyAtDate(40210.0, index), 210);
    EXPECT_EQ(DistModule::FindSurveyAtDate(40100.0, index), 100);
    // True looks for the last dated survey at or before the given date, false for the first at or
    // after it. Position 150 is undated, so the answers are the neighbours of the run, 119 and
    // 200.
    EXPECT_EQ(DistModule::FindNearestSurvey(index, 40150.0, true), 119);
    EXPECT_EQ(DistModule::FindNearestSurvey(index, 40150.0, false), 200);
    EXPECT_EQ(DistModule::FindNearestSurvey(index, 50000.0, false), -1);

    // Dates out of order (an imported file) are still found.
    std::swap(record.Surveys[60], record.Surveys[230]);
    // After the swap position 60 holds 40230.0 and position 230 holds 40060.0, an order that
    // halving alone cannot follow.
    EXPECT_EQ(DistModule::FindSurveyAtDate(40060.0, index), 230);
    EXPECT_EQ(DistModule::FindSurveyAtDate(40230.0, index), 60);

    for (DistSurvey& survey : record.Surveys)
        survey.SurveyDate = NoDate;
    EXPECT_EQ(DistModule::FindSurveyAtDate(40010.0, index), -1);
    EXPECT_EQ(DistModule::FindNearestSurvey(index, 40010.0, true), -1);
}

TEST_F(DistStoreTest, NearestSearchAllowsOnlyAHairOfTolerance)
{
    const int32_t index = AddGauge(QStringLiteral("P"), {45000.0, 45001.0, 45002.0});
    // A second is about 1.16E-5 of a day and must count as a difference, while 5E-9 of a day,
    // under half a millisecond, is taken as the same time. Searching forward from 5E-9 after
    // 45001.0 still finds index 1; from a second after it the answer is index 2.
    const double second = 1.0 / 86400.0;
    EXPECT_EQ(DistModule::FindNearestSurvey(index, 45001.0 - second, true), 0);
    EXPECT_EQ(DistModule::FindNearestSurvey(index, 45001.0, true), 1);
    EXPECT_EQ(DistModule::FindNearestSurvey(index, 45001.0 + 5E-9, false), 1);
    EXPECT_EQ(DistModule::FindNearestSurvey(index, 45001.0 + second, false), 2);
    EXPECT_EQ(DistModule::FindNearestSurvey(index, 44999.0, true), -1);
    EXPECT_EQ(DistModule::FindNearestSurvey(index, NoDate, true), -1);
    EXPECT_EQ(DistModule::FindNearestSurvey(-1, 45001.0, true), -1);
}

TEST_F(DistStoreTest, AddedSurveysTakeTheirPlaceInDateOrder)
{
    const int32_t index = AddGauge(QStringLiteral("P"), {45000.0, 45002.0});
    DistModule::DistGauges[0].Surveys[1].Remark = QStringLiteral("old");
    // Inserting 45001.0 pushes the "old" survey from index 1 to 2, and the new 45002.0 goes behind
    // it to index 3. The current date follows the survey added last.
    DistModule::AddSurvey(45001.0, index);
    DistModule::AddSurvey(45002.0, index); // same date: after the existing one
    const DistGaugeRecord& record = DistModule::DistGauges[0];
    ASSERT_EQ(record.SurveyCount, 4);
    EXPECT_EQ(record.Surveys[1].SurveyDate, 45001.0);
    EXPECT_EQ(record.Surveys[2].Remark, QStringLiteral("old"));
    EXPECT_TRUE(record.Surveys[3].Remark.isEmpty());
    EXPECT_EQ(record.CurrentDate, 45002.0);
    // True means the date is already taken, and the call reports it to the user.
    EXPECT_TRUE(DistModule::CheckSurveyDateUnique(45001.0, index, true));
    EXPECT_EQ(messages, QStringList{QStringLiteral("その観測日はすでに登録されています。")});
    EXPECT_FALSE(DistModule::CheckSurveyDateUnique(45003.0, index, true));
    EXPECT_FALSE(DistModule::CheckSurveyDateUnique(45001.0, -1, false));

    // A gauge whose surveys are still on disk takes no survey.
    DistGaugeRecord partial;
    partial.SurveyCount = 5;
    DistModule::AddSurveyInRecord(45005.0, partial);
    EXPECT_EQ(partial.SurveyCount, 5);
    EXPECT_TRUE(partial.Surveys.empty());
}

TEST_F(DistStoreTest, DeletingTheCurrentSurvey)
{
    struct Case {
        const char* name;
        std::vector<double> dates;
        double current;
        bool withRows;
        QMessageBox::StandardButton answer;
        bool deleted;
        int32_t countAfter;
        double currentAfter;
    };
    // The current date picks the survey to delete. Afterwards it moves to the next survey, from 2
    // to 3, or back from 3 to 2 when the last one goes, and to NoDate when none is left. The fifth
    // case answers Cancel and still deletes, because a survey without rows raises no question.
    const Case cases[] = {
        {"middle, rows, OK", {1, 2, 3}, 2, true, QMessageBox::Ok, true, 2, 3},
        {"last moves back", {1, 2, 3}, 3, true, QMessageBox::Ok, true, 2, 2},
        {"only one", {1}, 1, true, QMessageBox::Ok, true, 0, NoDate},
        {"cancel", {1, 2}, 2, true, QMessageBox::Cancel, false, 2, 2},
        {"no rows, no question", {1, 2}, 1, false, QMessageBox::Cancel, true, 1, 2},
        {"no such date", {1, 2}, 5, false, QMessageBox::Ok, false, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DistModule::DistGauges.clear();
        OpenGenba = GenbaRecord{};
        messages.clear();
        boxes.clear();
        const int32_t index = AddGauge(QStringLiteral("P"), c.dates);
        DistGaugeRecord& record = DistModule::DistGauges[0];
        record.CurrentDate = c.current;
        if (c.withRows)
            for (DistSurvey& survey : record.Surveys)
                DistModule::SetSurveyCell(survey, 1, 1, 0.5);
        answer = c.answer;
        EXPECT_EQ(DistModule::DeleteSurvey(index), c.deleted);
        EXPECT_EQ(record.SurveyCount, c.countAfter);
        EXPECT_EQ(record.Surveys.size(), size_t(c.countAfter));
        EXPECT_EQ(record.CurrentDate, c.currentAfter);
        // Every deletion is saved: the gauge is marked even for a survey without rows.
        EXPECT_EQ(record.Unsaved, c.deleted);
        EXPECT_EQ(OpenGenba.Changed, c.deleted);
        // A survey with rows raises one question, whether the answer is OK or Cancel.
        EXPECT_EQ(messages.size(), c.withRows && c.current <= c.dates.back() ? 1 : 0);
        for (const MessageBoxes::Box& box : boxes) {
            EXPECT_EQ(box.icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
            EXPECT_EQ(box.defaultButton, QMessageBox::Cancel);
        }
    }
}

TEST_F(DistStoreTest, CellsGrowAndTrimTheRows)
{
    DistSurvey survey;
    DistModule::SetSurveyCell(survey, 4, 2, MissingValue);
    EXPECT_EQ(survey.RowCount, 0);
    EXPECT_TRUE(survey.Depth.empty());

    DistModule::SetSurveyCell(survey, 2, 1, 1.0);
    // Row 4 makes row 3 exist as an empty row, and the arrays get 4 + 1 = 5 entries.
    DistModule::SetSurveyCell(survey, 4, 5, 8.0);
    ASSERT_EQ(survey.RowCount, 4);
    EXPECT_EQ(survey.YR.size(), 5u);
    EXPECT_EQ(survey.YR[3], 8.0);
    EXPECT_EQ(survey.YR[4], MissingValue);

    // Only trailing empty rows are cut. Row 2 still has a depth and stops the trimming, and row 1
    // stays although it is empty.
    DistModule::SetSurveyCell(survey, 4, 5, MissingValue); // rows 3 and 4 are empty now
    EXPECT_EQ(survey.RowCount, 2);
    EXPECT_EQ(survey.Depth.size(), 3u);
    DistModule::SetSurveyCell(survey, 2, 1, MissingValue);
    EXPECT_EQ(survey.RowCount, 0);
    EXPECT_TRUE(survey.XN.empty());
    DistModule::SetSurveyCell(survey, 40000, 1, 1.0); // beyond a 16-bit row count
    EXPECT_EQ(survey.RowCount, 0);
}

TEST_F(DistStoreTest, DepthRowsAreFoundWithinFiveMillimetres)
{
    const int32_t index = AddGauge(QStringLiteral("P"), {45000.0});
    DistSurvey& survey = DistModule::DistGauges[0].Surveys[0];
    DistModule::SetSurveyCell(survey, 1, 1, 1.0);
    DistModule::SetSurveyCell(survey, 2, 1, 2.0);
    // 2.003 is 0.003 from row 2 and matches, 2.006 is 0.006 away and does not. A missing depth
    // finds nothing, although the spare entry at the end of the array holds that same value.
    EXPECT_EQ(DistModule::FindDepthRow(2.003, index, 0), 1);
    EXPECT_EQ(DistModule::FindDepthRow(2.006, index, 0), -1);
    EXPECT_EQ(DistModule::FindDepthRow(MissingValue, index, 0), -1);
    EXPECT_EQ(DistModule::FindDepthRow(1.0, index, 1), -1);
    EXPECT_EQ(DistModule::FindDepthRow(1.0, -1, 0), -1);
}

TEST_F(DistStoreTest, MergingRowsOfOneDepthAndSortingByDepth)
{
    auto make = [](std::vector<double> depths, std::vector<double> xn) {
        DistSurvey s;
        for (size_t r = 0; r < depths.size(); ++r) {
            DistModule::SetSurveyCell(s, int32_t(r + 1), 1, depths[r]);
            // The reading makes the row exist even when its depth is missing, as the second row of
            // `unsorted` needs.
            DistModule::SetSurveyCell(s, int32_t(r + 1), 2, xn[r]);
        }
        return s;
    };
    DistSurvey ordered = make({1.0, 2.0, 3.0}, {1, 2, 3});
    const DistSurvey before = ordered;
    DistModule::MergeDepthRows(ordered);
    ExpectSameSurvey(ordered, before);

    // 5.0 and 5.0005 count as one depth. The later row wins where it has a value, so XN becomes 3,
    // but its missing XR leaves the 10.0 from the first row, and the depth stays 5.0.
    DistSurvey merged = make({5.0, 6.0, 5.0005}, {1, 2, 3});
    DistModule::SetSurveyCell(merged, 1, 3, 10.0);
    DistModule::MergeDepthRows(merged);
    ASSERT_EQ(merged.RowCount, 2);
    EXPECT_EQ(merged.Depth, (std::vector<double>{5.0, 6.0, MissingValue}));
    EXPECT_EQ(merged.XN, (std::vector<double>{3.0, 2.0, MissingValue})); // the third row's reading
    EXPECT_EQ(merged.XR, (std::vector<double>{10.0, MissingValue, MissingValue}));

    // The row without a depth is dropped together with its reading of 9, and the rest are sorted
    // with their readings.
    DistSurvey unsorted = make({3.0, MissingValue, 1.0, 2.0}, {3, 9, 1, 2});
    DistModule::MergeDepthRows(unsorted);
    ASSERT_EQ(unsorted.RowCount, 3);
    EXPECT_EQ(unsorted.Depth, (std::vector<double>{1.0, 2.0, 3.0, MissingValue}));
    EXPECT_EQ(unsorted.XN, (std::vector<double>{1.0, 2.0, 3.0, MissingValue}));
}

TEST_F(DistStoreTest, DepthColumnsAndRowsCopyBetweenSurveys)
{
    DistSurvey source;
    for (int32_t r = 1; r <= 3; ++r) {
        DistModule::SetSurveyCell(source, r, 1, r * 0.5);
        DistModule::SetSurveyCell(source, r, 2, r * 10.0);
        DistModule::SetSurveyCell(source, r, 4, r * 20.0);
    }
    DistSurvey longer;
    for (int32_t r = 1; r <= 5; ++r)
        DistModule::SetSurveyCell(longer, r, 1, 9.0);
    // The source comes first here, whereas CopySurveyRowsFrom below takes the target first.
    DistModule::CopyDepthColumn(source, longer);
    EXPECT_EQ(longer.RowCount, 3); // the depths below are gone and with them the empty rows
    EXPECT_EQ(longer.Depth, (std::vector<double>{0.5, 1.0, 1.5, MissingValue}));

    DistSurvey empty;
    DistModule::CopyDepthColumn(source, empty);
    EXPECT_EQ(empty.RowCount, 3);
    EXPECT_EQ(empty.XN[0], MissingValue);

    DistSurvey target = source;
    // `target` starts equal to `source`, so the missing XN[0] shows that the reading before index
    // 1 is emptied, while the checked cells from index 1 on hold the source's values; YN[2] is 3 *
    // 20.0 = 60.0.
    DistModule::CopySurveyRowsFrom(target, source, 1);
    EXPECT_EQ(target.XN[0], MissingValue);
    EXPECT_EQ(target.YN[2], 60.0);
    EXPECT_EQ(target.Depth[1], 1.0);

    DistGaugeRecord record;
    record.Surveys = {source, longer};
    record.SurveyCount = 2;
    // The 42.0 shows that a successful call replaces the list. With no surveys the call returns 0
    // and leaves the list alone, so a caller must go by the returned count and not by the size.
    std::vector<double> depths{42.0};
    EXPECT_EQ(DistModule::GetDistinctDepths(record, depths), 3);
    EXPECT_EQ(depths, (std::vector<double>{0.5, 1.0, 1.5}));
    DistGaugeRecord none;
    EXPECT_EQ(DistModule::GetDistinctDepths(none, depths), 0);
    EXPECT_EQ(depths.size(), 3u); // untouched
}

TEST_F(DistStoreTest, SizingRowsKeepsOrClearsTheValues)
{
    DistSurvey survey;
    DistModule::SetSurveyCell(survey, 2, 2, 5.0);
    // The 5.0 of row 2 sits at index 1, which becomes the spare entry once one row is left, so it
    // has to be replaced by a missing value.
    DistModule::SizeSurveyRows(survey, 1, true);
    EXPECT_EQ(survey.RowCount, 1);
    EXPECT_EQ(survey.XN, (std::vector<double>{MissingValue, MissingValue}));
    DistModule::SetSurveyCell(survey, 1, 2, 5.0);
    // False empties the kept row as well: three rows and the spare give four missing entries.
    DistModule::SizeSurveyRows(survey, 3, false);
    EXPECT_EQ(survey.XN, std::vector<double>(4, MissingValue));
}

TEST_F(DistStoreTest, DateTextsFollowTheInputInterval)
{
    const int32_t index = AddGauge(QStringLiteral("P"), {45000.5});
    EXPECT_EQ(DistModule::GetSurveyDateText(index, 0, true), QStringLiteral("2023/03/15"));
    DistModule::DistGauges[0].InputInterval = 1;
    // The half day in 45000.5 is noon; it is shown once the input interval is 1.
    EXPECT_EQ(DistModule::GetSurveyDateText(index, 0, true), QStringLiteral("2023/03/15 12:00"));
    EXPECT_TRUE(DistModule::GetSurveyDateText(index, 1, true).isEmpty());
    EXPECT_TRUE(DistModule::GetSurveyDateText(-1, 0, true).isEmpty());
    double first = 0;
    double last = 0;
    DistModule::AddSurvey(44000.0, index);
    // The survey just added lies earlier and was inserted in front, so the term starts at 44000.0.
    DistModule::GetDistDataTerm(index, first, last);
    EXPECT_EQ(first, 44000.0);
    EXPECT_EQ(last, 45000.5);
}

TEST_F(DistStoreTest, MarkingRemovingAndTheWindowPool)
{
    QStringList recalculated;
    QStringList waterRemoved;
    // The hooks are global and hold references to locals of this test, so they must not be called
    // after it ends.
    InstrumentHooks::SetRecalcNeedByKeiki = [&](int16_t kind, const QString& name) {
        recalculated.append(QString::number(kind) + name);
    };
    InstrumentHooks::RemoveWaterGauge = [&](const QString& name) {
        waterRemoved.append(name);
        return true;
    };
    int created = 0;
    DistModule::CreateDistWindowHook = [&](const QString&) {
        ++created;
        return new QWidget;
    };
    AddGauge(QStringLiteral("P1"), {});
    const int32_t index = AddGauge(QStringLiteral("P2"), {});
    DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
    DistModule::MarkDistModified(record);
    EXPECT_TRUE(record.Unsaved && record.ChangedSinceOpen && OpenGenba.Changed);
    EXPECT_EQ(recalculated, QStringList{QStringLiteral("2P2")});

    DistModule::OpenDistWindow(index);
    // The second call finds the window already open and creates none. Slots count from 1 while the
    // table counts from 0, so slot 1 is entry 0, and the window carries the slot number in its Tag
    // property.
    DistModule::OpenDistWindow(index);
    EXPECT_EQ(created, 1);
    const int32_t slot = DistModule::FindDistWindow(QStringLiteral("P2"));
    ASSERT_EQ(slot, 1);
    // The unique_ptr deletes the window at the end, since the hook made it without a parent.
    std::unique_ptr<QWidget> window(EditFormSlots::Table(EditFormKind::Dist)[0].Window.data());
    EXPECT_EQ(window->property("Tag").toString(), QStringLiteral("1"));

    // With -1 here the removal also calls the RemoveWaterGauge hook for the same name.
    record.Header.WaterObserve = -1;
    EXPECT_TRUE(DistModule::RemoveDistGauge(QStringLiteral("P2")));
    EXPECT_EQ(waterRemoved, QStringList{QStringLiteral("P2")});
    EXPECT_EQ(OpenGenba.NameList[KindDist], QStringList{QStringLiteral("P1")});
    EXPECT_EQ(DistModule::DistGauges.size(), 1u);
    EXPECT_EQ(DistModule::FindDistWindow(QStringLiteral("P2")), -1);
    EXPECT_EQ(DistModule::AllocDistWindow(), 1); // the slot is free again
    EXPECT_FALSE(DistModule::RemoveDistGauge(QStringLiteral("P9")));
}
