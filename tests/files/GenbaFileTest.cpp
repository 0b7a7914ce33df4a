/*
 * Checks how a site record is written to and read from its text file in the layouts of many format
 * versions. The expected files are put together from hand-written blocks of lines, such as
 * HeadLines or Flags15, which the layout functions join in the order of each version. Writing
 * takes its data from OpenGenba, the program's time line and its plane marks, and reading can fill
 * the latter two as well, so the fixture sets these shared objects before each test and replaces
 * them after it. The later tests work on whole files, with the signature and version lines in
 * front, and on the functions that read the time line, marks and added kinds again.
 */
#include "common/DataFileHeader.h"
#include "files/CPlaneMarkCol.h"
#include "files/CTimeLine.h"
#include "files/GenbaModule.h"
#include "files/SiteFileState.h"
#include "files/TextLineReader.h"
#include "files/TextLineWriter.h"
#include "platform/MessageBoxes.h"

#include "SiteTextSupport.h"
#include "TestBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

using SiteText::Day;
using SiteText::List;

// The sample site every golden file below holds.
GenbaRecord SampleSite()
{
    GenbaRecord r;
    r.Name = QStringLiteral("山の現場");
    r.Client = QStringLiteral("発注者A");
    r.Contractor = QStringLiteral("受注者B");
    r.InCharge = QStringLiteral("担当C");
    r.DateFormat = 2;
    r.StartDate = Day(2024, 4, 1);
    r.SiteFlag = true;
    r.JpCoordNo = 9;
    // Empty remarks between filled ones show that an empty line keeps its place: were it skipped,
    // the third remark would come back as the second.
    r.Gaiyo = {QStringLiteral("備考1"), QString(), QStringLiteral("備考3"), QString(), QStringLiteral("備考5")};
    r.NameList[KindWater] = QStringList{QStringLiteral("W-1"), QStringLiteral("W-2")};
    r.NameList[KindInclino] = QStringList{QStringLiteral("B-1")};
    r.NameList[KindGps] = QStringList{QStringLiteral("G1")};
    r.NameList[KindClinoPole] = QStringList{QStringLiteral("C1")};
    r.NameList[KindFlowMeter] = QStringList{QStringLiteral("F1")};
    r.NameList[KindRain] = QStringList{QStringLiteral("雨量")};
    r.NameList[KindGraph] = QStringList{QStringLiteral("グラフ1")};
    r.NameList[KindPlane] = QStringList{QStringLiteral("平面1")};
    // One collapsed kind lies among the first twelve flags, the other is the eighteenth and last,
    // so layouts with fewer flags can be told apart by it.
    r.NodeExpanded[KindStratum] = false;
    r.NodeExpanded[KindFlowMeter] = false;
    r.TreeWidth = 4000;
    // One name and one colour value differ from the default palette, in different slots, so a
    // palette that was read cannot be mistaken for the default one.
    r.ColorName[0] = QStringLiteral("くろ");
    r.ColorRGB[1] = 255;
    // Set so that the tests can see writing and reading clear it.
    r.Changed = true;
    return r;
}

// Must agree with TimeLineBlock and the mark lines below. Marks are numbered from 1: Item(2) with
// colour 255 and mark 7 is the second mark line, "FF,7", the colour being written in hex.
void SetSampleTimeLineAndMarks(CTimeLine& timeLine, CPlaneMarkCol& marks)
{
    timeLine.InitTimeLine();
    timeLine.LineType = 1;
    timeLine.WidthType = 2;
    timeLine.LineStart = Day(2024, 1, 1);
    timeLine.LineEnd = Day(2024, 12, 31);
    timeLine.AddNew(0, QStringLiteral("W-1"));
    timeLine.AddNew(7, QStringLiteral("雨量"));
    marks.InitPlaneMark();
    marks.Item(2)->Color = 255;
    marks.Item(2)->Mark = 7;
}

// Hand-written parts of the golden files.
const QStringList HeadLines = List({"[現場情報]", "山の現場", "発注者A", "受注者B", "担当C", " 2 ", "2024/04/01"});
// These two lines stand between the date and the remarks. The layouts up to 5.92.000 below go
// without them, which moves all later lines up by two.
const QStringList SiteFlagLines = List({"True", " 9 "});
const QStringList GaiyoLines = List({"備考1", "", "備考3", "", "備考5"});
// Each section is a header line, a count and then that many names, so a kind without names still
// takes two lines. Numbers have a blank on both sides.
const QStringList LeadingSections = List({"[孔内水位]", " 2 ", "W-1", "W-2", "[孔内傾斜計]", " 1 ", "B-1",
                                          "[パイプ式歪計]", " 0 ", "[多層移動量計]", " 0 ", "[地盤傾斜計]", " 0 ",
                                          "[地盤伸縮計]", " 0 "});
const QStringList GpsSection = List({"[GPS計]", " 1 ", "G1"});
// Kept apart because its place depends on the version: behind the GPS section in the current
// layout and in 6.90.014, at the very end in 6.90.011, and nowhere in the older ones.
const QStringList AddedSections = List({"[クリノポール]", " 1 ", "C1", "[アンカー荷重計]", " 0 ", "[流量計]", " 1 ", "F1"});
const QStringList MiddleSections = List({"[その他時系列]", " 0 ", "[降水量]", " 1 ", "雨量", "[積雪量]", " 0 ", "[融雪量]",
                                         " 0 ", "[気温]", " 0 ", "[グラフ]", " 1 ", "グラフ1"});
const QStringList PlaneCrossSections = List({"[平面図]", " 1 ", "平面1", "[断面図]", " 0 "});
// Kind 3 is collapsed; kinds 12 to 17 only where the version holds their flags.
const QStringList Flags12 = List({"True", "True", "True", "False", "True", "True", "True", "True", "True", "True",
                                  "True", "True"});
