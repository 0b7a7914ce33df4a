// The scatter matrix drawn on a recording surface: the frame, legend and cell
// layout, each cell's axes and scales, its marks in the period colours and
// its fitted lines with their names, checked by what was drawn.
#include "../../document/DrawTestView.h"
#include "../scatter/DrawnTexts.h"
#include "../scatter/RecordedLines.h"
#include "../scatter/ScatterDrawChecks.h"
#include "../scatter/ScatterSite.h"
#include "../scatter/ScatterSpanPeriods.h"
#include "RecordedMessageBoxes.h"

#include "analysis/matrix/CFigScatterMatrix.h"
#include "analysis/scatter/ScatterScale.h"
#include "document/CGraphInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr int16_t FirstColour = 12;
constexpr int16_t SecondColour = 9;

class CFigScatterMatrixDraw : public DrawTestView {
protected:
    void SetUp() override
    {
        DrawTestView::SetUp();
        // Paper 0..440 across and 0..240 up: the figure at 20/20.
        view.Top = 240;
        view.Width = 440;
        view.Height = 240;
    }
    void TearDown() override
    {
        EXPECT_TRUE(boxes.boxes.empty()) << "a drawing pass opened a message box";
        DrawTestView::TearDown();
    }

    // The default figure at 20/20, 200 mm high, 400 wide from the graph.
    static std::unique_ptr<CFigScatterMatrix> DefaultFigure()
    {
        auto figure = std::make_unique<CFigScatterMatrix>();
        figure->SetLeft(20);
        figure->SetBottom(20);
        figure->SetWidth(100);
        return figure;
    }
    // Every cell plots the effective rain R-1 (across, 0 to 10, pitch 2)
    // against the level W-1 (up, 0 to 100, pitch 20), middles 0.
    static void PlotEveryCell(CFigScatterMatrix& figure)
    {
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            CDataScatter& x = figure.ScatMatrix(0, col, row);
            x.FileKind = KindRain;
            x.fileName = QStringLiteral("R-1");
            ScatterSite::SetScale(x, 0, 10, 0, 2, 0);
            CDataScatter& y = figure.ScatMatrix(1, col, row);
            y.FileKind = KindWater;
            y.fileName = QStringLiteral("W-1");
            ScatterSite::SetScale(y, 0, 100, 0, 20, 0);
        });
    }
    // Two fitted periods, each cell holding an empty list for each.
    static void AddPeriods(CFigScatterMatrix& figure)
    {
        for (const auto& [name, colour] :
             {std::pair{QStringLiteral("前期"), FirstColour}, {QStringLiteral("後期"), SecondColour}}) {
            CScatterSpan period = FittedSpan(name, 45292, 45657, 0);
            period.Color = colour;
            figure.mColSpan.push_back(period);
        }
        CFigScatterMatrix::ForEachCell(
            [&](int16_t col, int16_t row) { figure.CollectionSpanData(col, row).resize(2); });
    }

    void Draw(CFigScatterMatrix& figure)
    {
        surface.Clear();
        figure.Draw(view, graph, 1.0);
    }
    // The drawn texts with their centres on paper (the view's top is not 0).
    std::vector<DrawnText> Texts() const
    {
        std::vector<DrawnText> texts = DrawnTexts(surface);
        for (DrawnText& t : texts)
            t.y += view.Top;
        return texts;
    }
    QStringList TextList() const { return DrawnTextList(surface); }
    std::optional<DrawnText> Find(const QString& text) const
    {
        for (const DrawnText& t : Texts())
            if (t.text == text)
                return t;
        return std::nullopt;
    }
    // Whether a line was drawn between the two paper points, either way
    // round, within a device unit: halves of a tenth of a millimetre round
    // either way.
    bool DrewLine(double x1, double y1, double x2, double y2) const
    {
        return DrewLineBetween(Lines(), x1, y1, x2, y2, view.Left, view.Top, 1);
    }
    bool DrewBox(double left, double bottom, double width, double height) const
    {
        const double right = left + width;
        const double top = bottom + height;
        return DrewLine(left, top, right, top) && DrewLine(left, bottom, right, bottom) &&
               DrewLine(left, top, left, bottom) && DrewLine(right, top, right, bottom);
    }
    int LineCount() const { return surface.Count(QStringLiteral("LineTo")); }
    int Marks() const { return surface.Count(QStringLiteral("Ellipse")); }

    ScatterSite site;
    CGraphInfo graph;
    RecordedMessageBoxes boxes;
};

