#pragma once

#include "document/timechart/CSlotChartFigure.h"

struct TimeChartPlot;

// The chart of up to 100 ground extensometers against date, in millimetres,
// with the words for extension ("引張") and compression ("圧縮") at the
// direction arrows.
class CFigExpand final : public CSlotChartFigure {
public:
    static constexpr int16_t TypeCode = 10;

    CFigExpand();
    ~CFigExpand() override;

    // 1: "引張" stands for positive values; any other value exchanges the words.
    int16_t DrawStyle = 1;
    // Cumulative readings are drawn relative to their value on the reference date.
    bool KijunZeroGraph = false;

    // The whole scale from the data, whatever the Auto flags.
    void GetLayoutFromGraph();

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // Opens the chart's settings dialog; true when OK changed the chart.
    bool ShowProperty() override;

    // The largest and smallest drawn value over the plotted slots, 0 always within.
    void GetDataRange(double& max, double& min) const;
    // The sum of the change counters of the plotted extensometers.
    int32_t GetCacheNo() const override;
    int32_t GetCacheDataNum(int32_t k) const;

private:
    // The lines of the plotted slots as the chart draws them (no label text yet
    // placed); an index of -1 for a slot that plots nothing.
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    void DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot);
    void DrawLegend(CViewInfo& view, double rate, double x) const;
};
