/*
 * Checks marks, hatches and soil patterns by the calls they leave on a recording surface, and by
 * pixels where the raster result counts. On the screen kind paper (20, -30) becomes device (200,
 * 300), on the printer kind (200, -300). The soil tests add a folder of pattern pictures and the
 * drawing passes that decide when a file is looked at again. The last tests hold shortcuts for bar
 * hatches against the plain way of drawing or testing them.
 */
#include "DrawDCTestView.h"
#include "drawing/PatternFolder.h"

#include "platform/DrawingPasses.h"
#include "platform/PainterSurface.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using DrawDCFillsTest = DrawDCTest;

// Each mark stands at pixel (200, 300), so the expected numbers show its reach: with size 1 the
// circle and the diamond go 10 pixels each way, the square 8, and the triangle 15 up, 8 down and
// 13 to each side. Kinds outside 1 to 10 draw nothing.
TEST_F(DrawDCFillsTest, MarkShapesOnTheScreen)
{
    struct Case {
        int16_t kind;
        double size;
        // The expected calls among the four names in the list below; other calls on the surface
        // are not compared.
        QStringList drawn;
    };
    const Case cases[] = {
        {1, 1.0, {"Ellipse 190 290 210 310"}},
        {5, 1.0, {"Ellipse 190 290 210 310"}},
        {2, 1.0, {"MoveTo 192 292", "LineTo 208 292", "MoveTo 208 292", "LineTo 208 308", "MoveTo 208 308",
                  "LineTo 192 308", "MoveTo 192 308", "LineTo 192 292"}},
        {3, 1.0, {"MoveTo 200 290", "LineTo 210 300", "MoveTo 210 300", "LineTo 200 310", "MoveTo 200 310",
                  "LineTo 190 300", "MoveTo 190 300", "LineTo 200 290"}},
        {4, 1.0, {"MoveTo 200 285", "LineTo 213 308", "MoveTo 213 308", "LineTo 187 308", "MoveTo 187 308",
                  "LineTo 200 285"}},
        {6, 1.0, {"Polygon 192 292 208 292 208 308 192 308"}},
        {7, 1.0, {"Polygon 200 290 210 300 200 310 190 300"}},
        {8, 1.0, {"Polygon 200 285 213 308 187 308"}},
        // A cross of half size 0.4 mm is drawn with 1 mm on the screen.
        {9, 0.5, {"MoveTo 190 290", "LineTo 210 310", "MoveTo 210 290", "LineTo 190 310"}},
        {10, 2.0, {"MoveTo 180 300", "LineTo 220 300", "MoveTo 200 280", "LineTo 200 320"}},
        {10, 0.5, {"MoveTo 190 300", "LineTo 210 300", "MoveTo 200 290", "LineTo 200 310"}},
        {0, 1.0, {}},
        {11, 1.0, {}},
        {-1, 1.0, {}},
    };
    const QStringList drawing = {"MoveTo", "LineTo", "Ellipse", "Polygon"};
    for (const Case& c : cases) {
        // The recording grows until it is cleared; without this a case would also see the marks
        // before it.
        surface.Clear();
        DrawDC::DrawMark(view, c.kind, 1.0, 20, -30, c.size, false);
        EXPECT_EQ(surface.Lines(drawing), c.drawn) << "kind " << c.kind;
    }
}

