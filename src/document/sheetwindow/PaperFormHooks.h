#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>

class PaperForm;
class QWidget;

// What a sheet window asks of the main window and the open site, which are
// built above it. The program's composition fills these; without one the step
// does nothing.
namespace PaperFormHooks {

// Puts the window into the main window's document area and answers the frame
// that now holds it (none: the window stands on its own).
inline std::function<QWidget*(PaperForm& form)> ShowAsDocument;
// Selects the sheet's leaf of the site tree (kind 11, the sheet's caption).
inline std::function<void(int16_t kind, const QString& caption)> SetTreeActiveNodes;
// A window of the kind closed.
inline std::function<void(int16_t kind)> CloseChildForm;
// The main window's graph menu at a screen position.
inline std::function<void(QPoint globalPos)> PopupGraphMenu;
// The site's list of sheet names follows a renamed sheet.
inline std::function<void()> SetGraphNameList;
// How many site notes the open site holds.
inline std::function<int32_t()> SiteNoteCount;

} // namespace PaperFormHooks