TEST_F(CFigScatterMatrixDraw, AFigureUnderOneMillimetreDrawsNothingButIsRecalculated)
{
    const auto figure = DefaultFigure();
    figure->SetHeight(0.5);
    figure->bRecalcNeed = FileTrue;
    Draw(*figure);
    EXPECT_TRUE(surface.Calls().empty());
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
    EXPECT_EQ(figure->Width(), 100) << "nothing of the figure changes";

    figure->SetHeight(200);
    Draw(*figure);
    EXPECT_EQ(figure->Width(), 400) << "the figure spans the graph's width";
}

TEST_F(CFigScatterMatrixDraw, TheFrameSeparatorAndCellFramesStandWhereTheLayoutPutsThem)
{
    // No cell is valid: the frame, the separator, the title's underline and
    // the four sides of each cell in use are all the lines.
    const auto figure = DefaultFigure();
    Draw(*figure);
    EXPECT_TRUE(DrewBox(20, 20, 400, 200)) << "the frame";
    EXPECT_TRUE(DrewLine(370, 220, 370, 20)) << "the legend's separator";
    EXPECT_TRUE(DrewBox(26, 163, 83, 44)) << "cell (0, 0)";
    EXPECT_TRUE(DrewBox(281, 25, 83, 44)) << "cell (3, 3)";
    EXPECT_EQ(LineCount(), 4 + 1 + 1 + 16 * 4);
    EXPECT_EQ(TextList(), QStringList{QStringLiteral("散布図")}) << "no cell texts, no period text";

    // Square: side 46, column pitch 50, the block centred from xL 95 and yB 25;
    // a yearly fitted period widens the gap to 26: pitch 72 from xL 51.
    figure->isSquareDraw = FileTrue;
    Draw(*figure);
    EXPECT_TRUE(DrewBox(96, 164, 48, 44));
    EXPECT_TRUE(DrewBox(96 + 150, 26, 48, 44));
    figure->mColSpan = {FittedSpan(QStringLiteral("通年"), 45292, 45657, 1)};
    Draw(*figure);
    EXPECT_TRUE(DrewBox(52, 164, 70, 44));
    EXPECT_TRUE(DrewBox(52 + 216, 26, 70, 44));
    figure->mColSpan.clear();
    figure->isSquareDraw = FileFalse;

    figure->UseDataCols = 2;
    figure->UseDataRows = 3;
    Draw(*figure);
    EXPECT_EQ(LineCount(), 4 + 1 + 1 + 6 * 4);
    // Two columns of three, in the same margins: pitches 170 and 62.
    EXPECT_TRUE(DrewBox(26, 149, 168, 60));
    EXPECT_TRUE(DrewBox(196, 25, 168, 60));

    // No legend column: no separator, and the matrix reaches 5 mm before the right side.
    graph.SetWidthLegend(0);
    figure->UseDataRows = 1;
    Draw(*figure);
    EXPECT_EQ(LineCount(), 4 + 1 + 2 * 4);
    EXPECT_TRUE(DrewBox(221, 25, 193, 184)) << "columns of 195 from 25 to 415";
}

