/*
 * Checks drawing surfaces by painting onto small images and reading the pixels back, with
 * tolerances where fonts or pen edges decide the exact pixel. A drawing test attaches a surface to
 * an image, creates and selects pens, brushes or fonts, draws, and calls End before it looks at
 * the image. Where millimetres matter, the image's resolution is fixed so that logical units turn
 * into known pixel numbers. Stretching and layer pasting are held to exact equality with a
 * reference image. Other tests cover object handles, a PDF page and the text log of a recording
 * surface.
 */
#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"
#include "platform/SurfaceState.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <array>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Surface colours keep red in the lowest byte and blue in the third, the reverse of QRgb: 0x0000FF
// here is read back from an image as qRgb(255, 0, 0).
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t Blue = 0xFF0000;
constexpr uint32_t Black = 0x000000;

// The resolution decides how many pixels a tenth of a millimetre covers: one at the default 10000
// dots per metre, half a pixel at 5000.
QImage WhiteImage(int w, int h, int dotsPerMetre = 10000)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

// Pale edge pixels from smoothing do not count. The limit is on the grey value, so strong colours
// are ink too: pure red has a grey of 87.
bool IsInk(QRgb p)
{
    return qGray(p) < 128;
}

// The bounding box of the dark pixels.
QRect InkBox(const QImage& image)
{
    // Starts as a null rectangle, which united() ignores, so the first dark pixel sets the box. An
    // image without ink returns it unchanged, and isEmpty() is then true.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

int InkInRow(const QImage& image, const QRect& box, int y)
{
    int n = 0;
    // QRect::right() is the last column inside the box, hence the `<=`.
    for (int x = box.left(); x <= box.right(); ++x)
        n += IsInk(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Draws an upright "L" with its reference point at (x, y) and returns its ink box.
QRect DrawL(PainterSurface& surface, QImage& image, int32_t x, int32_t y, int32_t height)
{
    SurfaceFont font;
    font.face = QStringLiteral("IPAGothic");
    // Callers pass a positive size; the minus sign asks for the height of the characters, where a
    // positive font height would mean the whole cell.
    font.height = -height;
    surface.SelectFont(surface.CreateFont(font));
    surface.SetBkMode(DrawSurface::TRANSPARENT);
    surface.SetTextAlign(DrawSurface::TA_LEFT | DrawSurface::TA_TOP);
    surface.TextOut(x, y, QStringLiteral("L"));
    // Painting has to be finished before the image is scanned for ink.
    surface.End();
    return InkBox(image);
}

} // namespace

TEST(PainterSurface, LinesShapesAndColoursInPixelMapping)
{
    QImage image = WhiteImage(100, 100);
    PainterSurface surface(image);
    const auto red = surface.CreatePen(DrawSurface::PS_SOLID, 0, Red);
    const auto stock = surface.SelectPen(red);
    // SelectPen returns the pen that was selected before. On a new surface that is a stock pen, so
    // the handle is not zero.
    EXPECT_NE(stock, 0);
    surface.MoveTo(10, 10);
    surface.LineTo(50, 10);
    surface.LineTo(50, 30);                              // joined to the first line
    // The change of pen must leave the red lines red and the current position at (50, 30), where
    // the next LineTo starts.
    surface.SelectPen(surface.CreatePen(DrawSurface::PS_SOLID, 0, Blue)); // mid-run change of pen
    surface.LineTo(90, 30);
    surface.SelectBrush(surface.CreateBrush(DrawSurface::BS_SOLID, Black));
    const std::array<QPoint, 3> triangle = {QPoint(10, 90), QPoint(30, 60), QPoint(50, 90)};
    surface.Polygon(triangle);
    surface.SelectBrush(surface.CreateBrush(DrawSurface::BS_NULL, 0));
    surface.Ellipse(60, 50, 90, 80);
    // The position is still the end of the last LineTo: neither the polygon nor the ellipse moves
    // it.
    EXPECT_EQ(surface.CurrentPosition(), QPoint(90, 30));
    surface.End();

    // The line pixels are taken midway along each segment, away from the corners where two lines
    // or pens meet.
    EXPECT_EQ(image.pixel(30, 10), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 20), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(70, 30), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(30, 80), qRgb(0, 0, 0));       // filled
    EXPECT_EQ(image.pixel(75, 65), qRgb(255, 255, 255)); // hollow ellipse
    EXPECT_EQ(image.pixel(60, 65), qRgb(0, 0, 255));     // its outline in the pen
}

TEST(PainterSurface, TenthMillimetreMappingHasYUpFromTheTopLeft)
{
    // 10,000 dots per metre: one pixel per 0.1 mm.
    QImage image = WhiteImage(200, 200);
    PainterSurface surface(image);
    // The setter returns the former mode, which shows that a new surface starts in pixel mapping.
    EXPECT_EQ(surface.SetMapMode(DrawSurface::MapMode::LoMetric), DrawSurface::MapMode::Text);
    surface.SelectPen(surface.CreatePen(DrawSurface::PS_SOLID, 0, Black));
    surface.MoveTo(20, -50);
    surface.LineTo(180, -50);
    surface.LineTo(180, -150);
    surface.End();
    // Logical y -50 is 5 mm below the top edge, which is row 50 at this resolution.
    EXPECT_TRUE(IsInk(image.pixel(100, 50)));
    EXPECT_TRUE(IsInk(image.pixel(180, 100)));
    EXPECT_FALSE(IsInk(image.pixel(100, 150)));

    // Half the resolution: 0.1 mm is half a pixel, pen widths scale alike.
    QImage coarse = WhiteImage(100, 100, 5000);
    PainterSurface half(coarse);
    half.SetMapMode(DrawSurface::MapMode::LoMetric);
    half.SelectPen(half.CreatePen(DrawSurface::PS_SOLID, 10, Black));
    half.MoveTo(20, -100);
    half.LineTo(180, -100);
    half.End();
    const QRect box = InkBox(coarse);
    // At 5000 dots per metre y -100 is 10 mm, so row 50; the pen of 10 units is 1 mm, so 5 pixels;
    // x 20 to 180 becomes 10 to 90. The wider tolerance at the ends leaves room for line caps,
    // which can reach half a pen width further.
    EXPECT_NEAR(box.center().y(), 50, 1);
    EXPECT_NEAR(box.height(), 5, 1);
    EXPECT_NEAR(box.left(), 10, 3);
    EXPECT_NEAR(box.right(), 90, 3);
}

TEST(PainterSurface, TextIsUprightInBothMappings)
{
    for (const auto mode : {DrawSurface::MapMode::Text, DrawSurface::MapMode::LoMetric}) {
        QImage image = WhiteImage(200, 200);
        PainterSurface surface(image);
        surface.SetMapMode(mode);
        // The image has one pixel per 0.1 mm, so both signs mean row 40 and a height of 100 is the
        // same size in either mapping. The same limits can therefore serve both rounds.
        const int32_t y = mode == DrawSurface::MapMode::Text ? 40 : -40;
        const QRect box = DrawL(surface, image, 40, y, 100);
        // Stops before rows are counted relative to a box that does not exist.
        ASSERT_FALSE(box.isEmpty());
        // The foot of the L is at the bottom and its stem on the left.
        EXPECT_GT(InkInRow(image, box, box.bottom() - 2), 3 * InkInRow(image, box, box.top() + 2)) << int(mode);
        EXPECT_LT(box.top(), 60) << "TA_TOP puts the text below the reference point";
        EXPECT_GE(box.top(), 40);
    }
}

TEST(PainterSurface, AlignmentPlacesTheReferencePoint)
{
    const uint32_t right = DrawSurface::TA_RIGHT | DrawSurface::TA_BASELINE;
    const uint32_t centre = DrawSurface::TA_CENTER | DrawSurface::TA_BOTTOM;
    QImage image = WhiteImage(300, 200);
    PainterSurface surface(image);
    SurfaceFont font;
    font.face = QStringLiteral("IPAGothic");
    font.height = -40;
    surface.SelectFont(surface.CreateFont(font));
    surface.SetTextAlign(right);
    surface.TextOut(150, 100, QStringLiteral("HH"));
    surface.End();
    QRect box = InkBox(image);
    // The last letter has a little empty space on its right, so its ink may end short of the
    // reference point.
    EXPECT_NEAR(box.right(), 150, 4);
    EXPECT_NEAR(box.bottom(), 98, 3); // the face's capitals stand a little above the baseline

    // The surface is used again after End. Wiping the image in between leaves only the second text
    // in the next ink box.
    image.fill(Qt::white);
    surface.SetTextAlign(centre);
    surface.TextOut(150, 100, QStringLiteral("HH"));
    surface.End();
    box = InkBox(image);
    EXPECT_NEAR(box.center().x(), 150, 3);
    // With TA_BOTTOM the reference point is the bottom of the cell. The room for descenders lies
    // between it and the capitals, so the ink ends above row 100.
    EXPECT_LT(box.bottom(), 100);
}

TEST(PainterSurface, RotatedJapaneseTextAndExtents)
{
    QImage image = WhiteImage(300, 300);
    PainterSurface surface(image);
    SurfaceFont font;
    font.face = QStringLiteral("ＭＳ ゴシック");
    font.height = -30;
    // The angle is in tenths of a degree.
    font.escapement = 900; // a quarter turn counter-clockwise: the text runs upwards
    surface.SelectFont(surface.CreateFont(font));
    surface.SetTextAlign(DrawSurface::TA_LEFT | DrawSurface::TA_BASELINE);
    const QString text = QStringLiteral("地すべり観測");
    surface.TextOut(150, 250, text);
    surface.End();
    const QRect box = InkBox(image);
    ASSERT_FALSE(box.isEmpty());
    // Six characters of about 30 pixels make a column near 180 high and 30 wide, a ratio of about
    // 6; 3 is enough to tell it from unrotated text.
    EXPECT_GT(box.height(), 3 * box.width());
    EXPECT_LE(box.bottom(), 252);
    // After the turn the baseline is the upright line x = 150, and the characters stand to its
    // left.
    EXPECT_LE(box.right(), 152);

    // Extents are unrotated; extra spacing adds to every character.
    const QSize plain = surface.GetTextExtent(text);
    EXPECT_NEAR(plain.width(), 6 * 30, 6);
    EXPECT_NEAR(plain.height(), 30, 12);
    surface.SetTextCharacterExtra(5);
    // Six characters with 5 extra each widen the text by 30.
    EXPECT_NEAR(surface.GetTextExtent(text).width(), plain.width() + 6 * 5, 2);

    // A positive height is the whole cell, ascent and descent together.
    font.height = 40;
    surface.SelectFont(surface.CreateFont(font));
    EXPECT_NEAR(surface.GetTextExtent(text).height(), 40, 1);
}

TEST(PainterSurface, WindowsJapaneseFacesDrawInTheIpaFaces)
{
    // Each pair holds the face asked for and the family expected to draw it. Full-width and plain
    // Latin spellings both occur, and an IPA name maps to itself.
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"ＭＳ Ｐ明朝", "IPAPMincho"}, {u"ＭＳ 明朝", "IPAMincho"},  {u"ＭＳ ゴシック", "IPAGothic"},
        {u"ＭＳ Ｐゴシック", "IPAPGothic"}, {u"MS Gothic", "IPAGothic"}, {u"MS PMincho", "IPAPMincho"},
        {u"IPAGothic", "IPAGothic"},
    };
    for (const auto& [face, installed] : cases) {
        EXPECT_EQ(SurfaceFonts::InstalledFace(QString::fromUtf16(face)), QLatin1String(installed));
        SurfaceFont font;
        font.face = QString::fromUtf16(face);
        font.height = -20;
        // QFontInfo reports the family that was really matched, not the one requested, so this
        // also fails on a machine without the IPA fonts.
        EXPECT_EQ(QFontInfo(SurfaceFonts::ToQFont(font, 0)).family(), QLatin1String(installed));
    }
    // A face outside the Japanese mapping comes back unchanged.
    EXPECT_EQ(SurfaceFonts::InstalledFace(QStringLiteral("Arial")), QStringLiteral("Arial"));
}

