#pragma once

#include "instruments/weather/RainRptModule.h"

#include <QString>

#include <cstdint>

class QWidget;

// The weather reports as the program reaches them.
namespace WeatherReports {

// Registers the page builders of the weather sheets by their titles.
void RegisterPageBuilders();

// "印刷..." of a weather entry window: the report chooser for rain, snow depth
// and snow melt, the weather calculation sheet dialog for temperature. False
// for a kind that is no weather kind.
bool ShowPrint(QWidget* owner, const QString& name, int16_t kind);

// The effective-rainfall settings of a rain gauge for its text file, asked in
// the effective-rainfall dialog's text mode; false when the user cancelled.
bool AskEffectiveRainSettings(QWidget* owner, const QString& name, int16_t interval, EffectiveRainRequest& request);

} // namespace WeatherReports
