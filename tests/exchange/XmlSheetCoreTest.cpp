// The parts every survey data sheet shares: the text forms, the title and
// location header, the checks before a save, the graph axes, and the reader
// that takes sheets from outside without trusting them.

#include "common/OleDate.h"
#include "exchange/xml/XmlGraphBase.h"
#include "exchange/xml/XmlSheetChecks.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetFile.h"
#include "exchange/xml/XmlSheetReader.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/GenbaRecord.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Tests the shared layers of the data sheets from the bottom up, without any dialog. First come
// the text forms of single values, then the header written into a document, the checks that name
// the first gap, the axis labels and scales, and the finished bytes of a file. The second half
// goes the other way and gives the reader good, broken and hostile input. CompleteHeader supplies
// a header that passes the title checks, from which the header tests start and change what they
// need.
double Day(int y, int m, int d)
{
    return *OleDate::FromParts(y, m, d);
}

// Follows the first match at each step of a path such as "軸/目盛". A step that is not there gives a
// null element, and further steps and text() on it stay harmless: the result is null with empty
// text.
QDomElement Child(const QDomElement& parent, const QString& path)
{
    QDomElement e = parent;
    for (const QString& step : path.split(QLatin1Char('/')))
        e = e.firstChildElement(step);
    return e;
}

// Passes the title page as it stands, so a case that spoils one field can be blamed for the
// message. Position and elevation stay unset, which the location page test relies on. The save
// targets count from 1.
XmlHeaderSettings CompleteHeader()
{
    XmlHeaderSettings h;
    h.TestCode = QStringLiteral("B1312");
    h.TestName = QStringLiteral("試験");
    h.ReferenceNo = QStringLiteral("JGS 1312-2012");
    h.SurveyTitle = QStringLiteral("調査");
    h.TestStart = Day(2012, 4, 1);
    h.TestEnd = Day(2012, 9, 28);
    h.Tester = QStringLiteral("担当");
    h.Contractor = QStringLiteral("受注");
    h.Client = QStringLiteral("発注");
    h.PointName = QStringLiteral("W-1");
    h.BoringNo = 1;
    h.TargetCount = 1;
    h.TargetFolder[1] = QStringLiteral("/data/xml");
    h.TargetFile[1] = QStringLiteral("w1.xml");
    h.Decimals = 2;
    return h;
}

TEST(XmlSheetTextTest, FormsOfValues)
{
    // Numbers that are not negative get a blank where the minus would stand, and the zero before a
    // decimal point is dropped: 0.5 gives " .5" and -0.5 gives "-.5".
    EXPECT_EQ(XmlSheetText::Signed(0), QStringLiteral(" 0"));
    EXPECT_EQ(XmlSheetText::Signed(-2), QStringLiteral("-2"));
    EXPECT_EQ(XmlSheetText::Signed(23.5), QStringLiteral(" 23.5"));
    EXPECT_EQ(XmlSheetText::Signed(0.5), QStringLiteral(" .5"));
    EXPECT_EQ(XmlSheetText::Signed(-0.5), QStringLiteral("-.5"));
    EXPECT_EQ(XmlSheetText::TwoDigits(9), QStringLiteral("09"));
    EXPECT_EQ(XmlSheetText::TwoDigits(12), QStringLiteral("12"));
    // The added 0.75 is 18:00. The time of day must not push the date on to the next day.
    EXPECT_EQ(XmlSheetText::Date(Day(2013, 4, 1) + 0.75), QStringLiteral("2013-04-01"));
    // 9 * 60 + 5 is 545 minutes as a fraction of a day, which binary cannot hold exactly. The text
    // must still say 9:05 and not slip to 9:04. The hour is not padded, the minute is.
    EXPECT_EQ(XmlSheetText::Time(Day(2013, 4, 1) + (9 * 60 + 5) / 1440.0), QStringLiteral("9:05"));
}

