/*
 * Checks the framed title CFigTitle: its record, its copies, its behaviour on damaged data, the
 * centre of its text, and the lines, cells and pens it draws. Alignment, text length and font size
 * decide TitleCentreX, and the cells and the underline are laid around that centre. The record
 * looks the same at each tested version, so it is built from hex pieces in stored order. The
 * drawing fixture gives the title a fixed box, and expected pixels are tenths of its millimetres
 * with y reversed.
 */
#include "DrawTestView.h"
#include "ElementFonts.h"
#include "ElementRecords.h"

#include "document/CGraphInfo.h"
#include "document/elements/CFigTitle.h"

using namespace ElementRecords;

namespace {

// The default font record: "ＭＳ Ｐ明朝", size 5, colour 0, across.
const char* const DefaultFontHex = "06 00 82 6C 82 72 20 82 6F 96 BE 92 A9"
                                   "00 00 00 00 00 00 14 40 00 00 01 00";

} // namespace

TEST(CFigTitleTest, RecordAtEveryVersionAndReadBack)
{
    const CFigTitle title;
    const QByteArray defaults = BoxHex(Zero, Zero, Hundred, Ten) + TestBytes::FromHex("FF FF FF FF FF FF FF FF")
                              + TestBytes::FromHex("00 00") + TestBytes::FromHex(DefaultFontHex)
                              + TestBytes::FromHex("01 00 00 00");
    // 40 bytes of box, 8 for the four sides, 2 for the empty title, 25 of font and 4 for alignment
    // and underline make 79. The title's character count therefore starts at byte 48.
    EXPECT_EQ(defaults.size(), 79);
    for (const char* version : VersionGates)
        for (const int16_t mode : {0, 1})
            EXPECT_EQ(TestBytes::ToHex(Saved(title, version, mode)), TestBytes::ToHex(defaults)) << version;

    // "タイトル", left aligned, underlined, a side flag of 1 kept as stored.
    const QByteArray stored = BoxHex(Ten, "00 00 00 00 00 00 0a c0", Hundred, "00 00 00 00 00 00 29 40",
                                     "01 00 02 00 03 00 00 00")
                            + TestBytes::FromHex("FF FF 00 00 01 00 FF FF") + TestBytes::FromHex("04 00 83 5E 83 43 83 67 83 8B")
                            + TestBytes::FromHex("06 00 82 6C 82 72 20 82 6F 96 BE 92 A9 00 00 00 00 00 00 29 40 05 00 00 00")
                            + TestBytes::FromHex("00 00 FF FF");
    // Each side takes two bytes. Side 2 holds 1, which WriteWaku reports as off, yet it must be
    // saved as 1 again; reducing the flags to true and false on loading would break the byte
    // comparison.
    for (const char* version : VersionGates) {
        CFigTitle read;
        BinaryReader r(stored);
        read.FileLoad(r, 0, 2, version);
        EXPECT_TRUE(r.AtEnd());
        EXPECT_EQ(read.Title, QStringLiteral("タイトル"));
        EXPECT_EQ(read.TiFont.Size, 12.5);
        EXPECT_EQ(read.TiFont.Color, 5);
        EXPECT_EQ(read.TiFont.Direction, 0);
        EXPECT_EQ(read.DrawStyle, 0);
        EXPECT_TRUE(read.UnderLine);
        EXPECT_EQ(read.Height(), 12.5);
        EXPECT_EQ(read.Left(), -3.25);
        EXPECT_FALSE(read.WriteWaku(2));
        EXPECT_EQ(Saved(read, version), stored) << version;
        EXPECT_EQ(Saved(*read.Copy(), version), stored) << "a copy writes the same record";
    }
}

TEST(CFigTitleTest, DamagedRecordsFailCleanly)
{
    CFigTitle title;
    title.Title = QStringLiteral("地すべり観測 No.1");
    title.UnderLine = true;
    const QByteArray valid = Saved(title);
    CFigTitle read;
    DocumentTest::ExpectCleanFailures(
        valid, [&](BinaryReader& r) { read.FileLoad(r, 0, 2, "7.03.000"); }, [&] { return Saved(read); });
    CFigTitle fresh;
    // No part of the record is optional, so a cut at any length must throw. The same title goes
    // through these failures one after another, and the comparison at the end shows that none of
    // them left a trace.
    for (qsizetype cut = 0; cut < valid.size(); ++cut) {
        BinaryReader r(valid.left(cut));
        EXPECT_THROW(fresh.FileLoad(r, 0, 2, "7.03.000"), DataFileError) << cut;
    }
    // A title longer than the record can hold.
    QByteArray garbage = valid;
    // Bytes 48 and 49 are the title's character count, low byte first: FF 7F makes it 32767, far
    // more than the data holds.
    garbage[48] = char(0xFF);
    garbage[49] = char(0x7F);
    BinaryReader r(garbage);
    EXPECT_THROW(fresh.FileLoad(r, 0, 2, "7.03.000"), DataFileError);
    EXPECT_EQ(Saved(fresh), Saved(CFigTitle()));
}

TEST(CFigTitleTest, CopiesAreIndependent)
{
    CFigTitle title;
    title.Title = QStringLiteral("A");
    title.TiFont.name = QStringLiteral("IPAGothic");
    // Switched off before copying, to show that the side flags are carried over along with the
    // text and font.
    title.SetWriteWaku(1, false);
    const auto copy = title.Copy();
    auto& copied = static_cast<CFigTitle&>(*copy);
    copied.TiFont.Size = 9.0;
    copied.Title = QStringLiteral("B");
    EXPECT_EQ(title.TiFont.Size, 5.0);
    EXPECT_EQ(title.Title, QStringLiteral("A"));
    EXPECT_EQ(copied.TiFont.name, QStringLiteral("IPAGothic"));
    EXPECT_FALSE(copied.WriteWaku(1));
    EXPECT_EQ(copied.FigType(), 17);
    double start = 0, end = 0;
    // The start values of 0 must be overwritten: a title has no dates of its own and reports
    // NoDate at both ends.
    title.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
}

