#pragma once

#include "instruments/multilayer/StratumGaugeRecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class BinaryReader;
class BinaryWriter;
class QWidget;

// The multi-layer movement gauges of the open site: their records, the body of
// their data files, loading on demand, the lookups of gauges, survey dates and
// depth rows, the editing of surveys and the pool of entry windows. A gauge is
// addressed by its index in StratumRecords (-1: none), a survey by its index in
// the gauge's Surveys, a row by its index in the survey's arrays; an index
// holds only until the next removal or reordering.
namespace StratumModule {

// Index-parallel to OpenGenba.NameList[KindStratum], plus one cleared spare
// record behind the last gauge.
inline std::vector<StratumGaugeRecord> StratumRecords;

// ---- Records and surveys ----

void ClearStratumSurvey(StratumSurvey& survey);
void ClearStratumRecord(StratumGaugeRecord& record);
// Deep copies: nothing is shared between the two afterwards.
void CopyStratumRecord(StratumGaugeRecord& destination, const StratumGaugeRecord& source);
void CopyStratumSurvey(StratumSurvey& destination, const StratumSurvey& source);
// Sets Unsaved and Changed, flags the correlation figures using the gauge for
// recalculation and marks the open site changed.
void MarkStratumModified(StratumGaugeRecord& record);

// ---- Gauges ----

// The table becomes `count` cleared records and the spare (the names are the
// site's business).
void ResizeStratumTable(int32_t count);
// Empties the table.
void ClearStratumTable();

// Appends a gauge of that name (not checked) to the name list and the table;
// answers its index.
int32_t NewStratumGauge(const QString& name);
// Removes record and name at the index; later ones move down. The paired
// water level and entry windows are not touched.
void RemoveStratumRow(int32_t index);
// Removes the gauge (read first when it waits on disk), its paired water-level
// gauge and its entry window. False, nothing removed, when the name is unknown
// or the gauge's data file cannot be read.
bool RemoveStratumGauge(const QString& name);
// True, after the warning, when a gauge other than the one at `skip` (-1: none
// skipped) has the name in any letter case.
bool CheckStratumNameUnique(const QString& name, int32_t skip);
// The index of the gauge whose name is exactly `name`, or -1. With `load` a
// gauge waiting on disk is read first (-1 when that fails).
int32_t FindStratumGauge(const QString& name, bool load);

// ---- The data-file body (the file positioned after its 53-byte header) ----

// Reads one body in the layout of `version` into the record. With a
// non-empty `path` and loading on demand it stops after the survey count and
// remembers the path. False, the record untouched, on a damaged body.
bool ReadStratumRecord(BinaryReader& file, StratumGaugeRecord& record, const QString& version,
                       const QString& path);
// Appends the body of the gauge at `index` in the layout of `version` and
// clears its Unsaved flag. False, nothing appended, when the gauge is not
// loaded or cannot be stored in that layout.
bool WriteStratumRecord(BinaryWriter& file, int32_t index, const QString& version);
// Reads the surveys of a gauge waiting on disk. True when they are in memory
// or the gauge has no data file; false when the file could not be read (the
// gauge then stays as it was, waiting).
bool EnsureStratumLoaded(int32_t index);

// ---- Survey dates and rows ----

// The survey's date; NoDate for an index out of range or a gauge that cannot be read.
double GetSurveyDate(int32_t gauge, int32_t survey);
// The survey's date in the open site's date format; "" when there is none.
QString GetSurveyDateText(int32_t gauge, int32_t survey);
// The survey whose date equals `date` exactly, or -1.
int32_t FindSurveyAtDate(double date, int32_t gauge);
// The last survey on or before `date` (`onOrBefore`) or the first on or after
// it, within 1E-8 day; -1 when none.
int32_t FindNearestSurvey(int32_t gauge, double date, bool onOrBefore);
// The first row of the survey whose depth equals `depth` exactly, or -1. Does
// not read a gauge waiting on disk.
int32_t FindDepthRow(double depth, int32_t gauge, int32_t survey);
// True when the gauge already has a survey of exactly that date (with `warn`,
// after telling the user so).
bool CheckSurveyDateUnique(double date, int32_t gauge, bool warn);
// Adds a survey of that date in date order (after any of the same date) and
// makes it current; its place, -1 when none was added. Neither checks the
// date nor marks the gauge modified.
int32_t AddSurvey(double date, int32_t gauge);
// The surveys of many dates, one date after another, each found or else
// added: the place FindSurveyAtDate answers, or where none is found, the one
// it answers after AddSurvey. While the gauge's dates stand strictly
// ascending (so that the search finds every date held) each date costs one
// halving; the caller changes no survey's date or place between the dates.
class SurveyPlaces {
public:
    explicit SurveyPlaces(int32_t gauge);
    int32_t FindOrAdd(double date);

private:
    int32_t gauge_;
    bool ascending_ = false;
};
// Moves the last survey back into date order.
void SortLastSurvey(StratumGaugeRecord& record);
// Deletes the gauge's current survey, asking first when it holds rows. False
// when there is none or the user cancels.
bool DeleteSurvey(double date, int32_t gauge);
// Stores a grid cell: 1-based row, column 1 depth or 2 value. Rows grow to
// take a value; a cleared cell cuts the trailing empty rows.
void SetStratumCell(StratumSurvey& survey, int32_t row, int16_t column, double value);
// Grows the rows to `n` (new cells missing) or, when the survey already has
// `n` or more, cuts the trailing empty rows.
void ResizeSurveyRows(StratumSurvey& survey, int32_t n);
// The destination takes the source's depths (its values stay).
void CopyDepthColumn(const StratumSurvey& source, StratumSurvey& destination);
// The earliest and latest survey dates; both NoDate when there is none.
void GetStratumDataTerm(int32_t gauge, double& first, double& last);
// Every depth the loaded gauge holds, in the order first met: depths 0 .. k-1
// and one unused element behind them. Answers k.
int32_t GetDistinctDepths(const StratumGaugeRecord& record, std::vector<double>& depths);

// ---- Entry windows ----

// What the pool needs of the entry window, which lives above this library.
// Without them, no window is opened and none is found.
struct StratumWindowHooks {
    // Makes the entry window of the named gauge for pool slot `slot`.
    std::function<QWidget*(const QString& name, int32_t slot)> Create;
    // The name of the gauge a window shows.
    std::function<QString(const QWidget& window)> InfoName;
};
inline StratumWindowHooks WindowHooks;

// A free slot of the pool (1 upwards), now in use; the pool grows by one when
// every slot is taken.
int32_t AllocStratumWindow();
// The window in `slot` has closed.
void FreeStratumWindow(int32_t slot);
// The slot of the open window showing that gauge, or -1.
int32_t FindStratumWindow(const QString& name);
// Brings the gauge's window to the front, or opens one.
void OpenStratumWindow(int32_t index);

} // namespace StratumModule
