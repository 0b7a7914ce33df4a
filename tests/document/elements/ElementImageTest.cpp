// Free texts and rotated text boxes drawn on a screen image, outline and
// stroke faces side by side, each box's measured outline traced round it, so
// that the placement of texts and corners can be seen and checked by ink.
#include "document/CGraphInfo.h"
#include "document/elements/CFigText.h"
#include "document/elements/CFigText2.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/PaperModule.h"
#include "platform/PainterSurface.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// At 6 pixels per mm the 160 by 100 mm area becomes an image of 960 by 600 pixels.
constexpr double PixelsPerMm = 6.0;
constexpr double AreaWidth = 160.0;
constexpr double AreaHeight = 100.0;

void TraceCorners(CViewInfo& view, const CFigText2& box)
{
    const DrawDC::Pen previous = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, 0, 4));
    // P1 stands at both ends, so four lines between neighbours close the outline.
    const Vector corners[] = {*box.P1(), *box.P2(), *box.p3(), *box.p4(), *box.P1()};
    for (int i = 0; i < 4; ++i)
        DrawDC::DrawLine(view, 0, 1.0, corners[i].X, corners[i].Y, corners[i + 1].X, corners[i + 1].Y);
    // Selecting the previous pen hands back the one created above, which can be deleted now that
    // it is no longer in use.
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, previous));
}

// Ink pixels inside the paper rectangle (x, y top-left, y up).
int InkIn(const QImage& image, double x, double y, double width, double height)
{
    int ink = 0;
    // Paper y is 0 at the top edge and negative below it, so the sign is turned for pixel rows: y
    // -4 with height 8 covers rows 24 to 71. The rectangle has to lie inside the image.
    for (int py = int(-y * PixelsPerMm); py < int((-y + height) * PixelsPerMm); ++py)
        for (int px = int(x * PixelsPerMm); px < int((x + width) * PixelsPerMm); ++px)
            ink += (image.pixel(px, py) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
    return ink;
}

} // namespace

class ElementImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stroke face is one of the two drawn, so the test stops here if it cannot be opened.
        ASSERT_TRUE(FontsModule::OpenStrokeFont());
        FontsModule::BuildFontList();
    }
    void TearDown() override
    {
        FontsModule::CloseStrokeFont();
        // These are shared by the whole program; without the reset a later test would inherit this
        // image's scale.
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = 0.0;
        PaperModule::DeviceFactorY = 0.0;
    }
};

TEST_F(ElementImageTest, TextsAndTurnedBoxesInBothFaces)
{
    QImage image(int(AreaWidth * PixelsPerMm), int(AreaHeight * PixelsPerMm), QImage::Format_RGB32);
    // InkIn counts whatever is not white, so the image has to start out white.
    image.fill(Qt::white);
    {
        PainterSurface surface(image);
        PaperModule::ScreenPixelsPerMm = PixelsPerMm;
        CViewInfo view;
        view.SetHdc(&surface);
        view.SetMode(0);
        view.Zoom = 1.0;
        view.Width = int32_t(AreaWidth);
        view.Height = int32_t(AreaHeight);
        view.Left = 0.0;
        view.Top = 0.0;
        PaperModule::SetDeviceFactors(0);
        CGraphInfo ginfo;
        const DrawSurface::Handle saved = FontsModule::SelectFontObject(view, -1, false);

        const QString faces[] = {QStringLiteral("IPAGothic"), FontsModule::StrokeFontFace()};
        for (int column = 0; column < 2; ++column) {
            // The outline face fills the left 80 mm and the stroke face the right 80 mm, with the
            // same layout in both.
            const double x0 = column * 80.0;
            CFigText one;
            one.Font().name = faces[column];
            one.SetStr(QStringLiteral("地すべり No.3"));
            one.SetOrgX(x0 + 40.0);
            one.SetOrgY(-8.0);
            one.Draw(view, ginfo, 1.0);
            CFigText two;
            two.Font().name = faces[column];
            two.Font().Size = 4.0;
            two.SetStr(QStringLiteral("観測孔"));
            two.SetStr2(QStringLiteral("B-2"));
            two.Font().Direction = 0;
            two.SetOrgX(x0 + 10.0);
            two.SetOrgY(-45.0);
            two.Draw(view, ginfo, 1.0);

            // Positions are relative to the column: the 90 degree box at x 72 is drawn at 152 mm
            // in the right one.
            const struct {
                double angle;
                int32_t align, valign;
                double x, y;
            } boxes[] = {{0.0, 0, 2, 25.0, -25.0}, {30.0, 0, 0, 25.0, -45.0}, {90.0, 2, 2, 72.0, -55.0},
                         {315.0, 1, 0, 45.0, -75.0}};
            for (const auto& b : boxes) {
                CFigText2 box;
                box.Font().name = faces[column];
                box.Font().Size = 4.0;
                box.SetStr(QStringLiteral("変位 12mm"));
                box.SetAngle(b.angle);
                box.align = b.align;
                box.valign = b.valign;
                box.SetOrgX(x0 + b.x);
                box.SetOrgY(b.y);
                box.Draw(view, ginfo, 1.0);
                // TraceCorners reads the corner points, so they are brought up to date first.
                box.Update();
                TraceCorners(view, box);
            }
        }
        FontsModule::SelectFontObject(view, saved, true);
        // Painting ends before the image is saved and its pixels are read.
        surface.End();
    }
    const QString path = QDir::currentPath() + QStringLiteral("/ElementTexts.png");
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    // Both faces draw the title and the upright box.
    for (const double x0 : {0.0, 80.0}) {
        // The area is 240 by 48 pixels round the title; more than 100 inked ones show that
        // something was drawn, not that it looks right.
        EXPECT_GT(InkIn(image, x0 + 20.0, -4.0, 40.0, 8.0), 100) << x0;
        // Covers x 62 to 72 mm and 55 to 89 mm below the top edge, the strip beside the 90 degree
        // box's origin.
        EXPECT_GT(InkIn(image, x0 + 62.0, -55.0, 10.0, 34.0), 100) << x0;
    }
}
