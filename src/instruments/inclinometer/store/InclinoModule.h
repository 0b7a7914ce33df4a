#pragma once

#include "instruments/inclinometer/store/InclinoGaugeRecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class BinaryReader;
class BinaryWriter;
class QWidget;

// The borehole inclinometers of the open site: records parallel to the
// inclinometer name list of OpenGenba, lookups by name, date and depth, the
// survey and row operations, the data-file body with loading on demand, and
// the entry-window pool. Indexes are 0-based positions in InclinoRecords
// (instruments) and Surveys (surveys); -1 means none, NoDate an absent date.
namespace InclinoModule {

// Surveys match a depth closer than this, in metres.
inline constexpr double DepthTolerance = 0.005;

// ---- Records ----

void ClearInclinoSurvey(InclinoSurvey& survey);
// Empties the record and gives it new correction settings; InputInterval stays.
void ClearInclinoRecord(InclinoGaugeRecord& record);
// The record was edited: unsaved and changed, the figures that use it
// recalculate and the site is changed.
void MarkInclinoModified(InclinoGaugeRecord& record);
// A deep copy; the copy gets its own clone of the correction settings.
void CopyInclinoRecord(InclinoGaugeRecord& destination, const InclinoGaugeRecord& source);
void CopyInclinoSurvey(InclinoSurvey& destination, const InclinoSurvey& source);

// ---- The instruments of the site ----

// Appends a cleared instrument; uniqueness is the caller's business. Its index.
int32_t NewInclinoGauge(const QString& name);
// Removes the record and name at that position; later ones move down.
void RemoveInclinoRow(int32_t index);
// Removes the instrument (read first), its paired water-level gauge and its
// entry window. False, with nothing removed, when there is no such instrument
// or its file cannot be read.
bool RemoveInclinoGauge(const QString& name);
// True, after the warning, when an instrument other than `skip` has the name
// in any letter case.
bool CheckInclinoNameUnique(const QString& name, int32_t skip);
// The instrument of exactly that name, -1 when none. With `load` an instrument
// registered for loading on demand is read first, and -1 answers when that fails.
int32_t FindInclinoGauge(const QString& name, bool load);

// ---- Survey dates ----

// The survey's date; NoDate when an index is out of range or, with loading on
// demand, the instrument cannot be read.
double GetSurveyDate(int32_t index, int32_t surveyIndex);
// The survey's date without loading; NoDate when the survey is not in memory.
double GetSurveyDateDirect(int32_t index, int32_t surveyIndex);
// "yyyy/mm/dd" (`fixedFormat`) or the site's date format, with " hh:nn" for an
// instrument entered by hour, minute or second; empty when there is no date.
QString GetSurveyDateText(int32_t index, int32_t surveyIndex, bool fixedFormat);
// The survey of exactly that date, -1 when none.
int32_t FindSurveyAtDate(double date, int32_t index);
// The last survey on or before the date (`onOrBefore`) or the first on or after
// it, within 1E-8 day; -1 when none.
int32_t FindNearestSurvey(int32_t index, double date, bool onOrBefore);
// Whether a survey has exactly that date; warns first when `warn`.
bool CheckSurveyDateUnique(double date, int32_t index, bool warn);
// The earliest and latest survey dates; both NoDate when there is none.
void GetInclinoDataTerm(int32_t index, double& first, double& last);

// ---- Surveys and rows ----

// Appends a cleared survey of that date, makes it current and moves it into
// date order (after surveys of the same date). Its position, -1 when the
// instrument is not in memory. Marks nothing changed.
int32_t AddSurvey(double date, int32_t index);
// Deletes the current survey, asking first when it holds rows, and marks the
// record modified. False when there is no current survey or the user declines.
bool DeleteSurvey(double date, int32_t index);
// Moves the last survey back into date order.
void SortLastSurvey(InclinoGaugeRecord& record);
// Grows the rows to n (new cells missing), or trims the trailing empty rows.
void ResizeSurveyRows(InclinoSurvey& survey, int32_t n);
// Copies the depth column of `source` into `destination`; its readings stay.
void CopyDepthColumn(const InclinoSurvey& source, InclinoSurvey& destination);
// The first row whose depth is within DepthTolerance; -1 when none.
int32_t FindDepthRow(double depth, int32_t index, int32_t surveyIndex);
// The distinct depths of all surveys in first-seen order, written from
// position 0 of `list` (grown when needed). Their number.
int32_t GetDistinctDepths(const InclinoGaugeRecord& record, std::vector<double>& list);
// The distinct depths of all surveys on the 0.01 m grid, ascending; `list`
// becomes exactly those. Their number; 0 leaves the list as it was.
int32_t GetSortedDepths(int32_t index, std::vector<double>& list);

// ---- The data file body ----

// Reads a record body positioned after the file header. With loading on
// demand and a path, only the head, memo, casing-tilt flag and survey count
// are read and the record is registered. False on any read error; the record
// is then left as it was.
bool ReadInclinoRecord(BinaryReader& file, InclinoGaugeRecord& record, const QString& version, const QString& path);
// Writes the body of record `index` in the layout of `version` and clears its
// unsaved flag. False, with nothing written and nothing marked saved, when the
// record is not in memory or cannot be held by that layout.
bool WriteInclinoRecord(BinaryWriter& file, int32_t index, const QString& version);
// Reads the surveys of an instrument registered for loading on demand; true
// when they are in memory afterwards (also when there was nothing to read).
// On failure the record stays registered under its name and is tried again.
bool EnsureInclinoLoaded(int32_t index);

// ---- Entry windows ----

// The entry windows keep their instrument's name in the property "InfoName"
// and their slot number in "Tag". A free slot (from 1), marked in use.
int32_t AllocInclinoWindow();
// The slot of the open window of that instrument, -1 when none.
int32_t FindInclinoWindow(const QString& name);
// Shows the instrument's entry window, or brings it to the front.
void OpenInclinoWindow(int32_t index);
// The window in `slot` closed; the slot is free again.
void FreeInclinoWindow(int32_t slot);

// Makes the entry window of an instrument (parentless, not yet shown); set by
// the application. Without it no window opens.
inline std::function<QWidget*(const QString& name)> CreateInclinoWindowHook;

} // namespace InclinoModule
