/*
 * Runs small text files through InstTextReader::ReadSeries and checks the stored readings, the
 * returned flag and the message boxes. For single lines, ReadOne empties the tables, makes one
 * instrument, writes the kind line and the data line to a file, reads it, and collects what was
 * stored through InstTextSeriesAccess. The later tests set up their own instruments and readers,
 * to follow how blocks merge by date and what a refused file leaves behind. Message texts gather
 * in `messages`, so it is cleared before a read whose messages are compared.
 */
#include "InstTextTestSite.h"

#include "common/TypeModule.h"
#include "exchange/InstTextReader.h"
#include "exchange/InstTextSeries.h"

namespace {

// The cases compare the whole message list with this one entry, so a box shown twice for one file
// would fail them too.
const QString Unconvertible = QStringLiteral("変換できない値がありました。");

class InstTextSeriesReaderTest : public InstTextTestSite {
protected:
    // Reads the kind line and `line` into a new instrument of the kind; its readings.
    std::vector<InstTextReading> ReadOne(int16_t kind, const char* code, const QString& line, int16_t resolution,
                                         int16_t separator = 0, int16_t digits = 3)
    {
        // The instrument is named X in each call, so those of earlier calls have to go first or
        // the name would stand for several.
        ClearTables();
        OpenGenba = GenbaRecord{};
        const int32_t index = New(kind, QStringLiteral("X"));
        // Has to come before the read, since the digits decide where a value is cut: with 3, a
        // water level of 1.23456 is stored as 1.234.
        SetDigits(kind, index, digits);
        InstTextReader reader;
        reader.Kind = kind;
        reader.InfoName = QStringLiteral("X");
        reader.Separator = separator;
        const QString path = WriteLines(QStringLiteral("in.txt"), {QString::fromUtf8(code), line});
        // Kept in the member because the return value carries the readings; a refused file gives
        // an empty vector and false here.
        result = reader.ReadSeries(path, resolution);
        std::vector<InstTextReading> read;
        // Taken from the instrument's table, not from the reader, so the cases see what was really
        // stored.
        InstTextSeriesAccess::For(kind).forEach(index, [&read](const InstTextReading& r) { read.push_back(r); });
        return read;
    }

    // Kinds not named here fall to the default and keep the digits New gave them, so the `digits`
    // argument of ReadOne has no effect on tilt, rain, GPS and the like.
    static void SetDigits(int16_t kind, int32_t index, int16_t digits)
    {
        const size_t i = size_t(index);
        switch (kind) {
        case KindWater: WaterModule::WaterRecords[i].Header.DecimalDigits = digits; break;
        case KindOther: OtherGauges[i].Header.DecimalDigits = digits; break;
        case KindAnchorLdm: AnchorLdmModule::Gauges()[i].Header.DecimalDigits = digits; break;
        case KindFlowMeter: FlowMeterModule::FlowMeterTable[i].Header.DecimalDigits = digits; break;
        default: break;
        }
    }

