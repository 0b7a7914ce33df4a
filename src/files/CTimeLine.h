#pragma once

#include <QSet>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class TextLineReader;
class TextLineWriter;

// The open site's time line: how it is drawn, its period and the items it shows.
// Kept in the site file as the block "[タイムライン]".
class CTimeLine {
public:
    struct Item {
        int16_t Kind = 0;
        QString Name;
        bool operator==(const Item&) const = default;
    };

    int32_t LineType = 0;
    int32_t WidthType = 0;
    double StartDate = 0;
    double EndDate = 0;

    // An empty time line: period from one year before today to today.
    CTimeLine();

    // Back to a new time line.
    void Reset();

    const std::vector<Item>& Items() const { return items_; }
    // Appends an item unless its name is empty or the same kind and name is
    // already listed; true when it was appended.
    bool AddNew(int16_t kind, const QString& name);
    void RemoveItemAll();

    // Resets, then reads from the file's position: lines up to "[タイムライン]",
    // the settings line, the item count and the items (an empty date field is
    // NoDate; an item's name is all that follows its first comma). False when
    // the block is not found or a line has the wrong number of fields; throws
    // DataFileError when the file ends inside the block or a value cannot be
    // converted.
    bool LoadTimeLine(TextLineReader& file);
    void SaveTimeLine(TextLineWriter& file) const;

private:
    std::vector<Item> items_;
    // Kind and name of every listed item, so that a long list is read in linear time.
    QSet<std::pair<int16_t, QString>> listed_;
};

// The open site's one time line, replaced by a new one whenever a site is
// opened or closed.
namespace ProgramTimeLine {

CTimeLine& Current();
void Replace();

} // namespace ProgramTimeLine
