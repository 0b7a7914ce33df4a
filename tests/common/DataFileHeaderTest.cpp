/*
 * Pins the 53-byte header of a data file: a 45-character signature for the kind of file, then an
 * eight-character version. One helper writes a header and another reads it back with its result,
 * version and reader position. Reading with Draw as the expected kind can also change the drawing
 * signature, which FileModule shares between calls, so the fixture sets it before each test and
 * resets it afterwards.
 */
#include "common/DataFileHeader.h"
#include "common/DataFileError.h"

#include "TestBytes.h"

#include <QSet>

#include <gtest/gtest.h>

using FileModule::HeaderCheckResult;

namespace {

// Takes any signature and version text, so tests can also build headers of unknown kinds and
// versions.
QByteArray HeaderBytes(const char* signature, const QString& version)
{
    BinaryWriter w;
    FileModule::WriteFileHeader(w, version, QLatin1String(signature));
    return w.Data();
}

struct HeaderRead {
    HeaderCheckResult result;
    QString version;
    qsizetype position;
};

HeaderRead CheckHeader(const QByteArray& bytes, const char* expected)
{
    BinaryReader r(bytes);
    HeaderRead read{};
    read.result = FileModule::ReadFileHeader(r, QLatin1String(expected), read.version);
    // Taken after the check, to show how far the reader moved even when the header was refused.
    read.position = r.Position();
    return read;
}

} // namespace

// Each test starts from the normal Draw family so that a change to QZ shows.
class DataFileHeader : public ::testing::Test {
protected:
    // A reset leaves DrawQZ as the drawing signature, so starting from the reset state would hide
    // a switch to it.
    void SetUp() override { FileModule::SetDrawSignature(QLatin1String(DataFileSignature::Draw)); }
    void TearDown() override { FileModule::ResetDrawSignature(); }
};

TEST_F(DataFileHeader, GoldenBytesOfAWaterHeader)
{
    const QByteArray bytes = HeaderBytes(DataFileSignature::Water, QString::fromLatin1(CurrentFormatVersion));
    EXPECT_EQ(bytes, QByteArray("Korva_Development_Corp.__Tervix__Water_______7.03.000"));
    EXPECT_EQ(bytes.size(), FileModule::HeaderLength);

    // A version text of the wrong width still gives exactly 53 bytes.
    EXPECT_EQ(HeaderBytes(DataFileSignature::Water, QString()).right(8), QByteArray("        "));
    // Nine characters are cut to the first eight; the empty text above is filled up with blanks.
    // The body that follows therefore starts at byte 53 in either case.
    EXPECT_EQ(HeaderBytes(DataFileSignature::Water, QStringLiteral("7.03.0001")).right(8), QByteArray("7.03.000"));
}

TEST_F(DataFileHeader, ClassifiesTheVersionOfTheExpectedKind)
{
    struct Case {
        const char* version;
        HeaderCheckResult expected;
    };
    // Versions are looked up, not compared by size: 7.02.000 lies between the known 7.01.000 and
    // 7.03.000 and is still unknown.
    const Case cases[] = {
        {"7.03.000", HeaderCheckResult::CurrentVersion},
        {"1.00.000", HeaderCheckResult::OlderVersion},
        {"01.04.27", HeaderCheckResult::OlderVersion},
        {"7.01.000", HeaderCheckResult::OlderVersion},
        {"7.02.000", HeaderCheckResult::UnknownVersion},
        {"7.04.000", HeaderCheckResult::UnknownVersion},
        {"7.00.000", HeaderCheckResult::UnknownVersion},
        {"        ", HeaderCheckResult::UnknownVersion},
        {"xxxxxxxx", HeaderCheckResult::UnknownVersion}, // the table's empty-slot marker
    };
    for (const Case& c : cases) {
        const HeaderRead read = CheckHeader(HeaderBytes(DataFileSignature::Water, QLatin1String(c.version)), DataFileSignature::Water);
        EXPECT_EQ(read.result, c.expected) << c.version;
        // The version text comes back even when it is unknown, so a caller can show it in a
        // message.
        EXPECT_EQ(read.version, QLatin1String(c.version));
        EXPECT_EQ(read.position, 53);
        EXPECT_EQ(FileModule::VersionIndex(QLatin1String(c.version)), c.expected) << c.version;
    }
    for (const char* version : FileModule::VersionTable)
        EXPECT_NE(FileModule::VersionIndex(QLatin1String(version)), HeaderCheckResult::UnknownVersion) << version;
}

TEST_F(DataFileHeader, AnotherKindIsTwoWithTheVersionStillReturned)
{
    struct Case {
        const char* written;
        const char* expected;
    };
    // The signature must match exactly, including upper and lower case. A Draw or DrawQZ header is
    // also refused when another kind is expected.
    const Case cases[] = {
        {DataFileSignature::Water, DataFileSignature::Inclino},
        {DataFileSignature::GenbaQZ, DataFileSignature::Genba}, // only Draw has a family
        {DataFileSignature::DrawQZ, DataFileSignature::Template},
        {DataFileSignature::Draw, DataFileSignature::Template},
        {"Korva_Development_Corp.__Tervix__Tilt________", DataFileSignature::Tilt}, // case counts
        {"PK\x03\x04 not a data file of this system at all...", DataFileSignature::Water},
    };
    for (const Case& c : cases) {
        const HeaderRead read = CheckHeader(HeaderBytes(c.written, QStringLiteral("1.10.000")), c.expected);
        // 1.10.000 is a known older version, so this shows that the wrong kind decides the result
        // before the version does.
        EXPECT_EQ(read.result, HeaderCheckResult::OtherKind) << c.written;
        EXPECT_EQ(read.version, QStringLiteral("1.10.000"));
        EXPECT_EQ(read.position, 53);
    }
    // None of these was checked as a sheet, so the drawing family stays.
    EXPECT_EQ(FileModule::GetDrawSignature(), QLatin1String(DataFileSignature::Draw));
}

