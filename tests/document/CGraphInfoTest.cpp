/*
 * Checks how CGraphInfo gets its defaults, is stored, is copied and places dates on its time axis.
 * The frames are built while a SiteStart is alive, because a new frame takes its period from the
 * site's start date. Records are written and read in memory and compared with hex fixtures of
 * seven doubles, 56 bytes. GraphState turns the stored fields into one tuple, which also shows
 * whether a refused load has changed the frame. Mode 0 stores the dates, mode 1 makes a template
 * without them.
 */
#include "DocumentTestSupport.h"

#include "common/Values.h"

#include <cmath>
#include <limits>
#include <tuple>

using namespace DocumentTest;

namespace {

// 400 / 50 / 50 wide, origin (10, 8.5), 2024-01-01 to 2025-01-01.
const char* const GraphRecordHex = "00 00 00 00 00 00 79 40  00 00 00 00 00 00 49 40  00 00 00 00 00 00 49 40"
                                   "00 00 00 00 00 00 24 40  00 00 00 00 00 00 21 40"
                                   "00 00 00 00 80 1D E6 40  00 00 00 00 40 4B E6 40";
// The same frame in a template: both dates NoDate.
const char* const GraphTemplateHex = "00 00 00 00 00 00 79 40  00 00 00 00 00 00 49 40  00 00 00 00 00 00 49 40"
                                     "00 00 00 00 00 00 24 40  00 00 00 00 00 00 21 40"
                                     "00 00 00 00 34 10 24 C1  00 00 00 00 34 10 24 C1";

// Lists the stored fields in record order, eight bytes each, so DateStart lies at offset 40 and
// DateEnd at 48. LstInpDate, LegendSplit and SurveyDateTop are not in the record and have to be
// checked apart.
auto GraphState(const CGraphInfo& g)
{
    return std::make_tuple(g.WidthTotal(), g.WidthTitle(), g.WidthLegend(), g.OrgX, g.OrgY, g.DateStart, g.DateEnd);
}

} // namespace

TEST(CGraphInfoTest, NewFrameTakesTheSitePeriod)
{
    const SiteStart site(Jan1st2024);
    const CGraphInfo g;
    EXPECT_EQ(GraphState(g), std::make_tuple(400.0, 50.0, 50.0, 10.0, 8.5, Jan1st2024, Jan1st2025));
    EXPECT_EQ(g.LstInpDate.count(), 0);
    EXPECT_FALSE(g.LegendSplit);
}

TEST(CGraphInfoTest, TwelveMonthsKeepTheDayClampedAndTheTime)
{
    struct Case {
        double date;
        double expected;
    };
    // A year is counted by the calendar: 45292.75 gains 366 days because 2024 has a February 29,
    // while 43890 gains 365 because the day is clamped. Below zero the fraction still counts
    // forward from its whole day, so -1.25 is day -1 at 06:00, and 365 days later is day 364 at
    // 06:00, 364.25.
    const Case cases[] = {
        {43890.0, 44255.0},         // 2020-02-29 -> 2021-02-28
        {45292.75, 45658.75},       // the time of day stays
        {NoDate, NoDate + 365.0},   // 0100-01-01 -> 0101-01-01
        {-1.25, 364.25},            // 1899-12-29 06:00 -> 1900-12-29 06:00
        {2958465.0, 2958465.0},     // 9999-12-31 has no year after it
    };
    for (const Case& c : cases)
        EXPECT_EQ(CGraphInfo::AddTwelveMonths(c.date), c.expected) << c.date;
}

TEST(CGraphInfoTest, RecordMatchesTheFixtureAndReadsBack)
{
    const SiteStart site(Jan1st2024);
    CGraphInfo g;
    const QByteArray bytes = Written([&](BinaryWriter& w) { g.FileSave(w, 0, "7.03.000"); });
    EXPECT_EQ(TestBytes::ToHex(bytes), TestBytes::ToHex(TestBytes::FromHex(GraphRecordHex)));
    // The version never changes the layout.
    EXPECT_EQ(Written([&](BinaryWriter& w) { g.FileSave(w, 0, "1.00.000"); }), bytes);

    CGraphInfo other;
    other.SetWidthTotal(1);
    other.OrgX = 99;
    other.DateStart = 1;
    BinaryReader r(bytes);
    other.FileLoad(r, 0, "7.03.000");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(GraphState(other), GraphState(g));
}

