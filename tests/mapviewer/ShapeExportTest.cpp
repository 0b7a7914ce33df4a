/*
 * Runs the shapefile export into a temporary folder and checks what reaches the disk, reading the
 * sets back through shapelib, ogrinfo or as raw bytes. Each test fills the fixture's parts,
 * displacement data, settings and location; Inputs() then gathers them for
 * ShapefileExport::ExportAll, and ReadSet() pairs every written shape with its table record.
 * Geometry that needs more digits than the table keeps is checked in memory through Shapes(),
 * which writes no file. Message boxes and the file dialog are replaced by handlers, so the dialog
 * test runs without a user; these handlers outlive a test unless TearDown clears them.
 */
#include "mapviewer/export/CShapeExportDlg.h"
#include "mapviewer/export/DisplacementShapefiles.h"
#include "mapviewer/export/OtherKindShapefiles.h"
#include "mapviewer/export/PlaneRectConverter.h"
#include "mapviewer/export/ShapefileExport.h"
#include "mapviewer/export/ShapefileWriter.h"

#include "ExportChecks.h"

#include "common/ResourceFolder.h"
#include "mapviewer/controls/CSpread7U.h"
#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/request/TextCodePage.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <shapefil.h>

#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Names in the parts are bytes of the narrow code page, not UTF-8, so every Japanese literal has
// to pass through here before it is compared or cut. The kana used below take two bytes each,
// which the 30-byte name tests count on.
std::string Narrow(const char* utf8)
{
    std::string narrow;
    WideToMultiByte(QString::fromUtf8(utf8), narrow);
    return narrow;
}

// One part of the request with its one point: by longitude and latitude for
// referType 1, else by the plane values the request gives (lonX, latY).
PartsRecord Part(const std::string& kindName, const std::string& name, int referType, double first, double second,
                 bool visible = true)
{
    PartsRecord part;
    // The id joins kind and instrument name while the part's own name is the kind alone; the
    // instrument name stands on the point. Ids can therefore hold one another: the one ending in
    // B-10 also contains the one ending in B-1.
    part.SetId(kindName + name);
    part.SetName(kindName);
    PointRecord point;
    point.SetName(name);
    point.SetReferType(referType);
    point.SetVisible(visible);
    // Both branches are cast to the common base as references, so the conditional yields the
    // point's own member and the two setters write into it. Without the casts the branches would
    // have no common reference type to bind to.
    Geo::PointBase& at = referType == 1 ? static_cast<Geo::PointBase&>(point.GetLonLatPoint())
                                        : static_cast<Geo::PointBase&>(point.GetPlanePoint());
    at.SetX(first);
    at.SetY(second);
    part.GetPoints().push_back(point);
    return part;
}

// Sets the id only: the name stays unset and there is no point. A search by id can meet such a
// part, but it has no visibility or position to give.
PartsRecord EmptyPart(const std::string& kindName, const std::string& name)
{
    PartsRecord part;
    part.SetId(kindName + name);
    return part;
}

// Displacement data held in memory, in the order of the Add calls. The delta and active-value
// queries answer false, so a displacement can reach a shape only through Trajectory().
class PlacedDisplacements : public DisplacementData {
public:
    struct Item {
        DisplacementInstrument instrument;
        std::vector<TrajectoryPoint> series;
    };
    std::vector<Item> items;

    // Names are not checked for duplicates: adding B-2 twice gives two instruments with their own
    // index, position and series.
    void Add(const std::string& name, double x, double y, std::vector<TrajectoryPoint> series, double angle = 0)
    {
        DisplacementInstrument instrument;
        instrument.name = name;
        instrument.lonX = x;
        instrument.latY = y;
        instrument.angle = angle;
        items.push_back({instrument, std::move(series)});
    }
    int ActiveCount() const override { return int(items.size()); }
    // The index is used unchecked and must lie in 0 to ActiveCount() - 1; the same holds for
    // Trajectory().
    DisplacementInstrument Instrument(int index) const override { return items[size_t(index)].instrument; }
    bool GetDeltaXY(int, double&, double&) const override { return false; }
    bool GetActiveData(int, double&, double&) const override { return false; }
    bool HasTrajectories() const override { return true; }
    std::optional<int64_t> ActiveDate() const override { return 0; }
    std::vector<TrajectoryPoint> Trajectory(int index) const override { return items[size_t(index)].series; }
};

// One increment from the vertex before, not a position. For inclinometers the first value runs
// north and the second east; for extensometers it is the other way round, so Step(1, 0) moves the
// one up and the other to the right.
TrajectoryPoint Step(double first, double second) { return {first, second, 0}; }

// One shape of a written set and its record, read back through shapelib.
struct ReadShape {
    std::vector<double> x;
    std::vector<double> y;
    std::string name;
    double positionX = 0, positionY = 0, angle = 0, difference = 0;
};

