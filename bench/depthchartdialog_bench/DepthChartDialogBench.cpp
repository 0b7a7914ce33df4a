// The settings dialog of the inclinometer variation-by-depth chart over a
// gauge of 1,000 surveys of 200 rows, 100 chosen depths and 5 reference
// dates, cumulative composite with the use-previous option on: opening the
// dialog, one depth choice and one page step, each as a ratio of one range
// computation of the chart on the same gauge, measured in the same run.
// Goals: opening at most 3x, a depth choice or a page step at most 1.2x.

#include "common/OleDate.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/depthcharts/AccIncCtlForm.h"
#include "instruments/depthcharts/CFigIncacc.h"
#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DepthChartRange.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const double StartDay = double(OleDate::DayNumber(2016, 4, 1));
constexpr int32_t Surveys = 1000;
constexpr int32_t Rows = 200;
constexpr int32_t References = 5;

struct GaugeAndChart {
    CFigIncacc chart;

    GaugeAndChart()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        chart.fileName = QStringLiteral("BV-1");
        chart.SetHeight(230.0);
        const int32_t index = InclinoModule::NewInclinoGauge(chart.fileName);
        InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[size_t(index)];
        gauge.UsePreviousReading = -1;
        gauge.Loaded = true;
        for (int32_t s = 0; s < Surveys; ++s) {
            InclinoSurvey survey;
            survey.SurveyDate = StartDay + 3.0 * s;
            survey.RowCount = Rows;
            survey.Coefficient = 1.0;
            survey.CorrectionDepth = MissingValue;
            survey.Depth.resize(size_t(Rows) + 1, MissingValue);
            for (auto* readings : {&survey.X0, &survey.X180, &survey.Y0, &survey.Y180}) {
                readings->resize(size_t(Rows) + 1, MissingValue);
                for (int32_t r = 0; r < Rows; ++r) {
                    // Now and then a reading is missing and carried from the survey before.
                    if ((r * 7 + s) % 37 != 3)
                        (*readings)[size_t(r)] = 30.0 * std::sin(0.01 * s + r) + 0.01 * s * (Rows - r);
                }
            }
            for (int32_t r = 0; r < Rows; ++r)
                survey.Depth[size_t(r)] = 0.5 * (r + 1);
            gauge.Surveys.push_back(std::move(survey));
        }
        gauge.SurveyCount = Surveys;
        chart.DateStd = StartDay;
        chart.CLSRefDateList.Reset();
        for (int32_t k = 0; k < References; ++k)
            chart.CLSRefDateList.Add(StartDay + 3.0 * (k * Surveys / References));
        for (int16_t i = 0; i < 100; ++i)
            chart.SetDepth(i, 0.5 * (2 * i + 1));
        chart.DrawStyle = 2;
        chart.AccumFromBottom = true;
    }

    // One range computation of the chart as its drawing pass makes it.
    void ChartRange() const
    {
        DepthChartRange::Input input;
        input.DateStd = chart.DateStd;
        for (int32_t i = 1; i <= chart.CLSRefDateList.count(); ++i)
            input.RefDates.push_back(chart.CLSRefDateList.Item(i));
        std::vector<double> depths;
        for (int16_t i = 0; i < 100; ++i)
            depths.push_back(chart.Depth(i));
        input.Depths = depths;
        input.DrawStyle = chart.DrawStyle;
        input.AccumFromBottom = chart.AccumFromBottom;
        double max = 0.0;
        double min = 0.0;
        DepthChartRange::ChosenDepths<InclinoChartKind>(0, input, max, min);
        benchmark::DoNotOptimize(max);
    }

    // Opens the dialog, runs `inside` on it and closes it with Cancel.
    template <class Inside>
    void WithDialog(Inside inside)
    {
        AccIncCtlForm form;
        QTimer::singleShot(0, &form, [&form, &inside] {
            inside(form);
            form.reject();
        });
        form.ShowInDirect(chart);
    }
};

GaugeAndChart* Site = nullptr;

void Report(benchmark::State& state, const BestTimes& best)
{
    state.counters["x_one_range"] = best.Ratio();
    state.counters["case_ms"] = best.subject * 1e3;
    state.counters["range_ms"] = best.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1x of one range computation of the chart").arg(best.Ratio(), 0, 'f', 3).toStdString());
}

void BM_OpenDialog(benchmark::State& state)
{
    for (auto _ : state)
        Site->WithDialog([](AccIncCtlForm&) {});
    Report(state, BestOfAlternatingRounds(
                      3, [] { return SecondsOf([] { Site->WithDialog([](AccIncCtlForm&) {}); }); },
                      [] { return SecondsOf([] { Site->ChartRange(); }); }));
}

// Inside one open dialog, alternating with the range as a baseline.
template <class Step>
void InDialog(benchmark::State& state, Step step)
{
    BestTimes best;
    for (auto _ : state) {
        Site->WithDialog([&](AccIncCtlForm& form) {
            best = BestOfAlternatingRounds(
                3, [&] { return SecondsOf([&] { step(form); }); }, [] { return SecondsOf([] { Site->ChartRange(); }); });
        });
    }
    Report(state, best);
}

void BM_DepthChoice(benchmark::State& state)
{
    int entry = 0;
    InDialog(state, [&entry](AccIncCtlForm& form) {
        auto* list = form.findChild<QComboBox*>(QStringLiteral("ExCombo3_3"));
        entry = (entry + 1) % 20;
        list->setCurrentIndex(entry);
        emit list->activated(entry);
    });
}

void BM_PageStep(benchmark::State& state)
{
    int steps = 0;
    InDialog(state, [&steps](AccIncCtlForm& form) {
        form.findChild<QPushButton*>(QString::fromLatin1(++steps % 2 ? "ComNext" : "ComBefore"))->click();
    });
}

BENCHMARK(BM_OpenDialog)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DepthChoice)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PageStep)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QApplication>(argc, argv, Site);
}
