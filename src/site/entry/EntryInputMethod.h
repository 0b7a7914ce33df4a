#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// How an entry window lets the user choose where Return moves its active cell.
namespace EntryInputMethod {

// Shows the input-method dialog for the window kind (an EntryWindowKind) and
// the window's instrument, modally over `parent`.
void Ask(QWidget* parent, int16_t kind, const QString& infoName);

} // namespace EntryInputMethod
