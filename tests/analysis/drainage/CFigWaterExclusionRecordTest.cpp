// The threshold effective-rainfall figure's record: its size at each version,
// every layout read back, templates, kept trial tables, older sheets, the
// partner block and damaged records.
#include "WaterExclusionFigureFixture.h"

#include "common/DataFileError.h"
#include "document/ColFigure.h"
#include "document/FigureFactory.h"
#include "document/FigureFormats.h"
#include "document/elements/CFigBlank.h"
#include "instruments/water/charts/CFigWater.h"
#include "TestBytes.h"

#include <gtest/gtest.h>

using namespace WaterExclusionFigureFixture;

namespace {

// Bytes of a default figure saved at 6.90.000 or later, with no kept tables and no partner. The
// last 4 hold the month-line pitch and start, so a kept-table block begins at 449 - 4 = 445, and
// the tests below count their offsets from there.
constexpr qsizetype DefaultRecord = 449;
constexpr qsizetype PartnerFlagAt = 48; // after the base record and the frame sides

// A loaded list or partner block names its figures by type code, which the factory turns into
// objects. The registrations outlive a test, so TearDown, which gtest runs after a failed
// assertion too, takes them out again.
class CFigWaterExclusionRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FigureFactory::Register(CFigWaterExclusion::TypeCode, [] { return std::make_unique<CFigWaterExclusion>(); });
        FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
        FigureFactory::Register(CFigWater::TypeCode, [] { return std::make_unique<CFigWater>(); });
    }
    void TearDown() override
    {
        for (const int16_t code : {CFigWaterExclusion::TypeCode, CFigBlank::TypeCode, CFigWater::TypeCode})
            FigureFactory::Unregister(code);
    }

    // The default record with a partner block of `partner` in place of "none".
    static QByteArray WithPartner(const QByteArray& record, const CFigure& partner)
    {
        BinaryWriter block;
        // Flag -1, type code and the partner's own record replace the two-byte flag. Whatever
        // follows the partner therefore moves, but keeps its distance from the record's end.
        block.WriteInt16(-1);
        block.WriteInt16(partner.FigType());
        partner.FileSave(block, 0, QStringLiteral("7.03.000"));
        QByteArray bytes = record;
        bytes.replace(PartnerFlagAt, 2, block.Data());
        return bytes;
    }

    // Reading `bytes` fails with a DataFileError and leaves the figure as it was.
    static QString RefusedLeavingItAsItWas(CFigWaterExclusion& figure, const QByteArray& bytes,
                                           const char* version = "7.03.000")
    {
        // Comparing two saves checks the whole record at once. Both use 7.03.000 whatever version
        // is read, so the month-line members are covered as well; members outside the record, such
        // as GraphHeight, are not.
        const QByteArray before = Saved(figure, "7.03.000");
        QString message;
        try {
            Load(figure, bytes, version);
            ADD_FAILURE() << "read without an error";
        } catch (const DataFileError& e) {
            message = e.Message();
        }
        EXPECT_EQ(Saved(figure, "7.03.000"), before);
        return message;
    }
};

