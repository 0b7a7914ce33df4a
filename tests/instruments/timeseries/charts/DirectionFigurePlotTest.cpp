// The path of the direction figures: how each kind's readings move it, the
// undrawn and reference dates, the arrow, what the screen recording is kept
// and dropped for, and the CAD target's one polyline followed by its marks.
#include "DirectionFigureTestSupport.h"

#include "../../../drawing/RecordingCadControl.h"

#include "drawing/CadWriteSession.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// One straight piece of a path: x1, y1 is where it begins and x2, y2 the point it reaches.
// Recorded() gives these relative to the figure's centre, with y growing upwards, so a move down
// the sheet is negative.
struct Segment {
    double x1, y1, x2, y2;
};

// The fixture reads a path back from the figure's own screen recording instead of from the strokes
// on the surface, so a test can check exact ends to 1e-9. A figure that holds no recording yields
// an empty list, which some tests use as their expectation.
class DirectionPlotTest : public DirectionDrawTest {
protected:
    void SetUp() override
    {
        DirectionDrawTest::SetUp();
        // Recorded() and RecordedMarks() have nothing to read unless drawing fills the recording,
        // so the switch goes on before a test draws. It is set after the base SetUp so that
        // nothing done there can override it.
        UseDrawingCache = true;
    }
    // A figure whose scale is 1 mm per unit (half-length 35 mm), over days 0 to `last`.
    template <class Figure>
    static std::unique_ptr<Figure> Scaled(const QString& name, double last, double first = 0.0)
    {
        auto f = Placed<Figure>(name);
        f->DataMax = 35.0;
        // With this setting each point reached gets a mark, which RecordedMarks() finds as command
        // 13 and the CAD test finds as a circle.
        f->LMark = 1;
        // The period's end comes before its start in the parameters, so that a start on day 0 can
        // be left out. Scaled(name, 0, 2) therefore runs from day 2 back to day 0.
        f->DateStart = Day0 + first;
        f->DateEnd = Day0 + last;
        return f;
    }
    // The segments the screen recording holds, in paper mm relative to the centre.
    static std::vector<Segment> Recorded(const CPolarFigure& f)
    {
        std::vector<Segment> segments;
        const auto& e = f.DrawCache().Entries();
        for (size_t i = 0; i + 1 < e.size(); ++i) {
            // A segment is stored as two neighbouring entries of command 9, one for each end.
            // Entries of other commands, such as the marks, are stepped over one at a time.
            if (e[i].cmd == 9 && e[i + 1].cmd == 9) {
                segments.push_back({e[i].x - Cx, e[i].y - Cy, e[i + 1].x - Cx, e[i + 1].y - Cy});
                // The second end is used up here. Without this step, two joined segments stored as
                // four entries in a row would read as three, the middle one running from the end
                // of the first to the start of the second.
                ++i;
            }
        }
        return segments;
    }
    static int RecordedMarks(const CPolarFigure& f)
    {
        int n = 0;
        for (const auto& e : f.DrawCache().Entries())
            n += e.cmd == 13;
        return n;
    }
    // Checks where each segment ends and that it starts where the one before ended. The start of
    // the first segment is not compared, so a test that cares where the path begins checks x1 and
    // y1 itself. A wrong count leaves this helper only, not the calling test.
    static void ExpectEnds(const std::vector<Segment>& got, const std::vector<std::array<double, 2>>& ends,
                           const char* what)
    {
        ASSERT_EQ(got.size(), ends.size()) << what;
        for (size_t i = 0; i < ends.size(); ++i) {
            EXPECT_NEAR(got[i].x2, ends[i][0], 1e-9) << what << " segment " << i;
            EXPECT_NEAR(got[i].y2, ends[i][1], 1e-9) << what << " segment " << i;
            if (i > 0) {
                EXPECT_NEAR(got[i].x1, got[i - 1].x2, 1e-9) << what << " joins " << i;
                EXPECT_NEAR(got[i].y1, got[i - 1].y2, 1e-9) << what << " joins " << i;
            }
        }
    }
};

