/*
 * Checks the drawing of value axes, grid lines and survey day labels in two layers. The planning
 * functions are tested on the rows, ticks, labels or message they return, in millimetres, mostly
 * through AxisCase, which supplies a default axis that each test alters. The DrawDC functions are
 * tested on the calls that a recording surface receives from the view, in device units of ten to
 * the millimetre at normal zoom. The small interval helpers are run through tables of worked
 * examples. Unusable input such as NaN, a zero pitch or a reversed range appears throughout, since
 * the stepping must end for it too.
 */
#include "DocumentTestSupport.h"
#include "DrawTestView.h"
#include "TestFigures.h"

#include "document/DrawDCAxes.h"
#include "document/detail/ValueAxisPlan.h"

#include <QElapsedTimer>

#include <cmath>
#include <limits>

using ValueAxisPlanning::PlanValueAxis;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Dates count in days, so a minute is 1/1440.
constexpr double OneMinute = 1.0 / 1440.0;

const QString TooDense = QStringLiteral("エラ| 目盛間隔が狭すぎます");
const QString AuxTooDense = QStringLiteral("エラ| 補助目盛間隔が狭すぎます");

// Axis at x 50 from y 0 to 100, labels 3 mm high.
struct AxisCase {
    // 100 units of value over 100 mm: one unit is one millimetre, so a pitch can be read directly
    // as a distance on paper.
    double valueMax = 100;
    double valueMin = 0;
    // A side of 0 draws no tick, 1 draws it to the right of the axis, 2 to the left and 3 across
    // it. The auxiliary side works the same way.
    int16_t mainSide = 1;
    double mainPitch = 10;
    int16_t auxSide = 0;
    double auxPitch = 0;
    double yTop = 100;
    double yBottom = 0;
    double textHeight = 3;
    // Place 0 sets a label above its tick, 1 centres it on the tick, 2 sets it below and 3 leaves
    // the labels out.
    int16_t labelPlace = 1;
    bool keepSign = true;
    bool labelsToEnds = true;
    bool dateLabels = false;

    ValueAxisPlanning::ValueAxisPlan Plan() const
    {
        return PlanValueAxis(valueMax, valueMin, mainSide, mainPitch, auxSide, auxPitch, yTop, yBottom, 50.0,
                             textHeight, labelPlace, keepSign, labelsToEnds, dateLabels);
    }
};

// A row without labels appears as "-", so the list keeps one entry per row and shows which step
// lost its label.
QStringList FirstLabels(const ValueAxisPlanning::ValueAxisPlan& plan)
{
    QStringList texts;
    for (const auto& row : plan.mainRows)
        texts << (row.labels.empty() ? QStringLiteral("-") : row.labels.front().text);
    return texts;
}

QList<double> AuxTickHeights(const ValueAxisPlanning::ValueAxisPlan& plan)
{
    QList<double> ys;
    for (const auto& tick : plan.auxTicks)
        ys << tick.y;
    return ys;
}

} // namespace

