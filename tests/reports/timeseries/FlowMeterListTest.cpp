// The flow meter data list on paper and in the workbook, built as its print
// dialog builds it: settings filled, work table prepared, ticks stored.

#include "TsSheetFixture.h"

#include "IndependentReaders.h"
#include "PageTexts.h"

#include "instruments/flowmeter/FlowMeterModule.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "print/PaperPageLimitModule.h"
#include "reports/timeseries/FlowMeterPrtModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/timeseries/TsReports.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

// The title is both the printed heading and the key by which the sheet is printed and its pages
// are counted.
const QString Title = QStringLiteral("流量計データ一覧表");

// The meters, print settings and decimals are module state that outlives a test, so SetUp puts
// them back to a known start. Each test fills them through Flow and then prints to `doc` or builds
// the workbook.
class FlowMeterListTest : public TsSheetFixture {
protected:
    void SetUp() override
    {
        TsSheetFixture::SetUp();
        FlowMeterModule::ClearFlowMeterTable();
        PrintModule::FlowMeterPrintHeader = FlowMeterPrintSettings{};
        // One test switches to a single decimal; without this line that choice would carry over
        // into whichever test runs next.
        FlowMeterPrtModule::SetDecimalDigits(3);
        TsReports::RegisterPageBuilders();
    }
    void TearDown() override
    {
        FlowMeterModule::ClearFlowMeterTable();
        TsSheetFixture::TearDown();
    }

    // A flow meter "F-1" of n readings a day (or an hour) apart, value 10 + i,
    // the whole list as the period; `tick` chooses the printed readings.
    FlowMeterGaugeRecord& Flow(int n, int16_t interval = 0, const std::function<bool(int)>& tick = {})
    {
        // The reference handed back points into FlowMeterTable, so it must not be used after the
        // table is cleared.
        const int32_t index = FlowMeterModule::NewFlowMeterGauge(QStringLiteral("F-1"));
        FlowMeterGaugeRecord& gauge = FlowMeterModule::FlowMeterTable[size_t(index)];
        gauge.Loaded = true;
        gauge.InputInterval = interval;
        FlowMeterModule::ResizeFlowMeterPoints(gauge, n);
        // Dates count in days, so an hourly step is 1/24: reading 1 falls on 01:00 of the first
        // day, with the value 11.
        for (int i = 0; i < n; ++i)
            gauge.Points[size_t(i)] = {ChartRecordingView::Day0 + i / (interval ? 24.0 : 1.0), 10.0 + i, QString()};
        FlowMeterPrintSettings& s = PrintModule::FlowMeterPrintHeader;
        // The settings are replaced as a whole, so a test has to set its elevation, line name or
        // period after calling Flow.
        s = FlowMeterPrintSettings{};
        Whole(s, QStringLiteral("F-1"), n);
        s.FlowUnit = QStringLiteral("L/min");
        // Comes last because the work table is prepared from the gauge and settings filled above.
        Ticks(tick);
        return gauge;
    }
    // Preparing builds the table anew, so the ticks have to be stored after it. Without a function
    // every row is ticked.
    static void Ticks(const std::function<bool(int)>& tick = {})
    {
        FlowMeterPrtModule::PrepareDataList();
        for (int i = 0; i < FlowMeterPrtModule::Table().RowCount; ++i)
            FlowMeterPrtModule::SetPrintFlag(!tick || tick(i), i);
    }
    // The build empties the work table, so a second print needs Flow or Ticks again first.
    void Print() { PrintModule::PrintSheetByTitle(*doc, Title, QStringLiteral("F-1"), nullptr); }
    // Only whole texts match: a date inside the period text "a～b" is not counted as a date in a
    // row.
    int Count(int page, const QString& text) const { return int(TextsOn(*doc, page).count(text)); }
    // Lines of the page drawn across the whole table: the row lines and the rules.
    int WideLines(int page) const
    {
        // Only level lines longer than 9000 units count, which leaves out column rules and short
        // strokes.
        int n = 0;
        for (const auto& e : doc->Elements(page))
            n += e.kind == PrintDocument::ElementKind::Line && e.y1 == e.y2 && e.x2 - e.x1 > 9000 ? 1 : 0;
        return n;
    }
    static QString Day(int day) { return TsSheetFrame::DateText(ChartRecordingView::Day0 + day, false, 60); }

    // A test that prints more than once puts a new document here, so that its counts cover the
    // latest print alone.
    std::unique_ptr<PrintDocument> doc = std::make_unique<PrintDocument>();
};

