/*
 * Checks how a blank row is stored, how its box and side flags behave, and which lines and pens it
 * draws. The record tests compare saved bytes with hand-built ones and load them back at several
 * file versions. The drawing tests put the row on a recording surface and compare the calls as
 * text, so the order of the sides counts too.
 */
#include "DrawTestView.h"
#include "ElementRecords.h"

#include "document/CGraphInfo.h"
#include "document/elements/CFigBlank.h"

using namespace ElementRecords;

TEST(CFigBlankTest, RecordIsTheBoxAndFourFlagsAtEveryVersionAndReadsBack)
{
    const CFigBlank blank;
    // The box is written as bottom, left, width and height, here 0, 0, 100 and 10. Each side flag
    // takes two bytes, and FF FF is -1, the stored form of true.
    const QByteArray defaults = BoxHex(Zero, Zero, Hundred, Ten) + TestBytes::FromHex("FF FF FF FF FF FF FF FF");
    for (const char* version : VersionGates)
        for (const int16_t mode : {0, 1})
            EXPECT_EQ(TestBytes::ToHex(Saved(blank, version, mode)), TestBytes::ToHex(defaults)) << version;

    // A flag stored as 1 is kept as it was, and counts as off.
    const QByteArray stored = BoxHex("00 00 00 00 00 00 29 40", "00 00 00 00 00 00 0a c0", Hundred, Ten,
                                     "03 00 02 00 04 00 00 00")
                            + TestBytes::FromHex("FF FF 01 00 00 00 FF FF");
    for (const char* version : VersionGates) {
        CFigBlank read;
        BinaryReader r(stored);
        read.FileLoad(r, 0, 2, version);
        EXPECT_TRUE(r.AtEnd());
        EXPECT_EQ(read.Bottom(), 12.5);
        EXPECT_EQ(read.Left(), -3.25);
        EXPECT_EQ(read.Color(), 3);
        EXPECT_EQ(read.Thick(), 2);
        EXPECT_EQ(read.Style(), 4);
        // The stored flags are -1, 1, 0 and -1. Only -1 counts as on, which gives true, false,
        // false, true.
        EXPECT_EQ((std::array{read.WriteWaku(0), read.WriteWaku(1), read.WriteWaku(2), read.WriteWaku(3)}),
                  (std::array{true, false, false, true}));
        // Saving must return the 1 untouched. Turning it into 0 or -1 on load would change a file
        // that was merely opened and saved.
        EXPECT_EQ(Saved(read, version), stored) << version;
    }
}

TEST(CFigBlankTest, DamagedRecordsFailCleanly)
{
    CFigBlank blank;
    blank.Sides.SetFlag(1, 0);
    const QByteArray valid = Saved(blank);
    CFigBlank read;
    DocumentTest::ExpectCleanFailures(
        valid, [&](BinaryReader& r) { read.FileLoad(r, 0, 2, "7.03.000"); }, [&] { return Saved(read); });
    // Tries every length short of the full record, from no bytes at all to one byte missing. Each
    // must throw instead of leaving a half-read row unnoticed.
    for (qsizetype cut = 0; cut < valid.size(); ++cut) {
        BinaryReader r(valid.left(cut));
        EXPECT_THROW(read.FileLoad(r, 0, 2, "7.03.000"), DataFileError) << cut;
    }
}

