/*
 * Checks where data points and texts land on a printed page by drawing into a document and reading
 * back the positions of its elements. The line and text tests share one worked set-up whose data
 * origin (5, 1) falls on page point (1500, 4400).
 */
#include "print/CVsPrinterHelper.h"

#include "platform/printdoc/PrintDocument.h"

#include <gtest/gtest.h>

namespace {

CVsPrinterHelper WorkedHelper()
{
    // The values give x = 1000 + 500 + (x - 5) * 10, so 7 lands on 1520, and y = 2000 + 3000 - 600
    // - (y - 1) * 20, so 3 lands on 4360: data y grows upwards, page y downwards.
    CVsPrinterHelper h;
    h.SetLeft(1000);
    h.SetTop(2000);
    h.SetHeight(3000);
    h.SetMarginLeft(500);
    h.SetMarginTop(600);
    h.SetScaleWidth(10);
    h.SetScaleHeight(20);
    h.SetOriginX(5);
    h.SetOriginY(1);
    return h;
}

TEST(CVsPrinterHelperTest, DataPointsMapOntoThePageArea)
{
    PrintDocument doc;
    doc.StartDoc();
    CVsPrinterHelper h = WorkedHelper();
    h.DrawLine(doc, 5, 1, 7, 3);
    h.SetWidth(99999); // no conversion uses it
    h.DrawLine(doc, 5, 1, 7, 3);
    h.SetScaleHeight(0); // every point on the y origin line
    h.DrawLine(doc, 5, 1, 7, 300);
    doc.EndDoc();
    const auto e = doc.Elements(1);
    ASSERT_EQ(e.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(e[i].x1, 1500);
        EXPECT_EQ(e[i].y1, 4400);
        EXPECT_EQ(e[i].x2, 1520);
        EXPECT_EQ(e[i].y2, 4360);
    }
    EXPECT_EQ(e[2].y1, 4400);
    EXPECT_EQ(e[2].y2, 4400);
}

TEST(CVsPrinterHelperTest, ConversionsRoundHalfToEven)
{
    CVsPrinterHelper h;
    h.SetScaleWidth(1);
    h.SetScaleHeight(1);
    EXPECT_EQ(h.ToPrnX(2.5), 2);
    EXPECT_EQ(h.ToPrnX(3.5), 4);
    // The y axis is turned before the rounding: -2.5 becomes 2.5, then 2.
    EXPECT_EQ(h.ToPrnY(-2.5), 2);
    // A result beyond 32 bits stops at the largest value.
    EXPECT_EQ(h.ToPrnX(1e12), INT32_MAX);
}

TEST(CVsPrinterHelperTest, TextsHangFromTheirReferencePointByAlignment)
{
    PrintDocument doc;
    doc.StartDoc();
    doc.SetFontSize(10);
    const QString text = QStringLiteral("観測日");
    const double w = doc.TextWidth(text), hgt = doc.TextHeight(text);
    CVsPrinterHelper h = WorkedHelper();
    // The last two arguments are the horizontal alignment (0 left, 1 centre, 2 right) and the
    // vertical one (0 top, 1 middle, 2 bottom).
    h.DrawText(doc, 5, 1, text, 2, 2);
    h.DrawText(doc, 5, 1, text, 1, 0);
    h.DrawText(doc, 5, 1, text, 0, 1);
    doc.EndDoc();
    const auto e = doc.Elements(1);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_NEAR(e[0].x1, 1500 - w, 0.01); // bottom-right corner on the point
    EXPECT_NEAR(e[0].y1, 4400 - hgt, 0.01);
    EXPECT_NEAR(e[1].x1, 1500 - w / 2, 0.01); // centred, hanging below
    EXPECT_NEAR(e[1].y1, 4400, 0.01);
    EXPECT_NEAR(e[2].x1, 1500, 0.01);
    EXPECT_NEAR(e[2].y1, 4400 - hgt / 2, 0.01);
}

} // namespace
