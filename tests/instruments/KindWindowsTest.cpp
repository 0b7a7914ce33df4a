// The entry windows open over items of every instrument kind keep showing their
// own items while the items change places or one of them is deleted.

#include "AllKindsSite.h"

#include "files/CGenbaItem.h"
#include "files/InstModuleMoves.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "site/EditFormSlots.h"
#include "site/GridEditMenu.h"
#include "site/InstModuleDelete.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace AllKindsSite;

// Checks that a window keeps its slot and its item while the item's index within the kind changes.
// Each table row pairs a kind with the function that opens its window by index. The fixture puts
// plain widgets, named after their items, in place of the real windows, and the test compares the
// names found in the slots with the item list after moves, a deletion and a new item. The window
// hooks capture the fixture, so they are set in SetUp and cleared in TearDown.
struct WindowKind {
    int kind;
    void (*open)(int32_t index);
};

// The number of rows is also the number of questions expected at the end of the test, so a new row
// needs no change there.
const WindowKind WindowKinds[] = {
    {KindWater, WaterModule::OpenWaterWindow},
    {KindInclino, InclinoModule::OpenInclinoWindow},
    {KindDist, DistModule::OpenDistWindow},
    {KindStratum, StratumModule::OpenStratumWindow},
    {KindTilt, TiltModule::OpenTiltWindow},
    {KindExpand, ExpandModule::OpenExpandWindow},
    {KindOther, OtherModule::OpenOtherWindow},
    {KindGps, GpsModule::OpenGpsWindow},
    {KindClinoPole, ClinoPoleModule::OpenClinoPoleWindow},
    {KindAnchorLdm, AnchorLdmModule::OpenAnchorLdmWindow},
    {KindFlowMeter, FlowMeterModule::OpenFlowMeterWindow},
};

class KindWindowsTest : public AllKindsSiteFixture {
protected:
    void SetUp() override
    {
        AllKindsSiteFixture::SetUp();
        // Every window is made here, named after its item in its object name,
        // which is also how the self-naming kinds tell their windows.
        const auto make = [this](const QString& name) {
            // The widget has no parent to delete it; TearDown deletes those still held by a slot.
            auto* window = new QWidget;
            window->setObjectName(name);
            made << name;
            return window;
        };
        const auto nameOf = [](const QWidget& window) { return window.objectName(); };
        WaterModule::CreateWaterWindowHook = [make](const QString& name, int32_t) { return make(name); };
        InclinoModule::CreateInclinoWindowHook = make;
        DistModule::CreateDistWindowHook = make;
        StratumModule::WindowHooks = {[make](const QString& name, int32_t) { return make(name); }, nameOf};
        FlowMeterModule::WindowHooks = {[make](const QString& name, int32_t) { return make(name); }, nameOf};
        GaugeSeriesHooks::CreateEntryWindow = [make](int16_t, const QString& name, int32_t) { return make(name); };
        PendingDeletions::Replace();
    }

    void TearDown() override
    {
        for (int pool = 0; pool < EditFormKindCount; ++pool) {
            for (EditFormSlot& slot : EditFormSlots::Table(EditFormKind(pool)))
                delete slot.Window.data();
        }
        // Deletions posted with deleteLater wait for an event loop, which the test does not run,
        // so they are carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WaterModule::CreateWaterWindowHook = {};
        InclinoModule::CreateInclinoWindowHook = {};
        DistModule::CreateDistWindowHook = {};
        StratumModule::WindowHooks = {};
        FlowMeterModule::WindowHooks = {};
        GaugeSeriesHooks::CreateEntryWindow = {};
        PendingDeletions::Replace();
        AllKindsSiteFixture::TearDown();
    }

    // The item each open window of the kind's pool shows, by slot ("" for a free slot).
    static QStringList SlotItems(int kind)
    {
        QStringList items;
        for (const EditFormSlot& slot : EditFormSlots::Table(*GridEditMenu::WindowKindOf(int16_t(kind))))
            items << (slot.Free || !slot.Window ? QString() : slot.Window->objectName());
        return items;
    }

    // Names of the windows created since the last clear; it stays empty as long as opening an item
    // reuses the window it already has.
    QStringList made;
};

TEST_F(KindWindowsTest, WindowsFollowTheirItemsThroughMovesAndADeletion)
{
    for (const WindowKind& w : WindowKinds) {
        SCOPED_TRACE(w.kind);
        const KindDescriptor& ops = Ops(w.kind);
        for (const char* name : {"A", "B", "C"})
            ops.New(QString::fromLatin1(name));
        w.open(0);
        w.open(1);
        w.open(2);
        ASSERT_EQ(SlotItems(w.kind), QStringList({"A", "B", "C"}));
        const EditFormKind pool = *GridEditMenu::WindowKindOf(int16_t(w.kind));
        // A QPointer turns null when its widget is destroyed, so the check near the end of the
        // loop proves that A still has this very widget and not a new one of the same name.
        const QPointer<QWidget> windowOfA = EditFormSlots::Table(pool)[0].Window;
        made.clear();

        // The list goes from [A, B, C] to [B, A, C] to [B, C, A] while the slots stay A, B, C.
        // Index 0 must then bring up B, whose window is in slot 1.
        EXPECT_EQ(InstModule::MoveItemDown(w.kind, QStringLiteral("A")), QStringLiteral("B"));
        EXPECT_EQ(InstModule::MoveItemDown(w.kind, QStringLiteral("A")), QStringLiteral("C"));
        ASSERT_EQ(OpenGenba.NameList[w.kind], QStringList({"B", "C", "A"}));
        // Asked for by their new places, the items bring their own windows forward.
        for (int32_t i = 0; i < 3; ++i)
            w.open(i);
        EXPECT_TRUE(made.isEmpty()) << made.join(',').toStdString();
        EXPECT_EQ(SlotItems(w.kind), QStringList({"A", "B", "C"}));

        // C is at index 1 of the list but its window is in slot 2, so freeing a slot by index
        // would close B's window instead.
        EXPECT_TRUE(InstModule::DeleteInst(int16_t(w.kind), QStringLiteral("C"), 0));
        EXPECT_EQ(OpenGenba.NameList[w.kind], QStringList({"B", "A"}));
        EXPECT_EQ(SlotItems(w.kind), QStringList({"A", "B", ""}));
        w.open(0);
        w.open(1);
        EXPECT_TRUE(made.isEmpty()) << made.join(',').toStdString();
        EXPECT_TRUE(windowOfA && windowOfA->objectName() == QStringLiteral("A"));
        // The freed slot takes the next window.
        ops.New(QStringLiteral("D"));
        // D comes after B and A, so its index is 2; its window goes into slot 2 because that is
        // the one C left free.
        w.open(2);
        EXPECT_EQ(SlotItems(w.kind), QStringList({"A", "B", "D"}));
    }
    EXPECT_EQ(messages.size(), int(std::size(WindowKinds))) << "one question each";
}

} // namespace
