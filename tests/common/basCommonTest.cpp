#include "common/OleDate.h"
#include "common/basCommon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

TEST(basCommon, RoundHalfAwayHasNoHalfCorrection)
{
    struct Case {
        double x;
        int16_t decimals;
        double expected;
    };
    const Case cases[] = {
        {1.005, 2, 1.00},  {-2.5, 0, -3},    {2.5, 0, 3},      {2.675, 2, 2.68}, {-2.675, 2, -2.68},
        {0.125, 2, 0.13},  {-0.125, 2, -0.13}, {1234.5, -2, 1200}, {1250, -2, 1300}, {0, 2, 0},
        {-0.001, 2, 0},    {-1E+308, 0, -1E+308}, // no pass-through of its own, but nothing to round
    };
    for (const Case& c : cases) {
        const double r = basCommon::RoundHalfAway(c.x, c.decimals);
        EXPECT_DOUBLE_EQ(r, c.expected) << c.x << " to " << c.decimals;
        EXPECT_FALSE(r == 0 && std::signbit(r)) << c.x;
    }
}

TEST(basCommon, RoundHalfAwayScalesByTheVeryPowersOfTen)
{
    // Every number of decimals rounds as with pow's power of ten.
    for (int16_t decimals = -3; decimals <= 24; ++decimals) {
        const double p = std::pow(10.0, decimals);
        for (const double x : {0.125, -2.675, 1234.56789, 1.0 / 3.0, -7.0e-5, 98765.4321}) {
            const double scaled = x * p;
            const double whole = x > 0 ? std::floor(scaled + 0.5) : std::trunc(scaled - 0.5);
            const double expected = std::isfinite(scaled) && std::isfinite(whole / p) ? whole / p : x;
            EXPECT_EQ(basCommon::RoundHalfAway(x, decimals), expected == 0.0 ? 0.0 : expected)
                << x << " to " << decimals;
        }
    }
}

TEST(basCommon, SmallConversionsAndChoices)
{
    double degrees = 0;
    basCommon::DmsToDegrees(35, 30, 36, degrees);
    EXPECT_DOUBLE_EQ(degrees, 35.51);
    basCommon::DmsToDegrees(-1, 0, 0, degrees);
    EXPECT_DOUBLE_EQ(degrees, -1);

    EXPECT_EQ(basCommon::IIfInt(-1, 3, 4), 3);
    EXPECT_EQ(basCommon::IIfInt(0, 3, 4), 4);
    EXPECT_EQ(basCommon::IIfStr(1, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("a"));
    EXPECT_EQ(basCommon::IIfStr(0, QStringLiteral("a"), QStringLiteral("b")), QStringLiteral("b"));

    EXPECT_TRUE(basCommon::NearlyEqual(1.0, 1.0 + 5E-10));
    EXPECT_FALSE(basCommon::NearlyEqual(1.0, 1.0 + 2E-9));
    EXPECT_FALSE(basCommon::NearlyEqual(std::nan(""), 1.0));
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(basCommon::NearlyEqual(inf, inf));
}

TEST(basCommon, FormatYmd)
{
    const double date = *OleDate::FromParts(2018, 4, 1, 9, 5, 30);
    EXPECT_EQ(basCommon::FormatYmd(date, 0).toStdString(), "2018/04/01");
    EXPECT_EQ(basCommon::FormatYmd(date, -1).toStdString(), "2018/04/01 09:05");
    EXPECT_EQ(basCommon::FormatYmd(*OleDate::FromParts(100, 1, 1), 1).toStdString(), "0100/01/01 00:00");
    EXPECT_EQ(basCommon::FormatYmd(std::nan(""), 1), QString());
    EXPECT_EQ(basCommon::FormatYmd(1E12, 0), QString());
}

TEST(basCommon, CollectionLookup)
{
    const QHash<QString, int32_t> items{{QStringLiteral("孔内1"), 4}, {QStringLiteral(" "), 9}, {QStringLiteral("a"), 0}};
    EXPECT_EQ(basCommon::CollectionLookup(items, QStringLiteral("孔内1")), 4);
    EXPECT_EQ(basCommon::CollectionLookup(items, QStringLiteral("a")), 0);
    EXPECT_EQ(basCommon::CollectionLookup(items, QStringLiteral("missing")), -1);
    EXPECT_EQ(basCommon::CollectionLookup(items, QStringLiteral("  ")), -1); // blank: not looked up
    EXPECT_EQ(basCommon::CollectionLookup(items, QStringLiteral(" ")), -1);
    EXPECT_EQ(basCommon::CollectionLookup(items, QString()), -1);
    EXPECT_EQ(basCommon::CollectionLookup({}, QStringLiteral("a")), -1);
}

TEST(basCommon, IsCellCheckedOnlyForAGivenOne)
{
    auto cell = [](QString text, bool answers) {
        return basCommon::CellTextGetter([=](int32_t, int32_t, QString& value) {
            value = text;
            return answers;
        });
    };
    EXPECT_TRUE(basCommon::IsCellChecked(cell(QStringLiteral("1"), true), 2, 3));
    EXPECT_FALSE(basCommon::IsCellChecked(cell(QStringLiteral("0"), true), 2, 3));
    EXPECT_FALSE(basCommon::IsCellChecked(cell(QString(), true), 2, 3));
    EXPECT_FALSE(basCommon::IsCellChecked(cell(QStringLiteral("1"), false), 2, 3));
    EXPECT_FALSE(basCommon::IsCellChecked(cell(QStringLiteral("yes"), true), 2, 3));
    EXPECT_FALSE(basCommon::IsCellChecked(basCommon::CellTextGetter{}, 2, 3));
    EXPECT_FALSE(basCommon::IsCellChecked(
        [](int32_t, int32_t, QString&) -> bool { throw std::runtime_error("no such cell"); }, 2, 3));

    int32_t askedCol = 0, askedRow = 0;
    basCommon::IsCellChecked(
        [&](int32_t c, int32_t r, QString& value) {
            askedCol = c;
            askedRow = r;
            value = QStringLiteral("1");
            return true;
        },
        7, 11);
    EXPECT_EQ(askedCol, 7);
    EXPECT_EQ(askedRow, 11);
}

TEST(basCommon, RandomSeedFollowsTheMilliseconds)
{
    struct Case {
        int millis;
        uint32_t seed;
        int pause;
    };
    const Case cases[] = {{0, 0, 9}, {2, 18, 9}, {998, 8982, 9}, {1, 1, 4}, {3, 4, 4}, {5, 6, 4}, {999, 1249, 4}};
    for (const Case& c : cases) {
        const auto rule = basCommon::detail::RandomSeedFor(c.millis);
        EXPECT_EQ(rule.seed, c.seed) << c.millis;
        EXPECT_EQ(rule.pauseMs, c.pause) << c.millis;
    }
}

TEST(basCommon, RandomInRangeStaysInItsBounds)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(basCommon::RandomInRange(7, 7), 7);
    std::set<int16_t> seen;
    for (int i = 0; i < 40; ++i) {
        const int16_t v = basCommon::RandomInRange(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_GE(seen.size(), 2u); // reseeded from the clock on every call
    const int16_t wide = basCommon::RandomInRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    EXPECT_GE(wide, std::numeric_limits<int16_t>::min());
}
