/*
 * Checks that the displacements the map viewer loads from instrument data files match the main
 * program's calculations or values worked out by hand. Most tests put a gauge record in a global
 * table, write it to a temporary folder with WriteDataFile, and read it back through
 * PerDateData::Load or CPerDateSet. The order matters: the writers and the calculations read the
 * tables, so a table must be filled before either runs, and several tests empty it before loading
 * so that the result can only come from the file. Later tests pass loaded data on to the dialog
 * state and to the overlay, whose strokes are counted on a RecordingSurface.
 */
#include "mapviewer/engine/CPerDateKindData.h"
#include "mapviewer/engine/PerDateDialogData.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/timechart/TimeChartSeries.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "mapviewer/request/InstrumentKindNames.h"
#include "platform/RecordingSurface.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <limits>
#include <span>

namespace {

// Every layout the readers know: field-by-field surveys with 16-bit counts,
// then 32-bit counts, the correction settings, whole-record surveys.
const QStringList DepthVersions = {"1.12.000", "2.02.901", "3.00.000", "4.00.007", "5.02.000", "6.00.001", "7.03.000"};
// The layouts for the kinds whose record is one series of dated points: extensometers, tiltmeters
// and GPS stations. DepthVersions serves the two kinds whose surveys hold a row for each depth.
const QStringList SeriesVersions = {"2.02.901", "2.30.000", "2.30.001", "5.02.000", "5.90.000", "7.03.000"};

// Dates are day numbers with the time of day as the fraction, so FirstDay + 30.5 is half a day
// after day 30. Every record built here has its readings ten days apart from this day on.
constexpr double FirstDay = 45000.0;
const std::vector<double> Depths = {0.5, 1.0, 1.5, 2.0};

// Readings with three decimals, so that the older layouts' rounding keeps them.
double Reading(int survey, int row, int column)
{
    // The remainder is taken in integers and only then divided by 8.0, so each reading is a
    // multiple of 0.125 from 0 to 12 and exact in a double. Survey 2, row 1, column 3 gives 28 +
    // 13 + 87 + 10 + 54 = 192, the remainder 95, and so 11.875. The products with the survey
    // number make the rows and columns change differently from survey to survey.
    return (7 * survey * survey + 13 * row + 29 * column + 5 * survey * row + 3 * survey * column * column) % 97 / 8.0;
}

// Fills one survey of either depth kind. The two survey types name their four reading arrays
// differently, so the caller passes them as pointers to members; the date, row count and depth
// fields have the same names in both. The array order fixes the column given to Reading, 0 to 3.
template <class Survey>
void FillRows(Survey& survey, std::vector<double> Survey::*a0, std::vector<double> Survey::*a180,
              std::vector<double> Survey::*b0, std::vector<double> Survey::*b180, int s)
{
    // Survey s is dated 10 * s days after FirstDay, so survey 3 falls on 45030. The tests turn
    // dates into survey indices by this spacing.
    survey.SurveyDate = FirstDay + 10 * s;
    // Counts the real rows only: it stays 4 although each array ends up with 5 entries.
    survey.RowCount = int16_t(Depths.size());
    survey.Depth = Depths;
    // The four arrays must have their full size before the loop below writes to them by index.
    for (auto member : {a0, a180, b0, b180})
        (survey.*member).resize(Depths.size());
    for (size_t r = 0; r < Depths.size(); ++r) {
        (survey.*a0)[r] = Reading(s, int(r), 0);
        (survey.*a180)[r] = Reading(s, int(r), 1);
        (survey.*b0)[r] = Reading(s, int(r), 2);
        (survey.*b180)[r] = Reading(s, int(r), 3);
    }
    // Each array, the depths included, gets one closing entry beyond RowCount, set to
    // MissingValue. It has to be added to all five so that they keep the same length.
    for (auto member : {&Survey::Depth, a0, a180, b0, b180})
        (survey.*member).push_back(MissingValue);
}

// Builds a loaded borehole record with the given number of surveys, ready to be put in
// InclinoRecords and written. The same count always gives the same record, so a test can rebuild
// it later to work out expected values.
InclinoGaugeRecord Inclinometer(int surveys)
{
    InclinoGaugeRecord record;
    record.Header.Name = QStringLiteral("孔1");
    // A text that can be found again in the written bytes: the bad-file test locates the survey
    // count by its distance from this mark.
    record.Memo = QStringLiteral("MEMOMARK");
    record.Loaded = true;
    for (int s = 0; s < surveys; ++s) {
        InclinoSurvey survey;
        FillRows(survey, &InclinoSurvey::X0, &InclinoSurvey::X180, &InclinoSurvey::Y0, &InclinoSurvey::Y180, s);
        // Not 1, so that a reader which loses the coefficient gives other displacements than the
        // calculation does.
        survey.Coefficient = 0.5;
        record.Surveys.push_back(survey);
    }
    // The count is a field of its own beside the vector and must agree with it.
    record.SurveyCount = surveys;
    return record;
}

// The pipe strain counterpart of Inclinometer, with the same dates, depths and readings in the
// other survey type's arrays and a coefficient of 2.
DistGaugeRecord PipeStrainGauge(int surveys)
{
    DistGaugeRecord record;
    record.Header.Name = QStringLiteral("歪1");
    record.Loaded = true;
    record.GaugeLayout = 1;
    for (int s = 0; s < surveys; ++s) {
        DistSurvey survey;
        FillRows(survey, &DistSurvey::XN, &DistSurvey::XR, &DistSurvey::YN, &DistSurvey::YR, s);
        survey.Coefficient = 2.0;
        record.Surveys.push_back(survey);
    }
    record.SurveyCount = surveys;
    return record;
}

// Builds an extensometer record with one reading every ten days. A valueMode of 1 marks the values
// as cumulative readings, 0 as changes that have to be summed.
ExpandGaugeRecord Extensometer(int16_t valueMode, const std::vector<double>& values)
{
    ExpandGaugeRecord record;
    record.Header.Name = QStringLiteral("伸1");
    record.Header.ValueMode = valueMode;
    record.LoadedFlg = true;
    for (size_t i = 0; i < values.size(); ++i)
        record.Points.push_back({FirstDay + 10.0 * double(i), values[i], QString()});
    record.PointCount = int32_t(values.size());
    // A blank closing point follows the readings and is not in PointCount, so code that walks the
    // points must stop at the count and not at the vector's size.
    record.Points.push_back({});
    return record;
}

// Writes record 0 of a kind's table with the main program's own writer.
template <class Write>
QString WriteDataFile(const QString& folder, const QString& name, int kind, const QString& version, Write write)
{
    // The file is the header, with the version and the kind's signature, followed directly by the
    // record. The same version goes to both, because the record's layout depends on it.
    BinaryWriter writer;
    FileModule::WriteFileHeader(writer, version, KindDataSignature(kind));
    // EXPECT and not ASSERT, here and below: a fatal assertion returns without a value, which a
    // function returning a QString cannot do.
    EXPECT_TRUE(write(writer, version)) << version.toStdString();
    const QString path = folder + QLatin1Char('/') + name;
    // The file is closed, and its buffer written out, when this object goes out of scope on
    // return, so the caller may read the path at once. An existing file of that name is
    // overwritten, which the loops over the versions rely on.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(writer.Data());
    return path;
}

// A case entry for a data file. The direction angle and the coordinate are fixed values that the
// tests look for again; a depth matters only to the kinds that have depths.
CEngineInstrument Instrument(const QString& name, const QString& path, double depth = 0.0)
{
    CEngineInstrument instrument;
    instrument.name = name;
    instrument.dataPath = path;
    instrument.depth = depth;
    instrument.directionAngle = 30.0;
    instrument.coordinate.lonX = 139.0;
    instrument.coordinate.latY = 35.0;
    return instrument;
}

// A request of one part of the kind holding one visible point of that name.
PartsTable OnePointParts(const std::string& kindName, const std::string& pointName)
{
    // The names are byte strings in the code page, the form in which loaded data holds its
    // instrument names, so callers pass "\x8d\x45\x31" and not the UTF-8 text.
    PartsTable parts(1);
    parts[0].SetName(kindName);
    parts[0].SetId(kindName + pointName);
    PointRecord point;
    point.SetName(pointName);
    point.SetVisible(true);
    parts[0].GetPoints() = {point};
    return parts;
}

// A displacement since the base date. Both parts start as missing and not as zero, so a
// calculation that fills in nothing is not mistaken for an instrument that did not move.
struct Expected {
    double north = MissingValue;
    double east = MissingValue;
};

// The item's active value, last step and steps against the main program's values per date.
void ExpectItem(const PerDateItem& item, const std::vector<Expected>& fromBase, const std::vector<double>& dates,
                size_t active, bool eastFirst, const std::string& where)
{
    // Names the version or mode in every failure below, since the helper runs once for each turn
    // of the callers' loops.
    SCOPED_TRACE(where);
    // A fixture that moves in both directions and on every step, so that a
    // value taken from the wrong date, depth or axis shows.
    for (size_t k = 1; k < fromBase.size(); ++k)
        EXPECT_NE(fromBase[k].north, fromBase[k - 1].north) << k;
    // An instrument that measures along one line has an east part of 0 on every date, so this
    // check of the fixture applies only to the kinds with two axes.
    if (!eastFirst) {
        EXPECT_NE(fromBase[active].east, 0.0);
    }
    // The ASSERTs end only this helper, not the test that called it. This one comes first because
    // the active values mean nothing without the flag.
    ASSERT_TRUE(item.hasActive);
    EXPECT_NEAR(item.activeNorth, fromBase[active].north, 1e-9);
    EXPECT_NEAR(item.activeEast, fromBase[active].east, 1e-9);
    // The last step runs from the date before the active one, so active must be at least 1. For
    // the north changes 0, 3, -1 with active 2 the step is -4.
    ASSERT_TRUE(item.hasDelta);
    EXPECT_NEAR(item.deltaNorth, fromBase[active].north - fromBase[active - 1].north, 1e-9);
    EXPECT_NEAR(item.deltaEast, fromBase[active].east - fromBase[active - 1].east, 1e-9);
    // The trajectory has an entry for each date from the base on, the base itself and the dates
    // after the active one included. Stopping at the active date is left to the drawing.
    ASSERT_EQ(item.trajectory.size(), fromBase.size());
    double north = 0.0;
    double east = 0.0;
    // The trajectory holds steps and fromBase holds totals, so the steps are added up before
    // comparing. Changes of 0, 3, -1, 8 correspond to steps of 0, 3, -4, 9.
    for (size_t k = 0; k < fromBase.size(); ++k) {
        const TrajectoryPoint& p = item.trajectory[k];
        // In extensometer items the pair holds the eastward value first, in the others the
        // northward one. Reading the wrong half would swap the axes.
        north += eastFirst ? p.second : p.first;
        east += eastFirst ? p.first : p.second;
        EXPECT_NEAR(north, fromBase[k].north, 1e-9) << k;
        EXPECT_NEAR(east, fromBase[k].east, 1e-9) << k;
        EXPECT_EQ(p.time, PerDateData::TimeOfDate(dates[k])) << k;
    }
}

// Gives each test its own temporary folder, which is deleted with the fixture object, and leaves
// the gauge tables empty for the next one.
class PerDateDataTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The tables are global and outlive the test. Emptying them here also covers a test that
        // an ASSERT ended early, before its own clear.
        InclinoModule::InclinoRecords.clear();
        DistModule::DistGauges.clear();
        ExpandGauges.clear();
        TiltGauges.clear();
        GpsGauges.clear();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PerDateDataTest, InclinometersInEveryVersionGiveTheMainProgramsCumulativeDisplacementAtTheDepth)
{
    for (const QString& version : DepthVersions) {
        InclinoModule::InclinoRecords = {Inclinometer(5)};
        // Base survey 1, active survey 3, at 1.0 m: the cumulative sums rows 1.0 to 2.0.
        std::vector<Expected> fromBase;
        std::vector<double> dates;
        // Starts at survey 1, the base, because surveys before the base have no entry in the
        // trajectory. Index k of fromBase is therefore survey k + 1.
        for (int32_t s = 1; s < 5; ++s) {
            Expected e;
            CalcDataLibrary::CalcInclinoCumulativeAtDepth(0, s, 1, 1.0, e.north, e.east, -1, 0);
            fromBase.push_back(e);
            dates.push_back(InclinoModule::InclinoRecords[0].Surveys[size_t(s)].SurveyDate);
        }
        const QString path = WriteDataFile(dir.path(), "孔1.icl", KindInclino, version, [](BinaryWriter& w, const QString& v) {
            return InclinoModule::WriteInclinoRecord(w, 0, v);
        });
        // Emptied before loading, so that the displacements must come from the file and the check
        // further down can tell whether the load left a record behind.
        InclinoModule::InclinoRecords.clear();

        PerDateDates between;
        between.baseDate = FirstDay + 10;
        between.activeDate = FirstDay + 30 + 0.5; // between surveys 3 and 4
        QStringList refusals;
        const auto data = PerDateData::Load(EngineKind::Inclino, {Instrument("孔1", path, 1.0)}, between, refusals);
        ASSERT_TRUE(data);
        EXPECT_TRUE(refusals.isEmpty()) << refusals.join('\n').toStdString();
        ASSERT_EQ(data->ActiveCount(), 1);
        // Active index 2 is survey 3: an active date between two surveys takes the latest one not
        // after it, here day 30 for day 30.5.
        ExpectItem(data->Items()[0], fromBase, dates, 2, false, version.toStdString());
        EXPECT_EQ(data->Instrument(0).name, "\x8d\x45\x31"); // 孔1 in the code page
        EXPECT_EQ(data->Instrument(0).angle, 30.0);
        // The date asked for is kept as it is and not moved to the survey that was used.
        EXPECT_EQ(data->ActiveDate(), PerDateData::TimeOfDate(FirstDay + 30.5));
        // Nothing stays in the scratch table, and the data file is the only file.
        EXPECT_TRUE(InclinoModule::InclinoRecords.empty());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"孔1.icl"});
    }
}

