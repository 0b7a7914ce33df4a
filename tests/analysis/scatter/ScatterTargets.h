#pragma once

// What the scatter figures' output tests share: a screen image drawn through
// a view, a printed page read back, and the test whether a pixel shows a
// palette colour.

#include "IndependentReaders.h"
#include "PdfPageDrawing.h"

#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "drawing/ZColor_.h"
#include "platform/PainterSurface.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <functional>

// A palette colour as an image shows it; the palette holds Windows colours,
// red in the low byte.
inline QColor PaletteInk(int16_t code)
{
    const int32_t rgb = ZColor_::Instance().ToRGB(code);
    return {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF};
}

// Near the ink: off by less than 90 over the three channels.
inline bool ShowsInk(const QColor& c, const QColor& ink)
{
    return std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 90;
}

// A white screen image of 800 x 600 pixels at `perMm` pixels a millimetre
// showing paper from (0, 0), with `draw` run on its view.
inline QImage DrawnOnScreen(double perMm, const std::function<void(CViewInfo& view)>& draw)
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    PainterSurface painter(image);
    CViewInfo view;
    PaperModule::ScreenPixelsPerMm = perMm;
    view.SetHdc(&painter);
    view.SetMode(0);
    PaperModule::SetDeviceFactors(0);
    view.Left = 0;
    view.Top = 0;
    view.Zoom = 1;
    view.Width = 200;
    view.Height = 150;
    draw(view);
    painter.End();
    return image;
}

// The text that pdftotext reads from a printed page, blanks and line breaks
// taken out, and the page as pdftoppm renders it at 10 pixels a millimetre
// (null when it could not).
struct PrintedPage {
    QImage image;
    QString text;
    QString failure;
};

// Draws on a landscape A4 page at `<name>.pdf` in the build folder, kept
// there beside its rendered `<name>.png` for a look, and reads both back.
inline PrintedPage PrintedAndRead(const QString& name, const std::function<void(CViewInfo& page)>& draw)
{
    const QString pdf = QDir::currentPath() + QLatin1Char('/') + name + QStringLiteral(".pdf");
    const QString png = QDir::currentPath() + QLatin1Char('/') + name + QStringLiteral(".png");
    DrawOnPdfPage(pdf, QPageLayout::Landscape, draw);
    PrintedPage page;
    if (IndependentReaders::RenderPdfPage(pdf, 1, png, 254))
        page.image = QImage(png);
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    page.failure = read.failure;
    page.text = QString(read.text).remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
    return page;
}
