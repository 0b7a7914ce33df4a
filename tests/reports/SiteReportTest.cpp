/*
 * Prints the site report into an in-memory PrintDocument and checks what lands on its pages:
 * texts, table rows, positions and ruled lines. Each test fills the shared instrument tables and
 * name lists first and then calls Build, which prints the sheet by the title whose page builder
 * SetUp registers; TextsOn and RowOf then read the pages back. Page 1 is the cover, and the
 * instrument lists and the weather table follow only when the site holds such instruments. Two
 * tests leave this path: one runs the preview entry point through a hook, and the last writes a
 * PDF and reads it with a separate reader.
 */
#include "reports/SiteReport.h"

#include "PageTexts.h"
#include "ReportSite.h"

#include "IndependentReaders.h"

#include "common/Values.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "site/SitePrintHeader.h"

#include <QDir>

namespace {

using Kind = PrintDocument::ElementKind;

class SiteReportTest : public ReportSiteTest {
protected:
    void SetUp() override
    {
        ReportSiteTest::SetUp();
        SiteReport::RegisterPageBuilder();
        // The header is shared by the tests of the process. Blanking it first drops outline lines
        // that another test put in Gaiyo, which the three fields set below would not overwrite.
        SitePrintHeader = {};
        SitePrintHeader.Name = QStringLiteral("赤倉地区地すべり");
        SitePrintHeader.Client = QStringLiteral("北陸地方整備局");
        SitePrintHeader.StartDate = Date(2020, 4, 1);
    }
    void TearDown() override
    {
        // A test may leave a lambda here that refers to its own local counter, so the hook has to
        // be emptied before a later preview could call it.
        SiteReport::ShowPreview = {};
        ReportSiteTest::TearDown();
    }
    void Build()
    {
        // A test may build several times into the same doc. The page counts after a second Build
        // (2, not 3) rely on each print starting the document afresh.
        PrintModule::PrintSheetByTitle(doc, QString::fromUtf16(SiteReport::SheetTitle), QString(), nullptr);
    }
    QStringList TextsOn(int page) const { return ::TextsOn(doc, page); }
    // The texts beside the name, without the name itself. Blank cells leave no entry, so a
    // position in the list is not a column number.
    QStringList RowOf(int page, const QString& name) const { return ::RowOf(doc, page, name); }
    PrintDocument doc;
};

// The pitch is 1990 divided by the number of gaps, rounded before it is multiplied. Four
// characters give 1990 / 3 = 663, so the last stands at 360 + 3 * 663 = 2349 and not at 2350. A
// single character has no gap and gets a place of its own, 1050. The second letter of the one-byte
// pair "ab" stands at 2460, 110 further right than that of a full-width pair.
TEST_F(SiteReportTest, TitleCellsAreSpreadOverTheTitleBox)
{
    const struct {
        const char16_t* text;
        std::vector<int32_t> lefts;
    } cases[] = {
        {u"孔内水位", {360, 1023, 1686, 2349}}, {u"ＧＰＳ", {360, 1355, 2350}}, {u"気温", {360, 2350}},
        {u"雨", {1050}},                        {u"", {}},                      {u"ab", {360, 2460}},
    };
    for (const auto& c : cases) {
        auto lefts = SiteReport::TitleLefts(QString::fromUtf16(c.text));
        // Cells without a character hold -1; only the used ones are compared.
        lefts.erase(std::remove(lefts.begin(), lefts.end(), -1), lefts.end());
        EXPECT_EQ(lefts, c.lefts) << QString::fromUtf16(c.text).toStdString();
    }
    // The title has 22 characters and the twentieth cell is checked. Its pitch must come from all
    // 22 (1990 / 21 = 94.8, so 95); counting only 20 would give 1990 / 19, about 105.
    const auto longTitle = SiteReport::TitleLefts(QString(22, u'観'));
    EXPECT_EQ(longTitle[19], 360 + 95 * 19); // 1990 / 21, the pitch of the whole title
}

// Three rows with different gaps: W-1 has everything, W-2 neither dates nor an elevation, and D-1
// is a gauge of another kind with marks in place of numbers.
TEST_F(SiteReportTest, BoreholeRowsShowDepthElevationWaterAndGaugeType)
{
    const int32_t w1 = AddWater(QStringLiteral("W-1"), {Date(2020, 4, 1), Date(2021, 3, 31)});
    WaterModule::WaterRecords[size_t(w1)].Header.DrillDepth = 25.5;
    WaterModule::WaterRecords[size_t(w1)].Header.Position.Elevation = 123.4;
    const int32_t w2 = AddWater(QStringLiteral("W-2"), {});
    WaterModule::WaterRecords[size_t(w2)].Header.DrillDepth = 5;
    const int32_t d = DistModule::NewDistGauge(QStringLiteral("D-1"));
    DistModule::DistGauges[size_t(d)].Header.WaterObserve = -1;
    DistModule::DistGauges[size_t(d)].GaugeLayout = 1;
    Build();
    ASSERT_EQ(doc.PageCount(), 2);
    // The depth has two decimals padded to six characters, the elevation three decimals padded to
    // eight. The dates go through the program's own formatter, so the test does not fix their
    // spelling.
    EXPECT_EQ(RowOf(2, QStringLiteral("W-1")),
              (QStringList{TypeModule::FormatDateSpacedOrBlank(Date(2020, 4, 1), NoDate, 1),
                           TypeModule::FormatDateSpacedOrBlank(Date(2021, 3, 31), NoDate, 1), QStringLiteral(" 25.50 m"),
                           QStringLiteral(" 123.400 m")}));
    EXPECT_EQ(RowOf(2, QStringLiteral("W-2")), (QStringList{QStringLiteral("  5.00 m")}));
    // D-1 was given no depth, and its row shows the unit with no number before it.
    EXPECT_EQ(RowOf(2, QStringLiteral("D-1")), (QStringList{QStringLiteral(" m"), QStringLiteral("有"), QStringLiteral("●")}));
    // The dates stand centred in their columns, the ● under "2方向 4ゲージ".
    for (const auto& e : doc.Elements(2)) {
        // This loop would pass on a page with no ●; the row check above is what demands one.
        if (e.text == u"●") {
            EXPECT_EQ(e.x1, 850 + 9450);
        }
    }
    // Counts of the cover in three places.
    EXPECT_TRUE(TextsOn(1).contains(QStringLiteral("  2")));
    EXPECT_TRUE(TextsOn(1).contains(QStringLiteral("  1")));
}

// One site is taken through three states: empty, a rain gauge only, a GPS gauge only. A site with
// weather gauges alone gets no 計器一覧 page, so its weather table moves up to page 2.
TEST_F(SiteReportTest, PagesFollowTheKindsTheSiteHolds)
{
    Build();
    EXPECT_EQ(doc.PageCount(), 1); // the cover alone
    EXPECT_TRUE(TextsOn(1).contains(QStringLiteral("現場情報")));

    AddWeather(KindRain, QStringLiteral("R-1"), {Date(2020, 5, 1)});
    Build();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_FALSE(TextsOn(2).contains(QStringLiteral("計器一覧")));
    EXPECT_TRUE(TextsOn(2).contains(QStringLiteral("観測地点名")));

    // A gauge lives in two places, the name list of its kind and the record table. Both are
    // emptied for rain and both are filled for GPS, because a name without a record is a case of
    // its own, tested further down.
    GpsGauges.clear();
    OpenGenba.NameList[KindRain].clear();
    WeatherModule::WeatherRecords.clear();
    OpenGenba.NameList[KindGps] = QStringList{QStringLiteral("G-1")};
    GpsGauges.resize(1);
    Build();
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_TRUE(TextsOn(2).contains(QStringLiteral("計器一覧")));
    // Titles are drawn one character per cell, so ＧＰＳ is found by one of its letters and not as a
    // whole word.
    EXPECT_TRUE(TextsOn(2).contains(QStringLiteral("Ｐ")));
    EXPECT_TRUE(TextsOn(2).contains(QStringLiteral("G-1")));
}

TEST_F(SiteReportTest, ALongTableBreaksWithAClosingLineAndItsHeaderRepeated)
{
    for (int i = 1; i <= 60; ++i)
        AddWater(QStringLiteral("W-%1").arg(i), {});
    Build();
    ASSERT_EQ(doc.PageCount(), 3);
    // Page 2 begins at 420 with the head (585), the header (720) and rows 300 apart.
    const double firstRow = 420 + 585 + 720;
    // Rounds up, because a row is placed as long as its top is above 15000. firstRow is 1725, so
    // (15000 - 1725 + 299) / 300 gives 45: row 45 starts at 1725 + 44 * 300 = 14925 and ends at
    // 15225, and W-46 opens page 3.
    const int onPage2 = int((15000 - firstRow + 299) / 300);
    EXPECT_TRUE(TextsOn(2).contains(QStringLiteral("W-%1").arg(onPage2)));
    EXPECT_TRUE(TextsOn(3).contains(QStringLiteral("W-%1").arg(onPage2 + 1)));
    EXPECT_TRUE(TextsOn(3).contains(QStringLiteral("孔")));   // the title repeated
    EXPECT_FALSE(TextsOn(3).contains(QStringLiteral("計器一覧")));
    int closing = 0;
    for (const auto& e : doc.Elements(2))
        closing += e.kind == Kind::Line && e.penWidth == 15 && e.y1 == e.y2 && e.y1 == firstRow + 300 * onPage2;
    // At least one, so the closing line at 15225 may be drawn in several pieces.
    EXPECT_GE(closing, 1);
}

TEST_F(SiteReportTest, AMissingRainGaugeIsToldAndTheRestOfTheReportPrints)
{
    AddWeather(KindRain, QStringLiteral("R-1"), {Date(2020, 5, 1)});
    OpenGenba.NameList[KindRain].append(QStringLiteral("R-X")); // in the list, not in the table
    const int32_t t = AddWeather(KindTemperat, QStringLiteral("T-1"), {Date(2020, 6, 1)});
    WeatherModule::WeatherRecords[size_t(t)].PointName = QStringLiteral("新潟県妙高市大字赤倉字中尾根北斜面観測所");
    const int32_t t2 = AddWeather(KindTemperat, QStringLiteral("T-2"), {});
    WeatherModule::WeatherRecords[size_t(t2)].PointName = QStringLiteral("A新潟県妙高市大字赤倉字中尾根北斜面観測所");
    int shown = 0;
    // Takes the place of the modal preview, which would otherwise wait for a user. A count of 1
    // shows that the missing gauge is reported without stopping the preview.
    SiteReport::ShowPreview = [&](PreviewDlg&) { ++shown; };
    SiteReport::PreviewSiteReport(nullptr);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("降水量: R-X")));

    Build();
    const QStringList weather = TextsOn(2);
    EXPECT_TRUE(weather.contains(QStringLiteral("R-X")));
    EXPECT_TRUE(weather.contains(QStringLiteral("T-1")));
    // 40 bytes: 36 on the first line, the rest on the second; with a one-byte
    // character in front, byte 36 begins a character and the line ends at 35.
    EXPECT_TRUE(weather.contains(QStringLiteral("新潟県妙高市大字赤倉字中尾根北斜面観")));
    // Exactly one, because count compares whole texts: T-1 leaves 測所 for its second line, while
    // T-2 breaks one character earlier and leaves 観測所.
    EXPECT_EQ(weather.count(QStringLiteral("測所")), 1);
    EXPECT_TRUE(weather.contains(QStringLiteral("A新潟県妙高市大字赤倉字中尾根北斜面")));
    EXPECT_TRUE(weather.contains(QStringLiteral("観測所")));
}

