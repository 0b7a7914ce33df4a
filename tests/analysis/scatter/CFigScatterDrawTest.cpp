// The scatter figure drawn on a recording surface: frame, heading, layout,
// scales with their error texts, and the marks, checked by what was drawn.
#include "../../document/DrawTestView.h"
#include "DrawnTexts.h"
#include "RecordedMessageBoxes.h"
#include "ScatterSite.h"

#include "analysis/scatter/CFigScatter.h"
#include "analysis/scatter/ScatterScale.h"
#include "document/CGraphInfo.h"
#include "drawing/FullWidthForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cmath>

namespace {

// Draws a figure into the recorded surface of the base class and reads back texts, marks and
// lines. The graph is 100 mm wide unless a test sets another width before drawing.
class CFigScatterDraw : public DrawTestView {
protected:
    void SetUp() override
    {
        DrawTestView::SetUp();
        graph.SetWidthTotal(100);
    }
    void TearDown() override
    {
        // This runs after each test of the fixture, so none of them needs its own check for
        // message boxes.
        EXPECT_TRUE(boxes.boxes.empty()) << "a drawing pass opened a message box";
        DrawTestView::TearDown();
    }

    void Draw(CFigScatter& figure)
    {
        // Clearing first makes the counts and texts those of the latest drawing alone, so a test
        // may draw repeatedly and compare.
        surface.Clear();
        figure.Draw(view, graph, 1.0);
    }

