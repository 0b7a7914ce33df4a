// Two data sets of one kind joined into a new one: the preferred side wins on
// equal dates, whole reading for reading, and gives the settings; the sources
// stay; the new set owns what it holds.

#include "InstTextTestSite.h"

#include "exchange/derived/DataCombinationDepthModule.h"
#include "exchange/derived/DataCombinationModule.h"
#include "exchange/derived/DataMergePlan.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"

#include <bit>
#include <random>

namespace {

using namespace DataCombinationModule;

// Calls the join functions directly, without the dialog. They take the two table positions, the
// preferred side (1 or 2) and the new name, and return 0 when the set was made, -2 when data 1 has
// no readings, -3 when data 2 has none and -4 when too many surveys would result.
class DataCombinationTest : public InstTextTestSite {
protected:
    // Appends readings (date text, value, remark) to a water level.
    static void AddWater(int32_t index, const std::vector<std::tuple<const char*, double, const char*>>& readings)
    {
        WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        // A date text without characters gives NoDate, an undated reading. New readings go after
        // the ones already there, and the count is taken again from the whole list.
        for (const auto& [date, value, remark] : readings)
            record.Points.push_back({*date ? D(date) : NoDate, value, QString::fromUtf8(remark)});
        record.PointCount = int32_t(record.Points.size());
        record.Loaded = true;
    }

    static std::vector<double> WaterDates(int32_t index)
    {
        std::vector<double> dates;
        const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        for (int32_t i = 0; i < record.PointCount; ++i)
            dates.push_back(record.Points[size_t(i)].date);
        return dates;
    }

    // The remarks differ from reading to reading within a test case, so this list shows at once
    // which readings were kept, from which source and in what order.
    static QStringList WaterRemarks(int32_t index)
    {
        QStringList remarks;
        const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        for (int32_t i = 0; i < record.PointCount; ++i)
            remarks << record.Points[size_t(i)].remark;
        return remarks;
    }

