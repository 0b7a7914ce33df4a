#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class CDrawCache;
class CFontParam;
class CViewInfo;
struct TimeChartPlot;

// The readings of one series as a kind hands them to the chart: date and value
// in date order, MissingValue for a missing value.
struct TimeChartReading {
    double date = 0.0;
    double value = 0.0;
};

// Where the values of a series are measured from on the reference date.
struct TimeChartRefPoint {
    double base = 0.0;     // subtracted from every drawn value
    int32_t first = 0;     // first reading after the reference reading
    double refValue = 0.0; // the series' own value on the reference date
};

// One point of a line: its date and drawn value; `counts` false for a reading
// that breaks or skips (missing, before the reference date); `hidden` for a
// reading that counts but gets no point (a date the user left out).
struct TimeChartLinePoint {
    double date = 0.0;
    double value = 0.0;
    bool counts = false;
    bool hidden = false;
};

struct TimeChartLineStyle {
    int16_t pattern = 0;
    int16_t thickness = 0;
    int16_t colour = 0;
    int16_t mark = 0;
    double markSize = 0.5;
};

struct TimeChartLine {
    std::vector<TimeChartLinePoint> points;
    double offset = 0.0;           // part of a day added to each date (noon for daily readings)
    bool startsAtReference = false; // the line starts at startValue on referenceDate
    double referenceDate = 0.0;
    double startValue = 0.0;
    bool joinsStart = true;        // the first counted point is joined to that start
    bool keepInFrame = false;      // segments cut at the plot's bottom and top, marks beyond left out
    QString label;                 // written at the line's end when `drawLabel`
    bool drawLabel = false;
};

namespace TimeChartSeries {

// The base value, the first reading index and the reference value of a series
// on the reference date (all 0 when none is set or no reading qualifies).
// Cumulative readings are interpolated on the reference date; for readings of
// changes the part of the first change that falls before it is the base.
TimeChartRefPoint GetRefPoint(std::span<const TimeChartReading> readings, bool cumulative, double dateStd,
                              bool dateStdSet, bool zeroOnReference);

// The drawn values of a series: value - base for cumulative readings, else the
// running sum from -base; a reading counts when its value is present and its
// date not before the reference date.
std::vector<TimeChartLinePoint> DrawnPoints(std::span<const TimeChartReading> readings, bool cumulative,
                                            double base, double dateStd);

// Widens max and min over the counted drawn values from reading `from` on.
void WidenRange(const std::vector<TimeChartLinePoint>& points, int32_t from, double& max, double& min);

// Draws one line with its marks and end label, clipped to the plot and the
// view's band; records every step into `recording` when given. With
// lineKessokuType 0 a reading that does not count does not break the line.
void DrawLine(CViewInfo& view, double rate, const TimeChartPlot& plot, const TimeChartLineStyle& style,
              const TimeChartLine& line, int16_t lineKessokuType, const CFontParam& labelFont,
              CDrawCache* recording);

// One legend row at (x, y): a sample line from x + 2 to x + 17 with the mark at
// its middle, then the text in the font and the series colour.
void DrawLegendRow(CViewInfo& view, double rate, double x, double y, const TimeChartLineStyle& style,
                   const QString& text, const CFontParam& font);

// The text of a legend row in the font and colour, starting half a character
// after the sample that ends at x + 17.
void DrawLegendText(CViewInfo& view, double rate, double x, double y, int16_t colour, const QString& text,
                    const CFontParam& font);

} // namespace TimeChartSeries
