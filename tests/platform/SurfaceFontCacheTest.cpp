/*
 * Draws the same texts on two paths and demands the same result: on a worker thread, where no
 * fonts are kept, and on the application's thread, where SurfaceFontCache keeps them. Images are
 * compared by pixel and PDFs by byte, with the worker's output as the reference. Two further tests
 * measure texts through SurfaceFonts::TextExtent, against Qt's own metrics and against the cache's
 * limits. No test empties the cache at its start, so fonts left by an earlier one may still be
 * held.
 */
#include "platform/PainterSurface.h"
#include "platform/SurfaceFontCache.h"
#include "platform/SurfaceState.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

struct Text {
    const char16_t* face;
    int32_t height;
    int32_t escapement;
    int32_t weight;
    bool italic;
    int32_t charExtra;
    uint32_t align;
    bool opaque;
    const char16_t* text;
};

constexpr uint32_t TopLeft = DrawSurface::TA_LEFT | DrawSurface::TA_TOP;
constexpr uint32_t BaseCentre = DrawSurface::TA_CENTER | DrawSurface::TA_BASELINE;
constexpr uint32_t BottomRight = DrawSurface::TA_RIGHT | DrawSurface::TA_BOTTOM;

// Half- and full-width Japanese, turned, spaced, bold, italic, behind a box,
// in the faces and sizes the figures use.
const Text Texts[] = {
    {u"ＭＳ ゴシック", -40, 0, 0, false, 0, TopLeft, false, u"深度別変動量（ｍｍ）"},
    {u"ＭＳ Ｐ明朝", -55, 0, 700, false, 0, BaseCentre, true, u"孔内傾斜計 B-1"},
    {u"IPAGothic", 60, 900, 0, false, 0, BottomRight, false, u"多層移動量計(深度別変動図)"},
    {u"IPAPGothic", -32, 2700, 0, true, 6, TopLeft, false, u"ﾊﾟｲﾌﾟ式歪計 12.5m"},
    {u"IPAMincho", -48, 450, 400, false, 3, BaseCentre, true, u"2015/01/01"},
    {u"", 0, 0, 0, false, 0, TopLeft, false, u"5m"},
    {u"Arial", -36, 0, 0, false, 0, BaseCentre, false, u"Depth 深度 5m"},
    {u"DejaVu Sans", -30, 900, 700, false, 0, TopLeft, false, u"変位 (mm) 12.5"},
    {u"IPAPMincho", -260, 0, 0, false, 0, TopLeft, false, u"変動"},
    {u"IPAPMincho", -200, 1800, 0, false, 0, TopLeft, false, u"量m"},
    {u"ＭＳ ゴシック", -40, 0, 0, false, 0, TopLeft, false, u"深"},
    {u"ＭＳ ゴシック", -40, 0, 0, false, 0, TopLeft, false, u"度"},
};

// The callers set LoMetric, where y points up, so rows go down by lowering y. They step 130 units
// except after the two tall fonts (260 gives 280, 200 gives 220), which puts the twelfth row at
// -1730, inside the 1800 units of DrawnImage's picture.
void DrawTexts(DrawSurface& surface)
{
    int32_t y = -60;
    for (const Text& t : Texts) {
        SurfaceFont font;
        font.face = QString::fromUtf16(t.face);
        font.height = t.height;
        font.escapement = t.escapement;
        font.weight = t.weight;
        font.italic = t.italic;
        // SelectFont hands back the font it replaces, so that the end of the loop can reselect it
        // before deleting this row's font.
        const DrawSurface::Handle previous = surface.SelectFont(surface.CreateFont(font));
        surface.SetTextCharacterExtra(t.charExtra);
        surface.SetTextAlign(t.align);
        surface.SetBkMode(t.opaque ? DrawSurface::OPAQUE : DrawSurface::TRANSPARENT);
        surface.SetBkColor(0xC0E0FF);
        surface.SetTextColor(0x402010);
        const QString text = QString::fromUtf16(t.text);
        surface.TextOut(t.escapement == 0 ? 60 : 700, y, text);
        // Vertical writing, one character a cell, as the full-width texts go.
        int32_t top = y;
        // Four cells at a pitch of 55 take 220 units, more than a 130 unit row, so columns of
        // successive rows overlap. The comparison still holds because both drawings lay them down
        // in the same order.
        for (const QChar c : text.left(4)) {
            surface.DrawTextInCell(900, top, 950, top - 50, QString(c));
            top -= 55;
        }
        surface.DeleteObject(surface.SelectFont(previous));
        y -= std::max(130, std::abs(t.height) + 20);
    }
}

