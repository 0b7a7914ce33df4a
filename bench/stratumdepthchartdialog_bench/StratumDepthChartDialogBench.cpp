// The multi-layer depth chart's settings dialog on a gauge of 60 rows and
// 1,000 surveys with the use-previous option on, 60 chosen depths and 5
// reference dates: opening it (until its first paint), one depth chosen in a
// row and one step of the rows with "▼" or "▲". Each is reported as a ratio
// of one range computation of the chart over the same gauge and depths, in
// alternating rounds of the same run. Goals: opening at most 3x, a depth
// choice or a page step at most 1.2x.

#include "common/OleDate.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/depthcharts/AccStraCtlForm.h"
#include "instruments/depthcharts/CFigStraAcc.h"
#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DepthChartRange.h"
#include "instruments/multilayer/StratumModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

const double FirstDay = double(OleDate::DayNumber(2015, 1, 1));
constexpr int32_t Rows = 60;
constexpr int32_t Surveys = 1000;
constexpr int32_t ReferenceCount = 5;

struct GaugeOnSite {
    CFigStraAcc chart;

    GaugeOnSite()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        StratumModule::ClearStratumTable();
        OpenGenba.NameList[KindStratum].clear();
        chart.fileName = QStringLiteral("M-1");
        StratumGaugeRecord& gauge =
            StratumModule::StratumRecords[size_t(StratumModule::NewStratumGauge(chart.fileName))];
        gauge.Header.ValueMode = 0;
        gauge.UseFollow = true;
        gauge.Loaded = true;
        for (int32_t s = 0; s < Surveys; ++s) {
            StratumSurvey survey;
            survey.SurveyDate = FirstDay + s;
            survey.RowCount = Rows;
            survey.Depth.assign(size_t(Rows) + 1, MissingValue);
            survey.Value.assign(size_t(Rows) + 1, MissingValue);
            for (int32_t r = 0; r < Rows; ++r) {
                const double depth = r + 1.0;
                survey.Depth[size_t(r)] = depth;
                // A gap now and then, for the use-previous option to fill.
                survey.Value[size_t(r)] =
                    (s * Rows + r) % 20 == 7 && s > 0 ? MissingValue : (depth < 20 ? -(20 - depth) * 0.01 : 0.0);
            }
            gauge.Surveys.push_back(std::move(survey));
        }
        gauge.SurveyCount = Surveys;
        gauge.Surveys.emplace_back();
        chart.SetHeight(230.0);
        chart.DateStd = FirstDay;
        chart.CLSRefDateList.Reset();
        for (int32_t k = 0; k < ReferenceCount; ++k)
            chart.CLSRefDateList.Add(FirstDay + k * (Surveys / ReferenceCount));
        for (int16_t i = 0; i < Rows; ++i)
            chart.SetDepth(i, i + 1.0);
    }

    // One range computation of the chart over the gauge and its depths.
    double ChartRange() const
    {
        DepthChartRange::Input input;
        input.DateStd = chart.DateStd;
        for (int32_t i = 1; i <= chart.CLSRefDateList.count(); ++i)
            input.RefDates.push_back(chart.CLSRefDateList.Item(i));
        std::vector<double> depths(CDepthChartFigure::LineCount);
        for (int16_t i = 0; i < CDepthChartFigure::LineCount; ++i)
            depths[size_t(i)] = chart.Depth(i);
        input.Depths = depths;
        double max = 0.0;
        double min = 0.0;
        DepthChartRange::ChosenDepths<StratumChartKind>(chart.GaugeIndex(), input, max, min);
        return max - min;
    }

    // The dialog opened on the chart, `inside` run once it has painted, then Cancel.
    void WithDialog(const std::function<void(AccStraCtlForm&)>& inside)
    {
        AccStraCtlForm form;
        QTimer::singleShot(0, &form, [&form, &inside] {
            QApplication::processEvents();
            inside(form);
            form.reject();
        });
        form.ShowInDirect(chart);
    }
};

GaugeOnSite* Site = nullptr;

void Report(benchmark::State& state, const BestTimes& best, const char* what)
{
    state.counters["x_range"] = best.Ratio();
    state.counters["case_ms"] = best.subject * 1e3;
    state.counters["range_ms"] = best.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1: %2x of one range computation").arg(QLatin1String(what)).arg(best.Ratio(), 0, 'f', 3).toStdString());
}

void BM_Open(benchmark::State& state)
{
    for (auto _ : state)
        Site->WithDialog([](AccStraCtlForm&) {});
    const BestTimes best = BestOfAlternatingRounds(
        3, [] { return SecondsOf([] { Site->WithDialog([](AccStraCtlForm&) {}); }); },
        [] { return SecondsOf([] { benchmark::DoNotOptimize(Site->ChartRange()); }); });
    Report(state, best, "opening");
}

// Times the step that `makeStep` gives for the open dialog against one range computation.
void TimeInDialog(benchmark::State& state, const char* what,
                  const std::function<std::function<void()>(AccStraCtlForm&)>& makeStep)
{
    for (auto _ : state) {
        Site->WithDialog([&](AccStraCtlForm& form) {
            const std::function<void()> step = makeStep(form);
            const BestTimes best = BestOfAlternatingRounds(
                5, [&] { return SecondsOf(step); },
                [] { return SecondsOf([] { benchmark::DoNotOptimize(Site->ChartRange()); }); });
            Report(state, best, what);
        });
    }
}

void BM_DepthChoice(benchmark::State& state)
{
    TimeInDialog(state, "one depth choice", [](AccStraCtlForm& form) -> std::function<void()> {
        auto* row = form.findChild<QComboBox*>(QStringLiteral("ExCombo3_0"));
        // Every choice a change: 1 m and 2 m in turn.
        return [row, entry = 0]() mutable {
            entry = 1 - entry;
            row->setCurrentIndex(entry);
            emit row->activated(entry);
        };
    });
}

void BM_PageStep(benchmark::State& state)
{
    TimeInDialog(state, "one page step", [](AccStraCtlForm& form) -> std::function<void()> {
        auto* next = form.findChild<QPushButton*>(QStringLiteral("ComNext"));
        auto* before = form.findChild<QPushButton*>(QStringLiteral("ComBefore"));
        return [next, before, down = false]() mutable {
            down = !down;
            (down ? next : before)->click();
        };
    });
}

BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DepthChoice)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PageStep)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QApplication>(argc, argv, Site);
}