// Takes the path with its .shp ending, whose four characters are cut to get the base name shared
// by the files of the set. A set that cannot be opened fails the test and gives an empty vector.
std::vector<ReadShape> ReadSet(const QString& shp, int* shapeType = nullptr)
{
    std::vector<ReadShape> shapes;
    const QByteArray base = QFile::encodeName(shp.left(shp.size() - 4));
    SHPHandle file = SHPOpen(base.constData(), "rb");
    DBFHandle table = DBFOpen((base + ".dbf").constData(), "rb");
    EXPECT_TRUE(file && table) << shp.toStdString();
    // One of the two files may have opened although the other did not, so each handle is closed on
    // its own.
    if (!file || !table) {
        if (file)
            SHPClose(file);
        if (table)
            DBFClose(table);
        return shapes;
    }
    int count = 0;
    int type = 0;
    SHPGetInfo(file, &count, &type, nullptr, nullptr);
    if (shapeType)
        *shapeType = type;
    // Shape i and record i belong together by index alone, so the counts must agree before the
    // loop pairs them.
    EXPECT_EQ(DBFGetRecordCount(table), count);
    EXPECT_EQ(DBFGetFieldCount(table), 5);
    for (int i = 0; i < count; ++i) {
        SHPObject* object = SHPReadObject(file, i);
        ReadShape shape;
        // The vertices are copied out first because SHPDestroyObject frees the arrays they lie in.
        shape.x.assign(object->padfX, object->padfX + object->nVertices);
        shape.y.assign(object->padfY, object->padfY + object->nVertices);
        SHPDestroyObject(object);
        // Shapelib returns a pointer into a buffer of the table handle, which later reads reuse;
        // the assignment to std::string makes the copy that outlasts them.
        shape.name = DBFReadStringAttribute(table, i, 0);
        shape.positionX = DBFReadDoubleAttribute(table, i, 1);
        shape.positionY = DBFReadDoubleAttribute(table, i, 2);
        shape.angle = DBFReadDoubleAttribute(table, i, 3);
        shape.difference = DBFReadDoubleAttribute(table, i, 4);
        shapes.push_back(shape);
    }
    DBFClose(table);
    SHPClose(file);
    return shapes;
}

// A file that cannot be opened gives "(missing)" rather than an empty array, so comparing with
// expected bytes tells a missing file from an empty one.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Rows count from 1 and flags from 0: row 12 sets flags[11]. The braces start the other flags as
// false.
ShapeExportFlags OnlyRow(int row)
{
    ShapeExportFlags flags{};
    flags[size_t(row - 1)] = true;
    return flags;
}

// Rows of the dialog's grid, counted from 1. They do not follow the order in which sets are
// written: inclinometers are row 2, yet _INCL heads the list of written sets.
constexpr int InclinoRow = 2;
constexpr int ExpandRow = 6;
constexpr int GpsRow = 7;
constexpr int RainRow = 12;

// Googletest builds a new fixture for each test, so the parts, the instruments and the folder
// start empty every time. Only the static handlers and the resource path carry over, and these
// TearDown resets.
class ShapeExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResourceFolder::SetPath(QStringLiteral(TERVIX_RESOURCE_DIR));
        epsg.Load(WktTablePath());
        // Answers every box with Ok at once and keeps its text in order of appearance, so a test
        // can count the boxes as well as read them.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            boxes.append(box.text);
            return QMessageBox::Ok;
        });
    }
    // The box handler holds this and the file-name handler holds locals of its test. Both are gone
    // when the next test runs, so the handlers must be emptied here.
    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        CShapeExportDlg::AskFileName = {};
        ResourceFolder::SetPath({});
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Hands over the addresses of the parts, the instruments and the EPSG table, so the fixture
    // must outlive the export. Call it again after changing settings or location. Kinds not filled
    // in here keep their defaults; their sets are still written when ticked.
    ShapeExportInputs Inputs(int32_t zone = 9)
    {
        ShapeExportInputs inputs;
        inputs.parts = &parts;
        inputs.displacements[size_t(DisplacementKind::Inclino)] = {&inclino, inclinoSettings};
        inputs.displacements[size_t(DisplacementKind::Gps)] = {&gps, gpsSettings};
        inputs.displacements[size_t(DisplacementKind::Expand)] = {&expand, expandSettings};
        inputs.location = location;
        inputs.baseZone = zone;
        inputs.epsg = &epsg;
        return inputs;
    }

    // The shapes of one displacement kind as the writers build them.
    std::vector<DisplacementShape> Shapes(DisplacementKind kind, const PlacedDisplacements& data,
                                          DisplacementSettings settings = {})
    {
        // The zone is fixed at 9 here, whatever a test passes to Inputs(). The shapes come back as
        // full doubles, which is why tests on them can use tolerances of 1e-12, where values read
        // from the table allow about 1e-3.
        PlaneRectConverter converter;
        converter.SetZoneOrigin(9);
        const DisplacementShapeSource source{kind, {&data, settings}, &parts, location, &converter};
        std::vector<DisplacementShape> shapes;
        DisplacementShapefiles::ForEachShape(source, [&](const DisplacementShape& shape) {
            shapes.push_back(shape);
            return true;
        });
        return shapes;
    }

    QTemporaryDir dir;
    CEpsgManager epsg;
    PartsTable parts;
    PlacedDisplacements inclino, gps, expand;
    DisplacementSettings inclinoSettings, gpsSettings, expandSettings;
    // With Plan the instrument's lonX and latY are taken as plane east and north as they stand;
    // with LongitudeLatitude they are degrees and pass through the converter.
    ShapeLocation location = ShapeLocation::Plan;
    QStringList boxes;
};

} // namespace

