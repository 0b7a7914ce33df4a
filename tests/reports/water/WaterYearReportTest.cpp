// The annual and monthly reports of one water-level gauge: the values chosen
// by the basis, the row summaries, the texts, the pages and the dialog; and
// the gauge's workbooks as a spreadsheet program prints them.

#include "FittingNamesWorkbooks.h"
#include "IndependentReaders.h"
#include "SavedWorkbook.h"
#include "TemplateMarks.h"
#include "WaterReportFixture.h"

#include "PageTexts.h"
#include "SpreadsheetPrint.h"
#include "WindowDriving.h"

#include "common/OleDate.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "common/forms/DoubleInput.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "reports/water/WaterPrSelectForm.h"
#include "reports/water/WaterYearPrForm.h"
#include "reports/water/WaterLRptModule.h"
#include "reports/water/WaterYearRptModule.h"

#include <QComboBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

namespace Y = WaterYearRptModule;

double At(int year, int month, int day, int hour = 0, int minute = 0)
{
    return *OleDate::FromParts(year, month, day, hour, minute);
}

class WaterYearReportTest : public WaterReportFixture {
protected:
    // Gauge "B-1" of the readings (date, stored value), named for the report.
    void Readings(const std::vector<std::pair<double, double>>& readings, int16_t interval = 2)
    {
        ClearWater();
        const int32_t i = WaterModule::NewWaterGauge(QStringLiteral("B-1"));
        WaterGaugeRecord& g = Gauge(i);
        g.InputInterval = interval;
        for (const auto& [date, value] : readings)
            g.Points.push_back({date, value, {}});
        g.PointCount = int32_t(g.Points.size());
        PrintModule::PrintItemName = QStringLiteral("B-1");
    }
    // The year table of the report year from (year, month), filled.
    static void Year(int year, int month, int16_t basis, int16_t kind = 1)
    {
        Y::SetReportKind(kind);
        Y::SetReportBasis(basis);
        Y::ClearYearTable();
        Y::YearReportData().StartMonth = int16_t(month);
        Y::YearReportData().StartDate = Y::MonthStart(year, month);
        Y::FillYearTable();
    }
    // The report years from (year, month), the last of them from `lastYear`, at two decimals.
    static Y::WaterReportData& Years(int16_t year, int16_t month, int16_t lastYear)
    {
        Y::WaterReportData& data = Y::YearReportData();
        data.StartYear = year;
        data.StartMonth = month;
        data.EndYear = lastYear;
        data.Decimals = 2;
        return data;
    }
    // The report months from (year, month) to (lastYear, lastMonth), at two decimals.
    static Y::WaterReportData& Months(int16_t year, int16_t month, int16_t lastYear, int16_t lastMonth)
    {
        Y::WaterReportData& data = Y::MonthReportData();
        data.StartYear = year;
        data.StartMonth = month;
        data.EndYear = lastYear;
        data.EndMonth = lastMonth;
        data.Decimals = 2;
        return data;
    }
    static void Month(int year, int month, int16_t basis)
    {
        Y::SetReportKind(2);
        Y::SetReportBasis(basis);
        Y::ClearMonthTable();
        Y::MonthReportData().StartDate = Y::MonthStart(year, month);
        Y::FillMonthTable();
    }
    static const Y::WaterReportCell& YearCell(int row, int day) { return Y::YearReportData().Rows[size_t(row)].Cells[size_t(day - 1)]; }
    static const Y::WaterReportCell& MonthCell(int day, int hour) { return Y::MonthReportData().Rows[size_t(day - 1)].Cells[size_t(hour)]; }
    PrintDocument doc;
};

TEST_F(WaterYearReportTest, TheBasisChoosesEachDaysAndHoursValue)
{
    Readings({{At(2021, 6, 15, 9, 50), 1.20}, {At(2021, 6, 15, 10, 10), 0.85}, {At(2021, 6, 16, 8), 0.85}});
    Year(2021, 6, WaterReports::BasisHighest);
    EXPECT_DOUBLE_EQ(YearCell(0, 15).Value, 0.85);
    EXPECT_DOUBLE_EQ(Y::YearReportData().Rows[0].HighDate, At(2021, 6, 16, 8)) << "equal days: the later one";
    Year(2021, 6, WaterReports::BasisLowest);
    EXPECT_DOUBLE_EQ(YearCell(0, 15).Value, 1.20);
    // 10:00 specified: 9:50 and 10:10 are as near; the later reading wins.
    Y::SetSpecifiedTime(10, 0);
    Year(2021, 6, WaterReports::BasisSpecifiedTime);
    EXPECT_DOUBLE_EQ(YearCell(0, 15).Date, At(2021, 6, 15, 10, 10));

    Readings({{At(2021, 6, 1, 14, 20), 1.0}, {At(2021, 6, 1, 14, 40), 2.0}, {At(2021, 6, 1, 15, 0), 3.0}});
    Y::SetSpecifiedTime(3, 30);
    Month(2021, 6, WaterReports::BasisSpecifiedTime);
    EXPECT_DOUBLE_EQ(MonthCell(1, 14).Value, 2.0) << "minute 30: 14:40 over 14:20";
    Y::SetSpecifiedTime(3, 0);
    Month(2021, 6, WaterReports::BasisSpecifiedTime);
    EXPECT_DOUBLE_EQ(MonthCell(1, 14).Value, 1.0);
    EXPECT_DOUBLE_EQ(MonthCell(1, 15).Value, 3.0);
    Month(2021, 6, WaterReports::BasisAverage);
    EXPECT_DOUBLE_EQ(MonthCell(1, 14).Value, 1.5);
    EXPECT_EQ(MonthCell(1, 14).Count, 2);

    // The annual average is the mean of the hourly means.
    Readings({{At(2021, 6, 1, 10), 1.0}, {At(2021, 6, 1, 10, 30), 2.0}, {At(2021, 6, 1, 11), 4.0}});
    for (const int16_t method : {WaterReports::AverageTimeWeighted, WaterReports::AveragePlain}) {
        WaterReports::AverageMethod = method;
        Year(2021, 6, WaterReports::BasisAverage);
        EXPECT_DOUBLE_EQ(YearCell(0, 1).Value, (1.5 + 4.0) / 2) << method;
        EXPECT_DOUBLE_EQ(YearCell(0, 1).Date, At(2021, 6, 1, 10)) << "the day's first reading";
    }
}

