#pragma once

#include "document/timechart/TimeChartSettingsForm.h"

#include <array>

class CFigGpsA;
class QRadioButton;
class SpreadGrid;
class TimeChartSeriesList;

// The settings of the GPS chart: up to 100 survey points, each with the
// component it plots and its colour, line style and mark, a reference date
// and time from which the movements count, how the elevation is drawn, the
// legend text of each component, and the common scale, tick, line and font
// settings in metres with three decimals.
class GpsCtlAForm final : public TimeChartSettingsForm {
    Q_OBJECT
public:
    static constexpr int32_t ComponentCount = 7;

    explicit GpsCtlAForm(QWidget* parent = nullptr);
    ~GpsCtlAForm() override;

    // Edits the chart: true after OK with every setting written into it;
    // false after Cancel or the close box, the chart untouched.
    bool ShowInDirect(CFigGpsA& FigOrg);

    // Working state of the kind.
    bool IsSharedByT = false; // read only: never written back
    std::array<QString, ComponentCount> LegendText;
    bool PBLnDrawZValAtAltiFlg = false;
    // Some series names a survey point of the site.
    bool HasData = false;

    TimeChartSeriesList& Series() const { return *series_; }

protected:
    void LoadDataPage() override;
    void RefreshScaleGroup() override;
    void RecomputeRange() override;
    // A chart drawn in a host's frame shows no scale values of its own.
    bool ScaleDataFlag() const override { return !IsSharedByT; }
    bool ScaleCheckedOnOk() const override { return HasData && !IsSharedByT; }
    void AcceptDataPage() override;

private:
    void CopyIn(const CFigGpsA& chart);
    void WriteBack(CFigGpsA& chart) const;
    bool HasPlottedPoint() const;

    TimeChartSeriesList* series_;
    QRadioButton* optDrawZValAtAlti;
    QRadioButton* optDrawZValAtDiff;
    SpreadGrid* vaSpreadLegend;
};