TEST(CGraphInfoTest, TemplateWritesNoDateAndTakesTheReadingSitePeriod)
{
    QByteArray bytes;
    {
        // The block ends the first site before the second begins. Writing under 2024 and reading
        // under 43890, 2020-02-29, shows that the period comes from the reading side, with its end
        // clamped to 44255, 2021-02-28.
        const SiteStart site(Jan1st2024);
        bytes = Written([](BinaryWriter& w) { CGraphInfo().FileSave(w, 1, "7.03.000"); });
    }
    EXPECT_EQ(TestBytes::ToHex(bytes), TestBytes::ToHex(TestBytes::FromHex(GraphTemplateHex)));

    const SiteStart otherSite(43890.0);
    CGraphInfo g;
    g.DateStart = 1;
    BinaryReader r(bytes);
    g.FileLoad(r, 1, "7.03.000");
    EXPECT_EQ(g.DateStart, 43890.0);
    EXPECT_EQ(g.DateEnd, 44255.0);

    // A NoDate start replaces even a real stored end; a real start keeps both.
    QByteArray mixed = TestBytes::FromHex(GraphTemplateHex);
    // Bytes 48 to 55 are DateEnd, now 45658. The read below uses mode 0, so it is the NoDate in
    // DateStart, not the mode, that brings in the site's period.
    mixed.replace(48, 8, TestBytes::FromHex("00 00 00 00 40 4B E6 40"));
    BinaryReader r2(mixed);
    g.FileLoad(r2, 0, "7.03.000");
    EXPECT_EQ(g.DateEnd, 44255.0);
    BinaryReader r3(TestBytes::FromHex(GraphRecordHex));
    g.FileLoad(r3, 0, "7.03.000");
    EXPECT_EQ(g.DateStart, Jan1st2024);
    EXPECT_EQ(g.DateEnd, Jan1st2025);
}

TEST(CGraphInfoTest, DamagedRecordsFailCleanlyAndChangeNothing)
{
    const SiteStart site(Jan1st2024);
    CGraphInfo g;
    g.OrgX = 33;
    // The state function returns a constant because each attempt reads into a fresh frame. The
    // second call cuts the record to 50 bytes, in the middle of DateEnd: six fields are complete
    // by then, yet none may reach the frame.
    ExpectCleanFailures(
        TestBytes::FromHex(GraphRecordHex), [&](BinaryReader& r) { CGraphInfo fresh; fresh.FileLoad(r, 0, "7.03.000"); },
        [] { return 0; });
    // A short record leaves the frame it was read into as it was.
    ExpectCleanFailures(
        TestBytes::FromHex(GraphRecordHex).left(50), [&](BinaryReader& r) { g.FileLoad(r, 0, "7.03.000"); },
        [&] { return Written([&](BinaryWriter& w) { g.FileSave(w, 0, "7.03.000"); }); });
}

