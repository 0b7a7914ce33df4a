#pragma once

#include <QString>

#include <cstdint>

// The weather entry windows over their slot table, one window per gauge. A
// window carries its gauge's name in "InfoName", its kind (7 to 10) in "Kind"
// and its slot in "Tag"; gauges of two kinds with one name have a window each.
namespace WeatherEntryWindows {

// The slot whose window shows the gauge of that kind and name; -1 when none.
int32_t Find(int kind, const QString& name);

// Brings the window of the gauge at `index` of the weather table to the front
// in normal state, or opens one in a new slot through
// WeatherModule::CreateWeatherWindowHook. Nothing for an index outside the table.
void Open(int32_t index);

// Closes the window of the gauge of that kind and name, if one is open, and
// frees its slot.
void Unload(int kind, const QString& name);

} // namespace WeatherEntryWindows