TEST_F(CFigScatterMatrixDraw, AValidCellCarriesItsNamesAndTitlesAroundItsPlot)
{
    const auto figure = DefaultFigure();
    PlotEveryCell(*figure);
    // The vertical series from 0 with pitch 1: its lowest label "0" takes 1.5 mm.
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) { figure->ScatMatrix(1, col, row).DataPitch = 1; });
    figure->ScatMatrix(0, 3, 3).fileName = QStringLiteral("R-9"); // not in the site
    Draw(*figure);

    // Inside the 83 x 44 cell (0, 0): w1 66, h1 36, plot 60 x 28.
    const ScatterLayout::PlotArea plot = figure->CellPlotArea(0, 0);
    EXPECT_DOUBLE_EQ(plot.Left, 26 + 19.5);
    EXPECT_DOUBLE_EQ(plot.Bottom, 163 + 7.75);
    EXPECT_DOUBLE_EQ(plot.Width, 60);
    EXPECT_DOUBLE_EQ(plot.Height, 28);

    const std::vector<DrawnText> texts = Texts();
    const auto count = [&](const QString& text) {
        return std::count_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
    };
    EXPECT_EQ(count(Wide(QStringLiteral("R-1,W-1"))), 15) << "the horizontal name first; not in the invalid cell";
    EXPECT_EQ(count(QStringLiteral("横軸データ")), 15);
    EXPECT_EQ(count(QStringLiteral("縦軸データ")), 15);
    // Cell (0, 0): the names under its top, the titles under and left of the plot.
    const DrawnText names = *Find(Wide(QStringLiteral("R-1,W-1")));
    EXPECT_NEAR(names.x, 26 + 83 / 2.0, 0.05);
    EXPECT_NEAR(names.y, 207 - 1.5 - 1, 0.05);
    const DrawnText across = *Find(QStringLiteral("横軸データ"));
    EXPECT_NEAR(across.x, plot.Left + 30, 0.05);
    EXPECT_NEAR(across.y, 163 + 1 + 1.5, 0.05);
    const DrawnText up = *Find(QStringLiteral("縦軸データ"));
    EXPECT_NEAR(up.x, plot.Left - (8.5 + 1.5) - 1, 0.05);
    EXPECT_NEAR(up.y, plot.Bottom + 14, 0.1);
}

TEST_F(CFigScatterMatrixDraw, TheLegendListsEachPeriodWithItsMarkAndDatesAndThePeriodTextItsRange)
{
    const auto figure = DefaultFigure();
    PlotEveryCell(*figure);
    AddPeriods(*figure);
    figure->LMark = 5;
    figure->DateFigureStart = 45292;
    figure->DateFigureEnd = 45657;
    figure->CollectionSpanData(1, 1)[1] = {{45300, 20, 500}}; // outside the scales: no mark in the cell
    Draw(*figure);

    // The legend's edge at 420 - 47 = 373; texts of 3 mm, lines 7.5 mm apart.
    const DrawnText first = *Find(Wide(QStringLiteral("前期")));
    EXPECT_NEAR(first.x, 373 + 1.5 + 3, 0.05);
    EXPECT_NEAR(first.y, 220 - 5.5 * 3, 0.05);
    const DrawnText second = *Find(Wide(QStringLiteral("後期")));
    EXPECT_NEAR(second.y, 220 - 8 * 3, 0.05);
    const DrawnText dates = *Find(QStringLiteral("(2024/01/01-2024/12/31)"));
    EXPECT_NEAR(dates.x, 373 + 23 * 3 / 4.0, 0.05);
    EXPECT_NEAR(dates.y, 220 - 6.6 * 3, 0.05);
    EXPECT_EQ(Marks(), 2) << "one legend mark a period";
    EXPECT_TRUE(surface.Lines({QStringLiteral("SelectBrush")}).contains(QStringLiteral("SelectBrush brush solid ") +
                                                                         PenInk(SecondColour)));

    // The period text ends 5 mm left of the legend column, up to the last sampled date.
    const QString period = Wide(QStringLiteral("2024/01/01～2024/12/31"));
    const DrawnText text = *Find(period);
    EXPECT_NEAR(text.x, 420 - 50 - 5 - period.size() * 1.5, 0.05);
    EXPECT_NEAR(text.y, 20 + 0.5 + 1.5, 0.05);
    figure->isDateNoLimit = FileTrue;
    Draw(*figure);
    EXPECT_TRUE(TextList().contains(Wide(QStringLiteral("2024/01/01～2024/01/09"))));

    // Without a head font: no title and no period text; the legend keeps its marks.
    figure->HeadFont.Color = -1;
    Draw(*figure);
    EXPECT_FALSE(TextList().contains(QStringLiteral("散布図")));
    EXPECT_FALSE(TextList().contains(Wide(QStringLiteral("2024/01/01～2024/01/09"))));
    EXPECT_TRUE(TextList().contains(Wide(QStringLiteral("前期"))));
    EXPECT_EQ(Marks(), 2);
}

// ---- axes and scales ----

