// A graph of title rows, blank rows and a line, stacked as a sheet stacks its
// rows and drawn on a screen image, to be looked at as a user sees it.
#include "ElementFonts.h"

#include "document/CGraphInfo.h"
#include "document/ColFigure.h"
#include "document/elements/CFigBlank.h"
#include "document/elements/CFigLine.h"
#include "document/elements/CFigTitle.h"
#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "platform/PainterSurface.h"

#include <QDir>
#include <QImage>

namespace {

std::unique_ptr<CFigTitle> Title(const QString& text, int16_t style, double height, bool underline)
{
    auto title = std::make_unique<CFigTitle>();
    title->Title = text;
    title->DrawStyle = style;
    title->SetHeight(height);
    title->UnderLine = underline;
    return title;
}

// Dark pixels in a rectangle of the image.
int DarkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

} // namespace

TEST(RowElementsPictureTest, TitleAndBlankRowsOnTheScreen)
{
    UseElementFonts();
    ColFigure rows;
    auto blank = std::make_unique<CFigBlank>();
    blank->SetWriteWaku(0, false);
    rows.Add(std::move(blank));
    rows.Add(Title(QStringLiteral("地すべり観測 変位図（左揃え）"), 0, 12.0, false));
    auto open = std::make_unique<CFigBlank>();
    open->SetHeight(15.0);
    for (int16_t side = 0; side < 4; ++side)
        open->SetWriteWaku(side, side >= 2);
    rows.Add(std::move(open));
    auto centred = Title(QStringLiteral("北山地区 孔内傾斜計 B-1"), 1, 14.0, true);
    centred->TiFont.Size = 6.0;
    centred->TiFont.Color = 4;
    rows.Add(std::move(centred));
    rows.Add(Title(QStringLiteral("2026年12月"), 2, 10.0, false));
    auto line = std::make_unique<CFigLine>();
    line->StartX = 0.0;
    line->StartY = 5.0;
    line->EndX = 150.0;
    line->EndY = 5.0;
    line->SetColor(2);
    rows.Add(std::move(line));
    CGraphInfo ginfo;
    ginfo.SetWidthTotal(150.0);
    rows.SetGraphWidth(150.0);
    const double height = rows.SetGraphsHeight();
    EXPECT_DOUBLE_EQ(height, 61.0);

    constexpr int PixelsPerMm = 10;
    QImage image(170 * PixelsPerMm, 75 * PixelsPerMm, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        PaperModule::ScreenPixelsPerMm = PixelsPerMm;
        PainterSurface surface(image);
        CViewInfo view;
        view.SetHdc(&surface);
        view.SetMode(0);
        PaperModule::SetDeviceFactors(0);
        view.Left = -10.0;
        view.Top = 68.0;
        view.Width = 170;
        view.Height = 75;
        rows.Draw(view, ginfo, 1.0);
        surface.End();
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = 0.0;
        PaperModule::DeviceFactorY = 0.0;
    }
    image.save(QDir::currentPath() + QStringLiteral("/TitleAndBlankRows.png"));

    // Paper (x, y) lies at pixel (10 (x + 10), 10 (68 - y)). The left-aligned
    // title (row 10 to 22) starts 5 mm inside the row; the centred one (row 37 to
    // 51) sits about x 75; the right-aligned one (51 to 61) ends 5 mm inside.
    EXPECT_GT(DarkPixels(image, QRect(160, 470, 200, 80)), 50) << "left-aligned title";
    EXPECT_EQ(DarkPixels(image, QRect(110, 470, 40, 80)), 0) << "nothing between the side and the title";
    EXPECT_GT(DarkPixels(image, QRect(700, 200, 300, 100)), 50) << "centred title";
    EXPECT_GT(DarkPixels(image, QRect(1300, 90, 250, 60)), 50) << "right-aligned title";
}
