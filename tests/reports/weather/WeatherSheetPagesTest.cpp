// The printed pages and the workbook of the weather calculation sheet, built
// as its dialog builds them: through the print engine by title and through
// the workbook writer.

#include "WeatherSheetFixture.h"

#include "PageTexts.h"

#include "reports/timeseries/TsSheetFrame.h"
#include "reports/weather/WeatherReports.h"

#include <memory>

namespace {

// The weather sheet is produced twice over here, as printed pages and as workbook sheets, and both
// are checked for the same division into lines. Gauge fills the settings, prepares the global
// table and ticks the dated readings, and Prepare can tick fewer of them afterwards. Print or
// BuildCalcSheetExcel then turns that table into output. Rain gets a total line after each month
// and temperature gets none, which is why page counts differ for equal numbers of readings.
class WeatherSheetPagesTest : public WeatherSheetFixture {
protected:
    void SetUp() override
    {
        WeatherSheetFixture::SetUp();
        WeatherReports::RegisterPageBuilders();
    }

    void Print()
    {
        owned = std::make_unique<PrintDocument>();
        // The gauge is the one whose name Gauge left in PrintItemName.
        PrintModule::PrintSheetByTitle(doc(), WeatherRptModule::SheetTitle, PrintModule::PrintItemName, nullptr);
    }
    // Every text of every page, page by page.
    QList<QStringList> Pages() const
    {
        QList<QStringList> pages;
        for (int p = 1; p <= doc().PageCount(); ++p)
            pages << TextsOn(doc(), p);
        return pages;
    }
    // Counts whole texts that equal the given one, over the whole document; a text that merely
    // contains it does not count.
    int CountOf(const QString& text) const
    {
        int n = 0;
        for (const QStringList& page : Pages())
            n += int(page.count(text));
        return n;
    }