// The parts and instruments are empty here: a ticked kind gives its files even when there is no
// shape to put in them.
TEST_F(ShapeExportTest, EveryRowGivesTheTwentySetsInOrderBesideTheChosenName)
{
    ShapeExportFlags all;
    all.fill(true);
    const ShapeExportOutcome outcome = ShapefileExport::ExportAll(Path(QStringLiteral("plan.shp")), all, Inputs());
    const QStringList suffixes = {
        "_INCL",     "_INCL_SINGLE", "_DIST",     "_DIST_SINGLE", "_TILT",      "_TILT_SINGLE", "_EXPAND",
        "_EXPAND_SINGLE", "_GPS",    "_GPS_SINGLE", "_WATER",     "_STRATUM",   "_CLINOPOLE",   "_ANCHORLDM",
        "_FLOWMETER", "_OTHERS",     "_RAIN",      "_SNOW",       "_MELTSNOW",  "_TEMP"};
    QStringList expected;
    for (const QString& suffix : suffixes)
        expected.append(Path(QStringLiteral("plan") + suffix + QStringLiteral(".shp")));
    EXPECT_EQ(outcome.written, expected);
    EXPECT_TRUE(outcome.failed.isEmpty());
    // Three files for each of the twenty sets make the 60 entries counted below. That leaves no
    // room for a .prj, as no point was placed by longitude and latitude.
    for (const QString& shp : expected)
        for (const char* extension : {"shp", "shx", "dbf"})
            EXPECT_TRUE(QFileInfo::exists(shp.left(shp.size() - 3) + QLatin1String(extension))) << shp.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("plan.shp"))));
    // Nothing of the private folder is left beside the sets.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 60);
    EXPECT_TRUE(outcome.Message().startsWith(QStringLiteral("シェープファイルを出力しました。\n・plan_INCL.shp\n")));
}

// The ending is accepted in all capitals or all small letters only; a mixed .Shp is refused like
// .txt, and the refusal is told in the message.
TEST_F(ShapeExportTest, OnlyTheExactExtensionsWriteAndTheChosenFileStaysUntouched)
{
    struct Case {
        const char* name;
        bool writes;
    };
    for (const Case& c : {Case{"a.SHP", true}, Case{"b.shp", true}, Case{"c.Shp", false}, Case{"d.txt", false},
                          Case{"shp", false}}) {
        const QString chosen = Path(QLatin1String(c.name));
        const ShapeExportOutcome outcome = ShapefileExport::ExportAll(chosen, OnlyRow(RainRow), Inputs());
        // Cutting four characters suits a dot and three letters. For the bare name "shp" it
        // removes the slash too, so the path checked is the folder's own name with _RAIN behind
        // it.
        const QString rain = chosen.left(chosen.size() - 4) + QStringLiteral("_RAIN");
        EXPECT_EQ(outcome.wrongExtension, !c.writes) << c.name;
        EXPECT_EQ(QFileInfo::exists(rain + QStringLiteral(".shp")), c.writes) << c.name;
        EXPECT_EQ(QFileInfo::exists(rain + QStringLiteral(".dbf")), c.writes) << c.name;
        // The chosen name serves only as a stem for the suffixes; no file of that very name
        // appears, even when the export writes.
        EXPECT_FALSE(QFileInfo::exists(chosen)) << c.name;
        if (!c.writes)
            EXPECT_TRUE(outcome.Message().contains(QStringLiteral("出力しませんでした"))) << c.name;
    }
}

TEST_F(ShapeExportTest, OgrinfoReadsTheFieldsTheJapaneseNamesAndTheZonesProjection)
{
    const std::string rain = Narrow("降水量");
    // One point by longitude and latitude (type 1) and one by plane values (type 3) go into the
    // same set. The first is converted and the second must arrive unchanged; having the first
    // among them is enough to call for a .prj.
    parts = {Part(rain, Narrow("雨量計Ａ"), 1, 139.7454, 35.6586), Part(rain, Narrow("雨量計Ｂ"), 3, 120.5, -40.25)};
    const ShapeExportOutcome outcome = ShapefileExport::ExportAll(Path(QStringLiteral("plan.shp")), OnlyRow(RainRow), Inputs(9));
    ASSERT_EQ(outcome.written.size(), 1);
    const QString shp = outcome.written.front();
    ASSERT_TRUE(QFileInfo::exists(Path(QStringLiteral("plan_RAIN.prj"))));

    // The -so summary lists fields, projection and count; the later -q call prints the features
    // themselves.
    const QString summary = Ogrinfo({QStringLiteral("-al"), QStringLiteral("-so"), shp});
    ASSERT_FALSE(summary.isEmpty());
    for (const char* field : {"GaugeName: String (30.0)", "PositionX: Real (15.6)", "PositionY: Real (15.6)",
                              "Angle: Real (9.5)", "Difference: Real (12.3)", "Feature Count: 2"})
        EXPECT_TRUE(summary.contains(QLatin1String(field))) << field << "\n" << summary.toStdString();
    // The code is 6668 plus the zone: 6668 + 9 = 6677.
    EXPECT_TRUE(summary.contains(QStringLiteral("ID[\"EPSG\",6677]"))) << summary.toStdString();

    const QString features = Ogrinfo({QStringLiteral("-al"), QStringLiteral("-q"), shp});
    // The names went in as bytes of the narrow code page; finding them here as Unicode text shows
    // that an outside reader decodes them rightly.
    EXPECT_TRUE(features.contains(QStringLiteral("GaugeName (String) = 雨量計Ａ"))) << features.toStdString();
    EXPECT_TRUE(features.contains(QStringLiteral("GaugeName (String) = 雨量計Ｂ"))) << features.toStdString();

    // The first point is Tokyo Tower in zone IX: east -7961.63, north -37872.97.
    const std::vector<ReadShape> shapes = ReadSet(shp);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_NEAR(shapes[0].x[0], -7961.6295, 1e-3);
    EXPECT_NEAR(shapes[0].y[0], -37872.9744, 1e-3);
    EXPECT_NEAR(shapes[0].positionX, -7961.6295, 1e-3);
    // A rain gauge has no displacement, and -9999 in the table marks the missing value; 0 would
    // read as a direction of due north.
    EXPECT_EQ(shapes[0].angle, -9999);
    // Exact comparison is fine here: 120.5 and -40.25 are exact in binary and fit the six decimals
    // of the field.
    EXPECT_EQ(shapes[1].x[0], 120.5);
    EXPECT_EQ(shapes[1].positionY, -40.25);
}