TEST(CFigBlankTest, MembersOfARow)
{
    CFigBlank blank;
    EXPECT_EQ(blank.FigType(), 18);
    EXPECT_EQ(blank.Height(), 10.0);
    EXPECT_EQ(blank.Width(), 100.0);
    blank.SetWriteWaku(2, false);
    blank.SetWriteWaku(7, false); // no such side
    EXPECT_FALSE(blank.WriteWaku(2));
    // Side 3 is still on, so the index 7 was ignored and not wrapped round to 3.
    EXPECT_TRUE(blank.WriteWaku(3));
    EXPECT_FALSE(blank.WriteWaku(-1));
    blank.Move(4.0, -2.0);
    EXPECT_EQ(blank.Left(), 4.0);
    EXPECT_EQ(blank.Bottom(), -2.0);
    // Top and right are worked out from the moved corner and the size: -2 + 10 = 8 and 4 + 100 =
    // 104.
    EXPECT_EQ(blank.Top(), 8.0);
    EXPECT_EQ(blank.Right(), 104.0);
    EXPECT_FALSE(blank.ShowProperty());
    double start = 0, end = 0;
    blank.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
    EXPECT_EQ(blank.FigShare(), nullptr);
    EXPECT_FALSE(blank.IsShared());

    blank.SetColor(5);
    const auto copy = blank.Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->FigType(), 18);
    EXPECT_EQ(Saved(*copy), Saved(blank));
}

class CFigBlankDrawTest : public DrawTestView {
protected:
    void SetUp() override
    {
        DrawTestView::SetUp();
        // Deliberately far from the row's own width of 5, so that the stretching shows in the
        // drawn lines.
        ginfo.SetWidthTotal(60.0);
        blank.SetLeft(10.0);
        blank.SetBottom(-50.0);
        blank.SetHeight(20.0);
        blank.SetWidth(5.0);
    }

    QStringList Drawn()
    {
        surface.Clear();
        blank.Draw(view, ginfo, 1.0);
        return Lines();
    }

    CGraphInfo ginfo;
    CFigBlank blank;
};

TEST_F(CFigBlankDrawTest, SidesStretchOverTheGraphWidthInSideOrder)
{
    // The y axis is flipped and one unit becomes ten on the surface. Left 10 plus graph width 60
    // gives x from 100 to 700, and bottom -50 with height 20 gives y from 300 to 500. The sides
    // come as top, bottom, left, right, for flags 0 to 3.
    EXPECT_EQ(Drawn(), (QStringList{"MoveTo 100 300", "LineTo 700 300", "MoveTo 100 500", "LineTo 700 500",
                                    "MoveTo 100 300", "LineTo 100 500", "MoveTo 700 300", "LineTo 700 500"}));
    EXPECT_EQ(blank.Width(), 60.0) << "the width stays in the row";

    // Only sides whose flag is exactly True.
    blank.Sides.SetFlag(0, 1);
    blank.Sides.SetFlag(3, 0);
    EXPECT_EQ(Drawn(), (QStringList{"MoveTo 100 500", "LineTo 700 500", "MoveTo 100 300", "LineTo 100 500"}));
    for (int16_t side = 0; side < 4; ++side)
        blank.SetWriteWaku(side, false);
    EXPECT_TRUE(Drawn().isEmpty());
}

TEST_F(CFigBlankDrawTest, ARowBelowATenthOfAMillimetreDrawsNothing)
{
    blank.SetHeight(0.05);
    EXPECT_TRUE(Drawn().isEmpty());
    EXPECT_EQ(surface.Count(QStringLiteral("CreatePen")), 0);
    // The width is still 5, so the height is tested before the row is stretched to the graph.
    EXPECT_EQ(blank.Width(), 5.0);
    blank.SetHeight(0.1);
    // Exactly 0.1 is still drawn: four sides with a MoveTo and a LineTo each make 8 calls.
    EXPECT_EQ(Drawn().size(), 8);
}

TEST_F(CFigBlankDrawTest, ThePenIsTheRowsAndThePreviousOneComesBack)
{
    blank.SetColor(2);
    blank.SetThick(3);
    Drawn();
    const QStringList pens =
        surface.Lines({QStringLiteral("CreatePen"), QStringLiteral("SelectPen"), QStringLiteral("DeleteObject")});
    // The order matters: the earlier pen is selected back before the row's pen is deleted, because
    // a GDI pen must not be deleted while it is selected.
    EXPECT_EQ(pens, (QStringList{"CreatePen 0 1 0x008000", "SelectPen pen 0 1 0x008000", "SelectPen other",
                                 "DeleteObject pen 0 1 0x008000"}));
}
