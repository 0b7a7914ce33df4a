/*
 * Checks the paper settings in CPaperInfo: defaults, change events, the stored record and the
 * drawing of outline and grid. A record of 96 bytes is written, read back, damaged and patched at
 * fixed offsets, and PaperState gives the tuple that shows whether a load has changed anything.
 * The drawing tests run Draw on a RecordingSurface and judge the logged pens and lines instead of
 * pixels. They depend on scale values in PaperModule that have to be set before Draw.
 */
#include "DocumentTestSupport.h"

#include "document/CPaperInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "platform/RecordingSurface.h"

#include <cmath>
#include <tuple>

using namespace DocumentTest;

namespace {

// A3 landscape with the grid on, all four kinds of line enabled, colour 3.
const char* const PaperRecordHex = "04 00 02 00"
                                   "00 00 00 00 00 90 72 40  00 00 00 00 00 40 7A 40"
                                   "00 00 00 00 00 00 24 40  00 00 00 00 00 00 24 40"
                                   "00 00 00 00 00 00 21 40  00 00 00 00 00 00 21 40"
                                   "FF FF 03 00 FF FF FF FF FF FF FF FF"
                                   "00 00 00 00 00 00 24 40  00 00 00 00 00 00 21 40"
                                   "00 00 00 00 00 00 79 40  00 00 00 00 00 80 71 40";

auto PaperState(const CPaperInfo& p)
{
    return std::make_tuple(p.PaperSize(), p.PaperView, p.Length_X(), p.Length_Y(), p.LeftSpace, p.RightSpace,
                           p.UpperSpace, p.LowerSpace, p.IsGraph, p.GridColor, p.GraphOneflg, p.GraphFiveflg,
                           p.GraphTenflg, p.GraphFiftyflg, p.GridOrgX, p.GridOrgY, p.GridWidth, p.GridHeight);
}

} // namespace

TEST(CPaperInfoTest, NewPaperIsA3Landscape)
{
    // The grid box fills the space inside the margins: 420 - 10 - 10 = 400 wide and 297 - 8.5 -
    // 8.5 = 280 high.
    const CPaperInfo p;
    EXPECT_EQ(PaperState(p), std::make_tuple(int16_t(4), int16_t(2), 420.0, 297.0, 10.0, 10.0, 8.5, 8.5, false,
                                             int16_t(11), false, false, true, true, 10.0, 8.5, 400.0, 280.0));
}

TEST(CPaperInfoTest, SizeAndLengthSettersRaiseOnlyForChanges)
{
    CPaperInfo p;
    int raised = 0;
    p.ChangedPaperOrg = [&] { ++raised; };
    p.SetPaperSize(4);
    p.SetLength_X(420);
    EXPECT_EQ(raised, 0);

    p.SetPaperSize(0); // the user's own size keeps the lengths
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(p.Length_X(), 420.0);
    p.SetLength_X(500);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(p.Length_X(), 500.0);

    p.SetPaperSize(99); // no table entry: lengths stay, the event still comes
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(p.Length_X(), 500.0);

    // View 2 swaps the stored pair, so SetLength_X(500) above went into the side that view 1 reads
    // as Length_Y. Changing PaperView moves no data; 297 and 500 are just read the other way
    // round.
    p.PaperView = 1; // lengths exchange roles without an event
    EXPECT_EQ(p.Length_X(), 297.0);
    EXPECT_EQ(p.Length_Y(), 500.0);
    EXPECT_EQ(raised, 2);
}

TEST(CPaperInfoTest, RecordMatchesTheFixtureInEveryModeAndReadsBack)
{
    CPaperInfo p;
    p.IsGraph = true;
    p.GridColor = 3;
    p.GraphOneflg = p.GraphFiveflg = true;
    for (const int16_t mode : {int16_t(0), int16_t(1)}) {
        const QByteArray bytes = Written([&](BinaryWriter& w) { p.FileSave(w, mode, "2.00.000"); });
        EXPECT_EQ(TestBytes::ToHex(bytes), TestBytes::ToHex(TestBytes::FromHex(PaperRecordHex)));
    }

    CPaperInfo read;
    read.SetPaperSize(0);
    read.SetLength_X(1000);
    int raised = 0;
    // Loading must not go through the setters, which would raise the event, and must leave the
    // handler in place; replacing the whole object with a newly built one would lose it.
    read.ChangedPaperOrg = [&] { ++raised; };
    BinaryReader r(TestBytes::FromHex(PaperRecordHex));
    read.FileLoad(r, 0, "7.03.000");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(PaperState(read), PaperState(p));
    EXPECT_EQ(raised, 0) << "fields are stored without events";
    read.SetLength_Y(1);
    EXPECT_EQ(raised, 1) << "the handler survives the read";
}

