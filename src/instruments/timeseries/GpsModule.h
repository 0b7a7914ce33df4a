#pragma once

#include "instruments/timeseries/GpsGaugeRecord.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The GPS survey points of the open site (kind 12), as TiltModule keeps the
// tiltmeters: X, Y and Z per reading, dates compared exactly, the ".gps" file
// body (one layout for every version); and the values the GPS charts and
// trajectories derive from the readings.
namespace GpsModule {

void ClearGpsObservationPoint(GpsObservationPoint& point);
void ClearGpsRecord(GpsGaugeRecord& record);
void CopyGpsRecord(GpsGaugeRecord& dest, const GpsGaugeRecord& src);

int32_t NewGpsGauge(const QString& name);
void RemoveGpsRow(int32_t index);
bool RemoveGpsGauge(const QString& name);
bool CheckGpsNameUnique(const QString& name, int32_t index);
void MarkGpsModified(GpsGaugeRecord& record);

int32_t FindGpsGauge(const QString& name, bool load);
bool EnsureGpsLoaded(int32_t index);

void ResizeGpsPoints(GpsGaugeRecord& record, int32_t n);
// One grid cell: columns 1 to 6 the date, 7 X, 8 Y, 9 Z, 10 the comment.
void SetGpsCell(GpsGaugeRecord& record, int32_t row, int32_t col, const QVariant& value);
double GetGpsPointDate(int32_t index, int32_t i);
QString FormatGpsPointDate(int32_t index, int32_t i);
int32_t FindGpsPointAtDate(double date, int32_t index);
int32_t FindGpsPointNearDate(int32_t index, double date, bool backward);
void GetGpsDataTerm(int32_t index, double& first, double& last);

int32_t AllocGpsWindow();
int32_t FindGpsWindow(const QString& name);
void OpenGpsWindow(int32_t index);

bool ReadGpsRecord(BinaryReader& file, GpsGaugeRecord& record, const QString& version, const QString& path);
bool WriteGpsRecord(BinaryWriter& file, int32_t index, const QString& version);

// ---- Derived values ----

// "平面X", "平面Y", "標高Z", "水平合成(XY)", "合成(YZ)", "合成(XZ)", "全合成(XYZ)"
// for codes 0 to 6; empty for any other code.
QString GetGpsComponentName(int32_t code);
// The root of the sum of squares; MissingValue when an operand is missing.
double CalcGpsComposite2(double a, double b);
double CalcGpsComposite3(double a, double b, double c);
// The coordinates a trajectory plane takes from a reading: 0 (X, Y), 1 (Z, Y),
// 2 (X, Z); any other plane leaves both unchanged.
void GetGpsPlanePair(int32_t plane, const GpsObservationPoint& reading, double& first, double& second);
// The members of a reading that GetGpsPlanePair takes for the plane, so that a
// loop over many readings chooses them once; both null for any other plane.
struct GpsPlaneMembers {
    double GpsObservationPoint::*first = nullptr;
    double GpsObservationPoint::*second = nullptr;
};
GpsPlaneMembers GetGpsPlaneMembers(int32_t plane);
// The first reading in array order dated at or after `date`; -1 when none.
// Reads the readings as they are: the caller loads the point first.
int32_t FindGpsPointFrom(int32_t index, double date);
// The coordinates at or after `date` (the first reading for a date near
// NoDate); false, with all three 0, when there is none or one is missing.
bool GetGpsXyzAtDate(int32_t index, double date, double& x, double& y, double& z);

} // namespace GpsModule