// The rounding applies to the step between neighbouring readings, not to the distance from the
// first. From 10.0 to 10.08 is 0.08, which would round to 0.1 and move the path, but the two steps
// of 0.04 each round to 0.0 and it stays at the centre.
TEST_F(DirectionPlotTest, TheTiltmeterMovesByItsOrientedTenthsOfASecond)
{
    // Cumulative steps of 0.04 s each round to nothing.
    AddTilt(QStringLiteral("T-1"), {{0, 10.0, 0.0}, {1, 10.04, 0.0}, {2, 10.08, 0.0}});
    auto still = Scaled<CFigTiltB>(QStringLiteral("T-1"), 2);
    DrawFigure(*still);
    ExpectEnds(Recorded(*still), {{0.0, 0.0}, {0.0, 0.0}}, "rounded steps");
    EXPECT_EQ(RecordedMarks(*still), 2) << "a mark at each point reached, none at the start";

    struct Legs {
        int16_t ns, ew;
        double downPerNS, leftPerEW;
    };
    // The first name was used above, so numbering starts at T-2 and each pair of leg settings gets
    // a gauge of its own.
    int n = 2;
    // The factors give the direction of a positive reading: 1 is down or left, -1 is up or right.
    // For legs 1 and 0 the path goes to (0, 4) and then (-6, 4). An N-S setting of 2 stops both
    // axes, although E-W 0 moves the path left elsewhere, yet two segments of no length are still
    // recorded.
    for (const Legs& legs : {Legs{0, 0, 1.0, 1.0}, Legs{0, 1, 1.0, -1.0}, Legs{1, 0, -1.0, 1.0}, Legs{1, 1, -1.0, -1.0},
                             Legs{2, 0, 0.0, 0.0}}) {
        const QString name = QStringLiteral("T-%1").arg(n++);
        TiltGaugeRecord& gauge = AddTilt(name, {{0, 0.0, 0.0}, {1, 2.0, 0.0}, {2, 2.0, 3.0}}, 1, 2.0);
        gauge.Header.KyakuX = legs.ns;
        gauge.Header.KyakuY = legs.ew;
        auto f = Scaled<CFigTiltB>(name, 2);
        DrawFigure(*f);
        // Coefficient 2: +2 N-S moves 4 mm, +3 E-W 6 mm.
        ExpectEnds(Recorded(*f), {{0.0, -4.0 * legs.downPerNS}, {-6.0 * legs.leftPerEW, -4.0 * legs.downPerNS}},
                   name.toLatin1().constData());
    }
}

// Leaving out a date removes its corner from the path, so three readings give one segment. What
// happens to the reading's value depends on whether the gauge stores totals or changes.
TEST_F(DirectionPlotTest, UndrawnDatesOfTheTiltmeterAndGpsPoint)
{
    // Cumulative: the later point is where it would be without the undrawn date.
    AddTilt(QStringLiteral("T-C"), {{0, 0.0, 0.0}, {1, 1.0, 0.0}, {2, 3.0, 0.0}});
    auto cumulative = Scaled<CFigTiltB>(QStringLiteral("T-C"), 2);
    cumulative->LstDateUndraw.Add(Day0 + 1.0);
    DrawFigure(*cumulative);
    ExpectEnds(Recorded(*cumulative), {{0.0, -3.0}}, "cumulative");

    // Changes: the undrawn reading's change still moves the path.
    AddTilt(QStringLiteral("T-D"), {{0, 5.0, 0.0}, {1, 1.0, 0.0}, {2, 2.0, 0.0}}, 0);
    // The first change, 5.0, lies at the start of the period and does not move the path. The sum
    // is 1 + 2 = 3, drawn as -3; dropping the undrawn change as well would give -2.
    auto changes = Scaled<CFigTiltB>(QStringLiteral("T-D"), 2);
    changes->LstDateUndraw.Add(Day0 + 1.0);
    DrawFigure(*changes);
    ExpectEnds(Recorded(*changes), {{0.0, -3.0}}, "changes");

    AddGps(QStringLiteral("G-U"), {{0, 0.0, 0.0, 0.0}, {1, 5.0, 5.0, 5.0}, {2, 1.0, 2.0, 0.0}});
    auto gps = Scaled<CFigGpsB>(QStringLiteral("G-U"), 2);
    gps->LstDateUndraw.Add(Day0 + 1.0);
    DrawFigure(*gps);
    ExpectEnds(Recorded(*gps), {{2.0, 1.0}}, "gps");
}

