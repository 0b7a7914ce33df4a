// The pipe strain gauge's data sheets: one per measuring direction, composed
// from the working settings, the gauge's surveys and the calculation sheet's
// values, accepted by readers we did not write against our DTDs, and read back
// through the program's own reader.

#include "EmptySiteTest.h"
#include "IndependentReaders.h"

#include "common/OleDate.h"
#include "common/ResourceFolder.h"
#include "exchange/xml/XMLDistModule.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/DistXmlDefaults.h"
#include "platform/Cp932.h"
#include "print/PrintModule.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr double NoReading = MissingValue;

double DistDay(int y, int m, int d, int h = 0, int min = 0)
{
    return *OleDate::FromParts(y, m, d, h, min);
}

struct DistSheetTestRow {
    double depth;
    double xn, xr, yn = NoReading, yr = NoReading;
};

// A calculation sheet whose values are easy to follow: I is N, the initial
// value R and both changes N − R.
bool PlainDistSheet(int32_t base, XMLDistModule::DistSheet& sheet)
{
    const int32_t index = DistModule::FindDistGauge(PrintModule::PrintItemName, true);
    if (index < 0 || base < 0)
        return false;
    const DistGaugeRecord& g = DistModule::DistGauges[size_t(index)];
    sheet.Surveys.clear();
    for (const DistSurvey& s : g.Surveys) {
        std::vector<XMLDistModule::DistSheetRow>& rows = sheet.Surveys.emplace_back();
        for (int32_t j = 0; j < s.RowCount; ++j) {
            XMLDistModule::DistSheetRow row;
            row.Depth = s.Depth[size_t(j)];
            const double n[] = {s.XN[size_t(j)], s.YN[size_t(j)]};
            const double r[] = {s.XR[size_t(j)], s.YR[size_t(j)]};
            for (int side = 0; side < 2; ++side) {
                row.Strain[size_t(side)] = n[side];
                row.Initial[size_t(side)] = r[side];
                if (n[side] != NoReading && r[side] != NoReading)
                    row.Change[size_t(side)] = row.Cumulative[size_t(side)] = n[side] - r[side];
            }
            rows.push_back(row);
        }
    }
    return true;
}

class XmlDistSheetTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        DistModule::DistGauges.clear();
        ResourceFolder::SetPath(QStringLiteral(TERVIX_SOURCE_DIR "/resources"));
        OpenGenba.Name = QStringLiteral("現場A");
        OpenGenba.InCharge = QStringLiteral("担当者");
        OpenGenba.Contractor = QStringLiteral("受注者");
        OpenGenba.Client = QStringLiteral("発注者");
        XMLDistModule::CalcSheetValuesHook = PlainDistSheet;
    }
    void TearDown() override
    {
        XMLDistModule::CalcSheetValuesHook = nullptr;
        DistModule::DistGauges.clear();
        ResourceFolder::SetPath({});
        EmptySiteTest::TearDown();
    }

    static int32_t AddGauge(const QString& name, int16_t layout,
                            const std::vector<std::pair<double, std::vector<DistSheetTestRow>>>& surveys)
    {
        const int32_t index = DistModule::NewDistGauge(name);
        DistGaugeRecord& g = DistModule::DistGauges[size_t(index)];
        g.GaugeLayout = layout;
        g.Header.Position.Elevation = 132;
        g.Header.Position.Latitude = {35, 40, 5, 0};
        g.Header.Position.Longitude = {139, 45, 12, 3456};
        g.Header.DrillDepth = 15;
        for (const auto& [date, rows] : surveys) {
            DistSurvey s;
            s.SurveyDate = date;
            DistModule::SizeSurveyRows(s, int32_t(rows.size()), false);
            for (size_t r = 0; r < rows.size(); ++r) {
                s.Depth[r] = rows[r].depth;
                s.XN[r] = rows[r].xn;
                s.XR[r] = rows[r].xr;
                s.YN[r] = rows[r].yn;
                s.YR[r] = rows[r].yr;
            }
            g.Surveys.push_back(std::move(s));
        }
        g.SurveyCount = int32_t(g.Surveys.size());
        return index;
    }

    // The working copies as the save dialog leaves them for the gauge.
    void Ready(int32_t index, double start, double end)
    {
        ASSERT_TRUE(XMLStandardModule::BeginDistXmlSettings(index, 0));
        XmlHeaderSettings& h = XMLStandardModule::CurXmlHeader;
        h.TestStart = start;
        h.TestEnd = end;
        h.BoringNo = 1;
        h.Decimals = 2;
        h.TargetCount = 2;
        DistXml::XmlDistSettings& d = XMLStandardModule::CurXmlDist;
        d.BaseDate = DistModule::DistGauges[size_t(index)].Surveys[0].SurveyDate;
        d.Sketch = {0, 0, 1};
        d.PointNo.clear();
        d.Comment.clear();
        d.MeasureStart = NoDate;
        d.GroundHeight = 132;
        d.Direction = {QStringLiteral("N45E"), QStringLiteral("S45E")};
    }

    static QDomElement At(const QDomElement& parent, const QString& path)
    {
        QDomElement e = parent;
        for (const QString& name : path.split(QLatin1Char('/')))
            e = e.firstChildElement(name);
        return e;
    }
    static QStringList Texts(const QDomElement& parent, const QString& tag)
    {
        QStringList texts;
        const QDomNodeList nodes = parent.elementsByTagName(tag);
        for (int i = 0; i < nodes.size(); ++i)
            texts << nodes.item(i).toElement().text();
        return texts;
    }
    static QDomElement Parse(const QByteArray& bytes)
    {
        static QDomDocument document;
        EXPECT_TRUE(bool(document.setContent(Cp932::Decode(bytes))));
        return document.documentElement();
    }
    // The scale of graph axis `axis` (0-based among all axes): minimum, maximum, interval.
    static QStringList Scale(const QDomElement& root, int axis)
    {
        const QDomElement a = root.elementsByTagName(QStringLiteral("軸")).item(axis).toElement();
        return {At(a, QStringLiteral("目盛/最小値")).text(), At(a, QStringLiteral("目盛/最大値")).text(),
                At(a, QStringLiteral("目盛/目盛間隔")).text()};
    }

    QTemporaryDir folder;
};

