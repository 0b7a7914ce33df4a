// Draws the inclinometer displacement figure of 1,000 surveys of 60 depths in
// pattern B on a screen view, from the readings and from its screen
// recording, and reports each pass as a ratio of a bare QPainter::drawPolyline
// of exactly the points the pass joins on the same image, both timed in
// alternating rounds of the same run, also with a reading missing at one depth
// in every survey and followed back. Goal: at most 2x the polyline.

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CacheModule.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "support/BenchMain.h"
#include "support/DepthProfileBench.h"

#include <QGuiApplication>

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
        PlaceDepthProfileFigure(figure, QStringLiteral("B-1"), 30, 2, FirstDay);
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
    }

    void Draw()
    {
        figure.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }
};

FigureOnSheet* Sheet = nullptr;

void RatioToPolyline(benchmark::State& state, bool fromRecording)
{
    Sheet->figure.CacheClear();
    UseDrawingCache = false;
    const std::vector<QPoint> points =
        JoinedPoints(*Sheet, [] { Sheet->figure.Draw(Sheet->view, Sheet->graph, Sheet->view.rate()); });
    UseDrawingCache = fromRecording;
    Sheet->Draw(); // records when the recording is on
    const auto pass = [] {
        Sheet->image.fill(Qt::white);
        Sheet->Draw();
    };
    ReportRatioToPolyline(state, *Sheet, points, 5, pass);
    UseDrawingCache = false;
}

void BM_ScreenPass(benchmark::State& state)
{
    RatioToPolyline(state, false);
}

void BM_ScreenRedrawFromRecording(benchmark::State& state)
{
    RatioToPolyline(state, true);
}

// A sensor that broke before the first survey: X0 at 5 m missing in every
// survey and followed back to the base, so each survey asks every survey
// before it unless the pass remembers what it followed.
void BM_ScreenPassWithFollowedGap(benchmark::State& state)
{
    InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[0];
    std::vector<double> kept;
    gauge.UsePreviousReading = -1;
    for (InclinoSurvey& survey : gauge.Surveys) {
        kept.push_back(survey.X0[9]);
        survey.X0[9] = MissingValue;
    }
    RatioToPolyline(state, false);
    gauge.UsePreviousReading = 0;
    for (size_t s = 0; s < kept.size(); ++s)
        gauge.Surveys[s].X0[9] = kept[s];
}

BENCHMARK(BM_ScreenPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenPassWithFollowedGap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRedrawFromRecording)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QGuiApplication>(argc, argv, Sheet);
}
