// Hatched bars on the screen: whatever the bars spare of their hatches, the
// image is the one of every hatch line drawn, at widths from far below a
// pixel column to several columns, for every hatch kind and outline pen.
#include "document/timechart/TimeChartBars.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "platform/PainterSurface.h"
#include "platform/RecordingSurface.h"
#include "ChartRecordingView.h"

#include <QImage>
#include <QPicture>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int BarsImageSize = 1000; // 100 mm at 10 pixels per millimetre

TimeChartPlot BarsPlot()
{
    TimeChartPlot plot;
    plot.xl = 10.0;
    plot.xr = 90.0;
    plot.bottom = -90.0;
    plot.top = -10.0;
    plot.viewLow = -100.0;
    plot.viewHigh = 0.0;
    return plot;
}

class TimeChartBarsTest : public ::testing::Test, protected ChartRecordingView {
protected:
    void SetUp() override { SetUpView(); }
    void TearDown() override { TearDownView(); }

    // Bars of the width from just left of the plot onwards, up and down from
    // the middle, tall, short and flat, on `target`: each by DrawBar, or all as one
    // run; the current point the pass leaves.
    void DrawBarsOn(DrawSurface& target, double width, int16_t hatch, const TimeChartLineStyle& style, bool asRun,
                    QPoint& currentPoint)
    {
        view.SetHdc(&target);
        DrawDC::CurrentPointX = DrawDC::CurrentPointY = 0;
        DrawDC::DashPhase = {};
        const TimeChartPlot plot = BarsPlot();
        {
            TimeChartBars::BarRun run(view, view.rate(), plot, style, hatch, nullptr);
            for (int i = 0; i < 160; ++i) {
                const double x1 = 9.9871 + i * width;
                // Every other bar stands less than three rows tall; now and
                // then one has no height and draws nothing.
                const double y2 = i % 17 == 5 ? -50.0
                                  : i % 2 == 0 ? -50.0 + 18.0 * std::sin(i * 0.37) + 0.05 * i
                                               : -50.0 + 0.04 * (i % 7 - 3);
                if (asRun)
                    run.Draw(x1, x1 + width, -50.0, y2);
                else
                    TimeChartBars::DrawBar(view, view.rate(), plot, style, hatch, x1, x1 + width, -50.0, y2, nullptr);
            }
        }
        target.Flush();
        view.SetHdc(&surface);
        currentPoint = QPoint(DrawDC::CurrentPointX, DrawDC::CurrentPointY);
    }

    QImage DrawBars(QImage::Format format, double width, int16_t hatch, const TimeChartLineStyle& style,
                    QPoint& currentPoint, bool asRun = false)
    {
        QImage image(BarsImageSize, BarsImageSize, format);
        image.fill(Qt::white);
        {
            PainterSurface painted(image);
            DrawBarsOn(painted, width, hatch, style, asRun, currentPoint);
        }
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // The painter's calls of the bars, as a picture records them: what a
    // printer or PDF is handed.
    QByteArray PaintedCalls(double width, int16_t hatch, const TimeChartLineStyle& style, bool asRun)
    {
        QPicture picture;
        {
            PainterSurface painted(picture);
            QPoint end;
            DrawBarsOn(painted, width, hatch, style, asRun, end);
        }
        return QByteArray(picture.data(), int(picture.size()));
    }

    QStringList RecordedCalls(double width, int16_t hatch, const TimeChartLineStyle& style, bool asRun)
    {
        RecordingSurface recording(100, 100);
        QPoint end;
        DrawBarsOn(recording, width, hatch, style, asRun, end);
        return recording.Lines();
    }
};

} // namespace

TEST_F(TimeChartBarsTest, HatchedBarsOnTheScreenShowEveryHatchLine)
{
    // An image of three bytes a pixel is no plain raster image: there every
    // hatch line is drawn, which gives the pixels to match.
    const TimeChartLineStyle pens[] = {{0, 0, 0}, {0, 1, 5}, {1, 0, 3}, {0, 5, 0}};
    for (const double width : {0.007, 0.03, 0.13, 0.8}) {
        for (int16_t hatch = 1; hatch <= 6; ++hatch) {
            for (const TimeChartLineStyle& pen : pens) {
                QPoint sparedEnd;
                QPoint everyEnd;
                const QImage spared = DrawBars(QImage::Format_RGB32, width, hatch, pen, sparedEnd);
                const QImage every = DrawBars(QImage::Format_RGB888, width, hatch, pen, everyEnd);
                EXPECT_TRUE(spared == every) << "width " << width << " hatch " << hatch << " pattern " << pen.pattern
                                             << " thickness " << pen.thickness;
                EXPECT_EQ(sparedEnd, everyEnd);
            }
        }
    }
}

TEST_F(TimeChartBarsTest, BarsDrawnAsOneRunDrawWhatEachBarDraws)
{
    // The run keeps its pens on a painter's surface: the pixels, the painter's
    // calls and the current point are those of the bars drawn one by one; a
    // recording gets every bar's own pen calls.
    const TimeChartLineStyle pens[] = {{0, 0, 0}, {0, 1, 5}, {1, 0, 3}, {0, 5, 0}};
    for (const double width : {0.007, 0.13, 0.8}) {
        for (const int16_t hatch : {0, 1, 4, 6}) {
            for (const TimeChartLineStyle& pen : pens) {
                QPoint runEnd;
                QPoint eachEnd;
                const QImage run = DrawBars(QImage::Format_RGB32, width, hatch, pen, runEnd, true);
                const QImage each = DrawBars(QImage::Format_RGB32, width, hatch, pen, eachEnd, false);
                EXPECT_TRUE(run == each) << "width " << width << " hatch " << hatch << " pattern " << pen.pattern
                                         << " thickness " << pen.thickness;
                EXPECT_EQ(runEnd, eachEnd);
                EXPECT_EQ(PaintedCalls(width, hatch, pen, true), PaintedCalls(width, hatch, pen, false))
                    << "width " << width << " hatch " << hatch << " thickness " << pen.thickness;
                EXPECT_EQ(RecordedCalls(width, hatch, pen, true), RecordedCalls(width, hatch, pen, false));
            }
        }
    }
}
