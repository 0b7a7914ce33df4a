#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/CElementScatter.h"
#include "analysis/correlation/ScatterRecordRules.h"
#include "analysis/scatter/ScatterAxesDrawing.h"
#include "analysis/scatter/ScatterLayout.h"
#include "analysis/scatter/ScatterLineSlots.h"
#include "analysis/scatter/ScatterScale.h"
#include "analysis/scatter/ScatterSettings.h"
#include "common/Values.h"
#include "document/CFigure.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>

class BinaryReader;
class BinaryWriter;
class CViewInfo;

// What the scatter figures of a graph sheet have alike: one instrument series
// on the horizontal axis against another on the vertical, sampled over a
// period at a common step, the heading, the three line slots, the frame
// sides, the plot area of the last drawing and the grid, axis lines and
// scales drawn in it. Each kind adds how it holds and draws its points.
class ScatterFigureBase : public CFigure, public ScatterLineSlots, public ScatterSettings {
public:
    // The first save version that can hold elevation, anchor-load and
    // flow-meter series.
    static constexpr const char* NewSeriesVersion = ScatterRecordRules::NewSeriesVersion;
    // The end of an open period: 9999-12-01.
    static constexpr double OpenPeriodEnd = 2958435.0;

    ~ScatterFigureBase() override;

    // The heading, fonts, dates, pick-up rule, marks, grid, CalcStep and
    // square plots are the ScatterSettings, shared with the scatter matrix.
    int16_t bRecalcNeed = FileFalse;

    // Index 0 the horizontal series, 1 the vertical; std::out_of_range for
    // another index, as for the line settings (0 to 2) and frame sides (0 to 3).
    const CDataScatter& ScatAxis(int16_t index) const;
    CDataScatter& ScatAxis(int16_t index);
    void SetScatAxis(int16_t index, CDataScatter series);

    // Whether either axis series plots an instrument of the kind (and, for the
    // second, of exactly that name, letter case and all).
    bool IsExistKeikiKind(int32_t kind) const;
    bool IsExistKeikiName(int32_t kind, const QString& name) const;
    // The same for any of the kinds: one pass over the series for a list.
    bool IsExistKeikiName(std::span<const int32_t> kinds, const QString& name) const;

    // Both axis series valid: a scale range and an instrument in the site.
    bool HasValidAxes() const;
    // The plot area of the last drawing; -1E+308 in every field before one.
    ScatterLayout::PlotArea PlotArea() const { return {PlotLeft, PlotBottom, PlotWidth, PlotHeight}; }

    bool WriteWaku(int16_t index) const override;
    void SetWriteWaku(int16_t index, bool value) override;
    // The figure adds nothing to the sheet's automatic period.
    void GetDataTerm(double& StartDate, double& EndDate) const override;

    // Exchanges the two series' titles and title-font values, each series
    // keeping the rest: older records hold each title in the other series.
    static void ExchangeAxisTitles(CDataScatter& x, CDataScatter& y);
    // The series record as a save version can hold it (shared with the
    // scatter matrix).
    using OldElevation = ScatterRecordRules::OldElevation;
    static CDataScatter SeriesForVersion(const CDataScatter& series, const QString& saveVersion,
                                         OldElevation elevation)
    {
        return ScatterRecordRules::SeriesForVersion(series, saveVersion, elevation);
    }

protected:
    // The record mode of a template, which holds settings but no data.
    static constexpr int16_t TemplateMode = CDataScatter::TemplateMode;

    // A figure 200 mm high with the two series titled by the kind.
    ScatterFigureBase(const QString& xTitle, const QString& yTitle);

    // Every shared member a copy carries: all but the base record, the mark
    // for recalculation and the plot area.
    void CopyCoreSettingsInto(ScatterFigureBase& to) const;

    // The shared run of the record from the frame sides to isSquareDraw, with
    // the two series as the caller prepared them for the version. A template
    // writes no caption dates and no open end.
    void SaveCoreRecord(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion, const CDataScatter& x,
                        const CDataScatter& y) const;
    // Reads the same run into this figure (a figure of the reader's own, so a
    // record cut short leaves the caller's as it was).
    void LoadCoreRecord(BinaryReader& fn, int16_t Mode, const QString& LoadVersion);

    // How the grid and scales of a kind differ (see ScatterAxesDrawing).
    using AxesRules = ScatterAxesDrawing::AxesRules;
    // The grid lines, the axis lines crossing at the two middle values and
    // the scales along them, inside the plot area; nothing without valid axes.
    void DrawScaleAxes(CViewInfo& view, double rate, const AxesRules& rules) const;

    void SetPlotArea(const ScatterLayout::PlotArea& area);

    // How a kind lays out its plot area in its box.
    using PlotAreaRule = ScatterLayout::PlotArea (*)(const ScatterLayout::FrameInput&);
    // The frame sides, the heading block (title, underline, the two
    // instrument lines, and the period, which ends at `lastPointDate` for an
    // open end and is left out without one), the plot area that `plotAreaOf`
    // lays out, kept for the later steps, and the two axis titles.
    void DrawFrameAndHeading(CViewInfo& view, double rate, PlotAreaRule plotAreaOf, double lastPointDate);
    // Whether points can be placed: both series name an instrument of the
    // open site and both scales have a range.
    bool CanPlacePoints() const;
    // A mark of LMark and LSize, in the pen and brush selected, for each
    // point inside the plot area (within Eps), kept between the figure's
    // sides and from its bottom up to `rangeTop`.
    void DrawMarks(CViewInfo& view, double rate, const ColElementScatter& points, double rangeTop) const;

    std::array<CDataScatter, 2> scatAxis_;
    double PlotWidth = MissingValue;
    double PlotHeight = MissingValue;
    double PlotLeft = MissingValue;
    double PlotBottom = MissingValue;
};