const QStringList Flags15 = Flags12 + List({"True", "True", "True"});
// The last flag belongs to the flow meters, which SampleSite collapses. A file with 12, 15 or 17
// flags cannot carry that state.
const QStringList Flags18 = Flags15 + List({"True", "True", "False"});
const QStringList WidthLine = List({" 4000 "});
const QStringList TimeLineBlock = List({"[タイムライン]", "1,2,2024/01/01,2024/12/31", " 2 ", "0,W-1", "7,雨量"});
// The count line came with three more marks: the lines "32BE32,3" stand as numbers 8 to 10, so the
// eighth line of MarksOlder is the eleventh here.
const QStringList MarksCounted = List({"[平面図マーク]", " 15 ", "32BE32,4", "FF,7", "32BE32,0", "32BE32,1", "32BE32,1",
                                       "32BE32,1", "32BE32,9", "32BE32,3", "32BE32,3", "32BE32,3", "32BE32,8",
                                       "FF96FF,2", "FF96FF,2", "FF96FF,2", "FF96FF,2"});
// Twelve lines and no count, so a reader has to know from the version how many lines belong to the
// block.
const QStringList MarksOlder = List({"[平面図マーク]", "32BE32,4", "FF,7", "32BE32,0", "32BE32,1", "32BE32,1", "32BE32,1",
                                     "32BE32,9", "32BE32,8", "FF96FF,2", "FF96FF,2", "FF96FF,2", "FF96FF,2"});
// Sixteen names, then sixteen values. Red is in the lowest byte: 明るい赤 is 255, while 明るい青 is
// 16711680, which is 255 * 65536. The second value is the changed 255 of SampleSite.
const QStringList PaletteBlock = List({"[色名称]", "くろ", "暗い青", "暗い緑", "暗いシアン", "暗い赤", "暗いマゼンタ",
                                       "暗い黄", "明るい灰", "暗い灰", "明るい青", "明るい緑", "明るいシアン", "明るい赤",
                                       "明るいマゼンタ", "明るい黄", "白", "[色rgb]", " 0 ", " 255 ", " 32768 ",
                                       " 8421376 ", " 128 ", " 8388736 ", " 32896 ", " 12632256 ", " 8421504 ",
                                       " 16711680 ", " 65280 ", " 16776960 ", " 255 ", " 16711935 ", " 65535 ",
                                       " 16777215 "});

// Tests also use this as raw material, replacing single lines by their index, so a block added
// here shifts the fixed positions they count from the front or the end.
QStringList CurrentLayout()
{
    return HeadLines + SiteFlagLines + GaiyoLines + LeadingSections + GpsSection + AddedSections + MiddleSections +
           PlaneCrossSections + Flags18 + WidthLine + TimeLineBlock + MarksCounted + PaletteBlock;
}
// "1.10.000" to "5.02.000": no flag line pair, GPS, plan views, width or blocks.
QStringList OldestLayout()
{
    return HeadLines + GaiyoLines + LeadingSections + MiddleSections + Flags12;
}
// Has the GPS and plan sections, the time line and the older marks, but neither the added kinds
// nor the palette, and 15 flags.
QStringList Layout600()
{
    return HeadLines + SiteFlagLines + GaiyoLines + LeadingSections + GpsSection + MiddleSections + PlaneCrossSections +
           Flags15 + WidthLine + TimeLineBlock + MarksOlder;
}

// Compares field by field with EXPECT, so one run reports all differences together with the fields
// they are in.
void ExpectSameRecord(const GenbaRecord& a, const GenbaRecord& b)
{
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Client, b.Client);
    EXPECT_EQ(a.Contractor, b.Contractor);
    EXPECT_EQ(a.InCharge, b.InCharge);
    EXPECT_EQ(a.DateFormat, b.DateFormat);
    EXPECT_EQ(a.StartDate, b.StartDate);
    EXPECT_EQ(a.SiteFlag, b.SiteFlag);
    EXPECT_EQ(a.JpCoordNo, b.JpCoordNo);
    EXPECT_EQ(a.Gaiyo, b.Gaiyo);
    for (int kind = 0; kind < InstrumentKindCount; ++kind)
        EXPECT_EQ(a.NameList[kind], b.NameList[kind]) << "kind " << kind;
    EXPECT_EQ(a.NodeExpanded, b.NodeExpanded);
    EXPECT_EQ(a.TreeWidth, b.TreeWidth);
    EXPECT_EQ(a.Changed, b.Changed);
    // The casts pick out the palette part of the record, so names and values of the colours are
    // compared in one step with the operator of ColorPalette.
    EXPECT_TRUE(static_cast<const ColorPalette&>(a) == static_cast<const ColorPalette&>(b));
}


// What a file of an older format gives back: the parts it cannot hold are at
// their cleared values.
GenbaRecord AsReadFromOldest()
{
    GenbaRecord r = SampleSite();
    r.SiteFlag = false;
    r.JpCoordNo = 1;
    for (int kind : {KindGps, KindPlane, KindCross, KindClinoPole, KindAnchorLdm, KindFlowMeter})
        r.NameList[kind].clear();
    // The oldest layouts end after their flags, so there is no width line, and the width must show
    // as missing instead of keeping a number.
    r.TreeWidth = MissingInt16;
    r.NodeExpanded[KindFlowMeter] = true; // a flag the file does not hold keeps its value
    // Without a palette block the record has to hold the default colours, not the changed ones of
    // the sample.
    static_cast<ColorPalette&>(r) = ColorPalette::Default();
    r.Changed = false;
    return r;
}

} // namespace