TEST_F(DrawDCFillsTest, PrinterCrossesKeepTheirSizeAndRangeChecksIncludeTheEdges)
{
    SetKind(10);
    DrawDC::DrawMark(view, 9, 1.0, 20, -30, 0.5, false);
    // The reach is 0.8 times the size 0.5, so 0.4 mm or 4 units: the printer does not raise it to
    // the screen's 1 mm, and y keeps its sign.
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 196 -296", "LineTo 204 -304", "MoveTo 204 -296", "LineTo 196 -304"}));

    surface.Clear();
    DrawDC::DrawMarkInRange(view, 1, 1.0, 20, -30, 1.0, 0, -30, 20, -10, false);
    EXPECT_EQ(surface.Count("Ellipse"), 1) << "on xMax and yMin";
    // Both marks lie 0.001 outside, one past xMax and one below yMin. The surface is not cleared
    // in between, so the count has to stay at the 1 of the mark before.
    DrawDC::DrawMarkInRange(view, 1, 1.0, 20.001, -30, 1.0, 0, -30, 20, -10, false);
    DrawDC::DrawMarkInRange(view, 1, 1.0, 20, -30.001, 1.0, 0, -30, 20, -10, false);
    EXPECT_EQ(surface.Count("Ellipse"), 1);

    // The CAD target draws nothing on a surface, and no mark at all without cadFlag.
    SetKind(50);
    surface.Clear();
    // cadFlag is tried both ways for each kind, and either way the recording has to stay empty,
    // not just free of shapes.
    for (int16_t kind = 0; kind <= 10; ++kind) {
        DrawDC::DrawMark(view, kind, 1.0, 20, -30, 1.0, false);
        DrawDC::DrawMark(view, kind, 1.0, 20, -30, 1.0, true);
    }
    EXPECT_TRUE(surface.Calls().empty());
}

// Straight lines lie strictly inside the rectangle, one paper unit times the rate apart. Kind 1
// from y -20 to -16.5 gives -19, -18 and -17; with the top at -17 the line on the border falls
// away and two remain. Rate 2 leaves only -18. The corners may come in either order.
TEST_F(DrawDCFillsTest, HatchLineCounts)
{
    struct Case {
        int16_t kind;
        double rate, x1, x2, y1, y2;
        int lines;
    };
    // For kind 3, x + y runs from -10 to 5 over the rectangle, with 14 whole values between; kind
    // 6 gives 28, as many as kinds 3 and 4 together. The last rectangle is 2E+308 high, more than
    // a double can hold, and has to end without a line rather than loop.
    const Case cases[] = {
        {1, 1.0, 10, 20, -20, -16.5, 3}, {1, 1.0, 10, 20, -20, -17, 2},    {1, 1.0, 20, 10, -17, -20, 2},
        {1, 2.0, 10, 20, -20, -16.5, 1}, {2, 1.0, 10, 20, -20, -17, 9},    {3, 1.0, 10, 20, -20, -15, 14},
        {4, 1.0, 10, 20, -20, -15, 14},  {5, 1.0, 10, 20, -20, -15, 15},   {6, 1.0, 10, 20, -20, -15, 28},
        {0, 1.0, 10, 20, -20, -15, 0},   {7, 1.0, 10, 20, -20, -15, 0},    {1, 1.0, 10, 20, -15, -15, 0},
        {2, 1.0, 10, 10.000001, -20, -15, 0}, {1, 0.0, 10, 20, -20, -15, 0}, {1, -1.0, 10, 20, -20, -15, 0},
        {1, 1.0, 10, 20, -1E+308, 1E+308, 0},
    };
    for (const Case& c : cases) {
        surface.Clear();
        DrawDC::HatchRect(view, c.kind, c.rate, c.x1, c.x2, c.y1, c.y2);
        EXPECT_EQ(surface.Count("LineTo"), c.lines) << "kind " << c.kind << " y " << c.y1 << " to " << c.y2;
    }

    surface.Clear();
    // The last two arguments bound x, here to 30 .. 40, while the rectangle ends at 20.
    DrawDC::HatchRectInRange(view, 1, 1.0, 10, 20, -20, -15, 30, 40);
    EXPECT_EQ(surface.Count("LineTo"), 0) << "wholly outside the range";
    // The vertical lines at 13 to 19 remain, seven in all.
    DrawDC::HatchRectInRange(view, 2, 1.0, 10, 20, -20, -15, 12, 40);
    EXPECT_EQ(surface.Count("LineTo"), 7) << "clamped to 12 .. 20";
}