TEST_F(DataFileHeader, DrawFamilyRuleSwitchesTheDrawingSignatureBothWays)
{
    // Asking for Draw accepts both signatures of the family and remembers the one found; the next
    // read switches it back.
    const HeaderRead qz = CheckHeader(HeaderBytes(DataFileSignature::DrawQZ, QStringLiteral("1.10.000")), DataFileSignature::Draw);
    EXPECT_EQ(qz.result, HeaderCheckResult::OlderVersion);
    EXPECT_EQ(FileModule::GetDrawSignature(), QLatin1String(DataFileSignature::DrawQZ));

    const HeaderRead normal = CheckHeader(HeaderBytes(DataFileSignature::Draw, QStringLiteral("7.03.000")), DataFileSignature::Draw);
    EXPECT_EQ(normal.result, HeaderCheckResult::CurrentVersion);
    EXPECT_EQ(FileModule::GetDrawSignature(), QLatin1String(DataFileSignature::Draw));

    // The family is taken before the version is looked up.
    const HeaderRead unknown = CheckHeader(HeaderBytes(DataFileSignature::DrawQZ, QStringLiteral("9.99.999")), DataFileSignature::Draw);
    EXPECT_EQ(unknown.result, HeaderCheckResult::UnknownVersion);
    EXPECT_EQ(FileModule::GetDrawSignature(), QLatin1String(DataFileSignature::DrawQZ));

    // The reset goes to DrawQZ whatever was set before it, here Draw.
    FileModule::SetDrawSignature(QLatin1String(DataFileSignature::Draw));
    FileModule::ResetDrawSignature();
    EXPECT_EQ(FileModule::GetDrawSignature(), QLatin1String(DataFileSignature::DrawQZ));
}

TEST_F(DataFileHeader, TruncatedHeaderIsAnotherKindAndNeverThrows)
{
    const QByteArray valid = HeaderBytes(DataFileSignature::Draw, QString::fromLatin1(CurrentFormatVersion));
    // Covers all lengths from 0 to 52, including those where the signature is complete and only
    // the version is cut.
    for (int len = 0; len < FileModule::HeaderLength; ++len) {
        const QByteArray cut = valid.left(len);
        HeaderRead read{};
        ASSERT_NO_THROW(read = CheckHeader(cut, DataFileSignature::Draw)) << len;
        EXPECT_EQ(read.result, HeaderCheckResult::OtherKind) << len;
        // Returns as much of the version as was there: 50 bytes leave five characters, "7.03.",
        // and up to 45 bytes leave none.
        EXPECT_EQ(read.version, QString::fromLatin1(CurrentFormatVersion).left(std::max(0, len - 45))) << len;
        EXPECT_EQ(read.position, len);
    }
    // Forty-five matching bytes of a cut-off sheet do not switch the family.
    EXPECT_EQ(FileModule::GetDrawSignature(), QLatin1String(DataFileSignature::Draw));
}

TEST_F(DataFileHeader, DamagedCopiesGiveACodeAndNeverThrow)
{
    const QByteArray valid = HeaderBytes(DataFileSignature::Water, QString::fromLatin1(CurrentFormatVersion)) + "body";
    TestBytes::ForEachDamagedCopy(valid, 3000, [&](const QByteArray& copy) {
        HeaderRead read{};
        ASSERT_NO_THROW(read = CheckHeader(copy, DataFileSignature::Water));
        const auto code = static_cast<int16_t>(read.result);
        ASSERT_TRUE(code >= 0 && code <= 3);
        // Any other result means that the signature survived the damage and that the full header
        // was read.
        if (read.result != HeaderCheckResult::OtherKind) {
            EXPECT_TRUE(copy.startsWith(DataFileSignature::Water));
            EXPECT_EQ(read.position, 53);
        }
    });
}

// Needs no fixture, since it reads only the constant table and leaves the drawing signature alone.
TEST(DataFileSignatureTable, EveryKindIsOneFieldWideAndDistinct)
{
    QSet<QString> seen;
    for (const char* s : DataFileSignature::All) {
        const QString signature = QLatin1String(s);
        EXPECT_EQ(signature.size(), DataFileSignature::Length) << s;
        EXPECT_TRUE(signature.startsWith(QStringLiteral("Korva_Development_Corp.__Tervix__"))) << s;
        seen.insert(signature);
    }
    // A signature used twice would make the set smaller than the table, and two kinds of file
    // could not be told apart.
    EXPECT_EQ(seen.size(), qsizetype(DataFileSignature::All.size()));
}