TEST_F(WaterYearReportTest, RowsOfAReportYearAndTheirAverages)
{
    Readings({{At(2020, 10, 1), 1.0}, {At(2020, 10, 4), 2.0}, {At(2021, 1, 5), 3.0}, {At(2021, 9, 30), 4.0},
              {At(2021, 10, 1), 5.0}, {At(2021, 2, 1), 1.0}, {At(2021, 2, 2), 1.0}, {At(2021, 2, 4), 4.0}},
             0);
    WaterReports::AverageMethod = WaterReports::AverageTimeWeighted;
    Year(2020, 10, WaterReports::BasisHighest);
    const auto& rows = Y::YearReportData().Rows;
    EXPECT_DOUBLE_EQ(rows[0].Total, 6.0);
    EXPECT_EQ(rows[0].Count, 4);
    EXPECT_DOUBLE_EQ(rows[3].Cells[4].Value, 3.0) << "row 3 is January of the next year";
    EXPECT_DOUBLE_EQ(rows[11].Cells[29].Value, 4.0);
    EXPECT_DOUBLE_EQ(rows[4].Average(), 2.125);
    for (int d = 28; d < 31; ++d)
        EXPECT_EQ(rows[4].Cells[size_t(d)].Value, MissingValue) << "February has no day " << d + 1;
    WaterReports::AverageMethod = WaterReports::AveragePlain;
    Year(2020, 10, WaterReports::BasisHighest);
    EXPECT_DOUBLE_EQ(Y::YearReportData().Rows[0].Average(), 1.5);
    EXPECT_DOUBLE_EQ(Y::YearReportData().Rows[4].Average(), 2.0);
}

TEST_F(WaterYearReportTest, Texts)
{
    EXPECT_EQ(Y::LevelText(-1.5, 2), QStringLiteral("-   1.50"));
    EXPECT_EQ(Y::LevelText(1.5, 2), QStringLiteral("   1.50"));
    EXPECT_EQ(Y::LevelText(12.3456, 3), QStringLiteral("  12.346"));
    EXPECT_EQ(Y::LevelText(123.4, 2), QStringLiteral(" 123.40"));
    EXPECT_EQ(Y::LevelText(MissingValue, 2), QString());
    EXPECT_EQ(Y::PadTwoDigits(QStringLiteral("05")), QStringLiteral(" 5"));
    EXPECT_EQ(Y::PadTwoDigits(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(Y::FormatMonthDayLabel(At(2021, 6, 5)), QStringLiteral("( 6月 5日)"));
    EXPECT_EQ(Y::FormatTimeLabel(At(2021, 6, 5, 5, 7)), QStringLiteral(" ( 5:07)"));
    EXPECT_EQ(Y::FormatTimeLabel(At(2021, 6, 5, 13, 45)), QStringLiteral(" (13:45)"));
    Y::SetReportBasis(3);
    EXPECT_EQ(Y::GetBasisName(), QStringLiteral("指定時刻"));
    // January is named by its own era: from May 2018 it is still 平成31年.
    CurrentDateFormat = 3;
    const double may2018 = Y::MonthStart(2018, 5);
    EXPECT_EQ(Y::YearMonthCaption(may2018, 0, 5), QStringLiteral("平成30年 5月"));
    EXPECT_EQ(Y::YearMonthCaption(may2018, 8, 5), QStringLiteral("平成31年 1月"));
    EXPECT_EQ(Y::YearMonthCaption(may2018, 9, 5), QStringLiteral("2月"));
    CurrentDateFormat = 1;
    EXPECT_EQ(Y::YearMonthCaption(Y::MonthStart(2020, 4), 9, 4), QStringLiteral("2021年 1月"));
}

TEST_F(WaterYearReportTest, OnePagePerReportYearAndPerMonth)
{
    Readings({{At(2020, 4, 1, 10), 1.5}, {At(2021, 3, 31, 10), 2.5}, {At(2022, 5, 1), -1.5}});
    Gauge(0).Header.Position.Elevation = 100.0;
    PrintModule::SetWaterPrintHeader(QStringLiteral("B-1"));
    auto& year = Years(2020, 4, 2022);
    Y::SetReportBasis(1);
    Y::SetReportKind(1);
    PrintModule::PrintSheetByTitle(doc, QStringLiteral("孔内年報"), QStringLiteral("B-1"), nullptr);
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(PrintModule::PageOrientations.at(2), 1) << "landscape";
    const QStringList page1 = TextsOn(doc, 1);
    EXPECT_TRUE(page1.contains(QStringLiteral("2020年 4月 1日～2021年 3月31日")));
    EXPECT_TRUE(page1.contains(QStringLiteral("2020年 4月")));
    EXPECT_TRUE(page1.contains(QStringLiteral("2021年 1月")));
    EXPECT_TRUE(page1.contains(QStringLiteral("   1.50")));
    EXPECT_TRUE(page1.contains(QStringLiteral("孔内水位 (年報)")));
    EXPECT_TRUE(page1.contains(QStringLiteral("最高水位")));
    EXPECT_TRUE(TextsOn(doc, 3).contains(QStringLiteral("-   1.50")));
    EXPECT_TRUE(year.Rows.empty()) << "the table is erased after the report";
    const QString pdf = QDir::currentPath() + QStringLiteral("/WaterYearReport.pdf");
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, pdf, 1, 1).Ok());
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + QStringLiteral("/WaterYearPage1.png"), 70));

    PrintDocument months;
    auto& month = Months(2021, 2, 2021, 4);
    Y::SetReportKind(2);
    PrintModule::PrintSheetByTitle(months, QStringLiteral("孔内月報"), QStringLiteral("B-1"), nullptr);
    ASSERT_EQ(months.PageCount(), 3);
    EXPECT_EQ(months.PaperSize(), PrintDocument::PaperA3);
    const QStringList march = TextsOn(months, 2);
    EXPECT_TRUE(march.contains(QStringLiteral("2021年 3月 1日～2021年 3月31日")));
    EXPECT_TRUE(march.contains(QStringLiteral("   2.50")));
    EXPECT_TRUE(march.contains(QStringLiteral(" (10:00)")));
    EXPECT_TRUE(march.contains(QStringLiteral("23時")));
    // A last month before the first draws nothing.
    PrintDocument none;
    month.EndYear = 2020;
    PrintModule::PrintSheetByTitle(none, QStringLiteral("孔内月報"), QStringLiteral("B-1"), nullptr);
    EXPECT_TRUE(TextsOn(none, 1).isEmpty());
}

