#pragma once

#include "instruments/weather/charts/WeatherChartSettingsForm.h"

#include <cstdint>

class CFigMeltSnow;

// The settings of the snow melt chart: the snow depth chart's dialog for a
// chart that is always drawn as bars, so without the choice of bars or line
// and of how a line crosses missing readings; the scale is in millimetres.
class MeltSnowCtlForm final : public WeatherChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40217;

    explicit MeltSnowCtlForm(QWidget* parent = nullptr);
    ~MeltSnowCtlForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched. The chart's
    // DrawStyle is neither shown nor written.
    bool ShowInDirect(CFigMeltSnow& FigOrg);
};