TEST_F(ShapeExportTest, DisplacementPathsScaleTurnAndMeasureTheNetDisplacement)
{
    const std::string b1 = "B-1";
    // An instrument is drawn only when the parts hold a visible point for it, hence this part. Its
    // own coordinates, 0 and 0, play no role: the path starts at the instrument's 100, 200.
    parts = {Part(InclinoKindName, b1, 3, 0, 0)};
    struct Case {
        const char* what;
        std::vector<TrajectoryPoint> series;
        double angle;
        double scaleAmount, scaleLength;
        double lastX, lastY; // from the start (100, 200)
        double difference, azimuth;
    };
    // The scale is length over amount and stretches the drawing only. In the first case s = 2 / 1,
    // and the steps 4 + 6 north give a net of 10, drawn as 20 but recorded as 10. The azimuth runs
    // clockwise from north, from 0 up to 270 for west, and a net of zero gives 0. The instrument's
    // angle turns steps clockwise too: 90 takes an east step to the south, azimuth 180.
    const std::vector<Case> cases = {
        {"s 2, net 10 north", {Step(4, 0), Step(6, 0)}, 0, 1, 2, 0, 20, 10, 0},
        {"east", {Step(0, 1)}, 0, 1, 1, 1, 0, 1, 90},
        {"south", {Step(-1, 0)}, 0, 1, 1, 0, -1, 1, 180},
        {"west", {Step(0, -1)}, 0, 1, 1, -1, 0, 1, 270},
        {"a = 90 turns east into south", {Step(0, 1)}, 90, 1, 1, 0, -1, 1, 180},
        {"empty series", {}, 0, 1, 1, 0, 0, 0, 0},
        {"steps that cancel", {Step(1, 1), Step(-1, -1)}, 0, 1, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        inclino.items.clear();
        inclino.Add(b1, 100, 200, c.series, c.angle);
        DisplacementSettings settings;
        settings.scaleAmount = c.scaleAmount;
        settings.scaleLength = c.scaleLength;
        const std::vector<DisplacementShape> shapes = Shapes(DisplacementKind::Inclino, inclino, settings);
        ASSERT_EQ(shapes.size(), 1u) << c.what;
        const DisplacementShape& shape = shapes[0];
        // The start is a vertex of its own, so n steps give n + 1 vertices and an empty series
        // still gives one.
        EXPECT_EQ(shape.x.size(), c.series.size() + 1) << c.what;
        EXPECT_EQ(shape.x.front(), 100) << c.what;
        EXPECT_NEAR(shape.x.back() - 100, c.lastX, 1e-12) << c.what;
        EXPECT_NEAR(shape.y.back() - 200, c.lastY, 1e-12) << c.what;
        EXPECT_NEAR(shape.difference, c.difference, 1e-12) << c.what;
        EXPECT_NEAR(shape.angle, c.azimuth, 1e-9) << c.what;
        EXPECT_EQ(shape.positionX, 100) << c.what;
        EXPECT_EQ(shape.positionY, 200) << c.what;
    }
}

TEST_F(ShapeExportTest, ScalesOfTheKindsAndAZeroScaleKeepsOnlyThePositions)
{
    DisplacementSettings gpsScale;
    gpsScale.scaleAmount = 10;
    gpsScale.scaleLength = 5;
    // GPS carries a further factor of 1000 over the other kinds: 5 / 10 * 1000 = 500, where tilt
    // gives 5 / 10 = 0.5.
    EXPECT_DOUBLE_EQ(*DisplacementShapefiles::DisplacementScale(DisplacementKind::Gps, gpsScale), 500);
    EXPECT_DOUBLE_EQ(*DisplacementShapefiles::DisplacementScale(DisplacementKind::Tilt, gpsScale), 0.5);
    // A zero on either side leaves no usable scale, be it the divisor or the length, and the
    // result is then empty instead of 0 or infinity.
    for (auto [amount, length] : {std::pair{0.0, 5.0}, std::pair{10.0, 0.0}, std::pair{0.0, 0.0}}) {
        DisplacementSettings settings;
        settings.scaleAmount = amount;
        settings.scaleLength = length;
        EXPECT_FALSE(DisplacementShapefiles::DisplacementScale(DisplacementKind::Inclino, settings)) << amount << length;
    }

    // Written: markers and names without displacement, told once, nothing
    // that is no finite number in the files.
    parts = {Part(InclinoKindName, "B-1", 3, 0, 0), Part(InclinoKindName, "B-2", 3, 0, 0)};
    inclino.Add("B-1", 10, 20, {Step(1, 1)});
    inclino.Add("B-2", 30, 40, {Step(std::nan(""), 1)});
    inclinoSettings.scaleAmount = 0;
    const ShapeExportOutcome outcome =
        ShapefileExport::ExportAll(Path(QStringLiteral("plan.shp")), OnlyRow(InclinoRow), Inputs());
    // Both the path and the segment set lose their displacements, yet the kind is listed once and
    // named once in the message.
    ASSERT_EQ(outcome.kindsWithoutScale, std::vector<DisplacementKind>{DisplacementKind::Inclino});
    EXPECT_EQ(outcome.Message().count(QStringLiteral("孔内傾斜計")), 1);
    for (const char* name : {"plan_INCL.shp", "plan_INCL_SINGLE.shp"}) {
        const std::vector<ReadShape> shapes = ReadSet(Path(QLatin1String(name)));
        ASSERT_EQ(shapes.size(), 2u) << name;
        EXPECT_EQ(shapes[0].x.front(), 10) << name;
        EXPECT_EQ(shapes[0].x.back(), 10) << name;
        // Without a scale the table says "no value" (-9999), not a displacement of 0, so the two
        // cases stay apart for whoever reads the file.
        EXPECT_EQ(shapes[0].angle, -9999) << name;
        EXPECT_EQ(shapes[0].difference, -9999) << name;
    }
    // A dbf table keeps numbers as text, so an infinity or NaN would show as letters. None of the
    // five field names contains "inf" or "nan" in small letters, so they cannot set off the check.
    EXPECT_FALSE(Contents(Path(QStringLiteral("plan_INCL.dbf"))).toLower().contains("inf"));
    EXPECT_FALSE(Contents(Path(QStringLiteral("plan_INCL.dbf"))).toLower().contains("nan"));
    // A kind without instruments has no displacement to leave out, so nothing is told.
    const auto written = inclino.items;
    inclino.items.clear();
    EXPECT_TRUE(ShapefileExport::ExportAll(Path(QStringLiteral("none.shp")), OnlyRow(InclinoRow), Inputs())
                    .kindsWithoutScale.empty());
    inclino.items = written;

    // With a scale, an element that is no number is passed over.
    inclinoSettings.scaleAmount = 1;
    ShapefileExport::ExportAll(Path(QStringLiteral("plan.shp")), OnlyRow(InclinoRow), Inputs());
    const std::vector<ReadShape> shapes = ReadSet(Path(QStringLiteral("plan_INCL.shp")));
    ASSERT_EQ(shapes.size(), 2u);
    // The only step of B-2 is (NaN, 1). The whole step is dropped, its sound east part included,
    // which leaves the start vertex and a net of 0.
    EXPECT_EQ(shapes[1].x.size(), 1u);
    EXPECT_EQ(shapes[1].difference, 0);
}

TEST_F(ShapeExportTest, PathAndSegmentFilesHoldTheSameShownInstruments)
{
    // B-10 comes first and decides for B-1 too (its id holds "B-1"); B-3 is
    // hidden; an empty part is passed over; an instrument without a name never
    // counts.
    parts = {EmptyPart(InclinoKindName, "B-1"), Part(InclinoKindName, "B-10", 3, 0, 0, false),
             Part(InclinoKindName, "B-1", 3, 0, 0, true), Part(InclinoKindName, "B-2", 3, 0, 0),
             Part(InclinoKindName, "B-3", 3, 0, 0, false), Part(InclinoKindName, "", 3, 0, 0)};
    inclino.Add("B-1", 1, 1, {Step(1, 0)});
    // Steps are north then east, so from (5, 6) the path runs to (5, 7), (6, 7) and (6, 4). The
    // net is 2 south and 1 east.
    inclino.Add("B-2", 5, 6, {Step(1, 0), Step(0, 1), Step(-3, 0)});
    inclino.Add("B-3", 1, 1, {Step(1, 0)});
    inclino.Add("", 1, 1, {Step(1, 0)});
    // B-4 has no part at all and so is not drawn, just like a hidden instrument.
    inclino.Add("B-4", 1, 1, {Step(1, 0)});
    // These share the name of the shown B-2, so only their coordinates can keep them out: one
    // unset coordinate is enough, as are two.
    inclino.Add("B-2", 10, Geo::UnsetCoordinate, {});
    inclino.Add("B-2", Geo::UnsetCoordinate, Geo::UnsetCoordinate, {});
    ShapefileExport::ExportAll(Path(QStringLiteral("plan.shp")), OnlyRow(InclinoRow), Inputs());

    int type = 0;
    const std::vector<ReadShape> path = ReadSet(Path(QStringLiteral("plan_INCL.shp")), &type);
    EXPECT_EQ(type, SHPT_ARC);
    const std::vector<ReadShape> segment = ReadSet(Path(QStringLiteral("plan_INCL_SINGLE.shp")));
    ASSERT_EQ(path.size(), 1u);
    ASSERT_EQ(segment.size(), 1u);
    EXPECT_EQ(path[0].name, "B-2");
    EXPECT_EQ(path[0].x, (std::vector<double>{5, 5, 6, 6}));
    EXPECT_EQ(path[0].y, (std::vector<double>{6, 7, 7, 4}));
    EXPECT_EQ(segment[0].name, "B-2");
    // The segment keeps the first and last vertex of the path and drops those between.
    EXPECT_EQ(segment[0].x, (std::vector<double>{5, 6}));
    EXPECT_EQ(segment[0].y, (std::vector<double>{6, 4}));
    // The table holds three decimals, so the root of 5 comes back as 2.236. Both sets round the
    // same value, which lets the next checks ask for equality.
    EXPECT_NEAR(segment[0].difference, std::sqrt(5.0), 1e-3);
    EXPECT_EQ(path[0].difference, segment[0].difference);
    EXPECT_EQ(path[0].angle, segment[0].angle);
    // The instruments are placed by plan coordinates: no projection file.
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("plan_INCL.prj"))));

    // An empty series: one vertex in the path, two equal ones in the segment.
    inclino.items.clear();
    inclino.Add("B-2", 5, 6, {});
    ShapefileExport::ExportAll(Path(QStringLiteral("plan.shp")), OnlyRow(InclinoRow), Inputs());
    EXPECT_EQ(ReadSet(Path(QStringLiteral("plan_INCL.shp")))[0].x, (std::vector<double>{5}));
    const ReadShape empty = ReadSet(Path(QStringLiteral("plan_INCL_SINGLE.shp")))[0];
    // The start is doubled so that the segment has two vertices even without a step; its net
    // displacement is then a true 0, not the -9999 of a missing scale.
    EXPECT_EQ(empty.x, (std::vector<double>{5, 5}));
    EXPECT_EQ(empty.difference, 0);
    EXPECT_EQ(empty.angle, 0);
}