// Runs without a base date, so the first survey is the base and fromBase has the same indices as
// the surveys. The active day 20 is then index 2.
TEST_F(PerDateDataTest, PipeStrainGaugesInEveryVersionGiveTheMainProgramsStrainChangeAtTheDepth)
{
    for (const QString& version : DepthVersions) {
        DistModule::DistGauges = {PipeStrainGauge(4)};
        std::vector<Expected> fromBase;
        std::vector<double> dates;
        for (int32_t s = 0; s < 4; ++s) {
            Expected e;
            // The calculation must run while the gauge is still in the table: it takes the gauge
            // by its index there, not as an argument.
            CalcDataLibrary::CalcDistIntervalAtDepth(0, s, 0, 1.5, e.north, e.east, -1, 0);
            fromBase.push_back(e);
            dates.push_back(DistModule::DistGauges[0].Surveys[size_t(s)].SurveyDate);
        }
        const QString path = WriteDataFile(dir.path(), "歪1.dst", KindDist, version, [](BinaryWriter& w, const QString& v) {
            return DistModule::WriteDistRecord(w, 0, v);
        });
        DistModule::DistGauges.clear();

        PerDateDates fromFirst;
        fromFirst.activeDate = FirstDay + 20;
        QStringList refusals;
        const auto data = PerDateData::Load(EngineKind::Dist, {Instrument("歪1", path, 1.5)}, fromFirst, refusals);
        ASSERT_TRUE(data);
        EXPECT_TRUE(refusals.isEmpty()) << refusals.join('\n').toStdString();
        ASSERT_EQ(data->ActiveCount(), 1);
        ExpectItem(data->Items()[0], fromBase, dates, 2, false, version.toStdString());
    }
}

