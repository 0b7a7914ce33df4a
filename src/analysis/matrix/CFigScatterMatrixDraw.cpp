// The scatter matrix's drawing: the frame, title, period text and period
// legend, the cells laid out by ScatterMatrixLayout, and in each cell the
// grid, axes, scales, marks and fitted lines every scatter plot draws alike
// (ScatterAxesDrawing). Every call goes through the drawing back end with the
// view it was given, so the screen, printers, pictures and the CAD output
// receive the same drawing.
#include "analysis/matrix/CFigScatterMatrix.h"

#include "analysis/matrix/ScatterMatrixLayout.h"
#include "analysis/scatter/ScatterAxesDrawing.h"
#include "analysis/scatter/ScatterFrameDrawing.h"
#include "analysis/scatter/detail/ScatterPens.h"
#include "common/TypeModule.h"
#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "files/FileModule.h"

#include <stdexcept>

using ScatterLayout::PlotArea;
using ScatterPens::Across;
using ScatterPens::Down;
using ScatterPens::IsVisibleFont;
using ScatterPens::ScopedBrush;
using ScatterPens::ScopedPen;

namespace {

// The legend writes its dates as yyyy/mm/dd whatever the site's format.
constexpr int16_t LegendDateFormat = 1;

PlotArea BoxOf(const CFigure& figure)
{
    return {figure.Left(), figure.Bottom(), figure.Width(), figure.Height()};
}

} // namespace

// The order of the steps matters. Recalculation comes first because it can renew the points,
// formulas and scales that everything after it reads. The width has to be set before
// DrawFrameAndLayout, which computes the cell frames from it, and each cell's frame step must
// precede its axes and points, since it stores the plot area they use.
void CFigScatterMatrix::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    RecalcIfNeeded();
    // Written as a negated comparison so that a height that is not a number also stops here. A
    // marked figure has been recalculated by then, even if it is too low to draw.
    if (!(Height() >= 1.0))
        return;
    SetWidth(ginfo.WidthTotal());
    DrawFrameAndLayout(vinfo, ginfo, rate);
    for (int16_t col = 0; col < UsedColumns(); ++col)
        for (int16_t row = 0; row < UsedRows(); ++row) {
            const CellState state = CellStateOf(col, row);
            DrawCellFrame(vinfo, ginfo, rate, col, row, state);
            DrawCellAxes(vinfo, ginfo, rate, col, row, state);
            DrawCellPointsAndLines(vinfo, ginfo, rate, col, row, state);
        }
}

// Sorts a cell into what may be drawn. With both instruments found but a range of 0 on one scale,
// Valid is false: the cell keeps its frame, loses names, titles and axes, and still reaches the
// marks and lines step. The && chains leave the scales unasked when an instrument is not found.
CFigScatterMatrix::CellState CFigScatterMatrix::CellStateOf(int16_t ColID, int16_t RowID) const
{
    const CDataScatter& hs = ScatMatrix(HorizontalSeries, ColID, RowID);
    const CDataScatter& vs = ScatMatrix(VerticalSeries, ColID, RowID);
    CellState state;
    state.InstrumentsFound = ScatterAxesDrawing::InstrumentsFound(hs, vs);
    state.Valid = state.InstrumentsFound && hs.GetRange() != 0.0 && vs.GetRange() != 0.0;
    state.PointsPlaceable = state.InstrumentsFound && ScatterAxesDrawing::ScalesPlaceValues(hs, vs);
    return state;
}

// Corners are kept per cell, but there is a single width and height for the whole figure,
// overwritten as each cell is drawn. During a cell's own drawing steps the size is therefore its
// own; afterwards it belongs to the last cell drawn.
ScatterLayout::PlotArea CFigScatterMatrix::CellPlotArea(int16_t ColID, int16_t RowID) const
{
    if (ColID < 0 || RowID < 0 || ColID >= MatrixColumns || RowID >= MatrixRows)
        throw std::out_of_range("CellPlotArea");
    return {mPlotLeft[ColID][RowID], mPlotBottom[ColID][RowID], mPlotWidth, mPlotHeight};
}

