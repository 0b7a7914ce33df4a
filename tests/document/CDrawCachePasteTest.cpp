#include "document/CDrawCache.h"
#include "drawing/CFontParam.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "platform/PainterSurface.h"

#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>

// Screen redraws of a large recording: whether pasted from a picture of its
// lines or replayed, each must give the pixels of a replay of the same view.
namespace {

constexpr int ImageWidth = 640;
constexpr int ImageHeight = 400;
const QColor Background(200, 230, 255);

struct ViewPlace {
    double zoom;
    double left;
    double top;
    QPoint offset;
};

// Several charts' worth of drawing: dense series with gaps, solid and dashed,
// vertical runs inside one pixel column, marks, hatches and texts.
void Record(CDrawCache& cache, int32_t cacheNo, double lift)
{
    cache.CacheStart(20000, cacheNo);
    for (int16_t s = 0; s < 12; ++s) {
        cache.CachePenDC(int16_t(1 + s % 3), int16_t(s % 8));
        const int16_t pattern = s % 3 == 2 ? int16_t(1) : int16_t(0);
        double px = 10.0;
        double py = -30.0 - 8.0 * s - lift;
        for (int i = 1; i < 700; ++i) {
            const double x = 10.0 + i * 0.2;
            const double y = -30.0 - 8.0 * s - lift + 6.0 * std::sin(i * 0.37 + s) * ((i % 3) ? 1.0 : -0.5);
            if (i % 150 > 5) // a gap now and then
                cache.CacheLineDCInBox(pattern, px, py, x, y);
            px = x;
            py = y;
        }
    }
    cache.CacheLineDCCare(0, 0, -5, 160, -95);
    for (int16_t m = 1; m <= 8; ++m) {
        cache.CacheBrushDCMark(int16_t(m % 6), m);
        cache.CacheDrawMarkInBox(m, 20.0 + 15.0 * m, -20.0 - lift);
    }
    cache.CachePenDC(1, 3);
    for (int16_t k = 1; k <= 6; ++k)
        cache.CacheDrawHatch(k, 10.0 + 22.0 * k, 28.0 + 22.0 * k, -110.0, -95.0);
    cache.CacheDrawHatchWithRange(3, 0.0, 200.0, -118.0, -112.0);
    cache.CacheDrawBarGraph(0, 140.0, 150.0, -60.0, -40.0);
    const CFontParam font;
    cache.CacheTextDC(1, 60.0, -10.0, QStringLiteral("流量 L/min"), 2, font, 0.0);
    cache.CacheTextDC(2, 120.0, -50.0, QStringLiteral("Q-12 2024/03/20"), 5, font, 4.0);
    cache.CacheEnd();
}

std::string Digest(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
    return hash.result().toHex().left(16).toStdString();
}

class CDrawCachePasteTest : public ::testing::Test {
protected:
    QImage image{ImageWidth, ImageHeight, QImage::Format_RGB32};
    PainterSurface surface{image};
    CViewInfo view;

    CDrawCachePasteTest()
    {
        PaperModule::ScreenPixelsPerMm = 4.0;
        view.SetHdc(&surface);
        view.SetMode(0);
        PaperModule::SetDeviceFactors(0);
        view.Width = ImageWidth / 4;
        view.Height = ImageHeight / 4;
    }

    // One screen redraw from `cache` on the coloured background.
    QImage Redraw(CDrawCache& cache, const ViewPlace& place, const QRegion& clip = {}, double gEnd = 190.0,
                  double markSize = 2.0, const std::array<double, 4>& dashPhase = {})
    {
        view.Zoom = place.zoom;
        view.Left = place.left;
        view.Top = place.top;
        image.fill(Background);
        // Where the drawing before left the dashes.
        DrawDC::DashPhase = dashPhase;
        surface.SetDeviceOffset(place.offset, clip);
        cache.DrawCache(view, view.rate(), 5.0, gEnd, markSize);
        surface.End();
        return image.copy();
    }
};

const ViewPlace Whole{1.0, 0.0, 0.0, {}};
const ViewPlace Zoomed{2.0, 20.0, -10.0, {}};
const ViewPlace Scrolled{2.0, 50.0, -35.0, {-7, 12}};

TEST_F(CDrawCachePasteTest, RedrawsGiveThePixelsOfAReplayAtEachZoomAndScroll)
{
    struct Case {
        const ViewPlace& place;
        const char* digest;
    };
    const Case cases[] = {
        {Whole, "ac85360db9858973"},
        {Zoomed, "8d32929506a02280"},
        {Scrolled, "a64e060ddaeb7f21"},
    };
    CDrawCache cache;
    Record(cache, 1, 0.0);
    // The same recording from view to view and back: the first redraw at a view
    // and the ones after it.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.digest);
            EXPECT_EQ(Digest(Redraw(cache, c.place)), c.digest);
            EXPECT_EQ(Digest(Redraw(cache, c.place)), c.digest);
        }
    }
}

