// The pipe strain gauge's data sheets: one per measuring direction, composed
// from the working settings, the gauge's surveys and the calculation sheet's
// values, accepted by readers we did not write against our DTDs, and read back
// through the program's own reader.

#include "EmptySiteTest.h"
#include "IndependentReaders.h"
#include "WindowDriving.h"

#include "common/OleDate.h"
#include "common/ProgramSettings.h"
#include "common/ResourceFolder.h"
#include "document/dates/DateForm.h"
#include "exchange/xml/XMLDistForm.h"
#include "exchange/xml/XMLDistModule.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/DistXmlDefaults.h"
#include "platform/Cp932.h"
#include "print/PrintModule.h"

#include <QCheckBox>
#include <QDir>
#include <QDomDocument>
#include <QLabel>
#include <QTabWidget>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The marker is an ordinary double compared with ==, so it has to be tested for before any
// arithmetic.
constexpr double NoReading = MissingValue;

// Without hour and minute the result is midnight, the first moment of that day. The tests of the
// period's end depend on this. FromParts is dereferenced unchecked, so the date must exist.
double DistDay(int y, int m, int d, int h = 0, int min = 0)
{
    return *OleDate::FromParts(y, m, d, h, min);
}

// The Y readings default to missing, so a one-direction row is written {depth, N, R}. A
// two-direction row goes on with the Y side's N and R, in the same order.
struct DistSheetTestRow {
    double depth;
    double xn, xr, yn = NoReading, yr = NoReading;
};

// A calculation sheet whose values are easy to follow: I is N, the initial
// value R and both changes N − R.
bool PlainDistSheet(int32_t base, XMLDistModule::DistSheet& sheet)
{
    // The gauge is looked up by the print item's name, which the sheet writer must have set before
    // it calls this hook. The base index is checked for being negative and otherwise unused, as
    // each row brings its own R as initial value.
    const int32_t index = DistModule::FindDistGauge(PrintModule::PrintItemName, true);
    if (index < 0 || base < 0)
        return false;
    const DistGaugeRecord& g = DistModule::DistGauges[size_t(index)];
    // The same sheet object may be filled more than once, so the old surveys go first. Every
    // survey of the gauge is then added, even one outside the period; leaving those out is the
    // composer's work.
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
                // With a reading missing, the two changes keep the row's defaults, which the first
                // sheet test sees written as an empty 累積変動量. Subtracting the marker would give a
                // number that looks like a change. With N 100 and R 135 both changes are -35.
                if (n[side] != NoReading && r[side] != NoReading)
                    row.Change[size_t(side)] = row.Cumulative[size_t(side)] = n[side] - r[side];
            }
            rows.push_back(row);
        }
    }
    return true;
}

