/*
 * Checks the free text CFigText: its box, pitch, handle, record, conversion for older formats and
 * drawn cells. The text is centred on its origin, and expected sizes follow from character count,
 * font size and pitch. Once anchored to a date, it takes its x from the frame's calcSpecifyX, and
 * the stored OrgX may be out of date until Draw rewrites it. Copy and damage tests compare saved
 * bytes. The sheet tests depend on factory and converter hooks that their fixture sets and clears.
 */
#include "ElementRecords.h"
#include "ElementTestView.h"

#include "RecordedMessageBoxes.h"
#include "TestBytes.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/Values.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/FigureFactory.h"
#include "document/SheetListConverters.h"
#include "document/elements/CFigText.h"
#include "document/annotations/DataConvertor_.h"
#include "document/geometry/CRectangleHandle.h"

#include <gtest/gtest.h>

using ElementRecords::Saved;

namespace {

// A new free text at the current version: "新しい文字列" at the origin, the
// Mincho face 5 mm horizontal, not anchored, NoDate, no second string.
const char* const DefaultRecordHex = "06 00 90 56 82 B5 82 A2 95 B6 8E 9A 97 F1"
                                     "00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00"
                                     "00 00 00 00 00 00 00 00"
                                     "06 00 82 6C 82 72 20 82 6F 96 BE 92 A9  00 00 00 00 00 00 14 40  00 00 01 00"
                                     "00 00  00 00 00 00 34 10 24 C1"
                                     "00 00";

// "ＡＢ" at (12.5, -3.25), pitch 0.5, colour 3, thickness 1, style 2, in
// IPAGothic 4 mm of colour 5, vertical; then the anchor (True, 45000.5) and the
// second string "C", each from its version on.
const char* const TextHex = "02 00 82 60 82 61"
                            "00 00 00 00 00 00 29 40  00 00 00 00 00 00 0A C0  00 00 00 00 00 00 E0 3F"
                            "03 00 01 00 02 00 00 00"
                            "09 00 49 50 41 47 6F 74 68 69 63  00 00 00 00 00 00 10 40  05 00 00 00";
// The flag takes two bytes, all ones for True, and the date follows as an 8-byte double.
const char* const AnchorHex = "FF FF  00 00 00 00 10 F9 E5 40";
// A string starts with a two-byte count of characters, not of bytes: 1 here for the single byte
// 43, whereas the two full-width letters of TextHex have the count 2 and take 4 bytes.
const char* const SecondStringHex = "01 00 43";

// Gives each stored field a value unlike its default, so that a field skipped or swapped on its
// way through a record shows up.
void FillSample(CFigText& text)
{
    text.SetStr(QString::fromUtf16(u"ＡＢ"));
    text.SetOrgX(12.5);
    text.SetOrgY(-3.25);
    text.SetPitch(0.5);
    text.SetThick(1);
    text.SetStyle(2);
    text.Font() = CFontParam{QStringLiteral("IPAGothic"), 4.0, 5, 0};
    // The base class setter is named outright because CFigText::SetColor would also overwrite the
    // font's colour 5. With 3 and 5 kept apart, the record test can tell the two fields from each
    // other.
    text.CFigure::SetColor(3);
    text.SetSpecifyDate(true);
    text.Setmdate(45000.5);
    text.SetStr2(QStringLiteral("C"));
}

// A frame whose plot runs from x 50 to 350 over 2023-01-01 to 2024-01-01.
CGraphInfo YearFrame()
{
    CGraphInfo frame;
    frame.DateStart = 44927.0;
    frame.DateEnd = 45292.0;
    return frame;
}

} // namespace