// Works in two halves: the outer frame with its texts, then the layout that fills mCellFrame for
// the cell steps. The layout half must run even when the heading is hidden, so it stands outside
// the font test.
void CFigScatterMatrix::DrawFrameAndLayout(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    const PlotArea box = BoxOf(*this);
    const double legend = ginfo.WidthLegend();
    const auto style = int16_t(Style());
    {
        // The braces end this pen's scope before the legend chooses pens of its own.
        ScopedPen framePen(vinfo, Thick(), Color());
        ScatterFrameDrawing::DrawFrameSides(vinfo, rate, style, box, writeWaku_);
        if (legend > 0.0) {
            // The legend takes its width off the right side: with a right edge at 180 and a legend
            // of 40 the separator stands at 140. A legend width of 0 gives no separator and,
            // further down, no legend.
            const double x = Right() - legend;
            DrawDC::DrawClippedLine(vinfo, style, rate, x, Top(), x, Bottom());
        }
        // The head font governs the period text too: hiding the heading hides both, although the
        // period is written in MeFont.
        if (IsVisibleFont(HeadFont)) {
            ScatterFrameDrawing::DrawTitle(vinfo, rate, Left(), Top(), HeadFont, HeadTitle, style);
            const double last = GetLastPlotDate();
            // Without a valid cell or any plotted point there is no period text, even if the
            // figure's own start and end dates are fixed.
            if (HasValidCell() && last != NoDate) {
                // With no date limit the text ends at the last plotted date instead of
                // DateFigureEnd; the start is DateFigureStart either way.
                const QString period =
                    ScatterFrameDrawing::PeriodText(DateFigureStart, isDateNoLimit != 0 ? last : DateFigureEnd);
                const double ms = MeFont.Size;
                const QPointF at = ScatterMatrixLayout::PeriodTextCentre(box, legend, ms, period.size());
                // The text call below is given no face or colour, so the font has to be selected
                // first, with the same size as is passed to the drawing.
                FontsModule::SelectTextFont(vinfo, MeFont.name, ms, MeFont.Color, rate);
                FontsModule::DrawFullWidthText(vinfo, rate, at.x(), at.y(), 0.0, ms, Across, period);
            }
        }
    }

    ScatterMatrixLayout::FrameInput in;
    in.Left = Left();
    in.Bottom = Bottom();
    in.Width = Width();
    in.Height = Height();
    in.WidthLegend = legend;
    in.HeadSize = HeadFont.Size;
    in.NumberSize = MeFont.Size;
    // The bounded counts are used here and in Draw's loops alike; the raw UseDataCols and
    // UseDataRows could ask for cells beyond the sixteen.
    in.Columns = UsedColumns();
    in.Rows = UsedRows();
    in.Square = isSquareDraw != 0;
    in.DividedFit = IsCorrelationDivTerm();
    for (const ScatterMatrixLayout::Cell& cell : ScatterMatrixLayout::CellsOf(ScatterMatrixLayout::FrameOf(in))) {
        // Just the position and size are renewed; the thickness, colour and style that
        // DrawCellFrame reads from this frame are left alone.
        CFigure& frame = mCellFrame[size_t(cell.ColID)][size_t(cell.RowID)];
        frame.SetLeft(cell.Box.Left);
        frame.SetBottom(cell.Box.Bottom);
        frame.SetWidth(cell.Box.Width);
        frame.SetHeight(cell.Box.Height);
    }

    if (legend > 0.0)
        DrawLegend(vinfo, ginfo, rate);
}

// One line per period, in the order of mColSpan: name, sample mark and dates, in the period's
// colour. LegendLineOf places all three from the line number and the two text lengths, so the
// dates are put together before it is asked; two full dates make 23 characters, as in
// (2020/04/01-2020/09/30).
void CFigScatterMatrix::DrawLegend(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate) const
{
    const PlotArea box = BoxOf(*this);
    const double a = FileNameFont.Size;
    ScopedBrush hollow(vinfo, 0, false);
    int k = 0;
    for (const CScatterSpan& period : mColSpan) {
        ++k;
        const QString dates = QStringLiteral("(") +
                              TypeModule::FormatDateOrBlank(period.StaDate, NoDate, LegendDateFormat) +
                              QStringLiteral("-") +
                              TypeModule::FormatDateOrBlank(period.EndDate, NoDate, LegendDateFormat) +
                              QStringLiteral(")");
        const ScatterMatrixLayout::LegendLine line =
            ScatterMatrixLayout::LegendLineOf(box, ginfo.WidthLegend(), a, k, period.SpanName.size(), dates.size());
        // The legend's texts take the head font's face whether or not the
        // heading is shown.
        FontsModule::SelectTextFont(vinfo, HeadFont.name, a, period.Color, rate);
        FontsModule::DrawFullWidthText(vinfo, rate, line.Name.x(), line.Name.y(), 0.0, a, Across, period.SpanName);
        {
            ScopedPen pen(vinfo, 0, period.Color);
            // Marks above 4 are filled. DrawCellPointsAndLines applies the same test, and the two
            // must stay alike for the legend to show the marks as plotted. The pen above differs
            // from the plots: it has thickness 0 here, lThick_[0] there.
            ScopedBrush brush(vinfo, period.Color, LMark > 4);
            if (line.MarkShown)
                DrawDC::DrawMarkInRange(vinfo, LMark, rate, line.Mark.x(), line.Mark.y(), LSize, Left(), Bottom(),
                                        Right(), Top(), true);
        }
        FontsModule::DrawHalfWidthText(vinfo, rate, line.Dates.x(), line.Dates.y(), 0.0, a, Across, dates);
    }
}