// The sheet tests share one path: AddGauge puts a gauge in the static list, Ready opens and fills
// the working settings for it, and the writer combines both with the values from PlainDistSheet.
// The list, the resource folder and the hook are all global, so SetUp installs them and TearDown
// takes them out again.
class XmlDistSheetTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        DistModule::DistGauges.clear();
        // The resources come from the source tree; a later test expects the DTD to lie beside a
        // written sheet.
        ResourceFolder::SetPath(QStringLiteral(TERVIX_SOURCE_DIR "/resources"));
        OpenGenba.Name = QStringLiteral("現場A");
        OpenGenba.InCharge = QStringLiteral("担当者");
        OpenGenba.Contractor = QStringLiteral("受注者");
        OpenGenba.Client = QStringLiteral("発注者");
        // With the plain hook in place every expected change can be worked out by hand from the
        // readings.
        XMLDistModule::CalcSheetValuesHook = PlainDistSheet;
    }
    void TearDown() override
    {
        // A hook left in place would serve the next test as well, so it is removed before the
        // gauges it looks up.
        XMLDistModule::CalcSheetValuesHook = nullptr;
        DistModule::DistGauges.clear();
        ResourceFolder::SetPath({});
        EmptySiteTest::TearDown();
    }

    // The gauge is built in memory, without the reader, so writing can be tested apart from
    // reading. The result is an index into DistGauges, which the tests use to find the record
    // again. The elevation of 132 is what the dialog tests later see as the proposed ground
    // height.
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
            // The rows have to be sized first, as the loop below assigns to existing elements by
            // index.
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
        // The count is kept beside the list and must agree with it; nothing here updates it on
        // push_back.
        g.SurveyCount = int32_t(g.Surveys.size());
        return index;
    }

    // The working copies as the save dialog leaves them for the gauge.
    void Ready(int32_t index, double start, double end)
    {
        // This call opens the working copies and must come before the assignments, which then
        // replace some of its values. A failing ASSERT leaves Ready alone and not the calling
        // test, which goes on with the failure recorded.
        ASSERT_TRUE(XMLStandardModule::BeginDistXmlSettings(index, 0));
        XmlHeaderSettings& h = XMLStandardModule::CurXmlHeader;
        h.TestStart = start;
        h.TestEnd = end;
        h.BoringNo = 1;
        h.Decimals = 2;
        h.TargetCount = 2;
        DistXml::XmlDistSettings& d = XMLStandardModule::CurXmlDist;
        // The base date is taken from the first survey, so the gauge must have at least one.
        d.BaseDate = DistModule::DistGauges[size_t(index)].Surveys[0].SurveyDate;
        // Only the third flag is set, which the first sheet test sees as a single sketch element
        // naming SH02.TIF.
        d.Sketch = {0, 0, 1};
        // Blank point number and comment and an unset start date must leave their elements out of
        // the sheet altogether; the tests check that with isNull.
        d.PointNo.clear();
        d.Comment.clear();
        d.MeasureStart = NoDate;
        d.GroundHeight = 132;
        // The first direction belongs to the X sheet, the second to the Y sheet.
        d.Direction = {QStringLiteral("N45E"), QStringLiteral("S45E")};
    }

    // Steps down one child per name. A step that is not there gives a null element, and every
    // further step stays null, so a wrong path ends in an empty text and not in a crash.
    static QDomElement At(const QDomElement& parent, const QString& path)
    {
        QDomElement e = parent;
        for (const QString& name : path.split(QLatin1Char('/')))
            e = e.firstChildElement(name);
        return e;
    }
    // Collects from all depths below the parent in document order. An element without text adds an
    // empty string, so positions still match the rows; dropping it would shift all later values.
    static QStringList Texts(const QDomElement& parent, const QString& tag)
    {
        QStringList texts;
        const QDomNodeList nodes = parent.elementsByTagName(tag);
        for (int i = 0; i < nodes.size(); ++i)
            texts << nodes.item(i).toElement().text();
        return texts;
    }
    // The document is static so that it outlives the call and the returned root stays usable. The
    // next call refills the same document, so finish with one sheet's elements before parsing
    // another. The bytes are decoded first, which spares the XML parser the Shift_JIS.
    static QDomElement Parse(const QByteArray& bytes)
    {
        static QDomDocument document;
        EXPECT_TRUE(bool(document.setContent(Cp932::Decode(bytes))));
        return document.documentElement();
    }
    // The scale of graph axis `axis` (0-based among all axes): minimum, maximum, interval.
    static QStringList Scale(const QDomElement& root, int axis)
    {
        // Axes are counted through the whole sheet, two to a graph: 0 and 1 belong to the first
        // graph, 4 and 5 to the third. The texts are compared as written, padding included.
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
    // The end is given as midnight of April 12, yet the survey at 23:59 that day counts, so the
    // end date covers its whole day. The row at 14.0 has an R but no N, to follow one missing
    // reading through the tables and graphs.
    const int32_t index = AddGauge(QStringLiteral("P-1"), 0,
                                   {{DistDay(2021, 1, 1), {{1.5, 100, 135}, {12.5, 0, 0}, {14.0, NoReading, 7}}},
                                    {DistDay(2021, 4, 12, 23, 59), {{1.5, 220, 100}, {12.5, 10, 5}}},
                                    {DistDay(2021, 4, 13), {{1.5, 500, 0}}}});
    Ready(index, DistDay(2021, 1, 1), DistDay(2021, 4, 12));
    std::vector<int> rates;
    const QByteArray bytes = XMLDistModule::ComposeDistXmlSheet(0, [&rates](int r) { rates.push_back(r); });
    ASSERT_FALSE(bytes.isEmpty());
    const QString text = Cp932::Decode(bytes);
    // The three lines are the XML declaration, the document type and the whole root element; the
    // empty part after a closing line break is skipped.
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
    // Unset optional items are absent, unlike a missing reading further down, which keeps its
    // element and loses the text.
    EXPECT_TRUE(root.firstChildElement(QStringLiteral("コメント")).isNull());
    const QDomElement results = test.firstChildElement(QStringLiteral("測定結果"));
    EXPECT_TRUE(results.firstChildElement(QStringLiteral("測定地点No")).isNull());
    EXPECT_TRUE(results.firstChildElement(QStringLiteral("測定開始日")).isNull());

    EXPECT_EQ(Texts(results, QStringLiteral("測定日")), (QStringList{QStringLiteral("2021-01-01"), QStringLiteral("2021-04-12")}));
    // Depths are padded with a blank to the width of 12.50. Five rows remain, three from the first
    // survey and two from the second.
    EXPECT_EQ(Texts(results, QStringLiteral("設置深度")),
              (QStringList{QStringLiteral(" 1.50"), QStringLiteral("12.50"), QStringLiteral("14.00"), QStringLiteral(" 1.50"),
                           QStringLiteral("12.50")}));
    // A missing value is an element with no text.
    EXPECT_EQ(Texts(results, QStringLiteral("地中ひずみ計の測定値Nμ")),
              (QStringList{QStringLiteral("100"), QStringLiteral("0"), QString(), QStringLiteral("220"), QStringLiteral("10")}));
    EXPECT_EQ(Texts(results, QStringLiteral("初期値")).first(), QStringLiteral("135"));
    // N minus R row by row: 100 - 135 = -35, 0 - 0 = 0, nothing for the missing N, 220 - 100 = 120
    // and 10 - 5 = 5.
    EXPECT_EQ(Texts(results, QStringLiteral("累積変動量")),
              (QStringList{QStringLiteral("-35"), QStringLiteral("0"), QString(), QStringLiteral("120"), QStringLiteral("5")}));

    // Two graphs by depth (one per survey with a cumulative value), then two
    // over time (1.50 m and 12.50 m; 14.00 m only the base has, without a value).
    const QDomNodeList graphs = test.elementsByTagName(QStringLiteral("グラフ"));
    ASSERT_EQ(graphs.size(), 4);
    const QString names[] = {QStringLiteral("01/01"), QStringLiteral("04/12"), QStringLiteral("深さ1.50m"),
                             QStringLiteral("深さ12.50m")};
    // The repeat number starts again at 1 with the second kind of graph, so it counts graphs of
    // one title and not all graphs of the sheet.
    const QString repeats[] = {QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 1"), QStringLiteral(" 2")};
    for (int g = 0; g < 4; ++g) {
        const QDomElement graph = graphs.item(g).toElement();
        EXPECT_EQ(At(graph, QStringLiteral("データ系列/データ名")).text(), names[g]);
        EXPECT_EQ(At(graph, QStringLiteral("グラフ基本情報/繰返し番号")).text(), repeats[g]);
        EXPECT_EQ(At(graph, QStringLiteral("グラフ基本情報/グラフタイトル")).text(),
                  g < 2 ? QStringLiteral("累積変動量と深さの関係図") : QStringLiteral("変動量経時変化図"));
    }
    // Graphs by depth put the change first and the depth second, without the padding of the table.
    // The row at 14.00 has no cumulative value and gives no point.
    EXPECT_EQ(Texts(graphs.item(0).toElement(), QStringLiteral("XY値")),
              (QStringList{QStringLiteral("-35,1.50"), QStringLiteral("0,12.50")}));
    // Graphs over time put the date first. The survey at 23:59 appears under its date alone,
    // without the time.
    EXPECT_EQ(Texts(graphs.item(2).toElement(), QStringLiteral("XY値")),
              (QStringList{QStringLiteral("2021-01-01,-35"), QStringLiteral("2021-04-12,120")}));
    // -35 to 120 (the 500 of the next day left out): -50 to 150 by 50; the
    // deepest last row 14 m: 0 to 15 by 1.5; 101 days: steps of 21 to day 105.
    EXPECT_EQ(Scale(root, 0), (QStringList{QStringLiteral("-50"), QStringLiteral("150"), QStringLiteral("50")}));
    EXPECT_EQ(Scale(root, 1), (QStringList{QStringLiteral("0.00"), QStringLiteral("15.00"), QStringLiteral("1.50")}));
    // From January 1 to April 12 are 101 days. Four steps of 21 reach day 84 and five reach day
    // 105, which is April 16.
    EXPECT_EQ(Scale(root, 4), (QStringList{QStringLiteral("2021-01-01"), QStringLiteral("2021-04-16"), QStringLiteral(" 21")}));
    // The change axis of the graphs over time uses the same scale as that of the graphs by depth.
    EXPECT_EQ(Scale(root, 5), Scale(root, 0));
    EXPECT_EQ(At(root.elementsByTagName(QStringLiteral("軸")).item(5).toElement(), QStringLiteral("目盛/補助目盛間隔")).text(),
              QStringLiteral("10"));

    // The file streamed to disk holds exactly the composed bytes.
    const QString path = folder.filePath(QStringLiteral("streamed.xml"));
    // The writer composes the sheet afresh, so equal bytes also show that a second run on the same
    // settings gives the same result.
    ASSERT_TRUE(XMLDistModule::WriteDistXmlSheet(path, 0).ok);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), bytes);
    EXPECT_TRUE(IndependentReaders::CheckXmlSheet(path).failure.isEmpty());

    // Reading the last element of an empty vector is undefined, so the test has to stop here if no
    // progress was reported.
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
    // The changes are 0, 0, 4 and 1 on the X side and 0, 0, -310 (20 - 330) and 40 (60 - 20) on
    // the Y side. With ranges so far apart, a scale taken from one side alone could not pass for
    // the shared one.
    const int32_t index = AddGauge(QStringLiteral("P-2"), 1,
                                   {{DistDay(2021, 4, 1), {{0.5, 10, 10, 20, 20}, {18.0, 10, 10, 20, 20}}},
                                    {DistDay(2021, 4, 11), {{0.5, 14, 10, 20, 330}, {18.0, 11, 10, 60, 20}}}});
    // July 10 is exactly 100 days after April 1, so the date axis needs no rounding up.
    Ready(index, DistDay(2021, 4, 1), DistDay(2021, 7, 10));
    // The subfolder does not exist yet. The writer has to make it and put the DTD there beside the
    // sheets.
    const QString xPath = folder.filePath(QStringLiteral("BRG0001/x.xml"));
    const QString yPath = folder.filePath(QStringLiteral("BRG0001/y.xml"));
    // The writer counts sides from 0, X being 0 and Y being 1. The reader below uses 1 for X and 2
    // for Y, with 0 kept for a one-direction gauge, so the numbers cannot be passed from one to
    // the other.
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
        // Index 2 is the first row of the second survey, after the two rows of the first. Its N is
        // 14 on the X side and 20 on the Y side, which tells the two sheets apart.
        EXPECT_EQ(Texts(root, QStringLiteral("地中ひずみ計の測定値Nμ"))[2], n);
        scales << Scale(root, 0).join(QLatin1Char(' '));
        // 18 m deepest: 0 to 20 by 2; 100 days: steps of 20 ending at the test end.
        EXPECT_EQ(Scale(root, 1), (QStringList{QStringLiteral("0.00"), QStringLiteral("20.00"), QStringLiteral("2.00")}));
        // Counting back from the end finds the date axis of the last graph however many graphs
        // come before it.
        const int dateAxis = root.elementsByTagName(QStringLiteral("軸")).size() - 2;
        EXPECT_EQ(Scale(root, dateAxis), (QStringList{QStringLiteral("2021-04-01"), QStringLiteral("2021-07-10"), QStringLiteral(" 20")}));
    }
    // Both sides: from -310 (Y) to 40 (Y), a range of 350: by 100 over -400 to 100.
    EXPECT_EQ(scales[0], scales[1]);
    EXPECT_EQ(scales[0], QStringLiteral("-400 100 100"));

    DistGaugeRecord fresh;
    // The layout is set before reading, because the file gives one side and the gauge has to be
    // ready to hold two.
    fresh.GaugeLayout = 1;
    ASSERT_TRUE(XMLDistModule::ReadDistXml(xPath, fresh, 1, true));
    ASSERT_TRUE(XMLDistModule::ReadDistXml(yPath, fresh, 2, true));
    const DistGaugeRecord& kept = DistModule::DistGauges[size_t(index)];
    ASSERT_EQ(fresh.SurveyCount, 2);
    for (int i = 0; i < 2; ++i) {
        const DistSurvey& a = fresh.Surveys[size_t(i)];
        const DistSurvey& b = kept.Surveys[size_t(i)];
        // The sheet carries dates without a time. The surveys were made at midnight, so the round
        // trip can be exact.
        EXPECT_EQ(a.SurveyDate, b.SurveyDate);
        ASSERT_EQ(a.RowCount, 2);
        for (int r = 0; r < 2; ++r) {
            // Exact comparison is fair here: depths such as 0.5 and 18.0 survive being written
            // with two decimals.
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
    // The period lies wholly after the single survey of April 2021. The base date set by Ready
    // still names that survey, so a base outside the period is no reason to refuse.
    Ready(index, DistDay(2022, 1, 1), DistDay(2022, 1, 31));
    // These come after Ready, which clears both; set earlier they would be lost.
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
    // One day after the only survey, so the base date matches none.
    XMLStandardModule::CurXmlDist.BaseDate = DistDay(2021, 4, 2);
    XMLStandardModule::XmlSaveResult result = XMLDistModule::WriteDistXmlSheet(refused, 0);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, QStringLiteral("観測基準日の測定データがありません。"));
    // The valid base date is put back first, otherwise the earlier refusal would hide the one
    // about the calculation sheet.
    XMLStandardModule::CurXmlDist.BaseDate = DistDay(2021, 4, 1);
    XMLDistModule::CalcSheetValuesHook = nullptr;
    result = XMLDistModule::WriteDistXmlSheet(refused, 0);
    EXPECT_EQ(result.message, QStringLiteral("パイプ式歪計の計算表を作成できません。"));
    // Neither refusal may leave a file behind, not even an empty one.
    EXPECT_FALSE(QFileInfo::exists(refused));
    // The print state the writer set is left without its dates.
    EXPECT_TRUE(PrintModule::SheetPrintHeader.Dates.empty());
}

} // namespace

