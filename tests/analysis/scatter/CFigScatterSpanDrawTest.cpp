// The period-split scatter figure drawn on a recording surface: the layout
// with its right margin, the marks of each period in the period's colour, the
// fitted lines clipped to the plot with their names, and what the head font
// and the frame sides leave out, checked by what was drawn.
#include "../../document/DrawTestView.h"
#include "DrawnTexts.h"
#include "RecordedLines.h"
#include "ScatterDrawChecks.h"
#include "RecordedMessageBoxes.h"
#include "ScatterSite.h"

#include "analysis/scatter/CFigScatterSpan.h"
#include "document/CGraphInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// The figure's box: 10..210 mm across (the graph's whole width) and
// -110..-10 mm up, inside a view 220 by 120 mm. With the default fonts (title
// 5 mm, numbers 3 mm, axis titles 5 mm across) and "孔内水位" the plot area is
// 41.5..179.5 across and -103..-32 up.
constexpr double SpanLeft = 10;
constexpr double SpanBottom = -110;
constexpr double GraphWidth = 200;
constexpr int16_t FirstColour = 12;
constexpr int16_t SecondColour = 9;

class CFigScatterSpanDraw : public DrawTestView {
protected:
    void SetUp() override
    {
        DrawTestView::SetUp();
        view.Width = 220;
        view.Height = 120;
        graph.SetWidthTotal(GraphWidth);
    }
    void TearDown() override
    {
        EXPECT_TRUE(boxes.boxes.empty()) << "a drawing pass opened a message box";
        DrawTestView::TearDown();
    }

    // The effective rain R-1 (X, 0 to 10, pitch 2) against the level W-1 (Y,
    // 0 to 100, pitch 20), middles 0, and two fitted periods without points.
    static std::unique_ptr<CFigScatterSpan> PlottedFigure()
    {
        auto figure = std::make_unique<CFigScatterSpan>();
        figure->SetLeft(SpanLeft);
        figure->SetBottom(SpanBottom);
        figure->SetWidth(100);
        figure->SetHeight(100);
        ScatterSite::PlotRainAgainstWater(*figure);
        for (const auto& [name, colour] : {std::pair{QStringLiteral("前期"), FirstColour}, {QStringLiteral("後期"), SecondColour}}) {
            CScatterSpan period;
            period.SpanName = name;
            period.StaDate = 45292;
            period.EndDate = 45657;
            period.Color = colour;
            period.KinjiFlg = FileTrue;
            figure->mColSpan.push_back(period);
            figure->mColSpanData.emplace_back();
        }
        return figure;
    }

    void Draw(CFigScatterSpan& figure)
    {
        surface.Clear();
        figure.Draw(view, graph, 1.0);
    }
    std::vector<DrawnText> Texts() const { return DrawnTexts(surface); }
    QStringList TextList() const { return DrawnTextList(surface); }
    std::optional<DrawnText> Find(const QString& text) const
    {
        for (const DrawnText& t : Texts())
            if (t.text == text)
                return t;
        return std::nullopt;
    }
    // Whether a line was drawn between the two paper points, either way round.
    bool DrewLine(double x1, double y1, double x2, double y2) const
    {
        return DrewLineBetween(Lines(), x1, y1, x2, y2);
    }
    int Marks() const { return surface.Count(QStringLiteral("Ellipse")); }

    ScatterSite site;
    CGraphInfo graph;
    RecordedMessageBoxes boxes;
};

TEST_F(CFigScatterSpanDraw, AFigureUnderOneMillimetreDrawsNothingButIsRecalculated)
{
    const auto figure = PlottedFigure();
    figure->SetHeight(0.5);
    figure->bRecalcNeed = FileTrue;
    Draw(*figure);
    EXPECT_TRUE(surface.Calls().empty());
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
    // The site's gauges hold no readings: one empty list a period.
    ASSERT_EQ(figure->mColSpanData.size(), 2u);
    EXPECT_TRUE(figure->mColSpanData[0].empty());
    EXPECT_EQ(figure->Width(), 100) << "nothing of the figure changes";
}