// Compares three results: the loaded item, the time chart's own points and values worked out by
// hand. The last guards against a fault shared by the first two.
TEST_F(PerDateDataTest, ExtensometersInEveryVersionGiveTheTimeChartsChangeSinceTheBase)
{
    struct Case {
        int16_t valueMode;
        std::vector<double> values;
        // By hand: the change since day 10 at days 10, 20, 30, 40.
        std::vector<double> byHand;
    };
    // In mode 1 the base reading 12 is subtracted: 15 - 12 = 3, 11 - 12 = -1, 20 - 12 = 8. In mode
    // 0 the changes are first summed to 1, 3, 6, 2, 2.5 and the 3 of day 10 is subtracted, which
    // gives 0, 3, -1, -0.5.
    const std::vector<Case> cases = {
        {1, {10.0, 12.0, 15.0, 11.0, 20.0}, {0.0, 3.0, -1.0, 8.0}},  // cumulative readings
        {0, {1.0, 2.0, 3.0, -4.0, 0.5}, {0.0, 3.0, -1.0, -0.5}},     // readings of changes, summed
    };
    for (const Case& c : cases) {
        for (const QString& version : SeriesVersions) {
            const std::string where = version.toStdString() + " mode " + std::to_string(c.valueMode);
            ExpandGauges = {Extensometer(c.valueMode, c.values)};
            const ExpandGaugeRecord& record = ExpandGauges[0];
            // The span covers the five readings and leaves out the blank closing point, which
            // would otherwise count as a reading.
            const TimeChartReadings readings(std::span<const ObservationPoint>(record.Points.data(), 5),
                                             &ObservationPoint::date, &ObservationPoint::value);
            const double base = FirstDay + 10;
            const TimeChartRefPoint ref = TimeChartSeries::GetRefPoint(readings, c.valueMode != 0, base, true, true);
            const auto drawn = TimeChartSeries::DrawnPoints(readings, c.valueMode != 0, ref.base, base);
            std::vector<Expected> fromBase;
            std::vector<double> dates;
            // Skips the reading of day 0, which lies before the base. What remains are days 10 to
            // 40, in step with byHand, so the active day 30 is index 2.
            for (size_t i = 1; i < drawn.size(); ++i) {
                fromBase.push_back({drawn[i].value, 0.0});
                dates.push_back(drawn[i].date);
                EXPECT_DOUBLE_EQ(drawn[i].value, c.byHand[i - 1]) << where;
            }
            const QString path = WriteDataFile(dir.path(), "伸1.exp", KindExpand, version, [](BinaryWriter& w, const QString& v) {
                return ExpandModule::WriteExpandRecord(w, 0, v);
            });
            ExpandGauges.clear();

            PerDateDates between;
            between.baseDate = base;
            between.activeDate = FirstDay + 30;
            QStringList refusals;
            const auto data = PerDateData::Load(EngineKind::Expand, {Instrument("伸1", path)}, between, refusals);
            ASSERT_TRUE(data);
            EXPECT_TRUE(refusals.isEmpty()) << refusals.join('\n').toStdString();
            ASSERT_EQ(data->ActiveCount(), 1);
            // Along the extensometer: northward, the direction angle turns it;
            // its trajectory points hold the eastward value first.
            ExpectItem(data->Items()[0], fromBase, dates, 2, true, where);
        }
    }
}

