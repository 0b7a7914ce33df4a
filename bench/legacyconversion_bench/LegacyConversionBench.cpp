// Multi-layer conversion of the older edition's files, 100 layers of ten
// years of daily readings (and 10 layers, and 10 layers of one year, for the
// growth in layers and in surveys), beside a baseline measured in the same run:
// reading the same files' lines. The cases: regrouping them by date into the
// converted text, and the whole conversion as the dialog runs it, the text
// reader taking the regrouped layers from memory into a gauge; and the whole
// conversion beside reading the lines in alternating rounds.

#include "support/AlternatingRounds.h"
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
#include <map>

namespace {

constexpr int Days = 3650;

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The first `layers` layers' files of `days` days, "L<n>_<days>.mlm", each a
// reading a day from 2000/1/1.
std::vector<LegacyConversion::StratumRow> LayerFiles(int layers, int days = Days)
{
    static std::map<int, std::vector<LegacyConversion::StratumRow>> made;
    std::vector<LegacyConversion::StratumRow>& rows = made[days];
    if (int(rows.size()) >= layers)
        return {rows.begin(), rows.begin() + layers};
    QDate day(2000, 1, 1);
    QStringList dates;
    for (int d = 0; d < days; ++d)
        dates << day.addDays(d).toString(QStringLiteral("yyyy M d"));
    for (int layer = int(rows.size()) + 1; layer <= layers; ++layer) {
        const QString name = QStringLiteral("L%1_%2.mlm").arg(layer).arg(days);
        QByteArray bytes;
        for (int d = 0; d < days; ++d)
            bytes += dates[d].toLatin1() + ' ' + QByteArray::number(layer * 0.1 + d * 0.1, 'f', 1) + "\r\n";
        QFile file(Folder().filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        rows.push_back({QString::number(layer * 0.5), name});
    }
    return rows;
}

// The baseline once: the layers' lines read and counted.
void ReadTheLines(const std::vector<LegacyConversion::StratumRow>& rows)
{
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

void EmptyGauge()
{
    OpenGenba = GenbaRecord{};
    StratumModule::StratumRecords.clear();
    StratumModule::NewStratumGauge(QStringLiteral("M"));
}

// The whole conversion once, into the empty gauge "M"; false when it failed.
bool Convert(const std::vector<LegacyConversion::StratumRow>& rows, int days = Days)
{
    QString error;
    LegacyConversion::StratumGroups groups;
    if (!LegacyConversion::StratumRegroup(rows, Folder().path(), 1, groups, error))
        return false;
    InstTextReader reader;
    reader.Kind = KindStratum;
    reader.InfoName = QStringLiteral("M");
    reader.Separator = 1;
    reader.ShownName = QStringLiteral("Sta.tmp");
    return reader.ReadLayeredText(groups) && StratumModule::StratumRecords[0].SurveyCount == days;
}

void BM_Baseline_ReadTheFilesLines(benchmark::State& state)
{
    const auto rows = LayerFiles(int(state.range(0)));
    for (auto _ : state)
        ReadTheLines(rows);
}

void BM_RegroupIntoTheText(benchmark::State& state)
{
    const auto rows = LayerFiles(int(state.range(0)));
    for (auto _ : state) {
        QString error;
        QByteArray text;
        if (!LegacyConversion::StratumHenkanText(rows, Folder().path(), 1, text, error))
            state.SkipWithError("the conversion failed");
    }
}

void BM_ConvertIntoAGauge(benchmark::State& state)
{
    const auto rows = LayerFiles(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        EmptyGauge();
        state.ResumeTiming();
        if (!Convert(rows))
            state.SkipWithError("the gauge did not take the surveys");
    }
}

// The whole conversion beside reading the lines, in alternating rounds, so
// that a busy moment of the machine weighs on neither side alone; x_lines is
// its ratio. The arguments: layers, days.
void BM_ConvertBesideReadingTheLines(benchmark::State& state)
{
    const int days = int(state.range(1));
    const auto rows = LayerFiles(int(state.range(0)), days);
    bool converted = true;
    const auto convert = [&] {
        EmptyGauge();
        return SecondsOf([&] { converted = Convert(rows, days) && converted; });
    };
    const auto read = [&] { return SecondsOf([&] { ReadTheLines(rows); }); };
    for (auto _ : state)
        convert();
    const BestTimes best = BestOfAlternatingRounds(10, convert, read);
    if (!converted)
        state.SkipWithError("the gauge did not take the surveys");
    state.counters["x_lines"] = best.Ratio();
    state.counters["convert_ms"] = best.subject * 1E3;
    state.counters["lines_ms"] = best.baseline * 1E3;
}

// First, before any baseline, as it gives its own ratio; then per size each
// case after the baseline it is compared with.
BENCHMARK(BM_ConvertBesideReadingTheLines)
    ->Args({10, Days})
    ->Args({100, Days})
    ->Args({10, Days / 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_Baseline_ReadTheFilesLines)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_RegroupIntoTheText)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_ConvertIntoAGauge)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_Baseline_ReadTheFilesLines)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RegroupIntoTheText)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ConvertIntoAGauge)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(10);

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
