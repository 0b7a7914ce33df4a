#include "analysis/drainage/DayIndexedRain.h"

#include <gtest/gtest.h>

// Looking a day's effective rainfall up by date finds what a scan of the
// rows for the first exactly equal date finds.
namespace {

double Scan(const EffectiveRainTable& table, double date)
{
    for (int32_t k = 0; k < table.Count; ++k)
        if (table.Rows[size_t(k)].RowDate == date)
            return std::max(table.Rows[size_t(k)].EffectiveRain, 0.0);
    return 0.0;
}

TEST(DayIndexedRainTest, AgreesWithAScanOfTheRowsForDailyAndUnevenRows)
{
    EffectiveRainTable daily;
    for (int k = 0; k < 6; ++k)
        daily.Rows.push_back({40000.0 + k, 0, k == 2 ? -1.0 : 1.5 * k});
    daily.Count = 6;
    // A prepared series: a gap, a reading taken at noon, a repeated date
    // (the first row counts) and an undated reading.
    EffectiveRainTable uneven;
    uneven.Rows = {{40000, 0, 3}, {40002, 0, 4}, {40002.5, 0, 9}, {40003, 0, 5}, {40003, 0, 7}, {NoDate, 0, 8}};
    uneven.Count = 5; // the last row lies beyond the count
    const double dates[] = {39999, 40000, 40001, 40002, 40002.5, 40003, 40003.25, 40005, 40006, NoDate};
    for (const EffectiveRainTable* table : {&daily, &uneven}) {
        const DayIndexedRain scanned(EffectiveRainTable(*table), false);
        for (double date : dates)
            EXPECT_EQ(scanned.At(date), Scan(*table, date)) << date;
    }
    const DayIndexedRain trusted(EffectiveRainTable(daily), true);
    for (double date : dates)
        EXPECT_EQ(trusted.At(date), Scan(daily, date)) << date;
    EXPECT_EQ(DayIndexedRain().At(40000), 0.0);
}

TEST(DayIndexedRainTest, FindsEveryRowOfATableWhoseDatesPassAPowerOfTwo)
{
    // Daily rows at 08:00 from 1987 to 1993: past day 32768 (1989-09-18) a
    // row's date less the first row's falls a rounding step short of its
    // whole number of days.
    EffectiveRainTable table;
    const double first = 32000.0 + 1.0 / 3.0;
    for (int k = 0; k < 2000; ++k)
        table.Rows.push_back({first + k, 0, 1.0 + k});
    table.Count = 2000;
    for (bool daily : {true, false}) {
        const DayIndexedRain indexed(EffectiveRainTable(table), daily);
        int found = 0;
        for (const EffectiveRainRow& row : table.Rows) {
            ASSERT_EQ(indexed.At(row.RowDate), Scan(table, row.RowDate)) << row.RowDate;
            found += indexed.At(row.RowDate) > 0 ? 1 : 0;
        }
        EXPECT_EQ(found, 2000);
        // A reading taken at another time of day still matches no row.
        EXPECT_EQ(indexed.At(32800.0), 0.0);
        EXPECT_EQ(indexed.At(first - 1), 0.0);
        EXPECT_EQ(indexed.At(first + 2000), 0.0);
    }
}

} // namespace
