/*
 * Checks a line element that has two boxes: one computed from its end points and one stored in the
 * file. The record tests cover which versions hold the line at all, its exact bytes, and cut or
 * damaged data. The others check that the getters follow the segment while the setters touch the
 * stored box, and that drawing writes the graph width into the stored box only when the line is
 * really drawn.
 */
#include "DrawTestView.h"
#include "ElementRecords.h"

#include "document/CGraphInfo.h"
#include "document/elements/CFigLine.h"

using namespace ElementRecords;

namespace {

void SetEnds(CFigLine& line, double x1, double y1, double x2, double y2)
{
    line.StartX = x1;
    line.StartY = y1;
    line.EndX = x2;
    line.EndY = y2;
}

// Builds the tail of the record, start x, start y, end x and end y: four doubles of 8 bytes, which
// bring the 40 bytes of the box to 72.
QByteArray Coordinates(double x1, double y1, double x2, double y2)
{
    return DocumentTest::Written([&](BinaryWriter& w) {
        for (const double v : {x1, y1, x2, y2})
            w.WriteDouble(v);
    });
}

} // namespace

TEST(CFigLineTest, RecordOnlyWhereTheVersionHoldsIt)
{
    // A new line differs from a blank row in its stored height of 0, and its four coordinates hold
    // the missing value until they are set.
    const QByteArray defaults =
        BoxHex(Zero, Zero, Hundred, Zero) + TestBytes::FromHex(QByteArray(Missing).repeated(4).constData());
    EXPECT_EQ(defaults.size(), 72);
    struct Case {
        const char* version;
        bool holds;
    };
    // The versions don't form one range: 1.12.000 holds the record, 1.12.001 doesn't, and 2.00.000
    // does again. A plain "from this version on" test would fail here.
    const Case cases[] = {{"1.00.000", false}, {"1.10.000", false}, {"1.11.999", false}, {"1.12.000", true},
                          {"1.12.001", false}, {"1.99.999", false}, {"2.00.000", true},  {"6.00.001", true},
                          {"7.03.000", true}};
    const CFigLine unset;
    CFigLine line;
    SetEnds(line, 1.0, 2.0, 30.0, 40.0);
    line.SetColor(4);
    for (const Case& c : cases) {
        for (const int16_t mode : {0, 1}) {
            EXPECT_EQ(TestBytes::ToHex(Saved(unset, c.version, mode)),
                      TestBytes::ToHex(c.holds ? defaults : QByteArray()))
                << c.version;
        }
        // What was written reads back, and a read where the record is empty
        // consumes nothing and leaves a line that is not drawn.
        const QByteArray bytes = Saved(line, c.version);
        CFigLine read;
        // Two extra bytes follow the record. Exactly these must remain, whether 72 bytes were read
        // or none.
        BinaryReader r(bytes + TestBytes::FromHex("11 00"));
        read.FileLoad(r, 0, 2, c.version);
        EXPECT_EQ(r.Remaining(), 2) << c.version;
        // The version under test is used only for writing and loading. This comparison saves at
        // the default version, which does hold the record, so the two lines are compared in full.
        EXPECT_EQ(Saved(read), Saved(c.holds ? static_cast<const CFigLine&>(line) : unset)) << c.version;
    }
}

TEST(CFigLineTest, RecordBytesAndDamagedRecords)
{
    CFigLine line;
    SetEnds(line, 12.5, -3.25, 40.0, 30.0);
    line.SetBottom(10.0);
    line.SetColor(2);
    line.SetThick(1);
    line.SetStyle(3);
    const QByteArray expected = BoxHex(Ten, Zero, Hundred, Zero, "02 00 01 00 03 00 00 00")
                              + Coordinates(12.5, -3.25, 40.0, 30.0);
    EXPECT_EQ(TestBytes::ToHex(Saved(line)), TestBytes::ToHex(expected));

    CFigLine read;
    DocumentTest::ExpectCleanFailures(
        expected, [&](BinaryReader& r) { read.FileLoad(r, 0, 2, "7.03.000"); }, [&] { return Saved(read); });
    for (qsizetype cut = 0; cut < expected.size(); ++cut) {
        CFigLine fresh;
        BinaryReader r(expected.left(cut));
        EXPECT_THROW(fresh.FileLoad(r, 0, 2, "7.03.000"), DataFileError) << cut;
        // The line is still as new after the exception, so a load that breaks off in the middle
        // may not leave some of the values behind.
        EXPECT_EQ(Saved(fresh), Saved(CFigLine()));
    }
}