// One direction over 101 days: the base survey at the start, one at 23:59 of
// the last day (written) and one at 00:00 of the next (not written).
TEST_F(XmlDistSheetTest, OneDirectionSheetFromTheCalculationSheet)
{
    const int32_t index = AddGauge(QStringLiteral("P-1"), 0,
                                   {{DistDay(2021, 1, 1), {{1.5, 100, 135}, {12.5, 0, 0}, {14.0, NoReading, 7}}},
                                    {DistDay(2021, 4, 12, 23, 59), {{1.5, 220, 100}, {12.5, 10, 5}}},
                                    {DistDay(2021, 4, 13), {{1.5, 500, 0}}}});
    Ready(index, DistDay(2021, 1, 1), DistDay(2021, 4, 12));
    std::vector<int> rates;
    const QByteArray bytes = XMLDistModule::ComposeDistXmlSheet(0, [&rates](int r) { rates.push_back(r); });
    ASSERT_FALSE(bytes.isEmpty());
    const QString text = Cp932::Decode(bytes);
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("<!DOCTYPE 地中ひずみ計を用いた地すべり面測定データシート情報 SYSTEM \"B1731_04.DTD\">"));
    EXPECT_EQ(text.count(QStringLiteral("DTD_version=\"04\"")), 2 + 4); // root, 標題情報 and four graphs

    const QDomElement root = Parse(bytes);
    const QDomElement test = root.firstChildElement(QStringLiteral("試験情報"));
    struct Case {
        const char* path;
        QString text;
    } const leaves[] = {
        {"測定内容/設置年月日", QStringLiteral("2021-01-01")}, {"測定内容/地盤高", QStringLiteral("132.00")},
        {"測定内容/設置方向", QStringLiteral("N45E")},           {"試験方法スケッチ", QStringLiteral("SH02.TIF")},
    };
    for (const Case& c : leaves)
        EXPECT_EQ(At(test, QString::fromUtf8(c.path)).text(), c.text) << c.path;
    EXPECT_EQ(test.elementsByTagName(QStringLiteral("試験方法スケッチ")).size(), 1);
    EXPECT_TRUE(root.firstChildElement(QStringLiteral("コメント")).isNull());
    const QDomElement results = test.firstChildElement(QStringLiteral("測定結果"));
    EXPECT_TRUE(results.firstChildElement(QStringLiteral("測定地点No")).isNull());
    EXPECT_TRUE(results.firstChildElement(QStringLiteral("測定開始日")).isNull());

    EXPECT_EQ(Texts(results, QStringLiteral("測定日")), (QStringList{QStringLiteral("2021-01-01"), QStringLiteral("2021-04-12")}));
    EXPECT_EQ(Texts(results, QStringLiteral("設置深度")),
              (QStringList{QStringLiteral(" 1.50"), QStringLiteral("12.50"), QStringLiteral("14.00"), QStringLiteral(" 1.50"),
                           QStringLiteral("12.50")}));
    // A missing value is an element with no text.
    EXPECT_EQ(Texts(results, QStringLiteral("地中ひずみ計の測定値Nμ")),
              (QStringList{QStringLiteral("100"), QStringLiteral("0"), QString(), QStringLiteral("220"), QStringLiteral("10")}));
    EXPECT_EQ(Texts(results, QStringLiteral("初期値")).first(), QStringLiteral("135"));
    EXPECT_EQ(Texts(results, QStringLiteral("累積変動量")),
              (QStringList{QStringLiteral("-35"), QStringLiteral("0"), QString(), QStringLiteral("120"), QStringLiteral("5")}));

    // Two graphs by depth (one per survey with a cumulative value), then two
    // over time (1.50 m and 12.50 m; 14.00 m only the base has, without a value).
    const QDomNodeList graphs = test.elementsByTagName(QStringLiteral("グラフ"));
    ASSERT_EQ(graphs.size(), 4);
    const QString names[] = {QStringLiteral("01/01"), QStringLiteral("04/12"), QStringLiteral("深さ1.50m"),
                             QStringLiteral("深さ12.50m")};
    const QString repeats[] = {QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 1"), QStringLiteral(" 2")};
    for (int g = 0; g < 4; ++g) {
        const QDomElement graph = graphs.item(g).toElement();
        EXPECT_EQ(At(graph, QStringLiteral("データ系列/データ名")).text(), names[g]);
        EXPECT_EQ(At(graph, QStringLiteral("グラフ基本情報/繰返し番号")).text(), repeats[g]);
        EXPECT_EQ(At(graph, QStringLiteral("グラフ基本情報/グラフタイトル")).text(),
                  g < 2 ? QStringLiteral("累積変動量と深さの関係図") : QStringLiteral("変動量経時変化図"));
    }
    EXPECT_EQ(Texts(graphs.item(0).toElement(), QStringLiteral("XY値")),
              (QStringList{QStringLiteral("-35,1.50"), QStringLiteral("0,12.50")}));
    EXPECT_EQ(Texts(graphs.item(2).toElement(), QStringLiteral("XY値")),
              (QStringList{QStringLiteral("2021-01-01,-35"), QStringLiteral("2021-04-12,120")}));
    // -35 to 120 (the 500 of the next day left out): -50 to 150 by 50; the
    // deepest last row 14 m: 0 to 15 by 1.5; 101 days: steps of 21 to day 105.
    EXPECT_EQ(Scale(root, 0), (QStringList{QStringLiteral("-50"), QStringLiteral("150"), QStringLiteral("50")}));
    EXPECT_EQ(Scale(root, 1), (QStringList{QStringLiteral("0.00"), QStringLiteral("15.00"), QStringLiteral("1.50")}));
    EXPECT_EQ(Scale(root, 4), (QStringList{QStringLiteral("2021-01-01"), QStringLiteral("2021-04-16"), QStringLiteral(" 21")}));
    EXPECT_EQ(Scale(root, 5), Scale(root, 0));
    EXPECT_EQ(At(root.elementsByTagName(QStringLiteral("軸")).item(5).toElement(), QStringLiteral("目盛/補助目盛間隔")).text(),
              QStringLiteral("10"));

    ASSERT_FALSE(rates.empty());
    EXPECT_EQ(rates.back(), 100);
    for (int r : rates)
        EXPECT_TRUE(r >= 0 && r <= 100) << r;
}

