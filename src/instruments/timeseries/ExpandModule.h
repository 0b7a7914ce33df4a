#pragma once

#include "instruments/timeseries/ExpandGaugeRecord.h"

#include <QString>
#include <QVariant>

#include <cstdint>

class BinaryReader;
class BinaryWriter;

// The ground extensometers of the open site (kind 5), as TiltModule keeps the
// tiltmeters: one value per reading, no coefficient, the ".exp" file body.
namespace ExpandModule {

void ClearExpandRecord(ExpandGaugeRecord& record);
void CopyExpandRecord(ExpandGaugeRecord& dest, const ExpandGaugeRecord& src);

int32_t NewExpandGauge(const QString& name);
void RemoveExpandRow(int32_t index);
bool RemoveExpandGauge(const QString& name);
bool CheckExpandNameUnique(const QString& name, int32_t index);
void MarkExpandModified(ExpandGaugeRecord& record);

int32_t FindExpandGauge(const QString& name, bool load);
bool EnsureExpandLoaded(int32_t index);

void ResizeExpandPoints(ExpandGaugeRecord& record, int32_t n);
// One grid cell: columns 1 to 5 the date, 6 the value, 7 the comment.
void SetExpandCell(ExpandGaugeRecord& record, int32_t row, int32_t col, const QVariant& value);
double GetExpandPointDate(int32_t index, int32_t i);
int32_t FindExpandPointAtDate(double date, int32_t index);
void GetExpandDataTerm(int32_t index, double& first, double& last);

int32_t AllocExpandWindow();
int32_t FindExpandWindow(const QString& name);
void OpenExpandWindow(int32_t index);

bool ReadExpandRecord(BinaryReader& file, ExpandGaugeRecord& record, const QString& version, const QString& path);
bool WriteExpandRecord(BinaryWriter& file, int32_t index, const QString& version);

} // namespace ExpandModule
