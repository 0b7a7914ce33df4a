// The instrument text files, each case beside a baseline measured in the same
// run:
//  - reading an other-series file of 10^6 lines into an instrument of 10^6
//    readings at row 0 (so the whole list is put back in date order), against
//    reading the same bytes and splitting them into lines; then both doubled,
//    where the ratio must stay (linear);
//  - writing that instrument as its text file, against formatting the same
//    texts into one buffer and writing it;
//  - the character-set detection over 100 MB, against reading the same bytes
//    (both in MB/s).

#include "support/RatioReporter.h"

#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "exchange/InstTextReader.h"
#include "exchange/InstTextSeries.h"
#include "exchange/InstTextWriter.h"
#include "exchange/basEnCodeCheck.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/OtherModule.h"
#include "platform/Cp932.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Created on first use and removed with its contents when the program ends, so the benchmarks can
// share the files made in it.
QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

double DateOf(int32_t i)
{
    // Minutes as fractions of a day: i = 1440 gives 44001, one day after i = 0.
    return 44000 + i / 1440.0;
}

// An other-series instrument "O" of n readings a minute apart from `first`.
void FillOther(int32_t n, int32_t first)
{
    // Both the site and the gauge table are emptied, so the instrument always gets the only place
    // and the benchmarks can reach it as OtherGauges[0].
    OpenGenba = GenbaRecord{};
    OtherGauges.clear();
    const int32_t index = OtherModule::NewOtherGauge(QStringLiteral("O"));
    OtherGaugeRecord& record = OtherGauges[size_t(index)];
    record.InpType = 2;
    record.Header.DecimalDigits = 3;
    // One element more than the readings, so PointCount and not the vector's size tells how many
    // there are.
    record.Points.resize(size_t(n) + 1);
    // The values run from 0 to 124.875 in steps of 0.125, which a double holds exactly and three
    // decimals print in full.
    for (int32_t i = 0; i < n; ++i)
        record.Points[size_t(i)] = ObservationPoint{DateOf(first + i), (i % 1000) * 0.125, QString()};
    record.PointCount = n;
}

// The file of n lines after the readings of an instrument of `after` readings.
QString OtherFile(int32_t n, int32_t after)
{
    // The name carries only n, and an existing file is returned as it is. `after` must therefore
    // be the same in all calls with the same n; both callers pass n.
    const QString path = Folder().filePath(QStringLiteral("o%1.tot").arg(n));
    if (QFile::exists(path))
        return path;
    // Overwrites the instrument in memory with the readings to be written, so a caller that needs
    // another one has to fill it after this call.
    FillOther(n, after);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(InstTextWriter::FileBytes(KindOther, 0, QStringLiteral(",")));
    return path;
}

void BM_Baseline_ReadAndSplitLines(benchmark::State& state)
{
    const auto n = int32_t(state.range(0));
    const QString path = OtherFile(n, n);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Only the number of lines is used, to keep the decoding from being optimised away; no
        // field is parsed, so this is the least any reader of the file must do.
        benchmark::DoNotOptimize(Cp932::DecodeLines(file.readAll()).size());
    }
}

void BM_ImportOtherAtRow0(benchmark::State& state)
{
    const auto n = int32_t(state.range(0));
    const QString path = OtherFile(n, n);
    for (auto _ : state) {
        // Each import leaves 2n readings, so the instrument is put back to n before the next one,
        // outside the measured time.
        state.PauseTiming();
        FillOther(n, 0);
        state.ResumeTiming();
        InstTextReader reader;
        reader.Kind = KindOther;
        reader.InfoName = QStringLiteral("O");
        reader.Row = 0;
        // The file's minutes n to 2n - 1 share no date with the instrument's 0 to n - 1, so all
        // lines must arrive as new readings: 1,000,000 become 2,000,000.
        if (!reader.ReadSeries(path, 2) || OtherGauges[0].PointCount != 2 * n)
            state.SkipWithError("the file was not read");
    }
}