// Two directions: the X sheet carries XN and XR with the first installation
// direction, the Y sheet YN and YR with the second; both share one cumulative
// scale. Both pass xmllint against our DTDs and python's parser, and read
// back into a fresh gauge through the program's reader.
TEST_F(XmlDistSheetTest, TwoDirectionSheetsShareTheirScaleAndReadBack)
{
    const int32_t index = AddGauge(QStringLiteral("P-2"), 1,
                                   {{DistDay(2021, 4, 1), {{0.5, 10, 10, 20, 20}, {18.0, 10, 10, 20, 20}}},
                                    {DistDay(2021, 4, 11), {{0.5, 14, 10, 20, 330}, {18.0, 11, 10, 60, 20}}}});
    Ready(index, DistDay(2021, 4, 1), DistDay(2021, 7, 10));
    const QString xPath = folder.filePath(QStringLiteral("BRG0001/x.xml"));
    const QString yPath = folder.filePath(QStringLiteral("BRG0001/y.xml"));
    ASSERT_TRUE(XMLDistModule::WriteDistXmlSheet(xPath, 0).ok);
    ASSERT_TRUE(XMLDistModule::WriteDistXmlSheet(yPath, 1).ok);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("BRG0001/B1731_04.DTD"))));
    QStringList scales;
    for (const auto& [path, n, direction] : {std::tuple{xPath, QStringLiteral("14"), QStringLiteral("N45E")},
                                              std::tuple{yPath, QStringLiteral("20"), QStringLiteral("S45E")}}) {
        const auto check = IndependentReaders::CheckXmlSheet(path);
        EXPECT_TRUE(check.failure.isEmpty()) << check.failure.toStdString();
        EXPECT_EQ(check.rootTag, QStringLiteral("地中ひずみ計を用いた地すべり面測定データシート情報"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QDomElement root = Parse(file.readAll());
        EXPECT_EQ(At(root, QStringLiteral("試験情報/測定内容/設置方向")).text(), direction);
        EXPECT_EQ(Texts(root, QStringLiteral("地中ひずみ計の測定値Nμ"))[2], n);
        scales << Scale(root, 0).join(QLatin1Char(' '));
        // 18 m deepest: 0 to 20 by 2; 100 days: steps of 20 ending at the test end.
        EXPECT_EQ(Scale(root, 1), (QStringList{QStringLiteral("0.00"), QStringLiteral("20.00"), QStringLiteral("2.00")}));
        const int dateAxis = root.elementsByTagName(QStringLiteral("軸")).size() - 2;
        EXPECT_EQ(Scale(root, dateAxis), (QStringList{QStringLiteral("2021-04-01"), QStringLiteral("2021-07-10"), QStringLiteral(" 20")}));
    }
    // Both sides: from -310 (Y) to 40 (Y), a range of 350: by 100 over -400 to 100.
    EXPECT_EQ(scales[0], scales[1]);
    EXPECT_EQ(scales[0], QStringLiteral("-400 100 100"));

    DistGaugeRecord fresh;
    fresh.GaugeLayout = 1;
    ASSERT_TRUE(XMLDistModule::ReadDistXml(xPath, fresh, 1, true));
    ASSERT_TRUE(XMLDistModule::ReadDistXml(yPath, fresh, 2, true));
    const DistGaugeRecord& kept = DistModule::DistGauges[size_t(index)];
    ASSERT_EQ(fresh.SurveyCount, 2);
    for (int i = 0; i < 2; ++i) {
        const DistSurvey& a = fresh.Surveys[size_t(i)];
        const DistSurvey& b = kept.Surveys[size_t(i)];
        EXPECT_EQ(a.SurveyDate, b.SurveyDate);
        ASSERT_EQ(a.RowCount, 2);
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(a.Depth[size_t(r)], b.Depth[size_t(r)]);
            EXPECT_EQ(a.XN[size_t(r)], b.XN[size_t(r)]);
            EXPECT_EQ(a.XR[size_t(r)], b.XR[size_t(r)]);
            EXPECT_EQ(a.YN[size_t(r)], b.YN[size_t(r)]);
            EXPECT_EQ(a.YR[size_t(r)], b.YR[size_t(r)]);
        }
    }
}