namespace {

// The save dialog "XML保存 （パイプ式歪計）" driven as a user does.
class XmlDistFormTest : public XmlDistSheetTest {
protected:
    void SetUp() override
    {
        XmlDistSheetTest::SetUp();
        // The setting is global and switched off for the dialog tests after the base set-up;
        // TearDown puts it back to 1.
        XmlCautionCheck = 0;
    }
    void TearDown() override
    {
        XmlCautionCheck = 1;
        XmlDistSheetTest::TearDown();
    }
    // Two surveys of two rows, both at midnight. The Y readings are filled in for a one-direction
    // gauge too, so the test with layout 0 also shows that they bring no second sheet.
    int32_t Gauge(const QString& name, int16_t layout)
    {
        return AddGauge(name, layout,
                        {{DistDay(2021, 4, 1), {{0.5, 10, 10, 20, 20}, {1.5, 10, 10, 20, 20}}},
                         {DistDay(2021, 4, 11), {{0.5, 14, 10, 20, 30}, {1.5, 11, 10, 60, 20}}}});
    }
    // Opens the dialog for one gauge and lets the user function act on it. The index is set before
    // the dialog runs.
    static void Run(int32_t index, const std::function<void(XMLDistForm&)>& user)
    {
        XMLDistForm form;
        form.Index1 = index;
        ExecWith(form, [&] {
            user(form);
            // A user function that pressed Cancel has already closed the form. Otherwise it is
            // closed here, even after a failed ASSERT in that function, since ASSERT returns from
            // the function alone. The call goes through QDialog, where reject is public and
            // virtual, so an override in the form still runs.
            if (form.isVisible())
                static_cast<QDialog&>(form).reject();
        });
    }
    // The form checks an entry when the focus leaves its box, so the text is set while the box has
    // the focus, which then moves to TextInst9. Setting the text alone would test nothing. The tab
    // with these boxes must be showing, as a hidden box does not take the focus.
    static void Type(XMLDistForm& form, const QString& name, const QString& text)
    {
        auto* box = Child<QLineEdit>(form, name);
        box->setFocus();
        box->setText(text);
        Child<QLineEdit>(form, QStringLiteral("TextInst9"))->setFocus();
    }
    static void Save(XMLDistForm& form)
    {
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandSave")), Qt::LeftButton);
    }
    static QTabWidget* Tabs(XMLDistForm& form) { return Child<QTabWidget>(form, QStringLiteral("TabStrip")); }
    // The suffix picks the destination row: empty for the first, 2 for the second.
    static void Target(XMLDistForm& form, const QString& suffix, const QString& folder, const QString& file)
    {
        Child<QLineEdit>(form, QStringLiteral("TextFolder") + suffix)->setText(folder);
        Child<QLineEdit>(form, QStringLiteral("TextFile") + suffix)->setText(file);
    }
};

// One direction: one destination row, the X direction labelled "設置方向" and
// the Y box hidden from the keys too; the ground height's range; one sheet
// written, the settings kept with the gauge and the dialog left open.
TEST_F(XmlDistFormTest, OneDirectionWritesOneSheet)
{
    const int32_t index = Gauge(QStringLiteral("P-1"), 0);
    Run(index, [&](XMLDistForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("XML保存 （パイプ式歪計）"));
        EXPECT_TRUE(Child<QLineEdit>(form, QStringLiteral("TextFolder"))->isVisible());
        EXPECT_FALSE(Child<QLineEdit>(form, QStringLiteral("TextFolder2"))->isVisible());
        SaveShot(form, QStringLiteral("XMLDistFormTitle"));
        Tabs(form)->setCurrentIndex(1);
        SaveShot(form, QStringLiteral("XMLDistFormLocation"));
        // A box on a tab that is not showing counts as invisible, so the tab is changed before the
        // check of TextInst3; on another tab that check would pass for the wrong reason.
        Tabs(form)->setCurrentIndex(2);
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("LabelDirection0"))->text(), QStringLiteral("設置方向"));
        EXPECT_FALSE(Child<QLineEdit>(form, QStringLiteral("TextInst3"))->isVisible());
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("LabelBaseDate"))->text(), DistModule::GetSurveyDateText(index, 0, false));
        // Nothing has been stored for this gauge yet; the proposed ground height is its elevation
        // of 132.
        EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("TextInst7"))->text(), QStringLiteral("132.00"));
        SaveShot(form, QStringLiteral("XMLDistFormInstrument"));
        auto* spec = Child<QLineEdit>(form, QStringLiteral("TextInst4"));
        spec->setFocus();
        // Up from TextInst4 has to pass over the hidden TextInst3 and land on TextInst2, and
        // Return has to pass over it on the way back.
        QTest::keyClick(spec, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(form, QStringLiteral("TextInst2")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), spec);

        // 12.345 lies within the range but has a third decimal; 10000 is above 9999.99. Both bring
        // one message and the box returns to its last good value.
        for (const QString& refused : {QStringLiteral("12.345"), QStringLiteral("10000")}) {
            messages.clear();
            Type(form, QStringLiteral("TextInst7"), refused);
            ASSERT_EQ(messages.size(), 1) << refused.toStdString();
            EXPECT_TRUE(messages[0].endsWith(QStringLiteral("入力範囲(-999.99～ 9999.99)"))) << messages[0].toStdString();
            EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("TextInst7"))->text(), QStringLiteral("132.00"));
        }
        // An empty ground height is accepted, unlike the two values above, and is stored as the
        // missing value checked below.
        Type(form, QStringLiteral("TextInst7"), QString());
        Child<QCheckBox>(form, QStringLiteral("CheckSketch1"))->setChecked(true);
        Target(form, {}, folder.path(), QStringLiteral("d1.xml"));
        Child<QLineEdit>(form, QStringLiteral("TextLocation1"))->setText(QStringLiteral("3"));
        messages.clear();
        Save(form);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(form.isVisible());
    });
    // The location number 3 becomes a subfolder BRG0003 under the folder the user named.
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("BRG0003/d1.xml"))));
    // The filter counts sheets alone, so the DTD written beside them does not matter.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("BRG0003"))).entryList({QStringLiteral("*.xml")}).size(), 1);
    const DistGaugeRecord& g = DistModule::DistGauges[size_t(index)];
    EXPECT_EQ(g.XmlHeader.TestCode, QStringLiteral("B1731"));
    EXPECT_EQ(g.XmlHeader.TargetCount, 2);
    EXPECT_EQ(g.XmlDist.GroundHeight, MissingValue);
    EXPECT_EQ(g.XmlDist.Sketch[1], 1);
    // The test never chose a base date; the dialog proposed the first survey and the save kept it.
    EXPECT_EQ(g.XmlDist.BaseDate, g.Surveys[0].SurveyDate);
    EXPECT_TRUE(g.Unsaved);
}

