/*
 * Checks that a kind is found only while a descriptor with content is registered, and that the
 * weather kinds share one table of rows. Both tests end by uninstalling the fakes, because the
 * registry outlives a single test.
 */
#include "FakeKinds.h"

#include "files/KindRegistry.h"

#include <gtest/gtest.h>

TEST(KindRegistry, KindsAreFoundOnlyOnceRegisteredAndOutOfRangeCodesNever)
{
    FakeKinds::Uninstall();
    EXPECT_EQ(KindRegistry::Find(KindWater), nullptr);
    FakeKinds::Install({KindWater});
    EXPECT_NE(KindRegistry::Find(KindWater), nullptr);
    EXPECT_EQ(KindRegistry::Find(KindInclino), nullptr);
    for (int code : {-1, 18, 32767})
        EXPECT_EQ(KindRegistry::Find(code), nullptr) << code;
    KindRegistry::Register(KindWater, KindDescriptor{});
    EXPECT_EQ(KindRegistry::Find(KindWater), nullptr);
    FakeKinds::Uninstall();
}

TEST(KindRegistry, WeatherKindsShareOneTableInRainSnowMeltTemperatureOrder)
{
    FakeKinds::Install();
    OpenGenba = GenbaRecord{};
    const auto* rain = KindRegistry::Find(KindRain);
    const auto* melt = KindRegistry::Find(KindMeltSnow);
    // M1 goes in first at row 0; adding R1 puts it at 0 and moves M1 to 1, so rows count across
    // the shared table.
    EXPECT_EQ(melt->New(QStringLiteral("M1")), 0);
    EXPECT_EQ(rain->New(QStringLiteral("R1")), 0); // rain goes before the melt block
    EXPECT_EQ(melt->Find(QStringLiteral("M1"), false), 1);
    EXPECT_EQ(rain->Find(QStringLiteral("M1"), false), -1);
    melt->RemoveRow(1);
    EXPECT_EQ(OpenGenba.Count(KindMeltSnow), 0);
    EXPECT_EQ(OpenGenba.Count(KindRain), 1);
    OpenGenba = GenbaRecord{};
    FakeKinds::Uninstall();
}