TEST_F(DrawDCFillsTest, DiagonalHatchesRunFromTheirDocumentedEnds)
{
    DrawDC::HatchRect(view, 3, 1.0, 10, 20, -20, -15);
    // Each hatch line takes two entries, so index 26 is the fourteenth and last line.
    QStringList lines = Lines();
    // x + y = -9: upper-left on the left side, lower-right on the bottom.
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"MoveTo 100 190", "LineTo 110 200"}));
    // x + y = 4: starts on the top side, ends on the right side.
    EXPECT_EQ(lines.mid(26, 2), (QStringList{"MoveTo 190 150", "LineTo 200 160"}));

    surface.Clear();
    DrawDC::HatchRect(view, 4, 1.0, 10, 20, -20, -15);
    lines = Lines();
    // First the lines from the bottom side (y - x = -31), last from the left side.
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"MoveTo 110 200", "LineTo 160 150"}));
    // Nine lines start on the bottom side at x 11 to 19, so the one from the corner is the tenth,
    // at index 18; four from the left side follow.
    EXPECT_EQ(lines.mid(18, 2), (QStringList{"MoveTo 100 200", "LineTo 150 150"})) << "the corner diagonal";
    EXPECT_EQ(lines.mid(26, 2), (QStringList{"MoveTo 100 160", "LineTo 110 150"}));
}

// Gives each soil test a pattern folder of its own with one picture, a white 4 x 4 tile with one
// black corner pixel. SoilPatternPath holds the picture's name without folder or suffix.
class DrawDCSoilTest : public DrawDCTest {
protected:
    void SetUp() override
    {
        DrawDCTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QImage tile(4, 4, QImage::Format_RGB32);
        tile.fill(Qt::white);
        tile.setPixel(0, 0, qRgb(0, 0, 0));
        ASSERT_TRUE(tile.save(dir.filePath(QStringLiteral("砂岩.bmp"))));
        PatternFolder::SetPath(dir.path());
        SoilPatternPath = QStringLiteral("砂岩");
    }
    // The folder is withdrawn while dir still exists, and the base is undone last, in the reverse
    // order of SetUp.
    void TearDown() override
    {
        PatternFolder::SetPath(QString());
        DrawDCTest::TearDown();
    }

    QTemporaryDir dir;
};

// The pattern comes from a small canvas that is stretched over the rectangle. On the screen 20 mm
// of paper width give a canvas of 64 pixels and 10 mm one of 32, while the printer takes 92 for 20
// mm.
TEST_F(DrawDCSoilTest, CanvasSizeFollowsThePaperWidthAndTheTarget)
{
    EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, 10, -20, 30, -40));
    EXPECT_EQ(surface.Lines({"StretchImage"}), QStringList{"StretchImage 100 200 300 400 64x64 and-bw"});

    surface.Clear();
    // The clipped width counts: 20 mm are asked for, but only the 10 mm inside the view set the
    // canvas size.
    EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, -10, -20, 10, -30)); // clipped to x 0 .. 10
    EXPECT_EQ(surface.Lines({"StretchImage"}), QStringList{"StretchImage 0 200 100 300 32x32 and-bw"});

    SetKind(10);
    surface.Clear();
    EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, 10, -20, 30, -40));
    EXPECT_EQ(surface.Lines({"StretchImage"}), QStringList{"StretchImage 100 -400 300 -200 92x92 and-bw"});

    surface.Clear();
    // True does not mean that anything was drawn: both rectangles are accepted and leave no call
    // at all.
    EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, 10, -20, 10.0005, -40)) << "too thin: nothing";
    EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, 500, -20, 600, -40)) << "outside the view";
    EXPECT_TRUE(surface.Calls().empty());
}

