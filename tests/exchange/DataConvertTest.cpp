// Daily conversion: the day of a date, the nearest-hour and statistic rules
// over a date-ordered view, the further value columns, the depth surveys,
// and what the new data set is (a copy of its own, last of its kind).

#include "InstTextTestSite.h"

#include "common/OleDate.h"
#include "exchange/derived/DataConvertCommonModule.h"
#include "exchange/derived/DataConvertDepht1Module.h"
#include "exchange/derived/DataConvertDepht2Module.h"
#include "exchange/derived/DataConvertModule.h"
#include "files/GenbaRecord.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"

#include <gtest/gtest.h>

namespace {

// Without a time this is midnight, the form in which a converted reading carries its day.
double At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return *OleDate::FromParts(y, mo, d, h, mi, s);
}

class DataConvertTest : public InstTextTestSite {
protected:
    // A water level "W" of the readings, hourly.
    static WaterGaugeRecord& Water(const std::vector<ObservationPoint>& points, const QString& name = "W")
    {
        // The index is used to reach the record only after creation. As in the dialog tests, a
        // reference is not used again once another water level has been added.
        const int32_t i = WaterModule::NewWaterGauge(name);
        WaterGaugeRecord& w = WaterModule::WaterRecords[size_t(i)];
        w.InputInterval = 1;
        // Stored exactly as given, neither sorted nor filtered, so that the cases can supply
        // unordered, undated or missing readings.
        w.Points = points;
        w.PointCount = int32_t(points.size());
        return w;
    }
    static const WaterGaugeRecord& Last() { return WaterModule::WaterRecords.back(); }
};

TEST_F(DataConvertTest, TheDayOfADateIsArithmetic)
{
    using DataConvertCommonModule::DateOfDay;
    EXPECT_EQ(DateOfDay(At(2020, 1, 2)), At(2020, 1, 2));
    EXPECT_EQ(DateOfDay(At(2020, 1, 1, 23, 59, 59)), At(2020, 1, 1));
    // Half a second before midnight is shown as midnight, and belongs to the next day.
    EXPECT_EQ(DateOfDay(At(2020, 1, 2) - 0.4 / 86400), At(2020, 1, 2));
    // In an OLE date before the epoch the fraction still counts forward from midnight: -1.25 is
    // day -1 plus 0.25 of a day. Rounding down would give -2, the wrong day.
    EXPECT_EQ(DateOfDay(-1.25), -1.0); // 1899-12-29 06:00
    // The mark for "no date" must pass through unchanged and not be turned into some real day.
    EXPECT_EQ(DateOfDay(NoDate), NoDate);
}

struct RuleCase {
    const char* what;
    // 0 applies the statistic of inputType, 1 takes the reading nearest to `hour`.
    int16_t convertType;
    // 0 mean, 1 minimum, 2 maximum, 3 sum; the nearest-hour cases leave it at 0.
    int16_t inputType;
    int16_t hour;
    std::vector<std::pair<double, double>> readings; // date, value
    // The expected midnight date and value of each day, in date order whatever the order of the
    // readings.
    std::vector<std::pair<double, double>> days;
};

