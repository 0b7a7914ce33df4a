/*
 * Checks the table of weather gauges and the date lookups over their readings, without opening a
 * window. The first tests go through WeatherModule: gauges kept in blocks by kind, defaults, name
 * checks, cell edits and the flags an edit raises. The later ones build series with HourlyGauge,
 * where a reading's value is its own index, and search them by date. FindReadingAtDate serves as
 * the reference there, and the two walks, which take a run of dates one after another, have to
 * give the same answers as that search.
 */
#include "WeatherSiteFixture.h"

#include "common/TypeModule.h"
#include "instruments/weather/WetModule.h"
#include "instruments/weather/detail/WeatherDates.h"
#include "site/EditFormSlots.h"

#include <iomanip>
#include <optional>
#include <random>

namespace {

using WeatherModule::WeatherRecords;

class WeatherStoreTest : public WeatherSiteFixture {
protected:
    // Names come in table order, so a comparison checks the position of each gauge as well as its
    // presence.
    QStringList NamesInTable() const
    {
        QStringList names;
        for (const auto& record : WeatherRecords)
            names.append(record.Name);
        return names;
    }
};

TEST_F(WeatherStoreTest, NewGaugesJoinTheEndOfTheirKindsBlock)
{
    WeatherModule::NewRainGauge(QStringLiteral("R1"));
    WeatherModule::NewTempGauge(QStringLiteral("T1"));
    WeatherModule::NewRainGauge(QStringLiteral("R2"));
    WeatherModule::NewSnowGauge(QStringLiteral("S0"));
    // T1 was created before R2 and S0 and still comes last: a new gauge goes behind the last one
    // of its own kind, not to the end of the table.
    EXPECT_EQ(NamesInTable(), (QStringList{"R1", "R2", "S0", "T1"}));
    // The result is the zero-based place in the whole table, here 3, in front of T1, which moves
    // on to 4.
    EXPECT_EQ(WeatherModule::NewSnowGauge(QStringLiteral("S1")), 3);
    EXPECT_EQ(NamesInTable(), (QStringList{"R1", "R2", "S0", "S1", "T1"}));

    WeatherModule::RemoveRainRow(0);
    EXPECT_EQ(NamesInTable(), (QStringList{"R2", "S0", "S1", "T1"}));
    EXPECT_EQ(OpenGenba.NameList[KindRain], QStringList{"R2"});
    EXPECT_EQ(OpenGenba.NameList[KindSnow], (QStringList{"S0", "S1"}));
    // Removing R1 moves every later gauge up by one, so T1 goes from 4 to 3. An index kept across
    // an addition or a removal may therefore mean another gauge.
    EXPECT_EQ(WeatherModule::FindWeatherGauge(KindTemperat, QStringLiteral("T1"), true), 3);
}

TEST_F(WeatherStoreTest, EachKindStartsWithItsDefaults)
{
    struct Case {
        int kind;
        const char* kindText;
        const char* unit;
        double scaleMin;
        double scaleMax;
        int16_t intDigits;
    };
    const Case cases[] = {
        {KindRain, "降水量", "mm", 0, 9999.9, 4},
        {KindSnow, "積雪量", "cm", 0, 9999.9, 4},
        {KindMeltSnow, "融雪量", "mm", 0, 9999.9, 4},
        {KindTemperat, "気温", "℃", -99.9, 99.9, 2},
    };
    for (const Case& c : cases) {
        // The same name serves for all four kinds, since names need to differ only within one
        // kind.
        const int32_t index = WeatherModule::NewGaugeOfKind(c.kind, QStringLiteral("G"));
        const WeatherGaugeRecord& record = WeatherRecords.at(size_t(index));
        EXPECT_EQ(record.KindText, QString::fromUtf8(c.kindText));
        EXPECT_EQ(record.Unit, QString::fromUtf8(c.unit));
        EXPECT_EQ(record.ScaleMin, c.scaleMin);
        EXPECT_EQ(record.ScaleMax, c.scaleMax);
        EXPECT_EQ(record.IntDigits, c.intDigits);
        EXPECT_EQ(record.DecDigits, 1);
        EXPECT_EQ(record.InputInterval, 0);
        EXPECT_FALSE(record.Unsaved);
        EXPECT_EQ(record.PointCount, 0);
        EXPECT_TRUE(record.Loaded) << "nothing of a new gauge waits on disk";
        EXPECT_EQ(record.Signature, KindDataSignature(c.kind)) << "its file is checked against its kind";
    }
    // A kind that is not a weather kind is refused with -1, and the table keeps its four gauges.
    EXPECT_EQ(WeatherModule::NewGaugeOfKind(KindWater, QStringLiteral("W")), -1);
    EXPECT_EQ(WeatherRecords.size(), 4u);
}

TEST_F(WeatherStoreTest, LookupsAndNameChecksStayWithinTheKind)
{
    WeatherModule::NewRainGauge(QStringLiteral("A"));
    WeatherModule::NewSnowGauge(QStringLiteral("A"));
    // Kind -1 searches all kinds and gives the first match in table order, which is the rain
    // gauge.
    EXPECT_EQ(WeatherModule::FindWeatherGauge(-1, QStringLiteral("A"), false), 0);
    EXPECT_EQ(WeatherModule::FindWeatherGauge(KindSnow, QStringLiteral("A"), false), 1);
    EXPECT_EQ(WeatherModule::FindWeatherGauge(KindMeltSnow, QStringLiteral("A"), false), -1);
    EXPECT_EQ(WeatherModule::FindWeatherGauge(KindRain, QStringLiteral("a"), false), -1) << "lookups are exact";

    // The result is true when the name is already taken, contrary to what the function's name
    // suggests. The last argument is the index of a gauge to leave out, or -1 for none.
    EXPECT_FALSE(WeatherModule::CheckWeatherNameUnique(KindMeltSnow, QStringLiteral("A"), -1));
    EXPECT_FALSE(WeatherModule::CheckWeatherNameUnique(KindSnow, QStringLiteral("a"), 1)) << "its own name";
    EXPECT_TRUE(messages.isEmpty());
    // Unlike the lookups, this check ignores case: "a" collides with the snow gauge "A" once that
    // gauge is no longer left out.
    EXPECT_TRUE(WeatherModule::CheckWeatherNameUnique(KindSnow, QStringLiteral("a"), -1));
    EXPECT_EQ(messages, QStringList{QStringLiteral("この呼称はすでに存在するので使用できません。")});
}

TEST_F(WeatherStoreTest, CellsGrowAndTrimTheReadings)
{
    WeatherGaugeRecord record;
    WeatherModule::SetWeatherCell(record, 3, 6, QString());
    EXPECT_EQ(record.PointCount, 0) << "an empty cell below the readings adds nothing";
    // Writing to row 3 of an empty gauge creates three readings; rows 1 and 2 are blank until
    // something is put into them.
    WeatherModule::SetWeatherCell(record, 3, 6, QStringLiteral("12.5"));
    WeatherModule::SetWeatherCell(record, 3, 7, QStringLiteral("晴"));
    // Column 1 takes the whole date as one number here, not just a year as in the window's grid.
    WeatherModule::SetWeatherCell(record, 1, 1, 45000.0);
    ASSERT_EQ(record.PointCount, 3);
    EXPECT_EQ(record.Points[2].value, 12.5);
    EXPECT_EQ(record.Points[2].remark, QStringLiteral("晴"));
    EXPECT_EQ(record.Points[1].date, NoDate);
    EXPECT_EQ(record.Points[0].date, 45000.0);
    // Column 9 belongs to no field, so the text is dropped and the count stays as it is.
    WeatherModule::SetWeatherCell(record, 3, 9, QStringLiteral("x"));
    // An invalid QVariant clears the value just as an empty text would. The reading still has its
    // remark, so it is not blank and is not trimmed.
    WeatherModule::SetWeatherCell(record, 3, 6, QVariant());
    EXPECT_EQ(record.PointCount, 3) << "a reading with a remark stays";
    // Row 3 is blank now and row 2 was never filled, so both go. Row 1 has a date and ends the
    // trimming.
    WeatherModule::SetWeatherCell(record, 3, 7, QString());
    EXPECT_EQ(record.PointCount, 1) << "trailing blank readings go";
    EXPECT_EQ(record.Points.size(), 1u);
}

TEST_F(WeatherStoreTest, ModifyingFlagsTheGaugeAndTellsItsFigures)
{
    WeatherModule::NewMeltSnowGauge(QStringLiteral("M"));
    int recalcKind = 0;
    QString recalcName;
    // The hook refers to local variables of this test, so it may be called only while the test
    // body runs; TearDown of the fixture drops it.
    WeatherModule::WeatherHooks.SetRecalcNeed = [&](int kind, const QString& name) {
        recalcKind = kind;
        recalcName = name;
    };
    WeatherModule::MarkWeatherModified(WeatherRecords[0]);
    EXPECT_TRUE(WeatherRecords[0].Unsaved);
    EXPECT_TRUE(WeatherRecords[0].WindowEdited);
    EXPECT_EQ(recalcKind, KindMeltSnow);
    EXPECT_EQ(recalcName, QStringLiteral("M"));
    EXPECT_TRUE(OpenGenba.Changed);
}

// Readings one hour apart from day 45000, some undated in between.
WeatherGaugeRecord HourlyGauge(int32_t count, const std::vector<int32_t>& undated = {})
{
    WeatherGaugeRecord record;
    record.InputInterval = IntervalHour;
    // Points is sized directly here, so PointCount has to be set by hand below to agree with it.
    record.Points.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        record.Points[size_t(i)].date = 45000.0 + i / 24.0;
        // The value repeats the index, so a reading can still be recognised after the series has
        // been shuffled.
        record.Points[size_t(i)].value = i;
    }
    // Only the date is taken away; the reading keeps its place and its value. Each index must be
    // below count.
    for (int32_t i : undated)
        record.Points[size_t(i)].date = NoDate;
    record.PointCount = count;
    // The readings exist only in memory, so the gauge is marked as having nothing left to load.
    record.Loaded = true;
    return record;
}