TEST_F(DrawDCSoilTest, PatternNamesStayInsideThePatternFolder)
{
    // A readable picture outside the pattern folder. The absolute name in the list below leads to
    // it, so that refusal cannot be put down to a missing file.
    QTemporaryDir outside;
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(Qt::black);
    ASSERT_TRUE(tile.save(outside.filePath(QStringLiteral("evil.bmp"))));
    const QString relative = QStringLiteral("../") + QDir(dir.path()).relativeFilePath(outside.filePath("evil"));

    // A forward slash is refused even in a plain a/b; group folders are named with a backslash, as
    // in the later test with 岩\砂岩.
    const QString refused[] = {relative,
                               outside.filePath("evil"),
                               QStringLiteral("..\\evil"),
                               QStringLiteral("a/b"),
                               QStringLiteral(".."),
                               QStringLiteral(""),
                               QStringLiteral("砂\n岩"),
                               QStringLiteral(":/evil")};
    for (const QString& name : refused) {
        EXPECT_FALSE(PatternFolder::IsSafePatternName(name)) << name.toStdString();
        SoilPatternPath = name;
        EXPECT_FALSE(DrawDC::FillSoilPattern(view, 0, 1.0, 10, -20, 30, -40)) << name.toStdString();
    }
    // A well-formed name without a file gives false as well, so the result alone does not tell the
    // two apart.
    SoilPatternPath = QStringLiteral("無い模様");
    EXPECT_FALSE(DrawDC::FillSoilPattern(view, 0, 1.0, 10, -20, 30, -40)) << "missing file";
    EXPECT_TRUE(surface.Lines({"StretchImage"}).isEmpty());

    EXPECT_TRUE(PatternFolder::IsSafePatternName(QStringLiteral("砂岩 (風化)")));
    // The name rule holds for the CAD kind too: the relative name fails there and the good one
    // succeeds.
    SetKind(50);
    SoilPatternPath = relative;
    EXPECT_FALSE(DrawDC::FillSoilPattern(view, 0, 1.0, 10, -20, 30, -40));
    SoilPatternPath = QStringLiteral("砂岩");
    EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, 10, -20, 30, -40));
}

TEST_F(DrawDCSoilTest, PatternDarkensWhatLiesBelow)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    PainterSurface painter(image);
    view.SetHdc(&painter);
    // One canvas pixel covers about 3.1 image pixels. So (1, 1) falls on canvas pixel (0, 0),
    // which is black, and (6, 1) on (1, 0), which is white, and ANDing with white leaves the red
    // as it was.
    EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, 0, 0, 10, -10)); // 100 x 100 pixels from 32 x 32
    painter.End();
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(6, 1), qRgb(255, 0, 0)) << "white of the tile keeps the red";
    EXPECT_EQ(image.pixel(150, 150), qRgb(255, 0, 0)) << "outside the rectangle";
}

// Whether a picture is all black and white is seen when it is read: such a
// picture goes to the device as one (which may draw its black pixels over),
// while a coloured picture of the user's own is still ANDed with what lies
// below, and a picture changed between passes is seen anew.
TEST_F(DrawDCSoilTest, ColouredPicturesAreStillAndedWithWhatLiesBelow)
{
    const QString file = dir.filePath(QStringLiteral("彩色.bmp"));
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(qRgb(255, 0, 255));
    tile.setPixel(0, 0, qRgb(0, 0, 0));
    ASSERT_TRUE(tile.save(file));
    SoilPatternPath = QStringLiteral("彩色");
    // Magenta rules out black and white, so the stretch is recorded as "and" instead of "and-bw".
    EXPECT_FALSE(PatternFolder::PictureInPass(SoilPatternPath).blackAndWhite);
    EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, 10, -20, 30, -40));
    EXPECT_EQ(surface.Lines({"StretchImage"}), QStringList{"StretchImage 100 200 300 400 64x64 and"});

    // Three colours in turn, so neighbouring columns differ and a result taken from the wrong
    // column is noticed.
    const auto stripe = [](int x) {
        const QRgb colours[] = {qRgb(0, 200, 100), qRgb(250, 250, 0), qRgb(90, 30, 220)};
        return colours[x % 3];
    };
    QImage image(200, 200, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, stripe(x));
    PainterSurface painter(image);
    view.SetHdc(&painter);
    EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, 0, 0, 10, -10)); // 100 x 100 pixels from 32 x 32
    painter.End();
    // Back to the recording surface, which the last StretchImage check reads.
    view.SetHdc(&surface);
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
    // Row 10 falls on canvas row 3 (10 / 3.125). ANDing with magenta clears green and keeps red
    // and blue: (0, 200, 100) becomes (0, 0, 100) and (250, 250, 0) becomes (250, 0, 0).
    for (int x = 0; x < 100; ++x) // the tile's last row is all magenta
        ASSERT_EQ(image.pixel(x, 10), stripe(x) & qRgb(255, 0, 255)) << x;
    EXPECT_EQ(image.pixel(150, 10), stripe(150)) << "outside the rectangle";

    // Made black and white, at another size so that the file is read again.
    tile = tile.scaled(8, 8).convertToFormat(QImage::Format_Mono).convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(tile.save(file));
    // PictureInPass keeps its answer for a whole pass; without a new one it would still report the
    // coloured picture.
    DrawingPasses::StartNew();
    surface.Clear();
    EXPECT_TRUE(PatternFolder::PictureInPass(SoilPatternPath).blackAndWhite);
    EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, 10, -20, 30, -40));
    EXPECT_EQ(surface.Lines({"StretchImage"}), QStringList{"StretchImage 100 200 300 400 64x64 and-bw"});
}