TEST_F(DataConvertTest, EachDayGivesOneReadingByItsRule)
{
    const double d1 = At(2020, 1, 1), d2 = At(2020, 1, 2), d3 = At(2020, 1, 3);
    // One hour as a fraction of a day, the unit of these dates.
    const double h = 1.0 / 24;
    // Some traces: the mean of 1, 2 and 2 is 1.6667, stored as 1.667; the sum 0.3234 becomes
    // 0.323. For hour 23, 22:45 is 15 minutes away and 23:30 is 30, so the earlier wins. In the
    // out-of-order case the late reading 5 joins the 1 of its day, giving a mean of 3.
    const RuleCase cases[] = {
        {"09:00 and 15:00 are equally near 12:00: the earlier", 1, 0, 12, {{d1 + 9 * h, 9}, {d1 + 15 * h, 15}}, {{d1, 9}}},
        {"22:45 is nearer to 23:00 than 23:30", 1, 0, 23, {{d1 + 22.75 * h, 1}, {d1 + 23.5 * h, 2}}, {{d1, 1}}},
        {"midnight begins its day", 1, 0, 0, {{d1 + 20 * h, 1}, {d2, 2}}, {{d1, 1}, {d2, 2}}},
        {"a day without readings gives none", 0, 0, 0, {{d1 + h, 1}, {d3 + h, 3}}, {{d1, 1}, {d3, 3}}},
        {"mean rounded to 3 decimals", 0, 0, 0, {{d1 + h, 1}, {d1 + 2 * h, 2}, {d1 + 3 * h, 2}}, {{d1, 1.667}}},
        {"sum rounded to 3 decimals", 0, 3, 0, {{d1 + h, 0.1234}, {d1 + 2 * h, 0.2}}, {{d1, 0.323}}},
        {"minimum", 0, 1, 0, {{d1 + h, 3.0}, {d1 + 2 * h, 2.5}, {d1 + 3 * h, 2.5}}, {{d1, 2.5}}},
        {"maximum", 0, 2, 0, {{d1 + h, 3.0}, {d1 + 2 * h, 4.5}}, {{d1, 4.5}}},
        // Values beyond the old start values ±999999.999 still give the day a value.
        {"minimum of large values", 0, 1, 0, {{d1 + h, 2e6}, {d1 + 2 * h, 3e6}}, {{d1, 2e6}}},
        {"maximum of large negative values", 0, 2, 0, {{d1 + h, -3e6}, {d1 + 2 * h, -2e6}}, {{d1, -2e6}}},
        {"missing values and undated readings take no part", 0, 0, 0,
         {{d1 + h, MissingValue}, {d2 + h, MissingValue}, {d2 + 2 * h, 4}, {NoDate, 100}, {d3 + h, MissingValue}},
         {{d2, 4}}},
        // A source out of date order still gives each day once.
        {"unordered readings", 0, 3, 0, {{d2 + h, 1}, {d1 + h, 2}, {d2 + 2 * h, 3}}, {{d1, 2}, {d2, 4}}},
        {"a reading out of order after whole days", 0, 0, 0, {{d1 + h, 1}, {d2 + h, 2}, {d3 + h, 4}, {d1 + 2 * h, 5}},
         {{d1, 3}, {d2, 2}, {d3, 4}}},
        {"nearest over unordered readings", 1, 0, 12, {{d1 + 20 * h, 1}, {d1 + 11 * h, 2}, {d1 + 13 * h, 3}},
         {{d1, 2}}},
    };
    for (const RuleCase& c : cases) {
        // Both the tables and the site record are reset, so that each case finds its source at
        // index 0 and can use the name "D" again.
        ClearTables();
        OpenGenba = GenbaRecord{};
        std::vector<ObservationPoint> points;
        for (const auto& [date, value] : c.readings)
            points.push_back({date, value, QStringLiteral("備考")});
        Water(points);
        ASSERT_EQ(DataConvertModule::ConvertWaterToDaily(0, c.convertType, c.inputType, "D", c.hour), 0) << c.what;
        const WaterGaugeRecord& made = Last();
        ASSERT_EQ(made.PointCount, int32_t(c.days.size())) << c.what;
        ASSERT_EQ(made.Points.size(), c.days.size()) << c.what; // a water level keeps no spare reading
        for (size_t i = 0; i < c.days.size(); ++i) {
            // Dates are compared exactly, since the day must be a whole number; the values, which
            // come from arithmetic, are allowed the tiny tolerance of EXPECT_DOUBLE_EQ.
            EXPECT_EQ(made.Points[i].date, c.days[i].first) << c.what;
            EXPECT_DOUBLE_EQ(made.Points[i].value, c.days[i].second) << c.what;
            // Each source reading had a remark, but a daily reading may stand for several of them
            // and carries none.
            EXPECT_TRUE(made.Points[i].remark.isEmpty()) << c.what;
        }
    }
}