TEST(CFigText, DefaultsAndTheBoxOfTheFirstString)
{
    CFigText text;
    EXPECT_EQ(text.str(), QString::fromUtf16(u"新しい文字列"));
    EXPECT_EQ(text.Font().Size, 5.0);
    EXPECT_EQ(text.Font().name, QString::fromUtf16(u"ＭＳ Ｐ明朝"));
    EXPECT_EQ(text.Font().Direction, 1);
    EXPECT_EQ(text.mdate(), NoDate);
    EXPECT_FALSE(text.SpecifyDate());
    EXPECT_EQ(text.FigType(), 151);

    struct Case {
        const char16_t* str;
        const char16_t* str2;
        int16_t direction;
        double left, bottom, width, height;
    };
    // Size 2, pitch 1, origin (10, 20); the second string never counts.
    const Case cases[] = {
        {u"ABC", u"", 1, 6.0, 19.0, 8.0, 2.0},
        {u"ABC", u"WXYZW", 1, 6.0, 19.0, 8.0, 2.0},
        {u"ABC", u"", 0, 9.0, 16.0, 2.0, 8.0},
        {u"A", u"", 1, 9.0, 19.0, 2.0, 2.0},
        {u"", u"XY", 1, 10.0, 20.0, 0.0, 0.0},
        {u"", u"", 0, 10.0, 20.0, 0.0, 0.0},
    };
    // "ABC" across is 3 x 2 + 2 x 1 = 8 wide and 2 high around (10, 20), so left is 10 - 4 = 6 and
    // bottom 20 - 1 = 19. Direction 0 swaps the two measures. One character has no gap, so the
    // pitch does not count, and an empty first string gives a box of no size on the origin even
    // when the second has text.
    for (const Case& c : cases) {
        CFigText t;
        t.SetStr(QString::fromUtf16(c.str));
        t.SetStr2(QString::fromUtf16(c.str2));
        t.Font().Size = 2.0;
        t.Font().Direction = c.direction;
        t.SetPitch(1.0);
        t.SetOrgX(10.0);
        t.SetOrgY(20.0);
        SCOPED_TRACE(t.str().toStdString() + " direction " + std::to_string(c.direction));
        EXPECT_DOUBLE_EQ(t.Left(), c.left);
        EXPECT_DOUBLE_EQ(t.Bottom(), c.bottom);
        EXPECT_DOUBLE_EQ(t.Width(), c.width);
        EXPECT_DOUBLE_EQ(t.Height(), c.height);
        EXPECT_DOUBLE_EQ(t.Right(), c.left + c.width);
        EXPECT_DOUBLE_EQ(t.Top(), c.bottom + c.height);

        // Setting the box's left and bottom edges moves the text back where it was.
        t.SetLeft(c.left - 3.0);
        t.SetBottom(c.bottom + 4.0);
        // The edges were shifted by -3 and +4, and the origin goes with them from (10, 20) to (7,
        // 24). The empty text with its zero box moves in the same way.
        EXPECT_DOUBLE_EQ(t.OrgX(), 7.0);
        EXPECT_DOUBLE_EQ(t.OrgY(), 24.0);
    }
}

TEST(CFigText, WidthAndHeightSetThePitchAlongTheWritingOnly)
{
    struct Case {
        const char16_t* str;
        int16_t direction;
        bool setWidth;
        double pitch;
    };
    // Size 2, pitch 1 at the start; the value set is 12.
    const Case cases[] = {
        {u"ABC", 1, true, 3.0},  {u"ABC", 1, false, 1.0}, {u"ABC", 0, false, 3.0},
        {u"ABC", 0, true, 1.0},  {u"A", 1, true, 1.0},    {u"A", 0, false, 1.0},
        {u"AB", 2, true, 1.0}, // only direction 1 counts as horizontal here
    };
    // The pitch is what the characters leave over, shared among the gaps: (12 - 3 x 2) / 2 = 3. A
    // single character has no gap to divide by and keeps its pitch of 1, as does a text whose size
    // is set across the writing. In direction 2 SetWidth leaves the pitch alone, where horizontal
    // writing would get (12 - 4) / 1 = 8.
    for (const Case& c : cases) {
        CFigText t;
        t.SetStr(QString::fromUtf16(c.str));
        t.Font().Size = 2.0;
        t.Font().Direction = c.direction;
        t.SetPitch(1.0);
        if (c.setWidth)
            t.SetWidth(12.0);
        else
            t.SetHeight(12.0);
        EXPECT_DOUBLE_EQ(t.Pitch(), c.pitch) << QString::fromUtf16(c.str).toStdString() << " " << c.direction;
    }
}

