#include "analysis/correlation/CElementScatter.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

ColElementScatter SeriesOfDates(std::initializer_list<double> dates)
{
    ColElementScatter series;
    for (double d : dates)
        series.emplace_back(d, 0.0, MissingValue);
    return series;
}

ColElementScatter DaysOneTo(int n)
{
    ColElementScatter series;
    for (int d = 1; d <= n; ++d)
        series.emplace_back(double(d), 0.0, MissingValue);
    return series;
}

struct Ranking {
    int32_t rank;
    bool exists;
    bool operator==(const Ranking&) const = default;
};

Ranking RankOf(double p, const ColElementScatter& series)
{
    Ranking r{};
    CElementScatter(p, 0.0, 0.0).GetDateRanking(series, r.rank, r.exists);
    return r;
}

// What the ranking promises, found by looking at every point.
Ranking LinearRank(double p, const ColElementScatter& series)
{
    if (p == NoDate)
        return {-1, false};
    for (size_t i = 0; i < series.size(); ++i) {
        if (series[i].PlotDate == p)
            return {int32_t(i + 1), true};
        if (i + 1 < series.size() && series[i].PlotDate < p && p < series[i + 1].PlotDate)
            return {int32_t(i + 2), false};
    }
    return {-1, false};
}

TEST(CElementScatterTest, RanksDatesOfShortAndLongSeries)
{
    const ColElementScatter three = SeriesOfDates({1, 2, 3});
    const ColElementScatter hundred = DaysOneTo(100);
    struct Case {
        const ColElementScatter* series;
        double p;
        Ranking expected;
    };
    const Case cases[] = {
        {&three, 2.5, {3, false}},  {&three, 2, {2, true}},       {&three, 3, {3, true}},
        {&three, 0.5, {-1, false}}, {&three, 4, {-1, false}},     {&three, NoDate, {-1, false}},
        {&hundred, 57, {57, true}}, {&hundred, 56.5, {57, false}}, {&hundred, 100.5, {-1, false}},
        {&hundred, 1, {1, true}},   {&hundred, 99.75, {100, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankOf(c.p, *c.series), c.expected) << "p " << c.p << " of " << c.series->size();

    const ColElementScatter one = SeriesOfDates({5});
    EXPECT_EQ(RankOf(5, one), (Ranking{1, true}));
    EXPECT_EQ(RankOf(4, one), (Ranking{-1, false}));
    EXPECT_EQ(RankOf(NoDate, SeriesOfDates({NoDate, 1})), (Ranking{-1, false}));
    EXPECT_EQ(RankOf(1, {}), (Ranking{-1, false}));
    // Times of day make different dates.
    EXPECT_EQ(RankOf(1.5, SeriesOfDates({1, 2})), (Ranking{2, false}));
}

TEST(CElementScatterTest, RankingEqualsLinearScanForEveryDate)
{
    for (int n : {1, 2, 19, 20, 21, 100, 1000}) {
        const ColElementScatter series = DaysOneTo(n);
        for (double p = 0.0; p <= n + 1.0; p += 0.25)
            ASSERT_EQ(RankOf(p, series), LinearRank(p, series)) << "p " << p << " of " << n;
    }
}

TEST(CElementScatterTest, ValidityLooksAtDateAndChosenValues)
{
    EXPECT_FALSE(CElementScatter(NoDate, 1, 1).IsValid(MissingValue, true));
    EXPECT_FALSE(CElementScatter(1, MissingValue, 1).IsValid(MissingValue, false));
    EXPECT_TRUE(CElementScatter(1, 2, MissingValue).IsValid(MissingValue, false));
    EXPECT_FALSE(CElementScatter(1, 2, MissingValue).IsValid(MissingValue, true));
    EXPECT_TRUE(CElementScatter(1, 2, 3).IsValid(MissingValue, true));

    CElementScatter point(3, 4, 5);
    point.SumCount = 7;
    point.ResetValue();
    EXPECT_EQ(point.PlotDate, 3);
    EXPECT_EQ(point.DataX, MissingValue);
    EXPECT_EQ(point.DataY, MissingValue);
    EXPECT_EQ(point.SumCount, 7);
    point.SetData(8, 9, 10);
    EXPECT_EQ(point.SumCount, 7);
    EXPECT_EQ(point.Copy().SumCount, 7);
}

TEST(CElementScatterTest, RecordKeepsEveryBitAndCountsOneReading)
{
    CElementScatter point(45292.375, -0.1 + 0.2, std::bit_cast<double>(uint64_t(0x8000000000000001)));
    point.SumCount = 4;
    BinaryWriter writer;
    point.DataFileSave(writer, 1, QStringLiteral("7.03.000"));
    ASSERT_EQ(writer.Size(), CElementScatter::RecordSize);

    BinaryReader reader(writer.Data());
    CElementScatter back;
    back.SumCount = 9;
    back.DataFileLoad(reader, 0, QStringLiteral("7.03.000"));
    EXPECT_EQ(std::bit_cast<uint64_t>(back.PlotDate), std::bit_cast<uint64_t>(point.PlotDate));
    EXPECT_EQ(std::bit_cast<uint64_t>(back.DataX), std::bit_cast<uint64_t>(point.DataX));
    EXPECT_EQ(std::bit_cast<uint64_t>(back.DataY), std::bit_cast<uint64_t>(point.DataY));
    EXPECT_EQ(back.SumCount, 1);

    BinaryReader cut(writer.Data().left(20));
    CElementScatter untouched(1, 2, 3);
    EXPECT_THROW(untouched.DataFileLoad(cut, 0, {}), DataFileError);
    EXPECT_EQ(untouched.DataX, 2);
}

} // namespace
