/*
 * Checks how EntryWindowPool hands out, finds and frees the slots of a window table, with plain
 * widgets as windows. Slot numbers count from 1 and the table from 0, so slot n is element n - 1.
 * The table is shared state behind EditFormSlots, so each test starts with a single free slot and
 * the table is emptied afterwards.
 */
#include "site/EntryWindowPool.h"

#include <QWidget>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

class EntryWindowPoolTest : public ::testing::Test {
protected:
    // Owns the created windows, as the table holds plain pointers. They are destroyed with the
    // fixture, after TearDown has emptied the table.
    std::vector<std::unique_ptr<QWidget>> made;

    void SetUp() override { EditFormSlots::Table(EditFormKind::Other).assign(1, EditFormSlot{}); }
    void TearDown() override { EditFormSlots::Table(EditFormKind::Other).clear(); }

    // The creator keeps a reference to calls, so the counter must outlive it.
    EntryWindowPool::Creator Maker(int& calls)
    {
        return [this, &calls](int32_t) {
            ++calls;
            made.push_back(std::make_unique<QWidget>());
            return made.back().get();
        };
    }
};

TEST_F(EntryWindowPoolTest, SlotsAreReusedLowestFirstAndFreedOnlyInRange)
{
    const EntryWindowPool pool(EditFormKind::Other, "InfoName", EntryWindowRestore::ShowNormal);
    EXPECT_EQ(pool.Alloc(), 1);
    EXPECT_EQ(pool.Alloc(), 2);
    EXPECT_EQ(pool.Alloc(), 3);
    pool.Free(2);
    // Three slots exist, so 0 and 4 are out of range and must change nothing. The next Alloc
    // reuses the freed 2, and the one after it grows the table to 4.
    pool.Free(0);
    pool.Free(4);
    EXPECT_EQ(pool.Alloc(), 2);
    EXPECT_EQ(pool.Alloc(), 4);
    EXPECT_EQ(EditFormSlots::Table(EditFormKind::Other).size(), 4u);
}

TEST_F(EntryWindowPoolTest, NamedWindowIsStampedAndOpenedOnce)
{
    const EntryWindowPool pool(EditFormKind::Other, "StrInfoName", EntryWindowRestore::ShowNormal);
    int calls = 0;
    pool.Open(QStringLiteral("孔1"), Maker(calls));
    // The name is found in slot 1, so the creator is not called again.
    pool.Open(QStringLiteral("孔1"), Maker(calls));
    ASSERT_EQ(calls, 1);
    QWidget* window = EditFormSlots::Table(EditFormKind::Other)[0].Window;
    ASSERT_EQ(window, made[0].get());
    EXPECT_EQ(window->property("StrInfoName").toString(), QStringLiteral("孔1"));
    EXPECT_EQ(window->property("Tag").toString(), QStringLiteral("1"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(pool.Find(QStringLiteral("孔1")), 1);
    EXPECT_EQ(pool.Find(QStringLiteral("孔2")), -1);
}

TEST_F(EntryWindowPoolTest, FailedOrMissingCreationLeavesNoSlotTaken)
{
    const EntryWindowPool pool(EditFormKind::Other, "InfoName", EntryWindowRestore::ShowNormal);
    pool.Open(QStringLiteral("A"), [](int32_t) -> QWidget* { return nullptr; });
    EXPECT_TRUE(EditFormSlots::Table(EditFormKind::Other)[0].Free);
    // An empty creator is treated like one that returns null. The table still has one element, so
    // the second attempt did not grow it.
    pool.Open(QStringLiteral("A"), {});
    EXPECT_EQ(EditFormSlots::Table(EditFormKind::Other).size(), 1u);
    EXPECT_TRUE(EditFormSlots::Table(EditFormKind::Other)[0].Free);
}

TEST_F(EntryWindowPoolTest, SelfNamedWindowsAreFoundThroughTheirReaderOnly)
{
    QWidget own;
    own.setObjectName(QStringLiteral("B"));
    EditFormSlots::Table(EditFormKind::Other)[0] = {&own, false};
    // Without a name reader no window can match, not even when an empty name is looked for.
    const EntryWindowPool unread(EditFormKind::Other, EntryWindowPool::NameReader(), EntryWindowRestore::ClearMinMax);
    EXPECT_EQ(unread.Find(QString()), -1);
    const EntryWindowPool pool(EditFormKind::Other, [](const QWidget& w) { return w.objectName(); },
                               EntryWindowRestore::ClearMinMax);
    EXPECT_EQ(pool.Find(QStringLiteral("B")), 1);

    own.setWindowState(Qt::WindowMinimized);
    int calls = 0;
    pool.Open(QStringLiteral("B"), Maker(calls));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(own.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(own.isVisible()) << "a hidden window is only restored, not shown";
    // The number is stamped on windows the pool has created; one that was already in the table is
    // left unstamped.
    EXPECT_TRUE(own.property("Tag").isNull());
}
