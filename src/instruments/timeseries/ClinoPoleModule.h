#pragma once

#include "instruments/timeseries/ClinoPoleGaugeRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

class BinaryReader;
class BinaryWriter;

// The clinopoles of the open site: the table parallel to OpenGenba's clinopole
// list, the "<name>.cln" data file, loading on demand, searches, the derived
// composite tilt, elapsed hours and angular velocity, the logger-file import
// and the pool of entry windows. Operations behave as their anchor-load twins.
namespace ClinoPoleModule {

// The version from which the files hold the reference dates.
inline constexpr char RefDatesVersion[] = "6.90.011";

std::vector<ClinoPoleGaugeRecord>& Gauges();

// ---- Readings and records ----

void ClearClinoPoleObservationPoint(ClinoPoleObservationPoint& reading);
// Also gives the record a new empty reference-date list.
void ClearClinoPoleRecord(ClinoPoleGaugeRecord& record);
// A full copy; the reference-date list is shared with the source.
void CopyClinoPoleRecord(ClinoPoleGaugeRecord& destination, const ClinoPoleGaugeRecord& source);
void MarkClinoPoleModified(ClinoPoleGaugeRecord& record);
void ResizeClinoPolePoints(ClinoPoleGaugeRecord& record, int32_t n);

// ---- The table ----

int32_t NewClinoPoleGauge(const QString& name);
// False (nothing removed) when absent or its file cannot be read.
bool RemoveClinoPoleGauge(const QString& name);
void RemoveClinoPoleRow(int32_t index);
bool CheckClinoPoleNameUnique(const QString& name, int32_t ownIndex);
int32_t FindClinoPoleGauge(const QString& name, bool load);
bool EnsureClinoPoleLoaded(int32_t index);

// ---- Dates ----

int32_t FindClinoPolePointAtDate(double date, int32_t index);
double GetClinoPolePointDate(int32_t index, int32_t position);
void GetClinoPoleDataTerm(int32_t index, double& first, double& last);
// The reading's date in the site's date format, with "hh:nn" after a blank for
// an hourly or finer interval; empty when there is none.
QString FormatClinoPolePointDate(int32_t index, int32_t position);
// The nearest reading at or after (forward) or at or before (backward) the
// date, within 1E-8 day; -1 when none.
int32_t FindClinoPolePointNearDate(int32_t index, double date, bool backward);

// ---- Derived values (elapsed hours and composite first, then the velocity) ----

void CalcClinoPoleElapsedHours(int32_t index);
void CalcClinoPoleComposite(int32_t index);
void CalcClinoPoleAngularVelocity(int32_t index);

// ---- Logger file ----

struct ClinoPoleCsvRow {
    double date = NoDate;
    double X = MissingValue;
    double Y = MissingValue;
    double Temperature = MissingValue;
};
// The data rows of a logger's comma-separated file (first line a heading): their
// number with two or more rows, 0 (no rows) with fewer, -1 (no rows) on any error.
int32_t ImportClinoPoleCsv(const QString& path, std::vector<ClinoPoleCsvRow>& rows);

// ---- The data file ----

bool ReadClinoPoleRecord(BinaryReader& file, ClinoPoleGaugeRecord& record, const QString& version,
                         const QString& path);
bool WriteClinoPoleRecord(BinaryWriter& file, int32_t index, const QString& version);

// ---- Entry windows ----

int32_t AllocClinoPoleWindow();
int32_t FindClinoPoleWindow(const QString& name);
void OpenClinoPoleWindow(int32_t index);

} // namespace ClinoPoleModule