// Two directions: the checks of both destinations and both directions, and a
// save of the Y side alone when only its row is filled.
TEST_F(XmlDistFormTest, TwoDirectionChecksAndSides)
{
    const int32_t index = Gauge(QStringLiteral("P-2"), 1);
    // A copy and not a reference, as it must still hold the old settings after the dialog has
    // worked on the gauge.
    const DistGaugeRecord before = DistModule::DistGauges[size_t(index)];
    Run(index, [&](XMLDistForm& form) {
        EXPECT_TRUE(Child<QLineEdit>(form, QStringLiteral("TextFolder2"))->isVisible());
        Child<QLineEdit>(form, QStringLiteral("TextLocation1"))->setText(QStringLiteral("3"));
        SaveShot(form, QStringLiteral("XMLDistForm2Title"));
        // Presses save and expects exactly one message naming the item, with the dialog turned to
        // the tab where it is entered. The calls below mend one fault at a time, so they also fix
        // the order of the checks: destinations, directions, then sketches.
        auto expectMissing = [&](int tab, const QString& item) {
            messages.clear();
            Save(form);
            ASSERT_EQ(messages.size(), 1) << item.toStdString();
            EXPECT_TRUE(messages[0].contains(QStringLiteral("( 入力欄：") + item + QStringLiteral(" )"))) << messages[0].toStdString();
            EXPECT_EQ(Tabs(form)->currentIndex(), tab);
        };
        expectMissing(0, QStringLiteral("XMLファイルの保存先"));
        // Both rows name the same folder and file, so the second sheet would overwrite the first.
        Target(form, {}, folder.path(), QStringLiteral("same.xml"));
        Target(form, QStringLiteral("2"), folder.path(), QStringLiteral("same.xml"));
        expectMissing(0, QStringLiteral("XMLファイルの保存先が 1番目と 2番目で重複"));
        // From here the X row is blank and the Y row filled, which is a valid choice to save the Y
        // side alone.
        Target(form, {}, {}, {});
        Target(form, QStringLiteral("2"), folder.path(), QStringLiteral("y.xml"));
        Tabs(form)->setCurrentIndex(2);
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("LabelDirection0"))->text(), QStringLiteral("設置方向 - X側"));
        Child<QLineEdit>(form, QStringLiteral("TextInst3"))->clear();
        SaveShot(form, QStringLiteral("XMLDistForm2Instrument"));
        expectMissing(2, QStringLiteral("設置方向 (2)"));
        Child<QLineEdit>(form, QStringLiteral("TextInst3"))->setText(QStringLiteral("S45E"));
        expectMissing(2, QStringLiteral("試験方法スケッチ情報（最低1個必要です）"));
        // After all these refusals the gauge must still hold its old settings, so nothing is
        // stored before every check has passed.
        EXPECT_EQ(DistModule::DistGauges[size_t(index)].XmlHeader, before.XmlHeader);
        Child<QCheckBox>(form, QStringLiteral("CheckSketch2"))->setChecked(true);
        messages.clear();
        Save(form);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    });
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("BRG0003/y.xml"))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("BRG0003/same.xml"))));
    QFile y(folder.filePath(QStringLiteral("BRG0003/y.xml")));
    ASSERT_TRUE(y.open(QIODevice::ReadOnly));
    // The sheet saved alone must carry the second direction; taking the first would mean it was
    // treated as an X sheet.
    EXPECT_TRUE(Cp932::Decode(y.readAll()).contains(QStringLiteral("<設置方向>S45E</設置方向>")));
    EXPECT_EQ(DistModule::DistGauges[size_t(index)].XmlDist.Direction[1], QStringLiteral("S45E"));
}

