#pragma once

#include <QString>

class CGraphInfo;
class CTimeChartFigure;
class CViewInfo;

// The fixed part of a chart drawn anew at every pass: frame sides and column
// dividers, title and unit text, value axis, the direction arrows and words,
// grid lines, zero line and month lines.
namespace TimeChartFrame {

struct Texts {
    QString unit;       // under the title, e.g. "(mm)"
    QString upperWord;  // beside the upward arrow; arrows only when a word is given
    QString lowerWord;  // beside the downward arrow
    // A horizontal title's unit stands beside the value axis even with a partner.
    bool unitBesideAxis = false;
    // The zero line is drawn whatever DrawG0 says (which then only thins the grid).
    bool zeroLineAlways = false;
    // The grid leaves out the line at 0 also without DrawG0 (a kind that
    // draws its zero line with its data).
    bool gridLeavesZero = false;
    // How far below a horizontal title its unit stands, in title sizes.
    double unitDropInTitleSizes = 1.2;
    // A horizontal title too long for its column starts at the column's left
    // with touching characters instead of overlapping them about the middle.
    bool overlongTitleFromLeft = false;
    // False prints the scale numbers with the sign flipped (depths read as positive).
    bool plainNumbers = true;
    // False leaves out the ticks and numbers of the value axis (a scale that
    // means nothing yet); the axis line stays.
    bool valueAxis = true;
};

// The half of the title column that belongs to this chart: all of it for a
// chart without partner, the left half for an owner, the right for a partner.
void TitleColumn(const CTimeChartFigure& chart, const CGraphInfo& graph, double& c, double& g);

// The box around a chart without partner (the sides its frame flags ask
// for) and its legend column's edge; for a partner only the middle of a split
// legend column. Drawn in the chart's frame style with the pen selected.
void DrawBoxSides(const CTimeChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate);

void Draw(CTimeChartFigure& chart, CViewInfo& view, const CGraphInfo& graph, double rate, const Texts& texts);

} // namespace TimeChartFrame
