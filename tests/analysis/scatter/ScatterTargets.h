#pragma once

// What the scatter figures' output tests share: a screen image drawn through
// a view, a printed page and a CAD file read back, and the test whether a
// pixel shows a palette colour.

#include "IndependentReaders.h"
#include "PdfPageDrawing.h"

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/CElementScatter.h"
#include "analysis/scatter/ScatterLayout.h"
#include "drawing/CViewInfo.h"
#include "drawing/CadWriteSession.h"
#include "drawing/PaperModule.h"
#include "drawing/TolvaOCXModule.h"
#include "drawing/ZColor_.h"
#include "platform/PainterSurface.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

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

// Each point inside both scales shows `colour` at its place in the plot area
// `a` of an image at `perMm` pixels a millimetre (paper y 0 at its top), the
// others show no mark.
inline void ExpectMarksInInk(const QImage& page, double perMm, const ScatterLayout::PlotArea& a,
                             const CDataScatter& xs, const CDataScatter& ys, const ColElementScatter& points,
                             int16_t colour)
{
    const QColor ink = PaletteInk(colour);
    for (const CElementScatter& p : points) {
        const double u = (p.DataX - xs.DataMin) / xs.GetRange();
        const double v = (p.DataY - ys.DataMin) / ys.GetRange();
        const QPoint at(int(std::lround((a.Left + u * a.Width) * perMm)),
                        int(std::lround(-(a.Bottom + v * a.Height) * perMm)));
        const bool inside = u >= 0.0 && u <= 1.0 && v >= 0.0 && v <= 1.0;
        EXPECT_EQ(ShowsInk(page.pixelColor(at), ink), inside) << colour << ": " << p.DataX << " " << p.DataY;
    }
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

// A drawing written to a DXF file at `path` and read back by ezdxf: whether
// it was saved, what the reader found, its circles and its texts joined.
struct CadDrawing {
    bool saved = false;
    IndependentReaders::DxfEntities read;
    int circles = 0;
    QString texts;
};

inline CadDrawing DrawnToCad(const QString& path, const std::function<void(CViewInfo& cad)>& draw)
{
    CadDrawing drawing;
    TolvaOCXModule::ResetCadPen();
    drawing.saved = CadWriteSession::Write(path, CadPaper{}, 0.0, 200.0, draw) == CadWriteResult::Saved;
    if (!drawing.saved)
        return drawing;
    drawing.read = IndependentReaders::ReadDxfEntities(path);
    for (const IndependentReaders::DxfEntity& e : drawing.read.entities) {
        drawing.circles += e.kind == QLatin1String("CIRCLE") ? 1 : 0;
        drawing.texts += e.text;
    }
    return drawing;
}
