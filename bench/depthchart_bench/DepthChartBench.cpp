// Draws the variation-by-depth charts on a screen view: an inclinometer of
// 1,000 (and 100) surveys of 200 rows at 100 chosen depths against 5
// reference dates, cumulative composite, the use-previous option on, and at
// every depth row; a multi-layer gauge of 50 rows and 2,000 (and 200)
// surveys in both value modes. Each uncached pass is reported as a ratio of
// one bare pass over the readings per reference survey (the tilt change of
// every row summed from the bottom, per survey), and of a bare
// QPainter::drawPolyline of exactly the points the pass joins; the replay of
// the recording as a ratio of the uncached pass. Goals: at most 2x the bare
// pass, linear in surveys; replay at most 0.1x. Beside them, the fuller bare
// work the pass cannot leave out: the inclinometer's readings carried by the
// use-previous option, and a polyline per run of joined points; x_replay_drawn
// times the replay and the pass without the white fill of the image.

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CacheModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/depthcharts/CFigIncacc.h"
#include "instruments/depthcharts/CFigStraAcc.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "platform/RecordingSurface.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/ScreenSheet.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

const double FirstDay = double(OleDate::DayNumber(2015, 1, 1));
constexpr int32_t ReferenceCount = 5;

struct ChartsOnSheet : ScreenSheet {
    CFigIncacc incl;
    CFigStraAcc layer;
    int32_t inclSurveys = 0;
    int32_t layerSurveys = 0;
    int16_t layerMode = -1;

