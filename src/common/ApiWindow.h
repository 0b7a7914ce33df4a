#pragma once

class QComboBox;

// Window sizing that the form library does not offer directly.
namespace ApiWindow {

// Sizes the combo box's drop-down list to show `count` items (−1: all its items)
// and returns the count applied.
int SetComboDropHeight(QComboBox* box, int count);

// Rows that every font-name list drops down, so the font boxes of all format dialogs match.
inline constexpr int FontListDropRows = 20;

} // namespace ApiWindow