TEST_F(CFigWaterExclusionRecordTest, TheRecordSizeFollowsTheVersionsAndTheKeptTables)
{
    CFigWaterExclusion plain;
    EXPECT_EQ(Saved(plain, "7.03.000").size(), DefaultRecord);
    EXPECT_EQ(Saved(plain, "6.90.000").size(), DefaultRecord);
    EXPECT_EQ(Saved(plain, "6.89.999").size(), DefaultRecord - 4) << "no month-line pitch and start";
    EXPECT_EQ(Saved(plain, "4.90.000").size(), DefaultRecord - 4);
    EXPECT_EQ(Saved(plain, "4.89.999").size(), 0);

    // The default trial ranges: 6 n trials, 16 alpha trials.
    struct Case {
        // A tally takes 38 fixed bytes and 48 a row: 38 + 301 * 48 = 14486, 38 + 401 * 48 = 19286.
        int32_t rows;
        qsizetype perTally;
    };
    for (const Case c : {Case{301, 14486}, Case{401, 19286}}) {
        CFigWaterExclusion kept;
        // 5 and 15 are upper bounds, not counts: 6 * 16 = 96 tallies for each of the two periods.
        // Four int32 values stand before them: chosen alpha trial, chosen n trial, n bound, alpha
        // bound. With 301 rows that makes 449 + 16 + 192 * 14486 = 2781777.
        Keep(kept, 5, 15, c.rows);
        const QByteArray bytes = Saved(kept, "6.90.000");
        EXPECT_EQ(bytes.size(), DefaultRecord + 16 + 2 * 96 * c.perTally) << c.rows;
        if (c.rows == 301) {
            EXPECT_EQ(bytes.size(), 2781777);
        }
        // Past the two chosen trials the bounds lie at 445 + 8 = 453 and the first tally at 461.
        // Numbers are little-endian, so 2D 01 below is 301 and 91 01 is 401.
        BinaryReader bounds(bytes.mid(DefaultRecord - 4 + 8, 8));
        EXPECT_EQ(bounds.ReadInt32(), 5);
        EXPECT_EQ(bounds.ReadInt32(), 15);
        // The first tally: one dimension, its rows, lower bound 0.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(DefaultRecord - 4 + 16, 10)),
                  TestBytes::ToHex(TestBytes::FromHex(c.rows == 301 ? "01 00 2D 01 00 00 00 00 00 00"
                                                                    : "01 00 91 01 00 00 00 00 00 00")));
    }
}

TEST_F(CFigWaterExclusionRecordTest, EveryLayoutReadsBackWhole)
{
    struct Case {
        const char* version;
        int16_t mode;
        bool kept;
    };
    const Case cases[] = {{"7.03.000", 0, false}, {"7.03.000", 0, true}, {"7.03.000", 1, true},
                          {"6.90.000", 0, true},  {"6.89.999", 0, true}, {"4.90.000", 0, false},
                          {"4.90.000", 1, false}};
    for (const Case& c : cases) {
        CFigWaterExclusion figure;
        Fill(figure);
        if (c.kept)
            Keep(figure, 2, 3, 401);
        const QByteArray bytes = Saved(figure, c.version, c.mode);
        CFigWaterExclusion read;
        ASSERT_TRUE(Load(read, bytes, c.version, c.mode)) << c.version;
        // Equal bytes alone would miss a member that both save and load leave out, so the filled
        // values are also checked one by one.
        EXPECT_EQ(Saved(read, c.version, c.mode), bytes) << c.version << " mode " << c.mode;

        EXPECT_EQ(read.Title, QStringLiteral("排水効果"));
        EXPECT_EQ(read.RainDataName, QStringLiteral("雨量計R"));
        EXPECT_EQ(read.AnalyzeRainName, QStringLiteral("α=0.85 n=10"));
        EXPECT_EQ(read.NTrialInc, 3);
        EXPECT_EQ(read.lngAfterExecRainFall, 142);
        EXPECT_EQ(read.Height(), 80.0);
        EXPECT_FALSE(read.WriteWaku(1));
        EXPECT_TRUE(read.WriteWaku(0));
        EXPECT_EQ(read.GraphHeight, 0.0) << "not in the record";
        // Comparing versions as text works because they all have the same width, digit for digit.
        const bool pitched = QLatin1String(c.version) >= QLatin1String("6.90.000");
        // Below 6.90.000 the record lacks these members, and the new figure keeps the 1 it was
        // constructed with.
        EXPECT_EQ(read.LPitchG2, pitched ? 3 : 1) << c.version;
        EXPECT_EQ(read.LStartG2, pitched ? 2 : 1) << c.version;
        const bool templ = c.mode == CFigWaterExclusion::TemplateMode;
        // A template leaves out both file names and the undrawn dates, while the data names stay.
        EXPECT_EQ(read.fileName.isEmpty(), templ);
        EXPECT_EQ(read.fileName_EffectRain.isEmpty(), templ);
        EXPECT_EQ(read.LstDateUndraw.count(), templ ? 0 : 2);
        EXPECT_EQ(read.EffectRainDataName, QStringLiteral("実効B")) << "kept in a template";
        EXPECT_EQ(read.PBLNKeepTrialInfoFlg(), c.kept);
        if (c.kept) {
            const TrialTallyTable after = read.AfterTrialTable();
            // Bounds 2 and 3 give 3 n trials of 4 alpha trials, with n as the outer index. Unequal
            // sizes would show swapped dimensions, and row 400 exists only if all 401 rows came
            // back.
            ASSERT_EQ(after.size(), 3u);
            ASSERT_EQ(after[2].size(), 4u);
            EXPECT_EQ(after[2][1].Rows.size(), 401u);
            EXPECT_EQ(after[2][1].Rows[400].OtherDayCount, 800);
            EXPECT_EQ(after[2][1].N, 15);
            EXPECT_DOUBLE_EQ(after[2][1].Alpha, 0.81);
            EXPECT_EQ(read.BeforeTrialTable()[1][3].Rows[7].Threshold, 0.35);
            EXPECT_EQ(read.lngTrialAlphaSelectedIndex, 3);
            EXPECT_EQ(read.lngTrialNSelectedIndex, 2);
        }
    }
}

