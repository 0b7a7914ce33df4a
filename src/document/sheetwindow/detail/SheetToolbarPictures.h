#pragma once

#include <QIcon>
#include <QString>

// The pictures of the sheet window's toolbar buttons, painted in the style of
// the main window's pictures on a 20 by 20 grid, by the button's key
// ("GR_ZOOMIN"). A null icon for a key that has none.
namespace SheetToolbarPictures {

inline constexpr int Grid = 20;

QIcon Picture(const QString& key);

} // namespace SheetToolbarPictures