class GenbaFileTest : public ::testing::Test {
protected:
    // Writing reads all of these globals, so a test that skipped one would produce other lines
    // than the layouts above. The hook stands in for the main window's tree pane and gives the
    // 4000 of WidthLine; format code 0 selects the current version.
    void SetUp() override
    {
        OpenGenba = SampleSite();
        SetSampleTimeLineAndMarks(ProgramTimeLine::Current(), ProgramPlaneMarks::Current());
        GenbaModule::TreePaneWidthHook = [] { return 4000; };
        FileModule::SaveFormatCode = 0;
    }
    // Puts new objects in place of the shared ones and drops the hook, so that the sample site
    // does not reach the next test.
    void TearDown() override
    {
        GenbaModule::TreePaneWidthHook = nullptr;
        FileModule::SaveFormatCode = 0;
        OpenGenba = GenbaRecord();
        ProgramTimeLine::Replace();
        ProgramPlaneMarks::Replace();
        GenbaModule::SetGenbaVersion(QString());
    }

    // Reads the body alone: there are no signature and version lines in the bytes, the caller
    // names the version. With openSite the time line and marks are stored in the program's
    // objects, without it they stay untouched.
    static bool Read(const QByteArray& bytes, GenbaRecord& record, const char* version, bool openSite = false)
    {
        TextLineReader file(bytes);
        return GenbaModule::ReadGenbaRecord(file, record, QString::fromLatin1(version), QStringLiteral("山の現場"),
                                            openSite);
    }
};

