/*
 * Tests the reader and writer of anchor gauge records against hand-written bytes, and the later
 * loading of gauges that wait on disk. Read parses a body into a separate record, while Write
 * first places a record in the module's gauge table, because the writer takes a table index. After
 * Write, the tests therefore look for the saved flag in the table's last gauge and not in the
 * record they passed. The table, the open site and the on-demand switch are global and are reset
 * around each test.
 */
#include "AnchorClinoTestFiles.h"
#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "platform/MessageBoxes.h"
#include "site/OpenSite.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace AnchorClinoTestFiles;

// Works on the module directly, with no site folder or kind registry; bodies are passed without
// the file header, so the version is given by hand.
class AnchorLdmFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpenGenba = GenbaRecord{};
        AnchorLdmModule::Gauges().clear();
        FileModule::LoadDynaActive = false;
        GenbaModule::InitEditFormSlots();
        // Message texts go into the list and the answer is Ok. The lambda refers to this fixture
        // and is therefore removed first in TearDown.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        AnchorLdmModule::Gauges().clear();
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
    }

    // Clears the record before reading and returns it even after a failure, so callers that care
    // must look at ok. With the empty path argument, DataPath keeps what the body stores.
    static AnchorLdmGaugeRecord Read(const QByteArray& body, const QString& version, bool* ok = nullptr)
    {
        AnchorLdmGaugeRecord record;
        AnchorLdmModule::ClearAnchorLdmRecord(record);
        BinaryReader reader(body);
        const bool read = AnchorLdmModule::ReadAnchorLdmRecord(reader, record, version, QString());
        if (ok)
            *ok = read;
        return record;
    }

    // Puts a record into the table at a new slot and writes its body.
    static QByteArray Write(const AnchorLdmGaugeRecord& record, const QString& version, bool* ok = nullptr)
    {
        // Creating the gauge also enters its name in the open site; the slot is then overwritten
        // with the whole record, including its NeedSave flag.
        const int32_t index = AnchorLdmModule::NewAnchorLdmGauge(record.Header.Name);
        AnchorLdmModule::Gauges()[size_t(index)] = record;
        BinaryWriter writer;
        const bool written = AnchorLdmModule::WriteAnchorLdmRecord(writer, index, version);
        if (ok)
            *ok = written;
        return writer.TakeData();
    }

    QStringList messages;
};

