/*
 * Checks the turned text box CFigText2, from its angle rule through geometry and record to what it
 * draws. A box holds inputs (origin, text size, angle, alignment); Update turns them into corners
 * and edges, Move shifts these along with the origin, and Draw or SetTextSizeFromViewInfo replaces
 * the text size with a measured one. Geometry tests therefore set the size by hand and call
 * Update, while drawing tests draw first. Record tests share one hex record that is loaded, saved
 * again, damaged or patched at its angle.
 */
#include "ElementTestView.h"

#include "../../drawing/RecordingCadControl.h"

#include "TestBytes.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/CGraphInfo.h"
#include "document/elements/CFigText2.h"
#include "drawing/SaveDXFModule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

// "ＡＢ" at (1, 2), pitch 0.25, colour 4, thickness 3, style 1, angle 12.5, in
// IPAGothic 5 mm of colour 4, horizontal.
const char* const BoxRecordHex = "02 00 82 60 82 61"
                                 "00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 00 40  00 00 00 00 00 00 D0 3F"
                                 "04 00 03 00 01 00 00 00"
                                 "00 00 00 00 00 00 29 40"
                                 "09 00 49 50 41 47 6F 74 68 69 63  00 00 00 00 00 00 14 40  04 00 01 00";

// Checks an optional corner to within 1e-9. ASSERT_TRUE returns from this helper alone, so an
// absent corner is not dereferenced while the calling test goes on to its next check; the name
// tells which corner failed.
void ExpectNear(const std::optional<Vector>& actual, Vector expected, const char* name)
{
    ASSERT_TRUE(actual.has_value()) << name;
    EXPECT_NEAR(actual->X, expected.X, 1e-9) << name;
    EXPECT_NEAR(actual->Y, expected.Y, 1e-9) << name;
}

// Sets the inputs of a 30 by 5 box with its origin at (10, 20) but does not call Update, so the
// corners stay absent until the test does so itself. The size is given by hand because nothing has
// been drawn to measure it.
void Place(CFigText2& box, double angle, int32_t align, int32_t valign)
{
    box.SetOrgX(10.0);
    box.SetOrgY(20.0);
    box.SetTextWidth(30.0);
    box.SetTextHeight(5.0);
    box.SetAngle(angle);
    box.align = align;
    box.valign = valign;
}

} // namespace

TEST(CFigText2, AngleIsAWholeDegreeFromZeroTo359)
{
    // A half goes to the even degree (45.5 gives 46, 44.5 gives 44), and the result wraps into one
    // turn: 359.5 rounds to 360 and becomes 0, -90 becomes 270.
    const std::pair<double, double> cases[] = {{-90.0, 270.0}, {359.5, 0.0}, {45.5, 46.0}, {44.5, 44.0},
                                               {720.0, 0.0},   {-720.0, 0.0}, {-0.4, 0.0}, {361.0, 1.0}};
    for (const auto& [given, stored] : cases) {
        CFigText2 box;
        box.SetAngle(given);
        EXPECT_EQ(box.Angle(), stored) << given;
        // Rounding -0.4 can give negative zero, which EXPECT_EQ takes as equal to 0.0, so the sign
        // bit needs a check of its own.
        EXPECT_FALSE(std::signbit(box.Angle())) << given;
    }
}

