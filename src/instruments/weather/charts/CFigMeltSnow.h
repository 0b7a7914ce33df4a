#pragma once

#include "instruments/weather/charts/CSnowChartFigure.h"

// The snow melt chart: the readings of a snow melt gauge as bars. DrawStyle is
// kept with the chart but draws nothing different.
class CFigMeltSnow final : public CSnowChartFigure {
public:
    static constexpr int16_t TypeCode = 13;

    CFigMeltSnow();
    ~CFigMeltSnow() override;

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    // Opens the settings dialog; true when OK changed the chart.
    bool ShowProperty() override;

protected:
    bool DrawsLine() const override { return false; }
};