TEST_F(ShapeExportTest, ExtensometersMoveEastFirstAndKeepTheirDirectionAsAngle)
{
    parts = {Part(ExpandKindName, "E-1", 3, 0, 0)};
    // With east first, the steps lead from (0, 0) to (1, 0) and then to (1, 2).
    expand.Add("E-1", 0, 0, {Step(1, 0), Step(0, 2)});
    const std::vector<DisplacementShape> plain = Shapes(DisplacementKind::Expand, expand);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].x, (std::vector<double>{0, 1, 1}));
    EXPECT_EQ(plain[0].y, (std::vector<double>{0, 0, 2}));
    EXPECT_EQ(plain[0].difference, 2); // along north only
    EXPECT_EQ(plain[0].angle, 0);

    expand.items.clear();
    expand.Add("E-1", 0, 0, {Step(1, 0)}, 90);
    const std::vector<DisplacementShape> turned = Shapes(DisplacementKind::Expand, expand);
    // A tolerance is needed because the cosine of 90 degrees does not come out as exactly zero in
    // floating point.
    EXPECT_NEAR(turned[0].x.back(), 0, 1e-12);
    EXPECT_NEAR(turned[0].y.back(), -1, 1e-12);
    // The recorded angle is the instrument's own 90; the azimuth of the southward path would be
    // 180.
    EXPECT_EQ(turned[0].angle, 90);

    // By longitude and latitude: placed in the zone, its table east first.
    location = ShapeLocation::LongitudeLatitude;
    expand.items.clear();
    expand.Add("E-1", 139.7454, 35.6586, {});
    const std::vector<DisplacementShape> placed = Shapes(DisplacementKind::Expand, expand);
    EXPECT_NEAR(placed[0].x[0], -7961.6295, 1e-3);
    EXPECT_NEAR(placed[0].positionX, -7961.6295, 1e-3);
    EXPECT_NEAR(placed[0].positionY, -37872.9744, 1e-3);
    // The part takes on the inclinometer kind because visibility is looked up by kind. The same
    // instrument is then written as the other kind, and its PositionX holds the north value where
    // the extensometer's held the east one.
    parts = {Part(InclinoKindName, "E-1", 3, 0, 0)};
    const std::vector<DisplacementShape> inclinometer = Shapes(DisplacementKind::Inclino, expand);
    EXPECT_NEAR(inclinometer[0].positionX, -37872.9744, 1e-3);
}

