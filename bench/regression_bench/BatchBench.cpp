// The batch regression of all pairs: five daily water-level gauges over ten
// years, both formulas, 5 x 5 x 2 = 50 runs, each plot drawn and saved as a
// bitmap into the work folder and placed in the program's own workbook
// writer, which then saves the workbook. Counters: batch_ms, run_ms,
// bitmap_kb (all bitmaps of a batch, which the workbook stores as its
// pictures), save_ms and workbook_kb (the saved file).

#include "analysis/regression/ARWBatchOutput.h"
#include "analysis/regression/PlotPictureBox.h"
#include "analysis/regression/RegressionWorkbookWriter.h"
#include "app/startup/RegressionWorkbook.h"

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
#include <memory>
#include <cmath>
#include <random>

namespace BatchBench {

constexpr double FirstDay = 40179.0; // 2010-01-01
constexpr int32_t Days = 3650;

// The program's writer, with the bytes of the bitmaps placed counted on the way.
class CountingWorkbook final : public RegressionWorkbookWriter {
public:
    // Each override hands its arguments to the real writer and returns its answer unchanged, so an
    // error text still reaches the caller.
    QString NewWorkbook(const QString& sheet, const QString& font, double size) override
    {
        return real_->NewWorkbook(sheet, font, size);
    }
    QString SetPageSetup(int32_t paper, int32_t orientation, double margin) override
    {
        return real_->SetPageSetup(paper, orientation, margin);
    }
    QString SetAllCellsHorizontalAlignment(int32_t code) override { return real_->SetAllCellsHorizontalAlignment(code); }
    QString SetCellText(int32_t row, int32_t col, const QString& text) override
    {
        return real_->SetCellText(row, col, text);
    }
    QString SetRowHeight(int32_t row, double points) override { return real_->SetRowHeight(row, points); }
    QString AddPicture(int32_t row, int32_t col, const QString& path, int32_t percent) override
    {
        // The size is read from the file on disk at the moment of placing, and a file that doesn't
        // exist adds 0.
        pictureBytes += QFileInfo(path).size();
        return real_->AddPicture(row, col, path, percent);
    }
    QString SaveAs(const QString& path) override { return real_->SaveAs(path); }
    QString Show(QWidget* owner, const QString& name) override { return real_->Show(owner, name); }
    // Counts for one writer only; the benchmark makes a new one for each pass, so the sum is that
    // of a single batch.
    int64_t pictureBytes = 0;

private:
    std::unique_ptr<RegressionWorkbookWriter> real_ = RegressionWorkbook::Create();
};

std::vector<ARWBatchOutput::Instrument> MakeSite()
{
    // The plots draw text: they need the application's fonts.
    static int argc = 1;
    // QApplication keeps referring to argc and argv for as long as it lives, so they are static
    // rather than local to the call.
    static char programName[] = "regression_bench";
    static char* argv[] = {programName, nullptr};
    DefaultToOffscreen();
    // Qt allows one application object per process, so one is made only if none exists. It is not
    // deleted here and stays for later benchmarks.
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
    // Beside whatever site the other benchmarks of this program laid.
    FileModule::LoadDynaActive = false;
    // The kinds may already be registered by another benchmark in the same process.
    if (!KindRegistry::Find(KindWater))
        WaterModule::RegisterWaterKinds();
    // The fixed seed gives the same levels on every run.
    std::mt19937 random(72);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<ARWBatchOutput::Instrument> gauges;
    for (int g = 0; g < 5; ++g) {
        const QString name = QStringLiteral("BatchW%1").arg(g + 1);
        WaterGaugeRecord& water =
            WaterModule::WaterRecords[size_t(KindRegistry::Find(KindWater)->New(name))];
        water.Points.resize(size_t(Days) + 1);
        // Each gauge has its own offset and wave length, so the pairs differ: gauge 0 stays
        // between 2 and 9 and swings with d / 40, gauge 4 between 6 and 13 with d / 44.
        for (int32_t d = 0; d < Days; ++d)
            water.Points[size_t(d)] = {FirstDay + d, 5.0 + g + 3.0 * std::sin(d / (40.0 + g)) + unit(random), QString()};
        // Points has one element more than there are days; PointCount marks how many are filled.
        water.PointCount = Days;
        water.Loaded = true;
        gauges.push_back({WaterLevelKind, name, FirstDay, FirstDay + Days - 1});
    }
    return gauges;
}

void BM_BatchOfFiftyRuns(benchmark::State& state)
{
    ARWBatchOutput::Settings settings;
    // The same five gauges stand on both sides, so each is also paired with itself: 25 pairs,
    // times two formulas, make the 50 plots checked below.
    settings.bases = settings.targets = MakeSite();
    settings.common.DateAnaStart = FirstDay;
    settings.common.DateAnaEnd = FirstDay + Days - 1;
    QTemporaryDir folder;
    PlotPictureBox box(6795, 6435);
    box.SetFont(QStringLiteral("ＭＳ 明朝"), 9);
    const QString workbookPath = QDir(folder.path()).filePath(QStringLiteral("batch.xlsx"));
    int64_t bytes = 0;
    int64_t workbookBytes = 0;
    int32_t runs = 0;
    // Starts above any real time, so the first pass always replaces it.
    double best = 1e300;
    double bestSave = 1e300;
    for (auto _ : state) {
        // Preparing the folder and making the writer stay outside the clock.
        ARWBatchOutput::PrepareWorkFolder(folder.path());
        CountingWorkbook writer;
        const auto start = std::chrono::steady_clock::now();
        const ARWBatchOutput::Result result =
            ARWBatchOutput::WriteAllRegressions(settings, folder.path(), box, writer, {});
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!result.errorText.isEmpty() || result.placed != 50)
            state.SkipWithError("the batch did not place 50 plots");
        const auto saveStart = std::chrono::steady_clock::now();
        // SaveAs answers with an error text, and an empty one means the workbook was saved.
        if (!writer.SaveAs(workbookPath).isEmpty())
            state.SkipWithError("the workbook was not saved");
        bestSave = std::min(bestSave, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - saveStart).count());
        workbookBytes = QFileInfo(workbookPath).size();
        // The sizes and the run count are those of the last pass, while the two times are the best
        // of all passes.
        bytes = writer.pictureBytes;
        runs = result.runs;
    }
    state.counters["batch_ms"] = best;
    // The lower limit of 1 avoids dividing by zero when no run was made. A batch of 5000 ms with
    // 50 runs gives 100 ms a run.
    state.counters["run_ms"] = best / std::max(runs, 1);
    state.counters["bitmap_kb"] = double(bytes) / 1024.0;
    state.counters["save_ms"] = bestSave;
    state.counters["workbook_kb"] = double(workbookBytes) / 1024.0;
}
BENCHMARK(BM_BatchOfFiftyRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace BatchBench
