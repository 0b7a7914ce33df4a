#include "instruments/weather/charts/CWeatherChartFigure.h"

#include "common/Values.h"
#include "document/DrawDCAxes.h"
#include "document/timechart/TimeChartTerm.h"
#include "instruments/weather/WeatherModule.h"

#include <algorithm>

CWeatherChartFigure::CWeatherChartFigure(int gaugeKind) : gaugeKind_(gaugeKind)
{
    MePitch = 50.0;
    MeSubPitch = 10.0;
    DrawG0 = false;
}

CWeatherChartFigure::~CWeatherChartFigure() = default;

const WeatherGaugeRecord* CWeatherChartFigure::Gauge() const
{
    if (fileName_.isEmpty())
        return nullptr;
    const int32_t index = WeatherModule::FindWeatherGauge(gaugeKind_, fileName_, true);
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size())
        return nullptr;
    return &WeatherModule::WeatherRecords[size_t(index)];
}

int32_t CWeatherChartFigure::GetCacheNo() const
{
    const WeatherGaugeRecord* gauge = Gauge();
    return gauge ? gauge->Revision : 0;
}

void CWeatherChartFigure::GetDataTerm(double& StartDate, double& EndDate) const
{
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

void CWeatherChartFigure::TakeWeatherFrom(CWeatherChartFigure& from)
{
    TakeChartFrom(from);
    from.CopyWeatherSettingsInto(*this);
}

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
    if (AutoMePitch)
        MePitch = DrawDC::NiceTickInterval(max - min, Height(), 0.1);
    if (AutoMeSubPitch)
        MeSubPitch = MePitch >= 0.5 ? MePitch / 5.0 : 0.0;
    if (AutoDataYMax)
        DataYMax = std::min(BarScaleLimit, DrawDC::SnapToInterval(max, true, MePitch));
}
