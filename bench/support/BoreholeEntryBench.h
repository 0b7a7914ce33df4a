#pragma once

// What the entry-window benches of the borehole gauges share: the data file
// written once into a temporary folder, the bare-grid and survey-table
// baselines, the ">" and "<" steps and the program's main.

#include "BenchMain.h"
#include "RatioReporter.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace BoreholeEntryBench {

// `fileName` in a temporary folder that lives as long as the bench.
inline QString BenchPath(const QString& fileName)
{
    static QTemporaryDir folder;
    return folder.filePath(fileName);
}

inline QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the data file at `path` of the kind `signature` whose body
// `writeRecord(writer)` writes; its size in bytes, 0 when it was not written.
template <class WriteRecord>
qsizetype WriteDataFile(const QString& path, const QString& version, const QString& signature, WriteRecord writeRecord)
{
    BinaryWriter writer;
    FileModule::WriteFileHeader(writer, version, signature);
    if (!writeRecord(writer))
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(writer.Data()) != writer.Size())
        return 0;
    return writer.Size();
}

// Reads the data file at `path` of the kind `signature` into `record` with the
// kind's record reader, which loads on demand from `demandPath` unless empty.
template <class Record, class ReadRecord>
bool ReadDataFile(const QString& path, const QString& signature, ReadRecord readRecord, Record& record,
                  const QString& demandPath = QString())
{
    BinaryReader reader(ReadWhole(path));
    QString version;
    FileModule::ReadFileHeader(reader, signature, version);
    return readRecord(reader, record, version, demandPath);
}

// One column of a survey as the window's grid shows it.
struct GridColumn {
    const std::vector<double>* values;
    int decimals;
};

// Fills the first `rows` rows of a bare grid of the window's size with the
// texts of `columns`, without drawing in between, once per iteration.
inline void FillBareGrid(benchmark::State& state, const std::vector<GridColumn>& columns, int32_t rows)
{
    SpreadGrid grid;
    grid.SetMaxCols(int32_t(columns.size()));
    grid.SetMaxRows(1000);
    for (auto _ : state) {
        grid.SetReDraw(false);
        for (int32_t r = 0; r < rows; ++r)
            for (size_t c = 0; c < columns.size(); ++c)
                grid.SetText(int32_t(c) + 1, r + 1,
                             QString::number((*columns[c].values)[size_t(r)], 'f', columns[c].decimals));
        grid.SetReDraw(true);
    }
}

template <class Survey>
void CopySurveyTable(benchmark::State& state, const std::vector<Survey>& surveys)
{
    for (auto _ : state) {
        std::vector<Survey> copy = surveys;
        benchmark::DoNotOptimize(copy.data());
    }
}

// Opens the window `Form` on `name` at the survey `from` of the gauge that
// `gauge()` gives, then ">" and "<" back, one step each per half iteration.
template <class Form, class Gauge>
void StepFrom(benchmark::State& state, const QString& name, int32_t from, Gauge gauge)
{
    Form form(name);
    auto& record = gauge();
    record.CurrentDate = record.Surveys[size_t(from)].SurveyDate;
    form.SetDate();
    bool forward = true;
    for (auto _ : state) {
        (forward ? form.Command1 : form.Command2)->click();
        forward = !forward;
    }
}

// The bench's main: writes its data file with `makeFile()` once the
// application exists, says what it holds, then runs the benchmarks with each
// case's ratio to the baseline before it, under `caption`.
template <class MakeFile>
int Main(int& argc, char** argv, const char* what, int32_t surveys, int32_t rows, MakeFile makeFile,
         const std::string& caption)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    const qsizetype size = makeFile();
    if (size == 0) {
        std::fprintf(stderr, "the bench file could not be written\n");
        return 1;
    }
    std::printf("%s file of %d surveys x %d rows: %.1f MB\n", what, surveys, rows, double(size) / 1e6);
    RatioReporter reporter(caption);
    return RunBenchmarks(argc, argv, &reporter);
}

} // namespace BoreholeEntryBench
