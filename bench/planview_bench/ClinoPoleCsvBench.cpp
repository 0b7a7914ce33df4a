// A clinopole of 1,000,000 readings with 100 reference dates written as the 3D
// CAD drawer's request, against writing the same lines bare: each made by the
// plainest formatting at hand and the whole text written at once.

#include "common/ColDate.h"
#include "common/OleDate.h"
#include "exchange/planview/Dxf3DCADModule.h"
#include "files/GenbaRecord.h"
#include "files/SafeFile.h"
#include "instruments/timeseries/ClinoPoleModule.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Also written out by hand in the bare pass's heading as 1000000; change both together.
constexpr int32_t ClinoReadings = 1000000;

// The site's one clinopole: hourly readings from 2020 on, one reading in every
// 10,000 a reference date, some values missing.
void MakeClinoPole()
{
    // The open site and the gauge list are global, so both are reset. Each benchmark then starts
    // from the same single clinopole, at index 0, however many ran before.
    OpenGenba = GenbaRecord{};
    OpenGenba.JpCoordNo = 9;
    ClinoPoleModule::Gauges().clear();
    ClinoPoleGaugeRecord record;
    record.Header.Name = QStringLiteral("クリノポールNo.1");
    record.Header.ClinoPoleDirection = 135;
    record.Header.Position.CoordType = 1;
    record.Header.Position.Latitude = {35, 30, 15, 12};
    record.Header.Position.Longitude = {139, 45, 0, 0};
    record.Header.Position.Elevation = 215.25;
    record.Loaded = true;
    record.Count = ClinoReadings;
    record.Points.resize(size_t(ClinoReadings) + 1);
    const double first = *OleDate::FromParts(2020, 1, 1);
    // The values repeat with unequal periods (997, 1013 and 200), so neighbouring lines differ. X
    // stays within -6.5 to 6.448. Y is missing at every 311th reading, starting with the first.
    for (int32_t i = 0; i < ClinoReadings; ++i) {
        ClinoPoleObservationPoint& p = record.Points[size_t(i)];
        // The division must be in floating point: reading 25 falls on 2 January at 01:00, whereas
        // whole-number division would give 24 readings in a row the same date.
        p.date = first + i / 24.0;
        p.X = (i % 997) * 0.013 - 6.5;
        p.Y = i % 311 == 0 ? MissingValue : (i % 1013) * -0.007 + 3.25;
        p.Temperature = 10 + (i % 200) * 0.05;
        // Picks readings 5000, 15000 and so on up to 995000, which makes 100 dates. The last of
        // them is the 995000 in the bare pass's heading.
        if (i % 10000 == 5000)
            record.RefDates->Add(p.date);
    }
    ClinoPoleModule::Gauges().push_back(std::move(record));
}

QString CsvPath()
{
    // Made at the first call and removed at program exit. Both benchmarks write to the same path,
    // so later passes replace an existing file.
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("Request.csv"));
}

void BM_Baseline_ClinoPoleLinesBare(benchmark::State& state)
{
    MakeClinoPole();
    const ClinoPoleGaugeRecord& record = ClinoPoleModule::Gauges().front();
    for (auto _ : state) {
        // The heading is fixed text, so the bare pass spends its time on the reading lines alone.
        QByteArray text = "name\r\n9,-55006.166,-7559.637,215.25\r\n135.0\r\n0,1.0\r\n1000000,995000\r\n";
        char line[128];
        for (int32_t i = 0; i < record.Count; ++i) {
            const ClinoPoleObservationPoint& p = record.Points[size_t(i)];
            const DateTimeParts d = *OleDate::ToParts(p.date);
            const int n = std::snprintf(line, sizeof line, "%04d/%02d/%02d %d:%02d:%02d,%.3f,%.3f,%.3f\r\n",
                                        d.year, d.month, d.day, d.hour, d.minute, d.second, p.X, p.Y,
                                        p.Temperature);
            text.append(line, n);
        }
        benchmark::DoNotOptimize(SafeFile::WriteFileWhole(CsvPath(), text));
    }
}

void BM_ClinoPoleCsv(benchmark::State& state)
{
    MakeClinoPole();
    // The gauge is made before the loop, so its million points are not in the measured time.
    for (auto _ : state)
        if (!Dxf3DCADModule::WriteClinoPoleCsv(CsvPath(), 0, 0, 1.0, true))
            state.SkipWithError("not written");
}

BENCHMARK(BM_Baseline_ClinoPoleLinesBare)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ClinoPoleCsv)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
