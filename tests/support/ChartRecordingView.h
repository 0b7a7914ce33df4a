#pragma once

// A recording screen view for the drawing tests of charts against date: paper
// x 0 to 100 mm and y -100 to 0 mm at 10 pixels per millimetre, a graph frame
// of title 20 mm, plot 60 mm and legend 20 mm over 60 days from 2024-04-01,
// and what was drawn read back as strokes and texts.

#include "common/OleDate.h"
#include "common/ProgramSettings.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "platform/RecordingSurface.h"

#include <QStringList>

#include <vector>

struct ChartRecordingView {
    static inline const double Day0 = double(OleDate::DayNumber(2024, 4, 1));

    void SetUpView()
    {
        DrawDC::CurrentPointX = DrawDC::CurrentPointY = 0;
        DrawDC::DashPhase = {};
        PaperModule::ScreenPixelsPerMm = 10.0;
        view.SetHdc(&surface);
        view.SetMode(0);
        PaperModule::SetDeviceFactors(0);
        view.Left = 0.0;
        view.Top = 0.0;
        view.Zoom = 1.0;
        view.Width = 100;
        view.Height = 100;
        graph.SetWidthTotal(100.0);
        graph.SetWidthTitle(20.0);
        graph.SetWidthLegend(20.0);
        graph.DateStart = Day0;
        graph.DateEnd = Day0 + 60.0;
    }
    void TearDownView()
    {
        ProgramSettings.DefaultLineKessokuType = 0;
        UseDrawingCache = false;
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = 0.0;
        PaperModule::DeviceFactorY = 0.0;
    }

    // A chart box filling the view: plot x 20..80 mm, y -100..0 mm.
    template <class Chart>
    static void PlaceInView(Chart& chart)
    {
        chart.SetBottom(-100.0);
        chart.SetHeight(100.0);
        chart.SetLeft(0.0);
    }

    // The straight strokes drawn, as "x1 y1 x2 y2" in pixels.
    QStringList Strokes() const
    {
        QStringList strokes;
        QString from;
        for (const SurfaceCall& call : surface.Calls()) {
            if (call.name == QLatin1String("MoveTo") && call.args.size() == 2)
                from = QStringLiteral("%1 %2").arg(call.args[0]).arg(call.args[1]);
            else if (call.name == QLatin1String("LineTo") && call.args.size() == 2) {
                const QString to = QStringLiteral("%1 %2").arg(call.args[0]).arg(call.args[1]);
                strokes << from + QLatin1Char(' ') + to;
                from = to;
            }
        }
        return strokes;
    }
    // The strokes that are neither horizontal nor vertical: a series' or a curve's.
    QStringList Slanted() const
    {
        QStringList slanted;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            if (p[0] != p[2] && p[1] != p[3])
                slanted << stroke;
        }
        return slanted;
    }
    // What was drawn, the pens, brushes and fonts aside (a replay of a
    // recording makes its own), one described call a line.
    QStringList DrawnShapes() const
    {
        return surface.Lines({QStringLiteral("MoveTo"), QStringLiteral("LineTo"), QStringLiteral("Ellipse"),
                              QStringLiteral("Polygon"), QStringLiteral("Rectangle"), QStringLiteral("TextOut"),
                              QStringLiteral("DrawTextInCell")});
    }
    // The calls that drew a text or a character of one.
    int TextCalls() const
    {
        return surface.Count(QStringLiteral("TextOut")) + surface.Count(QStringLiteral("DrawTextInCell"));
    }
    // Every character or text drawn, joined.
    QString Texts() const
    {
        QString all;
        for (const SurfaceCall& call : surface.Calls()) {
            if (call.name == QLatin1String("TextOut") || call.name == QLatin1String("DrawTextInCell"))
                all += QString(call.text).remove(QLatin1Char('"'));
        }
        return all;
    }

    // A text drawn in cells: the centre and the cell height of the cells drawn
    // one after another for its characters, in paper mm.
    struct TextBox {
        bool found = false;
        double x = 0.0, y = 0.0, height = 0.0; // centre and cell height, paper mm
    };
    // The cells drawn one after another for the characters of `text`.
    TextBox TextAt(const QString& text, int occurrence = 0) const
    {
        std::vector<const SurfaceCall*> cells;
        for (const SurfaceCall& call : surface.Calls()) {
            if (call.name == QLatin1String("DrawTextInCell"))
                cells.push_back(&call);
        }
        const auto charOf = [](const SurfaceCall* c) { return QString(c->text).remove(QLatin1Char('"')); };
        for (size_t i = 0; i + size_t(text.size()) <= cells.size(); ++i) {
            bool match = true;
            for (qsizetype k = 0; k < text.size() && match; ++k)
                match = charOf(cells[i + size_t(k)]) == text.mid(k, 1);
            if (!match || occurrence-- > 0)
                continue;
            const SurfaceCall& first = *cells[i];
            const SurfaceCall& last = *cells[i + size_t(text.size()) - 1];
            TextBox box;
            box.found = true;
            box.x = (first.args[0] + last.args[2]) / 20.0;
            box.y = -(first.args[1] + first.args[3]) / 20.0;
            box.height = std::abs(first.args[3] - first.args[1]) / 10.0;
            return box;
        }
        return {};
    }
    RecordingSurface surface{400, 300};
    CViewInfo view;
    CGraphInfo graph;
};