    // The reference is good until the next Print, which replaces the document.
    PrintDocument& doc() const { return *owned; }
    std::unique_ptr<PrintDocument> owned = std::make_unique<PrintDocument>();
};

TEST_F(WeatherSheetPagesTest, PageCountsOfTemperatureAndOfRainWithTotals)
{
    // The first page has 40 lines and each later one 50, so 40 and 90 rows just fit and one more
    // row opens a page.
    for (const auto& [rows, pages] : {std::pair{40, 1}, {41, 2}, {90, 2}, {91, 3}}) {
        // The gauge of the previous pass has the same name, so it is removed before the next is
        // added.
        ClearWeatherGauges();
        Gauge(10, Daily(rows, 12.0));
        Print();
        EXPECT_EQ(doc().PageCount(), pages) << rows << " temperature rows";
    }
    // Rain with a reading a month: each row has its total line.
    std::vector<std::pair<double, double>> monthly;
    // m runs over five years: m = 13 gives year 2020 + 1 and month 1 + 1, that is 5 February 2021.
    for (int m = 0; m < 60; ++m)
        monthly.emplace_back(WeatherDay(2020 + m / 12, 1 + m % 12, 5), 1.0);
    ClearWeatherGauges();
    Gauge(7, monthly);
    Print();
    ASSERT_EQ(doc().PageCount(), 3);
    // Counts dates on the 5th of a month. A date is padded to 10 characters, as in "2020/ 1/ 5",
    // and the length keeps longer texts with the same ending out.
    const auto readingsOn = [&](int page) {
        int n = 0;
        for (const QString& t : TextsOn(doc(), page))
            n += t.size() == 10 && t.endsWith(QStringLiteral("/ 5")) ? 1 : 0;
        return n;
    };
    // A reading and its total take two lines, so 40 lines hold 20 readings and 50 lines hold 25.
    // The last 15 of the 60 are left for page 3.
    EXPECT_EQ(readingsOn(1), 20 + 1) << "and the header's date of the maximum";
    EXPECT_EQ(readingsOn(2), 25);
    EXPECT_EQ(readingsOn(3), 15);
    EXPECT_TRUE(TextsOn(doc(), 1).contains(QStringLiteral(" 3月  合計")));
}

// Forty readings of one month: the last takes line 40 and its total opens
// page 2; no reading is printed twice and none is lost.
TEST_F(WeatherSheetPagesTest, AGroupEndingOnAPagesLastLineCarriesItsTotalOver)
{
    std::vector<std::pair<double, double>> readings;
    // The first 40 readings are half a day apart and end on 20 January. The other five are 80 to
    // 84 days after 1 January, 21 to 25 March, so they form the one other group.
    for (int i = 0; i < 45; ++i)
        readings.emplace_back(WeatherDay(2024, 1, 1) + (i < 40 ? i * 0.5 : 40 + i), 1.0);
    Gauge(7, readings, 1);
    Print();
    ASSERT_EQ(doc().PageCount(), 2);
    // The first reading is also the period's maximum, whose date the header shows.
    for (size_t i = 0; i < readings.size(); ++i) {
        const QString text = TsSheetFrame::DateText(readings[i].first, true, 70);
        EXPECT_EQ(CountOf(text), i == 0 ? 2 : 1) << text.toStdString();
    }
    const QStringList second = TextsOn(doc(), 2);
    const qsizetype total = second.indexOf(QStringLiteral(" 1月  合計"));
    // indexOf gives -1 for a missing text, and total + 1 would then read the first text of the
    // page.
    ASSERT_GE(total, 0);
    EXPECT_EQ(second.value(total + 1), QStringLiteral("   40.0"));
    EXPECT_EQ(CountOf(QStringLiteral(" 3月  合計")), 1);
    EXPECT_TRUE(TextsOn(doc(), 1).contains(QStringLiteral("(mm/時)")));
    EXPECT_TRUE(TextsOn(doc(), 1).contains(QStringLiteral("観測日時")));
}

// 39 readings of one month whose total is line 40, then only unticked ones:
// a second page with an empty table, "1/2" and "2/2".
TEST_F(WeatherSheetPagesTest, UntickedRowsAfterAFullPageBeginAnEmptyPage)
{
    Gauge(7, Daily(45, 1.0, WeatherDay(2024, 1, 1)));
    Prepare(7, 39);
    Print();
    ASSERT_EQ(doc().PageCount(), 2);
    EXPECT_TRUE(TextsOn(doc(), 1).contains(QStringLiteral("1/2")));
    EXPECT_TRUE(TextsOn(doc(), 2).contains(QStringLiteral("2/2")));
    EXPECT_FALSE(TextsOn(doc(), 2).contains(QStringLiteral(" 1月  合計")));

    ClearWeatherGauges();
    Gauge(10, Daily(45, 1.0, WeatherDay(2024, 1, 1)));
    // Gauge has ticked the whole list, and this leaves the first 40 ticked. They fill page 1
    // exactly, and the five unticked rows open no second page.
    Prepare(10, 40);
    Print();
    EXPECT_EQ(doc().PageCount(), 1) << "temperature has no total lines";
}

TEST_F(WeatherSheetPagesTest, HeaderAndWideRunningTotals)
{
    // The running totals are 60000.0, 110000.0 and 110002.0. The row's field is 7 characters wide,
    // which the first just fits and the other two exceed by one.
    Gauge(7, {{WeatherDay(2024, 3, 1), 60000.0}, {WeatherDay(2024, 3, 2), 50000.0}, {WeatherDay(2024, 3, 3), 2.0}});
    WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    s.KansokuName = QStringLiteral("山頂");
    s.CoordType = 1;
    // The expected texts pad degrees to three places and minutes to two, and give seconds four
    // decimals: 35, 10, 12.5 becomes " 35度10分12.5000秒".
    s.LatDeg = 35, s.LatMin = 10, s.LatSec = 12.5;
    s.LonDeg = 139, s.LonMin = 5, s.LonSec = 30;
    Print();
    const QStringList page = TextsOn(doc(), 1);
    EXPECT_TRUE(page.contains(QStringLiteral("降水量計算書")));
    EXPECT_TRUE(page.contains(QStringLiteral("#####.#"))) << "110000.0 is too wide for a row line";
    EXPECT_TRUE(page.contains(QStringLiteral("110002.0"))) << "the total line shows it in full";
    EXPECT_TRUE(page.contains(QStringLiteral(" 35度10分12.5000秒")));
    EXPECT_TRUE(page.contains(QStringLiteral("139度 5分30.0000秒")));
    EXPECT_TRUE(page.contains(QStringLiteral("60000.0 (mm/日)")));
    EXPECT_TRUE(page.contains(QStringLiteral("2024/ 3/ 1～2024/ 3/ 3")));
    EXPECT_TRUE(page.contains(QStringLiteral("1/1")));
}

TEST_F(WeatherSheetPagesTest, WorkbookListsTheLinesOfThePrintedPages)
{
    Gauge(7, Daily(10, 1.5));
    WeatherRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 1u);
    EXPECT_EQ(xls.files.value(0).endsWith(QStringLiteral("Wet001.xlsx")), true);
    const XlsLog::Page& p1 = xls.sheets[0];
    EXPECT_EQ(p1.templateSheet, QStringLiteral("1stPage"));
    const QStringList dates = p1.columns.at(QStringLiteral("strKansokuBi"));
    // The column has an entry for each of the page's 40 lines, used or not: ten readings, the
    // total at index 10, and 29 blanks.
    ASSERT_EQ(dates.size(), 40);
    EXPECT_EQ(dates[0], QStringLiteral("2024/ 3/ 1"));
    EXPECT_EQ(dates[10], QStringLiteral(" 3月  合計"));
    // The total line carries the sum of the month, 10 * 1.5.
    EXPECT_EQ(p1.columns.at(QStringLiteral("strRuiseki"))[10], QStringLiteral("   15.0"));
    EXPECT_EQ(std::count(dates.begin() + 11, dates.end(), QString()), 29);
    EXPECT_EQ(p1.texts.at(QStringLiteral("strTitle")), QStringLiteral("降水量計算書"));
    EXPECT_EQ(p1.texts.at(QStringLiteral("strMaxTitle")), QStringLiteral("最大降水量"));
    EXPECT_EQ(p1.texts.at(QStringLiteral("strAve")), QStringLiteral("   1.5 (mm/日)"));
    EXPECT_EQ(p1.texts.at(QStringLiteral("strDayTitle")), QStringLiteral("観測年月日"));
    EXPECT_TRUE(xls.shown);
    EXPECT_EQ(xls.flashed, 1);
    EXPECT_EQ(WeatherRptModule::SheetTable().RowCount, 0) << "the table is emptied at the end";

