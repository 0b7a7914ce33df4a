// Multi-layer conversion of the older edition's files, 100 layers of ten
// years of daily readings, beside a baseline measured in the same run:
// reading the same files' lines. The cases: regrouping them by date into the
// temporary text, and the whole conversion with the text reader taking it
// into a gauge.

#include "support/RatioReporter.h"

#include "exchange/InstTextLines.h"
#include "exchange/InstTextReader.h"
#include "exchange/legacy/LegacyConversion.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/multilayer/MultiLayerKinds.h"
#include "instruments/multilayer/StratumModule.h"
#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int Layers = 100;
constexpr int Days = 3650;

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The layers' files, "L<n>.mlm", each a reading a day from 2000/1/1.
const std::vector<LegacyConversion::StratumRow>& LayerFiles()
{
    static std::vector<LegacyConversion::StratumRow> rows;
    if (!rows.empty())
        return rows;
    QDate day(2000, 1, 1);
    QStringList dates;
    for (int d = 0; d < Days; ++d)
        dates << day.addDays(d).toString(QStringLiteral("yyyy M d"));
    for (int layer = 1; layer <= Layers; ++layer) {
        const QString name = QStringLiteral("L%1.mlm").arg(layer);
        QByteArray bytes;
        for (int d = 0; d < Days; ++d)
            bytes += dates[d].toLatin1() + ' ' + QByteArray::number(layer * 0.1 + d * 0.1, 'f', 1) + "\r\n";
        QFile file(Folder().filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        rows.push_back({QString::number(layer * 0.5), name});
    }
    return rows;
}

void BM_Baseline_ReadTheFilesLines(benchmark::State& state)
{
    const auto& rows = LayerFiles();
    for (auto _ : state) {
        qint64 chars = 0;
        for (const auto& row : rows) {
            QString error;
            InstTextLines::ForEach(
                Folder().filePath(row.name), row.name,
                [&](int64_t, const QString& line) {
                    chars += line.size();
                    return true;
                },
                error);
        }
        benchmark::DoNotOptimize(chars);
    }
}

void BM_RegroupIntoTheTemporaryText(benchmark::State& state)
{
    const auto& rows = LayerFiles();
    const QString target = Folder().filePath(QStringLiteral("Sta.tmp"));
    for (auto _ : state) {
        QString error;
        if (!LegacyConversion::StratumHenkan(rows, Folder().path(), 1, target, error))
            state.SkipWithError("the conversion failed");
    }
}

void BM_ConvertIntoAGauge(benchmark::State& state)
{
    const auto& rows = LayerFiles();
    const QString target = Folder().filePath(QStringLiteral("Sta.tmp"));
    for (auto _ : state) {
        state.PauseTiming();
        OpenGenba = GenbaRecord{};
        StratumModule::StratumRecords.clear();
        StratumModule::NewStratumGauge(QStringLiteral("M"));
        state.ResumeTiming();
        QString error;
        if (!LegacyConversion::StratumHenkan(rows, Folder().path(), 1, target, error))
            state.SkipWithError("the conversion failed");
        InstTextReader reader;
        reader.Kind = KindStratum;
        reader.InfoName = QStringLiteral("M");
        reader.Separator = 1;
        if (!reader.ReadDepth(target, 0) || StratumModule::StratumRecords[0].SurveyCount != Days)
            state.SkipWithError("the gauge did not take the surveys");
    }
}

BENCHMARK(BM_Baseline_ReadTheFilesLines)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RegroupIntoTheTemporaryText)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ConvertIntoAGauge)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FileModule::LoadDynaActive = false;
    RegisterMultiLayerKinds();
    // A message from the reader would mean the files were not taken as they are.
    MessageBoxes::SetHandler([](QWidget*, const MessageBoxes::Box& box) {
        std::fprintf(stderr, "message: %s\n", box.text.toUtf8().constData());
        return QMessageBox::Ok;
    });
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("x its baseline (reading the same files' lines)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
