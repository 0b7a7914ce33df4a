// The work table of the weather calculation sheet: groups, running totals,
// changes of temperature and the period's maximum and mean.

#include "WeatherSheetFixture.h"

namespace {

// Checks the calculation sheet's table by loading a gauge, running CalcSheetValues and comparing
// the shared table with figures worked out by hand. The gauges, the ticks and the summing unit are
// global state, so they must be set before the calculation, and the gauges cleared before the next
// scenario. The helpers copy one column out of the table, which lets a whole column be compared at
// once.
class WeatherSheetValuesTest : public WeatherSheetFixture {
protected:
    static const WeatherSheetTable& Table() { return WeatherRptModule::SheetTable(); }
    static std::vector<double> Cumulatives()
    {
        std::vector<double> values;
        for (const WeatherSheetRow& row : Table().Rows)
            values.push_back(row.Cumulative);
        return values;
    }
    static std::vector<int16_t> Marks()
    {
        std::vector<int16_t> marks;
        for (const WeatherSheetRow& row : Table().Rows)
            marks.push_back(row.GroupMark);
        return marks;
    }
};

TEST_F(WeatherSheetValuesTest, RunningTotalsAndMarksFollowTheTickedRowsOfEachGroup)
{
    struct Case {
        const char* what;
        int16_t kind;
        std::vector<std::pair<double, double>> readings;
        // Zero-based row indices, so {1} unticks the second reading.
        std::vector<int16_t> unticked;
        int16_t sumUnit;
        std::vector<double> cumulative;
        // 0 opens a group, 2 continues it, 1 closes it and 3 is a group of one row; -1 marks a row
        // outside any group.
        std::vector<int16_t> marks;
    };
    const double d1 = WeatherDay(2024, 3, 1);
    // In the temperature case each value is the change from the last present reading: 12.5 - 10.0
    // = 2.5 across the gap, then 11.0 - 12.5 = -1.5. The unticked third row still takes part,
    // unlike an unticked rain row, which drops out of the total.
    const Case cases[] = {
        {"a month of rain with a missing reading", 7, {{d1, 1.0}, {d1 + 1, M}, {d1 + 2, 2.5}}, {}, 0,
         {1.0, M, 3.5}, {0, 2, 1}},
        {"a group that starts without a value", 7, {{d1, M}, {d1 + 1, 2.0}, {d1 + 2, 1.0}}, {}, 0,
         {M, 2.0, 3.0}, {0, 2, 1}},
        {"one reading a month", 7, {{d1, 4.0}, {WeatherDay(2024, 4, 2), 2.0}}, {}, 0, {4.0, 2.0}, {3, 3}},
        {"May and June in one year", 8, {{WeatherDay(2024, 5, 31), 1.0}, {WeatherDay(2024, 6, 1), 2.0}}, {}, 1,
         {1.0, 3.0}, {0, 1}},
        {"New Year starts a group", 9, {{WeatherDay(2023, 12, 31), 1.0}, {WeatherDay(2024, 1, 1), 2.0}}, {}, 1,
         {1.0, 2.0}, {3, 3}},
        {"an unticked reading inside a month", 7, {{d1, 1.0}, {d1 + 1, 5.0}, {d1 + 2, 2.0}}, {1}, 0,
         {1.0, M, 3.0}, {0, -1, 1}},
        {"temperature changes", 10, {{d1, 10.0}, {d1 + 1, M}, {d1 + 2, 12.5}, {d1 + 3, 11.0}}, {2}, 0,
         {0.0, M, 2.5, -1.5}, {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        ClearWeatherGauges();
        Gauge(c.kind, c.readings);
        PrintModule::WeatherPrintSetting.SumUnit = c.sumUnit;
        // Ticks belong to the loaded gauge's rows, so they are changed after Gauge and before the
        // calculation.
        for (int16_t row : c.unticked)
            WeatherRptModule::SetRowSelected(0, row);
        WeatherRptModule::CalcSheetValues();
        // Exact comparison works because the readings are multiples of 0.5; values such as 0.1
        // would need a tolerance.
        EXPECT_EQ(Cumulatives(), c.cumulative) << c.what;
        EXPECT_EQ(Marks(), c.marks) << c.what;
    }
}

TEST_F(WeatherSheetValuesTest, PeriodStatistics)
{
    // Daily rain on 20 of 30 calendar days, 60.0 in all: the days count.
    std::vector<std::pair<double, double>> rain;
    const double d1 = WeatherDay(2024, 4, 1);
    // The last reading moves to 30 April, stretching the span to 30 days: 60.0 / 30 = 2.0, where
    // dividing by rows would give 3.0.
    for (int i = 0; i < 20; ++i)
        rain.emplace_back(d1 + (i == 19 ? 29 : i), 3.0);
    Gauge(7, rain);
    WeatherRptModule::CalcSheetValues();
    EXPECT_EQ(Table().SelectedCount, 20);
    EXPECT_DOUBLE_EQ(Table().PeriodMean, 2.0);

    // 48 hourly readings over two days: the readings count.
    ClearWeatherGauges();
    std::vector<std::pair<double, double>> hourly;
    // 4.8 / 48 readings = 0.1; dividing by the two days would give 2.4.
    for (int h = 0; h < 48; ++h)
        hourly.emplace_back(d1 + h / 24.0, h == 5 ? 4.8 : 0.0);
    Gauge(7, hourly, 1);
    WeatherRptModule::CalcSheetValues();
    EXPECT_DOUBLE_EQ(Table().PeriodMean, 0.1);

    // The maximum on the 3rd and the 20th: the 3rd wins.
    ClearWeatherGauges();
    Gauge(7, {{d1, 1.0}, {d1 + 2, 15.0}, {d1 + 10, 3.0}, {d1 + 19, 15.0}});
    WeatherRptModule::CalcSheetValues();
    EXPECT_EQ(Table().PeriodMax, 15.0);
    EXPECT_EQ(Table().PeriodMaxDate, d1 + 2);

    // An undated last row: the mean counts the days of the dated rows, not
    // the days back to the year 100.
    ClearWeatherGauges();
    // 6.0 over two dated days is 3.0; counting the undated row as well would give 2.0.
    Gauge(7, {{d1, 2.0}, {d1 + 1, 4.0}, {NoDate, M}});
    WeatherRptModule::CalcSheetValues();
    EXPECT_DOUBLE_EQ(Table().PeriodMean, 3.0);
}

TEST_F(WeatherSheetValuesTest, NothingToMeasureLeavesTheStatisticsAbsent)
{
    const double d1 = WeatherDay(2024, 4, 1);
    Gauge(7, {{d1, 1.0}, {d1 + 1, 2.0}});
    WeatherRptModule::SetRowSelected(0, 0);
    WeatherRptModule::SetRowSelected(0, 1);
    WeatherRptModule::CalcSheetValues();
    EXPECT_EQ(Table().SelectedCount, 0);
    EXPECT_EQ(Table().PeriodMax, M);
    EXPECT_EQ(Table().PeriodMean, M);
    EXPECT_EQ(Table().PeriodMaxDate, NoDate);

    ClearWeatherGauges();
    Gauge(7, {{d1, M}, {d1 + 1, M}});
    WeatherRptModule::CalcSheetValues();
    // The count follows ticks, not values, so two missing readings still count as 2.
    EXPECT_EQ(Table().SelectedCount, 2);
    EXPECT_EQ(Table().PeriodMax, M);
    EXPECT_EQ(Table().PeriodMean, M);
    EXPECT_EQ(Table().PeriodMaxDate, NoDate);
}

} // namespace