// Page 1 holds 40 readings and later pages 50, so the cases sit on both sides of each break: 40
// and 41, then 90 and 91.
TEST_F(FlowMeterListTest, PagesOfFortyThenFifty)
{
    struct Case {
        int readings;
        int pages;
    };
    for (const Case c : {Case{40, 1}, {41, 2}, {90, 2}, {91, 3}}) {
        FlowMeterModule::ClearFlowMeterTable();
        doc = std::make_unique<PrintDocument>();
        Flow(c.readings);
        Print();
        ASSERT_EQ(doc->PageCount(), c.pages) << c.readings;
        // The limit check takes its row count from these module variables, not from the document
        // just printed.
        PaperPageLimitModule::PageRowCount = c.readings;
        PaperPageLimitModule::PageItemCount = 0;
        EXPECT_EQ(PaperPageLimitModule::PagesOfTitle(Title), c.pages) << "the dialog's limit counts the same pages";
        // Every page is filled to its slots (the head block's 7 wide lines on
        // page 1, the heading's 2 and the end line on each).
        for (int p = 1; p <= c.pages; ++p)
            EXPECT_EQ(WideLines(p), (p == 1 ? 40 + 7 : 50) + 3) << c.readings << " page " << p;
        const QString last = QStringLiteral("%1/%2").arg(c.pages).arg(c.pages);
        EXPECT_EQ(Count(c.pages, last), 1) << c.readings;
        // Readings count from 0, so the 91st is day 90 and must stand on the last page.
        EXPECT_EQ(Count(c.pages, Day(c.readings - 1)), 1) << c.readings;
        EXPECT_EQ(doc->PageOrientation(c.pages), PrintDocument::Portrait);
    }
    // The document of the last case, 91 readings on three pages, is still in place here.
    EXPECT_EQ(Count(1, QStringLiteral("1/3")), 1) << "page 1 numbers itself in the head block";
    EXPECT_EQ(Count(1, Title), 1);
    EXPECT_EQ(Count(2, Title), 0);
    EXPECT_EQ(FlowMeterPrtModule::Table().RowCount, 0) << "the work table goes with the build";
}

TEST_F(FlowMeterListTest, ChosenReadingsOfThePeriodTakeTheRows)
{
    // Ticked: all but 3; period 2 to 6. Reading 4 has no value, 5 no date.
    FlowMeterGaugeRecord& gauge = Flow(8, 0, [](int i) { return i != 3; });
    // The meter and the period are changed after Flow has prepared the work table, so Ticks is
    // called again before printing.
    gauge.Points[4].value = MissingValue;
    gauge.Points[5].date = NoDate;
    // A remark that looks like a formula has to come out as the plain text it is.
    gauge.Points[2].remark = QStringLiteral("=SUM(A1)");
    PrintModule::FlowMeterPrintHeader.StartIndex = 2;
    PrintModule::FlowMeterPrintHeader.EndIndex = 6;
    Ticks([](int i) { return i != 3; });
    Print();
    ASSERT_EQ(doc->PageCount(), 1);
    const QStringList texts = TextsOn(*doc, 1);
    EXPECT_FALSE(texts.contains(Day(1))) << "ticked but before the period";
    EXPECT_FALSE(texts.contains(Day(3))) << "inside the period but not ticked";
    EXPECT_FALSE(texts.contains(Day(7))) << "after the period";
    // Reading 2 has the value 10 + 2, padded to three places before the decimal point.
    EXPECT_EQ(RowOf(*doc, 1, Day(2)), QStringList({QStringLiteral(" 12.000"), QStringLiteral("=SUM(A1)")}));
    EXPECT_EQ(RowOf(*doc, 1, Day(4)), QStringList()) << "a reading without a value prints an empty cell";
    EXPECT_EQ(RowOf(*doc, 1, Day(6)), QStringList({QStringLiteral(" 16.000")}));
    EXPECT_TRUE(texts.contains(QStringLiteral(" 15.000"))) << "the undated reading keeps its row";
    EXPECT_TRUE(texts.contains(Day(2) + QStringLiteral("～") + Day(6))) << "the period text";
    // Four rows chosen, on the one page: 2, 4, 5 and 6.
    EXPECT_EQ(texts.filter(QStringLiteral(".000")).size(), 3);
}

