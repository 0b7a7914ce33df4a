/*
 * Draws one survey's casing profile against its base survey as two panels side by side, placed in
 * percentages of the picture that a small converter turns into pixels. Draw lays the frame, takes
 * the depths from the base survey and has the profile calculated without correction, then once
 * more with it when the chosen depth belongs to the target. The full scales are fixed from the
 * first calculation while the second overwrites the values to be drawn, so the order of the two
 * matters. Each panel then maps depth and displacement into its own half.
 */
#include "instruments/inclinometer/correction/dialogs/InclinoHoseiGraph.h"

#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/correction/detail/InclinoPicture.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using CasingGraphRgb = InclinoPicture;

// A depth scale beyond this many ticks comes from damaged depths; it is cut.
constexpr int CasingGraphTickLimit = 10000;

bool CasingGraphPresent(double v)
{
    return v != MissingValue && std::isfinite(v);
}

// "0.00m" padded in front to eight characters; never "-0.00m".
QString CasingGraphDepthText(double z)
{
    QString text = QString::number(z, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return (text + QLatin1Char('m')).rightJustified(8, QLatin1Char(' '));
}

// The scale text with the spaces that centre it in six characters (halves to even).
QString CasingGraphScaleText(QChar sign, double scale)
{
    const QString text = sign + QString::number(scale, 'f', 0);
    const int spaces = text.size() > 6 ? 0 : int(std::nearbyint((6 - text.size()) / 2.0));
    return QString(spaces, QLatin1Char(' ')) + text;
}

// Positions in percentages of the picture, y from the bottom edge.
struct CasingGraphPercent {
    double width, height;

    double X(double p) const { return width * p / 100; }
    // Surface y grows downwards, so the percentage is turned over: on a picture 400 pixels high,
    // 90 % lands at pixel 40 and 10 % at pixel 360.
    double Y(double p) const { return height * (100 - p) / 100; }
};

// Needs a last that is a valid index of z, and z[0] and z[last] present and different; Draw checks
// this before it calls. values may be shorter than z, and rows beyond its end count as missing.
void CasingGraphPanel(InclinoPicture& pic, const CasingGraphPercent& at, double centre, double scale, const std::vector<double>& z,
                int32_t last, const std::vector<double>& values, double step)
{
    const double offset = centre - 25; // the Y panel stands 50 % to the right
    const double top = z[0];
    const double deepest = z[size_t(last)];
    // The top depth goes to 90 % and the deepest to 10 %: with depths from 0 to 30, depth 15 gives
    // 90 - 15 * 80 / 30 = 50. Equal ends would divide by zero.
    const auto y = [&](double d) { return 90 - (d - top) * 80 / (deepest - top); };
    // Full scale lies 20 % to either side of the centre, where Draw puts the dashed lines: with
    // centre 25, the values -scale and +scale give 5 and 45.
    const auto x = [&](double v) { return v * 20 / scale + centre; };
    pic.Text(at.X(20 + offset), at.Y(95), CasingGraphDepthText(top));
    pic.Text(at.X(20 + offset), at.Y(9), CasingGraphDepthText(deepest));
    pic.Text(at.X(1 + offset), at.Y(95), CasingGraphScaleText(QLatin1Char('-'), scale));
    pic.Text(at.X(39 + offset), at.Y(95), CasingGraphScaleText(QLatin1Char('+'), scale));

    const uint32_t blue = CasingGraphRgb::Rgb(0, 0, 255);
    pic.SetPen(1, DrawSurface::PS_SOLID, blue);
    for (int32_t i = 0; i <= last; ++i) {
        if (CasingGraphPresent(z[size_t(i)]))
            pic.Line(at.X(centre - 2), at.Y(y(z[size_t(i)])), at.X(centre + 2), at.Y(y(z[size_t(i)])));
    }

    // Missing values are stepped over: the line joins across them.
    pic.SetPen(1, DrawSurface::PS_SOLID, CasingGraphRgb::Rgb(0, 0, 0));
    bool remembered = false;
    double px = 0, py = 0;
    for (int32_t i = last; i >= 0; --i) {
        const double v = size_t(i) < values.size() ? values[size_t(i)] : MissingValue;
        if (!CasingGraphPresent(v) || !CasingGraphPresent(z[size_t(i)]))
            continue;
        const double cx = at.X(x(v));
        const double cy = at.Y(y(z[size_t(i)]));
        if (remembered)
            pic.Line(cx, cy, px, py);
        px = cx;
        py = cy;
        remembered = true;
    }

    // Ticks on the multiples of the step from -100 m; those above the top draw nothing.
    pic.SetPen(1, DrawSurface::PS_SOLID, blue);
    // Jumps to the first tick that is not above the top: with top 2 and step 5, 102 / 5 = 20.4
    // rounds up to 21, so d starts at -100 + 105 = 5. The small subtraction keeps a quotient that
    // is whole but for rounding error from skipping a tick.
    const double skipped = std::max(0.0, std::ceil((top + 100) / step - 1e-9));
    double d = -100 + skipped * step;
    for (int n = 0; d <= deepest && n < CasingGraphTickLimit; ++n, d = -100 + (skipped + n) * step) {
        if (d < top)
            continue;
        pic.Line(at.X(centre - 4), at.Y(y(d)), at.X(centre + 4), at.Y(y(d)));
        if (top + 0.1 < d && d < deepest - 0.1)
            pic.Text(at.X(centre + 6), at.Y(y(d) + 1.5), QString::number(d, 'f', 0) + QLatin1Char('m'));
    }
}

// The depths of the base rows, one more half a metre below the deepest.
std::vector<double> CasingGraphDepths(int32_t gauge, int32_t base)
{
    std::vector<double> z;
    if (gauge < 0 || size_t(gauge) >= InclinoModule::InclinoRecords.size())
        return z;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    if (base < 0 || base >= std::min<int64_t>(record.SurveyCount, int64_t(record.Surveys.size())))
        return z;
    const InclinoSurvey& s = record.Surveys[size_t(base)];
    const size_t rows = std::min<size_t>(size_t(std::max<int16_t>(s.RowCount, 0)), s.Depth.size());
    z.assign(s.Depth.begin(), s.Depth.begin() + std::ptrdiff_t(rows));
    // A survey without rows has no last depth, so the appended entry is missing too. It is
    // appended all the same, because Draw counts back from the size to find the last row.
    const double last = z.empty() ? MissingValue : z.back();
    z.push_back(CasingGraphPresent(last) ? last + CalcDataLibrary::DeepestExtension() : MissingValue);
    return z;
}

double CasingGraphLargest(double high, double low)
{
    if (!CasingGraphPresent(high))
        return MissingValue;
    return std::max(std::fabs(high), CasingGraphPresent(low) ? std::fabs(low) : 0.0);
}

} // namespace

