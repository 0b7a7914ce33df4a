/*
 * Tests the gauge table in memory: finding, adding and deleting surveys, editing rows, and naming,
 * loading and removing gauges. Gauges are built with AddWithDates or NewStratumGauge and then
 * addressed by index through Entry. Two shapes recur: the table and a gauge's surveys keep one
 * spare element at the end, and a survey's Depth and Value hold RowCount + 1 elements, or none
 * without rows. Searches answer -1 when nothing fits. The last tests put damaged files behind
 * pending gauges, whose surveys are read when first needed, and check that a failed read costs
 * neither the gauge nor needless reading.
 */
#include "LargeFileBound.h"
#include "MultiLayerFixture.h"
#include "MultiLayerGolden.h"

#include "common/Values.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <random>

namespace {

using namespace StratumModule;

class StratumStoreTest : public MultiLayerFixture {};

// Gives consecutive days from 44000, so the survey at index i has the date 44000 + i and the tests
// can compute the index they expect.
std::vector<double> Dates(int32_t n)
{
    std::vector<double> dates;
    for (int32_t i = 0; i < n; ++i)
        dates.push_back(44000.0 + i);
    return dates;
}

TEST_F(StratumStoreTest, ExactDateSearchFindsEverySurveyWhateverTheCount)
{
    // The counts range from a single survey to several hundred, on both sides of 100, so short and
    // long lists are both searched.
    for (int32_t n : {1, 99, 100, 150, 400}) {
        SCOPED_TRACE(n);
        ResizeStratumTable(0);
        OpenGenba.NameList[KindStratum].clear();
        const int32_t g = AddWithDates(QStringLiteral("S1"), Dates(n));
        for (int32_t i = 0; i < n; ++i)
            ASSERT_EQ(FindSurveyAtDate(44000.0 + i, g), i);
        EXPECT_EQ(FindSurveyAtDate(44000.0 + n, g), -1);
        EXPECT_EQ(FindSurveyAtDate(43999.0, g), -1);
        // The exact search has no tolerance: a billionth of a day is already another date.
        // FindNearestSurvey does accept such a difference.
        EXPECT_EQ(FindSurveyAtDate(44000.0 + 1E-9, g), -1);
    }
    EXPECT_EQ(FindSurveyAtDate(44000.0, -1), -1);
    // A missing date is never matched.
    EXPECT_EQ(FindSurveyAtDate(NoDate, 0), -1);
}

TEST_F(StratumStoreTest, NearestSurveyWithinItsToleranceAndAtTheEnds)
{
    for (int32_t n : {3, 150}) {
        SCOPED_TRACE(n);
        ResizeStratumTable(0);
        OpenGenba.NameList[KindStratum].clear();
        const int32_t g = AddWithDates(QStringLiteral("S1"), Dates(n));
        const int32_t mid = n / 2;
        const double d = 44000.0 + mid;
        // The last argument picks the direction: true looks for the survey at or before the date,
        // false for the one at or after it. A date off by 1E-9 counts as equal, so both directions
        // give the same survey.
        EXPECT_EQ(FindNearestSurvey(g, d + 1E-9, true), mid);
        EXPECT_EQ(FindNearestSurvey(g, d - 1E-9, true), mid);
        EXPECT_EQ(FindNearestSurvey(g, d + 1E-9, false), mid);
        EXPECT_EQ(FindNearestSurvey(g, d - 1E-9, false), mid);
        // Half a day past survey mid: the one before is mid, the one after is mid + 1.
        EXPECT_EQ(FindNearestSurvey(g, d + 0.5, true), mid);
        EXPECT_EQ(FindNearestSurvey(g, d + 0.5, false), mid + 1);
        // Beyond either end, one direction finds nothing and the other gives the survey at that
        // end.
        EXPECT_EQ(FindNearestSurvey(g, 43000.0, true), -1);
        EXPECT_EQ(FindNearestSurvey(g, 43000.0, false), 0);
        EXPECT_EQ(FindNearestSurvey(g, 50000.0, true), n - 1);
        EXPECT_EQ(FindNearestSurvey(g, 50000.0, false), -1);
    }
    EXPECT_EQ(FindNearestSurvey(-1, 44000.0, true), -1);
    EXPECT_EQ(FindNearestSurvey(0, NoDate, true), -1);
}

TEST_F(StratumStoreTest, UndatedSurveysDoNotStopTheSearches)
{
    std::vector<double> dates = Dates(150);
    dates[0] = NoDate;
    // Index 74 is the middle of 0 to 149, where a search by halving looks first; the other two
    // missing dates stand at the ends.
    dates[74] = NoDate;
    dates[149] = NoDate;
    const int32_t g = AddWithDates(QStringLiteral("S1"), dates);
    EXPECT_EQ(FindSurveyAtDate(44000.0 + 75, g), 75);
    EXPECT_EQ(FindSurveyAtDate(44000.0 + 73, g), 73);
    // The survey that would hold this date is undated, so the search has to step over it to 73 or
    // 75.
    EXPECT_EQ(FindNearestSurvey(g, 44000.0 + 74, true), 73);
    EXPECT_EQ(FindNearestSurvey(g, 44000.0 + 74, false), 75);
    // The last survey has no date, so the answer is the one before it.
    EXPECT_EQ(FindNearestSurvey(g, 60000.0, true), 148);
}

TEST_F(StratumStoreTest, CellsGrowAndTrimTheRows)
{
    StratumSurvey s = MakeSurvey(45000.0, {{1.0, 0.1}, {2.0, 0.2}});
    // Rows and columns count from 1 here: column 1 is the depth, column 2 the value. Writing row 5
    // of a survey with two rows fills index 4, and the rows between are created as missing.
    SetStratumCell(s, 5, 2, 0.5);
    EXPECT_EQ(s.RowCount, 5);
    EXPECT_EQ(s.Depth, (std::vector<double>{1.0, 2.0, MissingValue, MissingValue, MissingValue, MissingValue}));
    EXPECT_EQ(s.Value, (std::vector<double>{0.1, 0.2, MissingValue, MissingValue, 0.5, MissingValue}));

    // Clearing the last row's only cell drops it and the empty rows before it.
    SetStratumCell(s, 5, 2, MissingValue);
    EXPECT_EQ(s.RowCount, 2);
    EXPECT_EQ(s.Depth.size(), 3u);
    EXPECT_EQ(s.Depth.back(), MissingValue);

    // An empty row inside the list stays.
    SetStratumCell(s, 1, 1, MissingValue);
    SetStratumCell(s, 1, 2, MissingValue);
    EXPECT_EQ(s.RowCount, 2);

    // Beyond the rows, a missing value and an unknown column change nothing.
    const StratumSurvey before = s;
    // Storing a missing value must not create rows, or clearing a cell below the table would
    // lengthen it.
    SetStratumCell(s, 9, 1, MissingValue);
    SetStratumCell(s, 9, 3, 1.0);
    SetStratumCell(s, 0, 1, 1.0);
    EXPECT_EQ(s.RowCount, before.RowCount);
    EXPECT_EQ(s.Depth, before.Depth);

    // Row 1 was emptied above, so clearing row 2 leaves nothing: both rows go, and the spare
    // element goes with them.
    SetStratumCell(s, 2, 1, MissingValue);
    SetStratumCell(s, 2, 2, MissingValue);
    EXPECT_EQ(s.RowCount, 0);
    EXPECT_TRUE(s.Depth.empty());
    EXPECT_TRUE(s.Value.empty());
}

TEST_F(StratumStoreTest, ResizingKeepsRowsHoldingAnyValue)
{
    StratumSurvey s = MakeSurvey(45000.0, {{1.0, 0.1}, {2.0, 0.2}, {3.0, MissingValue}});
    ResizeSurveyRows(s, 5);
    EXPECT_EQ(s.RowCount, 5);
    // Cuts rows 4 and 5, which hold nothing. Row 3 has a depth but no value, and that is enough to
    // keep it.
    ResizeSurveyRows(s, 3);
    EXPECT_EQ(s.RowCount, 3) << "rows 4 and 5 were empty";
    EXPECT_EQ(s.Depth, (std::vector<double>{1.0, 2.0, 3.0, MissingValue}));

    StratumSurvey empty;
    ResizeSurveyRows(empty, 5);
    // The result may be shorter than asked for: none of the rows holds anything, so trimming goes
    // on down to zero.
    ResizeSurveyRows(empty, 3);
    EXPECT_EQ(empty.RowCount, 0);
    EXPECT_TRUE(empty.Depth.empty());
}

TEST_F(StratumStoreTest, ANewSurveyTakesItsNeighboursDepths)
{
    const StratumSurvey source = MakeSurvey(45000.0, {{1.0, 0.1}, {2.0, 0.2}, {3.0, 0.3}});
    StratumSurvey fewer = MakeSurvey(45001.0, {{9.0, 0.9}});
    // Takes over the depths alone. The target grows to the three rows of the source, keeps its own
    // value 0.9 and gets missing values in the new rows.
    CopyDepthColumn(source, fewer);
    EXPECT_EQ(fewer.RowCount, 3);
    EXPECT_EQ(fewer.Depth, (std::vector<double>{1.0, 2.0, 3.0, MissingValue}));
    EXPECT_EQ(fewer.Value, (std::vector<double>{0.9, MissingValue, MissingValue, MissingValue}));

    // Depths beyond the source's rows are cleared; rows left empty are cut.
    StratumSurvey more = MakeSurvey(45001.0, {{5.0, 0.5}, {6.0, MissingValue}, {7.0, MissingValue}, {8.0, 0.8}});
    const StratumSurvey two = MakeSurvey(45000.0, {{1.0, 0.1}, {2.0, 0.2}});
    CopyDepthColumn(two, more);
    // Row 4 lost its depth but still holds the value 0.8, so it stays, and the empty row 3 before
    // it stays too.
    EXPECT_EQ(more.RowCount, 4);
    EXPECT_EQ(more.Depth, (std::vector<double>{1.0, 2.0, MissingValue, MissingValue, MissingValue}));
    StratumSurvey trailing = MakeSurvey(45001.0, {{5.0, 0.5}, {6.0, MissingValue}, {7.0, MissingValue}});
    CopyDepthColumn(two, trailing);
    // Row 3 had just a depth. Once that is cleared the row is empty and last, so it is cut.
    EXPECT_EQ(trailing.RowCount, 2);

    StratumSurvey untouched = fewer;
    // A source without rows is no pattern to follow; the target's depths are not wiped.
    CopyDepthColumn(StratumSurvey{}, untouched);
    EXPECT_EQ(untouched.Depth, fewer.Depth);
}

TEST_F(StratumStoreTest, AddingKeepsDateOrderAndAnEqualDateGoesAfter)
{
    const int32_t g = AddWithDates(QStringLiteral("S1"), {45000.0, 45010.0, 45020.0});
    AddSurvey(45005.0, g);
    AddSurvey(45010.0, g);
    AddSurvey(44000.0, g);
    const StratumGaugeRecord& r = Entry(g);
    ASSERT_EQ(r.SurveyCount, 6);
    // Six surveys and the spare behind them.
    ASSERT_EQ(r.Surveys.size(), 7u);
    std::vector<double> dates;
    for (int32_t i = 0; i < r.SurveyCount; ++i)
        dates.push_back(r.Surveys[size_t(i)].SurveyDate);
    EXPECT_EQ(dates, (std::vector<double>{44000.0, 45000.0, 45005.0, 45010.0, 45010.0, 45020.0}));
    // The surveys from AddWithDates have one row and those from AddSurvey none, which tells the
    // two surveys of 45010 apart.
    EXPECT_EQ(r.Surveys[3].RowCount, 1) << "the survey that was there comes first";
    EXPECT_EQ(r.Surveys[4].RowCount, 0);
    // The survey added last becomes the current one, wherever it was placed.
    EXPECT_EQ(r.CurrentDate, 44000.0);
    EXPECT_FALSE(r.Unsaved) << "callers mark the change";

    // True means that the date is already taken, not that it is unique.
    EXPECT_TRUE(CheckSurveyDateUnique(45005.0, g, true));
    EXPECT_EQ(messages, QStringList{QStringLiteral("その観測日はすでに登録されています。")});
    EXPECT_FALSE(CheckSurveyDateUnique(45006.0, g, true));
    EXPECT_FALSE(CheckSurveyDateUnique(45005.0, -1, true));
}

// Surveys of many dates placed one after another, in gauges whose dates stand
// ascending, repeat, lie out of order or are missing, and dates new, held,
// repeated and out of order: each place, and the gauge after it is written
// to, are those of the search, the add and the search again.
TEST_F(StratumStoreTest, SurveyPlacesAreThoseOfTheSearchAndTheAdd)
{
    // A fixed seed repeats the same sequence in every run, so a failing round can be reproduced.
    std::mt19937 rng(61);
    const auto below = [&rng](uint32_t n) { return uint32_t(rng() % n); };
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        ResizeStratumTable(0);
        OpenGenba.NameList[KindStratum].clear();
        std::vector<double> held;
        // Every fourth round has 100 to 249 surveys, the others 0 to 29.
        const uint32_t count = round % 4 == 0 ? 100 + below(150) : below(30);
        double date = 44000.0;
        for (uint32_t i = 0; i < count; ++i) {
            // Steps of 1 to 3 days keep the dates ascending and without repeats until some are
            // disturbed below.
            date += 1 + below(3);
            held.push_back(date);
        }
        // Every fifth gauge is out of the order the halving needs.
        if (round % 5 == 1 && count > 2) {
            // Three places get no date, the date of another survey, or a day from 43000 to 45999.
            for (int k = 0; k < 3; ++k) {
                const uint32_t at = below(count);
                held[at] = below(3) == 0 ? NoDate : below(2) == 0 ? held[below(count)] : 43000.0 + below(3000);
            }
        }
        const int32_t placed = AddWithDates(QStringLiteral("P"), held);
        const int32_t searched = AddWithDates(QStringLiteral("S"), held);
        // Made once and used for all 60 steps, so whatever it remembers about the gauge must stay
        // right while its own additions shift the surveys. The twin gauge goes the plain way
        // through the searches.
        SurveyPlaces places(placed);
        for (uint32_t step = 0; step < 60; ++step) {
            // Runs from ten days before the first possible date to 19 days after the last one
            // drawn, so new surveys fall at both ends as well as inside.
            double d = 43990.0 + below(uint32_t(date - 43990.0) + 20);
            // About one date in three is taken from the gauge itself, which may also pick a
            // missing one.
            if (!held.empty() && below(3) == 0)
                d = held[below(uint32_t(held.size()))];
            const int32_t at = places.FindOrAdd(d);
            int32_t expected = FindSurveyAtDate(d, searched);
            if (expected < 0) {
                AddSurvey(d, searched);
                // Can still be -1, for a missing date or where the disordered dates mislead the
                // search. FindOrAdd has to give the same answer even then.
                expected = FindSurveyAtDate(d, searched);
            }
            ASSERT_EQ(at, expected) << d;
            if (at < 0)
                continue;
            // Written where it was placed, as the reader writes a survey.
            Entry(placed).Surveys[size_t(at)].Remark = QString::number(step);
            Entry(searched).Surveys[size_t(expected)].Remark = QString::number(step);
        }
        const StratumGaugeRecord& a = Entry(placed);
        const StratumGaugeRecord& b = Entry(searched);
        ASSERT_EQ(a.SurveyCount, b.SurveyCount);
        ASSERT_EQ(a.Surveys.size(), b.Surveys.size());
        EXPECT_EQ(a.CurrentDate, b.CurrentDate);
        for (size_t i = 0; i < a.Surveys.size(); ++i) {
            EXPECT_EQ(a.Surveys[i].SurveyDate, b.Surveys[i].SurveyDate) << i;
            EXPECT_EQ(a.Surveys[i].Value, b.Surveys[i].Value) << i;
            EXPECT_EQ(a.Surveys[i].Remark, b.Surveys[i].Remark) << i;
        }
    }
}