// Besides drawing, this stores the cell's plot area, which is why it is not const and must run
// before DrawCellAxes and DrawCellPointsAndLines.
void CFigScatterMatrix::DrawCellFrame(CViewInfo& vinfo, CGraphInfo&, double rate, int16_t ColID, int16_t RowID,
                                      const CellState& state)
{
    const CFigure& frame = mCellFrame[size_t(ColID)][size_t(RowID)];
    const PlotArea box = BoxOf(frame);
    const CDataScatter& hs = scatMatrix_[HorizontalSeries][ColID][RowID];
    const CDataScatter& vs = scatMatrix_[VerticalSeries][ColID][RowID];
    ScopedPen pen(vinfo, frame.Thick(), frame.Color());
    // Cells are drawn with all four sides on; the switches in writeWaku_ apply to the figure's
    // outer frame alone.
    ScatterFrameDrawing::DrawFrameSides(vinfo, rate, int16_t(frame.Style()), box,
                                        {FileTrue, FileTrue, FileTrue, FileTrue});

    if (IsVisibleFont(FileNameFont) && state.Valid) {
        const double f = FileNameFont.Size;
        const QString names = FileModule::RefItemName(hs.fileName) + QStringLiteral(",") +
                              FileModule::RefItemName(vs.fileName);
        const QPointF at = ScatterMatrixLayout::NamesLineCentre(box, f);
        FontsModule::SelectTextFont(vinfo, FileNameFont.name, f, FileNameFont.Color, rate);
        FontsModule::DrawFullWidthText(vinfo, rate, at.x(), at.y(), 0.0, f, Across, names);
    }

    ScatterMatrixLayout::CellInput in;
    in.Box = box;
    in.NumberSize = MeFont.Size;
    in.NamesSize = FileNameFont.Size;
    in.ColumnTitleSize = AxisColFont.Size;
    in.RowTitleSize = AxisRowFont.Size;
    in.RowTitleChars = AxisRowTitle.size();
    // One flag serves both the layout and the text call at the end, so the title's place and its
    // direction agree. Any Direction other than 1 is drawn downwards.
    in.RowTitleAcross = AxisRowFont.Direction == 1;
    in.VerticalMin = vs.DataMin;
    in.VerticalPitch = vs.DataPitch;
    in.DividedFit = IsCorrelationDivTerm();
    in.Square = isSquareDraw != 0;
    const ScatterMatrixLayout::CellPlot cell = ScatterMatrixLayout::CellPlotOf(in);
    // Stored before the Valid test below, because the marks and lines step also runs for a cell
    // whose instruments are found but which is not valid, and it reads this area.
    mPlotLeft[ColID][RowID] = cell.Plot.Left;
    mPlotBottom[ColID][RowID] = cell.Plot.Bottom;
    mPlotWidth = cell.Plot.Width;
    mPlotHeight = cell.Plot.Height;

    // Titles need a valid cell; the frame and the plot area above do not.
    if (!state.Valid)
        return;
    // Every valid cell carries the same two titles.
    if (IsVisibleFont(AxisColFont)) {
        const double s = AxisColFont.Size;
        const QPointF at = ScatterMatrixLayout::ColumnTitleCentre(cell, box, s);
        FontsModule::SelectTextFont(vinfo, AxisColFont.name, s, AxisColFont.Color, rate);
        FontsModule::DrawFullWidthText(vinfo, rate, at.x(), at.y(), 0.0, s, Across, AxisColTitle);
    }
    if (IsVisibleFont(AxisRowFont)) {
        const double s = AxisRowFont.Size;
        const QPointF at = ScatterMatrixLayout::RowTitleCentre(cell);
        FontsModule::SelectTextFont(vinfo, AxisRowFont.name, s, AxisRowFont.Color, rate);
        FontsModule::DrawFullWidthText(vinfo, rate, at.x(), at.y(), 0.0, s, in.RowTitleAcross ? Across : Down,
                                       AxisRowTitle);
    }
}

