#pragma once

#include "document/timechart/CSlotChartFigure.h"

#include <span>

struct OtherGaugeRecord;
struct TimeChartPlot;
struct TimeChartReading;

// The chart of up to 100 other series (any quantity read over time) against
// date, as lines with marks or as hatched bars, each reading multiplied by its
// instrument's coefficient and, when asked, summed up from the reference date.
class CFigOther final : public CSlotChartFigure {
public:
    static constexpr int16_t TypeCode = 15;

    CFigOther();
    ~CFigOther() override;

    // 0 lines ("折線グラフ"); 1, and any other value, bars ("棒グラフ").
    int16_t DrawStyle = 0;
    // Readings are summed into a running total ("データを累積して作図する").
    bool IsAccum = false;
    // The unit of the values, under the title in brackets.
    QString Unit;

    // The hatch of a slot's bars; an index outside 0 to 99 throws std::out_of_range.
    int16_t HStyle(int16_t index) const { return slots_.At(index).hatch; }
    void SetHStyle(int16_t index, int16_t value) { slots_.At(index).hatch = value; }

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // Opens the chart's settings dialog; true when OK changed the chart.
    bool ShowProperty() override;

    // The largest and smallest drawn value over the plotted slots; 0 always
    // within for bars and sums, else an empty range (max below min) without data.
    void GetDataRange(double& max, double& min) const;
    // The reference value on the reference date and the first reading drawn
    // after it, of readings already multiplied by the coefficient.
    void GetRefPoint(std::span<const TimeChartReading> readings, double& ref, int32_t& first) const;
    // The sum of the change counters of the plotted instruments.
    int32_t GetCacheNo() const override;
    int32_t GetCacheDataNum(int32_t k) const;

private:
    bool DrawsBars() const { return DrawStyle != 0; }
    // The values a screen recording depends on besides the readings.
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    void DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot);
    void DrawBars(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot);
    void DrawLegend(CViewInfo& view, double rate, double x) const;
};