TEST_F(DataConvertTest, TheNewSetIsACopyOfItsOwnLastOfItsKind)
{
    WaterGaugeRecord& source = Water({{At(2020, 1, 1, 1), 1, {}}});
    source.Header.WaterObserve = 1;
    source.OwnerKind = 1;
    source.Memo = QStringLiteral("メモ");
    source.DataPath = QStringLiteral("/elsewhere/W.wat");
    // A second water level after the source shows that the new set goes to the end of the table
    // and not next to its source.
    Water({{At(2020, 1, 1, 1), 5, {}}}, "W2");
    // Creating the sources may have set the flag; resetting it ties the check below to the
    // conversion.
    OpenGenba.Changed = false;
    ASSERT_EQ(DataConvertModule::ConvertWaterToDaily(0, 0, 0, "日W", 0), 0);
    ASSERT_EQ(WaterModule::WaterRecords.size(), 3u);
    const WaterGaugeRecord& made = Last();
    EXPECT_EQ(OpenGenba.NameList[KindWater].last(), QStringLiteral("日W"));
    EXPECT_EQ(made.Header.Name, QStringLiteral("日W"));
    EXPECT_EQ(made.InputInterval, 0);
    EXPECT_EQ(made.OwnerKind, 1);
    EXPECT_EQ(made.Header.WaterObserve, 1);
    EXPECT_EQ(made.Memo, QStringLiteral("メモ"));
    // No data file of its own yet: nothing may be read into it or deleted for it.
    EXPECT_TRUE(made.DataPath.isEmpty());
    EXPECT_TRUE(made.Loaded);
    EXPECT_TRUE(made.Unsaved);
    EXPECT_TRUE(OpenGenba.Changed);
    // Fetched anew by index, because `source` was taken before two more records were added.
    const WaterGaugeRecord& kept = WaterModule::WaterRecords[0];
    EXPECT_EQ(kept.InputInterval, 1);
    EXPECT_EQ(kept.PointCount, 1);
    EXPECT_EQ(kept.Points.size(), 1u);
    EXPECT_EQ(kept.DataPath, QStringLiteral("/elsewhere/W.wat"));
}

TEST_F(DataConvertTest, NoReadingsMakesNothingAllMissingMakesAnEmptySet)
{
    Water({});
    // -1 means that nothing was made, and the count below confirms that no empty record was left
    // behind.
    EXPECT_EQ(DataConvertModule::ConvertWaterToDaily(0, 0, 0, "D", 0), -1);
    EXPECT_EQ(OpenGenba.Count(KindWater), 1);
    Water({{At(2020, 1, 1, 1), MissingValue, {}}}, "M");
    // Index 1 is "M", as the failed conversion added nothing. A reading exists, though its value
    // is missing, so this one succeeds with an empty set.
    ASSERT_EQ(DataConvertModule::ConvertWaterToDaily(1, 0, 0, "D", 0), 0);
    EXPECT_EQ(Last().PointCount, 0);
    EXPECT_TRUE(Last().Points.empty());
}

