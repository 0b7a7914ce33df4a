#pragma once

#include <QString>
#include <QStringList>

// Items of another site shown in the open site: each is added under its
// reference name "<name> folder" with its data read at once from the other
// site's data file, which is only ever read.
namespace FileModule {

// Adds the references of `names` (reference names) with the `InstrumentKind`
// codes of `kinds` (decimal texts), entries 0 to count - 1 in order. A borehole
// water level and its depth instrument come together. Refusals are shown one
// by one; a file that cannot be read ends the whole call.
void LoadReferencedItems(int count, const QStringList& names, const QStringList& kinds);

// The data file of a referenced item (RefItemDataPath) when it is a file
// inside the other site's folder, links resolved; the empty text otherwise,
// so that no reference is followed out of the site it names.
QString ReferencedDataFile(const QString& referenceName, const QString& kindCode);

} // namespace FileModule
