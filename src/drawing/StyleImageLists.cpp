#include "drawing/StyleImageLists.h"

#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/DrawDefine.h"
#include "drawing/PaperModule.h"
#include "drawing/ZColor_.h"
#include "platform/DrawSurface.h"
#include "platform/PainterSurface.h"

#include <QColor>

#include <array>

namespace {

// Pixels per millimetre of the pictures: a tenth of a millimetre, the unit of
// the program's dash lengths, is one pixel.
constexpr double PicturePixelsPerMm = 10.0;

// The pictures are drawn by the same primitives as the figures, on a screen view
// over an image. Those primitives keep program-wide state (device factors,
// current point, dash phases); it is put back when the picture is done, so a
// list built between two drawing passes changes nothing for them.
class StylePicture {
public:
    explicit StylePicture(QSize size)
        : image_(size, QImage::Format_ARGB32_Premultiplied)
        , savedPixelsPerMm_(PaperModule::ScreenPixelsPerMm)
        , savedFactorX_(PaperModule::DeviceFactorX)
        , savedFactorY_(PaperModule::DeviceFactorY)
        , savedPointX_(DrawDC::CurrentPointX)
        , savedPointY_(DrawDC::CurrentPointY)
        , savedPhase_(DrawDC::DashPhase)
    {
        image_.fill(Qt::white);
        surface_ = std::make_unique<PainterSurface>(image_);
        PaperModule::ScreenPixelsPerMm = PicturePixelsPerMm;
        PaperModule::SetDeviceFactors(0);
        DrawDC::DashPhase = {};
        view_.SetHdc(surface_.get());
        view_.SetMode(0);
        view_.Left = 0.0;
        view_.Top = 0.0;
        view_.Zoom = 1.0;
        view_.Width = int32_t(size.width() / PicturePixelsPerMm) + 1;
        view_.Height = int32_t(size.height() / PicturePixelsPerMm) + 1;
    }

    ~StylePicture()
    {
        surface_.reset();
        PaperModule::ScreenPixelsPerMm = savedPixelsPerMm_;
        PaperModule::DeviceFactorX = savedFactorX_;
        PaperModule::DeviceFactorY = savedFactorY_;
        DrawDC::CurrentPointX = savedPointX_;
        DrawDC::CurrentPointY = savedPointY_;
        DrawDC::DashPhase = savedPhase_;
    }

    StylePicture(const StylePicture&) = delete;
    StylePicture& operator=(const StylePicture&) = delete;

    CViewInfo& View() { return view_; }
    // Paper millimetres of a pixel position (y runs downwards from 0).
    static double X(double pixel) { return pixel / PicturePixelsPerMm; }
    static double Y(double pixel) { return -pixel / PicturePixelsPerMm; }

    // Selects a black pen and, for filled shapes, a black brush; the pictures do
    // not follow the palette, whose code 0 a site may have changed.
    void UseBlack(int32_t penPixels, bool filled)
    {
        DrawSurface& surface = *surface_;
        pen_ = surface.CreatePen(DrawSurface::PS_SOLID, penPixels, 0);
        brush_ = surface.CreateBrush(filled ? DrawSurface::BS_SOLID : DrawSurface::BS_NULL, 0);
        oldPen_ = DrawDC::SelectPen(view_, pen_);
        oldBrush_ = DrawDC::SelectBrush(view_, brush_);
    }

