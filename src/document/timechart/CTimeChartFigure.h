#pragma once

#include "document/CDrawCache.h"
#include "document/CFigure.h"
#include "document/timechart/TimeChartPlot.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class BinaryReader;
class BinaryWriter;
class CGraphInfo;
class CViewInfo;

// What every chart of readings against date shares: a box the width of the
// sheet's graph with a title column, a plot area and a legend column, an
// optional partner chart drawn in the same box, the value scale and its axis,
// the zero, grid and month lines, and the screen recording of the series.
// The kinds (extensometer, tiltmeter, anchor load, water level...) derive from
// it, add what they draw and write their own records.
class CTimeChartFigure : public CFigure {
public:
    // Reference dates up to this value count as not set.
    static constexpr double NoDateStd = -657403.0;

    CTimeChartFigure();
    ~CTimeChartFigure() override;

    QString Title;
    CFontParam TiFont;
    CFontParam DeFont;
    double DateStd = NoDateStd;
    bool AutoDataYMax = true;
    bool AutoDataYMin = true;
    bool AutoMePitch = true;
    bool AutoMeSubPitch = true;
    double DataYMax = 0.0;
    double DataYMin = 0.0;
    int16_t MeStyle = 2;
    double MePitch = 10.0;
    int16_t MeSubStyle = 2;
    double MeSubPitch = 2.0;
    int16_t MeFontPos = 1;
    CFontParam MeFont;
    bool DrawG0 = true;
    int16_t LStyleG0 = 0;
    int16_t LThickG0 = 0;
    int16_t LColorG0 = 0;
    bool DrawG1 = false;
    int16_t LStyleG1 = 0;
    int16_t LThickG1 = 0;
    int16_t LColorG1 = 0;
    bool DrawG2 = false;
    int16_t LStyleG2 = 0;
    int16_t LThickG2 = 0;
    int16_t LColorG2 = 0;
    int16_t LPitchG2 = 1;
    int16_t LStartG2 = 1;
    // 0 joins a line across a missing reading, any other value breaks it there.
    int16_t LineKessokuType = 0;
    // Mark size of every series and of the legend samples.
    double LSize = 0.5;

    bool IsDateStdSet() const { return DateStd > NoDateStd; }

    // The box setters write the partner too.
    void SetBottom(double value) override;
    void SetLeft(double value) override;
    void SetWidth(double value) override;
    void SetHeight(double value) override;
    void SetColor(int16_t value) override;
    void SetThick(int16_t value) override;
    void SetStyle(int32_t value) override;

    CFigure* FigShare() const override { return partner_.get(); }
    // A partner takes this chart's box and pen and draws no frame side.
    void SetFigShare(std::unique_ptr<CFigure> partner) override;
    bool IsShared() const override { return isShared_; }
    void SetIsShared(bool value) override { isShared_ = value; }
    bool WriteWaku(int16_t index) const override;
    void SetWriteWaku(int16_t index, bool value) override;

    // Moves the box and the partner with it, so that the two stay one chart.
    void Move(double dx, double dy) override;

    // Drops the screen recording, the partner's too.
    void CacheClear();
    const CDrawCache& Cache() const { return cache_; }

protected:
    // The partner as read from a file, taken as it stands.
    void AdoptPartner(std::unique_ptr<CFigure> partner) { partner_ = std::move(partner); }
    // Copies everything this class holds (partner through its own Copy) into `to`.
    void CopyChartInto(CTimeChartFigure& to) const;
    // Takes over everything this class holds from a chart read aside, the box
    // as it stands and the partner as it was read.
    void TakeChartFrom(CTimeChartFigure& from);

    // The values the screen recording depends on besides the data: box, graph
    // frame and period, scale and the common settings; a kind appends its own.
    std::vector<double> ChartDrawnFrom(const CGraphInfo& ginfo) const;
    // Before a pass that may replay: keeps the recording only while the data,
    // the values it was drawn from and the screen grid it was thinned to (zoom
    // and scroll) are unchanged; without a recording a kept range is dropped.
    void CheckCacheBeforeDraw(const std::vector<double>& drawnFrom, const CViewInfo& vinfo, double rate);
    // What moves when the plotted readings change (a kind sums its instruments'
    // revisions); asked only while a recording is kept.
    virtual int32_t GetCacheNo() const { return 0; }

