/*
 * Tests the button CExpButton in two ways. Mouse events sent to a shown widget check how checked
 * and hot change, and DrawItem on a RecordingSurface checks the drawing for each look as lines of
 * text. The helpers pull fills, pens and texts out of those lines, and GiveDistinctColours gives
 * each colour member its own value so that a line tells which member was used. Within a drawing
 * test, flags set on the button carry over to the next look, so the order of the steps matters.
 */
#include "mapviewer/controls/CExpButton.h"

#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Distinct colours, so that every recorded fill and line names its colour.
void GiveDistinctColours(CExpButton& b)
{
    b.textColour = 0x000001;
    b.colourA = 0x0000AA;
    b.colourB = 0x0000BB;
    b.colourC = 0x0000CC;
    b.colourD = 0x0000DD;
    b.colourE = 0x0000EE;
    b.colourF = 0x0000FF;
    b.colourG = 0x00AA00;
    b.colourH = 0x00BB00;
}

// The state is passed in and not taken from the widget, so held, focused and disabled can be
// tested without showing a button or sending events.
QStringList Drawn(const CExpButton& b, CExpButton::ItemState state, QRect rect = QRect(0, 0, 80, 24))
{
    RecordingSurface dc;
    b.DrawItem(dc, rect, state);
    return dc.Lines();
}

// The colours of the fills, in order.
QStringList FillColours(const QStringList& lines)
{
    QStringList colours;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A fill line does not name its colour, so the colour is the second word of the line just
        // before it. This relies on the colour being set directly before each fill.
        if (lines[i].startsWith(QLatin1String("FillWithBkColor")))
            colours.append(lines[i - 1].section(QLatin1Char(' '), 1, 1));
    }
    return colours;
}

QStringList Pens(const QStringList& lines)
{
    QStringList pens;
    for (const QString& line : lines) {
        // The colour is the fourth word of a CreatePen line.
        if (line.startsWith(QLatin1String("CreatePen")))
            pens.append(line.section(QLatin1Char(' '), 3, 3));
    }
    return pens;
}

QStringList Texts(const QStringList& lines)
{
    return lines.filter(QStringLiteral("TextOut"));
}

void SendMouse(QWidget& w, QEvent::Type type, QPoint at)
{
    // The buttons of an event are those still down after it, so a release reports none, while a
    // press, a move or a double click reports the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, w.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

} // namespace

TEST(ExpButtonTest, AToggleClickInsideFlipsTheCheckedFlagAndAReleaseOutsideDoesNot)
{
    for (const int look : {0, 7, 3}) {
        CExpButton b(QStringLiteral("表示"));
        b.look = look;
        b.toggle = true;
        b.resize(80, 24);
        b.show();
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(40, 12));
        // Only looks 0 and 7 keep their own checked flag; the others leave it to the owner.
        EXPECT_EQ(b.checked, look != 3) << look;
        b.checked = false;
        SendMouse(b, QEvent::MouseButtonPress, QPoint(40, 12));
        // The button is 80 pixels wide, so x = 200 lies outside. The move comes before the release
        // because the button follows the pointer while it is held.
        SendMouse(b, QEvent::MouseMove, QPoint(200, 12));
        SendMouse(b, QEvent::MouseButtonRelease, QPoint(200, 12));
        EXPECT_FALSE(b.checked) << look;
    }
    // toggle is left at its default here, and a click does not set checked.
    CExpButton plain;
    plain.resize(80, 24);
    plain.show();
    QTest::mouseClick(&plain, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_FALSE(plain.checked);
}

TEST(ExpButtonTest, ADoubleClickOnAToggleCountsAsTwoClicks)
{
    for (const bool toggle : {true, false}) {
        CExpButton b;
        b.toggle = toggle;
        b.resize(80, 24);
        b.show();
        QSignalSpy clicks(&b, &QPushButton::clicked);
        // The order a quick pair of clicks arrives in: press, release, double click, release.
        SendMouse(b, QEvent::MouseButtonPress, QPoint(40, 12));
        SendMouse(b, QEvent::MouseButtonRelease, QPoint(40, 12));
        // After the first pair a toggle is checked and a plain button is not. The second pair
        // flips the toggle back, so both end unchecked.
        EXPECT_EQ(b.checked, toggle);
        SendMouse(b, QEvent::MouseButtonDblClick, QPoint(40, 12));
        SendMouse(b, QEvent::MouseButtonRelease, QPoint(40, 12));
        EXPECT_FALSE(b.checked) << toggle;
        if (toggle) {
            EXPECT_EQ(clicks.count(), 2);
        }
    }
}

