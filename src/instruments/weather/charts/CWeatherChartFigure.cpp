/*
 * Finds a weather gauge by kind and name, and draws, copies, saves and loads what the charts of
 * such gauges have in common. A derived chart calls StartWeatherPass first, then sets the scale,
 * then calls DrawWeatherFrame, and draws its readings itself. Gauges are looked up again on
 * request, because the chart holds a name and no pointer. The record is written and read in
 * matching steps whose order is the file format, so a change to a Write method needs the same
 * change in its Read method.
 */
#include "instruments/weather/charts/CWeatherChartFigure.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/DrawDCAxes.h"
#include "document/timechart/TimeChartMonthLines.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartTerm.h"
#include "drawing/CViewInfo.h"
#include "instruments/weather/WeatherGaugeRecord.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>

// Defaults of a new chart: ticks every 50 with sub-ticks every 10, until an automatic scale or a
// loaded record replaces them.
CWeatherChartFigure::CWeatherChartFigure(int gaugeKind) : gaugeKind_(gaugeKind)
{
    MePitch = 50.0;
    MeSubPitch = 10.0;
    DrawG0 = false;
}

CWeatherChartFigure::~CWeatherChartFigure() = default;

// The result points into WeatherModule::WeatherRecords, so use it within the pass and do not keep
// it across changes to that list.
const WeatherGaugeRecord* CWeatherChartFigure::Gauge() const
{
    if (fileName_.isEmpty())
        return nullptr;
    const int32_t index = WeatherModule::FindWeatherGauge(gaugeKind_, fileName_, true);
    // A negative index means that nothing was found; the upper bound keeps a stale index from
    // reading past the list.
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size())
        return nullptr;
    return &WeatherModule::WeatherRecords[size_t(index)];
}

int32_t CWeatherChartFigure::GetCacheNo() const
{
    const WeatherGaugeRecord* gauge = Gauge();
    // A changed revision tells the screen cache that the readings were edited, even when no
    // setting of the chart has changed.
    return gauge ? gauge->Revision : 0;
}

void CWeatherChartFigure::GetDataTerm(double& StartDate, double& EndDate) const
{
    // Set before the lookup, so the early return leaves both dates at NoDate.
    StartDate = NoDate;
    EndDate = NoDate;
    const int32_t index = WeatherModule::FindWeatherGauge(AnyKind, fileName_, true);
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size())
        return;
    double first = NoDate;
    double last = NoDate;
    WeatherModule::GetWeatherDataTerm(index, first, last);
    TimeChartTerm::Widen(StartDate, EndDate, first, last,
                         WeatherModule::WeatherRecords[size_t(index)].InputInterval);
}

void CWeatherChartFigure::CopyWeatherInto(CWeatherChartFigure& to) const
{
    CopyChartInto(to);
    CopyWeatherSettingsInto(to);
}

// The settings are copied from the other chart into this one, so the call is made on `from`.
void CWeatherChartFigure::TakeWeatherFrom(CWeatherChartFigure& from)
{
    TakeChartFrom(from);
    from.CopyWeatherSettingsInto(*this);
}

// Copying a chart and taking over a loaded one both pass through here, so a setting added to this
// class must be added to this list. The gauge kind is not copied; both charts are expected to have
// the same one.
void CWeatherChartFigure::CopyWeatherSettingsInto(CWeatherChartFigure& to) const
{
    to.fileName_ = fileName_;
    to.DrawStyle = DrawStyle;
    to.LStyle = LStyle;
    to.LThick = LThick;
    to.lColor = lColor;
    to.HStyle = HStyle;
    to.DrawMonthLine = DrawMonthLine;
    to.LStyleMonthLine = LStyleMonthLine;
    to.LThickMonthLine = LThickMonthLine;
    to.LColorMonthLine = LColorMonthLine;
    to.lstDateUndraw_ = lstDateUndraw_.Copy();
    to.DrawFigFromDateStd = DrawFigFromDateStd;
}

void CWeatherChartFigure::ApplyBarAutoScale(double max, double min)
{
    // The interval comes first because the sub-ticks and the maximum are computed from it. With
    // its flag off, the user's own interval serves for both.
    if (AutoMePitch)
        MePitch = DrawDC::NiceTickInterval(max - min, Height(), 0.1);
    // An interval of 20 gives sub-ticks of 4; one of 0.2 gives 0, meaning none.
    if (AutoMeSubPitch)
        MeSubPitch = MePitch >= 0.5 ? MePitch / 5.0 : 0.0;
    // With an interval of 50, a largest value of 120 gives 150. With 1000, a value of 9995 would
    // give 10000 and is held at 9999.9.
    if (AutoDataYMax)
        DataYMax = std::min(BarScaleLimit, DrawDC::SnapToInterval(max, true, MePitch));
}

