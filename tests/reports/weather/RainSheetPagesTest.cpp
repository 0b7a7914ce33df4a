// The printed effective-rainfall sheet: pages of table rows, the lead-in
// rows without effective rainfall, the head block and the formula block.

#include "WeatherSheetFixture.h"

#include "PageTexts.h"

#include "reports/weather/RainCalcSheet.h"
#include "reports/weather/WeatherReports.h"

#include <memory>

namespace {

// These tests print the effective-rainfall sheet into a PrintDocument without any dialog and look
// for texts on its pages. Print writes the global settings and the gauge's name, then asks the
// print engine for the sheet by its title, so the builders must be registered first. The gauge has
// to be set up before Print is called. Each call replaces doc, and the checks that follow read the
// latest sheet.
class RainSheetPagesTest : public WeatherSheetFixture {
protected:
    void SetUp() override
    {
        WeatherSheetFixture::SetUp();
        WeatherReports::RegisterPageBuilders();
        // The base set-up resets the two weather print settings but not this one, which is global
        // as well. Without the reset, values such as the factor would carry over from an earlier
        // test.
        RainRptModule::EffectiveRainSetting = EffectiveRainSettings{};
    }
    // The sheet of the gauge R-1 for the settings.
    void Print(double start, double end, int32_t days, int16_t type = 0)
    {
        EffectiveRainSettings& s = RainRptModule::EffectiveRainSetting;
        s.StartDate = start;
        s.EndDate = end;
        s.AccumulatedDays = days;
        s.CalcType = type;
        PrintModule::PrintItemName = QStringLiteral("R-1");
        // A fresh document for each call, so the page count covers this sheet alone.
        doc = std::make_unique<PrintDocument>();
        PrintModule::PrintSheetByTitle(*doc, RainRptModule::SheetTitle, QStringLiteral("R-1"), nullptr);
    }
    std::unique_ptr<PrintDocument> doc = std::make_unique<PrintDocument>();
};

TEST_F(RainSheetPagesTest, PagesHoldTheTableRows)
{
    Gauge(7, Daily(100, 2.0, WeatherDay(2024, 1, 1)));
    const double d1 = WeatherDay(2024, 1, 1);
    // The first page holds 35 rows and each later one 50: 35 + 50 = 85 rows still fit on two
    // pages, and row 86 opens the third.
    for (const auto& [rows, pages] : {std::pair{35, 1}, {36, 2}, {85, 2}, {86, 3}}) {
        // Both ends of the period are printed, hence the - 1. With 0 accumulated days there is no
        // lead-in, and the number of days is the number of rows.
        Print(d1, d1 + rows - 1, 0);
        EXPECT_EQ(doc->PageCount(), pages) << rows << " rows";
        EXPECT_EQ(RainRptModule::SheetPages(rows), pages);
    }
    // The document is still that of the last pass, 86 rows on three pages.
    EXPECT_TRUE(TextsOn(*doc, 1).contains(QStringLiteral("1/3")));
    EXPECT_TRUE(TextsOn(*doc, 2).contains(QStringLiteral("2/3")));
}

TEST_F(RainSheetPagesTest, DailyLeadInRowsHaveNoEffectiveRainfall)
{
    Gauge(7, Daily(60, 1.0, WeatherDay(2024, 1, 1)));
    // 31 January is 30 days after the first reading, so the lead-in begins exactly at that
    // reading. With the three days of the period, 33 rows stay on one page.
    const double start = WeatherDay(2024, 1, 31);
    Print(start, start + 2, 30);
    const QStringList page = TextsOn(*doc, 1);
    // 30 lead-in rows with their rain, then the start date with its effective rainfall.
    EXPECT_EQ(RowOf(*doc, 1, QStringLiteral("2024/ 1/ 1")), QStringList({"   1.0"}));
    // A row of the period has two cells after its date, the rain and the effective rainfall, where
    // a lead-in row has one.
    const QStringList first = RowOf(*doc, 1, QStringLiteral("2024/ 1/31"));
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0], QStringLiteral("   1.0"));
    EXPECT_TRUE(page.contains(QStringLiteral("0.900")));
    EXPECT_TRUE(page.contains(QStringLiteral("30")));
    EXPECT_TRUE(page.contains(QStringLiteral("累積日数 ｎ")));
    EXPECT_TRUE(page.contains(QStringLiteral("観測年月日")));
    EXPECT_TRUE(page.contains(QStringLiteral("実効雨量の式")));
    EXPECT_TRUE(page.contains(QStringLiteral("＋ｒ"))) << "type 0 adds the day's rain";
    EXPECT_TRUE(page.contains(QStringLiteral("2024/ 1/31～2024/ 2/ 2")));

    Print(start, start + 2, 30, 1);
    EXPECT_FALSE(TextsOn(*doc, 1).contains(QStringLiteral("＋ｒ"))) << "type 1 leaves the term out";
}

TEST_F(RainSheetPagesTest, HourlySheetAndWideValues)
{
    std::vector<std::pair<double, double>> hourly;
    const double t0 = WeatherDay(2024, 6, 1);
    for (int h = 0; h < 5; ++h)
        hourly.emplace_back(t0 + h / 24.0, h == 2 ? 123456789.0 : 1.0);
    Gauge(7, hourly, 1);
    // The period runs from 01:00 to 03:00, so the reading at 00:00 serves as lead-in. The 30 days
    // passed here must not show up on an hourly sheet.
    Print(t0 + 1 / 24.0, t0 + 3 / 24.0, 30, 2);
    const QStringList page = TextsOn(*doc, 1);
    EXPECT_TRUE(page.contains(QStringLiteral("観測日時")));
    EXPECT_FALSE(page.contains(QStringLiteral("累積日数 ｎ")));
    EXPECT_FALSE(page.contains(QStringLiteral("30")));
    EXPECT_TRUE(page.contains(QStringLiteral("2024/ 6/ 1 00:00"))) << "the lead-in hour";
    // The rain at 02:00, 123456789.0, needs 11 characters and the column has 10, so the
    // placeholder fills the column instead of a cut number.
    EXPECT_TRUE(page.contains(QStringLiteral("########.#")));
    EXPECT_TRUE(page.contains(QStringLiteral("(T)＝Ｄ")));
}

TEST_F(RainSheetPagesTest, NoPeriodPrintsTheHeadBlockAlone)
{
    Gauge(7, Daily(3));
    // Without dates there are no table rows, yet the document still gets one page. The title
    // appears on it and the table's heading does not.
    Print(NoDate, NoDate, 30);
    ASSERT_EQ(doc->PageCount(), 1);
    EXPECT_TRUE(TextsOn(*doc, 1).contains(QStringLiteral("実効雨量計算書")));
    EXPECT_FALSE(TextsOn(*doc, 1).contains(QStringLiteral("観測年月日")));
}

} // namespace