// "..." beside 観測基準日: a moment after the last survey is refused, one
// before the first moves to it with a word, a survey's own date is taken
// silently. Stored settings whose base date names no survey open with an
// empty label and are refused on save; Cancel leaves the gauge as it was.
TEST_F(XmlDistFormTest, BaseDateNamesASurvey)
{
    const int32_t index = Gauge(QStringLiteral("P-3"), 0);
    ASSERT_TRUE(XMLStandardModule::BeginDistXmlSettings(index, 0));
    // April 5 falls between the surveys of April 1 and April 11, so the stored date names neither,
    // as happens when a survey is removed after the settings were kept.
    XMLStandardModule::CurXmlDist.BaseDate = DistDay(2021, 4, 5);
    ASSERT_TRUE(XMLStandardModule::CommitDistXmlSettings(index));
    // Cleared after the commit, so that the check at the end shows what the dialog itself did.
    DistModule::DistGauges[size_t(index)].Unsaved = false;
    const DistGaugeRecord before = DistModule::DistGauges[size_t(index)];
    const QString first = DistModule::GetSurveyDateText(index, 0, false);
    const QString second = DistModule::GetSurveyDateText(index, 1, false);
    Run(index, [&](XMLDistForm& form) {
        Tabs(form)->setCurrentIndex(2);
        auto* label = Child<QLabel>(form, QStringLiteral("LabelBaseDate"));
        EXPECT_TRUE(label->text().isEmpty());
        // Everything else a save needs is filled in, so the base date is the one thing left to
        // refuse.
        Target(form, {}, folder.path(), QStringLiteral("b.xml"));
        Child<QLineEdit>(form, QStringLiteral("TextLocation1"))->setText(QStringLiteral("3"));
        Child<QCheckBox>(form, QStringLiteral("CheckSketch1"))->setChecked(true);
        messages.clear();
        Save(form);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("( 入力欄：観測基準日 )")));

        // The picks run in this order on one open dialog, and a refused pick keeps the label
        // before it, here still empty. A date without a survey moves to the next later one, not
        // the nearest: April 2 is one day after the first survey but goes to April 11.
        const struct {
            double chosen;
            QString message;
            QString label;
        } picks[] = {
            {DistDay(2021, 4, 12), QStringLiteral("基準日が観測期間から外れています。"), QString()},
            {DistDay(2021, 3, 20), QStringLiteral("指定した日を観測日時に合わせました。"), first},
            {DistDay(2021, 4, 11), QString(), second},
            {DistDay(2021, 4, 2), QStringLiteral("指定した日を観測日時に合わせました。"), second},
        };
        for (const auto& pick : picks) {
            messages.clear();
            // The handler is set up before the click, because the click opens a modal calendar and
            // the test goes on only once that is closed.
            OnModalOnceShown<DateForm>([&pick](DateForm& calendar) {
                EXPECT_EQ(calendar.windowTitle(), QStringLiteral("観測基準年月日の設定"));
                calendar.SysDate = pick.chosen;
                QTest::mouseClick(ButtonCaptioned(calendar, QStringLiteral("OK")), Qt::LeftButton);
            });
            QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandBaseDate")), Qt::LeftButton);
            // The messages are joined, so an empty expected text means none at all and a second
            // message would fail the comparison.
            EXPECT_EQ(messages.join(QLatin1Char('|')), pick.message);
            EXPECT_EQ(label->text(), pick.label);
        }
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    const DistGaugeRecord& after = DistModule::DistGauges[size_t(index)];
    // Three of the picks changed the label, yet after Cancel the gauge still has the old base
    // date: the dialog works on copies until a save.
    EXPECT_EQ(after.XmlDist, before.XmlDist);
    EXPECT_EQ(after.XmlHeader, before.XmlHeader);
    EXPECT_FALSE(after.Unsaved);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("BRG0003/b.xml"))));
}

