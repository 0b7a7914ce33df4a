// The water-level survey data sheet, each measurement beside a baseline taken
// in the same run:
//  - writing the sheet of 100,000 and 1,000,000 readings (streamed in pieces
//    to a temporary that replaces the file whole, with its DTDs) against writing the same XY値 texts from one
//    buffer; the time as a ratio, and the heap at its fullest while the sheet
//    is made as a ratio of the baseline's buffer (goal: 2 x or less);
//  - reading a sheet of 100,000 readings whose dates run backwards against the
//    same readings running forwards (goal: 1.5 x or less).

#include "support/RatioReporter.h"

#include "common/OleDate.h"
#include "common/ResourceFolder.h"
#include "exchange/xml/XMLWaterModule.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/water/WaterModule.h"
#include "instruments/water/XmlWaterDefaults.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <map>

namespace {

QTemporaryDir& Folder()
{
    // Made on the first call and deleted with its contents when the program ends, so all the
    // sheets share one folder.
    static QTemporaryDir folder;
    return folder;
}

size_t HeapInUse()
{
    // Large blocks are mapped outside the arenas and counted only in hblkhd; uordblks alone would
    // miss a buffer of many megabytes.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Both maps are keyed by the number of readings, which is how main pairs a sheet with its
// baseline; each pass overwrites the figure of the pass before.
std::map<int64_t, double> baselineBytes;
std::map<int64_t, double> sheetPeak;

// Rebuilds the global state from nothing, so that no benchmark sees the gauges of the one before
// it. The readings are one minute apart, a day being 1440 of them.
void FillGauge(int64_t n, bool descending)
{
    WaterModule::WaterRecords.clear();
    OpenGenba = GenbaRecord{};
    OpenGenba.Name = QStringLiteral("現場");
    OpenGenba.InCharge = OpenGenba.Contractor = OpenGenba.Client = QStringLiteral("者");
    const int32_t index = WaterModule::NewWaterGauge(QStringLiteral("W-1"));
    WaterGaugeRecord& g = WaterModule::WaterRecords[size_t(index)];
    g.InputInterval = 2;
    g.Header.Position.Elevation = 100;
    const double start = *OleDate::FromParts(2010, 1, 1);
    g.Points.reserve(size_t(n));
    for (int64_t i = 0; i < n; ++i) {
        // Date and value both come from k, so the two orders hold the same pairs: with n = 100000
        // the descending fill starts at k = 99999 and ends at 0.
        const int64_t k = descending ? n - 1 - i : i;
        g.Points.push_back({start + double(k) / 1440.0, 1 + double(k % 500) / 100.0, {}});
    }
    g.PointCount = int32_t(n);
    XMLStandardModule::BeginWaterXmlSettings(index);
    XMLStandardModule::CurXmlHeader.TestStart = start;
    // Whole days only: 100000 readings span 69.44 days, so the end is start + 69, the day on which
    // the last reading falls.
    XMLStandardModule::CurXmlHeader.TestEnd = start + std::floor(double(n) / 1440.0);
    XMLStandardModule::CurXmlHeader.BoringNo = 1;
}

void BM_Baseline_XyTextsFromOneBuffer(benchmark::State& state)
{
    const int64_t n = state.range(0);
    FillGauge(n, false);
    const WaterGaugeRecord& g = WaterModule::WaterRecords[0];
    const QString path = Folder().filePath(QStringLiteral("baseline.xml"));
    for (auto _ : state) {
        // Starts empty in each pass, so the cost of growing it is part of the baseline time.
        QByteArray buffer;
        for (int64_t i = 0; i < n; ++i) {
            buffer += "<XY>";
            buffer += XmlSheetText::Date(g.Points[size_t(i)].date).toLatin1();
            buffer += ',';
            // The 100 is the elevation FillGauge sets and must change with it; depths of 1 to 5.99
            // give levels from 99 down to 94.01.
            buffer += XmlSheetText::Decimals(100 - g.Points[size_t(i)].value, MissingValue, 2).toLatin1();
            buffer += "</XY>";
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(buffer);
        // The length of the text, not the capacity reserved for it, is what the heap ratio divides
        // by.
        baselineBytes[n] = double(buffer.size());
    }
}

void BM_WaterSheetWrite(benchmark::State& state)
{
    const int64_t n = state.range(0);
    FillGauge(n, false);
    const QString path = Folder().filePath(QStringLiteral("BRG0001/w.xml"));
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = HeapInUse();
        // Starting from the level before the write keeps peak - before from wrapping below zero,
        // as both are unsigned.
        size_t peak = before;
        // No rate reported from 0 upwards equals -1, so the first report always takes a sample.
        int last = -1;
        // The heap is sampled only when the rate changes, which keeps the cost of mallinfo2 in the
        // timed loop small; the peak is the largest of these samples.
        const auto result = XMLWaterModule::WriteWaterXmlSheet(path, [&](int rate) {
            if (rate != last) {
                last = rate;
                peak = std::max(peak, HeapInUse());
            }
        });
        if (!result.ok)
            state.SkipWithError("the sheet was not written");
        sheetPeak[n] = double(peak - before);
    }
}

QString SheetOf(bool descending)
{
    const QString path = Folder().filePath(descending ? QStringLiteral("BRG0001/down.xml") : QStringLiteral("BRG0001/up.xml"));
    FillGauge(100000, descending);
    XMLWaterModule::WriteWaterXmlSheet(path);
    return path;
}

void ReadSheet(benchmark::State& state, bool descending)
{
    // The sheet is written before the loop, so only reading is timed.
    const QString path = SheetOf(descending);
    for (auto _ : state) {
        // A new record for each pass, so no readings carry over into the count checked below.
        WaterGaugeRecord fresh;
        if (!XMLWaterModule::ReadWaterXml(path, fresh, 0, true) || fresh.PointCount != 100000)
            state.SkipWithError("the sheet was not read");
    }
}

void BM_Baseline_ReadAscending(benchmark::State& state)
{
    ReadSheet(state, false);
}

void BM_ReadDescending(benchmark::State& state)
{
    ReadSheet(state, true);
}

// Benchmarks run in the order registered here, and the reporter compares each with the baseline
// before it, so each pair must stay together.
BENCHMARK(BM_Baseline_XyTextsFromOneBuffer)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterSheetWrite)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_XyTextsFromOneBuffer)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterSheetWrite)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ReadAscending)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDescending)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed;
    // with this one no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    FileModule::LoadDynaActive = false;
    ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("x the baseline before it");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A run filtered down to the sheets alone has no baseline size; the count test skips those and
    // keeps the lookup from adding an empty entry.
    for (const auto& [n, peak] : sheetPeak)
        if (baselineBytes.count(n) && baselineBytes[n] > 0)
            std::printf("heap at its fullest for the sheet of %lld readings: %.2f x the baseline's buffer\n",
                        static_cast<long long>(n), peak / baselineBytes[n]);
    return 0;
}
