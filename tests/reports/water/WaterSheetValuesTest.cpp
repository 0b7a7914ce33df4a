// The values of the water-level measurement table: levels, elevations,
// changes, the highest and lowest water and the averages of the ticked readings.

#include "WaterReportFixture.h"

#include <cmath>

namespace {

using WaterSheetValuesTest = WaterReportFixture;

TEST_F(WaterSheetValuesTest, AveragesByTimeAndByCount)
{
    struct Case {
        std::vector<double> levels, days;
        double timeWeighted, plain;
    };
    // The weighted sum takes each level once, adds for each gap the mean of its two levels times
    // the gap less one day, and divides by the last day less the first plus one. The second case
    // gives 1 + 1 + 4 + 1.0 * 0 + 2.5 * 1 = 8.5 over 4 days, so 2.125, where the plain mean is 6 /
    // 3 = 2.0. A single reading spans one day and is its own average.
    const Case cases[] = {
        {{1.0, 2.0}, {1, 4}, 1.5, 1.5},
        {{1.0, 1.0, 4.0}, {1, 2, 4}, 2.125, 2.0},
        {{3.2}, {7}, 3.2, 3.2},
        // Readings with times: the same formula, unchanged.
        {{1.0, 3.0}, {10.25, 10.75}, (1.0 + 3.0 + 2.0 * -0.5) / 1.5, 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(WaterRptModule::TimeWeightedAverage(c.levels, c.days), c.timeWeighted);
        EXPECT_DOUBLE_EQ(WaterRptModule::PlainAverage(c.levels), c.plain);
    }
    // Out of date order the span is nothing: no average, never a division by zero.
    EXPECT_EQ(WaterRptModule::TimeWeightedAverage({1.0, 2.0}, {5, 3}), MissingValue);

    for (const int16_t method : {WaterReports::AverageTimeWeighted, WaterReports::AveragePlain}) {
        ClearWater();
        WaterReports::AverageMethod = method;
        WaterRptModule::SetSheetDecimals(3);
        // The second case again, now through the whole sheet with the hole mouth at 100.0. Levels
        // are depths below it, so the average elevation is 97.875 or 98.0.
        Sheet({{1, 1.0}, {2, 1.0}, {4, 4.0}}, 0, 100.0);
        WaterRptModule::CalcSheetValues();
        const auto& t = WaterRptModule::Table();
        EXPECT_DOUBLE_EQ(t.AverageLevel, method == 0 ? 2.125 : 2.0) << method;
        EXPECT_DOUBLE_EQ(t.AverageElevation, 100.0 - t.AverageLevel);
    }
}

TEST_F(WaterSheetValuesTest, AHandTickedUndatedReadingPrintsButIsNoPartOfTheAverages)
{
    for (const int16_t method : {WaterReports::AverageTimeWeighted, WaterReports::AveragePlain}) {
        ClearWater();
        WaterReports::AverageMethod = method;
        WaterGaugeRecord& gauge = Sheet({{1, 1.0}, {2, 9.0}, {4, 2.0}});
        // The date must go before the values are calculated. Days 1 and 4 remain: (1 + 2 + 1.5 *
        // 2) / 4 = 1.5 weighted and 3 / 2 = 1.5 plain, so both methods expect the same number.
        // With the 9.0 the plain mean would be 4.0.
        gauge.Points[1].date = NoDate;
        WaterRptModule::CalcSheetValues();
        const auto& t = WaterRptModule::Table();
        EXPECT_EQ(t.FlaggedRowCount, 3);
        EXPECT_DOUBLE_EQ(t.AverageLevel, 1.5) << method;
        // The lowest water is the largest depth, the 9.0 of row 1.
        EXPECT_EQ(t.LowestRow, 1) << "highest and lowest still take it";
    }
}

TEST_F(WaterSheetValuesTest, LevelsElevationsAndChanges)
{
    WaterRptModule::SetSheetDecimals(3);
    WaterGaugeRecord& gauge = Sheet({{0, 12.34567}, {1, MissingValue}, {2, 12.0}, {3, 12.0}, {4, 12.5}}, 0, 100.0);
    WaterRptModule::CalcSheetValues();
    const auto& rows = WaterRptModule::Table().WaterSheetRows;
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_DOUBLE_EQ(rows[0].Level, 12.346);
    // Agrees with the rounded level, 100.0 - 12.346; the stored 12.34567 would give 87.65433.
    EXPECT_NEAR(rows[0].Elevation, 87.654, 1e-9);
    EXPECT_EQ(rows[0].Change, 0) << "the first level has no change";
    EXPECT_EQ(rows[1].Level, MissingValue);
    EXPECT_EQ(rows[1].Elevation, MissingValue);
    EXPECT_EQ(rows[1].Change, MissingValue);
    // A change is the earlier level less the later one, so a rise is positive: 12.346 - 12.0,
    // stepping over the row without a level.
    EXPECT_NEAR(rows[2].Change, 0.346, 1e-9) << "from the last reading with a level: the water rose";
    EXPECT_EQ(rows[3].Change, 0);
    EXPECT_NEAR(rows[4].Change, -0.5, 1e-9);

    // The level offset moves the levels, not which readings are highest and lowest.
    ClearWater();
    WaterRptModule::SetSheetDecimals(2);
    WaterGaugeRecord& offset = Sheet({{0, 2.0}, {1, 1.0}});
    // With this pipe type the pipe height is added to each level, so 2.0 becomes 2.5 and 1.0
    // becomes 1.5.
    offset.PipeType = 1;
    offset.Header.PipeHeight = 0.5;
    WaterRptModule::CalcSheetValues();
    const auto& t = WaterRptModule::Table();
    EXPECT_DOUBLE_EQ(t.WaterSheetRows[0].Level, 2.5);
    EXPECT_DOUBLE_EQ(t.HighestLevel, 1.5);
    EXPECT_DOUBLE_EQ(t.LowestLevel, 2.5);
    EXPECT_EQ(t.HighestElevation, MissingValue) << "no hole-mouth elevation, no elevations";
    (void)gauge;
}

TEST_F(WaterSheetValuesTest, HighestAndLowestOfTheTickedRangeLaterWinsTies)
{
    Sheet({{0, 0.5}, {1, 2.0}, {2, 1.0}, {3, 1.0}, {4, 3.0}, {5, 3.0}, {6, 9.0}});
    // Unticking row 0 takes out 0.5, which would otherwise be the highest water. Rows 1 to 5 are
    // left, with 1.0 tied at rows 2 and 3 and 3.0 tied at rows 4 and 5.
    WaterRptModule::SetPrintFlag(false, 0);
    PrintModule::WaterPrintHeader.EndIndex = 5; // 9.0 lies outside the range, ticked
    WaterRptModule::CalcSheetValues();
    const auto& t = WaterRptModule::Table();
    EXPECT_EQ(t.FlaggedRowCount, 5);
    EXPECT_EQ(t.HighestRow, 3);
    EXPECT_EQ(t.LowestRow, 5);
    EXPECT_DOUBLE_EQ(t.HighestDate, ChartRecordingView::Day0 + 3);

    ClearWater();
    Sheet({{0, 1.0}, {1, 2.0}});
    WaterRptModule::SetPrintFlag(false, 1);
    WaterRptModule::CalcSheetValues();
    EXPECT_EQ(WaterRptModule::Table().HighestRow, 0);
    EXPECT_EQ(WaterRptModule::Table().LowestRow, 0) << "one reading is both";

    ClearWater();
    Sheet({{0, 1.0}, {1, 2.0}});
    WaterRptModule::SetPrintFlag(false, 0);
    WaterRptModule::SetPrintFlag(false, 1);
    WaterRptModule::CalcSheetValues();
    const auto& none = WaterRptModule::Table();
    // With nothing ticked the results hold their markers for no value. The row's marker cannot be
    // 0, which is a real row, as the case before shows.
    EXPECT_EQ(none.FlaggedRowCount, 0);
    EXPECT_EQ(none.HighestLevel, MissingValue);
    EXPECT_EQ(none.AverageLevel, MissingValue);
    EXPECT_EQ(none.HighestDate, NoDate);
    EXPECT_EQ(none.LowestRow, -32768);
}

} // namespace
