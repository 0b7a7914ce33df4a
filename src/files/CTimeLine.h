#pragma once

#include "files/CItemCol.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TextLineReader;
class TextLineWriter;

// The open site's time line: the chosen items and, along a time axis of
// years, months or days, the periods in which each holds readings. It holds
// no readings itself; it looks the items up each time it is asked.
// Kept in the site file as the block "[タイムライン]".
class CTimeLine {
public:
    // The axis unit, a TimeLineAxis::TimeLineUnit; changed with the axis by SetTime*.
    int32_t LineType = 0;
    // The column width chosen in the window (0 narrow, 1 medium, 2 wide), only kept here.
    int32_t WidthType = 0;
    // The display range; setting it does not rebuild the axis.
    double LineStart = 0;
    double LineEnd = 0;

    // An empty time line: period from one year before today to today.
    CTimeLine();

    // Back to a new time line: defaults, no axis, no items.
    void InitTimeLine();

    // Resets, then reads from the file's position: lines up to "[タイムライン]",
    // the settings line, the item count and the items (an empty date field is
    // NoDate; an item's name is all that follows its first comma). False when
    // the block is not found or a line has the wrong number of fields; throws
    // DataFileError when the file ends inside the block or a value cannot be
    // converted.
    bool LoadTimeLine(TextLineReader& file);
    // A line break in an item name is dropped as in every line of the site file.
    void SaveTimeLine(TextLineWriter& file) const;

    // The items shown, in display order; the item picker edits this list itself.
    const CItemCol& ItemCol() const { return *items_; }
    CItemCol& ItemCol() { return *items_; }
    int32_t ItemCount() const { return items_->count(); }
    // The item at a position from 1; nullptr outside the list.
    std::shared_ptr<CItem> Item(int32_t index) const { return items_->Item(index); }
    // The kind and name of the item at a position; both unchanged outside the list.
    void GetItem(int32_t index, int32_t& kind, QString& name) const;
    // Appends an item unless its name is empty or the same kind and name is
    // already listed; true when it was appended.
    bool AddNew(int16_t kind, const QString& name) { return items_->AddNew(kind, name); }
    void RemoveItemAll() { items_->RemoveItemAll(); }
    // Drops the items the open site no longer holds.
    void GetExistDataCol() { items_->GetExistDataCol(); }

    // The number of axis cells and the start of cell `index` (1 to TimeNum; NoDate outside).
    int32_t TimeNum() const { return int32_t(axis_.size()); }
    double AxisDate(int32_t index) const;
    // Set the unit and build `count` cells (1 to the unit's limit) from the period holding `start`.
    void SetTimeYear(double start, int32_t count);
    void SetTimeMonth(double start, int32_t count);
    void SetTimeDay(double start, int32_t count);

    // The cell labels in the axis unit or another one (cell i at position i - 1):
    // the year, the month or the day of the month. Another unit leaves `labels` unchanged.
    void GetTimeLineStr(QStringList& labels) const { GetTimeLineStrEx(LineType, labels); }
    void GetTimeLineStrEx(int32_t unit, QStringList& labels) const;

    // Which cells (cell i at position i - 1) hold readings of the item. The
    // flags are always reset first, so an item that is gone shows no periods;
    // false when its instrument cannot be found or read. Graph sheets, plan
    // views and cross sections mark nothing and answer true.
    bool GetTimeLine(int32_t index, std::vector<bool>& flags) const;
    bool GetTimeLineEx(int32_t kind, const QString& name, std::vector<bool>& flags) const;
    // The date of the item's first (`first`) or last reading; `date` is left
    // unchanged when the item is not found or has no readings.
    void GetTimeLineSE(int32_t index, bool first, double& date) const;
    void GetTimeLineSEEx(int32_t kind, const QString& name, bool first, double& date) const;

private:
    void SetTime(int32_t unit, double start, int32_t count);

    std::unique_ptr<CItemCol> items_ = std::make_unique<CItemCol>();
    std::vector<double> axis_;
};

// The open site's one time line, replaced by a new one whenever a site is
// opened or closed.
namespace ProgramTimeLine {

CTimeLine& Current();
void Replace();

} // namespace ProgramTimeLine