// Zones run from 1 to 19, so 0 and 20 are the nearest values outside on either side. Points with
// plane values need no zone and stay.
TEST_F(ShapeExportTest, AZoneOutsideTheSystemLeavesOutWhatLongitudeAndLatitudePlace)
{
    const std::string rain = Narrow("降水量");
    parts = {Part(rain, "R-1", 1, 139.7, 35.6), Part(rain, "R-2", 3, 1, 2), Part(GpsKindName, "G-1", 1, 139.7, 35.6)};
    location = ShapeLocation::LongitudeLatitude;
    gps.Add("G-1", 139.7, 35.6, {Step(1, 1)});
    ShapeExportFlags flags = OnlyRow(RainRow);
    flags[GpsRow - 1] = true;
    for (int zone : {0, 20}) {
        const ShapeExportOutcome outcome = ShapefileExport::ExportAll(Path(QStringLiteral("plan.shp")), flags, Inputs(zone));
        // One rain set and two GPS sets: the files are written even though the GPS ones end up
        // without shapes.
        EXPECT_EQ(outcome.written.size(), 3) << zone;
        const std::vector<ReadShape> points = ReadSet(Path(QStringLiteral("plan_RAIN.shp")));
        ASSERT_EQ(points.size(), 1u) << zone;
        EXPECT_EQ(points[0].name, "R-2");
        EXPECT_TRUE(ReadSet(Path(QStringLiteral("plan_GPS.shp"))).empty()) << zone;
        // The code 6668 + zone is not in the table: a projection file of a line end.
        EXPECT_EQ(Contents(Path(QStringLiteral("plan_RAIN.prj"))), QByteArray("\r\n")) << zone;
        EXPECT_TRUE(ShapefileExport::ZoneNotice(zone).contains(QString::number(zone)));
    }
}