TEST(TickIntervalTest, NiceTickIntervalWorkedExamples)
{
    struct Case {
        double range, length, minimum, expected;
    };
    // The intervals found are 1, 2 or 5 times a power of ten: a range of 1000 over 100 mm gives
    // 200, which is five steps. The minimum is a floor: 0.5 over 100 mm gives 0.2, but with a
    // minimum of 1 it gives 1.
    const Case cases[] = {
        {100, 200, 0.1, 20}, {7, 100, 0.1, 2},      {3, 20, 0.1, 1},   {0.5, 100, 0.1, 0.2},
        {0.5, 100, 1, 1},    {1000, 100, 0.1, 200}, {60, 100, 0.1, 20}, {25, 100, 0.1, 5}, {40, 100, 0.1, 10}, {8, 20, 0.1, 5},
        // No range or no length: the minimum, never a division by zero.
        {0, 100, 0.1, 0.1},  {100, 0, 0.1, 0.1},    {-5, 100, 0.1, 0.1}, {NaN, 100, 0.1, 0.1},
        {100, NaN, 0.1, 0.1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DrawDC::NiceTickInterval(c.range, c.length, c.minimum), c.expected)
            << c.range << " over " << c.length;
}

TEST(TickIntervalTest, NiceDateTickIntervalFallsBackToHoursAndMinutes)
{
    // 0.05 day is below half a day, 0.8 hour below 2, so 20 three-minute units.
    EXPECT_DOUBLE_EQ(DrawDC::NiceDateTickInterval(0.25, 100, OneMinute), 1.0 / 24.0);
    // Twenty days is well above half a day, so the interval stays in whole days and equals the
    // plain one for 100 over 200.
    EXPECT_DOUBLE_EQ(DrawDC::NiceDateTickInterval(100, 200, OneMinute), 20.0);
    // A day over 100 mm: 0.2 day, then 8 hours in 4-hour units.
    EXPECT_DOUBLE_EQ(DrawDC::NiceDateTickInterval(1, 100, OneMinute), 8.0 / 24.0);
    EXPECT_DOUBLE_EQ(DrawDC::NiceDateTickInterval(0, 100, OneMinute), OneMinute);
}

TEST(TickIntervalTest, AutoScalePitchPicksTheNearerBandEnd)
{
    // The pitches stay within 1 to 10. A scale of zero ends at the top of that range, a negative
    // or NaN scale at the bottom.
    const std::pair<double, double> cases[] = {
        {8, 2.5}, {40, 1}, {1, 10}, {16, 1}, {10, 2}, {8.5, 2.5}, {5, 5}, {3, 5}, {2.5, 10},
        {0, 10},  // b is infinite
        {-4, 1},  {NaN, 1},
    };
    for (const auto& [scale, expected] : cases)
        EXPECT_EQ(DrawDC::AutoScalePitch(scale), expected) << scale;
}

TEST(TickIntervalTest, SnapAndStepToInterval)
{
    struct Case {
        double value;
        bool up;
        double interval, snap, step;
    };
    // Snapping moves on from zero and from a positive multiple (10 up gives 15) but leaves a
    // negative multiple standing (-10 gives -10 either way). Stepping agrees with it from zero
    // upwards and goes one interval further below zero: -7 up snaps to -5 and steps to 0, -7 down
    // snaps to -10 and steps to -15. An interval that is zero, negative or NaN returns the value
    // unchanged.
    const Case cases[] = {
        {10, true, 5, 15, 15},    {10, false, 5, 5, 5},      {-10, true, 5, -10, -5},
        {-10, false, 5, -10, -15}, {-7, true, 5, -5, 0},     {-7, false, 5, -10, -15},
        {0, true, 5, 5, 5},       {0, false, 5, -5, -5},     {0.3, true, 0.25, 0.5, 0.5},
        {3, true, 0, 3, 3},       {3, false, -1, 3, 3},      {3, true, NaN, 3, 3},
        // Scaling overflows: the value comes back rather than an infinity.
        {1E+305, true, 1, 1E+305, 1E+305},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(DrawDC::SnapToInterval(c.value, c.up, c.interval), c.snap) << c.value << " " << c.up;
        EXPECT_DOUBLE_EQ(DrawDC::StepToInterval(c.value, c.up, c.interval), c.step) << c.value << " " << c.up;
    }
}

TEST(TickIntervalTest, DecimalPlacesOfTheGeneralText)
{
    // An exponent counts as if written out: 1.5E-05 is 0.000015, six places. The sign adds
    // nothing, and NaN has none.
    const std::pair<double, double> cases[] = {
        {0.25, 2}, {2, 0}, {1.5, 1}, {0.1, 1}, {-12.125, 3}, {0, 0}, {1.5E-05, 6}, {1E+20, 0}, {NaN, 0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(DrawDC::DecimalPlaces(value), expected) << value;
}

TEST(FigureOverlapsRectTest, BoxInEitherOrderAndTouchingIsNoOverlap)
{
    struct Case {
        double left, bottom, width, height;
        bool overlaps;
    };
    // Rectangle 0..10 x 0..10.
    const Case cases[] = {
        {5, 5, 10, 10, true},   {-5, -5, 30, 30, true}, {10, 0, 5, 5, false},  {0, 10, 5, 5, false},
        {-5, 0, 5, 5, false},   {15, 5, -10, 2, true},  {15, 5, -5, 2, false}, {5, 20, 2, -15, true},
    };
    for (const auto& c : cases) {
        TestFigure figure;
        figure.SetLeft(c.left);
        figure.SetBottom(c.bottom);
        figure.SetWidth(c.width);
        figure.SetHeight(c.height);
        EXPECT_EQ(DrawDC::FigureOverlapsRect(0, 0, 10, 10, figure), c.overlaps) << c.left << " " << c.bottom;
    }
}

TEST(ValueAxisPlanTest, TooDenseScalesGiveOnlyTheirMessage)
{
    // 100 units over 50 mm put the steps 0.5 mm apart, far less than the 3 mm labels. The message
    // stands one text height left of the axis at x 50 and halfway up it.
    AxisCase main;
    main.yTop = 50;
    main.mainPitch = 1;
    auto plan = main.Plan();
    EXPECT_EQ(plan.message, TooDense);
    EXPECT_DOUBLE_EQ(plan.messageX, 47.0);
    EXPECT_DOUBLE_EQ(plan.messageY, 25.0);
    EXPECT_TRUE(plan.mainRows.empty());

    // The main steps are now 5 mm apart and pass, but the auxiliary ones are 0.1 mm apart. That
    // alone empties the whole plan, main rows included.
    AxisCase aux = main;
    aux.mainPitch = 10;
    aux.auxPitch = 0.2;
    aux.auxSide = 3;
    plan = aux.Plan();
    EXPECT_EQ(plan.message, AuxTooDense);
    EXPECT_TRUE(plan.mainRows.empty() && plan.auxTicks.empty());
}

TEST(ValueAxisPlanTest, StoredPitchesThatCannotStepEndCleanly)
{
    struct Case {
        const char* name;
        AxisCase axis;
        QString message;
        size_t rows;
    };
    AxisCase base;
    // Each change is applied to a copy of the base axis, so a case differs from the defaults only
    // in what it names.
    auto with = [&](auto change) {
        AxisCase a = base;
        change(a);
        return a;
    };
    // An unusable main pitch or value range ends quietly, with no rows and no message, whereas an
    // axis without positive height counts as too dense. A NaN text height or auxiliary pitch does
    // not stop the main steps: 0 to 100 by 10 gives 11 rows, both ends included.
    const Case cases[] = {
        {"no main pitch", with([](AxisCase& a) { a.mainPitch = 0; }), {}, 0},
        {"negative pitch", with([](AxisCase& a) { a.mainPitch = -10; }), {}, 0},
        {"NaN pitch", with([](AxisCase& a) { a.mainPitch = NaN; }), {}, 0},
        {"NaN range", with([](AxisCase& a) { a.valueMax = NaN; }), {}, 0},
        {"empty range", with([](AxisCase& a) { a.valueMax = 0; }), {}, 0},
        {"flat axis", with([](AxisCase& a) { a.yTop = 0; }), TooDense, 0},
        {"upside-down axis", with([](AxisCase& a) { a.yTop = -100; }), TooDense, 0},
        {"no text height, tiny pitch", with([](AxisCase& a) { a.textHeight = 0; a.mainPitch = 1E-9; }), TooDense, 0},
        {"NaN text height", with([](AxisCase& a) { a.textHeight = NaN; }), {}, 11},
        {"NaN aux pitch", with([](AxisCase& a) { a.auxPitch = NaN; a.auxSide = 3; }), {}, 11},
        {"no text height, tiny aux", with([](AxisCase& a) { a.textHeight = 0; a.auxPitch = 1E-9; }), AuxTooDense, 0},
    };
    for (const auto& c : cases) {
        const auto plan = c.axis.Plan();
        EXPECT_EQ(plan.message, c.message) << c.name;
        EXPECT_EQ(plan.mainRows.size(), c.rows) << c.name;
    }
}

TEST(ValueAxisPlanTest, AuxiliaryTicksGiveWayToMainTicksOnlyWhenThoseAreDrawn)
{
    AxisCase axis;
    axis.valueMax = 10;
    axis.mainPitch = 5;
    axis.mainSide = 3;
    axis.auxPitch = 1;
    axis.auxSide = 3;
    auto plan = axis.Plan();
    // One unit is 10 mm here. The tick at 50 is left out because a main tick stands there; 0 and
    // 100 carry no auxiliary tick in any of the three variants below. Auxiliary ticks reach 1 mm
    // to each side of the axis, main ticks 2 mm.
    EXPECT_EQ(AuxTickHeights(plan), (QList<double>{10, 20, 30, 40, 60, 70, 80, 90}));
    EXPECT_DOUBLE_EQ(plan.auxTicks.front().x1, 49.0);
    EXPECT_DOUBLE_EQ(plan.auxTicks.front().x2, 51.0);
    ASSERT_EQ(plan.mainRows.size(), 3u);
    EXPECT_DOUBLE_EQ(plan.mainRows[1].tick->x1, 48.0);
    EXPECT_DOUBLE_EQ(plan.mainRows[1].tick->x2, 52.0);

    // Side 0 keeps the main rows for their labels but gives them no tick, so the auxiliary tick at
    // 50 returns. Code that reads row.tick has to allow for its absence.
    axis.mainSide = 0;
    plan = axis.Plan();
    EXPECT_EQ(AuxTickHeights(plan), (QList<double>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_FALSE(plan.mainRows[1].tick);

    // Without a main pitch every auxiliary tick stands, whatever the side.
    axis.mainSide = 3;
    axis.mainPitch = 0;
    plan = axis.Plan();
    EXPECT_EQ(plan.auxTicks.size(), 9u);
    EXPECT_TRUE(plan.mainRows.empty());
}

TEST(ValueAxisPlanTest, LabelTexts)
{
    struct Case {
        const char* name;
        double valueMin, valueMax, pitch;
        bool keepSign;
        QStringList labels;
    };
    // All labels of an axis share one number of decimals, so 0 becomes "0.00" beside 1.25. With
    // the sign reversed, zero must stay "0" and not turn into "-0".
    const Case cases[] = {
        // The running value at the middle is a tiny negative number.
        {"cleaned zero", -0.5, 0.5, 0.1, true,
         {"-0.5", "-0.4", "-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2", "0.3", "0.4", "0.5"}},
        {"sign reversed", 0, 10, 2, false, {"0", "-2", "-4", "-6", "-8", "-10"}},
        {"decimals of the ends", 0, 1.25, 0.25, true, {"0.00", "0.25", "0.50", "0.75", "1.00", "1.25"}},
    };
    for (const auto& c : cases) {
        AxisCase axis;
        axis.valueMin = c.valueMin;
        axis.valueMax = c.valueMax;
        axis.mainPitch = c.pitch;
        axis.keepSign = c.keepSign;
        EXPECT_EQ(FirstLabels(axis.Plan()), c.labels) << c.name;
    }
}

TEST(ValueAxisPlanTest, LabelPlacesAndLimits)
{
    struct Case {
        int16_t labelPlace;
        bool toEnds;
        int16_t mainSide;
        QStringList labels;
        double firstCentreY;  // of the first label drawn
        double centreXOfMiddle; // of "50": two cells right-aligned 1 mm (sides 0, 1) or 2.5 mm left of the axis
    };
    // Labels are 3 mm high, so places 0 and 2 shift the centre 1.5 mm up or down from the tick.
    // Without labelsToEnds, a label that would pass an end of the axis is dropped: the top one for
    // place 0, the bottom one for place 2 and both for place 1. Each cell is 1.5 mm wide, so "50"
    // is 3 mm wide; right-aligned at 49 its centre is 47.5, and at 47.5 it is 46, clear of a tick
    // that reaches 48.
    const Case cases[] = {
        {0, false, 1, {"0", "50", "-"}, 1.5, 47.5},
        {0, true, 1, {"0", "50", "100"}, 1.5, 47.5},
        {1, false, 0, {"-", "50", "-"}, 50.0, 47.5},
        {1, true, 2, {"0", "50", "100"}, 0.0, 46.0},
        {2, false, 3, {"-", "50", "100"}, 48.5, 46.0},
        {2, true, 1, {"0", "50", "100"}, -1.5, 47.5},
        {3, true, 1, {"-", "-", "-"}, 0, 0},
    };
    for (const auto& c : cases) {
        AxisCase axis;
        axis.mainPitch = 50;
        axis.labelPlace = c.labelPlace;
        axis.labelsToEnds = c.toEnds;
        axis.mainSide = c.mainSide;
        const auto plan = axis.Plan();
        EXPECT_EQ(FirstLabels(plan), c.labels) << c.labelPlace << " " << c.toEnds;
        // The first row may have no label, so the search goes on to the first row that has one.
        // For place 3 it finds none and the zeros in the table are not compared.
        for (const auto& row : plan.mainRows) {
            if (!row.labels.empty()) {
                EXPECT_DOUBLE_EQ(row.labels.front().y, c.firstCentreY) << c.labelPlace << " " << c.toEnds;
                break;
            }
        }
        const auto& middle = plan.mainRows[1].labels;
        if (!middle.empty()) {
            EXPECT_DOUBLE_EQ(middle.front().x, c.centreXOfMiddle) << c.labelPlace;
        }
    }
}

TEST(ValueAxisPlanTest, DateLabelsAreADateOverATime)
{
    AxisCase axis;
    axis.dateLabels = true;
    axis.labelPlace = 1;
    axis.labelsToEnds = true;
    axis.valueMin = DocumentTest::Jan1st2024;
    axis.valueMax = DocumentTest::Jan1st2024 + 1.0;
    axis.mainPitch = 0.25;
    auto plan = axis.Plan();
    ASSERT_EQ(plan.mainRows.size(), 5u);
    // Both ends 0.4 text heights in: the end rows have no labels.
    EXPECT_TRUE(plan.mainRows.front().labels.empty());
    // A quarter of a day is 25 mm up the axis. The date is centred 0.4 text heights above the
    // tick, which is 1.2 mm, and the time 0.85 text heights, 2.55 mm, below the date. Five cells
    // of 1.5 mm ending at 49 put the centre at 49 - 3.75.
    const auto& row = plan.mainRows[1].labels;
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].text, "01/01");
    EXPECT_EQ(row[1].text, "06:00");
    EXPECT_DOUBLE_EQ(row[0].y, 25.0 + 1.2);
    EXPECT_DOUBLE_EQ(row[1].y, 25.0 + 1.2 - 2.55);
    EXPECT_DOUBLE_EQ(row[1].x, 49.0 - 5 * 0.75);

    // The range now runs from the last day of 2023 into 2024, and its date labels carry the year.
    axis.valueMin = DocumentTest::Jan1st2024 - 1.0;
    axis.valueMax = DocumentTest::Jan1st2024 + 3.0;
    axis.mainPitch = 1.0;
    plan = axis.Plan();
    EXPECT_EQ(plan.mainRows[1].labels[0].text, "24/01/01");
    EXPECT_EQ(plan.mainRows[1].labels[1].text, "00:00");
}

TEST(SurveyDayLabelsTest, LabelsKeepOneTextHeightApart)
{
    DocumentTest::SiteStart site(DocumentTest::Jan1st2024);
    CGraphInfo graph;
    graph.DateStart = DocumentTest::Jan1st2024;
    graph.DateEnd = DocumentTest::Jan1st2024 + 30.0; // 10 mm a day over 300 mm
    // The second date falls on the same day as the first and would land on the same spot, so four
    // dates give three labels.
    for (const double d : {0.0, 0.25, 2.0, 9.0})
        graph.LstInpDate.Add(DocumentTest::Jan1st2024 + d);

    auto labels = ValueAxisPlanning::PlanSurveyDayLabels(graph, 0, 300, 10, 3, false);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "1");
    // Without the exact time a label stands in the middle of its day: 10 mm a day puts the first
    // at 5 and the tenth at 95.
    EXPECT_DOUBLE_EQ(labels[0].x, 5.0);
    EXPECT_DOUBLE_EQ(labels[0].y, 12.0);
    EXPECT_EQ(labels[1].text, "3");
    EXPECT_EQ(labels[2].text, "10");
    EXPECT_DOUBLE_EQ(labels[2].x, 95.0);

    // At the exact time the first date stands on xLeft itself and 06:00 of it
    // 2.5 mm in: both too close to the left end.
    labels = ValueAxisPlanning::PlanSurveyDayLabels(graph, 0, 300, 10, 3, true);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "3");
    EXPECT_DOUBLE_EQ(labels[0].x, 20.0);

    // A period of no length or with a NaN end gives no scale to place dates by, so no labels come
    // back.
    graph.DateEnd = graph.DateStart;
    EXPECT_TRUE(ValueAxisPlanning::PlanSurveyDayLabels(graph, 0, 300, 10, 3, false).empty());
    graph.DateEnd = NaN;
    EXPECT_TRUE(ValueAxisPlanning::PlanSurveyDayLabels(graph, 0, 300, 10, 3, false).empty());
}

using DrawDCAxesTest = DrawTestView;

TEST_F(DrawDCAxesTest, GridLinesSkipZeroAndTheEnds)
{
    // Values -10 to 10 run from y -100 up to 0, so -5 lies at device row 750 and 5 at 250. The
    // ends get no line, and the last argument leaves out the line at zero.
    DrawDC::DrawGridLines(view, 1.0, 10, -10, 5, 0, -100, 10, 90, 0, true);
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 100 750", "LineTo 900 750", "MoveTo 100 250", "LineTo 900 250"}));

    surface.Clear();
    DrawDC::DrawGridLines(view, 1.0, 10, -10, 5, 0, -100, 10, 90, 0, false);
    // Three lines now, at -5, 0 and 5, each recorded as a MoveTo and a LineTo.
    EXPECT_EQ(Lines().size(), 6);

    surface.Clear();
    // Nothing is cleared between these calls, so one check at the end covers them all.
    for (const double pitch : {0.0, -5.0, NaN, 1E-12})
        DrawDC::DrawGridLines(view, 1.0, 10, -10, pitch, 0, -100, 10, 90, 0, false);
    DrawDC::DrawGridLines(view, 1.0, 10, -10, 5, -100, 0, 10, 90, 0, false); // upside down
    DrawDC::DrawGridLines(view, 1.0, -10, 10, 5, 0, -100, 10, 90, 0, false);
    EXPECT_TRUE(Lines().isEmpty());
}

TEST_F(DrawDCAxesTest, AxisDrawsItsTicksAndNothingButTheMessageWhenTooDense)
{
    DrawDC::DrawValueAxis(view, 1.0, 100, 0, 1, 50, 2, 25, 0, -100, 50, 3, 5, true, true, false);
    // Main ticks come first, 2 mm to the right of the axis, then the auxiliary ones, 1 mm to the
    // left. The auxiliary tick at 50 gives way although it would lie on the other side.
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 520 1000", "LineTo 500 1000", "MoveTo 520 500", "LineTo 500 500",
                                    "MoveTo 520 0", "LineTo 500 0", "MoveTo 490 750", "LineTo 500 750",
                                    "MoveTo 490 250", "LineTo 500 250"}));

    surface.Clear();
    DrawDC::DrawValueAxis(view, 1.0, 100, 0, 1, 1, 0, 0, -50, -100, 50, 3, 1, true, true, false);
    EXPECT_TRUE(Lines().isEmpty());
    // The message in full-width cells stacked down a column 3 mm left of the
    // axis, centred at mid height.
    QString shown;
    for (const auto& call : surface.Calls()) {
        if (call.name != QStringLiteral("DrawTextInCell"))
            continue;
        shown += QString(call.text).remove(QLatin1Char('"'));
        // Left plus right is twice the centre of the cell, so this holds every character to x 47
        // mm, which is 470 device units.
        EXPECT_EQ(call.args[0] + call.args[2], 2 * 470);
    }
    // The bar and the space of the message come out in full width as well, so that each fills a
    // whole cell.
    EXPECT_EQ(shown, QStringLiteral("エラ｜　目盛間隔が狭すぎます"));
    const auto cells = surface.Lines({QStringLiteral("DrawTextInCell")});
    // Fourteen cells of 30 units make a column of 420. Centred on 750, the middle of the axis from
    // 500 to 1000, it runs from 540 to 960.
    EXPECT_TRUE(cells.front().startsWith(QStringLiteral("DrawTextInCell 455 540 ")));
    EXPECT_TRUE(cells.back().startsWith(QStringLiteral("DrawTextInCell 455 930 485 960")));
}

