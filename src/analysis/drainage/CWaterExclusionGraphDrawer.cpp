/*
 * Draws the cumulative relative frequency graph of one trial onto a picture box: one curve for all
 * days, one for displacement days, and a vertical marker at the selected rainfall class. SetData
 * keeps the series and the selected class, and Draw paints the whole picture from that state, so
 * it can be repeated without new data. Before data is set, Draw still paints the frame, axes,
 * titles and legend.
 */
#include "analysis/drainage/CWaterExclusionGraphDrawer.h"

#include "analysis/regression/PlotPictureBox.h"
#include "drawing/QvCoordTools.h"

#include <QColor>
#include <QString>

#include <cmath>
#include <utility>

namespace {

const QColor Grey(61, 61, 61);
const QColor Green(49, 111, 19);
const QColor AllDaysColour(0, 0, 168);
const QColor DisplacementColour(248, 29, 122);
const QColor SelectedColour(0, 160, 160);
constexpr double FrequencyLabelPoints = 8;

} // namespace

void CWaterExclusionGraphDrawer::SetData(const std::vector<double>& aAllSurveryData,
                                         const std::vector<double>& aOnDisplacementData, int32_t aSelectedRain)
{
    allDays_ = aAllSurveryData;
    displacementDays_ = aOnDisplacementData;
    selectedClass_ = aSelectedRain;
    // Classes are numbered from 0, so 301 entries end at class 300; an empty series gives 0 rather
    // than -1.
    lastClass_ = allDays_.empty() ? 0 : int32_t(allDays_.size()) - 1;
    hasData_ = true;
}

void CWaterExclusionGraphDrawer::Draw(PlotPictureBox& aPBox) const
{
    const double W = aPBox.Width();
    const double H = aPBox.Height();
    // Twips per pixel: text extents and small offsets are counted in pixels and multiplied by
    // these before they are added to positions.
    const double px = PlotPictureBox::TwipsPerPixel;
    const double py = PlotPictureBox::TwipsPerPixel;
    // Two curves of unequal length cannot be walked together, so only the
    // frame and the axes are drawn for them.
    const bool curvesDrawable = hasData_ && !allDays_.empty() && allDays_.size() == displacementDays_.size();
    const int32_t N = hasData_ ? lastClass_ : 0;

    // This layout works in percent of the picture; the plot box takes its margins from it,
    // starting at 17% and 12% and leaving 22% of the width and 32% of the height free for labels,
    // titles and legend.
    QvCoordTools layout;
    layout.Init(0, 0, 0, 0);
    layout.SetScale(W, H, 100, 100);
    QvCoordTools plot;
    plot.SetOrigin(layout.WorldToScreenX(17), layout.WorldToScreenY(12));
    plot.SetScale(W - layout.WorldToScreenX(22), H - layout.WorldToScreenY(32), N, 1);
    plot.AxisYDirection(1);
    const auto X = [&](double i) { return plot.WorldToScreenX(i); };
    const auto Y = [&](double f) { return plot.WorldToScreenY(f); };

    aPBox.Cls();
    aPBox.SetDrawWidth(1);
    aPBox.SetFontSize(FrequencyLabelPoints);
    aPBox.SetForeColor(Grey);
    const auto printAt = [&](double left, double top, const QString& text) {
        aPBox.SetCurrentX(left);
        aPBox.SetCurrentY(top);
        aPBox.Print(text);
    };

    aPBox.Box(X(0), Y(0), X(N), Y(1), Grey);
    for (int k = 0; k <= 10; ++k)
        aPBox.Line(X(0) - 2 * px, Y(k / 10.0), X(0) + 2 * px, Y(k / 10.0), Grey);

    // After the loop this holds the left edge of the last label, from which the vertical title is
    // placed.
    double lastLabelLeft = X(0);
    // Accumulated by addition; the bound lets the sixth label through.
    for (double f = 0; f <= 1.0001; f += 0.2) {
        const QString text = f <= 0 ? QStringLiteral("0") : QString::number(f, 'f', 1);
        const QSizeF extent = aPBox.TextExtent(text);
        lastLabelLeft = X(0) - (extent.width() + 2) * px;
        printAt(lastLabelLeft, Y(f) - extent.height() * py / 2, text);
    }

    {
        // A character height of 160 twips in the vertical-writing face, turned
        // to run down the box beside the frequency labels.
        const PlotPictureBox::FontSelection vertical(
            aPBox, {QStringLiteral("@ＭＳ 明朝"), int(std::lround(-160 / py)), 2700});
        const QString title = QStringLiteral("累積相対度数");
        // Measured while the turned font is selected: the text's width is its length down the
        // page, hence the centring with py.
        const double length = aPBox.TextExtent(title).width();
        aPBox.SetForeColor(Green);
        printAt(lastLabelLeft - 4 * px, (Y(0) + Y(1)) / 2 - length * py / 2, title);
    }

    aPBox.SetForeColor(Grey);
    for (int32_t i = 0; i <= N; i += 10)
        aPBox.Line(X(i), Y(0) + 2 * py, X(i), Y(0) - 2 * py, Grey);
    for (int32_t i = 0; i <= N; i += 50) {
        const QString text = QString::number(i);
        printAt(X(i) - aPBox.TextExtent(text).width() * px / 2, Y(0) + 4 * py, text);
    }
    {
        const QString title = QStringLiteral("実効雨量(mm)");
        aPBox.SetForeColor(Green);
        printAt((X(0) + X(N)) / 2 - aPBox.TextExtent(title).width() * px / 2, Y(0) + 16 * py, title);
    }

    if (curvesDrawable) {
        aPBox.SetDrawWidth(2);
        // Each segment joins a class to the one before it, so a single class draws no curve.
        for (int32_t i = 1; i <= N; ++i) {
            aPBox.Line(X(i - 1), Y(allDays_[i - 1]), X(i), Y(allDays_[i]), AllDaysColour);
            aPBox.Line(X(i - 1), Y(displacementDays_[i - 1]), X(i), Y(displacementDays_[i]), DisplacementColour);
        }
        aPBox.SetDrawWidth(1);
        // Reaches two pixels beyond the box at both ends.
        aPBox.Line(X(selectedClass_), Y(0) + 2 * py, X(selectedClass_), Y(1) - 2 * py, SelectedColour);
    }

    double gx = layout.WorldToScreenX(48);
    const double gy = layout.WorldToScreenY(4);
    aPBox.SetForeColor(Grey);
    for (const auto& [colour, text] : {std::pair{AllDaysColour, QStringLiteral("全観測日")},
                                       std::pair{DisplacementColour, QStringLiteral("変位あり")}}) {
        const QSizeF extent = aPBox.TextExtent(text);
        aPBox.FilledBox(gx, gy, gx + 5 * px, gy + 5 * py, colour);
        printAt(gx + 8 * px, gy - (extent.height() / 2 - 3) * py, text);
        // Swatch, gap and text set the step: a text 40 pixels wide moves the next entry 56 pixels
        // on, 8 past the text's end.
        gx += (10 + extent.width() + 6) * px;
    }
    aPBox.SetForeColor(Grey);
}