TEST_F(CDrawCachePasteTest, ChangesAfterARedrawGiveTheFreshPixels)
{
    CDrawCache cache;
    Record(cache, 1, 0.0);
    const auto fresh = [&](const std::function<void(CDrawCache&)>& record, double gEnd, double markSize) {
        CDrawCache other;
        record(other);
        return Redraw(other, Zoomed, {}, gEnd, markSize);
    };
    const auto first = [](CDrawCache& c) { Record(c, 1, 0.0); };
    Redraw(cache, Zoomed);
    Redraw(cache, Zoomed);
    // The range drawn and the mark size.
    EXPECT_EQ(Redraw(cache, Zoomed, {}, 120.0), fresh(first, 120.0, 2.0));
    EXPECT_EQ(Redraw(cache, Zoomed, {}, 120.0, 3.0), fresh(first, 120.0, 3.0));

    // New data: the recording goes, and the next one is drawn as it is.
    cache.CacheCheck(2);
    EXPECT_FALSE(cache.IsCache());
    Record(cache, 2, 12.0);
    EXPECT_EQ(Redraw(cache, Zoomed), fresh([](CDrawCache& c) { Record(c, 2, 12.0); }, 190.0, 2.0));

    // Another pixel grid drops a thinned recording; recorded again on the new one.
    cache.CacheThinnedTo({1.0, 2.0});
    Redraw(cache, Zoomed);
    cache.CacheCheckGrid({1.0, 3.0});
    EXPECT_FALSE(cache.IsCache());
    Record(cache, 3, 0.0);
    EXPECT_EQ(Redraw(cache, Zoomed), fresh([](CDrawCache& c) { Record(c, 3, 0.0); }, 190.0, 2.0));

    // Started afresh without a check.
    Record(cache, 3, 25.0);
    EXPECT_EQ(Redraw(cache, Zoomed), fresh([](CDrawCache& c) { Record(c, 3, 25.0); }, 190.0, 2.0));
}

TEST_F(CDrawCachePasteTest, APartialRepaintDrawsOnlyInsideItsClip)
{
    CDrawCache cache;
    Record(cache, 1, 0.0);
    const QImage whole = Redraw(cache, Zoomed);
    const QRect part(100, 60, 250, 170);
    // Clipped when the picture is first made and when it is pasted.
    for (int round = 0; round < 2; ++round) {
        CDrawCache& c = cache;
        if (round == 0) {
            c.CacheClear();
            Record(c, 1, 0.0);
        }
        const QImage clipped = Redraw(c, Zoomed, QRegion(part));
        int outsideDrawn = 0;
        int insideDiffering = 0;
        for (int y = 0; y < ImageHeight; ++y) {
            for (int x = 0; x < ImageWidth; ++x) {
                if (part.contains(x, y))
                    insideDiffering += clipped.pixel(x, y) != whole.pixel(x, y);
                else
                    outsideDrawn += clipped.pixel(x, y) != Background.rgb();
            }
        }
        EXPECT_EQ(outsideDrawn, 0) << round;
        EXPECT_EQ(insideDiffering, 0) << round;
        // The whole view again after a clipped one.
        EXPECT_EQ(Redraw(c, Zoomed), whole) << round;
    }
}