TEST(PainterSurface, OpaqueBackgroundFillsTheTextBox)
{
    QImage image = WhiteImage(200, 100);
    PainterSurface surface(image);
    SurfaceFont font;
    font.face = QStringLiteral("IPAGothic");
    font.height = -40;
    surface.SelectFont(surface.CreateFont(font));
    surface.SetBkColor(Red);
    surface.SetBkMode(DrawSurface::OPAQUE);
    surface.TextOut(10, 10, QStringLiteral("i"));
    surface.SetBkMode(DrawSurface::TRANSPARENT);
    surface.TextOut(110, 10, QStringLiteral("i"));
    // The mode is transparent by now, yet this fill still uses the background colour.
    surface.FillWithBkColor(0, 90, 200, 100);
    surface.End();
    // Two pixels inside the corner of the text cell, clear of the narrow "i": background there is
    // red in opaque mode. The same spot of the second text, at x 112, stays white.
    EXPECT_EQ(image.pixel(12, 12), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(112, 12), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(100, 95), qRgb(255, 0, 0));
}

TEST(PainterSurface, ObjectsAreOwnedAndGuardedByTheirSurface)
{
    QImage image = WhiteImage(10, 10);
    PainterSurface a(image);
    RecordingSurface b;
    const auto pen = a.CreatePen(DrawSurface::PS_SOLID, 1, Red);
    const auto brush = a.CreateBrush(DrawSurface::BS_SOLID, Red);
    // A refused selection returns 0.
    EXPECT_EQ(b.SelectPen(pen), 0) << "a handle of another surface";
    EXPECT_EQ(a.SelectPen(brush), 0) << "a brush is no pen";
    const auto stockPen = a.SelectPen(pen);
    // A pen in use cannot be deleted, and neither can the stock pen, although that one is not
    // selected at this point.
    EXPECT_FALSE(a.DeleteObject(pen)) << "still selected";
    EXPECT_FALSE(a.DeleteObject(stockPen));
    // Putting the stock pen back returns `pen` and releases it, which is what makes the deletion
    // below succeed.
    EXPECT_EQ(a.SelectPen(stockPen), pen);
    EXPECT_TRUE(a.DeleteObject(pen));
    // A deleted handle is dead: it can be neither deleted again nor selected.
    EXPECT_FALSE(a.DeleteObject(pen));
    EXPECT_EQ(a.SelectPen(pen), 0);
    EXPECT_TRUE(a.DeleteObject(brush));
    // Each setter returns the value it replaces, so these checks also pin down the initial state:
    // left alignment, opaque background and no extra spacing.
    EXPECT_EQ(a.SetTextAlign(DrawSurface::TA_CENTER), DrawSurface::TA_LEFT);
    EXPECT_EQ(a.GetTextAlign(), DrawSurface::TA_CENTER);
    EXPECT_EQ(a.SetBkMode(DrawSurface::TRANSPARENT), DrawSurface::OPAQUE);
    EXPECT_EQ(a.SetTextCharacterExtra(3), 0);
}

