/*
 * Checks the scale bar and the north arrow that MapRenderer draws over the map and the plan.
 * Helpers build a renderer for either mode, the tests draw into a fresh RecordingSurface, and the
 * calls it has noted as text lines are held against worked-out coordinates, pens and labels. Two
 * tests go through a PainterSurface instead: one reads pixels back from an image, the other
 * compares the calls made on a PDF page with those recorded without one. Expected lines are exact,
 * so the renderer's stroke order and margins are fixed here too.
 */
#include "mapviewer/view/MapRenderer.h"

#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"

#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// A map-mode renderer at the equator, level 16, whose tiles are `tilePixels`
// wide in a client area of 1000 x 400: half the width spans 500 / tilePixels
// tiles of about 610.7 m.
MapRenderer MapAtEquator(int tilePixels)
{
    MapRenderer renderer;
    renderer.zoomLevel = 16;
    renderer.centreLon = 139.0;
    renderer.centreLat = 0.0;
    // Tiles are 256 pixels wide at scale 1, so this division gives back the wanted width: 95 /
    // 256.0 leads to tiles of 95 pixels.
    renderer.scale = tilePixels / 256.0;
    renderer.clientRect = QRect(0, 0, 1000, 400);
    return renderer;
}

MapRenderer PlanRenderer()
{
    MapRenderer renderer;
    renderer.clientRect = QRect(0, 0, 1000, 1000);
    return renderer;
}

// The texts drawn in black, the last pass over the white halo.
QStringList BlackLabels(const RecordingSurface& dc)
{
    QStringList labels;
    // Starts false, so text drawn before the first SetTextColor is not counted; a white
    // SetTextColor stops the collecting until colour 0 is set again.
    bool black = false;
    for (const SurfaceCall& call : dc.Calls()) {
        if (call.name == QLatin1String("SetTextColor"))
            black = call.args.at(0) == 0;
        else if (call.name == QLatin1String("TextOut") && black)
            labels.append(call.text);
    }
    return labels;
}

QStringList Quoted(std::initializer_list<const char*> texts)
{
    QStringList quoted;
    for (const char* t : texts)
        quoted.append(QStringLiteral("\"%1\"").arg(QString::fromUtf8(t)));
    return quoted;
}

} // namespace

TEST(MapFurnitureTest, TheMapBarRoundsTheGroundSpanOfHalfTheWindow)
{
    // The pixel limits allow two either way. With tiles of 95 pixels, 2000 m is 2000 / 610.7 * 95,
    // about 311 pixels, hence 309 to 313.
    const struct {
        int tilePixels;
        int barPixelsMin, barPixelsMax;
        std::initializer_list<const char*> labels;
    } cases[] = {
        {95, 309, 313, {"0", "1", "2km"}},      // 3.2 km → 2000 m
        {44, 358, 362, {"0", "2.5", "5km"}},    // 6.9 km → 5000 m
        {256, 417, 421, {"0", "500", "1000m"}}, // 1.2 km → 1000 m, no decimals under 2000 m
    };
    for (const auto& c : cases) {
        const MapRenderer renderer = MapAtEquator(c.tilePixels);
        RecordingSurface dc;
        renderer.DrawMapScaleBar(dc);
        EXPECT_EQ(BlackLabels(dc), Quoted(c.labels)) << c.tilePixels;
        // The bar's top line, drawn white and then black: from x 10 to C + 10.
        const QStringList lines = dc.Lines({QStringLiteral("MoveTo"), QStringLiteral("LineTo")});
        // Twelve calls for the white pass and twelve for the black one. An ASSERT is needed
        // because the fixed indices below would run past a shorter list.
        ASSERT_EQ(lines.size(), 24);
        EXPECT_EQ(lines[0], QStringLiteral("MoveTo 10 390"));
        const int end = lines[1].section(QLatin1Char(' '), 1, 1).toInt() - 10;
        EXPECT_GE(end, c.barPixelsMin) << c.tilePixels;
        EXPECT_LE(end, c.barPixelsMax) << c.tilePixels;
        EXPECT_EQ(lines[1], QStringLiteral("LineTo %1 390").arg(end + 10));
        EXPECT_EQ(lines[7], QStringLiteral("LineTo 10 385"));
        EXPECT_EQ(lines[8], QStringLiteral("MoveTo %1 390").arg(end / 2 + 10));
        EXPECT_EQ(lines.mid(12), lines.mid(0, 12));
    }
}