TEST(CFigTitleTest, TheTitleCentreFollowsTheAlignment)
{
    CFigTitle title;
    title.SetLeft(20.0);
    title.SetWidth(150.0);
    title.Title = QStringLiteral("0123456789");
    struct Case {
        int16_t style;
        double x;
    };
    // a = 10 characters x 5 mm / 2 = 25.
    for (const Case& c : {Case{0, 20.0 + 25.0 + 5.0}, Case{1, 95.0}, Case{2, 170.0 - 25.0 - 5.0}, Case{3, 0.0},
                          Case{-1, 0.0}}) {
        // Style 0 puts the centre a + 5 inside the left edge (50), 1 in the middle of the box (20
        // + 150 / 2 = 95) and 2 a + 5 inside the right edge (140). The tested styles outside this
        // range, 3 and -1, give a plain 0 that does not depend on the box.
        title.DrawStyle = c.style;
        EXPECT_DOUBLE_EQ(title.TitleCentreX(), c.x) << c.style;
    }
    title.SetLeft(0.0);
    title.DrawStyle = 0;
    EXPECT_DOUBLE_EQ(title.TitleCentreX(), 30.0);
}

class CFigTitleDrawTest : public DrawTestView {
protected:
    // The box spans x 10 to 70 and y -50 to -30, so its centre is (40, -40). The expected pixels
    // in the tests below are worked out from it.
    void SetUp() override
    {
        DrawTestView::SetUp();
        UseElementFonts();
        title.SetLeft(10.0);
        title.SetBottom(-50.0);
        title.SetHeight(20.0);
        title.SetWidth(60.0);
    }

    // Clears the log first, so that Lines and Cells report this one drawing alone.
    void Draw()
    {
        surface.Clear();
        title.Draw(view, ginfo, 1.0);
    }
    QStringList Cells() const { return surface.Lines({QStringLiteral("DrawTextInCell")}); }

    CGraphInfo ginfo;
    CFigTitle title;
};

// The fixture's box in pixels, a MoveTo and a LineTo for each side: top, bottom, left, right. The
// order matters, because the underline test drops the first two entries to leave out side 0, the
// top.
const QStringList FrameLines{"MoveTo 100 300", "LineTo 700 300", "MoveTo 100 500", "LineTo 700 500",
                             "MoveTo 100 300", "LineTo 100 500", "MoveTo 700 300", "LineTo 700 500"};

TEST_F(CFigTitleDrawTest, AnEmptyTitleDrawsOnlyTheFrame)
{
    Draw();
    EXPECT_EQ(Lines(), FrameLines);
    EXPECT_TRUE(Cells().isEmpty());
}

TEST_F(CFigTitleDrawTest, TheTitleIsCentredInFullWidthCellsAcrossWhateverItsDirection)
{
    title.Title = QStringLiteral("AB");
    // In a CFigText direction 0 would stack the letters; a title ignores it and still writes
    // across.
    title.TiFont.Direction = 0;
    for (int16_t side = 0; side < 4; ++side)
        title.SetWriteWaku(side, false);
    Draw();
    EXPECT_TRUE(Lines().isEmpty()) << "no side, no underline";
    // Centre (40, -40); two cells of 5 mm side from x 35 to 45.
    EXPECT_EQ(Cells(), (QStringList{QStringLiteral("DrawTextInCell 350 375 400 425 \"Ａ\""),
                                    QStringLiteral("DrawTextInCell 400 375 450 425 \"Ｂ\"")}));
}

TEST_F(CFigTitleDrawTest, TheUnderlineRunsUnderTheTitleInTheFontsColour)
{
    title.Title = QStringLiteral("ABCD");
    title.DrawStyle = 0;
    title.UnderLine = true;
    // The row and the font get different colours, so that the pen calls show which of the two each
    // line takes.
    title.SetColor(2);
    title.TiFont.Color = 4;
    title.Sides.SetFlag(0, 1); // stored as 1: off
    Draw();
    // a = 10, x = 10 + 10 + 5 = 25, y = -40; the line 3 mm under the centre.
    QStringList expected = FrameLines.mid(2);
    // The underline runs from x - a = 15 to x + a = 35 at y -43, in pixels 150 to 350 at 430.
    expected << "MoveTo 150 430" << "LineTo 350 430";
    EXPECT_EQ(Lines(), expected);
    // The frame pen in the row's colour (2, green) is released when the
    // underline pen in the font's colour (4, navy) takes its place; that one is
    // released when the previous pen comes back.
    QStringList pens;
    // DeleteObject can name other kinds of object as well, so it counts here only when the call
    // names a pen.
    for (const QString& call : surface.Lines({QStringLiteral("CreatePen"), QStringLiteral("SelectPen"),
                                              QStringLiteral("DeleteObject")}))
        if (!call.startsWith(QStringLiteral("DeleteObject")) || call.contains(QStringLiteral(" pen ")))
            pens << call;
    // The three remaining sides share one pen, so just two pens are created, and each is deleted
    // only after another has been selected in its place.
    EXPECT_EQ(pens, (QStringList{"CreatePen 0 0 0x008000", "SelectPen pen 0 0 0x008000", "CreatePen 0 0 0x000080",
                                 "SelectPen pen 0 0 0x000080", "DeleteObject pen 0 0 0x008000", "SelectPen other",
                                 "DeleteObject pen 0 0 0x000080"}));
}
