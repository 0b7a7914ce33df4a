#pragma once

#include "instruments/weather/charts/WeatherChartSettingsForm.h"

#include <array>
#include <cstdint>

class CFigSnow;
class QRadioButton;

// The settings of the snow depth chart: the gauge, its series drawn as bars or
// as a line joined or broken across missing readings, and the shared weather
// settings in centimetres. The hatch is offered only for bars.
class SnowCtlForm final : public WeatherChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40216;
    static constexpr int16_t LineGraph = 0;
    static constexpr int16_t BarGraph = 1;

    explicit SnowCtlForm(QWidget* parent = nullptr);
    ~SnowCtlForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigSnow& FigOrg);

    // LineGraph or BarGraph.
    int16_t DrawStyle = LineGraph;

protected:
    void LoadKindPage() override;

private:
    void DrawStyleChosen(int16_t style);

    std::array<QRadioButton*, 2> Option4{};
};
