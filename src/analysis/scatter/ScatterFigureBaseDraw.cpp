// What the scatter figures draw alike: the frame, heading block, plot area and
// axis titles (each kind lays out its own plot area in the box), and their
// grid, scales and marks through the drawing every scatter plot shares.
#include "analysis/scatter/ScatterFigureBase.h"

#include "analysis/scatter/ScatterAxesDrawing.h"
#include "analysis/scatter/ScatterFrameDrawing.h"
#include "analysis/scatter/ScatterLayout.h"
#include "analysis/scatter/ScatterScale.h"
#include "analysis/scatter/detail/ScatterPens.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "files/FileModule.h"

using ScatterPens::Across;
using ScatterPens::Down;
using ScatterPens::IsVisibleFont;
using ScatterPens::ScopedPen;

// Draws the figure's outer parts in paper coordinates and passes the plot's contents on to
// ScatterAxesDrawing. DrawFrameAndHeading has to run first in a drawing, because it stores the
// plot area that DrawScaleAxes and DrawMarks read through PlotArea(). The frame, the heading and
// the layout do not depend on valid axes; the period, the axis titles and the scales do.
void ScatterFigureBase::DrawFrameAndHeading(CViewInfo& view, double rate, PlotAreaRule plotAreaOf,
                                            double lastPointDate)
{
    const double l = Left();
    const double b = Bottom();
    const double r = Right();
    const double t = Top();
    const double hs = HeadFont.Size;
    const double ms = MeFont.Size;
    const auto style = int16_t(Style());
    const bool validAxes = HasValidAxes();
    ScopedPen framePen(view, Thick(), Color());

    ScatterFrameDrawing::DrawFrameSides(view, rate, style, {l, b, Width(), Height()}, writeWaku_);

    // An invisible heading font also suppresses the instrument lines and the period, although the
    // period is written in MeFont.
    if (IsVisibleFont(HeadFont)) {
        const ScatterLayout::Heading heading =
            ScatterFrameDrawing::DrawTitle(view, rate, l, t, HeadFont, HeadTitle, style);
        const QString prefixes[2] = {QStringLiteral("X軸："), QStringLiteral("Y軸：")};
        const double lineY[2] = {heading.FirstLineY, heading.SecondLineY};
        for (size_t j = 0; j < 2; ++j) {
            QString line = prefixes[j];
            // A series that is not valid leaves its line with the prefix alone.
            if (scatAxis_[j].IsValidData())
                line += FileModule::RefItemName(scatAxis_[j].fileName);
            FontsModule::DrawFullWidthText(
                view, rate, ScatterLayout::InstrumentLineCentre(heading.LinesStart, hs, line.size()), lineY[j], 0.0,
                hs, Across, line);
        }
        // NoDate as the last point date drops the period even when the figure has a fixed end
        // date.
        if (validAxes && lastPointDate != NoDate) {
            const double end = isDateNoLimit != 0 ? lastPointDate : DateFigureEnd;
            const QString period = ScatterFrameDrawing::PeriodText(DateFigureStart, end);
            FontsModule::SelectTextFont(view, MeFont.name, ms, MeFont.Color, rate);
            // Aligns the text to the right, 5.0 inside the frame: ten characters at ms 3 are 30
            // wide, so the centre is at r - 20 and the text ends at r - 5.
            FontsModule::DrawFullWidthText(view, rate, r - 5.0 - double(period.size()) * ms / 2.0, b + ms / 2.0 + 0.4,
                                           0.0, ms, Across, period);
        }
    }

    const CDataScatter& x = scatAxis_[0];
    const CDataScatter& y = scatAxis_[1];
    ScatterLayout::FrameInput in;
    in.Left = l;
    in.Bottom = b;
    in.Width = Width();
    in.Height = Height();
    in.HeadSize = hs;
    in.NumberSize = ms;
    in.YTitleSize = y.TiFont.Size;
    in.YTitleChars = y.TitleName.size();
    // The same flag later chooses the direction in which the Y title is drawn, so the space laid
    // out and the text agree.
    in.YTitleAcross = y.TiFont.Direction == 1;
    // Only the number at the Y minimum is measured, with the decimals its pitch calls for.
    in.YMinimumChars = ScatterScale::NumberText(y.DataMin, y.DataPitch).size();
    in.Square = isSquareDraw != 0;
    const ScatterLayout::PlotArea area = plotAreaOf(in);
    // Stored before the validity test, so PlotArea() gives the current layout even for a figure
    // without valid axes.
    SetPlotArea(area);

    if (!validAxes)
        return;
    if (IsVisibleFont(x.TiFont)) {
        const double xts = x.TiFont.Size;
        FontsModule::SelectTextFont(view, x.TiFont.name, xts, x.TiFont.Color, rate);
        // The title stands above the plot with room of ms + 1.0 beneath it: for a plot top at 150,
        // ms 3 and title size 4, the centre is at 156 and the lower edge at 154.
        FontsModule::DrawFullWidthText(view, rate, area.Left + area.Width / 2.0,
                                       area.Bottom + area.Height + ms + 1.0 + xts / 2.0, xts / 5.0, xts, Across,
                                       x.TitleName);
    }
    if (IsVisibleFont(y.TiFont)) {
        const double yts = y.TiFont.Size;
        // The bands must come from the same input as the plot area, or the title would miss the
        // space kept for it. With bands of 6 for the title and 8 for the numbers and the plot's
        // left at 40, its centre is at 40 - (3 + 8) - 3 = 26.
        const ScatterLayout::Bands bands = ScatterLayout::LeftBands(in);
        FontsModule::SelectTextFont(view, y.TiFont.name, yts, y.TiFont.Color, rate);
        FontsModule::DrawFullWidthText(view, rate, area.Left - (bands.YTitle / 2.0 + bands.YNumbers) - 3.0,
                                       area.Bottom + area.Height / 2.0, yts / 5.0, yts,
                                       in.YTitleAcross ? Across : Down, y.TitleName);
    }
}

bool ScatterFigureBase::CanPlacePoints() const
{
    return ScatterAxesDrawing::CanPlacePoints(scatAxis_[0], scatAxis_[1]);
}

void ScatterFigureBase::DrawScaleAxes(CViewInfo& view, double rate, const AxesRules& rules) const
{
    // The figure passes itself as the source of the line settings, so the shared drawing needs no
    // copy of them.
    if (HasValidAxes())
        ScatterAxesDrawing::DrawScaleAxes(view, rate, PlotArea(), scatAxis_[0], scatAxis_[1], MeFont, *this,
                                          isSubLine != 0, rules);
}

void ScatterFigureBase::DrawMarks(CViewInfo& view, double rate, const ColElementScatter& points, double rangeTop) const
{
    // The limits are four edges in the order left, bottom, right, top, unlike the frame sides' box
    // above, which takes a width and a height.
    ScatterAxesDrawing::DrawMarks(view, rate, PlotArea(), scatAxis_[0], scatAxis_[1], points, LMark, LSize,
                                  {Left(), Bottom(), Right(), rangeTop});
}
