#pragma once

// A drawing pass on a PDF page as the sheet prints: an A4 page at 600 dpi
// without margins, 0.1 mm units, the paper from the page's top left corner.

#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "platform/PainterSurface.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QString>

#include <functional>

inline void DrawOnPdfPage(const QString& path, QPageLayout::Orientation orientation,
                          const std::function<void(CViewInfo& page)>& draw)
{
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
    writer.setResolution(600);
    PainterSurface printer(writer);
    printer.SetMapMode(DrawSurface::MapMode::LoMetric);
    CViewInfo page;
    page.SetHdc(&printer);
    page.SetMode(10);
    page.Left = 0.0;
    page.Top = 0.0;
    PaperModule::SetDeviceFactors(10);
    draw(page);
    printer.End();
}
