#pragma once

#include "document/timechart/CSlotChartFigure.h"

#include <span>

struct FlowMeterGaugeRecord;
struct TimeChartPlot;

// The chart of up to 100 flow meters against date, in the flow unit the chart
// names (L/min unless told), standing alone or sharing its box with a partner.
class CFigFlowMeter final : public CSlotChartFigure {
public:
    static constexpr int16_t TypeCode = 37;
    // Flows of any flow meter lie within these; the range starts inside them.
    static constexpr double RangeLimit = 99999.999;
    static constexpr double EmptyRangeTop = -9999.999;
    static constexpr double EmptyRangeBottom = 9999.999;

    CFigFlowMeter();
    ~CFigFlowMeter() override;

    // Kept and copied; the dialog closes its scale inputs while it is set.
    bool IsSharedByT = false;
    // 1: an automatic end on the far side of 0 from every reading is 0.
    int16_t DrawStyle = 0;
    // Lines cut at the frame and marks beyond its height left out.
    bool PBLnDrawFrameRange = false;
    // Written as "(" + unit + ")" in the title column.
    QString PSTrInstUnit = QStringLiteral("L/min");

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    // Writes nothing for a save version before "6.90.012", whose sheets have no
    // record for this chart (the sheet writes a blank row in its place).
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // Opens the settings dialog; true when OK changed the chart.
    bool ShowProperty() override;

    // The flow meter a slot plots, read from disk first when kept there; none
    // for an empty name or one that finds nothing.
    static const FlowMeterGaugeRecord* PlottedFlowMeter(const QString& name);

    // The largest and smallest present reading of the plotted slots, readings
    // outside the sheet's period included; false, with (EmptyRangeTop,
    // EmptyRangeBottom), when there is none.
    bool GetDataRange(double& max, double& min) const;
    // The same over the flow meters of the names given.
    static bool DataRangeOf(std::span<const QString> names, double& max, double& min);
    // The scale parts whose Auto flag is set, from a range with max above min.
    void SetAutoScale(double max, double min);
    // The whole scale from the data, whatever the Auto flags; left as it is
    // when no slot holds a reading.
    void GetLayoutFromGraph();
    // The sum of the change counters of the plotted flow meters.
    int32_t GetCacheNo() const override;
    int32_t GetCacheDataNum(int32_t k) const;

private:
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    void DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot);
    void CopyOwnInto(CFigFlowMeter& to) const;
};
