/*
 * Checks how one anchor gauge reading is cleared, copied, tested for blankness and turned into
 * bytes and back. The round trip runs SampleReadings through WriteAll and ReadAll under one
 * version string, which selects the byte form, then compares field by field. The other tests use
 * the module directly and share no state.
 */
#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "files/ObservationPointIO.h"
#include "instruments/timeseries/AnchorLdmModule.h"

#include <gtest/gtest.h>

namespace {

// Between them the three readings cover a full one, a dated one with no value, and an undated one
// with a value and an empty remark.
std::vector<ObservationPoint> SampleReadings()
{
    return {{45296.5, 1.5, QStringLiteral("雨の後")}, {45297.0, MissingValue, QStringLiteral("欠測")},
            {NoDate, 2.0, QString()}};
}

QByteArray WriteAll(const std::vector<ObservationPoint>& readings, const QString& version)
{
    BinaryWriter writer;
    for (const ObservationPoint& reading : readings)
        ObservationPointIO::Write(writer, reading, version);
    return writer.TakeData();
}

// The bytes carry no count of readings, so the caller passes the number it wrote. The AtEnd check
// catches a form whose reader takes fewer bytes than its writer put out.
std::vector<ObservationPoint> ReadAll(const QByteArray& bytes, size_t count, const QString& version)
{
    BinaryReader reader(bytes);
    std::vector<ObservationPoint> readings(count);
    for (ObservationPoint& reading : readings)
        ObservationPointIO::Read(reader, reading, version);
    EXPECT_TRUE(reader.AtEnd());
    return readings;
}

void ExpectSameReadings(const std::vector<ObservationPoint>& a, const std::vector<ObservationPoint>& b)
{
    // A size mismatch leaves this helper at once, so the loop cannot index past the shorter list.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].date, b[i].date) << i;
        EXPECT_EQ(a[i].value, b[i].value) << i;
        EXPECT_EQ(a[i].remark, b[i].remark) << i;
    }
}

TEST(AnchorLdmReading, ClearingGivesTheEmptyReadingAndItsEighteenBytes)
{
    ObservationPoint reading{45296.5, 3.0, QStringLiteral("x")};
    AnchorLdmModule::ClearObservationPoint(reading);
    EXPECT_EQ(reading.date, NoDate);
    EXPECT_EQ(reading.value, MissingValue);
    EXPECT_TRUE(reading.remark.isEmpty());
    EXPECT_TRUE(reading.IsBlank());
    BinaryWriter writer;
    ObservationPointIO::Write(writer, reading, QStringLiteral("7.03.000"));
    EXPECT_EQ(TestBytes::ToHex(writer.Data()),
              TestBytes::ToHex(TestBytes::FromHex("00 00 00 00 34 10 24 C1 A0 C8 EB 85 F3 CC E1 FF 00 00")));
}

TEST(AnchorLdmReading, OnlyAReadingWithAllThreeFieldsUnsetIsBlank)
{
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_FALSE((ObservationPoint{NoDate, MissingValue, QStringLiteral("r")}).IsBlank());
    EXPECT_FALSE((ObservationPoint{1.0, MissingValue, QString()}).IsBlank());
    // Zero is a measured value, not an unset one, so this reading must not be trimmed away.
    EXPECT_FALSE((ObservationPoint{NoDate, 0.0, QString()}).IsBlank());

    // A date and a remark with no value survive a trim.
    AnchorLdmGaugeRecord record;
    AnchorLdmModule::ResizeAnchorLdmPoints(record, 3);
    record.Points[0] = {45296.0, MissingValue, QStringLiteral("欠測")};
    // Since 0 is not larger than the count of 3, this call trims. Positions 2 and 1 are blank and
    // go, position 0 stays, and one blank spare follows it: Count 1, size 2.
    AnchorLdmModule::ResizeAnchorLdmPoints(record, 0);
    ASSERT_EQ(record.Count, 1);
    ASSERT_EQ(record.Points.size(), 2u);
    EXPECT_EQ(record.Points[0].remark, QStringLiteral("欠測"));
    EXPECT_TRUE(record.Points[1].IsBlank());
}

TEST(AnchorLdmReading, CopiesShareNothing)
{
    ObservationPoint original{1.0, 2.0, QStringLiteral("元")};
    ObservationPoint copy = original;
    // QString shares its buffer between copies until one is written to; this write detaches the
    // copy.
    copy.remark[0] = QLatin1Char('x');
    EXPECT_EQ(original.remark, QStringLiteral("元"));
}

TEST(AnchorLdmReading, BothFormsReadBackTheSameReadingsWithDoubleByteRemarks)
{
    const std::vector<ObservationPoint> readings = SampleReadings();
    const auto older = ReadAll(WriteAll(readings, QStringLiteral("5.02.000")), 3, QStringLiteral("5.02.000"));
    const auto record = ReadAll(WriteAll(readings, QStringLiteral("5.90.000")), 3, QStringLiteral("5.90.000"));
    ExpectSameReadings(older, readings);
    ExpectSameReadings(record, readings);
}

TEST(AnchorLdmReading, ARemarkTooLongForItsCountIsRefusedNotWrittenWithAWrongCount)
{
    // 40000 would fit an unsigned 16-bit count but not a signed one, which ends at 32767.
    const QString longRemark(40000, QLatin1Char('a'));
    for (const char* version : {"5.02.000", "7.03.000"}) {
        BinaryWriter writer;
        EXPECT_THROW(ObservationPointIO::Write(writer, {1.0, 1.0, longRemark}, QString::fromLatin1(version)),
                     DataFileError);
    }
}

} // namespace
