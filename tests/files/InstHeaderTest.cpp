/*
 * Pins the byte layout of the instrument header in both directions and across file versions.
 * SampleHeader and the hand-written hex pieces describe one and the same record: Golden joins the
 * pieces a version holds, Write has to produce those bytes and Read has to use them up. The
 * version text and, when reading, the site signature decide which optional blocks are present.
 * Fields whose block is absent either keep what the caller prepared or are reset, so expected
 * values depend on how the record was set up before the read. A new field needs the sample, the
 * hex pieces and the expectations changed together.
 */
#include "files/InstHeader.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"

#include "TestBytes.h"

#include <gtest/gtest.h>

namespace {

// The reader takes the site signature beside the version because the two kinds of site differ in
// whether an old version such as 1.10.000 has the pipe block.
const QString NormalSite = QString::fromLatin1(DataFileSignature::Genba);
const QString QzSite = QString::fromLatin1(DataFileSignature::GenbaQZ);

// Every field differs from its reset value, so a field dropped or swapped shows.
InstHeader SampleHeader()
{
    InstHeader h;
    h.Name = QStringLiteral("A1");
    h.Kind = 1;
    h.ValueMode = 1;
    h.Position.CoordType = 2;
    h.Position.Elevation = 1.5;
    h.Position.X = 2.0;
    h.Position.Y = -2.0;
    // The fourth number is the Fraction, which the files keep apart from degrees, minutes and
    // seconds.
    h.Position.Latitude = {35, 40, 12, 3456};
    h.Position.Longitude = {139, 45, 30, 7};
    h.Position.PlaneX = 0.5;
    h.Position.PlaneY = 4.0;
    h.DrillDepth = 10.0;
    h.InstallPlace = QString();
    h.LineName = QStringLiteral("測線");
    h.BlockName = QStringLiteral("B");
    h.WaterObserve = -1;
    h.Remark = QStringLiteral("r");
    h.PipeHeight = 0.25;
    h.KyakuX = 1;
    h.KyakuY = 1;
    h.DecimalDigits = 4;
    h.ClinoPoleDirection = 90.0;
    h.ClinoPoleTh1 = 1.0;
    h.ClinoPoleTh2 = -1.0;
    h.FlowMeterUnit = QStringLiteral("m3/h");
    return h;
}

// The sample's fields as the files hold them, written out by hand.
const char* const NameToTriples =
    "02 00 41 31"                                         // Name "A1"
    "01 00 01 00"                                         // Kind 1, ValueMode 1
    "02 00"                                               // CoordType 2
    "00 00 00 00 00 00 F8 3F"                             // Elevation 1.5
    "00 00 00 00 00 00 00 40"                             // X 2.0
    "00 00 00 00 00 00 00 C0"                             // Y -2.0
    "23 00 28 00 0C 00"                                   // latitude 35 40 12
    "8B 00 2D 00 1E 00";                                  // longitude 139 45 30
// Both fractions stand together behind the two triples, latitude first, so a version without them
// drops one block of four bytes. The numbers are little-endian: 80 0D is 0x0D80 = 3456.
const char* const Fractions = "80 0D 07 00";              // 3456, 7
const char* const PlaneXY = "00 00 00 00 00 00 E0 3F"     // 0.5
                            "00 00 00 00 00 00 10 40";    // 4.0
// A text's length counts characters, not bytes: 測線 has length 2 but takes four bytes in Shift-JIS.
// Remark comes before WaterObserve in the file, although SampleHeader sets them the other way
// round.
const char* const DepthToWater =
    "00 00 00 00 00 00 24 40"                             // DrillDepth 10.0
    "00 00"                                               // InstallPlace ""
    "02 00 91 AA 90 FC"                                   // LineName "測線"
    "01 00 42"                                            // BlockName "B"
    "01 00 72"                                            // Remark "r"
    "FF FF";                                              // WaterObserve -1
const char* const PipeBlock = "00 00 00 00 00 00 D0 3F"   // PipeHeight 0.25
                              "01 00 01 00";              // KyakuX 1, KyakuY 1
// Four bytes wide, unlike the two-byte Kind, KyakuX and WaterObserve.
const char* const Digits = "04 00 00 00";                 // DecimalDigits 4
const char* const ClinoAndUnit = "00 00 00 00 00 80 56 40" // 90.0
                                 "00 00 00 00 00 00 F0 3F" // 1.0
                                 "00 00 00 00 00 00 F0 BF" // -1.0
                                 "04 00 6D 33 2F 68";     // "m3/h"

// Joins the pieces in file order, each flag adding one optional block. Without any of them the
// header has 46 + 24 = 70 bytes; all five add 4 + 16 + 12 + 4 + 30 and make 136.
QByteArray Golden(bool fractions, bool plane, bool pipe, bool digits, bool clino)
{
    QByteArray hex = NameToTriples;
    if (fractions) hex += Fractions;
    if (plane) hex += PlaneXY;
    hex += DepthToWater;
    if (pipe) hex += PipeBlock;
    if (digits) hex += Digits;
    if (clino) hex += ClinoAndUnit;
    return TestBytes::FromHex(hex.constData());
}

QByteArray Write(const InstHeader& header, const QString& version)
{
    BinaryWriter w;
    InstModule::WriteInstHeader(w, header, version);
    return w.TakeData();
}

// As a kind's record reader does it: a fresh record with the kind's default digits.
InstHeader Read(const QByteArray& bytes, const QString& version, const QString& site = NormalSite,
                qsizetype* leftOver = nullptr)
{
    InstHeader h;
    InstModule::ClearInstHeader(h);
    // Clearing leaves the digits at -1, and the reader does not touch them when the file has none.
    // This default of 3 is therefore what the tests expect for versions without the digits block,
    // while the golden bytes carry 4.
    h.DecimalDigits = InstModule::GetDefaultDecimalDigits(KindInclino);
    BinaryReader r(bytes);
    InstModule::ReadInstHeader(r, h, version, site);
    // Reached only when the read did not throw. Callers start their variable at -1, so a 0 proves
    // both that it was set and that no byte was left over.
    if (leftOver)
        *leftOver = r.Remaining();
    return h;
}

} // namespace