TEST(CPaperInfoTest, DamagedRecordsFailCleanlyAndChangeNothing)
{
    CPaperInfo p;
    p.GridColor = 5;
    ExpectCleanFailures(
        TestBytes::FromHex(PaperRecordHex), [&](BinaryReader& r) { p.FileLoad(r, 0, "7.03.000"); },
        [&] { return Written([&](BinaryWriter& w) { p.FileSave(w, 0, "7.03.000"); }); });
}

TEST(CPaperInfoTest, SizesNoDialogGivesAreRefusedWithTheDataFileError)
{
    const QByteArray valid = TestBytes::FromHex(PaperRecordHex);
    // The size number is a little-endian int16 in the first two bytes. Byte 1 is 0 in the fixture,
    // so changing one byte is enough for 0 and 14, while -1 needs FF in both.
    QByteArray userSize = valid;
    userSize[0] = 0;
    QByteArray unknownSize = valid;
    unknownSize[0] = 14;
    QByteArray negativeSize = valid;
    negativeSize[0] = char(0xFF);
    negativeSize[1] = char(0xFF);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool refused;
    };
    // Offsets 4 and 12 hold the two sides, 20 to 44 the four margins and 64 to 88 the grid box.
    // The last two cases sit on the limits, 3000 and 999.9, and must load.
    const Case cases[] = {
        {"user paper 5e228 wide", WithDoubleAt(userSize, 4, 5e228), true},
        {"paper height of no number", WithDoubleAt(valid, 12, std::nan("")), true},
        {"negative paper side", WithDoubleAt(userSize, 12, -1.0), true},
        {"margin over 999.9", WithDoubleAt(valid, 20, 1000.0), true},
        {"grid origin past 3000", WithDoubleAt(valid, 64, 3000.5), true},
        {"negative grid height", WithDoubleAt(valid, 88, -5.0), true},
        {"size number past the list", unknownSize, true},
        {"negative size number", negativeSize, true},
        {"user paper 3000 wide", WithDoubleAt(userSize, 4, 3000.0), false},
        {"margin of 999.9", WithDoubleAt(valid, 44, 999.9), false},
    };
    for (const Case& c : cases) {
        CPaperInfo p;
        const auto before = PaperState(p);
        BinaryReader r(c.bytes);
        if (c.refused) {
            EXPECT_THROW(p.FileLoad(r, 0, "7.03.000"), DataFileError) << c.what;
            EXPECT_EQ(PaperState(p), before) << c.what;
        } else {
            EXPECT_NO_THROW(p.FileLoad(r, 0, "7.03.000")) << c.what;
        }
    }
}

TEST(CPaperInfoTest, CopyCarriesAUserSize)
{
    CPaperInfo p;
    p.SetPaperSize(0);
    // The view is set first because the length setters choose the stored side by it. With size 0
    // no table supplies the lengths, so the copy has to carry 123 and 456 itself.
    p.PaperView = 1;
    p.SetLength_X(123);
    p.SetLength_Y(456);
    p.GridColor = 2;
    p.GridHeight = 77;
    const auto copy = p.Copy();
    EXPECT_EQ(PaperState(*copy), PaperState(p));
}

// Draws the paper on a recording surface at rate 1: a view whose top-left
// corner lies at (left, top) in paper-centred millimetres, 30 mm square.
class CPaperInfoDrawTest : public ::testing::Test {
protected:
    // Static values outlive the test object, so TearDown puts them back to 0 and no later test
    // inherits this scale.
    void SetUp() override { PaperModule::ScreenPixelsPerMm = 10.0; }
    void TearDown() override
    {
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = PaperModule::DeviceFactorY = 0.0;
    }