TEST_F(GenbaFileTest, WritesAndReadsEverySaveVersion)
{
    struct Case {
        int32_t formatCode;
        const char* version;
        QStringList layout;
        GenbaRecord readBack;
    };
    // Reading gives a record that counts as unchanged, so this is the sample with that flag down.
    GenbaRecord current = SampleSite();
    current.Changed = false;
    // Starts from the oldest result and adds back what 6.00.001 can hold. The palette stays at its
    // default, and the flow meter flag stays true because 15 flags do not reach it.
    GenbaRecord from600 = AsReadFromOldest();
    from600.SiteFlag = true;
    from600.JpCoordNo = 9;
    from600.NameList[KindGps] = SampleSite().NameList[KindGps];
    from600.NameList[KindPlane] = SampleSite().NameList[KindPlane];
    from600.TreeWidth = 4000;
    const Case cases[] = {
        {0, "7.03.000", CurrentLayout(), current},  {1, "1.10.000", OldestLayout(), AsReadFromOldest()},
        {2, "2.01.000", OldestLayout(), AsReadFromOldest()}, {3, "3.01.000", OldestLayout(), AsReadFromOldest()},
        {4, "4.00.007", OldestLayout(), AsReadFromOldest()}, {5, "5.02.000", OldestLayout(), AsReadFromOldest()},
        {6, "6.00.001", Layout600(), from600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Set anew for each case, since WriteGenbaRecord clears Changed in it and the check after
        // the write would otherwise pass by itself.
        OpenGenba = SampleSite();
        FileModule::SaveFormatCode = c.formatCode;
        TextLineWriter out;
        GenbaModule::WriteGenbaRecord(out);
        EXPECT_FALSE(OpenGenba.Changed);
        EXPECT_EQ(out.Bytes(), SiteText::Lines(c.layout));

        GenbaRecord read;
        // Raised beforehand so that the comparison proves that reading lowers it.
        read.Changed = true;
        ASSERT_TRUE(Read(SiteText::Lines(c.layout), read, c.version));
        ExpectSameRecord(read, c.readBack);

        // The versions that keep the time line read it back; older ones leave a new one.
        CTimeLine expected;
        // Needed just because the helper fills both objects; the marks are not compared here.
        CPlaneMarkCol marks;
        if (c.layout.contains(QStringLiteral("[タイムライン]")))
            SetSampleTimeLineAndMarks(expected, marks);
        // Drops the sample values first. Without this the check would pass even if the block in
        // the file were never read.
        ProgramTimeLine::Replace();
        GenbaRecord opened;
        ASSERT_TRUE(Read(SiteText::Lines(c.layout), opened, c.version, true));
        const CTimeLine& line = ProgramTimeLine::Current();
        EXPECT_EQ(line.LineType, expected.LineType);
        EXPECT_EQ(line.WidthType, expected.WidthType);
        EXPECT_EQ(line.LineStart, expected.LineStart);
        EXPECT_EQ(line.LineEnd, expected.LineEnd);
        EXPECT_EQ(line.ItemCol().Refs(), expected.ItemCol().Refs());
        // The read has replaced or left new what the next write takes its lines from, so the
        // sample has to be put back before the next version.
        SetSampleTimeLineAndMarks(ProgramTimeLine::Current(), ProgramPlaneMarks::Current());
    }
}

TEST_F(GenbaFileTest, ReadsTheLayoutsOfOtherVersions)
{
    // 5.91.000: plan views and 17 flags, no GPS; 5.92.000: GPS and 15 flags;
    // 6.90.011: added kinds behind the marks; 6.90.014: added kinds behind GPS.
    const QStringList flags17 = Flags15 + List({"True", "True"});
    struct Case {
        const char* version;
        QStringList layout;
        bool gps;
        bool added;
    };
    const Case cases[] = {
        {"5.91.000", HeadLines + GaiyoLines + LeadingSections + MiddleSections + PlaneCrossSections + flags17 + WidthLine,
         false, false},
        {"5.92.000", HeadLines + GaiyoLines + LeadingSections + GpsSection + MiddleSections + PlaneCrossSections + Flags15 +
                         WidthLine,
         true, false},
        {"6.90.011", HeadLines + SiteFlagLines + GaiyoLines + LeadingSections + GpsSection + MiddleSections +
                         PlaneCrossSections + Flags18 + WidthLine + TimeLineBlock + MarksOlder + AddedSections,
         true, true},
        {"6.90.014", HeadLines + SiteFlagLines + GaiyoLines + LeadingSections + GpsSection + AddedSections +
                         MiddleSections + PlaneCrossSections + Flags18 + WidthLine + TimeLineBlock + MarksOlder,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        GenbaRecord read;
        ASSERT_TRUE(Read(SiteText::Lines(c.layout), read, c.version));
        const GenbaRecord sample = SampleSite();
        EXPECT_EQ(read.NameList[KindGps], c.gps ? sample.NameList[KindGps] : QStringList());
        EXPECT_EQ(read.NameList[KindClinoPole], c.added ? sample.NameList[KindClinoPole] : QStringList());
        EXPECT_EQ(read.NameList[KindFlowMeter], c.added ? sample.NameList[KindFlowMeter] : QStringList());
        EXPECT_EQ(read.NameList[KindPlane], sample.NameList[KindPlane]);
        EXPECT_EQ(read.NameList[KindRain], sample.NameList[KindRain]);
        std::array<bool, InstrumentKindCount> flags = sample.NodeExpanded;
        // The sample has this flag false, but a record keeps true where the file has no eighteenth
        // flag. The two layouts with the added kinds are also the two with 18 flags.
        flags[KindFlowMeter] = !c.added; // beyond the flags of 5.91.000 and 5.92.000
        EXPECT_EQ(read.NodeExpanded, flags);
        EXPECT_EQ(read.TreeWidth, 4000);
        // The same split holds for the site flag: both 6.90 layouts contain SiteFlagLines, the
        // 5.9x ones do not, and false is the cleared value.
        EXPECT_EQ(read.SiteFlag, c.added);
    }
}

TEST_F(GenbaFileTest, LineVariants)
{
    struct Case {
        const char* name;
        int line;          // 0-based line of CurrentLayout replaced
        const char* text;
        bool reads;
    };
    const int dateLine = 6;
    // The index of the water count: 7 + 2 + 5 = 14 is the section header, and the line after it,
    // 15, holds the 2.
    const int countLine = int(HeadLines.size() + SiteFlagLines.size() + GaiyoLines.size()) + 1;
    // The last sixteen lines are colour values, so the size less 15 is the second of them.
    const int rgbLine = int(CurrentLayout().size()) - 15;
    // The limits of tolerance: a number may lack its blanks or have a comma and more behind it,
    // and an empty or blank date is allowed. A count that is negative, no number, or larger than
    // the lines left refuses the file, as 30000 does here.
    const Case cases[] = {
        {"count without blanks", countLine, "2", true},
        {"count not a number", countLine, "two", false},
        {"negative count", countLine, "-1", false},
        {"huge count", countLine, "30000", false},
        {"date with unit characters", dateLine, "2005年4月1日", true},
        {"date with dots", dateLine, "2005.4.1", true},
        {"empty date", dateLine, "", true},
        {"blank date", dateLine, "   ", true},
        {"date of letters", dateLine, "abc", false},
        {"date before 1900", dateLine, "1850/04/01", true},
        {"date after 2100", dateLine, "2150/04/01", true},
        {"count with a comma after it", countLine, " 2 ,tail", true},
        {"date format with a comma after it", 5, " 2 ,3", true},
        {"site flag as a number", 7, "0", true},
        {"site flag of another word", 7, "Yes", false},
        {"date format not a number", 5, "x", false},
        {"colour not a number", rgbLine, "red", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = CurrentLayout();
        lines[c.line] = QString::fromUtf8(c.text);
        GenbaRecord read;
        EXPECT_EQ(Read(SiteText::Lines(lines), read, "7.03.000"), c.reads);
    }

    // The table shows just whether a line is accepted; from here on the values read are checked
    // too.
    QStringList lines = CurrentLayout();
    lines[dateLine] = QStringLiteral("2005年4月1日");
    GenbaRecord read;
    ASSERT_TRUE(Read(SiteText::Lines(lines), read, "7.03.000"));
    EXPECT_EQ(read.StartDate, Day(2005, 4, 1));
    lines[dateLine] = QString();
    ASSERT_TRUE(Read(SiteText::Lines(lines), read, "7.03.000"));
    EXPECT_EQ(read.StartDate, NoDate);
    lines[dateLine] = QStringLiteral("1850/04/01");
    lines[countLine] = QStringLiteral(" 2 ,tail");
    ASSERT_TRUE(Read(SiteText::Lines(lines), read, "7.03.000"));
    EXPECT_EQ(read.StartDate, Day(1850, 4, 1));
    // The text after the comma must be ignored and the 2 still used: both names come back, and the
    // next section starts at its proper line.
    EXPECT_EQ(read.NameList[KindWater], SampleSite().NameList[KindWater]);
    EXPECT_EQ(read.NameList[KindInclino], SampleSite().NameList[KindInclino]);
}

TEST_F(GenbaFileTest, LineBreaksOfOtherWritersStayInsideTheirValues)
{
    // Only CR LF ends a line of the site file; a bare CR or LF is part of the value.
    QStringList lines = CurrentLayout();
    lines[2] = QStringLiteral("発注者\rA");
    lines[HeadLines.size() + SiteFlagLines.size()] = QStringLiteral("備考1\n続き");
    GenbaRecord read;
    ASSERT_TRUE(Read(SiteText::Lines(lines), read, "7.03.000"));
    EXPECT_EQ(read.Client, QStringLiteral("発注者\rA"));
    EXPECT_EQ(read.Gaiyo[0], QStringLiteral("備考1\n続き"));
    EXPECT_EQ(read.Gaiyo[2], QStringLiteral("備考3"));
    EXPECT_EQ(read.NameList, SampleSite().NameList);
    EXPECT_EQ(read.TreeWidth, 4000);
}

TEST_F(GenbaFileTest, NoStartDateWritesAnEmptyLine)
{
    OpenGenba.StartDate = NoDate;
    TextLineWriter out;
    GenbaModule::WriteGenbaRecord(out);
    QStringList expected = CurrentLayout();
    // The line has to stay, though empty, because the reader finds the fields of the head by their
    // position.
    expected[6] = QString();
    EXPECT_EQ(out.Bytes(), SiteText::Lines(expected));
}

TEST_F(GenbaFileTest, TreeWidthWithoutTheMainWindowAndAtTheEndOfTheFile)
{
    // Without a hook the width comes from the open record, and 3350 is the fallback when that one
    // is missing too.
    GenbaModule::TreePaneWidthHook = nullptr;
    OpenGenba.TreeWidth = MissingInt16;
    EXPECT_EQ(GenbaModule::CurrentTreePaneWidth(), 3350);
    OpenGenba.TreeWidth = 2800;
    EXPECT_EQ(GenbaModule::CurrentTreePaneWidth(), 2800);

    // A pane wider than a 16-bit number still gives a file that reads back.
    GenbaModule::TreePaneWidthHook = [] { return 40000; };
    TextLineWriter out;
    GenbaModule::WriteGenbaRecord(out);
    GenbaRecord read;
    ASSERT_TRUE(Read(out.Bytes(), read, "7.03.000"));
    EXPECT_EQ(read.TreeWidth, 32767);

    // A 5.92.000 file that ends after its flags has no width.
    const QStringList lines = HeadLines + GaiyoLines + LeadingSections + GpsSection + MiddleSections +
                              PlaneCrossSections + Flags15;
    ASSERT_TRUE(Read(SiteText::Lines(lines), read, "5.92.000"));
    // The same record still held 32767 from the read before, so this also shows that a file
    // without a width resets it.
    EXPECT_EQ(read.TreeWidth, MissingInt16);
}

TEST_F(GenbaFileTest, TruncatedAndDamagedFilesFailCleanly)
{
    const QStringList lines = CurrentLayout();
    // Cuts between whole lines, from no line at all up to just the last colour value being gone.
    // None of these may pass as a complete site.
    for (qsizetype keep = 0; keep < lines.size(); ++keep) {
        GenbaRecord read;
        EXPECT_FALSE(Read(SiteText::Lines(lines.mid(0, keep)), read, "7.03.000")) << "lines kept: " << keep;
    }
    // The result is ignored, since a damaged value can still be a legal one; what counts is that
    // each read comes to an end without a crash or an endless loop.
    TestBytes::ForEachDamagedCopy(SiteText::Lines(lines), 3000, [](const QByteArray& bytes) {
        GenbaRecord read;
        Read(bytes, read, "7.03.000");
    });
    GenbaRecord read;
    // An array with its size, because the bytes contain a zero: a plain C string would end there.
    // The 1 taken off is the terminator.
    static const char garbage[] = "\xFF\xFE garbage\x00\x01";
    EXPECT_FALSE(Read(QByteArray(garbage, sizeof garbage - 1), read, "7.03.000"));
}

TEST_F(GenbaFileTest, OnlyTheOpenSiteReadTouchesTheProgramTimeLineAndMarks)
{
    QStringList lines = CurrentLayout();
    const int timeLineSettings = lines.indexOf(QStringLiteral("[タイムライン]")) + 1;
    lines[timeLineSettings] = QStringLiteral("3,3,2020/01/01,2020/02/01");
    // Values that differ from both the sample and a new time line, so the checks can tell which of
    // them the program holds.
    const int inclinoMark = lines.indexOf(QStringLiteral("[平面図マーク]")) + 3;
    // Three lines below the header: the count, the first mark, then the second, which is Item(2).
    lines[inclinoMark] = QStringLiteral("ABCDEF,5");

    GenbaRecord read;
    // The blocks are parsed here as well, since the read has to get past them to the palette, but
    // their values must not reach the program.
    ASSERT_TRUE(Read(SiteText::Lines(lines), read, "7.03.000", false));
    EXPECT_EQ(ProgramTimeLine::Current().LineType, 1);
    EXPECT_EQ(ProgramPlaneMarks::Current().Item(2)->Color, 255);

    ASSERT_TRUE(Read(SiteText::Lines(lines), read, "7.03.000", true));
    EXPECT_EQ(ProgramTimeLine::Current().LineType, 3);
    EXPECT_EQ(ProgramTimeLine::Current().LineStart, Day(2020, 1, 1));
    EXPECT_EQ(ProgramPlaneMarks::Current().Item(2)->Color, 0xABCDEF);
    EXPECT_EQ(ProgramPlaneMarks::Current().Item(2)->Mark, 5);
}

TEST_F(GenbaFileTest, ClearedRecord)
{
    // Clearing takes the date format from this global. It is set back right after the call, before
    // any check, so that the 3 does not stay for other tests.
    CurrentDateFormat = 3;
    GenbaRecord record = SampleSite();
    GenbaModule::ClearGenbaRecord(record);
    CurrentDateFormat = 1;
    GenbaRecord expected;
    expected.DateFormat = 3;
    ExpectSameRecord(record, expected);
    EXPECT_EQ(record.ColorName[15], QStringLiteral("白"));
    EXPECT_EQ(record.ColorRGB[7], 12632256);
}

TEST_F(GenbaFileTest, SiteFileKeepsTheRecordsNameAndChecksTheSignature)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gen"));
    auto writeFile = [&path](const QStringList& lines) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SiteText::Lines(lines));
    };
    // The body names another site than the record does. ReadGenbaFile must keep the name the
    // record had, so a caller sets it before the read.
    QStringList body = CurrentLayout();
    body[1] = QStringLiteral("別の名前");
    const QString normal = QString::fromLatin1(DataFileSignature::Genba);
    const QString qz = QString::fromLatin1(DataFileSignature::GenbaQZ);

    // Both signatures open a site file, and the body behind them is read in the same way.
    for (const QString& signature : {normal, qz}) {
        writeFile(QStringList{signature, QStringLiteral("7.03.000")} + body);
        GenbaRecord record;
        record.Name = QStringLiteral("前の名前");
        record.Changed = true;
        ASSERT_TRUE(GenbaModule::ReadGenbaFile(path, record));
        EXPECT_EQ(record.Name, QStringLiteral("前の名前"));
        EXPECT_EQ(record.Client, QStringLiteral("発注者A"));
        EXPECT_FALSE(record.Changed);
    }

    GenbaRecord record;
    // The body is valid, so the foreign signature alone is the reason for the refusal. The next
    // file ends before its version line, and the last path has no file behind it.
    writeFile(QStringList{QString::fromLatin1(DataFileSignature::Water), QStringLiteral("7.03.000")} + body);
    EXPECT_FALSE(GenbaModule::ReadGenbaFile(path, record));
    writeFile(QStringList{normal});
    EXPECT_FALSE(GenbaModule::ReadGenbaFile(path, record));
    EXPECT_FALSE(GenbaModule::ReadGenbaFile(dir.filePath(QStringLiteral("missing.gen")), record));
}

