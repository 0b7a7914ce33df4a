/*
 * Checks which water gauges the form offers when the site was opened with its records still on
 * disk. Two gauges are added and saved, the tables are cleared, and the site is loaded again with
 * LoadDynaActive set before the form is opened.
 */
#include "../../instruments/AllKindsSite.h"

#include "analysis/regression/scan/CalcRecessionCoeffForm.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace CalcRecessionCoeffListTests {

class CalcRecessionCoeffListTest : public AllKindsSite::AllKindsSiteFixture {
protected:
    // Adds a filled water record and returns its slot. The interval is set after the filler has
    // run so that it wins over whatever the filler wrote; the test uses 1 for hourly and 0 for
    // daily.
    int32_t AddWater(const QString& name, int16_t interval)
    {
        const int32_t slot = Ops(KindWater).New(name);
        for (const AllKindsSite::SiteKind& c : kinds)
            if (c.kind == KindWater)
                c.fill(slot, {});
        WaterModule::WaterRecords[size_t(slot)].InputInterval = interval;
        Ops(KindWater).SetUnsaved(slot, true);
        return slot;
    }
};

// A gauge still on disk tells its interval only once read: the list reads it
// first, so an hourly gauge opened on demand stays out of the list too.
TEST_F(CalcRecessionCoeffListTest, HourlyGaugesOpenedOnDemandAreNotListed)
{
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    AddWater(QStringLiteral("時間水位"), 1);
    AddWater(QStringLiteral("日水位"), 0);
    const FileModule::SaveResult saved = FileModule::SaveGenbaData();
    ASSERT_TRUE(saved.ok) << (messages + saved.failures).join(u'\n').toStdString();
    // Emptied so that the second load can take the gauges only from disk.
    ClearTables();
    FileModule::LoadDynaActive = true;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    ASSERT_EQ(WaterModule::WaterRecords.size(), 2u);
    // Without an unread record the test would pass without proving anything.
    ASSERT_FALSE(WaterModule::WaterRecords[0].Loaded);

    CalcRecessionCoeffForm form;
    form.Load(QStringLiteral("日水位"), NoDate, NoDate, false);
    auto* combo = form.findChild<QComboBox*>(QStringLiteral("WaterDataNameComboBox"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("日水位"));
    EXPECT_EQ(combo->currentIndex(), 0);
}

} // namespace CalcRecessionCoeffListTests