TEST(InstHeader, ClearedHeaderHoldsTheResetValues)
{
    InstHeader h = SampleHeader();
    InstModule::ClearInstHeader(h);
    EXPECT_TRUE(h.Name.isEmpty());
    EXPECT_EQ(h.Position.CoordType, 0);
    EXPECT_EQ(h.Position.Elevation, MissingValue);
    // A cleared angle has -32768 in the triple but 0 in the fraction, which is also what a file
    // without fractions yields.
    EXPECT_EQ(h.Position.Latitude, (InstAngle{-32768, -32768, -32768, 0}));
    EXPECT_EQ(h.Position.Longitude, (InstAngle{-32768, -32768, -32768, 0}));
    EXPECT_EQ(h.Position.PlaneY, MissingValue);
    EXPECT_EQ(h.DrillDepth, MissingValue);
    // Unlike the depth and the coordinates, the pipe height resets to zero and not to
    // MissingValue.
    EXPECT_EQ(h.PipeHeight, 0.0);
    EXPECT_EQ(h.DecimalDigits, -1);
    EXPECT_EQ(h.ClinoPoleTh2, MissingValue);
    EXPECT_EQ(h.FlowMeterUnit, QStringLiteral("L/min"));

    // A default-constructed position already equals a cleared one, so both ways of getting an
    // empty position are interchangeable.
    InstPosition p = SampleHeader().Position;
    GenbaModule::ClearInstPosition(p);
    EXPECT_EQ(p, InstPosition());
}

