#pragma once

#include "files/CItemCol.h"

#include <QString>

#include <cstdint>

class TextLineReader;
class TextLineWriter;

// The open site's time line: how it is drawn, its period and the items it shows.
// Kept in the site file as the block "[タイムライン]".
class CTimeLine {
public:
    int32_t LineType = 0;
    int32_t WidthType = 0;
    double StartDate = 0;
    double EndDate = 0;

    // An empty time line: period from one year before today to today.
    CTimeLine();

    // Back to a new time line.
    void Reset();

    // The items shown; the item picker edits this list itself.
    const CItemCol& Items() const { return items_; }
    CItemCol& Items() { return items_; }
    // Appends an item unless its name is empty or the same kind and name is
    // already listed; true when it was appended.
    bool AddNew(int16_t kind, const QString& name) { return items_.AddNew(kind, name); }
    void RemoveItemAll() { items_.RemoveItemAll(); }

    // Resets, then reads from the file's position: lines up to "[タイムライン]",
    // the settings line, the item count and the items (an empty date field is
    // NoDate; an item's name is all that follows its first comma). False when
    // the block is not found or a line has the wrong number of fields; throws
    // DataFileError when the file ends inside the block or a value cannot be
    // converted.
    bool LoadTimeLine(TextLineReader& file);
    void SaveTimeLine(TextLineWriter& file) const;

private:
    CItemCol items_;
};

// The open site's one time line, replaced by a new one whenever a site is
// opened or closed.
namespace ProgramTimeLine {

CTimeLine& Current();
void Replace();

} // namespace ProgramTimeLine