    std::vector<DrawnText> Texts() const { return DrawnTexts(surface); }
    QStringList TextList() const { return DrawnTextList(surface); }
    const DrawnText* Find(const QString& text) const
    {
        // The list is static so that the returned pointer outlives the call. The next Find
        // replaces the list, so a result must be used before Find is called again.
        static std::vector<DrawnText> found;
        found = Texts();
        for (const DrawnText& t : found)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    // Counts ellipse calls, so it sees circular marks only.
    int Marks() const { return surface.Count(QStringLiteral("Ellipse")); }

    ScatterSite site;
    CGraphInfo graph;
    RecordedMessageBoxes boxes;
};

// Headings and error texts are drawn full-width, so the expected strings go through the same
// conversion before they are compared.
QString Full(const QString& text)
{
    return FullWidthForm(text);
}

TEST_F(CFigScatterDraw, ThePlotAreaLeavesRoomForTheYTitleAndNumbers)
{
    const auto figure = ScatterSite::PlottedFigure({{45000, 5, -2}});
    ScatterSite::SetScale(figure->ScatAxis(1), -5, 5, 0, 0.5, 0);
    graph.SetWidthTotal(140);
    // A width other than the graph's 140 mm, so that the check after drawing shows it was
    // replaced.
    figure->SetWidth(60);
    Draw(*figure);
    // HeadFont 5, MeFont 3, "縦軸" at 5: ytw 12; "-5.0": ylw 6.
    EXPECT_DOUBLE_EQ(figure->PlotArea().Left, 0 + 24);
    EXPECT_DOUBLE_EQ(figure->PlotArea().Bottom, -100 + 7);
    EXPECT_EQ(figure->Width(), 140) << "the figure spans the graph's width";
    // The 24 mm on the left, a plot area of 111 mm and 5 mm on the right make up the 140 mm.
    EXPECT_DOUBLE_EQ(figure->PlotArea().Width, 140 - 17 - 12);

    const QStringList texts = TextList();
    EXPECT_TRUE(texts.contains(QStringLiteral("散布図")));
    EXPECT_TRUE(texts.contains(Full(QStringLiteral("X軸：W-1"))));
    EXPECT_TRUE(texts.contains(Full(QStringLiteral("Y軸：R-1"))));
    EXPECT_TRUE(texts.contains(QStringLiteral("横軸")));
    const DrawnText* yTitle = Find(QStringLiteral("縦軸"));
    ASSERT_NE(yTitle, nullptr);
    // The recorded x is the middle of the text: the band begins at 3 mm, and half of its 12 mm is
    // 6.
    EXPECT_NEAR(yTitle->x, 0 + 6 + 3, 0.05) << "its band begins 3 mm inside the left edge";
    EXPECT_EQ(Marks(), 1);
}

TEST_F(CFigScatterDraw, AFigureUnderOneMillimetreDrawsNothingButIsRecalculated)
{
    // The site's gauges hold no readings: the new sampling finds no pairs.
    const auto figure = ScatterSite::PlottedFigure({{45000, 1, 2}});
    figure->SetHeight(0.9);
    // Draw must do the pending recalculation although it draws nothing. The stored pair would
    // still be there if Draw had returned before sampling.
    figure->bRecalcNeed = FileTrue;
    Draw(*figure);
    EXPECT_TRUE(surface.Calls().empty());
    EXPECT_EQ(figure->bRecalcNeed, FileFalse);
    EXPECT_TRUE(figure->samplingArray.empty());
    EXPECT_EQ(figure->Width(), 100) << "nothing of the figure changes";
}

TEST_F(CFigScatterDraw, MarksOnTheBorderAreDrawnAndThoseOutsideAreNot)
{
    const auto figure = ScatterSite::PlottedFigure();
    // The plot area gets its place during drawing, so this first pass is needed before its width
    // can be used.
    Draw(*figure);
    // X 0..10 over the plot area's width: a hair outside is still drawn.
    const double perUnit = figure->PlotArea().Width / 10.0;
    // Dividing by perUnit turns millimetres on paper into X units. The two corners and the point
    // 0.00009 mm outside are drawn. The point 0.0002 mm outside, the two clearly beyond a scale
    // and the one with a missing X are not, which leaves three.
    figure->samplingArray = {{1, 0, 0},   {2, 10, 100}, {3, -0.00009 / perUnit, 50}, {4, -0.0002 / perUnit, 50},
                             {5, 10.5, 50}, {6, 5, -1},   {7, MissingValue, 50}};
    Draw(*figure);
    EXPECT_EQ(Marks(), 3);
    EXPECT_EQ(surface.Count(QStringLiteral("Polygon")), 0);
    EXPECT_TRUE(surface.Lines({QStringLiteral("SelectBrush")}).contains(QStringLiteral("SelectBrush brush hollow")));

    // With this mark number the shape stays an ellipse and only the brush changes, from hollow to
    // solid, and it is selected just once for the three marks.
    figure->LMark = 5;
    figure->SetlColor(0, 12);
    Draw(*figure);
    EXPECT_EQ(Marks(), 3) << "filled circles";
    EXPECT_EQ(surface.Lines({QStringLiteral("SelectBrush")}).filter(QStringLiteral("SelectBrush brush solid")).size(), 1);
}

TEST_F(CFigScatterDraw, ScaleNumbersStandAtTheTickValuesInsideTheScale)
{
    struct Case {
        double min, max, middle, pitch;
        QStringList numbers;
    };
    // Numbers stand at multiples of the pitch, not at steps counted from the minimum or the
    // middle: 3 to 11 by 2 gives 4, 6, 8, 10 and not 3, 5, 7. An end that is itself a multiple is
    // numbered, as -3.0 and 1.0 in the last case.
    const Case cases[] = {
        {3, 11, 3, 2, {"4", "6", "8", "10"}},
        {-3, 11, 0, 2, {"-2", "0", "2", "4", "6", "8", "10"}},
        {-3, 1, 0, 0.5, {"-3.0", "-2.5", "-2.0", "-1.5", "-1.0", "-0.5", "0.0", "0.5", "1.0"}},
    };
    const double ms = 3.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        const auto figure = ScatterSite::PlottedFigure();
        ScatterSite::SetScale(figure->ScatAxis(0), c.min, c.max, c.middle, c.pitch, 0);
        // Middles that differ: every Y value is numbered.
        ScatterSite::SetScale(figure->ScatAxis(1), c.min, c.max, c.middle + c.pitch, c.pitch, 0);
        Draw(*figure);
        const ScatterLayout::PlotArea a = figure->PlotArea();
        // The Y axis line stands at the X middle and the X axis line at the Y middle. In the first
        // case that is the left edge of the plot area and a quarter of its height, as (3 + 2 - 3)
        // / (11 - 3) = 0.25.
        const double xm = a.Left + (c.middle - c.min) / (c.max - c.min) * a.Width;
        const double ym = a.Bottom + (c.middle + c.pitch - c.min) / (c.max - c.min) * a.Height;
        QStringList across;
        QStringList up;
        for (const DrawnText& t : Texts()) {
            // Numbers are told apart by position alone. Those across have their centre 2.4 mm
            // below the X axis line, half the 3 mm letter height plus 0.9.
            if (std::fabs(t.y - (ym - ms / 2 - 0.9)) < 0.1)
                across << t.text;
            else if (std::fabs(t.x + ms * t.text.size() / 4 - (xm - 1.1)) < 0.1)
                up << t.text;
        }
        EXPECT_EQ(across, c.numbers);
        EXPECT_EQ(up, c.numbers);
    }
}

// When both middles have the same value the two scales would number the crossing twice, so the
// scale going up leaves its number out there.
TEST_F(CFigScatterDraw, EqualMiddlesCrossWithTheCrossingNumberedOnlyAcross)
{
    const auto figure = ScatterSite::PlottedFigure();
    ScatterSite::SetScale(figure->ScatAxis(0), -10, 10, 0, 5, 0);
    ScatterSite::SetScale(figure->ScatAxis(1), -5, 5, 0, 5, 0);
    Draw(*figure);
    const ScatterLayout::PlotArea a = figure->PlotArea();
    // Both scales are symmetrical about 0, so the axis lines cross at the centre of the plot area.
    const double xm = a.Left + a.Width / 2;
    const double ym = a.Bottom + a.Height / 2;
    const QStringList lines = Lines();
    // The surface records tenths of a millimetre with y growing downwards, hence the factor 10
    // here and the negated heights below.
    const auto px = [](double mm) { return QString::number(std::lround(mm * 10)); };
    EXPECT_TRUE(lines.contains(QStringLiteral("LineTo %1 %2").arg(px(xm), px(-(a.Bottom + a.Height)))));
    EXPECT_TRUE(lines.contains(QStringLiteral("LineTo %1 %2").arg(px(a.Left + a.Width), px(-ym))));

    const QStringList texts = TextList();
    EXPECT_EQ(texts.count(QStringLiteral("0")), 1);
    // X is numbered -10, -5, 0, 5, 10 and Y -5, 0, 5. The 5 is therefore drawn twice, while the
    // shared 0 appears once.
    EXPECT_EQ(texts.count(QStringLiteral("5")), 2) << "on both scales";
    const DrawnText* zero = Find(QStringLiteral("0"));
    ASSERT_NE(zero, nullptr);
    // Half-width cells of 1.5 mm: right-aligned 1.1 mm left of the axis line.
    EXPECT_NEAR(zero->x, xm - 0.75 - 1.1, 0.1);
    EXPECT_NEAR(zero->y, ym - 1.5 - 0.9, 0.1);
    const DrawnText* ten = Find(QStringLiteral("10"));
    ASSERT_NE(ten, nullptr);
    // Half of "10" is 1.5 mm, so its right edge ends 0.4 mm inside the right edge of the plot
    // area.
    EXPECT_NEAR(ten->x, a.Left + a.Width - 1.5 - 0.4, 0.1);
}

TEST_F(CFigScatterDraw, IntervalsTooShortOnPaperShowAnErrorInsteadOfTheScale)
{
    const auto figure = ScatterSite::PlottedFigure();
    Draw(*figure);
    // The height is known after a drawing only. Used as the Y maximum below, it makes one Y unit
    // one millimetre, so the pitches in the cases can be read as distances on paper.
    const double height = figure->PlotArea().Height;
    const QString yMain = Full(ScatterScale::VerticalMainError);
    const QString yMainAsDrawn = FullWidthForm(QStringLiteral("エラ| 目盛間隔が狭すぎます"));
    EXPECT_EQ(yMain, yMainAsDrawn);
    EXPECT_TRUE(yMain.contains(QChar(0xFF5C))) << "the bar drawn full-width";

    struct Case {
        const char* what;
        double yPitch, ySub;
        bool mainError, subError;
        int subTicks;
    };
    // Y from 0 to the plot height: a pitch of v mm on paper is v.
    const Case cases[] = {
        {"1.4 mm between numbers", 1.4, 0, true, false, 0},
        {"1.6 mm between numbers", 1.6, 0, false, false, 0},
        {"0.25 mm between sub ticks", 10, 0.25, false, true, 0},
        {"0.35 mm between sub ticks", 10, 0.35, false, false, int(height / 0.35) + 1},
    };
    // The cases lie close on both sides of each limit. Numbers and sub ticks are judged
    // separately: an error in one must not raise the error of the other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto f = ScatterSite::PlottedFigure();
        ScatterSite::SetScale(f->ScatAxis(1), 0, height, 0, c.yPitch, c.ySub);
        Draw(*f);
        const QStringList texts = TextList();
        EXPECT_EQ(texts.contains(yMain), c.mainError);
        EXPECT_EQ(texts.contains(Full(ScatterScale::VerticalSubError)), c.subError);
        if (c.subTicks > 0) {
            // X has its middle at its minimum here, so the Y axis line stands on the left edge.
            const double xm = f->PlotArea().Left;
            // Each sub tick begins 1 mm left of the axis line, which picks it out among the
            // recorded lines. The blank at the end of the pattern keeps a coordinate from matching
            // a longer one that starts with the same digits.
            const QString tick = QStringLiteral("MoveTo %1 ").arg(std::lround((xm - 1) * 10));
            EXPECT_EQ(Lines().filter(tick).size(), c.subTicks);
        }
        const DrawnText* error = Find(yMain);
        // Whether the text is there was checked above. The null test only keeps a failed case from
        // ending in a crash.
        if (c.mainError && error != nullptr) {
            EXPECT_NEAR(error->x, f->PlotArea().Left - 1.5 - 1, 0.1) << "beside the Y axis line";
            EXPECT_FALSE(texts.contains(QStringLiteral("0.0"))) << "no Y numbers";
        }
    }