TEST(CGraphInfoTest, ValuesNoDialogGivesAreRefusedWithTheDataFileError)
{
    const SiteStart site(Jan1st2024);
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // A period that starts on 2100-12-31 runs to 2101-12-31, so ends have to be accepted up to a
    // year past the last start.
    const double Dec31st2101 = 73780.0;
    struct Case {
        const char* what;
        // Where the eight bytes to replace begin: 0, 8 and 16 are the total, title and legend
        // widths, 24 and 32 the origin, 40 and 48 the dates. The other fields stay valid, so a
        // refusal is due to this one value.
        int offset;
        double value;
        bool refused;
    };
    const Case cases[] = {
        {"end far in the future", 48, 1e12, true},
        {"end of no number", 48, NaN, true},
        {"end before 1900", 48, 1.0, true},
        {"start far in the future", 40, 1e12, true},
        {"start of no number", 40, NaN, true},
        {"total width 5e228", 0, 5e228, true},
        {"negative title width", 8, -1.0, true},
        {"legend wider than the dialog takes", 16, 3000.1, true},
        {"origin of no number", 24, NaN, true},
        {"origin y below the paper", 32, -0.1, true},
        {"widest total width", 0, 3000.0, false},
        {"first day the dialog takes", 40, FirstValidDay, false},
        {"end of a new period from the last day", 48, Dec31st2101, false},
        {"no title column", 8, 0.0, false},
    };
    for (const Case& c : cases) {
        CGraphInfo g;
        g.OrgX = 33;
        const auto before = GraphState(g);
        BinaryReader r(WithDoubleAt(TestBytes::FromHex(GraphRecordHex), c.offset, c.value));
        if (c.refused) {
            EXPECT_THROW(g.FileLoad(r, 0, "7.03.000"), DataFileError) << c.what;
            EXPECT_EQ(GraphState(g), before) << c.what;
        } else {
            EXPECT_NO_THROW(g.FileLoad(r, 0, "7.03.000")) << c.what;
        }
    }
    // A template's dates are not read: it takes the site's period.
    CGraphInfo g;
    BinaryReader r(WithDoubleAt(TestBytes::FromHex(GraphTemplateHex), 48, 1e12));
    EXPECT_NO_THROW(g.FileLoad(r, 1, "7.03.000"));
    EXPECT_EQ(g.DateEnd, Jan1st2025);
}

TEST(CGraphInfoTest, CopyCarriesStoredMembersOnlyAndRaisesOnItself)
{
    const SiteStart site(Jan1st2024);
    CGraphInfo g;
    g.SetWidthTitle(30);
    g.OrgY = 4;
    g.LstInpDate.Add(45300.0);
    g.LegendSplit = true;
    g.SurveyDateTop = 7;
    int raised = 0;
    g.ChangedGraphWidth = [&] { ++raised; };
    g.SetWidthTotal(400); // unchanged value, still raised
    EXPECT_EQ(raised, 1);

    const auto copy = g.Copy();
    EXPECT_EQ(GraphState(*copy), GraphState(g));
    EXPECT_EQ(copy->LstInpDate.count(), 0);
    EXPECT_FALSE(copy->LegendSplit);
    EXPECT_EQ(copy->SurveyDateTop, 0.0);
    EXPECT_EQ(raised, 1);
}

TEST(CGraphInfoTest, DatesMapToPlotPositions)
{
    const SiteStart site(Jan1st2024);
    CGraphInfo g; // plot from 50 to 350 over 366 days
    // Seconds in the period, 31622400. A date within it, both ends included, is placed as if one
    // minute later: the start gives 50 + 60 * 300 / 31622400, about 50.00057, and the end lands
    // equally far right of 350. Dates outside are clamped to 50 or 350.
    const double period = 366.0 * 86400.0;
    const double oneSecond = 1.0 / 86400.0;
    struct Case {
        double date;
        double expected;
    };
    const Case cases[] = {
        {Jan1st2024 - oneSecond, 50.0},
        {Jan1st2024, 50.0 + 60.0 * 300.0 / period},
        {Jan1st2024 + 183.0, 50.0 + (183.0 * 86400.0 + 60.0) * 300.0 / period},
        {Jan1st2025, 350.0 + 60.0 * 300.0 / period},
        {Jan1st2025 + oneSecond, 350.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(g.calcSpecifyX(c.date), c.expected) << c.date;

    // A period of no length, or no value, divides by nothing: the left edge.
    g.DateEnd = g.DateStart;
    EXPECT_EQ(g.calcSpecifyX(Jan1st2024), 50.0);
    g.DateEnd = std::numeric_limits<double>::infinity();
    EXPECT_EQ(g.calcSpecifyX(Jan1st2024 + 1), 50.0);
    g.DateEnd = Jan1st2025;
    EXPECT_EQ(g.calcSpecifyX(std::nan("")), 50.0);
}
