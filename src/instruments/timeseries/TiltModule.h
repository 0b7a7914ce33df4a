#pragma once

#include "instruments/timeseries/TiltGaugeRecord.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The ground tiltmeters of the open site (kind 4): records, lookups with
// loading on demand, searches by date, single-cell storage from the entry
// grid, the entry-window pool and the ".tlt" file body. Indexes are positions
// in TiltGauges; -1 means none.
namespace TiltModule {

void ClearTiltObservationPoint(TiltObservationPoint& point);
// Empties a record; the data-sheet settings stay as they are.
void ClearTiltRecord(TiltGaugeRecord& record);
void CopyTiltRecord(TiltGaugeRecord& dest, const TiltGaugeRecord& src);

// Appends an empty tiltmeter named `name` (not checked here) to the table and
// OpenGenba's list; its index, -1 when the site holds the most it can.
int32_t NewTiltGauge(const QString& name);
void RemoveTiltRow(int32_t index);
// Removes the tiltmeter (read first when kept on demand) and unloads its
// window. False when there is no such tiltmeter or its file cannot be read;
// nothing is removed then.
bool RemoveTiltGauge(const QString& name);
// True, after the warning, when a record other than `index` has the name in any letter case.
bool CheckTiltNameUnique(const QString& name, int32_t index);
void MarkTiltModified(TiltGaugeRecord& record);

// The first record of exactly that name; with `load` its readings are read
// first when kept on demand (-1 when that fails).
int32_t FindTiltGauge(const QString& name, bool load);
bool EnsureTiltLoaded(int32_t index);

void ResizeTiltPoints(TiltGaugeRecord& record, int32_t n);
// One grid cell: columns 1 to 5 the date (a date in `value`), 6 N-S, 7 E-W (numbers), 8 the comment.
void SetTiltCell(TiltGaugeRecord& record, int32_t row, int32_t col, const QVariant& value);
double GetTiltPointDate(int32_t index, int32_t i);
QString FormatTiltPointDate(int32_t index, int32_t i);
int32_t FindTiltPointAtDate(double date, int32_t index);
int32_t FindTiltPointNearDate(int32_t index, double date, bool backward);
void GetTiltDataTerm(int32_t index, double& first, double& last);

int32_t AllocTiltWindow();
int32_t FindTiltWindow(const QString& name);
void OpenTiltWindow(int32_t index);

// The body after the data-file header, in the layout of `version`. `path` is
// the file's path from the site load (the record may then be kept on demand)
// or empty for a full read. False on a damaged body; the record is unchanged.
bool ReadTiltRecord(BinaryReader& file, TiltGaugeRecord& record, const QString& version, const QString& path);
// False when the record cannot be written in that layout; what was written is then to be discarded.
bool WriteTiltRecord(BinaryWriter& file, int32_t index, const QString& version);

} // namespace TiltModule
