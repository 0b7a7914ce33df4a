#include "instruments/weather/charts/CSnowChartFigure.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/timechart/TimeChartBars.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/weather/WeatherGaugeRecord.h"

#include <QHash>

#include <algorithm>

namespace {

// How far below a horizontal title its unit stands, in title sizes.
constexpr double SnowUnitDrop = 1.02;
// Hourly bars are this part of a day wide, not 1/24; minute bars a sixtieth of it.
constexpr double SnowHourBarWidth = 0.0416;

// A reading dated on or before day 0 counts as missing too.
bool IsMissingSnowReading(const ObservationPoint& reading)
{
    return !(reading.date > 0.0) || reading.value == MissingValue;
}

// A bar's extent in days around its reading date by the gauge's input
// interval: a day from the date, an hour or a minute up to the time.
void SnowBarExtent(int16_t inputInterval, double& before, double& after)
{
    before = 0.0;
    after = 0.0;
    switch (inputInterval) {
    case 0: after = 1.0; break;
    case 1: before = SnowHourBarWidth; break;
    case 2: before = SnowHourBarWidth / 60.0; break;
    default: break;
    }
}

} // namespace

CSnowChartFigure::CSnowChartFigure(int gaugeKind, const QString& unitWithoutGauge)
    : CWeatherChartFigure(gaugeKind), unitWithoutGauge_(unitWithoutGauge)
{
}

CSnowChartFigure::~CSnowChartFigure() = default;

void CSnowChartFigure::GetDataRange(const WeatherGaugeRecord& gauge, double& max, double& min)
{
    max = gauge.ScaleMin - 1.0;
    min = 0.0;
    for (size_t i = 0; i < ReadingCount(gauge); ++i) {
        const double value = gauge.Points[i].value;
        if (value == MissingValue)
            continue;
        max = std::max(max, value);
        min = std::min(min, value);
    }
}

bool CSnowChartFigure::IsUndrawn(double date) const
{
    return LstDateUndraw().SearchDate(date) != 0;
}

std::vector<double> CSnowChartFigure::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    from.insert(from.end(), {double(qHash(fileName())), double(DrawsLine()), double(LStyle), double(LThick),
                             double(lColor), double(HStyle)});
    // The interval places the bars and can change without an edit of the readings.
    if (const WeatherGaugeRecord* gauge = Gauge())
        from.insert(from.end(), {double(gauge->InputInterval), double(gauge->PointCount)});
    AppendUndrawnDates(from);
    return from;
}

void CSnowChartFigure::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    StartWeatherPass(vinfo, ginfo, rate);
    // The partner has taken the width for itself.
    CFigure::SetWidth(ginfo.WidthTotal());
    CheckCacheBeforeDraw(DrawnFrom(ginfo), vinfo, rate);

    TimeChartFrame::Texts texts;
    texts.unitDropInTitleSizes = SnowUnitDrop;
    const WeatherGaugeRecord* gauge = Gauge();
    if (!gauge) {
        // An empty scale for this pass only: the saved one stays for when the
        // gauge can be read again.
        PassScale empty(*this, 0.0, 0.0);
        texts.unit = unitWithoutGauge_;
        DrawWeatherFrame(vinfo, ginfo, rate, texts);
        return;
    }

    // A gauge without readings leaves the scale as it is.
    if (ReadingCount(*gauge) > 0) {
        double max = 0.0;
        double min = 0.0;
        PassMaxMin(max, min, [gauge](double& foundMax, double& foundMin) { GetDataRange(*gauge, foundMax, foundMin); });
        ApplyBarAutoScale(max, min);
    }
    texts.unit = QStringLiteral("(") + gauge->Unit + QStringLiteral(")");
    DrawWeatherFrame(vinfo, ginfo, rate, texts);
    if (DataYMax - DataYMin > 0.0)
        DrawReadings(vinfo, ginfo, rate, *gauge);
}

