#pragma once

#include "instruments/weather/charts/WeatherChartSettingsForm.h"

class CFigTemp;

// The settings of the temperature chart: its temperature gauge, the colour and
// line style of the line, a scale in °C that may run below zero (its automatic
// ends always hold 0 °C, within -99.9 to 99.9), the 0 °C line, month lines and
// how missing readings are drawn.
class TempCtlForm final : public WeatherChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40218;

    explicit TempCtlForm(QWidget* parent = nullptr);
    ~TempCtlForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigTemp& FigOrg);

protected:
    // A gauge whose readings are all missing counts as one without readings.
    void RecomputeRange() override;
};