TEST_F(CFigScatterSpanDraw, ThePlotAreaLeavesRoomOnTheRightForTheLineNames)
{
    const auto figure = PlottedFigure();
    ASSERT_EQ(figure->ScatAxis(1).TitleName, QStringLiteral("孔内水位"));
    Draw(*figure);
    EXPECT_EQ(figure->Width(), GraphWidth) << "the figure spans the graph's width";
    // t = 1.2 x 5 x 4 = 24 and the Y minimum "0" takes A = 1.5: L + 30 + A.
    const ScatterLayout::PlotArea a = figure->PlotArea();
    EXPECT_DOUBLE_EQ(a.Left, SpanLeft + 30 + 1.5);
    // whole(whole(whole(200 - 25) - 29) - 1.5 - 6) = whole(138.5), to the even 138.
    EXPECT_DOUBLE_EQ(a.Width, 138);
    EXPECT_DOUBLE_EQ(a.Bottom, SpanBottom + 7);
    EXPECT_DOUBLE_EQ(a.Height, 71);
    const std::optional<DrawnText> yTitle = Find(QStringLiteral("孔内水位"));
    ASSERT_TRUE(yTitle);
    EXPECT_NEAR(yTitle->x, a.Left - 1.5 - 12 - 3, 0.05);

    // Square: 71 mm both ways, centred in the 175 mm left of the names' margin.
    figure->isSquareDraw = FileTrue;
    Draw(*figure);
    EXPECT_DOUBLE_EQ(figure->PlotArea().Width, 71);
    EXPECT_DOUBLE_EQ(figure->PlotArea().Left, SpanLeft + 175 / 2.0 - 71 / 2.0);
}

TEST_F(CFigScatterSpanDraw, EachPeriodsMarksTakeItsColourAndTheFilledKindsItsBrush)
{
    const auto figure = PlottedFigure();
    figure->mColSpanData[0] = {{45300, 2, 20}, {45301, 3, 30}};
    figure->mColSpanData[1] = {{45400, 6, 60}};
    for (int16_t mark : {1, 5, 6, 7, 8}) {
        SCOPED_TRACE(mark);
        figure->LMark = mark;
        Draw(*figure);
        const QStringList brushes = surface.Lines({QStringLiteral("SelectBrush")});
        const QStringList pens = surface.Lines({QStringLiteral("SelectPen")});
        for (int16_t colour : {FirstColour, SecondColour}) {
            EXPECT_EQ(brushes.contains(QStringLiteral("SelectBrush brush solid ") + PenInk(colour)), mark >= 5) << colour;
            EXPECT_FALSE(pens.filter(PenInk(colour)).isEmpty()) << colour;
        }
        EXPECT_EQ(brushes.filter(QStringLiteral("brush solid")).isEmpty(), mark < 5);
    }
    figure->LMark = 1;
    Draw(*figure);
    EXPECT_EQ(Marks(), 3);

    // A third period without a list: the marks stop, nothing is read past the lists.
    figure->mColSpan.insert(figure->mColSpan.begin(), figure->mColSpan[0]);
    figure->mColSpanData.pop_back();
    Draw(*figure);
    EXPECT_EQ(Marks(), 2) << "the lists of the first two periods";
}

TEST_F(CFigScatterSpanDraw, APointOnTheEdgeIsDrawnAndOneATenThousandthOutsideIsNot)
{
    const auto figure = PlottedFigure();
    Draw(*figure);
    const double perUnit = figure->PlotArea().Width / 10.0; // mm a unit of X
    figure->mColSpanData[0] = {{1, 0, 0}, {2, 10, 100}, {3, -0.00009 / perUnit, 50}};
    figure->mColSpanData[1] = {{4, -0.0001 / perUnit, 50}, {5, 10 + 0.0001 / perUnit, 50}, {6, 5, MissingValue}};
    Draw(*figure);
    EXPECT_EQ(Marks(), 3);
}

