#pragma once

#include "exchange/xml/XmlSheetFile.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
struct WaterGaugeRecord;

// The borehole water-level data sheet (test code "B1312"): its writer, its
// reader and the checks the save dialog runs.
namespace XMLWaterModule {

inline constexpr char RootName[] = "観測井による砂質_礫質地盤の地下水位測定データシート情報";

// The first missing item of the instrument page; empty when none is.
QString GetMissingWaterXmlItem();
QString ListWaterXmlForbiddenChars();
// Whether the gauge has a reading with both a date and a value.
bool HasWaterReadings(int32_t index);
// Whether reading `position` of the gauge goes into the sheet (the header's
// elevation set, the reading dated and valued).
bool IsWaterReadingWritable(int32_t index, int32_t position);

// The sheet of the gauge at CurXmlWater's index from the working copies,
// composed in memory; `progress` hears 0 to 100.
QByteArray ComposeWaterXmlSheet(const std::function<void(int)>& progress = {});
// Composes and writes the sheet whole at `path`, with its DTDs beside it.
XMLStandardModule::XmlSaveResult WriteWaterXmlSheet(const QString& path,
                                                    const std::function<void(int)>& progress = {});

// Reads the sheet into `gauge`: all or nothing. A new gauge takes every value
// without a question and counts its readings by the minute; an existing one is
// asked about each position value that differs. False, after the message,
// when the file is refused; `gauge` is then unchanged.
bool ReadWaterXml(const QString& path, WaterGaugeRecord& gauge, int32_t insertPosition, bool newGauge);
// ReadWaterXml on the site's gauge at `index`; a gauge that took the file is
// marked modified.
bool ReadWaterXmlForGauge(const QString& path, int32_t index, int32_t insertPosition);

// The entry window's "XML 操作...": the chooser, and the save dialog when the
// user chooses saving. True when a sheet was read into the readings.
bool ShowXmlForm(QWidget* owner, int32_t index, int32_t insertPosition);

} // namespace XMLWaterModule
