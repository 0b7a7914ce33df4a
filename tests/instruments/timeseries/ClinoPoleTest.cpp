/*
 * Checks tilt pole gauges from file bytes to derived values: reading and writing by version,
 * composite tilt, elapsed hours, angular velocity, date search, date text and logger import. Tests
 * build a gauge with GaugeWith, run the calculation steps on its row and look at single readings
 * through Point. The steps store their results in the readings themselves, and the velocity
 * depends on the two before it. The fixture empties the site and the gauge table around each test,
 * as both are global.
 */
#include "AnchorClinoTestFiles.h"
#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/OleDate.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "platform/Cp932.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace AnchorClinoTestFiles;

// The result is dereferenced without a check, so the parts must form a real date.
double At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return *OleDate::FromParts(year, month, day, hour, minute, second);
}

class ClinoPoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenGenba = GenbaRecord{};
        ClinoPoleModule::Gauges().clear();
        FileModule::LoadDynaActive = false;
    }
    void TearDown() override
    {
        ClinoPoleModule::Gauges().clear();
        OpenGenba = GenbaRecord{};
    }

    struct Reading {
        double date;
        double x;
        double y;
    };
    // Builds a gauge from dates and the two tilt components. The interval goes to InpType, which
    // decides among other things whether date texts show a time.
    static int32_t GaugeWith(const std::vector<Reading>& readings, int32_t interval = 0)
    {
        const int32_t index = ClinoPoleModule::NewClinoPoleGauge(QStringLiteral("C%1").arg(OpenGenba.Count(KindClinoPole)));
        ClinoPoleGaugeRecord& record = ClinoPoleModule::Gauges()[size_t(index)];
        record.InpType = interval;
        ClinoPoleModule::ResizeClinoPolePoints(record, int32_t(readings.size()));
        for (size_t i = 0; i < readings.size(); ++i) {
            record.Points[i].date = readings[i].date;
            record.Points[i].X = readings[i].x;
            record.Points[i].Y = readings[i].y;
        }
        return index;
    }
    // The reference points into the gauge table, so it must not be kept while another gauge is
    // added.
    static const ClinoPoleObservationPoint& Point(int32_t index, size_t position)
    {
        return ClinoPoleModule::Gauges()[size_t(index)].Points[position];
    }
    // The velocity comes last because it divides the change in composite tilt by the elapsed
    // hours, and both must be up to date by then.
    static void Derive(int32_t index)
    {
        ClinoPoleModule::CalcClinoPoleElapsedHours(index);
        ClinoPoleModule::CalcClinoPoleComposite(index);
        ClinoPoleModule::CalcClinoPoleAngularVelocity(index);
    }
};

TEST_F(ClinoPoleTest, ReadsTheHandWrittenFileAndWritesItBackByteForByte)
{
    ClinoPoleGaugeRecord record;
    ClinoPoleModule::ClearClinoPoleRecord(record);
    BinaryReader reader(ClinoBody());
    ASSERT_TRUE(ClinoPoleModule::ReadClinoPoleRecord(reader, record, QStringLiteral("7.03.000"), QString()));
    // Matching fields alone would not reveal unread bytes at the end.
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_EQ(record.Count, 1);
    ASSERT_EQ(record.Points.size(), 2u);
    EXPECT_EQ(record.Points[0].X, 3.0);
    EXPECT_EQ(record.Points[0].Temperature, 1.5);
    EXPECT_EQ(record.Points[0].remark, QStringLiteral("雨"));
    EXPECT_EQ(record.Points[0].Composite, 5.0);
    EXPECT_EQ(record.InpType, 2);
    ASSERT_EQ(record.RefDates->count(), 1);
    // Items of the reference date list are counted from 1.
    EXPECT_EQ(record.RefDates->Item(1), 45296.5);
    EXPECT_EQ(record.RefDates->inptype, 2);

    const int32_t index = ClinoPoleModule::NewClinoPoleGauge(QStringLiteral("A1"));
    // The writer takes a row number rather than a record, so the record just read is put into a
    // row of the table first.
    ClinoPoleModule::Gauges()[size_t(index)] = record;
    BinaryWriter writer;
    ASSERT_TRUE(ClinoPoleModule::WriteClinoPoleRecord(writer, index, QStringLiteral("7.03.000")));
    EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(ClinoBody()));
}

