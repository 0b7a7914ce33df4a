#pragma once

#include "document/IPointInfoFigure.h"
#include "drawing/CFontParam.h"
#include "instruments/weather/RainRptModule.h"
#include "instruments/weather/charts/CWeatherChartFigure.h"

#include <QString>

#include <vector>

struct TimeChartPlot;
struct Vector;

// The rain chart: one bar per reading of a rain gauge, a day, an hour or a
// minute wide, value labels over a threshold and the effective-rainfall line
// computed for the drawn period.
class CFigRain final : public CWeatherChartFigure, public IPointInfoFigure {
public:
    static constexpr int16_t TypeCode = 11;

    CFigRain();
    ~CFigRain() override;

    bool DrawJKRain = false;
    // Decay coefficient and accumulated days of the effective rainfall.
    double Alpha = 0.9;
    double RDays = 30.0;
    int16_t LStyleJK = 0;
    int16_t LThickJK = 0;
    int16_t LColorJK = 9;
    // Daily effective rainfall: 0 adds the day's own rain, 1 does not.
    int16_t PracticalFormulaType = 0;
    // The bar width is BarWidthUser days instead of the gauge's interval.
    bool BarWidthUserCheck = false;
    double BarWidthUser = 1.0;
    // Value labels over the bars whose reading is above HighBorderRainfall.
    bool CanDrawRainfallNumber = true;
    CFontParam RainfallFont;
    double HighBorderRainfall = 80.0;
    // Bars and the effective-rainfall line are cut at the top of the frame.
    bool PBLnDrawFrameRange = false;

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // Opens the settings dialog; true when OK changed the chart.
    bool ShowProperty() override;

    // The date under a paper point and the rainfall the scale gives at its
    // height, for the sheet window's information text.
    QString GetInfoOnPoint(const CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                           const Vector& point) const override;

    // The accumulated days the effective rainfall is computed with: RDays
    // rounded half to even, kept within MinRainDays..MaxRainDays.
    int16_t EffectiveRainDays() const;
    static constexpr int16_t MinRainDays = 1;
    static constexpr int16_t MaxRainDays = 3650;

private:
    // The largest reading over all the gauge's readings, at least 0.
    static double GetDataMax(const WeatherGaugeRecord& gauge);
    bool DrawsEffectiveRain(const WeatherGaugeRecord& gauge) const;
    void BuildEffectiveRain(const CGraphInfo& ginfo, bool hourly);
    void ReleaseEffectiveRain();
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    // Bars, labels and the effective-rainfall line, replayed from the screen
    // recording while it holds.
    void DrawReadings(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const TimeChartPlot& plot,
                      const WeatherGaugeRecord& gauge);
    void DrawBars(CViewInfo& vinfo, double rate, const TimeChartPlot& plot, const WeatherGaugeRecord& gauge,
                  CDrawCache* recording) const;
    void DrawEffectiveRainLine(CViewInfo& vinfo, double rate, const TimeChartPlot& plot, bool hourly,
                               CDrawCache* recording) const;
    void CopyRainInto(CFigRain& to) const;

    EffectiveRainRequest rainRequest_;
    EffectiveRainTable rainTable_;
};