// A gauge timed by the minute: the calendar's hour and minute count, and the
// label carries the survey's time.
TEST_F(XmlDistFormTest, BaseDateOfAMinuteGaugeKeepsItsTime)
{
    const int32_t index = AddGauge(QStringLiteral("P-4"), 0,
                                   {{DistDay(2021, 4, 1, 9, 30), {{0.5, 10, 10}}}, {DistDay(2021, 4, 11, 10, 0), {{0.5, 12, 10}}}});
    // This makes the gauge one timed by the minute, so it is set before the dialog opens and
    // builds its label.
    DistModule::DistGauges[size_t(index)].InputInterval = 2;
    Run(index, [&](XMLDistForm& form) {
        Tabs(form)->setCurrentIndex(2);
        auto* label = Child<QLabel>(form, QStringLiteral("LabelBaseDate"));
        EXPECT_TRUE(label->text().endsWith(QStringLiteral(" 09:30"))) << label->text().toStdString();
        // The first survey is at 09:30 on April 1. A pick of 09:31 is already past it and moves to
        // April 11, 10:00; a pick of 09:30 matches exactly and is taken without a message.
        const struct {
            int hour, minute;
            QString message;
            QString label;
        } picks[] = {
            {9, 31, QStringLiteral("指定した日を観測日時に合わせました。"), DistModule::GetSurveyDateText(index, 1, false)},
            {9, 30, QString(), DistModule::GetSurveyDateText(index, 0, false)},
        };
        for (const auto& pick : picks) {
            messages.clear();
            OnModalOnceShown<DateForm>([&pick](DateForm& calendar) {
                // The date is set at midnight, and the time comes from the two lists: Combo4 holds
                // the hours and Combo3 the minutes, each entry's index being its value.
                calendar.SysDate = DistDay(2021, 4, 1);
                Child<QComboBox>(calendar, QStringLiteral("Combo4"))->setCurrentIndex(pick.hour);
                Child<QComboBox>(calendar, QStringLiteral("Combo3"))->setCurrentIndex(pick.minute);
                QTest::mouseClick(ButtonCaptioned(calendar, QStringLiteral("OK")), Qt::LeftButton);
            });
            QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandBaseDate")), Qt::LeftButton);
            EXPECT_EQ(messages.join(QLatin1Char('|')), pick.message);
            EXPECT_EQ(label->text(), pick.label);
        }
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
}

// A side that cannot be written is told; the other side is not written after
// it and the gauge keeps its settings and its unsaved state.
TEST_F(XmlDistFormTest, AFailedSideStopsTheSave)
{
    const int32_t index = Gauge(QStringLiteral("P-5"), 1);
    // A new gauge's state is not relied on; with the flag cleared here, the last check can tell
    // whether the failed save set it.
    DistModule::DistGauges[size_t(index)].Unsaved = false;
    const DistGaugeRecord before = DistModule::DistGauges[size_t(index)];
    // A file where the X side's folder must be made.
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Run(index, [&](XMLDistForm& form) {
        Target(form, {}, folder.filePath(QStringLiteral("blocked")), QStringLiteral("x.xml"));
        // The Y side's own destination is good, so its file can be absent only because the save
        // stopped after the X side.
        Target(form, QStringLiteral("2"), folder.path(), QStringLiteral("y.xml"));
        Child<QLineEdit>(form, QStringLiteral("TextLocation1"))->setText(QStringLiteral("3"));
        Child<QCheckBox>(form, QStringLiteral("CheckSketch1"))->setChecked(true);
        messages.clear();
        Save(form);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_FALSE(messages[0].isEmpty());
        EXPECT_TRUE(form.isVisible());
        // The button has to be usable again after the failure, so the user can correct the folder
        // and retry.
        EXPECT_TRUE(Child<QPushButton>(form, QStringLiteral("CommandSave"))->isEnabled());
    });
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("BRG0003/y.xml"))));
    const DistGaugeRecord& after = DistModule::DistGauges[size_t(index)];
    // The settings are stored with the gauge after the sheets are written, so a failure on one
    // side leaves the record as it was.
    EXPECT_EQ(after.XmlHeader, before.XmlHeader);
    EXPECT_EQ(after.XmlDist, before.XmlDist);
    EXPECT_FALSE(after.Unsaved);
}

} // namespace