TEST_F(GenbaFileTest, ReadingTheTimeLineMarksAndAddedKindsAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gen"));
    auto writeFile = [&path](const char* version, const QStringList& body) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SiteText::Lines(QStringList{QString::fromLatin1(DataFileSignature::Genba),
                                               QString::fromLatin1(version)} +
                                   body));
    };
    // New objects first, so that the two items and the mark 7 found afterwards must come from the
    // file.
    ProgramTimeLine::Replace();
    ProgramPlaneMarks::Replace();
    writeFile("7.03.000", CurrentLayout());
    GenbaModule::SetGenbaVersion(QStringLiteral("7.03.000"));
    EXPECT_TRUE(GenbaModule::ReadTimeLineAndMarks(path));
    EXPECT_EQ(ProgramTimeLine::Current().ItemCol().count(), 2);
    EXPECT_EQ(ProgramPlaneMarks::Current().Item(2)->Mark, 7);

    GenbaRecord record;
    EXPECT_TRUE(GenbaModule::ReadAddedKindSections(path, record));
    EXPECT_EQ(record.NameList[KindClinoPole], QStringList{QStringLiteral("C1")});
    EXPECT_EQ(record.NameList[KindFlowMeter], QStringList{QStringLiteral("F1")});

    // Without the anchor-load section: that list and the flow meters stay empty.
    QStringList noAnchor = CurrentLayout();
    const int anchor = noAnchor.indexOf(QStringLiteral("[アンカー荷重計]"));
    // Removes the header and its count of 0, two lines, and leaves the flow meter section standing
    // right behind the clinometer pole section.
    noAnchor.remove(anchor, 2);
    writeFile("7.03.000", noAnchor);
    // An old entry that must go: a failed read empties the lists it could not fill, while the
    // section read before the gap stays.
    record.NameList[KindAnchorLdm] = QStringList{QStringLiteral("old")};
    EXPECT_FALSE(GenbaModule::ReadAddedKindSections(path, record));
    EXPECT_EQ(record.NameList[KindClinoPole], QStringList{QStringLiteral("C1")});
    EXPECT_TRUE(record.NameList[KindAnchorLdm].isEmpty());

    // An older site has no time line to read and no added kinds.
    writeFile("5.02.000", OldestLayout());
    GenbaModule::SetGenbaVersion(QStringLiteral("5.02.000"));
    EXPECT_FALSE(GenbaModule::ReadTimeLineAndMarks(path));
    // True although nothing was read, because a version without added kinds is no failure. The
    // pole list of the earlier read is emptied all the same.
    EXPECT_TRUE(GenbaModule::ReadAddedKindSections(path, record));
    EXPECT_TRUE(record.NameList[KindClinoPole].isEmpty());
    EXPECT_FALSE(GenbaModule::ReadTimeLineAndMarks(dir.filePath(QStringLiteral("missing.gen"))));
}

