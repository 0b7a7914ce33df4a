#pragma once

#include "analysis/correlation/CElementScatter.h"
#include "common/Values.h"
#include "document/CDrawCache.h"
#include "document/CFigure.h"
#include "document/CLineProperty.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// The four graphs of a failure-prediction figure.
enum CollapseGraphIndex : int16_t {
    CollapseGraphCorrelation = 0,
    CollapseGraphFailureTimes = 1,
    CollapseGraphMeasured = 2,
    CollapseGraphPredicted = 3,
};
// Its three scales, and the four values of each.
enum CollapseScaleAxis : int16_t {
    CollapseAxisCorrelation = 0,
    CollapseAxisFailureTime = 1,
    CollapseAxisDisplacement = 2,
};
enum CollapseScaleItem : int16_t {
    CollapseScaleMax = 0,
    CollapseScaleMin = 1,
    CollapseScalePitch = 2,
    CollapseScaleSubPitch = 3,
};
// Its five point collections, as the recalculation fills them.
enum CollapseSeriesIndex : int16_t {
    CollapseSeriesTrials = 0,
    CollapseSeriesFailureTimes = 1,
    CollapseSeriesPicked = 2,
    CollapseSeriesCurve = 3,
    CollapseSeriesAllReadings = 4,
};
// The prediction method.
enum CollapseCalcType : int32_t {
    CollapseTertiaryCreep = 0,
    CollapseSecondaryCreep = 1,
    CollapseInverseVelocity = 2,
};

// The failure-time prediction figure of a graph sheet: the settings of one
// prediction (method, instrument, creep start, interval, trials, pile span),
// its answers, the drawing settings of its four graphs and three scales, and
// the five point collections its recalculation fills and its drawing reads.
//
// It is never shared: FigShare answers none and a partner handed to it is dropped.
class CFigCollapse final : public CFigure {
public:
    static constexpr int16_t TypeCode = 24;
    static constexpr int16_t TemplateMode = 1;
    static constexpr int GraphCount = 4;
    static constexpr int AxisCount = 3;
    static constexpr int ItemCount = 4;
    static constexpr int SeriesCount = 5;
    // The versions from which the record holds the reference value and answer
    // index, the month-line pitch and start, and the line-join rule.
    static constexpr const char* AnswerIndexVersion = "4.00.007";
    static constexpr const char* MonthPitchVersion = "6.90.000";
    static constexpr const char* LineJoinVersion = "7.00.003";
    // The instrument kinds a figure reads.
    static constexpr int16_t ExtensometerKind = 5;
    static constexpr int16_t OtherSeriesKind = 6;

    // Settings of the prediction.
    int32_t CalcType = CollapseTertiaryCreep;
    int16_t DataType = ExtensometerKind;
    QString fileName;
    double CalcStartTime = NoDate;
    int16_t CalcStep = 10;
    int16_t CalcCount = 250;
    int16_t CalcStepType = 2; // 0 day, 1 hour, 2 minute
    double KuiSpan = 10.0;    // metres between the extensometer's piles
    // Answers.
    double AnswerTime = NoDate;
    double AnswerKaiki = MissingValue;
    double AnswerCollapse = MissingValue;
    CFontParam AnswerFont;
    CFontParam DeFont;
    // The failure-time scale, in days.
    double MemoriTimeStart = NoDate;
    double MemoriTimeEnd = NoDate;
    double MemoriTimePitch = 1.0;
    double MemoriTimeSubPitch = 0.25;
    int16_t MeStyle = 2;
    int16_t MeSubStyle = 2;
    int16_t MeFontPos = 1;
    CFontParam MeFont;
    bool bMemoriFlag = false;
    bool bZeroFlag = false;
    bool bMonthFlag = false;
    CLineProperty MemoriLine;
    CLineProperty ZeroLine;
    CLineProperty MonthLine;
    int16_t LPitchG2 = 1;
    int16_t LStartG2 = 1;
    double StandardValue = 0.0;
    int32_t AnswerTimeIndex = -1;
    bool bRecalcNeed = false;
    int16_t LineKessokuType = 0; // 0 joined across a gap, 1 broken

    CFigCollapse();
    ~CFigCollapse() override;

    // Every field, font, line and collection to its default (a 250 mm high box).
    void InitData();
    // Makes this figure a deep copy of `source`; bRecalcNeed stays False.
    void CopyFrom(const CFigCollapse& source);

    // Indexed data; indexes outside the ranges above read a default and store nothing.
    CLineProperty& LineData(int16_t graph);
    const CLineProperty& LineData(int16_t graph) const;
    void SetLineData(int16_t graph, const CLineProperty& line);
    double MarkSize(int16_t graph) const;
    void SetMarkSize(int16_t graph, double size);
    QString Title(int16_t graph) const;
    void SetTitle(int16_t graph, const QString& title);
    CFontParam& FontData(int16_t graph);
    const CFontParam& FontData(int16_t graph) const;
    void SetFontData(int16_t graph, const CFontParam& font);
    bool IsAutoMemori(int16_t axis, int16_t item) const;
    void SetIsAutoMemori(int16_t axis, int16_t item, bool automatic);
    double MemoriValue(int16_t axis, int16_t item) const;
    void SetMemoriValue(int16_t axis, int16_t item, double value);
    ColElementScatter& CollapseDataArray(int16_t series);
    const ColElementScatter& CollapseDataArray(int16_t series) const;
    void SetCollapseDataArray(int16_t series, ColElementScatter points);

