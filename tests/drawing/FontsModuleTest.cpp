#include "drawing/FontsModule.h"

#include "RecordingCadControl.h"
#include "drawing/CViewInfo.h"
#include "drawing/IRotatedTextBox.h"
#include "drawing/PaperModule.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "drawing/ZColor_.h"
#include "platform/RecordingSurface.h"

#include <QComboBox>
#include <QRect>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct RecordedBox : IRotatedTextBox {
    double angle = 0.0;
    double width = -1.0;
    double height = -1.0;
    double Angle() const override { return angle; }
    void SetTextWidth(double w) override { width = w; }
    void SetTextHeight(double h) override { height = h; }
};

QString U(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// The box of the points that lines of the surface visit.
QRect StrokeBox(const RecordingSurface& surface)
{
    QRect box;
    for (const SurfaceCall& call : surface.Calls()) {
        if (call.name == QLatin1String("MoveTo") || call.name == QLatin1String("LineTo")) {
            const QRect p(int(call.args[0]), int(call.args[1]), 1, 1);
            box = box.isNull() ? p : box.united(p);
        }
    }
    return box;
}

} // namespace

// A view over a recording surface at rate 1 with its top-left corner on the
// paper origin. On printer kinds device units are picture units (0.1 mm, y up);
// on the screen kinds the window has 10 pixels per millimetre, so device x is
// the picture u and device y is -v.
class FontsModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PaperModule::ScreenPixelsPerMm = 10.0;
        view.SetHdc(&surface);
        SetKind(10);
        view.Left = 0.0;
        view.Top = 0.0;
        view.Zoom = 1.0;
        TolvaOCXModule::ResetCadPen();
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        ASSERT_TRUE(FontsModule::OpenStrokeFont());
        BuildTestList();
    }

    void TearDown() override
    {
        FontsModule::CloseStrokeFont();
        CadControl = nullptr;
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = 0.0;
        PaperModule::DeviceFactorY = 0.0;
    }

    void SetKind(int16_t kind)
    {
        view.SetMode(kind);
        PaperModule::SetDeviceFactors(kind);
    }

    static void BuildTestList()
    {
        const FontsModule::FontFamily families[] = {
            {U(u"ＭＳ Ｐ明朝"), 128, 4},
            {QStringLiteral("IPAGothic"), 128, 4},
            {QStringLiteral("Fixed"), 0, 1},
            {QStringLiteral("IPAPGothic"), 128, 4},
        };
        FontsModule::BuildFontList(families);
    }

    QStringList Calls(const QStringList& names) const { return surface.Lines(names); }

    RecordingSurface surface{400, 300};
    CViewInfo view;
};

