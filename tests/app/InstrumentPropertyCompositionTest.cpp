/*
 * Drives the instrument property dialog against the composed program's real gauge tables and
 * checks what a confirmed dialog leaves in them. User actions are queued on a zero timer before
 * the modal loop starts; they fill the boxes, press OK and close the dialog if it refuses. A test
 * then reads the gauge records, the site's name lists and the changed flags, which are global
 * state that the fixture resets around each test. One test calls the accessor behind the dialog
 * directly, and the last follows a rename into open entry windows through replaced window hooks.
 */
#include "EmptySiteTest.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "app/startup/ProgramComposition.h"
#include "files/GenbaRecord.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/water/WaterModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/AnchorLdmRefValueEdit.h"
#include "site/EditFormSlots.h"
#include "site/InstPropertyForm.h"
#include "site/InstrumentPropertyAccess.h"
#include "site/OpenSite.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Plays the user's actions inside the dialog, then OK; closes it should OK refuse.
void RunDialog(InstPropertyForm& form, const std::function<void(InstPropertyForm&)>& user)
{
    // The timer is queued before exec and fires inside the modal loop, the only time the dialog
    // can be operated while this function waits. The form is the timer's context object, so the
    // callback is dropped should the form be destroyed first.
    QTimer::singleShot(0, &form, [&form, user] {
        user(form);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("ComOK")), Qt::LeftButton);
        // When OK refuses the input the dialog stays open and exec would never return. Closing it
        // by hand turns a hang into a failed check of UnloadFlg in the caller.
        if (form.isVisible())
            form.done(0);
    });
    form.exec();
}