// Covers both value modes with readings chosen to give the same result, so one list by hand holds
// for either way of storing them.
TEST_F(PerDateDataTest, TiltmetersInEveryVersionGiveTheChangeOfBothTiltsInSecondsWithTheCoefficient)
{
    struct Case {
        int16_t valueMode;
        std::vector<std::pair<double, double>> readings;
        // By hand, N-S and E-W since day 10 at days 10, 20, 30, with the coefficient 0.5.
        std::vector<std::pair<double, double>> byHand;
    };
    // At day 20 mode 1 gives (10 - 6, -2 - 2) = (4, -4), and halved by the coefficient (2, -2).
    // Mode 0 stores that change itself as (4, -4). At day 30 the total since day 10 is (-2, 6) in
    // both, so (-1, 3).
    const std::vector<Case> cases = {
        {1, {{5, 1}, {6, 2}, {10, -2}, {4, 8}}, {{0, 0}, {2, -2}, {-1, 3}}},
        {0, {{5, 1}, {6, 2}, {4, -4}, {-6, 10}}, {{0, 0}, {2, -2}, {-1, 3}}},
    };
    for (const Case& c : cases) {
        for (const QString& version : SeriesVersions) {
            const std::string where = version.toStdString() + " mode " + std::to_string(c.valueMode);
            TiltGaugeRecord record;
            record.Header.Name = QStringLiteral("傾1");
            record.Header.ValueMode = c.valueMode;
            record.Coef = 0.5;
            record.LoadedFlg = true;
            for (size_t i = 0; i < c.readings.size(); ++i)
                record.Points.push_back({FirstDay + 10.0 * double(i), c.readings[i].first, c.readings[i].second, {}});
            // Set before the blank point is added, from the readings alone.
            record.PointCount = int32_t(c.readings.size());
            record.Points.push_back({});
            TiltGauges = {record};
            const QString path = WriteDataFile(dir.path(), "傾1.tlt", KindTilt, version, [](BinaryWriter& w, const QString& v) {
                return TiltModule::WriteTiltRecord(w, 0, v);
            });
            TiltGauges.clear();

            PerDateDates between;
            between.baseDate = FirstDay + 10;
            between.activeDate = FirstDay + 20;
            QStringList refusals;
            const auto data = PerDateData::Load(EngineKind::Tilt, {Instrument("傾1", path)}, between, refusals);
            ASSERT_TRUE(data);
            EXPECT_TRUE(refusals.isEmpty()) << refusals.join('\n').toStdString();
            ASSERT_EQ(data->ActiveCount(), 1);
            std::vector<Expected> fromBase;
            std::vector<double> dates;
            // byHand starts at the base on day 10, so entry k is dated 10 * (k + 1) days after
            // FirstDay. The active day 20 is index 1, and day 30 must still be in the trajectory.
            for (size_t k = 0; k < c.byHand.size(); ++k) {
                fromBase.push_back({c.byHand[k].first, c.byHand[k].second});
                dates.push_back(FirstDay + 10.0 * double(k + 1));
            }
            ExpectItem(data->Items()[0], fromBase, dates, 1, false, where);
        }
    }
}

TEST_F(PerDateDataTest, GpsStationsMoveInMetresFromTheirPositionAtTheBaseDate)
{
    // X is the northward and Y the eastward coordinate. The reading of day 20 lacks only its X,
    // which is enough to make the whole position unusable.
    GpsGaugeRecord record;
    record.Header.Name = QStringLiteral("G1");
    record.Coef = 1000.0; // the charts' unit, not the map's
    record.LoadedFlg = true;
    record.Points = {{FirstDay, -100.0, 200.0, 10.0, {}},
                     {FirstDay + 10, -99.5, 200.25, 10.0, {}},
                     {FirstDay + 20, MissingValue, 201.0, 10.0, {}},
                     {FirstDay + 30, -98.0, 199.0, 9.0, {}},
                     {}};
    record.PointCount = 4;
    for (const QString& version : SeriesVersions) {
        SCOPED_TRACE(version.toStdString());
        // Filled again from the local record on each turn, because the table is emptied before
        // every load.
        GpsGauges = {record};
        // The main program's positions at the base (the first reading) and at the active date.
        double x0 = 0.0, y0 = 0.0, z0 = 0.0, xa = 0.0, ya = 0.0, za = 0.0;
        // Without a date this gives the first reading, the same base that Load takes when baseDate
        // is not set.
        ASSERT_TRUE(GpsModule::GetGpsXyzAtDate(0, NoDate, x0, y0, z0));
        ASSERT_TRUE(GpsModule::GetGpsXyzAtDate(0, FirstDay + 30, xa, ya, za));
        const QString path = WriteDataFile(dir.path(), "G1.gps", KindGps, version, [](BinaryWriter& w, const QString& v) {
            return GpsModule::WriteGpsRecord(w, 0, v);
        });
        GpsGauges.clear();
        PerDateDates dates;
        dates.activeDate = FirstDay + 30;
        QStringList refusals;
        const auto data = PerDateData::Load(EngineKind::Gps, {Instrument("G1", path)}, dates, refusals);
        ASSERT_TRUE(data);
        EXPECT_TRUE(refusals.isEmpty()) << refusals.join('\n').toStdString();
        const PerDateItem& item = data->Items()[0];
        ASSERT_TRUE(item.hasActive);
        EXPECT_NEAR(item.activeNorth, xa - x0, 1e-9);
        EXPECT_NEAR(item.activeEast, ya - y0, 1e-9);
        // From (-100, 200) to (-98, 199) is 2 m north and 1 m west. Had the coefficient of 1000
        // been applied, it would be 2000 and -1000.
        EXPECT_DOUBLE_EQ(item.activeNorth, 2.0);
        EXPECT_DOUBLE_EQ(item.activeEast, -1.0);
        // The reading without X is no step: the last step runs from day 10.
        ASSERT_TRUE(item.hasDelta);
        // From day 10 to day 30: -98 - (-99.5) = 1.5 and 199 - 200.25 = -1.25.
        EXPECT_DOUBLE_EQ(item.deltaNorth, 1.5);
        EXPECT_DOUBLE_EQ(item.deltaEast, -1.25);
        // Days 0, 10 and 30; the day without X has no entry.
        ASSERT_EQ(item.trajectory.size(), 3u);
        // Active on the day without X: nothing is active there.
        dates.activeDate = FirstDay + 20;
        // The position of day 10 is not used in its place, although it is the latest complete one:
        // an old position would look like a current one.
        const auto gap = PerDateData::Load(EngineKind::Gps, {Instrument("G1", path)}, dates, refusals);
        double north = 0.0;
        double east = 0.0;
        EXPECT_FALSE(gap->GetActiveData(0, north, east));
        EXPECT_FALSE(gap->GetDeltaXY(0, north, east));
    }
}