TEST_F(CFigWaterExclusionRecordTest, TablesNoReaderCouldTakeBackAreStoredAsNotKept)
{
    // Kept without a chosen trial: the construction's tables hold no class rows.
    CFigWaterExclusion unsized;
    unsized.PBLNKeepTrialInfoFlg(true);
    // The flag is on but the tallies have no rows, so the save writes it as off and adds no table
    // block.
    EXPECT_EQ(Saved(unsized, "7.03.000").size(), DefaultRecord);
    // Periods of different shapes cannot share the record's one pair of bounds.
    CFigWaterExclusion uneven;
    Keep(uneven, 1, 1);
    // The before table has n bound 1, the after table now 2. Neither is stored then, and the
    // figure reads back as one without kept tables.
    uneven.AfterTrialTable(Table(2, 1, 301, 0.5));
    CFigWaterExclusion read;
    ASSERT_TRUE(Load(read, Saved(uneven, "7.03.000"), "7.03.000"));
    EXPECT_FALSE(read.PBLNKeepTrialInfoFlg());
}

TEST_F(CFigWaterExclusionRecordTest, ARecordWithoutKeptTablesLeavesTheTablesAsTheyWere)
{
    CFigWaterExclusion figure;
    Keep(figure, 1, 2);
    CFigWaterExclusion notKept;
    // Loading turns the flag off without clearing the 2 by 3 tables already there, so the flag has
    // to be asked before a table is used.
    ASSERT_TRUE(Load(figure, Saved(notKept, "7.03.000"), "7.03.000"));
    EXPECT_FALSE(figure.PBLNKeepTrialInfoFlg());
    EXPECT_EQ(figure.BeforeTrialTable().size(), 2u);
    EXPECT_EQ(figure.BeforeTrialTable()[1][2].Rows.size(), 301u);
}

