// Draws the multi-layer figure of 300 surveys of 200 and 1,000 anchors, the
// gauge storing increments or cumulative movements, with the use-previous
// option on and off (one reading in twenty missing), in patterns A and C, on
// a screen view uncached. Each pass is reported as a ratio of a bare
// QPainter::drawPolyline of exactly the points the pass joins, on the same
// image, both timed in alternating rounds of the same run. Goal: at most 2x
// the polyline.

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CacheModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/figure/CFigStratum.h"
#include "support/BenchMain.h"
#include "support/DepthProfileBench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const double FirstDay = double(OleDate::DayNumber(2015, 1, 1));

struct FigureOnSheet : ScreenSheet {
    CFigStratum figure;
    int32_t surveys = 0;
    int32_t rows = 0;
    int16_t valueMode = -1;

    FigureOnSheet() { PlaceDepthProfileFigure(figure, QStringLiteral("M-1"), 50, 0.5, FirstDay); }

    // A gauge of `surveyCount` weekly surveys of `rowCount` anchors down to
    // 50 m; the ground above 20 m moves a little more at every survey.
    void Fill(int32_t surveyCount, int32_t rowCount, int16_t mode)
    {
        if (surveyCount == surveys && rowCount == rows && mode == valueMode)
            return;
        surveys = surveyCount;
        rows = rowCount;
        valueMode = mode;
        StratumModule::ClearStratumTable();
        StratumGaugeRecord& gauge = StratumModule::StratumRecords[size_t(StratumModule::NewStratumGauge(figure.fileName))];
        gauge.Header.ValueMode = mode;
        gauge.Surveys.reserve(size_t(surveys) + 1);
        for (int32_t s = 0; s < surveys; ++s) {
            StratumSurvey survey;
            survey.SurveyDate = FirstDay + 7.0 * s;
            survey.RowCount = int16_t(rows);
            survey.Depth.assign(size_t(rows) + 1, MissingValue);
            survey.Value.assign(size_t(rows) + 1, MissingValue);
            for (int32_t r = 0; r < rows; ++r) {
                const double depth = 50.0 * (r + 1) / rows;
                const double moved = depth < 20 ? -(20 - depth) * (mode == 0 ? 0.01 : 0.01 * s) : 0.0;
                const bool gap = s > 0 && (s * rows + r) % 20 == 7;
                survey.Depth[size_t(r)] = depth;
                survey.Value[size_t(r)] = gap ? MissingValue : moved + 0.2 * std::sin(r * 0.7 + s);
            }
            gauge.Surveys.push_back(std::move(survey));
        }
        gauge.SurveyCount = surveys;
        gauge.Surveys.emplace_back();
        ++gauge.Revision;
        graph.DateStart = FirstDay - 1;
        graph.DateEnd = FirstDay + 7.0 * surveys;
        figure.CacheClear();
    }

    void Draw()
    {
        figure.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }
};

FigureOnSheet* Sheet = nullptr;

void BM_ScreenPass(benchmark::State& state)
{
    Sheet->Fill(300, int32_t(state.range(0)), int16_t(state.range(1)));
    StratumModule::StratumRecords[0].UseFollow = state.range(2) != 0;
    Sheet->figure.DrawPattern = int32_t(state.range(3));
    UseDrawingCache = false;
    Sheet->figure.CacheClear();
    const std::vector<QPoint> points =
        JoinedPoints(*Sheet, [] { Sheet->figure.Draw(Sheet->view, Sheet->graph, Sheet->view.rate()); });
    const auto pass = [] {
        Sheet->image.fill(Qt::white);
        Sheet->Draw();
    };
    ReportRatioToPolyline(state, *Sheet, points, 3, pass);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"rows", "mode", "follow", "pattern"});
    for (int64_t rows : {200, 1000})
        for (int64_t mode : {0, 1})
            for (int64_t follow : {0, 1})
                for (int64_t pattern : {0, 2})
                    b->Args({rows, mode, follow, pattern});
    b->Unit(benchmark::kMillisecond)->Iterations(2);
}

BENCHMARK(BM_ScreenPass)->Apply(Sizes);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QApplication>(argc, argv, Sheet);
}