TEST(PainterSurface, AndCombinesPicturesAndBlocksCopyBetweenSurfaces)
{
    QImage pattern(2, 1, QImage::Format_RGB32);
    pattern.setPixel(0, 0, qRgb(0, 0, 0));
    pattern.setPixel(1, 0, qRgb(255, 255, 255));

    QImage image = WhiteImage(40, 20);
    image.fill(qRgb(255, 0, 0));
    PainterSurface surface(image);
    // The two-pixel pattern becomes a black left half and a white right half, 20 columns each.
    // ANDing with black clears the red ground.
    surface.StretchImage(0, 0, 40, 20, pattern, DrawSurface::RasterOp::And);
    surface.End();
    EXPECT_EQ(image.pixel(5, 10), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(35, 10), qRgb(255, 0, 0)); // white leaves what lay below

    QImage copy = WhiteImage(40, 20);
    PainterSurface target(copy);
    // Copies the 20 columns from x 20 of the source to x 10 of the target, so target pixel 15 is
    // source pixel 25, in the half that stayed red. Target pixel 5 lies outside the block.
    target.BitBlt(10, 0, 20, 20, surface, 20, 0);
    target.End();
    EXPECT_EQ(copy.pixel(15, 10), qRgb(255, 0, 0));
    EXPECT_EQ(copy.pixel(5, 10), qRgb(255, 255, 255));
}

