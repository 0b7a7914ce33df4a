#pragma once

#include "instruments/weather/WeatherGaugeRecord.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <vector>

class BinaryReader;
class BinaryWriter;
class QWidget;

// The weather gauges of the open site. All four kinds live in one table, in
// blocks ordered rain, snow depth, snow melt, temperature; each block follows
// its kind's name list in OpenGenba (OpenGenba.WeatherBase gives a block's
// first slot). Indexes are positions in that table; -1 means none.
namespace WeatherModule {

inline std::vector<WeatherGaugeRecord> WeatherRecords;

// ---- Lookups and date queries ----

// The gauge named exactly `name`: within the block of `kind` (7 to 10), or the
// first of any kind for -1. With `load` a gauge registered for loading on
// demand is read now, and -1 is answered when that fails.
int32_t FindWeatherGauge(int kind, const QString& name, bool load);
// Reads a lazily registered gauge's readings; true when they are in memory
// afterwards. A failure leaves the gauge registered and unloaded.
bool EnsureWeatherLoaded(int32_t index);
// Date of reading i; NoDate for a bad index or a gauge that cannot be loaded.
double GetWeatherPointDate(int32_t index, int32_t i);
// The reading at `date` by the gauge's own date comparison (equal day numbers
// for daily gauges, equal to the second otherwise); -1 when none.
int32_t FindWeatherPointAtDate(double date, int32_t index);
// Earliest and latest reading date; NoDate for both when there is none.
void GetWeatherDataTerm(int32_t index, double& first, double& last);
void GetWeatherDataTermByName(int kind, const QString& name, double& first, double& last);

// ---- Editing ----

// Stores one entry-grid cell into reading row - 1: columns 1 to 5 the date
// (a day number, or a date text), 6 the value (a number or a number text),
// 7 the remark. An invalid variant or an empty text is the empty value.
void SetWeatherCell(WeatherGaugeRecord& record, int32_t row, int32_t column, const QVariant& value);
// Grows the readings to n, or (when not growing) drops trailing blank readings.
void ResizeWeatherPoints(WeatherGaugeRecord& record, int32_t n);
void ClearWeatherRecord(WeatherGaugeRecord& record);
void ClearObservationPoint(ObservationPoint& reading);
void CopyWeatherRecord(WeatherGaugeRecord& destination, const WeatherGaugeRecord& source);
// Flags the record unsaved and edited, asks the figures that use it to
// recalculate and marks the site changed.
void MarkWeatherModified(WeatherGaugeRecord& record);

// ---- Gauges of the site ----

// Adds a gauge with its kind's defaults at the end of its kind; the new
// index. Uniqueness of the name is the caller's check.
int32_t NewRainGauge(const QString& name);
int32_t NewSnowGauge(const QString& name);
int32_t NewMeltSnowGauge(const QString& name);
int32_t NewTempGauge(const QString& name);
// The same for a kind code 7 to 10; -1 for any other code.
int32_t NewGaugeOfKind(int kind, const QString& name);

// Removes the gauge of that kind and name (read first when it waits on disk)
// and unloads its entry window. False, with nothing removed, when the kind has
// no such gauge or its data file cannot be read.
bool RemoveRainGauge(const QString& name);
bool RemoveSnowGauge(const QString& name);
bool RemoveMeltSnowGauge(const QString& name);
bool RemoveTempGauge(const QString& name);
bool RemoveGaugeOfKind(int kind, const QString& name);

// Removes the record at index and its name from the kind's list; nothing when
// the index lies outside the kind's block.
void RemoveRainRow(int32_t index);
void RemoveSnowRow(int32_t index);
void RemoveMeltSnowRow(int32_t index);
void RemoveTempRow(int32_t index);
void RemoveRowOfKind(int kind, int32_t index);

// True, after the warning, when another gauge of the kind (not `index`) has
// the name in any letter case.
bool CheckWeatherNameUnique(int kind, const QString& name, int32_t index);

// ---- Data files ----

// Reads a record body (the reader after the 53-byte header). With a path and
// loading on demand only the header, memo and count are kept. False, the
// record possibly half filled, when the body is unreadable.
bool ReadWeatherRecord(BinaryReader& file, WeatherGaugeRecord& record, const QString& version,
                       const QString& path, const QString& signature);
// Writes the body of the record at index in the layout of `version` and
// clears its unsaved flag. Throws DataFileError, before the flag changes,
// when the record does not fit that layout.
void WriteWeatherRecord(BinaryWriter& file, int32_t index, const QString& version);

// ---- Entry windows ----

// A free weather entry-window slot (numbered from 1), marked in use.
int32_t AllocWeatherWindow();
// Shows the gauge's entry window or brings it to the front.
void OpenWeatherWindow(int32_t index);

// What the store calls in the parts built above it; each does nothing unset.
struct Hooks {
    // Shows (or raises) the entry window of the gauge at index.
    std::function<void(int32_t index)> OpenWindow;
    // Unloads the open entry window of that kind and name.
    std::function<void(int kind, const QString& name)> UnloadWindow;
    // The scatter and failure-prediction figures that use the gauge recalculate.
    std::function<void(int kind, const QString& name)> SetRecalcNeed;
};
inline Hooks WeatherHooks;

// Makes the entry window of the gauge of `kind` (7 to 10) and `name` for pool
// slot `slot` (parentless, not yet shown); set by the application. Without it
// no window opens.
inline std::function<QWidget*(int kind, const QString& name, int32_t slot)> CreateWeatherWindowHook;

} // namespace WeatherModule