void CSnowChartFigure::DrawReadings(CViewInfo& view, const CGraphInfo& graph, double rate,
                                    const WeatherGaugeRecord& gauge)
{
    const TimeChartPlot plot = PlotArea(view, graph, rate);
    if (ReplayRecording(view, rate, plot, LSize))
        return;
    // A sheet period of no length places nothing.
    if (!plot.CanPlace())
        return;
    const bool line = DrawsLine();
    CDrawCache* recording = nullptr;
    if (useCache_) {
        const int32_t count = int32_t(ReadingCount(gauge));
        recording = StartRecording(line ? CacheModule::CacheSize3PerPoint(count)
                                        : CacheModule::CacheSize8PerPoint(count),
                                   DrawnFrom(graph));
    }
    if (line) {
        CadJoinSegments = true;
        DrawSeries(view, rate, plot, gauge, recording);
        CadJoinSegments = false;
    } else {
        DrawBars(view, rate, plot, gauge, recording);
    }
    if (recording)
        cache_.CacheEnd();
}

void CSnowChartFigure::DrawBars(CViewInfo& view, double rate, const TimeChartPlot& plot,
                                const WeatherGaugeRecord& gauge, CDrawCache* recording) const
{
    double before = 0.0;
    double after = 0.0;
    SnowBarExtent(gauge.InputInterval, before, after);
    const TimeChartLineStyle style{LStyle, LThick, lColor, 0, LSize};
    TimeChartBars::BarRun bars(view, rate, plot, style, HStyle, recording);
    for (size_t i = 0; i < ReadingCount(gauge); ++i) {
        const ObservationPoint& reading = gauge.Points[i];
        if (IsMissingSnowReading(reading) || IsUndrawn(reading.date))
            continue;
        const double x = plot.XOf(reading.date, 0.0);
        const double x1 = x - before * plot.XScale();
        const double x2 = x + after * plot.XScale();
        if (!(x2 >= plot.xl && x1 <= plot.xr))
            continue;
        bars.Draw(x1, x2, plot.Y0(), plot.YOf(reading.value));
    }
}

void CSnowChartFigure::DrawSeries(CViewInfo& view, double rate, const TimeChartPlot& plot,
                                  const WeatherGaugeRecord& gauge, CDrawCache* recording) const
{
    TimeChartLine line;
    const size_t n = ReadingCount(gauge);
    line.points.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const ObservationPoint& reading = gauge.Points[i];
        TimeChartLinePoint p;
        p.date = reading.date;
        p.value = reading.value;
        // An undrawn date is passed over without breaking the line.
        p.hidden = IsUndrawn(reading.date);
        p.counts = p.hidden || !IsMissingSnowReading(reading);
        line.points.push_back(p);
    }
    // A daily reading stands in the middle of its day.
    line.offset = gauge.InputInterval == 0 ? 0.5 : 0.0;
    SaveDXFModule::FlushCadShape(view);
    TimeChartSeries::DrawLine(view, rate, plot, {LStyle, LThick, lColor, 0, LSize}, line, LineKessokuType, MeFont,
                              recording);
}

void CSnowChartFigure::WriteSnowRecord(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    WriteWeatherHead(fn, Mode, SaveVersion);
    WriteLineGroup(fn, DrawG1, LStyleG1, LThickG1, LColorG1);
    WriteMonthLines(fn, SaveVersion);
    WritePlotDates(fn, Mode, SaveVersion);
    WriteMonthLinePitch(fn, SaveVersion);
}

void CSnowChartFigure::ReadSnowRecord(BinaryReader& fn, CSnowChartFigure& into, int16_t Mode, int16_t FVersion,
                                      const QString& LoadVersion)
{
    into.ReadWeatherHead(fn, Mode, FVersion, LoadVersion);
    ReadLineGroup(fn, into.DrawG1, into.LStyleG1, into.LThickG1, into.LColorG1);
    into.ReadMonthLines(fn, LoadVersion);
    into.ReadPlotDates(fn, Mode, LoadVersion);
    into.ReadMonthLinePitch(fn, LoadVersion);
}
