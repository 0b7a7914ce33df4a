#pragma once

#include "document/timechart/TimeChartSettingsForm.h"

class CFigFlowMeter;
class QCheckBox;
class QLineEdit;
class TimeChartSeriesList;

// The settings of the flow-meter chart: up to 100 flow meters, each with its
// colour, line style and mark, drawing within the frame, the flow unit, and
// the common scale, tick, line and font settings to a thousandth. While the
// chart is shared by a depth figure its scale and tick groups stay closed.
class FlowMeterCtlForm final : public TimeChartSettingsForm {
    Q_OBJECT
public:
    explicit FlowMeterCtlForm(QWidget* parent = nullptr);
    ~FlowMeterCtlForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigFlowMeter& FigOrg);

    bool PBLnDrawFrameRange = false;
    QString PSTrInstUnit;
    // Read only: the dialog never changes it.
    bool IsSharedByT = false;
    // At least one series names a flow meter of the site.
    bool HasData = false;

    TimeChartSeriesList& Series() const { return *series_; }

protected:
    void LoadDataPage() override;
    void RefreshScaleGroup() override;
    void RecomputeRange() override;
    bool ScaleDataFlag() const override { return HasData && !IsSharedByT; }
    bool ScaleCheckedOnOk() const override { return HasData && !IsSharedByT; }
    void ProposeAutoScale(AutoScale& scale) const override;
    void AcceptDataPage() override;

private:
    TimeChartSeriesList* series_;
    QCheckBox* chkIsDrawFrameRange;
    QLineEdit* txtFlowMeterUnit;
};