    bool result = false;
};

// One data line and the reading it has to become. The first value alone is compared; further
// columns of tilt, GPS and ClinoPole lines show just through the remark and the message.
struct LineCase {
    int16_t kind;
    const char* code;
    const char* line;
    // 0 reads a date alone, 1 adds an hour field, 2 a time with minutes, 3 a time with seconds
    // such as `5:06:07`.
    int16_t resolution;
    // 0 splits at commas, 1 at blanks. A run of blanks is then one break, while the blank inside
    // the remark `memo text` stays.
    int16_t separator;
    const char* date; // "" for no date
    double value;
    // What follows the last value column, separators included: `1.5,a,b` gives `a,b` and `1.5,,x`
    // gives `,x`. A line without a remark gives a single blank, not an empty string.
    const char* remark;
    bool message;
};

// A bad field does not stop the read: the line still becomes a reading, with NoDate or the missing
// mark in that place, and ReadSeries returns true. Whether a message follows depends on the kind:
// the date `2021/13/40` passes silently for KindExpand but is reported for KindOther. Surplus
// decimals are cut, not rounded, so 12.34567 becomes 12.345.
TEST_F(InstTextSeriesReaderTest, ALineBecomesOneReadingByTheRulesOfItsKind)
{
    // EXPECT_DOUBLE_EQ fails on a NaN, so the missing mark has to be an ordinary number for these
    // comparisons to work.
    constexpr double M = MissingValue;
    // Rain depends on the resolution: at 0, -1 becomes missing and 12.55 is cut to 12.5, both with
    // a message, while at 2 both -1 and 0.125 are kept silently. Values too large for their kind
    // become missing: 1000 for water and ClinoPole, 123456 for tilt, 1234567 for GPS, where
    // 123456.789 still fits.
    const LineCase cases[] = {
        {KindOther, "OTH", "2021/03/04,5:06:07,12.34567,check", 3, 0, "2021/03/04 05:06:07", 12.345, "check", false},
        {KindExpand, "EXP", "2021/03/04,1.25,x", 0, 0, "2021/03/04", 1.2, "x", true},
        {KindExpand, "EXP", "2021/13/40,1.0,x", 0, 0, "", 1.0, "x", false},
        {KindOther, "OTH", "2021/13/40,1.0,x", 0, 0, "", 1.0, "x", true},
        {KindOther, "OTH", "2021/03/04,,memo", 0, 0, "2021/03/04", M, "memo", false},
        {KindOther, "OTH", "2021/03/04,1.5,a,b", 0, 0, "2021/03/04", 1.5, "a,b", false},
        {KindOther, "OTH", "2021/03/04,1.5,,x", 0, 0, "2021/03/04", 1.5, ",x", false},
        {KindOther, "OTH", "2021/03/04,1.5", 0, 0, "2021/03/04", 1.5, " ", false},
        {KindOther, "OTH", "2021/03/04   13   1.5   memo text", 1, 1, "2021/03/04 13:00", 1.5, "memo text", false},
        {KindOther, "OTH", "2021/03/04,1.5,memo,x", 0, 0, "2021/03/04", 1.5, "memo,x", false},
        {KindOther, "OTH", "R2/03/04,- 1.5,x", 0, 0, "2020/03/04", -1.5, "x", false},
        {KindOther, "OTH", "1899/03/04,1.5,x", 0, 0, "", 1.5, "x", true},
        {KindRain, "RIN", "2021/06/01,12.5,x", 0, 0, "2021/06/01", 12.5, "x", false},
        {KindRain, "RIN", "2021/06/01,-1,x", 0, 0, "2021/06/01", M, "x", true},
        {KindRain, "RIN", "2021/06/01,12.55,x", 0, 0, "2021/06/01", 12.5, "x", true},
        {KindRain, "RIN", "2021/06/01,10:05,0.125,x", 2, 0, "2021/06/01 10:05", 0.125, "x", false},
        {KindRain, "RIN", "2021/06/01,10:05,-1,x", 2, 0, "2021/06/01 10:05", -1, "x", false},
        {KindRain, "RIN", "2021/06/31,10:05,0.5,x", 2, 0, "", 0.5, "x", false},
        {KindRain, "RIN", "2021/06/31,10,0.5,x", 1, 0, "", 0.5, "x", true},
        {KindTilt, "TLT", "2021/03/04,,12.34,1,x", 1, 0, "2021/03/04", 12.3, "x", true},
        {KindTilt, "TLT", "2021/03/04,123456,1,,x,", 0, 0, "2021/03/04", M, ",x,", true},
        {KindTilt, "TLT", "", 0, 0, "", M, " ", false},
        {KindGps, "GPS", "2101/1/1,1,2,3,x", 0, 0, "", 1, "x", true},
        {KindGps, "GPS", "2021/1/1,123456.789,2,3,x", 0, 0, "2021/01/01", 123456.789, "x", false},
        {KindGps, "GPS", "2021/1/1,1234567,2,3,x", 0, 0, "2021/01/01", M, "x", true},
        {KindClinoPole, "CLN", "2021/1/1,1000,2,3,x,y", 0, 0, "2021/01/01", M, "x,y", true},
        {KindWater, "WAT", "2021/03/04,1.23456,x", 0, 0, "2021/03/04", 1.234, "x", false},
        {KindWater, "WAT", "2021/03/04,1000,x", 0, 0, "2021/03/04", M, "x", true},
        {KindWater, "WAT", "2021/03/04,-100,x", 0, 0, "2021/03/04", M, "x", true},
        {KindWater, "WAT", "2021/13/04,1,x", 0, 0, "", 1, "x", false},
        {KindWater, "WAT", "", 0, 0, "", M, " ", false},
        {KindWater, "WAT", "2021/03/04,5:,1.5,x", 2, 0, "2021/03/04 05:00", 1.5, "x", false},
        // Blank mode, the level missing: the comment's first word takes its place.
        {KindWater, "WAT", "2021/03/04  memo", 0, 1, "2021/03/04", M, " ", true},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        messages.clear();
        const std::vector<InstTextReading> read =
            ReadOne(c.kind, c.code, QString::fromUtf8(c.line), c.resolution, c.separator);
        EXPECT_TRUE(result);
        // An assertion that ends the test, because read[0] below would be out of range on an empty
        // vector.
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].date, *c.date ? D(c.date) : NoDate);
        EXPECT_DOUBLE_EQ(read[0].values[0], c.value);
        EXPECT_EQ(read[0].remark, QString::fromUtf8(c.remark));
        EXPECT_EQ(messages, c.message ? QStringList{Unconvertible} : QStringList{});
    }
    // A remark is cut to 30 bytes, never inside a double-byte character.
    const QString wide(40, QChar(u'あ'));
    // Fifteen characters of two bytes fill the 30 bytes exactly.
    EXPECT_EQ(ReadOne(KindOther, "OTH", QStringLiteral("2021/03/04,1,") + wide, 0)[0].remark, wide.left(15));
    // One byte for `a` and 28 for fourteen wide characters make 29; a fifteenth would end at byte
    // 31, so it is dropped whole.
    EXPECT_EQ(ReadOne(KindOther, "OTH", QStringLiteral("2021/03/04,1,a") + wide, 0)[0].remark,
              QLatin1Char('a') + wide.left(14));
}

