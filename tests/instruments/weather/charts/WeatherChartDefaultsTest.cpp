/*
 * Builds one chart of each of the four weather kinds by its constructor alone and checks them all
 * against one table. Type code, gauge kind and title come from the row, while the remaining
 * expectations are the same for every row, so a changed shared default fails four times.
 */
#include "instruments/weather/charts/CFigMeltSnow.h"
#include "instruments/weather/charts/CFigRain.h"
#include "instruments/weather/charts/CFigSnow.h"
#include "instruments/weather/charts/CFigTemp.h"

#include <gtest/gtest.h>

// A new chart of each kind carries its own title and the shared weather defaults.
TEST(WeatherChartDefaults, NewChartsCarryTheirKindAndSharedDefaults)
{
    CFigRain rain;
    CFigSnow snow;
    CFigMeltSnow melt;
    CFigTemp temp;
    const struct {
        // A reference, so a row reads the chart declared above and copies nothing.
        const CWeatherChartFigure& chart;
        int16_t type;
        int kind;
        const char* title;
    } rows[] = {
        {rain, 11, CWeatherChartFigure::RainKind, "降水量"},
        {snow, 12, CWeatherChartFigure::SnowKind, "積雪量"},
        {melt, 13, CWeatherChartFigure::MeltSnowKind, "融雪量"},
        {temp, 14, CWeatherChartFigure::TempKind, "気温"},
    };
    for (const auto& row : rows) {
        // Every row fails at the same source lines; the traced title tells which chart it was.
        SCOPED_TRACE(row.title);
        EXPECT_EQ(row.chart.FigType(), row.type);
        EXPECT_EQ(row.chart.GaugeKind(), row.kind);
        EXPECT_EQ(row.chart.Title, QString::fromUtf8(row.title));
        EXPECT_EQ(row.chart.TiFont.Size, 5.0);
        EXPECT_EQ(row.chart.lColor, 9);
        EXPECT_EQ(row.chart.HStyle, 4);
        EXPECT_EQ(row.chart.MePitch, 50.0);
        EXPECT_EQ(row.chart.MeSubPitch, 10.0);
        EXPECT_EQ(row.chart.DrawFigFromDateStd, 1);
        EXPECT_FALSE(row.chart.DrawG0);
        EXPECT_TRUE(row.chart.fileName().isEmpty());
    }
}
