#pragma once

#include "document/timechart/TimeChartSettingsForm.h"

#include <array>

class CFigAnchorLdm;
class QCheckBox;
class QGroupBox;
class QPushButton;
class TimeChartSeriesList;

// The settings of the anchor-load chart: up to 100 anchor load meters, each
// with its colour, line style, mark and the reference loads drawn as lines for
// it, how those lines are labelled, drawing within the frame, and the common
// scale (kN, three decimals), tick, line and font settings. The chart has no
// reference date and no zero line. A chart that shares its scale with its host
// keeps the scale side locked.
class AnchorLdmCtlForm final : public TimeChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40201;
    static constexpr int16_t SeriesCount = 100;

    explicit AnchorLdmCtlForm(QWidget* parent = nullptr);
    ~AnchorLdmCtlForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigAnchorLdm& FigOrg);

    // Working state of the anchor chart's own settings.
    bool PBLnDrawFrameRange = false;
    bool BLnAncLdm_IsShowRefLegend = false;
    bool BLnAncLdm_IsShowName = false;
    bool BLnAncLdm_IsShowMark = false;
    bool BLnAncLdm_IsShowLoadMtr = false;
    // The reference loads drawn per series: Td, Ta, Tus, Tys, Tug, Pt.
    std::array<bool, SeriesCount> PBLnDsgAnchorPwr{};
    std::array<bool, SeriesCount> PBLnPermAnchorPwr{};
    std::array<bool, SeriesCount> PBLnTendonUltLd{};
    std::array<bool, SeriesCount> PBLnTendonYieldLd{};
    std::array<bool, SeriesCount> PBLnTendonUltPullFrc{};
    std::array<bool, SeriesCount> PBLnFixingTnslFrc{};
    // Read in only: the scale belongs to the host chart.
    bool IsSharedByT = false;
    // The scale is in use and OK checks it.
    bool ScaleActive = false;

    TimeChartSeriesList& Series() const { return *series_; }

    // The anchor chart's rule for the automatic values of a plotted range.
    static void ProposeAnchorScale(AutoScale& scale, double dataMax, double dataMin, double height);

protected:
    void LoadDataPage() override;
    void RefreshScaleGroup() override;
    void RecomputeRange() override;
    bool ScaleDataFlag() const override { return !IsSharedByT; }
    bool ScaleCheckedOnOk() const override { return ScaleActive && !IsSharedByT; }
    void ScaleEdited() override { ScaleActive = true; }
    void ProposeAutoScale(AutoScale& scale) const override;

private:
    static constexpr int RefLoadKinds = 6;

    void CopyIn(const CFigAnchorLdm& chart);
    void WriteBack(CFigAnchorLdm& chart) const;
    std::array<bool, SeriesCount>& RefLoadFlags(int kind);
    const std::array<bool, SeriesCount>& RefLoadFlags(int kind) const;
    bool AnyRefLoad(int16_t series) const;
    void UpdateRefValueButton(int16_t row, int16_t series);
    void ChooseRefValues(int16_t row);
    void ShowRefLegendClicked();

    const CFigAnchorLdm* figOrg_ = nullptr;
    TimeChartSeriesList* series_;
    std::array<QPushButton*, 10> cmdRefValue{};
    QCheckBox* chkShowRefValueLegend;
    QGroupBox* fraRefLegendFrame;
    QCheckBox* chkShowLegendName;
    QCheckBox* chkShowLegendMark;
    QCheckBox* chkShowLegendLoadMtr;
    QCheckBox* chkIsDrawFrameRange;
};