TEST(CFigText, ColourAlsoColoursTheFontAndCopyIsDeep)
{
    CFigText text;
    FillSample(text);
    // FillSample left 3 on the figure and 5 on the font, so finding 7 in both shows that this one
    // call writes both.
    text.SetColor(7);
    EXPECT_EQ(text.Color(), 7);
    EXPECT_EQ(text.Font().Color, 7);

    auto copied = text.Copy();
    auto& copy = static_cast<CFigText&>(*copied);
    // Comparing records covers the anchor and the second string as well, since 7.01.000 stores
    // them. Unlike CFigText2, this text takes its date along into a copy.
    EXPECT_EQ(Saved(copy, QStringLiteral("7.01.000")), Saved(text, QStringLiteral("7.01.000")));
    copy.Font().Size = 9.0;
    EXPECT_EQ(text.Font().Size, 4.0);

    // The recorder has to be in place before ShowProperty opens its message.
    RecordedMessageBoxes boxes;
    EXPECT_FALSE(text.ShowProperty());
    EXPECT_EQ(boxes.Texts(), QStringList(QString::fromUtf16(u"この図形に対するプロパティはありません")));
    EXPECT_EQ(boxes.boxes.at(0).title, QString::fromUtf16(u"図形のプロパティ"));
    // The copy's font size is 9 by now, so the bytes differ; the lengths still agree because a
    // changed double takes the same 8 bytes.
    EXPECT_EQ(Saved(copy, QStringLiteral("7.01.000")).size(), Saved(text, QStringLiteral("7.01.000")).size());
}

TEST(CFigText, HandleSpansTheLongerStringAndMovesTheOrigin)
{
    const CGraphInfo frame = YearFrame();
    CFigText text;
    text.SetStr(QStringLiteral("AB"));
    text.SetStr2(QStringLiteral("WXYZ"));
    text.Font().Size = 2.0;
    text.SetPitch(0.5);
    text.SetOrgX(10.0);
    text.SetOrgY(20.0);
    // Handles and control points are numbered from 1, and the one of each stands for the origin.
    EXPECT_EQ(text.HandleCount(), 1);
    EXPECT_EQ(text.ControlPointCount(), 1);
    EXPECT_EQ(text.HandleType(1), HandleKindRectangle);

    for (const int16_t direction : {int16_t(1), int16_t(0)}) {
        text.Font().Direction = direction;
        const auto handle = text.Handle(1, frame);
        ASSERT_EQ(handle->HandleType(), HandleKindRectangle);
        const auto& rectangle = static_cast<const CRectangleHandle&>(*handle);
        EXPECT_EQ(rectangle.Center, Vector({10.0, 20.0}));
        EXPECT_EQ(rectangle.Angle(), 0.0);
        // The handle takes the longer string, "WXYZ": 4 x 2 + 3 x 0.5 = 9.5 along the writing and
        // 2 across it. Width and Height of the text itself count the first string alone, so the
        // handle can be larger than the box.
        EXPECT_DOUBLE_EQ(direction == 1 ? rectangle.Width() : rectangle.Height(), 9.5);
        EXPECT_DOUBLE_EQ(direction == 1 ? rectangle.Height() : rectangle.Width(), 2.0);
        EXPECT_EQ(handle->HandledPointIndex(), 1);
        // The handle points back at this very text, so the text has to outlive it. The cast gives
        // the address of the interface part, which is what Figure returns.
        EXPECT_EQ(handle->Figure(), static_cast<IControlPoint*>(&text));
    }
    text.Font().Direction = 1;
    // Half of 9.5 is 4.75, so the handle ends at x 14.75: 14 hits and 15 misses.
    EXPECT_TRUE(text.Handle(1, frame)->IsHit({14.0, 20.5}, {1.0, 1.0}));
    EXPECT_FALSE(text.Handle(1, frame)->IsHit({15.0, 20.5}, {1.0, 1.0}));

    text.MoveControlPoint(1, 30.0, 40.0, ControlPointMoveType::Drag, frame);
    EXPECT_EQ(text.ControlPoint(1), Vector({30.0, 40.0}));
}

