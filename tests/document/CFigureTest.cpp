/*
 * Checks figures on their own, without a sheet: the box and its defaults, the stored record, the
 * partner a figure can carry, the empty placeholder, and the helpers for boxes and line styles.
 * Records are compared with fixed bytes and read back, and damaged ones must fail without changing
 * the object. Box gathers a figure's seven stored values into one tuple, so that a single
 * comparison covers them.
 */
#include "DocumentTestSupport.h"
#include "TestFigures.h"

#include "document/CLineProperty.h"
#include "document/CNullFigure.h"
#include "document/FigLib_.h"
#include "RecordedMessageBoxes.h"

#include <tuple>

using namespace DocumentTest;

namespace {

// Bottom 3, Left -2, Width 100, Height 12.5, Color 3, Thick 5, Style 2.
const char* const FigureRecordHex = "00 00 00 00 00 00 08 40  00 00 00 00 00 00 00 C0"
                                    "00 00 00 00 00 00 59 40  00 00 00 00 00 00 29 40"
                                    "03 00 05 00 02 00 00 00";

auto Box(const CFigure& f)
{
    // The order is that of the record, Bottom before Left. Type and partner are not included, so
    // figures of different types can compare equal.
    return std::make_tuple(f.Bottom(), f.Left(), f.Width(), f.Height(), f.Color(), f.Thick(), f.Style());
}

} // namespace

TEST(CFigureTest, DefaultsAndMove)
{
    CFigure f;
    // Top and Right are derived from the box: 0 + 50 and 0 + 100.
    EXPECT_EQ(f.Top(), 50.0);
    EXPECT_EQ(f.Right(), 100.0);
    EXPECT_EQ(f.FigType(), -1);
    EXPECT_EQ(f.FigShare(), nullptr);
    EXPECT_FALSE(f.IsShared());
    f.SetIsShared(true);
    // A plain figure does not keep these two settings; both getters stay false after the setters.
    f.SetWriteWaku(0, true);
    EXPECT_FALSE(f.IsShared());
    EXPECT_FALSE(f.WriteWaku(0));
    // Start values other than NoDate show that the call overwrites both.
    double s = 1, e = 1;
    f.GetDataTerm(s, e);
    EXPECT_EQ(s, NoDate);
    EXPECT_EQ(e, NoDate);

    // The first value is added to Left and the second to Bottom; the size stays as it is.
    f.Move(3, -2);
    EXPECT_EQ(Box(f), std::make_tuple(-2.0, 3.0, 100.0, 50.0, int16_t(0), int16_t(0), 0));
}

TEST(CFigureTest, AFigureWithoutSettingsSaysSoInItsOwnBox)
{
    RecordedMessageBoxes shown;
    CFigure f;
    EXPECT_FALSE(f.ShowProperty());
    ASSERT_EQ(shown.boxes.size(), 1u);
    const MessageBoxes::Box& box = shown.boxes[0];
    EXPECT_EQ(box.text, QStringLiteral("この図形に対するプロパティはありません"));
    EXPECT_EQ(box.title, QStringLiteral("図形のプロパティ"));
    EXPECT_EQ(box.icon, MessageBoxes::Icon::None);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
}

TEST(CFigureTest, BaseRecordMatchesTheFixtureInEveryModeAndReadsBack)
{
    CFigure f;
    f.SetBottom(3);
    f.SetLeft(-2);
    f.SetHeight(12.5);
    f.SetColor(3);
    f.SetThick(5);
    f.SetStyle(2);
    for (const int16_t mode : {int16_t(0), int16_t(1)}) {
        const QByteArray bytes = Written([&](BinaryWriter& w) { f.FileSave(w, mode, "1.00.000"); });
        // Four doubles take 32 bytes, colour and thickness two each and the style four, which
        // makes 40. Width is not set above because its default of 100 is already the fixture's
        // value.
        EXPECT_EQ(bytes.size(), CFigure::RecordSize);
        EXPECT_EQ(TestBytes::ToHex(bytes), TestBytes::ToHex(TestBytes::FromHex(FigureRecordHex)));
    }
    CFigure read;
    BinaryReader r(TestBytes::FromHex(FigureRecordHex));
    // Mode and version have no influence on the base record: bytes saved as 1.00.000 are read here
    // as 7.03.000.
    read.FileLoad(r, 1, 2, "7.03.000");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(Box(read), Box(f));
    EXPECT_EQ(Box(*f.Copy()), Box(f));
}

TEST(CFigureTest, DamagedBaseRecordsFailCleanlyAndChangeNothing)
{
    CFigure f;
    // The record holds colour 3, so a load that fails after taking over part of it would show in
    // the comparison.
    f.SetColor(9);
    ExpectCleanFailures(
        TestBytes::FromHex(FigureRecordHex), [&](BinaryReader& r) { f.FileLoad(r, 0, 2, "7.03.000"); },
        [&] { return Written([&](BinaryWriter& w) { f.FileSave(w, 0, "7.03.000"); }); });
}