    ChartsOnSheet()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        for (CDepthChartFigure* chart : {static_cast<CDepthChartFigure*>(&incl), static_cast<CDepthChartFigure*>(&layer)}) {
            chart->SetLeft(0.0);
            chart->SetBottom(-240.0);
            chart->SetHeight(230.0);
            chart->SetLMark(0, 0);
        }
        incl.fileName = QStringLiteral("B-1");
        layer.fileName = QStringLiteral("M-1");
    }

    // Weekly surveys of 200 rows every 0.5 m; one reading in forty missing.
    void FillInclino(int32_t surveys)
    {
        if (surveys == inclSurveys)
            return;
        inclSurveys = surveys;
        InclinoModule::InclinoRecords.clear();
        OpenGenba.NameList[KindInclino].clear();
        const int32_t index = InclinoModule::NewInclinoGauge(incl.fileName);
        InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[size_t(index)];
        gauge.UsePreviousReading = -1;
        gauge.Loaded = true;
        constexpr int32_t rows = 200;
        for (int32_t s = 0; s < surveys; ++s) {
            InclinoSurvey survey;
            survey.SurveyDate = FirstDay + 7.0 * s;
            survey.RowCount = rows;
            survey.Coefficient = 1.0;
            survey.CorrectionDepth = MissingValue;
            for (auto* column : {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
                column->assign(size_t(rows) + 1, MissingValue);
            for (int32_t r = 0; r < rows; ++r) {
                const double depth = 0.5 * (r + 1);
                const double moved = depth < 20 ? 0.02 * s * (20 - depth) / 20 : 0.0;
                const auto reading = [&](double v, int32_t k) {
                    return (s * rows + r + k) % 40 == 11 ? MissingValue : v;
                };
                survey.Depth[size_t(r)] = depth;
                survey.X0[size_t(r)] = reading(100 + moved + std::sin(r + s), 0);
                survey.X180[size_t(r)] = reading(-100 + std::cos(r), 1);
                survey.Y0[size_t(r)] = reading(50 + moved / 2, 2);
                survey.Y180[size_t(r)] = reading(-50 + std::sin(r * 0.3), 3);
            }
            gauge.Surveys.push_back(std::move(survey));
        }
        gauge.SurveyCount = surveys;
        ++gauge.Revision;
        incl.DateStd = FirstDay;
        incl.CLSRefDateList.Reset();
        for (int32_t k = 0; k < ReferenceCount; ++k)
            incl.CLSRefDateList.Add(FirstDay + 7.0 * (k * surveys / ReferenceCount));
        for (int16_t i = 0; i < 100; ++i)
            incl.SetDepth(i, 0.5 * (2 * i + 1));
        incl.DrawStyle = 2;
        incl.AccumFromBottom = true;
        graph.DateStart = FirstDay - 1;
        graph.DateEnd = FirstDay + 7.0 * surveys;
        incl.CacheClear();
    }

    void FillLayer(int32_t surveys, int16_t mode)
    {
        if (surveys == layerSurveys && mode == layerMode)
            return;
        layerSurveys = surveys;
        layerMode = mode;
        StratumModule::ClearStratumTable();
        // Without the names the new gauge would land behind an empty one of the same name.
        OpenGenba.NameList[KindStratum].clear();
        StratumGaugeRecord& gauge =
            StratumModule::StratumRecords[size_t(StratumModule::NewStratumGauge(layer.fileName))];
        gauge.Header.ValueMode = mode;
        gauge.Loaded = true;
        constexpr int32_t rows = 50;
        for (int32_t s = 0; s < surveys; ++s) {
            StratumSurvey survey;
            survey.SurveyDate = FirstDay + s;
            survey.RowCount = rows;
            survey.Depth.assign(size_t(rows) + 1, MissingValue);
            survey.Value.assign(size_t(rows) + 1, MissingValue);
            for (int32_t r = 0; r < rows; ++r) {
                const double depth = r + 1.0;
                const double moved = depth < 20 ? -(20 - depth) * (mode == 0 ? 0.01 : 0.01 * s) : 0.0;
                survey.Depth[size_t(r)] = depth;
                survey.Value[size_t(r)] = (s * rows + r) % 20 == 7 && s > 0 ? MissingValue : moved;
            }
            gauge.Surveys.push_back(std::move(survey));
        }
        gauge.SurveyCount = surveys;
        gauge.Surveys.emplace_back();
        ++gauge.Revision;
        layer.DateStd = FirstDay;
        layer.CLSRefDateList.Reset();
        layer.CLSRefDateList.Add(FirstDay);
        for (int16_t i = 0; i < rows; ++i)
            layer.SetDepth(i, i + 1.0);
        graph.DateStart = FirstDay - 1;
        graph.DateEnd = FirstDay + surveys;
        layer.CacheClear();
    }

    void Draw(CDepthChartFigure& chart)
    {
        chart.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }
};

ChartsOnSheet* Sheet = nullptr;

// The bare work: per reference survey, every survey's tilt change at every
// row summed from the bottom.
double BareInclinoPass()
{
    const InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[0];
    double sink = 0;
    for (int32_t k = 0; k < ReferenceCount; ++k) {
        const InclinoSurvey& base = gauge.Surveys[size_t(k * gauge.SurveyCount / ReferenceCount)];
        for (const InclinoSurvey& s : gauge.Surveys) {
            double x = 0;
            double y = 0;
            for (int32_t r = s.RowCount - 1; r >= 0; --r) {
                const size_t i = size_t(r);
                if (s.X0[i] != MissingValue && s.X180[i] != MissingValue && base.X0[i] != MissingValue &&
                    base.X180[i] != MissingValue)
                    x += (s.X0[i] - s.X180[i] - base.X0[i] + base.X180[i]) / 2;
                if (s.Y0[i] != MissingValue && s.Y180[i] != MissingValue && base.Y0[i] != MissingValue &&
                    base.Y180[i] != MissingValue)
                    y += (s.Y0[i] - s.Y180[i] - base.Y0[i] + base.Y180[i]) / 2;
                sink += std::sqrt(x * x + y * y);
            }
        }
    }
    return sink;
}

// BareInclinoPass with the use-previous option the pass must apply, which the
// bare pass above leaves out: from the base on, a reading a survey lacks is
// carried from the latest survey that held it.
double BareInclinoPassCarried()
{
    const InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[0];
    std::vector<std::array<double, 4>> held(gauge.Surveys[0].X0.size());
    double sink = 0;
    for (int32_t k = 0; k < ReferenceCount; ++k) {
        const int32_t b = k * gauge.SurveyCount / ReferenceCount;
        const InclinoSurvey& base = gauge.Surveys[size_t(b)];
        for (int32_t i = 0; i < gauge.SurveyCount; ++i) {
            const InclinoSurvey& s = gauge.Surveys[size_t(i)];
            double x = 0;
            double y = 0;
            for (int32_t r = s.RowCount - 1; r >= 0; --r) {
                const size_t n = size_t(r);
                std::array<double, 4> c{s.X0[n], s.X180[n], s.Y0[n], s.Y180[n]};
                if (i >= b) {
                    for (size_t j = 0; j < c.size(); ++j) {
                        if (i > b && c[j] == MissingValue)
                            c[j] = held[n][j];
                        else
                            held[n][j] = c[j];
                    }
                }
                if (c[0] != MissingValue && c[1] != MissingValue && base.X0[n] != MissingValue &&
                    base.X180[n] != MissingValue)
                    x += (c[0] - c[1] - base.X0[n] + base.X180[n]) / 2;
                if (c[2] != MissingValue && c[3] != MissingValue && base.Y0[n] != MissingValue &&
                    base.Y180[n] != MissingValue)
                    y += (c[2] - c[3] - base.Y0[n] + base.Y180[n]) / 2;
                sink += std::sqrt(x * x + y * y);
            }
        }
    }
    return sink;
}

// The same for the multi-layer gauge: one base, running sums per row.
double BareLayerPass()
{
    const StratumGaugeRecord& gauge = StratumModule::StratumRecords[0];
    double sink = 0;
    std::vector<double> sums(size_t(gauge.Surveys[0].RowCount), 0.0);
    for (int32_t k = 0; k < gauge.SurveyCount; ++k) {
        const StratumSurvey& s = gauge.Surveys[size_t(k)];
        for (int32_t r = 0; r < s.RowCount; ++r) {
            if (s.Value[size_t(r)] != MissingValue)
                sums[size_t(r)] += s.Value[size_t(r)];
            sink += r + 1 < s.RowCount ? sums[size_t(r) + 1] - sums[size_t(r)] : 0.0;
        }
    }
    return sink;
}

// The surface calls of one pass.
std::vector<SurfaceCall> DrawnCalls(CDepthChartFigure& chart)
{
    RecordingSurface recording(Sheet->surface);
    Sheet->view.SetHdc(&recording);
    chart.Draw(Sheet->view, Sheet->graph, Sheet->view.rate());
    Sheet->view.SetHdc(&Sheet->surface);
    Sheet->surface.End();
    return recording.Calls();
}

// The lines a pass draws, each run of joined points as the pass draws it
// (a dashed line is many runs).
std::vector<std::vector<QPoint>> DrawnRuns(const std::vector<SurfaceCall>& calls)
{
    std::vector<std::vector<QPoint>> runs;
    QPoint at;
    for (const SurfaceCall& call : calls) {
        if (call.args.size() != 2)
            continue;
        const QPoint p(int(call.args[0]), int(call.args[1]));
        if (call.name == QLatin1String("MoveTo")) {
            if (p != at)
                runs.emplace_back();
        } else if (call.name == QLatin1String("LineTo")) {
            if (runs.empty())
                runs.emplace_back();
            if (runs.back().empty())
                runs.back().push_back(at);
            runs.back().push_back(p);
        } else {
            continue;
        }
        at = p;
    }
    std::erase_if(runs, [](const std::vector<QPoint>& run) { return run.empty(); });
    return runs;
}

// Every point the pass moves or draws to, in its order.
std::vector<QPoint> JoinedPoints(const std::vector<SurfaceCall>& calls)
{
    std::vector<QPoint> points;
    for (const SurfaceCall& call : calls)
        if ((call.name == QLatin1String("MoveTo") || call.name == QLatin1String("LineTo")) && call.args.size() == 2)
            points.emplace_back(int(call.args[0]), int(call.args[1]));
    return points;
}

using BarePass = double (*)();

void Report(benchmark::State& state, CDepthChartFigure& chart, BarePass bare, BarePass fairBare = nullptr)
{
    UseDrawingCache = false;
    chart.CacheClear();
    const std::vector<SurfaceCall> calls = DrawnCalls(chart);
    const std::vector<QPoint> points = JoinedPoints(calls);
    const std::vector<std::vector<QPoint>> runs = DrawnRuns(calls);
    const auto pass = [&] {
        Sheet->image.fill(Qt::white);
        Sheet->Draw(chart);
    };
    for (auto _ : state)
        pass();
    volatile double sink = 0;
    const BestTimes toBare = BestOfAlternatingRounds(
        3, [&] { return SecondsOf(pass); }, [&] { return SecondsOf([&] { sink = sink + bare(); }); });
    // Each run a bare cosmetic polyline on a white image.
    const auto toPolylines = [&](const std::vector<std::vector<QPoint>>& lines) {
        return BestOfAlternatingRounds(
            3, [&] { return SecondsOf(pass); },
            [&] {
                Sheet->image.fill(Qt::white);
                return SecondsOf([&] {
                    QPainter painter(&Sheet->image);
                    painter.setPen(QPen(Qt::black, 0));
                    for (const std::vector<QPoint>& line : lines)
                        painter.drawPolyline(line.data(), int(line.size()));
                });
            });
    };
    const BestTimes toPolyline = toPolylines({points});
    // The joined polyline above draws the gaps between runs too and pays for
    // one call only; the pass must draw each run of joined points apart.
    const BestTimes toRuns = toPolylines(runs);
    if (fairBare) {
        const BestTimes toFair = BestOfAlternatingRounds(
            3, [&] { return SecondsOf(pass); }, [&] { return SecondsOf([&] { sink = sink + fairBare(); }); });
        state.counters["x_bare_carried"] = toFair.Ratio();
        state.counters["carried_ms"] = toFair.baseline * 1e3;
    }
    // The replay of the recording made by a first screen pass.
    UseDrawingCache = true;
    chart.CacheClear();
    pass();
    const BestTimes replay = BestOfAlternatingRounds(
        3,
        [&] { return SecondsOf(pass); },
        [&] {
            UseDrawingCache = false;
            const double t = SecondsOf(pass);
            UseDrawingCache = true;
            return t;
        });
    // The same without the image's white fill, which both sides pay alike.
    const auto drawnAlone = [&] {
        Sheet->image.fill(Qt::white);
        return SecondsOf([&] { Sheet->Draw(chart); });
    };
    const BestTimes replayDrawn = BestOfAlternatingRounds(3, drawnAlone, [&] {
        UseDrawingCache = false;
        const double t = drawnAlone();
        UseDrawingCache = true;
        return t;
    });
    UseDrawingCache = false;
    state.counters["x_replay_drawn"] = replayDrawn.Ratio();
    state.counters["x_bare"] = toBare.Ratio();
    state.counters["x_polyline"] = toPolyline.Ratio();
    state.counters["x_runs"] = toRuns.Ratio();
    state.counters["x_replay"] = replay.Ratio();
    state.counters["pass_ms"] = toBare.subject * 1e3;
    state.counters["bare_ms"] = toBare.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1 points, %2 runs").arg(points.size()).arg(runs.size()).toStdString());
}

void BM_Inclinometer(benchmark::State& state)
{
    Sheet->FillInclino(int32_t(state.range(0)));
    Sheet->incl.DrawHistGram = int16_t(state.range(1));
    Report(state, Sheet->incl, BareInclinoPass, BareInclinoPassCarried);
}

void BM_MultiLayer(benchmark::State& state)
{
    Sheet->FillLayer(int32_t(state.range(0)), int16_t(state.range(1)));
    Report(state, Sheet->layer, BareLayerPass);
}

BENCHMARK(BM_Inclinometer)
    ->ArgNames({"surveys", "alldepths"})
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_MultiLayer)
    ->ArgNames({"surveys", "mode"})
    ->Args({200, 0})
    ->Args({2000, 0})
    ->Args({200, 1})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QApplication>(argc, argv, Sheet);
}