TEST_F(ClinoPoleTest, AFileBeforeTheReferenceDatesReadsAnEmptyListAndSavesItAgain)
{
    ClinoPoleGaugeRecord record;
    BinaryReader reader(ClinoBody(false));
    ASSERT_TRUE(ClinoPoleModule::ReadClinoPoleRecord(reader, record, QStringLiteral("6.90.010"), QString()));
    // Files of this version have no reference dates, yet the record must still hold a list, only
    // an empty one.
    EXPECT_EQ(record.RefDates->count(), 0);
    const int32_t index = ClinoPoleModule::NewClinoPoleGauge(QStringLiteral("A1"));
    ClinoPoleModule::Gauges()[size_t(index)] = record;
    BinaryWriter older;
    ASSERT_TRUE(ClinoPoleModule::WriteClinoPoleRecord(older, index, QStringLiteral("6.90.010")));
    EXPECT_EQ(older.Data(), ClinoBody(false));
    BinaryWriter current;
    ASSERT_TRUE(ClinoPoleModule::WriteClinoPoleRecord(current, index, QStringLiteral("7.03.000")));
    // The newer form adds four bytes for the empty list and leaves everything before them
    // unchanged.
    EXPECT_EQ(current.Data(), ClinoBody(false) + TestBytes::FromHex("00 00 00 00"));
}

// A damaged copy may still be readable, so both outcomes are allowed. An accepted record must not
// count more readings than it holds, since loops run up to Count; a refused one must be left with
// a Count of 0, however far the reading got.
TEST_F(ClinoPoleTest, ADamagedFileIsRefusedCleanly)
{
    int accepted = 0;
    TestBytes::ForEachDamagedCopy(ClinoBody(), 3000, [&](const QByteArray& bytes) {
        ClinoPoleGaugeRecord record;
        BinaryReader reader(bytes);
        if (ClinoPoleModule::ReadClinoPoleRecord(reader, record, QStringLiteral("7.03.000"), QString())) {
            ++accepted;
            EXPECT_LE(size_t(record.Count), record.Points.size());
        } else {
            EXPECT_EQ(record.Count, 0);
        }
    });
    // Without an accepted copy the bound on Count above would never have been tested.
    EXPECT_GT(accepted, 0);
}

// The size is the root of X² + Y² and the sign is that of X: -3 and 4 give -5. An X of 0 counts as
// positive, so 0 and -2 give 2. If either component is missing, so is the result.
TEST_F(ClinoPoleTest, CompositeTiltKeepsTheSignOfX)
{
    const int32_t index = GaugeWith({{1, 3, 4}, {2, -3, 4}, {3, 0, -2}, {4, MissingValue, 1}, {5, 1, MissingValue}});
    ClinoPoleModule::CalcClinoPoleComposite(index);
    const double expected[] = {5.0, -5.0, 2.0, MissingValue, MissingValue};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Point(index, i).Composite, expected[i]) << i;
}