class CFigScatterMatrixAxes : public CFigScatterMatrixDraw {
protected:
    // One cell in a figure 80 mm wide and 100 high: with a vertical series of
    // four-character labels its plot is 40 mm wide.
    std::unique_ptr<CFigScatterMatrix> OneCell(double xMin, double xMax, double xPitch, double yMin, double yMax,
                                               double yPitch)
    {
        auto figure = DefaultFigure();
        figure->SetHeight(100);
        graph.SetWidthTotal(80);
        graph.SetWidthLegend(0);
        figure->UseDataCols = 1;
        figure->UseDataRows = 1;
        PlotEveryCell(*figure);
        ScatterSite::SetScale(figure->ScatMatrix(0, 0, 0), xMin, xMax, 0, xPitch, 0);
        ScatterSite::SetScale(figure->ScatMatrix(1, 0, 0), yMin, yMax, 0, yPitch, 0);
        return figure;
    }
};

TEST_F(CFigScatterMatrixAxes, TheVerticalScaleLeavesTheCrossingToTheHorizontalOne)
{
    const auto figure = OneCell(-1, 1, 0.5, -1, 1, 0.5);
    Draw(*figure);
    const ScatterLayout::PlotArea plot = figure->CellPlotArea(0, 0);
    ASSERT_DOUBLE_EQ(plot.Width, 40);
    const double xm = plot.Left + plot.Width / 2;
    const double ym = plot.Bottom + plot.Height / 2;
    EXPECT_TRUE(DrewLine(xm, plot.Bottom, xm, plot.Bottom + plot.Height)) << "the vertical axis";
    EXPECT_TRUE(DrewLine(plot.Left, ym, plot.Left + plot.Width, ym)) << "the horizontal axis";
    std::vector<DrawnText> vertical;
    std::vector<DrawnText> horizontal;
    for (const DrawnText& t : Texts()) {
        if (std::fabs(t.y - (ym - 1.5 - 0.9)) < 0.05)
            horizontal.push_back(t);
        else if (t.x < xm && t.text.contains(QLatin1Char('.')))
            vertical.push_back(t);
    }
    QStringList up;
    for (const DrawnText& t : vertical)
        up << t.text;
    EXPECT_EQ(up, (QStringList{"-1.0", "-0.5", "0.5", "1.0"}));
    ASSERT_EQ(horizontal.size(), 5u);
    EXPECT_EQ(horizontal[2].text, QStringLiteral("0.0"));
    // Its right end 1.1 mm left of the tick, the others' 0.4 mm.
    EXPECT_NEAR(horizontal[2].x + 3 * 3 / 4.0, xm - 1.1, 0.05);
    EXPECT_NEAR(horizontal[3].x + 3 * 3 / 4.0, xm + 10 - 0.4, 0.05);
    for (double v : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
        EXPECT_TRUE(DrewLine(xm - 2, ym + v * plot.Height / 2, xm + 2, ym + v * plot.Height / 2)) << v;
        EXPECT_TRUE(DrewLine(xm + v * 20, ym - 2, xm + v * 20, ym + 2)) << v;
    }
}

TEST_F(CFigScatterMatrixAxes, AnIntervalTooShortForItsNumbersShowsTheErrorInstead)
{
    // -100..100 every 10 on 40 mm: 2 mm for "-100" needing 3.
    auto figure = OneCell(-100, 100, 10, -1, 1, 0.5);
    Draw(*figure);
    EXPECT_TRUE(TextList().contains(Wide(ScatterScale::HorizontalMainError)));
    EXPECT_FALSE(TextList().contains(QStringLiteral("-90")));
    figure->ScatMatrix(0, 0, 0).DataPitch = 20;
    Draw(*figure);
    EXPECT_FALSE(TextList().contains(Wide(ScatterScale::HorizontalMainError)));
    EXPECT_TRUE(TextList().contains(QStringLiteral("-100")));
    EXPECT_TRUE(TextList().contains(QStringLiteral("80")));

    // A vertical interval of 1.5 mm with 3 mm numbers.
    const double height = figure->CellPlotArea(0, 0).Height;
    ScatterSite::SetScale(figure->ScatMatrix(1, 0, 0), 0, height, 0, 1.5, 0);
    Draw(*figure);
    EXPECT_TRUE(TextList().contains(Wide(ScatterScale::VerticalMainError)));
    EXPECT_EQ(figure->CellPlotArea(0, 0).Height, height);
}

