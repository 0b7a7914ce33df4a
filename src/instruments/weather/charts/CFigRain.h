#pragma once

#include "drawing/CFontParam.h"
#include "instruments/weather/charts/CWeatherChartFigure.h"

#include <QString>

struct Vector;

// The rain chart: one bar per reading of a rain gauge, a day, an hour or a
// minute wide, value labels over a threshold and the effective-rainfall line
// computed for the drawn period.
class CFigRain final : public CWeatherChartFigure {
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
    // height, for the sheet window's information line.
    QString GetInfoOnPoint(const CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const Vector& point) const;
};
