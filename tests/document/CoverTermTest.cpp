/*
 * Checks how CoverTermFigureList widens a start and an end date until they cover the data periods
 * of a figure list. Dated builds each figure, one test runs a table of lists against the dates
 * passed in, and the other hangs a second figure on the first as its partner.
 */
#include "DocumentTestSupport.h"
#include "TestFigures.h"

#include "document/ColFigure.h"

using namespace DocumentTest;

namespace {

std::unique_ptr<TestFigure> Dated(double start, double end)
{
    auto f = std::make_unique<TestFigure>(0);
    f->DataStart = start;
    f->DataEnd = end;
    return f;
}

} // namespace

TEST(CoverTermTest, WidensOverFiguresAndPartners)
{
    const CGraphInfo frame;
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> figures;
        double start, end;             // passed in
        double expectedStart, expectedEnd;
    };
    // A NoDate pair takes over the period found, here 150 to 300. With the end at 200, a NoDate
    // start stays and only the end moves, to 300.
    const Case cases[] = {
        {"empty list", {}, 100, 200, 100, 200},
        {"no dated data", {{NoDate, NoDate}, {NoDate, NoDate}}, 100, 200, 100, 200},
        {"into a NoDate pair", {{NoDate, NoDate}, {150, 300}}, NoDate, NoDate, 150, 300},
        {"widened both ways", {{50, 120}, {150, 300}}, 100, 200, 50, 300},
        {"inside leaves it", {{120, 180}}, 100, 200, 100, 200},
        {"NoDate start stays", {{150, 300}}, NoDate, 200, NoDate, 300},
        {"one-sided data", {{NoDate, 250}, {80, NoDate}}, 100, 200, 80, 250},
    };
    for (const Case& c : cases) {
        ColFigure list;
        for (const auto& [s, e] : c.figures)
            list.Add(Dated(s, e));
        double start = c.start;
        double end = c.end;
        frame.CoverTermFigureList(list, start, end);
        EXPECT_EQ(start, c.expectedStart) << c.what;
        EXPECT_EQ(end, c.expectedEnd) << c.what;
    }
}

TEST(CoverTermTest, PartnerCountsAsMuchAsItsOwner)
{
    CGraphInfo frame;
    const double frameStart = frame.DateStart;
    ColFigure list;
    auto owner = Dated(100, 200);
    // The partner's 90 to 400 encloses the owner's 100 to 200, so both results can come only from
    // the partner.
    owner->SetFigShare(Dated(90, 400));
    list.Add(std::move(owner));
    double start = NoDate;
    double end = NoDate;
    frame.CoverTermFigureList(list, start, end);
    EXPECT_EQ(start, 90.0);
    EXPECT_EQ(end, 400.0);
    // The results go out through the two references; the frame's own start date must not move.
    EXPECT_EQ(frame.DateStart, frameStart);
}