TEST_F(DataConvertTest, FurtherColumnsFillTheFirstColumnsDays)
{
    const int32_t t = TiltModule::NewTiltGauge("T");
    TiltGaugeRecord& tilt = TiltGauges[size_t(t)];
    tilt.InpType = 1;
    tilt.Header.ValueMode = 0;
    const double d1 = At(2020, 1, 1), d2 = At(2020, 1, 2);
    // The first column decides the days. 1 and 2 add up to 3 on the first day, and 3 stands alone
    // on the second. The third day has only a second-column value, 40, so it is dropped. The last
    // element is the spare.
    tilt.Points = {{d1 + 0.1, 1, MissingValue, {}}, {d1 + 0.2, 2, MissingValue, {}}, {d2 + 0.1, 3, 30, {}},
                   {At(2020, 1, 3, 1), MissingValue, 40, {}}, {}};
    // Four of the five elements are readings; the spare is left out of the count.
    tilt.PointCount = 4;
    ASSERT_EQ(DataConvertModule::ConvertTiltToDaily(0, 0, 3, "TD", 0), 0);
    const TiltGaugeRecord& made = TiltGauges.back();
    ASSERT_EQ(made.PointCount, 2);
    ASSERT_EQ(made.Points.size(), 3u); // and the spare reading
    EXPECT_EQ(made.Points[0].TiltNS, 3);
    // The day exists because of the first column; a column without a valid value on that day stays
    // missing and does not become 0.
    EXPECT_EQ(made.Points[0].TiltEW, MissingValue);
    EXPECT_EQ(made.Points[1].TiltNS, 3);
    EXPECT_EQ(made.Points[1].TiltEW, 30);
    EXPECT_EQ(made.InpType, 0);
    EXPECT_EQ(made.Header.ValueMode, 0);

    const int32_t g = GpsModule::NewGpsGauge("G");
    GpsGaugeRecord& gps = GpsGauges[size_t(g)];
    // The first day lacks its first value, so it yields no reading even though the other two
    // columns are valid.
    gps.Points = {{d1 + 0.1, MissingValue, 1, 1, {}}, {d2 + 0.1, 5, MissingValue, 7, {}}, {}};
    gps.PointCount = 2;
    ASSERT_EQ(DataConvertModule::ConvertGpsToDaily(0, 1, 0, "GD", 12), 0);
    const GpsGaugeRecord& daily = GpsGauges.back();
    ASSERT_EQ(daily.PointCount, 1); // the days of a valid X
    EXPECT_EQ(daily.Points[0].X, 5);
    EXPECT_EQ(daily.Points[0].Y, MissingValue);
    EXPECT_EQ(daily.Points[0].Z, 7);
}

TEST_F(DataConvertTest, ADailySnowSetFollowsTheLastSnowGauge)
{
    // The weather kinds share one table, filled here in the order R, S1, S2, S3, M at indices 0 to
    // 4.
    for (const auto& [kind, name] : std::vector<std::pair<int16_t, QString>>{
             {KindRain, "R"}, {KindSnow, "S1"}, {KindSnow, "S2"}, {KindSnow, "S3"}, {KindMeltSnow, "M"}}) {
        const int32_t i = New(kind, name);
        WeatherGaugeRecord& g = WeatherModule::WeatherRecords[size_t(i)];
        g.InputInterval = 1;
        // Only S2 holds 12, so the value of the new set proves which gauge was converted.
        g.Points = {{At(2020, 1, 1, 3), name == "S2" ? 12.0 : 1.0, {}}};
        g.PointCount = 1;
    }
    const int32_t s2 = WeatherModule::FindWeatherGauge(KindSnow, "S2", true);
    ASSERT_EQ(DataConvertModule::ConvertWeatherToDaily(KindSnow, s2, 0, 0, "SD", 0), 0);
    EXPECT_EQ(OpenGenba.NameList[KindSnow], (QStringList{"S1", "S2", "S3", "SD"}));
    const int32_t made = WeatherModule::FindWeatherGauge(KindSnow, "SD", true);
    // The set is inserted right after S3 at index 4, which moves M to 5. Indices of later kinds
    // held from before the conversion no longer fit.
    EXPECT_EQ(made, 4);
    EXPECT_EQ(WeatherModule::WeatherRecords[size_t(made)].Points[0].value, 12.0);
    EXPECT_EQ(WeatherModule::WeatherRecords[size_t(made)].KindText, QStringLiteral("積雪量"));
    EXPECT_EQ(WeatherModule::WeatherRecords[5].Name, QStringLiteral("M"));
    // S2 lies before the place of insertion, so its index still holds.
    EXPECT_EQ(WeatherModule::FindWeatherGauge(KindSnow, "S2", true), s2);
}