    // Across, half the widest number must fit: "-5" needs 1.5 mm. With the
    // Y minimum "-5" a figure 33 mm wide has a plot area of 7 mm, 34 mm of 8.
    for (const auto& [figureWidth, error] : {std::pair{33.0, true}, {34.0, false}}) {
        // Five intervals share the plot width: 7 / 5 = 1.4 mm is less than the 1.5 mm needed, and
        // 8 / 5 = 1.6 mm is enough.
        graph.SetWidthTotal(figureWidth);
        const auto f = ScatterSite::PlottedFigure();
        ScatterSite::SetScale(f->ScatAxis(0), 0, 5, 0, 1, 0);
        ScatterSite::SetScale(f->ScatAxis(1), -5, 100, 0, 5, 0);
        Draw(*f);
        EXPECT_EQ(f->PlotArea().Width, figureWidth - 26);
        EXPECT_EQ(TextList().contains(Full(ScatterScale::HorizontalMainError)), error) << figureWidth;
        const ScatterLayout::PlotArea a = f->PlotArea();
        // The X numbers hang below the line at Y = 0, which lies 5/105 of the height above the
        // bottom because Y runs from -5 to 100.
        const double numberRow = a.Bottom + 5.0 / 105.0 * a.Height - 1.5 - 0.9;
        QString across;
        for (const DrawnText& t : Texts())
            if (std::fabs(t.y - numberRow) < 0.05 && t.text != Full(ScatterScale::HorizontalMainError))
                across += t.text;
        // Joining the texts of that row checks the numbers and their order at once, and that no
        // number is left beside the error.
        EXPECT_EQ(across, error ? QString() : QStringLiteral("012345"));
    }
}

