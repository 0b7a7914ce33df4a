// Writes the inclinometers of a plan as shapefiles, 300 instruments with 3,650
// trajectory points each (a path set and a segment set), through the map
// viewer's export, and the same vertices and records with bare shapelib calls
// as the baseline (goal: within 2x the baseline).

#include "mapviewer/engine/CPerDateKindData.h"
#include "mapviewer/export/ShapefileExport.h"
#include "mapviewer/request/InstrumentKindNames.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/RatioReporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <shapefil.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int InstrumentCount = 300;
constexpr int PointCount = 3650;

// The instruments, the export's inputs and the baseline's shapes, built once before any timing.
// The inputs hold the addresses of the parts and data members, so the fixture must stay where it
// was built.
struct ShapeFixture {
    ShapeFixture() : data(EngineKind::Inclino, 0, Items())
    {
        for (int i = 0; i < InstrumentCount; ++i) {
            // The same names, B-1 to B-300, as Items gives the instruments; change both together.
            const std::string name = "B-" + std::to_string(i + 1);
            PartsRecord part;
            part.SetId(InclinoKindName + name);
            PointRecord point;
            point.SetName(name);
            point.SetReferType(3);
            part.GetPoints().push_back(point);
            parts.push_back(part);
        }
        inputs.parts = &parts;
        inputs.displacements[size_t(DisplacementKind::Inclino)] = {&data, {}};
        inputs.location = ShapeLocation::Plan;
        flags[1] = true; // the inclinometers' row

        // The baseline's vertices and records: what the export writes.
        const DisplacementShapeSource source{DisplacementKind::Inclino, inputs.displacements[0], &parts,
                                             ShapeLocation::Plan, nullptr};
        DisplacementShapefiles::ForEachShape(source, [this](const DisplacementShape& shape) {
            // Copied, so that the baseline's timed part only writes and computes no vertices.
            shapes.push_back(shape);
            return true;
        });
    }

    // The per-date data as the viewer reads it from the instruments' files.
    static std::vector<PerDateItem> Items()
    {
        std::vector<PerDateItem> items(InstrumentCount);
        for (int i = 0; i < InstrumentCount; ++i) {
            DisplacementInstrument& instrument = items[size_t(i)].instrument;
            instrument.name = "B-" + std::to_string(i + 1);
            // A grid of 20 instruments to a row, 50 apart. Instrument 25 stands at lonX 250 and
            // latY 50, because i / 20 is a whole-number division; the angles go round 0, 30, 60
            // and 90.
            instrument.lonX = (i % 20) * 50.0;
            instrument.latY = (i / 20) * 50.0;
            instrument.angle = (i % 4) * 30.0;
            std::vector<TrajectoryPoint>& steps = items[size_t(i)].trajectory;
            // The instrument's number shifts the phase, so no two trajectories are copies of each
            // other. In all this makes 300 * 3,650 = 1,095,000 points.
            for (int k = 0; k < PointCount; ++k)
                steps.push_back({0.01 * std::sin(k * 0.01 + i), 0.01 * std::cos(k * 0.013 + i), k});
        }
        return items;
    }

    PartsTable parts;
    CPerDateKindData data;
    ShapeExportInputs inputs;
    ShapeExportFlags flags{};
    std::vector<DisplacementShape> shapes;
    QTemporaryDir dir;
};

// Not an owner: it points at the fixture in main while the benchmarks run and is null otherwise,
// so the functions below may only be called in between.
ShapeFixture* Fixture = nullptr;