TEST_F(CFigWaterExclusionRecordTest, OlderSheetsHoldABlankRowAndAnOldBareCodeReadsAsDefaults)
{
    EXPECT_TRUE(FigureFormats::FormatLacksFigure(CFigWaterExclusion::TypeCode, QStringLiteral("4.89.999")));
    EXPECT_FALSE(FigureFormats::FormatLacksFigure(CFigWaterExclusion::TypeCode, QStringLiteral("4.90.000")));

    ColFigure figures;
    auto figure = std::make_unique<CFigWaterExclusion>();
    Fill(*figure);
    figures.Add(std::move(figure));
    figures.Add(std::make_unique<CFigBlank>());
    // At 4.80.000 the figure's row is written as a blank, not skipped: the list keeps its count of
    // 2 and the other figure stays Item(2), counting from 1. AtEnd shows that the load takes
    // exactly the bytes the save wrote.
    for (const char* version : {"4.80.000", "4.90.000"}) {
        BinaryWriter writer;
        figures.FileSave(writer, 0, QString::fromLatin1(version));
        ColFigure opened;
        BinaryReader reader(writer.Data());
        opened.FileLoad(reader, 0, 2, QString::fromLatin1(version));
        EXPECT_TRUE(reader.AtEnd()) << version;
        ASSERT_EQ(opened.count(), 2);
        const bool lacks = QLatin1String(version) < QLatin1String("4.90.000");
        EXPECT_EQ(opened.Item(1)->FigType(), lacks ? CFigBlank::TypeCode : CFigWaterExclusion::TypeCode);
        EXPECT_EQ(opened.Item(2)->FigType(), CFigBlank::TypeCode);
    }

    // A file of an older version that holds the bare code anyway.
    BinaryWriter old;
    // One item and its type code, with no record bytes behind it. The load must not ask for any at
    // this version, or it would run past the end.
    old.WriteInt32(1);
    old.WriteInt16(CFigWaterExclusion::TypeCode);
    ColFigure opened;
    BinaryReader reader(old.Data());
    opened.FileLoad(reader, 0, 2, QStringLiteral("4.80.000"));
    ASSERT_EQ(opened.count(), 1);
    const auto* read = dynamic_cast<const CFigWaterExclusion*>(opened.Item(1));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Title, QStringLiteral("しきい実効雨量"));
    EXPECT_TRUE(read->RainDataName.isEmpty());
    EXPECT_EQ(read->BeginDateInBeforeExec, NoDate);
}

TEST_F(CFigWaterExclusionRecordTest, APartnerIsKeptInTheRecordButNeverAnswered)
{
    CFigWaterExclusion plain;
    const QByteArray record = Saved(plain, "7.03.000");
    CFigWater partner;
    partner.Title = QStringLiteral("重ね");
    QByteArray bytes = WithPartner(record, partner);
    // In the default record 449 - 48 - 2 = 399 bytes follow the partner flag, the first two being
    // the shared flag. Counting from the end finds them whatever the partner's length; FF FF is
    // the int16 -1.
    bytes[bytes.size() - (DefaultRecord - PartnerFlagAt - 2)] = char(0xFF); // shared flag True
    bytes[bytes.size() - (DefaultRecord - PartnerFlagAt - 3)] = char(0xFF);
    CFigWaterExclusion read;
    ASSERT_TRUE(Load(read, bytes, "7.03.000"));
    EXPECT_EQ(read.FigShare(), nullptr);
    EXPECT_FALSE(read.IsShared());
    // The partner and the shared flag are carried only for the next save, which must repeat them
    // byte for byte.
    EXPECT_EQ(Saved(read, "7.03.000"), bytes);
    // A copy is a figure of its own.
    EXPECT_EQ(Saved(static_cast<CFigWaterExclusion&>(*read.Copy()), "7.03.000"), record);
}

TEST_F(CFigWaterExclusionRecordTest, APartnerWithAPartnerOrOfAnUnknownTypeRefusesTheSheet)
{
    CFigWaterExclusion plain;
    const QByteArray record = Saved(plain, "7.03.000");
    CFigWater nested;
    nested.SetFigShare(std::make_unique<CFigWater>());

    QByteArray unknown = record;
    // Flag -1, then type code 7, for which no class is registered here. Without the class the
    // length of the partner's record is unknown, so nothing after it could be located.
    unknown.replace(PartnerFlagAt, 2, TestBytes::FromHex("FF FF 07 00"));

    for (const QByteArray& bytes : {WithPartner(record, nested), unknown}) {
        CFigWaterExclusion figure;
        Fill(figure);
        EXPECT_FALSE(RefusedLeavingItAsItWas(figure, bytes).isEmpty());

        // The sheet's list is left as it was too.
        ColFigure figures;
        // With a figure already in the list, a load that cleared or partly filled it before
        // failing would show.
        figures.Add(std::make_unique<CFigBlank>());
        BinaryWriter list;
        list.WriteInt32(1);
        list.WriteInt16(CFigWaterExclusion::TypeCode);
        list.WriteBytes(bytes);
        BinaryReader reader(list.Data());
        EXPECT_THROW(figures.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError);
        ASSERT_EQ(figures.count(), 1);
        EXPECT_EQ(figures.Item(1)->FigType(), CFigBlank::TypeCode);
    }
}

