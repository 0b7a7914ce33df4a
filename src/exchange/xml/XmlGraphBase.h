#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <array>
#include <cstdint>

// One axis of a data-sheet graph.
struct XmlAxisSettings {
    int32_t AxisNo = 0;
    int32_t Position = 0;
    double Offset = 0;
    int32_t LineType = 0;
    double LineWidth = 0;
    QString TitleText;
    double TitleSize = 0;
    double TitleOffsetNormal = 0;
    double TitleOffsetAlong = 0;
    // A day number on a date axis.
    double Min = 0;
    double Max = 0;
    // Days on a date axis.
    double Interval = 0;
    double MinorInterval = 0;
    double CrossAxisNo = 0;
    double CrossAt = 0;
    int32_t Reversed = 0;
    int32_t TickType = 0;
    double TickLength = 0;
    int32_t MinorTickType = 0;
    double MinorTickLength = 0;
    int32_t GridLineType = 0;
    double GridLineWidth = 0;
    int32_t LabelDisplay = 0;
    double LabelOffset = 0;
    // 1: an axis of dates.
    int32_t IsDateAxis = 0;
    // -1: the header's decimals.
    int32_t Decimals = -1;
};

// The base information and axes of one graph of a sheet; the kind writers
// fill it before each graph and write its data series themselves.
struct XmlGraphSettings {
    int32_t GraphNo = 0;
    int32_t RepeatNo = 0;
    QString Title;
    int32_t Orientation = 0;
    double OffsetX = 0;
    double OffsetY = 0;
    double SizeX = 0;
    double SizeY = 0;
    int32_t FrameLineType = 0;
    double FrameLineWidth = 0;
    std::array<XmlAxisSettings, 10> Axes{}; // slot 0 not used
    int32_t AxisCount = 0;
};

namespace XMLStandardModule {

// No axis writes more labels than this, whatever its range and interval.
inline constexpr int MaxAxisLabels = 1000;

// Mode 1 appends the base information, position and frame to `graph`, mode 2
// the axes; other modes append nothing. `headerDecimals` stands in for an
// axis's decimals of -1.
void WriteXmlGraphBase(QDomDocument& document, QDomElement graph, int mode, const XmlGraphSettings& settings,
                       int headerDecimals);

// An axis of the sheets' charts: number and position `no`, lines of 0.13,
// title size 5 with its offsets, ticks 2 and 1 long, labels shown, the
// header's decimals. The writers set its scale and tick kinds.
XmlAxisSettings StandardAxis(int no, const QString& title, double normalOffset, double alongOffset);

// A date axis `no` over the test period in five whole-day steps (the end
// moved out when the days do not divide by five), crossing axis 2 at its
// start, ticks of kind 2, labels `labelOffset` from the axis.
XmlAxisSettings PeriodAxis(int no, const QString& title, double normalOffset, double alongOffset, double testStart,
                           double testEnd, double labelOffset);

// A data series' head ("データ項目番号" `number` to "データ名") and its tail (point
// style 00, line kind 01, axes 1 and 2), around the points the kind writes.
void WriteSeriesHead(QDomDocument& document, QDomElement series, const QString& xName, const QString& yName,
                     const QString& dataName, int number = 1);
void WriteSeriesTail(QDomDocument& document, QDomElement series);

// The value axis of cumulative changes from their smallest and largest value
// (lo above hi when there is none): a pitch of 1, 2 or 5 (or 0.5) times a power
// of ten for about ten steps, the ends moved out to whole pitches and the top
// one pitch above the largest value. -3.2 to 12.7 gives -5 to 15 by 5.
struct XmlScale {
    double Min = 0;
    double Max = 0;
    double Pitch = 0;
};
XmlScale CumulativeScale(double lo, double hi);
// The depth axis's end: the next multiple of 10 (beyond 18 m) or of 5 strictly
// above the deepest depth; 18 gives 20, 20 gives 30.
double DepthAxisMaximum(double deepest);
// The date axis of a test period in five whole-day steps: the step, and the
// end moved out when the days do not divide by five. 101 days give 21 and an
// end 105 days after the start.
XmlScale DateAxisScale(double start, double end);

// The chart of a ground instrument's sheet ("グラフの向き" 1 at 60, 23.5,
// 300 by 200, frame 1 of 0.13, two axes): axis 1 the dates of the test period
// titled "測定月日" in five whole-day steps, axis 2 the values titled
// `valueTitle` on `scale` with `minorPitch`, crossing at their minimums;
// the value labels have no decimals for a whole pitch.
XmlGraphSettings GroundGraphFrame(int graphNo, const QString& title, double testStart, double testEnd,
                                  const QString& valueTitle, const XmlScale& scale, double minorPitch);

// The labels of an axis: min, min + interval, ... up to max, as they are
// written; one label for a zero interval, none when min lies above max.
QStringList AxisLabels(const XmlAxisSettings& axis, int decimals);

} // namespace XMLStandardModule