TEST_F(CFigScatterSpanDraw, AFittedLineIsClippedToThePlotAndNamedAtWhereItLeaves)
{
    // The plot: X 0..10 over 41.5..179.5, Y 0..100 over -103..-32.
    const double left = 41.5, right = 179.5, bottom = -103, top = -32;
    const auto yOf = [&](double v) { return bottom + v / 100 * 71; };
    struct Case {
        const char* what;
        double a, b;
        double lineEndX, lineEndY; // the drawn part's right end
        double anchorX, anchorY;
    };
    const double downCrossing = left + (bottom - 1.5 - yOf(100)) / (yOf(-100) - yOf(100)) * 138;
    const Case cases[] = {
        {"out through the top", 20, 0, left + 69, top, left + 69, top},
        {"out through the bottom", -20, 100, left + 0.5 * 138, bottom, downCrossing, bottom - 1.5},
        {"ending less than MS/2 below", -10.1, 100, left + 100 / 10.1 / 10 * 138, bottom, right, yOf(-1)},
        {"ending inside", 0, 10, right, yOf(10), right, yOf(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto figure = PlottedFigure();
        figure->mColRegFormula = {Formula(c.a, c.b, 1, QStringLiteral("前期"))};
        Draw(*figure);
        EXPECT_TRUE(DrewLine(left, yOf(c.b), c.lineEndX, c.lineEndY)) << Lines().join('\n').toStdString();
        const std::optional<DrawnText> name = Find(Wide(QStringLiteral("前期")));
        ASSERT_TRUE(name);
        EXPECT_NEAR(name->x, c.anchorX - 5, 0.1) << "HS left of the anchor";
        EXPECT_NEAR(name->y, c.anchorY + 2.5, 0.1) << "HS/2 above it";
        EXPECT_DOUBLE_EQ(name->height, 5);
    }

    // Level lines beyond the top or more than MS/2 below: nothing of them is
    // in the plot, and they are named nowhere.
    for (double level : {150.0, -10.0}) {
        const auto figure = PlottedFigure();
        figure->mColRegFormula = {Formula(0, level, 1)};
        Draw(*figure);
        EXPECT_FALSE(TextList().contains(Wide(QStringLiteral("前期")))) << level;
    }
}

TEST_F(CFigScatterSpanDraw, AChildLineIsTitledInTheScaleFontRightOfItsEnd)
{
    const auto figure = PlottedFigure();
    figure->mColSpan[0].DivType = 1;
    CRegFormula whole = Formula(5, 20, 1, QStringLiteral("前期"));
    whole.ColRegFormula = {Formula(5, 20, 0, QStringLiteral("2024年")), Formula(MissingValue, MissingValue, 0,
                                                                                  QStringLiteral("2025年"))};
    figure->mColRegFormula = {whole};
    Draw(*figure);
    const std::optional<DrawnText> child = Find(Wide(QStringLiteral("2024年")));
    ASSERT_TRUE(child);
    // Its end (179.5, y(70)); five cells of 3 mm beginning 1.5 mm right of it.
    EXPECT_NEAR(child->x, 179.5 + 1.5 + 7.5, 0.1);
    EXPECT_NEAR(child->y, -103 + 0.7 * 71, 0.1);
    EXPECT_DOUBLE_EQ(child->height, 3) << "the scale font";
    EXPECT_FALSE(TextList().contains(Wide(QStringLiteral("2025年")))) << "an unfitted child has no line";
}

TEST_F(CFigScatterSpanDraw, OnlyFittedPeriodsOfTheFigureDrawLines)
{
    const auto figure = PlottedFigure();
    figure->mColSpanData[0] = {{45300, 2, 20}};
    figure->mColSpan[1].KinjiFlg = FileFalse;
    // Formulas of no period of the figure, and one of a period not fitted.
    figure->mColRegFormula = {Formula(5, 20, 0, QStringLiteral("x")), Formula(5, 20, 3, QStringLiteral("y")),
                              Formula(5, 20, -7, QStringLiteral("z")), Formula(5, 20, 2, QStringLiteral("後期"))};
    Draw(*figure);
    EXPECT_EQ(Marks(), 1);
    const int lineCount = surface.Count(QStringLiteral("LineTo"));
    EXPECT_FALSE(DrewLine(41.5, -103 + 0.2 * 71, 179.5, -103 + 0.7 * 71));
    EXPECT_FALSE(TextList().contains(Wide(QStringLiteral("後期"))));

    // Coefficients from a file whose line leaves the numbers: no line, no name.
    figure->mColRegFormula = {Formula(1E308, 0, 1), Formula(-1E308, 1E308, 1), Formula(std::nan(""), 0, 1)};
    Draw(*figure);
    EXPECT_FALSE(TextList().contains(Wide(QStringLiteral("前期"))));
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), lineCount);
}