TEST_F(PerDateDataTest, TrajectoriesStopAfterTheActiveDateAndAreEmptyWithoutOne)
{
    InclinoModule::InclinoRecords = {Inclinometer(5)};
    const QString path = WriteDataFile(dir.path(), "孔1.icl", KindInclino, "7.03.000", [](BinaryWriter& w, const QString& v) {
        return InclinoModule::WriteInclinoRecord(w, 0, v);
    });
    CEngineInstrument instrument = Instrument("孔1", path, 0.5);
    instrument.directionAngle = 0.0;

    const PartsTable parts = OnePointParts(InclinoKindName, "\x8d\x45\x31");

    // Loads and draws anew for each set of dates, since the active date is fixed when the data is
    // loaded. The figures returned are line strokes, not steps as such.
    const auto trajectoryLines = [&](const PerDateDates& dates) {
        QStringList refusals;
        const auto data = PerDateData::Load(EngineKind::Inclino, {instrument}, dates, refusals);
        OverlayScene scene;
        scene.figureMode = true;
        scene.client = QRect(0, 0, 1000, 1000);
        scene.viewExtent = PlanExtent{-1000, -1000, 1000, 1000};
        scene.parts = &parts;
        // The last two settings switch the delta arrow off and the trajectory on. With the
        // trajectory on there is no arrow for the active value, so each LineTo is one step of the
        // trajectory.
        scene.displacements[0] = {data.get(), {0x0000FF, 0x00FF00, 1, 1, 0, 1}};
        MapRenderer renderer;
        renderer.clientRect = scene.client;
        RecordingSurface dc;
        MapOverlay::DrawVectors(renderer, dc, scene, DisplacementKind::Inclino);
        return dc.Count(QStringLiteral("LineTo"));
    };
    PerDateDates dates;
    dates.activeDate = FirstDay + 20;
    // Surveys 1 and 2 are steps (survey 0 is the base, no step); 3 and 4 come after.
    EXPECT_EQ(trajectoryLines(dates), 2);
    dates.activeDate = FirstDay + 40;
    EXPECT_EQ(trajectoryLines(dates), 4);
    dates.activeDate.reset();
    EXPECT_EQ(trajectoryLines(dates), 0);
    // Without an active date nothing is active either.
    QStringList refusals;
    // Loading still succeeds without an active date. The item is there, but it reports neither an
    // active value nor a last step.
    const auto data = PerDateData::Load(EngineKind::Inclino, {instrument}, dates, refusals);
    double north = 0.0;
    double east = 0.0;
    EXPECT_FALSE(data->GetActiveData(0, north, east));
    EXPECT_FALSE(data->GetDeltaXY(0, north, east));
    EXPECT_FALSE(data->ActiveDate());
}

TEST_F(PerDateDataTest, BadFilesAreRefusedByNameAndNothingIsWrittenBesideThem)
{
    InclinoModule::InclinoRecords = {Inclinometer(3)};
    const QString good = WriteDataFile(dir.path(), "good.icl", KindInclino, "7.03.000", [](BinaryWriter& w, const QString& v) {
        return InclinoModule::WriteInclinoRecord(w, 0, v);
    });
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    // These bytes are the source of the damaged copies below and are compared with the file again
    // at the end.
    const QByteArray goodBytes = goodFile.readAll();
    // Writes a damaged copy into the test's folder and returns its path. The file is closed as the
    // lambda returns, before any load sees it.
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.path() + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    ExpandGauges = {Extensometer(1, {1.0, 2.0})};
    // A sound extensometer file under a borehole file's suffix: it has to be refused by the
    // signature in its header, not by its name.
    const QString expand = WriteDataFile(dir.path(), "other.icl", KindExpand, "7.03.000", [](BinaryWriter& w, const QString& v) {
        return ExpandModule::WriteExpandRecord(w, 0, v);
    });
    ExpandGauges.clear();
    QByteArray unknownVersion = goodBytes;
    // The version text takes up 8 bytes from offset 45 of the header. The replacement has the same
    // length, so everything behind it stays in place and only the version is unknown.
    unknownVersion.replace(45, 8, "7.02.000");
    // The survey count follows the memo and the casing-tilt flag: claim far
    // more surveys than the file holds.
    QByteArray manySurveys = goodBytes;
    const qsizetype memo = manySurveys.indexOf("MEMOMARK");
    ASSERT_GT(memo, 0);
    // Ten bytes on from the mark's start: eight of the mark and two of the flag. The four bytes
    // are 2147483647 in little-endian order, the largest 32-bit count, which a reader must reject
    // before it reserves memory or loops by it.
    manySurveys.replace(memo + 10, 4, QByteArray("\xff\xff\xff\x7f", 4));
    // Header and counts are intact, and the data ends 20 bytes early, so the shortage only shows
    // while the record is being read.
    const QByteArray truncated = goodBytes.left(goodBytes.size() - 20);
    const QString fifo = dir.path() + "/pipe.icl";
    // Opening a pipe for reading waits until something writes to it. The loader has to look at the
    // type of the file first, or this test would hang and not fail.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(dir.path()).mkdir("folder.icl");

    const std::vector<std::pair<QString, QString>> cases = {
        {dir.path() + "/missing.icl", "が見つかりません"},
        {dir.path() + "/folder.icl", "は通常のファイルではありません"},
        {fifo, "は通常のファイルではありません"},
        {expand, "は孔内傾斜計のデータファイルではありません"},
        {put("version.icl", unknownVersion), "は孔内傾斜計のファイル形式が違います"},
        {put("count.icl", manySurveys), "の孔内傾斜計のデータを読み込めません"},
        {put("truncated.icl", truncated), "の孔内傾斜計のデータを読み込めません"},
        {put("empty.icl", {}), "は孔内傾斜計のデータファイルではありません"},
    };
    // Taken after the list above, because its put calls create files. From here on only the loads
    // could change the folder.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.toStdString());
        QStringList refusals;
        // The bad file comes first and the good one second, so a load that gave up at the first
        // refusal would lose the good one.
        const auto data = PerDateData::Load(
            EngineKind::Inclino, {Instrument("x", path), Instrument("good", good, 1.0)}, PerDateDates{}, refusals);
        ASSERT_EQ(refusals.size(), 1);
        EXPECT_EQ(refusals[0], QStringLiteral("「") + path + QStringLiteral("」") + reason +
                                   QStringLiteral("。"));
        // The good instrument beside it still reads.
        ASSERT_EQ(data->ActiveCount(), 1);
        // A refused instrument is left out and keeps no empty place, so the good one moves up to
        // index 0. ActiveCount is 1 although no active date is set: it counts the instruments
        // read, not those with a value.
        EXPECT_EQ(data->Instrument(0).name, "good");
    }
    // No lock, temporary or backup file may remain beside the data, and the good file's own bytes
    // must not have changed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QFile again(good);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), goodBytes);
}

