// A range of a series in date order is sampled from its own readings, found by
// bisection inside a recalculation's batch: the points must be those of the
// scan over every reading to the bit, for ordered and shuffled series, every
// step and pick-up rule, open and closed ends.

#include "SamplingSite.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/correlation/detail/ReadingRange.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

namespace {

using namespace SamplingSite;

constexpr double FirstDay = 45292.0; // 2024-01-01

void ExpectSameBits(const ColElementScatter& actual, const ColElementScatter& expected, const std::string& where)
{
    ASSERT_EQ(actual.size(), expected.size()) << where;
    for (size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(std::bit_cast<uint64_t>(actual[i].PlotDate), std::bit_cast<uint64_t>(expected[i].PlotDate))
            << where << " point " << i;
        ASSERT_EQ(std::bit_cast<uint64_t>(actual[i].DataX), std::bit_cast<uint64_t>(expected[i].DataX))
            << where << " point " << i;
        ASSERT_EQ(std::bit_cast<uint64_t>(actual[i].DataY), std::bit_cast<uint64_t>(expected[i].DataY))
            << where << " point " << i;
    }
}

// Readings over 40 days at random seconds, several on one date, a few
// missing values and a few undated readings first.
std::vector<Reading> RandomReadings(std::mt19937& rng, bool shuffled)
{
    std::uniform_real_distribution<double> when(0.0, 40.0);
    std::uniform_int_distribution<int> kind(0, 19);
    std::vector<Reading> readings;
    for (int i = 0; i < 3; ++i)
        readings.push_back({NoDate, double(i)});
    for (int i = 0; i < 400; ++i) {
        const double date = FirstDay + std::round(when(rng) * 86400.0) / 86400.0;
        const int k = kind(rng);
        readings.push_back({date, k == 0 ? MissingValue : double(k) * 0.37 - 3.0});
        if (k == 1) // the same date twice
            readings.push_back({date, 1.5});
        if (k == 2) // a reading at midnight
            readings.push_back({std::floor(date), 2.25});
    }
    std::sort(readings.begin() + 3, readings.end(), [](const Reading& a, const Reading& b) { return a.date < b.date; });
    if (shuffled)
        std::shuffle(readings.begin(), readings.end(), rng);
    return readings;
}

// A range end: open, a stored reading's own date, its day, or any date.
double RandomEnd(std::mt19937& rng, const std::vector<Reading>& readings)
{
    std::uniform_int_distribution<int> choice(0, 3);
    std::uniform_int_distribution<size_t> pick(0, readings.size() - 1);
    std::uniform_real_distribution<double> any(-2.0, 42.0);
    switch (choice(rng)) {
    case 0: return NoDate;
    case 1: return readings[pick(rng)].date;
    case 2: return std::floor(readings[pick(rng)].date);
    default: return FirstDay + any(rng);
    }
}

class SampledRange : public Fixture {
protected:
    // The points of the series with the gauge's readings `readings`, and the
    // same with an undated reading stored last, which puts the store out of
    // order and so sends the sampler over every reading, as it always went.
    template <class Store>
    void Compare(Store& store, const std::vector<Reading>& readings, const CDataScatter& series, int step, int pickup,
                 double start, double end, const std::string& where)
    {
        ColElementScatter ranged;
        ColElementScatter scanned;
        store.Points = Points(readings);
        store.PointCount = int32_t(readings.size());
        SoukanAllModule3rd::SampleSeriesByKind(step, pickup, series, start, end, ranged);
        std::vector<Reading> unordered = readings;
        unordered.push_back({NoDate, 9.0});
        store.Points = Points(unordered);
        store.PointCount = int32_t(unordered.size());
        SoukanAllModule3rd::SampleSeriesByKind(step, pickup, series, start, end, scanned);
        ExpectSameBits(ranged, scanned, where);
    }
};

TEST_F(SampledRange, ARangeGivesThePointsOfTheScanOverEveryReadingToTheBit)
{
    WaterGaugeRecord& water = AddWater(QStringLiteral("W"), {});
    OtherGaugeRecord& other = AddOther(QStringLiteral("O"), {});
    WeatherGaugeRecord& rain = AddWeather(KindRain, QStringLiteral("R"), 1, {});
    const CDataScatter level = Series(KindWater, QStringLiteral("W"), 1);
    const CDataScatter change = Series(KindOther, QStringLiteral("O"), 0); // 前回差, minutes cut
    const CDataScatter rainfall = Series(KindRain, QStringLiteral("R"), 0);

    std::mt19937 rng(7u);
    int compared = 0;
    for (int round = 0; round < 60; ++round) {
        const bool shuffled = round % 4 == 3;
        const std::vector<Reading> readings = RandomReadings(rng, shuffled);
        const double start = RandomEnd(rng, readings);
        const double end = RandomEnd(rng, readings);
        for (int step = 0; step <= 3; ++step) {
            for (int pickup = 0; pickup <= 2; ++pickup) {
                const std::string where = "round " + std::to_string(round) + " step " + std::to_string(step) +
                                          " pickup " + std::to_string(pickup);
                // Inside a batch on even rounds: the order is then checked once per store.
                std::optional<EffectiveRainCache::Batch> batch;
                if (round % 2 == 0)
                    batch.emplace();
                Compare(water, readings, level, step, pickup, start, end, "water " + where);
                Compare(other, readings, change, step, pickup, start, end, "other " + where);
                Compare(rain, readings, rainfall, step, pickup, start, end, "rain " + where);
                compared += 3;
            }
        }
    }
    EXPECT_EQ(compared, 60 * 4 * 3 * 3);
}

TEST_F(SampledRange, OnlyOrderedReadingsInABatchAreBisectedAndTheOrderIsSeenAfreshInTheNext)
{
    std::vector<ObservationPoint> points;
    for (int d = 0; d < 100; ++d)
        points.push_back({FirstDay + d + 0.5, double(d), {}});
    const SeriesSampling::Period tenDays(FirstDay + 20, FirstDay + 29);
    {
        EffectiveRainCache::Batch batch;
        const SeriesSampling::ReadingSpan span = SeriesSampling::ReadingsOfPeriod(points.data(), 100, tenDays);
        EXPECT_EQ(span.First, 20);
        EXPECT_EQ(span.Last, 30) << "the range costs its own ten readings";
    }
    const SeriesSampling::ReadingSpan outside = SeriesSampling::ReadingsOfPeriod(points.data(), 100, tenDays);
    EXPECT_EQ(outside.Last - outside.First, 100) << "outside a batch the order is not known: every reading";
    std::swap(points[3], points[70]);
    {
        EffectiveRainCache::Batch batch;
        const SeriesSampling::ReadingSpan span = SeriesSampling::ReadingsOfPeriod(points.data(), 100, tenDays);
        EXPECT_EQ(span.First, 0);
        EXPECT_EQ(span.Last, 100) << "out of order: every reading is visited, as the same store was not in this batch";
    }
    points[3].date = std::nan("");
    std::swap(points[3], points[70]);
    EXPECT_FALSE(SeriesSampling::DatesAscend(points.data(), 100)) << "a date that is no number is out of order";
}

} // namespace