TEST_F(CFigScatterSpanDraw, WithoutAHeadFontNoHeadingAndNoFittedLines)
{
    const auto figure = PlottedFigure();
    figure->DateFigureStart = 45292; // 2024/01/01
    figure->DateFigureEnd = 45657;   // 2024/12/31
    figure->mColSpanData[1] = {{45400, 6, 60}};
    figure->mColRegFormula = {Formula(5, 20, 1, QStringLiteral("前期"))};
    Draw(*figure);
    const QString period = Wide(QStringLiteral("2024/01/01～2024/12/31"));
    EXPECT_TRUE(TextList().contains(period));
    EXPECT_TRUE(DrewLine(41.5, -103 + 0.2 * 71, 179.5, -103 + 0.7 * 71));

    figure->HeadFont.name = QStringLiteral("なし");
    Draw(*figure);
    const QStringList texts = TextList();
    for (const QString& gone : {QStringLiteral("散布図"), Wide(QStringLiteral("X軸：R-1")), period,
                                Wide(QStringLiteral("前期"))})
        EXPECT_FALSE(texts.contains(gone)) << gone.toStdString();
    EXPECT_FALSE(DrewLine(41.5, -103 + 0.2 * 71, 179.5, -103 + 0.7 * 71));
    for (const QString& kept : {QStringLiteral("実効雨量"), QStringLiteral("孔内水位"), QStringLiteral("20")})
        EXPECT_TRUE(texts.contains(kept)) << kept.toStdString();
    EXPECT_EQ(Marks(), 1);
}

TEST_F(CFigScatterSpanDraw, GridLinesStandAtEveryMainValueEvenWhereTheNumbersHaveNoRoom)
{
    const auto figure = PlottedFigure();
    // Y every 1 over 71 mm: 0.71 mm apart, too close for numbers 3 mm high.
    ScatterSite::SetScale(figure->ScatAxis(1), 0, 100, 0, 1, 0);
    const auto lineCount = [&](bool grid) {
        figure->isSubLine = grid ? FileTrue : FileFalse;
        Draw(*figure);
        return surface.Count(QStringLiteral("LineTo"));
    };
    const int without = lineCount(false);
    EXPECT_TRUE(TextList().contains(Wide(ScatterScale::VerticalMainError)));
    // X 2 to 10 and Y 1 to 100: none at the middles, where the axis lines stand.
    EXPECT_EQ(lineCount(true), without + 5 + 100);
}

TEST_F(CFigScatterSpanDraw, GridLinesCloserThanSubTicksMayStandAreLeftOut)
{
    const auto figure = PlottedFigure();
    // Y every 0.25 over 71 mm: 0.18 mm apart, under a tenth of the 3 mm numbers.
    ScatterSite::SetScale(figure->ScatAxis(1), 0, 100, 0, 0.25, 0);
    const auto lineCount = [&](bool grid) {
        figure->isSubLine = grid ? FileTrue : FileFalse;
        Draw(*figure);
        return surface.Count(QStringLiteral("LineTo"));
    };
    const int without = lineCount(false);
    EXPECT_EQ(lineCount(true), without + 5) << "only the X lines";

    // A stored 0.01 over +-99999.99 both ways: no grid line, not millions.
    for (int16_t axis = 0; axis < 2; ++axis)
        ScatterSite::SetScale(figure->ScatAxis(axis), -99999.99, 99999.99, 0, 0.01, 0);
    EXPECT_EQ(lineCount(true), lineCount(false));
}

TEST_F(CFigScatterSpanDraw, OnlyTheFrameSidesAskedForAreDrawn)
{
    // No valid axis and no heading: the frame is all that draws lines.
    const auto figure = PlottedFigure();
    figure->HeadFont.name = QStringLiteral("なし");
    site.DeleteWaterGauge();
    Draw(*figure);
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 4);
    for (int16_t k = 0; k < 3; ++k)
        figure->SetWriteWaku(k, false);
    Draw(*figure);
    ASSERT_EQ(Lines().size(), 2);
    EXPECT_EQ(Lines()[1], QStringLiteral("LineTo %1 %2").arg((SpanLeft + GraphWidth) * 10).arg(-SpanBottom * 10));
    figure->SetWriteWaku(3, false);
    Draw(*figure);
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 0);
}

} // namespace