// The Return key ends the entry as a user would. A missing box fails the assertion, which leaves
// only this helper, so the caller carries on with its next step.
void Type(InstPropertyForm& form, const char* box, const QString& text)
{
    auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(box));
    ASSERT_NE(edit, nullptr) << box;
    TypeInto(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void Choose(InstPropertyForm& form, const char* comboName, int index)
{
    auto* combo = form.findChild<QComboBox*>(QString::fromLatin1(comboName));
    ASSERT_NE(combo, nullptr) << comboName;
    combo->setCurrentIndex(index);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand to reach handlers connected to it.
    emit combo->activated(index);
}

class InstrumentPropertyCompositionTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        // The kinds and hooks are composed before the site is initialised, and TearDown clears the
        // site again before the base fixture takes its own state down.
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
    // The middle reading is missing on purpose. Lowering the pipe from 0.5 to 0.3 adds 0.2 to the
    // real readings, 1.25 to 1.45 and -2.0 to -1.8, while the missing mark must come through
    // unchanged.
    gauge.Points = {{45000, 1.25, {}}, {45001, MissingValue, {}}, {45002, -2.0, {}}};
    gauge.PointCount = 3;
    // Both flags are cleared after the record is filled, so finding them set at the end can only
    // be the work of the dialog.
    gauge.Unsaved = false;
    OpenGenba.Changed = false;

    InstPropertyForm form;
    // A flg of 0 edits the existing item given by Kind and InfoName; the registration test uses -1
    // together with KindNew to create one.
    form.flg = 0;
    form.Kind = KindWater;
    form.InfoName = QStringLiteral("W-1");
    QTimer::singleShot(0, &form, [&form] {
        auto* pipe = form.findChild<QLineEdit*>(QStringLiteral("PipeHeightEdit"));
        // Focus is given and its events are processed before the text is selected, so the typed
        // 0.3 replaces the old height instead of being added to it.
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
    // The exact comparison matters here: a missing mark shifted by 0.2 would no longer be
    // recognised as missing.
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
    // Load 7 is one that the dialog does not edit. It is given a value so that the test notices a
    // Store that rebuilds the whole load record instead of changing just the edited entries.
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
    // The table holds one gauge, so slot 5 is out of range; Read then returns an empty result and
    // Store returns false.
    EXPECT_FALSE(access->Read(5));
    EXPECT_FALSE(access->Store(5, *properties));
}

// "諸元入力" of the property dialog opens the reference-load dialog; its loads
// reach the record only when the property dialog is confirmed.
TEST_F(InstrumentPropertyCompositionTest, TheAnchorDetailsButtonEditsTheReferenceLoadsOfTheRecord)
{
    const int32_t slot = AnchorLdmModule::NewAnchorLdmGauge(QStringLiteral("A-1"));
    AnchorLdmGaugeRecord& gauge = AnchorLdmModule::Gauges()[size_t(slot)];
    gauge.Loaded = true;
    gauge.RefLoads.Loads[1] = 80;
    gauge.RefLoads.Loads[7] = 7;
    gauge.NeedSave = false;

    InstPropertyForm form;
    form.flg = 0;
    form.Kind = KindAnchorLdm;
    form.InfoName = QStringLiteral("A-1");
    RunDialog(form, [](InstPropertyForm& dialog) {
        // The handler for the inner dialog has to be in place before its button is pressed,
        // because that dialog runs modally inside the press. RunDialog clicks the outer OK only
        // after the inner dialog has closed.
        OnNextModal<AnchorLdmRefValueEdit>([](AnchorLdmRefValueEdit& details) {
            auto* grid = Child<SpreadGrid>(details, QStringLiteral("spreadValue"));
            QString shown;
            // Cell (3, 2) shows Loads[1], the 80 set above, with three decimals. The typing that
            // follows goes to the view's starting cell and ends up in Loads[0].
            grid->GetText(3, 2, shown);
            EXPECT_EQ(shown, QStringLiteral("80.000"));
            auto* view = grid->findChild<QTableView*>();
            view->setFocus();
            // The first key opens the cell's editor, which takes the rest.
            QTest::keyClick(view, '1');
            // The focus widget is asked for again with each key because opening the editor moves
            // the focus away from the view. The first key "1" and this "50" together give the 150
            // expected in Loads[0].
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            Press(details, QStringLiteral("cmdOk"));
        });
        Press(dialog, QStringLiteral("cmdAncLdmDetailsEdit"));
    });

    const AnchorLdmGaugeRecord& stored = AnchorLdmModule::Gauges()[size_t(slot)];
    EXPECT_EQ(stored.RefLoads.Loads[0], 150);
    EXPECT_EQ(stored.RefLoads.Loads[1], 80);
    // A load without a value is stored as MissingValue and not as 0, which would count as a real
    // load.
    EXPECT_EQ(stored.RefLoads.Loads[2], MissingValue);
    EXPECT_EQ(stored.RefLoads.Loads[7], 7);
    EXPECT_TRUE(stored.NeedSave);
}

// A plain new registration lands in the real tables: a stand-alone water
// level and a pipe strain gauge whose hole water level is not observed.
TEST_F(InstrumentPropertyCompositionTest, PlainNewWaterLevelAndPipeStrainGaugeLandInTheirTables)
{
    InstPropertyForm form;
    // With -1 the dialog registers a new item of the kind in KindNew. After OK the form's Kind
    // holds the kind created, which is checked below.
    form.flg = -1;
    form.KindNew = KindWater;
    RunDialog(form, [](InstPropertyForm& f) {
        Type(f, "Text1", QStringLiteral("W-1"));
        Type(f, "Text2", QStringLiteral("15"));
        Type(f, "PipeHeightEdit", QStringLiteral("0.4"));
        Choose(f, "Combo1", 1);
        Choose(f, "Combo3", 1);
    });
    ASSERT_EQ(form.UnloadFlg, -1);
    EXPECT_EQ(form.Kind, KindWater);
    EXPECT_EQ(form.opIndex3, 1);
    ASSERT_EQ(OpenGenba.NameList[KindWater], QStringList{"W-1"});
    const WaterGaugeRecord& water = WaterModule::WaterRecords.at(0);
    EXPECT_EQ(water.Header.Name, QStringLiteral("W-1"));
    EXPECT_EQ(water.Header.Kind, KindWater);
    EXPECT_EQ(water.Header.DrillDepth, 15);
    EXPECT_EQ(water.Header.PipeHeight, 0.4);
    EXPECT_EQ(water.Header.WaterObserve, 0);
    EXPECT_EQ(water.Header.DecimalDigits, 4);
    EXPECT_EQ(water.InputInterval, 1);
    // An owner kind of 0 marks a water level that stands alone and is not paired with a borehole
    // instrument.
    EXPECT_EQ(water.OwnerKind, 0);
    EXPECT_TRUE(water.Unsaved);
    EXPECT_TRUE(OpenGenba.Changed);

    // The same form object runs a second time, so the mode and the new kind are set again before
    // it is shown.
    form.flg = -1;
    form.KindNew = KindDist;
    RunDialog(form, [](InstPropertyForm& f) {
        Type(f, "Text1", QStringLiteral("S-1"));
        Type(f, "Text2", QStringLiteral("20"));
        // This option stands for a hole water level that is not observed: WaterObserve becomes 0,
        // and the water list keeps W-1 as its single entry.
        QTest::mouseClick(f.findChild<QRadioButton*>(QStringLiteral("Option3_1")), Qt::LeftButton);
        Choose(f, "Combo2", 1);
    });
    ASSERT_EQ(form.UnloadFlg, -1);
    EXPECT_EQ(form.Kind, KindDist);
    EXPECT_EQ(form.opIndex3, 1);
    ASSERT_EQ(OpenGenba.NameList[KindDist], QStringList{"S-1"});
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList{"W-1"}) << "no paired gauge when the water is not observed";
    const DistGaugeRecord& dist = DistModule::DistGauges.at(0);
    EXPECT_EQ(dist.Header.Name, QStringLiteral("S-1"));
    EXPECT_EQ(dist.Header.DrillDepth, 20);
    EXPECT_EQ(dist.Header.WaterObserve, 0);
    EXPECT_EQ(dist.GaugeLayout, 1);
    EXPECT_TRUE(dist.Unsaved);
}

// An open entry window follows a stored rename: its caption, the name the pool
// finds it by, and one refresh, so it shows the stored labels.
TEST_F(InstrumentPropertyCompositionTest, AnOpenEntryWindowFollowsTheStoredSettings)
{
    // The window hooks are global to the program, so they are saved here and put back at the end,
    // or later tests would create these bare widgets in place of real windows.
    const auto savedSeries = GaugeSeriesHooks::CreateEntryWindow;
    const auto savedFlow = FlowMeterModule::WindowHooks;
    std::vector<std::unique_ptr<QWidget>> windows;
    GaugeSeriesHooks::CreateEntryWindow = [&windows](int16_t, const QString&, int32_t) {
        windows.push_back(std::make_unique<QWidget>());
        return windows.back().get();
    };
    // A flow meter window carries its own item name, kept here as a property and read back by the
    // InfoName hook. For the other two kinds the replaced hook ignores the name it is given.
    FlowMeterModule::WindowHooks.Create = [&windows](const QString& name, int32_t) {
        windows.push_back(std::make_unique<QWidget>());
        windows.back()->setProperty("StrInfoName", name);
        return windows.back().get();
    };
    FlowMeterModule::WindowHooks.InfoName = [](const QWidget& w) { return w.property("StrInfoName").toString(); };

    struct Case {
        int kind;
        EditFormKind pool;
        const char* oldName;
        const char* newName;
        const char* title;
    };
    const Case cases[] = {{KindGps, EditFormKind::Gps, "G-1", "G-2", "ＧＰＳ - G-2"},
                          {KindOther, EditFormKind::Other, "O-1", "O-2", "その他時系列 - O-2"},
                          {KindFlowMeter, EditFormKind::FlowMeter, "F-1", "F-2", "流量計 - F-2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString oldName = QString::fromLatin1(c.oldName);
        const QString newName = QString::fromLatin1(c.newName);
        QWidget* window = nullptr;
        std::function<int32_t(const QString&)> findWindow;
        if (c.kind == KindGps) {
            GpsGauges[size_t(GpsModule::NewGpsGauge(oldName))].LoadedFlg = true;
            GpsModule::OpenGpsWindow(0);
            findWindow = GpsModule::FindGpsWindow;
        } else if (c.kind == KindOther) {
            OtherGauges[size_t(OtherModule::NewOtherGauge(oldName))].LoadedFlg = true;
            OtherModule::OpenOtherWindow(0);
            findWindow = OtherModule::FindOtherWindow;
        } else {
            FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::NewFlowMeterGauge(oldName))].Loaded = true;
            FlowMeterModule::OpenFlowMeterWindow(0);
            findWindow = FlowMeterModule::FindFlowMeterWindow;
        }
        // The finders return 1 for the window held in table entry 0 and -1 when no window has the
        // name.
        ASSERT_EQ(findWindow(oldName), 1);
        window = EditFormSlots::Table(c.pool)[0].Window;
        ASSERT_NE(window, nullptr);
        int refreshed = 0;
        // The callback refers to locals of this loop pass, so it is removed at the end of the
        // pass, before they go out of scope.
        EditFormSlots::SetRefresh(c.pool, [&](QWidget& w) {
            EXPECT_EQ(&w, window);
            // A window naming itself takes its new name when it shows its item again.
            if (c.kind == KindFlowMeter)
                w.setProperty("StrInfoName", FlowMeterModule::FlowMeterTable[0].Header.Name);
            ++refreshed;
        });

        // A fresh recorder for each case keeps the later check for no messages limited to that
        // case.
        RecordedMessageBoxes messages;
        InstPropertyForm form;
        form.flg = 0;
        form.Kind = int16_t(c.kind);
        form.InfoName = oldName;
        RunDialog(form, [&c](InstPropertyForm& f) {
            Type(f, "Text1", QString::fromLatin1(c.newName));
            if (c.kind == KindFlowMeter)
                Type(f, "txtFlowMeterUnit", QStringLiteral("m3/s"));
            else
                Type(f, "Text9", QStringLiteral("変位量"));
            if (c.kind == KindOther)
                Type(f, "Text10", QStringLiteral("mm"));
        });
        ASSERT_EQ(form.UnloadFlg, -1) << messages.Texts().join(u'|').toStdString();
        EXPECT_TRUE(messages.boxes.empty());
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.title));
        // One stored change must cause exactly one refresh; none would leave the old labels on
        // screen.
        EXPECT_EQ(refreshed, 1);
        EXPECT_EQ(findWindow(newName), 1);
        // The old name must stop matching. For the flow meter this depends on the refresh, which
        // writes the new name into the window's property.
        EXPECT_EQ(findWindow(oldName), -1);
        if (c.kind == KindGps)
            EXPECT_EQ(GpsGauges[0].ValueName, QStringLiteral("変位量"));
        else if (c.kind == KindOther)
            EXPECT_EQ(OtherGauges[0].ValueName + OtherGauges[0].ValueUnit, QStringLiteral("変位量mm"));
        else
            EXPECT_EQ(FlowMeterModule::FlowMeterTable[0].Header.FlowMeterUnit, QStringLiteral("m3/s"));
        EditFormSlots::SetRefresh(c.pool, {});
        // The slots are emptied before the windows are destroyed after the loop, so no table entry
        // is left pointing to a deleted widget.
        EditFormSlots::Table(c.pool).clear();
    }
    windows.clear();
    GaugeSeriesHooks::CreateEntryWindow = savedSeries;
    FlowMeterModule::WindowHooks = savedFlow;
}

} // namespace
