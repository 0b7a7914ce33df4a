/*
 * Checks the CSV request of one clinopole against exact expected lines. A test puts a record into
 * the global table ClinoPoleModule::Gauges(), and WriteClinoPoleCsv finds it there by index and
 * takes the zone from OpenGenba. The fixture's Write then reads the file back and splits it into
 * lines: name, zone with position, direction, scale, reading count, readings. The table and
 * OpenGenba outlive a test, so the fixture sets them up anew around each one.
 */
#include "EmptySiteTest.h"

#include "common/ColDate.h"
#include "common/OleDate.h"
#include "exchange/planview/Dxf3DCADModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "platform/Cp932.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ClinoPoleCsvTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        // The tests write index 0, so a record left in the table by an earlier test would be
        // written in place of their own.
        ClinoPoleModule::Gauges().clear();
        OpenGenba.JpCoordNo = 9;
    }
    void TearDown() override
    {
        ClinoPoleModule::Gauges().clear();
        EmptySiteTest::TearDown();
    }

    // A loaded clinopole without position, elevation, direction or readings.
    ClinoPoleGaugeRecord& AddClinoPole(const QString& name)
    {
        // The reference points into the table, and adding another clinopole may invalidate it.
        // Each test here adds just one.
        ClinoPoleGaugeRecord record;
        record.Header.Name = name;
        record.Loaded = true;
        ClinoPoleModule::Gauges().push_back(record);
        return ClinoPoleModule::Gauges().back();
    }
    static void AddReading(ClinoPoleGaugeRecord& record, double date, double x, double y, double temperature)
    {
        ClinoPoleObservationPoint p;
        p.date = date;
        p.X = x;
        p.Y = y;
        p.Temperature = temperature;
        // Points holds Count + 1 positions once a reading is added. An empty list gets its first
        // position here, so that index Count exists for the assignment below.
        if (record.Points.empty())
            record.Points.resize(1);
        // The reading goes into the spare position, then the list grows by a new one. After two
        // readings Count is 2 and Points has 3 positions.
        record.Points[size_t(record.Count)] = p;
        ++record.Count;
        record.Points.resize(size_t(record.Count) + 1); // the spare empty position
    }
    static double At(int year, int month, int day, int hour, int minute, int second)
    {
        // The result is dereferenced unchecked, so pass only real dates and times. Readings and
        // reference dates both come from here, which makes equal times equal to the last bit, as
        // the exact lookup needs.
        return *OleDate::FromParts(year, month, day, hour, minute, second);
    }

    // The written file's lines, without their CR LF; a file not ended by CR LF
    // or holding a bare LF gives a line "<bad ending>".
    QStringList Write(int16_t scaleKind, double magnification, bool extended, int32_t index = 0)
    {
        QString error;
        const bool written = Dxf3DCADModule::WriteClinoPoleCsv(path, index, scaleKind, magnification, extended, &error);
        EXPECT_TRUE(written) << error.toStdString();
        QFile file(path);
        // Problems come back as a marker line, so the caller's comparison fails and shows the
        // reason.
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no file>")};
        const QByteArray bytes = file.readAll();
        // Equal counts mean that every LF belongs to a CR LF. Counting before decoding works
        // because no second byte of a CP932 character has the value of CR or LF.
        if (!bytes.endsWith("\r\n") || bytes.count('\n') != bytes.count("\r\n"))
            return {QStringLiteral("<bad ending>")};
        QStringList lines = Cp932::Decode(bytes).split(QStringLiteral("\r\n"));
        // The text ends in CR LF, so the split leaves one empty string after the last line.
        lines.removeLast();
        return lines;
    }

    QTemporaryDir temp;
    // Must stay below temp: members are initialised in order of declaration, and this one asks
    // temp for its folder.
    QString path = temp.filePath(QStringLiteral("Request.csv"));
};

