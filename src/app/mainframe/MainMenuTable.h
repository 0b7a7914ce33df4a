#pragma once

#include <span>

// The main window's menus and toolbars as data: every menu, item and separator
// with its form name, caption, shortcut and starting state, the two toolbars'
// buttons, and which tree pop-up entries run a main-menu item's command.
// Texts are UTF-8.
namespace MainMenuTable {

enum class EntryType { Menu, Item, Separator };

enum StartFlag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    // The item carries a check mark that its command switches.
    Checkable = 1u << 2,
    Checked = Checkable | 1u << 3,
    // A top menu that stays out of the menu bar (pop-ups, the graph menu).
    OffBar = 1u << 4,
};

struct Entry {
    EntryType type;
    // The menu that holds the entry; empty for a top menu.
    const char* parent;
    // The form name ("mnuGenbaSave", "mnuDataNewFromXMLsub(2)" for an element of
    // a control array); empty for a separator that no rule touches.
    const char* name;
    const char* caption;
    // In QKeySequence's portable form; empty for none.
    const char* shortcut;
    unsigned flags;
};

// Top menus first in menu-bar order, each followed by its entries; a submenu's
// entries follow it directly.
std::span<const Entry> Entries();

// The information service's menu caption is built from its display name.
inline constexpr const char* InfoServiceItem = "mnuHelpInfoService";

struct Toolbar1Button {
    // Empty caption: a separator.
    const char* caption;
    const char* toolTip;
    int picture;
    // The menu item whose command the button runs.
    const char* item;
    unsigned flags;
};
// Places 1 to 30, separators counted.
std::span<const Toolbar1Button> Toolbar1Buttons();

struct Toolbar2Button {
    // Empty tool tip: a separator.
    const char* toolTip;
    int picture;
};
// Places 1 to 11, separators counted.
std::span<const Toolbar2Button> Toolbar2Buttons();

// The places of Toolbar1's buttons that the rules set, and of Toolbar2's buttons.
namespace Place {
inline constexpr int Toolbar1Set = 21;
inline constexpr int Toolbar1View = 22;
inline constexpr int Toolbar1Water = 26;
inline constexpr int NewItem = 1;
inline constexpr int Delete = 2;
inline constexpr int Set = 4;
inline constexpr int View = 5;
inline constexpr int Up = 7;
inline constexpr int Down = 8;
inline constexpr int Expand = 10;
inline constexpr int Collapse = 11;
} // namespace Place

struct PopupCommand {
    const char* popupItem;
    const char* menuItem;
    // The pop-up presets the new item's kind from the selected folder first.
    bool presetKind;
};
// Tree pop-up entries that run a main-menu item's command.
std::span<const PopupCommand> PopupCommands();

// The tree pop-up's new-item entries in the order the pane's new button tries them.
std::span<const char* const> NewItemEntries();

} // namespace MainMenuTable