TEST_F(FlowMeterListTest, IntervalDecimalsAndHeadTexts)
{
    // Hourly readings: "観測日時" and the time with seconds, in the rows and the period.
    Flow(2, 1);
    FlowMeterPrintSettings& s = PrintModule::FlowMeterPrintHeader;
    s.Hyoukou = 123.4;
    s.Sokusen = QStringLiteral("A測線");
    // The digits are changed before Ticks, which prepares the table again ahead of the print.
    FlowMeterPrtModule::SetDecimalDigits(1);
    Ticks();
    Print();
    const QString first = TypeModule::FormatDateSpacedOrBlank(ChartRecordingView::Day0, NoDate, 1);
    const QStringList texts = TextsOn(*doc, 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("観測日時")));
    EXPECT_FALSE(texts.contains(QStringLiteral("観測年月日")));
    EXPECT_TRUE(texts.contains(first + QStringLiteral(" 01:00:00")));
    EXPECT_TRUE(texts.contains(first + QStringLiteral(" 00:00:00～") + first + QStringLiteral(" 01:00:00")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" 11.0"))) << "the flows take the chosen decimals";
    EXPECT_TRUE(texts.contains(QStringLiteral("    123.400"))) << "the elevation always 3, width 7";
    EXPECT_TRUE(texts.contains(QStringLiteral("(L/min)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("A測線")));
    // Daily: "観測年月日" and dates alone; a missing elevation prints blank.
    FlowMeterModule::ClearFlowMeterTable();
    doc = std::make_unique<PrintDocument>();
    // Flow resets the settings, which drops the elevation of 123.4 set above; the last check looks
    // for any trace of it. The single decimal stays in force, as Flow does not touch it.
    Flow(2, 0);
    Print();
    EXPECT_TRUE(TextsOn(*doc, 1).contains(QStringLiteral("観測年月日")));
    EXPECT_TRUE(TextsOn(*doc, 1).contains(Day(0) + QStringLiteral("～") + Day(1)));
    EXPECT_TRUE(TextsOn(*doc, 1).filter(QStringLiteral(".400")).isEmpty());
}

TEST_F(FlowMeterListTest, WithoutReadingsOrMeterLittleIsDrawn)
{
    Flow(0);
    Print();
    ASSERT_EQ(doc->PageCount(), 1);
    EXPECT_TRUE(TextsOn(*doc, 1).contains(Title)) << "the head block";
    // The list is searched for whole texts, so the title, which begins with the same characters,
    // does not match.
    EXPECT_FALSE(TextsOn(*doc, 1).contains(QStringLiteral("流量"))) << "and no table";
    doc = std::make_unique<PrintDocument>();
    // For a name no meter has, the page stays empty, without even the head block.
    PrintModule::PrintSheetByTitle(*doc, Title, QStringLiteral("なし"), nullptr);
    EXPECT_TRUE(TextsOn(*doc, 1).isEmpty());
}

TEST_F(FlowMeterListTest, WorkbookPagesAreSheetsOfTheirTemplates)
{
    // 197 readings fill the first page with 40, three pages with 50 and leave 7 for the fifth
    // sheet.
    Flow(40 + 50 * 3 + 7);
    PrintModule::FlowMeterPrintHeader.Hyoukou = -999.999;
    FlowMeterPrtModule::BuildDataListExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 5u);
    // If no file was opened, value(0) gives an empty string and the check fails cleanly instead of
    // reading past the end.
    EXPECT_TRUE(xls.files.value(0).endsWith(QStringLiteral("/ExcelFiles/FlowMeter001.xlsx")));
    EXPECT_EQ(xls.sheets[0].templateSheet, QStringLiteral("1stPage"));
    for (size_t p = 1; p < 5; ++p)
        EXPECT_EQ(xls.sheets[p].templateSheet, QStringLiteral("OtherPage"));
    EXPECT_EQ(xls.calls.count(QStringLiteral("AddClone")), 1);
    EXPECT_EQ(xls.flashed, 5);
    EXPECT_TRUE(xls.shown);
    XlsLog::Page& first = xls.sheets[0];
    EXPECT_EQ(first.texts[QStringLiteral("strTitle")], Title);
    EXPECT_EQ(first.texts[QStringLiteral("strHyoukou")], QStringLiteral("-999.999"));
    EXPECT_EQ(first.columns[QStringLiteral("strKansokuBi")].size(), 40);
    // Cells get the bare number, where the paper list pads the same value to " 10.000".
    EXPECT_EQ(first.columns[QStringLiteral("strvalue")].value(0), QStringLiteral("10.000")) << "not padded";
    XlsLog::Page& last = xls.sheets[4];
    EXPECT_EQ(last.texts[QStringLiteral("strKansokuBiTitle")], QStringLiteral("観測年月日"));
    EXPECT_EQ(last.texts[QStringLiteral("strUnit")], QStringLiteral("(L/min)"));
    // Asked with count because the [] used above would add the missing entry while reading it.
    EXPECT_EQ(last.texts.count(QStringLiteral("strGenba")), 0u) << "the head block is on page 1 only";
    const QStringList dates = last.columns[QStringLiteral("strKansokuBi")];
    ASSERT_EQ(dates.size(), 50);
    // The last sheet starts at reading 190, so its seventh slot, index 6, holds reading 196.
    EXPECT_EQ(dates[6], Day(196));
    EXPECT_EQ(dates[7], QString()) << "the last page is padded with empty slots";
    EXPECT_EQ(FlowMeterPrtModule::Table().RowCount, 0);
}

TEST_F(FlowMeterListTest, APdfOfTheListReadsBack)
{
    // 45 hourly readings make two pages, 40 and 5.
    Flow(45, 1);
    PrintModule::FlowMeterPrintHeader.Hyoukou = 9999.999;
    Print();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(*doc, pdf).Ok());
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    EXPECT_EQ(read.pageSizes.size(), 2);
    // The text is taken from the written file, which shows that the Japanese characters survive as
    // searchable text and not only as shapes.
    for (const char16_t* text : {u"流量計データ一覧表", u"2/2", u"観測日時", u"(L/min)", u"9999.999", u"01:00:00"})
        EXPECT_TRUE(read.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    // The page images go to the working directory, not the temporary one, so they remain for
    // viewing after the PDF is removed.
    IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + QStringLiteral("/FlowMeterListPage1.png"), 80);
    IndependentReaders::RenderPdfPage(pdf, 2, QDir::currentPath() + QStringLiteral("/FlowMeterListPage2.png"), 80);
}

} // namespace
