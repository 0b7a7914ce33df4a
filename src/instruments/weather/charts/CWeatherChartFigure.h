#pragma once

#include "common/ColDate.h"
#include "document/ISingleInstrumentFigure.h"
#include "document/timechart/CTimeChartFigure.h"
#include "document/timechart/TimeChartFrame.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

class BinaryReader;
class BinaryWriter;
struct TimeChartPlot;
struct WeatherGaugeRecord;

// What the rain, snow depth, snow melt and temperature charts share: one
// weather gauge of their kind, found by name at every draw, the pen and hatch
// of its bars or line, the month lines under their own names and the
// plot-date settings. The sheet copies the gauge name and the undrawn dates
// between charts of one gauge, hence the two accessors of
// ISingleInstrumentFigure in place of plain fields.
//
// The series charts' second line group (DrawG2...), DeFont and DateStd
// of the base are not used by the weather charts.
class CWeatherChartFigure : public CTimeChartFigure, public ISingleInstrumentFigure {
public:
    // InstrumentKind codes of the four weather gauge kinds.
    static constexpr int RainKind = 7;
    static constexpr int SnowKind = 8;
    static constexpr int MeltSnowKind = 9;
    static constexpr int TempKind = 10;
    // FindWeatherGauge's kind for a gauge of any kind.
    static constexpr int AnyKind = -1;

    explicit CWeatherChartFigure(int gaugeKind);
    ~CWeatherChartFigure() override;

    // Name of the gauge drawn (not a path); empty draws no data.
    QString fileName() const override { return fileName_; }
    void SetfileName(const QString& name) { fileName_ = name; }
    // Reading dates that are not drawn.
    const ColDate& LstDateUndraw() const override { return lstDateUndraw_; }
    void SetLstDateUndraw(ColDate dates) override { lstDateUndraw_ = std::move(dates); }

    // Kept, saved and copied; what it means is the kind's own.
    int16_t DrawStyle = 0;
    // Pattern, thickness code and colour of the bar outlines or the line.
    int16_t LStyle = 0;
    int16_t LThick = 0;
    int16_t lColor = 9;
    // HatchKindCode of the bars; 0 no hatch.
    int16_t HStyle = 4;
    bool DrawMonthLine = false;
    int16_t LStyleMonthLine = 0;
    int16_t LThickMonthLine = 0;
    int16_t LColorMonthLine = 0;
    // Option of the plot-date dialog; kept, saved and copied, not drawn.
    int32_t DrawFigFromDateStd = 1;

    // The gauge's kind (RainKind...).
    int GaugeKind() const { return gaugeKind_; }

    // The first and last reading date of the first weather gauge of any kind
    // with this name; both NoDate when there is none or it has no dated
    // reading. A single reading spans one unit of the gauge's input interval.
    void GetDataTerm(double& StartDate, double& EndDate) const override;

    // The gauge of this chart's kind and name, read from disk first when kept
    // there; none when the name finds nothing or the read fails.
    const WeatherGaugeRecord* Gauge() const;

protected:
    // The record rows every weather chart writes alike; a kind strings them
    // together with its own rows between. A read step reads into a chart
    // aside, and a damaged record throws DataFileError.
    //
    // The head: box, frame sides, partner, shared flag, gauge name (none in a
    // template), title and its font, the pen and hatch, the scale.
    void WriteWeatherHead(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;
    void ReadWeatherHead(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion);
    // The month-line group, under the versions that hold marks.
    void WriteMonthLines(BinaryWriter& fn, const QString& SaveVersion) const;
    void ReadMonthLines(BinaryReader& fn, const QString& LoadVersion);
    // The plot-date option and the undrawn dates, from 4.00.005.
    void WritePlotDates(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;
    void ReadPlotDates(BinaryReader& fn, int16_t Mode, const QString& LoadVersion);

    // The drawing steps the kinds share, in the order a pass takes them.
    //
    // Decides whether this pass records or replays and draws the partner first.
    void StartWeatherPass(CViewInfo& vinfo, CGraphInfo& ginfo, double rate);
    // The scale a pass draws with, put back when the pass ends: a scale that
    // no reading gave is never kept over the saved one.
    class PassScale {
    public:
        PassScale(CWeatherChartFigure& chart, double max, double min);
        ~PassScale();
        PassScale(const PassScale&) = delete;
        PassScale& operator=(const PassScale&) = delete;

    private:
        CWeatherChartFigure& chart_;
        double keptMax_;
        double keptMin_;
    };
    // The frame with its texts, then the month lines when they are drawn.
    void DrawWeatherFrame(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                          const TimeChartFrame::Texts& texts);
    // Appends the undrawn dates to what the recording depends on.
    void AppendUndrawnDates(std::vector<double>& from) const;
    // The readings a gauge holds, never more than it has points for.
    static size_t ReadingCount(const WeatherGaugeRecord& gauge);

    // The gauge's change counter; 0 without a gauge.
    int32_t GetCacheNo() const override;
    // The automatic scale of the rain, snow depth and snow melt bars from the
    // drawn range: tick interval over the chart's height (at least 0.1),
    // sub-ticks a fifth of it from 0.5 on (none below), and a maximum the next
    // tick strictly above the largest value, at most BarScaleLimit. The
    // minimum is never computed.
    void ApplyBarAutoScale(double max, double min);
    static constexpr double BarScaleLimit = 9999.9;

    // Copies the weather settings (the chart's box, partner and common settings
    // through CopyChartInto) into `to`, fonts and dates as new copies.
    void CopyWeatherInto(CWeatherChartFigure& to) const;
    // Takes over everything from a chart read aside: the chart's part as
    // TakeChartFrom does, the weather settings as they were read.
    void TakeWeatherFrom(CWeatherChartFigure& from);

private:
    // The weather settings alone, fonts and dates as new copies.
    void CopyWeatherSettingsInto(CWeatherChartFigure& to) const;

    int gaugeKind_;
    QString fileName_;
    ColDate lstDateUndraw_;
};
