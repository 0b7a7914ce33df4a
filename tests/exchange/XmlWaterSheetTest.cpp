// The borehole water-level data sheet: what it writes, that readers we did not
// write accept it against our DTDs, and how it reads back into a gauge.

#include "XmlWaterSheetFixture.h"

#include "IndependentReaders.h"

#include "exchange/xml/XMLWaterModule.h"
#include "exchange/xml/XmlSheetDocument.h"
#include "exchange/xml/XmlSheetReader.h"
#include "files/SafeFile.h"
#include "files/SafeFileBatch.h"
#include "platform/Cp932.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

namespace {

class XmlWaterSheetTest : public XmlWaterSheetFixture {
protected:
    QString Sheet()
    {
        // The composer returns the bytes as they go to disk. They are decoded here so that the
        // tests can compare ordinary strings.
        return Cp932::Decode(XMLWaterModule::ComposeWaterXmlSheet());
    }
    // The element tree of the sheet's third line.
    static QDomElement Tree(const QString& sheet, QDomDocument& document)
    {
        // The sheet is a declaration, a DOCTYPE and then the entire element tree on one line, each
        // ended by CR LF. Only the tree is parsed: the text is already decoded, so the encoding
        // named in the declaration no longer applies to it.
        const QStringList lines = sheet.split(QStringLiteral("\r\n"));
        // value(2) gives an empty string when there are fewer lines, so a short sheet fails the
        // parse here instead of indexing out of range. The caller supplies the document, which
        // therefore outlives the element handed back.
        EXPECT_TRUE(document.setContent(lines.value(2)));
        return document.documentElement();
    }
    // The texts come in document order from any depth below root. An empty element adds an empty
    // string while an absent one adds nothing, so the size of the list tells the two apart.
    static QStringList Texts(const QDomElement& root, const QString& tag)
    {
        QStringList texts;
        const QDomNodeList nodes = root.elementsByTagName(tag);
        for (int i = 0; i < nodes.size(); ++i)
            texts << nodes.at(i).toElement().text();
        return texts;
    }
    // Readings of several pieces of the streamed file, with remarks the code page
    // writes in two bytes and some that need references.
    static int32_t AddLongGauge(int count)
    {
        // One reading a minute from 2012-01-01, a day being 1440 of them, with values that cycle
        // from 1.00 to 1.99: reading 150 is 02:30 with 1 + 50 / 100 = 1.50.
        std::vector<std::pair<double, double>> readings;
        for (int i = 0; i < count; ++i)
            readings.emplace_back(*OleDate::FromParts(2012, 1, 1) + i / 1440.0, 1 + (i % 100) / 100.0);
        const int32_t w = AddGauge(QStringLiteral("W-1"), readings);
        std::vector<ObservationPoint>& points = WaterModule::WaterRecords[size_t(w)].Points;
        // A step of 7 makes the index alternate between even and odd (0, 7, 14, 21), so both kinds
        // of remark occur in turn along the whole file.
        for (size_t i = 0; i < points.size(); i += 7)
            points[i].remark = i % 2 ? QStringLiteral("晴れ・風強し") : QStringLiteral("a<b & c\r\n");
        return w;
    }
};

TEST_F(XmlWaterSheetTest, ReadingsOfThePeriodAndTheGraph)
{
    // Five readings of which two may be written. The last one lies inside the period and is
    // dropped for its missing value alone, so the date test cannot hide a failure of the value
    // test.
    const int32_t w = AddGauge(QStringLiteral("W-1"), {{Day(2012, 5, 1), 3.25},
                                                      {Day(2012, 5, 1, 23, 59), 2.0},
                                                      {Day(2012, 5, 2), 1.0},
                                                      {NoDate, 1.0},
                                                      {Day(2012, 4, 30), MissingValue}});
    BeginSheet(w, Day(2012, 4, 1), Day(2012, 5, 1));
    // Depths of the section are held as negative numbers and written without the sign: -5 becomes
    // 5.00.
    XMLStandardModule::CurXmlWater.SectionTop = -5;
    XMLStandardModule::CurXmlWater.SectionBottom = -20;
    XMLStandardModule::CurXmlWater.InnerDiameter = 50.4;
    const QString sheet = Sheet();
    const QStringList lines = sheet.split(QStringLiteral("\r\n"));
    // Three lines, each ended by CR LF, split into four parts; the fourth is the empty text after
    // the last break.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"));
    EXPECT_EQ(lines[1], QStringLiteral("<!DOCTYPE 観測井による砂質_礫質地盤の地下水位測定データシート情報 SYSTEM \"B1312_04.DTD\">"));
    EXPECT_EQ(lines[2].count(QStringLiteral("DTD_version=\"04\"")), 3);
    QDomDocument document;
    const QDomElement root = Tree(sheet, document);
    // 23:59 of the last day is in, the next midnight out; undated and valueless readings never.
    EXPECT_EQ(Texts(root, QStringLiteral("年月日")), (QStringList{"2012-05-01", "2012-05-01"}));
    EXPECT_EQ(Texts(root, QStringLiteral("時刻")), (QStringList{"0:00", "23:59"}));
    // A stored value is a depth below the reference, written with its sign turned. The groundwater
    // level is the elevation less that depth: 100 - 3.25 = 96.75 and 100 - 2.00 = 98.00.
    EXPECT_EQ(Texts(root, QStringLiteral("水位")), (QStringList{"-3.25", "-2.00"}));
    EXPECT_EQ(Texts(root, QStringLiteral("地下水位")), (QStringList{"96.75", "98.00"}));
    EXPECT_EQ(Texts(root, QStringLiteral("測定区間_上端深度")), QStringList{"5.00"});
    EXPECT_EQ(Texts(root, QStringLiteral("観測井の内径")), QStringList{"50"});
    // 30 days: 6 a step, the axis ends on the test end.
    EXPECT_EQ(Texts(root, QStringLiteral("目盛間隔")).value(0), QStringLiteral(" 6"));
    // Graph points carry the date without the time, so two readings of one day share the same X
    // and both are kept.
    EXPECT_EQ(Texts(root, QStringLiteral("XY値")), (QStringList{"2012-05-01,96.75", "2012-05-01,98.00"}));
    // With no comment set, the element is left out altogether rather than written empty.
    EXPECT_EQ(Texts(root, QStringLiteral("コメント")).size(), 0);
}

// The step is the length of the period divided by five and rounded up to whole days, and the axis
// ends five steps after the start. For 29 days, 29 / 5 gives 6, so the axis runs 30 days to
// 2020-05-01. 365 days divide evenly into 73, while 366 days need 74, and 5 x 74 = 370 days ends
// on 2021-04-06.
TEST_F(XmlWaterSheetTest, DateAxisStretchesToFiveWholeSteps)
{
    const int32_t w = AddGauge(QStringLiteral("W-1"), {{Day(2020, 4, 1), 1.0}, {Day(2020, 5, 1), 2.0}});
    struct Case {
        double end;
        QString interval;
        QString max;
    } cases[] = {{Day(2020, 4, 30), QStringLiteral(" 6"), QStringLiteral("2020-05-01")},
                 {Day(2020, 4, 1) + 365, QStringLiteral(" 73"), QStringLiteral("2021-04-01")},
                 {Day(2020, 4, 1) + 366, QStringLiteral(" 74"), QStringLiteral("2021-04-06")}};
    for (const Case& c : cases) {
        // The working copies are begun anew for each case, so no period carries over from the one
        // before.
        BeginSheet(w, Day(2020, 4, 1), c.end);
        QDomDocument document;
        const QDomElement root = Tree(Sheet(), document);
        // Several axes have a step and a maximum; the date axis comes first in the document, hence
        // value(0). The number is written with a leading blank.
        EXPECT_EQ(Texts(root, QStringLiteral("目盛間隔")).value(0), c.interval);
        EXPECT_EQ(Texts(root, QStringLiteral("最大値")).value(0), c.max);
    }
}

TEST_F(XmlWaterSheetTest, OffsetLevelsAddThePipeHeight)
{
    const int32_t w = AddGauge(QStringLiteral("W-1"), {{Day(2012, 5, 1), 2.0}});
    // With this pipe type the pipe height is added to the reading before anything is written: 2.0
    // + 0.5 = 2.5, shown as -2.50 and as the level 100 - 2.5 = 97.50.
    WaterModule::WaterRecords[size_t(w)].PipeType = 1;
    WaterModule::WaterRecords[size_t(w)].Header.PipeHeight = 0.5;
    // Start and end on the same day still cover that day, because the end date counts as a whole
    // day.
    BeginSheet(w, Day(2012, 5, 1), Day(2012, 5, 1));
    QDomDocument document;
    const QDomElement root = Tree(Sheet(), document);
    EXPECT_EQ(Texts(root, QStringLiteral("水位")), QStringList{"-2.50"});
    EXPECT_EQ(Texts(root, QStringLiteral("XY値")), QStringList{"2012-05-01,97.50"});
}

TEST_F(XmlWaterSheetTest, WrittenSheetPassesOtherReadersAndReadsBack)
{
    const int32_t w = AddGauge(QStringLiteral("W-1"), {{Day(2012, 5, 1, 9, 5), 3.25}, {Day(2012, 5, 2), 3.5}});
    WaterModule::WaterRecords[size_t(w)].Points[0].remark = QStringLiteral("晴れ\r\n<強風>");
    BeginSheet(w, Day(2012, 5, 1), Day(2012, 5, 2));
    XMLStandardModule::CurXmlWater.Comment = QStringLiteral("一行目\r\n二行目");
    XMLStandardModule::CurXmlHeader.LocalX = 1.5;
    // The path is built from the first target that BeginSheet filled in, so this also ties the
    // header settings to the place where the sheet lands.
    const QString path = XMLStandardModule::XmlFilePath(XMLStandardModule::CurXmlHeader, 1);
    const auto saved = XMLWaterModule::WriteWaterXmlSheet(path);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    // The DOCTYPE names its DTD by bare file name, which a validating reader resolves against the
    // folder of the sheet. The DTDs therefore have to be saved beside it.
    for (const char* dtd : {"T_IND_04.DTD", "T_GRP_04.DTD", "B1312_04.DTD"})
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(path).absolutePath() + QLatin1Char('/') + QLatin1String(dtd)));
    const auto check = IndependentReaders::CheckXmlSheet(path);
    EXPECT_TRUE(check.failure.isEmpty()) << check.failure.toStdString();
    EXPECT_EQ(check.rootTag, QStringLiteral("観測井による砂質_礫質地盤の地下水位測定データシート情報"));

    // Into a second gauge: readings, position and remark as they were.
    WaterGaugeRecord fresh;
    ASSERT_TRUE(XMLWaterModule::ReadWaterXml(path, fresh, 0, true));
    EXPECT_EQ(fresh.InputInterval, 2);
    ASSERT_EQ(fresh.PointCount, 2);
    // Dates are fractional days, so 9:05 need not come back bit for bit; 1e-9 of a day is less
    // than a tenth of a millisecond.
    EXPECT_NEAR(fresh.Points[0].date, Day(2012, 5, 1, 9, 5), 1e-9);
    // The file holds -3.25 and the reader turns the sign back.
    EXPECT_DOUBLE_EQ(fresh.Points[0].value, 3.25);
    // XML parsers reduce a raw CR LF in text to a single LF. This passes only if the writer and
    // reader together preserve the break, as well as the angle brackets.
    EXPECT_EQ(fresh.Points[0].remark, QStringLiteral("晴れ\r\n<強風>"));
    EXPECT_EQ(fresh.Header.Remark, QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(fresh.Header.Position.Longitude, (InstAngle{139, 45, 12, 3456}));
    EXPECT_DOUBLE_EQ(fresh.Header.Position.Elevation, 100);
    // The local X is set only in the sheet's header settings, so its value here can have come only
    // through the file.
    EXPECT_DOUBLE_EQ(fresh.Header.Position.X, 1.5);
    EXPECT_DOUBLE_EQ(fresh.Header.DrillDepth, 20);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

// A sheet of a few elements, as another program might write it.
QString SmallSheet(const QString& code, const QString& readings, const QString& extra = {})
{
    // There is no DOCTYPE, the latitude's degree is empty, and the seconds have five decimals
    // where the gauge keeps four. The tests below make their broken sheets by replacing or cutting
    // parts of this text, so a change to its wording or length affects them.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<s><試験コード>") + code +
           QStringLiteral("</試験コード><経度_度>139</経度_度><経度_分>45</経度_分><経度_秒>12.34567</経度_秒>"
                          "<緯度_度></緯度_度><緯度_分>40</緯度_分><緯度_秒>5</緯度_秒><標高>100</標高>") +
           extra + readings + QStringLiteral("</s>\r\n");
}

QString Reading(const QString& date, const QString& level, const QString& time = QStringLiteral("0:00"))
{
    // The groundwater level and the remark are present but empty, so the reader has to take the
    // value from the water level.
    return QStringLiteral("<測定><年月日>") + date + QStringLiteral("</年月日><時刻>") + time +
           QStringLiteral("</時刻><水位>") + level + QStringLiteral("</水位><地下水位/><備考/></測定>");
}

TEST_F(XmlWaterSheetTest, ReaderTakesWholeFilesOnly)
{
    const QString path = folder.filePath(QStringLiteral("in.xml"));
    // The assertion inside the lambda returns from the lambda only; the test itself would go on to
    // read whatever the file then holds.
    auto write = [&path](const QString& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Cp932::Encode(text));
    };
    WaterGaugeRecord gauge;
    gauge.Header.Name = QStringLiteral("W-1");
    // The dates leave a gap on the 4th, so that a reading taken from the file has to be put
    // between two existing ones.
    gauge.Points = {{Day(2012, 5, 3), 1.0, {}}, {Day(2012, 5, 5), 1.0, {}}};
    gauge.PointCount = 2;
    const WaterGaugeRecord before = gauge;
    // Each text is wrong in one respect: the code in lower case, another code, a reading without a
    // level after a good one, a degree past the 16-bit range (40000 > 32767), no elevation, and a
    // file cut short. The cut at 200 characters leaves the header fields intact and falls inside
    // the opening time tag of the first reading.
    struct Refusal {
        QString text;
        QString message;
    } refusals[] = {
        {SmallSheet(QStringLiteral("b1312"), {}), QStringLiteral("このデータファイルは孔内水位データに反映できません")},
        {SmallSheet(QStringLiteral("B1721"), {}), QStringLiteral("このデータファイルは孔内水位データに反映できません")},
        {SmallSheet(QStringLiteral("B1312"), Reading("2012-05-01", "1") + QStringLiteral("<測定><年月日>2012-05-02</年月日></測定>")),
         QStringLiteral("要素「水位」がありません。")},
        {SmallSheet(QStringLiteral("B1312"), {}).replace(QStringLiteral("<経度_度>139"), QStringLiteral("<経度_度>40000")),
         QStringLiteral("要素「経度_度」の値が範囲外です。")},
        {SmallSheet(QStringLiteral("B1312"), {}).remove(QStringLiteral("<標高>100</標高>")), QStringLiteral("要素「標高」がありません。")},
        {SmallSheet(QStringLiteral("B1312"), Reading("2012-05-01", "1")).left(200), QStringLiteral("途中で終わっています")},
    };
    for (const Refusal& r : refusals) {
        write(r.text);
        messages.clear();
        EXPECT_FALSE(XMLWaterModule::ReadWaterXml(path, gauge, 1, false));
        // One refusal gives one message. A second would mean that reading went on after the first
        // error.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(r.message)) << messages[0].toStdString();
        // The gauge must be untouched. One refused sheet has a good reading ahead of its bad one,
        // so a reader that added readings as it went would leave three here instead of two.
        EXPECT_EQ(gauge.PointCount, before.PointCount);
        EXPECT_EQ(gauge.Points.size(), before.Points.size());
        EXPECT_EQ(gauge.Header, before.Header);
    }

    // Blanks around the code pass; the readings keep date order, a blank level stays missing.
    write(SmallSheet(QStringLiteral(" B1312 "),
                     Reading("2012-05-04", "3.25", "9:05") + Reading("2012-05-01", "") + Reading("x", "1", "zz")));
    // Yes is the reply to the questions about differing values, so the file's values replace those
    // of the gauge.
    answer = QMessageBox::Yes;
    messages.clear();
    ASSERT_TRUE(XMLWaterModule::ReadWaterXml(path, gauge, 1, false));
    // Two readings were there and three are added, none replacing another. In date order they are
    // the 1st, 3rd, 4th at 9:05, 5th, and the undated one.
    ASSERT_EQ(gauge.PointCount, 5);
    EXPECT_EQ(gauge.Points[0].date, Day(2012, 5, 1));
    EXPECT_EQ(gauge.Points[0].value, MissingValue);
    EXPECT_EQ(gauge.Points[1].date, Day(2012, 5, 3));
    EXPECT_NEAR(gauge.Points[2].date, Day(2012, 5, 4, 9, 5), 1e-9);
    // The sign is turned even for a level written as positive, so 3.25 in the file is stored as
    // -3.25.
    EXPECT_DOUBLE_EQ(gauge.Points[2].value, -3.25);
    // An unreadable date does not refuse the file. The reading keeps its value and sorts after the
    // dated ones.
    EXPECT_EQ(gauge.Points[4].date, NoDate);
    EXPECT_DOUBLE_EQ(gauge.Points[4].value, -1);
    EXPECT_TRUE(gauge.Unsaved);
    // Seconds 12.34567 are 12 and 3457; an empty degree stays unset, not 0.
    EXPECT_EQ(gauge.Header.Position.Longitude, (InstAngle{139, 45, 12, 3457}));
    EXPECT_EQ(gauge.Header.Position.Latitude.Degrees, MissingInt16);
    // A sheet without a drill depth is accepted and the depth stays missing, whereas a missing
    // elevation refuses the file.
    EXPECT_EQ(gauge.Header.DrillDepth, MissingValue);
    // Asked for the longitude, latitude and elevation that differ, and the three site names.
    EXPECT_EQ(messages.size(), 3) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(XmlWaterSheetTest, HundredThousandReadingsRoundTrip)
{
    std::vector<std::pair<double, double>> readings;
    // 100,000 minutes are a little over 69 days and end on 2012-03-10 at 10:39, so the period up
    // to 31 March takes them all.
    for (int i = 0; i < 100000; ++i)
        readings.emplace_back(Day(2012, 1, 1) + i / 1440.0, 1 + (i % 100) / 100.0);
    const int32_t w = AddGauge(QStringLiteral("W-1"), readings);
    BeginSheet(w, Day(2012, 1, 1), Day(2012, 3, 31));
    const QString path = folder.filePath(QStringLiteral("BRG0001/w1.xml"));
    ASSERT_TRUE(XMLWaterModule::WriteWaterXmlSheet(path).ok);
    WaterGaugeRecord fresh;
    ASSERT_TRUE(XMLWaterModule::ReadWaterXml(path, fresh, 0, true));
    ASSERT_EQ(fresh.PointCount, 100000);
    // The tolerance is about a tenth of a second, far less than the minute between readings, so a
    // lost or shifted reading would still show.
    EXPECT_NEAR(fresh.Points[99999].date, readings.back().first, 1e-6);
    EXPECT_DOUBLE_EQ(fresh.Points[99999].value, readings.back().second);
}

TEST_F(XmlWaterSheetTest, StreamedSheetIsTheComposedOne)
{
    // The period is 15 whole days of 1440 readings, so 21,600 of the 30,000 are written and the
    // rest lie after its end.
    const int32_t w = AddLongGauge(30000);
    BeginSheet(w, Day(2012, 1, 1), Day(2012, 1, 15));
    XMLStandardModule::CurXmlWater.Comment = QStringLiteral("一行目\r\n二行目");
    const QByteArray composed = XMLWaterModule::ComposeWaterXmlSheet();
    // The sheet must span more than three pieces, or the comparison below would say little about
    // the joins, where a two-byte character or a reference could be split.
    ASSERT_GT(composed.size(), 3 * XMLStandardModule::XmlBulk::PieceBytes);
    const QString path = folder.filePath(QStringLiteral("BRG0001/w1.xml"));
    std::vector<int> rates;
    const auto saved = XMLWaterModule::WriteWaterXmlSheet(path, [&rates](int rate) { rates.push_back(rate); });
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    // A failed read becomes an empty array, which cannot equal the composed bytes.
    EXPECT_EQ(SafeFile::ReadFileWhole(path).value_or(QByteArray()), composed);
    ASSERT_FALSE(rates.empty());
    EXPECT_EQ(rates.back(), 100);
}

// Lowers the largest file this process may write while it lives, so a write
// past it fails (the signal such a write raises is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &kept_);
        // By default this signal ends the process. It is ignored before the limit drops, and the
        // old handler returns only after the limit is back, so there is no moment at which a long
        // write could kill the test run.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = kept_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the handler a second time, possibly while the first
    // object still needs them lowered.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit kept_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(XmlWaterSheetTest, WriteRefusedPartWayKeepsTheOldSheetAndLeavesNoTemporary)
{
    const int32_t w = AddLongGauge(30000);
    BeginSheet(w, Day(2012, 1, 1), Day(2012, 1, 15));
    const QString path = folder.filePath(QStringLiteral("BRG0001/w1.xml"));
    ASSERT_TRUE(XMLWaterModule::WriteWaterXmlSheet(path).ok);
    const QByteArray old = SafeFile::ReadFileWhole(path).value_or(QByteArray());
    ASSERT_GT(old.size(), 3 * XMLStandardModule::XmlBulk::PieceBytes);
    const QDir sheets(QFileInfo(path).absolutePath());
    // Hidden files are listed too, so a leftover would be noticed under whatever name it had.
    const QStringList before = sheets.entryList(QDir::Files | QDir::Hidden, QDir::Name);

    // The new sheet differs, and the disk takes only one of its pieces.
    XMLStandardModule::CurXmlWater.Comment = QStringLiteral("書き直し");
    std::vector<int> rates;
    XMLStandardModule::XmlSaveResult refused;
    {
        // The first piece fits and the second does not. The limit holds for the whole process, so
        // the braces end it before the checks read or report anything.
        const FileSizeLimit limit(rlim_t(XMLStandardModule::XmlBulk::PieceBytes + 1000));
        refused = XMLWaterModule::WriteWaterXmlSheet(path, [&rates](int rate) { rates.push_back(rate); });
    }
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.message.contains(QStringLiteral("の保存に失敗しました"))) << refused.message.toStdString();
    // Refused part-way through the readings, which end there.
    ASSERT_GE(rates.size(), 2u);
    // The last entry but one is the progress reached among the readings: above 0 because some were
    // written, below 80 because they were not finished.
    EXPECT_GT(rates[rates.size() - 2], 0);
    EXPECT_LT(rates[rates.size() - 2], 80);
    // The comment was changed before the second save, so equal bytes prove that the old sheet is
    // still in place and not a new one of the same content.
    EXPECT_EQ(SafeFile::ReadFileWhole(path).value_or(QByteArray()), old);
    EXPECT_EQ(sheets.entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
    EXPECT_TRUE(sheets.entryList({QStringLiteral("*") + QLatin1String(SafeFileBatch::TemporarySuffix)},
                                 QDir::Files | QDir::Hidden)
                    .isEmpty());
}

} // namespace