TEST(XmlSheetDocumentTest, TitleAndLocation)
{
    XmlHeaderSettings h = CompleteHeader();
    // Kind 2 with number 7 gives the folder BRG0007A. Kind 1 with number 120, further down, gives
    // SIT0120.
    h.FolderKind = 2;
    h.BoringNo = 7;
    h.Position.Longitude = {139, 45, 12, 3456};
    h.Position.Latitude = {35, 40, 5, 0};
    h.LatLonMethod = 9;
    h.LatLonPrecision = 0;
    h.GeodeticSystem = 2;
    h.Elevation = 100;
    h.LocalX = 12.5;
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    XMLStandardModule::WriteXmlTitleAndLocation(document, root, h);
    const QDomElement title = root.firstChildElement(QStringLiteral("標題情報"));
    QStringList order;
    // Collects the tags in document order, which a lookup by name would not reveal. A DTD sequence
    // accepts its elements in one order only.
    for (QDomElement e = title.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        order << e.tagName();
    EXPECT_EQ(order.mid(0, 4), (QStringList{QStringLiteral("試験コード"), QStringLiteral("試験名称"),
                                            QStringLiteral("規格番号"), QStringLiteral("基準番号")}));
    EXPECT_EQ(Child(title, QStringLiteral("位置情報/フォルダ名")).text(), QStringLiteral("BRG0007A"));
    // Whole seconds and their fraction are stored apart, the fraction in four digits: 12 and 3456
    // make 12.3456, while 5 and 0 make 5.0000.
    EXPECT_EQ(Child(title, QStringLiteral("位置情報/経度/経度_秒")).text(), QStringLiteral("12.3456"));
    EXPECT_EQ(Child(title, QStringLiteral("位置情報/緯度/緯度_秒")).text(), QStringLiteral("5.0000"));
    // The precision is a signed number, so 0 is written with a leading blank. The method and the
    // geodetic system are codes padded to two digits, 9 to "09" and 2 to "02".
    EXPECT_EQ(Child(title, QStringLiteral("位置情報/経緯度読取精度")).text(), QStringLiteral(" 0"));
    EXPECT_EQ(Child(title, QStringLiteral("位置情報/経緯度取得方法/経緯度取得方法_コード")).text(), QStringLiteral("09"));
    EXPECT_EQ(Child(title, QStringLiteral("位置情報/測地系")).text(), QStringLiteral("02"));
    EXPECT_EQ(Child(title, QStringLiteral("位置情報/標高")).text(), QStringLiteral("100.00"));
    // The test sets only LocalX, so one local coordinate element is expected and no empty one for
    // another axis.
    EXPECT_EQ(title.elementsByTagName(QStringLiteral("ローカル座標")).size(), 1);
    EXPECT_EQ(Child(title, QStringLiteral("位置情報/ローカル座標/座標")).text(), QStringLiteral("12.500"));

    h.FolderKind = 1;
    h.BoringNo = 120;
    EXPECT_EQ(XMLStandardModule::XmlFolderName(h), QStringLiteral("SIT0120"));
    // The path is the target folder, the folder name made from kind and number, and the file name
    // of the chosen target.
    EXPECT_EQ(XMLStandardModule::XmlFilePath(h, 1), QStringLiteral("/data/xml/SIT0120/w1.xml"));
    EXPECT_EQ(XMLStandardModule::GeodeticSystemText(2, true), QStringLiteral("世界測地系 (JGD2011)"));
    EXPECT_EQ(XMLStandardModule::LatLonPrecisionText(3), QStringLiteral("1/1,000秒(約3cm) まで"));
}

TEST(XmlSheetChecksTest, TitlePageInOrder)
{
    // Each row makes one change to a complete header and names the message it must bring; an empty
    // text means nothing is missing. The boring number is tried on both sides of its limits: 0 and
    // 10000 are refused, 9999 passes. Moving both dates by half a day keeps their order, so only
    // the time of day can be the complaint.
    struct Case {
        std::function<void(XmlHeaderSettings&)> change;
        QString expected;
    } cases[] = {
        {[](XmlHeaderSettings&) {}, QString()},
        {[](XmlHeaderSettings& h) { h.StandardNo.clear(); }, QString()},
        {[](XmlHeaderSettings& h) { h.SurveyTitle.clear(); }, QStringLiteral("調査件名（文字）")},
        {[](XmlHeaderSettings& h) { h.TargetFolder[1].clear(), h.TargetFile[1].clear(); },
         QStringLiteral("XMLファイルの保存先")},
        {[](XmlHeaderSettings& h) {
             // The count goes up to 2 as the first target is copied into the second. The message
             // has to name both numbers.
             h.TargetCount = 2;
             h.TargetFolder[2] = h.TargetFolder[1];
             h.TargetFile[2] = h.TargetFile[1];
         },
         QStringLiteral("XMLファイルの保存先が 1番目と 2番目で重複")},
        {[](XmlHeaderSettings& h) { h.BoringNo = 0; }, QStringLiteral("サブフォルダ名・右欄 (ボーリング番号は 1～9999 と入力します)")},
        {[](XmlHeaderSettings& h) { h.BoringNo = 10000; },
         QStringLiteral("サブフォルダ名・右欄 (ボーリング番号は 1～9999 と入力します)")},
        {[](XmlHeaderSettings& h) { h.BoringNo = 9999; }, QString()},
        {[](XmlHeaderSettings& h) { h.TestStart += 0.5, h.TestEnd += 0.5; },
         QStringLiteral("試験終了年月日 (時間単位の指定はできません)")},
        {[](XmlHeaderSettings& h) { std::swap(h.TestStart, h.TestEnd); },
         QStringLiteral("試験終了年月日 (試験開始年月日より前の日付は指定できません)")},
        // Names stored in a record get the checks of typed ones.
        {[](XmlHeaderSettings& h) { h.TargetFile[1] = QStringLiteral("a/b.xml"); },
         QStringLiteral("XMLファイルの保存先 (フォルダ名またはファイル名が正しくありません)")},
        {[](XmlHeaderSettings& h) { h.TargetFolder[1] = QStringLiteral("/data/../etc"); },
         QStringLiteral("XMLファイルの保存先 (フォルダ名またはファイル名が正しくありません)")},
        {[](XmlHeaderSettings& h) { h.TargetFolder[1] = QStringLiteral("relative"); },
         QStringLiteral("XMLファイルの保存先 (フォルダ名またはファイル名が正しくありません)")},
    };
    for (const Case& c : cases) {
        // A fresh header for each row keeps one change from leaking into the next.
        XmlHeaderSettings h = CompleteHeader();
        c.change(h);
        // The 0 asks for the title page; the location page test passes -1.
        EXPECT_EQ(XMLStandardModule::FindMissingHeaderItem(h, 0), c.expected) << c.expected.toStdString();
    }
}

TEST(XmlSheetChecksTest, LocationPageAndCautionCharacters)
{
    XmlHeaderSettings h = CompleteHeader();
    h.Kind = 0;
    // Position and elevation are both missing, but only the first gap is named. Filling it brings
    // up the next one.
    EXPECT_EQ(XMLStandardModule::FindMissingHeaderItem(h, -1), QStringLiteral("緯度・経度"));
    // A missing fraction of a second does not make the longitude incomplete, so the check moves on
    // to the elevation.
    h.Position.Longitude = {139, 45, 12, MissingInt16};
    h.Position.Latitude = {35, 40, 5, 0};
    EXPECT_EQ(XMLStandardModule::FindMissingHeaderItem(h, -1), QStringLiteral("孔口標高"));
    // The kind decides what the elevation is called: the hole mouth for 0, the instrument for 4.
    h.Kind = 4;
    EXPECT_EQ(XMLStandardModule::FindMissingHeaderItem(h, -1), QStringLiteral("計器標高"));

    h.PointName = QStringLiteral("（地点）");
    // A half-width name with one letter twice. The report lists each character once and in code
    // order, not in the order of the name, and the tester comes before the point name.
    h.Tester = QStringLiteral("ﾔﾏﾀﾞﾔ");
    EXPECT_EQ(XMLStandardModule::FindForbiddenHeaderChars(h),
              QStringLiteral("試験者 - 注意文字 : ﾀ ﾏ ﾔ ﾞ\r\n地点名 - 注意文字 : （ ）\r\n"));
    EXPECT_EQ(XMLStandardModule::ForbiddenCharacters().size(), 2 + 58);
}

TEST(XmlGraphBaseTest, AxisLabelsAreBounded)
{
    XmlAxisSettings dates;
    dates.IsDateAxis = 1;
    dates.Min = Day(2012, 4, 1);
    dates.Max = Day(2012, 9, 28);
    // 1 April to 28 September is 180 days, so steps of 36 give five intervals and six labels, both
    // ends included.
    dates.Interval = 36;
    EXPECT_EQ(XMLStandardModule::AxisLabels(dates, 2),
              (QStringList{"12/04/01", "12/05/07", "12/06/12", "12/07/18", "12/08/23", "12/09/28"}));
    XmlAxisSettings numbers;
    numbers.Min = -1.5;
    numbers.Max = 1.5;
    // Seven labels from -1.50 to 1.50. The middle one must read "0.00", without a minus sign.
    numbers.Interval = 0.5;
    EXPECT_EQ(XMLStandardModule::AxisLabels(numbers, 2),
              (QStringList{"-1.50", "-1.00", "-0.50", "0.00", "0.50", "1.00", "1.50"}));
    // A stored zero or negative interval writes one label and ends.
    numbers.Interval = 0;
    EXPECT_EQ(XMLStandardModule::AxisLabels(numbers, 2).size(), 1);
    numbers.Interval = -1;
    EXPECT_EQ(XMLStandardModule::AxisLabels(numbers, 2).size(), 1);
    // A range of 3 in steps of 1e-9 would ask for three billion labels. The limit has to end the
    // list long before that.
    numbers.Interval = 1e-9;
    EXPECT_EQ(XMLStandardModule::AxisLabels(numbers, 2).size(), XMLStandardModule::MaxAxisLabels);
    // The minimum, 2, now lies above the maximum, 1.5, so there is not even a first label.
    numbers.Min = 2;
    numbers.Interval = 1;
    EXPECT_TRUE(XMLStandardModule::AxisLabels(numbers, 2).isEmpty());
}

TEST(XmlGraphBaseTest, ScalesOfCumulativeChangesDepthsAndPeriods)
{
    // The bounds move outward to multiples of the pitch: -3.2 to 12.7 becomes -5 to 15. A maximum
    // already on a step gets one step more, 10 becoming 15, while a minimum of 0 stays. Equal
    // bounds at 0 still give an axis of one step.
    struct Case {
        double lo, hi, min, max, pitch;
    } cases[] = {{-3.2, 12.7, -5, 15, 5}, {-35, 120, -50, 150, 50}, {0, 0.8, 0, 1.0, 0.2},
                 {0, 10, 0, 15, 5},       {0, 0, 0, 5, 5},          {1e20, -1e20, 1e20, -1e20 + 5, 5}};
    for (const Case& c : cases) {
        const XMLStandardModule::XmlScale s = XMLStandardModule::CumulativeScale(c.lo, c.hi);
        EXPECT_NEAR(s.Pitch, c.pitch, 1e-12) << c.lo << " " << c.hi;
        // The last row has its low end above its high end. Only its pitch is compared; its min and
        // max entries are not.
        if (c.lo <= c.hi) {
            EXPECT_NEAR(s.Min, c.min, 1e-12) << c.lo << " " << c.hi;
            EXPECT_NEAR(s.Max, c.max, 1e-12) << c.lo << " " << c.hi;
        }
    }
    EXPECT_EQ(XMLStandardModule::DepthAxisMaximum(18), 20);
    // A depth that already sits on a round value moves on to a higher one: 20 gives 30, whereas 18
    // gives 20 and 14.9 gives 15.
    EXPECT_EQ(XMLStandardModule::DepthAxisMaximum(20), 30);
    EXPECT_EQ(XMLStandardModule::DepthAxisMaximum(14.9), 15);
    // The period is divided into five steps of whole days, rounded up: 101 days need a pitch of 21
    // and end at day 105. 100 days fit exactly with 20, and here an exact fit gets no extra step.
    const XMLStandardModule::XmlScale days101 = XMLStandardModule::DateAxisScale(Day(2021, 1, 1), Day(2021, 1, 1) + 101);
    EXPECT_EQ(days101.Pitch, 21);
    EXPECT_EQ(days101.Max, Day(2021, 1, 1) + 105);
    const XMLStandardModule::XmlScale days100 = XMLStandardModule::DateAxisScale(Day(2021, 1, 1), Day(2021, 1, 1) + 100);
    EXPECT_EQ(days100.Pitch, 20);
    EXPECT_EQ(days100.Max, Day(2021, 1, 1) + 100);
}

TEST(XmlGraphBaseTest, ZeroIntervalHasNoMinorTickFormat)
{
    XmlGraphSettings g;
    g.OffsetX = 60;
    g.OffsetY = 23.5;
    g.FrameLineType = 1;
    g.FrameLineWidth = 0.13;
    g.AxisCount = 1;
    g.Axes[1].Min = 0;
    g.Axes[1].Max = 10;
    // With -1 the axis has no decimals of its own and the 3 passed to WriteXmlGraphBase applies,
    // as "10.000" shows below.
    g.Axes[1].Decimals = -1;
    QDomDocument document;
    QDomElement graph = document.createElement(QStringLiteral("グラフ"));
    document.appendChild(graph);
    XMLStandardModule::WriteXmlGraphBase(document, graph, 1, g, 3);
    // Writes into the same graph element as the call before. The checks look at the result of both
    // together.
    XMLStandardModule::WriteXmlGraphBase(document, graph, 2, g, 3);
    EXPECT_EQ(Child(graph, QStringLiteral("グラフの位置/横方向オフセット")).text(), QStringLiteral(" 60"));
    EXPECT_EQ(Child(graph, QStringLiteral("グラフの位置/縦方向オフセット")).text(), QStringLiteral(" 23.5"));
    EXPECT_EQ(Child(graph, QStringLiteral("外枠線の書式/外枠線の書式_線種")).text(), QStringLiteral("01"));
    EXPECT_EQ(Child(graph, QStringLiteral("外枠線の書式/外枠線の書式_線の太さ")).text(), QStringLiteral("0.13"));
    EXPECT_EQ(Child(graph, QStringLiteral("軸/目盛/最大値")).text(), QStringLiteral("10.000"));
    EXPECT_TRUE(Child(graph, QStringLiteral("軸/補助目盛書式")).isNull());
    // Counted over both calls: the single axis leaves one label, just as AxisLabels writes one
    // label for a zero interval.
    EXPECT_EQ(graph.elementsByTagName(QStringLiteral("ラベル指定")).size(), 1);
}

TEST(XmlSheetFileTest, ThreeLinesWithLineBreaksAsReferences)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("観測井による砂質_礫質地盤の地下水位測定データシート情報"));
    document.appendChild(root);
    XMLStandardModule::AddXmlElement(document, root, QStringLiteral("標題情報"));
    XMLStandardModule::AddXmlTextElement(document, root, QStringLiteral("コメント"), QStringLiteral("一行目\r\n二行目 <&>"));
    // The bulk's content is not added to the document; FinishXmlFile is handed its address and
    // puts the content where Place was called. The bulk therefore has to live until that call
    // returns.
    XMLStandardModule::XmlBulk bulk;
    bulk.Place(document, root);
    bulk.Leaf(QStringLiteral("備考"), QStringLiteral("a\nb"));
    // A sibling after the bulk's place follows it directly, with no text between.
    XMLStandardModule::AddXmlTextElement(document, root, QStringLiteral("後"), QStringLiteral("c"));
    const QString text = Cp932::Decode(XMLStandardModule::FinishXmlFile(document, QStringLiteral("B1312_04.DTD"), {&bulk}));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4); // three lines, each ended
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_EQ(lines[1], QStringLiteral("<!DOCTYPE 観測井による砂質_礫質地盤の地下水位測定データシート情報 SYSTEM \"B1312_04.DTD\">"));
    EXPECT_EQ(lines[2].count(QStringLiteral("DTD_version=\"04\"")), 2);
    // Line breaks inside values are written as character references. Left raw they would add lines
    // to the file, and an XML parser would turn the pair into a single line feed.
    EXPECT_TRUE(lines[2].contains(QStringLiteral("一行目&#xd;&#10;二行目 &lt;&amp;>")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("<備考>a&#10;b</備考><後>c</後>")));
}