TEST_F(WaterYearReportTest, TheDialogPresetsThePeriodFromTheFirstReadingAndPrints)
{
    Readings({{NoDate, 1.0}, {At(2021, 6, 15), 1.5}, {At(2021, 7, 1), 2.0}}, 1);
    bool reached = false;
    OnModalOnceShown<WaterPrSelectForm>([&](WaterPrSelectForm& chooser) {
        chooser.PrintTypeRadio[2]->click();
        QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
        OnModalOnceShown<WaterYearPrForm>([&](WaterYearPrForm& form) {
            reached = true;
            EXPECT_EQ(form.windowTitle(), QStringLiteral("孔内水位月報の印刷"));
            EXPECT_EQ(form.LabelRptType->text(), QStringLiteral("ヶ月間"));
            EXPECT_EQ(form.SelectYearCombo->currentText(), QStringLiteral("2021年"));
            EXPECT_EQ(form.SelectMonthCombo->currentText(), QStringLiteral("6月"));
            EXPECT_EQ(form.Text2->text(), QStringLiteral("B-1"));
            SaveShot(form, QStringLiteral("WaterYearPrForm"));
            form.spanInput->SetValue(2);
            form.Option2[2]->click();
            OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
                EXPECT_EQ(preview.vsPrint->Document().PageCount(), 2) << "June and July";
                preview.reject();
            });
            QTest::mouseClick(form.Command3, Qt::LeftButton);
            EXPECT_EQ(Y::MonthReportData().EndMonth, 7);
            EXPECT_EQ(Y::MonthReportData().Decimals, 4);
            QTest::mouseClick(form.Command4, Qt::LeftButton);
        });
    });
    WaterReports::ShowPrint(nullptr, QStringLiteral("B-1"), 0);
    EXPECT_TRUE(reached);
}

} // namespace

namespace {

class WaterYearWorkbookTest : public WaterYearReportTest {};

TEST_F(WaterYearWorkbookTest, OnePageAReportYearAndAMonth)
{
    Readings({{At(2020, 4, 1, 10), 1.5}, {At(2021, 2, 10), 2.0}, {At(2022, 5, 1), -1.5}});
    Years(2020, 4, 2022);
    Y::SetReportKind(1);
    Y::SetReportBasis(1);
    Y::BuildYearReportExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 3u);
    EXPECT_TRUE(xls.files.value(0).endsWith(QStringLiteral("Wat002.xlsx")));
    EXPECT_EQ(xls.flashed, 3);
    EXPECT_TRUE(xls.shown);
    const auto& p1 = xls.sheets[0];
    EXPECT_EQ(p1.texts.at(QStringLiteral("strMonth1")), QStringLiteral("2020年 4月"));
    EXPECT_EQ(p1.texts.at(QStringLiteral("strMonth10")), QStringLiteral("2021年 1月"));
    EXPECT_EQ(p1.texts.at(QStringLiteral("strMonth11")), QStringLiteral("2月"));
    const QStringList february = p1.columns.at(QStringLiteral("strDay11"));
    ASSERT_EQ(february.size(), 31);
    EXPECT_EQ(february[9], QStringLiteral("   2.00"));
    EXPECT_EQ(february.mid(28), QStringList({QString(), QString(), QString()}));
    EXPECT_EQ(p1.texts.at(QStringLiteral("strMaxDay11")), QStringLiteral("( 2月10日)"));
    EXPECT_EQ(p1.texts.at(QStringLiteral("strMaxDay12")), QStringLiteral(" ")) << "a month without values";
    EXPECT_EQ(p1.texts.at(QStringLiteral("DataType")), QStringLiteral("最高水位"));
    EXPECT_EQ(xls.sheets[2].columns.at(QStringLiteral("strDay2")).value(0), QStringLiteral("-   1.50"));
    EXPECT_TRUE(Y::YearReportData().Rows.empty());

    xls = {};
    Months(2021, 1, 2021, 2);
    Y::SetReportKind(2);
    Y::BuildMonthReportExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 2u);
    EXPECT_TRUE(xls.files.value(0).endsWith(QStringLiteral("Wat003.xlsx")));
    const auto& feb = xls.sheets[1];
    EXPECT_EQ(feb.texts.at(QStringLiteral("strTime0")), QStringLiteral("0時"));
    EXPECT_EQ(feb.texts.at(QStringLiteral("strTime26")), QStringLiteral("平均"));
    EXPECT_EQ(feb.columns.at(QStringLiteral("strDay0")).value(9), QStringLiteral("   2.00"));
    EXPECT_EQ(feb.columns.at(QStringLiteral("strDate24")).value(9), QStringLiteral(" ( 0:00)"));
    EXPECT_EQ(xls.rowSteps.at(QStringLiteral("strDay0")), 2) << "a value row and a time row a day";
}