TEST(InstHeader, EachSaveVersionWritesItsLayout)
{
    struct Case {
        const char* version;
        bool fractions, plane, pipe, digits, clino;
    };
    // The blocks arrive step by step: pipe by 2.01, fractions by 3.01, plane coordinates together
    // with digits by 6.00.001, and the clinopole block with the flow unit by 7.03.
    const Case cases[] = {
        {"1.10.000", false, false, false, false, false},
        {"2.01.000", false, false, true, false, false},
        {"3.01.000", true, false, true, false, false},
        {"4.00.007", true, false, true, false, false},
        {"5.02.000", true, false, true, false, false},
        {"6.00.001", true, true, true, true, false},
        {"7.03.000", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        const QString version = QLatin1String(c.version);
        const QByteArray golden = Golden(c.fractions, c.plane, c.pipe, c.digits, c.clino);
        // Compared as hex text, so that a mismatch prints readable bytes beside the version.
        EXPECT_EQ(TestBytes::ToHex(Write(SampleHeader(), version)), TestBytes::ToHex(golden)) << c.version;

        // The golden bytes read back whole, with the absent fields as a fresh record has them.
        qsizetype left = -1;
        const InstHeader h = Read(golden, version, NormalSite, &left);
        EXPECT_EQ(left, 0) << c.version;
        InstHeader expected = SampleHeader();
        // The expected record is the sample with each absent block put back to what Read prepared
        // or the reader reset.
        if (!c.fractions) expected.Position.Latitude.Fraction = expected.Position.Longitude.Fraction = 0;
        if (!c.plane) expected.Position.PlaneX = expected.Position.PlaneY = MissingValue;
        if (!c.pipe) { expected.PipeHeight = 0; expected.KyakuX = expected.KyakuY = 0; }
        if (!c.digits) expected.DecimalDigits = 3;
        if (!c.clino) {
            expected.ClinoPoleDirection = expected.ClinoPoleTh1 = expected.ClinoPoleTh2 = MissingValue;
            expected.FlowMeterUnit = QStringLiteral("L/min");
        }
        EXPECT_EQ(h, expected) << c.version;
    }
}

TEST(InstHeader, ReadVersionGatesOfOlderFiles)
{
    // Versions the system reads but no longer writes; "01.04.27" sorts below
    // "1.12.000" as text, and "1.12.000" alone below "2.00.000" has the pipe block.
    struct Case {
        const char* version;
        bool fractions, plane, pipe, digits, clino;
    };
    // The rows sit close to where a block begins: 6.90.008 lacks the clinopole block and 6.90.009
    // has it. Digits (5.94) and plane coordinates (5.98) have separate starts here, which the save
    // versions above cannot show.
    const Case cases[] = {
        {"1.00.000", false, false, false, false, false},
        {"01.04.27", false, false, false, false, false},
        {"1.12.000", false, false, true, false, false},
        {"2.00.000", false, false, true, false, false},
        {"2.30.000", true, false, true, false, false},
        {"5.94.000", true, false, true, true, false},
        {"5.98.000", true, true, true, true, false},
        {"6.90.008", true, true, true, true, false},
        {"6.90.009", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        qsizetype left = -1;
        const InstHeader h =
            Read(Golden(c.fractions, c.plane, c.pipe, c.digits, c.clino), QLatin1String(c.version), NormalSite, &left);
        EXPECT_EQ(left, 0) << c.version;
        // A zero remainder alone would miss a mix-up of fractions and digits, as both take four
        // bytes. The digits value and the Remark, which lies behind the fractions and would be
        // read from shifted bytes, expose it.
        EXPECT_EQ(h.PipeHeight, c.pipe ? 0.25 : 0.0) << c.version;
        EXPECT_EQ(h.DecimalDigits, c.digits ? 4 : 3) << c.version;
        EXPECT_EQ(h.Remark, QStringLiteral("r")) << c.version;
    }
}

TEST(InstHeader, QzSiteFilesHoldThePipeBlockInEveryVersion)
{
    // "1.10.000" layout plus the pipe block after WaterObserve.
    const QByteArray bytes = Golden(false, false, true, false, false);
    qsizetype left = -1;
    const InstHeader qz = Read(bytes, QStringLiteral("1.10.000"), QzSite, &left);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(qz.PipeHeight, 0.25);
    EXPECT_EQ(qz.KyakuX, 1);
    EXPECT_EQ(qz.KyakuY, 1);

    // The same bytes on a normal site leave the block unread.
    const InstHeader normal = Read(bytes, QStringLiteral("1.10.000"), NormalSite, &left);
    // The unread block is PipeHeight with 8 bytes plus KyakuX and KyakuY with 2 each.
    EXPECT_EQ(left, 12);
    EXPECT_EQ(normal.PipeHeight, 0.0);
}

TEST(InstHeader, AbsentFieldsKeepOrResetAsTheFileVersionSays)
{
    // A record reused from an earlier read: the pipe block and the digits stay,
    // fractions, plane coordinates, clinopole values and unit are reset.
    InstHeader h = SampleHeader();
    // 9.0 and 2 match neither the sample bytes (0.25 and 4) nor the cleared values (0.0 and -1),
    // so finding them afterwards means the reader left them alone. The Read helper cannot be used
    // here because it clears the record first.
    h.PipeHeight = 9.0;
    h.DecimalDigits = 2;
    BinaryReader r(Golden(false, false, false, false, false));
    InstModule::ReadInstHeader(r, h, QStringLiteral("1.10.000"), NormalSite);
    EXPECT_EQ(h.PipeHeight, 9.0);
    EXPECT_EQ(h.DecimalDigits, 2);
    EXPECT_EQ(h.Position.Latitude.Fraction, 0);
    EXPECT_EQ(h.Position.PlaneX, MissingValue);
    EXPECT_EQ(h.ClinoPoleDirection, MissingValue);
    EXPECT_EQ(h.FlowMeterUnit, QStringLiteral("L/min"));
}

TEST(InstHeader, DoubleByteTextsAndExtremesRoundTrip)
{
    InstHeader h = SampleHeader();
    h.Name = QStringLiteral("孔番号－１");
    // Mixes widths on purpose: 10 characters that take 16 bytes, so a length counted in bytes
    // would not survive the round trip.
    h.Remark = QStringLiteral("備考：ａｂｃ 123");
    h.Position.Latitude = {-32768, -32768, -32768, 0};
    h.DecimalDigits = -1;
    EXPECT_EQ(Read(Write(h, QStringLiteral("7.03.000")), QStringLiteral("7.03.000")), h);
}

TEST(InstHeader, BadInputEndsInDataFileError)
{
    // This is the full 136-byte header. Length 3 ends within the name, 20 within X (bytes 18 to
    // 25), and size - 30 = 106 ends where the clinopole block would begin.
    const QByteArray valid = Golden(true, true, true, true, true);
    // Cut inside a string, a double, the digits and the last string.
    for (qsizetype len : {qsizetype(0), qsizetype(3), qsizetype(20), valid.size() - 30, valid.size() - 1})
        EXPECT_THROW(Read(valid.left(len), QStringLiteral("7.03.000")), DataFileError) << len;
    // A negative name length and a name longer than the file.
    EXPECT_THROW(Read(TestBytes::FromHex("FF FF 41 31"), QStringLiteral("7.03.000")), DataFileError);
    // FF 7F announces 32767 characters with two bytes behind it.
    EXPECT_THROW(Read(TestBytes::FromHex("FF 7F 41 31"), QStringLiteral("7.03.000")), DataFileError);
    QByteArray garbage(200, char(0x81)); // lead bytes with no trail
    EXPECT_THROW(Read(garbage, QStringLiteral("7.03.000")), DataFileError);

    // A damaged copy may still happen to read as a header, so no throw is demanded. Any exception
    // other than DataFileError leaves the lambda and fails the test.
    TestBytes::ForEachDamagedCopy(valid, 3000, [](const QByteArray& bytes) {
        try {
            Read(bytes, QStringLiteral("7.03.000"), QzSite);
        } catch (const DataFileError&) {
        }
    });
}

TEST(InstHeader, KindDefaultsAndNames)
{
    const int threeDigits[] = {0, 1, 6, 12, 15, 16, 17};
    for (int k : threeDigits)
        EXPECT_EQ(InstModule::GetDefaultDecimalDigits(k), 3) << k;
    for (int k : {3, 4, 5})
        EXPECT_EQ(InstModule::GetDefaultDecimalDigits(k), 1) << k;
    // Codes outside the range, -1 and 18, get 0 digits like kinds without decimals, and an empty
    // name below, instead of an error.
    for (int k : {2, 7, 11, 13, -1, 18})
        EXPECT_EQ(InstModule::GetDefaultDecimalDigits(k), 0) << k;

    EXPECT_EQ(InstModule::GetInstKindName(0), QStringLiteral("孔内水位"));
    EXPECT_EQ(InstModule::GetInstKindName(12), QStringLiteral("ＧＰＳ"));
    EXPECT_EQ(InstModule::GetInstKindName(17), QStringLiteral("流量計"));
    for (int k : {7, 10, 11, 13, 14, -1, 18})
        EXPECT_TRUE(InstModule::GetInstKindName(k).isEmpty()) << k;
}
