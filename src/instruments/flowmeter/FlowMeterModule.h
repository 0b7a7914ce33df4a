#pragma once

#include "instruments/flowmeter/FlowMeterGaugeRecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class BinaryReader;
class BinaryWriter;
class QWidget;

// The flow meters of the open site: their records, the body of their data
// files, loading on demand, the lookups by name and date, and the pool of
// entry windows. Callers address a flow meter by its name or by its index in
// FlowMeterTable; an index holds only until the next removal or reordering.
namespace FlowMeterModule {

// Index-parallel to OpenGenba.NameList[KindFlowMeter], plus one cleared spare
// entry behind the last flow meter.
inline std::vector<FlowMeterGaugeRecord> FlowMeterTable;

// ---- Records and the table ----

void ClearFlowMeterRecord(FlowMeterGaugeRecord& record);
// A deep copy of every field, the readings included.
void CopyFlowMeterRecord(FlowMeterGaugeRecord& destination, const FlowMeterGaugeRecord& source);

// The table becomes `count` cleared records and the spare (the names are the
// site's business).
void ResizeFlowMeterTable(int32_t count);
// Empties the table.
void ClearFlowMeterTable();

// Appends a flow meter of that name (not checked) to the name list and the
// table; answers its index.
int32_t NewFlowMeterGauge(const QString& name);
// Removes the flow meter (read first when it waits on disk) and closes its
// entry window. Nothing happens, and the answer is false, when the name is
// unknown or the flow meter cannot be read.
bool RemoveFlowMeterGauge(const QString& name);
// Removes entry and name at the index; later ones move down. Entry windows
// are not touched.
void RemoveFlowMeterRow(int32_t index);

// Sets Modified and ChangedInWindow, flags the figures using it for
// recalculation and marks the open site changed.
void MarkFlowMeterModified(FlowMeterGaugeRecord& record);

// True, after the warning, when a flow meter other than the one at `skip`
// (-1: none skipped) has the name in any letter case.
bool CheckFlowMeterNameUnique(const QString& name, int32_t skip);

// The index of the flow meter whose name is exactly `name`, or -1. With
// `load` a flow meter waiting on disk is read first (-1 when that fails).
int32_t FindFlowMeterGauge(const QString& name, bool load);

// Reads the readings of a flow meter waiting on disk. True when they are in
// memory or nothing was pending; false when the file could not be read (the
// record then stays waiting).
bool EnsureFlowMeterLoaded(int32_t index);

// ---- The data-file body (the file positioned after its 53-byte header) ----

// Reads header, stored path, count, readings and input interval into the
// record. With a non-empty `path` and loading on demand it stops after the
// count and remembers the path. False, the record untouched, on a damaged body.
bool ReadFlowMeterRecord(BinaryReader& file, FlowMeterGaugeRecord& record, const QString& version,
                         const QString& path);
// Appends the body of entry `index` in the layout of `version` and clears its
// Modified flag. False, nothing appended, when the record is not loaded or a
// field cannot be written.
bool WriteFlowMeterRecord(BinaryWriter& file, int32_t index, const QString& version);

// ---- Readings ----

// Grows the readings to `n` (new ones empty); when there are already `n` or
// more, trims the empty readings at the end instead.
void ResizeFlowMeterPoints(FlowMeterGaugeRecord& record, int32_t n);
// The reading whose date equals `date` exactly, or -1 (readings are expected
// in date order).
int32_t FindFlowMeterPointAtDate(double date, int32_t index);
// The reading's date; NoDate when out of range or the readings cannot be read.
double GetFlowMeterPointDate(int32_t index, int32_t reading);
// Earliest and latest reading date; both NoDate when none is dated.
void GetFlowMeterDataTerm(int32_t index, double& first, double& last);

// ---- Entry windows ----

// What the pool needs of the entry window, which lives above this library.
// Without them, no window is opened and none is found.
struct FlowMeterWindowHooks {
    // Makes the entry window of the named flow meter for pool slot `slot`.
    std::function<QWidget*(const QString& name, int32_t slot)> Create;
    // The name of the flow meter a window shows.
    std::function<QString(const QWidget& window)> InfoName;
};
inline FlowMeterWindowHooks WindowHooks;

// A free slot of the pool (1 upwards), now in use; the pool grows by one when
// every slot is taken.
int32_t AllocFlowMeterWindow();
// The window in `slot` has closed.
void FreeFlowMeterWindow(int32_t slot);
// The slot of the open window showing that flow meter, or -1.
int32_t FindFlowMeterWindow(const QString& name);
// Brings the flow meter's window to the front, or opens one.
void OpenFlowMeterWindow(int32_t index);

} // namespace FlowMeterModule
