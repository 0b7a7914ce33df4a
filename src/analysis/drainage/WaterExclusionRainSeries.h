#pragma once

#include "instruments/weather/RainRptModule.h"

#include <cstdint>

class CDrawCache;
class CViewInfo;
class ColDate;
struct TimeChartLineStyle;
struct TimeChartPlot;
struct WeatherGaugeRecord;

// The day-dependent part of the threshold effective-rainfall figure: its
// effective-rainfall table, the daily rain bars and the curve through the
// days' effective rainfall. Drawn into the plot's x range, recorded into
// `recording` when one is given.
namespace WaterExclusionRainSeries {

// The accumulated days of the drawn curve: RDays rounded half to even, kept
// within 0 .. 32767 (a value no day count can hold gives 0).
int16_t CurveDays(double rDays);

// The table of a prepared effective-rainfall gauge: one row per reading (its
// date, and its value as both the rain and the effective rainfall), exactly
// as many rows as the gauge holds readings, never the empty entry behind them.
void FillFromPreparedGauge(EffectiveRainTable& table, const WeatherGaugeRecord& gauge);

// One bar per day of rain from the table's first index on, from the zero line
// up to the day's rain; the days of `undrawn` have none. Row i is the day
// `firstDay` + i.
void DrawRainBars(CViewInfo& view, double rate, const TimeChartPlot& plot, const EffectiveRainTable& table,
                  double firstDay, const ColDate& undrawn, const TimeChartLineStyle& style, int16_t hatch,
                  CDrawCache* recording);

// The curve of a table computed from the rain gauge through the day centres,
// from the day before the first index on.
void DrawTrialCurve(CViewInfo& view, double rate, const TimeChartPlot& plot, const EffectiveRainTable& table,
                    double firstDay, int16_t pattern, CDrawCache* recording);

// The curve of a prepared series: each reading at the centre of its day
// counted from `requestStart` (a reading before it on the first day); a
// reading followed by the next more than three calendar months later is left
// out and the curve steps up or down at the next one. A missing value is no
// point.
void DrawPreparedCurve(CViewInfo& view, double rate, const TimeChartPlot& plot, const EffectiveRainTable& table,
                       double requestStart, int16_t pattern, CDrawCache* recording);

// The date three calendar months after `date`, the day kept within the
// month and the time of day kept; infinity past the calendar's end, the date
// itself for no date.
double ThreeMonthsAfter(double date);

} // namespace WaterExclusionRainSeries
