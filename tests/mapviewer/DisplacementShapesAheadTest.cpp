/*
 * Checks that DisplacementShapesAhead hands its caller exactly what the plain walk of
 * DisplacementShapefiles gives, and that an early stop or an exception comes through at the right
 * shape. LongSeries builds matching instruments and parts and can run either walk, while
 * FailingData breaks part way through a walk. The last two tests look at what lies around the
 * walk: one checks that a stored trajectory is visited in place, the other exports the shapes
 * twice and compares the files with the plain walk.
 */
#include "mapviewer/export/DisplacementShapesAhead.h"

#include "mapviewer/engine/CPerDateKindData.h"
#include "mapviewer/export/ShapefileExport.h"
#include "mapviewer/request/InstrumentKindNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <shapefil.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Inclinometers of series long enough that a path file passes the size at
// which its flush to the disk starts early, several times over.
struct LongSeries {
    // Items and Name are static, so data can be built from them in the initializer list; the body
    // then adds one part for each instrument.
    explicit LongSeries(int count, int points) : data(EngineKind::Inclino, 0, Items(count, points))
    {
        for (int i = 0; i < count; ++i) {
            PartsRecord part;
            // Name(i) goes into the id after the kind name, into the point below and into the
            // instrument in Items, so that part, point and instrument agree.
            part.SetId(InclinoKindName + Name(i));
            PointRecord point;
            point.SetName(Name(i));
            point.SetReferType(3);
            part.GetPoints().push_back(point);
            parts.push_back(part);
        }
    }

    static std::string Name(int i) { return "B-" + std::to_string(i + 1); }

    // Item i lies at (10 i, -5 i) and its angle cycles through 0, 30, 60 and 90, so swapped shapes
    // show up in a comparison. The length cycles as well: 500 points asked for give 500, 493, 486
    // and then 500 again. With 14 points or fewer every third trajectory would be empty.
    static std::vector<PerDateItem> Items(int count, int points)
    {
        std::vector<PerDateItem> items(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            items[size_t(i)].instrument.name = Name(i);
            items[size_t(i)].instrument.lonX = i * 10.0;
            items[size_t(i)].instrument.latY = -i * 5.0;
            items[size_t(i)].instrument.angle = (i % 4) * 30.0;
            // Lengths that differ, so a ring slot holds a shorter path after a longer one.
            for (int k = 0; k < points - (i % 3) * 7; ++k)
                items[size_t(i)].trajectory.push_back({0.01 * std::sin(k * 0.01 + i), 0.01 * std::cos(k * 0.013), k});
        }
        return items;
    }

    // The source holds pointers to data and parts, so this object must outlive every use of the
    // source.
    DisplacementShapeSource Source() const
    {
        return {DisplacementKind::Inclino, {&data, {}}, &parts, ShapeLocation::Plan, nullptr};
    }

    std::vector<DisplacementShape> Walk(bool ahead) const
    {
        std::vector<DisplacementShape> shapes;
        // The taker copies each shape and never asks to stop, so a walk that returns false is a
        // failure here.
        const auto keep = [&shapes](const DisplacementShape& shape) {
            shapes.push_back(shape);
            return true;
        };
        EXPECT_TRUE(ahead ? DisplacementShapesAhead::ForEachShape(Source(), keep)
                          : DisplacementShapefiles::ForEachShape(Source(), keep));
        return shapes;
    }

    PartsTable parts;
    CPerDateKindData data;
};

// The values are compared exactly, not within a tolerance, because both walks must come to the
// same doubles. The size check is an ASSERT so that the loop cannot index past the end of want; it
// leaves this function only, not the calling test.
void ExpectSameShapes(const std::vector<DisplacementShape>& got, const std::vector<DisplacementShape>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].x, want[i].x) << i;
        EXPECT_EQ(got[i].y, want[i].y) << i;
        EXPECT_EQ(got[i].angle, want[i].angle);
        EXPECT_EQ(got[i].difference, want[i].difference);
    }
}

TEST(DisplacementShapesAheadTest, HandsTheSameShapesInTheSameOrder)
{
    const LongSeries series(40, 500);
    ExpectSameShapes(series.Walk(true), series.Walk(false));
}

TEST(DisplacementShapesAheadTest, StopsWhereTheTakerStopsAndPassesOnWhatItThrows)
{
    const LongSeries series(40, 50);
    int taken = 0;
    // The taker answers true for shapes 1 and 2 and false for shape 3. A count of exactly 3 shows
    // that nothing is handed over after the refusal.
    EXPECT_FALSE(DisplacementShapesAhead::ForEachShape(series.Source(), [&taken](const DisplacementShape&) {
        return ++taken < 3;
    }));
    EXPECT_EQ(taken, 3);

    taken = 0;
    // The exception from the fifth shape must reach the caller with its type kept, and the count
    // of 5 shows that the taker is not called again after it.
    EXPECT_THROW(DisplacementShapesAhead::ForEachShape(series.Source(),
                                                       [&taken](const DisplacementShape&) -> bool {
                                                           if (++taken == 5)
                                                               throw std::runtime_error("taker");
                                                           return true;
                                                       }),
                 std::runtime_error);
    EXPECT_EQ(taken, 5);
}