// The code is matched exactly, so `tlt` in small letters and the shortened `WA` are refused. The
// message names the kind that was asked for, not the one found in the file.
TEST_F(InstTextSeriesReaderTest, AFileOfAnotherKindIsRefusedByName)
{
    struct Case {
        int16_t kind;
        const char* first;
        const char* message;
    };
    const Case cases[] = {
        {KindTilt, "tlt", "このファイルは地盤傾斜計データに変換できません。"},
        {KindRain, "SNW", "このファイルは降水量データに変換できません。"},
        {KindOther, "ANW", "このファイルはその他時系列データに変換できません。"},
        {KindAnchorLdm, "OTH", "このファイルはアンカー荷重計データに変換できません。"},
        {KindGps, "", "このファイルはＧＰＳデータに変換できません。"},
        {KindWater, "WA", "このファイルは孔内水位データに変換できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        messages.clear();
        // ReadOne has made the instrument by then, so an empty result means that no reading was
        // stored.
        EXPECT_TRUE(ReadOne(c.kind, c.first, QStringLiteral("2021/03/04,1,2,3,4"), 0).empty());
        EXPECT_FALSE(result);
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)});
    }
    // The first line may go on after the code.
    messages.clear();
    EXPECT_EQ(ReadOne(KindWater, "WATxyz", QStringLiteral("2021/03/04,1,x"), 0).size(), 1u);
    EXPECT_TRUE(result);
    // A rain gauge that is not there: false before the file is looked at.
    const QString path = WriteLines(QStringLiteral("r.tri"), {QStringLiteral("xxx")});
    InstTextReader reader;
    reader.Kind = KindRain;
    reader.InfoName = QStringLiteral("none");
    messages.clear();
    EXPECT_FALSE(reader.ReadSeries(path, 0));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(InstTextSeriesReaderTest, TheBlockKeepsTheListInDateOrderOldReadingsFirst)
{
    const int32_t index = New(KindExpand, QStringLiteral("E"));
    InstTextSeries access = InstTextSeriesAccess::For(KindExpand);
    access.insertBlock(index, 0,
                       {InstTextReading{D("2021/03/02"), {1}, QStringLiteral("old2")},
                        InstTextReading{D("2021/03/04"), {2}, QStringLiteral("old4")}});
    // The file runs backwards in date and ends in an empty line, so the reader has to sort the
    // block before it is merged.
    const QString path = WriteLines(QStringLiteral("e.tex"), {QStringLiteral("EXP"), QStringLiteral("2021/03/05,5,new5"),
                                                              QStringLiteral("2021/03/04,4,new4"),
                                                              QStringLiteral("2021/03/01,1,new1"), QString()});
    InstTextReader reader;
    reader.Kind = KindExpand;
    reader.InfoName = QStringLiteral("E");
    // The row is a wish, and date order goes before it: with the same reader, `m3` and `m4` of the
    // second file end up in the middle of the list.
    reader.Row = 0;
    ASSERT_TRUE(reader.ReadSeries(path, 0));
    QStringList remarks;
    access.forEach(index, [&remarks](const InstTextReading& r) { remarks << r.remark; });
    // The empty line (no date) keeps to the reading above it in the file.
    EXPECT_EQ(remarks, (QStringList{"new1", " ", "old2", "old4", "new4", "new5"}));

    // A file in date order is merged in; on an equal date the reading already there stays first.
    ASSERT_TRUE(reader.ReadSeries(WriteLines(QStringLiteral("m.tex"), {QStringLiteral("EXP"),
                                                                       QStringLiteral("2021/03/03,3,m3"),
                                                                       QStringLiteral("2021/03/04,4,m4")}),
                                  0));
    remarks.clear();
    access.forEach(index, [&remarks](const InstTextReading& r) { remarks << r.remark; });
    // `new4` came with the first file and counts as already there, so `m4` goes behind both `old4`
    // and `new4`.
    EXPECT_EQ(remarks, (QStringList{"new1", " ", "old2", "m3", "old4", "new4", "m4", "new5"}));
    EXPECT_TRUE(ExpandGauges[size_t(index)].UnsavedFlg);

    // A block at any row: in place when it fits there, else merged in, the
    // readings already there first on an equal date.
    auto insert = [&](int32_t row, double date, const QString& remark) {
        // Each call adds to the list the previous call left, so the expected lists hold just in
        // this order of calls.
        access.insertBlock(index, row, {InstTextReading{date, {9}, remark}});
        remarks.clear();
        access.forEach(index, [&remarks](const InstTextReading& r) { remarks << r.remark; });
    };
    // Row 2 lies between the undated reading and `old2` of 2 March, so a reading of 1 March fits
    // and stays there.
    insert(2, D("2021/03/01"), QStringLiteral("a"));
    EXPECT_EQ(remarks, (QStringList{"new1", " ", "a", "old2", "m3", "old4", "new4", "m4", "new5"}));
    insert(0, D("2021/03/05"), QStringLiteral("z"));
    EXPECT_EQ(remarks, (QStringList{"new1", " ", "a", "old2", "m3", "old4", "new4", "m4", "new5", "z"}));
    // Row 3 would put it ahead of `old2`, which has the same date, so it goes behind that one.
    insert(3, D("2021/03/02"), QStringLiteral("b"));
    EXPECT_EQ(remarks, (QStringList{"new1", " ", "a", "old2", "b", "m3", "old4", "new4", "m4", "new5", "z"}));
    // A row beyond the eleven readings present appends instead of failing.
    insert(99, D("2021/03/06"), QStringLiteral("end"));
    EXPECT_EQ(remarks.size(), 12);
    EXPECT_EQ(remarks.back(), QStringLiteral("end"));
    EXPECT_EQ(ExpandGauges[size_t(index)].PointCount, 12);
    insert(0, D("2021/03/01"), QStringLiteral("c"));
    EXPECT_EQ(remarks.mid(0, 4), (QStringList{"new1", " ", "a", "c"}));

    // A file of the code line only changes nothing but marks the instrument.
    ExpandGauges[size_t(index)].UnsavedFlg = false;
    EXPECT_TRUE(reader.ReadSeries(WriteLines(QStringLiteral("k.tex"), {QStringLiteral("EXP")}), 0));
    // The twelve readings from above and `c`.
    EXPECT_EQ(ExpandGauges[size_t(index)].PointCount, 13);
    EXPECT_TRUE(ExpandGauges[size_t(index)].UnsavedFlg);
}