TEST_F(SiteReportTest, InstrumentsKeptOnDiskAreReadForTheirDates)
{
    // The folder is deleted together with this object, so it has to outlive Build, which reads the
    // gauge's file from it.
    QTemporaryDir folder;
    const int32_t w = AddWater(QStringLiteral("W-1"), {Date(2020, 4, 1), Date(2020, 9, 30)});
    // This empties the readings in memory, so the two dates expected below can only come from the
    // file.
    KeepWaterOnDisk(w, folder);
    Build();
    EXPECT_EQ(RowOf(2, QStringLiteral("W-1")).mid(0, 2),
              (QStringList{TypeModule::FormatDateSpacedOrBlank(Date(2020, 4, 1), NoDate, 1),
                           TypeModule::FormatDateSpacedOrBlank(Date(2020, 9, 30), NoDate, 1)}));
}

// Names are compared exactly: full-width ｐＨ and plain pH stay apart, and an empty name forms a
// group too. Five series give four groups in order of first appearance, and Members holds
// zero-based indexes, so {0, 2} are O-1 and O-3.
TEST_F(SiteReportTest, OtherSeriesAreGroupedByTheirExactValueName)
{
    for (const char16_t* v : {u"水位", u"ｐＨ", u"水位", u"pH", u""}) {
        OtherGauges.emplace_back();
        OtherGauges.back().ValueName = QString::fromUtf16(v);
        OpenGenba.NameList[KindOther].append(QStringLiteral("O-%1").arg(OtherGauges.size()));
    }
    const auto groups = SiteReport::GroupOtherSeries();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].Members, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(groups[1].ValueName, QStringLiteral("ｐＨ"));
    EXPECT_EQ(groups[3].ValueName, QString());
}