namespace {

// Ranges inside a range sampled while a RangeReuse is open are cut out of the
// kept points: they must be those of a fresh sampling to the bit, whether the
// range starts with the kept one, at a midnight or anywhere (then sampled).
TEST_F(SampledRange, ARangeCutOutOfAKeptSamplingIsTheFreshSamplingToTheBit)
{
    WaterGaugeRecord& water = AddWater(QStringLiteral("W"), {});
    OtherGaugeRecord& other = AddOther(QStringLiteral("O"), {});
    ExpandGaugeRecord& expand = AddExpand(QStringLiteral("E"), {});
    WeatherGaugeRecord& rain = AddWeather(KindRain, QStringLiteral("R"), 1, {});
    const CDataScatter series[] = {Series(KindWater, QStringLiteral("W"), 0), Series(KindOther, QStringLiteral("O"), 1),
                                   Series(KindExpand, QStringLiteral("E"), 0), Series(KindRain, QStringLiteral("R"), 0),
                                   Series(KindRain, QStringLiteral("R"), 1)};
    std::mt19937 rng(11u);
    std::uniform_real_distribution<double> day(-3.0, 43.0);
    std::uniform_int_distribution<int> how(0, 2);
    int cut = 0;
    for (int round = 0; round < 24; ++round) {
        const std::vector<Reading> readings = RandomReadings(rng, round % 3 == 2);
        for (auto* points : {&water.Points, &other.Points, &expand.Points, &rain.Points})
            *points = Points(readings);
        water.PointCount = other.PointCount = expand.PointCount = rain.PointCount = int32_t(readings.size());
        EffectiveRainCache::Clear();
        const int step = round % 4;
        const int pickup = round % 3;
        const double wideStart = round % 5 == 0 ? NoDate : FirstDay + day(rng) / 2.0;
        const double wideEnd = round % 7 == 0 ? NoDate : FirstDay + 20.0 + day(rng) / 2.0;
        for (const CDataScatter& s : series) {
            std::vector<std::pair<double, double>> ranges;
            for (int k = 0; k < 12; ++k) {
                const double from = wideStart == NoDate ? FirstDay : wideStart;
                const double to = wideEnd == NoDate ? FirstDay + 45.0 : wideEnd;
                const double a = from + (to - from) * (k / 12.0);
                const double start = how(rng) == 0 ? wideStart : how(rng) == 1 ? std::floor(a) + 1.0 : a;
                ranges.push_back({start, std::min(to, a + 1.0 + k)});
            }
            std::vector<ColElementScatter> reused;
            {
                EffectiveRainCache::Batch batch;
                SoukanAllModule3rd::RangeReuse reuse;
                ColElementScatter wide;
                SoukanAllModule3rd::SampleSeriesByKind(step, pickup, s, wideStart, wideEnd, wide);
                for (const auto& [start, end] : ranges)
                    SoukanAllModule3rd::SampleSeriesByKind(step, pickup, s, start, end, reused.emplace_back());
            }
            for (size_t k = 0; k < ranges.size(); ++k) {
                ColElementScatter fresh;
                SoukanAllModule3rd::SampleSeriesByKind(step, pickup, s, ranges[k].first, ranges[k].second, fresh);
                ExpectSameBits(reused[k], fresh,
                               "round " + std::to_string(round) + " kind " + std::to_string(s.FileKind) + " item " +
                                   std::to_string(s.DataKind) + " range " + std::to_string(k));
                cut += !fresh.empty();
            }
        }
    }
    EXPECT_GT(cut, 500);
}

} // namespace