TEST_F(WaterYearWorkbookTest, AFailureIsReportedOnceAndNothingIsShown)
{
    Readings({{At(2020, 4, 1), 1.5}});
    auto& year = Y::YearReportData();
    year.StartYear = 2020;
    year.StartMonth = 4;
    year.EndYear = 2024;
    Y::SetReportKind(1);
    xls.failAt = QStringLiteral("SetCellText");
    Y::BuildYearReportExcel(nullptr);
    ASSERT_EQ(messages.size(), 1) << "one box, not one a year";
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。")));
    EXPECT_FALSE(xls.shown);
    EXPECT_EQ(xls.flashed, 0);
    EXPECT_TRUE(xls.quit);
}

TEST_F(WaterYearWorkbookTest, TheTemplatesMarkExactlyTheKeysFilled)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    Readings({{At(2020, 4, 1), 1.5}});
    for (const char* file : {"Wat002", "Wat003"}) {
        xls = {};
        if (QLatin1String(file) == QLatin1String("Wat002")) {
            auto& year = Y::YearReportData();
            year.StartYear = year.EndYear = 2020;
            year.StartMonth = 4;
            Y::BuildYearReportExcel(nullptr);
        } else {
            auto& month = Y::MonthReportData();
            month.StartYear = month.EndYear = 2020;
            month.StartMonth = month.EndMonth = 4;
            Y::BuildMonthReportExcel(nullptr);
        }
        ASSERT_EQ(xls.sheets.size(), 1u) << file;
        const auto marks = TemplateMarks::MarksOf(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/") +
                                                  QLatin1String(file) + QStringLiteral(".xlsx"));
        ASSERT_EQ(marks.size(), 1u) << file;
        const std::set<QString> filled = TemplateMarks::KeysOf(xls.sheets[0]);
        EXPECT_TRUE(marks.at(QStringLiteral("Page1")) == filled) << file << ": " << marks.at(QStringLiteral("Page1")).size()
                                                                   << " marked, " << filled.size() << " filled";
    }
}

} // namespace

namespace {

// Readings out of date order are all found; in order, each report year reads
// only its own.
TEST_F(WaterYearReportTest, EveryReadingCountsInAnyOrder)
{
    for (const bool ordered : {true, false}) {
        std::vector<std::pair<double, double>> readings = {{At(2020, 4, 1, 23, 59), 1.25}, {At(2020, 4, 2), 2.5},
                                                           {At(2020, 5, 31, 12), 3.75}};
        if (!ordered)
            std::swap(readings[0], readings[2]);
        Readings(readings);
        auto& month = Y::MonthReportData();
        month.StartYear = month.EndYear = 2020;
        month.StartMonth = 4;
        month.EndMonth = 5;
        month.Decimals = 2;
        Y::SetReportKind(2);
        Y::SetReportBasis(1);
        PrintDocument pages;
        PrintModule::PrintSheetByTitle(pages, QStringLiteral("孔内月報"), QStringLiteral("B-1"), nullptr);
        ASSERT_EQ(pages.PageCount(), 2);
        EXPECT_TRUE(TextsOn(pages, 1).contains(QStringLiteral("   1.25"))) << ordered;
        EXPECT_TRUE(TextsOn(pages, 1).contains(QStringLiteral("   2.50"))) << ordered;
        EXPECT_TRUE(TextsOn(pages, 2).contains(QStringLiteral("   3.75"))) << ordered;
    }
}

} // namespace

namespace {

// Each reading of a report year finds its month and day, whichever month the
// reading before it was in; the report year starts in April and runs into the
// next calendar year.
TEST_F(WaterYearReportTest, EachReadingFindsItsMonthWhateverCameBefore)
{
    Readings({{At(2021, 3, 31, 23, 59), 4.0},
              {At(2020, 4, 1), 1.0},
              {At(2021, 1, 15, 12), 3.0},
              {At(2020, 4, 30, 23, 59) + 59.6 / 86400, 2.0},
              {At(2020, 12, 31, 6), 5.0},
              {At(2020, 3, 31, 23), 9.0},
              {At(2021, 4, 1), 9.0}});
    Year(2020, 4, 1);
    EXPECT_EQ(YearCell(0, 1).Value, 1.0);
    EXPECT_EQ(YearCell(1, 1).Value, 2.0) << "rounded to the second, the first of May";
    EXPECT_EQ(YearCell(8, 31).Value, 5.0);
    EXPECT_EQ(YearCell(9, 15).Value, 3.0);
    EXPECT_EQ(YearCell(11, 31).Value, 4.0);
    int filled = 0;
    for (const auto& row : Y::YearReportData().Rows)
        for (const auto& cell : row.Cells)
            filled += cell.Count != -32768;
    EXPECT_EQ(filled, 5) << "nothing of the days either side of the report year";
}

} // namespace

