#pragma once

#include "instruments/timeseries/OtherGaugeRecord.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The other time series of the open site (kind 6), as TiltModule keeps the
// tiltmeters: one value per reading with its name and unit, dates compared
// exactly, the ".oth" file body.
namespace OtherModule {

void ClearOtherRecord(OtherGaugeRecord& record);
void CopyOtherRecord(OtherGaugeRecord& dest, const OtherGaugeRecord& src);

int32_t NewOtherGauge(const QString& name);
void RemoveOtherRow(int32_t index);
bool RemoveOtherGauge(const QString& name);
bool CheckOtherNameUnique(const QString& name, int32_t index);
void MarkOtherModified(OtherGaugeRecord& record);

int32_t FindOtherGauge(const QString& name, bool load);
bool EnsureOtherLoaded(int32_t index);

void ResizeOtherPoints(OtherGaugeRecord& record, int32_t n);
// One grid cell: columns 1 to 6 the date, 7 the value, 8 the comment.
void SetOtherCell(OtherGaugeRecord& record, int32_t row, int32_t col, const QVariant& value);
double GetOtherPointDate(int32_t index, int32_t i);
int32_t FindOtherPointAtDate(double date, int32_t index);
void GetOtherDataTerm(int32_t index, double& first, double& last);

int32_t AllocOtherWindow();
int32_t FindOtherWindow(const QString& name);
void OpenOtherWindow(int32_t index);

bool ReadOtherRecord(BinaryReader& file, OtherGaugeRecord& record, const QString& version, const QString& path);
// Before "5.90.000" the values are stored rounded to 3 decimals.
bool WriteOtherRecord(BinaryWriter& file, int32_t index, const QString& version);

} // namespace OtherModule