// Under Mode 1 an empty name is still written, so the fields after it keep their places for
// ReadWeatherHead.
void CWeatherChartFigure::WriteWeatherHead(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    WriteChartHead(fn, Mode, SaveVersion);
    // A template names no gauge.
    fn.WriteLengthString(Mode == 1 ? QString() : fileName_);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    for (const int16_t value : {DrawStyle, LStyle, LThick, lColor, HStyle})
        fn.WriteInt16(value);
    TimeChartRecord::WriteScale(fn, *this, Mode);
}

void CWeatherChartFigure::ReadWeatherHead(BinaryReader& fn, int16_t Mode, int16_t FVersion,
                                          const QString& LoadVersion)
{
    ReadChartHead(fn, Mode, FVersion, LoadVersion);
    fileName_ = fn.ReadLengthString();
    Title = fn.ReadLengthString();
    TiFont.FileLoad(fn, Mode);
    // The same five values in the same order as WriteWeatherHead puts them.
    for (int16_t* value : {&DrawStyle, &LStyle, &LThick, &lColor, &HStyle})
        *value = fn.ReadInt16();
    TimeChartRecord::ReadScale(fn, *this, Mode);
}

void CWeatherChartFigure::WriteMonthLines(BinaryWriter& fn, const QString& SaveVersion) const
{
    if (TimeChartRecord::HoldsMarksOnSave(SaveVersion))
        WriteLineGroup(fn, DrawMonthLine, LStyleMonthLine, LThickMonthLine, LColorMonthLine);
}

void CWeatherChartFigure::ReadMonthLines(BinaryReader& fn, const QString& LoadVersion)
{
    if (TimeChartRecord::HoldsMarksOnLoad(LoadVersion))
        ReadLineGroup(fn, DrawMonthLine, LStyleMonthLine, LThickMonthLine, LColorMonthLine);
}

void CWeatherChartFigure::WritePlotDates(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // The versions are compared as text, which works because their parts are padded with zeros:
    // "4.00.010" sorts after "4.00.005", and "4.00.004" before it.
    if (SaveVersion >= QLatin1String("4.00.005")) {
        fn.WriteInt32(DrawFigFromDateStd);
        lstDateUndraw_.FileSave(fn, Mode);
    }
}

void CWeatherChartFigure::ReadPlotDates(BinaryReader& fn, int16_t Mode, const QString& LoadVersion)
{
    // For an older record nothing is read and both settings keep the values the chart already has.
    if (LoadVersion >= QLatin1String("4.00.005")) {
        DrawFigFromDateStd = fn.ReadInt32();
        ColDate undrawn;
        undrawn.FileLoad(fn, Mode);
        // Sorted and without duplicates, as the date searches assume.
        lstDateUndraw_ = undrawn.Copy();
    }
}

void CWeatherChartFigure::StartWeatherPass(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // Settled before the partner draws, since the derived chart's cache check after this call
    // relies on it.
    useCache_ = CacheModule::IsUseCache(vinfo);
    // The partner gets the same CGraphInfo and may change it, so a derived chart sets its own
    // width after this call.
    if (CFigure* partner = FigShare()) {
        ginfo.LegendSplit = false;
        partner->Draw(vinfo, ginfo, rate);
    }
}

// The old limits are stored by the initialisers before the body overwrites them. The chart must
// outlive this object.
CWeatherChartFigure::PassScale::PassScale(CWeatherChartFigure& chart, double max, double min)
    : chart_(chart), keptMax_(chart.DataYMax), keptMin_(chart.DataYMin)
{
    chart.DataYMax = max;
    chart.DataYMin = min;
}

// Runs on an early return or an exception too, so the saved scale comes back however the pass
// ends.
CWeatherChartFigure::PassScale::~PassScale()
{
    chart_.DataYMax = keptMax_;
    chart_.DataYMin = keptMin_;
}

void CWeatherChartFigure::DrawWeatherFrame(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                           const TimeChartFrame::Texts& texts)
{
    TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);
    // The month lines span the plot alone: from the right edge of the title strip to the left edge
    // of the legend strip.
    if (DrawMonthLine) {
        TimeChartMonthLines::Draw(vinfo, rate, ginfo.DateStart, ginfo.DateEnd, Left() + ginfo.WidthTitle(),
                                  Right() - ginfo.WidthLegend(), Top(), Bottom(), LPitchG2, LStartG2,
                                  LStyleMonthLine, LThickMonthLine, LColorMonthLine);
    }
}

void CWeatherChartFigure::AppendUndrawnDates(std::vector<double>& from) const
{
    // Adding or removing an undrawn date changes this list, and with it the comparison that
    // decides whether a recording still fits. ColDate items count from 1.
    from.push_back(double(lstDateUndraw_.count()));
    for (int32_t i = 1; i <= lstDateUndraw_.count(); ++i)
        from.push_back(lstDateUndraw_.Item(i));
}

size_t CWeatherChartFigure::ReadingCount(const WeatherGaugeRecord& gauge)
{
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
    // number. A count of 120 with 100 points held gives 100.
    return std::min(size_t(std::max(gauge.PointCount, 0)), gauge.Points.size());
}