// Pictures ANDed onto whole pixels are stretched once and kept; what lands on
// the device is the very same as the painter's own stretch, first time or kept,
// at any place and offset, and a picture of its own size is drawn as it is.
TEST(PainterSurface, KeptStretchesDrawTheSamePixelsAsThePainter)
{
    QImage pattern(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, qRgb(40 * x, 255 - 60 * y, (x + y) % 2 ? 255 : 0));
    // The sizes include enlarging, shrinking to 2 by 1, the picture's own 5 by 3, and one 150 wide
    // that runs over the edge of the 120-pixel image.
    const QRect targets[] = {{3, 4, 37, 11}, {0, 0, 150, 14}, {51, 23, 7, 29}, {10, 10, 5, 3}, {60, 2, 2, 1}};
    for (const QPoint offset : {QPoint(0, 0), QPoint(7, -3)}) {
        QImage expected(120, 60, QImage::Format_RGB32);
        expected.fill(qRgb(200, 120, 255));
        {
            // The inner block ends the reference painter before `expected` is compared.
            QPainter reference(&expected);
            reference.translate(offset);
            reference.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            for (const QRect& t : targets)
                reference.drawImage(QRectF(t), pattern);
        }
        // Round 0 draws the set once on a new surface. Round 1 draws it twice, refilling the image
        // in between, so its result comes from stretches already made.
        for (int round = 0; round < 2; ++round) { // made, then kept
            QImage image(120, 60, QImage::Format_RGB32);
            image.fill(qRgb(200, 120, 255));
            PainterSurface surface(image);
            surface.SetDeviceOffset(offset);
            for (int again = 0; again <= round; ++again) {
                image.fill(qRgb(200, 120, 255));
                // The right and bottom arguments lie one past the last pixel. They are left +
                // width and top + height, because QRect::right() and bottom() are one less.
                for (const QRect& t : targets)
                    surface.StretchImage(t.left(), t.top(), t.left() + t.width(), t.top() + t.height(), pattern,
                                         DrawSurface::RasterOp::And);
            }
            surface.End();
            EXPECT_EQ(image, expected) << "offset " << offset.x() << " round " << round;
        }
    }
}

