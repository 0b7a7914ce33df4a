#pragma once

#include "document/timechart/TimeChartSettingsForm.h"

class CFigExpand;
class TimeChartSeriesList;

// The settings of the ground extensometer chart: up to 100 extensometers, each
// with its colour, line style and mark, a reference date and time from which
// the values are drawn, and the common scale, tick, line and font settings.
class ExpandCtlForm final : public TimeChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40213;

    explicit ExpandCtlForm(QWidget* parent = nullptr);
    ~ExpandCtlForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigExpand& FigOrg);

    // Passed through unchanged: no control edits it.
    int16_t DrawStyle = 1;

    TimeChartSeriesList& Series() const { return *series_; }

protected:
    void LoadDataPage() override;
    void RefreshScaleGroup() override;
    void RecomputeRange() override;

private:
    void CopyIn(const CFigExpand& chart);
    void WriteBack(CFigExpand& chart) const;
    bool HasPlottedInstrument() const;

    TimeChartSeriesList* series_;
};