void BareSet(const QString& shp, bool single)
{
    const QByteArray name = QFile::encodeName(shp);
    // Swaps the last three letters, so plan_INCL.shp gets plan_INCL.dbf beside it; the name passed
    // in must end in a three-letter extension.
    const QByteArray table = QFile::encodeName(shp.left(shp.size() - 3) + QStringLiteral("dbf"));
    SHPHandle file = SHPCreate(name.constData(), SHPT_ARC);
    DBFHandle dbf = DBFCreateEx(table.constData(), "LDID/19");
    // The order in which the fields are added gives them the indexes 0 to 4 that the attribute
    // writes below use.
    DBFAddField(dbf, "GaugeName", FTString, 30, 0);
    DBFAddField(dbf, "PositionX", FTDouble, 15, 6);
    DBFAddField(dbf, "PositionY", FTDouble, 15, 6);
    DBFAddField(dbf, "Angle", FTDouble, 9, 5);
    DBFAddField(dbf, "Difference", FTDouble, 12, 3);
    int record = 0;
    for (const DisplacementShape& shape : Fixture->shapes) {
        // The ends of the path, used for the segment set. A shape needs at least one vertex here,
        // since front and back of an empty vector are undefined.
        const double x[2] = {shape.x.front(), shape.x.back()};
        const double y[2] = {shape.y.front(), shape.y.back()};
        SHPObject* object = single ? SHPCreateSimpleObject(SHPT_ARC, 2, x, y, nullptr)
                                   : SHPCreateSimpleObject(SHPT_ARC, int(shape.x.size()), shape.x.data(),
                                                           shape.y.data(), nullptr);
        // The index -1 appends the shape. The record counter rises once per shape, so row n of the
        // table belongs to shape n.
        SHPWriteObject(file, -1, object);
        // Writing does not take the object over, so it is freed in each round.
        SHPDestroyObject(object);
        DBFWriteStringAttribute(dbf, record, 0, shape.name.c_str());
        DBFWriteDoubleAttribute(dbf, record, 1, shape.positionX);
        DBFWriteDoubleAttribute(dbf, record, 2, shape.positionY);
        DBFWriteDoubleAttribute(dbf, record, 3, shape.angle);
        DBFWriteDoubleAttribute(dbf, record, 4, shape.difference);
        ++record;
    }
    // Closing also writes out the final headers, so it belongs to the cost being timed.
    DBFClose(dbf);
    SHPClose(file);
}

// A folder of the fixture's, made once.
QString Folder(const QString& name)
{
    const QString folder = Fixture->dir.filePath(name);
    QDir().mkpath(folder);
    return folder;
}

void BareSets()
{
    // The folder is made on the first call only; later rounds write the same two files over again.
    static const QString folder = Folder(QStringLiteral("bare"));
    BareSet(QDir(folder).filePath(QStringLiteral("plan_INCL.shp")), false);
    BareSet(QDir(folder).filePath(QStringLiteral("plan_INCL_SINGLE.shp")), true);
}

bool Export()
{
    static const QString chosen = QDir(Folder(QStringLiteral("export"))).filePath(QStringLiteral("plan.shp"));
    // Success means exactly two written entries, the path set and the segment set, which matches
    // the two files of the baseline.
    return ShapefileExport::ExportAll(chosen, Fixture->flags, Fixture->inputs).written.size() == 2;
}

void BM_BareShapelibBaseline(benchmark::State& state)
{
    for (auto _ : state)
        BareSets();
}
BENCHMARK(BM_BareShapelibBaseline)->Unit(benchmark::kMillisecond);

void BM_ShapeExportInclinometers(benchmark::State& state)
{
    for (auto _ : state)
        if (!Export())
            state.SkipWithError("the export failed");
    // Best of rounds that alternate both sides, which a busy moment on the
    // machine or the disk does not tilt toward either.
    const BestTimes best = BestOfAlternatingRounds(
        9, [] { return SecondsOf(Export); }, [] { return SecondsOf(BareSets); });
    // Taken from rounds of its own after the timed loop, so it is independent of the time reported
    // for the case.
    state.counters["x_alternating"] = best.Ratio();
}
BENCHMARK(BM_ShapeExportInclinometers)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ShapeFixture fixture;
    Fixture = &fixture;
    RatioReporter reporter("x bare shapelib writes of the same vertices");
    const int code = RunBenchmarks(argc, argv, &reporter);
    // Cleared before the fixture is destroyed at the return, so the pointer never dangles.
    Fixture = nullptr;
    return code;
}
