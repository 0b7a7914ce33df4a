#pragma once

#include "common/ColDate.h"
#include "common/Values.h"
#include "document/IDepthChartFigure.h"
#include "document/SingleInstrumentMembers.h"
#include "document/timechart/CTimeChartFigure.h"
#include "instruments/depthcharts/DepthChartTraits.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The chart of one depth gauge against survey date: the change since the
// reference surveys at up to 100 chosen depths, or at every depth row around
// the height of its own depth. The inclinometer, pipe strain and multi-layer
// charts are this one chart over their own gauge store (DepthChartTraits).
// Stored flags are 16-bit: -1 on, 0 off.
class CDepthChartFigure : public CTimeChartFigure, public IDepthChartFigure, public SingleInstrumentMembers {
public:
    // Room of the per-line arrays; the chart uses lines 0 to 99.
    static constexpr int16_t LineRoom = 199;
    static constexpr int16_t LineCount = IDepthChartFigure::DepthCount;

    ~CDepthChartFigure() override;

    const DepthChartTraits& Traits() const { return traits_; }

    // The gauge charted.
    QString fileName;
    // 0 X, 1 Y, any other value the composite of both.
    int16_t DrawStyle = 0;
    // Reference dates in ascending order: the first with a survey is the base
    // of every line, each later one with a survey restarts the lines at zero.
    ColDate CLSRefDateList;
    // 0 the chosen depths only, any other value every depth row.
    int16_t DrawHistGram = 0;
    // The every-depth mode's depth texts and its style common to all rows.
    bool DrawDepthText = true;
    int16_t HistStyle = 0;
    int16_t HistThick = 0;
    int16_t HistColor = 0;
    int16_t HistMark = 0;
    // Survey dates left undrawn.
    ColDate LstDateUndraw;
    // Kept for the plot-date dialog's every-n-th selection from the reference date.
    int32_t DrawFigFromDateStd = 1;
    // Cumulative from the hole bottom instead of the depth's own row; the
    // multi-layer chart has no such setting and leaves it false.
    bool AccumFromBottom = false;

    // The every-depth mode's depth axis in metres, worked out by each pass;
    // MissingValue while not worked out. Neither stored nor copied.
    double DepthAxisMax = MissingValue;
    double DepthAxisMin = MissingValue;
    double DepthAxisPitch = MissingValue;
    double DepthAxisSubPitch = MissingValue;
    // Whether the current pass records or replays.
    bool UseCache() const { return useCache_; }

    // Per-line members, index 0 to 198; any other throws std::out_of_range.
    // A line whose depth is MissingValue is not in use.
    double Depth(int16_t index) const override;
    void SetDepth(int16_t index, double value);
    int16_t LStyle(int16_t index) const;
    void SetLStyle(int16_t index, int16_t value);
    int16_t LThick(int16_t index) const;
    void SetLThick(int16_t index, int16_t value);
    int16_t lColor(int16_t index) const;
    void SetlColor(int16_t index, int16_t value);
    int16_t LMark(int16_t index) const;
    void SetLMark(int16_t index, int16_t value);

    // ---- CFigure ----
    int16_t FigType() const override { return traits_.TypeCode; }
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    // Moves this chart's box only; the partner keeps its place.
    void Move(double dx, double dy) override;
    // The first and last survey of the gauge; one survey's period ends one
    // interval of the gauge later.
    void GetDataTerm(double& StartDate, double& EndDate) const override;

    // The gauge's index in its store, read from disk first; -1 when none.
    int32_t GaugeIndex() const;
    // The gauge's edit counter; 0 when there is no such gauge.
    int32_t GetCacheNo() const override;
    // The key a reference survey of gauge `index` is kept under: "yyyymmdd",
    // with "hhnn" for a gauge read at a time of day (never for the multi-layer gauge).
    QString ReferenceKey(double date, int32_t index) const;

protected:
    explicit CDepthChartFigure(const DepthChartTraits& traits);

    // The settings and lines 0 to 99 into a chart of the same family.
    void CopyDepthChartInto(CDepthChartFigure& to) const;

private:
    struct Line {
        double depth = MissingValue;
        int16_t style = 0;
        int16_t thick = 0;
        int16_t colour = 0;
        int16_t mark = 0;
    };
    Line& LineAt(int16_t index);
    const Line& LineAt(int16_t index) const;
    void CopyOwnInto(CDepthChartFigure& to) const;

    // One pass over the gauge kind's store (DepthChartKinds).
    template <class Kind>
    void DrawPass(CViewInfo& vinfo, CGraphInfo& ginfo, double rate);
    // How many entries a recording of the lines is first sized to.
    template <class Kind>
    int32_t CountPlotPoints(int32_t gauge) const;
    // The legend of the chosen depths, its column from x.
    void DrawLegend(CViewInfo& view, double rate, double x);
    // What the recording and the stored range were drawn from besides the data.
    std::vector<double> DepthChartDrawnFrom(const CGraphInfo& ginfo) const;

    QString DataName() const override { return fileName; }
    const ColDate& UndrawnDates() const override { return LstDateUndraw; }
    void SetUndrawnDates(ColDate dates) override { LstDateUndraw = std::move(dates); }

    const DepthChartTraits& traits_;
    std::array<Line, LineRoom> lines_;
};
