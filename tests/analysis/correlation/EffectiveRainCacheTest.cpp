#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule3rd.h"

#include "SamplingSite.h"

#include "instruments/weather/RainRptModule.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace EffectiveRainCacheTests {

using namespace SamplingSite;

class EffectiveRainCacheTest : public Fixture {
protected:
    const double day = At(2024, 5, 1);

    void SetUp() override
    {
        Fixture::SetUp();
        std::vector<Reading> readings;
        for (int d = 0; d < 40; ++d)
            readings.push_back({day + d, d % 3 == 0 ? 10.0 : 0.0});
        AddWeather(KindRain, QStringLiteral("R"), 0, readings);
        rain = Series(KindRain, QStringLiteral("R"), 1);
        rain.DataJiAlpha = 0.9;
        rain.DataJiRDays = 5;
    }

    WeatherGaugeRecord& Gauge() { return WeatherModule::WeatherRecords[0]; }

    ColElementScatter Sample(double start = NoDate, double end = NoDate) const
    {
        ColElementScatter target;
        SoukanAllModule3rd::SampleSeriesByKind(0, 2, rain, start, end, target);
        return target;
    }

    CDataScatter rain;
};

TEST_F(EffectiveRainCacheTest, PeriodsOfOneGaugeShareOneComputation)
{
    const int64_t before = EffectiveRainCache::ComputeCount();
    const ColElementScatter whole = Sample();
    ASSERT_EQ(whole.size(), 35u); // the first n days lead in
    for (int d = 5; d < 40; d += 5) {
        const ColElementScatter part = Sample(day + d, day + d + 4);
        ASSERT_EQ(part.size(), 5u);
        EXPECT_EQ(part.front().DataX, whole[size_t(d - 5)].DataX);
    }
    EXPECT_EQ(EffectiveRainCache::ComputeCount(), before + 1);

    // Other parameters are another table.
    rain.DataJiTodayNoadd = FileTrue;
    const ColElementScatter withoutToday = Sample();
    EXPECT_EQ(EffectiveRainCache::ComputeCount(), before + 2);
    EXPECT_EQ(withoutToday[1].DataX, whole[1].DataX - Gauge().Points[6].value);
}

// A regression lays the rows from the first reading, the correlation from n
// days after it: two entries, the shared days alike.
TEST_F(EffectiveRainCacheTest, ARegressionsLayoutIsAnEntryOfItsOwn)
{
    EffectiveRainCache::Parameters correlation{QStringLiteral("R"), 0.9, 5, false};
    EffectiveRainCache::Parameters regression = correlation;
    regression.CalcTypeFromFirst = 0;
    const int64_t before = EffectiveRainCache::ComputeCount();
    const auto fromLeadIn = EffectiveRainCache::Find(correlation);
    const auto fromFirst = EffectiveRainCache::Find(regression);
    EXPECT_EQ(EffectiveRainCache::ComputeCount(), before + 2);
    ASSERT_EQ(fromLeadIn->Dates.size(), 35u);
    ASSERT_EQ(fromFirst->Dates.size(), 40u);
    EXPECT_EQ(fromFirst->Dates.front(), day);
    EXPECT_EQ(fromFirst->EffectiveRain.front(), 10.0);
    EXPECT_EQ(fromFirst->Dates[5], fromLeadIn->Dates.front());
    EXPECT_NEAR(fromFirst->EffectiveRain[39], fromLeadIn->EffectiveRain[34], 1e-9);
    EXPECT_EQ(EffectiveRainCache::Find(regression), fromFirst);
}