TEST(CFigText2, CornersBoxAndCentreForEachAlignment)
{
    struct Case {
        int32_t align, valign;
        Vector p1, p2, p3, p4, centre;
    };
    // At angle 0 the corners run top left, top right, bottom right, bottom left. align 0, 1 or 2
    // puts the origin on the left edge, in the middle or on the right edge; valign 0 hangs the box
    // below the origin and 2 stands it on top. For align 2 and valign 0, x runs from 10 - 30 = -20
    // to 10 and y from 20 down to 15.
    const Case cases[] = {
        {2, 0, {-20, 20}, {10, 20}, {10, 15}, {-20, 15}, {-5, 17.5}},
        {2, 2, {-20, 25}, {10, 25}, {10, 20}, {-20, 20}, {-5, 22.5}},
        {0, 0, {10, 20}, {40, 20}, {40, 15}, {10, 15}, {25, 17.5}},
        {1, 2, {-5, 25}, {25, 25}, {25, 20}, {-5, 20}, {10, 22.5}},
    };
    for (const Case& c : cases) {
        CFigText2 box;
    Place(box, 0.0, c.align, c.valign);
        box.Update();
        SCOPED_TRACE(testing::Message() << "align " << c.align << " valign " << c.valign);
        ExpectNear(box.P1(), c.p1, "P1");
        ExpectNear(box.P2(), c.p2, "P2");
        ExpectNear(box.p3(), c.p3, "p3");
        ExpectNear(box.p4(), c.p4, "p4");
        ExpectNear(box.Center(), c.centre, "Center");
        EXPECT_NEAR(box.Left(), c.p1.X, 1e-9);
        EXPECT_NEAR(box.Right(), c.p2.X, 1e-9);
        EXPECT_NEAR(box.Bottom(), c.p4.Y, 1e-9);
        EXPECT_NEAR(box.Top(), c.p1.Y, 1e-9);
        EXPECT_NEAR(box.Width(), 30.0, 1e-9);
        EXPECT_NEAR(box.Height(), 5.0, 1e-9);
    }

    // Turned upwards the text climbs from its first corner; the fifteen-digit π
    // leaves a trace across.
    CFigText2 upright;
    Place(upright, 90.0, 0, 0);
    upright.Update();
    const Vector run = *upright.P2() - *upright.P1();
    EXPECT_NEAR(run.X, 0.0, 1e-12);
    EXPECT_NE(run.X, 0.0);
    EXPECT_DOUBLE_EQ(run.Y, 30.0);
    // The 5 mm that ran downwards at angle 0 now run to the right, so p4 lies at (10 + 5, 20).
    // Width and Height belong to the upright enclosing box and trade places.
    ExpectNear(upright.p4(), {15.0, 20.0}, "p4 upright");
    EXPECT_NEAR(upright.Width(), 5.0, 1e-9);
    EXPECT_NEAR(upright.Height(), 30.0, 1e-9);
}

TEST(CFigText2, GeometryWaitsForUpdateAndMoveKeepsItCurrent)
{
    CFigText2 box;
    Place(box, 0.0, 2, 0);
    // Before Update the corners are empty optionals, and Left and Top hold far-off values instead
    // of anything near the origin, although Width is 0.
    EXPECT_FALSE(box.P1().has_value());
    EXPECT_EQ(box.Left(), -10000000.0);
    EXPECT_EQ(box.Top(), 10000000.0);
    EXPECT_EQ(box.Width(), 0.0);

    box.Update();
    // Move shifts corners, edges and origin together without another Update: P1 goes from (-20,
    // 20) to (-19, 18) and OrgX from 10 to 11.
    box.Move(1.0, -2.0);
    ExpectNear(box.P1(), {-19.0, 18.0}, "P1");
    ExpectNear(box.p3(), {11.0, 13.0}, "p3");
    EXPECT_NEAR(box.Left(), -19.0, 1e-9);
    EXPECT_NEAR(box.Bottom(), 13.0, 1e-9);
    EXPECT_EQ(box.OrgX(), 11.0);

    // Bottom and Left cannot be set; Width and Height are only stored.
    box.SetLeft(100.0);
    box.SetBottom(100.0);
    box.SetWidth(7.0);
    EXPECT_NEAR(box.Left(), -19.0, 1e-9);
    // A stored Width does not feed back into the corners: it reads 7 while P1 and P2 still lie 30
    // apart.
    EXPECT_EQ(box.Width(), 7.0);
    ExpectNear(box.P2(), {11.0, 18.0}, "P2 unchanged");
}

