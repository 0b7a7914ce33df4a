#include "EmptySiteTest.h"

#include "app/startup/ProgramComposition.h"
#include "files/GenbaRecord.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/water/WaterModule.h"
#include "site/InstPropertyForm.h"
#include "site/InstrumentPropertyAccess.h"
#include "site/OpenSite.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class InstrumentPropertyCompositionTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ProgramComposition::Compose();
        GenbaModule::InitGenba();
    }
    void TearDown() override
    {
        GenbaModule::InitGenba();
        EmptySiteTest::TearDown();
    }
};

// The dialog on the real water-level store: a new pipe height moves every
// reading by the difference, missing readings stay missing.
TEST_F(InstrumentPropertyCompositionTest, APipeHeightChangeShiftsTheRealWaterReadings)
{
    const int32_t slot = WaterModule::NewWaterGauge(QStringLiteral("W-1"));
    WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(slot)];
    gauge.Header.Name = QStringLiteral("W-1");
    gauge.Header.DrillDepth = 20;
    gauge.Header.PipeHeight = 0.5;
    gauge.Header.DecimalDigits = 3;
    gauge.InputInterval = 1;
    gauge.Loaded = true;
    gauge.Points = {{45000, 1.25}, {45001, MissingValue}, {45002, -2.0}};
    gauge.PointCount = 3;
    gauge.Unsaved = false;
    OpenGenba.Changed = false;

    InstPropertyForm form;
    form.flg = 0;
    form.Kind = KindWater;
    form.InfoName = QStringLiteral("W-1");
    QTimer::singleShot(0, &form, [&form] {
        auto* pipe = form.findChild<QLineEdit*>(QStringLiteral("PipeHeightEdit"));
        pipe->setFocus();
        QApplication::processEvents();
        pipe->selectAll();
        QTest::keyClicks(pipe, QStringLiteral("0.3"));
        QTest::keyClick(pipe, Qt::Key_Return);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("ComOK")), Qt::LeftButton);
        if (form.isVisible())
            form.done(0);
    });
    form.exec();

    ASSERT_EQ(form.UnloadFlg, -1);
    const WaterGaugeRecord& stored = WaterModule::WaterRecords[size_t(slot)];
    EXPECT_DOUBLE_EQ(stored.Points[0].value, 1.45);
    EXPECT_EQ(stored.Points[1].value, MissingValue);
    EXPECT_DOUBLE_EQ(stored.Points[2].value, -1.8);
    EXPECT_EQ(stored.Header.PipeHeight, 0.3);
    EXPECT_EQ(stored.InputInterval, 1);
    EXPECT_EQ(stored.OwnerKind, 0);
    EXPECT_TRUE(stored.Unsaved);
    EXPECT_TRUE(OpenGenba.Changed);
}

TEST_F(InstrumentPropertyCompositionTest, TheAnchorAccessorKeepsTheLoadsTheDialogDoesNotEdit)
{
    const InstrumentPropertyAccessor* access = InstrumentPropertyAccess::Find(KindAnchorLdm);
    ASSERT_NE(access, nullptr);
    auto& gauges = AnchorLdmModule::Gauges();
    gauges.resize(1);
    gauges[0].RefLoads.Loads[0] = 100;
    gauges[0].RefLoads.Loads[7] = 7;
    gauges[0].InpType = 3;
    auto properties = access->Read(0);
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->ReferenceLoads[0], 100);
    EXPECT_EQ(properties->InputInterval, 3);
    properties->ReferenceLoads[0] = 120;
    EXPECT_TRUE(access->Store(0, *properties));
    EXPECT_EQ(gauges[0].RefLoads.Loads[0], 120);
    EXPECT_EQ(gauges[0].RefLoads.Loads[7], 7);
    EXPECT_FALSE(access->Read(5));
    EXPECT_FALSE(access->Store(5, *properties));
}

} // namespace
