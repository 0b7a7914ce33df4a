#pragma once

#include "common/ColDate.h"
#include "common/ColDouble.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class BinaryReader;
class BinaryWriter;
class ColFigure;

// The graph frame of a sheet: where its origin lies on the paper, how its width
// divides into the title column, the plot area and the legend column, and which
// period the plot area spans. Figures place dates with calcSpecifyX. The frame
// also carries the run-time lists that a drawing pass hands from one figure to
// the next (survey dates and depths of the depth figure being drawn).
class CGraphInfo {
public:
    // The open site's start date (NoDate when it has none); the site fills it in
    // at start-up. A new frame and a template's frame take their period from it.
    static std::function<double()> SiteStartDate;

    CGraphInfo();

    double OrgX = 10.0; // graph origin from the paper's left edge, mm
    double OrgY = 8.5;  // graph origin from the paper's lower edge, mm
    double DateStart;
    double DateEnd;
    // Run-time members of a drawing pass; never stored or copied.
    ColDate LstInpDate;
    ColDouble LstDepth;
    double SurveyDateTop = 0.0;
    bool LegendSplit = false;

    double WidthTotal() const { return widthTotal_; }
    // Always raises ChangedGraphWidth, also for the stored value.
    void SetWidthTotal(double value);
    double WidthTitle() const { return widthTitle_; }
    void SetWidthTitle(double value) { widthTitle_ = value; }
    double WidthLegend() const { return widthLegend_; }
    void SetWidthLegend(double value) { widthLegend_ = value; }

    // The owning sheet hands the new total width to its figures.
    std::function<void()> ChangedGraphWidth;

    // The 56-byte record. Mode 1 (template) writes both dates as NoDate; a record
    // whose start is NoDate takes the open site's period on reading. The version
    // does not change the layout. Widths and origin outside 0 to 3000 mm, or a
    // stored period outside 1900-01-01 to the end of 2101, throw DataFileError.
    // A failed read leaves the frame as it was.
    void FileLoad(BinaryReader& fn, int16_t Mode, const QString& LoadVersion);
    void FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const;

    // Widths, origin and period; new empty run-time lists. The copy raises
    // ChangedGraphWidth on itself (it has no handler yet).
    std::unique_ptr<CGraphInfo> Copy() const;

    // x (mm from the graph origin) of a date: the plot's left edge before the
    // period, its right edge after it, else in proportion by whole seconds, one
    // minute on. A period of no length (or no value) places every date at the
    // left edge.
    double calcSpecifyX(const double& speDate) const;

    // Widens startD..endD over the data periods of the figures of the list and
    // of their partners; NoDate in both when none shows dated data. The frame's
    // own period is not changed.
    void CoverTermFigureList(const ColFigure& colFig, double& startD, double& endD) const;

    // `date` plus 12 calendar months, the day clamped to the month's end and the
    // time kept; the date itself when the result leaves the calendar.
    static double AddTwelveMonths(double date);

private:
    double widthTotal_ = 400.0;
    double widthTitle_ = 50.0;
    double widthLegend_ = 50.0;
};
