// What the screen's hatched bars rely on: on a plain image, a thin line whose
// ends lie on the pixels of thin upright sides draws no pixel of its own; and
// a pen selected again in the same kind keeps drawing as a fresh one would.
#include "platform/PainterSurface.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

constexpr uint32_t SideBlack = 0x000000;
constexpr uint32_t LineRed = 0x0000FF;

QImage BlankThinLinesImage()
{
    QImage image(24, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void ThinLine(PainterSurface& surface, int32_t width, QPoint from, QPoint to)
{
    const DrawSurface::Handle old = surface.SelectPen(surface.CreatePen(DrawSurface::PS_SOLID, width, SideBlack));
    surface.MoveTo(from.x(), from.y());
    surface.LineTo(to.x(), to.y());
    surface.DeleteObject(surface.SelectPen(old));
}

// Upright sides from row `from` to row `to` in the columns `left` and
// `right`, one polyline through the top or each side on its own.
void ThinSides(PainterSurface& surface, int32_t width, int left, int right, int from, int to, bool joined)
{
    const DrawSurface::Handle old = surface.SelectPen(surface.CreatePen(DrawSurface::PS_SOLID, width, SideBlack));
    surface.MoveTo(left, from);
    surface.LineTo(left, to);
    if (joined)
        surface.LineTo(right, to);
    else
        surface.MoveTo(right, to);
    surface.LineTo(right, from);
    surface.DeleteObject(surface.SelectPen(old));
}

} // namespace

TEST(PainterSurfaceThinLines, LinesBetweenPixelsOfThinSidesAddNoPixel)
{
    // One column at any height; two columns side by side from two rows apart
    // (shorter pairs are left open by the thin pens and are not relied on).
    struct Case {
        int columns;
        int shortest;
    };
    for (const Case c : {Case{1, 0}, Case{2, 2}}) {
        for (const int32_t sideWidth : {0, 1}) {
            for (const int32_t lineWidth : {0, 1}) {
                for (const bool joined : {false, true}) {
                    for (const bool upwards : {false, true}) {
                        for (int rows = c.shortest; rows <= 10; ++rows) {
                            const int left = 10;
                            const int right = left + c.columns - 1;
                            const int from = upwards ? 5 + rows : 5;
                            const int to = upwards ? 5 : 5 + rows;
                            QImage sides = BlankThinLinesImage();
                            {
                                PainterSurface surface(sides);
                                ThinSides(surface, sideWidth, left, right, from, to, joined);
                            }
                            std::vector<QPoint> onSides;
                            for (int x = left; x <= right; ++x)
                                for (int y = 5; y <= 5 + rows; ++y)
                                    onSides.push_back(QPoint(x, y));
                            int added = 0;
                            for (const QPoint a : onSides) {
                                for (const QPoint b : onSides) {
                                    QImage both = sides.copy();
                                    {
                                        PainterSurface surface(both);
                                        ThinLine(surface, lineWidth, a, b);
                                    }
                                    added += both != sides;
                                }
                            }
                            EXPECT_EQ(added, 0) << c.columns << " columns, " << rows << " rows, pens " << sideWidth
                                                << "/" << lineWidth << (joined ? " joined" : " apart");
                        }
                    }
                }
            }
        }
    }
}

TEST(PainterSurfaceThinLines, TwoColumnsOneRowApartLeavePixelsOpen)
{
    // Why two columns need two rows: sides one row apart, joined through the
    // top, leave pixels of the block that a line inside it draws.
    int added = 0;
    for (const QPoint a : {QPoint(10, 5), QPoint(10, 6), QPoint(11, 5), QPoint(11, 6)}) {
        for (const QPoint b : {QPoint(10, 5), QPoint(10, 6), QPoint(11, 5), QPoint(11, 6)}) {
            QImage sides = BlankThinLinesImage();
            {
                PainterSurface surface(sides);
                ThinSides(surface, 0, 10, 11, 5, 6, true);
            }
            QImage both = sides.copy();
            {
                PainterSurface surface(both);
                ThinLine(surface, 1, a, b);
            }
            added += both != sides;
        }
    }
    EXPECT_GT(added, 0);
}

TEST(PainterSurfaceThinLines, PenSelectedAgainDrawsAsAFreshOne)
{
    // A pen of the same kind again, then one of another colour and one of
    // another width: each line shows its own pen.
    QImage image = BlankThinLinesImage();
    {
        PainterSurface surface(image);
        for (const auto& [row, width, colour] :
             std::vector<std::tuple<int, int32_t, uint32_t>>{{2, 0, SideBlack}, {4, 0, SideBlack}, {6, 0, LineRed}, {10, 3, LineRed}}) {
            const DrawSurface::Handle old = surface.SelectPen(surface.CreatePen(DrawSurface::PS_SOLID, width, colour));
            surface.MoveTo(2, row);
            surface.LineTo(20, row);
            surface.DeleteObject(surface.SelectPen(old));
        }
    }
    EXPECT_EQ(image.pixel(10, 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(10, 4), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(10, 6), qRgb(255, 0, 0));
    // The wide pen covers the rows around its line.
    EXPECT_EQ(image.pixel(10, 9), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 11), qRgb(255, 0, 0));
}