// Centred texts start at half their width, which often lies between two
// 64ths of a unit: in faces whose widths are odd 64ths at these sizes, level
// and turned, well inside the picture and over its left edge.
void DrawCentredTexts(DrawSurface& surface)
{
    surface.SetTextAlign(BaseCentre);
    surface.SetBkMode(DrawSurface::TRANSPARENT);
    surface.SetTextColor(0x402010);
    int32_t y = -60;
    for (const char16_t* face : {u"DejaVu Sans", u"IPAGothic"}) {
        for (const int32_t height : {-36, -31, -23}) {
            for (const int32_t escapement : {0, 900}) {
                SurfaceFont font;
                font.face = QString::fromUtf16(face);
                font.height = height;
                font.escapement = escapement;
                const DrawSurface::Handle previous = surface.SelectFont(surface.CreateFont(font));
                for (const int32_t x : {60, 301, 555}) {
                    surface.TextOut(x, y, QStringLiteral("Depth 深度 5m"));
                    surface.TextOut(x + 3, y - 40, QStringLiteral("Tilt 12.5"));
                }
                surface.DeleteObject(surface.SelectFont(previous));
                // Moves down after the level text, not the turned one: height -36 draws level at
                // -60 and turned at -150, where height -31 then draws its level text.
                y -= escapement == 0 ? 90 : 0;
            }
        }
    }
}

// The texts on a fresh image, twice over (the second drawing from what the
// first kept), in tenths of a millimetre as the sheets draw.
QImage DrawnImage(int times, int dotsPerMetre, Qt::GlobalColor ground,
                  const std::function<void(DrawSurface&)>& draw = DrawTexts)
{
    // The picture is 1800 units high and two thirds as wide. Integer division drops part pixels:
    // 10000 dots a metre gives 1800 by 1200, 3937 gives 708 high by 472 wide.
    const int side = 1800 * dotsPerMetre / 10000;
    // A transparent ground needs an alpha channel, which RGB32 lacks.
    QImage image(side * 2 / 3, side,
                 ground == Qt::transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(ground);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    PainterSurface surface(image);
    surface.SetMapMode(DrawSurface::MapMode::LoMetric);
    for (int i = 0; i < times; ++i) {
        // Wipes the earlier pass. Drawn over one another, the letters' half-covered edge pixels
        // would be blended twice and differ from a single drawing.
        if (i > 0)
            image.fill(ground);
        draw(surface);
        surface.End();
    }
    return image;
}

QByteArray PdfOf(const QString& path, int times)
{
    {
        // The inner block destroys the surface and then the writer before the file is read back.
        // No new page is begun between passes, so they overlay on one page.
        QPdfWriter pdf(path);
        pdf.setResolution(600);
        PainterSurface surface(pdf);
        surface.SetMapMode(DrawSurface::MapMode::LoMetric);
        for (int i = 0; i < times; ++i)
            DrawTexts(surface);
        surface.End();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // The one line that differs between any two writings.
    const qsizetype at = bytes.indexOf("/CreationDate");
    if (at >= 0)
        bytes.remove(at, bytes.indexOf('\n', at) - at);
    return bytes;
}

// Off the application's thread nothing is kept: the fonts are made each time.
template <class T>
T Uncached(const std::function<T()>& work)
{
    T result;
    // The join makes the worker's write to result complete before it is returned. Callers name T
    // because it cannot be deduced from a lambda.
    std::thread worker([&] { result = work(); });
    worker.join();
    return result;
}

} // namespace

TEST(SurfaceFontCache, KeptFontsDrawTheSamePixelsAsFontsMadeEachTime)
{
    // One pixel a picture unit, and screens of 100 and 72 dots an inch where
    // the texts stand between pixels; on white and on a transparent layer.
    for (const int dotsPerMetre : {10000, 3937, 2835}) {
        for (const Qt::GlobalColor ground : {Qt::white, Qt::transparent}) {
            const QImage fresh = Uncached<QImage>([&] { return DrawnImage(1, dotsPerMetre, ground); });
            ASSERT_FALSE(fresh.isNull());
            // This drawing may already find fonts from an earlier round, as nothing empties the
            // cache in between. The two-pass drawing after it repeats texts just drawn.
            const QImage first = DrawnImage(1, dotsPerMetre, ground);
            const QImage again = DrawnImage(2, dotsPerMetre, ground);
            EXPECT_GT(SurfaceFontCache::HeldNow().texts, 0);
            EXPECT_TRUE(first == fresh) << dotsPerMetre << " " << int(ground);
            EXPECT_TRUE(again == fresh) << dotsPerMetre << " " << int(ground);
            // The picture holds text at all (an empty one would match as well).
            QImage blank(fresh.size(), fresh.format());
            blank.fill(ground);
            EXPECT_FALSE(fresh == blank);
        }
    }
}

TEST(SurfaceFontCache, KeptCentredTextsStartWhereFontsMadeEachTimeStart)
{
    for (const int dotsPerMetre : {10000, 3937}) {
        const QImage fresh =
            Uncached<QImage>([&] { return DrawnImage(1, dotsPerMetre, Qt::white, DrawCentredTexts); });
        ASSERT_FALSE(fresh.isNull());
        EXPECT_TRUE(DrawnImage(2, dotsPerMetre, Qt::white, DrawCentredTexts) == fresh) << dotsPerMetre;
    }
}

TEST(SurfaceFontCache, KeptFontsWriteTheSamePdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Passes add up in the PDF instead of replacing one another, so the reference is made with the
    // same number of passes.
    for (const int times : {1, 2}) {
        const QByteArray fresh =
            Uncached<QByteArray>([&] { return PdfOf(dir.filePath(QStringLiteral("fresh.pdf")), times); });
        // Two files that could not be opened would both come back empty and compare equal; the
        // size check stops that.
        ASSERT_GT(fresh.size(), 2000);
        EXPECT_EQ(PdfOf(dir.filePath(QStringLiteral("kept.pdf")), times), fresh) << times;
    }
}

TEST(SurfaceFontCache, ExtentsMatchTheMetricsAndAFontChangeIsANewFont)
{
    SurfaceFont font;
    font.face = QStringLiteral("IPAGothic");
    font.height = -30;
    const QString text = QStringLiteral("深度 12.5m");
    // Ascent and descent are added before rounding: 26.4 and 3.4 give 30, while rounding them
    // apart would give 29.
    const auto measured = [&](const SurfaceFont& f, int32_t extra) {
        const QFontMetricsF m(SurfaceFonts::ToQFont(f, extra));
        return QSize(int(std::lround(m.horizontalAdvance(text))), int(std::lround(m.ascent() + m.descent())));
    };
    // The second pass repeats the first one's questions. Changing spacing, height, weight and face
    // in between exposes an extent kept for one font and given for another.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(SurfaceFonts::TextExtent(font, 0, text), measured(font, 0));
        EXPECT_EQ(SurfaceFonts::TextExtent(font, 4, text), measured(font, 4));
        SurfaceFont bigger = font;
        bigger.height = -60;
        EXPECT_EQ(SurfaceFonts::TextExtent(bigger, 0, text), measured(bigger, 0));
        SurfaceFont bold = font;
        bold.weight = 700;
        bold.face = QStringLiteral("ＭＳ Ｐ明朝");
        EXPECT_EQ(SurfaceFonts::TextExtent(bold, 0, text), measured(bold, 0));
    }
}

