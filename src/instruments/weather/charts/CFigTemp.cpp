#include "instruments/weather/charts/CFigTemp.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/DrawDCAxes.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/weather/WeatherGaugeRecord.h"
#include "instruments/weather/charts/TempCtlForm.h"

#include <QHash>

#include <algorithm>
#include <cmath>

CFigTemp::CFigTemp() : CWeatherChartFigure(TempKind)
{
    Title = QStringLiteral("気温");
    SetHeight(50.0);
}

CFigTemp::~CFigTemp() = default;

bool CFigTemp::GetDataRange(double& max, double& min) const
{
    const WeatherGaugeRecord* gauge = Gauge();
    if (!gauge)
        return false;
    // Just outside the gauge's bounds, so that any valid reading replaces both;
    // bounds that are no range stand in for those of a new temperature gauge.
    double lowest = gauge->ScaleMin;
    double highest = gauge->ScaleMax;
    if (!(lowest > MissingValue && std::isfinite(lowest) && std::isfinite(highest) && lowest <= highest)) {
        lowest = -ScaleLimit;
        highest = ScaleLimit;
    }
    max = lowest - 1.0;
    min = highest + 1.0;
    bool any = false;
    for (size_t i = 0; i < ReadingCount(*gauge); ++i) {
        const double v = gauge->Points[i].value;
        if (!(v > MissingValue) || !std::isfinite(v))
            continue;
        max = std::max(max, v);
        min = std::min(min, v);
        any = true;
    }
    return any;
}

void CFigTemp::ApplyTempAutoScale(double max, double min)
{
    if (AutoMePitch)
        MePitch = DrawDC::NiceTickInterval(max - min, Height(), 0.1);
    if (AutoMeSubPitch)
        MeSubPitch = MePitch >= 0.5 ? MePitch / 5.0 : 0.0;
    if (AutoDataYMax)
        DataYMax = max > 0.0 ? std::min(ScaleLimit, DrawDC::SnapToInterval(max, true, MePitch)) : 0.0;
    if (AutoDataYMin)
        DataYMin = min < 0.0 ? std::max(-ScaleLimit, DrawDC::SnapToInterval(min, false, MePitch)) : 0.0;
}

std::vector<double> CFigTemp::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    from.insert(from.end(), {double(qHash(fileName())), double(LStyle), double(LThick), double(lColor)});
    if (const WeatherGaugeRecord* gauge = Gauge())
        from.push_back(double(gauge->InputInterval));
    AppendUndrawnDates(from);
    return from;
}

void CFigTemp::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    StartWeatherPass(vinfo, ginfo, rate);
    // The chart spans the sheet's graph; the partner has taken its width in its own pass.
    CFigure::SetWidth(ginfo.WidthTotal());
    CheckCacheBeforeDraw(DrawnFrom(ginfo), vinfo, rate);

    TimeChartFrame::Texts texts;
    const WeatherGaugeRecord* gauge = Gauge();
    if (!gauge) {
        // Nothing to scale for this pass; the saved scale stays for when the gauge is back.
        PassScale none(*this, 0.0, 0.0);
        texts.unit = QStringLiteral("(℃)");
        DrawWeatherFrame(vinfo, ginfo, rate, texts);
        return;
    }

    // All readings missing draws an empty scale for this pass where the scale is automatic.
    bool noPresentReading = false;
    if (ReadingCount(*gauge) > 0) {
        // A kept pair with max below min stands for no present reading.
        double max = -1.0;
        double min = 1.0;
        PassMaxMin(max, min, [this](double& foundMax, double& foundMin) {
            if (!GetDataRange(foundMax, foundMin)) {
                foundMax = -1.0;
                foundMin = 1.0;
            }
        });
        if (max >= min)
            ApplyTempAutoScale(max, min);
        else
            noPresentReading = true;
    }
    PassScale scale(*this, noPresentReading && AutoDataYMax ? 0.0 : DataYMax,
                    noPresentReading && AutoDataYMin ? 0.0 : DataYMin);
    // The scale this pass computed may differ from the one the recording was checked against.
    if (useCache_)
        cache_.CacheCheck(GetCacheNo(), DrawnFrom(ginfo));
    texts.unit = QLatin1Char('(') + gauge->Unit + QLatin1Char(')');
    DrawWeatherFrame(vinfo, ginfo, rate, texts);

    CadJoinSegments = true;
    DrawSeries(vinfo, ginfo, rate, PlotArea(vinfo, ginfo, rate), *gauge);
    CadJoinSegments = false;
}

void CFigTemp::DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                          const WeatherGaugeRecord& gauge)
{
    if (ReplayRecording(view, rate, plot, 0.0))
        return;
    // No scale or a sheet period of no length places nothing.
    if (!plot.CanPlace())
        return;
    const size_t n = ReadingCount(gauge);
    CDrawCache* recording =
        useCache_ ? StartRecording(CacheModule::CacheSize3PerPoint(int32_t(std::min<size_t>(n, INT32_MAX / 4))),
                                   DrawnFrom(graph))
                  : nullptr;
    const ColDate& undrawn = LstDateUndraw();
    TimeChartLine line;
    line.points.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const ObservationPoint& reading = gauge.Points[i];
        TimeChartLinePoint p;
        p.date = reading.date;
        p.value = reading.value;
        // A date left out passes the line straight on, whatever its reading.
        p.hidden = undrawn.SearchDate(reading.date) != 0;
        p.counts = p.hidden || (reading.date > 0.0 && reading.value > MissingValue && std::isfinite(reading.value));
        line.points.push_back(p);
    }
    // Daily readings stand at midday.
    line.offset = gauge.InputInterval == 0 ? 0.5 : 0.0;
    SaveDXFModule::FlushCadShape(view);
    TimeChartSeries::DrawLine(view, rate, plot, {LStyle, LThick, lColor, 0, 0.0}, line, LineKessokuType, MeFont,
                              recording);
    SaveDXFModule::FlushCadShape(view);
    if (recording)
        cache_.CacheEnd();
}

std::unique_ptr<CFigure> CFigTemp::Copy() const
{
    auto copy = std::make_unique<CFigTemp>();
    CopyWeatherInto(*copy);
    return copy;
}

void CFigTemp::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    WriteWeatherHead(fn, Mode, SaveVersion);
    WriteLineGroup(fn, DrawG0, LStyleG0, LThickG0, LColorG0);
    WriteLineGroup(fn, DrawG1, LStyleG1, LThickG1, LColorG1);
    WriteMonthLines(fn, SaveVersion);
    WritePlotDates(fn, Mode, SaveVersion);
    WriteMonthLinePitch(fn, SaveVersion);
    WriteLineJoinRule(fn, SaveVersion);
}

void CFigTemp::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was.
    CFigTemp read;
    CopyWeatherInto(read);
    read.SetFigShare(nullptr);

    read.ReadWeatherHead(fn, Mode, FVersion, LoadVersion);
    ReadLineGroup(fn, read.DrawG0, read.LStyleG0, read.LThickG0, read.LColorG0);
    ReadLineGroup(fn, read.DrawG1, read.LStyleG1, read.LThickG1, read.LColorG1);
    read.ReadMonthLines(fn, LoadVersion);
    read.ReadPlotDates(fn, Mode, LoadVersion);
    read.ReadMonthLinePitch(fn, LoadVersion);
    read.ReadLineJoinRule(fn, LoadVersion);

    TakeWeatherFrom(read);
}

bool CFigTemp::ShowProperty()
{
    try {
        TempCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
