#pragma once

#include "instruments/weather/charts/CWeatherChartFigure.h"

// The snow melt chart: the readings of a snow melt gauge as bars.
class CFigMeltSnow final : public CWeatherChartFigure {
public:
    static constexpr int16_t TypeCode = 13;

    CFigMeltSnow();
    ~CFigMeltSnow() override;

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // Opens the settings dialog; true when OK changed the chart.
    bool ShowProperty() override;
};