TEST_F(WeatherStoreTest, ReadingsAreFoundByDateInShortAndLongSeries)
{
    struct Case {
        const char* what;
        int32_t count;
        std::vector<int32_t> undated;
        double target;
        int32_t expected;
    };
    const double hour = 1.0 / 24.0;
    // Absent targets lie half an hour between two readings. The undated cases put gaps on both
    // sides of the wanted reading or at the ends, where a search by halves would look for a date
    // to compare.
    const Case cases[] = {
        {"short series", 50, {}, 45000.0 + 17 * hour, 17},
        {"short series, absent", 50, {}, 45000.0 + 17.5 * hour, -1},
        {"near the start", 1000, {}, 45000.0 + 30 * hour, 30},
        {"near the end", 1000, {}, 45000.0 + 970 * hour, 970},
        {"in the middle", 1000, {}, 45000.0 + 612 * hour, 612},
        {"in the middle, absent", 1000, {}, 45000.0 + 612.5 * hour, -1},
        {"beyond the last", 1000, {}, 46000.0, -1},
        {"undated readings around it", 1000, {500, 501, 502, 503, 505, 0, 999}, 45000.0 + 504 * hour, 504},
        {"undated readings at the ends", 1000, {0, 1, 2, 997, 998, 999}, 45000.0 + 3 * hour, 3},
        {"the missing date", 1000, {}, NoDate, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is filled directly and not through NewRainGauge, so the list of names is set
        // by hand to match it.
        OpenGenba.NameList[KindRain] = QStringList{QStringLiteral("R")};
        WeatherRecords = {HourlyGauge(c.count, c.undated)};
        WeatherRecords[0].Name = QStringLiteral("R");
        EXPECT_EQ(WeatherModule::FindWeatherPointAtDate(c.target, 0), c.expected);
    }
    // An index outside the table, negative or past its only gauge, gives -1 instead of an access.
    EXPECT_EQ(WeatherModule::FindWeatherPointAtDate(45000.0, -1), -1);
    EXPECT_EQ(WeatherModule::FindWeatherPointAtDate(45000.0, 5), -1);
}

TEST_F(WeatherStoreTest, DateSearchesEndOnUnsortedReadings)
{
    WeatherGaugeRecord record = HourlyGauge(5000);
    std::mt19937 rng(7);
    // The first and last 60 readings stay in order and the 4880 between them are mixed, so the
    // ends look sorted while the middle is not. The fixed seed gives the same order on each run.
    std::shuffle(record.Points.begin() + 60, record.Points.end() - 60, rng);
    OpenGenba.NameList[KindRain] = QStringList{QStringLiteral("R")};
    WeatherRecords = {record};
    for (int32_t i = 0; i < 5000; i += 37) {
        const int32_t found = WeatherModule::FindWeatherPointAtDate(45000.0 + i / 24.0, 0);
        // A miss is accepted, because a search that relies on order cannot find everything here.
        // What counts is that it ends and that a reading it does return is the right one.
        if (found >= 0) {
            EXPECT_EQ(WeatherRecords[0].Points[size_t(found)].value, i);
        }
    }
}

TEST_F(WeatherStoreTest, DailyGaugesCompareExactlyAndFinerOnesToTheSecond)
{
    WeatherGaugeRecord record = HourlyGauge(3);
    const double reading = record.Points[1].date;
    // The next larger double is less than a microsecond later at this size, so it is another
    // number but the same second.
    const double nextBits = std::nextafter(reading, 1e9);
    OpenGenba.NameList[KindRain] = QStringList{QStringLiteral("R")};
    WeatherRecords = {record};
    EXPECT_EQ(WeatherModule::FindWeatherPointAtDate(nextBits, 0), 1);
    EXPECT_EQ(WeatherModule::FindWeatherPointAtDate(reading + 2.0 / 86400.0, 0), -1);
    // With a daily interval the dates must be equal bit for bit, so the neighbouring number that
    // matched a moment ago is no longer found.
    WeatherRecords[0].InputInterval = IntervalDay;
    EXPECT_EQ(WeatherModule::FindWeatherPointAtDate(nextBits, 0), -1);
    EXPECT_EQ(WeatherModule::FindWeatherPointAtDate(reading, 0), 1);

    // The quick comparison agrees with the shown dates everywhere.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> day(-700000.0, 3000000.0);
    // The second date lies within 1.5 seconds of the first on either side, so the pairs fall both
    // into the same second and into different ones.
    std::uniform_real_distribution<double> near(-1.5 / 86400.0, 1.5 / 86400.0);
    for (int i = 0; i < 3000; ++i) {
        // Every third date sits half a second after midnight, the point at which rounding to a
        // whole second tips over.
        const double a = i % 3 == 0 ? std::floor(day(rng)) + 0.5 / 86400.0 : day(rng);
        const double b = a + near(rng);
        EXPECT_EQ(WeatherDates::SameSecond(a, b), TypeModule::IsSameDate(a, b, IntervalHour)) << a << " " << b;
    }
}

TEST_F(WeatherStoreTest, AWalkOverRisingDatesFindsWhatTheSearchFinds)
{
    const double second = 1.0 / 86400.0;
    // Each listed reading takes the date of the one before it, so with {3, 201, 397} the pairs 2
    // and 3, 200 and 201, 396 and 397 share a date. An index of 0 is not allowed.
    auto sameDateAsBefore = [](WeatherGaugeRecord& r, std::initializer_list<size_t> at) {
        for (size_t i : at)
            r.Points[i].date = r.Points[i - 1].date;
    };
    struct Case {
        const char* what;
        WeatherGaugeRecord record;
    };
    std::vector<Case> cases;
    cases.push_back({"in order, some undated", HourlyGauge(400, {0, 7, 200, 201, 399})});
    cases.push_back({"two readings at one date near each end and inside", HourlyGauge(400)});
    sameDateAsBefore(cases.back().record, {3, 201, 397});
    // This reading differs from the one before by 0.3 seconds: the same date when compared to the
    // second, but another one when compared exactly.
    cases.back().record.Points[100].date = cases.back().record.Points[99].date + 0.3 * second;
    cases.push_back({"every reading on a half second", HourlyGauge(400)});
    for (auto& point : cases.back().record.Points)
        point.date += 0.5 * second;
    cases.push_back({"out of order", HourlyGauge(400, {0, 7})});
    cases.back().record.Points[300].date = 1e9; // beyond the shown years
    std::mt19937 rng(5);
    // Only readings 250 to 279 are mixed, so the walk starts on an ordered series and meets the
    // disorder on its way.
    std::shuffle(cases.back().record.Points.begin() + 250, cases.back().record.Points.begin() + 280, rng);
    cases.push_back({"a date before day 1", HourlyGauge(400)});
    cases.back().record.Points[150].date = -3.5;
    cases.push_back({"a single reading", HourlyGauge(1)});
    // With no readings data() may be null, so both lookups have to go by the count and not touch
    // the pointer.
    cases.push_back({"no reading", HourlyGauge(0)});

    // Rising dates around every hour, then some the walk leaves to the search.
    std::vector<double> targets;
    // The hours run from two before the first of 400 readings to two past the last. Around each
    // hour the targets test the number just below it, the hour itself, both sides of the half
    // second and the next second.
    for (int32_t i = -2; i < 402; ++i) {
        const double hour = 45000.0 + i / 24.0;
        for (double target : {std::nextafter(hour, 0.0), hour, hour + 0.49 * second, hour + 0.5 * second, hour + second})
            targets.push_back(target);
    }
    // These targets jump back, far ahead and to no date at all, so the walk cannot count on rising
    // dates and still has to match the search.
    for (double target : {45000.0, 1e9, NoDate, 0.5, 45001.0})
        targets.push_back(target);

    for (const Case& c : cases) {
        const ObservationPoint* points = c.record.Points.data();
        const auto n = int32_t(c.record.Points.size());
        for (int16_t interval : {int16_t(IntervalDay), int16_t(IntervalHour)}) {
            // One walk takes all targets of an interval in turn, because its position carried over
            // from one call to the next is what is being tested.
            WeatherDates::ReadingWalk walk(points, n, interval);
            int mismatches = 0;
            for (double target : targets) {
                const int32_t walked = walk.Find(target);
                const int32_t searched = WeatherDates::FindReadingAtDate(points, n, target, interval);
                // All mismatches are counted but only the first three are printed, which keeps a
                // broken walk from flooding the log.
                if (walked != searched && ++mismatches <= 3)
                    ADD_FAILURE() << c.what << ", interval " << interval << ", date " << std::setprecision(17)
                                  << target << ": walk " << walked << ", search " << searched;
            }
            EXPECT_EQ(mismatches, 0) << c.what << ", interval " << interval;
        }
    }
}

TEST(WeatherDatesTest, HourlyRowsShowTheStartsSecondPlusWholeHours)
{
    const double second = 1.0 / 86400.0;
    struct Case {
        const char* what;
        double start;
        bool known;
    };
    // HourlySeconds gives no value where adding hours could tip the rounding. A start 0.0015
    // seconds short of a half second is still accepted, one only 0.0005 short is not, nor are
    // dates before day 0 or beyond 2^22 days.
    const Case cases[] = {
        {"on the hour", 45000.0, true},
        {"a quarter past a second", 45000.0 + 1234.25 * second, true},
        {"just outside the band around a half", 45000.0 + 7.4985 * second, true},
        {"inside the band", 45000.0 + 7.4995 * second, false},
        {"on a half second", 45000.0 + 0.5 * second, false},
        {"day 1", 1.0, true},
        {"near the last shown day", 2958000.0 + 0.25 * second, true},
        {"before day 0", -1.0, false},
        {"beyond 2^22 days", 5e6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<int64_t> first = WeatherDates::HourlySeconds(c.start);
        ASSERT_EQ(first.has_value(), c.known);
        if (!first)
            continue;
        // The count starts at -1, so the rule is also checked for the hour before the start.
        for (int64_t j = -1; j < 3000; ++j) {
            const double date = c.start + double(j) / 24.0;
            // WalkedSecond is asked only about dates from day 0 up to, but not including, 4194304,
            // which is 2^22.
            if (date >= 0.0 && date < 4194304.0) {
                ASSERT_EQ(WeatherDates::ReadingWalk::WalkedSecond(date), *first + 3600 * j) << "hour " << j;
            }
        }
    }
    // Random starts and hours over the shown years, fractions of a second and all.
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> day(1.0, 2958000.0);
    std::uniform_int_distribution<int32_t> hours(0, 70000000);
    int checked = 0;
    for (int k = 0; k < 20000; ++k) {
        const double start = day(rng);
        const std::optional<int64_t> first = WeatherDates::HourlySeconds(start);
        if (!first)
            continue;
        // The remainder keeps the date below day 2958465. The start is below 2958000, so at least
        // 465 * 24 = 11160 hours are left and the divisor is not zero.
        const int64_t j = hours(rng) % int64_t((2958465.0 - start) * 24.0);
        ASSERT_EQ(WeatherDates::ReadingWalk::WalkedSecond(start + double(j) / 24.0), *first + 3600 * j)
            << std::setprecision(17) << start << " + " << j << " h";
        ++checked;
    }
    // Starts without a value are skipped above, so this bound makes sure that HourlySeconds does
    // answer for more than 95 in 100 of them; otherwise the loop could pass without checking
    // anything.
    EXPECT_GT(checked, 19000);
}

TEST_F(WeatherStoreTest, AWalkBySecondsFindsWhatTheSearchFindsWhileTheReadingsAreInOrder)
{
    const double second = 1.0 / 86400.0;
    // The gauge is taken by value, so the shift is made on a copy that is then handed back.
    auto shifted = [](WeatherGaugeRecord r, double by) {
        for (auto& point : r.Points)
            point.date += by;
        return r;
    };
    // The flag ordered says what the walk must report about the series once it is through; only
    // then are its answers compared with the search.
    struct Case {
        const char* what;
        WeatherGaugeRecord record;
        bool ordered;
    };
    std::vector<Case> cases;
    cases.push_back({"in order, some undated", HourlyGauge(400, {0, 1, 7, 200, 201, 399}), true});
    cases.push_back({"two readings at one date near each end and inside", HourlyGauge(400), true});
    for (size_t i : {size_t(3), size_t(201), size_t(397)})
        cases.back().record.Points[i].date = cases.back().record.Points[i - 1].date;
    cases.back().record.Points[100].date = cases.back().record.Points[99].date + 0.3 * second;
    cases.push_back({"every reading on a half second", shifted(HourlyGauge(400), 0.5 * second), true});
    // Here the readings are 0.00005 seconds short of a half second, in the next case 0.0002, so
    // the two lie at different distances from the point where rounding changes.
    cases.push_back({"readings a hair from a half second", shifted(HourlyGauge(400), 0.49995 * second), true});
    cases.push_back({"readings just clear of a half second", shifted(HourlyGauge(400), 0.4998 * second), true});
    cases.push_back({"readings every ten minutes", HourlyGauge(2400), true});
    // Ten minutes are 1/144 of a day, so 2400 readings cover the same 400 hours, and the walk has
    // to pass over five readings between one full hour and the next.
    for (size_t i = 0; i < cases.back().record.Points.size(); ++i)
        cases.back().record.Points[i].date = 45000.0 + double(i) / 144.0;
    cases.push_back({"out of order", HourlyGauge(400, {0, 7}), false});
    std::mt19937 rng(5);
    std::shuffle(cases.back().record.Points.begin() + 250, cases.back().record.Points.begin() + 280, rng);
    cases.push_back({"a date beyond the shown years", HourlyGauge(400), false});
    cases.back().record.Points[300].date = 1e9;
    cases.push_back({"a date before day 0 that is not undated", HourlyGauge(400), false});
    cases.back().record.Points[150].date = -3.5;
    cases.push_back({"a single reading", HourlyGauge(1), true});
    cases.push_back({"no reading", HourlyGauge(0), true});

    // Hours from before the first reading to past the last, on the readings'
    // seconds and a third of a second off them.
    for (const double start : {45000.0 - 2.0 / 24.0, 45000.0 + 0.3 * second}) {
        // Both starts are well clear of a half second, so HourlySeconds has a value to
        // dereference.
        const int64_t first = *WeatherDates::HourlySeconds(start);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", from " << std::setprecision(17) << start);
            const ObservationPoint* points = c.record.Points.data();
            const auto n = int32_t(c.record.Points.size());
            WeatherDates::SecondWalk walk(points, n);
            std::vector<int32_t> walked;
            for (int32_t j = 0; j < 420; ++j) {
                const ObservationPoint* at = nullptr;
                const double date = start + double(j) / 24.0;
                // Find gives false when the walk leaves the answer to the ordinary search. True
                // with a null pointer means that no reading has that second, noted as -1 like a
                // miss of the search.
                walked.push_back(walk.Find(first + 3600 * j, at)
                                     ? (at ? int32_t(at - points) : -1)
                                     : WeatherDates::FindReadingAtDate(points, n, date, IntervalHour));
            }
            // Ordered() is asked after the last hour, since the disorder may come late in the
            // series. The answers are therefore collected first and compared only when the series
            // proved to be in order.
            ASSERT_EQ(walk.Ordered(), c.ordered);
            if (!c.ordered)
                continue;
            int mismatches = 0;
            for (int32_t j = 0; j < 420; ++j) {
                const int32_t searched =
                    WeatherDates::FindReadingAtDate(points, n, start + double(j) / 24.0, IntervalHour);
                if (walked[size_t(j)] != searched && ++mismatches <= 3)
                    ADD_FAILURE() << "hour " << j << ": walk " << walked[size_t(j)] << ", search " << searched;
            }
        }
    }
}

