/*
 * Checks that weather gauge records survive reading and writing in each tested file layout, and
 * that damaged or mismatched files leave the gauge list intact. The first fixture works on bare
 * record bodies: a hand-written body is read into a record, put into the global list and written
 * back. The second puts whole files with headers into a site folder and goes through loading,
 * lookup and saving of the site. Records are addressed by their index in WeatherRecords, and the
 * names in OpenGenba.NameList have to match them, so tests that fill one by hand fill the other
 * too.
 */
#include "WeatherSiteFixture.h"

#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/DataFileError.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "instruments/weather/WetModule.h"

#include <QFileInfo>

namespace {

using WeatherModule::WeatherRecords;

// One rain gauge "R1" at 雨量計 with two readings, written by hand for each
// layout: the position's second fractions from "2.30.000", the plane
// coordinates from "5.98.000", a 32-bit count after "2.02.902", readings as
// whole records (byte-counted remark) from "5.90.000".
QByteArray GoldenBody(const QString& version)
{
    // Versions are compared as text, which gives the right order because the parts have fixed
    // widths. The count test is a strict comparison, so 2.02.902 itself still has the 16-bit
    // count, while the other layouts begin with the version named.
    const bool fractions = version >= QLatin1String("2.30.000");
    const bool plane = version >= QLatin1String("5.98.000");
    const bool longCount = version > QLatin1String("2.02.902");
    const bool records = version >= QLatin1String("5.90.000");
    QByteArray body = TestBytes::FromHex(
        "02 00 52 31"                      // name R1
        "03 00 89 4A 97 CA 8C 76"          // point name 雨量計
        "01 00"                            // coordinate type
        "00 00 00 00 00 00 59 40"          // elevation 100
        "A0 C8 EB 85 F3 CC E1 FF"          // X missing
        "A0 C8 EB 85 F3 CC E1 FF"          // Y missing
        "23 00 0A 00 14 00 8B 00 2D 00 1E 00"); // 35 10 20, 139 45 30
    if (fractions)
        body += TestBytes::FromHex("D2 04 00 00");
    if (plane)
        body += TestBytes::FromHex("00 00 00 00 00 00 29 40 A0 C8 EB 85 F3 CC E1 FF");
    body += TestBytes::FromHex("00 00"        // remarks
                               "02 00 61 62"); // memo ab
    body += TestBytes::FromHex(longCount ? "02 00 00 00" : "02 00");
    body += TestBytes::FromHex("00 00 00 00 00 F9 E5 40 00 00 00 00 00 00 29 40 00 00" // 45000, 12.5, ""
                               "00 00 00 00 20 F9 E5 40 38 32 8F FC C1 C0 F3 3F");     // 45001, 1.23456
    // The text is the same two bytes in both layouts, but the length in front differs: whole
    // records count bytes and give 2, older layouts count characters and give 1.
    body += TestBytes::FromHex(records ? "02 00 82 A0" : "01 00 82 A0");                // remark あ
    body += TestBytes::FromHex("03 00 8D 7E 90 85 97 CA"           // 降水量
                               "02 00 6D 6D"                       // mm
                               "00 00 00 00 00 00 00 00"           // 0
                               "33 33 33 33 F3 87 C3 40"           // 9999.9
                               "04 00 01 00 01 00");               // 4 digits, 1 decimal, hourly
    return body;
}

// Returns the reader's own verdict. The version has to be the one the body was written for, since
// it decides which fields are expected and how wide the count is.
bool ReadBody(const QByteArray& body, WeatherGaugeRecord& record, const QString& version)
{
    BinaryReader reader(body);
    return WeatherModule::ReadWeatherRecord(reader, record, version, QString(), QString());
}

class WeatherFileTest : public WeatherSiteFixture {};

TEST_F(WeatherFileTest, EveryLayoutReadsItsHandWrittenBodyAndWritesItBackByteForByte)
{
    // The list takes versions on and between the layout changes, so each optional field is seen
    // both present and absent.
    for (const char* v : {"7.03.000", "5.98.000", "5.90.000", "5.02.000", "2.30.000", "2.02.902", "2.01.000"}) {
        const QString version = QString::fromLatin1(v);
        SCOPED_TRACE(v);
        const QByteArray golden = GoldenBody(version);
        WeatherGaugeRecord record;
        ASSERT_TRUE(ReadBody(golden, record, version));
        EXPECT_EQ(record.Name, QStringLiteral("R1"));
        EXPECT_EQ(record.PointName, QStringLiteral("雨量計"));
        EXPECT_EQ(record.Position.Latitude.Seconds, 20);
        // Fields that a layout lacks must get a defined value: a fraction of 0 and a missing plane
        // coordinate.
        EXPECT_EQ(record.Position.Latitude.Fraction, version >= QLatin1String("2.30.000") ? 1234 : 0);
        EXPECT_EQ(record.Position.PlaneX, version >= QLatin1String("5.98.000") ? 12.5 : MissingValue);
        EXPECT_EQ(record.Memo, QStringLiteral("ab"));
        ASSERT_EQ(record.PointCount, 2);
        ASSERT_EQ(record.Points.size(), 2u);
        EXPECT_EQ(record.Points[1].date, 45001.0);
        EXPECT_EQ(record.Points[1].value, 1.23456);
        EXPECT_EQ(record.Points[1].remark, QStringLiteral("あ"));
        EXPECT_EQ(record.KindText, QStringLiteral("降水量"));
        EXPECT_EQ(record.Unit, QStringLiteral("mm"));
        EXPECT_EQ(record.ScaleMax, 9999.9);
        EXPECT_EQ(record.IntDigits, 4);
        EXPECT_EQ(record.InputInterval, 1);
        EXPECT_TRUE(record.Loaded);
        EXPECT_EQ(record.Unsaved, version < QLatin1String("5.90.000")) << "old layouts are rewritten at the next save";

        // Writing goes by index into the global list, so the record and its name are both put at
        // position 0 first.
        OpenGenba.NameList[KindRain] = QStringList{record.Name};
        WeatherRecords = {record};
        BinaryWriter writer;
        WeatherModule::WriteWeatherRecord(writer, 0, version);
        // Comparing hex text instead of raw bytes makes a failure show where the two bodies
        // differ.
        EXPECT_EQ(TestBytes::ToHex(writer.Data()), TestBytes::ToHex(golden));
        // The flag was copied in as true for layouts before 5.90.000, so here the write itself has
        // to clear it.
        EXPECT_FALSE(WeatherRecords[0].Unsaved);
    }
}

TEST_F(WeatherFileTest, ABadBodyIsACleanFailure)
{
    const QString version = QStringLiteral("7.03.000");
    const QByteArray golden = GoldenBody(version);
    // The pattern is the 32-bit count 2 followed by the first six bytes of the first date, which
    // ties the match to the count field. A failed search gives -1, and the assertion stops the
    // test before that is used as a position.
    const qsizetype countAt = golden.indexOf(TestBytes::FromHex("02 00 00 00 00 00 00 00 00 F9"));
    ASSERT_GT(countAt, 0);
    struct Case {
        const char* what;
        QByteArray body;
    };
    QByteArray hugeCount = golden;
    // Read as little-endian 32-bit numbers, the two replacements are 2147483647 and -1. The first
    // must be refused although it is a valid positive number, because the few bytes that follow
    // cannot hold that many readings.
    hugeCount.replace(countAt, 4, TestBytes::FromHex("FF FF FF 7F"));
    QByteArray negativeCount = golden;
    negativeCount.replace(countAt, 4, TestBytes::FromHex("FF FF FF FF"));
    // The first cut keeps the four count bytes and six of the eight bytes of the first date. The
    // second drops just the final byte, so a body that is complete up to its last field must fail
    // as well.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"cut inside the readings", golden.left(countAt + 10)},
        {"cut before the last field", golden.chopped(1)},
        {"a count the file cannot hold", hugeCount},
        {"a negative count", negativeCount},
        {"garbage", QByteArray(40, char(0xFF))},
    };
    for (const Case& c : cases) {
        WeatherGaugeRecord record;
        EXPECT_FALSE(ReadBody(c.body, record, version)) << c.what;
    }
    // The result is ignored on purpose: a changed byte may still leave a readable body, such as
    // one with another value in a reading.
    TestBytes::ForEachDamagedCopy(golden, 3000, [&](const QByteArray& copy) {
        WeatherGaugeRecord record;
        ReadBody(copy, record, version); // true or false, never a crash or a giant allocation
    });
}