// ---- Sheets from outside ----

XmlSheetReader::XmlReadResult ParseText(const QString& text)
{
    return XmlSheetReader::Parse(Cp932::Encode(text), {});
}

TEST(XmlSheetReaderTest, FindsLeavesAnywhereAndRecordsInOrder)
{
    XmlSheetReader::XmlReadOptions options;
    QStringList dates;
    options.recordTags = {QStringLiteral("測定")};
    // Each record reaches the callback with its own leaves, in file order. The same leaves still
    // count for the whole sheet, which is why 年月日 is found twice below.
    options.onRecord = [&dates](const XmlSheetReader::XmlRecord& r, QString&) {
        dates << r.Leaf(QStringLiteral("年月日"));
        return true;
    };
    const auto result = XmlSheetReader::Parse(
        Cp932::Encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE a SYSTEM \"x.DTD\">\r\n"
                                     "<a><b><試験コード> B1312 </試験コード></b><測定><年月日>2012-05-01</年月日></測定>"
                                     "<測定><年月日>2012-05-02</年月日></測定><c>x&#13;&#10;y</c></a>\r\n")),
        options);
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    // The reader hands over the text with its blanks; trimming is left to whoever uses the value.
    EXPECT_EQ(result.data.First(QStringLiteral("試験コード")), QStringLiteral(" B1312 "));
    // Breaks given as character references survive as both characters, the counterpart to how
    // FinishXmlFile writes them.
    EXPECT_EQ(result.data.First(QStringLiteral("c")), QStringLiteral("x\r\ny"));
    EXPECT_EQ(result.data.Count(QStringLiteral("年月日")), 2);
    EXPECT_EQ(dates, (QStringList{"2012-05-01", "2012-05-02"}));
}