// A black and white picture may go to the device by its black pixels alone:
// on coloured stripes below, at any size, place and offset, first time or kept,
// stretched on whole pixels or not, and on a device with translucent pixels
// (where it is ANDed), the pixels are the very ones the AND gives.
TEST(PainterSurface, BlackAndWhitePicturesDrawTheSamePixelsAsTheAnd)
{
    // Only pure black and pure white occur. Black falls where 7x + 3y divides by 4, for example at
    // (0, 0), (4, 0) and (3, 1).
    QImage pattern(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, (x * 7 + y * 3) % 4 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    // The first is larger than the surface keeps (and apart from the others,
    // whose pixels it would make opaque); one is the picture's own size.
    const QRect targets[] = {{0, 300, 1900, 140}, {3, 4, 37, 11}, {0, 0, 150, 14}, {51, 23, 7, 29},
                             {20, 30, 5, 3},      {60, 2, 2, 1},  {100, 40, 33, 70}};
    const auto stripes = [](QImage::Format format) {
        // The third colour has alpha 128, which gives the premultiplied format its translucent
        // pixels.
        const QRgb colours[] = {qRgb(200, 120, 255), qRgb(30, 220, 90), qPremultiply(qRgba(250, 40, 10, 128)),
                                qRgb(0, 0, 0)};
        QImage image(600, 460, format);
        image.setDotsPerMeterX(3937); // about 0.39 pixels per 0.1 mm: stretches off whole pixels
        image.setDotsPerMeterY(3937);
        // The ground is made of cells 3 wide and 5 high whose colour shifts by one with each step.
        // Pixel (3, 5) gives 1 + 1 and so the translucent colour. A black pixel in the wrong place
        // shows up on the coloured cells.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, colours[(x / 3 + y / 5) % 4]);
        return image;
    };
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const auto mode : {DrawSurface::MapMode::Text, DrawSurface::MapMode::LoMetric})
            for (const QPoint offset : {QPoint(0, 0), QPoint(7, -3)}) {
                // Every call builds its own image and surface, so the two operations are compared
                // from the same start and share no surface.
                const auto draw = [&](DrawSurface::RasterOp op) {
                    QImage image = stripes(format);
                    PainterSurface surface(image);
                    surface.SetMapMode(mode);
                    surface.SetDeviceOffset(offset);
                    // In the millimetre mapping y grows upwards, so the rows are negated to keep
                    // each target below the top edge.
                    const int ySign = mode == DrawSurface::MapMode::LoMetric ? -1 : 1;
                    for (int again = 0; again < 2; ++again) // made, then kept
                        for (const QRect& t : targets)
                            surface.StretchImage(t.left(), ySign * t.top(), t.left() + t.width(),
                                                 ySign * (t.top() + t.height()), pattern, op);
                    surface.End();
                    return image;
                };
                const QImage anded = draw(DrawSurface::RasterOp::And);
                // Guards the comparison below, which two runs that drew nothing would also pass.
                EXPECT_NE(anded, stripes(format));
                EXPECT_EQ(draw(DrawSurface::RasterOp::AndBlackWhite), anded)
                    << "format " << format << " mode " << int(mode) << " offset " << offset.x();
            }
}