TEST(ValueAxisPlanTest, OnlyTheStepsOfTheShownBandAreLaidOut)
{
    AxisCase axis;
    axis.mainPitch = 5;
    axis.auxSide = 2;
    axis.auxPitch = 1;
    // The full plan serves as the reference: the band may leave out steps but must not move or
    // relabel those it keeps.
    const auto whole = axis.Plan();
    const auto band = PlanValueAxis(axis.valueMax, axis.valueMin, axis.mainSide, axis.mainPitch, axis.auxSide,
                                    axis.auxPitch, axis.yTop, axis.yBottom, 50.0, axis.textHeight, axis.labelPlace,
                                    axis.keepSign, axis.labelsToEnds, axis.dateLabels, {40.0, 60.0});
    // Rows whose tick lies within a reach of 2.5 text heights of the band.
    QStringList expected;
    // The reach is 7.5 mm for 3 mm labels, so steps from 32.5 to 67.5 stay. The defaults draw main
    // ticks, so row.tick can be read here.
    for (const auto& row : whole.mainRows) {
        if (row.tick->y >= 40.0 - 7.5 && row.tick->y <= 60.0 + 7.5)
            expected << row.labels.front().text;
    }
    EXPECT_EQ(FirstLabels(band), expected);
    EXPECT_EQ(FirstLabels(band), (QStringList{"35", "40", "45", "50", "55", "60", "65"}));
    for (const double y : AuxTickHeights(band))
        EXPECT_TRUE(y >= 32.5 && y <= 67.5) << y;
    EXPECT_FALSE(AuxTickHeights(band).isEmpty());
}