// A period without surveys still gives a sheet, with the results' head alone
// and no graph; a base date naming no survey, or no calculation sheet, writes
// nothing and says why.
TEST_F(XmlDistSheetTest, EmptyPeriodAndRefusals)
{
    const int32_t index = AddGauge(QStringLiteral("P-3"), 0, {{DistDay(2021, 4, 1), {{1.0, 0, 0}}}});
    Ready(index, DistDay(2022, 1, 1), DistDay(2022, 1, 31));
    XMLStandardModule::CurXmlDist.PointNo = QStringLiteral("No.3");
    XMLStandardModule::CurXmlDist.Comment = QStringLiteral("特記");
    const QString path = folder.filePath(QStringLiteral("empty.xml"));
    ASSERT_TRUE(XMLDistModule::WriteDistXmlSheet(path, 0).ok);
    EXPECT_TRUE(IndependentReaders::CheckXmlSheet(path).failure.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QDomElement root = Parse(file.readAll());
    const QDomElement results = At(root, QStringLiteral("試験情報/測定結果"));
    EXPECT_EQ(results.firstChildElement(QStringLiteral("測定地点No")).text(), QStringLiteral("No.3"));
    EXPECT_TRUE(results.firstChildElement(QStringLiteral("測定")).isNull());
    EXPECT_EQ(root.elementsByTagName(QStringLiteral("グラフ")).size(), 0);
    EXPECT_EQ(root.firstChildElement(QStringLiteral("コメント")).text(), QStringLiteral("特記"));

    const QString refused = folder.filePath(QStringLiteral("refused.xml"));
    XMLStandardModule::CurXmlDist.BaseDate = DistDay(2021, 4, 2);
    XMLStandardModule::XmlSaveResult result = XMLDistModule::WriteDistXmlSheet(refused, 0);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, QStringLiteral("観測基準日の測定データがありません。"));
    XMLStandardModule::CurXmlDist.BaseDate = DistDay(2021, 4, 1);
    XMLDistModule::CalcSheetValuesHook = nullptr;
    result = XMLDistModule::WriteDistXmlSheet(refused, 0);
    EXPECT_EQ(result.message, QStringLiteral("パイプ式歪計の計算表を作成できません。"));
    EXPECT_FALSE(QFileInfo::exists(refused));
    // The print state the writer set is left without its dates.
    EXPECT_TRUE(PrintModule::SheetPrintHeader.Dates.empty());
}

} // namespace