// Follows one kind from the case through the set's layers to the paint and legend steps, with a
// second kind whose only file is missing.
TEST_F(PerDateDataTest, TheSetFeedsTheOverlayWithEachKind)
{
    ExpandGauges = {Extensometer(1, {1.0, 3.0})};
    const QString path = WriteDataFile(dir.path(), "伸1.exp", KindExpand, "7.03.000", [](BinaryWriter& w, const QString& v) {
        return ExpandModule::WriteExpandRecord(w, 0, v);
    });
    CCase plan;
    plan.Instruments(EngineKind::Expand).push_back(Instrument("伸1", path));
    plan.Instruments(EngineKind::Tilt).push_back(Instrument("傾1", dir.path() + "/傾1.tlt"));
    CPerDateSet set;
    plan.Dates(EngineKind::Expand).activeDate = FirstDay + 10;
    plan.Settings(EngineKind::Expand).scaleAmount = 10;
    plan.Settings(EngineKind::Expand).scaleLength = 1000;
    // Reload returns the refusals of all kinds together; the tiltmeter's missing file does not
    // keep the extensometer from loading.
    const QStringList refusals = set.Reload(plan);
    EXPECT_EQ(refusals, QStringList{QStringLiteral("「") + dir.path() + QStringLiteral("/傾1.tlt」が見つかりません。")});
    const DisplacementLayers layers = set.Layers(plan);
    ASSERT_NE(layers[size_t(DisplacementKind::Expand)].data, nullptr);
    EXPECT_EQ(layers[size_t(DisplacementKind::Expand)].settings.scaleAmount, 10);
    double north = 0.0;
    double east = 0.0;
    ASSERT_TRUE(layers[size_t(DisplacementKind::Expand)].data->GetActiveData(0, north, east));
    // The change from 1.0 on day 0, the base for want of a base date, to 3.0 on day 10.
    EXPECT_EQ(north, 2.0);
    EXPECT_EQ(east, 0.0);
    // A kind whose only file is missing, or without instruments, has none.
    EXPECT_EQ(layers[size_t(DisplacementKind::Tilt)].data->ActiveCount(), 0);
    EXPECT_EQ(layers[size_t(DisplacementKind::Inclino)].data->ActiveCount(), 0);

    // Through the view's paint step the extensometer's arrow of the active
    // date is drawn (a shaft and a two-stroke head), and the legend names it.
    const PartsTable parts = OnePointParts(ExpandKindName, "\x90\x4c\x31"); // 伸1
    // The steps get a function that fetches the layers, not the layers themselves. It captures the
    // set and the case by reference, so both must outlive the steps.
    const PlanViewOverlay steps = MapOverlay::PlanViewSteps([&set, &plan] { return set.Layers(plan); });
    MapRenderer renderer;
    renderer.clientRect = QRect(0, 0, 1000, 1000);
    renderer.showUnitLength = true;
    PlanViewPaint paint;
    paint.figureMode = true;
    paint.viewExtent = PlanExtent{-1000, -1000, 1000, 1000};
    paint.parts = &parts;
    RecordingSurface dc;
    steps.drawMarkers(dc, renderer, paint);
    EXPECT_EQ(dc.Count(QStringLiteral("LineTo")), 3);
    RecordingSurface legend;
    steps.drawLegends(legend, renderer, paint);
    // The amount 10 and the length 1000 set in the case appear in the legend with one decimal
    // each, in millimetres and metres.
    EXPECT_TRUE(legend.Lines().join('\n').contains(QString::fromUtf8("地盤伸縮計(10.0mmあたり 1000.0m)")))
        << legend.Lines().join('\n').toStdString();
}