TEST(CFigText2, TextInterfaceHoldsOneString)
{
    CFigText2 box;
    EXPECT_EQ(box.str(), QString::fromUtf16(u"新しい文字列"));
    EXPECT_EQ(box.Font().Size, 5.0);
    EXPECT_EQ(box.Font().name, QString::fromUtf16(u"ＭＳ Ｐ明朝"));
    EXPECT_EQ(box.align, 2);
    // A second string is dropped without an error, so str2 reads back empty.
    box.SetStr2(QStringLiteral("second"));
    EXPECT_TRUE(box.str2().isEmpty());
    // The colour setter reaches the font as well; the record test below relies on this to give its
    // font colour 4.
    box.SetColor(6);
    EXPECT_EQ(box.Color(), 6);
    EXPECT_EQ(box.Font().Color, 6);
    EXPECT_EQ(box.FigType(), 152);
    EXPECT_EQ(box.FigShare(), nullptr);
    EXPECT_FALSE(box.WriteWaku(0));
}

TEST(CFigText2, RecordIsTheSameInEveryVersionAndRoundTrips)
{
    // Supplies the expected string and font for the comparisons below. Its angle is not compared,
    // since SetAngle could not hold the record's 12.5.
    CFigText2 box;
    box.SetStr(QString::fromUtf16(u"ＡＢ"));
    box.SetOrgX(1.0);
    box.SetOrgY(2.0);
    box.SetPitch(0.25);
    box.SetThick(3);
    box.SetStyle(1);
    box.Font().name = QStringLiteral("IPAGothic");
    box.SetColor(4);
    box.SetAngle(12.0);

    for (const char* version : {"1.12.000", "6.90.006", "7.01.000"}) {
        // Both modes and the three versions must yield the same bytes: this record has no version
        // gate, unlike that of CFigText with its anchor and second string.
        for (const int16_t mode : {int16_t(0), int16_t(1)}) {
            // A read record keeps a fractional angle as stored.
            BinaryReader in(TestBytes::FromHex(BoxRecordHex));
            CFigText2 read;
            read.FileLoad(in, mode, 2, QLatin1String(version));
            EXPECT_TRUE(in.AtEnd());
            EXPECT_EQ(read.Angle(), 12.5);
            EXPECT_EQ(read.str(), box.str());
            EXPECT_EQ(read.Font(), box.Font());
            EXPECT_EQ(read.Thick(), 3);
            EXPECT_EQ(read.Style(), 1);
            EXPECT_EQ(read.Color(), 4);

            BinaryWriter out;
            read.FileSave(out, mode, QLatin1String(version));
            // The exact bytes must come back, so the 12.5 may not pass through the rounding setter
            // on loading or on saving.
            EXPECT_EQ(TestBytes::ToHex(out.Data()), TestBytes::ToHex(TestBytes::FromHex(BoxRecordHex))) << version;
        }
    }
    // A copy takes the angle through the setter, rounding it.
    BinaryReader in(TestBytes::FromHex(BoxRecordHex));
    CFigText2 read;
    read.FileLoad(in, 0, 2, QStringLiteral("7.01.000"));
    auto copy = read.Copy();
    // 12.5 lies on a half and goes to the even 12.
    EXPECT_EQ(static_cast<CFigText2&>(*copy).Angle(), 12.0);
}

TEST(CFigText2, DamagedRecordIsAnErrorAndChangesNothing)
{
    // Each damaged copy meets a new box. Damage that still leaves a readable record passes without
    // a check; once DataFileError is thrown, values read before the failure must not have reached
    // the box. An exception of another type escapes the handler and fails the test.
    TestBytes::ForEachDamagedCopy(TestBytes::FromHex(BoxRecordHex), 300, [](const QByteArray& bytes) {
        CFigText2 box;
        BinaryReader in(bytes);
        try {
            box.FileLoad(in, 0, 2, QStringLiteral("7.01.000"));
        } catch (const DataFileError&) {
            EXPECT_EQ(box.str(), QString::fromUtf16(u"新しい文字列"));
            EXPECT_EQ(box.OrgX(), 0.0);
            EXPECT_EQ(box.Angle(), 0.0);
            EXPECT_EQ(box.Font(), CFigText2().Font());
        }
    });
}

