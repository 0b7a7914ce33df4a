/*
 * Checks the view state that drawing code consults: the zoom rate, the kind of output, pen widths,
 * the margin factor and the drawing area. The kind given to SetMode steers most of it, choosing
 * the pen table and margin factor and, for printer kinds, copying the surface's size in
 * millimetres into Width and Height. That size is taken at the moment of the call, so SetHdc has
 * to come before SetMode. The view borrows the surface by pointer, and the caller keeps it alive.
 */
#include "drawing/CViewInfo.h"

#include "platform/PainterSurface.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

TEST(CViewInfo, NewViewIsAnUnplacedScreenViewAtTrueSize)
{
    const CViewInfo view;
    EXPECT_EQ(view.Left, -110000.0);
    EXPECT_EQ(view.Top, -110000.0);
    EXPECT_EQ(view.Zoom, 1.0);
    EXPECT_EQ(view.rate(), 1.0);
    EXPECT_EQ(view.Mode(), 0);
    EXPECT_EQ(view.RateBlank, 1.05);
    EXPECT_EQ(view.Width, 0);
    EXPECT_EQ(view.Height, 0);
    EXPECT_EQ(view.curFontMode, 0);
    EXPECT_EQ(view.curFontColor, 0);
    EXPECT_EQ(view.curPenColor, 0);
    EXPECT_EQ(view.curBrushColor, 0);
    EXPECT_FALSE(view.bDrawing);
    EXPECT_FALSE(view.bStopDrawing);
    EXPECT_FALSE(view.IsPrinting());
    EXPECT_EQ(view.hdc(), nullptr);
    EXPECT_FALSE(view.ChangeFontProperty);
    // Without a surface each thickness gives width 0, for the screen and the printer alike. The
    // real widths appear once SetHdc has been called.
    for (int16_t t = 0; t < 10; ++t) {
        EXPECT_EQ(view.penWidth(t, 0), 0) << t;
        EXPECT_EQ(view.penWidth(t, 10), 0) << t;
    }
}

TEST(CViewInfo, RateIsTheInverseZoomAndOneWithoutAZoom)
{
    CViewInfo view;
    // A zoom of zero, below zero or NaN gives rate 1, not an infinite or negative one. NaN needs
    // its own row because it compares false with everything, so a plain test for zoom <= 0 would
    // let it through.
    const std::pair<double, double> cases[] = {
        {2.0, 0.5}, {0.5, 2.0}, {0.01, 100.0}, {0.0, 1.0}, {-2.0, 1.0}, {std::nan(""), 1.0},
    };
    for (const auto& [zoom, rate] : cases) {
        view.Zoom = zoom;
        EXPECT_DOUBLE_EQ(view.rate(), rate) << zoom;
    }
}

TEST(CViewInfo, PenWidthsByKind)
{
    QImage image(10, 10, QImage::Format_RGB32);
    PainterSurface surface(image);
    CViewInfo view;
    view.SetHdc(&surface);

    // On the screen, thicknesses 2 and 3 shrink to 1 and 5 shrinks to 2, while the others keep
    // their number. The table does not rise steadily: 5 is drawn thinner than 4.
    const int32_t screen[10] = {0, 1, 1, 1, 4, 2, 6, 7, 8, 9};
    const int32_t paper[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int16_t t = 0; t < 10; ++t) {
        for (const int16_t kind : {int16_t(0), int16_t(1), int16_t(2)})
            EXPECT_EQ(view.penWidth(t, kind), screen[t]) << "thickness " << t << " kind " << kind;
        // Kinds other than 0, 1 and 2 take the paper widths, even -1.
        for (const int16_t kind : {int16_t(3), int16_t(10), int16_t(11), int16_t(50), int16_t(100), int16_t(-1)})
            EXPECT_EQ(view.penWidth(t, kind), paper[t]) << "thickness " << t << " kind " << kind;
    }
    // A thickness outside 0 to 9 gives width 0 and must not index past the table.
    for (const int16_t t : {int16_t(-1), int16_t(10), int16_t(32767)}) {
        EXPECT_EQ(view.penWidth(t, 0), 0) << t;
        EXPECT_EQ(view.penWidth(t, 10), 0) << t;
    }
}

