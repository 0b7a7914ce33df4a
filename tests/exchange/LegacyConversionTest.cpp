// The conversions of the older MS-DOS edition's files into the instrument
// text formats: the temporary texts byte for byte, the refusals with their
// messages, and the bounds on names and counts that come from the files.

#include "InstTextTestSite.h"
#include "RandomTextFiles.h"

#include "exchange/InstTextLines.h"
#include "exchange/InstTextReader.h"
#include "exchange/legacy/LegacyConversion.h"

namespace {

using namespace LegacyConversion;

// The tests write small input files into the site's folder, run one conversion on them, and
// compare the temporary text, the error message or the returned lists with exact expectations.
// Where a converted text must also be readable, it goes through InstTextReader into a fresh gauge.
// The two random tests go further: they send the same layers through the written file and through
// the pieces in memory and demand equal results, which they compare as digests of the messages and
// surveys.
class LegacyConversionTest : public InstTextTestSite {
protected:
    // Decodes whatever out.tmp holds now, so it must be called right after the conversion it
    // checks; the next conversion to the same name replaces the text.
    QString Converted() const { return Cp932::Decode(ReadBytes(QStringLiteral("out.tmp"))); }
    QString Out() const { return Path(QStringLiteral("out.tmp")); }
    // The reader's messages and every field of the multi-layer gauge's surveys.
    void AddWhatWasRead(QCryptographicHash& digest) const
    {
        // Messages are part of the digest, so callers that compare two readings have to empty the
        // list before each of them.
        for (const QString& message : messages)
            AddToDigest(digest, message);
        // Only the first gauge is digested, which is enough because the callers clear the tables
        // and create a single gauge before they read.
        const StratumGaugeRecord& gauge = StratumModule::StratumRecords[0];
        AddToDigest(digest, double(gauge.SurveyCount));
        // The loop runs over the whole container and not just up to SurveyCount, so entries beyond
        // the count would show in the digest too.
        for (const StratumSurvey& survey : gauge.Surveys) {
            AddToDigest(digest, survey.SurveyDate);
            AddToDigest(digest, double(survey.RowCount));
            AddToDigest(digest, survey.Depth);
            AddToDigest(digest, survey.Value);
            AddToDigest(digest, survey.Remark);
        }
    }
};

TEST_F(LegacyConversionTest, ASeriesFileGetsItsCodeLineAndKeepsEveryLine)
{
    QString error;
    WriteLines(QStringLiteral("w.gwl"), {QStringLiteral("1995/4/1 12.34"), QStringLiteral("1995/4/2 12.50")});
    ASSERT_TRUE(CopyWithCodeLine(Path(QStringLiteral("w.gwl")), QStringLiteral("WAT"), Out(), error));
    // The code stands on a line of its own, and each copied line ends in CR LF.
    EXPECT_EQ(Converted(), QStringLiteral("WAT\r\n1995/4/1 12.34\r\n1995/4/2 12.50\r\n"));

    // Blank lines stay, a lone CR ends a line, a last line without an end is kept;
    // the bytes of a remark are copied as they are.
    WriteBytes(QStringLiteral("t.til"), QByteArray("95/4/1 1 2\r\n\r\n95/4/2 3 4\r95/4/3 5 6 ") +
                                            Cp932::Encode(QStringLiteral("備考")));
    ASSERT_TRUE(CopyWithCodeLine(Path(QStringLiteral("t.til")), QStringLiteral("TLT"), Out(), error));
    // The lone CR after "3 4" comes out as CR LF, and the last line, which had no end in the
    // source, gains one. The blank second line is still there.
    EXPECT_EQ(Converted(), QStringLiteral("TLT\r\n95/4/1 1 2\r\n\r\n95/4/2 3 4\r\n95/4/3 5 6 備考\r\n"));

    WriteBytes(QStringLiteral("empty"), {});
    ASSERT_TRUE(CopyWithCodeLine(Path(QStringLiteral("empty")), QStringLiteral("OTH"), Out(), error));
    // An empty source gives the code line alone, with no blank line after it.
    EXPECT_EQ(Converted(), QStringLiteral("OTH\r\n"));

    EXPECT_FALSE(CopyWithCodeLine(Path(QStringLiteral("gone.gwl")), QStringLiteral("WAT"), Out(), error));
    EXPECT_EQ(error, QStringLiteral("ファイルが見つかりません。"));
    // A temporary that cannot be written is a failure, not an empty success.
    EXPECT_FALSE(CopyWithCodeLine(Path(QStringLiteral("w.gwl")), QStringLiteral("WAT"),
                                  Path(QStringLiteral("no/such/folder/out.tmp")), error));
    // Only the presence of a message is checked here, not its wording.
    EXPECT_FALSE(error.isEmpty());
}

// Each file becomes one survey: its first line is the date, rewritten with slashes, and each later
// line gets a third value, the second one negated. The fourth argument picks the separator, 1 for
// blanks and 0 for commas.
TEST_F(LegacyConversionTest, PipeStrainFilesBecomeSurveysWithXrTheNegativeOfXn)
{
    WriteLines(QStringLiteral("a.str"), {QStringLiteral("95 4 1"), QStringLiteral("0.5 12"), QStringLiteral("1.0 -3")});
    WriteLines(QStringLiteral("b.str"), {QStringLiteral("95/05/01"), QStringLiteral("  0.5   0")});
    WriteLines(QStringLiteral("c.str"), {QStringLiteral("95,6,1"), QStringLiteral("1.0,123")});
    WriteLines(QStringLiteral("d.str"), {QStringLiteral("95 7 1")});
    QString error;
    // The empty name in the second place is skipped and does not end the list, so b.str and d.str
    // still follow.
    ASSERT_TRUE(DistHenkan({QStringLiteral("a.str"), QString(), QStringLiteral("b.str"), QStringLiteral("d.str")},
                           dir.path(), 1, Out(), error));
    // 12 gives -12, -3 gives 3, and 0 gives plain 0 rather than -0. The source text of a reading
    // is kept with its spacing, and 95/05/01 keeps its zeros. The file with only a date becomes a
    // survey without rows.
    EXPECT_EQ(Converted(), QStringLiteral("DST\r\n95/4/1\r\n0.5 12 -12\r\n1.0 -3 3\r\n"
                                          "95/05/01\r\n  0.5   0 0\r\n95/7/1\r\n"));
    // With the comma as separator the date 95,6,1 still turns into 95/6/1, while the added value
    // is joined with a comma.
    ASSERT_TRUE(DistHenkan({QStringLiteral("c.str")}, dir.path(), 0, Out(), error));
    EXPECT_EQ(Converted(), QStringLiteral("DST\r\n95/6/1\r\n1.0,123,-123\r\n"));
}

TEST_F(LegacyConversionTest, PipeStrainFilesThatCannotBeConvertedAreRefused)
{
    // An empty message means that the exact wording is not fixed; the loop then only asks that the
    // error names the file.
    struct Case {
        const char* what;
        QByteArray bytes;
        QString message;
    };
    const QString refused = QStringLiteral("このファイルは変換できません。");
    // In the last case the byte 0x81 opens a two-byte character in CP932, and the CR after it
    // cannot complete one, so the line cannot be decoded.
    const Case cases[] = {
        {"three values on a reading line", "95 4 1\r\n1.0 12 34\r\n", refused},
        {"an empty line among the readings", "95 4 1\r\n0.5 1\r\n\r\n1.0 2\r\n", refused},
        {"a date of two fields", "95 4\r\n0.5 1\r\n", refused},
        {"a day that is no number", "95 4 x\r\n0.5 1\r\n", refused},
        {"no date line at all", "", QStringLiteral("「x.str」\nデータファイルとして認識できません。")},
        {"a byte that is no character", "95 4 \x81\r\n0.5 1\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case overwrites the same x.str, which is why the expected messages can all name
        // that file.
        WriteBytes(QStringLiteral("x.str"), c.bytes);
        QString error;
        EXPECT_FALSE(DistHenkan({QStringLiteral("x.str")}, dir.path(), 1, Out(), error));
        if (c.message.isEmpty())
            EXPECT_TRUE(error.contains(QStringLiteral("x.str"))) << error.toStdString();
        else
            EXPECT_EQ(error, c.message);
    }
    // A name that is no plain file name never leaves the folder; a missing file is reported.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // This file exists and has a valid date line, so when "../outside.str" is refused from within
    // "sub", the reason can only be the name and not a missing file.
    WriteLines(QStringLiteral("outside.str"), {QStringLiteral("95 4 1")});
    for (const QString& name : {QStringLiteral("../outside.str"), QStringLiteral("sub/../outside.str"),
                                QStringLiteral("/etc/passwd"), QStringLiteral("*.str"), QStringLiteral("..")}) {
        QString error;
        EXPECT_FALSE(DistHenkan({name}, dir.filePath(QStringLiteral("sub")), 1, Out(), error)) << name.toStdString();
        // The message begins with the name in corner brackets. That sets a refused name apart from
        // the "not found" message that a plain but absent name gets below.
        EXPECT_TRUE(error.startsWith(QStringLiteral("「") + name + QStringLiteral("」"))) << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(DistHenkan({QStringLiteral("gone.str")}, dir.path(), 1, Out(), error));
    EXPECT_EQ(error, QStringLiteral("ファイルが見つかりません。"));
}

// A format file has two head lines and then one quoted name per line, and the line's place after
// the head is the grid row the name belongs to.
TEST_F(LegacyConversionTest, APipeStrainFormatFileNamesTheRowsItReaches)
{
    std::vector<GridText> names;
    QString error;
    // The first name goes to row 1. "ab" gives no name but still uses up row 2, so b.str lands on
    // row 3. The empty quoted name ends the list, and never.str is not reached.
    WriteLines(QStringLiteral("f.stf"), {QStringLiteral("head"), QStringLiteral("head"), QStringLiteral("\"a.str\""),
                                         QStringLiteral("ab"), QStringLiteral("'b.str'"), QStringLiteral("\"\""),
                                         QStringLiteral("\"never.str\"")});
    ASSERT_TRUE(ReadDistFormatFile(Path(QStringLiteral("f.stf")), names, error));
    EXPECT_EQ(names, (std::vector<GridText>{{1, QStringLiteral("a.str")}, {3, QStringLiteral("b.str")}}));

    WriteLines(QStringLiteral("e.stf"), {QStringLiteral("head"), QStringLiteral("head"), QStringLiteral("\"\"")});
    // The vector still holds the two names of the previous call, so this also checks that a
    // successful read of an empty list clears it.
    ASSERT_TRUE(ReadDistFormatFile(Path(QStringLiteral("e.stf")), names, error));
    EXPECT_TRUE(names.empty());

    // Names past the grid's 100 rows are not read at all.
    QStringList many = {QStringLiteral("1"), QStringLiteral("2")};
    for (int i = 1; i <= 150; ++i)
        many << QStringLiteral("\"f%1.str\"").arg(i);
    WriteLines(QStringLiteral("m.stf"), many);
    ASSERT_TRUE(ReadDistFormatFile(Path(QStringLiteral("m.stf")), names, error));
    // An ASSERT is needed here, because calling back() on an empty vector in the next check would
    // be undefined.
    ASSERT_EQ(names.size(), 100u);
    EXPECT_EQ(names.back(), (GridText{100, QStringLiteral("f100.str")}));

    WriteLines(QStringLiteral("one.stf"), {QStringLiteral("head")});
    // One line is too short for the two head lines, which makes it a format error, unlike e.stf
    // above, which has both head lines and merely names nothing.
    EXPECT_FALSE(ReadDistFormatFile(Path(QStringLiteral("one.stf")), names, error));
    EXPECT_EQ(error, QStringLiteral("ファイル形式が違います。"));
    EXPECT_FALSE(ReadDistFormatFile(Path(QStringLiteral("none.stf")), names, error));
    EXPECT_EQ(error, QStringLiteral("ファイルが見つかりません。"));
}

// The count is (end - start) / pitch + 1, rounded to the nearest whole number, with a half going
// to the even neighbour. An end below the start gives 0, and a pitch that is zero, negative or not
// a number gives no count at all.
TEST_F(LegacyConversionTest, TheDepthCountRoundsHalvesToEvenAndRefusesABadPitch)
{
    struct Case {
        double start, end, pitch;
        std::optional<int32_t> count;
    };
    // Rounding comes after the 1 is added: 1 to 2.5 by 1 gives 2.5 and so 2, while 1 to 3.5 gives
    // 3.5 and so 4. For 0.5 to 10 by 2 it is 5.75, so 6. The quotient of 1e300 and 1e-300
    // overflows a double and is refused, but the finite 1e15 of the last case is held at the
    // largest int32_t.
    const Case cases[] = {
        {1, 3, 0.5, 5},   {0.5, 10, 2, 6}, {1, 2.5, 1, 2}, {1, 3.5, 1, 4}, {5, 1, 1, 0},
        {1, 1, 1, 1},     {1, 3, 0, std::nullopt},        {1, 3, -1, std::nullopt},
        {1, 3, std::nan(""), std::nullopt},               {0, 1e300, 1e-300, std::nullopt},
        {0, 1e12, 1e-3, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DepthCount(c.start, c.end, c.pitch), c.count) << c.start << " " << c.end << " " << c.pitch;
    // The arguments are start, pitch and a row counted from 1, so row 4 is 1 + 3 * 0.5 = 2.5.
    EXPECT_EQ(DepthText(1, 0.5, 4), QStringLiteral("2.5"));
    EXPECT_EQ(DepthText(0.5, 2, 6), QStringLiteral("10.5"));
    // In doubles 0.1 + 2 * 0.1 is slightly more than 0.3, so the text has to be rounded for the
    // extra digits to stay out of the file.
    EXPECT_EQ(DepthText(0.1, 0.1, 3), QStringLiteral("0.3"));
}

// The input has one file per layer with a date and a value on each line; the output has one block
// per date with a line for each layer that names a file. Blocks follow the order in which their
// dates are first met, going through the files row by row.
TEST_F(LegacyConversionTest, MultiLayerFilesAreRegroupedByDate)
{
    WriteLines(QStringLiteral("a.mlm"), {QStringLiteral("95 4 1 1.5"), QStringLiteral("95/5/1 2.5"),
                                         QStringLiteral("95 4 1 1.75")});
    WriteLines(QStringLiteral("b.mlm"), {QStringLiteral("95 5 1 -3"), QStringLiteral("95/04/01 9")});
    QString error;
    // A row pairs a depth with a file name. The second has no file and the third no depth, and the
    // two are treated differently.
    const std::vector<StratumRow> rows = {{QStringLiteral("1"), QStringLiteral("a.mlm")},
                                          {QStringLiteral("2"), QString()},
                                          {QString(), QStringLiteral("b.mlm")}};
    ASSERT_TRUE(StratumHenkan(rows, dir.path(), 1, Out(), error));
    // The later line of a date wins; 95/04/01 is another date than 95/4/1; a
    // row without a file is left out, one without a depth keeps its value.
    EXPECT_EQ(Converted(), QStringLiteral("STA\r\n95/4/1\r\n1 1.75\r\n \r\n95/5/1\r\n1 2.5\r\n -3\r\n"
                                          "95/04/01\r\n1 \r\n 9\r\n"));
    // Cut at commas, the whole line "95 4 1 1.5" is the first date field. The two missing fields
    // leave the bare slashes, and the missing value leaves "0.5," with nothing after the comma.
    ASSERT_TRUE(StratumHenkan({{QStringLiteral("0.5"), QStringLiteral("a.mlm")}}, dir.path(), 0, Out(), error));
    EXPECT_TRUE(Converted().startsWith(QStringLiteral("STA\r\n95 4 1 1.5//\r\n0.5,\r\n")))
        << Converted().toStdString(); // blanks are no separator with the comma

    // A date of other characters than ASCII is a date of its own, met in any
    // order among the others.
    WriteLines(QStringLiteral("w.mlm"), {QStringLiteral("２００１ 3 5 1.5"), QStringLiteral("2001 3 5 2.5")});
    WriteLines(QStringLiteral("v.mlm"), {QStringLiteral("2001 3 5 -1"), QStringLiteral("２００１ 3 5 -2")});
    const std::vector<StratumRow> wide = {{QStringLiteral("1"), QStringLiteral("w.mlm")},
                                          {QStringLiteral("2"), QStringLiteral("v.mlm")}};
    ASSERT_TRUE(StratumHenkan(wide, dir.path(), 1, Out(), error));
    // w.mlm fixes the block order, full-width date first. v.mlm meets the two dates the other way
    // round, yet -2 goes to the full-width date and -1 to the plain one.
    EXPECT_EQ(Converted(), QStringLiteral("STA\r\n２００１/3/5\r\n1 1.5\r\n2 -2\r\n2001/3/5\r\n1 2.5\r\n2 -1\r\n"));

    // Without any rows the conversion still succeeds and writes the code line alone.
    ASSERT_TRUE(StratumHenkan({}, dir.path(), 1, Out(), error));
    EXPECT_EQ(Converted(), QStringLiteral("STA\r\n"));
    EXPECT_FALSE(StratumHenkan({{QStringLiteral("1"), QStringLiteral("gone.mlm")}}, dir.path(), 1, Out(), error));
    EXPECT_EQ(error, QStringLiteral("ファイルが見つかりません。"));
    // Layer files obey the same rule as pipe strain files: a name that leads out of the folder is
    // refused with the name in brackets.
    EXPECT_FALSE(StratumHenkan({{QStringLiteral("1"), QStringLiteral("../a.mlm")}}, dir.path(), 1, Out(), error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("「../a.mlm」")));
}

// The third to fifth fields of the first line are the first depth, the last depth and the pitch.
// The lines after it name the files of rows 1, 2 and so on.
TEST_F(LegacyConversionTest, AMultiLayerFormatFileGivesDepthsAndNames)
{
    StratumFormat format;
    QString error;
    const QString path = Path(QStringLiteral("f.mlf"));
    WriteLines(QStringLiteral("f.mlf"), {QStringLiteral("MLM 3 1.0 2.0 0.5"), QStringLiteral("\"a.mlm\""),
                                         QStringLiteral("xy"), QStringLiteral("\"c.mlm\""),
                                         QStringLiteral("\"extra.mlm\"")});
    // 1.0 to 2.0 by 0.5 makes three depths, so three name lines are taken: "xy" leaves row 2
    // without a name, and extra.mlm lies past the last depth.
    ASSERT_TRUE(ReadStratumFormatFile(path, 1, format, error));
    EXPECT_EQ(format.depths, (QStringList{QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")}));
    EXPECT_EQ(format.names, (std::vector<GridText>{{1, QStringLiteral("a.mlm")}, {3, QStringLiteral("c.mlm")}}));

    // Last depth above the first: no depth, yet the first name still goes to row 1.
    WriteLines(QStringLiteral("f.mlf"), {QStringLiteral("a,b,5,1,1"), QStringLiteral("\"a.mlm\""),
                                         QStringLiteral("\"b.mlm\"")});
    ASSERT_TRUE(ReadStratumFormatFile(path, 0, format, error));
    EXPECT_TRUE(format.depths.isEmpty());
    // The depth count is 0 here, and b.mlm is left out although a.mlm is still taken.
    EXPECT_EQ(format.names, (std::vector<GridText>{{1, QStringLiteral("a.mlm")}}));

    const QString unknown = QStringLiteral("書式ファイルとして認識できません。");
    // In turn: an end that is no number, no pitch, a zero pitch, a negative pitch, and 0 to 150 by
    // 1, which would need 151 depths where the grid has 100 rows.
    for (const char* first : {"a b 1 x 1", "a b 1 2", "a b 1 2 0", "a b 1 2 -1", "a b 0 150 1"}) {
        WriteLines(QStringLiteral("f.mlf"), {QString::fromLatin1(first), QStringLiteral("\"a.mlm\"")});
        EXPECT_FALSE(ReadStratumFormatFile(path, 1, format, error)) << first;
        EXPECT_TRUE(error.startsWith(unknown)) << first;
        // The structure came in filled, with a.mlm from the read above, so a refusal has to empty
        // it and not just leave it alone.
        EXPECT_TRUE(format.depths.isEmpty() && format.names.empty());
    }
    EXPECT_FALSE(ReadStratumFormatFile(Path(QStringLiteral("none.mlf")), 1, format, error));
    EXPECT_EQ(error, QStringLiteral("ファイルが見つかりません。"));
}

// Layers read into a gauge that already holds surveys, their dates out of
// order and one date written two ways: each survey lands on its own date,
// new ones in date order, and a date met again replaces what it held.
TEST_F(LegacyConversionTest, LayersOutOfDateOrderLandOnTheirOwnSurveys)
{
    // "2001 3 5" and "2001 03 05" are two groups in the conversion, since it compares the dates as
    // text, but one survey for the reader, which compares them as dates.
    WriteLines(QStringLiteral("a.mlm"), {QStringLiteral("2001 3 20 1.5"), QStringLiteral("2001 3 5 2.5"),
                                         QStringLiteral("2001 03 05 3.5"), QStringLiteral("2001 3 25 4.5"),
                                         QStringLiteral("2001 3 15 5.5")});
    WriteLines(QStringLiteral("b.mlm"), {QStringLiteral("2001 3 25 -2"), QStringLiteral("2001 3 5 -1")});
    const std::vector<StratumRow> rows = {{QStringLiteral("1"), QStringLiteral("a.mlm")},
                                          {QStringLiteral("2"), QStringLiteral("b.mlm")}};
    QString error;
    StratumGroups groups;
    ASSERT_TRUE(StratumRegroup(rows, dir.path(), 1, groups, error));
    ASSERT_TRUE(StratumHenkan(rows, dir.path(), 1, Out(), error));
    struct Expected {
        const char* date;
        double first;
        double second;
    };
    // On 2001/03/05 the first group brings 2.5 and -1, then the second group replaces the whole
    // survey with 3.5 and no value for layer 2. 2001/03/10 is in no file and keeps its held value
    // 8.
    const std::vector<Expected> expected = {{"2001/03/05", 3.5, MissingValue}, {"2001/03/10", 8, 0},
                                            {"2001/03/15", 5.5, MissingValue}, {"2001/03/20", 1.5, MissingValue},
                                            {"2001/03/25", 4.5, -2}};
    // The same layers are read once from the pieces and once from the written file, each time into
    // a newly built gauge, because reading changes what the gauge holds.
    for (const bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile);
        ClearTables();
        OpenGenba = GenbaRecord{};
        const int32_t g = New(KindStratum, QStringLiteral("M"));
        // The held surveys are added later date first, so their index is looked up by date below
        // and not assumed.
        for (const char* date : {"2001/03/20", "2001/03/10"}) {
            StratumModule::AddSurvey(D(date), g);
            StratumSurvey& held = StratumModule::StratumRecords[0].Surveys[size_t(
                StratumModule::FindSurveyAtDate(D(date), g))];
            // Row 1 gets depth 7 and value 8, figures the layer files do not use, so a survey that
            // was wrongly kept or wrongly replaced is recognisable.
            StratumModule::SetStratumCell(held, 1, 1, 7);
            StratumModule::SetStratumCell(held, 1, 2, 8);
        }
        InstTextReader reader;
        reader.Kind = KindStratum;
        reader.InfoName = QStringLiteral("M");
        reader.Separator = 1;
        reader.ShownName = QStringLiteral("out.tmp");
        ASSERT_TRUE(fromFile ? reader.ReadDepth(Out(), 0) : reader.ReadLayeredText(groups));
        const StratumGaugeRecord& gauge = StratumModule::StratumRecords[0];
        // The loop below indexes Surveys by the expected count, so a wrong count has to stop the
        // test here.
        ASSERT_EQ(gauge.SurveyCount, int32_t(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].date);
            const StratumSurvey& survey = gauge.Surveys[i];
            EXPECT_EQ(survey.SurveyDate, D(expected[i].date));
            // Index 1 is 2001/03/10, the one survey the files do not touch. 2001/03/20 was held as
            // well, but the files have that date, so its row of 7 and 8 must be gone.
            const bool kept = i == 1;
            ASSERT_EQ(survey.RowCount, kept ? 1 : 2);
            EXPECT_EQ(survey.Depth[0], kept ? 7 : 1);
            EXPECT_EQ(survey.Value[0], expected[i].first);
            if (!kept) {
                EXPECT_EQ(survey.Value[1], expected[i].second);
            }
        }
        // The last survey added is the current one.
        EXPECT_EQ(gauge.CurrentDate, D("2001/03/15"));
    }
}

// Random layer files, mostly plain and now and then not (blanks, full-width
// and kana characters, bytes that are no character, repeated and scattered
// dates): the temporary text, every message and the surveys the text reader
// makes of it digest as they did before the conversion read the bytes of
// plain lines itself; the text held in memory and its reading from there,
// and the regrouped pieces the dialogs read, are the same to the byte and the bit.
TEST_F(LegacyConversionTest, RandomLayerFilesConvertAndReadAsRecorded)
{
    // The seed fixes the whole sequence, and the digest at the end was recorded with it. Adding,
    // dropping or reordering a single draw changes all later rounds and with them the digest.
    RandomTextFiles random(58);
    // 95 and 1995, 4 and 04, or 1 and 01 are different texts for the same date, so separate groups
    // of the conversion can meet again in one survey. Day 31 together with month 4 is no real
    // date.
    const std::vector<QString> years = {"95", "1995", "2001"};
    const std::vector<QString> months = {"4", "04", "5", "12"};
    const std::vector<QString> days = {"1", "01", "2", "15", "31"};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (int round = 0; round < 200; ++round) {
        const int16_t blank = int16_t(random.Below(2));
        std::vector<StratumRow> rows;
        const uint32_t layers = 1 + random.Below(5);
        for (uint32_t layer = 0; layer < layers; ++layer) {
            QStringList lines;
            const uint32_t count = random.Below(25);
            for (uint32_t k = 0; k < count; ++k) {
                // The draws stand in a braced list, which C++ evaluates from left to right. As
                // plain function arguments their order would be up to the compiler, and the digest
                // could differ between builds.
                QStringList fields{random.PickOf(years), random.PickOf(months), random.PickOf(days), random.Field()};
                QString line = random.Join(fields, blank);
                // A date written with slashes.
                if (const qsizetype at = line.indexOf(QLatin1Char(blank ? ' ' : ','), 1); at > 0 && random.OneIn(4))
                    line[at] = QLatin1Char('/');
                if (random.OneIn(25))
                    line += QStringLiteral(" 備考");
                lines << line;
            }
            const QString name = QStringLiteral("L%1.mlm").arg(layer);
            WriteBytes(name, random.Bytes(lines));
            // About one row in six has no depth and one in eight no file, while the file itself is
            // written in either case.
            rows.push_back({random.OneIn(6) ? QString() : QString::number(layer * 0.5), random.OneIn(8) ? QString() : name});
        }
        QString error;
        // Without this the output of the previous round could pass for the result of a conversion
        // that wrote nothing.
        QFile::remove(Out());
        const bool converted = StratumHenkan(rows, dir.path(), blank, Out(), error);
        // The buffer starts with foreign content, so a conversion that appended to it instead of
        // replacing it would fail the comparison below.
        QByteArray text("left over");
        QString textError;
        ASSERT_EQ(StratumHenkanText(rows, dir.path(), blank, text, textError), converted);
        ASSERT_EQ(textError, error);
        AddToDigest(digest, double(converted));
        AddToDigest(digest, error);
        if (!converted) {
            // A refused conversion must not leave a partial file. Its outcome and error have
            // already gone into the digest, so the round still counts.
            EXPECT_FALSE(QFile::exists(Out()));
            continue;
        }
        ASSERT_EQ(text, ReadBytes(QStringLiteral("out.tmp")));
        digest.addData(text);
        StratumGroups groups;
        QString groupsError;
        ASSERT_TRUE(StratumRegroup(rows, dir.path(), blank, groups, groupsError));
        ASSERT_EQ(groups.Text(), text);
        // The gauge the reader makes of the file, of the text in memory and of its pieces.
        enum class From { File, Text, Pieces };
        // Clears tables, the open record and messages before each reading, so that the digest
        // depends on the source alone and not on the reading before it.
        const auto read = [&](From from, QCryptographicHash& gaugeDigest) {
            ClearTables();
            OpenGenba = GenbaRecord{};
            messages.clear();
            New(KindStratum, QStringLiteral("M"));
            InstTextReader reader;
            reader.Kind = KindStratum;
            reader.InfoName = QStringLiteral("M");
            reader.Separator = blank;
            // Text and pieces in memory carry no file name of their own. Messages are digested
            // too, so they are given the name the file has.
            if (from != From::File)
                reader.ShownName = QStringLiteral("out.tmp");
            const bool taken = from == From::File   ? reader.ReadDepth(Out(), 0)
                               : from == From::Text ? reader.ReadDepthText(text, 0)
                                                    : reader.ReadLayeredText(groups);
            AddToDigest(gaugeDigest, double(taken));
            AddWhatWasRead(gaugeDigest);
        };
        // This reading feeds the recorded digest; the three after it go into digests of their own,
        // so that the sources can be compared within the round.
        read(From::File, digest);
        QCryptographicHash fromFile(QCryptographicHash::Sha256);
        QCryptographicHash fromText(QCryptographicHash::Sha256);
        QCryptographicHash fromPieces(QCryptographicHash::Sha256);
        read(From::File, fromFile);
        read(From::Text, fromText);
        read(From::Pieces, fromPieces);
        ASSERT_EQ(fromText.result().toHex().toStdString(), fromFile.result().toHex().toStdString());
        ASSERT_EQ(fromPieces.result().toHex().toStdString(), fromFile.result().toHex().toStdString());
    }
    // If only this check fails, file, text and pieces still agree with each other, and what has
    // changed is something they share: the random input, the conversion, the messages or the
    // reader.
    EXPECT_EQ(digest.result().toHex().toStdString(), "5067af4788d4a03a4ad8bc538d2be470afa75f5928f90ee0d6fcadc9e2c5bdbd");
}

// The regrouped pieces read as their text written out would be, also where
// they are not plain: depths with blanks, commas, slashes, signs or no digit,
// values that read as dates or times, a reader cutting by the other
// separator, a line too long, many surveys of a few layers.
TEST_F(LegacyConversionTest, RegroupedLayersReadAsTheirWrittenText)
{
    // No digest is recorded for this seed. The test only compares two ways of reading the same
    // round, so its draws may change freely.
    RandomTextFiles random(59);
    // Depths are copied into the text as they stand, so these decide how a written line is cut
    // again: "1 5" and "1,5" split at one separator or the other, and "1\r5" contains a line end
    // of its own.
    const std::vector<QString> depths = {"0.5", "1", "-2.25", "10", "01", "1 5", "1,5", "1/2", "a", "", "１",
                                         "3.", ".5", "1\r5", "12345678901234567890.5"};
    const std::vector<QString> values = {"12.3", "-0.5", "7", "1/2", "3:4", "x", "", "1 2", "1,2", "0012",
                                         "9999999", "5.123456", "エ"};
    for (int round = 0; round < 120; ++round) {
        const int16_t blank = int16_t(random.Below(2));
        // In about a quarter of the rounds the reader cuts by the separator the conversion did not
        // use, so lines fall apart in other places than the pieces do.
        const int16_t readerBlank = random.OneIn(4) ? int16_t(1 - blank) : blank;
        std::vector<StratumRow> rows;
        const uint32_t layers = 1 + random.Below(4);
        // Every tenth round has 150 lines in each layer, for many surveys; the other rounds have
        // at most 11, or none.
        const uint32_t count = round % 10 == 0 ? 150 : random.Below(12);
        for (uint32_t layer = 0; layer < layers; ++layer) {
            QStringList lines;
            for (uint32_t k = 0; k < count; ++k) {
                // Usually each line has its own day, but about one in six falls back to one of the
                // first three, which makes repeated and scattered dates.
                const int day = int(random.OneIn(6) ? random.Below(3) : k);
                QString value = random.OneIn(3) ? random.PickOf(values) : QString::number(random.Below(2000) / 10.0);
                // The source line still fits the limit: the short date adds about 9 bytes to
                // MaxLineBytes - 20. Put behind the 22-character depth set for row 0 below, with a
                // separator, the same value exceeds it by 3.
                if (round == 7 && k == 0)
                    value = QString(InstTextLines::MaxLineBytes - 20, QLatin1Char('9'));
                // Days are taken modulo 28, so each one exists in its month: day 149 becomes month
                // 6, day 10.
                lines << random.Join({QStringLiteral("2001"), QString::number(1 + day / 28), QString::number(1 + day % 28),
                                      value},
                                     blank);
            }
            const QString name = QStringLiteral("L%1.mlm").arg(layer);
            WriteBytes(name, random.Bytes(lines));
            rows.push_back({random.PickOf(depths), name});
        }
        if (round == 7)
            rows[0].depth = depths.back();
        QString error;
        QFile::remove(Out());
        const bool converted = StratumHenkan(rows, dir.path(), blank, Out(), error);
        StratumGroups groups;
        QString groupsError;
        ASSERT_EQ(StratumRegroup(rows, dir.path(), blank, groups, groupsError), converted) << round;
        ASSERT_EQ(groupsError, error);
        // When both ways refused with the same error there is no text to read, and the next round
        // starts.
        if (!converted)
            continue;
        ASSERT_EQ(groups.Text(), ReadBytes(QStringLiteral("out.tmp"))) << round;
        const auto read = [&](bool fromFile) {
            ClearTables();
            OpenGenba = GenbaRecord{};
            messages.clear();
            New(KindStratum, QStringLiteral("M"));
            InstTextReader reader;
            reader.Kind = KindStratum;
            reader.InfoName = QStringLiteral("M");
            reader.Separator = readerBlank;
            reader.ShownName = QStringLiteral("out.tmp");
            QCryptographicHash digest(QCryptographicHash::Sha256);
            AddToDigest(digest, double(fromFile ? reader.ReadDepth(Out(), 0) : reader.ReadLayeredText(groups)));
            AddWhatWasRead(digest);
            return digest.result().toHex().toStdString();
        };
        // The digests cover the return value, the messages and the surveys, so the two ways must
        // also fail and complain alike.
        ASSERT_EQ(read(false), read(true)) << round;
    }
}

} // namespace
