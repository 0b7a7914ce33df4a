// The batch regression of all pairs: five daily water-level gauges over ten
// years, both formulas, 5 x 5 x 2 = 50 runs, each plot drawn and saved as a
// bitmap into the work folder, the sheet's calls counted by a writer that
// keeps nothing. Counters: batch_ms, run_ms, bitmap_kb (all bitmaps of a
// batch, which the workbook stores as its pictures).

#include "analysis/regression/ARWBatchOutput.h"
#include "analysis/regression/PlotPictureBox.h"
#include "analysis/regression/RegressionWorkbookWriter.h"

#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "support/BenchMain.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

namespace BatchBench {

constexpr double FirstDay = 40179.0; // 2010-01-01
constexpr int32_t Days = 3650;

class CountingWorkbook final : public RegressionWorkbookWriter {
public:
    QString NewWorkbook(const QString&, const QString&, double) override { return {}; }
    QString SetPageSetup(int32_t, int32_t, double) override { return {}; }
    QString SetAllCellsHorizontalAlignment(int32_t) override { return {}; }
    QString SetCellText(int32_t, int32_t, const QString&) override { return {}; }
    QString SetRowHeight(int32_t, double) override { return {}; }
    QString AddPicture(int32_t, int32_t, const QString& path, int32_t) override
    {
        pictureBytes += QFileInfo(path).size();
        return {};
    }
    QString SaveAs(const QString&) override { return {}; }
    QString Show(QWidget*, const QString&) override { return {}; }
    int64_t pictureBytes = 0;
};

std::vector<ARWBatchOutput::Instrument> MakeSite()
{
    // The plots draw text: they need the application's fonts.
    static int argc = 1;
    static char programName[] = "regression_bench";
    static char* argv[] = {programName, nullptr};
    DefaultToOffscreen();
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
    // Beside whatever site the other benchmarks of this program laid.
    FileModule::LoadDynaActive = false;
    if (!KindRegistry::Find(KindWater))
        WaterModule::RegisterWaterKinds();
    std::mt19937 random(72);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<ARWBatchOutput::Instrument> gauges;
    for (int g = 0; g < 5; ++g) {
        const QString name = QStringLiteral("BatchW%1").arg(g + 1);
        WaterGaugeRecord& water =
            WaterModule::WaterRecords[size_t(KindRegistry::Find(KindWater)->New(name))];
        water.Points.resize(size_t(Days) + 1);
        for (int32_t d = 0; d < Days; ++d)
            water.Points[size_t(d)] = {FirstDay + d, 5.0 + g + 3.0 * std::sin(d / (40.0 + g)) + unit(random), QString()};
        water.PointCount = Days;
        water.Loaded = true;
        gauges.push_back({WaterLevelKind, name, FirstDay, FirstDay + Days - 1});
    }
    return gauges;
}

void BM_BatchOfFiftyRuns(benchmark::State& state)
{
    ARWBatchOutput::Settings settings;
    settings.bases = settings.targets = MakeSite();
    settings.common.DateAnaStart = FirstDay;
    settings.common.DateAnaEnd = FirstDay + Days - 1;
    QTemporaryDir folder;
    PlotPictureBox box(6795, 6435);
    box.SetFont(QStringLiteral("ＭＳ 明朝"), 9);
    int64_t bytes = 0;
    int32_t runs = 0;
    double best = 1e300;
    for (auto _ : state) {
        ARWBatchOutput::PrepareWorkFolder(folder.path());
        CountingWorkbook writer;
        const auto start = std::chrono::steady_clock::now();
        const ARWBatchOutput::Result result =
            ARWBatchOutput::WriteAllRegressions(settings, folder.path(), box, writer, {});
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!result.errorText.isEmpty() || result.placed != 50)
            state.SkipWithError("the batch did not place 50 plots");
        bytes = writer.pictureBytes;
        runs = result.runs;
    }
    state.counters["batch_ms"] = best;
    state.counters["run_ms"] = best / std::max(runs, 1);
    state.counters["bitmap_kb"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_BatchOfFiftyRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace BatchBench
