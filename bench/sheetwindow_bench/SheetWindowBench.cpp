// Pans and zooms a sheet window, and moves the pointer over it, over a sheet
// of 50 figures of 20,000 points each, every figure drawing its series as a
// chart draws its lines (segments clipped to the figure's plot through
// DrawDC::LinesInRect), and reports a repaint from the window's picture and a
// full redraw of the sheet as ratios of one bare QPainter::drawPolyline of the
// same points (the baseline), measured in the same run.

#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/sheetwindow/PaperForm.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "support/RatioReporter.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int FigureCount = 50;
constexpr int PointsPerFigure = 20000;

// The series of one figure in graph millimetres.
std::vector<QPointF> Series(int index)
{
    const double left = 20.0 + (index % 5) * 78.0;
    const double bottom = 10.0 + (index / 5) * 27.0;
    std::vector<QPointF> points;
    points.reserve(PointsPerFigure);
    for (int i = 0; i < PointsPerFigure; ++i) {
        const double x = left + 75.0 * i / PointsPerFigure;
        const double y = bottom + 12.0 + 10.0 * std::sin(i * 0.01 + index) * std::cos(i * 0.003);
        points.emplace_back(x, y);
    }
    return points;
}

class SeriesFigure : public CFigure {
public:
    explicit SeriesFigure(int index) : index_(index), points_(Series(index)) {}
    int16_t FigType() const override { return 150; }
    void Draw(CViewInfo& vinfo, CGraphInfo&, double rate) override
    {
        DrawDC::LinesInRect lines(vinfo, 0, rate, left_, bottom_, left_ + 75.0, bottom_ + 25.0);
        for (size_t i = 1; i < points_.size(); ++i)
            lines.Add(points_[i - 1].x(), points_[i - 1].y(), points_[i].x(), points_[i].y());
    }

private:
    int index_;
    std::vector<QPointF> points_;
    // The figure's plot, which holds its whole series.
    double left_ = 20.0 + (index_ % 5) * 78.0;
    double bottom_ = 10.0 + (index_ / 5) * 27.0;
};

struct WindowFixture {
    WindowFixture()
    {
        CDrawInfo::WindowFactory = [this](CDrawInfo& s) {
            auto window = std::make_shared<PaperForm>(s);
            form = window.get();
            return window;
        };
        sheet = std::make_unique<CDrawInfo>();
        sheet->PaperInfo().SetPaperSize(4);
        for (int i = 0; i < FigureCount; ++i)
            sheet->LstFigure.Add(std::make_unique<SeriesFigure>(i));
        form->resize(1200, 900);
        sheet->ShowView(true, false);
        QCoreApplication::processEvents();
        form->Picture().repaint();
    }
    ~WindowFixture()
    {
        sheet.reset();
        CDrawInfo::WindowFactory = nullptr;
    }

    // The same points in the picture's pixels at the window's view.
    std::vector<QPolygonF> PixelSeries() const
    {
        const CViewInfo& v = form->ViewInfo;
        const double baseX = sheet->GraphInfo().OrgX + sheet->PaperOffsetX();
        const double baseY = sheet->GraphInfo().OrgY + sheet->PaperOffsetY();
        const double scale = v.Zoom * PaperModule::ScreenPixelsPerMm;
        std::vector<QPolygonF> all;
        for (int i = 0; i < FigureCount; ++i) {
            QPolygonF line;
            for (const QPointF& p : Series(i))
                line << QPointF((p.x() + baseX - v.Left) * scale, (v.Top - (p.y() + baseY)) * scale);
            all.push_back(line);
        }
        return all;
    }

    void Send(QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        QWidget& picture = form->Picture();
        QMouseEvent event(type, QPointF(at), picture.mapToGlobal(QPointF(at)), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                          Qt::NoModifier);
        QApplication::sendEvent(&picture, &event);
    }
    void Wheel(QPoint at, int delta)
    {
        QWidget& picture = form->Picture();
        QWheelEvent event(QPointF(at), QPointF(picture.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&picture, &event);
    }

    std::unique_ptr<CDrawInfo> sheet;
    PaperForm* form = nullptr;
};

WindowFixture* Window = nullptr;

void BM_Baseline_DrawPolyline(benchmark::State& state)
{
    const std::vector<QPolygonF> lines = Window->PixelSeries();
    QImage image(Window->form->PaperSizeOnPixcel(), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        for (const QPolygonF& line : lines)
            painter.drawPolyline(line);
    }
}

void BM_RepaintFromPicture(benchmark::State& state)
{
    for (auto _ : state)
        Window->form->Picture().repaint();
}

void BM_FullRedraw(benchmark::State& state)
{
    for (auto _ : state) {
        Window->sheet->ViewRefresh();
        Window->form->Picture().repaint();
    }
}

// A middle-button drag of 20 pixels and its repaint.
void BM_PanStep(benchmark::State& state)
{
    int step = 0;
    for (auto _ : state) {
        const QPoint from(600, 400);
        const QPoint to(step % 2 == 0 ? 620 : 580, 400);
        Window->Send(QEvent::MouseButtonPress, Qt::MiddleButton, from);
        Window->Send(QEvent::MouseMove, Qt::NoButton, to);
        Window->Send(QEvent::MouseButtonRelease, Qt::MiddleButton, to);
        Window->form->Picture().repaint();
        ++step;
    }
}

// One wheel turn, in and out in turn, about a point of the sheet.
void BM_WheelZoomStep(benchmark::State& state)
{
    int step = 0;
    for (auto _ : state) {
        Window->Wheel(QPoint(500, 350), step % 2 == 0 ? 120 : -120);
        Window->form->Picture().repaint();
        ++step;
    }
}

// A pointer move with no button pressed and no command in force, to and fro
// over the sheet: what the window does on every move while the pointer only
// passes over the paper.
void BM_PointerMove(benchmark::State& state)
{
    int step = 0;
    for (auto _ : state) {
        Window->Send(QEvent::MouseMove, Qt::NoButton, QPoint(step % 2 == 0 ? 610 : 590, 410));
        ++step;
    }
}

BENCHMARK(BM_Baseline_DrawPolyline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintFromPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelZoomStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WindowFixture window;
    Window = &window;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("x a bare drawPolyline of the same " + std::to_string(FigureCount) + " x " +
                           std::to_string(PointsPerFigure) + " points");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Window = nullptr;
    return 0;
}