    // Kind 0 is the screen and 10 a printer. The device factors must be set for the same kind
    // before the paper is drawn, and clearing the surface first limits the returned lines to this
    // one call.
    QStringList Draw(const CPaperInfo& paper, int16_t kind, double left, double top)
    {
        surface.Clear();
        CViewInfo view;
        view.SetHdc(&surface);
        view.SetMode(kind);
        PaperModule::SetDeviceFactors(kind);
        view.Left = left;
        view.Top = top;
        view.Width = 30;
        view.Height = 30;
        paper.Draw(view, 1.0);
        return surface.Lines({"SelectPen", "MoveTo", "LineTo"});
    }

    RecordingSurface surface{400, 300};
};

TEST_F(CPaperInfoDrawTest, PrinterGridPicksThePenOfEachLine)
{
    CPaperInfo paper;
    paper.IsGraph = true;
    paper.GraphFiftyflg = false; // the 50 mm line falls back to the 10 mm pen
    // The view's left edge lies 0.5 mm left of the grid box (x0 = -200).
    const QStringList lines = Draw(paper, 10, -200.5, -120.0);
    QStringList pens;
    QStringList moves;
    for (const QString& line : lines) {
        if (line.startsWith("SelectPen"))
            pens << line;
        else if (line.startsWith("MoveTo"))
            moves << line;
    }
    // Horizontal lines at k 0, 10, 20 (y -140, -130, -120), from the box's left
    // edge (device x 5); vertical lines at k 0, 10, 20 (x -200, -190, -180).
    const QString tenPen = "SelectPen pen 0 2 " + pens.value(1).section(' ', 4);
    // One selection for the box, six for the grid lines and one that puts the old pen back. tenPen
    // takes its colour from the first grid line and fixes the width at 2, so the six must agree.
    // Lines at k 30 would lie at x -170 and y -110, outside a view that spans x -200.5 to -170.5
    // and y -150 to -120.
    EXPECT_EQ(pens.size(), 1 + 6 + 1) << lines.join('\n').toStdString();
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(pens.value(i), tenPen) << i;
    EXPECT_TRUE(pens.value(0).startsWith("SelectPen pen 0 3 ")) << "the 50 mm pen outlines the box";
    // The box outline clipped at the view's top and right (three moves), then
    // the six grid lines.
    EXPECT_EQ(moves.size(), 3 + 6);
    EXPECT_EQ(moves.mid(3), (QStringList{"MoveTo 5 -200", "MoveTo 5 -100", "MoveTo 5 0", "MoveTo 5 -200",
                                         "MoveTo 105 -200", "MoveTo 205 -200"}));
}

TEST_F(CPaperInfoDrawTest, OutlineOnScreenOnlyAndNoLinesWithoutFlags)
{
    CPaperInfo paper;
    // The paper's lower-left corner: both edges are visible on the screen.
    const QStringList screen = Draw(paper, 0, -215.0, -133.5);
    EXPECT_GT(screen.filter("LineTo").size(), 0);
    EXPECT_TRUE(Draw(paper, 10, -215.0, -133.5).filter("LineTo").isEmpty()) << "printers get no outline";

    paper.IsGraph = true;
    // The 1 mm and 5 mm flags are off by default, so no kind of grid line is left. The lines found
    // belong to the box, whose corner at (-200, -140) is in view.
    paper.GraphTenflg = paper.GraphFiftyflg = false;
    const QStringList boxOnly = Draw(paper, 10, -205.0, -130.0);
    EXPECT_EQ(boxOnly.filter("SelectPen").size(), 2) << "the 50 mm pen and the kept one back";
    EXPECT_GT(boxOnly.filter("LineTo").size(), 0);
}

TEST_F(CPaperInfoDrawTest, DamagedGridBoxDrawsNothingEndless)
{
    CPaperInfo paper;
    paper.IsGraph = true;
    paper.GraphOneflg = true;
    // At 1e300 adding 1 does not change a double, so a loop stepping from the origin to the far
    // edge would never arrive. Fewer than 100 logged lines means that the work is bounded by the
    // view and not by the stored box.
    paper.GridOrgX = -1e300;
    paper.GridWidth = 1e308;
    paper.GridOrgY = std::numeric_limits<double>::quiet_NaN();
    const QStringList lines = Draw(paper, 10, -215.0, -133.5);
    EXPECT_LT(lines.size(), 100);
}