TEST_F(EffectiveRainCacheTest, AChangedReadingGivesFreshEffectiveRain)
{
    const ColElementScatter first = Sample();
    // An edit in place, as the entry window or an import makes it, with no
    // revision raised and the count unchanged.
    Gauge().Points[10].value = 50.0;
    const ColElementScatter edited = Sample();
    ASSERT_EQ(edited.size(), first.size());
    EXPECT_EQ(edited[4].DataX, first[4].DataX);     // 9 May, before the edit
    EXPECT_EQ(edited[5].DataX, first[5].DataX + 50.0); // 11 May took the new rain

    // A reading moved within its day changes no value but is computed again.
    const int64_t computed = EffectiveRainCache::ComputeCount();
    Gauge().Points[10].date += 0.5;
    Sample();
    EXPECT_EQ(EffectiveRainCache::ComputeCount(), computed + 1);

    // Another site whose gauge has the same name and count but other rain.
    const std::vector<ObservationPoint> kept = Gauge().Points;
    ClearTables();
    OpenGenba = GenbaRecord{};
    std::vector<Reading> readings;
    for (const ObservationPoint& p : kept)
        if (p.date != NoDate)
            readings.push_back({p.date, p.value + 1.0});
    AddWeather(KindRain, QStringLiteral("R"), 0, readings);
    EXPECT_NE(Sample()[0].DataX, edited[0].DataX);
}

// The rows carry the gauge's data term, which reads every reading held, the
// ones past the count too: a change there is a new entry with a new term.
TEST_F(EffectiveRainCacheTest, TheRowsCarryTheTermOfTheReadingsAsTheyAre)
{
    EffectiveRainCache::Parameters regression{QStringLiteral("R"), 0.9, 5, false};
    regression.CalcTypeFromFirst = 0;
    const auto termNow = [this] {
        std::pair<double, double> term;
        WeatherModule::GetWeatherDataTerm(0, term.first, term.second);
        return term;
    };
    const auto rowsTerm = [&] {
        const auto rows = EffectiveRainCache::Find(regression);
        EXPECT_TRUE(rows->TermKnown);
        return std::pair<double, double>(rows->TermFirst, rows->TermLast);
    };
    EXPECT_EQ(rowsTerm(), std::make_pair(day, day + 39));
    EXPECT_EQ(rowsTerm(), termNow());

    const int64_t computed = EffectiveRainCache::ComputeCount();
    const int32_t counted = Gauge().PointCount;
    Gauge().Points.push_back({day + 45, 1.0, QString()});
    ASSERT_EQ(Gauge().PointCount, counted);
    EXPECT_EQ(rowsTerm(), termNow());
    EXPECT_EQ(termNow().second, day + 45);
    Gauge().Points.back().date = day + 50;
    EXPECT_EQ(rowsTerm(), termNow());
    EXPECT_EQ(termNow().second, day + 50);
    EXPECT_EQ(EffectiveRainCache::ComputeCount(), computed + 2);

    // A value past the count is read neither by the term nor by the table.
    Gauge().Points.back().value = 7.0;
    EXPECT_EQ(rowsTerm(), termNow());
    EXPECT_EQ(EffectiveRainCache::ComputeCount(), computed + 2);
}

TEST_F(EffectiveRainCacheTest, ABatchComparesTheReadingsOnce)
{
    const ColElementScatter first = Sample();
    {
        EffectiveRainCache::Batch batch;
        EXPECT_EQ(Sample()[5].DataX, first[5].DataX);
        // Nothing changes readings during a recalculation; this one is not seen
        // until the batch ends.
        Gauge().Points[10].value = 50.0;
        EXPECT_EQ(Sample()[5].DataX, first[5].DataX);
    }
    EXPECT_EQ(Sample()[5].DataX, first[5].DataX + 50.0);
}

TEST_F(EffectiveRainCacheTest, AGaugeWithoutReadingsHasNoRows)
{
    Gauge().Points.assign(1, ObservationPoint{});
    Gauge().PointCount = 0;
    EXPECT_TRUE(Sample().empty());
    EXPECT_TRUE(EffectiveRainCache::Find({QStringLiteral("R"), 0.9, 5, false})->Dates.empty());
    EXPECT_TRUE(EffectiveRainCache::Find({QStringLiteral("none"), 0.9, 5, false})->Dates.empty());
}

