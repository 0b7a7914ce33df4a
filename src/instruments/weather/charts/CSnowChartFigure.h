#pragma once

#include "instruments/weather/charts/CWeatherChartFigure.h"

#include <vector>

class BinaryReader;
class BinaryWriter;
struct TimeChartPlot;

// What the snow depth and snow melt charts share: the frame, the automatic
// scale of their bars, the bars themselves, the month lines, the record up to
// the month-line pitch and the screen recording. The snow depth chart can draw
// its readings as one line instead; the snow melt chart draws bars only.
class CSnowChartFigure : public CWeatherChartFigure {
public:
    ~CSnowChartFigure() override;

    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) final;

    // The largest and smallest reading value, dates not looked at, from a
    // maximum of the gauge's lowest accepted value - 1 and a minimum of 0.
    static void GetDataRange(const WeatherGaugeRecord& gauge, double& max, double& min);

protected:
    // `unitWithoutGauge` is the unit text drawn while the gauge cannot be found.
    CSnowChartFigure(int gaugeKind, const QString& unitWithoutGauge);

    // Whether the readings are drawn as one line rather than as bars.
    virtual bool DrawsLine() const = 0;

    // The record from the box up to the month-line pitch and start, as both
    // kinds write it; a kind appends its own rows.
    void WriteSnowRecord(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;
    // Reads that part into `into`, a chart aside; a damaged record throws
    // DataFileError.
    static void ReadSnowRecord(BinaryReader& fn, CSnowChartFigure& into, int16_t Mode, int16_t FVersion,
                               const QString& LoadVersion);

private:
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    void DrawReadings(CViewInfo& view, const CGraphInfo& graph, double rate, const WeatherGaugeRecord& gauge);
    void DrawBars(CViewInfo& view, double rate, const TimeChartPlot& plot, const WeatherGaugeRecord& gauge,
                  CDrawCache* recording) const;
    void DrawSeries(CViewInfo& view, double rate, const TimeChartPlot& plot, const WeatherGaugeRecord& gauge,
                    CDrawCache* recording) const;
    // Whether a reading on this date is left out of the drawing.
    bool IsUndrawn(double date) const;

    QString unitWithoutGauge_;
};