namespace {

// The period a builder is handed is checked by the builder: a start left unset
// by the report choice, a start outside the year list or a span past 99 years
// or months reports nothing, whatever end an earlier report left.
TEST_F(WaterYearReportTest, ABuilderReportsOnlyAPeriodTheDialogCanSet)
{
    Readings({{At(2020, 4, 1), 1.5}});
    struct Case {
        const char* what;
        int16_t kind, startYear, startMonth, endYear, endMonth;
        int pages;
    };
    // The stale starts last: unchecked, they would build for minutes.
    const Case cases[] = {
        {"one year", 1, 2020, 4, 2020, 1, 1},
        {"99 years", 1, 2002, 1, 2100, 1, 99},
        {"100 years", 1, 2001, 1, 2100, 1, 0},
        {"before the year list", 1, 1899, 1, 1900, 1, 0},
        {"after it", 1, 2101, 1, 2101, 1, 0},
        {"no such month", 1, 2020, 13, 2020, 1, 0},
        {"an end year before the start", 1, 2020, 4, 2019, 1, 0},
        {"one month", 2, 2020, 4, 2020, 4, 1},
        {"99 months", 2, 2020, 1, 2028, 3, 99},
        {"100 months", 2, 2020, 1, 2028, 4, 0},
        {"an end month before the start", 2, 2020, 4, 2020, 3, 0},
        {"no such end month", 2, 2020, 4, 2020, 0, 0},
        {"the year the choice cleared", 1, -32768, 4, 2022, 1, 0},
        {"the month the choice cleared", 2, -32768, 1, 2022, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // As the dialog sets it before every output: a print leaves the last year in it.
        const auto set = [&c] {
            auto& data = c.kind == 1 ? Y::YearReportData() : Y::MonthReportData();
            data.StartYear = c.startYear;
            data.StartMonth = c.startMonth;
            data.EndYear = c.endYear;
            data.EndMonth = c.endMonth;
        };
        set();
        Y::SetReportKind(c.kind);
        PrintDocument pages;
        PrintModule::PrintSheetByTitle(pages, c.kind == 1 ? QStringLiteral("孔内年報") : QStringLiteral("孔内月報"),
                                       QStringLiteral("B-1"), nullptr);
        ASSERT_EQ(pages.PageCount(), std::max(c.pages, 1));
        EXPECT_EQ(TextsOn(pages, 1).isEmpty(), c.pages == 0);
        xls = {};
        set();
        if (c.kind == 1)
            Y::BuildYearReportExcel(nullptr);
        else
            Y::BuildMonthReportExcel(nullptr);
        ASSERT_EQ(xls.sheets.size(), size_t(c.pages));
        EXPECT_EQ(xls.shown, c.pages > 0);
    }
}

// The annual and monthly dialogs of gauges without dates, of one reading and
// of ten years: a gauge without a date to start from offers no output, and no
// period the others let a user choose reaches past its 99 pages.
TEST_F(WaterYearReportTest, NoPeriodOfTheDialogsReachesPastItsSpan)
{
    std::vector<std::pair<double, double>> tenYears;
    for (double d = At(2011, 1, 1); d < At(2021, 1, 1); ++d)
        tenYears.emplace_back(d + 0.5, 1.25);
    struct Gauge {
        const char* what;
        std::vector<std::pair<double, double>> readings;
    };
    const Gauge gauges[] = {
        {"undated", {{NoDate, 1.0}, {NoDate, 2.0}}},
        {"one reading", {{At(2021, 6, 15, 10), 1.5}}},
        {"ten years", tenYears},
    };
    for (const Gauge& g : gauges) {
        Readings(g.readings, 0);
        for (const int16_t kind : {1, 2}) {
            SCOPED_TRACE(std::string(g.what) + (kind == 1 ? " annual" : " monthly"));
            Y::SetReportKind(kind);
            Y::ClearYearTable();
            Y::ClearMonthTable();
            WaterYearPrForm form(QStringLiteral("B-1"));
            const bool dated = QLatin1String(g.what) != QLatin1String("undated");
            EXPECT_EQ(form.Command3->isEnabled(), dated);
            EXPECT_EQ(form.ExcelButton->isEnabled(), dated);
            if (!dated) {
                EXPECT_EQ(form.SelectYearCombo->currentIndex(), -1);
                continue;
            }
            struct State {
                int year, month, span;
            };
            const int preset = form.SelectYearCombo->currentIndex();
            // The preset period, and the longest span from the list's last month.
            for (const State s : {State{preset, form.SelectMonthCombo->currentIndex(), 1},
                                  State{form.SelectYearCombo->count() - 1, 11, 99}}) {
                form.SelectYearCombo->setCurrentIndex(s.year);
                form.SelectMonthCombo->setCurrentIndex(s.month);
                form.spanInput->SetValue(s.span);
                int pages = -1;
                OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
                    pages = preview.vsPrint->Document().PageCount();
                    preview.reject();
                });
                QTest::mouseClick(form.Command3, Qt::LeftButton);
                EXPECT_EQ(pages, s.span) << s.year << " " << s.month;
                xls = {};
                QTest::mouseClick(form.ExcelButton, Qt::LeftButton);
                EXPECT_EQ(xls.sheets.size(), size_t(s.span)) << s.year << " " << s.month;
            }
        }
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace

namespace {

// A workbook of a gauge that is no longer there says so and opens no template.
TEST_F(WaterYearWorkbookTest, AGaugeThatIsGoneIsNamedAndNoWorkbookMade)
{
    Readings({{At(2020, 4, 1), 1.5}});
    for (const int16_t kind : {1, 2}) {
        SCOPED_TRACE(kind);
        auto& data = kind == 1 ? Y::YearReportData() : Y::MonthReportData();
        data.StartYear = data.EndYear = 2020;
        data.StartMonth = data.EndMonth = 4;
        Y::SetReportKind(kind);
        PrintModule::PrintItemName = QStringLiteral("B-9");
        xls = {};
        messages.clear();
        if (kind == 1)
            Y::BuildYearReportExcel(nullptr);
        else
            Y::BuildMonthReportExcel(nullptr);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0], QStringLiteral("次の孔内水位データを読み込めませんでした。\nB-9"));
        EXPECT_TRUE(xls.files.isEmpty());
        EXPECT_FALSE(xls.shown);
    }
}

} // namespace