TEST(CFigText2, CopyIsIndependentAndLeavesTheDateBehind)
{
    CFigText2 box;
    Place(box, 30.0, 1, 2);
    box.SetSpecifyDate(true);
    box.Setmdate(45000.0);
    box.SetColor(3);
    // Update comes before Copy so that there are corners to carry over; the copy then has them,
    // with its edges, without an Update of its own.
    box.Update();
    auto copied = box.Copy();
    auto& copy = static_cast<CFigText2&>(*copied);
    // The anchor is not carried over: the copy starts with the flag off and date 0, although the
    // source holds 45000.
    EXPECT_FALSE(copy.SpecifyDate());
    EXPECT_EQ(copy.mdate(), 0.0);
    EXPECT_EQ(copy.Angle(), 30.0);
    EXPECT_EQ(copy.align, 1);
    EXPECT_EQ(copy.valign, 2);
    EXPECT_EQ(copy.TextWidth(), 30.0);
    EXPECT_EQ(copy.Font().Color, 3);
    EXPECT_EQ(copy.P1(), box.P1());
    EXPECT_EQ(copy.Left(), box.Left());
    EXPECT_EQ(copy.Width(), box.Width());
    copy.Font().Size = 9.0;
    copy.Move(5.0, 5.0);
    EXPECT_EQ(box.Font().Size, 5.0);
    EXPECT_NE(copy.P1(), box.P1());

    // Corners never computed stay absent in the copy.
    CFigText2 fresh;
    auto freshCopy = fresh.Copy();
    EXPECT_FALSE(static_cast<CFigText2&>(*freshCopy).P1().has_value());
}

class CFigText2Draw : public ElementTestView {};

TEST_F(CFigText2Draw, OutlineFaceDrawsAndMeasures)
{
    CFigText2 box;
    box.SetStr(QStringLiteral("AB"));
    box.Font().name = QStringLiteral("IPAGothic");
    box.Font().Size = 3.0;
    box.SetOrgX(10.0);
    box.SetOrgY(-20.0);
    CGraphInfo ginfo;
    box.Draw(view, ginfo, 1.0);
    EXPECT_EQ(surface.Count(QStringLiteral("TextOut")), 1);
    // Draw stores the size it measured: two characters of 3 mm come to about 6 mm, with 0.3 mm
    // allowed for the outline font.
    EXPECT_NEAR(box.TextWidth(), 6.0, 0.3);
    EXPECT_GT(box.TextHeight(), 2.0);
}

// A leader's, dimension line's or bar's text in the stroke font is drawn, not
// dropped for want of an outline font height.
TEST_F(CFigText2Draw, StrokeFontIsDrawnTurnedAndMeasured)
{
    CFigText2 box;
    box.SetStr(QStringLiteral("AB"));
    box.Font().name = FontsModule::StrokeFontFace();
    box.Font().Size = 3.0;
    box.SetOrgX(10.0);
    box.SetOrgY(-20.0);
    box.SetAngle(90.0);
    box.align = 0;
    box.valign = 0;
    CGraphInfo ginfo;
    box.Draw(view, ginfo, 1.0);
    // Stroke characters go out as line segments, hence LineTo calls and no TextOut. Their measure
    // is exact: 2 x 3 mm = 6 mm.
    EXPECT_GT(surface.Count(QStringLiteral("LineTo")), 4);
    EXPECT_EQ(surface.Count(QStringLiteral("TextOut")), 0);
    EXPECT_DOUBLE_EQ(box.TextWidth(), 6.0);
    EXPECT_DOUBLE_EQ(box.TextHeight(), 3.0);
    // Update has to follow Draw, which has just set the text size. Turned by 90 degrees, the 6 mm
    // run up from y -20 to -14 and the 3 mm run right from x 10 to 13.
    box.Update();
    // The measured box stands upright on the origin, its top edge on the left.
    EXPECT_NEAR(box.Left(), 10.0, 1e-9);
    EXPECT_NEAR(box.Right(), 13.0, 1e-9);
    EXPECT_NEAR(box.Top(), -14.0, 1e-9);

    // "なし" draws nothing and keeps the size.
    surface.Clear();
    box.Font().name = QString::fromUtf16(u"なし");
    // A width of 1, unlike the 6 measured before, shows whether Draw overwrites it.
    box.SetTextWidth(1.0);
    box.Draw(view, ginfo, 1.0);
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")) + surface.Count(QStringLiteral("TextOut")), 0);
    EXPECT_EQ(box.TextWidth(), 1.0);

    // Measuring gives the size the stroke drawing takes.
    box.Font().name = FontsModule::StrokeFontFace();
    box.SetPitch(0.5);
    // Measures without drawing: 2 x 3 mm plus one pitch of 0.5 between the two characters gives
    // 6.5. A pitch counted after the last character too would make it 7.
    box.SetTextSizeFromViewInfo(view);
    EXPECT_DOUBLE_EQ(box.TextWidth(), 6.5);
    EXPECT_DOUBLE_EQ(box.TextHeight(), 3.0);
}