TEST_F(FontsModuleTest, ListOrderWithAndWithoutTheStrokeFont)
{
    EXPECT_EQ(FontsModule::FontCount(), 4);
    EXPECT_EQ(FontsModule::FontFace(0), U(u"Tervix ｵﾘｼﾞﾅﾙ"));
    EXPECT_EQ(FontsModule::FontFace(1), U(u"ＭＳ Ｐ明朝"));
    EXPECT_EQ(FontsModule::FontCharset(1), 128);
    EXPECT_EQ(FontsModule::FontFace(3), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(FontsModule::FontFace(4), U(u"なし"));
    EXPECT_EQ(FontsModule::FontIndexOf(QStringLiteral("IPAGothic")), 2);
    // Exact and case-sensitive; non-TrueType families are left out.
    EXPECT_EQ(FontsModule::FontIndexOf(QStringLiteral("ipagothic")), -1);
    EXPECT_EQ(FontsModule::FontIndexOf(QStringLiteral("Fixed")), -1);

    FontsModule::CloseStrokeFont();
    EXPECT_FALSE(FontsModule::StrokeFontOpen());
    BuildTestList();
    EXPECT_EQ(FontsModule::FontCount(), 3);
    EXPECT_EQ(FontsModule::FontFace(0), U(u"ＭＳ Ｐ明朝"));
    EXPECT_EQ(FontsModule::FontFace(3), U(u"なし"));
    EXPECT_EQ(FontsModule::FontIndexOf(U(u"Tervix ｵﾘｼﾞﾅﾙ")), -1);
}

TEST_F(FontsModuleTest, ListHoldsAtMostOneThousandEntries)
{
    std::vector<FontsModule::FontFamily> many;
    for (int i = 0; i < 1200; ++i)
        many.push_back({QStringLiteral("F%1").arg(i), 0, 4});
    for (const bool strokeOpen : {true, false}) {
        if (!strokeOpen)
            FontsModule::CloseStrokeFont();
        FontsModule::BuildFontList(many);
        EXPECT_EQ(FontsModule::FontCount(), 999);
        EXPECT_EQ(FontsModule::FontFace(999), U(u"なし"));
        EXPECT_EQ(FontsModule::FontFace(998), strokeOpen ? QStringLiteral("F997") : QStringLiteral("F998"));
        EXPECT_TRUE(FontsModule::FontFace(1000).isEmpty());
    }
}

// The installed list offers the Windows Japanese faces that stored sheets name,
// so that their texts keep an outline face.
TEST_F(FontsModuleTest, InstalledListOffersTheStoredJapaneseFaces)
{
    FontsModule::BuildFontList();
    EXPECT_EQ(FontsModule::FontIndexOf(U(u"ＭＳ Ｐ明朝")), 1);
    EXPECT_GT(FontsModule::FontIndexOf(QStringLiteral("IPAGothic")), 1);
    EXPECT_EQ(FontsModule::FontFace(FontsModule::FontCount()), U(u"なし"));

    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    QString face;
    FontsModule::FillFontCombo(combo, face);
    EXPECT_EQ(combo.count(), FontsModule::FontCount() + 1);
    EXPECT_EQ(face, U(u"ＭＳ Ｐ明朝"));
    EXPECT_EQ(combo.currentIndex(), 1);
    face = QStringLiteral("Not Installed");
    FontsModule::FillFontCombo(combo, face);
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(FontsModuleTest, FontHeightsOnEachTarget)
{
    struct Case {
        int16_t kind;
        double pixelsPerMm;
        double rate;
        double size;
        int32_t height;
    };
    const Case cases[] = {
        {10, 10.0, 1.0, 3.0, -30},  // printer, 0.1 mm
        {11, 10.0, 1.0, 3.0, -30},
        {0, 4.0, 2.0, 3.0, -6},     // screen pixels
        {0, 4.0, 1.0, 0.1, -1},     // never 0
        {100, 10.0, 0.5, 3.0, -60}, // clipboard picture, 0.1 mm
        {50, 10.0, 1.0, 2.5, -25},
    };
    for (const Case& c : cases) {
        PaperModule::ScreenPixelsPerMm = c.pixelsPerMm;
        SetKind(c.kind);
        surface.Clear();
        FontsModule::SelectTextFont(view, QStringLiteral("IPAGothic"), c.size, 3, c.rate);
        EXPECT_EQ(view.curFontMode, 0);
        EXPECT_EQ(Calls({QStringLiteral("CreateFont"), QStringLiteral("SetTextColor")}),
                  QStringList({QStringLiteral("CreateFont font \"IPAGothic\" %1 0 0").arg(c.height),
                               QStringLiteral("SetTextColor 0x%1")
                                   .arg(uint32_t(ZColor_::Instance().ToRGB(3)), 6, 16, QLatin1Char('0'))}))
            << "kind " << c.kind;
    }
}

TEST_F(FontsModuleTest, FontModeOfEachFace)
{
    struct Case {
        bool strokeOpen;
        const char16_t* face;
        int16_t mode;
        const char16_t* createdFace;  // outline face created, or none
    };
    const Case cases[] = {
        {true, u"Tervix ｵﾘｼﾞﾅﾙ", 1, nullptr},
        {true, u"Unknown Face", 1, nullptr},
        {true, u"IPAPGothic", 0, u"IPAPGothic"},
        {true, u"なし", 2, nullptr},
        // Without the stroke font a stored stroke-font face is drawn in the pass default face.
        {false, u"Tervix ｵﾘｼﾞﾅﾙ", 0, u"ＭＳ Ｐ明朝"},
        {false, u"Unknown Face", 0, u"ＭＳ Ｐ明朝"},
        {false, u"IPAGothic", 0, u"IPAGothic"},
        {false, u"なし", 2, nullptr},
    };
    for (const Case& c : cases) {
        if (!c.strokeOpen && FontsModule::StrokeFontOpen()) {
            FontsModule::CloseStrokeFont();
            BuildTestList();
        }
        surface.Clear();
        view.curFontMode = -1;
        view.curFontColor = 0;
        FontsModule::SelectTextFont(view, U(c.face), 3.0, 5, 1.0);
        SCOPED_TRACE(U(c.face).toStdString());
        EXPECT_EQ(view.curFontMode, c.mode);
        EXPECT_EQ(view.curFontColor, c.mode == 1 ? 5 : 0);
        const QStringList created = Calls({QStringLiteral("CreateFont")});
        if (c.createdFace == nullptr)
            EXPECT_TRUE(created.isEmpty());
        else
            EXPECT_EQ(created, QStringList(QStringLiteral("CreateFont font \"%1\" -30 0 0").arg(U(c.createdFace))));
    }
}

// Sizes and rates from records that cannot be laid out draw no text, on the CAD
// target too.
TEST_F(FontsModuleTest, UnusableSizesDrawNothing)
{
    struct Case {
        double size;
        double rate;
    };
    const Case cases[] = {{0.0, 1.0}, {-3.0, 1.0}, {NaN, 1.0}, {INFINITY, 1.0}, {3.0, 0.0}, {3.0, NaN}};
    RecordingCadControl cad;
    for (const int16_t kind : {int16_t(10), int16_t(0), int16_t(50)}) {
        SetKind(kind);
        CadControl = kind == 50 ? &cad : nullptr;
        for (const Case& c : cases) {
            for (const char16_t* face : {u"IPAGothic", u"Tervix ｵﾘｼﾞﾅﾙ"}) {
                surface.Clear();
                FontsModule::SelectTextFont(view, U(face), c.size, 0, c.rate);
                EXPECT_EQ(view.curFontMode, 2);
                int32_t height = 7;
                FontsModule::SelectRotatedFont(view, U(face), c.size, 0, c.rate, 30.0, height);
                EXPECT_EQ(view.curFontMode, 2);
                EXPECT_EQ(height, 7);
                FontsModule::DrawFullWidthText(view, c.rate, 10, -10, 0, c.size, 1, QStringLiteral("AB"));
                FontsModule::DrawHalfWidthText(view, c.rate, 10, -10, 1, c.size, 0, QStringLiteral("12"));
                EXPECT_EQ(surface.Count(QStringLiteral("CreateFont")), 0);
                EXPECT_EQ(surface.Count(QStringLiteral("DrawTextInCell")), 0);
                EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 0);
            }
        }
    }
    EXPECT_FALSE(cad.Log().join(QLatin1Char('\n')).contains(QLatin1String("CreateText")));

    // A good font with bad numbers in the call draws nothing either.
    SetKind(10);
    CadControl = nullptr;
    FontsModule::SelectTextFont(view, QStringLiteral("IPAGothic"), 3.0, 0, 1.0);
    surface.Clear();
    FontsModule::DrawFullWidthText(view, 1.0, NaN, 0, 0, 3.0, 1, QStringLiteral("AB"));
    FontsModule::DrawFullWidthText(view, 1.0, 0, 0, NaN, 3.0, 1, QStringLiteral("AB"));
    FontsModule::DrawFullWidthText(view, 0.0, 0, 0, 0, 3.0, 1, QStringLiteral("AB"));
    FontsModule::DrawFullWidthText(view, 1.0, 0, 0, 0, 3.0, 1, QString());
    EXPECT_TRUE(surface.Calls().empty());
}

// A pass selects its default font first and at its end selects the saved font
// back, deleting the last text font; each text font deletes the one it replaces.
TEST_F(FontsModuleTest, PassBracketLeavesNoFontBehind)
{
    const DrawSurface::Handle saved = FontsModule::SelectFontObject(view, -1, false);
    EXPECT_NE(saved, 0);
    FontsModule::SelectTextFont(view, QStringLiteral("IPAGothic"), 3.0, 0, 1.0);
    FontsModule::SelectTextFont(view, QStringLiteral("IPAPGothic"), 2.0, 0, 1.0);
    EXPECT_EQ(FontsModule::SelectFontObject(view, saved, true), -1);
    EXPECT_EQ(Calls({QStringLiteral("CreateFont"), QStringLiteral("SelectFont"), QStringLiteral("DeleteObject")}),
              QStringList({
                  QStringLiteral("CreateFont font \"ＭＳ Ｐ明朝\" -5 0 0"),
                  QStringLiteral("SelectFont font \"ＭＳ Ｐ明朝\" -5 0 0"),
                  QStringLiteral("CreateFont font \"IPAGothic\" -30 0 0"),
                  QStringLiteral("SelectFont font \"IPAGothic\" -30 0 0"),
                  QStringLiteral("DeleteObject font \"ＭＳ Ｐ明朝\" -5 0 0"),
                  QStringLiteral("CreateFont font \"IPAPGothic\" -20 0 0"),
                  QStringLiteral("SelectFont font \"IPAPGothic\" -20 0 0"),
                  QStringLiteral("DeleteObject font \"IPAGothic\" -30 0 0"),
                  QStringLiteral("SelectFont other"),
                  QStringLiteral("DeleteObject font \"IPAPGothic\" -20 0 0"),
              }));
    EXPECT_EQ(FontsModule::SelectFontObject(view, FontsModule::SelectFontObject(view, -1, false), true), -1);
}

// Cells in picture units, rounded halves to even: "AB" of size 5 mm with a pitch
// of 1 mm centred on the view's corner, then the other layouts.
TEST_F(FontsModuleTest, OutlineCellsOfFullAndHalfWidthTexts)
{
    struct Case {
        int16_t kind;
        double left, top, rate;
        bool fullWidth;
        int16_t direction;
        double pitch;
        const char16_t* text;
        QStringList cells;
    };
    const auto cell = [](int l, int t, int r, int b, const char16_t* c) {
        return QStringLiteral("DrawTextInCell %1 %2 %3 %4 \"%5\"").arg(l).arg(t).arg(r).arg(b).arg(U(c));
    };
    const Case cases[] = {
        {10, 0, 0, 1, true, 1, 1.0, u"AB", {cell(-55, 25, -5, -25, u"Ａ"), cell(5, 25, 55, -25, u"Ｂ")}},
        // The same on the screen, y down.
        {0, 0, 0, 1, true, 1, 1.0, u"AB", {cell(-55, -25, -5, 25, u"Ａ"), cell(5, -25, 55, 25, u"Ｂ")}},
        // Any direction but 0 writes across.
        {10, 0, 0, 1, true, 7, 1.0, u"AB", {cell(-55, 25, -5, -25, u"Ａ"), cell(5, 25, 55, -25, u"Ｂ")}},
        {10, 0, 0, 1, true, 0, 1.0, u"地す", {cell(-25, 55, 25, 5, u"地"), cell(-25, -5, 25, -55, u"す")}},
        {10, 0, 0, 1, false, 1, 1.0, u"12", {cell(-30, 25, -5, -25, u"1"), cell(5, 25, 30, -25, u"2")}},
        // One character has no pitch: a cell s / 2 wide and s high on the point.
        {10, 0, 0, 1, false, 0, 1.0, u"7", {cell(-12, 25, 12, -25, u"7")}},
        // Off the corner at rate 2: u = 50, v = -50, s = 25.
        {10, -10, 10, 2, true, 1, 0.0, u"A", {cell(38, -38, 63, -62, u"Ａ")}},
    };
    for (const Case& c : cases) {
        SetKind(c.kind);
        view.Left = c.left;
        view.Top = c.top;
        FontsModule::SelectTextFont(view, QStringLiteral("IPAGothic"), 5.0, 0, c.rate);
        surface.Clear();
        if (c.fullWidth)
            FontsModule::DrawFullWidthText(view, c.rate, 0.0, 0.0, c.pitch, 5.0, c.direction, U(c.text));
        else
            FontsModule::DrawHalfWidthText(view, c.rate, 0.0, 0.0, c.pitch, 5.0, c.direction, U(c.text));
        EXPECT_EQ(surface.Lines(), c.cells) << U(c.text).toStdString() << " kind " << c.kind;
    }
}

// The stroke font draws with a thin pen of the text colour inside the run of
// cells and puts back the pen and the current point.
TEST_F(FontsModuleTest, StrokeFontTextsDrawLinesInTheirCells)
{
    struct Case {
        bool fullWidth;
        int16_t direction;
        const char16_t* text;
        QRect cells;  // picture units, y up
    };
    const Case cases[] = {
        {true, 1, u"AB", QRect(QPoint(-55, -25), QPoint(55, 25))},
        {false, 1, u"12", QRect(QPoint(-30, -25), QPoint(30, 25))},
        {true, 0, u"地す", QRect(QPoint(-25, -55), QPoint(25, 55))},
    };
    const QString pen = QStringLiteral("pen 0 0 0x%1").arg(uint32_t(ZColor_::Instance().ToRGB(4)), 6, 16,
                                                          QLatin1Char('0'));
    for (const Case& c : cases) {
        FontsModule::SelectTextFont(view, U(u"Tervix ｵﾘｼﾞﾅﾙ"), 5.0, 4, 1.0);
        surface.MoveTo(7, 9);
        surface.Clear();
        if (c.fullWidth)
            FontsModule::DrawFullWidthText(view, 1.0, 0.0, 0.0, 1.0, 5.0, c.direction, U(c.text));
        else
            FontsModule::DrawHalfWidthText(view, 1.0, 0.0, 0.0, 1.0, 5.0, c.direction, U(c.text));
        SCOPED_TRACE(U(c.text).toStdString());
        EXPECT_GT(surface.Count(QStringLiteral("LineTo")), 10);
        const QRect box = StrokeBox(surface);
        EXPECT_TRUE(c.cells.adjusted(-1, -1, 1, 1).contains(box)) << box.x() << " " << box.y() << " "
                                                                   << box.width() << " " << box.height();
        EXPECT_GT(box.width() * box.height(), c.cells.width() * c.cells.height() / 3);
        const QStringList pens = Calls({QStringLiteral("SelectPen"), QStringLiteral("DeleteObject")});
        ASSERT_EQ(pens.size(), 3);
        EXPECT_EQ(pens[0], QStringLiteral("SelectPen ") + pen);
        EXPECT_EQ(pens[2], QStringLiteral("DeleteObject ") + pen);
        EXPECT_EQ(surface.CurrentPosition(), QPoint(7, 9));
    }
}

TEST_F(FontsModuleTest, NoTextFaceDrawsNothingOnAnyTarget)
{
    RecordingCadControl cad;
    for (const int16_t kind : {int16_t(0), int16_t(10), int16_t(100), int16_t(50)}) {
        SetKind(kind);
        CadControl = kind == 50 ? &cad : nullptr;
        FontsModule::SelectTextFont(view, U(u"なし"), 5.0, 0, 1.0);
        int32_t height = 0;
        FontsModule::SelectRotatedFont(view, U(u"なし"), 5.0, 0, 1.0, 0.0, height);
        surface.Clear();
        RecordedBox box;
        FontsModule::DrawFullWidthText(view, 1.0, 10, -10, 1, 5, 1, QStringLiteral("AB"));
        FontsModule::DrawHalfWidthText(view, 1.0, 10, -10, 1, 5, 0, QStringLiteral("12"));
        FontsModule::DrawRotatedText(view, 1.0, 10, -10, 1, 5, 1, QStringLiteral("AB"), 0, 0, box);
        EXPECT_TRUE(surface.Calls().empty()) << "kind " << kind;
        EXPECT_EQ(box.width, -1.0);
        EXPECT_EQ(height, 0);
    }
    EXPECT_FALSE(cad.Log().join(QLatin1Char('\n')).contains(QLatin1String("CreateText")));
}

// On the CAD target texts go to the CAD control in the text colour whatever the
// face (unless "なし"), and nothing is drawn on the surface.
TEST_F(FontsModuleTest, CadTargetHandsTextsToTheCadControl)
{
    RecordingCadControl cad;
    CadControl = &cad;
    SetKind(50);
    for (const char16_t* face : {u"IPAGothic", u"Tervix ｵﾘｼﾞﾅﾙ"}) {
        cad.ClearLog();
        FontsModule::SelectTextFont(view, U(face), 5.0, 4, 1.0);
        EXPECT_EQ(TolvaOCXModule::GetCadColor(), 4);
        surface.Clear();
        FontsModule::DrawFullWidthText(view, 1.0, 10.0, 20.0, 0.0, 5.0, 1, QStringLiteral("AB"));
        FontsModule::DrawHalfWidthText(view, 1.0, 10.0, 20.0, 1.0, 5.0, 0, QStringLiteral("12"));
        EXPECT_EQ(cad.Log(), QStringList({
                                 QStringLiteral("SetPropLineType 4"),
                                 U(u"CreateText ＡＢ 10 20 5 5 0 0 22"),
                                 QStringLiteral("EntryShape"),
                                 QStringLiteral("SetPropLineType 4"),
                                 QStringLiteral("CreateText 1 10 23 5 5 0 0 22"),
                                 QStringLiteral("EntryShape"),
                                 QStringLiteral("SetPropLineType 4"),
                                 QStringLiteral("CreateText 2 10 17 5 5 0 0 22"),
                                 QStringLiteral("EntryShape"),
                             }))
            << U(face).toStdString();
        EXPECT_EQ(surface.Count(QStringLiteral("DrawTextInCell")) + surface.Count(QStringLiteral("LineTo")), 0);
    }

    // A rotated box: radians, bottom alignment whatever the box's own, the
    // measured size left alone.
    cad.ClearLog();
    int32_t height = 0;
    FontsModule::SelectRotatedFont(view, QStringLiteral("IPAGothic"), 5.0, 2, 1.0, 90.0, height);
    RecordedBox box;
    box.angle = 90.0;
    FontsModule::DrawRotatedText(view, 1.0, 10.0, 20.0, 0.0, 5.0, 1, QStringLiteral("AB"), 1, 0, box);
    EXPECT_EQ(cad.Log(), QStringList({
                             QStringLiteral("SetPropLineType 2"),
                             U(u"CreateText ＡＢ 10 20 5 5 0 1.57079632679 14"),
                             QStringLiteral("EntryShape"),
                         }));
    EXPECT_EQ(box.width, -1.0);
}

TEST_F(FontsModuleTest, RotatedFontEscapementAndHeightOnEachTarget)
{
    struct Case {
        int16_t kind;
        double angle;
        double size;
        int32_t escapement;
        int32_t height;
    };
    // Escapements turn the text counter-clockwise as seen on the output, the
    // same on every device.
    const Case cases[] = {
        {0, 30.0, 3.0, 300, 30},    // screen, 10 pixels per mm
        {10, 30.0, 3.0, 300, 30},   // colour printer
        {11, -45.04, 3.0, -450, 30}, // monochrome printer
        {100, 90.0, 1.25, 900, 12}, // clipboard picture, halves to even
        {10, 30.0, 0.01, 300, 0},   // no minimum height for a rotated box
    };
    for (const Case& c : cases) {
        SetKind(c.kind);
        surface.Clear();
        int32_t height = -9;
        FontsModule::SelectRotatedFont(view, QStringLiteral("IPAGothic"), c.size, 0, 1.0, c.angle, height);
        EXPECT_EQ(height, c.height) << "kind " << c.kind;
        EXPECT_EQ(Calls({QStringLiteral("CreateFont")}),
                  QStringList(QStringLiteral("CreateFont font \"IPAGothic\" %1 %2 0").arg(-c.height).arg(c.escapement)));
    }
    // The stroke font and "なし" keep the caller's height and create no font.
    for (const char16_t* face : {u"Tervix ｵﾘｼﾞﾅﾙ", u"なし"}) {
        surface.Clear();
        int32_t height = 7;
        FontsModule::SelectRotatedFont(view, U(face), 3.0, 0, 1.0, 30.0, height);
        EXPECT_EQ(height, 7);
        EXPECT_EQ(surface.Count(QStringLiteral("CreateFont")), 0);
    }
}

TEST_F(FontsModuleTest, RotatedTextIsDrawnAlignedAndMeasured)
{
    int32_t height = 0;
    FontsModule::SelectRotatedFont(view, QStringLiteral("IPAGothic"), 3.0, 0, 1.0, 30.0, height);
    surface.Clear();
    RecordedBox box;
    FontsModule::DrawRotatedText(view, 1.0, 10.0, -20.0, 0.5, 3.0, 0, QStringLiteral("AB"), 1, 2, box);
    EXPECT_EQ(surface.Lines(), QStringList({
                                   QStringLiteral("SetTextAlign 14"),
                                   QStringLiteral("SetTextCharacterExtra 5"),
                                   U(u"TextOut 100 -200 \"ＡＢ\""),
                                   QStringLiteral("SetTextAlign 0"),
                               }));
    // Two full-width characters of 3 mm with 0.5 mm after each.
    EXPECT_NEAR(box.width, 7.0, 0.15);
    EXPECT_GT(box.height, 2.5);
    EXPECT_LT(box.height, 4.0);

    // An alignment the surface already has is not set; a text 0.4 mm of output
    // high or less is measured but not drawn.
    surface.SetTextAlign(0);
    FontsModule::SelectRotatedFont(view, QStringLiteral("IPAGothic"), 0.4, 0, 1.0, 0.0, height);
    surface.Clear();
    RecordedBox tiny;
    FontsModule::DrawRotatedText(view, 1.0, 10.0, -20.0, 0.0, 0.4, 0, QStringLiteral("AB"), 0, 0, tiny);
    EXPECT_EQ(surface.Lines(), QStringList(QStringLiteral("SetTextCharacterExtra 0")));
    EXPECT_GT(tiny.width, 0.0);
    EXPECT_GT(tiny.height, 0.0);

}

// The stroke font draws a rotated box too: its run of cells, turned with the
// box and placed by the alignments, measured as drawn.
TEST_F(FontsModuleTest, RotatedTextInTheStrokeFontIsDrawnTurned)
{
    struct Case {
        double angle;
        int16_t align, valign;
        QRect area; // where the strokes must lie, picture units
    };
    const Case cases[] = {
        // Two 3 mm cells from the origin (10, -20) to the right, hanging below it.
        {0.0, 0, 0, QRect(QPoint(100, -230), QPoint(160, -200))},
        // Right aligned, standing on the origin.
        {0.0, 2, 2, QRect(QPoint(40, -200), QPoint(100, -170))},
        // Turned upwards: the run climbs from the origin, its top edge on the left.
        {90.0, 0, 0, QRect(QPoint(100, -200), QPoint(130, -140))},
    };
    for (const Case& c : cases) {
        int32_t height = 7;
        FontsModule::SelectRotatedFont(view, U(u"Tervix ｵﾘｼﾞﾅﾙ"), 3.0, 0, 1.0, c.angle, height);
        EXPECT_EQ(view.curFontMode, 1);
        // The strokes put the current point back where it was.
        surface.MoveTo(c.area.center().x(), c.area.center().y());
        surface.Clear();
        RecordedBox box;
        box.angle = c.angle;
        FontsModule::DrawRotatedText(view, 1.0, 10.0, -20.0, 0.0, 3.0, 0, QStringLiteral("AB"), c.align, c.valign,
                                     box);
        EXPECT_GT(surface.Count(QStringLiteral("LineTo")), 4) << "angle " << c.angle;
        const QRect drawn = StrokeBox(surface);
        EXPECT_TRUE(c.area.adjusted(-1, -1, 1, 1).contains(drawn)) << "angle " << c.angle;
        EXPECT_GT(drawn.width() * drawn.height(), c.area.width() * c.area.height() / 3) << "angle " << c.angle;
        EXPECT_DOUBLE_EQ(box.width, 6.0);
        EXPECT_DOUBLE_EQ(box.height, 3.0);
    }

    // Measured as it is drawn, with the pitch between the cells.
    double width = 0.0;
    double height = 0.0;
    FontsModule::MeasureText(view, U(u"Tervix ｵﾘｼﾞﾅﾙ"), 3.0, 0, 0.5, 0.0, 0, 0, U(u"ＡＢ"), width, height);
    EXPECT_DOUBLE_EQ(width, 6.5);
    EXPECT_DOUBLE_EQ(height, 3.0);
}

// A measured text is the same size in millimetres on every target.
TEST_F(FontsModuleTest, MeasuredTextSizeAtRateOne)
{
    for (const int16_t kind : {int16_t(10), int16_t(0), int16_t(100)}) {
        SetKind(kind);
        double width = 0.0;
        double height = 0.0;
        FontsModule::MeasureText(view, QStringLiteral("IPAGothic"), 3.0, 0, 0.5, 0.0, 1, 1, U(u"ＡＢ"), width,
                                 height);
        EXPECT_NEAR(width, 7.0, 0.15) << "kind " << kind;
        EXPECT_GT(height, 2.5);
        EXPECT_LT(height, 4.0);
        FontsModule::MeasureText(view, QStringLiteral("IPAGothic"), 3.0, 0, 0.5, 0.0, 1, 1, U(u"Ａ"), width, height);
        EXPECT_NEAR(width, 3.0, 0.15);
        EXPECT_EQ(surface.GetTextAlign(), 0u);
    }
}