TEST(CViewInfo, IsPrintingOnlyForTheTwoPrinterKinds)
{
    CViewInfo view;
    const std::pair<int16_t, bool> cases[] = {{0, false}, {10, true}, {11, true}, {12, false}, {50, false}, {100, false}};
    for (const auto& [kind, printing] : cases) {
        view.SetMode(kind);
        EXPECT_EQ(view.Mode(), kind);
        EXPECT_EQ(view.IsPrinting(), printing) << kind;
    }
}

namespace {

// Sets each kind in turn on a view over `surface` and checks that only printer
// kinds take the surface's printable area, and the margin factor of each kind.
void ExpectModeFollowsSurface(DrawSurface& surface)
{
    const int32_t widthMm = surface.HorzSizeMm();
    const int32_t heightMm = surface.VertSizeMm();
    // A failed ASSERT returns from this helper only, and the calling test goes on.
    ASSERT_GT(widthMm, 0);
    ASSERT_GT(heightMm, 0);

    CViewInfo view;
    view.SetHdc(&surface);
    // 7 and 8 are marker values that differ from the surfaces' sizes, so it shows whether SetMode
    // wrote to them.
    view.Width = 7;
    view.Height = 8;

    struct Step {
        int16_t kind;
        bool takesArea;
        double rateBlank;
    };
    // Kind 9 still has the screen's margin factor of 1.05, while 10, 11 and 49 take the surface's
    // area and factor 1.0. Kinds 50 and 100 have factor 1.0 but leave the area alone. Returning to
    // kind 0 must bring 1.05 back.
    const Step steps[] = {
        {0, false, 1.05}, {9, false, 1.05}, {50, false, 1.0}, {100, false, 1.0}, {0, false, 1.05},
        {10, true, 1.0},  {11, true, 1.0},  {49, true, 1.0},  {0, false, 1.05},
    };
    for (const Step& s : steps) {
        // A printer step overwrites the markers, so they are restored before a step that must
        // leave them alone, such as the last one after kind 49.
        if (!s.takesArea) {
            view.Width = 7;
            view.Height = 8;
        }
        view.SetMode(s.kind);
        EXPECT_EQ(view.RateBlank, s.rateBlank) << s.kind;
        EXPECT_EQ(view.Width, s.takesArea ? widthMm : 7) << s.kind;
        EXPECT_EQ(view.Height, s.takesArea ? heightMm : 8) << s.kind;
    }
}

} // namespace

TEST(CViewInfo, PrinterKindTakesThePrintableAreaOfAPdfPage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPdfWriter pdf(dir.filePath(QStringLiteral("print.pdf")));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(10, 15, 10, 15), QPageLayout::Millimeter));
    PainterSurface surface(pdf);
    // A4 is 210 x 297 mm. Less the margins that is 210 - 10 - 10 = 190 and 297 - 15 - 15 = 267.
    EXPECT_EQ(surface.HorzSizeMm(), 190);
    EXPECT_EQ(surface.VertSizeMm(), 267);
    ExpectModeFollowsSurface(surface);
}

TEST(CViewInfo, PrinterKindTakesTheSizeOfAnImage)
{
    QImage image(400, 300, QImage::Format_RGB32);
    // 400 pixels at 4000 per metre are 100 mm, and 300 pixels at 5000 per metre are 60 mm. The
    // densities differ, so mixing up the axes would show.
    image.setDotsPerMeterX(4000);
    image.setDotsPerMeterY(5000);
    PainterSurface surface(image);
    ExpectModeFollowsSurface(surface);
}

TEST(CViewInfo, PrinterKindWithoutASurfaceHasNoArea)
{
    CViewInfo view;
    view.Width = 7;
    view.Height = 8;
    // With no surface to ask, a printer kind sets the area to zero and does not keep the old 7 x
    // 8.
    view.SetMode(10);
    EXPECT_EQ(view.Width, 0);
    EXPECT_EQ(view.Height, 0);
    EXPECT_EQ(view.RateBlank, 1.0);
}

TEST(CViewInfo, SwappingTheSurfaceKeepsThePenTable)
{
    QImage first(10, 10, QImage::Format_RGB32);
    QImage second(20, 20, QImage::Format_RGB32);
    PainterSurface a(first), b(second);
    CViewInfo view;
    view.SetHdc(&a);
    EXPECT_EQ(view.hdc(), &a);
    view.SetHdc(&b);
    EXPECT_EQ(view.hdc(), &b);
    // Thickness 5 still gives 5 on paper and 2 on the screen after the second SetHdc.
    EXPECT_EQ(view.penWidth(5, 10), 5);
    EXPECT_EQ(view.penWidth(5, 0), 2);
}