TEST_F(DirectionPlotTest, EachGpsPlanePutsItsFirstCoordinateUpAndItsSecondAcross)
{
    // The coefficient 2 turns the differences 1, 2 and 3 into 2, 4 and 6 mm.
    AddGps(QStringLiteral("G-1"), {{0, 10.0, 20.0, 30.0}, {1, 11.0, 22.0, 33.0}}, 0, 2.0);
    // Ends are written across first, then up. Plane 0 puts the first coordinate up and the second
    // across, giving (4, 2); plane 1 the third up and the second across, giving (4, 6); plane 2
    // the first up and the third across, giving (6, 2).
    const std::array<std::array<double, 2>, 3> ends{{{4.0, 2.0}, {4.0, 6.0}, {6.0, 2.0}}};
    for (int32_t plane = 0; plane < 3; ++plane) {
        auto f = Scaled<CFigGpsB>(QStringLiteral("G-1"), 1);
        f->gpsPlane = plane;
        DrawFigure(*f);
        ExpectEnds(Recorded(*f), {ends[size_t(plane)]}, "plane");
    }
}

// The reference reading is subtracted from the others, so the path passes through the centre on
// that date rather than starting there. With day 1 as reference the first reading becomes (0 - 1,
// 0), which is drawn 1 mm above the centre because positive values go down.
TEST_F(DirectionPlotTest, TheClinopoleReferenceReadingLiesOnTheCentre)
{
    ClinoPoleGaugeRecord& gauge =
        AddClino(QStringLiteral("C-1"), {{0, 0.0, 0.0, 0.0}, {1, 1.0, 0.0, 0.0}, {2, 1.0, 1.0, 0.0}});
    gauge.Header.ClinoPoleDirection = 30.0;
    auto f = Scaled<CFigClinoPoleB>(QStringLiteral("C-1"), 2);
    f->ListDateStandard.Add(Day0 + 1.0);
    DrawFigure(*f);
    ExpectEnds(Recorded(*f), {{0.0, 0.0}, {-1.0, 0.0}}, "reference day 1");
    EXPECT_NEAR(Recorded(*f)[0].y1, 1.0, 1e-9) << "the path begins at the first reading's difference";

    // The first stored reading is never the reference.
    auto first = Scaled<CFigClinoPoleB>(QStringLiteral("C-1"), 2);
    first->ListDateStandard.Add(Day0);
    DrawFigure(*first);
    ExpectEnds(Recorded(*first), {{0.0, -1.0}, {-1.0, -1.0}}, "reference day 0");

    // The bearing mark's shaft turned by 30° from the top-right corner's mark point.
    const double t = 30.0 * M_PI / 180.0;
    // The shaft is 35 mm long with its middle at (75, -25). At 30 degrees it runs from about
    // (83.75, -40.16) to (66.25, -9.84).
    EXPECT_TRUE(DrewNear(75.0 + 17.5 * std::sin(t), -25.0 - 17.5 * std::cos(t), 75.0 - 17.5 * std::sin(t),
                         -25.0 + 17.5 * std::cos(t)));
    first->VisibleDirection = false;
    surface.Clear();
    first->Draw(view, graph, 1.0);
    EXPECT_FALSE(DrewNear(75.0 + 17.5 * std::sin(t), -25.0 - 17.5 * std::cos(t), 75.0 - 17.5 * std::sin(t),
                          -25.0 + 17.5 * std::cos(t)));
}

