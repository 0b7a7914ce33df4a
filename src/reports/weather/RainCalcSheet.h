#pragma once

#include "common/Values.h"
#include "instruments/weather/RainRptModule.h"

#include <QString>

#include <cstdint>

class PrintDocument;
class QWidget;

// The effective-rainfall settings the effective-rainfall dialog stores and
// the sheet, its workbook and the effective-rainfall text file read.
struct EffectiveRainSettings {
    double Alpha = 0.9;
    int32_t AccumulatedDays = 30;
    double StartDate = NoDate;
    double EndDate = NoDate;
    // 0 daily, 1 daily without the same day's rain, 2 hourly.
    int16_t CalcType = 0;
};

// The effective-rainfall calculation sheet (実効雨量計算書) of the rain gauge
// named in PrintItemName, laid out from the table RainRptModule computes.
namespace RainRptModule {

inline const QString SheetTitle = QStringLiteral("実効雨量計算書");
inline EffectiveRainSettings EffectiveRainSetting;

// The computation's request for the gauge and the settings.
EffectiveRainRequest RequestOfSettings(const QString& gauge, const EffectiveRainSettings& settings);
// The rows the table of those settings holds: the lead-in and the period.
int64_t TableRows(const EffectiveRainSettings& settings);
// Pages of `rows` table rows: 35 on the first, 50 on every later one.
int64_t SheetPages(int64_t rows);

// Every page of the sheet on the document (the print engine's builder of "実効雨量計算書").
void BuildCalcSheet(PrintDocument& control, const int16_t& left, const int16_t& top, QWidget* owner);
// The sheet as a workbook from the template Rin003.
void BuildCalcSheetExcel(QWidget* owner);

} // namespace RainRptModule
