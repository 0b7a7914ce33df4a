#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace FileImpoter {

// Duplicates the item at `index` of its kind's table (weather kinds: of the
// shared weather table; graph sheets: the sheet's position) under a name the
// user gives in the "新規登録" box, with the input interval `interval` (0 day
// to 3 second; the multi-layer gauge and the graph sheet keep theirs). A
// depth instrument with its water level, and a water level kept for a depth
// instrument, are duplicated with their partner under the same name, the
// chosen item first; when the partner is missing the user is asked whether to
// duplicate the item alone. The copies own everything they hold and are
// marked unsaved; nothing is written to disk. True when the copy exists, its
// name in `newName`; false, with the site unchanged, when the user cancelled,
// declined, or the item cannot be duplicated.
bool DuplicateKeikiData(int kind, int32_t index, int16_t interval, const QString& sourceName, QString& newName,
                        QWidget* owner = nullptr);

} // namespace FileImpoter