TEST(XmlSheetReaderTest, HostileSheetsAreRefusedWithTheirLine)
{
    QTemporaryDir folder;
    // The file really exists, so a parser that followed the external entity would bring its text
    // into the result, where the loop looks for it.
    const QString secret = folder.filePath(QStringLiteral("secret.txt"));
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TOPSECRET");
    }
    QString deep;
    // 200 levels that are never closed. The expected reason is the nesting and not the early end,
    // so the depth limit has to act before the text runs out.
    for (int i = 0; i < 200; ++i)
        deep += QStringLiteral("<e>");
    struct Case {
        const char* what;
        QString text;
        QString reasonPart;
    } cases[] = {
        {"entity expansion",
         QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY x \"xxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;\">]>\n"
                        "<a>&y;</a>"),
         QStringLiteral("実体が宣言されています")},
        {"external entity naming a local file",
         QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY s SYSTEM \"file://") + secret +
             QStringLiteral("\">]>\n<a><試験コード>&s;</試験コード></a>"),
         QStringLiteral("実体が宣言されています")},
        {"undeclared entity", QStringLiteral("<!DOCTYPE a SYSTEM \"B1312_04.DTD\">\n<a>&s;</a>"), QStringLiteral("実体")},
        {"deep nesting", QStringLiteral("<a>") + deep, QStringLiteral("入れ子が深すぎます")},
        {"truncated", QStringLiteral("<a>\n<b>1</b>\n<c>"), QStringLiteral("途中で終わっています")},
        {"garbage", QStringLiteral("\x01\x02 not xml at all"), QString()},
        {"empty", QString(), QString()},
    };
    for (const Case& c : cases) {
        const auto result = ParseText(c.text);
        EXPECT_FALSE(result.ok) << c.what;
        // Even the empty text has to report a line, counted from 1.
        EXPECT_GE(result.line, 1) << c.what;
        EXPECT_FALSE(result.reason.isEmpty()) << c.what;
        // Garbage and empty input have an empty expected part, which any reason contains. For them
        // only the presence of some reason is tested.
        EXPECT_TRUE(result.reason.contains(c.reasonPart)) << c.what << ": " << result.reason.toStdString();
        EXPECT_FALSE(result.data.First(QStringLiteral("試験コード")).contains(QStringLiteral("TOPSECRET"))) << c.what;
    }
    // The open element stands on the third line, and that number must appear in the message for
    // the user.
    const auto truncated = ParseText(QStringLiteral("<a>\n<b>1</b>\n<c>"));
    EXPECT_EQ(XmlSheetReader::FailureMessage(QStringLiteral("/x/w.xml"), truncated),
              QStringLiteral("\"/x/w.xml\" の読み込みに失敗しました。\r\n\r\n内容： ファイルの 3 行目で、ファイルが途中で終わっています。"));
}