TEST_F(ShapeExportTest, OtherKindsWalkTheirRunOfPartsAndCutNamesAtACharacter)
{
    const std::string snow = Narrow("積雪量");
    const std::string rain = Narrow("降水量");
    const std::string long15 = Narrow("あいうえおかきくけこさしすせそ"); // 30 bytes
    // Only an unbroken run of snow parts is read. Empty parts, which have no kind name, do not end
    // it, but the rain part does, so S-7 behind it is not reached. Within the run, hidden S-0 and
    // S-2, S-5 with refer type 0 and S-6 with an unset coordinate are left out.
    parts = {Part(snow, "S-0", 3, 0, 0, false), EmptyPart(snow, "S-E"),  Part(snow, "S-1", 3, 1, 1),
             EmptyPart(snow, "S-F"),            Part(snow, "S-2", 3, 2, 2, false), Part(snow, "A" + long15, 3, 3, 3),
             Part(snow, long15 + "B", 3, 4, 4), Part(snow, "S-5", 0, 5, 5), Part(snow, "S-6", 3, Geo::UnsetCoordinate, 6),
             Part(rain, "R-1", 3, 7, 7),        Part(snow, "S-7", 3, 8, 8)};
    // Row 13 is snow, the row after rain.
    ShapefileExport::ExportAll(Path(QStringLiteral("plan.shp")), OnlyRow(13), Inputs());
    int type = 0;
    const std::vector<ReadShape> points = ReadSet(Path(QStringLiteral("plan_SNOW.shp")), &type);
    EXPECT_EQ(type, SHPT_POINT);
    std::vector<std::string> names;
    for (const ReadShape& point : points)
        names.push_back(point.name);
    // "A" and 14 whole characters fit 30 bytes; 15 characters fill them.
    EXPECT_EQ(names, (std::vector<std::string>{"S-1", "A" + long15.substr(0, 28), long15}));
    // The name is 31 bytes and the cut falls between characters, so just the B goes. With "A" in
    // front, a cut at 30 bytes would split the last character, and 29 bytes remain.
    EXPECT_EQ(ShapefileTable::CutName(long15 + "B"), long15);
}

TEST_F(ShapeExportTest, AFolderThatCannotBeWrittenLeavesTheOldSetsAndSaysSo)
{
    const std::string rain = Narrow("降水量");
    parts = {Part(rain, "R-1", 3, 1, 2)};
    const QString folder = Path(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString chosen = QDir(folder).filePath(QStringLiteral("plan.shp"));
    // Files of an earlier export, with contents that can be recognised: any partial overwrite
    // would change "old".
    for (const char* extension : {"shp", "shx", "dbf"}) {
        QFile old(QDir(folder).filePath(QStringLiteral("plan_RAIN.") + QLatin1String(extension)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    ShapeExportFlags flags = OnlyRow(RainRow);
    flags[InclinoRow - 1] = true;
    // The folder can still be entered and read, but no file can be created, renamed or removed in
    // it.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser));
    // The super-user writes anywhere: it writes as nobody for the while.
    const bool superUser = ::geteuid() == 0;
    if (superUser)
        ASSERT_EQ(::seteuid(65534), 0);
    const ShapeExportOutcome outcome = ShapefileExport::ExportAll(chosen, flags, Inputs());
    // The user comes back before the permissions do, since only the owner or the super-user may
    // change them. Both are needed for the reads and the second export below.
    if (superUser)
        ASSERT_EQ(::seteuid(0), 0);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_TRUE(outcome.written.isEmpty());
    // Two inclinometer sets and one rain set: a failed set does not stop the ones after it from
    // being tried.
    EXPECT_EQ(outcome.failed.size(), 3);
    for (const char* extension : {"shp", "shx", "dbf"})
        EXPECT_EQ(Contents(QDir(folder).filePath(QStringLiteral("plan_RAIN.") + QLatin1String(extension))), "old");
    EXPECT_TRUE(outcome.Message().contains(QStringLiteral("書き込み先のファイルが使用中、または書き込み禁止状態のため")));
    EXPECT_TRUE(outcome.Message().contains(QStringLiteral("・plan_RAIN.shp")));
    EXPECT_FALSE(outcome.Message().contains(QStringLiteral("出力しました。")));

    // A name taken by a folder: that set fails whole, the next is written.
    ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(QStringLiteral("plan_INCL.dbf"))));
    const ShapeExportOutcome second = ShapefileExport::ExportAll(chosen, flags, Inputs());
    // Only the path set collides with the folder plan_INCL.dbf. Its .shp must not stay behind
    // alone, and _INCL_SINGLE is not drawn into the failure.
    EXPECT_EQ(second.failed, QStringList{QDir(folder).filePath(QStringLiteral("plan_INCL.shp"))});
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("plan_INCL.shp"))));
    EXPECT_EQ(ReadSet(QDir(folder).filePath(QStringLiteral("plan_RAIN.shp"))).size(), 1u);
}

