// One preview refresh of the scatter matrix settings dialog (the sampling of
// every cell it runs when a cell or the drawing period changes, here a click
// on the open-end check box) over the full 4 x 4 matrix of ten hourly years,
// beside the 32 samplings of the cells' series once over the whole term, both
// timed in alternating rounds inside the open dialog (the best of each kept).
// Goal: at most 2x. Counters: x_base, refresh_ms, base_ms, samplings of one
// refresh.

#include "MatrixGaugeSite.h"

#include "analysis/matrix/ScatterMatrixCtlForm.h"
#include "support/AlternatingRounds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>

// A namespace of its own: the benchmarks of the folder share translation units.
namespace {
namespace matrix_preview {

using namespace MatrixGaugeSite;

// Runs `user` on the settings dialog once it is the modal window, then closes it.
void WhenDialogOpens(std::function<void(ScatterMatrixCtlForm&)> user)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, user] {
        auto* form = qobject_cast<ScatterMatrixCtlForm*>(QApplication::activeModalWidget());
        if (form == nullptr)
            return;
        poll->stop();
        poll->deleteLater();
        user(*form);
        form->reject();
    });
    poll->start(0);
}

void BM_PreviewRefresh(benchmark::State& state)
{
    MakeSite();
    CFigScatterMatrix figure;
    SetUpFigure(figure, 1, state.range(0) != 0, 0);
    figure.DateFigureStart = FirstDay;
    figure.DateFigureEnd = FirstDay + Hours / 24.0 - 1.0;
    BestTimes best;
    int64_t samplings = 0;
    for (auto _ : state) {
        WhenDialogOpens([&](ScatterMatrixCtlForm& form) {
            auto* openEnd = form.findChild<QAbstractButton*>(QStringLiteral("CheckNoDateLimit"));
            if (openEnd == nullptr)
                std::abort();
            const auto refresh = [&] { return SecondsOf([&] { openEnd->click(); }); };
            const auto sampleOnce = [&] { return SecondsOf([&] { SampleEveryCellOnce(figure); }); };
            BestOfAlternatingRounds(1, refresh, sampleOnce); // warms both, the effective rainfall computed
            const int64_t before = SoukanAllModule3rd::SampleCount();
            openEnd->click();
            samplings = SoukanAllModule3rd::SampleCount() - before;
            best = BestOfAlternatingRounds(5, refresh, sampleOnce);
        });
        ScatterMatrixCtlForm::ShowInDirect(figure);
    }
    state.counters["x_base"] = best.Ratio();
    state.counters["refresh_ms"] = best.subject * 1E3;
    state.counters["base_ms"] = best.baseline * 1E3;
    state.counters["samplings"] = double(samplings);
    state.SetLabel(QStringLiteral("%1: %2x of 32 samplings, %3 samplings")
                       .arg(state.range(0) != 0 ? QStringLiteral("own gauges") : QStringLiteral("shared gauges"))
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(samplings)
                       .toStdString());
}

BENCHMARK(BM_PreviewRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace matrix_preview
} // namespace