TEST_F(WeatherFileTest, AGaugeTooLargeForAnOldLayoutIsNotWritten)
{
    WeatherModule::NewRainGauge(QStringLiteral("R1"));
    // The number 40000 is beyond 32767, the largest signed 16-bit count, but fits easily into the
    // 32-bit count of 7.03.000.
    WeatherRecords[0].Points.resize(40000);
    WeatherRecords[0].Unsaved = true;
    BinaryWriter writer;
    EXPECT_FALSE(KindRegistry::Find(KindRain)->Write(writer, 0, QStringLiteral("2.01.000")));
    // A refused write must leave the gauge marked as unsaved, or its changes would seem to be on
    // disk.
    EXPECT_TRUE(WeatherRecords[0].Unsaved);
    BinaryWriter current;
    EXPECT_TRUE(KindRegistry::Find(KindRain)->Write(current, 0, QStringLiteral("7.03.000")));
}

// One gauge of each kind on disk, with the body of the golden layout renamed.
QByteArray BodyNamed(const QString& name, int kind)
{
    WeatherGaugeRecord record;
    const QString version = QStringLiteral("7.03.000");
    ReadBody(GoldenBody(version), record, version);
    record.Name = name;
    record.KindText = WetModule::WeatherKindText(kind);
    // The writer reads from the global lists, so they are swapped for a single gauge and put back
    // afterwards. Callers can therefore build a body at any time without disturbing gauges already
    // there. The gauge always sits in the rain list; only KindText follows the requested kind,
    // which lets a test put one kind's text into another kind's file.
    const auto saved = WeatherRecords;
    const auto names = OpenGenba.NameList;
    OpenGenba.NameList = {};
    OpenGenba.NameList[KindRain] = QStringList{name};
    WeatherRecords = {record};
    BinaryWriter writer;
    WeatherModule::WriteWeatherRecord(writer, 0, version);
    WeatherRecords = saved;
    OpenGenba.NameList = names;
    return writer.TakeData();
}