namespace {

class WaterWorkbookPrintTest : public WaterYearReportTest, protected SavedWorkbooks {
protected:
    // The list of every gauge over `days` days from the readings' first, in
    // one of its four layouts, written as `name`.
    QString SaveList(const QString& name, int days, bool summary, bool lowest)
    {
        auto& t = WaterLRptModule::Table();
        t.StartDate = ChartRecordingView::Day0;
        t.EndDate = ChartRecordingView::Day0 + days - 1;
        WaterLRptModule::PrepareDataList();
        for (auto& row : t.WaterListRows)
            row.Ticked = -1;
        t.Decimals = 2;
        t.SummaryOnly = summary;
        t.ListStyle = lowest ? 1 : 0;
        return SaveWorkbook(name, [] { WaterLRptModule::BuildDataListExcel(nullptr); });
    }
};

// Written by QvExcel7 from the shipped templates and printed as a user's
// spreadsheet program prints them, the calculation sheet, the annual and the
// monthly report and the lists of every layout print one paper page for each
// page sheet, with every caption and value whole: the header's names as long
// as they may be, an elevation and a drilled depth beside their captions, each
// value at its caption's size, the periods in the longest date format.
TEST_F(WaterWorkbookPrintTest, EachPageSheetPrintsOnOnePaperPageWithEveryTextWhole)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    const auto restore = qScopeGuard([saved = CurrentDateFormat] { CurrentDateFormat = saved; });
    CurrentDateFormat = 4;
    // Daily levels from 2024-04-01: 40 rows on page 1, then 50.
    Sheet(Daily(45), 0, 123.456).Header.DrillDepth = 35.5;
    WaterPrintHeaderRecord& head = PrintModule::WaterPrintHeader;
    head.GenbaName = SpreadsheetPrint::LongName(30);
    head.Sokusen = head.BlockName = head.Bikou = SpreadsheetPrint::LongName(25);
    const QString sheet = SaveWorkbook(QStringLiteral("sheet.xlsx"), [] { WaterRptModule::BuildCalcSheetExcel(nullptr); });
    // The report years from April 2024 and April 2025, then April and May 2024.
    Years(2024, 4, 2025);
    Y::SetReportKind(1);
    Y::SetReportBasis(1);
    const QString annual = SaveWorkbook(QStringLiteral("annual.xlsx"), [] { Y::BuildYearReportExcel(nullptr); });
    Months(2024, 4, 2024, 5);
    Y::SetReportKind(2);
    const QString monthly = SaveWorkbook(QStringLiteral("monthly.xlsx"), [] { Y::BuildMonthReportExcel(nullptr); });
    // The day-by-day and the summary lists, with and without the lowest level;
    // their summary's date cells, too narrow for a date in the era's name,
    // take the era's letter.
    QStringList books{sheet, annual, monthly};
    CurrentDateFormat = 3;
    for (const bool summary : {false, true})
        for (const bool lowest : {false, true})
            books << SaveList(QStringLiteral("list%1%2.xlsx").arg(int(summary)).arg(int(lowest)), 45, summary, lowest);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    QTemporaryDir pdfs;
    SpreadsheetPrint::ExpectPagesPrinted(books, {2, 2, 2, 2, 2, 1, 1}, pdfs.path());
    SpreadsheetPrint::ExpectTextsDrawnWhole(books, pdfs.path());
    SpreadsheetPrint::ExpectValuesDrawnAtCaptionSize(books, pdfs.path());
    // A day-by-day list whose names fit one line keeps their row as tall as
    // the others, so that its pages keep their scale.
    SpreadsheetPrint::ExpectTextsDrawnInCommonRows({books[3], books[4]}, pdfs.path(), {QStringLiteral("B-1")});
}

// The day-by-day lists, with and without the lowest level, of gauges named as
// long as a name may be (three of the first four and the fifth, which opens
// the second group of columns): on every page, the first and later pages of
// both groups, each name prints whole inside its gauge's box, not cut by the
// next gauge's nor run past the page's edge, at no less than half the type of
// its caption.
TEST_F(WaterWorkbookPrintTest, TheListsPrintLongNamesWholeInTheirGaugesBoxes)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    const QString stem = QStringLiteral("北側斜面第二工区中段観測孔ガイド管挿入式孔内傾斜計Ｂ－");
    const QStringList names = {stem + QStringLiteral("１号機"), stem + QStringLiteral("２号機"),
                               stem + QStringLiteral("３号機"), QStringLiteral("B-4"), stem + QStringLiteral("５号機")};
    for (const QString& name : names)
        AddWater(name, Daily(45));
    ASSERT_EQ(names[0].size(), 30);
    const QStringList books = {SaveList(QStringLiteral("list.xlsx"), 45, false, false),
                               SaveList(QStringLiteral("list2.xlsx"), 45, false, true)};
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    QTemporaryDir pdfs;
    SpreadsheetPrint::ExpectPagesPrinted(books, {4, 4}, pdfs.path());
    SpreadsheetPrint::ExpectTextsDrawnWhole(books, pdfs.path());
    SpreadsheetPrint::ExpectTextsDrawnAtCaptionShare(books, pdfs.path(), names, 0.5);
}

// The lists, both layouts of the day-by-day and of the summary list, of a
// gauge named in nine full-width characters, which one line of its box and
// of its column holds at the type of its caption, and of one named in thirty,
// in the first and the second group of the day-by-day pages: the short name
// prints on one line at its caption's type in a row as tall as the others,
// and each name on as many lines as its row holds, with no blank line.
TEST_F(WaterWorkbookPrintTest, NamesPrintOnTheLinesTheirRowsHold)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    const QString nine = QStringLiteral("北側斜面第二工区孔");
    const QString thirty = QStringLiteral("北側斜面第二工区中段観測孔ガイド管挿入式孔内傾斜計Ｂ－１号機");
    ASSERT_EQ(nine.size(), 9);
    ASSERT_EQ(thirty.size(), 30);
    for (const QString& name : {nine, QStringLiteral("B-2"), QStringLiteral("B-3"), QStringLiteral("B-4"), thirty})
        AddWater(name, Daily(45));
    const QStringList books = {SaveList(QStringLiteral("list.xlsx"), 45, false, false),
                               SaveList(QStringLiteral("list2.xlsx"), 45, false, true),
                               SaveList(QStringLiteral("summary.xlsx"), 45, true, false),
                               SaveList(QStringLiteral("summary2.xlsx"), 45, true, true)};
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    QTemporaryDir pdfs;
    SpreadsheetPrint::ExpectPagesPrinted(books, {4, 4, 1, 1}, pdfs.path());
    SpreadsheetPrint::ExpectTextsDrawnWhole(books, pdfs.path());
    SpreadsheetPrint::ExpectTextsDrawnInCommonRows(books, pdfs.path(), {nine});
    SpreadsheetPrint::ExpectTextsDrawnAtCaptionShare(books.mid(0, 2), pdfs.path(), {nine}, 1);
    SpreadsheetPrint::ExpectTextsDrawnAtCaptionShare(books.mid(2), pdfs.path(), {nine}, 1, QStringLiteral("孔番号"));
    SpreadsheetPrint::ExpectTextsFillTheirRows(books, pdfs.path(), {nine, thirty});
}