TEST_F(GenbaFileTest, NamesLikeBlockHeadersDoNotStandInForTheBlocks)
{
    // A remark and an item name that look exactly like section headers, each placed before the
    // real one. A search for the first line with that text would start in the wrong place.
    OpenGenba.Gaiyo[1] = QStringLiteral("[タイムライン]");
    OpenGenba.NameList[KindWater].append(QStringLiteral("[流量計]"));
    TextLineWriter out;
    // WriteGenbaRecord writes the body alone, so a complete file needs these two lines in front of
    // it.
    out.WriteLine(QString::fromLatin1(DataFileSignature::Genba));
    out.WriteLine(QStringLiteral("7.03.000"));
    GenbaModule::WriteGenbaRecord(out);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gen"));
    ASSERT_TRUE(out.SaveTo(path));

    ProgramTimeLine::Replace();
    GenbaModule::SetGenbaVersion(QStringLiteral("7.03.000"));
    EXPECT_TRUE(GenbaModule::ReadTimeLineAndMarks(path));
    // The sample's settings and both items prove that the real block was found and not the remark.
    EXPECT_EQ(ProgramTimeLine::Current().LineType, 1);
    EXPECT_EQ(ProgramTimeLine::Current().ItemCol().count(), 2);

    GenbaRecord record;
    EXPECT_TRUE(GenbaModule::ReadAddedKindSections(path, record));
    EXPECT_EQ(record.NameList[KindClinoPole], QStringList{QStringLiteral("C1")});
    EXPECT_EQ(record.NameList[KindFlowMeter], QStringList{QStringLiteral("F1")});
}