TEST_F(PerDateDataTest, AKindsDialogShowsItsFilesDepthsAndDatesAndAppliesOnlyWhatDiffers)
{
    // Two boreholes of surveys ten days apart, the second starting five days later.
    InclinoModule::InclinoRecords = {Inclinometer(3)};
    const QString first = WriteDataFile(dir.path(), "孔1.icl", KindInclino, "7.03.000", [](BinaryWriter& w, const QString& v) {
        return InclinoModule::WriteInclinoRecord(w, 0, v);
    });
    // Shifts the same record by five days and writes it again, so the two files share readings and
    // depths and differ only in their dates.
    for (InclinoSurvey& survey : InclinoModule::InclinoRecords[0].Surveys)
        survey.SurveyDate += 5;
    const QString second = WriteDataFile(dir.path(), "孔2.icl", KindInclino, "7.03.000", [](BinaryWriter& w, const QString& v) {
        return InclinoModule::WriteInclinoRecord(w, 0, v);
    });
    InclinoModule::InclinoRecords.clear();
    CCase plan;
    plan.Instruments(EngineKind::Inclino) = {Instrument("孔1", first), Instrument("孔2", second, 1.5),
                                              Instrument("孔3", dir.path() + "/孔3.icl")};
    plan.Instruments(EngineKind::Inclino)[0].depth = Geo::UnsetCoordinate;  // as a new plan has it
    plan.Dates(EngineKind::Inclino).activeDate = FirstDay + 20;
    plan.Settings(EngineKind::Inclino).scaleAmount = 10;

    // The state is built from the files and the case together. An instrument whose file cannot be
    // read stays in the list with its reason, unlike in Load, which leaves it out; the dialog's
    // rows therefore keep the case's order and indices.
    const KindDialogState state = PerDateDialogData::StateOf(plan, EngineKind::Inclino);
    EXPECT_EQ(state.kind, EngineKind::Inclino);
    ASSERT_EQ(state.instruments.size(), 3u);
    EXPECT_EQ(state.instruments[0].name, QStringLiteral("孔1"));
    EXPECT_EQ(state.instruments[0].depths, Depths);
    EXPECT_EQ(state.instruments[0].depth, 0.5) << "without a depth of its own, the shallowest";
    EXPECT_EQ(state.instruments[1].depth, 1.5);
    EXPECT_EQ(state.instruments[1].directionAngle, 30.0);
    EXPECT_TRUE(state.instruments[1].refusal.isEmpty());
    EXPECT_TRUE(state.instruments[2].depths.empty());
    EXPECT_TRUE(state.instruments[2].refusal.contains(QStringLiteral("が見つかりません")));
    // The dates of both readable files merged in ascending order: days 0, 10, 20 and days 5, 15,
    // 25.
    EXPECT_EQ(state.dates, (std::vector<double>{FirstDay, FirstDay + 5, FirstDay + 10, FirstDay + 15, FirstDay + 20,
                                                FirstDay + 25}));
    EXPECT_EQ(state.chosenDates, plan.Dates(EngineKind::Inclino));
    EXPECT_EQ(state.settings.scaleAmount, 10.0);

    // Handed back as shown: nothing to apply, not even the depth it showed.
    EXPECT_FALSE(PerDateDialogData::Apply(plan, EngineKind::Inclino, state));
    // Filling the case directly through its accessors above did not mark it as modified, so a mark
    // here could only come from Apply.
    EXPECT_FALSE(plan.IsModify());
    // The state showed 0.5 in place of the unset depth. Writing that back would turn a default
    // into a choice and mark the case as modified just for opening the dialog.
    EXPECT_EQ(plan.Instruments(EngineKind::Inclino)[0].depth, Geo::UnsetCoordinate);

    CPerDateSet set;
    set.Reload(plan);
    double north0 = 0.0;
    double east0 = 0.0;
    ASSERT_TRUE(set.Data(EngineKind::Inclino)->GetActiveData(0, north0, east0));
    // The loader falls back to the shallowest depth just as the dialog does, so the map shows what
    // the dialog says.
    EXPECT_EQ(set.Data(EngineKind::Inclino)->Items()[0].depth, 0.5);

    // One change made in the dialog: edit alters the state, and taken tells whether the case then
    // holds the new value.
    struct Edit {
        const char* what;
        std::function<void(KindDialogState&)> edit;
        std::function<bool(const CCase&)> taken;
    };
    const std::vector<Edit> edits = {
        {"depth", [](KindDialogState& s) { s.instruments[0].depth = 1.0; },
         [](const CCase& c) { return c.Instruments(EngineKind::Inclino)[0].depth == 1.0; }},
        {"angle", [](KindDialogState& s) { s.instruments[1].directionAngle = 90.0; },
         [](const CCase& c) { return c.Instruments(EngineKind::Inclino)[1].directionAngle == 90.0; }},
        {"base date", [](KindDialogState& s) { s.chosenDates.baseDate = FirstDay + 10; },
         [](const CCase& c) { return c.Dates(EngineKind::Inclino).baseDate == FirstDay + 10; }},
        {"no active date", [](KindDialogState& s) { s.chosenDates.activeDate.reset(); },
         [](const CCase& c) { return !c.Dates(EngineKind::Inclino).activeDate; }},
        {"switches", [](KindDialogState& s) { s.settings.trajectorySwitch = 1; },
         [](const CCase& c) { return c.Settings(EngineKind::Inclino).trajectorySwitch == 1; }},
    };
    for (const Edit& e : edits) {
        // A fresh case for each edit, filled part by part, so that IsModify starts out false and
        // can only be set by this one change.
        CCase edited;
        edited.Instruments(EngineKind::Inclino) = plan.Instruments(EngineKind::Inclino);
        edited.Dates(EngineKind::Inclino) = plan.Dates(EngineKind::Inclino);
        edited.Settings(EngineKind::Inclino) = plan.Settings(EngineKind::Inclino);
        // Each edit starts again from the state as shown, so that a single difference has to be
        // enough for Apply to act.
        KindDialogState changed = state;
        e.edit(changed);
        EXPECT_TRUE(PerDateDialogData::Apply(edited, EngineKind::Inclino, changed)) << e.what;
        EXPECT_TRUE(edited.IsModify()) << e.what;
        EXPECT_TRUE(e.taken(edited)) << e.what;
    }

    // Numbers that are none keep the case's values.
    KindDialogState broken = state;
    // NaN is unequal to every number, itself included, so a plain comparison would take it for a
    // change. Apply has to pass over such values, and as nothing else differs it returns false.
    broken.instruments[1].directionAngle = std::numeric_limits<double>::quiet_NaN();
    broken.instruments[1].depth = std::numeric_limits<double>::infinity();
    broken.settings.scaleAmount = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(PerDateDialogData::Apply(plan, EngineKind::Inclino, broken));
    EXPECT_EQ(plan.Instruments(EngineKind::Inclino)[1].directionAngle, 30.0);

    // Another depth, read again: another displacement.
    KindDialogState deeper = state;
    deeper.instruments[0].depth = 1.5;
    ASSERT_TRUE(PerDateDialogData::Apply(plan, EngineKind::Inclino, deeper));
    // Reads only this kind again. Apply changes the case alone, so the set would keep the
    // displacement at the old depth without this.
    set.Reload(plan, EngineKind::Inclino);
    double north1 = 0.0;
    double east1 = 0.0;
    ASSERT_TRUE(set.Data(EngineKind::Inclino)->GetActiveData(0, north1, east1));
    // The table was emptied above, and the calculation needs the record, so the one behind the
    // first file is built again.
    InclinoModule::InclinoRecords = {Inclinometer(3)};
    double expectedNorth = 0.0;
    double expectedEast = 0.0;
    // Survey 2 is the active day 20 and survey 0 the base. At 1.5 m the sum takes in the rows 1.5
    // and 2.0, where 0.5 took in all four.
    CalcDataLibrary::CalcInclinoCumulativeAtDepth(0, 2, 0, 1.5, expectedNorth, expectedEast, -1, 0);
    EXPECT_NEAR(north1, expectedNorth, 1e-9);
    EXPECT_NEAR(east1, expectedEast, 1e-9);
    // Shows that the depth matters in this fixture; otherwise the comparison above would also pass
    // with the old depth.
    EXPECT_NE(north1, north0);
}

TEST_F(PerDateDataTest, InstrumentsStandAtTheRequestsPointsInEitherMode)
{
    ExpandGauges = {Extensometer(1, {1.0, 3.0})};
    const QString path = WriteDataFile(dir.path(), "伸1.exp", KindExpand, "7.03.000", [](BinaryWriter& w, const QString& v) {
        return ExpandModule::WriteExpandRecord(w, 0, v);
    });
    PartsTable parts(2);
    parts[0].SetName(TiltKindName);
    parts[1].SetName(ExpandKindName);
    PointRecord other;
    // The point in the tiltmeter part bears the same name at (1, 2). A lookup by name alone could
    // find it first and put the extensometer there.
    other.SetName("\x90\x4c\x31"); // 伸1, but of another kind
    other.GetLonLatPoint() = Geo::PointBL(1.0, 2.0);
    parts[0].GetPoints() = {other};
    PointRecord point;
    point.SetName("\x90\x4c\x31");
    point.GetLonLatPoint() = Geo::PointBL(140.5, 36.25);
    point.GetPlanePoint() = Geo::PointD(-120.0, 45.0);
    parts[1].GetPoints() = {point};
    const RequestPointIndex index(&parts);
    // Both entries read the same file and differ in name only. The second name is not among the
    // request's points.
    const std::vector<CEngineInstrument> instruments = {Instrument("伸1", path), Instrument("伸2", path)};
    // The flag chooses between the point's longitude and latitude and its plane coordinates.
    // Either pair ends up in lonX and latY, so those fields hold plane values in the second case.
    const struct {
        InstrumentPlacing placing;
        double x;
        double y;
    } cases[] = {
        {{&index, true}, 140.5, 36.25},
        {{&index, false}, -120.0, 45.0},
        {{nullptr, true}, 139.0, 35.0},  // the case's coordinate
    };
    for (const auto& c : cases) {
        QStringList refusals;
        const auto data = PerDateData::Load(EngineKind::Expand, instruments, PerDateDates{}, refusals, c.placing);
        ASSERT_EQ(data->ActiveCount(), 2);
        EXPECT_EQ(data->Instrument(0).lonX, c.x);
        EXPECT_EQ(data->Instrument(0).latY, c.y);
        // Not in the request: where the case has it.
        EXPECT_EQ(data->Instrument(1).lonX, 139.0);
    }
}

