// The annual weather report: the day-by-month table with its statistics,
// its landscape pages, its dialog, and its workbook as a spreadsheet program
// prints it.

#include "WeatherSheetFixture.h"
#include "timeseries/SavedWorkbook.h"
#include "timeseries/TemplateMarks.h"

#include "PageTexts.h"
#include "SpreadsheetPrint.h"
#include "WindowDriving.h"

#include "common/forms/DoubleInput.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "reports/weather/RainCalcSheet.h"
#include "reports/weather/WeatherHeaderFields.h"
#include "reports/weather/WeatherReports.h"
#include "reports/weather/WetYearPrForm.h"
#include "reports/weather/WetYearRptModule.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

namespace {

class WetYearReportTest : public WeatherSheetFixture {
protected:
    void SetUp() override
    {
        WeatherSheetFixture::SetUp();
        WeatherReports::RegisterPageBuilders();
    }
    void TearDown() override
    {
        WetYearRptModule::ClearYearReport();
        WeatherSheetFixture::TearDown();
    }
    // The report years of gauge R-1 from day 1 of `month` of `year`, the last
    // of them from `lastYear`, as the dialog sets them.
    static void Period(int16_t kind, int year, int16_t month, int lastYear)
    {
        PrintModule::PrintItemName = QStringLiteral("R-1");
        WetYearRptModule::PrepareYearReport(kind);
        WetYearRptModule::SetFromYear(int16_t(year));
        WetYearRptModule::SetFromMonth(month);
        WetYearRptModule::SetToYear(int16_t(lastYear));
        WetYearRptModule::SetStartDate(WetYearRptModule::StartOfYear(year, month));
    }
    // The table of the report year from day 1 of `month` of `year`.
    static void Compute(int16_t kind, int year, int16_t month)
    {
        Period(kind, year, month, year);
        WetYearRptModule::ComputeYearReport();
    }
    static const WetYearMonth& Month(int i) { return WetYearRptModule::WetYearTable().at(size_t(i)); }
};

TEST_F(WetYearReportTest, MonthStatistics)
{
    const double a1 = WeatherDay(2020, 4, 1);
    Gauge(7, {{a1 + 2, 25.0}, {a1 + 16, 25.0}, {a1 + 34, 10.0}, {a1 + 35, 30.0}, {a1 + 6, 0.1}, {a1 + 7, 0.05},
              {a1 + 8, 0.0}, {a1 + 20, 3.0}, {a1 + 20, 2.0}, {WeatherDay(2021, 4, 1), 9.0}, {NoDate, 7.0},
              {WeatherDay(2021, 2, 10), 1.0}});
    Compute(7, 2020, 4);
    const WetYearMonth& april = Month(0);
    EXPECT_EQ(april.DayMax, 25.0);
    EXPECT_EQ(april.DayMaxDay, 17) << "the later day of a tie";
    EXPECT_EQ(april.DayMaxCount, 2);
    EXPECT_EQ(april.Days30mm, 0);
    EXPECT_EQ(april.Days10mm, 2) << "the two 25s";
    EXPECT_EQ(Month(1).Days30mm, 1) << "exactly 30";
    EXPECT_EQ(Month(1).Days10mm, 1) << "exactly 10";
    EXPECT_EQ(april.Days1mm, 2) << "exactly 0.1 and the day of 3 + 2; 0.05 and 0 in none";
    EXPECT_EQ(april.Days[20].DayValue, 5.0) << "readings of one day add up";
    EXPECT_DOUBLE_EQ(april.EarlySum, 25 + 0.1 + 0.05 + 0);
    EXPECT_DOUBLE_EQ(april.MidSum, 25.0);
    EXPECT_DOUBLE_EQ(april.LateSum, 5.0);
    // February 2021 (month index 10): days 29 to 31 stay missing.
    EXPECT_EQ(Month(10).MonthSum, 1.0);
    EXPECT_EQ(Month(10).Days[28].DayValue, M);
    // A month without readings: blank sums, a count of 0.
    EXPECT_EQ(Month(2).MonthSum, M);
    EXPECT_EQ(Month(2).Days1mm, MissingInt16);
    EXPECT_EQ(Month(2).DayMaxCount, 0);
    EXPECT_EQ(Month(11).MonthSum, M) << "1 April 2021 is the next report year";

    const WetYearRptModule::MonthColumnTexts t = WetYearRptModule::MonthTexts(0, 0);
    EXPECT_EQ(t.maxDay, QStringLiteral("  17＊"));
    EXPECT_EQ(t.days10, QStringLiteral("   2 日"));
    EXPECT_EQ(t.maxHour, QStringLiteral("────")) << "a daily gauge has no hourly maximum";
    EXPECT_EQ(t.month, QStringLiteral("2020年 4月"));
    EXPECT_EQ(WetYearRptModule::MonthTexts(9, 0).month, QStringLiteral("2021年 1月"));
    EXPECT_EQ(WetYearRptModule::MonthTexts(1, 0).month, QStringLiteral("5月"));
    EXPECT_EQ(WetYearRptModule::PeriodText(), QStringLiteral("2020年 4月 1日～2021年 3月31日"));
    EXPECT_TRUE(WetYearRptModule::NeedsTieNote(0));
}

TEST_F(WetYearReportTest, HourlySumsAndTheirMaximum)
{
    const double d = WeatherDay(2020, 1, 15);
    Gauge(7,
          {{d + 10 / 24.0, 1.0}, {d + (10 + 1 / 3.0) / 24.0, 2.0}, {d + (10 + 2 / 3.0) / 24.0, 0.5},
           {d + 23 / 24.0, 3.5}, {d + 1, 3.5}, {d + 1 + 5 / 24.0, 1.0}},
          2);
    Compute(7, 2020, 1);
    const WetYearMonth& january = Month(0);
    EXPECT_EQ(january.Days[14].Hours[10], 3.5) << "the readings of 10:00, 10:20 and 10:40 add up";
    EXPECT_EQ(january.Days[14].DayValue, 7.0);
    EXPECT_EQ(january.Days[15].Hours[0], 3.5) << "00:00 is hour 0 of its own date";
    EXPECT_EQ(january.HourMax, 3.5);
    EXPECT_EQ(january.HourMaxCount, 3);
    EXPECT_EQ(january.HourMaxDay, 16);
    EXPECT_EQ(january.HourMaxHour, 0);
    EXPECT_EQ(WetYearRptModule::MonthTexts(0, 2).maxHour, QStringLiteral("  16/0＊"));
    EXPECT_EQ(WetYearRptModule::MonthTexts(0, 2).month, QStringLiteral("2020年 1月"));
    EXPECT_EQ(WetYearRptModule::MonthTexts(11, 2).month, QStringLiteral("12月"));
}

TEST_F(WetYearReportTest, DialogPrintsOneLandscapePagePerYear)
{
    Gauge(8, {{WeatherDay(2019, 6, 15), 12.0}, {WeatherDay(2019, 6, 20), 12.0}});
    WetYearPrForm form(QStringLiteral("R-1"), 8);
    form.show();
    SaveShot(form, QStringLiteral("WetYearPrForm"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("気象年報の印刷"));
    EXPECT_EQ(form.SelectYearCombo->currentText(), QStringLiteral("2019年"));
    EXPECT_EQ(form.SelectMonthCombo->currentText(), QStringLiteral("6月"));
    EXPECT_TRUE(form.ExcelButton->isEnabled());
    form.SelectYearCombo->setCurrentIndex(2019 - 1900);
    auto* span = form.SpanInput->findChild<QLineEdit*>();
    TypeInto(span, QStringLiteral("3"));
    ClickInto(form.Fields->Text1);
    QList<QStringList> texts;
    OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
        for (int p = 1; p <= preview.vsPrint->PageCount(); ++p)
            texts << TextsOn(preview.vsPrint->Document(), p);
        preview.reject();
    });
    QTest::mouseClick(form.CmdPreview, Qt::LeftButton);
    ASSERT_EQ(texts.size(), 3) << messages.join(u'|').toStdString();
    const QStringList first = texts[0];
    EXPECT_TRUE(first.contains(QStringLiteral("気象年報(積雪量)")));
    EXPECT_TRUE(first.contains(QStringLiteral("2019年 6月 1日～2020年 5月31日")));
    EXPECT_TRUE(first.contains(QStringLiteral("2019年 6月")));
    EXPECT_TRUE(first.contains(QStringLiteral("2020年 1月")));
    EXPECT_TRUE(first.contains(QStringLiteral("  20＊")));
    EXPECT_TRUE(first.contains(QStringLiteral("※ ＊印はその最大値が他の日時にも発生していることを示します。")));
    EXPECT_TRUE(first.contains(QStringLiteral("────")));
    EXPECT_TRUE(first.contains(QStringLiteral("0.1cm～ 9.9cm")));
    EXPECT_TRUE(texts[2].contains(QStringLiteral("2021年 6月")));
    EXPECT_FALSE(texts[1].contains(QStringLiteral("※ ＊印はその最大値が他の日時にも発生していることを示します。")));
    EXPECT_EQ(PrintModule::PageOrientations.at(3), 1) << "landscape";