TEST(PainterSurface, PdfPageGetsLinesShapesAndRotatedJapaneseText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The surface is destroyed before the writer, and both before the file is opened, so the PDF
    // is complete when it is read.
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        QPdfWriter pdf(path);
        pdf.setResolution(600);
        PainterSurface surface(pdf);
        EXPECT_GT(surface.HorzSizeMm(), 100);
        // From here on, units are tenths of a millimetre whatever the 600 dpi resolution: (100,
        // -100) is 10 mm from the left and from the top.
        surface.SetMapMode(DrawSurface::MapMode::LoMetric);
        surface.SelectPen(surface.CreatePen(DrawSurface::PS_SOLID, 3, Blue));
        surface.MoveTo(100, -100);
        surface.LineTo(1000, -500);
        const std::array<QPoint, 4> square = {QPoint(100, -600), QPoint(300, -600), QPoint(300, -800),
                                              QPoint(100, -800)};
        surface.SelectBrush(surface.CreateBrush(DrawSurface::BS_SOLID, Red));
        surface.Polygon(square);
        surface.Ellipse(400, -600, 600, -800);
        SurfaceFont font;
        font.face = QStringLiteral("ＭＳ Ｐ明朝");
        font.height = -50;
        font.escapement = 300;
        surface.SelectFont(surface.CreateFont(font));
        surface.TextOut(700, -700, QStringLiteral("孔内傾斜計"));
        QImage pattern(4, 4, QImage::Format_RGB32);
        pattern.fill(Qt::white);
        pattern.setPixel(0, 0, qRgb(0, 0, 0));
        surface.StretchImage(100, -900, 500, -1100, pattern, DrawSurface::RasterOp::And);
        // Reading back gives a null image on a device that has no pixels to return.
        EXPECT_TRUE(surface.ReadPixels(0, 0, 10, -10).isNull()) << "a PDF cannot be read back";
        surface.End();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The header alone would pass the check above; this lower limit shows that page content was
    // written too.
    EXPECT_GT(bytes.size(), 2000);
}

TEST(RecordingSurface, LogsCallsInDeviceUnitsAndForwards)
{
    QImage image = WhiteImage(50, 50);
    PainterSurface painter(image);
    // Calls on the recorder are logged and passed on, so the handles used below come from
    // `recording`, not from `painter`.
    RecordingSurface recording(painter);
    const auto pen = recording.CreatePen(DrawSurface::PS_SOLID, 2, Red);
    const auto old = recording.SelectPen(pen);
    recording.MoveTo(5, 5);
    recording.LineTo(45, 5);
    // The inner call runs first: it selects the old pen and returns `pen`, which is then free to
    // be deleted. The log therefore has SelectPen before DeleteObject.
    recording.DeleteObject(recording.SelectPen(old));
    recording.SetTextColor(Blue);
    recording.TextOut(1, 2, QStringLiteral("ab"));
    recording.Flush();
    // The whole log is compared, so an additional line would fail as well; Flush leaves none. The
    // created pen is written by its style, width and colour, which keeps the text independent of
    // handle values, while the stock pen appears as "other".
    EXPECT_EQ(recording.Lines(), (QStringList{
        QStringLiteral("CreatePen 0 2 0x0000ff"), QStringLiteral("SelectPen pen 0 2 0x0000ff"),
        QStringLiteral("MoveTo 5 5"), QStringLiteral("LineTo 45 5"), QStringLiteral("SelectPen other"),
        QStringLiteral("DeleteObject pen 0 2 0x0000ff"), QStringLiteral("SetTextColor 0xff0000"),
        QStringLiteral("TextOut 1 2 \"ab\"")}));
    EXPECT_EQ(recording.Count(QStringLiteral("LineTo")), 1);
    // Given a list of call names, Lines returns only the entries for those calls.
    EXPECT_EQ(recording.Lines({QStringLiteral("MoveTo")}), QStringList{QStringLiteral("MoveTo 5 5")});
    painter.End();
    // The red pixel proves that the line reached the painter with the pen that was selected at the
    // time.
    EXPECT_EQ(image.pixel(25, 5), qRgb(255, 0, 0));

    // On its own it keeps the state and measures, drawing nothing.
    RecordingSurface alone(190, 277);
    EXPECT_EQ(alone.HorzSizeMm(), 190);
    EXPECT_EQ(alone.VertSizeMm(), 277);
    EXPECT_NE(alone.SelectPen(alone.CreatePen(DrawSurface::PS_SOLID, 0, 0)), 0);
    EXPECT_GT(alone.GetTextExtent(QStringLiteral("abc")).width(), 0);
    EXPECT_TRUE(alone.ReadPixels(0, 0, 1, 1).isNull());
}