TEST(CFigureTest, PartnerTakesTheOwnersFrameAndIsCopiedDeeply)
{
    TestFigure owner(0, 1);
    owner.SetLeft(5);
    owner.SetHeight(70);
    owner.SetColor(4);
    owner.SetStyle(3);
    auto partner = std::make_unique<TestFigure>(11, 2);
    // Ownership goes to the owner with the move below. This pointer just looks at the partner and
    // must not be used once the owner has dropped it.
    TestFigure* p = partner.get();
    owner.SetFigShare(std::move(partner));
    ASSERT_EQ(owner.FigShare(), p);
    EXPECT_TRUE(p->IsShared());
    EXPECT_EQ(p->FigShare(), nullptr);
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_FALSE(p->WriteWaku(side)) << side;
    // Left 5, height 70, colour 4 and style 3 were set on the owner alone, so the partner has
    // taken them over.
    EXPECT_EQ(Box(*p), Box(owner));

    const auto copy = owner.Copy();
    ASSERT_NE(copy->FigShare(), nullptr);
    EXPECT_NE(copy->FigShare(), p);
    EXPECT_EQ(copy->FigShare()->FigType(), 11);
    EXPECT_TRUE(copy->FigShare()->IsShared());

    owner.SetFigShare(nullptr);
    EXPECT_EQ(owner.FigShare(), nullptr);
}

TEST(CFigureTest, NullFigureIsAnEmptyPlaceholder)
{
    CNullFigure n;
    n.Tag = "temp-object for migration";
    n.SetLeft(5);
    n.Move(1, 1);
    EXPECT_EQ(n.FigType(), -100);
    // The setter and Move had no effect: all values stay 0, the size included.
    EXPECT_EQ(Box(n), std::make_tuple(0.0, 0.0, 0.0, 0.0, int16_t(0), int16_t(0), 0));
    EXPECT_EQ(n.Top(), 0.0);
    EXPECT_EQ(n.Right(), 0.0);
    // A placeholder has no copy, so code that copies figures has to expect null here.
    EXPECT_EQ(n.Copy(), nullptr);
    EXPECT_FALSE(n.ShowProperty());
    EXPECT_TRUE(Written([&](BinaryWriter& w) { n.FileSave(w, 0, "7.03.000"); }).isEmpty());
    BinaryReader r(TestBytes::FromHex("01 02"));
    // Saving writes nothing, so loading must take nothing either. Otherwise the record that
    // follows would be read from the wrong position.
    n.FileLoad(r, 0, 2, "7.03.000");
    EXPECT_EQ(r.Position(), 0);

    CFigure* asFigure = &n;
    EXPECT_EQ(FigLib_::ToNullFigure(asFigure), &n);
    CFigure plain;
    // Null for a figure of another class lets the call serve as a type test.
    EXPECT_EQ(FigLib_::ToNullFigure(&plain), nullptr);
}

TEST(CFigureTest, BoundingBoxes)
{
    struct Case {
        double srcLeft, srcBottom, srcWidth, srcHeight;
        std::tuple<double, double, double, double> expected; // left, bottom, width, height
    };
    // Destination: Left 10, Bottom 0, Width 10, Height 10.
    const Case cases[] = {
        {0, 0, 5, 10, {0, 0, 10, 10}},     // the right edge moves left with the left edge
        {12, 2, 3, 3, {10, 0, 10, 10}},    // inside: nothing changes
        {15, -5, 20, 30, {10, -5, 25, 30}}, // pushed out right and up, down first
    };
    for (const Case& c : cases) {
        CFigure src;
        src.SetLeft(c.srcLeft);
        src.SetBottom(c.srcBottom);
        src.SetWidth(c.srcWidth);
        src.SetHeight(c.srcHeight);
        CFigure dst;
        dst.SetLeft(10);
        dst.SetWidth(10);
        dst.SetHeight(10);
        // In the third case Left stays 10 and the right edge goes to 15 + 20 = 35, so the width is
        // 25. Bottom drops to -5, and the top goes to -5 + 30 = 25, so the height is 30.
        FigLib_::UnionBoundingBox(src, dst);
        EXPECT_EQ(std::make_tuple(dst.Left(), dst.Bottom(), dst.Width(), dst.Height()), c.expected) << c.srcLeft;
        // Overwrites the box just united, so the result depends on src alone.
        FigLib_::CopyBoundingBox(src, dst);
        EXPECT_EQ(std::make_tuple(dst.Left(), dst.Bottom(), dst.Width(), dst.Height()),
                  std::make_tuple(c.srcLeft, c.srcBottom, c.srcWidth, c.srcHeight));
    }
}

TEST(CFigureTest, LinePropertyRecordAndStyles)
{
    CLineProperty lp;
    // Entry 4 gives style 1 with thickness 3 and maps back to 4. Entry 20 matches no pair and sets
    // both to 0 instead of keeping the earlier values.
    lp.SetComboIDToStyle(4);
    EXPECT_EQ(lp.LStyle, 1);
    EXPECT_EQ(lp.LThick, 3);
    EXPECT_EQ(lp.GetComboIDFromStyle(), 4);
    lp.SetComboIDToStyle(20);
    EXPECT_EQ(lp.LStyle, 0);
    EXPECT_EQ(lp.LThick, 0);

    lp.SetLine(2, 5, 7, 10);
    const QByteArray bytes = Written([&](BinaryWriter& w) { lp.DataFileSave(w, 1, "7.03.000"); });
    // Four two-byte values, low byte first, in the order style, thickness, colour, mark; the mark
    // 10 is 0A 00.
    EXPECT_EQ(TestBytes::ToHex(bytes), "02 00 05 00 07 00 0A 00");
    CLineProperty read;
    BinaryReader r(bytes);
    read.DataFileLoad(r, 0, "1.00.000");
    EXPECT_EQ(read.Copy().LMark, 10);
    EXPECT_EQ(read.lColor, 7);

    ExpectCleanFailures(
        bytes, [&](BinaryReader& rr) { read.DataFileLoad(rr, 0, "7.03.000"); },
        [&] { return std::make_tuple(read.LStyle, read.LThick, read.lColor, read.LMark); });
    read.Init();
    EXPECT_EQ(read.LMark, 0);
}