TEST_F(CFigScatterDraw, AStoredPitchThatCannotBeDrawnEndsInBoundedTime)
{
    const auto figure = ScatterSite::PlottedFigure({{1, 0, 0}});
    // A range of about 200000 divided by 1E-12 is some 2E17 steps. Stepping through them would not
    // end in useful time, so the interval has to be rejected before a loop begins.
    for (int16_t j = 0; j < 2; ++j)
        ScatterSite::SetScale(figure->ScatAxis(j), -99999.99, 99999.99, 0, 1E-12, 1E-12);
    // Grid lines are switched on so that their loop is covered as well as those of numbers and
    // ticks.
    figure->isSubLine = FileTrue;
    const auto started = std::chrono::steady_clock::now();
    Draw(*figure);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    const QStringList texts = TextList();
    for (const QString& error : {ScatterScale::VerticalMainError, ScatterScale::VerticalSubError,
                                 ScatterScale::HorizontalMainError, ScatterScale::HorizontalSubError})
        EXPECT_TRUE(texts.contains(Full(error))) << error.toStdString();
    // The scale errors do not suppress the marks, since the ranges themselves are valid.
    EXPECT_EQ(Marks(), 1);
    // Frame, underline, the two axis lines: no grid line, no tick.
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 4 + 1 + 2);

    // Pitches of 0 and below, and not numbers: no numbers, ticks, grid lines or errors.
    for (double pitch : {0.0, -1.0, std::nan("")}) {
        ScatterSite::SetScale(figure->ScatAxis(0), 0, 10, 0, pitch, pitch);
        ScatterSite::SetScale(figure->ScatAxis(1), 0, 100, 0, pitch, pitch);
        Draw(*figure);
        EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 4 + 1 + 2) << pitch;
        EXPECT_EQ(TextList().size(), 6) << "title, two instrument lines, period, two axis titles";
    }
}