TEST_F(ShapeExportTest, ANameTooLongForTheFilesIsRefusedBeforeAnythingIsWritten)
{
    // 122 full-width characters are 244 bytes; "_EXPAND_SINGLE.shp" passes 258.
    const QString stem = QString(122, QChar(u'あ'));
    const QString folder = QStringLiteral("/x");
    ShapeExportFlags all;
    all.fill(true);
    // The folder /x need not exist, because the lengths are checked before the disk is touched.
    const ShapeExportOutcome outcome = ShapefileExport::ExportAll(folder + u'/' + stem + QStringLiteral(".shp"), all, Inputs());
    EXPECT_TRUE(outcome.written.isEmpty());
    EXPECT_TRUE(outcome.failed.isEmpty());
    EXPECT_TRUE(outcome.namesTooLong.contains(folder + u'/' + stem + QStringLiteral("_EXPAND_SINGLE.shp")));
    // The suffix and ending decide: 244 + 18 = 262 bytes for the extensometer segment, but 244 + 8
    // = 252 for _GPS.shp. One name over the limit is enough to hold back the whole export, short
    // names included.
    EXPECT_FALSE(outcome.namesTooLong.contains(folder + u'/' + stem + QStringLiteral("_GPS.shp")));
    EXPECT_TRUE(outcome.Message().contains(QStringLiteral("長すぎる")));
}

TEST_F(ShapeExportTest, TheDialogTicksEveryRowAndExportsTheTickedKinds)
{
    CShapeExportDlg::LastFolder() = dir.path();
    QString startedIn;
    QString answer;
    // Stands in for the file dialog. It captures answer by reference, so the empty string plays a
    // cancelled dialog now and a later assignment changes the reply without a new handler.
    CShapeExportDlg::AskFileName = [&](QWidget*, const QString& folder) {
        startedIn = folder;
        return answer;
    };
    const std::string rain = Narrow("降水量");
    parts = {Part(rain, "R-1", 3, 1, 2)};
    CShapeExportDlg dialog;
    dialog.parts = &parts;
    // Zone 0 is outside the system, so opening the dialog must raise the zone notice as the first
    // box.
    dialog.zone = 0;
    dialog.OnInitDialog();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("系番号 0")));
    SpreadGrid& grid = *dialog.GridControl();
    EXPECT_EQ(grid.MaxRows(), 15);
    QString text;
    for (auto [col, expected] : {std::pair{1, "出力"}, std::pair{2, "項目"}, std::pair{3, "レイヤ名"}}) {
        // Row 0 of the grid is the header, and the data rows start at 1.
        grid.GetText(col, 0, text);
        EXPECT_EQ(text, QString::fromUtf8(expected));
    }
    grid.GetText(3, 6, text);
    EXPECT_EQ(text, QStringLiteral("EXPAND、EXPAND_SINGLE"));
    // The ticks live in the grid until this call copies them into the flags.
    dialog.ReadExportFlags();
    for (bool flag : dialog.ExportFlags())
        EXPECT_TRUE(flag);

    static_cast<QPushButton*>(dialog.ControlOf(CShapeExportDlg::AllOff))->click();
    // A tick is the text "1" in column 1, so rain is now the only kind left on.
    grid.SetText(1, RainRow, QStringLiteral("1"));
    // Cancelling the file dialog keeps the dialog and its ticks.
    static_cast<QPushButton*>(dialog.ControlOf(CShapeExportDlg::Ok))->click();
    // 0 is the result a QDialog starts with; accepting would have made it 1.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(startedIn, dir.path());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);

    const QString sub = Path(QStringLiteral("sub"));
    QDir().mkpath(sub);
    answer = QDir(sub).filePath(QStringLiteral("plan.shp"));
    static_cast<QPushButton*>(dialog.ControlOf(CShapeExportDlg::Ok))->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.Outcome().written, QStringList{QDir(sub).filePath(QStringLiteral("plan_RAIN.shp"))});
    // The zone notice and the final report make two, so cancelling raised no box of its own.
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.back(), QStringLiteral("シェープファイルを出力しました。\n・plan_RAIN.shp"));
    // The folder of the chosen file is remembered, replacing the one the dialog started in.
    EXPECT_EQ(CShapeExportDlg::LastFolder(), sub);

    dialog.resize(dialog.sizeHint());
    const QImage picture = dialog.grab().toImage();
    EXPECT_FALSE(picture.isNull());
    // The picture is saved only when the environment variable names a file, for looking at the
    // layout by eye; the test itself asks only that rendering gives an image.
    if (const QByteArray out = qgetenv("SHAPE_DIALOG_PNG"); !out.isEmpty())
        picture.save(QString::fromLocal8Bit(out));
}