TEST_F(DrawDCAxesTest, AFarTallerAxisDrawsOnlyTheLabelsInView)
{
    // 100,000 steps of 1 mm, of which the view shows 100.
    QElapsedTimer timer;
    timer.start();
    DrawDC::DrawValueAxis(view, 1.0, 100000, 0, 1, 1, 0, 0, 0, -100000, 50, 1, 1, true, true, false);
    // This bounds wall-clock time, so a very slow or heavily loaded machine can fail it without
    // any change in the result.
    EXPECT_LT(timer.elapsed(), 500);
    // Labels of up to six digits, drawn a character at a time.
    const int characters = surface.Count(QStringLiteral("DrawTextInCell"));
    // About 100 steps are in view, so at least one character each is due. The upper limit allows
    // ten more labels for steps just outside the view, at six digits each.
    EXPECT_GE(characters, 100);
    EXPECT_LE(characters, 110 * 6);
}

TEST(ValueAxisPlanTest, StepsCloserThanADeviceUnitAreTooDenseWhateverTheLabels)
{
    struct Case {
        const char* name;
        double mainPitch;
        double auxPitch;
        double textHeight;
        QString message;
    };
    // 100 mm for 100: a pitch of 1 is 1 mm; the target's unit is 0.1 mm.
    const Case cases[] = {
        {"labels of 10^-6 mm, steps of 0.01 mm", 0.01, 0, 1E-6, TooDense},
        {"no label height, steps of 0.09 mm", 0.09, 0, 0, TooDense},
        {"steps of one unit", 0.1, 0, 1E-6, {}},
        {"sub-steps of 0.05 mm", 10, 0.05, 1E-6, AuxTooDense},
        {"sub-steps of one unit", 10, 0.1, 1E-6, {}},
    };
    ValueAxisPlanning::ShownBand shown;
    shown.unit = 0.1;
    for (const Case& c : cases) {
        const auto plan = PlanValueAxis(100, 0, 1, c.mainPitch, 2, c.auxPitch, 100, 0, 50.0, c.textHeight, 1, true,
                                        true, false, shown);
        EXPECT_EQ(plan.message, c.message) << c.name;
        // At one step per 0.1 mm, 100 mm holds at most 1001 positions with both ends, for main and
        // auxiliary steps alike. This caps the size of any plan, whatever pitch is stored.
        EXPECT_LE(plan.mainRows.size() + plan.auxTicks.size(), 1001U + 1001U) << c.name;
    }
}