double InclinoHoseiGraph::FullScale(double largest)
{
    // A whole number from 5 up still gains one: 4.9 gives 5, 5 gives 6 and 7.4 gives 8, so the
    // largest value stays inside the full-scale lines.
    return largest >= 5 ? std::floor(largest) + 1 : 5;
}

double InclinoHoseiGraph::TickStep(double deepest)
{
    return deepest > 151 ? 20 : deepest > 71 ? 10 : 5;
}

void InclinoHoseiGraph::Draw(DrawSurface& surface, QSize pixels, const Input& input)
{
    InclinoPicture pic(surface, pixels);
    const CasingGraphPercent at{double(pixels.width()), double(pixels.height())};
    pic.Clear(CasingGraphRgb::Rgb(255, 255, 255));
    pic.SetFont(QStringLiteral("ＭＳ Ｐ明朝"), 9);
    pic.SetTextColor(CasingGraphRgb::Rgb(0, 0, 0));
    pic.SetPen(1, DrawSurface::PS_SOLID, CasingGraphRgb::Rgb(0, 0, 255));
    for (double x : {25.0, 75.0})
        pic.Line(at.X(x), at.Y(10), at.X(x), at.Y(90));
    pic.SetPen(1, DrawSurface::PS_DASH, CasingGraphRgb::Rgb(255, 0, 0));
    for (double x : {5.0, 45.0, 55.0, 95.0})
        pic.Line(at.X(x), at.Y(10), at.X(x), at.Y(90));
    pic.SetPen(1, DrawSurface::PS_SOLID, CasingGraphRgb::Rgb(0, 0, 0));
    pic.Text(at.X(20), at.Y(5), QStringLiteral("X 方向"));
    pic.Text(at.X(70), at.Y(5), QStringLiteral("Y 方向"));
    Extremes = {};
    if (input.Base < 0)
        return;

    const std::vector<double> z = CasingGraphDepths(input.Gauge, input.Base);
    // The depths hold one entry more than the rows: 61 rows give size 62, so last is 60 without
    // the extension and 61 with it. Empty depths give a negative index, caught below.
    const int32_t last = int32_t(z.size()) - 2 + (input.Extension ? 1 : 0);
    std::vector<double> x;
    std::vector<double> y;
    CasingTiltProfile::CalcProfile(input.Method, input.Gauge, input.Target, input.Base, x, y, -1, MissingValue,
                                   input.Extension, Extremes);
    const double sx = CasingGraphLargest(Extremes.XMax, Extremes.XMin);
    const double sy = CasingGraphLargest(Extremes.YMax, Extremes.YMin);
    if (InclinoModule::FindDepthRow(input.CorrectionDepth, input.Gauge, input.Target) >= 0)
        CasingTiltProfile::CalcProfile(input.Method, input.Gauge, input.Target, input.Base, x, y, 0,
                                       input.CorrectionDepth, input.Extension, Extremes);
    // A single row, or a first and last row at the same depth, leaves no range to scale by, so the
    // picture keeps just its frame.
    if (last < 0 || !CasingGraphPresent(z[0]) || !CasingGraphPresent(z[size_t(last)]) || z[size_t(last)] == z[0])
        return;
    const double step = TickStep(z[size_t(last)]);
    if (CasingGraphPresent(sx))
        CasingGraphPanel(pic, at, 25, FullScale(sx), z, last, x, step);
    if (CasingGraphPresent(sy))
        CasingGraphPanel(pic, at, 75, FullScale(sy), z, last, y, step);
}
