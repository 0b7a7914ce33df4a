#pragma once

#include "document/timechart/CSlotChartFigure.h"

#include <array>
#include <cstdint>

struct InclinoGaugeRecord;
struct TimeChartPlot;

// The time chart of the interval composite displacement of inclinometer
// boreholes: for up to 100 series, each a borehole with an upper and a lower
// depth, the displacement of the upper depth relative to the lower one (X, Y
// or their composite) at every survey, against the sheet's time axis.
class CFigKukanHendou final : public CSlotChartFigure {
public:
    static constexpr int16_t TypeCode = 21;
    // Lower-depth codes that stand for a range instead of a depth row.
    static constexpr int16_t DepthIndexHoleBottom = 10000;
    static constexpr int16_t DepthIndexAllDepths = 10100;
    static constexpr int16_t NoDepthIndex = -1;

    CFigKukanHendou();
    ~CFigKukanHendou() override;

    // 0 depths below the ground surface, 1 elevations; kept for the dialog only.
    int16_t DrawStyle = 1;
    // 0 X only, 1 Y only, 2 (and any other value) the composite of X and Y.
    int16_t GraphStyle = 2;
    // Kept, copied and saved; nothing reads it.
    bool IsMiddleZero = false;

    // Depth rows of a series in the borehole's first survey; the lower one may
    // be a range code. An index outside 0 to 99 throws std::out_of_range.
    int16_t LTopDepthIndex(int16_t index) const;
    void SetLTopDepthIndex(int16_t index, int16_t value);
    int16_t LBottomDepthIndex(int16_t index) const;
    void SetLBottomDepthIndex(int16_t index, int16_t value);

    // Whether the series' lower depth is the hole bottom or the whole hole.
    bool IsSindoRangeSpecial(int32_t index) const;
    // The legend text of the series' depth range, e.g. "(  1.50 - 10.25m )";
    // empty when the series names no inclinometer of the site.
    QString GetSindoRangeText(int32_t index) const;

    int16_t FigType() const override { return TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;
    // Opens the chart's settings dialog; true when OK changed the chart.
    bool ShowProperty() override;

    // The largest and smallest plotted value over every survey of the series,
    // 0 always within.
    void GetDataRange(double& max, double& min) const;
    int32_t GetCacheNo() const override;
    int32_t GetCacheDataNum(int32_t pointsPerSurvey) const;

private:
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo) const;
    void DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot);
    void DrawOneSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                       int16_t index, int32_t gauge, CDrawCache* recording);
    void DrawLegend(CViewInfo& view, double rate, double x) const;

    std::array<int16_t, SlotCount> topDepth_;
    std::array<int16_t, SlotCount> bottomDepth_;
};