TEST(CFigText, AnchoredTextFollowsItsDateAndIsDraggedUpAndDownOnly)
{
    CGraphInfo frame = YearFrame();
    CFigText text;
    text.SetSpecifyDate(true);
    text.Setmdate(45100.0);
    // An x that has nothing to do with the date, so that the handle's centre can match only if it
    // is worked out from the anchor and not read from OrgX.
    text.SetOrgX(5.0);
    const double x = frame.calcSpecifyX(45100.0);
    EXPECT_EQ(static_cast<const CRectangleHandle&>(*text.Handle(1, frame)).Center.X, x);

    // The date fixes the horizontal place: the x of 99 is ignored and the y of 12 is taken.
    text.MoveControlPoint(1, 99.0, 12.0, ControlPointMoveType::Restore, frame);
    EXPECT_EQ(text.OrgX(), 5.0);
    EXPECT_EQ(text.OrgY(), 12.0);

    // Move shifts it only until the next draw puts it back on its date.
    text.Move(3.0, 1.0);
    EXPECT_EQ(text.OrgX(), 8.0);
    EXPECT_EQ(text.OrgY(), 13.0);
    CViewInfo view;
    // Drawing changes the figure: it writes the date's x back into OrgX, while y keeps the 13 that
    // Move gave it.
    text.Draw(view, frame, 1.0);
    EXPECT_EQ(text.OrgX(), x);
    EXPECT_EQ(text.OrgY(), 13.0);
}