TEST(XmlSheetDocumentTest, SiteNamesAreOfferedOnlyWhereTheyDiffer)
{
    QStringList asked;
    // Answers in place of a real message box and keeps its text. No is expected as the default
    // button, so that a hasty Enter does not overwrite the site's names.
    MessageBoxes::SetHandler([&asked](QWidget*, const MessageBoxes::Box& box) {
        asked << box.text;
        EXPECT_EQ(box.title, QStringLiteral("XML読み込み中"));
        EXPECT_EQ(box.defaultButton, QMessageBox::No);
        return QMessageBox::Yes;
    });
    GenbaRecord site;
    site.InCharge = QStringLiteral("山田");
    XmlSheetReader::XmlSheetData sheet;
    // The same tester as in the site, but with blanks around the name. They must not count as a
    // difference.
    sheet.first.insert(QStringLiteral("試験者"), QStringLiteral(" 山田 "));
    sheet.first.insert(QStringLiteral("調査業者名"), QStringLiteral("北斜面調査"));
    XMLStandardModule::OfferSiteNamesFromXml(sheet, site);
    // The handler refers to the local list, so it is removed before that list goes out of scope.
    MessageBoxes::SetHandler({});
    ASSERT_EQ(asked.size(), 1); // the same tester asks nothing, an absent client neither
    // The site has no contractor yet, which the question shows as (記載なし). A blank on the site's
    // side is a difference too, and the Yes fills it in.
    EXPECT_EQ(asked[0], QStringLiteral("XML側で読み込んだ受注者名が Tervix側の設定と異なります。\r\n変更しますか？\r\n\r\n"
                                       "Tervix側 : (記載なし) ⇔ XML側 : 北斜面調査"));
    EXPECT_EQ(site.Contractor, QStringLiteral("北斜面調査"));
    // A name the sheet does not carry leaves the site's field alone.
    EXPECT_TRUE(site.Client.isEmpty());
}

TEST(XmlSheetReaderTest, OversizedFileIsRefusedUnread)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A sparse file of 1 GB: refused by its size before a byte is read.
    ASSERT_TRUE(file.resize(1024LL * 1024 * 1024));
    file.close();
    const auto result = XmlSheetReader::ReadFile(path, {});
    EXPECT_FALSE(result.ok);
    // A file of zero bytes would fail as XML as well, so the exact reason is what proves that the
    // size decided.
    EXPECT_EQ(result.reason, QStringLiteral("ファイルが大きすぎます。"));
}

} // namespace