    // Year 2100 for 99 years runs to 2198.
    form.SelectYearCombo->setCurrentIndex(2100 - 1900);
    TypeInto(span, QStringLiteral("99"));
    ClickInto(form.Fields->Text1);
    int count = 0;
    OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
        count = preview.vsPrint->PageCount();
        preview.reject();
    });
    QTest::mouseClick(form.CmdPreview, Qt::LeftButton);
    EXPECT_EQ(count, 99);
    EXPECT_EQ(WetYearRptModule::WetYearTo().Year, 2198);
}

TEST_F(WetYearReportTest, AGaugeWithoutReadingsCannotPrint)
{
    Gauge(7, {});
    WetYearPrForm form(QStringLiteral("R-1"), 7);
    EXPECT_FALSE(form.CmdPreview->isEnabled());
    EXPECT_EQ(form.SelectYearCombo->currentIndex(), -1);
}

// The workbook: one sheet per year; a failing year is told once and nothing is shown.
TEST_F(WetYearReportTest, WorkbookWritesASheetPerYear)
{
    Gauge(7, {{WeatherDay(2020, 4, 3), 25.0}, {WeatherDay(2020, 4, 17), 25.0}, {WeatherDay(2021, 5, 1), 2.0}});
    Period(7, 2020, 4, 2022);
    WetYearRptModule::BuildYearReportExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 3u);
    EXPECT_EQ(xls.flashed, 3);
    EXPECT_TRUE(xls.shown);
    const auto& p1 = xls.sheets[0].texts;
    EXPECT_EQ(p1.at(QStringLiteral("strMonth1")), QStringLiteral("2020年 4月"));
    EXPECT_EQ(p1.at(QStringLiteral("strMonth2")), QStringLiteral("5月"));
    EXPECT_EQ(p1.at(QStringLiteral("strMonth10")), QStringLiteral("2021年 1月"));
    EXPECT_EQ(p1.at(QStringLiteral("strMaxDay1")), QStringLiteral("  17＊"));
    EXPECT_EQ(p1.at(QStringLiteral("strMaxHour1")), QStringLiteral("──-"));
    EXPECT_EQ(p1.at(QStringLiteral("strTokkiJikoh")), QStringLiteral("※ ＊印はその最大値が他の日時にも発生していることを示します。"));
    EXPECT_EQ(p1.at(QStringLiteral("strTitle")), QStringLiteral("気象年報(降水量)"));
    EXPECT_EQ(p1.at(QStringLiteral("strYear")), QStringLiteral("2020年 4月 1日～2021年 3月31日"));
    EXPECT_EQ(xls.sheets[0].columns.at(QStringLiteral("strDay1")).value(2), QStringLiteral("  25.0"));
    EXPECT_EQ(xls.sheets[1].texts.at(QStringLiteral("strTokkiJikoh")), QString());
    EXPECT_EQ(xls.sheets[1].texts.at(QStringLiteral("strYear")), QStringLiteral("2021年 4月 1日～2022年 3月31日"));
    EXPECT_EQ(WetYearRptModule::WetYearTable().size(), 0u) << "the table is released";

    xls = XlsLog{};
    xls.failAt = QStringLiteral("SetCellColumn");
    WetYearRptModule::PrepareYearReport(7);
    WetYearRptModule::SetFromYear(2020);
    WetYearRptModule::BuildYearReportExcel(nullptr);
    ASSERT_EQ(messages.size(), 1) << "told once, not once a year";
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。")));
    EXPECT_FALSE(xls.shown);
    EXPECT_EQ(xls.flashed, 0);
    EXPECT_TRUE(xls.quit);
}