namespace {

// Layers of scattered pixels, some barely opaque, and blocks cut by the edges:
// pasting the painted parts alone gives the pixels of pasting the whole layer,
// and the parts hold every pixel painted. A layer is painted by a painter, so
// its pixels are valid premultiplied ones (no colour above the alpha): Qt blends
// others differently with the alignment of the rows, which no paste can match.
TEST(PainterSurfaceLayerTest, PastingThePaintedPartsGivesThePixelsOfTheWholeLayer)
{
    // The fixed seed gives the same layers on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (const QSize size : {QSize(1, 1), QSize(63, 17), QSize(640, 400), QSize(129, 1000)}) {
        for (int density : {0, 1, 40, 5000}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " " << density);
            QImage layer(size, QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
            for (int k = 0; k < density; ++k) {
                const int x = int(rng() % uint32_t(size.width()));
                const int y = int(rng() % uint32_t(size.height()));
                const uint32_t c = rng();
                // Every seventh pixel keeps only the two lowest alpha bits, so its alpha is 0 to
                // 3. Of the others, every third has a random alpha and the rest are opaque.
                layer.setPixel(x, y, k % 7 == 0 ? qPremultiply(c & 0x03FFFFFF) : k % 3 == 0 ? qPremultiply(c) : (c | 0xFF000000));
            }
            if (density > 1) {
                QPainter painter(&layer);
                // The block starts 5 columns from the right edge and is 20 wide, so the edge cuts
                // it. In the 63 by 17 layer it starts at (58, 8) and only 5 by 9 pixels remain.
                painter.fillRect(QRect(size.width() - 5, size.height() / 2, 20, 30), QColor(10, 20, 30));
            }
            const std::vector<QRect> parts = PainterSurface::PaintedParts(layer);
            // The region only shows that the parts cover the painted pixels; it would hide parts
            // that overlap. The pasting below would reveal those, as translucent pixels in an
            // overlap would be blended twice.
            QRegion covered;
            for (const QRect& part : parts) {
                EXPECT_TRUE(layer.rect().contains(part));
                covered += part;
            }
            for (int y = 0; y < size.height(); ++y) {
                const auto* row = reinterpret_cast<const quint32*>(layer.constScanLine(y));
                for (int x = 0; x < size.width(); ++x) {
                    // In premultiplied form a fully transparent pixel is the whole word 0, so a
                    // nonzero word means a painted pixel.
                    if (row[x] != 0) {
                        ASSERT_TRUE(covered.contains(QPoint(x, y))) << x << "," << y;
                    }
                }
            }
            if (density == 0) {
                EXPECT_TRUE(parts.empty());
            }

            for (const QImage::Format format :
                 {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
                QImage whole(size, format);
                // The ground is itself partly transparent in the formats with alpha, so the paste
                // has to match in alpha as well as in colour.
                whole.fill(QColor(200, 230, 255, 180));
                // Copied before anything is drawn, so both images start from the same pixels.
                QImage pasted = whole.copy();
                {
                    QPainter painter(&whole);
                    painter.drawImage(QPoint(0, 0), layer);
                }
                PainterSurface surface(pasted);
                surface.PasteLayer(layer, parts);
                surface.End();
                EXPECT_EQ(pasted, whole) << format;
            }
        }
    }
}

} // namespace
