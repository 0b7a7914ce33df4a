// Draws the pipe strain gauge figure of 1,000 and 10,000 surveys of 50 and 200
// rows in pattern B, summed from the deepest row, with one reading in twenty
// missing and followed from earlier surveys (at 200 rows the same depths miss
// in every survey, so each gap is followed back to the base), on a screen view uncached, while
// recording and from the recording, and to a CAD file. Style 2 draws X and Y
// side by side (profile codes 4 and 3), style 3 their composite (code 5, the
// only style that draws it). Each pass is reported as a ratio of a bare
// QPainter::drawPolyline of exactly the points the pass joins, on the same
// image, both timed in alternating rounds of the same run. Goal: at most 2x
// the polyline, and 10,000 surveys within 12x of 1,000.
// The CAD pass also reports x_cadwriter: its ratio to the bare CAD writer
// writing the very polylines the pass made (the control's own CreateLine,
// AddPoint and EntryShape, then the same file), timed in alternating rounds
// too. The polyline draws pixels, the writer a DXF text of every vertex: the
// writer's own share of the pass is what the polyline cannot show.

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CacheModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "support/BenchMain.h"
#include "support/CadPassBench.h"
#include "support/DepthProfileBench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const double FirstDay = double(OleDate::DayNumber(2015, 1, 1));

struct FigureOnSheet : ScreenSheet {
    CFigDist figure;
    QTemporaryDir dir;
    int32_t surveys = 0;
    int32_t rows = 0;

    FigureOnSheet()
    {
        PlaceDepthProfileFigure(figure, QStringLiteral("P-1"), 50, 0.01, FirstDay);
        figure.AccumFromBottom = -1;
    }

    // A gauge of `surveyCount` daily surveys of `rowCount` rows down to 50 m
    // whose pipe bends at 20 m a little more at every survey.
    void Fill(int32_t surveyCount, int32_t rowCount)
    {
        if (surveyCount == surveys && rowCount == rows)
            return;
        surveys = surveyCount;
        rows = rowCount;
        DistModule::DistGauges.clear();
        DistGaugeRecord& gauge = DistModule::DistGauges[size_t(DistModule::NewDistGauge(figure.fileName))];
        gauge.GaugeLayout = 1;
        gauge.UseFollow = true;
        gauge.Surveys.reserve(size_t(surveys));
        for (int32_t s = 0; s < surveys; ++s) {
            DistSurvey survey;
            survey.SurveyDate = FirstDay + s;
            DistModule::SizeSurveyRows(survey, rows, false);
            for (int32_t r = 0; r < rows; ++r) {
                const double depth = 50.0 * (r + 1) / rows;
                const double bend = depth < 20 ? 0.02 * s : 0.0;
                const bool gap = (s * rows + r) % 20 == 7;
                survey.Depth[size_t(r)] = depth;
                survey.XN[size_t(r)] = gap ? MissingValue : 100.0 + bend + 30.0 * std::sin(r * 0.7);
                survey.XR[size_t(r)] = -100.0 - bend;
                survey.YN[size_t(r)] = 50.0 + 0.5 * bend;
                survey.YR[size_t(r)] = -50.0;
            }
            gauge.Surveys.push_back(std::move(survey));
        }
        gauge.SurveyCount = surveys;
        ++gauge.ChangeCount;
        graph.DateStart = FirstDay - 1;
        graph.DateEnd = FirstDay + surveys;
        figure.CacheClear();
    }

    void Draw()
    {
        figure.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    void DrawToCad()
    {
        WriteCadOfSheet(*this, CadPath(), [this](CViewInfo& cadView) { figure.Draw(cadView, graph, 1.0); });
    }

    QString CadPath() const { return dir.filePath(QStringLiteral("p.dxf")); }
};

FigureOnSheet* Sheet = nullptr;

enum class Pass { Uncached, Recording, Replay, Cad };

// Beside the polyline: the pass as a ratio of the bare CAD writer of the
// polylines it made, both timed in alternating rounds.
template <class CadPass>
void ReportRatioToCadWriter(benchmark::State& state, CadPass pass)
{
    const std::vector<CadPolyline> lines = PolylinesOfCadPass(
        *Sheet, Sheet->CadPath(), [](CViewInfo& cadView) { Sheet->figure.Draw(cadView, Sheet->graph, 1.0); });
    const size_t vertices = VerticesOf(lines);
    const BestTimes best = BestOfAlternatingRounds(3, [&] { return SecondsOf(pass); }, [&] {
        return SecondsOf([&] { WritePolylinesToCad(*Sheet, Sheet->CadPath(), lines); });
    });
    state.counters["x_cadwriter"] = best.Ratio();
    state.counters["cadwriter_ms"] = best.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1x of QPainter::drawPolyline, %2x of the bare CAD writer of %3 polylines of %4 "
                                  "vertices")
                       .arg(double(state.counters["x_polyline"]), 0, 'f', 3)
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(lines.size())
                       .arg(vertices)
                       .toStdString());
}

void RatioToPolyline(benchmark::State& state, Pass kind)
{
    Sheet->Fill(int32_t(state.range(0)), int32_t(state.range(1)));
    Sheet->figure.DrawStyle = int16_t(state.range(2));
    UseDrawingCache = false;
    Sheet->figure.CacheClear();
    const std::vector<QPoint> points =
        JoinedPoints(*Sheet, [] { Sheet->figure.Draw(Sheet->view, Sheet->graph, Sheet->view.rate()); });
    UseDrawingCache = kind == Pass::Recording || kind == Pass::Replay;
    Sheet->Draw(); // records when the recording is on
    const auto pass = [kind] {
        Sheet->image.fill(Qt::white);
        if (kind == Pass::Recording)
            Sheet->figure.CacheClear();
        if (kind == Pass::Cad)
            Sheet->DrawToCad();
        else
            Sheet->Draw();
    };
    ReportRatioToPolyline(state, *Sheet, points, 3, pass);
    if (kind == Pass::Cad)
        ReportRatioToCadWriter(state, pass);
    UseDrawingCache = false;
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"surveys", "rows", "style"});
    for (int64_t style : {2, 3})
        for (int64_t surveys : {1000, 10000})
            for (int64_t rows : {50, 200})
                b->Args({surveys, rows, style});
    b->Unit(benchmark::kMillisecond)->Iterations(2);
}

void BM_ScreenPass(benchmark::State& state)
{
    RatioToPolyline(state, Pass::Uncached);
}

void BM_ScreenPassRecording(benchmark::State& state)
{
    RatioToPolyline(state, Pass::Recording);
}

void BM_ScreenRedrawFromRecording(benchmark::State& state)
{
    RatioToPolyline(state, Pass::Replay);
}

void BM_CadPass(benchmark::State& state)
{
    RatioToPolyline(state, Pass::Cad);
}

BENCHMARK(BM_ScreenPass)->Apply(Sizes);
BENCHMARK(BM_ScreenPassRecording)->Apply(Sizes);
BENCHMARK(BM_ScreenRedrawFromRecording)->Apply(Sizes);
BENCHMARK(BM_CadPass)->Apply(Sizes);

} // namespace

int main(int argc, char** argv)
{
    // The CAD control has a window.
    return RunWithFixture<QApplication>(argc, argv, Sheet);
}
