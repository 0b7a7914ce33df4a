#pragma once

#include "instruments/pipestrain/DistGaugeRecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class BinaryReader;
class BinaryWriter;
class QWidget;

// The pipe strain gauges of the open site: the table (DistGauges, parallel to
// OpenGenba's pipe strain gauge names), lookups with loading on demand, survey
// dates, the depth rows of a survey, the modified marking, the data-file body
// and the entry-window pool. Indexes are 0-based positions in DistGauges, survey
// indexes 0-based positions in Surveys; -1 means none.
namespace DistModule {

// ---- The gauges of the site ----

// Appends a cleared gauge named `name` to the table and the name list; its
// index. Uniqueness is the caller's business (CheckDistNameUnique).
int32_t NewDistGauge(const QString& name);
// Removes the gauge (read first), its borehole water level when it keeps one,
// and closes its entry window. False, with nothing removed, when there is no
// such gauge or its data cannot be read.
bool RemoveDistGauge(const QString& name);
// Removes the record and name at `index`; later ones move down.
void RemoveDistRow(int32_t index);
// The first gauge of exactly that name, -1 when none. With `load` a gauge
// registered for loading on demand is read first, and -1 answers when that fails.
int32_t FindDistGauge(const QString& name, bool load);
// True, after the warning, when a gauge at another index than `index` has the
// name in any letter case.
bool CheckDistNameUnique(const QString& name, int32_t index);
// A copy with its own surveys; the depth-option table is shared.
void CopyDistRecord(DistGaugeRecord& destination, const DistGaugeRecord& source);
// Resets the record; InputInterval and the data-sheet settings stay.
void ClearDistRecord(DistGaugeRecord& record);
// Gives the record a new table of the default depth options.
void SetDefaultDepthOptions(DistGaugeRecord& record);
// The gauge's data changed: unsaved, changed since its window opened, its
// correlation figures recalculate and the site is changed.
void MarkDistModified(DistGaugeRecord& record);

// ---- Survey dates ----

// The date of survey i; NoDate when there is none. Never loads.
double GetSurveyDateInRecord(const DistGaugeRecord& record, int32_t i);
// The same for a gauge, read on demand first (NoDate when that fails).
double GetSurveyDate(int32_t index, int32_t i);
// The date of survey i as text: "yyyy/mm/dd" with `fixedFormat`, else in the
// site's date format; " hh:nn" follows for a gauge timed by hour or minute.
// Empty when there is no such survey or it has no date.
QString GetSurveyDateText(int32_t index, int32_t i, bool fixedFormat);
// The survey dated exactly `date`; -1 when none or for NoDate. Never loads.
int32_t FindSurveyAtDateInRecord(double date, const DistGaugeRecord& record);
// The same for a gauge, read on demand first (-1 when that fails).
int32_t FindSurveyAtDate(double date, int32_t index);
// The last survey on or before `date` (`before`) or the first on or after it,
// within 1E-8 day; -1 when none.
int32_t FindNearestSurvey(int32_t index, double date, bool before);
// True when a survey has the date; with `warn` the user is told first.
bool CheckSurveyDateUniqueInRecord(double date, const DistGaugeRecord& record, bool warn);
bool CheckSurveyDateUnique(double date, int32_t index, bool warn);
// Appends a cleared survey of that date, makes it current and moves it into
// date order (after a survey of the same date). No check and no marking.
void AddSurveyInRecord(double date, DistGaugeRecord& record);
void AddSurvey(double date, int32_t index);
// Moves the last survey back into ascending date order.
void SortLastSurvey(DistGaugeRecord& record);
// Deletes the current survey (the one dated CurrentDate), asking first when
// it has rows, and marks the gauge modified. True when it was deleted.
bool DeleteSurvey(int32_t index);
// The earliest and latest survey dates; both NoDate when there are none.
void GetDistDataTerm(int32_t index, double& first, double& last);

// ---- The rows of a survey ----

void ClearDistSurvey(DistSurvey& survey);
void CopyDistSurvey(DistSurvey& destination, const DistSurvey& source);
// Gives the five arrays n + 1 values; with `preserve` the values there stay,
// otherwise all become missing. RowCount becomes n (0 to 32767).
void SizeSurveyRows(DistSurvey& survey, int32_t n, bool preserve);
// Grows the survey to n rows (new cells missing) or, when n is not more than
// its rows, trims its trailing rows that are missing in every column. The new
// row count.
int16_t ResizeSurveyRows(DistSurvey& survey, int32_t n);
// Stores one value typed into an entry grid: row from 1; column 1 Depth,
// 2 XN, 3 XR, 4 YN, 5 YR. A missing value for a row beyond the rows changes
// nothing; clearing a value trims the empty rows at the end.
void SetSurveyCell(DistSurvey& survey, int32_t row, int32_t column, double value);
// The row of survey i whose depth lies within 0.005 m; -1 when none. Never loads.
int32_t FindDepthRow(double depth, int32_t index, int32_t i);
// Copies the depth column of `source` into `destination` (growing it as needed).
void CopyDepthColumn(const DistSurvey& source, DistSurvey& destination);
// Copies rows 0 to m of `source` (m the smaller row count) into `destination`,
// then blanks the X pair of those rows for side 1 or the Y pair for side 2.
void CopySurveyRowsFrom(DistSurvey& destination, const DistSurvey& source, int32_t side);
// Merges rows of (nearly) equal depth and sorts the rows by depth; rows
// without depth are dropped.
void MergeDepthRows(DistSurvey& survey);
// The distinct present depths of all rows of all surveys, in the order first
// met (exact equality). `depths` then holds exactly those (no spare); it is
// left alone when there is none. The count.
int32_t GetDistinctDepths(const DistGaugeRecord& record, std::vector<double>& depths);

// ---- The data-file body ----

// Reads a gauge body positioned after the file header. With loading on
// demand and a path, only the header, memo and survey count are read. False
// on any read error; the record is then left as it was.
bool ReadDistRecord(BinaryReader& file, DistGaugeRecord& record, const QString& version, const QString& path);
// Writes the body of gauge `index` in the layout of `version` and clears its
// unsaved flag. False, with nothing marked saved, when the gauge is not in
// memory or the layout cannot hold it (the bytes written so far must then be
// discarded).
bool WriteDistRecord(BinaryWriter& file, int32_t index, const QString& version);
// Reads the surveys of a gauge registered for loading on demand; true when
// they are in memory afterwards (also when there was nothing to read). The
// gauge keeps its registered name. No message.
bool EnsureDistLoaded(int32_t index);

// ---- Entry windows ----

// The entry windows keep their gauge's name in the property "InfoName" and
// their slot number in "Tag".
// A free slot (from 1), marked in use.
int32_t AllocDistWindow();
// The slot of the open window of that gauge, -1 when none.
int32_t FindDistWindow(const QString& name);
// Shows the gauge's entry window, or brings it to the front.
void OpenDistWindow(int32_t index);
// The window in `slot` closed; the slot is free again.
void FreeDistWindow(int32_t slot);

// Makes the entry window of a gauge (parentless, not yet shown); set by the
// application. Without it no window opens.
inline std::function<QWidget*(const QString& name)> CreateDistWindowHook;

} // namespace DistModule