    QImage Take()
    {
        if (pen_ != 0) {
            DrawDC::SelectPen(view_, oldPen_);
            DrawDC::SelectBrush(view_, oldBrush_);
            DrawDC::DeletePen(view_, pen_);
            DrawDC::DeleteBrush(view_, brush_);
            pen_ = brush_ = 0;
        }
        surface_->End();
        return image_;
    }

private:
    QImage image_;
    std::unique_ptr<PainterSurface> surface_;
    CViewInfo view_;
    DrawDC::Pen pen_ = 0, oldPen_ = 0;
    DrawDC::Brush brush_ = 0, oldBrush_ = 0;
    double savedPixelsPerMm_, savedFactorX_, savedFactorY_;
    int32_t savedPointX_, savedPointY_;
    std::array<double, 4> savedPhase_;
};

StyleImageLists::ImageList BuildColorList()
{
    StyleImageLists::ImageList list{QSize(28, 14), {}};
    const ZColor_& colours = ZColor_::Instance();
    for (int16_t code = 0; code < ColorPalette::Size; ++code) {
        QImage swatch(list.ImageSize, QImage::Format_RGB32);
        swatch.fill(Qt::black); // the frame
        const QColor colour = QColorFromWinRgb(colours.ToRGB(code));
        for (int y = 1; y < swatch.height() - 1; ++y) {
            for (int x = 1; x < swatch.width() - 1; ++x)
                swatch.setPixelColor(x, y, colour);
        }
        list.Images.push_back(swatch);
    }
    return list;
}

StyleImageLists::ImageList BuildLineStyleList()
{
    // Wide enough for a whole dash-dot-dot cycle (a 4 mm dash, two dots, three gaps).
    StyleImageLists::ImageList list{QSize(80, 14), {}};
    const QStringList names = DrawDefine::GetLineStyleNames();
    for (int16_t code = 0; code < int16_t(names.size()); ++code) {
        int16_t thickness = 0;
        int16_t pattern = 0;
        DrawDefine::LineStyleToPenParts(code, thickness, pattern);
        StylePicture picture(list.ImageSize);
        // Thin, medium and thick one, two and three pixels, so that they differ.
        picture.UseBlack(thickness == 0 ? 1 : thickness == 3 ? 2 : 3, false);
        const double y = StylePicture::Y(7);
        DrawDC::DrawLine(picture.View(), pattern, 1.0, StylePicture::X(3), y, StylePicture::X(77), y);
        list.Images.push_back(picture.Take());
    }
    return list;
}

StyleImageLists::ImageList BuildMarkStyleList()
{
    StyleImageLists::ImageList list{QSize(22, 22), {}};
    const QStringList names = DrawDefine::GetMarkNames();
    for (int16_t kind = 0; kind < int16_t(names.size()); ++kind) {
        StylePicture picture(list.ImageSize);
        // Kinds 5 to 8 are the filled shapes; a figure gives them a solid brush.
        picture.UseBlack(1, kind >= 5 && kind <= 8);
        DrawDC::DrawMark(picture.View(), kind, 1.0, StylePicture::X(11), StylePicture::Y(11), 0.8, false);
        list.Images.push_back(picture.Take());
    }
    return list;
}

StyleImageLists::ImageList BuildFillStyleList()
{
    StyleImageLists::ImageList list{QSize(32, 16), {}};
    const QStringList names = DrawDefine::GetHatchNames();
    for (int16_t kind = 0; kind < int16_t(names.size()); ++kind) {
        StylePicture picture(list.ImageSize);
        picture.UseBlack(1, false);
        const double x1 = StylePicture::X(1), x2 = StylePicture::X(31);
        const double y1 = StylePicture::Y(15), y2 = StylePicture::Y(1);
        DrawDC::HatchRect(picture.View(), kind, 1.0, x1, x2, y1, y2);
        DrawDC::DrawClippedRect(picture.View(), 0, 1.0, x1, y1, x2, y2);
        list.Images.push_back(picture.Take());
    }
    return list;
}

// The RGB values of the palette codes as they resolve now.
std::array<int32_t, ColorPalette::Size> PaletteColours()
{
    std::array<int32_t, ColorPalette::Size> colours{};
    for (int16_t code = 0; code < ColorPalette::Size; ++code)
        colours[size_t(code)] = ZColor_::Instance().ToRGB(code);
    return colours;
}

// The swatches with the colours they were drawn in.
struct ColorSwatches {
    StyleImageLists::ImageList list = BuildColorList();
    std::array<int32_t, ColorPalette::Size> drawnIn = PaletteColours();
};

ColorSwatches& ColorListStore()
{
    static ColorSwatches swatches;
    return swatches;
}

} // namespace

namespace StyleImageLists {

const ImageList& ColorList()
{
    return ColorListStore().list;
}

void RebuildColorList()
{
    // Every site that opens asks; most show the colours already drawn.
    ColorSwatches& swatches = ColorListStore();
    const std::array<int32_t, ColorPalette::Size> colours = PaletteColours();
    if (colours == swatches.drawnIn)
        return;
    swatches.list = BuildColorList();
    swatches.drawnIn = colours;
}

const ImageList& LineStyleList()
{
    static const ImageList list = BuildLineStyleList();
    return list;
}

const ImageList& MarkStyleList()
{
    static const ImageList list = BuildMarkStyleList();
    return list;
}

const ImageList& FillStyleList()
{
    static const ImageList list = BuildFillStyleList();
    return list;
}

} // namespace StyleImageLists
