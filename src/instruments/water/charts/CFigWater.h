#pragma once

#include "document/timechart/CSlotChartFigure.h"

struct TimeChartPlot;
struct WaterGaugeRecord;

// The chart of up to 100 borehole water levels against date, in metres, as
// depth below ground or as elevation. Besides standing alone or sharing a
// frame with a partner, it is the water-level partner of the depth figures,
// which set its scale and the band it leaves free at the top before each draw.
class CFigWater final : public CSlotChartFigure {
public:
    static constexpr int16_t TypeCode = 0;

    CFigWater();
    ~CFigWater() override;

    // The chart is the water-level partner of a depth figure.
    bool IsSharedByT = false;
    // 0: level as depth below ground; any other value: as elevation.
    int16_t DrawStyle = 0;
    // Height (mm) left free at the top when drawn in a depth figure; set by that
    // figure before each draw, never stored or copied.
    double SiHeight = 0.0;
    // Lines cut at the frame and marks beyond its height left out.
    bool PBLnDrawFrameRange = false;

    // The whole scale from the data, whatever the Auto flags; left as it is
    // when no slot holds a reading.
    void GetLayoutFromGraph();

    void SetIsSharedByT(bool value) override { IsSharedByT = value; }
    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    // Opens the settings dialog; true when OK changed the chart.
    bool ShowProperty() override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // Drawn beneath a depth figure: as depth below ground on that figure's
    // scale from 0 down to depth, leaving its title band free, without a split legend.
    void DrawOnDepthScale(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double depth, double band);

    // The instrument a slot plots, read from disk first when kept there; none
    // for an empty name or one that finds nothing.
    static const WaterGaugeRecord* PlottedGauge(const QString& name);

    // The largest and smallest plotted value over every reading of the plotted
    // slots (0 always within for depths); false when no reading counted.
    bool GetDataRange(double& max, double& min) const;
    // The sum of the change counters of the plotted instruments.
    int32_t GetCacheNo() const override;
    int32_t GetCacheDataNum(int32_t k) const;

private:
    // The plotted value of a stored reading; false for a reading not plotted.
    bool PlottedValue(const WaterGaugeRecord& gauge, double date, double value, double& plotted) const;
    void ApplyAutoScale(double max, double min);
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    void DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                    const std::vector<double>& drawnFrom);
    void DrawLegend(CViewInfo& view, double rate, double x) const;
};