TEST_F(StratumStoreTest, DeletingTheCurrentSurvey)
{
    int recalcs = 0;
    // Stands in for the recalculation request and counts how often a deletion asks for it.
    InstrumentHooks::SetRecalcNeedByKeiki = [&](int16_t kind, const QString& name) {
        EXPECT_EQ(kind, KindStratum);
        EXPECT_EQ(name, QStringLiteral("S1"));
        ++recalcs;
    };
    const int32_t g = AddWithDates(QStringLiteral("S1"), {45000.0, 45010.0, 45020.0});
    StratumGaugeRecord& r = Entry(g);

    // Holding rows: asked first; Cancel keeps it.
    r.CurrentDate = 45010.0;
    // Sets the reply the fixture gives to the next message box.
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(DeleteSurvey(45010.0, g));
    EXPECT_EQ(r.SurveyCount, 3);
    EXPECT_FALSE(r.Unsaved);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("この観測日には、データが存在しています。削除してもよろしいですか？"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(boxes[0].defaultButton, QMessageBox::Cancel);
    answer = QMessageBox::Ok;
    EXPECT_TRUE(DeleteSurvey(45010.0, g));
    EXPECT_EQ(r.SurveyCount, 2);
    EXPECT_EQ(r.Surveys.size(), 3u);
    // The current date follows the position: 45020 has moved to index 1, where 45010 stood.
    EXPECT_EQ(r.CurrentDate, 45020.0) << "the survey now in its place";
    EXPECT_TRUE(r.Unsaved);
    EXPECT_TRUE(r.Changed);

    // The last one: the one before becomes current.
    EXPECT_TRUE(DeleteSurvey(45020.0, g));
    EXPECT_EQ(r.CurrentDate, 45000.0);

    // A survey without rows goes without a question, and the deletion is still saved.
    r.Unsaved = false;
    r.Changed = false;
    // The arrays are emptied along with the count, so the survey keeps the shape of one without
    // rows.
    r.Surveys[0].RowCount = 0;
    r.Surveys[0].Depth.clear();
    r.Surveys[0].Value.clear();
    messages.clear();
    EXPECT_TRUE(DeleteSurvey(45000.0, g));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(r.Unsaved);
    EXPECT_EQ(r.SurveyCount, 0);
    // With the last survey gone the spare goes too, and there is no current date left.
    EXPECT_TRUE(r.Surveys.empty());
    EXPECT_EQ(r.CurrentDate, NoDate);
    // One request for each completed deletion; the cancelled one asked for none.
    EXPECT_EQ(recalcs, 3);

    EXPECT_FALSE(DeleteSurvey(45000.0, g));
    EXPECT_FALSE(DeleteSurvey(45000.0, -1));
}

TEST_F(StratumStoreTest, NamesAreUniqueInAnyCaseButFoundOnlyExactly)
{
    NewStratumGauge(QStringLiteral("Ｇａｕｇｅ"));
    NewStratumGauge(QStringLiteral("B2"));
    EXPECT_EQ(StratumRecords.size(), 3u) << "one spare behind the gauges";
    // The index names the gauge being renamed, which is passed over; -1 compares with every gauge.
    // The result is true when the name is taken.
    EXPECT_FALSE(CheckStratumNameUnique(QStringLiteral("ｇａｕｇｅ"), 0)) << "a gauge is not compared with itself";
    EXPECT_TRUE(messages.isEmpty());
    // Full-width letters are compared without regard to case as well, not just ASCII ones.
    EXPECT_TRUE(CheckStratumNameUnique(QStringLiteral("ｇａｕｇｅ"), 1));
    EXPECT_TRUE(CheckStratumNameUnique(QStringLiteral("b2"), -1));
    EXPECT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QStringLiteral("この呼称はすでに存在するので使用できません。"));
    EXPECT_EQ(FindStratumGauge(QStringLiteral("B2"), true), 1);
    // A lookup needs the exact spelling, although uniqueness is judged more broadly.
    EXPECT_EQ(FindStratumGauge(QStringLiteral("b2"), true), -1);
}

