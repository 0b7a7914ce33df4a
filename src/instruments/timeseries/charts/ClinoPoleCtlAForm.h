#pragma once

#include "document/timechart/TimeChartSettingsForm.h"

class CFigClinoPoleA;
class QCheckBox;
class TimeChartSeriesList;

// The settings of the clinopole chart: up to 100 clinopoles, each with its
// colour, line style and mark, lines cut at the frame or not, and the common
// scale, tick, line and font settings to 3 decimals. The quantity drawn is
// shown in the caption and the units, not chosen here; a chart whose scale is
// taken from another keeps the whole scale side locked.
class ClinoPoleCtlAForm final : public TimeChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 40201;

    explicit ClinoPoleCtlAForm(QWidget* parent = nullptr);
    ~ClinoPoleCtlAForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigClinoPoleA& FigOrg);

    // Working state of the kind.
    int16_t DrawStyle = 0;       // shown, passed through unchanged
    bool PBLnDrawFrameRange = false;
    bool IsSharedByT = false;    // read in, never written
    // The scale is in use and OK checks it.
    bool ScaleActive = false;

    TimeChartSeriesList& Series() const { return *series_; }

    // The caption and the unit of the scale for a draw style.
    static QString CaptionOf(int16_t drawStyle);
    static QString UnitOf(int16_t drawStyle);

protected:
    void LoadDataPage() override;
    void RefreshScaleGroup() override;
    void RecomputeRange() override;
    bool ScaleDataFlag() const override { return !IsSharedByT; }
    bool ScaleCheckedOnOk() const override { return ScaleActive && !IsSharedByT; }
    void ScaleEdited() override { ScaleActive = true; }
    void AcceptDataPage() override;

private:
    void CopyIn(const CFigClinoPoleA& chart);
    void WriteBack(CFigClinoPoleA& chart) const;
    bool HasPlottedClinoPole() const;

    TimeChartSeriesList* series_;
    QCheckBox* chkIsDrawFrameRange;
};
