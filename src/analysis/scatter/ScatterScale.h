#pragma once

#include "analysis/correlation/CElementScatter.h"

#include <QString>

#include <cstdint>
#include <vector>

class CDataScatter;

// The value scales of the scatter diagrams as functions of numbers: the
// automatic scale values, the tick values of an interval, the scale number
// texts and the tests that find an interval too short on paper for its
// numbers or ticks. The scatter figure, the period-split figure and the matrix
// draw their scales through these, so a stored pitch from any file draws in
// bounded time.
namespace ScatterScale {

// Tolerance of the scale tests, in scale values and in paper millimetres.
inline constexpr double Eps = 0.0001;
// Automatic scale ends stay within this.
inline constexpr double ScaleLimit = 99999.99;
// The smallest automatic interval.
inline constexpr double MinAutoPitch = 0.01;
// An automatic interval from this on gets a sub-interval of a fifth.
inline constexpr double SubPitchFrom = 0.05;
// An interval shorter than this on paper (a tenth of the finest device unit)
// cannot be seen on any target: it counts as too narrow whatever the font.
inline constexpr double MinPaperInterval = 0.01;
// No scale holds more tick values than this: a larger count is refused whole.
inline constexpr int64_t MaxTickCount = 200000;

// The smallest and largest DataX (yValues false) or DataY of the points, in
// list order, passing over missing values; false when no value counts.
bool ValueBounds(const ColElementScatter& points, bool yValues, double& lo, double& hi);

// The automatic values of one axis for data from lo to hi on a figure
// `height` mm high, each only where its flag is set, each step on the values
// the steps before it left: interval, sub-interval, upper end, lower end,
// middle. A height that is not positive gives the smallest interval.
void ProposeAutoScale(CDataScatter& axis, double lo, double hi, double height);

// The automatic middle of a scale from max to min (in either order): 0 when
// the scale holds 0, else its midpoint moved up onto a multiple of the interval.
double AutoMiddle(double max, double min, double pitch);

// Which edge value a list of tick values keeps: the X numbers, every tick and
// every grid line pass over a value equal to DataMin - Eps; the Y numbers keep it.
enum class LowerEdge { PassOver, Keep };

// The tick values for the interval p: from SnapToInterval(min, down, p) in
// steps of p while not above max + Eps, those below min - Eps passed over.
// Empty for an interval that is not positive, for a scale that would hold more
// than MaxTickCount values, and from the first step that does not advance.
std::vector<double> TickValues(double min, double max, double p, LowerEdge edge);

// The scale number text of t for the interval's decimals: exactly that many
// digits after the point, a leading minus on negative values, nothing else.
QString NumberText(double t, double pitch);

// The length on paper of an interval drawn over `length` mm for a scale range;
// 0 for a range or interval that is not positive.
double PaperInterval(double interval, double length, double range);

// An interval is too narrow when what must fit into it (`needed`, mm) is not
// shorter than its paper length, or it is shorter than MinPaperInterval.
bool TooNarrow(double needed, double paperInterval);
// What each scale needs of its interval, ms the number height: half a number
// height across a Y interval, half the widest number along an X interval, a
// tenth of the number height for a sub-interval.
inline double NeededByYNumbers(double ms) { return ms / 2.0; }
inline double NeededByXNumbers(double ms, qsizetype widestChars) { return ms * double(widestChars) / 4.0; }
inline double NeededBySubTicks(double ms) { return ms / 10.0; }
// The widest X number: the text of -max(|max|, |min|).
QString WidestNumberText(double min, double max, double pitch);

// The error texts that take the place of a scale too dense for its interval.
inline const QString VerticalMainError = QStringLiteral("エラ| 目盛間隔が狭すぎます");
inline const QString VerticalSubError = QStringLiteral("エラ| 補助目盛間隔が狭すぎます");
inline const QString HorizontalMainError = QStringLiteral("エラー 目盛間隔が狭すぎます");
inline const QString HorizontalSubError = QStringLiteral("エラー 補助目盛間隔が狭すぎます");

} // namespace ScatterScale
