#pragma once

#include "common/Values.h"
#include "instruments/water/WaterGaugeRecord.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <vector>

class BinaryReader;
class BinaryWriter;
class QWidget;

// The borehole water levels of the open site: the records, parallel to the
// water-level name list of OpenGenba, their data-file bodies, loading on
// demand, lookups, date searches, cell editing and the entry-window pool.
// Indexes are 0-based positions in WaterRecords; -1 means none.
namespace WaterModule {

// The open site's instruments; element i belongs to name i of the list.
inline std::vector<WaterGaugeRecord> WaterRecords;

// Dates closer than this are the same reading date.
inline constexpr double DateTolerance = 1E-6;

// ---- Lookups and dates ----

// The first instrument of that name (exact, letter case included). With
// `load` an instrument registered for loading on demand is read first, and
// -1 answers when that fails.
int32_t FindWaterGauge(const QString& name, bool load);
// Reads the readings of an instrument registered for loading on demand; true
// when they are in memory afterwards (also when there was nothing to read).
bool EnsureWaterLoaded(int32_t index);
// The date of reading i; NoDate when there is none or loading failed.
double GetWaterPointDate(int32_t index, int32_t i);
// The reading at that date (within DateTolerance), -1 when none.
int32_t FindWaterPointAtDate(double date, int32_t index);
// The earliest and latest reading dates; both NoDate when there is none.
void GetWaterDataTerm(int32_t index, double& first, double& last);
// The level below ground of a stored value. Inline: the reports take it for
// every reading.
inline double AdjustWaterLevel(int16_t pipeType, double value, double pipeHeight)
{
    if (value == MissingValue || pipeType == 0)
        return value;
    return value + pipeHeight;
}

// ---- Records ----

// Stores one cell of the entry grid into reading row - 1: columns 1 to 5 the
// date (a day number or a QDateTime), 6 the entered value (a number), 9 the
// remark (a text); other columns change nothing.
void SetWaterCell(WaterGaugeRecord& record, int32_t row, int32_t column, const QVariant& value);
// SetWaterCell, then the last reading moved back into date order; its index.
int32_t SetWaterCellSorted(WaterGaugeRecord& record, int32_t row, int32_t column, const QVariant& value);
// Grows the readings to n cleared ones, or (n not larger) trims the trailing blank readings.
void ResizeWaterPoints(WaterGaugeRecord& record, int32_t n);
// Resets the record; the level option and the data-sheet settings stay.
void ClearWaterRecord(WaterGaugeRecord& record);
void CopyWaterRecord(WaterGaugeRecord& destination, const WaterGaugeRecord& source);

// ---- The instruments of the site ----

// Appends an empty instrument; uniqueness is the caller's business. Its index.
int32_t NewWaterGauge(const QString& name);
// Removes the instrument (read first) and closes its entry window. False when
// there is no such instrument or it cannot be read; nothing is removed then.
bool RemoveWaterGauge(const QString& name);
// Removes the record and name at that position; later ones move down.
void RemoveWaterRow(int32_t position);
// True, after the warning, when another instrument (not `index`) has the name
// in any letter case.
bool CheckWaterNameUnique(const QString& name, int32_t index);
// The record was edited: unsaved, edited in its window, its dependent figures
// recalculate and the site is changed.
void MarkWaterModified(WaterGaugeRecord& record);

// ---- The data file body ----

// Reads a record body positioned after the file header. With loading on
// demand and a path, only the header, memo, count and level option are read.
// False on any read error; the record is then left as it was.
bool ReadWaterRecord(BinaryReader& file, WaterGaugeRecord& record, const QString& version, const QString& path);
// Writes the body of record `index` in the layout of `version` and clears its
// unsaved flag. False, with nothing marked saved, when the record cannot be
// held by that layout (then the bytes written so far must be discarded).
bool WriteWaterRecord(BinaryWriter& file, int32_t index, const QString& version);

// ---- Entry windows ----

// The entry windows keep their instrument's name in the property "InfoName"
// and their slot number in "Tag".
// A free slot (from 1), marked in use.
int32_t AllocWaterWindow();
// The slot of the open window of that instrument, -1 when none.
int32_t FindWaterWindow(const QString& name);
// Shows the instrument's entry window, or brings it to the front.
void OpenWaterWindow(int32_t index);
// The window in `slot` closed; the slot is free again.
void FreeWaterWindow(int32_t slot);

// Makes the entry window of an instrument for pool slot `slot` (parentless,
// not yet shown); set by the application. Without it no window opens.
inline std::function<QWidget*(const QString& name, int32_t slot)> CreateWaterWindowHook;

} // namespace WaterModule