TEST(SurfaceFontCache, StaysBoundedAndForgetsWhenTheFontsChange)
{
    SurfaceFont font;
    font.face = QStringLiteral("IPAGothic");
    for (int32_t h = 1; h <= 3 * SurfaceFontCache::MostFonts; ++h) {
        font.height = -h;
        SurfaceFonts::TextExtent(font, 0, QStringLiteral("m"));
        EXPECT_LE(SurfaceFontCache::HeldNow().fonts, SurfaceFontCache::MostFonts);
    }
    // The font still has the loop's last height, so these texts all go to one font.
    for (int i = 0; i < 3 * SurfaceFontCache::MostTextsPerFont; ++i)
        SurfaceFonts::TextExtent(font, 0, QString::number(i));
    const SurfaceFontCache::Held held = SurfaceFontCache::HeldNow();
    EXPECT_GT(held.texts, 0);
    EXPECT_LE(held.texts, SurfaceFontCache::MostFonts * SurfaceFontCache::MostTextsPerFont);
    // Tighter than the product above: this test gave one font many texts and its other fonts just
    // "m", so one full font plus one text per font is the ceiling.
    EXPECT_LE(held.texts, SurfaceFontCache::MostTextsPerFont + held.fonts);

    // The count is read straight after the emit, so the cache has to drop its fonts within the
    // signal, not on a later turn of the event loop.
    emit qGuiApp->fontDatabaseChanged();
    EXPECT_EQ(SurfaceFontCache::HeldNow().fonts, 0);
}