class WeatherSiteTest : public WeatherFileTest {
protected:
    void PutOneOfEachKind()
    {
        // The kinds are consecutive numbers, so the loop covers four of them and the names carry
        // the kind; rain gives G7.
        for (int kind = KindRain; kind <= KindTemperat; ++kind) {
            const QString name = QStringLiteral("G%1").arg(kind);
            AddGaugeOnDisk(kind, name, BodyNamed(name, kind));
        }
    }
};

TEST_F(WeatherSiteTest, EachKindOpensAndSavesInEveryFormat)
{
    for (bool lazy : {false, true}) {
        SCOPED_TRACE(lazy ? "on demand" : "whole");
        // The second pass needs an empty site again, and new files too, since the first pass has
        // saved changed values over them.
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        PutOneOfEachKind();
        FileModule::LoadDynaActive = lazy;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        ASSERT_EQ(WeatherRecords.size(), 4u);
        for (int kind = KindRain; kind <= KindTemperat; ++kind) {
            SCOPED_TRACE(kind);
            const int32_t index = kind - KindRain;
            const QString name = QStringLiteral("G%1").arg(kind);
            // Loading on demand still has to fill in the count and the kind text, so that lists
            // can show them while the readings stay on disk.
            EXPECT_EQ(WeatherRecords[size_t(index)].PointCount, 2) << "known before the readings are read";
            EXPECT_EQ(WeatherRecords[size_t(index)].Loaded, !lazy);
            EXPECT_EQ(WeatherRecords[size_t(index)].KindText, WetModule::WeatherKindText(kind));
            // With true as the last argument the lookup also loads the readings. The lines below
            // depend on that in the on-demand pass, where Points is not filled before.
            EXPECT_EQ(WeatherModule::FindWeatherGauge(kind, name, true), index);
            EXPECT_EQ(WeatherRecords[size_t(index)].Points.at(1).remark, QStringLiteral("あ"));
            // Each kind gets its own value, 70 for rain, so a mix-up between files would show when
            // they are read back. Marking the record is what tells the next save about the change.
            WeatherRecords[size_t(index)].Points[0].value = 10.0 * kind;
            WeatherModule::MarkWeatherModified(WeatherRecords[size_t(index)]);
        }

        for (int32_t code : {1, 3, 6, 0}) {
            SCOPED_TRACE(code);
            FileModule::SaveFormatCode = code;
            // Code 0 saves into the site's own folder, the other codes into a folder for that
            // older format, which has to exist before the save.
            const QString folder = code == 0 ? SiteFolder() : SystemModule::OldVersionFolder(code) + QLatin1Char('/') + siteName;
            ASSERT_TRUE(QDir().mkpath(folder));
            ASSERT_TRUE(FileModule::SaveGenbaData().ok);
            const QString version = SystemModule::SaveFormatVersionText(code);
            for (int kind = KindRain; kind <= KindTemperat; ++kind) {
                const QString name = QStringLiteral("G%1").arg(kind);
                const QByteArray file = ReadFile(folder + QLatin1Char('/') + name + Ext(kind));
                ASSERT_GT(file.size(), FileModule::HeaderLength) << name.toStdString();
                // The header starts with 45 bytes of signature for the kind, then 8 bytes of
                // version; the record body begins at HeaderLength. The body is read back with the
                // version of its own format.
                EXPECT_EQ(file.left(45), KindDataSignature(kind).toLatin1());
                EXPECT_EQ(file.mid(45, 8), version.toLatin1());
                WeatherGaugeRecord back;
                ASSERT_TRUE(ReadBody(file.mid(FileModule::HeaderLength), back, version));
                EXPECT_EQ(back.Name, name);
                EXPECT_EQ(back.KindText, WetModule::WeatherKindText(kind));
                ASSERT_EQ(back.Points.size(), 2u);
                EXPECT_EQ(back.Points[0].value, 10.0 * kind);
                EXPECT_EQ(back.Points[1].value, 1.23456);
            }
        }
        // The format code is global, so it returns to the current format before the next pass.
        FileModule::SaveFormatCode = 0;
        for (const auto& record : WeatherRecords)
            EXPECT_FALSE(record.Unsaved);
    }
}