TEST_F(ClinoPoleTest, ElapsedHoursCountMinuteBoundariesAndTheVelocityDividesByThem)
{
    // The composites are 5, 10, 15, 20, 25 and 20. Where the elapsed time is 0 the velocity is the
    // plain difference, which avoids a division by zero. In the last row both parts are negative:
    // (20 - 25) / -1 = 5.
    const int32_t index = GaugeWith({
        {At(2024, 5, 1, 10, 0, 59), 3, 4},  // first: 0
        {At(2024, 5, 1, 10, 1, 0), 6, 8},   // one minute later: 0.0 h, velocity the difference 5
        {At(2024, 5, 1, 10, 31, 0), 9, 12}, // 30 minutes: 0.5 h, velocity 5 / 0.5
        {NoDate, 12, 16},                   // undated: 0 h, velocity the difference
        {At(2024, 5, 1, 11, 0, 0), 15, 20}, // previous undated: 0 h
        {At(2024, 5, 1, 10, 0, 0), 12, 16}, // backwards one hour: -1 h
    });
    Derive(index);
    // Rows one and two are a second apart but cross one minute boundary. A sixtieth of an hour is
    // 0.0 at one decimal, so the stored value is exactly 0.
    const double hours[] = {0, 0, 0.5, 0, 0, -1};
    const double velocity[] = {0, 5, 10, 5, 5, 5};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Point(index, i).ElapsedHours, hours[i]) << i;
        EXPECT_EQ(Point(index, i).AngularVelocity, velocity[i]) << i;
    }
}

TEST_F(ClinoPoleTest, DateTextShowsTheTimeForHourlyAndFinerIntervals)
{
    OpenGenba.DateFormat = 1;
    const int32_t daily = GaugeWith({{At(2024, 5, 1, 10, 30), 1, 1}, {NoDate, 1, 1}}, 0);
    const int32_t hourly = GaugeWith({{At(2024, 5, 1, 10, 30), 1, 1}}, 1);
    EXPECT_EQ(ClinoPoleModule::FormatClinoPolePointDate(daily, 0), QStringLiteral("2024/05/01"));
    EXPECT_EQ(ClinoPoleModule::FormatClinoPolePointDate(hourly, 0), QStringLiteral("2024/05/01 10:30"));
    // An undated reading, a position past the last reading and an invalid row all give an empty
    // text, so callers need not check first.
    EXPECT_EQ(ClinoPoleModule::FormatClinoPolePointDate(daily, 1), QString());
    EXPECT_EQ(ClinoPoleModule::FormatClinoPolePointDate(daily, 2), QString());
    EXPECT_EQ(ClinoPoleModule::FormatClinoPolePointDate(-1, 0), QString());
}

// With false the search gives the first reading on or after the date, with true the last one on or
// before it. Position i holds 40000 + i, except that position 7 is undated, so most expected
// positions can be read off the date.
TEST_F(ClinoPoleTest, NearDateSearchAllowsATinyToleranceAndStopsAtTheEnds)
{
    std::vector<Reading> readings;
    for (int i = 0; i < 300; ++i)
        readings.push_back({i == 7 ? NoDate : 40000.0 + i, 1, 1});
    const int32_t index = GaugeWith(readings);
    EXPECT_EQ(ClinoPoleModule::FindClinoPolePointNearDate(index, 40150.0 - 1E-8, false), 150);
    // 40150.5 falls between positions 150 and 151, and the flag alone decides which of them is the
    // answer.
    EXPECT_EQ(ClinoPoleModule::FindClinoPolePointNearDate(index, 40150.5, false), 151);
    EXPECT_EQ(ClinoPoleModule::FindClinoPolePointNearDate(index, 40150.5, true), 150);
    // Nothing lies before the first reading at 40000, nor, in the next check, after the last one
    // at 40299.
    EXPECT_EQ(ClinoPoleModule::FindClinoPolePointNearDate(index, 39999.0, true), -1);
    EXPECT_EQ(ClinoPoleModule::FindClinoPolePointNearDate(index, 40300.0, false), -1);
    // The reading that would match is the undated one at position 7, so the search moves on to 8.
    EXPECT_EQ(ClinoPoleModule::FindClinoPolePointNearDate(index, 40007.0, false), 8);
    EXPECT_EQ(ClinoPoleModule::FindClinoPolePointNearDate(index, NoDate, false), -1);
    EXPECT_EQ(ClinoPoleModule::FindClinoPolePointAtDate(40200.0, index), 200);

    // With no dated reading to compare against, both directions must still come to an end.
    const int32_t undated = GaugeWith(std::vector<Reading>(200, Reading{NoDate, 1, 1}));
    EXPECT_EQ(ClinoPoleModule::FindClinoPolePointNearDate(undated, 40000.0, false), -1);
    EXPECT_EQ(ClinoPoleModule::FindClinoPolePointNearDate(undated, 40000.0, true), -1);
}