// Daily tables come straight into the entry's columns: every row the same to
// the bit as the rows of the table computed row by row, over awkward
// readings, every layout and coefficient; hourly ones and those the table
// leaves uncomputed keep the table's own rows.
TEST_F(EffectiveRainCacheTest, TheColumnsAreTheTablesRowsToTheBit)
{
    enum Shape {
        Whole, MissingValues, Gaps, OneReading, OutOfOrder, TwoOnADay, OffTheDay, Undated, NearDayZero, Hourly
    };
    const auto readingsOf = [this](Shape shape) {
        const double first = shape == NearDayZero ? -3.0 : day;
        std::vector<Reading> readings;
        // Enough readings for the search to bisect where two show one date.
        const int days = shape == OneReading ? 1 : shape == TwoOnADay ? 150 : 30;
        for (int d = 0; d < days; ++d) {
            if (shape == Gaps && (d == 4 || d == 5 || d == 17))
                continue;
            double date = first + d;
            if (shape == OffTheDay && d % 4 == 1)
                date += d % 8 == 1 ? 0.4 / 86400 : 0.25;
            readings.push_back({date, double((d * 7) % 11) / 2.0});
            // The same date, or another a fraction of its second later.
            if (shape == TwoOnADay && d % 7 == 3)
                readings.push_back({date + (d % 2 ? 0.2 / 86400 : 0.0), 3.0 + d});
        }
        if (shape == MissingValues)
            for (const size_t at : {size_t(0), size_t(3), size_t(9), size_t(10)})
                readings[at].value = MissingValue;
        if (shape == OutOfOrder)
            std::swap(readings[6], readings[7]);
        if (shape == Undated)
            readings.insert(readings.begin() + 3, Reading{NoDate, 5.0});
        if (shape == Hourly)
            for (size_t at = 0; at < readings.size(); ++at)
                readings[at].date = day + double(at) / 24.0;
        return readings;
    };
    const auto bits = [](const std::vector<double>& series) {
        std::vector<uint64_t> b(series.size());
        if (!series.empty())
            std::memcpy(b.data(), series.data(), series.size() * sizeof(double));
        return b;
    };
    int number = 0;
    for (const Shape shape :
         {Whole, MissingValues, Gaps, OneReading, OutOfOrder, TwoOnADay, OffTheDay, Undated, NearDayZero, Hourly}) {
        for (const int16_t interval : {int16_t(0), int16_t(1)}) {
            const QString name = QStringLiteral("C%1").arg(number++);
            AddWeather(KindRain, name, shape == Hourly ? int16_t(1) : interval, readingsOf(shape));
            for (const double alpha : {0.9, 1.0, -0.7, 1E200})
                for (const int32_t n : {0, 1, 5, 40})
                    for (const int16_t layout : {int16_t(-1), int16_t(0), int16_t(1), int16_t(2)})
                        for (const bool todayNoAdd : {false, true}) {
                            EffectiveRainCache::Parameters parameters{name, alpha, n, todayNoAdd};
                            parameters.CalcTypeFromFirst = layout;
                            const std::string at = QStringLiteral("%1 shape %2 interval %3 alpha %4 n %5 layout %6 "
                                                                  "without today %7")
                                                       .arg(name)
                                                       .arg(int(shape))
                                                       .arg(interval)
                                                       .arg(alpha)
                                                       .arg(n)
                                                       .arg(layout)
                                                       .arg(todayNoAdd)
                                                       .toStdString();
                            const auto rows = EffectiveRainCache::Find(parameters);
                            const auto request = EffectiveRainCache::WholeTermRequest(parameters);
                            ASSERT_TRUE(request.has_value()) << at;
                            std::vector<double> dates, effective;
                            if (request->DateStart != NoDate && request->DateEnd != NoDate) {
                                EffectiveRainTable table;
                                RainRptModule::PrepareEffectiveRain(table, *request);
                                RainRptModule::ComputeEffectiveRain(table, *request);
                                const int32_t count = std::clamp<int32_t>(table.Count, 0, int32_t(table.Rows.size()));
                                for (int32_t i = std::clamp<int32_t>(table.FirstIndex, 0, count); i < count; ++i)
                                    if (table.Rows[size_t(i)].RowDate >= request->DateStart) {
                                        dates.push_back(table.Rows[size_t(i)].RowDate);
                                        effective.push_back(table.Rows[size_t(i)].EffectiveRain);
                                    }
                            }
                            EXPECT_EQ(bits(rows->Dates), bits(dates)) << at;
                            EXPECT_EQ(bits(rows->EffectiveRain), bits(effective)) << at;
                            double first = NoDate, last = NoDate;
                            WeatherModule::GetWeatherDataTerm(WeatherModule::FindWeatherGauge(KindRain, name, true),
                                                              first, last);
                            EXPECT_EQ(bits({rows->TermFirst, rows->TermLast}), bits({first, last})) << at;
                        }
        }
    }
}