TEST_F(WeatherSiteTest, AGaugeOfOneKindNeverTakesTheNameOrFileOfAnotherKind)
{
    // A rain file whose body says snow (a copied file), beside a snow gauge of the same name.
    AddGaugeOnDisk(KindRain, QStringLiteral("A"), BodyNamed(QStringLiteral("A"), KindSnow));
    AddGaugeOnDisk(KindSnow, QStringLiteral("A"), BodyNamed(QStringLiteral("A"), KindSnow));
    const QString snowFile = SiteFolder() + QStringLiteral("/A.snw");
    const QByteArray snowBefore = ReadFile(snowFile);
    // On-demand loading leaves the body unread until the lookup below, which is where the wrong
    // kind text in the rain file would come in.
    FileModule::LoadDynaActive = true;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));

    // Both gauges are called A, so only the kind can tell index 0 from index 1.
    ASSERT_EQ(WeatherModule::FindWeatherGauge(KindRain, QStringLiteral("A"), true), 0);
    EXPECT_EQ(WeatherRecords[0].KindText, QStringLiteral("降水量")) << "loading keeps the kind of the list";
    EXPECT_EQ(WeatherModule::FindWeatherGauge(KindSnow, QStringLiteral("A"), true), 1);
    // The only rain gauge has no rain gauge below it, so it stays put. The snow gauge in the next
    // record must not be taken as its neighbour.
    EXPECT_EQ(WetModule::MoveWeatherDown(KindRain, QStringLiteral("A")), QStringLiteral("A"));
    WeatherModule::RemoveSnowRow(0); // the rain gauge's index: not the snow kind's row
    EXPECT_EQ(OpenGenba.NameList[KindRain], QStringList{QStringLiteral("A")});
    EXPECT_EQ(OpenGenba.NameList[KindSnow], QStringList{QStringLiteral("A")});
    ASSERT_EQ(WeatherRecords.size(), 2u);

    WeatherRecords[0].Points[0].value = 77.0;
    WeatherModule::MarkWeatherModified(WeatherRecords[0]);
    ASSERT_TRUE(FileModule::SaveGenbaData().ok);
    // Saving the changed rain gauge must not touch a single byte of the snow file, although both
    // share the name and differ only in extension.
    EXPECT_EQ(ReadFile(snowFile), snowBefore);
    WeatherGaugeRecord rain;
    ASSERT_TRUE(ReadBody(ReadFile(SiteFolder() + QStringLiteral("/A.rin")).mid(FileModule::HeaderLength), rain,
                         QStringLiteral("7.03.000")));
    // The save also replaces the snow text in the rain file with the kind kept in memory.
    EXPECT_EQ(rain.KindText, QStringLiteral("降水量"));
    EXPECT_EQ(rain.Points[0].value, 77.0);
}