// Depends on DrawCellFrame having run for this same cell: CellPlotArea combines the cell's corner
// with the size stored last, which would otherwise be a neighbour's.
void CFigScatterMatrix::DrawCellAxes(CViewInfo& vinfo, CGraphInfo&, double rate, int16_t ColID, int16_t RowID,
                                     const CellState& state) const
{
    if (!state.Valid)
        return;
    // As the period-split figure: every value at the lower edge is passed
    // over, and the grid stands wherever its scale has an interval.
    ScatterAxesDrawing::DrawScaleAxes(vinfo, rate, CellPlotArea(ColID, RowID),
                                      scatMatrix_[HorizontalSeries][ColID][RowID],
                                      scatMatrix_[VerticalSeries][ColID][RowID], MeFont, *this, isSubLine != 0,
                                      {ScatterScale::LowerEdge::PassOver, false});
}

// Asks less than the axes step does: found instruments are enough to enter. The marks then also
// need PointsPlaceable, while the lines depend on their formula and period.
void CFigScatterMatrix::DrawCellPointsAndLines(CViewInfo& vinfo, CGraphInfo&, double rate, int16_t ColID,
                                               int16_t RowID, const CellState& state) const
{
    if (!state.InstrumentsFound)
        return;
    const CDataScatter& hs = scatMatrix_[HorizontalSeries][ColID][RowID];
    const CDataScatter& vs = scatMatrix_[VerticalSeries][ColID][RowID];
    const PlotArea area = CellPlotArea(ColID, RowID);
    const CFigure& frame = mCellFrame[size_t(ColID)][size_t(RowID)];
    // The limits given to the marks are the edges of the cell's frame, not those of the plot area.
    const ScatterAxesDrawing::MarkRange range{frame.Left(), frame.Bottom(), frame.Right(), frame.Top()};
    // One pen and brush a period; the marks stop at the first period the cell
    // holds no list for, and lists beyond the periods are never reached.
    for (int32_t k = 1; k <= int32_t(mColSpan.size()); ++k) {
        // k counts periods from 1 as PointListOf expects, while mColSpan is indexed from 0: period
        // 3 takes its colour from mColSpan[2]. An empty list is not nullptr, so a period without
        // points does not end the loop.
        const ColElementScatter* points = PointListOf(ColID, RowID, k);
        if (points == nullptr)
            break;
        const int16_t colour = mColSpan[size_t(k - 1)].Color;
        // Slot 0 of the line slots sets the thickness of the marks here and of the fitted lines in
        // DrawPeriodFormula; changing it alters both.
        ScopedPen pen(vinfo, lThick_[0], colour);
        ScopedBrush brush(vinfo, colour, LMark > 4);
        if (state.PointsPlaceable)
            ScatterAxesDrawing::DrawMarks(vinfo, rate, area, hs, vs, *points, LMark, LSize, range);
    }
    // The lines over all the marks; a formula naming no period of the figure
    // (a damaged or edited file) draws nothing.
    for (const CRegFormula& formula : colRegFormula_[ColID][RowID])
        if (const CScatterSpan* period = PeriodOf(formula.spanIndex))
            DrawPeriodFormula(vinfo, rate, formula, *period, ColID, RowID);
}

// Any one of three conditions suppresses the line: the period's KinjiFlg is 0, the formula is not
// valid, or the head font is hidden. The stored formula is untouched, so the line comes back once
// the condition is lifted. The period is passed by reference because the caller has already
// resolved spanIndex and skipped formulas without one.
void CFigScatterMatrix::DrawPeriodFormula(CViewInfo& vinfo, double rate, const CRegFormula& formula,
                                          const CScatterSpan& period, int16_t ColID, int16_t RowID) const
{
    // The head font switches every fitted line of the matrix on and off.
    if (period.KinjiFlg == 0 || !formula.IsValid() || !IsVisibleFont(HeadFont))
        return;
    // The period's name in the instrument names' font, the children's titles
    // in the scale font.
    const ScatterAxesDrawing::FittedLineLook look{period.Color, lThick_[0], lStyle_[0], &FileNameFont, &MeFont};
    // The plot area is still this cell's, since Draw finishes one cell before it starts the next.
    ScatterAxesDrawing::DrawFittedLines(vinfo, rate, CellPlotArea(ColID, RowID),
                                        scatMatrix_[HorizontalSeries][ColID][RowID],
                                        scatMatrix_[VerticalSeries][ColID][RowID], formula, period.SpanName, look);
}
