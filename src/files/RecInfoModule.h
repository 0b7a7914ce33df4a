#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class BinaryReader;
class BinaryWriter;

// One site note: when, under which category, and what happened.
struct RirekiItem {
    double DateTime = 0; // day number with the time of day as fraction
    QString Category;    // "気象", "対策工事", "観測" or "一般" from the entry dialog
    QString Article;

    bool operator==(const RirekiItem&) const = default;
};

// The site notes of the open site and their file "Rireki.rec": the common
// 53-byte header, a 16-bit note count, then each note as its date, category
// and article. The body has the same form in every version.
namespace RecInfoModule {

inline constexpr char RirekiFileName[] = "Rireki.rec";

// The notes in list order; note n of the list (counted from 1) is
// RirekiItems[n - 1].
inline std::vector<RirekiItem> RirekiItems;

// How many notes the open site holds.
int16_t RirekiCount();

void ClearRireki();

// Reads the body (the reader positioned after the header) and replaces the
// notes with it; a count of 0 or less gives no notes. A body cut short or
// otherwise unreadable throws DataFileError and leaves the notes as they were.
void ReadRireki(BinaryReader& fn);

// Writes the body: the count, then the notes in list order. More notes than
// the count field holds throws DataFileError before anything is written.
void WriteRireki(BinaryWriter& fn);

// The whole file as the site load reads it: a file of another kind throws
// DataFileError and leaves the notes as they were. A version the table does
// not hold is read all the same, the body never having changed.
void ReadRirekiFile(const QByteArray& bytes);

// The whole file for a save in the format of `version`; the caller writes it
// in one piece.
QByteArray RirekiFileBytes(const QString& version);

} // namespace RecInfoModule
