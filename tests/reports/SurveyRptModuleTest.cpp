/*
 * Counts the readings of each instrument per calendar month over twelve months and checks the
 * printed table of those counts. A test fills the instrument tables, calls Prepare to set the
 * start month and the selected kinds, and then either runs the count directly and looks at Report,
 * or calls Build and reads the page texts. The order matters, since Prepare starts a new selection
 * and Build prints whatever is selected at that moment. The last test takes the sheet through a
 * PDF file and back.
 */
#include "reports/SurveyRptModule.h"

#include "PageTexts.h"
#include "ReportSite.h"

#include "IndependentReaders.h"

#include "common/Values.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "print/PrintModule.h"

#include <QDir>

namespace {

using Kind = PrintDocument::ElementKind;

class SurveyRptModuleTest : public ReportSiteTest {
protected:
    void SetUp() override
    {
        ReportSiteTest::SetUp();
        SurveyRptModule::RegisterPageBuilder();
        OpenGenba.Name = QStringLiteral("赤倉地区");
    }
    // The report of the selected kinds from April 2020.
    void Prepare(std::initializer_list<int16_t> kinds, int year = 2020, int month = 4)
    {
        // Has to come before the settings below. A second Prepare must not inherit kinds from the
        // first, which the test with the empty selection relies on.
        SurveyRptModule::PrepareSurveyReport();
        SurveyRptModule::SetReportStartMonth(int16_t(month));
        SurveyRptModule::SetReportStartDate(Date(year, month, 1));
        // A kind is ticked with -1. In these tests 0 is the water level, 4 the tilt gauge and 7
        // the rain gauge.
        for (int16_t k : kinds)
            SurveyRptModule::SetKindSelected(k, -1);
    }
    void Build()
    {
        PrintModule::PrintSheetByTitle(doc, QString::fromUtf16(SurveyRptModule::SheetTitle), QString(), nullptr);
    }
    QStringList TextsOn(int page) const { return ::TextsOn(doc, page); }
    QStringList RowOf(int page, const QString& name) const { return ::RowOf(doc, page, name); }
    PrintDocument doc;
};

// The dates sit on the edges of the period April 2020 to March 2021. The first moment of April and
// 23:59 on its last day both count for April, while 1 April 2021, 23:00 on 31 March 2020 and the
// undated reading count nowhere.
TEST_F(SurveyRptModuleTest, ReadingsAreCountedInTheirCalendarMonthOfThePeriod)
{
    AddWater(QStringLiteral("W-1"), {Date(2020, 4, 1), Date(2020, 4, 30, 23, 59), Date(2020, 5, 15), NoDate,
                                     Date(2021, 3, 31, 12), Date(2021, 4, 1), Date(2020, 3, 31, 23)});
    Prepare({0});
    SurveyRptModule::CountSurveysByMonth();
    const auto& item = SurveyRptModule::Report.Kinds[0].Items[0];
    // Twelve months from the start month on, then the total: 2 + 1 + 1 = 4 of the seven readings.
    // With a single instrument the totals of the kind are the same array.
    const std::array<int32_t, 13> expected{2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4};
    EXPECT_EQ(item.MonthCounts, expected);
    EXPECT_EQ(SurveyRptModule::Report.Kinds[0].MonthTotals, expected);
}

TEST_F(SurveyRptModuleTest, AnInstrumentKeptOnDiskIsReadBeforeItIsCounted)
{
    QTemporaryDir folder;
    const int32_t index = AddWater(QStringLiteral("W-1"), {Date(2020, 4, 1), Date(2020, 4, 2), Date(2020, 6, 1)});
    KeepWaterOnDisk(index, folder);
    // Makes sure that the readings have left memory; otherwise the counts below would prove
    // nothing about reading the file.
    ASSERT_TRUE(WaterModule::WaterRecords[0].Points.empty());
    // One whose file is gone counts nothing and prints blank cells.
    const int32_t gone = AddWater(QStringLiteral("W-2"), {Date(2020, 4, 1)});
    // PointCount stays at 1, so a count taken from it instead of from the readings would show up
    // in this row.
    WaterModule::WaterRecords[size_t(gone)].Points.clear();
    WaterModule::WaterRecords[size_t(gone)].DataPath = folder.filePath(QStringLiteral("gone.wat"));
    WaterModule::WaterRecords[size_t(gone)].Loaded = false;

    Prepare({0});
    Build();
    // April to July. A month without readings prints 0 回 for an instrument that was read, unlike
    // the blank cells of W-2, whose file could not be.
    EXPECT_EQ(RowOf(1, QStringLiteral("W-1")).mid(0, 4),
              (QStringList{QStringLiteral("   2 回"), QStringLiteral("   0 回"), QStringLiteral("   1 回"),
                           QStringLiteral("   0 回")}));
    EXPECT_EQ(RowOf(1, QStringLiteral("W-1")).last(), QStringLiteral("   3 回"));
    EXPECT_TRUE(RowOf(1, QStringLiteral("W-2")).isEmpty()) << RowOf(1, QStringLiteral("W-2")).join(u'|').toStdString();
    EXPECT_EQ(RowOf(1, QStringLiteral("孔内水位")).last(), QStringLiteral("   3 回"));
}

// One reading a minute for 31 days is 31 * 1440 = 44640, more than a signed 16-bit counter holds,
// and two such gauges make 89280, more than an unsigned one holds.
TEST_F(SurveyRptModuleTest, AMonthOfMinuteReadingsIsCountedWhole)
{
    std::vector<double> minutes;
    for (int day = 1; day <= 31; ++day)
        for (int m = 0; m < 1440; ++m)
            minutes.push_back(Date(2021, 1, day) + m / 1440.0);
    ASSERT_EQ(minutes.size(), 44640u);
    AddTilt(QStringLiteral("T-1"), minutes);
    AddTilt(QStringLiteral("T-2"), minutes);
    Prepare({4}, 2021, 1);
    Build();
    // January is the first column because the report starts there. Counts are padded to four
    // characters, and a longer one widens the text instead of being cut.
    EXPECT_EQ(RowOf(1, QStringLiteral("T-1")).first(), QStringLiteral("44640 回"));
    EXPECT_EQ(RowOf(1, QStringLiteral("T-1")).last(), QStringLiteral("44640 回"));
    EXPECT_EQ(RowOf(1, QStringLiteral("地盤傾斜計")).first(), QStringLiteral("89280 回"));
}

TEST_F(SurveyRptModuleTest, RowsRunOnTwentyFivePerPageUnderTheMonthHeader)
{
    for (int i = 1; i <= 25; ++i)
        AddWater(QStringLiteral("W-%1").arg(i), {Date(2020, 4, 1)});
    AddTilt(QStringLiteral("T-1"), {Date(2021, 2, 1)});
    AddWeather(KindRain, QStringLiteral("R-1"), {Date(2020, 8, 1)}); // not selected
    Prepare({0, 4});
    // Each selected kind has a row of its own above its instruments: 1 + 25 for water and 1 + 1
    // for tilt. The rain gauge adds nothing, as its kind is not ticked.
    EXPECT_EQ(SurveyRptModule::ReportRows(), 28);
    Build();
    ASSERT_EQ(doc.PageCount(), 2);
    const QStringList page1 = TextsOn(1), page2 = TextsOn(2);
    for (const QStringList& page : {page1, page2}) {
        EXPECT_TRUE(page.contains(QStringLiteral("赤倉地区")));
        EXPECT_EQ(page.count(QStringLiteral("2020年")), 1);
        EXPECT_EQ(page.count(QStringLiteral("2021年")), 1);
        EXPECT_TRUE(page.contains(QStringLiteral("合計")));
    }
    EXPECT_TRUE(page1.contains(QStringLiteral("1/2")));
    EXPECT_TRUE(page2.contains(QStringLiteral("2/2")));
    // The kind row takes the first of the 25 places, which leaves room for 24 gauges. Page 2 holds
    // W-25, the tilt kind row and T-1.
    EXPECT_TRUE(page1.contains(QStringLiteral("W-24")));
    EXPECT_FALSE(page1.contains(QStringLiteral("W-25")));
    EXPECT_TRUE(page2.contains(QStringLiteral("W-25")));
    EXPECT_FALSE(page2.contains(QStringLiteral("孔内水位"))); // the kind row is not repeated
    EXPECT_TRUE(page2.contains(QStringLiteral("地盤傾斜計")));
    EXPECT_FALSE(page2.contains(QStringLiteral("降水量")));
    EXPECT_EQ(doc.PageOrientation(2), PrintDocument::Landscape);

    // Months from April on; the year stands over the first column and over 1月.
    std::vector<std::pair<double, QString>> header;
    // The height test is needed because the heading 年月 ends in 月 as well.
    for (const auto& e : doc.Elements(1))
        if (e.kind == Kind::Text && e.text.endsWith(u'月') && e.y1 == 1200 + 585)
            header.push_back({e.x1, e.text});
    // Sorted by the left edge, as the order of drawing need not run from left to right.
    std::sort(header.begin(), header.end());
    QStringList months;
    for (const auto& h : header)
        months << h.second;
    EXPECT_EQ(months.join(u','), QStringLiteral("4月,5月,6月,7月,8月,9月,10月,11月,12月,1月,2月,3月"));
    double year2021 = 0;
    for (const auto& e : doc.Elements(1))
        if (e.text == u"2021年")
            year2021 = e.x1;
    // January is the tenth column from April, so nine columns of 960 stand before it: 2600 + 8640
    // = 11240. If the year were not drawn, the initial 0 would fail here.
    EXPECT_EQ(year2021, 620 + 1980 + 960 * 9);
    // The kind rows are bold Gothic under a heavy rule; 22 empty rows close page 2.
    for (const auto& e : doc.Elements(1)) {
        if (e.text == u"孔内水位") {
            EXPECT_TRUE(e.fontBold);
        }
    }
    int rules = 0;
    // Full-width horizontal lines from the foot of the header down. All 25 rows are ruled although
    // only three hold text, and the edge between two rows counts twice, as the foot of one and the
    // top of the next: 52 in all.
    for (const auto& e : doc.Elements(2))
        rules += e.kind == Kind::Line && e.y1 == e.y2 && e.x2 - e.x1 == 14400 && e.y1 >= 1200 + 900;
    EXPECT_EQ(rules, 1 + 25 * 2 + 1); // the header's foot, each row's top and foot, the closing line
}

TEST_F(SurveyRptModuleTest, EraYearsForTheEraDateFormatsAndNothingWithoutASelection)
{
    AddWater(QStringLiteral("W-1"), {Date(2020, 4, 1)});
    OpenGenba.DateFormat = 3;
    Prepare({0}, 2020, 1);
    Build();
    const QStringList texts = TextsOn(1);
    // With the era format no text may carry the western year.
    EXPECT_EQ(texts.filter(QStringLiteral("年")).filter(QStringLiteral("2020")).size(), 0);
    // January to December lies within one year, so the year stands once and not again over a later
    // column.
    EXPECT_EQ(texts.count(TypeModule::FormatDateSpacedOrBlank(Date(2020, 1, 1), NoDate, 34)), 1);

    // Nothing is ticked now, and the page stays empty, without even the header.
    Prepare({});
    Build();
    EXPECT_TRUE(doc.Elements(1).empty());
}

TEST_F(SurveyRptModuleTest, ThePdfReadsBackWithTheKindsNamesAndCounts)
{
    AddWater(QStringLiteral("W-1"), {Date(2020, 4, 1), Date(2020, 4, 8), Date(2020, 5, 1)});
    AddTilt(QStringLiteral("地盤傾斜計A"), {Date(2020, 12, 1)});
    AddWeather(KindRain, QStringLiteral("雨量計1"), {Date(2021, 1, 1), Date(2021, 1, 2)});
    Prepare({0, 4, 7});
    Build();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("観測情報年報.pdf"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, path).Ok());
    const auto pdf = IndependentReaders::ReadPdf(path);
    ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
    // The counts come from W-1: two readings in April and three in the whole period. Three kind
    // rows and three instruments fit on one page.
    for (const char16_t* text : {u"現場名", u"赤倉地区", u"1/1", u"年月", u"計器名", u"合計", u"孔内水位", u"W-1",
                                 u"地盤傾斜計A", u"降水量", u"雨量計1", u"2020年", u"2021年", u"4月", u"3月",
                                 u"2 回", u"3 回"})
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    ASSERT_EQ(pdf.pageSizes.size(), 1);
    EXPECT_NEAR(pdf.pageSizes[0].width(), 841.9, 0.5); // A4 landscape
    EXPECT_TRUE(
        IndependentReaders::RenderPdfPage(path, 1, QDir::currentPath() + QStringLiteral("/SurveyReport.png"), 90));
}

} // namespace