TEST(CFigLineTest, TheBoxGettersDescribeTheSegmentAndTheSettersOnlyTheStoredBox)
{
    CFigLine line;
    // The start lies to the right of the end, so Left must be the smaller of 30 and 10 and not
    // simply StartX.
    SetEnds(line, 30.0, 5.0, 10.0, 25.0);
    EXPECT_EQ(line.FigType(), 150);
    EXPECT_EQ(line.Left(), 10.0);
    EXPECT_EQ(line.Right(), 30.0);
    EXPECT_EQ(line.Bottom(), 5.0);
    EXPECT_EQ(line.Top(), 25.0);
    EXPECT_EQ(line.Width(), 20.0);
    EXPECT_EQ(line.Height(), 20.0);

    line.SetLeft(-7.0);
    line.SetBottom(-8.0);
    line.SetWidth(9.0);
    line.SetHeight(11.0);
    // The getter ignores the -7 just set, which shows up only in BoxLeft. Code that wants to shift
    // the line has to use Move or set the ends.
    EXPECT_EQ(line.Left(), 10.0);
    EXPECT_EQ(line.Bottom(), 5.0);
    EXPECT_EQ(line.BoxLeft(), -7.0);
    EXPECT_EQ(line.BoxHeight(), 11.0);

    // Moving shifts both ends; the segment's box follows, the stored box does not.
    line.Move(2.0, -1.0);
    EXPECT_EQ(line.StartX, 32.0);
    EXPECT_EQ(line.EndX, 12.0);
    EXPECT_EQ(line.StartY, 4.0);
    EXPECT_EQ(line.EndY, 24.0);
    EXPECT_EQ(line.Left(), 12.0);
    EXPECT_EQ(line.BoxLeft(), -7.0);
    EXPECT_EQ(line.BoxBottom(), -8.0);

    line.SetWriteWaku(0, true);
    // A line has no sides to switch on, so the setter has no effect and the flag reads false.
    EXPECT_FALSE(line.WriteWaku(0));
    EXPECT_FALSE(line.ShowProperty());
    const auto copy = line.Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Saved(*copy), Saved(line));
}

class CFigLineDrawTest : public DrawTestView {
protected:
    QStringList Drawn(CFigLine& line)
    {
        surface.Clear();
        line.Draw(view, ginfo, 1.0);
        return Lines();
    }

    CGraphInfo ginfo;
};

TEST_F(CFigLineDrawTest, DrawsTheSegmentUnlessItHasNoLengthOrAHiddenColour)
{
    ginfo.SetWidthTotal(80.0);
    CFigLine line;
    SetEnds(line, 10.0, -20.0, 50.0, -60.0);
    EXPECT_EQ(Drawn(line), (QStringList{"MoveTo 100 200", "LineTo 500 600"}));
    // Drawing put the graph width of 80 into the stored box, while Width() still gives the
    // segment's own 50 - 10 = 40.
    EXPECT_EQ(line.BoxWidth(), 80.0);
    EXPECT_EQ(line.Width(), 40.0);

    CFigLine point;
    SetEnds(point, 10.0, -20.0, 10.0, -20.0);
    CFigLine unset;
    CFigLine hidden;
    SetEnds(hidden, 10.0, -20.0, 50.0, -60.0);
    hidden.SetColor(-1);
    // A line with one end never set reaches off the paper; it must not upset the
    // clipping.
    CFigLine halfSet;
    SetEnds(halfSet, 10.0, -20.0, MissingValue, MissingValue);
    // Either nothing or a single MoveTo and LineTo pair is accepted, as the far end lies outside
    // the paper.
    EXPECT_LE(Drawn(halfSet).size(), 2);

    for (CFigLine* silent : {&point, &unset, &hidden}) {
        EXPECT_TRUE(Drawn(*silent).isEmpty());
        // No pen may be created either, so the decision not to draw has to come before the surface
        // is touched.
        EXPECT_EQ(surface.Count(QStringLiteral("CreatePen")), 0);
        // 100 is the default width. The graph's 80 must not be stored, because that would change
        // the saved record of a line nobody sees.
        EXPECT_EQ(silent->BoxWidth(), 100.0) << "a line not drawn keeps its box";
    }
}
