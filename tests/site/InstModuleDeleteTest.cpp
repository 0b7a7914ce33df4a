/*
 * Checks what deleting an instrument takes with it: the record, its entry in the name list, its
 * entry window, its tree leaf and the note that its file is to go. Fake kinds supply the records,
 * while the windows sit in the real slot tables and are unloaded through a replaced descriptor
 * function. Message boxes are captured by the base fixture, tree removals by a hook and file
 * deletions by PendingDeletions. All of these are global, so the fixture and the loops over
 * several kinds reset them before each round.
 */
#include "EmptySiteTest.h"
#include "FakeKinds.h"

#include "files/CGenbaItem.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "site/EditFormSlots.h"
#include "site/EntryWindowPool.h"
#include "site/InstModuleDelete.h"
#include "site/MainFrameHooks.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// An entry window that can refuse to close, as one holding an unanswered edit does.
class FakeEntryWindow : public QWidget {
public:
    // While set, close() on this window returns false and the window stays open.
    bool refuseClose = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (refuseClose)
            event->ignore();
        else
            event->accept();
    }
};

// The default stands for KindFlowMeter, the one deletable kind without a case, but it also catches
// every other number, so a new kind needs its own case here.
EditFormKind PoolOf(int kind)
{
    switch (kind) {
    case KindWater: return EditFormKind::Water;
    case KindInclino: return EditFormKind::Inclino;
    case KindDist: return EditFormKind::Dist;
    case KindStratum: return EditFormKind::Stratum;
    case KindTilt: return EditFormKind::Tilt;
    case KindExpand: return EditFormKind::Expand;
    case KindOther: return EditFormKind::Other;
    case KindGps: return EditFormKind::Gps;
    case KindClinoPole: return EditFormKind::ClinoPole;
    case KindAnchorLdm: return EditFormKind::AnchorLdm;
    default: return EditFormKind::FlowMeter;
    }
}

// Each call builds a new pool object, yet a window opened through one is found through the next,
// because the slots live in the table of EditFormSlots.
EntryWindowPool PoolFor(int kind)
{
    return EntryWindowPool(PoolOf(kind), "InfoName", EntryWindowRestore::ShowNormal);
}

const int DeletableKinds[] = {KindWater, KindInclino, KindDist,      KindStratum,   KindTilt,     KindExpand,
                              KindOther, KindGps,     KindClinoPole, KindAnchorLdm, KindFlowMeter};

class InstModuleDeleteTest : public EmptySiteTest {
protected:
    // Install comes before WithWindows, which replaces the registered descriptor of a kind with
    // one that also handles windows.
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        FakeKinds::Install();
        for (int kind : DeletableKinds)
            WithWindows(kind);
        for (int pool = 0; pool < EditFormKindCount; ++pool)
            EditFormSlots::Table(EditFormKind(pool)).clear();
        PendingDeletions::Replace();
        // A removed leaf is noted as kind:name:node, for example "1:B-3:0". The hook captures this
        // fixture, so TearDown clears it first.
        MainFrameHooks::ItemLeafDeleted = [this](int16_t kind, const QString& name, int32_t node) {
            tree << QStringLiteral("%1:%2:%3").arg(kind).arg(name).arg(node);
        };
    }

    void TearDown() override
    {
        MainFrameHooks::ItemLeafDeleted = {};
        for (int pool = 0; pool < EditFormKindCount; ++pool)
            EditFormSlots::Table(EditFormKind(pool)).clear();
        // Windows closed by a test are destroyed through deferred deletion, which happens only
        // when these events are delivered. Without this they would outlive the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PendingDeletions::Replace();
        FakeKinds::Uninstall();
        EmptySiteTest::TearDown();
    }

    // The fake kind's windows are found in their pool by name, as the real ones are.
    static void WithWindows(int kind)
    {
        // Starts from the fake descriptor and changes only UnloadWindow. The lambda stays in the
        // registry after this call, so it holds the kind by value. A test that installs the fakes
        // again and opens windows must call this again too.
        KindDescriptor d = FakeKinds::Descriptor(kind);
        d.UnloadWindow = [kind](const QString& name) {
            return EditFormSlots::UnloadSlot(PoolOf(kind), PoolFor(kind).Find(name));
        };
        KindRegistry::Register(kind, d);
    }

    static void Add(int kind, const QStringList& names, int16_t waterObserve = 0)
    {
        for (const QString& name : names) {
            // New enters the name in both the table and the name list, and its result indexes the
            // record table directly, unlike window slots, which count from 1.
            const int32_t slot = KindRegistry::Find(kind)->New(name);
            FakeKinds::Table(kind)[size_t(slot)].waterObserve = waterObserve;
        }
    }

    // The QPointer turns null once the widget is destroyed, which lets a test ask later whether
    // the window is gone without touching freed memory.
    static QPointer<FakeEntryWindow> OpenWindow(int kind, const QString& name)
    {
        QPointer<FakeEntryWindow> window;
        // The factory writes to a local variable by reference, so it has to run before Open
        // returns.
        PoolFor(kind).Open(name, [&window](int32_t) { return window = new FakeEntryWindow; });
        return window;
    }

    // The records' names in table order, then the name list.
    static QString State(int kind)
    {
        QStringList records;
        for (const FakeKinds::Record& r : FakeKinds::Table(kind))
            records << r.name;
        return records.join(u',') + u'|' + OpenGenba.NameList[size_t(kind)].join(u',');
    }

    static QStringList Pending() { return PendingDeletions::Current().Items(); }

    // Leaf removals in the order they were reported.
    QStringList tree;
};