TEST_F(StratumStoreTest, RemovingAGaugeTakesItsWaterLevelAndWindowAlong)
{
    QStringList waterRemoved;
    InstrumentHooks::RemoveWaterGauge = [&](const QString& name) {
        waterRemoved.append(name);
        return true;
    };
    StratumModule::WindowHooks.InfoName = [](const QWidget& w) { return w.objectName(); };
    StratumModule::WindowHooks.Create = [](const QString& name, int32_t) {
        auto* w = new QWidget;
        // Closing such a window schedules its deletion for the event loop instead of deleting it
        // at once.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setObjectName(name);
        return w;
    };
    AddWithDates(QStringLiteral("A"), {45000.0});
    AddWithDates(QStringLiteral("B"), {45001.0, 45002.0});
    AddWithDates(QStringLiteral("C"), {});
    // Marks B as keeping a water level; A and C do not, so the hook must run for B alone.
    Entry(1).Header.WaterObserve = -1;
    OpenStratumWindow(1);
    const int32_t slot = FindStratumWindow(QStringLiteral("B"));
    // Slot numbers start at 1, while the table behind them is indexed from 0.
    ASSERT_EQ(slot, 1);
    OpenStratumWindow(1);
    EXPECT_EQ(EditFormSlots::Table(EditFormKind::Stratum).size(), 1u) << "the open window is brought forward";
    // A QPointer turns null when the widget is destroyed, so it can be checked after the removal
    // without touching freed memory.
    QPointer<QWidget> window = EditFormSlots::Table(EditFormKind::Stratum)[0].Window;

    EXPECT_TRUE(RemoveStratumGauge(QStringLiteral("B")));
    EXPECT_EQ(waterRemoved, QStringList{QStringLiteral("B")});
    EXPECT_EQ(OpenGenba.NameList[KindStratum], (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    // C moves up to B's place, in the table as in the name list.
    EXPECT_EQ(Entry(1).Header.Name, QStringLiteral("C"));
    EXPECT_EQ(StratumRecords.size(), 3u);
    EXPECT_TRUE(Entry(2).Header.Name.isEmpty());
    // The window may be gone already or just closed and waiting for deletion; either is right.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    FreeStratumWindow(slot);
    // No event loop runs here, so a window still waiting is deleted by hand. If it is gone, this
    // deletes a null pointer, which does nothing.
    delete window.data();

    EXPECT_TRUE(RemoveStratumGauge(QStringLiteral("A")));
    EXPECT_EQ(waterRemoved.size(), 1) << "A keeps no water level";
    EXPECT_FALSE(RemoveStratumGauge(QStringLiteral("nobody")));
}

TEST_F(StratumStoreTest, DataTermAndDistinctDepths)
{
    const int32_t g = AddWithDates(QStringLiteral("S1"), {NoDate, 45000.0, 45030.0});
    StratumGaugeRecord& r = Entry(g);
    r.Surveys[0] = MakeSurvey(NoDate, {{2.0, 1.0}, {MissingValue, 3.0}, {1.0, 0.0}});
    r.Surveys[2] = MakeSurvey(45030.0, {{3.0, 1.0}, {1.0, 1.0}});
    double first = 0;
    double last = 0;
    // The undated first survey does not take part, so the term starts at 45000 and not at a
    // missing date.
    GetStratumDataTerm(g, first, last);
    EXPECT_EQ(first, 45000.0);
    EXPECT_EQ(last, 45030.0);
    GetStratumDataTerm(-1, first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_EQ(last, NoDate);

    // Filled beforehand to show that the list is replaced and not appended to.
    std::vector<double> depths{99.0};
    // Depths come in the order they first occur, missing ones are passed over and 1.0 counts once.
    // The result is 3 although the list has four elements: the closing 0.0 is the spare.
    EXPECT_EQ(GetDistinctDepths(r, depths), 3);
    EXPECT_EQ(depths, (std::vector<double>{2.0, 1.0, 3.0, 0.0}));
    EXPECT_EQ(GetSurveyDate(g, 1), 45000.0);
    // Index 3 is just past the three surveys and gives no date.
    EXPECT_EQ(GetSurveyDate(g, 3), NoDate);
    EXPECT_EQ(GetSurveyDateText(g, 1), QStringLiteral("2023/03/15"));
    EXPECT_EQ(GetSurveyDateText(g, 0), QString());
    // Rows count from 0 here, unlike in SetStratumCell: 1.0 is in the second row of survey 2, so
    // the answer is 1.
    EXPECT_EQ(FindDepthRow(1.0, g, 2), 1);
    EXPECT_EQ(FindDepthRow(5.0, g, 2), -1);
    EXPECT_EQ(FindDepthRow(1.0, g, -1), -1);
}

// A gauge whose data file cannot be read when first needed keeps its place
// and its name in the site: it can be read once the file is good again.
TEST_F(StratumStoreTest, AFailedLoadOnDemandLeavesTheGaugeAsItWas)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString path = temp.filePath(QStringLiteral("改名.sta"));
    // The file stores the gauge's old name "S1"; its body is cut short.
    QByteArray body = MultiLayerGolden::Body(QStringLiteral("7.03.000"));
    // The file object goes out of scope at the end of the lambda, which closes the file before
    // anything reads it.
    auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(MultiLayerGolden::FileHeader() + bytes);
    };
    write(body.left(body.size() - 3));
    FileModule::LoadDynaActive = true;
    const int32_t g = NewStratumGauge(QStringLiteral("改名"));
    // Registering needs the bytes up to the survey count alone, so it succeeds although the file
    // on disk is cut short.
    BinaryReader head(body);
    ASSERT_TRUE(ReadStratumRecord(head, Entry(g), QStringLiteral("7.03.000"), path));
    // The read stored the file's name "S1"; the site's name has to be put back, as a site load
    // does.
    Entry(g).Header.Name = QStringLiteral("改名");

    // The gauge exists, but loading was asked for and failed, so the lookup gives -1. The entry
    // must stay pending for a later attempt.
    EXPECT_EQ(FindStratumGauge(QStringLiteral("改名"), true), -1);
    EXPECT_EQ(Entry(g).Header.Name, QStringLiteral("改名"));
    EXPECT_FALSE(Entry(g).Loaded);
    EXPECT_EQ(Entry(g).SurveyCount, 2);
    EXPECT_EQ(FindStratumGauge(QStringLiteral("改名"), false), g);
    // The failed load must not leave the file's old name behind in the entry.
    EXPECT_EQ(FindStratumGauge(QStringLiteral("S1"), false), -1);
    EXPECT_EQ(GetSurveyDate(g, 0), NoDate);
    // A gauge that cannot be loaded is not removed either, and its name stays in the list.
    EXPECT_FALSE(RemoveStratumGauge(QStringLiteral("改名")));
    EXPECT_EQ(OpenGenba.Count(KindStratum), 1);

    // Another kind's file in its place is not read as the gauge.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The body is intact but the header belongs to another kind, so the header alone must stop
        // the load.
        file.write(QByteArray("Korva_Development_Corp.__Tervix__Water_______7.03.000") + body);
    }
    EXPECT_EQ(FindStratumGauge(QStringLiteral("改名"), true), -1);

    write(body);
    // The failures before left the path and the pending state in place, so the same lookup now
    // succeeds without registering the gauge again.
    EXPECT_EQ(FindStratumGauge(QStringLiteral("改名"), true), g);
    EXPECT_TRUE(Entry(g).Loaded);
    EXPECT_EQ(Entry(g).Header.Name, QStringLiteral("改名"));
    EXPECT_EQ(Entry(g).DataFilePath, path);
    EXPECT_EQ(GetSurveyDate(g, 1), 45030.5);
}