TEST(MapFurnitureTest, TheBarIsDrawnWhiteWideThenBlackThinWithAHaloedLabelSet)
{
    const MapRenderer renderer = MapAtEquator(95);
    RecordingSurface dc;
    renderer.DrawMapScaleBar(dc);
    // The wide white pen has to come before the thin black one, or the halo would cover the bar.
    // The closing calls show pen, font and background mode being put back.
    EXPECT_EQ(dc.Lines({QStringLiteral("SelectPen"), QStringLiteral("SelectFont"), QStringLiteral("SetBkMode"),
                        QStringLiteral("SetTextAlign")}),
              (QStringList{
                  QStringLiteral("SetBkMode 1"),
                  QStringLiteral("SelectFont font \"MS Gothic\" -16 0 0"),
                  QStringLiteral("SelectPen pen 0 3 0xffffff"),
                  QStringLiteral("SelectPen pen 0 1 0x000000"),
                  QStringLiteral("SelectPen other"),
                  QStringLiteral("SetTextAlign 14"),
                  QStringLiteral("SelectFont other"),
                  QStringLiteral("SetBkMode 2"),
              }));
    const QStringList texts = dc.Lines({QStringLiteral("TextOut")});
    // Three labels at nine places each, eight for the halo and then the true one. All three are
    // drawn at one offset before the next, so "0" returns every third call: 0, 3 and 6 are left,
    // right and above, and 24 opens the black pass.
    ASSERT_EQ(texts.size(), 27);
    EXPECT_EQ(texts[0], QStringLiteral("TextOut 9 385 \"0\""));
    EXPECT_EQ(texts[3], QStringLiteral("TextOut 11 385 \"0\""));
    EXPECT_EQ(texts[6], QStringLiteral("TextOut 10 384 \"0\""));
    EXPECT_EQ(texts[24], QStringLiteral("TextOut 10 385 \"0\""));
    // Every object made is freed again.
    EXPECT_EQ(dc.Count(QStringLiteral("DeleteObject")), 3);
}

TEST(MapFurnitureTest, TheFigureBarReadsPlanUnitsAsMetres)
{
    // 1000 x 1000 over a square extent: the drawing area is 800 pixels wide, and
    // the measured 400 pixels span half the extent's width.
    const struct {
        // A width of 14 gives a span of 7, which rounds down to 5 and is halved for the middle
        // label: 0, 2.5, 5m. At 9000 the span of 4500 rounds down to 2000 and the labels are in
        // km.
        double width;
        std::initializer_list<const char*> labels;
    } cases[] = {
        {14, {"0", "2.5", "5m"}}, {30, {"0", "5", "10m"}},       {3, {"0", "0.5", "1m"}},
        {9000, {"0", "1", "2km"}}, {14000, {"0", "2.5", "5km"}},
    };
    for (const auto& c : cases) {
        const MapRenderer renderer = PlanRenderer();
        RecordingSurface dc;
        renderer.DrawPlanScaleBar(dc, PlanExtent{0, 0, c.width, c.width});
        EXPECT_EQ(BlackLabels(dc), Quoted(c.labels)) << c.width;
    }
    // 5 units: from plan x −1.4 at screen x 20 to 3.6 at screen x 305.
    RecordingSurface dc;
    PlanRenderer().DrawPlanScaleBar(dc, PlanExtent{0, 0, 14, 14});
    // 800 / 14 is 57.14 pixels a unit, so 5 units take 285 whole pixels and the bar, starting at
    // the margin x 10, ends at 295.
    EXPECT_EQ(dc.Lines({QStringLiteral("LineTo")}).at(0), QStringLiteral("LineTo 295 990"));
}