TEST_F(DrawDCAxesTest, LabelsOfAMillionthOfAMillimetreLetNoFlightOfTicksThrough)
{
    // 100,000 steps of 0.001 mm over the view: below the pixel (0.1 mm) of this screen.
    DrawDC::DrawValueAxis(view, 1.0, 1000, 0, 1, 0.01, 2, 0.002, 0, -100, 50, 1E-6, 1, true, false, false);
    EXPECT_TRUE(Lines().isEmpty());
    EXPECT_LE(surface.Calls().size(), 100U) << "the message alone";
    surface.Clear();
    // Grid lines keep to the same limit but draw nothing at all, not even a message.
    DrawDC::DrawGridLines(view, 1.0, 1000, 0, 0.01, 0, -100, 10, 90, 1, false);
    EXPECT_TRUE(Lines().isEmpty());

    // Zoomed out to a tenth, a pixel covers 1 mm of paper: steps of 0.5 mm are too dense there.
    view.Zoom = 0.1;
    surface.Clear();
    DrawDC::DrawValueAxis(view, 10.0, 100, 0, 1, 1, 0, 0, 0, -50, 50, 0.1, 1, true, false, false);
    EXPECT_TRUE(Lines().isEmpty());
    surface.Clear();
    // A pitch of 2 over 100 units on 50 mm is 1 mm, exactly one pixel at this zoom, so it passes:
    // 51 ticks, each a MoveTo and a LineTo.
    DrawDC::DrawValueAxis(view, 10.0, 100, 0, 1, 2, 0, 0, 0, -50, 50, 0.1, 1, true, false, false);
    EXPECT_EQ(Lines().size(), 2 * 51);
}
