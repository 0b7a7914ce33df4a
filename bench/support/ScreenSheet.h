#pragma once

#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "platform/PainterSurface.h"

#include <QImage>

#include <cstdint>

// Points `view` at a screen `surface` of `pixelsPerMm` showing paper x 0 to
// `width` mm and y `top` - `height` to `top` mm at zoom 1.
inline void PointScreenView(CViewInfo& view, DrawSurface& surface, double pixelsPerMm, double top, int32_t width,
                            int32_t height)
{
    PaperModule::ScreenPixelsPerMm = pixelsPerMm;
    view.SetHdc(&surface);
    view.SetMode(0);
    PaperModule::SetDeviceFactors(0);
    view.Left = 0.0;
    view.Top = top;
    view.Zoom = 1.0;
    view.Width = width;
    view.Height = height;
}

// A white screen image of 1600 x 1000 pixels at 4 pixels a millimetre, its
// view on paper from (0, 0), and a graph frame 390 mm wide (title 30 mm,
// legend 40 mm) whose period each bench sets.
struct ScreenSheet {
    static constexpr double PixelsPerMm = 4.0;
    static constexpr int ImageWidth = 1600;
    static constexpr int ImageHeight = 1000;

    QImage image{ImageWidth, ImageHeight, QImage::Format_RGB32};
    PainterSurface surface{image};
    CViewInfo view;
    CGraphInfo graph;

    ScreenSheet()
    {
        image.fill(Qt::white);
        PointScreenView(view, surface, PixelsPerMm, 0.0, int32_t(ImageWidth / PixelsPerMm),
                        int32_t(ImageHeight / PixelsPerMm));
        graph.SetWidthTotal(390.0);
        graph.SetWidthTitle(30.0);
        graph.SetWidthLegend(40.0);
    }
};
