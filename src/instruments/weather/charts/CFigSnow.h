#pragma once

#include "instruments/weather/charts/CSnowChartFigure.h"

// The snow depth chart: the readings of a snow depth gauge as bars or as one
// line joined or broken across missing readings.
class CFigSnow final : public CSnowChartFigure {
public:
    static constexpr int16_t TypeCode = 12;

    CFigSnow();
    ~CFigSnow() override;

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    // Opens the settings dialog; true when OK changed the chart.
    bool ShowProperty() override;

protected:
    // DrawStyle 0 draws a line, any other value bars.
    bool DrawsLine() const override { return DrawStyle == 0; }
};
