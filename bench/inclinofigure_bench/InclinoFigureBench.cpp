// Draws the inclinometer displacement figure of 1,000 surveys of 60 depths in
// pattern B on a screen view, from the readings and from its screen
// recording, and reports each pass as a ratio of a bare QPainter::drawPolyline
// of the same number of points on the same image, both timed in alternating
// rounds of the same run. Goal: at most 2x the polyline.

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/PainterSurface.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/ScreenSheet.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int32_t Surveys = 1000;
constexpr int32_t Depths = 60;
const double FirstDay = double(OleDate::DayNumber(2015, 1, 1));

struct FigureOnSheet : ScreenSheet {
    CFigInclino figure;

    FigureOnSheet()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        InclinoModule::InclinoRecords.clear();
        InclinoGaugeRecord& gauge =
            InclinoModule::InclinoRecords[size_t(InclinoModule::NewInclinoGauge(QStringLiteral("B-1")))];
        // A borehole that slides at 20 m a little more at every survey.
        for (int32_t s = 0; s < Surveys; ++s) {
            InclinoSurvey survey;
            survey.SurveyDate = FirstDay + s;
            InclinoModule::ResizeSurveyRows(survey, Depths);
            for (int32_t r = 0; r < Depths; ++r) {
                const double depth = 0.5 * (r + 1);
                const double slide = depth < 20 ? 0.01 * s : 0.0;
                survey.Depth[size_t(r)] = depth;
                survey.X0[size_t(r)] = 1.0 + slide + 0.3 * std::sin(r * 0.7);
                survey.X180[size_t(r)] = -1.0 - slide;
                survey.Y0[size_t(r)] = 0.5;
                survey.Y180[size_t(r)] = -0.5;
            }
            gauge.Surveys.push_back(std::move(survey));
        }
        gauge.SurveyCount = Surveys;
        graph.DateStart = FirstDay - 1;
        graph.DateEnd = FirstDay + Surveys;
        figure.SetLeft(5.0);
        figure.SetBottom(-240.0);
        figure.SetHeight(230.0);
        figure.fileName = QStringLiteral("B-1");
        figure.DrawDepth = 30;
        figure.DrawPattern = 1;
        figure.MoveRate = 2;
        figure.ShowDate = 0;
        figure.ListDateStandard.Add(FirstDay);
    }

    void Draw()
    {
        figure.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    // As many points as the profiles hold, spread over the plot area.
    std::vector<QPoint> PixelPoints() const
    {
        std::vector<QPoint> points;
        points.reserve(size_t(Surveys) * Depths);
        for (int32_t s = 0; s < Surveys; ++s)
            for (int32_t r = 0; r < Depths; ++r)
                points.emplace_back(200 + (s % 50) * 20 + r % 7, 100 + r * 14);
        return points;
    }
};

FigureOnSheet* Sheet = nullptr;

void RatioToPolyline(benchmark::State& state, bool fromRecording)
{
    Sheet->figure.CacheClear();
    UseDrawingCache = fromRecording;
    Sheet->Draw(); // records when the recording is on
    const std::vector<QPoint> points = Sheet->PixelPoints();
    const auto pass = [] {
        Sheet->image.fill(Qt::white);
        Sheet->Draw();
    };
    for (auto _ : state)
        pass();
    const BestTimes best = BestOfAlternatingRounds(
        5, [&] { return SecondsOf(pass); },
        [&] {
            Sheet->image.fill(Qt::white);
            return SecondsOf([&] {
                QPainter painter(&Sheet->image);
                painter.setPen(QPen(Qt::black, 0));
                painter.drawPolyline(points.data(), int(points.size()));
            });
        });
    UseDrawingCache = false;
    state.counters["x_polyline"] = best.Ratio();
    state.SetLabel(QStringLiteral("%1x of QPainter::drawPolyline of %2 points")
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(points.size())
                       .toStdString());
}

void BM_ScreenPass(benchmark::State& state)
{
    RatioToPolyline(state, false);
}

void BM_ScreenRedrawFromRecording(benchmark::State& state)
{
    RatioToPolyline(state, true);
}

BENCHMARK(BM_ScreenPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRedrawFromRecording)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QGuiApplication>(argc, argv, Sheet);
}