// The catalogue names its pictures inside group folders ("岩\砂岩"); a picture
// changed on disk is read again at the next fill.
TEST_F(DrawDCSoilTest, PicturesInGroupFoldersAndTheirChangesAreSeen)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("岩")));
    const QString file = dir.filePath(QStringLiteral("岩/砂岩.bmp"));
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(Qt::black);
    ASSERT_TRUE(tile.save(file));
    SoilPatternPath = QStringLiteral("岩\\砂岩");
    // Paints on a new surface at each call and reads a pixel within the 50 x 50 box. White on
    // white looks the same as nothing drawn, so the result of the fill is checked as well.
    const auto fill = [this] {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        PainterSurface painter(image);
        view.SetHdc(&painter);
        EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, 0, 0, 5, -5));
        painter.End();
        view.SetHdc(&surface);
        return image.pixel(20, 20);
    };
    EXPECT_EQ(fill(), qRgb(0, 0, 0));

    // Another tile size means another file size, so the change can be seen even if it follows
    // within the same moment.
    tile = QImage(4, 4, QImage::Format_RGB32);
    tile.fill(Qt::white);
    ASSERT_TRUE(tile.save(file));
    EXPECT_EQ(fill(), qRgb(255, 255, 255)) << "the changed picture, not the kept one";

    ASSERT_TRUE(QFile::remove(file));
    EXPECT_FALSE(DrawDC::FillSoilPattern(view, 0, 1.0, 0, 0, 5, -5)) << "a removed picture fills nothing";
    EXPECT_TRUE(PatternFolder::Picture(SoilPatternPath).isNull());
}

// A column fills hundreds of boxes in one pass: the picture file is looked at
// once per pass, and a change made between two passes on the same surface is
// drawn by the second.
TEST_F(DrawDCSoilTest, PicturesAreLookedAtOncePerPassAndChangesShowInTheNext)
{
    const QString file = dir.filePath(QStringLiteral("礫.bmp"));
    const auto save = [&](int side, QColor colour) {
        QImage tile(side, side, QImage::Format_RGB32); // another size: another file size
        tile.fill(colour);
        ASSERT_TRUE(tile.save(file));
    };
    SoilPatternPath = QStringLiteral("礫");
    // One image and one painter serve the whole test, so only the end of a pass separates the
    // fills.
    QImage image(100, 100, QImage::Format_RGB32);
    PainterSurface painter(image);
    view.SetHdc(&painter);
    // The left half of the image, or its right half (the image is not touched
    // while the painter is on it).
    const auto fill = [&](bool right = false) {
        // The halves are split at pixel column 50 and sampled at 20 and 70. A second fill in one
        // pass takes the untouched half, because the black of the first would hide a white
        // pattern.
        const double x = right ? 5.0 : 0.0;
        EXPECT_TRUE(DrawDC::FillSoilPattern(view, 0, 1.0, x, 0, x + 5, -5));
        return image.pixel(right ? 70 : 20, 20);
    };
    // End() closes the pass, and the next fill on the same painter belongs to a new one. The image
    // goes back to white because ANDing can only darken it.
    const auto endPass = [&] {
        painter.End();
        image.fill(Qt::white);
    };

    image.fill(Qt::white);
    // That the file is missing may be remembered for this pass only; the fill after endPass has to
    // find it.
    EXPECT_FALSE(DrawDC::FillSoilPattern(view, 0, 1.0, 0, 0, 5, -5)) << "no picture yet";
    endPass();
    save(8, Qt::black);
    EXPECT_EQ(fill(), qRgb(0, 0, 0)) << "a picture that appeared between passes";
    save(4, Qt::white);
    EXPECT_EQ(fill(true), qRgb(0, 0, 0)) << "the same pass keeps the picture it looked at";
    endPass();
    EXPECT_EQ(fill(), qRgb(255, 255, 255)) << "the next pass on the same surface draws the change";
    endPass();
    save(8, Qt::black);
    EXPECT_EQ(fill(), qRgb(0, 0, 0));
    endPass();
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_FALSE(DrawDC::FillSoilPattern(view, 0, 1.0, 0, 0, 5, -5)) << "a removed picture fills nothing";
    painter.End();
    // The view must not go on pointing at painter, which is destroyed when the test ends.
    view.SetHdc(&surface);
}