TEST(ExpButtonTest, PressingAHotFlatButtonClearsHot)
{
    CExpButton b;
    b.look = 3;
    b.hot = true;
    b.resize(80, 24);
    b.show();
    SendMouse(b, QEvent::MouseButtonPress, QPoint(40, 12));
    EXPECT_FALSE(b.hot);
    // The release ends the press before the look changes, so the second half starts with a button
    // that is up. There look 0 keeps hot through a whole click.
    SendMouse(b, QEvent::MouseButtonRelease, QPoint(40, 12));
    b.look = 0;
    b.hot = true;
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_TRUE(b.hot);
}

TEST(ExpButtonTest, TheFlatLookShowsHotCheckedAndDisabled)
{
    CExpButton b(QStringLiteral("計器"));
    GiveDistinctColours(b);
    b.look = 3;
    // Plain, the flat look fills with colourA and draws four lines in colourB. Hot changes the
    // fill to colourD, and checked raises the lines from four to twelve.
    EXPECT_EQ(FillColours(Drawn(b, {})), QStringList{"0x0000aa"});
    EXPECT_EQ(Pens(Drawn(b, {})), QStringList(4, "0x0000bb"));
    b.hot = true;
    EXPECT_EQ(FillColours(Drawn(b, {})), QStringList{"0x0000dd"});
    b.checked = true;
    EXPECT_EQ(Pens(Drawn(b, {})), QStringList(12, "0x0000bb"));
    // hot and checked are both still set, yet the fill is colourE and the twelve lines are
    // colourH: disabled overrides the colours but keeps the checked frame.
    const QStringList disabled = Drawn(b, {.disabled = true});
    EXPECT_EQ(FillColours(disabled), QStringList{"0x0000ee"});
    EXPECT_EQ(Pens(disabled), QStringList(12, "0x00bb00"));
    // Disabled text is embossed: light a pixel right and down, then shadow in place.
    const QStringList texts = Texts(disabled);
    ASSERT_EQ(texts.size(), 2);
    const QStringList colours = disabled.filter(QStringLiteral("SetTextColor"));
    // Only the first three colour changes are compared: the normal text colour, then colourF for
    // the light copy and colourG for the shadow.
    EXPECT_EQ(colours.mid(0, 3), (QStringList{"SetTextColor 0x000001", "SetTextColor 0x0000ff", "SetTextColor 0x00aa00"}));
    // The position of centred text depends on the font, so it is read from the second text and the
    // first is expected one pixel right and down of it.
    const int x = texts[1].section(QLatin1Char(' '), 1, 1).toInt();
    const int y = texts[1].section(QLatin1Char(' '), 2, 2).toInt();
    EXPECT_EQ(texts[0], QStringLiteral("TextOut %1 %2 \"計器\"").arg(x + 1).arg(y + 1));
    // Held down, the text starts 6 pixels in instead of 4.
    b.horizontalAlignment = Qt::AlignLeft;
    b.verticalAlignment = Qt::AlignTop;
    EXPECT_EQ(Texts(Drawn(b, {})), QStringList{"TextOut 4 4 \"計器\""});
    EXPECT_EQ(Texts(Drawn(b, {.held = true})), QStringList{"TextOut 6 6 \"計器\""});
}