// The builders check the period they are handed: a start the dialog never
// set, a start outside its year list or more than 99 years report nothing.
TEST_F(WetYearReportTest, TheBuildersReportOnlyAPeriodTheDialogCanSet)
{
    Gauge(7, {{WeatherDay(2020, 4, 3), 25.0}});
    struct Case {
        const char* what;
        int16_t from, month, to;
        int pages;
    };
    // The unset start last: unchecked, it would build for minutes.
    const Case cases[] = {
        {"two years", 2020, 4, 2021, 2},
        {"99 years", 2100, 1, 2198, 99},
        {"100 years", 2001, 1, 2100, 0},
        {"before the year list", 1899, 4, 1899, 0},
        {"no such month", 2020, 0, 2020, 0},
        {"an end before the start", 2020, 4, 2019, 0},
        {"a start never set", MissingInt16, 4, 2022, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // As the dialog sets it before every output: a print leaves its last year in it.
        const auto set = [&c] {
            PrintModule::PrintItemName = QStringLiteral("R-1");
            WetYearRptModule::PrepareYearReport(7);
            WetYearRptModule::SetFromYear(c.from);
            WetYearRptModule::SetFromMonth(c.month);
            WetYearRptModule::SetToYear(c.to);
            WetYearRptModule::SetToMonth(c.month);
            WetYearRptModule::SetStartDate(WetYearRptModule::StartOfYear(c.from, c.month));
        };
        set();
        PrintDocument pages;
        PrintModule::PrintSheetByTitle(pages, WetYearRptModule::ReportTitle, QStringLiteral("R-1"), nullptr);
        ASSERT_EQ(pages.PageCount(), std::max(c.pages, 1));
        EXPECT_EQ(TextsOn(pages, 1).isEmpty(), c.pages == 0);
        xls = XlsLog{};
        set();
        WetYearRptModule::BuildYearReportExcel(nullptr);
        ASSERT_EQ(xls.sheets.size(), size_t(c.pages));
        EXPECT_EQ(xls.shown, c.pages > 0);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// A workbook of a gauge that is no longer there says so and opens no template.
TEST_F(WetYearReportTest, AWorkbookOfAGaugeThatIsGoneSaysSo)
{
    Gauge(7, {{WeatherDay(2020, 4, 3), 25.0}});
    Period(7, 2020, 4, 2020);
    PrintModule::PrintItemName = QStringLiteral("R-9");
    WetYearRptModule::BuildYearReportExcel(nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("次の気象計器のデータを読み込めませんでした。\nR-9"));
    EXPECT_TRUE(xls.files.isEmpty());
    EXPECT_FALSE(xls.shown);
}

// The shipped template Wet002, read by openpyxl, marks exactly the cells an
// hourly gauge with readings in every month fills.
TEST_F(WetYearReportTest, TemplateMarksTheKeysTheWorkbookFills)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    std::vector<std::pair<double, double>> hourly;
    for (int d = 0; d < 365; d += 3)
        hourly.emplace_back(WeatherDay(2020, 1, 1) + d + 0.5, 1.0 + d % 7);
    Gauge(9, hourly, 1);
    Period(9, 2020, 1, 2020);
    WetYearRptModule::BuildYearReportExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 1u);
    const auto marks = TemplateMarks::MarksOf(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/Wet002.xlsx"));
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks.at(QStringLiteral("Page1")), TemplateMarks::KeysOf(xls.sheets[0]));
}

} // namespace