    // The record rows the kinds write alike; a kind strings them together
    // with its own rows between. A read step reads into a chart aside, and a
    // damaged record throws DataFileError.
    //
    // The head: the box, the four frame sides, the partner block and the
    // shared flag (the partner as read, without the setter's adjustments).
    void WriteChartHead(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;
    void ReadChartHead(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion);
    // One line group: drawn flag, pattern, thickness and colour.
    static void WriteLineGroup(BinaryWriter& fn, bool draw, int16_t style, int16_t thick, int16_t colour);
    static void ReadLineGroup(BinaryReader& fn, bool& draw, int16_t& style, int16_t& thick, int16_t& colour);
    // The zero-line and grid-line groups, then the month-line group when `monthLines`.
    void WriteLineGroups(BinaryWriter& fn, bool monthLines) const;
    void ReadLineGroups(BinaryReader& fn, bool monthLines);
    // The month-line pitch and start, from 6.90.000; false when the version holds none.
    void WriteMonthLinePitch(BinaryWriter& fn, const QString& SaveVersion) const;
    bool ReadMonthLinePitch(BinaryReader& fn, const QString& LoadVersion);
    // The rule that joins a line over missing readings, from `since`; older
    // records take the program's default.
    void WriteLineJoinRule(BinaryWriter& fn, const QString& SaveVersion, const char* since = "7.00.003") const;
    void ReadLineJoinRule(BinaryReader& fn, const QString& LoadVersion, const char* since = "7.00.003");

    // The drawing steps the kinds share, in the order a pass takes them.
    //
    // Decides whether this pass records or replays, keeps the recording only
    // while it still holds (CheckCacheBeforeDraw with `drawnFrom`), then draws
    // the partner first, its legend in the column's right half, and takes the
    // sheet's graph width.
    void StartPass(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, const std::vector<double>& drawnFrom);
    // The drawn range as the recording kept it, else as `compute(max, min)`
    // finds it, kept for the next pass when this one records.
    template <class Compute>
    void PassMaxMin(double& max, double& min, Compute compute)
    {
        if (useCache_ && cache_.IsCacheMaxMin()) {
            cache_.GetMaxMinData(max, min);
            return;
        }
        compute(max, min);
        if (useCache_)
            cache_.CacheMaxMinData(max, min);
    }
    // Where the readings land: the plot area between title and legend columns
    // over the sheet's period and the chart's current scale.
    TimeChartPlot PlotArea(const CViewInfo& vinfo, const CGraphInfo& ginfo, double rate) const;
    // Replays the screen recording when this pass may and one is kept; true
    // when it did, and the readings are then drawn.
    bool ReplayRecording(CViewInfo& vinfo, double rate, const TimeChartPlot& plot, double markSize);
    // Starts the recording of a pass that records; the recording to draw into.
    CDrawCache* StartRecording(int32_t size, std::vector<double> drawnFrom);
    // The start of a series pass: false when the kept recording was replayed
    // or the plot can place nothing (a period or scale of no length); else
    // true, with `recording` started when this pass records (`size()` and
    // `drawnFrom()` are asked only then) and none otherwise.
    template <class Size, class DrawnFrom>
    bool BeginSeriesPass(CViewInfo& vinfo, double rate, const TimeChartPlot& plot, CDrawCache*& recording, Size size,
                         DrawnFrom drawnFrom)
    {
        recording = nullptr;
        if (ReplayRecording(vinfo, rate, plot, LSize))
            return false;
        if (!plot.CanPlace())
            return false;
        if (useCache_)
            recording = StartRecording(size(), drawnFrom());
        return true;
    }
    // Where the legend starts: at the plot's right edge `xr`, or in the middle
    // of the legend column for a partner whose owner shares the column.
    double LegendX(const CGraphInfo& ginfo, double xr) const;

    CDrawCache cache_;
    // Set at the start of each pass: whether this pass records or replays.
    bool useCache_ = false;

private:
    // The settings members (not the box, frame sides or partner).
    void CopyCommonInto(CTimeChartFigure& to) const;

    std::unique_ptr<CFigure> partner_;
    bool isShared_ = false;
    std::array<bool, 4> writeWaku_{true, true, true, true};
};