    // An inclinometer survey with rows of the given count, its values all `value`.
    static InclinoSurvey Survey(const char* date, int16_t rows, double value)
    {
        InclinoSurvey survey;
        survey.SurveyDate = D(date);
        survey.RowCount = rows;
        // Runs one past the row count to add a spare row of MissingValue, which RowCount does not
        // include. With rows = 2 the depths are 0.5, 1.0 and MissingValue, and each of the four
        // value columns is as long.
        for (int16_t r = 0; r <= rows; ++r) {
            const bool spare = r == rows;
            survey.Depth.push_back(spare ? MissingValue : 0.5 * (r + 1));
            for (std::vector<double>* column : {&survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
                column->push_back(spare ? MissingValue : value);
        }
        survey.Note = QString::number(value);
        return survey;
    }

    static void SetSurveys(int32_t index, std::vector<InclinoSurvey> surveys)
    {
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        // The count is read from the record after the move, as the parameter may no longer hold
        // the surveys then.
        record.Surveys = std::move(surveys);
        record.SurveyCount = int32_t(record.Surveys.size());
        record.Loaded = true;
    }
};

TEST_F(DataCombinationTest, EmptySourcesAreRefusedBeforeAnythingIsMade)
{
    const int32_t a = New(KindWater, QStringLiteral("W-1"));
    const int32_t b = New(KindWater, QStringLiteral("W-2"));
    EXPECT_EQ(CombineWater(a, b, 1, QStringLiteral("W-3")), -2) << "both empty: data 1 is tested first";
    AddWater(a, {{"2020/01/01", 1.0, ""}});
    EXPECT_EQ(CombineWater(a, b, 1, QStringLiteral("W-3")), -3);
    // With the arguments swapped the empty set is data 1 and the code changes from -3 to -2: it
    // follows the position of the argument, not the preferred side.
    EXPECT_EQ(CombineWater(b, a, 2, QStringLiteral("W-3")), -2);
    EXPECT_EQ(WaterModule::WaterRecords.size(), 2u);
    EXPECT_EQ(OpenGenba.NameList[KindWater].size(), 2);
    EXPECT_FALSE(OpenGenba.Changed);
}

TEST_F(DataCombinationTest, TheSideKeepsItsWholeReadingOnASharedDate)
{
    // Both sides are run on the same two sets. The tables and the open site are emptied first, so
    // the new gauges take the same positions and names each time round.
    for (const int16_t side : {1, 2}) {
        SCOPED_TRACE(side);
        ClearTables();
        OpenGenba = GenbaRecord{};
        const int32_t a = New(KindWater, QStringLiteral("W-1"));
        const int32_t b = New(KindWater, QStringLiteral("W-2"));
        // Data 1 has a reading on the shared date but its value is missing. With side 1 that gap
        // must win over the 5.0 of data 2, as a reading is taken whole and not filled up from the
        // other set.
        AddWater(a, {{"2020/01/01 00:00", MissingValue, "一"}});
        AddWater(b, {{"2020/01/01 00:00", 5.0, "二"}, {"2020/01/01 06:00", 6.0, ""}});
        WaterModule::WaterRecords[size_t(a)].Memo = QStringLiteral("data 1");
        WaterModule::WaterRecords[size_t(b)].Memo = QStringLiteral("data 2");
        ASSERT_EQ(CombineWater(a, b, side, QStringLiteral("W-3")), 0);
        const WaterGaugeRecord& made = WaterModule::WaterRecords.back();
        EXPECT_EQ(OpenGenba.NameList[KindWater].last(), QStringLiteral("W-3"));
        EXPECT_EQ(made.Header.Name, QStringLiteral("W-3"));
        ASSERT_EQ(made.PointCount, 2);
        EXPECT_EQ(made.Points[0].value, side == 1 ? MissingValue : 5.0);
        EXPECT_EQ(made.Points[0].remark, side == 1 ? QStringLiteral("一") : QStringLiteral("二"));
        EXPECT_EQ(made.Points[1].value, 6.0) << "a time of day makes another date";
        EXPECT_EQ(made.Memo, side == 1 ? QStringLiteral("data 1") : QStringLiteral("data 2"));
        EXPECT_TRUE(made.Unsaved);
        EXPECT_TRUE(made.DataPath.isEmpty());
        EXPECT_TRUE(OpenGenba.Changed);
        EXPECT_EQ(WaterModule::WaterRecords[size_t(a)].PointCount, 1) << "the sources stay";
        EXPECT_EQ(WaterModule::WaterRecords[size_t(b)].PointCount, 2);
    }
}

// Readings in and out of date order give the same joined set.
TEST_F(DataCombinationTest, ReadingsGoInDateOrderAndEqualDatesKeepTheirSourceOrder)
{
    // Set one is the preferred side in every case. `expected` holds the remarks in joined order,
    // so a wrong order and a wrong source both show.
    struct Case {
        const char* what;
        std::vector<std::tuple<const char*, double, const char*>> one;
        std::vector<std::tuple<const char*, double, const char*>> two;
        QStringList expected;
    };
    // In the last case data 1 has days 3, 1, 3 and data 2 has 3, 2 and no date. The 3 of data 2 is
    // dropped because data 1 has that date; the rest sorts to nodate, 1, 2, 3, 3, with c1 ahead of
    // c2 as in their source.
    const Case cases[] = {
        {"no common date",
         {{"2020/01/01", 1, "a"}, {"2020/01/03", 3, "c"}},
         {{"2020/01/02", 2, "b"}, {"2020/01/04", 4, "d"}},
         {"a", "b", "c", "d"}},
        {"a repeated date of the preferred set stays, the other's goes",
         {{"2020/01/01", 1, "a1"}, {"2020/01/01", 1, "a2"}},
         {{"2020/01/01", 9, "x"}, {"2020/01/02", 2, "b"}},
         {"a1", "a2", "b"}},
        {"a repeated date only the other set has comes twice",
         {{"2020/01/01", 1, "a"}},
         {{"2020/01/05", 5, "e1"}, {"2020/01/05", 5, "e2"}},
         {"a", "e1", "e2"}},
        {"an undated reading sorts first",
         {{"2020/01/02", 2, "b"}},
         {{"", 0, "nodate"}, {"2020/01/01", 1, "a"}},
         {"nodate", "a", "b"}},
        {"sources out of order",
         {{"2020/01/03", 3, "c1"}, {"2020/01/01", 1, "a"}, {"2020/01/03", 3, "c2"}},
         {{"2020/01/03", 9, "x"}, {"2020/01/02", 2, "b"}, {"", 0, "nodate"}},
         {"nodate", "a", "b", "c1", "c2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTables();
        OpenGenba = GenbaRecord{};
        const int32_t a = New(KindWater, QStringLiteral("W-1"));
        const int32_t b = New(KindWater, QStringLiteral("W-2"));
        AddWater(a, c.one);
        AddWater(b, c.two);
        ASSERT_EQ(CombineWater(a, b, 1, QStringLiteral("W-3")), 0);
        EXPECT_EQ(WaterRemarks(2), c.expected);
        const std::vector<double> dates = WaterDates(2);
        // is_sorted accepts equal neighbours, which the repeated dates need.
        EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
    }
}

TEST_F(DataCombinationTest, AJoinedWaterLevelBelongsToNoBorehole)
{
    const int32_t inclino = New(KindInclino, QStringLiteral("B-1"));
    InclinoModule::InclinoRecords[size_t(inclino)].Header.WaterObserve = -1;
    const int32_t a = New(KindWater, QStringLiteral("B-1"));
    const int32_t b = New(KindWater, QStringLiteral("W-2"));
    // This water level is the preferred side and so gives the settings; OwnerKind, Header.Kind and
    // WaterObserve tie it to the inclinometer B-1 of the same name. Copied along, they would tie
    // W-3 to that hole too, so the join has to reset the three.
    WaterModule::WaterRecords[size_t(a)].OwnerKind = KindInclino;
    WaterModule::WaterRecords[size_t(a)].Header.Kind = KindInclino;
    WaterModule::WaterRecords[size_t(a)].Header.WaterObserve = -1;
    AddWater(a, {{"2020/01/01", 1.0, ""}});
    AddWater(b, {{"2020/01/02", 2.0, ""}});
    ASSERT_EQ(CombineWater(a, b, 1, QStringLiteral("W-3")), 0);
    const WaterGaugeRecord& made = WaterModule::WaterRecords.back();
    EXPECT_EQ(made.OwnerKind, 0);
    EXPECT_EQ(made.Header.Kind, 0);
    EXPECT_EQ(made.Header.WaterObserve, 0);
    EXPECT_EQ(WaterModule::WaterRecords[size_t(a)].OwnerKind, KindInclino);
    EXPECT_EQ(InclinoModule::InclinoRecords[size_t(inclino)].Header.WaterObserve, -1);
}

TEST_F(DataCombinationTest, EveryComponentOfAKeptReadingComesFromOneSource)
{
    const int32_t t1 = New(KindTilt, QStringLiteral("T-1"));
    const int32_t t2 = New(KindTilt, QStringLiteral("T-2"));
    // The blank entry behind the readings is a spare slot: PointCount is 1 while the list holds 2.
    // T-1 lacks TiltEW on the date where T-2 has 9; with side 1 it has to stay missing, next to
    // T-1's own TiltNS and comment.
    TiltGauges[size_t(t1)].Points = {{D("2020/01/01"), 1, MissingValue, OutOfLineText(QStringLiteral("one"))}, {}};
    TiltGauges[size_t(t2)].Points = {{D("2020/01/01"), 8, 9, OutOfLineText(QStringLiteral("two"))},
                                     {D("2020/01/02"), 3, 4, {}}, {}};
    TiltGauges[size_t(t1)].PointCount = 1;
    TiltGauges[size_t(t2)].PointCount = 2;
    ASSERT_EQ(CombineTilt(t1, t2, 1, QStringLiteral("T-3")), 0);
    const TiltGaugeRecord& tilt = TiltGauges.back();
    ASSERT_EQ(tilt.PointCount, 2);
    EXPECT_EQ(tilt.Points.size(), 3u) << "the spare slot is kept";
    EXPECT_EQ(tilt.Points[0].TiltNS, 1);
    EXPECT_EQ(tilt.Points[0].TiltEW, MissingValue);
    EXPECT_EQ(tilt.Points[0].Comment.ToString(), QStringLiteral("one"));

    const int32_t c1 = New(KindClinoPole, QStringLiteral("C-1"));
    const int32_t c2 = New(KindClinoPole, QStringLiteral("C-2"));
    // The last three numbers fill the worked-out fields with 4, 5 and 6, so that the zeros
    // expected below show a reset and not values that were zero all along.
    ClinoPoleObservationPoint p{D("2020/01/01"), 1, 2, 3, QStringLiteral("c1"), 4, 5, 6};
    ClinoPoleModule::Gauges()[size_t(c1)].Points = {p, {}};
    p.X = 7;
    p.remark = QStringLiteral("c2");
    ClinoPoleModule::Gauges()[size_t(c2)].Points = {p, {}};
    ClinoPoleModule::Gauges()[size_t(c1)].Count = ClinoPoleModule::Gauges()[size_t(c2)].Count = 1;
    ASSERT_EQ(CombineClinoPole(c1, c2, 2, QStringLiteral("C-3")), 0);
    const ClinoPoleObservationPoint& kept = ClinoPoleModule::Gauges().back().Points[0];
    EXPECT_EQ(kept.X, 7);
    EXPECT_EQ(kept.remark, QStringLiteral("c2"));
    EXPECT_EQ(kept.Temperature, 3);
    // Worked out again by the charts from X, Y and the dates.
    EXPECT_EQ(kept.ElapsedHours, 0);
    EXPECT_EQ(kept.Composite, 0);
    EXPECT_EQ(kept.AngularVelocity, 0);
}

TEST_F(DataCombinationTest, DepthSetsJoinWholeSurveysAndTakeTheDeeperHole)
{
    const int32_t a = New(KindInclino, QStringLiteral("B-1"));
    const int32_t b = New(KindInclino, QStringLiteral("B-2"));
    // Both holes have 2020/05/01, with 2 rows in B-1 and 5 in B-2. With side 1 the joined set is
    // 05/01 from B-1, 05/15 from B-2 and 06/01 from B-1; rows 3 to 5 of B-2's first survey are not
    // added below B-1's two.
    SetSurveys(a, {Survey("2020/05/01", 2, 1.0), Survey("2020/06/01", 2, 1.5)});
    SetSurveys(b, {Survey("2020/05/01", 5, 2.0), Survey("2020/05/15", 3, 2.5)});
    InclinoGaugeRecord& one = InclinoModule::InclinoRecords[size_t(a)];
    one.Header.DrillDepth = 20.5;
    one.Header.WaterObserve = -1;
    one.Memo = QStringLiteral("B-1の設定");
    InclinoModule::InclinoRecords[size_t(b)].Header.DrillDepth = 30.0;
    ASSERT_EQ(DataCombinationDepthModule::CombineInclino(a, b, 1, QStringLiteral("B-3")), 0);
    const InclinoGaugeRecord& made = InclinoModule::InclinoRecords.back();
    ASSERT_EQ(made.SurveyCount, 3);
    EXPECT_EQ(made.Surveys[0].RowCount, 2) << "data 2's survey of the same date goes whole";
    EXPECT_EQ(made.Surveys[0].X0[0], 1.0);
    EXPECT_EQ(made.Surveys[1].RowCount, 3);
    EXPECT_EQ(made.Surveys[1].Note, QStringLiteral("2.5"));
    // The depth does not follow the preferred side: the larger of 20.5 and 30.0 is taken, as the
    // joined set also holds surveys of the deeper hole.
    EXPECT_EQ(made.Header.DrillDepth, 30.0);
    EXPECT_EQ(made.Header.WaterObserve, 0);
    EXPECT_EQ(made.Memo, QStringLiteral("B-1の設定"));
    // The joined set's correction settings are its own.
    ASSERT_TRUE(made.CorrectionSettings);
    // Compares the pointers: two records sharing one settings object would change together.
    EXPECT_NE(made.CorrectionSettings.get(), InclinoModule::InclinoRecords[size_t(a)].CorrectionSettings.get());
}

TEST_F(DataCombinationTest, APipeStrainJoinOwnsItsDepthOptions)
{
    const int32_t a = New(KindDist, QStringLiteral("D-1"));
    const int32_t b = New(KindDist, QStringLiteral("D-2"));
    for (int32_t i : {a, b}) {
        DistGaugeRecord& record = DistModule::DistGauges[size_t(i)];
        DistSurvey survey;
        survey.SurveyDate = D(i == a ? "2020/01/01" : "2020/01/02");
        record.Surveys = {survey};
        record.SurveyCount = 1;
        record.Loaded = true;
    }
    ASSERT_EQ(DataCombinationDepthModule::CombineDist(a, b, 1, QStringLiteral("D-3")), 0);
    DistGaugeRecord& made = DistModule::DistGauges.back();
    ASSERT_TRUE(made.DepthOptions);
    // Writes through the joined set and reads back from D-1. If the join had copied only the
    // pointer, D-1 would show 12.5 as well.
    made.DepthOptions->Item(1)->SetDepth(12.5);
    EXPECT_NE(DistModule::DistGauges[size_t(a)].DepthOptions->Item(1)->Depth(), 12.5);
}

TEST_F(DataCombinationTest, ADepthSetBeyondTheSurveyCountIsRefused)
{
    const int32_t a = New(KindStratum, QStringLiteral("M-1"));
    const int32_t b = New(KindStratum, QStringLiteral("M-2"));
    for (int32_t i : {a, b}) {
        StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(i)];
        record.Surveys.resize(20000);
        // M-1 gets the dates 40000, 40002, ... and M-2 gets 40001, 40003, ..., so no date is
        // shared, no survey drops out and the join would need 20000 + 20000 = 40000 places.
        for (size_t s = 0; s < record.Surveys.size(); ++s)
            record.Surveys[s].SurveyDate = 40000.0 + double(s) * 2 + (i == a ? 0 : 1);
        record.SurveyCount = 20000;
        record.Loaded = true;
    }
    EXPECT_EQ(DataCombinationDepthModule::CombineStratum(a, b, 1, QStringLiteral("M-3")), -4);
    EXPECT_EQ(OpenGenba.NameList[KindStratum].size(), 2);
    EXPECT_FALSE(OpenGenba.Changed);
    // Lowering the count is enough, though the list keeps its 20000 entries: the join goes by
    // SurveyCount. 20000 + 12767 = 32767, the largest value of a signed 16-bit number, is
    // accepted.
    StratumModule::StratumRecords[size_t(b)].SurveyCount = 12767;
    EXPECT_EQ(DataCombinationDepthModule::CombineStratum(a, b, 1, QStringLiteral("M-3")), 0) << "32,767 fit";
    EXPECT_EQ(StratumModule::StratumRecords[2].SurveyCount, 32767);
}

TEST_F(DataCombinationTest, ANewSnowGaugeJoinsTheSnowBlock)
{
    // Weather gauges of different kinds lie in one table, block after block: R-1 at 0, S-1 and S-2
    // at 1 and 2, M-1 at 3, K-1 at 4.
    for (const auto& [kind, name] : std::vector<std::pair<int16_t, const char*>>{
             {KindRain, "R-1"}, {KindSnow, "S-1"}, {KindSnow, "S-2"}, {KindMeltSnow, "M-1"}, {KindTemperat, "K-1"}}) {
        const int32_t i = New(kind, QString::fromUtf8(name));
        WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(i)];
        gauge.Points = {{D("2020/01/01"), double(i), QString::fromUtf8(name)}};
        // A day's difference keeps both snow readings; on one shared date that of S-2 would be
        // dropped and the count would be 1.
        if (kind == KindSnow && QString::fromUtf8(name) == QStringLiteral("S-2"))
            gauge.Points[0].date = D("2020/01/02");
        gauge.PointCount = 1;
        gauge.Loaded = true;
    }
    // CombineWeather takes positions in the whole table, so the number of a gauge within its kind
    // has to be added to the block's start, here 1.
    const int32_t base = OpenGenba.WeatherBase(KindSnow);
    ASSERT_EQ(CombineWeather(KindSnow, base, base + 1, 1, QStringLiteral("S-3")), 0);
    EXPECT_EQ(OpenGenba.NameList[KindSnow], (QStringList{"S-1", "S-2", "S-3"}));
    const std::vector<WeatherGaugeRecord>& table = WeatherModule::WeatherRecords;
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[3].Name, QStringLiteral("S-3"));
    EXPECT_EQ(table[3].PointCount, 2);
    EXPECT_EQ(table[4].Name, QStringLiteral("M-1"));
    EXPECT_EQ(table[4].Points[0].remark, QStringLiteral("M-1"));
    EXPECT_EQ(table[5].Points[0].remark, QStringLiteral("K-1"));
}

// The joined readings as a plain reading of the rule gives them: every
// reading of the preferred set, each of the other set whose date it lacks,
// stably by date.
template <class Point>
std::vector<Point> PlainJoin(const std::vector<Point>& preferred, const std::vector<Point>& other)
{
    std::vector<Point> joined = preferred;
    // The date is looked for in `preferred`, not in the growing result, so a date that `other`
    // alone has twice comes in twice: {1} and {5, 5} give 1, 5, 5.
    for (const Point& o : other)
        if (std::none_of(preferred.begin(), preferred.end(), [&](const Point& p) { return p.date == o.date; }))
            joined.push_back(o);
    // Dates still equal after the filter come from one and the same source, so the stable sort
    // leaves them in that source's order.
    std::stable_sort(joined.begin(), joined.end(), [](const Point& a, const Point& b) { return a.date < b.date; });
    return joined;
}

// Random sets, in and out of date order, with repeated and missing dates,
// against the plain join: every reading identical to the bit, and the joined
// set holds no more room than it needs.
TEST_F(DataCombinationTest, RandomSetsJoinAsThePlainRuleToTheBit)
{
    std::mt19937 random(58);
    // Compared as raw bits, 0.0 and -0.0 count as different, which == would let pass.
    const auto bits = [](double value) { return std::bit_cast<uint64_t>(value); };
    // Nine dates for up to eleven readings a set make repeated and shared dates common. 43001 and
    // the date 1/1440 of a day, one minute, later have to stay two dates.
    const double pool[] = {NoDate, 43000, 43000.25, 43000.5, 43001, 43001 + 1.0 / 1440, 43002.75, 43003, 43010};
    const auto randomSet = [&](bool ordered) {
        std::vector<double> dates(random() % 12);
        for (double& date : dates)
            date = pool[random() % std::size(pool)];
        if (ordered)
            std::sort(dates.begin(), dates.end());
        std::vector<ClinoPoleObservationPoint> points;
        for (const double date : dates)
            points.push_back({date, double(random() % 100) / 8, double(random() % 7), MissingValue,
                              random() % 3 ? QString() : QString::number(random() % 1000), 1, 2, 3});
        return points;
    };
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        // Three rounds of each four sort both sets. In round 0 set one is left as drawn and two is
        // sorted, in round 4 both are left as drawn, and so on by eights.
        const bool ordered = round % 4 != 0;
        const std::vector<ClinoPoleObservationPoint> one = randomSet(ordered);
        const std::vector<ClinoPoleObservationPoint> two = randomSet(ordered || round % 8 == 0);
        if (one.empty() || two.empty())
            continue;
        const int16_t side = int16_t(1 + round % 2);
        // In every third round both sources end in a blank slot beyond their count; the result
        // must then have one such slot, not two.
        const bool spare = round % 3 == 0;
        ClearTables();
        OpenGenba = GenbaRecord{};
        for (const auto* set : {&one, &two}) {
            const int32_t at = New(KindClinoPole, set == &one ? QStringLiteral("C-1") : QStringLiteral("C-2"));
            ClinoPoleGaugeRecord& gauge = ClinoPoleModule::Gauges()[size_t(at)];
            gauge.Points = *set;
            gauge.Count = int32_t(set->size());
            if (spare)
                gauge.Points.emplace_back();
        }
        ASSERT_EQ(CombineClinoPole(0, 1, side, QStringLiteral("C-3")), 0);
        const ClinoPoleGaugeRecord& made = ClinoPoleModule::Gauges().back();
        const std::vector<ClinoPoleObservationPoint> expected = side == 1 ? PlainJoin(one, two) : PlainJoin(two, one);
        ASSERT_EQ(made.Count, int32_t(expected.size()));
        ASSERT_EQ(made.Points.size(), expected.size() + (spare ? 1 : 0));
        for (size_t k = 0; k < expected.size(); ++k) {
            const ClinoPoleObservationPoint& got = made.Points[k];
            EXPECT_EQ(bits(got.date), bits(expected[k].date)) << k;
            EXPECT_EQ(bits(got.X), bits(expected[k].X)) << k;
            EXPECT_EQ(bits(got.Y), bits(expected[k].Y)) << k;
            EXPECT_EQ(bits(got.Temperature), bits(expected[k].Temperature)) << k;
            EXPECT_EQ(got.remark, expected[k].remark) << k;
            EXPECT_EQ(got.ElapsedHours, 0) << k;
            EXPECT_EQ(got.Composite, 0) << k;
            EXPECT_EQ(got.AngularVelocity, 0) << k;
        }
        if (spare) {
            EXPECT_TRUE(made.Points.back().IsBlank());
        }
        // A list grown one entry at a time usually reserves more than it uses, so this holds only
        // if the room is fitted to the final size.
        EXPECT_EQ(made.Points.capacity(), made.Points.size());
    }
}

TEST(DataMergePlanTest, OrderedAndUnorderedSourcesGiveTheSamePlan)
{
    using Taken = std::vector<std::pair<char, double>>; // 'p' preferred, 'o' other, and the date
    // Plan gets each source as a count and a function giving the date at an index, so it works
    // without the records. A Pick tells which source and which index there; the lambda turns it
    // into the date.
    const auto plan = [](const std::vector<double>& p, const std::vector<double>& o) {
        Taken taken;
        for (const DataMergePlan::Pick& pick :
             DataMergePlan::Plan(int32_t(p.size()), [&](int32_t i) { return p[size_t(i)]; }, int32_t(o.size()),
                                 [&](int32_t i) { return o[size_t(i)]; }))
            taken.emplace_back(pick.fromOther ? 'o' : 'p', pick.fromOther ? o[size_t(pick.index)] : p[size_t(pick.index)]);
        return taken;
    };
    // The 3 of the other set is dropped, as the preferred set has that date; its two 4s both stay.
    // Four preferred and four other picks remain.
    const Taken expected{{'o', 0}, {'p', 1}, {'p', 3}, {'p', 3}, {'o', 4}, {'o', 4}, {'p', 5}, {'o', 6}};
    EXPECT_EQ(plan({1, 3, 3, 5}, {0, 3, 4, 4, 6}), expected);
    EXPECT_EQ(plan({5, 3, 1, 3}, {6, 4, 3, 0, 4}), expected);
    EXPECT_TRUE(plan({}, {}).empty());
}

} // namespace