TEST_F(GenbaFileTest, EveryTextAndDateTheSiteCanHoldReadsBack)
{
    // Line breaks are dropped on writing, a character CP932 cannot hold is
    // written as "?", commas stay.
    struct Text {
        const char* held;
        const char* read;
    };
    const Text client{"発注者\r\nA社", "発注者A社"};
    const Text contractor{"受注者,B", "受注者,B"};
    const Text inCharge{"担当한C", "担当?C"};
    const Text gaiyo[] = {{"一行目\r\n二行目", "一行目二行目"}, {"a\rb", "ab"}, {"c\nd", "cd"}, {"e,f", "e,f"},
                          {"", ""}};
    const Text waterNames[] = {{"W,1", "W,1"}, {"W\r\n2", "W2"}};
    const Text captions[] = {{"変位\nグラフ", "変位グラフ"}, {"グラフ,2", "グラフ,2"}, {"한", "?"}};
    const Text colorName{"赤\r\n系,濃", "赤系,濃"};
    struct TimeLineItem {
        int16_t kind;
        Text name;
    };
    const TimeLineItem items[] = {{KindWater, {"W,1", "W,1"}}, {KindWater, {"W\r\n2", "W2"}},
                                  {KindRain, {"雨\r量", "雨量"}}, {KindGps, {"한", "?"}}};
    struct Dates {
        double start;
        double lineStart;
        double lineEnd;
    };
    // Start dates before 1900 and after 2100, once with an empty time line range and once with one
    // that is as wide, so neither the year nor a missing date may be changed by the file.
    const Dates cases[] = {{Day(1850, 4, 1), NoDate, NoDate}, {Day(2150, 4, 1), Day(1850, 1, 1), Day(2150, 12, 31)}};

    auto held = [](const Text& text) { return QString::fromUtf8(text.held); };
    auto read = [](const Text& text) { return QString::fromUtf8(text.read); };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gen"));
    for (const Dates& dates : cases) {
        SCOPED_TRACE(dates.start);
        GenbaRecord site = SampleSite();
        site.Client = held(client);
        site.Contractor = held(contractor);
        site.InCharge = held(inCharge);
        site.StartDate = dates.start;
        // Copied before the remarks, lists and colour name are set, so each of those has to be
        // given to both records, as held and as read.
        GenbaRecord expected = site;
        expected.Client = read(client);
        expected.Contractor = read(contractor);
        expected.InCharge = read(inCharge);
        for (size_t i = 0; i < std::size(gaiyo); ++i) {
            site.Gaiyo[i] = held(gaiyo[i]);
            expected.Gaiyo[i] = read(gaiyo[i]);
        }
        site.NameList[KindWater].clear();
        expected.NameList[KindWater].clear();
        for (const Text& name : waterNames) {
            site.NameList[KindWater].append(held(name));
            expected.NameList[KindWater].append(read(name));
        }
        site.NameList[KindGraph].clear();
        expected.NameList[KindGraph].clear();
        for (const Text& caption : captions) {
            site.NameList[KindGraph].append(held(caption));
            expected.NameList[KindGraph].append(read(caption));
        }
        site.ColorName[3] = held(colorName);
        expected.ColorName[3] = read(colorName);
        expected.Changed = false;

        OpenGenba = site;
        CTimeLine& timeLine = ProgramTimeLine::Current();
        // The time line still has items from SetUp or from the round before; the comparison with
        // expectedItems needs it to begin empty.
        timeLine.InitTimeLine();
        timeLine.LineStart = dates.lineStart;
        timeLine.LineEnd = dates.lineEnd;
        std::vector<ItemRef> expectedItems;
        for (const TimeLineItem& item : items) {
            timeLine.AddNew(item.kind, held(item.name));
            expectedItems.push_back({item.kind, read(item.name)});
        }

        TextLineWriter out;
        out.WriteLine(QString::fromLatin1(DataFileSignature::Genba));
        out.WriteLine(QStringLiteral("7.03.000"));
        GenbaModule::WriteGenbaRecord(out);
        ASSERT_TRUE(out.SaveTo(path));

        // ReadGenbaFile fills the program's time line and marks too, so both are made new to prove
        // that the values below come from the file.
        ProgramTimeLine::Replace();
        ProgramPlaneMarks::Replace();
        GenbaRecord back;
        // The read keeps the record's name and does not take the one in the file, so the
        // comparison needs it here.
        back.Name = site.Name;
        ASSERT_TRUE(GenbaModule::ReadGenbaFile(path, back));
        ExpectSameRecord(back, expected);
        EXPECT_EQ(ProgramTimeLine::Current().LineStart, dates.lineStart);
        EXPECT_EQ(ProgramTimeLine::Current().LineEnd, dates.lineEnd);
        EXPECT_EQ(ProgramTimeLine::Current().ItemCol().Refs(), expectedItems);
        EXPECT_EQ(ProgramPlaneMarks::Current().Item(2)->Mark, 7); // the block after the time line
    }
}