TEST_F(DirectionPlotTest, WithoutAReferenceReadingTheClinopolePathBeginsAtTheCentre)
{
    // The first reading stands away from zero; no date of the period is a reference date.
    AddClino(QStringLiteral("C-1"), {{0, 2.0, -3.0, 0.0}, {1, 3.0, -3.0, 0.0}, {2, 3.0, -2.0, 0.0}});
    // Three ways to have no usable reference: no date at all, the date of the first stored
    // reading, and a date without a reading. The path then shows differences from the first
    // reading, so it begins at the centre and not at (3, -2), where the bare values would put it.
    for (const double reference : {NoDate, Day0, Day0 + 9.0}) {
        auto f = Scaled<CFigClinoPoleB>(QStringLiteral("C-1"), 2);
        if (reference != NoDate)
            f->ListDateStandard.Add(reference);
        DrawFigure(*f);
        const std::vector<Segment> path = Recorded(*f);
        ASSERT_EQ(path.size(), 2u) << reference;
        // ExpectEnds does not look at the start of the first segment, so it is checked here.
        EXPECT_NEAR(path[0].x1, 0.0, 1e-9) << reference;
        EXPECT_NEAR(path[0].y1, 0.0, 1e-9) << reference;
        ExpectEnds(path, {{0.0, -1.0}, {-1.0, -1.0}}, "no reference");
    }
}

TEST_F(DirectionPlotTest, NoPathForAReversedPeriodAMissingDateOrAFigureTooSmallForItsFonts)
{
    // 19 is 10 + 3 x 3: three moves from index 0 to 3, each needing two segment ends and a mark. A
    // reversed range or a negative index leaves the base of 10.
    EXPECT_EQ(CFigTiltB::GetCacheSize(0, 3), 19);
    EXPECT_EQ(CFigTiltB::GetCacheSize(5, 2), 10);
    EXPECT_EQ(CFigTiltB::GetCacheSize(-1, 3), 10);

    AddTilt(QStringLiteral("T-1"), {{0, 0.0, 0.0}, {1, 2.0, 0.0}, {2, 4.0, 0.0}});
    auto reversed = Scaled<CFigTiltB>(QStringLiteral("T-1"), 0, 2);
    DrawFigure(*reversed);
    EXPECT_TRUE(Recorded(*reversed).empty());
    // Even without a path the recording has room for the base number of entries.
    EXPECT_GE(reversed->DrawCache().Capacity(), 10);

    auto missing = Scaled<CFigTiltB>(QStringLiteral("T-1"), 7);
    DrawFigure(*missing);
    EXPECT_FALSE(missing->DrawCache().IsCache()) << "a period without its end reading holds nothing";

    // Half-length below zero: the frame only, never a mirrored path.
    auto tiny = Scaled<CFigTiltB>(QStringLiteral("T-1"), 2);
    tiny->SetHeight(20.0);
    // The bottom moves along with the height so that the top edge stays at 0, where the frame's
    // upper side is looked for below.
    tiny->SetBottom(-20.0);
    DrawFigure(*tiny);
    EXPECT_FALSE(tiny->DrawCache().IsCache());
    EXPECT_EQ(Count("Ellipse"), 0);
    EXPECT_TRUE(DrewNear(0.0, 0.0, 100.0, 0.0)) << "the frame is drawn";

    auto flat = Scaled<CFigTiltB>(QStringLiteral("T-1"), 2);
    flat->SetHeight(0.5);
    DrawFigure(*flat);
    EXPECT_TRUE(surface.Calls().empty() || Strokes().isEmpty());
    EXPECT_EQ(flat->Width(), 100.0) << "a figure below 1 mm keeps its width";
}