// Data whose instruments cannot be read past the second one.
class FailingData : public DisplacementData {
public:
    int ActiveCount() const override { return 10; }
    DisplacementInstrument Instrument(int index) const override
    {
        // Indices 0 and 1 give B-1 and B-2, and index 2 throws although ActiveCount reports 10, so
        // the failure falls in the middle of a walk.
        if (index >= 2)
            throw std::runtime_error("data");
        DisplacementInstrument instrument;
        instrument.name = "B-" + std::to_string(index + 1);
        instrument.lonX = 0;
        instrument.latY = 0;
        return instrument;
    }
    bool GetDeltaXY(int, double&, double&) const override { return false; }
    bool GetActiveData(int, double&, double&) const override { return false; }
    bool HasTrajectories() const override { return true; }
    std::optional<int64_t> ActiveDate() const override { return 0; }
    std::vector<TrajectoryPoint> Trajectory(int) const override { return {{1, 1, 0}}; }
};

TEST(DisplacementShapesAheadTest, PassesOnWhatTheWalkThrows)
{
    PartsTable parts;
    // All ten instruments get a part, so the walk cannot finish early for want of parts and has to
    // meet the index that throws.
    for (int i = 0; i < 10; ++i) {
        PartsRecord part;
        part.SetId(InclinoKindName + "B-" + std::to_string(i + 1));
        PointRecord point;
        point.SetName("B-" + std::to_string(i + 1));
        part.GetPoints().push_back(point);
        parts.push_back(part);
    }
    const FailingData data;
    const DisplacementShapeSource source{DisplacementKind::Inclino, {&data, {}}, &parts, ShapeLocation::Plan, nullptr};
    int taken = 0;
    EXPECT_THROW(DisplacementShapesAhead::ForEachShape(source,
                                                       [&taken](const DisplacementShape&) {
                                                           ++taken;
                                                           return true;
                                                       }),
                 std::runtime_error);
    // Shapes made before the failure are still delivered: two arrive, and only then does the
    // exception.
    EXPECT_EQ(taken, 2);
}

TEST(DisplacementShapesAheadTest, PerDateDataHandsItsOwnTrajectoryWithoutACopy)
{
    const LongSeries series(2, 20);
    const std::vector<TrajectoryPoint>& kept = series.data.Items()[1].trajectory;
    series.data.VisitTrajectory(1, [&kept](std::span<const TrajectoryPoint> points) {
        // Equal addresses prove that the span lies in the stored vector; a copy would hold equal
        // points somewhere else.
        EXPECT_EQ(points.data(), kept.data());
        EXPECT_EQ(points.size(), kept.size());
    });
    // The series has two instruments, so index 7 is out of range, and the visitor gets an empty
    // span instead of an error.
    series.data.VisitTrajectory(7, [](std::span<const TrajectoryPoint> points) { EXPECT_TRUE(points.empty()); });
    // Data that keeps no series of its own hands over what Trajectory gives.
    const FailingData other;
    other.VisitTrajectory(0, [](std::span<const TrajectoryPoint> points) {
        ASSERT_EQ(points.size(), 1U);
        EXPECT_EQ(points[0].first, 1);
    });
}

// Paths of several MiB go to the disk while they are written and read back
// whole; writing them again over the first export replaces every file and
// leaves no private folder behind.
TEST(DisplacementShapesAheadTest, LongPathsReadBackWholeAndReplaceTheOldSet)
{
    const LongSeries series(60, 3650);
    ShapeExportInputs inputs;
    inputs.parts = &series.parts;
    inputs.displacements[size_t(DisplacementKind::Inclino)] = {&series.data, {}};
    inputs.location = ShapeLocation::Plan;
    ShapeExportFlags flags{};
    flags[1] = true;
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("plan.shp"));
    ASSERT_EQ(ShapefileExport::ExportAll(chosen, flags, inputs).written.size(), 2);
    QFile first(dir.filePath(QStringLiteral("plan_INCL.shp")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // A vertex takes 16 bytes for its two doubles. Sixty series averaging 3643 points come to
    // about 3.5 million bytes, above the limit of 3,145,728.
    EXPECT_GT(first.size(), 3 << 20);
    const QByteArray firstBytes = first.readAll();
    first.close();

    ASSERT_EQ(ShapefileExport::ExportAll(chosen, flags, inputs).written.size(), 2);
    QFile again(dir.filePath(QStringLiteral("plan_INCL.shp")));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), firstBytes);
    // Hidden entries are counted too, so a working folder left by either export would raise the
    // number above six.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 6);

    const std::vector<DisplacementShape> want = series.Walk(false);
    const QByteArray base = QFile::encodeName(dir.filePath(QStringLiteral("plan_INCL")));
    // Shapelib takes the path without its extension and opens the .shp and .shx files that belong
    // to it.
    SHPHandle file = SHPOpen(base.constData(), "rb");
    ASSERT_TRUE(file);
    int count = 0;
    SHPGetInfo(file, &count, nullptr, nullptr, nullptr);
    ASSERT_EQ(size_t(count), want.size());
    for (int i = 0; i < count; ++i) {
        SHPObject* object = SHPReadObject(file, i);
        ASSERT_TRUE(object);
        // Shapefiles store coordinates as doubles, so the vertices read back must equal the walked
        // ones exactly.
        EXPECT_EQ(std::vector<double>(object->padfX, object->padfX + object->nVertices), want[size_t(i)].x) << i;
        EXPECT_EQ(std::vector<double>(object->padfY, object->padfY + object->nVertices), want[size_t(i)].y) << i;
        // SHPReadObject gives the object to the caller, so each one is released before the next is
        // read.
        SHPDestroyObject(object);
    }
    SHPClose(file);
}

} // namespace
