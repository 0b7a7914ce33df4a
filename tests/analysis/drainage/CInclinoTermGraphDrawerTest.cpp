/*
 * Checks how four date periods become day offsets and then a bar chart. SetTerms takes begin and
 * end pairs for rain, delta, before and after execution; offsets and span are counted in whole
 * days from the earliest begin. Draw turns them into positions between 20 % and 95 % of the box
 * width. A recording box keeps the calls and texts, which the tests look up by kind, colour or
 * drawing order. Two tests also save the picture in the working directory.
 */
#include "analysis/drainage/CInclinoTermGraphDrawer.h"
#include "RecordingGraphBox.h"

#include "common/OleDate.h"
#include "common/Values.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The dialog's period box.
constexpr double TermW = 4815;
constexpr double TermH = 2145;
// Recorded calls are found by these colours, so they have to equal the drawer's exactly; a changed
// shade makes the lookups come back empty.
const QColor Band(254, 250, 173);
const QColor Axis(61, 61, 61);
const QColor RainBar(52, 71, 205);
const QColor DeltaBar(126, 211, 95);

// An OLE date counts days, with the hour as a fraction: hour 23 adds 23/24. The arguments must
// form a real date, since the result is dereferenced directly.
double TermDay(int y, int m, int d, int hour = 0)
{
    return *OleDate::FromParts(y, m, d, hour);
}

void SetThe2010Periods(CInclinoTermGraphDrawer& drawer)
{
    drawer.SetTerms(TermDay(2010, 1, 1), TermDay(2010, 12, 31), TermDay(2010, 3, 1), TermDay(2010, 12, 31), TermDay(2010, 3, 1),
                    TermDay(2010, 6, 30), TermDay(2010, 7, 1), TermDay(2010, 12, 31));
}

} // namespace

TEST(CInclinoTermGraphDrawer, CountsDaysFromTheEarliestPresentBegin)
{
    using D = CInclinoTermGraphDrawer;
    D drawer;
    SetThe2010Periods(drawer);
    // From 1 January, 1 March is day 31 + 28 = 59, 30 June is 180, 1 July 181 and 31 December 364.
    // Rows are indexed by the Term value, so their order must follow the enum.
    const std::vector<std::pair<int32_t, int32_t>> expected = {{0, 364}, {59, 364}, {59, 180}, {181, 364}};
    for (D::Term term : {D::Rain, D::Delta, D::ExecBefore, D::ExecAfter}) {
        EXPECT_EQ(drawer.BeginOffset(term), expected[term].first) << term;
        EXPECT_EQ(drawer.EndOffset(term), expected[term].second) << term;
    }
    EXPECT_EQ(drawer.Span(), 364);

    // A period with one date is absent: no offsets, no say in origin or span;
    // the time of day does not count.
    drawer.SetTerms(NoDate, TermDay(2009, 1, 1), TermDay(2010, 4, 1, 23), TermDay(2010, 4, 2, 1), TermDay(2010, 4, 1), NoDate,
                    NoDate, NoDate);
    EXPECT_EQ(drawer.BeginOffset(D::Rain), -1);
    EXPECT_EQ(drawer.EndOffset(D::Rain), -1);
    // 23:00 to 01:00 is only two hours but crosses midnight, so the end counts as day 1; cutting
    // the elapsed time to whole days would give 0.
    EXPECT_EQ(drawer.BeginOffset(D::Delta), 0);
    EXPECT_EQ(drawer.EndOffset(D::Delta), 1);
    EXPECT_EQ(drawer.BeginOffset(D::ExecBefore), -1);
    EXPECT_EQ(drawer.Span(), 1);

    drawer.SetTerms(NoDate, NoDate, NoDate, NoDate, NoDate, NoDate, NoDate, NoDate);
    EXPECT_EQ(drawer.Span(), -1);
}