TEST(ExpButtonTest, TheClassicLookReversesItsBevelAndShiftsWhenDown)
{
    // look is not set, so this tests the default look.
    CExpButton b(QStringLiteral("OK"));
    GiveDistinctColours(b);
    b.horizontalAlignment = Qt::AlignLeft;
    b.verticalAlignment = Qt::AlignTop;
    const QStringList up = Drawn(b, {});
    // Outer top/left F, outer bottom/right H; inner top/left E, inner bottom/right G.
    EXPECT_EQ(Pens(up), (QStringList{"0x0000ff", "0x0000ff", "0x00bb00", "0x00bb00", "0x0000ee", "0x0000ee",
                                     "0x00aa00", "0x00aa00"}));
    EXPECT_EQ(Texts(up), QStringList{"TextOut 0 0 \"OK\""});
    EXPECT_EQ(up.filter(QStringLiteral("Rectangle")), QStringList());
    // Held and checked are tried one at a time, and each alone must give the same lowered picture.
    for (const bool held : {true, false}) {
        b.checked = !held;
        const QStringList down = Drawn(b, {.held = held, .focused = true});
        // The eight colours are those of the raised button in reverse order, so light and dark
        // change places. Only the first eight pens count, which leaves out what is drawn after the
        // bevel.
        EXPECT_EQ(Pens(down).mid(0, 8), (QStringList{"0x00aa00", "0x00aa00", "0x0000ee", "0x0000ee", "0x00bb00",
                                                     "0x00bb00", "0x0000ff", "0x0000ff"}));
        EXPECT_EQ(Texts(down), QStringList{"TextOut 1 1 \"OK\""});
        EXPECT_EQ(down.filter(QStringLiteral("Rectangle")), QStringList{"Rectangle 4 4 78 22"});
    }
}

TEST(ExpButtonTest, GradientSlantedAndTabLooksTakeTheirStateColours)
{
    CExpButton b(QStringLiteral("a"));
    GiveDistinctColours(b);
    b.look = 2;
    // The gradient is an image one pixel wide and as high as the button, stretched across its 80
    // pixels.
    EXPECT_EQ(Drawn(b, {}).filter(QStringLiteral("StretchImage")), QStringList{"StretchImage 0 0 80 24 1x24 copy"});
    EXPECT_EQ(Pens(Drawn(b, {})).mid(0, 4), (QStringList{"0x0000ff", "0x0000ff", "0x00aa00", "0x00aa00"}));
    EXPECT_EQ(Pens(Drawn(b, {.held = true})).mid(0, 4), (QStringList{"0x00aa00", "0x00aa00", "0x0000ff", "0x0000ff"}));
    b.look = 6;
    EXPECT_EQ(Pens(Drawn(b, {})).size(), 4);
    // Checked keeps the first four lines and adds eight in colourE. The flag stays set for looks 4
    // and 5, which is why the slanted face below uses colourC.
    b.checked = true;
    EXPECT_EQ(Pens(Drawn(b, {})).mid(4), QStringList(8, "0x0000ee"));

    b.look = 4;
    const QStringList slanted = Drawn(b, {});
    // The right side runs from x = 79 at the top to x = 67 at the bottom, a slant of 12 pixels
    // over the 24 rows.
    EXPECT_EQ(slanted.filter(QStringLiteral("Polygon")), QStringList{"Polygon 0 0 79 0 67 23 0 23"});
    EXPECT_TRUE(slanted.contains(QStringLiteral("CreateBrush 0 0x0000cc")));  // checked face
    b.look = 5;
    b.hot = true;
    const QStringList marked = Drawn(b, {});
    // The second polygon is the mark at the left edge, from (3, 3) to (11, 20), which look 5 draws
    // on top of its face.
    EXPECT_EQ(marked.filter(QStringLiteral("Polygon")).value(1), QStringLiteral("Polygon 3 3 11 3 11 20 3 20"));
    EXPECT_TRUE(marked.contains(QStringLiteral("CreateBrush 0 0x0000dd")));

    b.look = 1;
    // checked is cleared, but hot stays set from look 5, and no brush in colourD appears: this
    // look uses only two brushes, and holding the button changes both.
    b.checked = false;
    EXPECT_EQ(Drawn(b, {}).filter(QStringLiteral("CreateBrush")),
              (QStringList{"CreateBrush 0 0x00bb00", "CreateBrush 0 0x0000aa"}));
    EXPECT_EQ(Drawn(b, {.held = true}).filter(QStringLiteral("CreateBrush")),
              (QStringList{"CreateBrush 0 0x00aa00", "CreateBrush 0 0x0000cc"}));
}

