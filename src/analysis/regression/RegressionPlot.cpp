#include "analysis/regression/RegressionPlot.h"

#include "analysis/regression/CDataARW.h"
#include "analysis/regression/PlotPictureBox.h"
#include "analysis/regression/RegressionFormula.h"
#include "common/LocaleNumber.h"
#include "common/MathModule.h"
#include "common/Values.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <utility>

namespace RegressionPlot {

namespace {

// The frame and its 5 x 5 grid, in percent of the box.
constexpr double FrameLeft = 10;
constexpr double FrameRight = 95;
constexpr double FrameBottom = 10;
constexpr double FrameTop = 90;
constexpr double GridStepX = (FrameRight - FrameLeft) / 5;
constexpr double GridStepY = (FrameTop - FrameBottom) / 5;
constexpr int CurveSegments = 400;
constexpr int32_t TitleBytes = 70;
constexpr int TickWidth = 7;

const QColor GridColour(160, 160, 160);
const QColor CurveColour(255, 0, 0);
const QColor SampleColour(0, 128, 0);

double PercentToX(const PlotPictureBox& box, double px)
{
    return box.Width() * px / 100;
}

double PercentToY(const PlotPictureBox& box, double py)
{
    return box.Height() * (100 - py) / 100;
}

void MoveToPercent(PlotPictureBox& box, double px, double py)
{
    box.SetCurrentX(PercentToX(box, px));
    box.SetCurrentY(PercentToY(box, py));
}

void LineInPercent(PlotPictureBox& box, double px1, double py1, double px2, double py2, const QColor& colour)
{
    box.Line(PercentToX(box, px1), PercentToY(box, py1), PercentToX(box, px2), PercentToY(box, py2), colour);
}

void PrintAtPercent(PlotPictureBox& box, double px, double py, const QString& text)
{
    MoveToPercent(box, px, py);
    box.Print(text);
}

bool IsPresent(double v)
{
    return v != MissingValue;
}

bool IsWhole(double v)
{
    return std::floor(v) == v;
}

// The fitted value at x, before the axis sign; nothing where the formula has
// no coefficients or gives no finite value.
std::optional<double> FittedValue(const Source& source, double x)
{
    double y = 0;
    if (source.formulaChoice == 0) {
        if (!IsPresent(source.corA) || !IsPresent(source.corB))
            return std::nullopt;
        y = RegressionFormula::FittedValue(false, source.corB, source.corA, 1, x);
    } else if (source.formulaChoice == 1) {
        if (!IsPresent(source.corExpA) || !IsPresent(source.corExpB))
            return std::nullopt;
        y = RegressionFormula::FittedValue(true, source.corExpB, source.corExpA, source.finalActionSgn, x);
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(y))
        return std::nullopt;
    return y;
}

// Vertical percent of a plotted value (already signed); -1 for none.
double PlotPy(const Ranges& r, std::optional<double> plotted)
{
    if (!plotted)
        return -1;
    return FrameBottom + (FrameTop - FrameBottom) * (*plotted - r.yMin) / (r.yMax - r.yMin);
}

void DrawGrid(PlotPictureBox& box, const Ranges& r)
{
    for (int j = 0; j <= 5; ++j) {
        LineInPercent(box, FrameLeft + GridStepX * j, FrameBottom, FrameLeft + GridStepX * j, FrameTop, GridColour);
        LineInPercent(box, FrameLeft, FrameBottom + GridStepY * j, FrameRight, FrameBottom + GridStepY * j,
                      GridColour);
        PrintAtPercent(box, GridStepX * j + 4, 8, TickText(r.xMin + (r.xMax - r.xMin) * j / 5));
        PrintAtPercent(box, 0, GridStepY * j + 11, TickText(r.sign * (r.yMin + (r.yMax - r.yMin) * j / 5)));
    }
}

// Segments with an end outside the frame are left out whole: the curve is
// not clipped at the frame.
void DrawCurve(PlotPictureBox& box, const Source& source, const Ranges& r)
{
    auto pointAt = [&](int step) {
        const double x = r.xMin + (r.xMax - r.xMin) * step / CurveSegments;
        std::optional<double> y = FittedValue(source, x);
        if (y)
            *y *= r.sign;
        return std::pair{FrameLeft + (FrameRight - FrameLeft) * step / CurveSegments, PlotPy(r, y)};
    };
    auto start = pointAt(0);
    for (int k = 0; k < CurveSegments; ++k) {
        const auto end = pointAt(k + 1);
        if (MathModule::IsBetween(start.second, FrameBottom, FrameTop) &&
            MathModule::IsBetween(end.second, FrameBottom, FrameTop))
            LineInPercent(box, start.first, start.second, end.first, end.second, CurveColour);
        start = end;
    }
}

void DrawSamples(PlotPictureBox& box, const Source& source, const Ranges& r)
{
    const double radius = 2 * PlotPictureBox::TwipsPerPixel;
    const size_t n = std::min(source.sampledX.size(), source.sampledY.size());
    for (size_t i = 0; i < n; ++i) {
        if (!IsPresent(source.sampledX[i]) || !IsPresent(source.sampledY[i]))
            continue;
        const double px = FrameLeft + (FrameRight - FrameLeft) * (source.sampledX[i] - r.xMin) / (r.xMax - r.xMin);
        const double py = PlotPy(r, r.sign * source.sampledY[i]);
        if (MathModule::IsBetween(px, FrameLeft, FrameRight) && MathModule::IsBetween(py, FrameBottom, FrameTop))
            box.Circle(PercentToX(box, px), PercentToY(box, py), radius, SampleColour);
    }
}

} // namespace

std::optional<Ranges> RangesOf(const Source& source)
{
    double xMin = 1E+308, xMax = MissingValue, yMin = 1E+308, yMax = MissingValue;
    const size_t n = std::min(source.sampledX.size(), source.sampledY.size());
    for (size_t i = 0; i < n; ++i) {
        if (!IsPresent(source.sampledX[i]) || !IsPresent(source.sampledY[i]))
            continue;
        xMin = MathModule::MinValue(xMin, source.sampledX[i]);
        xMax = MathModule::MaxValue(xMax, source.sampledX[i]);
        yMin = MathModule::MinValue(yMin, source.sampledY[i]);
        yMax = MathModule::MaxValue(yMax, source.sampledY[i]);
    }
    if (xMax == MissingValue || yMax == MissingValue)
        return std::nullopt;

    Ranges r;
    if (std::abs(xMin) < 1E-6)
        xMin = 0;
    if (source.baseKind == EffectiveRainKind) {
        // Rainfall axes run in whole fifties, and the top always moves up.
        xMin = std::floor(xMin / 50) * 50;
        xMax = std::floor(xMax / 50) * 50 + 50;
    } else {
        xMin = std::floor(xMin);
        if (!IsWhole(xMax))
            xMax = std::floor(xMax) + 1;
    }
    yMin = std::floor(yMin);
    if (!IsWhole(yMax))
        yMax = std::floor(yMax) + 1;
    // Values that are all one whole number leave an empty span, over which no
    // position can be worked out: the axis gets one unit above that number.
    if (xMax <= xMin)
        xMax = xMin + 1;
    if (yMax <= yMin)
        yMax = yMin + 1;
    r.xMin = xMin;
    r.xMax = xMax;
    if (source.targetKind == WaterLevelKind) {
        r.yMin = -yMax;
        r.yMax = -yMin;
        r.sign = -1;
    } else {
        r.yMin = yMin;
        r.yMax = yMax;
    }
    return r;
}

QString TickText(double value)
{
    return LocaleNumber::FormatFixed(value, 1).rightJustified(TickWidth, QLatin1Char(' '));
}

QString RightAlignedInBytes(const QString& text, int32_t bytes)
{
    const int32_t have = MathModule::AnsiByteLength(text);
    return have >= bytes ? text : QString(bytes - have, QLatin1Char(' ')) + text;
}

QString AxisTitle(const QString& kindName, const QString& instrumentName, const QString& tiltComponent,
                  const QString& unit)
{
    QString title = kindName + QLatin1Char(' ') + instrumentName;
    if (!tiltComponent.isEmpty())
        title += QStringLiteral(" <") + tiltComponent + QLatin1Char('>');
    return title + QStringLiteral(" (") + unit + QLatin1Char(')');
}

void Draw(PlotPictureBox& box, const Source& source)
{
    const std::optional<Ranges> ranges = RangesOf(source);
    box.Cls();
    if (!ranges)
        return;
    // Grid first, samples last: the circles lie on top of the curve.
    DrawGrid(box, *ranges);
    DrawCurve(box, source, *ranges);
    PrintAtPercent(box, 5, 4, RightAlignedInBytes(source.baseTitle, TitleBytes));
    PrintAtPercent(box, 1, 95, source.targetTitle);
    PrintAtPercent(box, 2, 99, RightAlignedInBytes(source.titleLine, TitleBytes));
    DrawSamples(box, source, *ranges);
}

} // namespace RegressionPlot