using LargeFileBound::BytesReadSoFar;

// A gauge registered with thousands of surveys whose file no longer reads is
// read once per search, not once for every survey its count announces.
TEST_F(StratumStoreTest, ASearchReadsAnUnreadableGaugeOnce)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString path = temp.filePath(QStringLiteral("S1.sta"));
    const QByteArray head = MultiLayerGolden::Header(QStringLiteral("7.03.000")) + TestBytes::FromHex("00 00") +
                            TestBytes::FromHex("B8 0B 00 00"); // 3000 surveys
    // 16 bytes for each survey are the least one can take, so the count of 3000 is plausible for
    // the file's size and the failure comes at the first survey, whose row count reads as -1.
    const QByteArray body = head + QByteArray(3000 * 16, '\xFF'); // a negative row count at once
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(MultiLayerGolden::FileHeader() + body);
    }
    FileModule::LoadDynaActive = true;
    const int32_t g = NewStratumGauge(QStringLiteral("S1"));
    BinaryReader registration(body);
    ASSERT_TRUE(ReadStratumRecord(registration, Entry(g), QStringLiteral("7.03.000"), path));
    ASSERT_EQ(Entry(g).SurveyCount, 3000);

    const int64_t before = BytesReadSoFar();
    // A negative figure means that the platform offers no such counter, so there is nothing to
    // measure.
    if (before < 0)
        GTEST_SKIP() << "the system does not count the bytes read";
    EXPECT_EQ(FindNearestSurvey(g, 45000.0, true), -1);
    EXPECT_EQ(FindNearestSurvey(g, 45000.0, false), -1);
    EXPECT_EQ(FindSurveyAtDate(45000.0, g), -1);
    // Three searches that each read the file once take about three times the body, well under the
    // bound. One read for each of the 3000 surveys would go far beyond it.
    EXPECT_LT(BytesReadSoFar() - before, 10 * body.size());
    EXPECT_FALSE(Entry(g).Loaded);
}

} // namespace