TEST_F(WeatherStoreTest, DataTermSkipsUndatedReadings)
{
    OpenGenba.NameList[KindRain] = QStringList{QStringLiteral("R")};
    WeatherRecords = {HourlyGauge(200, {0, 150, 199})};
    WeatherRecords[0].Name = QStringLiteral("R");
    // The earliest date sits at index 10, so the start of the term has to be the smallest date and
    // not the first dated reading.
    WeatherRecords[0].Points[10].date = 44000.0;
    double first = 0, last = 0;
    WeatherModule::GetWeatherDataTermByName(KindRain, QStringLiteral("R"), first, last);
    EXPECT_EQ(first, 44000.0);
    // Reading 199 has no date, so the term ends with reading 198.
    EXPECT_EQ(last, 45000.0 + 198 / 24.0);
    // The gauge exists only as a rain gauge. A miss must overwrite both results, which still hold
    // the term from the call before.
    WeatherModule::GetWeatherDataTermByName(KindSnow, QStringLiteral("R"), first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_EQ(last, NoDate);
}

TEST_F(WeatherStoreTest, WindowSlotsAreReusedOnceFree)
{
    // A slot as constructed counts as free, so the first call takes it and returns 1. The second
    // finds none free, adds a slot and returns 2.
    EditFormSlots::Table(EditFormKind::Weather).assign(1, EditFormSlot{});
    EXPECT_EQ(WeatherModule::AllocWeatherWindow(), 1);
    EXPECT_EQ(WeatherModule::AllocWeatherWindow(), 2);
    EditFormSlots::Table(EditFormKind::Weather)[0].Free = true;
    EXPECT_EQ(WeatherModule::AllocWeatherWindow(), 1);
}

} // namespace