TEST_F(DirectionPlotTest, TheRecordingIsReplayedUntilTheDataOrWhatItWasDrawnFromChanges)
{
    // The reference is kept so that the test can alter the stored readings behind the figure's
    // back.
    TiltGaugeRecord& gauge = AddTilt(QStringLiteral("T-1"), {{0, 0.0, 0.0}, {1, 2.0, 0.0}, {2, 4.0, 0.0}});
    auto f = Scaled<CFigTiltB>(QStringLiteral("T-1"), 2);
    DrawFigure(*f);
    ExpectEnds(Recorded(*f), {{0.0, -2.0}, {0.0, -4.0}}, "first pass");

    // A change that raises no counter is not seen while the recording holds.
    gauge.Points[2].TiltNS = 10.0;
    DrawFigure(*f);
    ExpectEnds(Recorded(*f), {{0.0, -2.0}, {0.0, -4.0}}, "replayed");

    // The figure compares this counter with the one it recorded under, so code that edits readings
    // in place must raise it for the screen to follow.
    ++gauge.Revision;
    DrawFigure(*f);
    ExpectEnds(Recorded(*f), {{0.0, -2.0}, {0.0, -10.0}}, "after the counter moved");

    // Settings, the box, the period and the undrawn dates drop it too.
    gauge.Points[2].TiltNS = 6.0;
    const std::vector<std::function<void()>> changes{
        [&] { f->LMark = 2; },
        [&] { f->DataMax = 70.0; },
        [&] { f->SetBottom(-99.0); },
        [&] { f->DateStart = Day0 + 1.0; },
        [&] { f->LstDateUndraw.Add(Day0 + 1.0); },
        [&] { gauge.Header.KyakuX = 1; },
    };
    double last = Recorded(*f).back().y2;
    for (size_t i = 0; i < changes.size(); ++i) {
        // Some of the changes, such as the mark setting, would not move the path by themselves.
        // Raising the reading without touching the counter makes a fresh drawing visible: the
        // first change gives 7 and ends at -7 instead of the recorded -10, the second gives 8 at
        // half the scale and ends at -4.
        gauge.Points[2].TiltNS += 1.0;
        changes[i]();
        DrawFigure(*f);
        ASSERT_FALSE(Recorded(*f).empty()) << i;
        EXPECT_NE(Recorded(*f).back().y2, last) << "change " << i << " drew afresh";
        last = Recorded(*f).back().y2;
    }

    f->CacheClear();
    EXPECT_FALSE(f->DrawCache().IsCache());
    const auto copy = f->Copy();
    EXPECT_FALSE(static_cast<CFigTiltB&>(*copy).DrawCache().IsCache());
}

// The recording keeps the full ends of segments that run outside the box, so a replay must limit
// them to the box just as live drawing does. The view is made larger than the box because
// otherwise the edge of the view could hide a difference.
TEST_F(DirectionPlotTest, AReplayKeepsAPathBeyondTheScaleInsideTheWholeBoxAsTheFirstPassDid)
{
    // A view reaching 100 mm beyond the box on every side.
    view.Left = -100.0;
    view.Top = 100.0;
    view.Width = 300;
    view.Height = 300;
    // Moves of 80 to 120 units at 1 mm per unit leave the box above, below
    // and at both sides, far beyond the maximum of 35.
    AddTilt(QStringLiteral("T-1"),
            {{0, 0.0, 0.0}, {1, -80.0, 0.0}, {2, 90.0, 0.0}, {3, 90.0, 120.0}, {4, 90.0, -120.0}});
    // The first coordinate has the opposite sign to the tiltmeter's because a GPS point moves up
    // for positive values where the tiltmeter moves down. Both paths thus leave the box above
    // first and then below.
    AddGps(QStringLiteral("G-1"),
           {{0, 0.0, 0.0, 0.0}, {1, 80.0, 0.0, 0.0}, {2, -90.0, 0.0, 0.0}, {3, -90.0, 120.0, 0.0},
            {4, -90.0, -120.0, 0.0}});
    AddClino(QStringLiteral("C-1"),
             {{0, 0.0, 0.0, 0.0}, {1, -80.0, 0.0, 0.0}, {2, 90.0, 0.0, 0.0}, {3, 90.0, 120.0, 0.0},
              {4, 90.0, -120.0, 0.0}});
    std::vector<std::unique_ptr<CPolarFigure>> figures;
    figures.push_back(Scaled<CFigTiltB>(QStringLiteral("T-1"), 4));
    figures.push_back(Scaled<CFigGpsB>(QStringLiteral("G-1"), 4));
    figures.push_back(Scaled<CFigClinoPoleB>(QStringLiteral("C-1"), 4));
    for (const auto& f : figures) {
        SCOPED_TRACE(f->FigType());
        DrawFigure(*f);
        // Passes two and three are replays only if the first one left a recording; without it the
        // comparison below would merely compare live drawings.
        ASSERT_TRUE(f->DrawCache().IsCache());
        // The box is x 0..100, y -100..0; the segments are kept from the centre.
        const auto outside = [](const Segment& s) {
            const double x = s.x2 + Cx;
            const double y = s.y2 + Cy;
            return x < 0.0 || x > 100.0 || y < -100.0 || y > 0.0;
        };
        const std::vector<Segment> path = Recorded(*f);
        ASSERT_EQ(std::count_if(path.begin(), path.end(), outside), 4) << "every reading leaves the box";
        const std::string live = DrawnShapes().join(u'\n').toStdString();
        ASSERT_FALSE(live.empty());
        // The second replay also shows that the first one left the recording unchanged.
        for (int pass = 2; pass <= 3; ++pass) {
            DrawFigure(*f);
            EXPECT_EQ(DrawnShapes().join(u'\n').toStdString(), live) << "replay " << pass;
        }
    }
}