namespace {

class WetYearWorkbookPrintTest : public WetYearReportTest, protected SavedWorkbooks {
protected:
    // The header's names as long as they may be, an elevation and coordinates.
    static void LongHeader(WeatherPrintSettings& s)
    {
        s.GenbaName = SpreadsheetPrint::LongName(30);
        s.Bikou = s.KansokuName = SpreadsheetPrint::LongName(25);
        s.KansokuH = 1234.567;
        s.CoordType = 2;
        s.CoordX = -123456.789;
        s.CoordY = 98765.432;
    }
};

// Written by QvExcel7 from the shipped templates and printed as a user's
// spreadsheet program prints them, the calculation sheet, the annual report
// and the effective-rainfall sheet of each calculation type print one paper
// page for each page sheet, every caption and value whole beside the
// longest header values, each value at its caption's size: the periods in
// the longest date format, the era's name.
TEST_F(WetYearWorkbookPrintTest, EachPageSheetPrintsOnOnePaperPageWithEveryTextWhole)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    const auto restore = qScopeGuard([saved = CurrentDateFormat] { CurrentDateFormat = saved; });
    CurrentDateFormat = 4;
    // Daily rain from 2024-03-01: 40 rows on page 1, then 50.
    Gauge(7, Daily(45, 2.5));
    LongHeader(PrintModule::WeatherPrintSetting);
    const QString sheet = SaveWorkbook(QStringLiteral("sheet.xlsx"), [] { WeatherRptModule::BuildCalcSheetExcel(nullptr); });
    Period(7, 2024, 3, 2025);
    const QString annual = SaveWorkbook(QStringLiteral("annual.xlsx"), [] { WetYearRptModule::BuildYearReportExcel(nullptr); });
    QStringList books{sheet, annual};
    // Effective rainfall over April 2024: the lead-in and the period on two pages.
    PrintModule::RainPrintSetting = PrintModule::WeatherPrintSetting;
    for (const int16_t type : {0, 1, 2}) {
        EffectiveRainSettings& e = RainRptModule::EffectiveRainSetting;
        e.StartDate = WeatherDay(2024, 4, 1);
        e.EndDate = WeatherDay(2024, 4, 14);
        e.CalcType = type;
        PrintModule::PrintItemName = QStringLiteral("R-1");
        books << SaveWorkbook(QStringLiteral("rain%1.xlsx").arg(type),
                              [] { RainRptModule::BuildCalcSheetExcel(nullptr); });
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    QTemporaryDir pdfs;
    SpreadsheetPrint::ExpectPagesPrinted(books, {2, 2, 2, 2, 7}, pdfs.path());
    SpreadsheetPrint::ExpectTextsDrawnWhole(books, pdfs.path());
    SpreadsheetPrint::ExpectValuesDrawnAtCaptionSize(books, pdfs.path());
}

// A site, gauge, observation point and remark named in digits that read as
// a number, and a reading's remark of digits, stay the texts they are in the
// calculation sheet, the annual report and the effective-rainfall sheet as
// openpyxl reads them, while the elevation stays a number.
TEST_F(WetYearWorkbookPrintTest, NamesOfDigitsStayTheTextsTheyAre)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // The remark on the reading of 2024-04-01, inside the effective rainfall's period.
    const QString remark = QStringLiteral("007");
    Gauge(7, Daily(45, 2.5)).Points[31].remark = remark;
    WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    const QStringList names = {s.GenbaName = QStringLiteral("001"), s.WeatherName = QStringLiteral("0012"),
                               s.Bikou = QStringLiteral("1.50"), s.KansokuName = QStringLiteral("2023")};
    s.KansokuH = 123.456;
    const QString sheet = SaveWorkbook(QStringLiteral("sheet.xlsx"), [] { WeatherRptModule::BuildCalcSheetExcel(nullptr); });
    Period(7, 2024, 3, 2024);
    const QString annual = SaveWorkbook(QStringLiteral("annual.xlsx"), [] { WetYearRptModule::BuildYearReportExcel(nullptr); });
    PrintModule::RainPrintSetting = s;
    RainRptModule::EffectiveRainSetting.StartDate = WeatherDay(2024, 4, 1);
    RainRptModule::EffectiveRainSetting.EndDate = WeatherDay(2024, 4, 14);
    PrintModule::PrintItemName = QStringLiteral("R-1");
    const QString rain = SaveWorkbook(QStringLiteral("rain.xlsx"), [] { RainRptModule::BuildCalcSheetExcel(nullptr); });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    IndependentReaders::ExpectCellsHold(sheet, names + QStringList{remark}, {123.456});
    IndependentReaders::ExpectCellsHold(annual, names, {123.456});
    IndependentReaders::ExpectCellsHold(rain, names + QStringList{remark}, {123.456});
}

} // namespace
