/*
 * Checks that a painter surface reports its size in whole millimetres, from the pixel density of
 * an image and from the printable area of a PDF page.
 */
#include "platform/PainterSurface.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DrawSurface, ImageSizeInMillimetresFollowsItsDotsPerMetre)
{
    struct Case {
        int widthPx, heightPx, dpmX, dpmY, widthMm, heightMm;
    };
    // Width and height use their own densities: 400 px at 4000 per metre is 100 mm, while 300 px
    // at 5000 per metre is 60 mm.
    const Case cases[] = {
        {400, 300, 4000, 5000, 100, 60},
        {378, 378, 3780, 3780, 100, 100},
        {10, 10, 4000, 4000, 3, 3}, // 2.5 mm rounds to whole millimetres
    };
    for (const Case& c : cases) {
        QImage image(c.widthPx, c.heightPx, QImage::Format_RGB32);
        image.setDotsPerMeterX(c.dpmX);
        image.setDotsPerMeterY(c.dpmY);
        const PainterSurface surface(image);
        EXPECT_EQ(surface.HorzSizeMm(), c.widthMm) << c.widthPx << "x" << c.heightPx;
        EXPECT_EQ(surface.VertSizeMm(), c.heightMm) << c.widthPx << "x" << c.heightPx;
        EXPECT_EQ(&surface.Device(), &image);
    }
}

TEST(DrawSurface, PdfPageGivesItsPrintableAreaInMillimetres)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPdfWriter pdf(dir.filePath(QStringLiteral("page.pdf")));
    // Built before a page layout is set and kept through both, so the sizes must be taken from the
    // device at each call and not stored.
    const PainterSurface surface(pdf);

    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(10, 15, 10, 15), QPageLayout::Millimeter));
    // A4 is 210 x 297 mm; less the margins, 210 - 20 and 297 - 30.
    EXPECT_EQ(surface.HorzSizeMm(), 190);
    EXPECT_EQ(surface.VertSizeMm(), 267);

    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape,
                                  QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    // Landscape A3 is 420 x 297 mm, and 5 mm go off each side.
    EXPECT_EQ(surface.HorzSizeMm(), 410);
    EXPECT_EQ(surface.VertSizeMm(), 287);
}
