#pragma once

#include "document/timechart/TimeChartSettingsForm.h"

#include <array>

class CFigWater;
class QCheckBox;
class QRadioButton;
class TimeChartSeriesList;

// The settings of the water-level chart: up to 100 boreholes, each with its
// colour, line style and mark, levels drawn as depth below the ground or as
// elevation, drawing within the frame, and the common scale, tick, line and
// font settings in metres to the millimetre. The scale boxes show depths as
// positive numbers. A chart drawn inside a depth figure takes its scale from
// that figure, so its scale and tick groups stay closed.
class WaterCtlForm final : public TimeChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40201;

    explicit WaterCtlForm(QWidget* parent = nullptr);
    ~WaterCtlForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigWater& FigOrg);

    // 0 depth below ground, 1 elevation.
    int16_t DrawStyle = 0;
    bool PBLnDrawFrameRange = false;
    // Read only: the chart is the water level of a depth figure.
    bool IsSharedByT = false;
    // At least one series names an instrument of the site.
    bool HasData = false;

    TimeChartSeriesList& Series() const { return *series_; }

protected:
    void LoadDataPage() override;
    // Elevation offered only when every chosen instrument has one; the data
    // range, the scale captions and the automatic values follow.
    void RefreshScaleGroup() override;
    void RecomputeRange() override;
    bool ScaleDataFlag() const override { return HasData && !IsSharedByT; }
    bool ConfirmScale() override;
    void AdjustProposal(AutoScale& scale) const override;
    double ScaleBoxSign(int16_t index) const override;

private:
    void CopyIn(const CFigWater& chart);
    void WriteBack(CFigWater& chart) const;
    void DrawStyleChosen(int16_t style);
    void SetScaleCaptions();

    TimeChartSeriesList* series_;
    std::array<QRadioButton*, 2> Option4{};
    QCheckBox* chkIsDrawFrameRange;
};