TEST(MapFurnitureTest, TheNorthArrowTurnsClockwiseWithThePlanRotation)
{
    MapRenderer renderer = PlanRenderer();
    const auto arrow = [&](bool figureMode, double rotation) {
        RecordingSurface dc;
        renderer.showScaleBar = false;
        renderer.DrawFurniture(dc, figureMode, rotation, PlanExtent{0, 0, 50, 50});
        return dc.Lines({QStringLiteral("MoveTo"), QStringLiteral("LineTo"), QStringLiteral("SelectPen")});
    };
    const QStringList upright = {"MoveTo 940 100", "LineTo 940 10", "LineTo 932 30",
                                 "LineTo 948 30",  "MoveTo 925 60", "LineTo 955 60"};
    // The arrow turns about (940, 60), where shaft and crossbar meet. With y running down the
    // screen, 90° clockwise takes an offset (x, y) to (−y, x): the tip at (0, −50) goes to (50,
    // 0), which is screen (990, 60).
    const QStringList right = {"MoveTo 900 60", "LineTo 990 60", "LineTo 970 52",
                               "LineTo 970 68", "MoveTo 940 45", "LineTo 940 75"};
    const auto twice = [](const QStringList& lines) {
        return QStringList{"SelectPen pen 0 3 0xffffff"} + lines + QStringList{"SelectPen pen 0 1 0x000000"} + lines +
               QStringList{"SelectPen other"};
    };
    EXPECT_EQ(arrow(true, 0), twice(upright));
    EXPECT_EQ(arrow(true, 90), twice(right));
    // Map mode keeps north up whatever the plan's rotation.
    EXPECT_EQ(arrow(false, 90), twice(upright));
}

TEST(MapFurnitureTest, AnUnreachableServiceDrawsNoBarButTheArrow)
{
    for (const bool figureMode : {false, true}) {
        MapRenderer renderer = figureMode ? PlanRenderer() : MapAtEquator(95);
        RecordingSurface reachable;
        renderer.DrawFurniture(reachable, figureMode, 0, PlanExtent{0, 0, 14, 14});
        EXPECT_EQ(reachable.Count(QStringLiteral("TextOut")), 27);

        renderer.serviceReachable = false;
        RecordingSurface dc;
        renderer.DrawFurniture(dc, figureMode, 0, PlanExtent{0, 0, 14, 14});
        EXPECT_EQ(dc.Count(QStringLiteral("TextOut")), 0) << figureMode;
        EXPECT_EQ(dc.Count(QStringLiteral("LineTo")), 8) << figureMode;

        // Reachable again, so that the empty record below can come only from the two switches.
        renderer.serviceReachable = true;
        renderer.showNorthArrow = false;
        renderer.showScaleBar = false;
        RecordingSurface off;
        renderer.DrawFurniture(off, figureMode, 0, PlanExtent{0, 0, 14, 14});
        EXPECT_TRUE(off.Calls().empty());
    }
}

TEST(MapFurnitureTest, AnEmptyWindowOrExtentDrawsNoBar)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const QRect client : {QRect(0, 0, 0, 400), QRect(0, 0, 1000, 0), QRect(0, 0, 1, 1)}) {
        MapRenderer renderer = MapAtEquator(95);
        renderer.clientRect = client;
        RecordingSurface dc;
        renderer.DrawMapScaleBar(dc);
        renderer.DrawPlanScaleBar(dc, PlanExtent{0, 0, 14, 14});
        EXPECT_TRUE(dc.Calls().empty()) << client.width() << "x" << client.height();
    }
    // A zero height stops the bar as well, although its length is measured along the width. NaN
    // needs its own case because a check such as `width <= 0` is false for it and would let it
    // through.
    for (const PlanExtent extent : {PlanExtent{0, 0, 0, 14}, PlanExtent{0, 0, 14, 0}, PlanExtent{0, 0, 0, 0},
                                    PlanExtent{0, 0, nan, 14}}) {
        RecordingSurface dc;
        PlanRenderer().DrawPlanScaleBar(dc, extent);
        EXPECT_TRUE(dc.Calls().empty()) << extent.x2 << " " << extent.y2;
    }
}