TEST_F(CFigScatterMatrixAxes, AStoredPitchDrawsABoundedNumberOfLines)
{
    // 0.01 over +-99999.99 in every one of 16 cells, grid on: error texts
    // and the axes, not twenty million lines a cell.
    const auto figure = DefaultFigure();
    PlotEveryCell(*figure);
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        for (int16_t idx = 0; idx < 2; ++idx)
            ScatterSite::SetScale(figure->ScatMatrix(idx, col, row), -99999.99, 99999.99, 0, 0.01, 0.01);
    });
    figure->isSubLine = FileTrue;
    Draw(*figure);
    EXPECT_EQ(LineCount(), 4 + 1 + 1 + 16 * (4 + 2)) << "frames and two axis lines a cell";
    EXPECT_EQ(TextList().count(Wide(ScatterScale::VerticalMainError)), 16);

    // A pitch that never advances the values: the same.
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        for (int16_t idx = 0; idx < 2; ++idx)
            ScatterSite::SetScale(figure->ScatMatrix(idx, col, row), 1E17, 1E17 + 1000, 1E17, 1, 0);
    });
    Draw(*figure);
    EXPECT_LE(LineCount(), 4 + 1 + 1 + 16 * (4 + 2));

    // Grid lines closer than a sub-tick may stand are left out; 0.7 mm apart they stand.
    const auto one = OneCell(0, 10, 2, 0, 100, 1);
    one->isSubLine = FileFalse;
    Draw(*one);
    const int without = LineCount();
    one->isSubLine = FileTrue;
    Draw(*one);
    const double mm = one->CellPlotArea(0, 0).Height / 100;
    ASSERT_GT(mm, 0.3);
    EXPECT_EQ(LineCount(), without + 5 + 100);
    one->ScatMatrix(1, 0, 0).DataPitch = 0.25;
    Draw(*one);
    EXPECT_EQ(LineCount(), without + 5) << "Y lines " << 0.25 * mm << " mm apart";
}

// ---- points and lines ----

TEST_F(CFigScatterMatrixDraw, APointOnTheEdgeIsDrawnAndOneAThousandthOutsideIsNot)
{
    const auto figure = DefaultFigure();
    PlotEveryCell(*figure);
    AddPeriods(*figure);
    graph.SetWidthLegend(0); // no legend marks
    Draw(*figure);
    const double perUnit = figure->CellPlotArea(0, 0).Width / 10.0;
    figure->CollectionSpanData(0, 0)[0] = {{1, 0, 0}, {2, 10, 100}, {3, -0.00009 / perUnit, 50}};
    figure->CollectionSpanData(0, 0)[1] = {{4, -0.001 / perUnit, 50}, {5, 5, 100.01}, {6, 5, MissingValue}};
    Draw(*figure);
    EXPECT_EQ(Marks(), 3);
}

TEST_F(CFigScatterMatrixDraw, TheSecondPeriodsMarksLieOnTopInItsColour)
{
    const auto figure = DefaultFigure();
    PlotEveryCell(*figure);
    AddPeriods(*figure);
    graph.SetWidthLegend(0);
    figure->LMark = 5;
    figure->CollectionSpanData(0, 0)[0] = {{1, 2, 20}, {2, 3, 30}};
    figure->CollectionSpanData(0, 0)[1] = {{3, 2, 20}};
    Draw(*figure);
    QStringList order;
    for (const SurfaceCall& call : surface.Calls())
        if (call.name == QLatin1String("SelectBrush") && call.text.contains(QLatin1String("solid")))
            order << call.text;
        else if (call.name == QLatin1String("Ellipse"))
            order << QStringLiteral("mark");
    const QString first = QStringLiteral("brush solid ") + PenInk(FirstColour);
    const QString second = QStringLiteral("brush solid ") + PenInk(SecondColour);
    const qsizetype at = order.indexOf(first);
    ASSERT_GE(at, 0) << order.join(',').toStdString();
    EXPECT_EQ(order.mid(at, 5), (QStringList{first, "mark", "mark", second, "mark"}));
    EXPECT_EQ(Marks(), 3);

    // Lists beyond the periods draw nothing; fewer lists stop the marks.
    figure->CollectionSpanData(0, 0).push_back({{4, 5, 50}});
    figure->CollectionSpanData(0, 1) = {{{5, 5, 50}}};
    Draw(*figure);
    EXPECT_EQ(Marks(), 4);
    // An instrument missing from the site: neither points nor lines.
    site.DeleteWaterGauge();
    figure->CollectionRegFormula(0, 0) = {Formula(5, 20, 1, QStringLiteral("前期"))};
    Draw(*figure);
    EXPECT_EQ(Marks(), 0);
    EXPECT_FALSE(TextList().contains(Wide(QStringLiteral("前期"))));
}