// The lookup's comparison of the readings with the entry's copy, which goes
// four readings at a time where the machine has the lanes: a change of one
// bit of any reading's date or value (a 0 made -0, a NaN of another payload
// included) is seen wherever the reading lies, in a four or after the last
// one, and so is a date past the count; a value past the count is not read.
TEST_F(EffectiveRainCacheTest, EveryChangedBitOfAReadingIsSeenWhereverItLies)
{
    enum Change { DateBit, ValueBit, NegativeZero, OtherNaN, HeldDate, HeldValue };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto flipped = [](double v, uint64_t bit) {
        return std::bit_cast<double>(std::bit_cast<uint64_t>(v) ^ bit);
    };
    int number = 0;
    for (const int count : {1, 3, 4, 5, 7, 8, 9, 12, 13}) {
        for (const int held : {1, 3}) {
            const QString name = QStringLiteral("B%1").arg(number++);
            std::vector<Reading> readings;
            for (int d = 0; d < count; ++d)
                readings.push_back({day + d, d % 3 == 0 ? 0.0 : d % 3 == 1 ? nan : 2.5 + d});
            WeatherGaugeRecord& gauge = AddWeather(KindRain, name, 0, readings);
            // Readings held past the count (the spare and more): their
            // dates are the term's, their values no one's.
            for (int extra = 1; extra < held; ++extra)
                gauge.Points.push_back({day + count + extra, 1.0, QString()});
            const EffectiveRainCache::Parameters parameters{name, 0.9, 1, false};
            for (const Change change : {DateBit, ValueBit, NegativeZero, OtherNaN, HeldDate, HeldValue}) {
                const bool past = change == HeldDate || change == HeldValue;
                for (size_t at = past ? size_t(count) : 0; at < (past ? gauge.Points.size() : size_t(count));
                     ++at) {
                    ObservationPoint& p = gauge.Points[at];
                    if ((change == NegativeZero && p.value != 0.0) || (change == OtherNaN && p.value == p.value))
                        continue;
                    const std::string where =
                        QStringLiteral("count %1 held %2 change %3 at %4").arg(count).arg(held).arg(int(change)).arg(at)
                            .toStdString();
                    EffectiveRainCache::Find(parameters);
                    const int64_t computed = EffectiveRainCache::ComputeCount();
                    EffectiveRainCache::Find(parameters);
                    ASSERT_EQ(EffectiveRainCache::ComputeCount(), computed) << where;
                    const ObservationPoint kept = p;
                    switch (change) {
                    case DateBit:
                    case HeldDate: p.date = flipped(p.date, 1); break;
                    case ValueBit: p.value = flipped(p.value, uint64_t(1) << 40); break;
                    case NegativeZero: p.value = -0.0; break;
                    case OtherNaN: p.value = flipped(p.value, 1); break;
                    case HeldValue: p.value = 2.0; break;
                    }
                    EffectiveRainCache::Find(parameters);
                    EXPECT_EQ(EffectiveRainCache::ComputeCount(), computed + (change == HeldValue ? 0 : 1)) << where;
                    p = kept;
                }
            }
        }
    }
}

} // namespace EffectiveRainCacheTests