TEST_F(WeatherSiteTest, AGaugeWhoseFileGoesBadStaysRegisteredAndUnloaded)
{
    PutOneOfEachKind();
    FileModule::LoadDynaActive = true;
    ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    const QString path = WeatherRecords[0].DataPath;
    const QByteArray valid = ReadFile(path);
    TestBytes::ForEachDamagedCopy(valid, 300, [&](const QByteArray& copy) {
        WriteFile(path, copy);
        // Clearing the flag and the readings forces each round to read the file again; otherwise
        // the data of an earlier round would answer.
        WeatherRecords[0].Loaded = false;
        WeatherRecords[0].Points.clear();
        // Some damaged copies still load, so the checks apply only to a refusal: the gauge stays
        // unloaded and keeps its name.
        if (!WeatherModule::EnsureWeatherLoaded(0)) {
            EXPECT_FALSE(WeatherRecords[0].Loaded);
            EXPECT_EQ(WeatherRecords[0].Name, QStringLiteral("G7"));
        }
    });
    WriteFile(path, DataFile(KindSnow, BodyNamed(QStringLiteral("G7"), KindRain))); // another kind's signature
    // The last damaged copy may have loaded, so the flag is cleared again to make the lookup open
    // the new file. Its body is a valid rain record, which leaves the signature as the reason for
    // the -1.
    WeatherRecords[0].Loaded = false;
    EXPECT_EQ(WeatherModule::FindWeatherGauge(KindRain, QStringLiteral("G7"), true), -1);
    QFile::remove(path);
    EXPECT_EQ(WeatherModule::FindWeatherGauge(KindRain, QStringLiteral("G7"), true), -1);
    // Without the request to load, the lookup needs only the registration, so the gauge is still
    // found after its file is gone.
    EXPECT_EQ(WeatherModule::FindWeatherGauge(KindRain, QStringLiteral("G7"), false), 0);
    EXPECT_EQ(WeatherModule::GetWeatherPointDate(0, 0), NoDate);
    // Both values start at 0 to show that the call really sets them to NoDate when the readings
    // cannot be had.
    double first = 0, last = 0;
    WeatherModule::GetWeatherDataTerm(0, first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_EQ(last, NoDate);
    // Failed loads must not drop the record, because removing it would shift the indexes of the
    // other three gauges.
    EXPECT_EQ(WeatherRecords.size(), 4u);
}

} // namespace
