#pragma once

#include "instruments/timeseries/AnchorLdmGaugeRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

class BinaryReader;
class BinaryWriter;

// The anchor load meters of the open site: a table of records parallel to
// OpenGenba's anchor-load name list, the "<name>.anw" data file, loading on
// demand, searches by name and by date, and the pool of entry windows.
namespace AnchorLdmModule {

// The version from which the files hold the anchor design-data and reference-load blocks.
inline constexpr char BlocksVersion[] = "6.90.009";

// The table: position i belongs to OpenGenba.NameList[KindAnchorLdm][i].
std::vector<AnchorLdmGaugeRecord>& Gauges();

// ---- Readings and records ----

// The empty reading: no date, missing value, no remark. Every single-value
// series clears its readings with this one routine.
void ClearObservationPoint(ObservationPoint& reading);
void ClearAnchorLdmRecord(AnchorLdmGaugeRecord& record);
void ClearAnchorSpec(AnchorSpec& block);
void ClearAnchorReferenceLoads(AnchorReferenceLoads& block);
void CopyAnchorLdmRecord(AnchorLdmGaugeRecord& destination, const AnchorLdmGaugeRecord& source);

// Flags the record for the next save and as changed since its window opened,
// tells the figures that sample it (InstrumentHooks::SetRecalcNeedByKeiki)
// and marks the site changed.
void MarkAnchorLdmModified(AnchorLdmGaugeRecord& record);

// Grows the readings to `n` (new positions empty) when n exceeds the count;
// otherwise trims trailing blank readings, keeping one empty spare position.
void ResizeAnchorLdmPoints(AnchorLdmGaugeRecord& record, int32_t n);

// ---- The table ----

// Appends an empty instrument of that name; its index, -1 when the site
// holds the most it can.
int32_t NewAnchorLdmGauge(const QString& name);
// Removes the instrument, loading it first, and closes its entry window. False
// (nothing removed) when it is absent or its file cannot be read.
bool RemoveAnchorLdmGauge(const QString& name);
// Removes position `index` from the table and the name list.
void RemoveAnchorLdmRow(int32_t index);
// True, after a warning, when another instrument than `ownIndex` has the name
// in any letter case.
bool CheckAnchorLdmNameUnique(const QString& name, int32_t ownIndex);
// The index of the instrument of exactly that name, -1 when none; with `load`
// a record kept on disk is read first (-1 when that fails).
int32_t FindAnchorLdmGauge(const QString& name, bool load);
// Reads the rest of a record kept for loading on demand; true when whole afterwards.
bool EnsureAnchorLdmLoaded(int32_t index);

// ---- Dates ----

// The position of the reading dated exactly `date`, -1 when none.
int32_t FindAnchorLdmPointAtDate(double date, int32_t index);
// NoDate for a bad index or position or an unreadable record.
double GetAnchorLdmPointDate(int32_t index, int32_t position);
// Earliest and latest reading dates; both NoDate when there is none.
void GetAnchorLdmDataTerm(int32_t index, double& first, double& last);

// ---- The data file ----

// Reads the record body after the file header. With a path and loading on
// demand on, only the header, the data path and the count are read. False on
// any damage; the record is then left as it was.
bool ReadAnchorLdmRecord(BinaryReader& file, AnchorLdmGaugeRecord& record, const QString& version,
                         const QString& path);
// Writes the body of the record at `index` in the layout of `version` and
// clears its needs-save flag. False, with nothing written and the flag kept,
// when the record cannot be written (unreadable on-demand file, a text too long).
bool WriteAnchorLdmRecord(BinaryWriter& file, int32_t index, const QString& version);
void ReadAnchorSpec(BinaryReader& file, AnchorSpec& block, const QString& version);
void WriteAnchorSpec(BinaryWriter& file, const AnchorSpec& block, const QString& version);
void ReadAnchorReferenceLoads(BinaryReader& file, AnchorReferenceLoads& block, const QString& version);
void WriteAnchorReferenceLoads(BinaryWriter& file, const AnchorReferenceLoads& block, const QString& version);

// ---- Entry windows ----

// The windows are made through GaugeSeriesHooks::CreateEntryWindow; without it
// no window opens.
// A free pool position (1-based), now taken; the pool grows when none is free.
int32_t AllocAnchorLdmWindow();
// The pool position whose window shows that instrument, -1 when none.
int32_t FindAnchorLdmWindow(const QString& name);
// Opens an entry window on the instrument or brings its open one to the front.
void OpenAnchorLdmWindow(int32_t index);

} // namespace AnchorLdmModule