TEST(CFigText, RecordAtEachVersionGate)
{
    CFigText text;
    FillSample(text);
    struct Case {
        const char* version;
        bool anchor, second;
    };
    // The cases stand on both sides of each gate: the anchor is absent at 6.90.005 and present at
    // 6.90.006, the second string absent at 6.90.021 and present at 7.00.001.
    const Case cases[] = {
        {"1.12.000", false, false}, {"6.00.001", false, false}, {"6.90.005", false, false},
        {"6.90.006", true, false},  {"6.90.021", true, false},  {"7.00.001", true, true},
        {"7.01.000", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const QString version = QLatin1String(c.version);
        // Newer versions append to the older record and change nothing in front of it, so the
        // expected bytes grow piece by piece, the anchor before the second string.
        QByteArray expected = TestBytes::FromHex(TextHex);
        if (c.anchor)
            expected += TestBytes::FromHex(AnchorHex);
        if (c.second)
            expected += TestBytes::FromHex(SecondStringHex);
        for (const int16_t mode : {int16_t(0), int16_t(1)}) {
            const QByteArray bytes = Saved(text, version, mode);
            EXPECT_EQ(TestBytes::ToHex(bytes), TestBytes::ToHex(expected));

            BinaryReader in(bytes);
            CFigText read;
            read.FileLoad(in, mode, 2, version);
            EXPECT_TRUE(in.AtEnd());
            EXPECT_EQ(read.str(), text.str());
            EXPECT_EQ(read.OrgX(), 12.5);
            EXPECT_EQ(read.Font(), text.Font());
            EXPECT_EQ(read.Color(), 3);
            EXPECT_EQ(read.Thick(), 1);
            EXPECT_EQ(read.Style(), 2);
            // What the version does not store must keep the values of a new text: not anchored,
            // NoDate and an empty second string.
            EXPECT_EQ(read.SpecifyDate(), c.anchor);
            EXPECT_EQ(read.mdate(), c.anchor ? 45000.5 : NoDate);
            EXPECT_EQ(read.str2(), c.second ? QStringLiteral("C") : QString());
            EXPECT_EQ(Saved(read, version, mode), bytes);
        }
    }

    const QByteArray fresh = Saved(CFigText(), QStringLiteral("7.01.000"));
    // 14 bytes of string, 24 for origin and pitch, 8 for the colour group, 25 of font, 10 of
    // anchor and 2 for the empty second string make 83. The font name takes 2 + 11 bytes because
    // the blank among its six characters is a single byte.
    EXPECT_EQ(fresh.size(), 83);
    EXPECT_EQ(TestBytes::ToHex(fresh), TestBytes::ToHex(TestBytes::FromHex(DefaultRecordHex)));
}

TEST(CFigText, DamagedRecordIsAnErrorAndChangesNothing)
{
    CFigText sample;
    FillSample(sample);
    // The sample holds both the anchor and the second string, so damage can strike the late parts
    // too. After an error the text must still save the same bytes as a new one, which covers the
    // stored fields in one comparison.
    const QByteArray valid = Saved(sample, QStringLiteral("7.01.000"));
    const QByteArray before = Saved(CFigText(), QStringLiteral("7.01.000"));
    TestBytes::ForEachDamagedCopy(valid, 300, [&](const QByteArray& bytes) {
        CFigText text;
        BinaryReader in(bytes);
        try {
            text.FileLoad(in, 0, 2, QStringLiteral("7.01.000"));
        } catch (const DataFileError&) {
            EXPECT_EQ(Saved(text, QStringLiteral("7.01.000")), before);
        }
    });
}

// Saved in a sheet for an older format and read back, as the figure factory
// and the converter are entered at start-up.
class CFigTextSheetTest : public ::testing::Test {
protected:
    // Reading a sheet creates its texts through the factory, and saving for an older format
    // reaches the converter through a function pointer. Both are shared by the whole process, so
    // TearDown takes them out again and other tests do not come to depend on them.
    void SetUp() override
    {
        FigureFactory::Register(CFigText::TypeCode, [] { return std::make_unique<CFigText>(); });
        SheetListConverters::CFigTextToDownConvertNotSpecifyDate = DataConvertor_::CFigTextToDownConvertNotSpecifyDate;
    }
    void TearDown() override
    {
        FigureFactory::Unregister(CFigText::TypeCode);
        SheetListConverters::CFigTextToDownConvertNotSpecifyDate = nullptr;
    }

    // The sheet's only text, after a save for the version and a read.
    std::unique_ptr<CFigText> RoundTrip(const CFigText& text, const QString& version)
    {
        CDrawInfo sheet;
        sheet.Caption = QStringLiteral("sheet");
        // The converter needs the sheet's dates to turn an anchor into an x. They are the same as
        // in YearFrame, which supplies the expected value.
        sheet.GraphInfo().DateStart = 44927.0;
        sheet.GraphInfo().DateEnd = 45292.0;
        // The list owns its figures, so it gets a copy and the caller keeps its own text.
        sheet.LstText.Add(text.Copy());
        BinaryWriter out;
        sheet.FileSave(out, 0, version);
        CDrawInfo read;
        BinaryReader in(out.Data());
        read.FileLoad(in, 0, version, QString());
        EXPECT_TRUE(in.AtEnd());
        EXPECT_EQ(read.LstText.count(), 1);
        // The sheet's own list keeps its anchored text.
        EXPECT_TRUE(static_cast<CFigText&>(*sheet.LstText.Item(1)).SpecifyDate() == text.SpecifyDate());
        // Items are numbered from 1. Remove hands over ownership, so the text outlives the local
        // sheet; the pointer is released and wrapped again just to change its type.
        return std::unique_ptr<CFigText>(static_cast<CFigText*>(read.LstText.Remove(1).release()));
    }
};

TEST_F(CFigTextSheetTest, OlderFormatsKeepTheTextWhereItWasDrawn)
{
    CFigText text;
    FillSample(text);
    text.SetOrgX(1.0); // stale: the date decides
    const double x = YearFrame().calcSpecifyX(45000.5);

    // This format cannot hold an anchor, so the date's x replaces the stale 1.0 and the text
    // becomes an ordinary one at the place where it was drawn.
    const auto old = RoundTrip(text, QStringLiteral("6.00.001"));
    EXPECT_FALSE(old->SpecifyDate());
    EXPECT_EQ(old->OrgX(), x);
    EXPECT_EQ(old->mdate(), NoDate);
    EXPECT_TRUE(old->str2().isEmpty());

    // This format holds the anchor but not the second string, so the text stays anchored and loses
    // just the "C".
    const auto anchored = RoundTrip(text, QStringLiteral("6.90.006"));
    EXPECT_TRUE(anchored->SpecifyDate());
    EXPECT_EQ(anchored->mdate(), 45000.5);
    EXPECT_TRUE(anchored->str2().isEmpty());

    const auto current = RoundTrip(text, QStringLiteral("7.01.000"));
    EXPECT_EQ(current->str2(), QStringLiteral("C"));
    // Neither saving nor reading refreshes the stale x of an anchored text; that is left to the
    // next Draw.
    EXPECT_EQ(current->OrgX(), 1.0);
}

class CFigTextDraw : public ElementTestView {
protected:
    // Each character cell drawn: its text and centre in paper millimetres.
    struct Cell {
        QString text;
        double x, y;
    };
    // Turns each recorded cell rectangle into its centre. Opposite edges are added and divided by
    // 20: by 2 for the middle and by 10 from pixels to millimetres. y changes sign because pixels
    // grow downwards. Edges 350 375 400 425 give (37.5, -40).
    std::vector<Cell> Cells() const
    {
        std::vector<Cell> cells;
        for (const SurfaceCall& call : surface.Calls()) {
            if (call.name != QLatin1String("DrawTextInCell"))
                continue;
            // The text is recorded in quotes; pixels are tenths of a millimetre.
            const QString character = call.text.mid(1, call.text.size() - 2);
            cells.push_back({character, (call.args[0] + call.args[2]) / 20.0, -(call.args[1] + call.args[3]) / 20.0});
        }
        return cells;
    }
    CGraphInfo frame = YearFrame();
};

TEST_F(CFigTextDraw, OneOrTwoStringsAroundTheOrigin)
{
    struct Case {
        const char16_t* str;
        const char16_t* str2;
        int16_t direction;
        std::vector<Cell> cells;
    };
    // Origin (50, -50), cells of 4 mm, no pitch.
    const Case cases[] = {
        {u"AB", u"", 1, {{QString::fromUtf16(u"Ａ"), 48, -50}, {QString::fromUtf16(u"Ｂ"), 52, -50}}},
        {u"AB", u"", 0, {{QString::fromUtf16(u"Ａ"), 50, -48}, {QString::fromUtf16(u"Ｂ"), 50, -52}}},
        {u"A", u"B", 1, {{QString::fromUtf16(u"Ａ"), 50, -48}, {QString::fromUtf16(u"Ｂ"), 50, -52}}},
        {u"A", u"B", 0, {{QString::fromUtf16(u"Ａ"), 48, -50}, {QString::fromUtf16(u"Ｂ"), 52, -50}}},
        {u"", u"B", 1, {{QString::fromUtf16(u"Ｂ"), 50, -52}}},
    };
    // Half-width letters are drawn as full-width ones. Two cells of 4 mm fill 8 mm around the
    // origin, so their centres lie 2 mm to either side, at 48 and 52. A second string makes a
    // second line, below for direction 1 and to the right for direction 0, and both lines sit half
    // a cell off the origin. An empty first string still keeps its line, so "B" stays at -52.
    for (const Case& c : cases) {
        CFigText text;
        text.SetStr(QString::fromUtf16(c.str));
        text.SetStr2(QString::fromUtf16(c.str2));
        text.Font().name = QStringLiteral("IPAGothic");
        text.Font().Size = 4.0;
        text.Font().Direction = c.direction;
        text.SetOrgX(50.0);
        text.SetOrgY(-50.0);
        // The surface gathers calls until it is cleared, so each case starts with an empty log.
        surface.Clear();
        text.Draw(view, frame, 1.0);
        const std::vector<Cell> cells = Cells();
        SCOPED_TRACE(QString::fromUtf16(c.str).toStdString() + "/" + QString::fromUtf16(c.str2).toStdString() + " "
                     + std::to_string(c.direction));
        // ASSERT stops here on a wrong count, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(cells.size(), c.cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].text, c.cells[i].text);
            // A pixel is 0.1 mm, so 0.11 allows a centre to be off by one pixel of rounding.
            EXPECT_NEAR(cells[i].x, c.cells[i].x, 0.11);
            EXPECT_NEAR(cells[i].y, c.cells[i].y, 0.11);
        }
    }
}
