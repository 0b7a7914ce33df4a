#pragma once

#include "instruments/weather/charts/CWeatherChartFigure.h"

#include <vector>

struct TimeChartPlot;

// The temperature chart: the readings of a temperature gauge as a line on a
// scale that may run below zero, with an optional 0 °C line.
class CFigTemp final : public CWeatherChartFigure {
public:
    static constexpr int16_t TypeCode = 14;
    // The automatic scale stays within these, the range a temperature gauge accepts.
    static constexpr double ScaleLimit = 99.9;

    CFigTemp();
    ~CFigTemp() override;

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // Opens the settings dialog; true when OK changed the chart.
    bool ShowProperty() override;

    // The largest and smallest present reading of the gauge, the largest
    // taken no lower than the gauge's lowest value less 1 and the smallest no
    // higher than its highest plus 1; false when it has none (no gauge, no
    // readings or all missing), and then max lies below min.
    bool GetDataRange(double& max, double& min) const;

private:
    // The parts of the scale whose Auto flag is set, from a drawn range.
    void ApplyTempAutoScale(double max, double min);
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    void DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                    const WeatherGaugeRecord& gauge);
};