// A bar's hatch may be left out only where the lines of its sides paint the same pixels anyway.
TEST_F(DrawDCFillsTest, BarHatchIsSparedOnlyWhereTheSidesHoldItsPixels)
{
    // Paper x 20.00 .. 20.04 is one pixel column and 20.04 .. 20.12 two; the
    // rectangle stands from y -30 to -20 (100 rows) unless given otherwise.
    QImage image(1000, 1000, QImage::Format_RGB32);
    PainterSurface raster(image);
    struct Case {
        const char* what;
        int16_t kind;
        int16_t pattern;
        int16_t thickness;
        double x1, x2, y2;
        bool left, right;
        bool spared;
    };
    // At ten pixels a unit, 20.00 and 20.04 both fall in column 200, so either side covers it.
    // 20.04 to 20.12 takes columns 200 and 201 and needs both sides; up to 20.22 the middle column
    // 201 is held by neither. Dashed sides leave gaps. Printer, vector picture and CAD keep their
    // hatch even for a single column.
    const Case cases[] = {
        {"one column", 0, 0, 0, 20.00, 20.04, -20.0, true, true, true},
        {"one column, left side only", 0, 0, 1, 20.00, 20.04, -20.0, true, false, true},
        {"one column, right side only", 0, 0, 0, 20.00, 20.04, -20.0, false, true, true},
        {"no side drawn", 0, 0, 0, 20.00, 20.04, -20.0, false, false, false},
        {"two columns", 0, 0, 0, 20.04, 20.12, -20.0, true, true, true},
        {"two columns, one side", 0, 0, 0, 20.04, 20.12, -20.0, true, false, false},
        {"two columns one row apart", 0, 0, 0, 20.04, 20.12, -29.9, true, true, false},
        {"three columns", 0, 0, 0, 20.04, 20.22, -20.0, true, true, false},
        {"dashed sides", 0, 1, 0, 20.00, 20.04, -20.0, true, true, false},
        {"thick sides", 0, 0, 5, 20.00, 20.04, -20.0, true, true, false},
        {"printer", 10, 0, 0, 20.00, 20.04, -20.0, true, true, false},
        {"vector picture", 100, 0, 0, 20.00, 20.04, -20.0, true, true, false},
        {"CAD", 50, 0, 0, 20.00, 20.04, -20.0, true, true, false},
    };
    for (const Case& c : cases) {
        SetKind(c.kind);
        view.SetHdc(&raster);
        EXPECT_EQ(DrawDC::HatchHiddenByBarSide(view, 1.0, c.pattern, c.thickness, 1, c.x1, c.x2, -30.0, c.y2, c.left,
                                               c.right),
                  c.spared)
            << c.what;
    }
    // A recording and an image of two pixels a unit get every line.
    SetKind(0);
    view.SetHdc(&surface);
    EXPECT_FALSE(DrawDC::HatchHiddenByBarSide(view, 1.0, 0, 0, 1, 20.00, 20.04, -30.0, -20.0, true, true));
    // As many pixels as the first image, but its ratio of 2 alone is enough to keep the hatch.
    QImage sharper(1000, 1000, QImage::Format_RGB32);
    sharper.setDevicePixelRatio(2.0);
    PainterSurface doubled(sharper);
    view.SetHdc(&doubled);
    EXPECT_FALSE(DrawDC::HatchHiddenByBarSide(view, 1.0, 0, 0, 1, 20.00, 20.04, -30.0, -20.0, true, true));
}