    // Queries.
    bool IsCollectionExist(int16_t series) const;
    // Smallest and largest DataX of a collection, MissingValue for none
    // (NoDate for the failure-time collection, which holds dates).
    void GetRangeData(int16_t Course, double& getMin, double& getMax) const;
    // The picked reading the predicted curve is drawn from, as an absolute reading.
    std::optional<CElementScatter> GetConnectionPoint() const;
    // False when the tertiary scan may have stopped before the highest correlation.
    bool IsCollapseTimeRight() const;
    // Whether the figure reads the instrument `name` (of `kind`, or any kind for -1).
    bool IsExistKeikiName(int16_t kind, const QString& name) const;
    // The instrument's index in its table (loaded on first use), -1 for none.
    int32_t GetFileIndex() const;
    QString GetUnitString() const;
    QString GetReverseVunitString() const;
    QString GetCalcStepText() const;
    QString GetSokusen() const;
    QString GetBlockName() const;
    double GetAltitude() const;

    // The recalculation: the data pick and the method run through a fresh
    // calculator, then the automatic scales. Nothing, and false, while neither
    // bRecalcNeed nor MustCalc is set; otherwise false only when a numeric
    // fault stopped the run (its answers then reset).
    bool PickData(bool MustCalc);
    // The sheet's recalculation pass: a figure marked for it computes now,
    // before the sheet is drawn.
    void RecalcIfNeeded() override;
    // After the sheet's settings: the automatic scales from the points held,
    // unless a recalculation, which renews them, is pending.
    void RenewAutoScalesAfterSettings() override;

    // The automatic scales (CFigCollapseScale.cpp). Course -1 all, 0 to 2 one
    // axis, any other none; nothing while neither bRecalcNeed nor MustCalc.
    void CalcMemori(int16_t Course, bool MustCalc);
    // One value scale (0 or 2) from a data range; MissingValue for an end not given.
    void CalcMemoriValue(int16_t Course, double MinNum, double MaxNum);
    // The failure-time scale from a date range; NoDate for an end not given.
    void CalcMemoriTimeValue(int16_t Course, double MinNum, double MaxNum);

    // CFigure.
    bool WriteWaku(int16_t index) const override;
    void SetWriteWaku(int16_t index, bool value) override;
    int16_t FigType() const override { return TypeCode; }
    // A damaged record throws DataFileError and leaves the figure as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion) override;
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const override;
    std::unique_ptr<CFigure> Copy() const override;
    void Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate) override;
    void Move(double dx, double dy) override;
    bool ShowProperty() override;
    void GetDataTerm(double& StartDate, double& EndDate) const override;

    // Drops the screen recordings of the series.
    void CacheClear();
    // The screen recording of a graph's series (CollapseGraphIndex).
    const CDrawCache& Cache(int16_t graph) const { return caches_[IsGraph(graph) ? size_t(graph) : 0]; }
    // Frame, axis titles, the two axes, grid, zero and month lines
    // (CFigCollapseDraw.cpp). A file index below 0 leaves out the ticks and
    // labels, the grid and the zero line.
    void DrawWaku(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, int32_t fileIndex);
    // The two lines of the result text before they are drawn in full-width
    // characters; none without a predicted failure time and displacement.
    std::optional<std::array<QString, 2>> AnswerTexts() const;

private:
    struct Graph {
        CLineProperty line;
        double markSize = 0.5;
        QString title;
        CFontParam font;
    };
    struct ScaleValue {
        bool automatic = true;
        double value = MissingValue;
    };

    static bool IsGraph(int16_t graph) { return graph >= 0 && graph < GraphCount; }
    static bool IsScale(int16_t axis, int16_t item)
    {
        return axis >= 0 && axis < AxisCount && item >= 0 && item < ItemCount;
    }
    static bool IsSeries(int16_t series) { return series >= 0 && series < SeriesCount; }

    std::array<bool, 4> writeWaku_{true, true, true, true};
    std::array<Graph, GraphCount> graphs_;
    std::array<std::array<ScaleValue, ItemCount>, AxisCount> scales_;
    std::array<ColElementScatter, SeriesCount> series_;
    // The drawing pass (CFigCollapseDraw.cpp).
    struct SeriesPlace;
    // The instrument's index for a paint: found without reading any file; an
    // instrument kept on demand whose readings are not at hand counts as missing.
    int32_t FileIndexAtHand() const;
    QString UnitAt(int32_t fileIndex) const;
    int32_t RevisionAt(int32_t fileIndex) const;
    void DrawAxisTitle(CViewInfo& vinfo, double rate, const CGraphInfo& ginfo, int16_t graph, double hl, double hr,
                       const QString& unit);
    void DrawMonthLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double top, double bottom);
    void DrawSeries(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1, int16_t list,
                    int16_t graph, int16_t axis, int32_t revision);
    void DrawPredictedTimes(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1, int32_t revision);
    SeriesPlace PlaceFor(const CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, double x0, double x1,
                         int16_t list, int16_t graph) const;
    // The screen recording of the graph replayed while it holds, else the
    // list painted (and recorded on a screen that keeps recordings).
    void PaintOrReplay(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const SeriesPlace& place,
                       int16_t list, int16_t axis, int32_t revision);
    // Marks and lines of one list through `place`, recorded when `recording`.
    void PaintSeries(CViewInfo& vinfo, double rate, const SeriesPlace& place, CDrawCache* recording);
    bool DrawAnswer(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0);
    void DrawLegend(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1);
    // What a graph's recording is drawn from besides the instrument's revision.
    std::vector<double> DrawnFrom(const CGraphInfo& ginfo, int16_t list, int16_t graph, int16_t axis) const;

    // The screen recordings of the four graphs (each has its own mark size);
    // never copied with the figure.
    std::array<CDrawCache, GraphCount> caches_;
};