TEST(CInclinoTermGraphDrawer, DrawsBandsBarsAxesAndLabels)
{
    CInclinoTermGraphDrawer drawer;
    SetThe2010Periods(drawer);
    RecordingGraphBox box(TermW, TermH);
    drawer.Draw(box, QStringLiteral("地下水位"));

    // Day 0 lies at 0.2 * 4815 = 963 and day 364 at 4574.25. Day 59 falls at 963 + 59 * 3611.25 /
    // 364, about 1548.3.
    const auto x = [](double day) { return 0.2 * TermW + day * 0.75 * TermW / 364; };
    const std::vector<BoxCall> bands = box.CallsOf(BoxCall::FilledBox, Band);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_NEAR(bands[0].x1, x(59), 1E-9);
    EXPECT_NEAR(bands[0].x2, x(180), 1E-9);
    // The first band stops at day 180 and the second starts at 181, which leaves a gap one day
    // wide.
    EXPECT_NEAR(bands[1].x1, x(181), 1E-9);
    EXPECT_NEAR(bands[0].y1, 0.15 * TermH, 1E-9);
    EXPECT_NEAR(bands[0].y2, 0.9 * TermH, 1E-9);
    const std::vector<BoxCall> rain = box.CallsOf(BoxCall::FilledBox, RainBar);
    ASSERT_EQ(rain.size(), 1u);
    EXPECT_NEAR(rain[0].x1, 0.2 * TermW, 1E-9);
    EXPECT_NEAR(rain[0].x2, 0.95 * TermW, 1E-9);
    EXPECT_NEAR(rain[0].y1, 0.1 * TermH + 0.008 * TermH * 30, 1E-9);
    const std::vector<BoxCall> delta = box.CallsOf(BoxCall::FilledBox, DeltaBar);
    ASSERT_EQ(delta.size(), 1u);
    EXPECT_NEAR(delta[0].x1, x(59), 1E-9);

    // Band edges solid, then the two dotted axes over the bands.
    std::vector<BoxCall> dotted, solid;
    for (const BoxCall& c : box.CallsOf(BoxCall::Line, Axis))
        (c.style == PlotPictureBox::LineStyle::Dot ? dotted : solid).push_back(c);
    // Two edges for each of the two bands.
    EXPECT_EQ(solid.size(), 4u);
    ASSERT_EQ(dotted.size(), 2u);
    EXPECT_NEAR(dotted[1].x2, 0.95 * TermW, 1E-9);
    // Draw must leave the box's line style solid, or later lines would come out dotted.
    EXPECT_EQ(box.DrawStyle(), PlotPictureBox::LineStyle::Solid);

    std::vector<QString> labels;
    for (const BoxText& t : box.texts) {
        labels.push_back(t.text);
        EXPECT_EQ(t.colour, QColor(Qt::black));
        EXPECT_EQ(t.points, 8);
    }
    // The comparison includes the order: period labels first, then the row labels, the last being
    // the caller's text.
    EXPECT_EQ(labels, (std::vector<QString>{"施工前", "施工後", "降雨", "地下水位"}));
    EXPECT_NEAR(box.TextOf(QStringLiteral("降雨"))->x, 0.02 * TermW, 1E-9);

    ASSERT_TRUE(box.Image().save(QDir::currentPath() + QStringLiteral("/InclinoTermGraph.png")));
}

TEST(CInclinoTermGraphDrawer, NoDatesDrawAxesAndRowLabelsOnly)
{
    CInclinoTermGraphDrawer drawer;
    drawer.SetTerms(NoDate, NoDate, NoDate, NoDate, NoDate, NoDate, NoDate, NoDate);
    RecordingGraphBox box(TermW, TermH);
    drawer.Draw(box, QStringLiteral("地盤変位"));
    for (const BoxCall& c : box.calls)
        EXPECT_NE(c.kind, BoxCall::FilledBox);
    // With no period present just the two axes remain, and the second call is the base line.
    ASSERT_EQ(box.calls.size(), 2u);
    // The span of -1 turns the scale round: the base line still spans 20 % to 95 %.
    EXPECT_NEAR(box.calls[1].x1, 0.2 * TermW, 1E-9);
    EXPECT_NEAR(box.calls[1].x2, 0.95 * TermW, 1E-9);
    ASSERT_EQ(box.texts.size(), 2u);
    EXPECT_EQ(box.texts[0].text, QStringLiteral("降雨"));
    EXPECT_EQ(box.texts[1].text, QStringLiteral("地盤変位"));
    ASSERT_TRUE(box.Image().save(QDir::currentPath() + QStringLiteral("/InclinoTermGraphEmpty.png")));
}

TEST(CInclinoTermGraphDrawer, OneDayCollapsesEveryBarOntoTheAxis)
{
    CInclinoTermGraphDrawer drawer;
    const double day = TermDay(2010, 5, 5);
    // The half day is dropped, so all dates share day 0 and the span is 0. Dividing by it would
    // give infinite or undefined positions, which the checks below would fail.
    drawer.SetTerms(day, day, day, day + 0.5, NoDate, NoDate, NoDate, NoDate);
    EXPECT_EQ(drawer.Span(), 0);
    RecordingGraphBox box(TermW, TermH);
    drawer.Draw(box, QStringLiteral("地下水位"));
    for (const BoxCall& c : box.calls) {
        if (c.kind == BoxCall::FilledBox) {
            EXPECT_NEAR(c.x1, 0.2 * TermW, 1E-9);
            EXPECT_NEAR(c.x2, 0.2 * TermW, 1E-9);
        }
    }
    // Without this the loop above would also pass if no bar were drawn at all.
    EXPECT_EQ(box.CallsOf(BoxCall::FilledBox, RainBar).size(), 1u);
}