TEST_F(CDrawCachePasteTest, DashedLinesGoOnFromThePhaseTheyFindAndLeaveItAsAReplayWould)
{
    struct Case {
        double phase;
        const char* digest;
        double left;
    };
    // Again, another, the first again, then two new ones in a row.
    const Case cases[] = {
        {0.0, "8d32929506a02280", 1.0},  {1.5, "48066108aed8d898", 3.0},  {1.5, "48066108aed8d898", 3.0},
        {0.0, "8d32929506a02280", 1.0},  {2.25, "48066108aed8d898", 3.0}, {3.5, "975178ebbe3f3621", 5.0},
    };
    CDrawCache cache;
    Record(cache, 1, 0.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        // Pattern 2 is not drawn: its phase passes through untouched.
        const std::string digest = Digest(Redraw(cache, Zoomed, {}, 190.0, 2.0, {c.phase, 0.0, 0.75, 0.0}));
        EXPECT_EQ(digest, c.digest);
        EXPECT_DOUBLE_EQ(DrawDC::DashPhase[0], c.left);
        EXPECT_EQ(DrawDC::DashPhase[2], 0.75);
    }
}

// A recording of random series, dense and sparse, some running off the view,
// with marks and hatches here and there.
void RecordRandom(CDrawCache& cache, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> across(-20.0, 180.0);
    std::uniform_real_distribution<double> down(-120.0, 10.0);
    std::uniform_real_distribution<double> step(-1.5, 1.5);
    cache.CacheStart(8000, 1);
    const int series = 1 + int(rng() % 6);
    for (int s = 0; s < series; ++s) {
        cache.CachePenDC(int16_t(1 + rng() % 3), int16_t(rng() % 8));
        const auto pattern = int16_t(rng() % 4 == 0 ? 1 + rng() % 4 : 0);
        double x = across(rng);
        double y = down(rng);
        const double spread = s % 2 ? 0.2 : 3.0;
        for (int i = 0; i < 2100; ++i) { // enough to be pasted, not replayed
            const double nx = x + spread * step(rng);
            const double ny = y + spread * step(rng);
            cache.CacheLineDCInBox(pattern, x, y, nx, ny);
            x = nx;
            y = ny;
        }
        if (rng() % 2) {
            const auto mark = int16_t(1 + rng() % 8);
            cache.CacheBrushDCMark(int16_t(rng() % 6), mark);
            cache.CacheDrawMarkInBox(mark, x, y);
        }
        if (rng() % 3 == 0)
            cache.CacheDrawHatch(int16_t(1 + rng() % 6), x, x + 12.0, y - 9.0, y);
    }
    cache.CacheEnd();
}

// The same redraw on an image the recording is replayed on, never pasted.
QImage Replayed(CDrawCache& cache, CViewInfo& view, const ViewPlace& place, const QRegion& clip)
{
    QImage image(ImageWidth, ImageHeight, QImage::Format_RGB888);
    PainterSurface surface(image);
    view.SetHdc(&surface);
    view.Zoom = place.zoom;
    view.Left = place.left;
    view.Top = place.top;
    image.fill(Background);
    DrawDC::DashPhase = {};
    surface.SetDeviceOffset(place.offset, clip);
    cache.DrawCache(view, view.rate(), 5.0, 190.0, 2.0);
    surface.End();
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST_F(CDrawCachePasteTest, PastesOfVariedRecordingsGiveThePixelsOfTheirReplay)
{
    const QRegion clips[] = {QRegion(), QRegion(QRect(37, 21, 401, 233)),
                             QRegion(QRect(0, 0, 90, 400)) + QRegion(QRect(60, 150, 500, 41))};
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        CDrawCache cache;
        RecordRandom(cache, seed);
        const ViewPlace& place = seed % 3 == 0 ? Whole : seed % 3 == 1 ? Zoomed : Scrolled;
        const QRegion& clipped = clips[seed % 4 % 3];
        const QImage replayed = Replayed(cache, view, place, clipped);
        view.SetHdc(&surface);
        // Painted aside and pasted, then pasted again.
        EXPECT_EQ(Redraw(cache, place, clipped), replayed);
        EXPECT_EQ(Redraw(cache, place, clipped), replayed);
    }
}

TEST_F(CDrawCachePasteTest, TheReplayOnAnotherFormatGivesTheRecordedPixels)
{
    // The replay the test above compares with, against the pixels of a
    // redraw recorded earlier.
    CDrawCache cache;
    Record(cache, 1, 0.0);
    EXPECT_EQ(Digest(Replayed(cache, view, Zoomed, {})), "8d32929506a02280");
}

} // namespace