TEST(ExpButtonTest, TheBitmapLookPicksItsBitmapByStateAndDrawsNothingWithoutOne)
{
    CExpButton b(QStringLiteral("never shown"));
    b.look = 7;
    // Without bitmaps nothing is drawn, not even the caption.
    EXPECT_EQ(Drawn(b, {}), QStringList());
    EXPECT_EQ(Drawn(b, {.held = true}), QStringList());
    // Three different sizes let the recorded line tell which bitmap was chosen. Each is centred:
    // 10 by 10 on 80 by 24 starts at (80 - 10) / 2 = 35 and (24 - 10) / 2 = 7.
    b.normalBitmap = QImage(10, 10, QImage::Format_RGB32);
    b.pressedBitmap = QImage(12, 12, QImage::Format_RGB32);
    b.disabledBitmap = QImage(14, 14, QImage::Format_RGB32);
    EXPECT_EQ(Drawn(b, {}), QStringList{"StretchImage 35 7 45 17 10x10 copy"});
    EXPECT_EQ(Drawn(b, {.held = true}), QStringList{"StretchImage 34 6 46 18 12x12 copy"});
    // A disabled button keeps the normal bitmap until useDisabledBitmap is set, even though a
    // disabled bitmap is there.
    EXPECT_EQ(Drawn(b, {.disabled = true}), QStringList{"StretchImage 35 7 45 17 10x10 copy"});
    b.useDisabledBitmap = true;
    EXPECT_EQ(Drawn(b, {.disabled = true}), QStringList{"StretchImage 33 5 47 19 14x14 copy"});
    // On the 8 by 8 button both the target and the part taken from the bitmap are 8 by 8, so the
    // picture is cut and not shrunk.
    b.useDisabledBitmap = false;
    b.checked = true;
    // A bitmap larger than the button is clipped to it.
    EXPECT_EQ(Drawn(b, {}, QRect(0, 0, 8, 8)), QStringList{"StretchImage 0 0 8 8 8x8 copy"});
}

TEST(ExpButtonTest, ALookOutsideTheEightDrawsNothing)
{
    CExpButton b(QStringLiteral("x"));
    // The valid looks are 0 to 7, so these are the nearest values on either side.
    for (const int look : {-1, 8}) {
        b.look = look;
        EXPECT_EQ(Drawn(b, {}), QStringList()) << look;
    }
}

// Every look in its states on one picture, for the eye.
TEST(ExpButtonTest, EveryLookPaintsOnAnImage)
{
    // Each of the eight columns is 110 wide and each of the four rows 34 high. A button takes 100
    // by 26 of that, which leaves gaps of 10 and 8.
    QImage picture(8 * 110 + 10, 4 * 34 + 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The surface lives in its own block so that painting has ended before pixels are read or
        // the picture is saved.
        PainterSurface surface(picture);
        QImage arrow(16, 16, QImage::Format_RGB32);
        arrow.fill(QColor(0, 128, 255));
        QImage pressed = arrow;
        pressed.fill(QColor(255, 128, 0));
        for (int look = 0; look < 8; ++look) {
            for (int row = 0; row < 4; ++row) {
                CExpButton b(QStringLiteral("表示"));
                b.look = look;
                b.normalBitmap = arrow;
                b.pressedBitmap = pressed;
                b.checked = row == 1;
                b.hot = row == 2;
                // The rows show, from the top, focused, checked, hot while held, and disabled.
                const CExpButton::ItemState state{.held = row == 2, .focused = row == 0, .disabled = row == 3};
                b.DrawItem(surface, QRect(10 + look * 110, 10 + row * 34, 100, 26), state);
            }
        }
    }
    // Every look left marks other than white in its column.
    for (int look = 0; look < 8; ++look) {
        // The check runs down the middle of the top button of each column. For look 7 the 16 by 16
        // bitmap covers 42 to 58 across, so the line at 50 meets it.
        bool marked = false;
        for (int y = 10; y < 36 && !marked; ++y)
            marked = picture.pixel(10 + look * 110 + 50, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(marked) << look;
    }
    // The picture is saved only when this variable names a folder; otherwise the test leaves no
    // file behind.
    const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
    if (!dir.isEmpty())
        picture.save(QDir(dir).filePath(QStringLiteral("exp-buttons.png")));
}