// Drawing writes the composites into the gauge's readings as a side effect. Here sqrt(3 x 3 + 4 x
// 4) gives 5, and the reading whose first component is negative gets -5.
TEST_F(DirectionPlotTest, TheClinopoleComputesItsCompositesOnlyWhenDrawingLive)
{
    ClinoPoleGaugeRecord& gauge = AddClino(QStringLiteral("C-1"), {{0, 3.0, 4.0, 0.0}, {1, -3.0, 4.0, 0.0}});
    auto f = Scaled<CFigClinoPoleB>(QStringLiteral("C-1"), 1);
    DrawFigure(*f);
    EXPECT_EQ(gauge.Points[0].Composite, 5.0);
    EXPECT_EQ(gauge.Points[1].Composite, -5.0);
    // A value no calculation here would give: if it is still there after the next pass, that pass
    // did not compute the composites again. The counter is left alone so that the recording stays
    // valid.
    gauge.Points[0].Composite = 99.0;
    DrawFigure(*f);
    EXPECT_EQ(gauge.Points[0].Composite, 99.0) << "a replay reads no readings";
}

TEST_F(DirectionPlotTest, TheArrowHeadOpensBackFromItsTip)
{
    // Each stroke of the head is 3 mm long and stands 15 degrees off the head's axis, so it
    // reaches about 2.90 mm back along the axis and 0.78 mm to the side.
    const double c = 3.0 * std::cos(15.0 * M_PI / 180.0);
    const double s = 3.0 * std::sin(15.0 * M_PI / 180.0);
    // Steps of 0.5 s round the sums back to 0: the head opens to the left whatever the shaft.
    AddTilt(QStringLiteral("T-H"), {{0, 0.0, 0.0}, {1, 0.5, 0.0}, {2, 1.0, 0.0}});
    auto half = Scaled<CFigTiltB>(QStringLiteral("T-H"), 2);
    half->DrawArrow = true;
    half->DataMax = 3.5; // 10 mm per second
    DrawFigure(*half);
    // The arrow is one shaft from the centre to the last point, not one per reading: 1.0 s in all
    // at 10 mm per second.
    EXPECT_TRUE(DrewNear(Cx, Cy, Cx, Cy - 10.0));
    EXPECT_TRUE(DrewNear(Cx - c, Cy - 10.0 - s, Cx, Cy - 10.0));
    EXPECT_TRUE(DrewNear(Cx - c, Cy - 10.0 + s, Cx, Cy - 10.0));
    EXPECT_FALSE(half->DrawCache().IsCache()) << "the arrow is drawn afresh on every pass";

    // Sy 0 and Sx below 0 (the arrow points left): the head opens to the right.
    AddTilt(QStringLiteral("T-L"), {{0, 0.0, 0.0}, {1, 0.0, 2.0}});
    auto left = Scaled<CFigTiltB>(QStringLiteral("T-L"), 1);
    left->DrawArrow = true;
    DrawFigure(*left);
    EXPECT_TRUE(DrewNear(Cx - 2.0 + c, Cy + s, Cx - 2.0, Cy));
    EXPECT_TRUE(DrewNear(Cx - 2.0 + c, Cy - s, Cx - 2.0, Cy));

    // The GPS head points along its shaft: upwards, so the strokes hang below the tip.
    AddGps(QStringLiteral("G-1"), {{0, 0.0, 0.0, 0.0}, {1, 5.0, 0.0, 0.0}, {2, 10.0, 0.0, 0.0}});
    auto gps = Scaled<CFigGpsB>(QStringLiteral("G-1"), 2);
    gps->DrawArrow = true;
    DrawFigure(*gps);
    EXPECT_TRUE(DrewNear(Cx, Cy, Cx, Cy + 10.0));
    EXPECT_TRUE(DrewNear(Cx - s, Cy + 10.0 - c, Cx, Cy + 10.0));
    EXPECT_TRUE(DrewNear(Cx + s, Cy + 10.0 - c, Cx, Cy + 10.0));
}