TEST_F(DrawDCFillsTest, ABarRunsHatchTestAnswersAsEachBarAlone)
{
    // Bases a hair either side of a row boundary, where the margin for the
    // hatch's rounding decides; bars up and down, short and tall, of changing
    // margin: the run's test, which keeps the base's row, answers as a test of
    // the bar alone.
    QImage image(1000, 1000, QImage::Format_RGB32);
    PainterSurface raster(image);
    SetKind(0);
    view.SetHdc(&raster);
    int spared = 0;
    int drawn = 0;
    // The bases run from 4.8e-8 below to 4.8e-8 above y -30.05, which is device row 300.5, halfway
    // between two rows.
    for (int b = -12; b <= 12; ++b) {
        const double base = -30.05 + b * 4e-9;
        // One run for each base, whose row it keeps over all 60 bars.
        DrawDC::HatchCover run(view, 1.0, 0, 0, 1);
        ASSERT_TRUE(run.Possible());
        for (int i = 0; i < 60; ++i) {
            // Each bar starts 0.13 pixel after the last, so the bars meet the column boundaries at
            // many offsets. Their widths of 0.04 and 0.9 pixel take up one or two columns.
            const double x1 = 20.0 + 0.013 * i;
            const double x2 = x1 + (i % 3 == 0 ? 0.004 : 0.09);
            // Even bars go up and odd ones down. Each fifth is 0.03 high, less than a pixel; the
            // others are 0.3, 40.3, 80.3 or 120.3.
            const double top = base + (i % 2 == 0 ? 1.0 : -1.0) * (i % 5 == 0 ? 0.03 : 0.3 + 40.0 * (i % 4));
            const bool alone = DrawDC::HatchHiddenByBarSide(view, 1.0, 0, 0, 1, x1, x2, base, top, true, true);
            EXPECT_EQ(run.Hidden(x1, x2, base, top, true, true), alone) << "base " << b << " bar " << i;
            (alone ? spared : drawn) += 1;
        }
    }
    // Both answers have to occur, or the comparison would prove little.
    EXPECT_GT(spared, 0);
    EXPECT_GT(drawn, 0);
    view.SetHdc(&surface);
}

// Later lines may start from the current point, so PassOverHatchRect has to end where HatchRect
// would have ended.
TEST_F(DrawDCFillsTest, PassingOverAHatchLeavesItsCurrentPointAndDrawsNothing)
{
    // Rectangles with no line, one line and many of each loop of every kind.
    struct Rect {
        double x1, x2, y1, y2;
    };
    // The fifth rectangle is the first with its corners swapped; the two of width 0.004 have no
    // room for a vertical line.
    const Rect rects[] = {{20.0, 23.5, -30.0, -24.2}, {20.0, 20.004, -30.0, -29.9}, {20.0, 20.004, -90.0, -2.0},
                          {3.0, 97.0, -30.0, -29.5},  {23.5, 20.0, -24.2, -30.0}, {10.0, 11.0, -20.0, -19.0},
                          {10.0, 11.7, -20.0, -17.3}};
    // The current point and device position a pass leaves from (7, 7).
    const auto leaves = [&](const auto& pass) {
        surface.Clear();
        DrawDC::CurrentPointX = DrawDC::CurrentPointY = 7;
        surface.MoveTo(7, 7);
        pass();
        return std::pair(QPoint(DrawDC::CurrentPointX, DrawDC::CurrentPointY), surface.CurrentPosition());
    };
    for (const Rect& r : rects) {
        for (int16_t kind = 0; kind <= 7; ++kind) {
            const auto hatched = leaves([&] { DrawDC::HatchRect(view, kind, 1.0, r.x1, r.x2, r.y1, r.y2); });
            const auto passed = leaves([&] { DrawDC::PassOverHatchRect(view, kind, 1.0, r.x1, r.x2, r.y1, r.y2); });
            EXPECT_EQ(passed, hatched) << "kind " << kind << " x " << r.x2;
            // The recording was cleared before the second pass, so only calls made by
            // PassOverHatchRect are counted here.
            EXPECT_EQ(surface.Count("LineTo"), 0) << "kind " << kind;
        }
    }
}
