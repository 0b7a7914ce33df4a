#pragma once

#include "instruments/weather/WeatherGaugeRecord.h"

#include <QString>

#include <functional>

class BinaryReader;
class BinaryWriter;

// The site tree's operations on the weather gauges (new by kind, delete after
// the question, move within a kind), the kind texts and the weather header.
namespace WetModule {

// "降水量", "積雪量", "融雪量", "気温" for 7 to 10; empty for other codes.
QString WeatherKindText(int kind);
// 7 to 10 for the four kind texts (exact match); 0 for any other text.
int WeatherKindFromText(const QString& text);

// Adds a gauge of kind 7 to 10; any other code does nothing.
void NewWeatherGauge(int kind, const QString& name);

// Asks, then removes the gauge, tells the site tree and notes its data file
// for deletion at the next save. True only when the gauge was removed.
bool DeleteWeatherGauge(int kind, const QString& name);

// Swaps the gauge with its neighbour before (after) it in its kind; the name
// of the neighbour that moved, or `name` itself when nothing moved.
QString MoveWeatherUp(int kind, const QString& name);
QString MoveWeatherDown(int kind, const QString& name);

void ClearWeatherHeader(WeatherGaugeRecord& record);
// Name, point name, position and remarks in the layout of `version`.
void ReadWeatherHeader(BinaryReader& file, WeatherGaugeRecord& record, const QString& version);
void WriteWeatherHeader(BinaryWriter& file, const WeatherGaugeRecord& record, const QString& version);

// The main window's site tree after a deletion: drop the selected leaf and
// renew (or, with no gauge left, remove) the kind's folder. Nothing unset.
inline std::function<void(int kind, const QString& name)> GaugeDeletedHook;

} // namespace WetModule