TEST_F(DirectionPlotTest, TheCadTargetGetsOnePolylinePerPathThenItsMarks)
{
    TolvaOCXModule::ResetCadPen();
    AddTilt(QStringLiteral("T-1"), {{0, 0.0, 0.0}, {1, 2.0, 0.0}, {2, 4.0, 1.0}, {3, 4.0, 5.0}});
    auto f = Scaled<CFigTiltB>(QStringLiteral("T-1"), 3);
    // The session owns the control it gets from the factory, so the log is shared and can still be
    // read once writing has ended.
    auto log = std::make_shared<QStringList>();
    const auto recording = [log](const QString&) {
        return std::unique_ptr<Brindle::_DBrindle2>(std::make_unique<RecordingCadControl>(log));
    };
    const auto draw = [&](CViewInfo& cadView) { f->Draw(cadView, graph, 1.0); };
    QTemporaryDir dir;
    ASSERT_EQ(CadWriteSession::Write(dir.filePath(QStringLiteral("d.dxf")), CadPaper{}, 0.0, 200.0, draw, recording),
              CadWriteResult::Saved);
    // Joining is a global switch, so it has to be off again after the write or later drawings
    // would have their segments joined too.
    EXPECT_FALSE(CadJoinSegments);
    EXPECT_FALSE(f->DrawCache().IsCache()) << "the CAD target never records";
    // The path's four points form one line, and its three circle marks follow it.
    qsizetype pathLine = -1;
    // -1 means that no line is open, so points added to other shapes are not counted. CreateLine
    // starts the count at 0 and EntryShape closes the shape.
    int points = -1;
    for (qsizetype i = 0; i < log->size(); ++i) {
        if (log->at(i) == QLatin1String("CreateLine"))
            points = 0;
        else if (points >= 0 && log->at(i).startsWith(QLatin1String("AddPoint")))
            ++points;
        else if (log->at(i) == QLatin1String("EntryShape")) {
            // The start and three readings make four points, which tells the path from a plain
            // two-point line.
            if (points == 4)
                pathLine = i;
            points = -1;
        }
    }
    ASSERT_GE(pathLine, 0) << log->join(QLatin1Char('\n')).toStdString();
    const QStringList after = log->mid(pathLine + 1);
    // A mark drawn between two segments would break the polyline, so all three circles have to
    // come after it, and no further line may follow.
    EXPECT_EQ(after.filter(QStringLiteral("CreateCircle")).size(), 3);
    EXPECT_TRUE(after.filter(QStringLiteral("CreateLine")).isEmpty()) << after.join(QLatin1Char('\n')).toStdString();
}

} // namespace
