#pragma once

#include "instruments/timeseries/GpsGaugeRecord.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The GPS survey points of the open site (kind 12), as TiltModule keeps the
// tiltmeters: X, Y and Z per reading, dates compared exactly, the ".gps" file
// body (one layout for every version).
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

} // namespace GpsModule