TEST_F(CFigWaterExclusionRecordTest, TrialTableShapesFromTheFileAreChecked)
{
    // One n trial and two alpha trials: 449 + 16 + 2 * 2 * 14486 = 58409 bytes, with the bounds at
    // 453 and the first tally at 461.
    CFigWaterExclusion kept;
    Keep(kept, 0, 1);
    const QByteArray valid = Saved(kept, "7.03.000");
    const qsizetype bounds = DefaultRecord - 4 + 8;
    const qsizetype firstTally = bounds + 8;
    // Overwrites as many bytes as the hex gives, so the record's length stays the same and only
    // the shape numbers change.
    auto patched = [&](qsizetype at, const char* hex) {
        QByteArray bytes = valid;
        bytes.replace(at, TestBytes::FromHex(hex).size(), TestBytes::FromHex(hex));
        return bytes;
    };
    // Counts must be checked before tables are sized by them: an upper bound of 7FFFFFFF means
    // 2147483648 trials, one more than an int32 holds. A row count of 300 is refused although
    // enough bytes are there.
    const QByteArray cases[] = {
        patched(bounds, "FF FF FF FF"),                 // n upper bound -1
        patched(bounds - 8, "02 00 00 00"),             // the chosen alpha trial past the alpha bound 1
        patched(bounds - 4, "FE FF FF FF"),             // the chosen n trial -2
        patched(bounds + 4, "FF FF FF 7F"),             // more alpha trials than the file holds
        patched(bounds, "00 01 00 00"),                 // 257 n trials against the bytes left
        patched(firstTally, "02 00"),                   // two dimensions
        patched(firstTally + 2, "2C 01 00 00"),         // 300 rows
        patched(valid.size() - 4 - 14486 + 2, "91 01 00 00"), // the last tally: 401 rows, more than are there
        patched(firstTally + 2, "FF FF FF FF"),         // -1 rows
        patched(firstTally + 6, "01 00 00 00"),         // lower bound 1
    };
    for (const QByteArray& bytes : cases) {
        CFigWaterExclusion figure;
        Fill(figure);
        Keep(figure, 1, 1);
        EXPECT_EQ(RefusedLeavingItAsItWas(figure, bytes), QStringLiteral("件数が正しくありません。"));
    }
}

TEST_F(CFigWaterExclusionRecordTest, ADamagedRecordAtAnyByteLeavesTheFigureAsItWas)
{
    CFigWaterExclusion source;
    Fill(source);
    Keep(source, 0, 0);
    const QByteArray kept = WithPartner(Saved(source, "7.03.000"), CFigWater());
    CFigWaterExclusion target;
    Fill(target);
    target.Title = QStringLiteral("元のまま");
    // The target's keep flag is off, so tables left behind by a damaged copy that did read are not
    // part of its saved bytes and cannot upset the comparison.
    const QByteArray before = Saved(target, "7.03.000");
    int refused = 0;
    // One target serves all copies, so each pass has to end with the figure as it began. A fatal
    // assertion inside the lambda ends only that pass.
    TestBytes::ForEachDamagedCopy(kept, 400, [&](const QByteArray& bytes) {
        try {
            Load(target, bytes, "7.03.000");
            // A damage the record cannot tell (a value changed) reads; put it back.
            ASSERT_TRUE(Load(target, before, "7.03.000"));
        } catch (const DataFileError&) {
            ++refused;
            ASSERT_EQ(Saved(target, "7.03.000"), before) << bytes.size();
        }
    });
    // Guards against a load that accepts most damage: there must be at least as many refusals as
    // the record has bytes.
    EXPECT_GE(refused, kept.size());
}

} // namespace