TEST_F(InstTextSeriesReaderTest, ABadFileSaysWhereAndLeavesTheInstrumentUnchanged)
{
    const int32_t index = New(KindOther, QStringLiteral("O"));
    // One stored reading and a cleared flag are the state to compare with: a file stored in part
    // would show as a higher PointCount or a set flag.
    InstTextSeriesAccess::For(KindOther).insertBlock(index, 0, {InstTextReading{D("2021/03/02"), {1}, QString()}});
    OtherGauges[size_t(index)].UnsavedFlg = false;
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    const QByteArray longLine = "OTH\r\n2021/03/04,1,x\r\n" + QByteArray(200 * 1024, 'a') + "\r\n";
    const Case cases[] = {
        {"nul.tot", QByteArray("OTH\r\n2021/03/04,1,x\r\n2021/03/05,") + QByteArray(1, '\0') + ",x\r\n",
         "「nul.tot」の 3 行目を読み込めません。\r文字として読めないデータが含まれています。"},
        {"long.tot", longLine, "「long.tot」の 3 行目を読み込めません。\r行が長すぎます。"},
        {"bytes.tot", QByteArray("OTH\r\n2021/03/04,1,\x82\r\n"),
         "「bytes.tot」の 2 行目を読み込めません。\r文字として読めないデータが含まれています。"},
        {"garbage.tot", QByteArray("\x89PNG\r\n\x1a\n\0\0"), "このファイルはその他時系列データに変換できません。"},
        {"empty.tot", QByteArray(), "このファイルはその他時系列データに変換できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        InstTextReader reader;
        reader.Kind = KindOther;
        reader.InfoName = QStringLiteral("O");
        EXPECT_FALSE(reader.ReadSeries(WriteBytes(QString::fromUtf8(c.name), c.bytes), 0));
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(OtherGauges[size_t(index)].PointCount, 1);
        EXPECT_FALSE(OtherGauges[size_t(index)].UnsavedFlg);
    }
    // A file that cannot be opened.
    messages.clear();
    InstTextReader reader;
    reader.Kind = KindOther;
    reader.InfoName = QStringLiteral("O");
    EXPECT_FALSE(reader.ReadSeries(Path(QStringLiteral("gone.tot")), 0));
    // The message gives the file name without its folder, although the reader was handed the full
    // path.
    EXPECT_EQ(messages, QStringList{QStringLiteral("「gone.tot」の読み込みに失敗しました。")});
}

} // namespace