// The open reads the site file once for what the two reads took from it one
// after the other: the same program time line and marks, the same lists, on
// every layout and on damaged, cut and missing files.
TEST_F(GenbaFileTest, OneReadOfTheSiteFileGivesWhatTheTwoReadsGave)
{
    // All that the reads can change, with the time line and marks as the bytes they would be saved
    // as, so a difference in any saved part of them shows.
    struct State {
        QByteArray timeLine;
        QByteArray marks;
        GenbaRecord record;
    };
    // Gives both ways of reading the same start. The "old" pole name must be replaced or emptied,
    // and the "kept" water name shows whether a list outside the added kinds is touched.
    const auto stateAfter = [](const std::function<void(GenbaRecord&)>& read) {
        ProgramTimeLine::Replace();
        ProgramPlaneMarks::Replace();
        State state;
        state.record.NameList[KindClinoPole] = QStringList{QStringLiteral("old")};
        state.record.NameList[KindWater] = QStringList{QStringLiteral("kept")};
        read(state.record);
        TextLineWriter timeLine;
        ProgramTimeLine::Current().SaveTimeLine(timeLine);
        state.timeLine = timeLine.Bytes();
        TextLineWriter marks;
        ProgramPlaneMarks::Current().SavePlaneMarkV7(marks);
        state.marks = marks.Bytes();
        return state;
    };
    QStringList noAnchor = CurrentLayout();
    noAnchor.remove(noAnchor.indexOf(QStringLiteral("[アンカー荷重計]")), 2);
    // Names are replaced and not inserted, so the counts stay right and the file is valid, with a
    // header text in the wrong place twice.
    QStringList headerNames = CurrentLayout();
    headerNames[headerNames.indexOf(QStringLiteral("W-2"))] = QStringLiteral("[流量計]");
    headerNames[headerNames.indexOf(QStringLiteral("備考3"))] = QStringLiteral("[タイムライン]");
    const QStringList current = CurrentLayout();
    struct Case {
        const char* version;
        QByteArray bytes;
    };
    std::vector<Case> cases = {
        {"7.03.000", SiteText::Lines(current)},
        {"7.03.000", SiteText::Lines(noAnchor)},
        {"7.03.000", SiteText::Lines(headerNames)},
        {"6.00.000", SiteText::Lines(Layout600())},
        {"5.02.000", SiteText::Lines(OldestLayout())},
        {"7.03.000", QByteArray("\xFF\xFE garbage")},
    };
    // Cuts at every seventh line, beginning with no body at all, so that the end falls into
    // different sections.
    for (qsizetype keep = 0; keep < current.size(); keep += 7)
        cases.push_back({"7.03.000", SiteText::Lines(current.mid(0, keep))});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gen"));
    for (const Case& c : cases) {
        const QStringList signature{QString::fromLatin1(DataFileSignature::Genba), QString::fromLatin1(c.version)};
        // Each body is tried with its signature and version lines and without them, where the
        // first line of the body stands in the signature's place.
        for (const QByteArray& bytes : {SiteText::Lines(signature) + c.bytes, c.bytes}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
            // Closed before the reads, since buffered bytes might otherwise not be on the disk
            // yet.
            file.close();
            GenbaModule::SetGenbaVersion(QString::fromLatin1(c.version));
            const State twice = stateAfter([&path](GenbaRecord& record) {
                GenbaModule::ReadTimeLineAndMarks(path);
                GenbaModule::ReadAddedKindSections(path, record);
            });
            const State once = stateAfter(
                [&path](GenbaRecord& record) { GenbaModule::ReadTimeLineMarksAndAddedKinds(path, record); });
            SCOPED_TRACE(bytes.left(200).toStdString());
            EXPECT_EQ(once.timeLine, twice.timeLine);
            EXPECT_EQ(once.marks, twice.marks);
            ExpectSameRecord(once.record, twice.record);
        }
    }
    const QString missing = dir.filePath(QStringLiteral("missing.gen"));
    const State twice = stateAfter([&missing](GenbaRecord& record) {
        GenbaModule::ReadTimeLineAndMarks(missing);
        GenbaModule::ReadAddedKindSections(missing, record);
    });
    const State once =
        stateAfter([&missing](GenbaRecord& record) { GenbaModule::ReadTimeLineMarksAndAddedKinds(missing, record); });
    EXPECT_EQ(once.timeLine, twice.timeLine);
    ExpectSameRecord(once.record, twice.record);
}

// A counted mark block longer than the fifteen marks opens the site: the first
// fifteen lines are taken, the rest read past, and the user is told once.
TEST_F(GenbaFileTest, MarkLinesBeyondFifteenDoNotRefuseTheSite)
{
    QStringList body = CurrentLayout();
    const qsizetype block = body.indexOf(QStringLiteral("[平面図マーク]"));
    ASSERT_GE(block, 0);
    // The count is raised together with the two lines added below; the count tells the reader
    // where the block ends and the palette begins.
    body[block + 1] = QStringLiteral(" 17 ");
    // The header and the count take two lines, so block + 2 is the first mark and block + 2 + 15
    // the place right behind the fifteenth.
    body.insert(block + 2 + 15, QStringLiteral("FF,1"));
    body.insert(block + 2 + 16, QStringLiteral("FF,2"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.gen"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SiteText::Lines(QStringList{QString::fromLatin1(DataFileSignature::Genba), QStringLiteral("7.03.000")} +
                               body));
    file.close();

    GenbaRecord record;
    ASSERT_TRUE(GenbaModule::ReadGenbaFile(path, record));
    // The site opens, which it could not if the two extra lines were taken for the start of the
    // palette.
    EXPECT_EQ(record.Client, QStringLiteral("発注者A"));

    QStringList messages;
    // Set after the first read, so the single message counted below comes from
    // ReadTimeLineAndMarks. The handler answers OK at once, and no box waits for a click.
    MessageBoxes::SetHandler([&messages](QWidget*, const MessageBoxes::Box& box) {
        messages.append(box.text);
        return QMessageBox::Ok;
    });
    OpenGenba.Name = QStringLiteral("現場A");
    GenbaModule::SetGenbaVersion(QStringLiteral("7.03.000"));
    ProgramPlaneMarks::Replace();
    EXPECT_TRUE(GenbaModule::ReadTimeLineAndMarks(path));
    // Taken off before the checks, because the handler refers to the local list and must not
    // outlive it if an ASSERT ends the test.
    MessageBoxes::SetHandler({});
    EXPECT_EQ(ProgramPlaneMarks::Current().Item(2)->SaveStr(), QStringLiteral("FF,7"));
    // The fifteenth mark keeps its own line; a reader that let later lines overwrite it would show
    // "FF,2" here.
    EXPECT_EQ(ProgramPlaneMarks::Current().Item(15)->SaveStr(), QStringLiteral("FF96FF,2"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("現場「現場A」の平面図マークは15個までです。16番目から17番目までの行は読み飛ばしました。"));
}
