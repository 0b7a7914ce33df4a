// The failure-prediction sheet's pages: how the readings and trials of a
// figure are cut into pages, which rows a deciding page holds, and what each
// row carries.
#include "CollapseReportFixture.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/sheet/CCollapseReport.h"
#include "files/GenbaRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace collapse_report {
namespace {

using namespace CollapseReportFixture;

// The sizes come in page order, so one comparison checks both the number of pages and their
// lengths. No pages at all gives an empty vector, while one page without rows gives {0}; the tests
// on empty figures rely on that difference.
std::vector<int> RowCounts(const CCollapseReport& report)
{
    std::vector<int> counts;
    for (const CCollapseRptPage& page : report.Pages())
        counts.push_back(page.count());
    return counts;
}

// Where a row came from: the 1-based reading of its displacement, or minus
// the 1-based trial of its correlation.
int Origin(const CCollapseRptRow& row)
{
    // The fixture's displacement is the reading number plus 2.5, so reading 1 carries 3.5 and
    // comes back as int(3.5 - 2.5 + 0.5) = 1. The added half keeps the cast from truncating to the
    // number below.
    if (row.KansokuBi != NoDate)
        return int(row.Heni - 2.5 + 0.5);
    // Rows without an observation date are taken as trials. Trial 14 has correlation 0.514, and
    // 0.014 * 1000 + 0.5 truncates to 14, returned as -14. The sign keeps trials apart from
    // readings of the same number.
    return -int((row.Soukan - 0.5) * 1000.0 + 0.5);
}

// The two line methods hold 22 rows on the first page and 25 on later ones, so 48 readings split
// as 22 + 25 + 1. The tertiary sheet holds 43 and then 50, counting readings and trials together:
// 30 + 250 = 280 = 43 + 4 * 50 + 37. No rows means no page.
TEST(CCollapseReport, AllPagesAreCutAtEachMethodsCapacities)
{
    const struct {
        int32_t calcType;
        int readings, trials;
        std::vector<int> counts;
    } cases[] = {
        {CollapseSecondaryCreep, 22, 0, {22}},
        {CollapseSecondaryCreep, 23, 0, {22, 1}},
        {CollapseSecondaryCreep, 48, 0, {22, 25, 1}},
        {CollapseInverseVelocity, 47, 0, {22, 25}},
        {CollapseTertiaryCreep, 30, 250, {43, 50, 50, 50, 50, 37}},
        {CollapseTertiaryCreep, 60, 0, {43, 17}},
        {CollapseTertiaryCreep, 0, 0, {}},
        {CollapseSecondaryCreep, 0, 0, {}},
    };
    for (const auto& c : cases) {
        CFigCollapse figure;
        Build(figure, c.calcType, c.readings, c.trials);
        CCollapseReport report;
        report.IsPrintLastPageOnly = false;
        report.MakeReportData(figure);
        EXPECT_EQ(RowCounts(report), c.counts) << c.calcType << " " << c.readings << " " << c.trials;
        // The displacement unit is set on each page when all pages are built; the deciding page
        // leaves it empty, as the next tests of that mode show.
        for (const CCollapseRptPage& page : report.Pages())
            EXPECT_EQ(page.UnitHeni(), QStringLiteral("mm"));
    }
}

TEST(CCollapseReport, TertiaryFirstPageHoldsTheReadingsThenTheFirstTrials)
{
    CFigCollapse figure;
    Build(figure, CollapseTertiaryCreep, 30, 250, 5);
    CCollapseReport report;
    report.IsPrintLastPageOnly = false;
    report.MakeReportData(figure);
    const CCollapseRptPage& first = report.Page(1);
    for (int16_t i = 1; i <= 30; ++i)
        EXPECT_EQ(Origin(first.Item(i)), i);
    // Thirty readings leave 13 of the 43 rows, which take trials 1 to 13, so page 2 opens with
    // trial 14.
    for (int16_t i = 31; i <= 43; ++i)
        EXPECT_EQ(Origin(first.Item(i)), -(i - 30));
    EXPECT_EQ(Origin(report.Page(2).Item(1)), -14);
    // Pages 1 to 5 hold 43 + 4 * 50 = 243 rows, so row 37 of page 6 is row 280 overall: 30
    // readings and then trial 250.
    EXPECT_EQ(Origin(report.Page(6).Item(37)), -250);
    // Trial rows: correlation, trial time and the curve position by position.
    const CCollapseRptRow& trial = first.Item(31);
    EXPECT_EQ(trial.KansokuBi, NoDate);
    EXPECT_EQ(trial.Heni, MissingValue);
    EXPECT_DOUBLE_EQ(trial.HoukaiTime, 46001.0);
    EXPECT_DOUBLE_EQ(trial.YosokuHeni, 901.0);
    // Row 36 is trial 6. The figure was built with 5 as its last argument, and past that position
    // the row has no predicted displacement, although the trial itself is still listed.
    EXPECT_EQ(first.Item(36).YosokuHeni, MissingValue);
    // Observation rows of a tertiary sheet carry no failure time.
    EXPECT_EQ(first.Item(1).HoukaiTime, NoDate);
    EXPECT_EQ(first.Item(1).Hizumi, MissingValue);
    EXPECT_DOUBLE_EQ(first.Item(1).Heni, 3.5);
}

// The deciding page is a window of at most 22 readings placed by AnswerTimeIndex. With index 30 it
// ends at reading 31 for secondary creep and at 32 for inverse velocity. An index of -1 gives the
// window from reading 1. Inverse velocity with index 21 also still starts at reading 1, so the
// offset seen at 30 does not carry down to small indexes.
TEST(CCollapseReport, DecidingPageOfTheTwoLineMethods)
{
    const struct {
        int32_t calcType;
        int readings;
        int32_t answer;
        int first, last;
    } cases[] = {
        {CollapseSecondaryCreep, 40, 30, 10, 31},
        {CollapseInverseVelocity, 40, 30, 11, 32},
        {CollapseSecondaryCreep, 40, -1, 1, 22},
        {CollapseSecondaryCreep, 10, -1, 1, 10},
        {CollapseInverseVelocity, 40, 21, 1, 22},
        {CollapseSecondaryCreep, 40, 22, 2, 23},
    };
    for (const auto& c : cases) {
        CFigCollapse figure;
        Build(figure, c.calcType, c.readings);
        figure.AnswerTimeIndex = c.answer;
        CCollapseReport report;
        // IsPrintLastPageOnly is left at its default of true, which selects the single deciding
        // page.
        report.MakeReportData(figure);
        ASSERT_EQ(report.PageCount(), 1);
        const CCollapseRptPage& page = report.Page(1);
        EXPECT_TRUE(page.UnitHeni().isEmpty());
        ASSERT_EQ(page.count(), c.last - c.first + 1) << c.calcType << " " << c.answer;
        EXPECT_EQ(Origin(page.Item(1)), c.first);
        EXPECT_EQ(Origin(page.Item(page.count())), c.last);
    }
}

// The 43 rows aim to put the chosen trial in row 22, with the last readings above trial 1. Trial 5
// of 250 needs 17 readings, 14 to 30, and leaves room for trials 1 to 26. With 15 readings the
// page starts at reading 1 and trial 6 lands in row 21. With only 20 trials the spare rows go to
// earlier readings, 8 to 30. Trial 100 leaves no reading: the page runs from trial 79 to 121.
TEST(CCollapseReport, DecidingPageOfTheTertiaryMethod)
{
    const struct {
        int readings, trials;
        int32_t chosen;
        int firstReading, lastReading, lastTrial; // firstReading 0: no observation row
    } cases[] = {
        {30, 250, 5, 14, 30, 26},
        {15, 250, 6, 1, 15, 28},
        {30, 20, 18, 8, 30, 20},
        {10, 20, 3, 1, 10, 20},
        {30, 250, 100, 0, 0, 121},
    };
    for (const auto& c : cases) {
        CFigCollapse figure;
        Build(figure, CollapseTertiaryCreep, c.readings, c.trials);
        figure.AnswerTimeIndex = c.chosen;
        CCollapseReport report;
        report.MakeReportData(figure);
        ASSERT_EQ(report.PageCount(), 1);
        const CCollapseRptPage& page = report.Page(1);
        const int observations = c.firstReading ? c.lastReading - c.firstReading + 1 : 0;
        // The page is full whenever the figure has 43 rows or more in total; 10 readings and 20
        // trials give a page of 30.
        const int expected = c.readings + c.trials < 43 ? c.readings + c.trials : 43;
        ASSERT_EQ(page.count(), expected) << c.readings << " " << c.chosen;
        if (observations) {
            EXPECT_EQ(Origin(page.Item(1)), c.firstReading);
            EXPECT_EQ(Origin(page.Item(int16_t(observations))), c.lastReading);
            // Whenever readings are shown, trial 1 follows the last of them directly, with no gap
            // or heading row.
            EXPECT_EQ(Origin(page.Item(int16_t(observations + 1))), -1);
        } else {
            EXPECT_EQ(Origin(page.Item(22)), -c.chosen);
        }
        EXPECT_EQ(Origin(page.Item(page.count())), -c.lastTrial);
    }
}

// Derived values run out before the readings do. Of five inverse velocity rows, the failure times
// stop at row 3 and the last row has no rate; for secondary creep, rows up to 4 carry strain rate
// and failure time and row 5 has neither.
TEST(CCollapseReport, RowsCarryTheRateAndTheFailureTimeOfTheirInterval)
{
    CFigCollapse figure;
    Build(figure, CollapseInverseVelocity, 5);
    CCollapseReport report;
    report.IsPrintLastPageOnly = false;
    report.MakeReportData(figure);
    const CCollapseRptPage& page = report.Page(1);
    ASSERT_EQ(page.count(), 5);
    EXPECT_DOUBLE_EQ(page.Item(2).IdouSokudo, 102.0);
    EXPECT_EQ(page.Item(2).Hizumi, MissingValue);
    EXPECT_DOUBLE_EQ(page.Item(3).HoukaiTime, 46003.0);
    EXPECT_DOUBLE_EQ(page.Item(3).YosokuHeni, 503.0);
    EXPECT_EQ(page.Item(4).HoukaiTime, NoDate);
    EXPECT_EQ(page.Item(5).IdouSokudo, MissingValue);

    // The same report is built again and still has IsPrintLastPageOnly off. The page is fetched
    // anew because a build replaces the earlier pages.
    Build(figure, CollapseSecondaryCreep, 5);
    report.MakeReportData(figure);
    const CCollapseRptPage& secondary = report.Page(1);
    EXPECT_DOUBLE_EQ(secondary.Item(4).Hizumi, 104.0);
    EXPECT_DOUBLE_EQ(secondary.Item(4).HoukaiTime, 46004.0);
    EXPECT_EQ(secondary.Item(5).Hizumi, MissingValue);
    EXPECT_EQ(secondary.Item(5).HoukaiTime, NoDate);
    EXPECT_EQ(secondary.Item(5).YosokuHeni, MissingValue);
}

// The limit is the time of the last picked reading, and it is inclusive: a failure time equal to
// it is hidden, one a minute later stays. The predicted displacement of a hidden row goes with it,
// while the row itself remains.
TEST(CCollapseReport, TheFilterHidesFailureTimesWithinTheReadings)
{
    for (const int32_t calcType : {CollapseSecondaryCreep, CollapseInverseVelocity}) {
        CFigCollapse figure;
        Build(figure, calcType, 6);
        ColElementScatter times = figure.CollapseDataArray(CollapseSeriesFailureTimes);
        const double last = figure.CollapseDataArray(CollapseSeriesPicked).back().PlotDate;
        times[0].DataX = last;
        times[1].DataX = last + Minute;
        // The edited series has to be stored in the figure before the build, as MakeReportData
        // takes its times from there.
        figure.SetCollapseDataArray(CollapseSeriesFailureTimes, times);
        for (const bool filter : {true, false}) {
            CCollapseReport report;
            report.IsPrintLastPageOnly = false;
            report.IsUseFilter = filter;
            report.MakeReportData(figure);
            const CCollapseRptPage& page = report.Page(1);
            EXPECT_EQ(page.Item(1).HoukaiTime, filter ? NoDate : last);
            EXPECT_EQ(page.Item(1).YosokuHeni, filter ? MissingValue : 501.0);
            EXPECT_DOUBLE_EQ(page.Item(2).HoukaiTime, last + Minute);
        }
    }
    // On a tertiary sheet the option changes nothing.
    CFigCollapse figure;
    // Six readings and three trials fit on the first page, so comparing that page covers all nine
    // rows. Report a keeps the filter at its default, which is on.
    Build(figure, CollapseTertiaryCreep, 6, 3, 3);
    CCollapseReport a, b;
    a.IsPrintLastPageOnly = b.IsPrintLastPageOnly = false;
    b.IsUseFilter = false;
    a.MakeReportData(figure);
    b.MakeReportData(figure);
    ASSERT_EQ(a.Page(1).count(), b.Page(1).count());
    for (int16_t i = 1; i <= a.Page(1).count(); ++i)
        EXPECT_EQ(a.Page(1).Item(i).HoukaiTime, b.Page(1).Item(i).HoukaiTime);
}

// One report object goes through several builds in both modes, so any page left over from an
// earlier build would show up in the counts.
TEST(CCollapseReport, EachBuildReplacesThePagesOfTheLast)
{
    CFigCollapse figure;
    Build(figure, CollapseSecondaryCreep, 48);
    figure.AnswerTimeIndex = 30;
    CCollapseReport report;
    report.IsPrintLastPageOnly = false;
    report.MakeReportData(figure);
    EXPECT_EQ(report.PageCount(), 3);
    report.IsPrintLastPageOnly = true;
    report.MakeReportData(figure);
    EXPECT_EQ(RowCounts(report), std::vector<int>{22});
    // A figure without readings: no pages at all, or one empty deciding page.
    Build(figure, CollapseInverseVelocity, 0);
    report.MakeReportData(figure);
    EXPECT_EQ(RowCounts(report), std::vector<int>{0});
    Build(figure, CollapseTertiaryCreep, 0);
    report.MakeReportData(figure);
    EXPECT_EQ(RowCounts(report), std::vector<int>{0});
    report.IsPrintLastPageOnly = false;
    report.MakeReportData(figure);
    EXPECT_EQ(report.PageCount(), 0);
}

TEST(CCollapseReport, HeaderAndAnswersComeFromTheFigureAndTheSite)
{
    OpenGenba.Name = QStringLiteral("北山地区");
    CFigCollapse figure;
    figure.fileName = QStringLiteral("S-1");
    figure.CalcStep = 3;
    figure.CalcStepType = 1;
    figure.CalcType = CollapseSecondaryCreep;
    figure.CalcStartTime = Day0;
    figure.KuiSpan = 12.5;
    figure.AnswerTime = Day0 + 3;
    figure.AnswerCollapse = 42.25;
    figure.CalcCount = 99;
    CCollapseReport report;
    // The other tests lean on these defaults: those for the deciding page never set the mode, and
    // the ones that need all pages switch it off.
    EXPECT_TRUE(report.IsPrintSummary && report.IsUseFilter && report.IsPrintLastPageOnly);
    report.SetHeader(figure);
    EXPECT_EQ(report.genba, QStringLiteral("北山地区"));
    EXPECT_EQ(report.Kouban, QStringLiteral("S-1"));
    // Step 3 with step type 1 reads as three hours.
    EXPECT_EQ(report.KeisanKankaku, QStringLiteral("3 時間"));
    EXPECT_EQ(report.Hyoukou, MissingValue);
    EXPECT_TRUE(report.Sokusen.isEmpty() && report.BlockName.isEmpty());
    // Texts the user edits stay through the build.
    report.genba = QStringLiteral("編集した現場");
    // SetHeader comes first and the user's edits follow; the build must not fill the site name
    // from OpenGenba again.
    report.MakeReportData(figure);
    EXPECT_EQ(report.genba, QStringLiteral("編集した現場"));
    EXPECT_EQ(report.CalcType, CollapseSecondaryCreep);
    EXPECT_EQ(report.KaisiTime, Day0);
    EXPECT_EQ(report.Kuikan, 12.5);
    EXPECT_EQ(report.HoukaiTime, Day0 + 3);
    EXPECT_EQ(report.YosokuHendo, 42.25);
    EXPECT_EQ(report.Kaisu, 99);
    EXPECT_EQ(report.GetUnitTextParen(), QStringLiteral("(mm)"));
    // OpenGenba is shared by the whole test program, so the name is cleared for later tests. The
    // checks above are all EXPECT, which do not leave the function early, so this line is reached
    // even when one fails.
    OpenGenba.Name.clear();
}

TEST(CCollapseRptPage, AddRemoveAndClear)
{
    CCollapseRptPage page;
    for (int k = 1; k <= 3; ++k) {
        CCollapseRptRow row;
        row.Heni = k;
        page.Add(row, k == 2 ? QStringLiteral("key") : QString());
    }
    EXPECT_EQ(page.count(), 3);
    EXPECT_EQ(page.Item(2).Heni, 2.0);
    // Positions start at 1 and the removal closes the gap, so the former third row is then found
    // at position 2.
    page.Remove(2);
    EXPECT_EQ(page.count(), 2);
    EXPECT_EQ(page.Item(2).Heni, 3.0);
    // Append hands back the new row itself, so the assignment shows in the page; fields not set
    // keep their missing markers.
    page.Append().Heni = 4;
    EXPECT_EQ(page.Item(3).Heni, 4.0);
    EXPECT_EQ(page.Item(3).KansokuBi, NoDate);
    page.Clear();
    EXPECT_EQ(page.count(), 0);
    const CCollapseRptRow fresh;
    EXPECT_EQ(fresh.KansokuBi, NoDate);
    EXPECT_EQ(fresh.YosokuHeni, MissingValue);
    EXPECT_EQ(fresh.CalcType, 0);
    // Pins the row's size in memory, so adding a field or changing a type in a way that alters it
    // fails here.
    EXPECT_EQ(sizeof(CCollapseRptRow), 64u);
}

} // namespace
} // namespace collapse_report
