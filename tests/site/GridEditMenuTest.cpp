/*
 * Drives the grid edit menu through its shared static state, with plain widgets standing in the
 * slot tables. The fixture registers operations that only write down which window they were given,
 * so a test compares `calls` with the expected text. Commands arrive by two routes: Popup followed
 * by a triggered item, or formkind and FormIndex set by hand followed by Run. Tables, operations
 * and both indices outlive a test, so TearDown has to reset them.
 */
#include "site/GridEditMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Windows in slots of their kinds' tables, recording what reaches them.
class GridEditMenuTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The registered operations capture this fixture, so they must be dropped before it is
        // destroyed.
        for (int kind = 0; kind < EditFormKindCount; ++kind) {
            EditFormSlots::Table(EditFormKind(kind)).clear();
            GridEditMenu::SetOps(EditFormKind(kind), {});
        }
        GridEditMenu::formkind = -1;
        GridEditMenu::FormIndex = 0;
    }

    // Puts a window into `slot` of the kind's table, recording its operations.
    QWidget* Place(EditFormKind kind, int slot, const QString& name)
    {
        // Slots count from 1 while the table counts from 0: slot 2 grows an empty table to two
        // entries and fills entry 1, leaving entry 0 without a window.
        auto& table = EditFormSlots::Table(kind);
        if (table.size() < size_t(slot))
            table.resize(size_t(slot));
        windows.push_back(std::make_unique<QWidget>());
        windows.back()->setObjectName(name);
        table[size_t(slot) - 1] = {windows.back().get(), false};
        // The window's name is read when the operation runs, so an entry such as "w7 cut" shows
        // which window was reached as well as which command.
        auto record = [this](const char* what) {
            return [this, what](QWidget& window) { calls << window.objectName() + QLatin1Char(' ') + QLatin1String(what); };
        };
        GridEditMenu::SetOps(kind, {record("cut"), record("copy"), record("paste"), record("clear")});
        return windows.back().get();
    }

    QAction* Item(const char* name) { return GridEditMenu::Menu().findChild<QAction*>(QString::fromLatin1(name)); }

    // Owns the widgets; the tables only refer to them and are emptied in TearDown, before this
    // vector goes.
    std::vector<std::unique_ptr<QWidget>> windows;
    QStringList calls;
};

} // namespace

TEST_F(GridEditMenuTest, TheMenuHasItsItemsAndShortcuts)
{
    QMenu& menu = GridEditMenu::Menu();
    EXPECT_EQ(menu.title(), QStringLiteral("編集用ポップアップ"));
    const struct {
        const char* name;
        const char* caption;
        QKeySequence keys;
    } items[] = {
        {"mnuPopupEditCut", "切り取り(&T)", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuPopupEditCopy", "コピー(&C)", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"mnuPopupEditPaste", "貼付け(&P)", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"mnuPopupEditDelete", "値のクリア(&D)", QKeySequence(Qt::Key_Delete)},
    };
    for (const auto& item : items) {
        QAction* action = Item(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(action->shortcut(), item.keys);
    }
    EXPECT_TRUE(menu.actions().at(3)->isSeparator());
}

TEST_F(GridEditMenuTest, EachCommandReachesTheWindowInTheSlotOfItsKind)
{
    // The menu's kind numbers have gaps: 7 is followed by 12, and 12 by 15.
    const struct {
        int16_t formkind;
        EditFormKind kind;
    } table[] = {
        {0, EditFormKind::Water},     {1, EditFormKind::Inclino},    {2, EditFormKind::Dist},
        {3, EditFormKind::Stratum},   {4, EditFormKind::Tilt},       {5, EditFormKind::Expand},
        {6, EditFormKind::Other},     {7, EditFormKind::Weather},    {12, EditFormKind::Gps},
        {15, EditFormKind::ClinoPole}, {16, EditFormKind::AnchorLdm}, {17, EditFormKind::FlowMeter},
    };
    for (const auto& row : table) {
        calls.clear();
        // Slot 2 leaves slot 1 empty, so a lookup that is one too low finds no window and records
        // nothing.
        Place(row.kind, 2, QStringLiteral("w%1").arg(row.formkind));
        GridEditMenu::Popup(row.formkind, 2, false, QPoint(10, 10));
        // Triggering an item does not need a visible menu, but the command must still find its
        // window after the menu is hidden.
        GridEditMenu::Menu().hide();
        Item("mnuPopupEditCut")->trigger();
        Item("mnuPopupEditCopy")->trigger();
        Item("mnuPopupEditPaste")->trigger();
        Item("mnuPopupEditDelete")->trigger();
        const QString w = QStringLiteral("w%1 ").arg(row.formkind);
        EXPECT_EQ(calls, (QStringList{w + "cut", w + "copy", w + "paste", w + "clear"})) << row.formkind;
    }
}

TEST_F(GridEditMenuTest, OutsideTheTableOrOnAnEmptySlotNothingHappens)
{
    Place(EditFormKind::Weather, 1, QStringLiteral("rain"));
    // Slot 1 holds a window of another kind here, so only the kind number can stop the command: 8
    // and 13 are gaps, -1 and 18 lie outside the range.
    for (int16_t kind : {int16_t(8), int16_t(13), int16_t(-1), int16_t(18)}) {
        GridEditMenu::formkind = kind;
        GridEditMenu::FormIndex = 1;
        GridEditMenu::Run(GridEditMenu::Command::Copy);
    }
    GridEditMenu::formkind = 7;
    // Now the kind is right and the slot is wrong: 0 and -3 lie below the first slot, 2 lies past
    // a table of one entry.
    for (int16_t slot : {int16_t(0), int16_t(2), int16_t(-3)}) {
        GridEditMenu::FormIndex = slot;
        GridEditMenu::Run(GridEditMenu::Command::Paste);
    }
    EditFormSlots::Table(EditFormKind::Weather)[0].Window = nullptr; // the window has gone
    GridEditMenu::FormIndex = 1;
    GridEditMenu::Run(GridEditMenu::Command::Clear);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(GridEditMenuTest, AnItemOfAnotherSiteCanOnlyBeCopied)
{
    Place(EditFormKind::Tilt, 1, QStringLiteral("<T-1> /sites/other"));
    GridEditMenu::Popup(4, 1, true, QPoint(0, 0));
    GridEditMenu::Menu().hide();
    EXPECT_FALSE(Item("mnuPopupEditCut")->isEnabled());
    EXPECT_FALSE(Item("mnuPopupEditPaste")->isEnabled());
    EXPECT_FALSE(Item("mnuPopupEditDelete")->isEnabled());
    // A disabled action ignores trigger(), so this must hold before the copy below can mean
    // anything.
    ASSERT_TRUE(Item("mnuPopupEditCopy")->isEnabled());
    Item("mnuPopupEditCopy")->trigger();
    EXPECT_EQ(calls, QStringList{QStringLiteral("<T-1> /sites/other copy")});
    // The menu is reused, so a popup for an item of this site has to enable again what the
    // previous one disabled.
    GridEditMenu::Popup(4, 1, false, QPoint(0, 0));
    GridEditMenu::Menu().hide();
    EXPECT_TRUE(Item("mnuPopupEditCut")->isEnabled());
}