TEST_F(AnchorLdmFileTest, ReadsTheHandWrittenFileAndWritesItBackByteForByte)
{
    bool ok = false;
    const AnchorLdmGaugeRecord record = Read(AnchorBody(), QStringLiteral("7.03.000"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(record.Header.Name, QStringLiteral("A1"));
    EXPECT_EQ(record.Header.Kind, 16);
    EXPECT_EQ(record.Header.DecimalDigits, 3);
    EXPECT_EQ(record.DataPath, QStringLiteral("p"));
    ASSERT_EQ(record.Count, 2);
    // Count excludes the spare blank point at the end, so Points is one longer than Count: 3 for
    // two readings.
    ASSERT_EQ(record.Points.size(), 3u) << "two readings and the spare";
    EXPECT_EQ(record.Points[0].date, 45296.5);
    EXPECT_EQ(record.Points[0].value, 1.5);
    EXPECT_EQ(record.Points[0].remark, QStringLiteral("ab"));
    // The second stored reading has no date, a missing value and an empty remark. It still counts
    // as a reading, although it is as blank as the spare.
    EXPECT_TRUE(record.Points[1].IsBlank());
    EXPECT_TRUE(record.Points[2].IsBlank());
    EXPECT_EQ(record.InpType, 1);
    EXPECT_TRUE(record.Loaded);
    EXPECT_FALSE(record.NeedSave);
    EXPECT_EQ(record.Spec.Text1, QStringLiteral("s"));
    EXPECT_EQ(record.Spec.Value, 2.0);
    EXPECT_EQ(record.Spec.Integer1, 1);
    // The bytes hold 1, 3, 2, as the third integer is stored before the second; reading them in
    // field order would swap these two values.
    EXPECT_EQ(record.Spec.Integer2, 2);
    EXPECT_EQ(record.Spec.Integer3, 3);
    EXPECT_EQ(record.RefLoads.Loads[0], 100.0);
    EXPECT_EQ(record.RefLoads.Loads[1], MissingValue);
    EXPECT_EQ(record.RefLoads.Value1, MissingValue);

    // The flag is set on a copy so that its clearing by a successful write can be seen. Comparing
    // hex text makes a differing byte readable in the failure output.
    AnchorLdmGaugeRecord unsaved = record;
    unsaved.NeedSave = true;
    EXPECT_EQ(TestBytes::ToHex(Write(unsaved, QStringLiteral("7.03.000"), &ok)), TestBytes::ToHex(AnchorBody()));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(AnchorLdmModule::Gauges().back().NeedSave);
}

TEST_F(AnchorLdmFileTest, VersionsBeforeTheBlocksHaveNoneAndAreWrittenWithout)
{
    // Without the clinopole fields the header is 100 bytes instead of 131, and the body ends after
    // the interval.
    const QByteArray older = HeaderBytes("10 00", false) + AnchorReadingsBytes();
    bool ok = false;
    AnchorLdmGaugeRecord record = Read(older, QStringLiteral("6.90.008"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(record.Spec, AnchorSpec{});
    EXPECT_EQ(record.RefLoads, AnchorReferenceLoads{});
    // A filled field shows that the version decides whether the blocks are written, not whether
    // they are empty; the output must still equal the older bytes.
    record.Spec.Text1 = QStringLiteral("not written");
    EXPECT_EQ(Write(record, QStringLiteral("6.90.008")), older);
}

TEST_F(AnchorLdmFileTest, AFileBeforeTheRecordFormNeedsSaving)
{
    const QByteArray older = HeaderBytes("10 00", false) + AnchorReadingsBytes();
    // "5.02.000" lacks the digits field and more; read what the layout holds.
    AnchorLdmGaugeRecord source = Read(older, QStringLiteral("6.90.008"));
    const QByteArray body = Write(source, QStringLiteral("5.02.000"));
    bool ok = false;
    const AnchorLdmGaugeRecord record = Read(body, QStringLiteral("5.02.000"), &ok);
    ASSERT_TRUE(ok);
    // A body in this old form marks the record as unsaved as soon as it is read, whereas reading
    // 7.03.000 leaves the flag off.
    EXPECT_TRUE(record.NeedSave);
    EXPECT_EQ(record.Header.DecimalDigits, 3) << "the kind's default for a file without the field";
    EXPECT_EQ(record.Count, 2);
}

// Damage does not have to make a body unreadable, so both outcomes are allowed. An accepted record
// must not count more readings than it has points, and a refused one must keep its earlier name
// and count, with nothing half filled in.
TEST_F(AnchorLdmFileTest, ADamagedFileIsRefusedAndLeavesTheRecordAsItWas)
{
    const QByteArray valid = AnchorBody();
    int accepted = 0;
    TestBytes::ForEachDamagedCopy(valid, 3000, [&](const QByteArray& bytes) {
        AnchorLdmGaugeRecord record;
        record.Header.Name = QStringLiteral("before");
        BinaryReader reader(bytes);
        if (AnchorLdmModule::ReadAnchorLdmRecord(reader, record, QStringLiteral("7.03.000"), QString())) {
            ++accepted;
            EXPECT_LE(size_t(record.Count), record.Points.size());
        } else {
            EXPECT_EQ(record.Header.Name, QStringLiteral("before"));
            EXPECT_EQ(record.Count, 0);
        }
    });
    // Makes sure the accepted branch was reached at least once, so its check on Count really ran.
    EXPECT_GT(accepted, 0);

    // A count far beyond the bytes is refused before anything is sized.
    QByteArray huge = HeaderBytes("10 00") + TestBytes::FromHex("00 00 FF FF FF 7F");
    bool ok = true;
    // ok starts as true, so the false expected below must come from the reader.
    Read(huge, QStringLiteral("7.03.000"), &ok);
    EXPECT_FALSE(ok);
}

TEST_F(AnchorLdmFileTest, ARecordThatCannotBeWrittenWritesNothingAndStaysUnsaved)
{
    AnchorLdmGaugeRecord record = Read(AnchorBody(), QStringLiteral("7.03.000"));
    // Remark lengths take two bytes in the layout, and 40000 is above 32767, the largest signed
    // value of that size.
    record.Points[0].remark = QString(40000, QLatin1Char('a'));
    record.NeedSave = true;
    bool ok = true;
    // The output must be empty, not cut off at the remark, even though the header and path come
    // before it.
    EXPECT_TRUE(Write(record, QStringLiteral("7.03.000"), &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(AnchorLdmModule::Gauges().back().NeedSave);
}

TEST_F(AnchorLdmFileTest, LoadingOnDemandKeepsTheCountAndReadsTheRestAtFirstUse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("A1.anw"));
    BinaryWriter file;
    FileModule::WriteFileHeader(file, QStringLiteral("7.03.000"), QString::fromLatin1(DataFileSignature::AnchorLdm));
    file.WriteBytes(AnchorBody());
    {
        // The inner scope closes the file, so its bytes are on disk before the gauge is read from
        // there.
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.Data());
    }
    FileModule::LoadDynaActive = true;
    // The site's name differs on purpose from the "A1" stored in the file, to show which of the
    // two survives the later read.
    OpenGenba.NameList[KindAnchorLdm] = {QStringLiteral("site name")};
    AnchorLdmModule::Gauges().resize(1);
    AnchorLdmGaugeRecord& record = AnchorLdmModule::Gauges()[0];
    BinaryReader reader(file.Data());
    QString version;
    // Moves the reader past the file header and fills in version, both needed by the record read
    // that follows.
    FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::AnchorLdm), version);
    ASSERT_TRUE(AnchorLdmModule::ReadAnchorLdmRecord(reader, record, version, path));
    EXPECT_EQ(record.Count, 2);
    // Count is 2 while Points is still empty, so code must not index Points by Count until Loaded
    // is true.
    EXPECT_TRUE(record.Points.empty());
    EXPECT_FALSE(record.Loaded);
    EXPECT_EQ(record.DynaPath, path);
    record.Header.Name = QStringLiteral("site name");

    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmGauge(QStringLiteral("site name"), false), 0);
    // Asking for a date reads the rest from DynaPath; the lines below check that this keeps the
    // site's name and brings in the reference loads.
    EXPECT_EQ(AnchorLdmModule::GetAnchorLdmPointDate(0, 0), 45296.5);
    EXPECT_TRUE(AnchorLdmModule::Gauges()[0].Loaded);
    EXPECT_EQ(AnchorLdmModule::Gauges()[0].Header.Name, QStringLiteral("site name"));
    EXPECT_EQ(AnchorLdmModule::Gauges()[0].RefLoads.Loads[0], 100.0);
}

// When the file cannot be read, lookups answer -1 or NoDate, and removal and writing are refused,
// so the gauge stays listed in the site.
TEST_F(AnchorLdmFileTest, AnOnDemandFileThatVanishedAnswersNothingAndIsNotRemoved)
{
    FileModule::LoadDynaActive = true;
    AnchorLdmModule::NewAnchorLdmGauge(QStringLiteral("G"));
    AnchorLdmGaugeRecord& record = AnchorLdmModule::Gauges()[0];
    // Registered as the loader leaves a gauge waiting on disk.
    record.Count = 5;
    record.DynaPath = QStringLiteral("/nonexistent/G.anw");
    record.Loaded = false;
    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmGauge(QStringLiteral("G"), true), -1);
    EXPECT_EQ(AnchorLdmModule::GetAnchorLdmPointDate(0, 1), NoDate);
    // Both start at 0 so that NoDate can only have been set by the call.
    double first = 0;
    double last = 0;
    AnchorLdmModule::GetAnchorLdmDataTerm(0, first, last);
    EXPECT_EQ(first, NoDate);
    EXPECT_EQ(last, NoDate);
    EXPECT_EQ(AnchorLdmModule::FindAnchorLdmPointAtDate(1.0, 0), -1);
    EXPECT_FALSE(AnchorLdmModule::RemoveAnchorLdmGauge(QStringLiteral("G")));
    EXPECT_EQ(OpenGenba.Count(KindAnchorLdm), 1);
    BinaryWriter writer;
    EXPECT_FALSE(AnchorLdmModule::WriteAnchorLdmRecord(writer, 0, QStringLiteral("7.03.000")));
    // The refusal comes before any byte is written, although Count still says 5.
    EXPECT_EQ(writer.Size(), 0);
}

} // namespace