// The summary lists, with and without the lowest level, of gauges named as
// long as a name may be and shorter, in words of half-width characters too,
// on their first and second pages: each name prints whole inside its column
// and its row, on one line or on two, at no less than half the type of the
// column's caption; a name that one line holds prints at the caption's type.
TEST_F(WaterWorkbookPrintTest, TheSummaryListsPrintLongNamesWholeInTheirColumn)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    const QString longest = QStringLiteral("北側斜面第二工区中段観測孔ガイド管挿入式孔内傾斜計Ｂ－%1号機");
    const QStringList shrunk = {longest.arg(QStringLiteral("１")), QStringLiteral("南側斜面第三工区上段観測井戸水位計"),
                                QStringLiteral("東部地すべりブロック観測孔１２"), QStringLiteral("BV-12 No.3 西側斜面地すべり観測孔"),
                                QStringLiteral("中央ブロック集水井"), QStringLiteral("KITA-SHAMEN No.12-3 中段観測孔Ｂ"),
                                QStringLiteral("SEIBU-JISUBERI-KANSOKU-KOU-No.12-3-B")};
    const QStringList fitting = {QStringLiteral("B-4"), QStringLiteral("西部水位観測孔Ａ")};
    ASSERT_EQ(shrunk[0].size(), 30);
    // The 44 rows of the first page, then two on the second.
    QStringList names = shrunk + fitting;
    for (int g = int(names.size()); g < 44; ++g)
        names << QStringLiteral("G-%1").arg(g + 1);
    const QStringList second = {longest.arg(QStringLiteral("２")), QStringLiteral("BV-45 南側斜面第三工区下段観測孔")};
    names += second;
    for (const QString& name : names)
        AddWater(name, Daily(2));
    const QStringList books = {SaveList(QStringLiteral("summary.xlsx"), 2, true, false),
                               SaveList(QStringLiteral("summary2.xlsx"), 2, true, true)};
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    QTemporaryDir pdfs;
    SpreadsheetPrint::ExpectPagesPrinted(books, {2, 2}, pdfs.path());
    SpreadsheetPrint::ExpectTextsDrawnWhole(books, pdfs.path());
    const QString head = QStringLiteral("孔番号");
    SpreadsheetPrint::ExpectTextsDrawnAtCaptionShare(books, pdfs.path(), shrunk + second, 0.5, head);
    SpreadsheetPrint::ExpectTextsDrawnAtCaptionShare(books, pdfs.path(), fitting, 1, head);
}

// Gauges named in Latin letters, in words of them with Japanese ones, in
// narrow letters, in half-width names as long as a name may be, of the widest
// letters and signs too, and in digits, beside Japanese names: in the
// day-by-day lists a group's names' row holds the lines of its name of most
// lines (checked for that name), and in the summary lists a name shrinks only
// where one line of its column needs it, never below half the type of the
// column's head, where a name that half the type sets on more lines than two
// raises its row to them, the page still one paper page. Written twice in one
// run, first from a list whose first gauge has a Japanese name, then from one
// whose first has a Latin name: every name prints whole in its box and its
// row in each of the four workbooks, as the installed faces set it, and each
// workbook holds the names as texts, digits as typed, and the levels as
// numbers.
TEST_F(WaterWorkbookPrintTest, LatinAndMixedNamesPrintOnTheLinesTheirRowsHoldInAnyOrder)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    const QString japanese = QStringLiteral("北側斜面第二工区中段観測孔");
    const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPQR");
    const QString narrow = QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiii");
    const QStringList sixty = {QStringLiteral("HOKUBU SHAMEN DAI2 KOUKU CHUUDAN KANSOKUKOU GUIDE-KAN No.123"),
                               QString(60, u'W'), QString(60, u'M'), QString(60, u'm'), QString(60, u'@'),
                               QString(60, u'%')};
    const QStringList digits = {QStringLiteral("01234567890123456789"), QStringLiteral("001"), QStringLiteral("0012"),
                                QStringLiteral("2023"), QStringLiteral("0123456789012345678901234567890123456789")};
    // Four gauges a group of the day-by-day pages, the first name of each
    // group from the second on the one of most lines.
    const QStringList groups[] = {
        {japanese, latin, QStringLiteral("B-3"), QStringLiteral("B-4")},
        {QStringLiteral("B-12-3-KANSOKU-KOU"), QStringLiteral("北側斜面第二工区孔"), QStringLiteral("B-7"), QStringLiteral("B-8")},
        {QStringLiteral("WWWWWWWWWWWWWWWW"), QStringLiteral("WMWMWMWMWMWMWMW"), QStringLiteral("NorthSlope2-LowerW"),
         QStringLiteral("B-12")},
        {QStringLiteral("SEIBU-JISUBERI-KANSOKU-KOU-No.12-3-B"), QStringLiteral("NorthWell-No.20-ABCD"),
         QStringLiteral("BV-12 No.3 西側斜面地すべり観測孔"), QStringLiteral("No.3 観測孔")},
        {narrow, QStringLiteral("KANSOKU-17"), QStringLiteral("西部水位観測孔Ａ"), QStringLiteral("B-20")},
        {QStringLiteral("NORTH-SLOPE-BLOCK-2-WELL-No.1234567"), QStringLiteral("南側斜面第三工区上段観測井戸水位計"),
         QStringLiteral("B-23"), QStringLiteral("B-24")},
        {QStringLiteral("KITA-SHAMEN-DAI2-KOUKU-CHUUDAN-KANSOKU-1"),
         QStringLiteral("北側斜面第二工区中段観測孔ガイド管挿入式孔内傾斜計Ｂ－１号機"), QStringLiteral("B-27"),
         QStringLiteral("B-28")},
        {sixty[1], sixty[0], sixty[2], QStringLiteral("北部観測孔")},
        {sixty[4], sixty[3], sixty[5], QStringLiteral("B-36")},
        {digits[0], digits[1], QStringLiteral("東側第二観測孔"), digits[2]},
        {digits[4], digits[3], QStringLiteral("南部水位観測孔"), QStringLiteral("中央集水井")},
    };
    ASSERT_EQ(groups[5][0].size(), 35);
    ASSERT_EQ(groups[6][0].size(), 40);
    ASSERT_EQ(sixty[0].size(), 60);
    QStringList names, longest = {japanese, latin};
    for (const QStringList& group : groups) {
        names += group;
        if (&group != &groups[0])
            longest << group[0];
    }
    QStringList books;
    for (const bool latinFirst : {false, true}) {
        ClearWater();
        QStringList order = names;
        if (latinFirst)
            order.swapItemsAt(0, 1);
        for (const QString& name : order)
            AddWater(name, Daily(2, 1.25));
        const QString first = latinFirst ? QStringLiteral("latin") : QStringLiteral("japanese");
        books << SaveList(first + QStringLiteral("-list.xlsx"), 2, false, false)
              << SaveList(first + QStringLiteral("-summary.xlsx"), 2, true, false);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    for (const QString& book : books)
        IndependentReaders::ExpectCellsHold(book, names, {1.25});
    const QStringList lists = {books[0], books[2]}, summaries = {books[1], books[3]};
    QTemporaryDir pdfs;
    SpreadsheetPrint::ExpectPagesPrinted(books, {11, 1, 11, 1}, pdfs.path());
    SpreadsheetPrint::ExpectTextsDrawnWhole(books, pdfs.path());
    SpreadsheetPrint::ExpectTextsFillTheirRows(lists, pdfs.path(), longest);
    SpreadsheetPrint::ExpectTextsDrawnAtCaptionShare(lists, pdfs.path(), names, 1);
    const QString head = QStringLiteral("孔番号");
    SpreadsheetPrint::ExpectTextsDrawnAtCaptionShare(summaries, pdfs.path(), names, 0.5, head);
    SpreadsheetPrint::ExpectTextsDrawnAtCaptionShare(summaries, pdfs.path(),
                                                     {narrow, QStringLiteral("KANSOKU-17"), QStringLiteral("No.3 観測孔"),
                                                      QStringLiteral("B-3"), digits[1], digits[2], digits[3]},
                                                     1, head);
    SpreadsheetPrint::ExpectTextsFillTheirRows(summaries, pdfs.path(), sixty);
}