TEST_F(SiteReportTest, ThePdfReadsBackWithTheCoverListsAndWeather)
{
    SitePrintHeader.Gaiyo[0] = QStringLiteral("融雪期の集中観測");
    const int32_t w = AddWater(QStringLiteral("BV-1"), {Date(2020, 4, 1), Date(2021, 3, 31)});
    WaterModule::WaterRecords[size_t(w)].Header.DrillDepth = 25.5;
    WaterModule::WaterRecords[size_t(w)].Header.Position.Elevation = 123.4;
    AddTilt(QStringLiteral("T-1"), {Date(2020, 6, 1)});
    const int32_t r = AddWeather(KindRain, QStringLiteral("雨量計1"), {Date(2020, 5, 1)});
    WeatherModule::WeatherRecords[size_t(r)].PointName = QStringLiteral("赤倉観測所");
    Build();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("現場概要.pdf"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, path).Ok());
    // The text is read back from the file and not from doc, so this also covers what the PDF
    // writer does with the Japanese text.
    const auto pdf = IndependentReaders::ReadPdf(path);
    ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
    for (const char16_t* text : {u"現場情報", u"赤倉地区地すべり", u"北陸地方整備局", u"融雪期の集中観測", u"データ一覧",
                                 u"計器一覧", u"BV-1", u"25.50 m", u"123.400 m", u"T-1", u"観測開始年月日", u"雨量計1",
                                 u"赤倉観測所", u"観測地点名"})
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    ASSERT_EQ(pdf.pageSizes.size(), 3);
    // The page images go to the working directory and stay there for viewing, while the PDF
    // disappears with its temporary folder.
    const QString pages = QDir::currentPath();
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(path, 1, pages + QStringLiteral("/SiteReportCover.png"), 90));
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(path, 2, pages + QStringLiteral("/SiteReportLists.png"), 90));
}

} // namespace