// On the CAD target the stroke-font text becomes one turned CAD text.
TEST_F(CFigText2Draw, StrokeFontReachesTheCadTarget)
{
    RecordingCadControl cad;
    // CadControl is global and points at a local object here, so it is reset right after Draw,
    // before cad goes out of scope.
    CadControl = &cad;
    view.SetMode(50);
    SaveDXFModule::SetCadOrigin(0.0, 0.0);
    CFigText2 box;
    box.SetStr(QStringLiteral("AB"));
    box.Font().name = FontsModule::StrokeFontFace();
    box.SetAngle(90.0);
    CGraphInfo ginfo;
    box.Draw(view, ginfo, 1.0);
    CadControl = nullptr;
    EXPECT_EQ(cad.Log().filter(QStringLiteral("CreateText")).size(), 1)
        << cad.Log().join(QLatin1Char('\n')).toStdString();
}

// A stored angle reaches the font as tenths of a degree in an integer: one
// that is no number, or whose tenths are none, is read as 0 and drawn so.
TEST_F(CFigText2Draw, AStoredAngleTheFontCannotTakeIsReadAsZero)
{
    // Counted from the start of the record: 6 bytes of string, 3 x 8 for origin and pitch, and 8
    // for the group with colour, thickness and style make 38.
    constexpr int AngleAt = 38;  // the angle's 8 bytes in the record
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // 1e308 is a finite number, but ten times it overflows a double to infinity, so it reads as 0;
    // 1e300 has finite tenths and stays. Angles that are kept are neither rounded nor wrapped:
    // -725.25 comes back as stored.
    const std::pair<double, double> cases[] = {
        {nan, 0.0}, {infinity, 0.0}, {-infinity, 0.0}, {1e308, 0.0}, {-1e308, 0.0},
        {12.5, 12.5}, {-725.25, -725.25}, {1e300, 1e300},
    };
    for (const auto& [stored, read] : cases) {
        QByteArray bytes = TestBytes::FromHex(BoxRecordHex);
        // Puts the host's own bytes of the double into the record, which match the record's
        // low-byte-first order on a little-endian machine.
        std::memcpy(bytes.data() + AngleAt, &stored, sizeof stored);
        BinaryReader in(bytes);
        CFigText2 box;
        box.FileLoad(in, 0, 2, QStringLiteral("7.01.000"));
        EXPECT_EQ(box.Angle(), read) << stored;
        // Angles that are kept end here; those replaced by 0 go on to be drawn.
        if (read != 0.0)
            continue;
        surface.Clear();
        CGraphInfo ginfo;
        box.Draw(view, ginfo, 1.0);
        EXPECT_EQ(surface.Count(QStringLiteral("TextOut")), 1) << stored;
        const QStringList fonts = surface.Lines({QStringLiteral("CreateFont")});
        ASSERT_EQ(fonts.size(), 1) << stored;
        // The face, the height, then the escapement.
        const QStringList fields = fonts[0].split(QLatin1Char(' '));
        // Splitting at blanks works because this face name has none: field 2 is the face, 3 the
        // height and 4 the escapement. A name with a blank in it, such as the default face, would
        // shift them.
        ASSERT_GE(fields.size(), 5) << fonts[0].toStdString();
        EXPECT_EQ(fields[2], QStringLiteral("\"IPAGothic\"")) << fonts[0].toStdString();
        EXPECT_EQ(fields[4], QStringLiteral("0")) << fonts[0].toStdString();
    }
}