    // A template that cannot be opened: told once, nothing shown.
    xls = XlsLog{};
    // failAt names the writer call that is to fail. It is set after the log is replaced, which
    // would clear it, and the next writer works on this same log.
    xls.failAt = QStringLiteral("AddXlsFile");
    // The first build emptied the table, so it has to be prepared again before the second.
    Prepare(7);
    WeatherRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。")));
    EXPECT_FALSE(xls.shown);
    // The writer is quit even though nothing could be shown.
    EXPECT_TRUE(xls.quit);
}

// A group that fills page 1 to its last line: the workbook takes the same
// pages as paper, each reading once.
TEST_F(WeatherSheetPagesTest, WorkbookPagesFollowThePrintedWalk)
{
    std::vector<std::pair<double, double>> readings;
    for (int i = 0; i < 40; ++i)
        readings.emplace_back(WeatherDay(2024, 1, 1) + i * 0.5, 1.0);
    Gauge(7, readings, 1);
    WeatherRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 2u);
    EXPECT_EQ(xls.sheets[1].templateSheet, QStringLiteral("OtherPage"));
    // value(39) is the last line of the page and gives an empty text if the column is shorter, so
    // a missing line fails the comparison.
    EXPECT_EQ(xls.sheets[0].columns.at(QStringLiteral("strKansokuBi")).value(39),
              TsSheetFrame::DateText(readings.back().first, true, 70));
    EXPECT_EQ(xls.sheets[1].columns.at(QStringLiteral("strKansokuBi")).value(0), QStringLiteral(" 1月  合計"));
    EXPECT_EQ(xls.sheets[1].columns.at(QStringLiteral("strKansokuBi")).value(1), QString());
}

} // namespace