TEST_F(InstModuleDeleteTest, TheQuestionComesFirstAndCancelChangesNothing)
{
    Add(KindTilt, {QStringLiteral("T-1"), QStringLiteral("T-2")});
    // An open window is part of the set-up because it would be the first visible loss if anything
    // were closed before the answer.
    const QPointer<FakeEntryWindow> window = OpenWindow(KindTilt, QStringLiteral("T-1"));
    answer = QMessageBox::Cancel;

    EXPECT_FALSE(InstModule::DeleteInst(KindTilt, QStringLiteral("T-1"), 7));

    // ASSERT rather than EXPECT, since the lines below index the first box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("「T-1」を現場から削除します。よろしいですか？"));
    EXPECT_EQ(boxes[0].title, MessageBoxes::ProgramTitle());
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(boxes[0].defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(State(KindTilt), QStringLiteral("T-1,T-2|T-1,T-2"));
    EXPECT_TRUE(window && window->isVisible());
    EXPECT_TRUE(tree.isEmpty());
    EXPECT_TRUE(Pending().isEmpty());
}

TEST_F(InstModuleDeleteTest, EachInstrumentKindLosesRecordNameWindowAndLeafAndItsFileIsNoted)
{
    for (int kind : DeletableKinds) {
        SCOPED_TRACE(kind);
        // Every round starts from an empty site, so the names A, B and C and the expected counts
        // are the same for each kind.
        OpenGenba = GenbaRecord{};
        FakeKinds::Install();
        WithWindows(kind);
        PendingDeletions::Replace();
        tree.clear();
        boxes.clear();
        Add(kind, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        // B is opened before C and so takes the first slot, entry 0 of the table, which is checked
        // below.
        const QPointer<FakeEntryWindow> mine = OpenWindow(kind, QStringLiteral("B"));
        const QPointer<FakeEntryWindow> other = OpenWindow(kind, QStringLiteral("C"));
        const int32_t otherSlot = PoolFor(kind).Find(QStringLiteral("C"));

        EXPECT_TRUE(InstModule::DeleteInst(int16_t(kind), QStringLiteral("B"), 12));

        EXPECT_EQ(State(kind), QStringLiteral("A,C|A,C"));
        EXPECT_EQ(boxes.size(), 1u) << "only the question";
        EXPECT_EQ(PoolFor(kind).Find(QStringLiteral("B")), -1);
        // The entry stays in the table and is marked free instead of being erased. Erasing it
        // would move C to another slot number, which the next check rules out.
        EXPECT_TRUE(EditFormSlots::Table(PoolOf(kind))[0].Free);
        EXPECT_EQ(PoolFor(kind).Find(QStringLiteral("C")), otherSlot);
        EXPECT_TRUE(other && other->isVisible());
        // Closing only schedules the destruction, so the pointer to B's window can be expected to
        // be null only after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(mine) << "a closed window is no one's and goes";
        // A water level has no node index of its own to select.
        const int node = kind == KindWater ? 0 : 12;
        // For KindInclino the leaf is "1:B:12" and the noted file "B.icl"; for KindWater they are
        // "0:B:0" and "B.wat".
        EXPECT_EQ(tree, QStringList({QStringLiteral("%1:B:%2").arg(kind).arg(node)}));
        EXPECT_EQ(Pending(), QStringList({QStringLiteral("B") + QLatin1String(InstrumentKinds[size_t(kind)].extension)}));
        // C's window was never closed, so it is freed here before the next kind starts.
        delete other;
    }
}

TEST_F(InstModuleDeleteTest, OtherKindsAreNotDeletedHereAndAreNotAskedAbout)
{
    for (int kind : {int(KindRain), int(KindTemperat), int(KindGraph), int(KindPlane), int(KindCross), -1, 18}) {
        // The loop also passes numbers that are no kind at all, such as -1, and those must not
        // index the name lists.
        if (IsValidKind(kind))
            OpenGenba.NameList[size_t(kind)] = {QStringLiteral("X")};
        EXPECT_FALSE(InstModule::DeleteInst(int16_t(kind), QStringLiteral("X"), 0)) << kind;
        if (IsValidKind(kind)) {
            EXPECT_EQ(OpenGenba.NameList[size_t(kind)], QStringList({"X"})) << kind;
        }
    }
    // Refusal is silent: false comes back without a question or a report.
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(tree.isEmpty());
}

TEST_F(InstModuleDeleteTest, ABoreholeInstrumentTakesItsWaterLevelAlongAndTheWaterLevelIsNotedFirst)
{
    for (int kind : {int(KindInclino), int(KindDist), int(KindStratum)}) {
        SCOPED_TRACE(kind);
        OpenGenba = GenbaRecord{};
        FakeKinds::Install({KindWater, kind});
        WithWindows(KindWater);
        WithWindows(kind);
        PendingDeletions::Replace();
        tree.clear();
        boxes.clear();
        // The water level is tied to the instrument by the shared name B-1 alone; W-1 is there to
        // show that others stay.
        Add(KindWater, {QStringLiteral("W-1"), QStringLiteral("B-1")});
        // The last argument sets waterObserve, the flag that makes the deletion look for a water
        // level of the same name.
        Add(kind, {QStringLiteral("B-1")}, 1);
        Add(kind, {QStringLiteral("B-2")});
        const QPointer<FakeEntryWindow> waterWindow = OpenWindow(KindWater, QStringLiteral("B-1"));
        const QPointer<FakeEntryWindow> ownWindow = OpenWindow(kind, QStringLiteral("B-1"));

        EXPECT_TRUE(InstModule::DeleteInst(int16_t(kind), QStringLiteral("B-1"), 9));

        EXPECT_EQ(boxes.size(), 1u) << "one question for both";
        EXPECT_EQ(State(KindWater), QStringLiteral("W-1|W-1"));
        EXPECT_EQ(State(kind), QStringLiteral("B-2|B-2"));
        EXPECT_EQ(PoolFor(KindWater).Find(QStringLiteral("B-1")), -1);
        EXPECT_EQ(PoolFor(kind).Find(QStringLiteral("B-1")), -1);
        // The two orders differ: the tree loses the instrument's leaf first, then the water
        // level's, while the files are noted water level first. The node index 9 belongs to the
        // instrument, so the water level gets 0.
        EXPECT_EQ(tree, QStringList({QStringLiteral("%1:B-1:9").arg(kind), QStringLiteral("0:B-1:0")}));
        const QString own = QStringLiteral("B-1") + QLatin1String(InstrumentKinds[size_t(kind)].extension);
        EXPECT_EQ(Pending(), QStringList({QStringLiteral("B-1.wat"), own}));

        // An instrument without the flag leaves a water level of its name alone.
        Add(KindWater, {QStringLiteral("B-2")});
        // Clears the two leaves of the first deletion, so that exactly one new entry can be
        // expected.
        tree.clear();
        EXPECT_TRUE(InstModule::DeleteInst(int16_t(kind), QStringLiteral("B-2"), 0));
        EXPECT_EQ(State(KindWater), QStringLiteral("W-1,B-2|W-1,B-2"));
        EXPECT_EQ(tree, QStringList({QStringLiteral("%1:B-2:0").arg(kind)}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(waterWindow);
        EXPECT_FALSE(ownWindow);
    }

    // A flagged instrument whose water level is missing goes alone.
    OpenGenba = GenbaRecord{};
    // The water kind is installed but its table stays empty, so the flag is set and the lookup by
    // name finds nothing. That must not make the deletion fail.
    FakeKinds::Install({KindWater, KindInclino});
    Add(KindInclino, {QStringLiteral("B-3")}, 1);
    PendingDeletions::Replace();
    tree.clear();
    EXPECT_TRUE(InstModule::DeleteInst(KindInclino, QStringLiteral("B-3"), 0));
    EXPECT_EQ(tree, QStringList({QStringLiteral("1:B-3:0")}));
    EXPECT_EQ(Pending(), QStringList({QStringLiteral("B-3.icl")}));
}

// A deletion that cannot be made is told, and both items stay whole: in their
// tables, their name lists, the tree and on disk.
TEST_F(InstModuleDeleteTest, AFailedDeletionIsReportedAndKeepsEverything)
{
    Add(KindWater, {QStringLiteral("B-1"), QStringLiteral("W-9")});
    Add(KindDist, {QStringLiteral("B-1")}, 1);
    // Copies, not pointers, because the cases below register altered descriptors in place of
    // these.
    const KindDescriptor intact = *KindRegistry::Find(KindDist);
    const KindDescriptor intactWater = *KindRegistry::Find(KindWater);
    const QString untouchedDist = State(KindDist);
    const QString untouchedWater = State(KindWater);

    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* name;
        QString reason;
    };
    const Case cases[] = {
        {"not there", [] {}, "B-9", QStringLiteral("現場にありません。")},
        {"its file unreadable",
         [&intact] {
             KindDescriptor d = intact;
             // Only a lookup that has to load the file fails. The plain lookup still finds the
             // record, which is what separates "unreadable" from "not there" in the expected
             // reason.
             d.Find = [find = intact.Find](const QString& name, bool load) { return load ? -1 : find(name, false); };
             KindRegistry::Register(KindDist, d);
         },
         "B-1", QStringLiteral("データファイルを読み込めません。")},
        {"its water level's file unreadable",
         [&intactWater] {
             KindDescriptor d = intactWater;
             // Same change on the water level's side: B-1 of KindDist itself loads, yet it must
             // stay, because both go or neither does.
             d.Find = [find = intactWater.Find](const QString& name, bool load) {
                 return load ? -1 : find(name, false);
             };
             KindRegistry::Register(KindWater, d);
         },
         "B-1", QStringLiteral("データファイルを読み込めません。")},
        {"its window will not close",
         [] { OpenWindow(KindDist, QStringLiteral("B-1"))->refuseClose = true; },
         "B-1", QStringLiteral("入力画面を閉じられません。")},
        {"its water level's window will not close",
         [] { OpenWindow(KindWater, QStringLiteral("B-1"))->refuseClose = true; },
         "B-1", QStringLiteral("入力画面を閉じられません。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the altered Find of the previous case. The copies were taken after SetUp, so they
        // still unload windows.
        KindRegistry::Register(KindDist, intact);
        KindRegistry::Register(KindWater, intactWater);
        boxes.clear();
        c.arrange();
        const QString name = QString::fromUtf8(c.name);

        EXPECT_FALSE(InstModule::DeleteInst(KindDist, name, 4));

        // The question comes first and the report second, even for B-9, which the site does not
        // hold.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, QStringLiteral("「") + name + QStringLiteral("」を削除できませんでした。\r\n") + c.reason);
        EXPECT_EQ(boxes[1].icon, MessageBoxes::Icon::Warning);
        EXPECT_EQ(State(KindDist), untouchedDist);
        EXPECT_EQ(State(KindWater), untouchedWater);
        EXPECT_TRUE(tree.isEmpty());
        EXPECT_TRUE(Pending().isEmpty());
    }
    // The refusing windows are still open in their slots.
    EXPECT_GT(PoolFor(KindDist).Find(QStringLiteral("B-1")), 0);
    // Find gives a slot number from 1 upwards, or -1 when no window has the name.
    EXPECT_GT(PoolFor(KindWater).Find(QStringLiteral("B-1")), 0);
    // These windows refuse to close, so they are deleted directly; destroying a widget sends no
    // close event. Entries without a window are harmless, as deleting null does nothing.
    for (EditFormKind pool : {EditFormKind::Dist, EditFormKind::Water})
        for (EditFormSlot& slot : EditFormSlots::Table(pool))
            delete slot.Window.data();
}

// An item taken from another site leaves this one, but the other site's file stays.
TEST_F(InstModuleDeleteTest, AReferencedItemLeavesTheSiteWithoutItsFile)
{
    // The site in angle brackets is part of the stored name, so the same string is added and
    // deleted. Nothing else in the set-up marks the item as belonging elsewhere.
    const QString referenced = QStringLiteral("<隣の現場>T-1");
    Add(KindTilt, {referenced});
    EXPECT_TRUE(InstModule::DeleteInst(KindTilt, referenced, 0));
    EXPECT_TRUE(OpenGenba.NameList[KindTilt].isEmpty());
    // The leaf still goes, so only the note about the file sets this apart from an ordinary
    // deletion.
    EXPECT_EQ(tree.size(), 1);
    EXPECT_TRUE(Pending().isEmpty());
}

} // namespace