TEST_F(CFigScatterDraw, GridLinesOnlyWhereTheirScaleHasAnInterval)
{
    const auto figure = ScatterSite::PlottedFigure();
    // The difference between drawing with and without the grid cancels the frame, underline, axis
    // lines and ticks. Each call sets the flag itself and draws on a cleared surface, so it does
    // not matter which operand runs first.
    const auto lineCount = [&](bool grid) {
        figure->isSubLine = grid ? FileTrue : FileFalse;
        Draw(*figure);
        return surface.Count(QStringLiteral("LineTo"));
    };
    // X 2 to 10 and Y 20 to 100: none at the middles, where the axis lines stand.
    EXPECT_EQ(lineCount(true), lineCount(false) + 5 + 5);
    // A pitch of 0 on X removes the five vertical lines and leaves the five that belong to Y.
    ScatterSite::SetScale(figure->ScatAxis(0), 0, 10, 0, 0, 0);
    EXPECT_EQ(lineCount(true), lineCount(false) + 5) << "the horizontal grid lines stay";
}

TEST_F(CFigScatterDraw, AnAxisWithoutRangeOrInstrumentDrawsNoScalesAndNoMarks)
{
    const auto figure = ScatterSite::PlottedFigure({{1, 5, 50}, {2, 6, 60}});
    // Minimum and maximum are equal, so a position on this axis would need a division by zero.
    ScatterSite::SetScale(figure->ScatAxis(0), 5, 5, 5, 1, 0);
    Draw(*figure);
    EXPECT_EQ(Marks(), 0);
    QStringList texts = TextList();
    EXPECT_TRUE(texts.contains(Full(QStringLiteral("X軸："))));
    // Only the axis at fault loses its instrument name; the other keeps its heading line.
    EXPECT_TRUE(texts.contains(Full(QStringLiteral("Y軸：R-1"))));
    EXPECT_FALSE(texts.contains(QStringLiteral("横軸")));
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 4 + 1) << "frame and underline";
    // The Y minimum is now "0", 1.5 mm wide, where "-5.0" took 6 mm and gave 24: 24 - 4.5 = 19.5.
    EXPECT_DOUBLE_EQ(figure->PlotArea().Left, 19.5) << "the layout is still made";

    const auto missing = ScatterSite::PlottedFigure({{1, 5, 50}});
    // The gauge goes after the figure was made, so the figure still holds the reference and a pair
    // but no longer finds the instrument.
    site.DeleteWaterGauge();
    Draw(*missing);
    EXPECT_EQ(Marks(), 0);
    EXPECT_TRUE(TextList().contains(Full(QStringLiteral("X軸："))));
}

TEST_F(CFigScatterDraw, TheHeadingAndPeriodFollowTheirFonts)
{
    // The second pair falls on noon of 2024/01/09, so the period text also shows that the time of
    // day is dropped.
    const auto figure = ScatterSite::PlottedFigure({{45292, 5, 50}, {45300.5, 6, 60}});
    figure->DateFigureStart = 45292; // 2024/01/01
    figure->DateFigureEnd = 45657;   // 2024/12/31
    Draw(*figure);
    EXPECT_TRUE(TextList().contains(Full(QStringLiteral("2024/01/01～2024/12/31"))));
    // Without a limit the end shown is the date of the last pair, not the stored 2024/12/31. The
    // start is blank because it is NoDate, although the first pair has a date.
    figure->isDateNoLimit = FileTrue;
    figure->DateFigureStart = NoDate;
    Draw(*figure);
    EXPECT_TRUE(TextList().contains(Full(QStringLiteral("～2024/01/09"))));

    const double left = figure->PlotArea().Left;
    // This font name switches off the title and both instrument lines, but their room is still
    // reserved.
    figure->HeadFont.name = QStringLiteral("なし");
    Draw(*figure);
    const QStringList texts = TextList();
    EXPECT_FALSE(texts.contains(QStringLiteral("散布図")));
    EXPECT_EQ(texts.filter(QStringLiteral("軸：")).size(), 0);
    EXPECT_EQ(figure->PlotArea().Left, left) << "the plot area keeps its place";

    figure->HeadFont.name = QStringLiteral("ＭＳ Ｐ明朝");
    figure->HeadTitle.clear();
    Draw(*figure);
    const DrawnText* first = Find(Full(QStringLiteral("X軸：W-1")));
    ASSERT_NE(first, nullptr);
    // The line's left edge is at 5 + 2.5 = 7.5 mm. Half of its six characters of 5 mm is 15, which
    // puts the recorded centre at 22.5.
    EXPECT_NEAR(first->x, 5 + 2.5 + 6 * 2.5, 0.05) << "the lines start hs/2 after an empty underline";
}

} // namespace