// A site whose gauges' names each fit one line of their cells: both
// workbooks hold the templates' own cells, formats, merged ranges and rows,
// with the names and values where they always were, fact for fact as the
// list wrote them before a longer name had a box of its own.
TEST_F(WaterWorkbookPrintTest, NamesThatFitKeepTheTemplatesCells)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    PrintModule::WaterPrintHeader.GenbaName = QStringLiteral("北斜面");
    for (const QString& name : FittingNamesWorkbooks::Names)
        AddWater(name, Daily(2, 1.25));
    const struct {
        QString book;
        bool summary;
        const char* facts;
    } books[] = {{QStringLiteral("list.xlsx"), false, FittingNamesWorkbooks::DayList},
                 {QStringLiteral("summary.xlsx"), true, FittingNamesWorkbooks::Summary}};
    for (const auto& b : books) {
        SCOPED_TRACE(b.book.toStdString());
        const QStringList facts = IndependentReaders::ReadWorkbookFacts(SaveList(b.book, 2, b.summary, false));
        const QStringList expected = QString::fromUtf8(b.facts).trimmed().split(u'\n');
        for (qsizetype i = 0; i < std::max(facts.size(), expected.size()); ++i)
            EXPECT_TRUE(facts.value(i) == expected.value(i))
                << "fact " << i + 1 << ": " << facts.value(i).toStdString() << "\n  was: " << expected.value(i).toStdString();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// A site, gauge, block, line and remark named in digits that read as a
// number, and a reading's remark of digits, stay the texts they are in the
// calculation sheet and the annual and monthly reports as openpyxl reads
// them, while the levels stay numbers.
TEST_F(WaterWorkbookPrintTest, HeadNamesOfDigitsStayTheTextsTheyAre)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    Sheet(Daily(2, 1.25), 0, 123.456).Points[0].remark = QStringLiteral("007");
    WaterPrintHeaderRecord& head = PrintModule::WaterPrintHeader;
    const QStringList names = {head.GenbaName = QStringLiteral("001"), head.KeikiName = QStringLiteral("0012"),
                               head.BlockName = QStringLiteral("2023"), head.Sokusen = QStringLiteral("-12"),
                               head.Bikou = QStringLiteral("1.50")};
    const QString sheet = SaveWorkbook(QStringLiteral("sheet.xlsx"), [] { WaterRptModule::BuildCalcSheetExcel(nullptr); });
    Years(2024, 4, 2024);
    Y::SetReportKind(1);
    Y::SetReportBasis(1);
    const QString annual = SaveWorkbook(QStringLiteral("annual.xlsx"), [] { Y::BuildYearReportExcel(nullptr); });
    Months(2024, 4, 2024, 4);
    Y::SetReportKind(2);
    const QString monthly = SaveWorkbook(QStringLiteral("monthly.xlsx"), [] { Y::BuildMonthReportExcel(nullptr); });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    IndependentReaders::ExpectCellsHold(sheet, names + QStringList{QStringLiteral("007")}, {1.25});
    for (const QString& book : {annual, monthly})
        IndependentReaders::ExpectCellsHold(book, names, {1.25});
}

} // namespace