// The import returns the number of rows, 0 when there are fewer than two data lines, and -1 when
// the file or a line cannot be read.
TEST_F(ClinoPoleTest, LoggerFilesGiveTheirRowsOnlyFromTwoDataLines)
{
    QTemporaryDir dir;
    const QString heading = QStringLiteral("日時,ID,名前,X,Y,温度,状態\r\n");
    const QString line1 = QStringLiteral("2024/05/01 10:00:00,1,a,0.125,-0.5,12.5,0\r\n");
    const QString line2 = QStringLiteral("2024/05/01 11:00:00,1,a,0.25,-0.75,13,1\r\n");
    struct Case {
        const char* name;
        QString text;
        int32_t expected;
    };
    // The three bad files also contain two data lines, so they fail because of the second line's
    // content and not for being too short. The good first line is not kept: one bad line refuses
    // the whole file.
    const Case cases[] = {
        {"two", heading + line1 + line2, 2},
        {"one", heading + line1, 0},
        {"heading only", heading, 0},
        {"blank lines", heading + line1 + QStringLiteral("  \r\n\r\n") + line2, 2},
        {"six fields", heading + line1 + QStringLiteral("2024/05/01 12:00:00,1,a,1,2,3\r\n"), -1},
        {"bad number", heading + line1 + QStringLiteral("2024/05/01 12:00:00,1,a,x,2,3,0\r\n"), -1},
        {"bad date", heading + line1 + QStringLiteral("yesterday,1,a,1,2,3,0\r\n"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The heading is Japanese, and the logger text is written in code page 932 rather than
        // UTF-8.
        file.write(Cp932::Encode(c.text));
        // Closing writes out the buffered text, which the import then reads by path.
        file.close();
        // Starts with one row, so the size check below also shows that old rows are removed when
        // the import gives 0 or -1.
        std::vector<ClinoPoleModule::ClinoPoleCsvRow> rows(1);
        EXPECT_EQ(ClinoPoleModule::ImportClinoPoleCsv(path, rows), c.expected);
        EXPECT_EQ(rows.size(), size_t(std::max(c.expected, 0)));
        if (c.expected == 2) {
            EXPECT_EQ(rows[0].date, At(2024, 5, 1, 10));
            // These fractions are exact in binary, so comparing for equality is sound.
            EXPECT_EQ(rows[0].X, 0.125);
            EXPECT_EQ(rows[0].Y, -0.5);
            EXPECT_EQ(rows[1].Temperature, 13.0);
        }
    }
    std::vector<ClinoPoleModule::ClinoPoleCsvRow> rows;
    EXPECT_EQ(ClinoPoleModule::ImportClinoPoleCsv(dir.filePath(QStringLiteral("missing.csv")), rows), -1);
}

// A copied record points to the same reference date list as its source, so a date added through
// one shows in the other. Clearing must therefore give the record a new list: emptying the shared
// one would take the dates from the source as well.
TEST_F(ClinoPoleTest, CopiesShareTheReferenceDatesAndClearingGivesANewList)
{
    ClinoPoleGaugeRecord source;
    source.RefDates->Add(1.0);
    ClinoPoleGaugeRecord copy;
    ClinoPoleModule::CopyClinoPoleRecord(copy, source);
    EXPECT_EQ(copy.RefDates, source.RefDates);
    ClinoPoleModule::ClearClinoPoleRecord(copy);
    EXPECT_NE(copy.RefDates, source.RefDates);
    EXPECT_EQ(copy.RefDates->count(), 0);
    EXPECT_EQ(copy.Header.DecimalDigits, -1);
}

} // namespace