TEST_F(DataConvertTest, ADepthSetKeepsTheNearestSurveyOfEachDayWhole)
{
    const int32_t i = InclinoModule::NewInclinoGauge("B");
    InclinoGaugeRecord& b = InclinoModule::InclinoRecords[size_t(i)];
    b.InputInterval = 1;
    b.Header.WaterObserve = 1;
    b.CorrectionSettings = std::make_shared<CTaoreNejireHoseiInfo>();
    const auto survey = [](double date, double x) {
        InclinoSurvey s;
        s.SurveyDate = date;
        s.RowCount = 1;
        // One row counts; the second element is a spare row of missing values.
        s.Depth = {0.5, MissingValue};
        s.X0 = {x, MissingValue};
        s.X180 = s.Y0 = s.Y180 = {0, MissingValue};
        s.Note = QStringLiteral("注");
        return s;
    };
    // The undated survey is included in the count of 4 but belongs to no day, so two days remain.
    b.Surveys = {survey(At(2020, 5, 1, 8), 1), survey(At(2020, 5, 1, 17), 2), survey(NoDate, 9),
                 survey(At(2020, 5, 2, 9), 3)};
    b.SurveyCount = 4;
    // Measured from 23:00, the survey at 17:00 is 6 hours away and the one at 08:00 is 15, so the
    // first day keeps the later one.
    ASSERT_EQ(DataConvertDepht1Module::ConvertInclinoToDaily(0, 2, 0, "BD", 23), 0);
    const InclinoGaugeRecord& made = InclinoModule::InclinoRecords.back();
    const InclinoGaugeRecord& kept = InclinoModule::InclinoRecords.front();
    ASSERT_EQ(made.SurveyCount, 2);
    ASSERT_EQ(made.Surveys.size(), 2u);
    EXPECT_EQ(made.Surveys[0].SurveyDate, At(2020, 5, 1));
    EXPECT_EQ(made.Surveys[0].X0[0], 2);
    // A survey is taken over whole, note included, unlike the remark of a daily water level
    // reading.
    EXPECT_EQ(made.Surveys[0].Note, QStringLiteral("注"));
    EXPECT_EQ(made.Surveys[1].SurveyDate, At(2020, 5, 2));
    EXPECT_EQ(made.Surveys[1].X0[0], 3);
    EXPECT_EQ(made.Header.WaterObserve, 1);
    EXPECT_EQ(made.InputInterval, 0);
    // Its correction settings are its own.
    ASSERT_NE(made.CorrectionSettings, nullptr);
    // The settings are held by a shared pointer, so a plain copy of the record would leave both
    // sets with one object, and a change to one would alter the other.
    EXPECT_NE(made.CorrectionSettings.get(), kept.CorrectionSettings.get());
    EXPECT_EQ(kept.SurveyCount, 4);
    EXPECT_EQ(kept.Surveys.size(), 4u);

    const int32_t d = DistModule::NewDistGauge("P");
    DistGaugeRecord& p = DistModule::DistGauges[size_t(d)];
    DistSurvey s6, s18;
    s6.SurveyDate = At(2020, 5, 1, 6);
    s6.Remark = QStringLiteral("6時");
    s18.SurveyDate = At(2020, 5, 1, 18);
    p.Surveys = {s6, s18};
    p.SurveyCount = 2;
    // 06:00 and 18:00 are both 6 hours from 12:00; as with the single readings, the earlier is
    // kept.
    ASSERT_EQ(DataConvertDepht2Module::ConvertDistToDaily(0, 1, 0, "PD", 12), 0);
    ASSERT_EQ(DistModule::DistGauges.back().SurveyCount, 1);
    EXPECT_EQ(DistModule::DistGauges.back().Surveys[0].Remark, QStringLiteral("6時"));

    const int32_t e = DistModule::NewDistGauge("E");
    EXPECT_EQ(DataConvertDepht2Module::ConvertDistToDaily(e, 1, 0, "ED", 12), -1);
    // The three are P, PD and E: the gauge without surveys produced no set.
    EXPECT_EQ(OpenGenba.Count(KindDist), 3);
}

} // namespace