void BM_Baseline_FormatTexts(benchmark::State& state)
{
    const auto n = int32_t(state.range(0));
    FillOther(n, 0);
    const QString path = Folder().filePath(QStringLiteral("plain.tot"));
    for (auto _ : state) {
        // Formatting, encoding and writing are all inside the loop, and the text is built afresh
        // each time, so every iteration does the whole job.
        QString text = QStringLiteral("OTH\r\n");
        const OtherGaugeRecord& record = OtherGauges[0];
        for (int32_t i = 0; i < n; ++i) {
            const ObservationPoint& p = record.Points[size_t(i)];
            text += MathModule::FormatDateTimeText(p.date, 2, QStringLiteral(",")) + QLatin1Char(',') +
                    TypeModule::FormatNumberOrBlank(p.value, MissingValue, 1, 6, 3) + QLatin1Char(',') + p.remark +
                    QStringLiteral("\r\n");
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(Cp932::Encode(text));
    }
}

void BM_WriteOtherTextFile(benchmark::State& state)
{
    const auto n = int32_t(state.range(0));
    FillOther(n, 0);
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration thus finds a folder without the file, and removing it is not measured.
        QFile::remove(Folder().filePath(QStringLiteral("written.tot")));
        state.ResumeTiming();
        // Made anew for each call, so nothing the writer might do to the name reaches the next
        // iteration.
        QString name = QStringLiteral("written.tot");
        if (!InstTextWriter::WriteTextFile(nullptr, KindOther, Folder().path(), name, QStringLiteral("O"),
                                           QStringLiteral(",")))
            state.SkipWithError("the file was not written");
    }
}

QString DetectionFile()
{
    const QString path = Folder().filePath(QStringLiteral("mixed.txt"));
    if (QFile::exists(path))
        return path;
    QByteArray block;
    // The block is filled beyond 1 MiB and then cut to exactly that size, so 100 of them make the
    // 100 << 20 bytes both benchmarks report. The cut may fall inside a line.
    while (block.size() < (1 << 20))
        block += "2021/03/04,12.5,\x82\xA0\x82\xA2 \xE3\x81\x82 text\r\n";
    block.truncate(1 << 20);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < 100; ++i)
        file.write(block);
    return path;
}

void BM_Baseline_ReadBytes100MB(benchmark::State& state)
{
    const QString path = DetectionFile();
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        char block[4096];
        qint64 total = 0;
        qint64 n = 0;
        // read returns 0 at the end and -1 on an error, and both end the loop. The bytes are only
        // counted, which leaves the cost of reading alone as the baseline.
        while ((n = file.read(block, sizeof block)) > 0)
            total += n;
        benchmark::DoNotOptimize(total);
    }
    // 100 << 20 is 104,857,600 bytes for each iteration, from which the library derives the
    // throughput.
    state.SetBytesProcessed(state.iterations() * (100 << 20));
}

void BM_DetectEncoding100MB(benchmark::State& state)
{
    const QString path = DetectionFile();
    // The path is passed and not the bytes, so opening and reading the file are part of the
    // measured time, as in the baseline.
    for (auto _ : state)
        benchmark::DoNotOptimize(basEnCodeCheck::DetectEncoding(path));
    state.SetBytesProcessed(state.iterations() * (100 << 20));
}

// Each baseline is registered directly before the case measured against it, with the same
// argument, and the library runs them in this order.
BENCHMARK(BM_Baseline_ReadAndSplitLines)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportOtherAtRow0)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
// Twice the lines on both sides: if the import is linear, its time doubles along with the
// baseline's and the ratio stays put.
BENCHMARK(BM_Baseline_ReadAndSplitLines)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportOtherAtRow0)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Baseline_FormatTexts)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteOtherTextFile)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Baseline_ReadBytes100MB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DetectEncoding100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FileModule::LoadDynaActive = false;
    benchmark::Initialize(&argc, argv);
    // Takes the place of the library's own console output; its text names the three baselines in
    // the order of the cases.
    RatioReporter reporter("x its baseline (reading and splitting the same lines; formatting the same texts; "
                           "reading the same bytes)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