TEST_F(ClinoPoleCsvTest, AClinoPoleWithNothingSetWritesZerosDefaultsAndNoReadings)
{
    // The extended form adds two things: the scale line "1,2.5", and the reference index after the
    // reading count. Without it the file is one line shorter and ends in a bare "0".
    AddClinoPole(QStringLiteral("CP-1 北斜面"));
    EXPECT_EQ(Write(1, 2.5, true), QStringList({QStringLiteral("CP-1 北斜面"), "9,0.0,0.0,0.0", "-9999.0", "1,2.5",
                                                "0,0"}));
    EXPECT_EQ(Write(0, 1.0, false),
              QStringList({QStringLiteral("CP-1 北斜面"), "9,0.0,0.0,0.0", "-9999.0", "0"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ClinoPoleCsvTest, ReadingsFollowInStoredOrderWithTheLastReferenceReadingsIndex)
{
    ClinoPoleGaugeRecord& record = AddClinoPole(QStringLiteral("CP-2"));
    // One decimal is written here, and a half rounds away from zero: 45.25 becomes 45.3, where
    // rounding to even would give 45.2.
    record.Header.ClinoPoleDirection = 45.25;
    record.Header.Position.X = 1.23456;
    record.Header.Position.Y = -12;
    record.Header.Position.Elevation = 120.5;
    AddReading(record, At(2023, 4, 5, 7, 8, 9), 0.5, -0.25, 12);
    // A missing value is written as a single space, so the row keeps its four columns.
    AddReading(record, At(2023, 4, 6, 17, 0, 0), MissingValue, 1.0004, MissingValue);
    // Three decimals at most and one at least: -3.14159 gives -3.142, and -0.0001 rounds to 0.0
    // without a minus sign.
    AddReading(record, At(2023, 4, 7, 0, 0, 5), -3.14159, 1234.5678, -0.0001);
    AddReading(record, At(2023, 4, 8, 0, 0, 0), 0, 0, 0);
    // Reference dates are looked up exactly; the 2nd and 3rd readings are in the list.
    auto refs = std::make_shared<ColDate>();
    // The later date is added first and 2024/01/01 matches no reading. The 2 in "4,2" is the third
    // reading, counted from zero.
    refs->Add(At(2023, 4, 7, 0, 0, 5));
    refs->Add(At(2023, 4, 6, 17, 0, 0));
    refs->Add(At(2024, 1, 1, 0, 0, 0));
    record.RefDates = refs;

    const QStringList readings = {"2023/04/05 7:08:09,0.5,-0.25,12.0", "2023/04/06 17:00:00, ,1.0, ",
                                  "2023/04/07 0:00:05,-3.142,1234.568,0.0", "2023/04/08 0:00:00,0.0,0.0,0.0"};
    EXPECT_EQ(Write(0, 12.34, true),
              QStringList({"CP-2", "9,1.235,-12.0,120.5", "45.3", "0,12.3", "4,2"}) + readings);
    EXPECT_EQ(Write(0, 1.0, false), QStringList({"CP-2", "9,1.235,-12.0,120.5", "45.3", "4"}) + readings);

    // No reading dated in the list: index 0.
    record.RefDates = std::make_shared<ColDate>();
    record.RefDates->Add(At(2022, 1, 1, 0, 0, 0));
    // value(4) is the count line of the extended form. On a shorter list it gives an empty string,
    // so a failed write shows as a mismatch.
    EXPECT_EQ(Write(0, 1.0, true).value(4), "4,0");
}

TEST_F(ClinoPoleCsvTest, PositionsByCoordinateType)
{
    ClinoPoleGaugeRecord& record = AddClinoPole(QStringLiteral("CP-3"));
    InstPosition& position = record.Header.Position;
    // The three pairs of coordinates hold different numbers, so a line built from the wrong pair
    // cannot pass.
    position.Elevation = 12;
    position.X = 5;
    position.Y = 6;
    position.PlaneX = -100.0625;
    position.PlaneY = 2000;
    position.Latitude = {35, 30, 15, 12};
    position.Longitude = {139, 45, 0, 0};

    // Zone 9 has its origin at 36° N, 139°50' E. The point lies south and west of it, so X (north)
    // and Y (east) are both negative.
    position.CoordType = 1; // as cs2cs EPSG:6668 EPSG:6677 gives -55006.165635, -7559.636953
    EXPECT_EQ(Write(0, 1, true).value(1), "9,-55006.166,-7559.637,12.0");
    position.CoordType = 2;
    EXPECT_EQ(Write(0, 1, true).value(1), "9,-100.063,2000.0,12.0");
    position.CoordType = 0;
    EXPECT_EQ(Write(0, 1, true).value(1), "9,5.0,6.0,12.0");
    // A type outside 0 to 2 gives a zero position without a message, while the elevation is still
    // written.
    position.CoordType = 3;
    EXPECT_EQ(Write(0, 1, true).value(1), "9,0.0,0.0,12.0");
    // The site's zone is written whatever the type.
    OpenGenba.JpCoordNo = 2;
    EXPECT_EQ(Write(0, 1, true).value(1), "2,0.0,0.0,12.0");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ClinoPoleCsvTest, ALatitudeOrLongitudeThatCannotBeConvertedIsWrittenAsZeroWithOneWarning)
{
    struct Case {
        InstAngle latitude;
        InstAngle longitude;
        int16_t zone;
    };
    // The first four cases lack parts of one angle or of both, and still give one warning. The
    // last two have whole angles but a zone outside Japan's 1 to 19; that number is written as it
    // stands.
    const Case cases[] = {
        {{MissingInt16, 30, 15, 12}, {139, 45, 0, 0}, 9},
        {{35, 30, 15, 12}, {139, 45, MissingInt16, 0}, 9},
        {{35, MissingInt16, 15, 12}, {139, MissingInt16, 0, 0}, 9},
        {{MissingInt16, MissingInt16, MissingInt16, 0}, {MissingInt16, MissingInt16, MissingInt16, 0}, 9},
        {{35, 30, 15, 12}, {139, 45, 0, 0}, 0},
        {{35, 30, 15, 12}, {139, 45, 0, 0}, 20},
    };
    ClinoPoleGaugeRecord& record = AddClinoPole(QStringLiteral("CP-4"));
    record.Header.Position.CoordType = 1;
    for (const Case& c : cases) {
        // The warnings are counted per case, so those of the case before must go first.
        messages.clear();
        record.Header.Position.Latitude = c.latitude;
        record.Header.Position.Longitude = c.longitude;
        OpenGenba.JpCoordNo = c.zone;
        EXPECT_EQ(Write(0, 1, true).value(1), QStringLiteral("%1,0.0,0.0,0.0").arg(c.zone));
        ASSERT_EQ(messages.size(), 1) << c.zone;
        EXPECT_TRUE(messages[0].contains(QStringLiteral("CP-4"))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QStringLiteral("0, 0"))) << messages[0].toStdString();
    }
}

TEST_F(ClinoPoleCsvTest, AFailedWriteReportsFalseAndLeavesNoFileOrTheOldOne)
{
    ClinoPoleGaugeRecord& record = AddClinoPole(QStringLiteral("CP-5"));
    AddReading(record, At(2023, 4, 5, 7, 8, 9), 0.5, -0.25, 12);

    const QString missingFolder = temp.filePath(QStringLiteral("無い/Request.csv"));
    QString error;
    EXPECT_FALSE(Dxf3DCADModule::WriteClinoPoleCsv(missingFolder, 0, 0, 1, true, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(missingFolder));

    // An unknown clinopole does not touch the request of the row before.
    {
        // The inner block closes this file before the writer is called, so the old text is on disk
        // by then.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("before\r\n");
    }
    // With one clinopole only index 0 exists; -1 and 1 are its neighbours on both sides.
    for (const int32_t index : {-1, 1}) {
        // Emptied each time, so that a reason left from the call before cannot pass for a new one.
        error.clear();
        EXPECT_FALSE(Dxf3DCADModule::WriteClinoPoleCsv(path, index, 0, 1, true, &error)) << index;
        EXPECT_FALSE(error.isEmpty());
    }
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "before\r\n");
    // The folder holds no temporary left behind.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Request.csv"});
    EXPECT_EQ(Dxf3DCADModule::WriteFailedMessage(),
              QStringLiteral("データファイル出力中にエラーが発生したため、処理を中断しました。"));
}

} // namespace