TEST_F(PerDateDataTest, AScaleAmountOfZeroDrawsNoDisplacementOfThatKind)
{
    InclinoModule::InclinoRecords = {Inclinometer(5)};
    const QString path = WriteDataFile(dir.path(), "孔1.icl", KindInclino, "7.03.000", [](BinaryWriter& w, const QString& v) {
        return InclinoModule::WriteInclinoRecord(w, 0, v);
    });
    const PartsTable parts = OnePointParts(InclinoKindName, "\x8d\x45\x31");
    PerDateDates dates;
    dates.activeDate = FirstDay + 40;
    QStringList refusals;
    const auto data = PerDateData::Load(EngineKind::Inclino, {Instrument("孔1", path, 0.5)}, dates, refusals);
    // Draws with the delta arrow always switched on and a length of 100 plan units for each scale
    // amount, and returns the number of line strokes.
    const auto lines = [&](double amount, int32_t trajectory, bool figureMode) {
        OverlayScene scene;
        scene.figureMode = figureMode;
        scene.client = QRect(0, 0, 800, 600);
        scene.viewExtent = PlanExtent{-1000, -1000, 1000, 1000};
        scene.parts = &parts;
        scene.displacements[0] = {data.get(), {0x0000FF, 0x00FF00, amount, 100, 1, trajectory}};
        MapRenderer renderer;
        renderer.clientRect = scene.client;
        RecordingSurface dc;
        MapOverlay::DrawVectors(renderer, dc, scene, DisplacementKind::Inclino);
        return dc.Count(QStringLiteral("LineTo"));
    };
    // Both ways of placing things on the map are tried, because the scale has to be checked in
    // each.
    for (bool figureMode : {false, true}) {
        // An arrow is a shaft and two head strokes, so two arrows make 6 strokes.
        EXPECT_EQ(lines(10, 0, figureMode), 6) << "the delta arrow and the active one";
        // With the trajectory on, the delta arrow's 3 strokes remain and at least one line of the
        // trajectory must be added to them.
        EXPECT_GT(lines(10, 1, figureMode), 3) << "the delta arrow and the trajectory";
        // The displacement is divided by the amount, so 0 has no meaningful length; nothing is
        // drawn, neither arrows nor trajectory.
        EXPECT_EQ(lines(0, 0, figureMode), 0);
        EXPECT_EQ(lines(0, 1, figureMode), 0);
        // Negative zero compares equal to zero but keeps its sign in a division, so it has to end
        // in the same way as 0.
        EXPECT_EQ(lines(-0.0, 0, figureMode), 0);
    }
}

// A GPS station's move is in metres, its scale amount in millimetres as the
// legend reads: 10 mm of 10 mm per 100 plan units is drawn 100 long.
TEST_F(PerDateDataTest, AGpsArrowIsAsLongAsItsLegendSays)
{
    const PartsTable parts = OnePointParts(GpsKindName, "G1");
    PerDateItem item;
    item.instrument.name = "G1";
    item.instrument.lonX = 0.0;
    item.instrument.latY = 0.0;
    item.hasActive = true;
    item.activeNorth = 0.0;
    item.activeEast = 0.010;
    // Built by hand without a file or an active date; the item's own flag is enough for its arrow
    // to be drawn.
    const CPerDateKindData data(EngineKind::Gps, std::nullopt, {item});
    OverlayScene scene;
    scene.figureMode = true;
    scene.client = QRect(0, 0, 1000, 1000);
    scene.viewExtent = PlanExtent{-500, -500, 500, 500};
    scene.parts = &parts;
    // An amount of 10 and a length of 100, with both switches off, so the arrow of the active
    // value is the only thing drawn.
    scene.displacements[size_t(DisplacementKind::Gps)] = {&data, {0x0000FF, 0x00FF00, 10, 100, 0, 0}};
    MapRenderer renderer;
    renderer.clientRect = scene.client;
    RecordingSurface dc;
    MapOverlay::DrawVectors(renderer, dc, scene, DisplacementKind::Gps);
    // The move is 0.010 m, or 10 mm; 10 / 10 * 100 = 100 plan units to the east. Taken as
    // millimetres without converting, it would be 0.1 units long and vanish within a pixel.
    const QPoint start = renderer.ScreenOfPlanPoint(0, 0, scene.viewExtent);
    const QPoint end = renderer.ScreenOfPlanPoint(100, 0, scene.viewExtent);
    // The shaft is drawn before the head, so the first MoveTo and LineTo are its two ends.
    const QStringList shaft = dc.Lines({QStringLiteral("MoveTo"), QStringLiteral("LineTo")}).mid(0, 2);
    EXPECT_EQ(shaft, (QStringList{QStringLiteral("MoveTo %1 %2").arg(start.x()).arg(start.y()),
                                  QStringLiteral("LineTo %1 %2").arg(end.x()).arg(end.y())}));
}

// The readers are the main program's kind table's entries: emptied (as a site
// closes, or a test resets it), they are filled again before the next read.
TEST_F(PerDateDataTest, TheReadersAreThereAfterTheKindTableWasEmptied)
{
    ExpandGauges = {Extensometer(1, {1.0, 3.0})};
    const QString path = WriteDataFile(dir.path(), "伸1.exp", KindExpand, "7.03.000", [](BinaryWriter& w, const QString& v) {
        return ExpandModule::WriteExpandRecord(w, 0, v);
    });
    ExpandGauges.clear();
    // Two rounds, because the first load fills the kind table again and the second reset empties
    // it once more. Readers registered only once per process would pass the first round and fail
    // the second.
    for (int round = 0; round < 2; ++round) {
        KindRegistry::Reset();
        QStringList refusals;
        const auto data = PerDateData::Load(EngineKind::Expand, {Instrument("伸1", path)}, PerDateDates{}, refusals);
        EXPECT_TRUE(refusals.isEmpty()) << refusals.join('\n').toStdString();
        // An empty list of refusals is not enough: the instrument must really have been read.
        EXPECT_EQ(data->ActiveCount(), 1) << round;
    }
}