TEST(MapFurnitureTest, AScaleTooSmallForAPixelFallsBackToWholeTiles)
{
    MapRenderer renderer = MapAtEquator(256);
    // 0.001 * 256 is 0.256, less than a pixel, and zero, negative and NaN scales give no usable
    // width either. The fallback of 256 brings back the labels of the unscaled map.
    for (const double scale : {0.001, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        renderer.scale = scale;
        EXPECT_EQ(renderer.TilePixelSize(), 256) << scale;
        RecordingSurface dc;
        renderer.DrawMapScaleBar(dc);
        EXPECT_EQ(BlackLabels(dc), Quoted({"0", "500", "1000m"})) << scale;
    }
    renderer.scale = 0.0039;  // 1.5 pixels: still whole pixels
    EXPECT_EQ(renderer.TilePixelSize(), 1);
}

TEST(MapFurnitureTest, BarLengthsAreOneTwoOrFiveTimesAPowerOfTen)
{
    // Spans round down: 1999.9 gives 1000, while exactly 2000 stays 2000. The small span 0.5 is
    // raised to 1, and zero, negative and infinite spans give 0.
    const std::pair<double, double> cases[] = {{3200, 2000}, {7000, 5000}, {1999.9, 1000}, {2000, 2000},
                                               {5000, 5000}, {9.99, 5},    {0.5, 1},       {0, 0},
                                               {-3, 0},      {std::numeric_limits<double>::infinity(), 0}};
    for (const auto& [span, length] : cases)
        EXPECT_EQ(MapRenderer::ScaleBarLength(span), length) << span;
}

TEST(MapFurnitureTest, ArrowAndBarPaintBlackOverWhiteOnAnImage)
{
    QImage picture(1000, 400, QImage::Format_RGB32);
    picture.fill(QColor(128, 160, 128));
    {
        PainterSurface surface(picture);
        MapAtEquator(95).DrawFurniture(surface, false, 0, PlanExtent{});
    }
    // The bar's bottom line and the arrow's shaft: black in the middle, white beside.
    EXPECT_EQ(picture.pixel(100, 390), qRgb(0, 0, 0));
    // The white pen covers three rows about y 390 and the black one only the middle, which leaves
    // white at 391. The shaft at x 940 has the same edge at 941.
    EXPECT_EQ(picture.pixel(100, 391), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(940, 80), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(941, 80), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(500, 200), qRgb(128, 160, 128));
    const QString dir = qEnvironmentVariable("TERVIX_PICTURE_DIR");
    if (!dir.isEmpty())
        picture.save(QDir(dir).filePath(QStringLiteral("map-furniture.png")));
}

TEST(MapFurnitureTest, APdfPageGetsTheSameCallsAsTheRecord)
{
    const MapRenderer renderer = MapAtEquator(44);
    RecordingSurface alone;
    renderer.DrawFurniture(alone, false, 0, PlanExtent{});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("furniture.pdf"));
    QStringList onPage;
    {
        QPdfWriter pdf(path);
        PainterSurface page(pdf);
        // The recorder passes its calls on to the page while noting them. The lines are copied out
        // before the block ends, and its end destroys recorder, surface and writer, so the file is
        // finished before it is opened.
        RecordingSurface dc(page);
        renderer.DrawFurniture(dc, false, 0, PlanExtent{});
        onPage = dc.Lines();
    }
    EXPECT_EQ(onPage, alone.Lines());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_GT(file.size(), 500);
}