TEST_F(CFigScatterMatrixDraw, AYearlyFitDrawsThreeLinesNamedInTheirFonts)
{
    const auto figure = DefaultFigure();
    PlotEveryCell(*figure);
    AddPeriods(*figure);
    graph.SetWidthLegend(0); // the legend's names aside
    figure->mColSpan[0].DivType = 1;
    figure->FileNameFont.Size = 4;
    CRegFormula whole = Formula(5, 20, 1, QStringLiteral("前期"));
    whole.ColRegFormula = {Formula(4, 20, 0, QStringLiteral("2004年")), Formula(6, 10, 0, QStringLiteral("2005年"))};
    figure->CollectionRegFormula(0, 0) = {whole};
    Draw(*figure);
    const ScatterLayout::PlotArea p = figure->CellPlotArea(0, 0);
    const auto yOf = [&](double v) { return p.Bottom + v / 100 * p.Height; };
    const double right = p.Left + p.Width;
    EXPECT_TRUE(DrewLine(p.Left, yOf(20), right, yOf(70)));
    EXPECT_TRUE(DrewLine(p.Left, yOf(20), right, yOf(60)));
    EXPECT_TRUE(DrewLine(p.Left, yOf(10), right, yOf(70)));
    const DrawnText name = *Find(Wide(QStringLiteral("前期")));
    EXPECT_NEAR(name.x, right - 4, 0.1) << "one names' font size left of the end";
    EXPECT_NEAR(name.y, yOf(70) + 2, 0.1);
    EXPECT_DOUBLE_EQ(name.height, 4);
    const DrawnText child = *Find(Wide(QStringLiteral("2005年")));
    EXPECT_NEAR(child.x, right + 1.5 + 7.5, 0.1);
    EXPECT_DOUBLE_EQ(child.height, 3) << "the scale font";
    EXPECT_TRUE(TextList().contains(Wide(QStringLiteral("2004年"))));

    // Without a head font, or for an unfitted period, no line at all.
    figure->HeadFont.name = QStringLiteral("なし");
    Draw(*figure);
    EXPECT_FALSE(DrewLine(p.Left, yOf(20), right, yOf(70)));
    figure->HeadFont.name = CFontParam{}.name;
    figure->mColSpan[0].KinjiFlg = FileFalse;
    Draw(*figure);
    EXPECT_FALSE(TextList().contains(Wide(QStringLiteral("2004年"))));
}

TEST_F(CFigScatterMatrixDraw, FormulasOfNoPeriodOrWithoutNumbersDrawNothing)
{
    const auto figure = DefaultFigure();
    PlotEveryCell(*figure);
    AddPeriods(*figure);
    graph.SetWidthLegend(0);
    Draw(*figure);
    const int lines = LineCount();
    CRegFormula noR = Formula(5, 20, 1, QStringLiteral("x"));
    noR.analyzeR = MissingValue;
    figure->CollectionRegFormula(0, 0) = {Formula(5, 20, 0), Formula(5, 20, 3), Formula(5, 20, -7), noR,
                                          Formula(1E308, 0, 1), Formula(-1E308, 1E308, 2),
                                          Formula(std::nan(""), 0, 1)};
    Draw(*figure);
    EXPECT_EQ(LineCount(), lines);
    EXPECT_FALSE(TextList().contains(Wide(QStringLiteral("前期"))));
    EXPECT_FALSE(TextList().contains(Wide(QStringLiteral("後期"))));
}

} // namespace
