/*
 * Draws into an off-screen picture buffer and reads the pixels back, and checks how a surface is
 * prepared for drawing. ClearImage and SaveImage give the buffer its size and content, LoadImage
 * copies it onto another surface, and Scroll shifts it in place. After Invalidate, LoadImage and
 * Scroll do nothing until the buffer is filled again. Colours given to the buffer hold red in the
 * low byte, the reverse of qRgb, so 0x0000FF is red. The ApiScaling test reads a log of calls
 * instead of pixels.
 */
#include "drawing/ApiScaling.h"
#include "drawing/CBitmapBuffer.h"

#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(CBitmapBuffer, StartsInvalidAndTakesItsSizeFromClearImage)
{
    CBitmapBuffer buffer;
    EXPECT_TRUE(buffer.IsInvalidate());
    EXPECT_EQ(buffer.Width(), -1);
    // The surface exists before there is any picture, and its address is kept to compare after
    // ClearImage, because drawing code may hold on to the pointer.
    DrawSurface* const dc = buffer.hdc();
    ASSERT_NE(dc, nullptr);

    buffer.ClearImage(640, 480, 0xFFFFFF);
    EXPECT_FALSE(buffer.IsInvalidate());
    EXPECT_EQ(buffer.Width(), 640);
    EXPECT_EQ(buffer.Height(), 480);
    EXPECT_EQ(buffer.hdc(), dc) << "the surface survives a new picture";

    // Draw, then clear at the same size: the picture is only refilled.
    dc->SelectPen(dc->CreatePen(DrawSurface::PS_SOLID, 0, 0));
    dc->MoveTo(0, 10);
    dc->LineTo(100, 10);
    EXPECT_EQ(dc->ReadPixels(50, 10, 1, 1).pixel(0, 0), qRgb(0, 0, 0));
    // Clearing to red must also remove the black line at y 10, so the pixel tested before now
    // reads as pure red.
    buffer.ClearImage(640, 480, 0x0000FF);
    EXPECT_EQ(dc->ReadPixels(50, 10, 1, 1).pixel(0, 0), qRgb(255, 0, 0));

    buffer.Invalidate();
    EXPECT_TRUE(buffer.IsInvalidate());
    buffer.ClearImage(640, 480, 0xFFFFFF);
    EXPECT_EQ(buffer.Width(), 640);
    buffer.ClearImage(0, 480, 0xFFFFFF);
    EXPECT_EQ(buffer.Width(), 1) << "no picture of that size: the buffer carries on with 1 x 1";
    EXPECT_EQ(buffer.Height(), 1);
}

TEST(CBitmapBuffer, SavedPictureLoadsOntoAnotherSurface)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    // The colour changes from pixel to pixel, so a shifted, mirrored or cropped copy would not
    // compare equal.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y, (x + y) % 256));
    PainterSurface source(picture);

    CBitmapBuffer buffer;
    buffer.SaveImage(source, 300, 200);
    EXPECT_EQ(buffer.Width(), 300);
    EXPECT_EQ(buffer.Height(), 200);

    QImage window(400, 300, QImage::Format_RGB32);
    window.fill(Qt::white);
    {
        // The enclosing block destroys the target surface before the window image is read.
        PainterSurface target(window);
        buffer.LoadImage(target);
    }
    EXPECT_EQ(window.copy(0, 0, 300, 200), picture);
    EXPECT_EQ(window.pixel(350, 250), qRgb(255, 255, 255));

    // A pass that drew into the buffer itself copies it onto itself unchanged.
    buffer.LoadImage(*buffer.hdc());
    EXPECT_EQ(buffer.hdc()->ReadPixels(0, 0, 300, 200), picture);

    // An invalid buffer is not loaded.
    QImage untouched(10, 10, QImage::Format_RGB32);
    untouched.fill(Qt::white);
    buffer.Invalidate();
    {
        PainterSurface target(untouched);
        buffer.LoadImage(target);
    }
    EXPECT_EQ(untouched.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(ApiScaling, PrepareSetsMappingTransparentTextAndHollowBrush)
{
    RecordingSurface dc(190, 277);
    ApiScaling::PrepareDC(dc, DrawSurface::MapMode::LoMetric);
    EXPECT_EQ(dc.GetMapMode(), DrawSurface::MapMode::LoMetric);
    // SetBkMode returns the mode it replaces, so this call reads what PrepareDC left behind and
    // also changes it.
    EXPECT_EQ(dc.SetBkMode(DrawSurface::OPAQUE), DrawSurface::TRANSPARENT);
    EXPECT_TRUE(dc.Lines().contains("SelectBrush brush hollow"));

    // Preparing again deletes the hollow brush of the earlier preparation.
    RecordingSurface again;
    ApiScaling::PrepareDC(again, DrawSurface::MapMode::Text);
    // Empties the log so that the count below covers the second preparation alone.
    again.Clear();
    ApiScaling::PrepareDC(again, DrawSurface::MapMode::LoMetric);
    // The deletion is the last call logged: a GDI object must not be deleted while it is still
    // selected, so the new brush has to take its place first.
    EXPECT_EQ(again.Lines().last(), "DeleteObject brush hollow");
    EXPECT_EQ(again.Count("DeleteObject"), 1);
    ApiScaling::ResetMapMode(again);
    EXPECT_EQ(again.GetMapMode(), DrawSurface::MapMode::Text);
}

// A scroll moves the pixels and fills what it uncovers; an invalid buffer or a
// move past the whole picture moves nothing.
TEST(CBitmapBufferScroll, MovesPixelsAndFillsWhatItUncovers)
{
    CBitmapBuffer buffer;
    EXPECT_FALSE(buffer.Scroll(1, 0, 0x00FFFFFF));
    buffer.ClearImage(6, 4, 0x00FFFFFF);
    // The cast relies on the buffer's surface being a PainterSurface.
    auto* surface = static_cast<PainterSurface*>(buffer.hdc());
    surface->SetBkColor(0x000000FF);
    // The right and bottom edges are excluded, so 1, 1, 2, 2 covers a single pixel.
    surface->FillWithBkColor(1, 1, 2, 2); // one red pixel at (1, 1)
    surface->End();
    // Moving 2 right and 1 down takes the red pixel from (1, 1) to (3, 2). Columns 0 and 1 and row
    // 0 are uncovered and turn blue, while (5, 3) receives the white of (3, 2).
    ASSERT_TRUE(buffer.Scroll(2, 1, 0x00FF0000));
    QImage after = buffer.hdc()->ReadPixels(0, 0, 6, 4);
    ASSERT_EQ(after.size(), QSize(6, 4));
    EXPECT_EQ(after.pixel(3, 2), qRgb(255, 0, 0));
    EXPECT_EQ(after.pixel(1, 1), qRgb(0, 0, 255)) << "the uncovered left columns take the colour";
    EXPECT_EQ(after.pixel(5, 0), qRgb(0, 0, 255)) << "the uncovered top row takes the colour";
    EXPECT_EQ(after.pixel(5, 3), qRgb(255, 255, 255));
    // A move by the full width of 6 or the full height of 4 leaves no pixel in view, so it is
    // refused in either direction.
    EXPECT_FALSE(buffer.Scroll(6, 0, 0x00FFFFFF));
    EXPECT_FALSE(buffer.Scroll(0, -4, 0x00FFFFFF));
    buffer.Invalidate();
    EXPECT_FALSE(buffer.Scroll(1, 1, 0x00FFFFFF));
}
