#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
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

// The readings of a series read where a kind keeps them, without a copy: an
// array of TimeChartReading, or of any record with a date and a value member.
class TimeChartReadings {
public:
    TimeChartReadings() = default;
    TimeChartReadings(std::span<const TimeChartReading> readings)
        : TimeChartReadings(readings, &TimeChartReading::date, &TimeChartReading::value)
    {
    }
    TimeChartReadings(const std::vector<TimeChartReading>& readings)
        : TimeChartReadings(std::span<const TimeChartReading>(readings))
    {
    }
    template <class Record>
    TimeChartReadings(std::span<const Record> records, double Record::*date, double Record::*value)
        : count_(records.size()), stride_(sizeof(Record))
    {
        if (records.empty())
            return;
        first_ = reinterpret_cast<const std::byte*>(records.data());
        dateAt_ = size_t(reinterpret_cast<const std::byte*>(&(records[0].*date)) - first_);
        valueAt_ = size_t(reinterpret_cast<const std::byte*>(&(records[0].*value)) - first_);
    }

    size_t size() const { return count_; }
    double Date(size_t i) const { return At(i, dateAt_); }
    double Value(size_t i) const { return At(i, valueAt_); }
    TimeChartReading operator[](size_t i) const { return {Date(i), Value(i)}; }

private:
    double At(size_t i, size_t member) const
    {
        double v;
        std::memcpy(&v, first_ + i * stride_ + member, sizeof v);
        return v;
    }

    const std::byte* first_ = nullptr;
    size_t count_ = 0;
    size_t stride_ = 0;
    size_t dateAt_ = 0;
    size_t valueAt_ = 0;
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
    double labelShiftWhenFits = 0.0; // added to the label's y when it fits beside the line's end
    bool thinned = false;          // the points are already thinned to the pass's pixel columns
};

namespace TimeChartSeries {

// The base value, the first reading index and the reference value of a series
// on the reference date (all 0 when none is set or no reading qualifies).
// Cumulative readings are interpolated on the reference date; for readings of
// changes the part of the first change that falls before it is the base.
TimeChartRefPoint GetRefPoint(const TimeChartReadings& readings, bool cumulative, double dateStd, bool dateStdSet,
                              bool zeroOnReference);

// The drawn values of a series: value - base for cumulative readings, else the
// running sum from -base; a reading counts when its value is present and its
// date not before the reference date.
std::vector<TimeChartLinePoint> DrawnPoints(const TimeChartReadings& readings, bool cumulative, double base,
                                            double dateStd);

// Widens max and min over the counted drawn values from reading `from` on.
void WidenRange(const std::vector<TimeChartLinePoint>& points, int32_t from, double& max, double& min);
// The same straight from the readings, keeping no points.
void WidenDrawnRange(const TimeChartReadings& readings, bool cumulative, double base, double dateStd, int32_t from,
                     double& max, double& min);

// Draws one line with its marks and end label, clipped to the plot and the
// view's band; records every step into `recording` when given. With
// lineKessokuType 0 a reading that does not count does not break the line.
// `afterLines`, when given, draws what belongs between the line and its
// marks on a CAD target (the marks there follow every line) and comes before
// the end label on every target.
void DrawLine(CViewInfo& view, double rate, const TimeChartPlot& plot, const TimeChartLineStyle& style,
              const TimeChartLine& line, int16_t lineKessokuType, const CFontParam& labelFont,
              CDrawCache* recording, const std::function<void()>& afterLines = {});

// One legend row at (x, y): a sample line from x + 2 to x + 17 with the mark at
// its middle, then the text in the font and the series colour.
void DrawLegendRow(CViewInfo& view, double rate, double x, double y, const TimeChartLineStyle& style,
                   const QString& text, const CFontParam& font);

// The text of a legend row in the font and colour, starting half a character
// after the sample that ends at x + 17.
void DrawLegendText(CViewInfo& view, double rate, double x, double y, int16_t colour, const QString& text,
                    const CFontParam& font);

} // namespace TimeChartSeries
