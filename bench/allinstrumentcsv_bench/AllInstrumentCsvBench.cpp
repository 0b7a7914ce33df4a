// The all-instrument table of 255 columns over ten years of daily readings,
// built in memory and written as a file, against writing as many padded cells
// of one fixed text the same way. Counters: "peak_MB", the peak resident memory
// of the case (the peak is reset before it).

#include "support/BenchMain.h"
#include "support/PeakMemory.h"
#include "support/RatioReporter.h"

#include "analysis/correlation/SoukanAllColumns.h"
#include "analysis/correlation/SoukanAllModule.h"
#include "analysis/correlation/SoukanAllTable.h"
#include "analysis/correlation/SoukanProgressCaption.h"
#include "common/OleDate.h"
#include "files/GenbaRecord.h"
#include "files/SafeFile.h"
#include "instruments/water/WaterModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <fstream>
#include <random>
#include <string>

namespace {

constexpr int Columns = 255;
// Covers 1 January 2014 to 1 January 2024 inclusive: ten years with the two leap days of 2016 and
// 2020 are 3,652 days, and one more reading closes the range.
constexpr int Days = 3653;

double Start()
{
    return *OleDate::FromParts(2014, 1, 1);
}

// 255 water levels, one reading a day at 09:00 for ten years.
void MakeSite()
{
    OpenGenba = GenbaRecord{};
    WaterModule::WaterRecords.clear();
    // The fixed seed gives the same levels on each run of a build, so timings and file sizes can
    // be compared between runs.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> level(-5.0, 5.0);
    for (int c = 0; c < Columns; ++c) {
        const int32_t index = WaterModule::NewWaterGauge(QStringLiteral("W-%1").arg(c + 1));
        // The reference is used only within this pass, before the next gauge is added to the
        // records.
        WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        record.Points.reserve(Days);
        for (int d = 0; d < Days; ++d)
            record.Points.push_back({Start() + d + 0.375, level(random), {}});
        // The count is kept apart from the list's own size and has to be set to match it.
        record.PointCount = Days;
    }
}

SoukanProgressCaption QuietProgress()
{
    // The clock outlives this function through the closure, and copies of the closure share the
    // one clock.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return SoukanProgressCaption([](const QString&) {}, [clock] { return clock->elapsed(); });
}

// Only the folder belongs to this object; the water records it makes are global. The folder and
// the files in it go when the object is destroyed.
struct Site {
    Site() { MakeSite(); }
    QTemporaryDir folder;
};

Site& TheSite()
{
    static Site site;
    return site;
}

void BM_PaddedCellsBaseline(benchmark::State& state)
{
    const QString path = TheSite().folder.filePath(QStringLiteral("baseline.csv"));
    for (auto _ : state) {
        PeakMemory::Reset();
        // Every row is held in memory before the first byte is written, so the baseline's peak
        // contains the whole text: 11 bytes of date and 255 cells of 11 bytes give 2,816 a row,
        // about 10.3 MB with the line ends.
        std::vector<QByteArray> rows(Days);
        for (QByteArray& row : rows) {
            row = "2014/01/01,";
            for (int c = 0; c < Columns; ++c)
                row += "    -0.123,";
        }
        const bool written = SafeFile::WriteFileStreamed(path, [&](QIODevice& file) {
            for (const QByteArray& row : rows)
                if (file.write(row) != row.size() || file.write("\r\n", 2) != 2)
                    return false;
            return true;
        });
        if (!written)
            state.SkipWithError("the baseline file could not be written");
        state.counters["peak_MB"] = PeakMemory::PeakMb();
    }
}
BENCHMARK(BM_PaddedCellsBaseline)->Unit(benchmark::kMillisecond);

void BM_AllInstrumentTable(benchmark::State& state)
{
    const QString path = TheSite().folder.filePath(QStringLiteral("table.csv"));
    for (auto _ : state) {
        PeakMemory::Reset();
        SoukanProgressCaption progress = QuietProgress();
        SoukanAllModule::CollectedColumns collected = SoukanAllModule::CollectColumns(progress);
        // Marks every collected column as chosen before the list is handed to BuildTable.
        for (SoukanColumnRecord& column : collected.SoukanColumns)
            column.Chosen = true;
        const SoukanAllModule::SoukanTable table = SoukanAllModule::BuildTable(
            collected.SoukanColumns, collected.PeriodStart, collected.PeriodEnd, progress);
        if (!SoukanAllModule::WriteTableFile(path, table, progress, nullptr))
            state.SkipWithError("the table could not be written");
        state.counters["peak_MB"] = PeakMemory::PeakMb();
        state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    }
}
BENCHMARK(BM_AllInstrumentTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Builds the site before any benchmark starts, which keeps its cost out of the timings.
    TheSite();
    RatioReporter reporter("x writing as many padded cells");
    return RunBenchmarks(argc, argv, &reporter);
}
