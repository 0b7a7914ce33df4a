// The printed pages and the workbooks of the six sheets, built as the print
// dialogs build them: through the print engine by title, and through the
// workbook writer; and the workbooks as a spreadsheet program prints them.

#include "DigitHeader.h"
#include "SavedWorkbook.h"
#include "TsSheetFixture.h"

#include "IndependentReaders.h"
#include "PageTexts.h"
#include "SpreadsheetPrint.h"

#include "instruments/flowmeter/FlowMeterModule.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "print/PaperPageLimitModule.h"
#include "reports/timeseries/AnchorLdmRptModule.h"
#include "reports/timeseries/ClinopoleRptModule.h"
#include "reports/timeseries/ExpandRptModule.h"
#include "reports/timeseries/FlowMeterPrtModule.h"
#include "reports/timeseries/GpsRptModule.h"
#include "reports/timeseries/OtherRptModule.h"
#include "reports/timeseries/TiltRptModule.h"
#include "reports/timeseries/TsReports.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {


// Sheets leave by two ways: Print sends the builder registered for a title into doc, and the
// Build...Excel functions write through the recording writer into xls. Both work from a table that
// has to be made first, so the order is readings, header, decimals, prepare, ticks, output. A
// build uses the table up, which is why tests prepare and tick again before a second output.
class TsSheetPagesTest : public TsSheetFixture {
protected:
    void SetUp() override
    {
        TsSheetFixture::SetUp();
        TsReports::RegisterPageBuilders();
    }

    // Tests that print several sheets in a row look for the newest one on page 1, so they rely on
    // each print starting doc over instead of adding pages to it.
    void Print(const char16_t* title, const QString& name)
    {
        PrintModule::PrintSheetByTitle(doc, QString::fromUtf16(title), name, nullptr);
    }
    int Count(int page, const QString& text) const { return int(TextsOn(doc, page).count(text)); }

    // A tiltmeter of n daily readings, the first `ticked` ticked.
    void Tilt(int n, int ticked, int16_t interval = 0)
    {
        std::vector<std::tuple<double, double, double>> readings;
        // With an interval other than 0 the readings lie an hour apart instead of a day: reading 2
        // falls at 2/24 of a day. Its two values are 1.0 and -0.5.
        for (int i = 0; i < n; ++i)
            readings.emplace_back(double(i) / (interval ? 24.0 : 1.0), 0.5 * i, -0.25 * i);
        AddTilt(QStringLiteral("T-1"), readings, 1, 1.0).InpType = interval;
        // The header spans all n readings even when fewer are ticked, so the ticks alone decide
        // which rows print.
        Whole(PrintModule::SheetPrintHeader, QStringLiteral("T-1"), n);
        TiltRptModule::PrepareCalcSheet();
        for (int i = 0; i < ticked; ++i)
            TiltRptModule::SetPrintFlag(true, i);
    }

    // All readings have the same value, which makes sums easy to foretell: 1.23456 times the
    // coefficient 2.0 is 2.46912, shown as 2.47 with two decimals.
    void Other(int n, double value = 1.23456, double coef = 2.0, int32_t decimals = 2)
    {
        std::vector<std::pair<double, double>> readings;
        for (int i = 0; i < n; ++i)
            readings.emplace_back(double(i), value);
        AddOther(QStringLiteral("O-1"), readings, 0, coef);
        Whole(PrintModule::OtherPrintHeader, QStringLiteral("O-1"), n);
        PrintModule::OtherPrintHeader.TitleWord = QStringLiteral("水圧");
        PrintModule::OtherPrintHeader.ValueUnit = QStringLiteral("kPa");
        PrintModule::OtherPrintHeader.ChangeUnit = QStringLiteral("kPa");
        OtherRptModule::SetDecimals(decimals);
        OtherRptModule::PrepareCalcSheet();
        for (int i = 0; i < n; ++i)
            OtherRptModule::SetPrintFlag(true, i);
    }

    // The date as the sheet shows it for a daily reading; RowOf finds a row by this text, so the
    // checks need not spell out the date format.
    static QString DayText(int day) { return TsSheetFrame::DateText(ChartRecordingView::Day0 + day, false, 60); }

    PrintDocument doc;
};

TEST_F(TsSheetPagesTest, ThePageLimitCountsThePagesEachSheetPrints)
{
    // Around each sheet's first and second page breaks, the count the print
    // dialogs check against the limit is the count the builder prints.
    struct Kind {
        const char16_t* title;
        std::function<void(int n)> make;
        std::vector<int> rows;
    };
    const auto days = [](int n) {
        std::vector<std::pair<double, double>> r;
        for (int i = 0; i < n; ++i)
            r.emplace_back(double(i), 0.5 * i);
        return r;
    };
    // The row counts sit on both sides of each break. The tiltmeter has 18 rows on page 1 and 33
    // after it, so its breaks come after 18 and 51; the others have 40 and then 50, so theirs come
    // after 40 and 90.
    const Kind kinds[] = {
        {u"地盤傾斜計計算書", [&](int n) { Tilt(n, n); }, {18, 19, 51, 52}},
        {u"時系列データ計算書", [&](int n) { Other(n); }, {40, 41, 90, 91}},
        {u"地盤伸縮計計算書",
         [&](int n) {
             AddExpand(QStringLiteral("E-1"), days(n), 0);
             Whole(PrintModule::SheetPrintHeader, QStringLiteral("E-1"), n);
             ExpandRptModule::PrepareCalcSheet();
             for (int i = 0; i < n; ++i)
                 ExpandRptModule::SetPrintFlag(true, i);
         },
         {40, 41, 90, 91}},
        {u"アンカー荷重計データ一覧表",
         [&](int n) {
             AddAnchor(QStringLiteral("A-1"), days(n));
             Whole(PrintModule::AnchorLdmPrintHeader, QStringLiteral("A-1"), n);
             AnchorLdmRptModule::PrepareDataList();
             for (int i = 0; i < n; ++i)
                 AnchorLdmRptModule::SetPrintFlag(true, i);
         },
         {40, 41, 90, 91}},
    };
    for (const Kind& kind : kinds) {
        const QString title = QString::fromUtf16(kind.title);
        for (const int n : kind.rows) {
            // The same gauge names are added again for each row count, so the gauges of the round
            // before have to go first.
            ClearSeriesGauges();
            kind.make(n);
            // A document of its own for each round, so that its page count covers this one sheet.
            PrintDocument printed;
            PrintModule::PrintSheetByTitle(printed, title, PrintModule::PrintItemName, nullptr);
            // The limit check works from these two globals and not from the sheet, so they must be
            // set before PagesOfTitle is called. For 19 tiltmeter rows both sides should come to
            // 2.
            PaperPageLimitModule::PageRowCount = n;
            PaperPageLimitModule::PageItemCount = 0;
            EXPECT_EQ(PaperPageLimitModule::PagesOfTitle(title), printed.PageCount()) << title.toStdString() << " " << n;
        }
    }
}

TEST_F(TsSheetPagesTest, PagesCarryTheirNumbersInTheHeadOrTheHeadingBand)
{
    // One row more than the 40 of page 1, so page 2 exists and holds a single filled row.
    Other(41);
    Print(u"時系列データ計算書", QStringLiteral("O-1"));
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(Count(1, QStringLiteral("1/2")), 1) << "page 1 numbers itself in the head band alone";
    EXPECT_EQ(Count(2, QStringLiteral("2/2")), 1);
    EXPECT_EQ(Count(1, QStringLiteral("水圧計算書")), 1);
    // The value unit and the change unit are both kPa in this header, hence two on the page.
    EXPECT_EQ(Count(2, QStringLiteral("(kPa)")), 2);
    EXPECT_EQ(RowOf(doc, 1, DayText(0)), QStringList({Blanks(8, QStringLiteral("2.47")), Blanks(8, QStringLiteral("2.47"))}));
    // The running total adds the rounded values: 41 times 2.47 is 101.27. Adding the unrounded
    // 2.46912 would give 101.23, so this line tells the two ways apart.
    EXPECT_EQ(RowOf(doc, 2, DayText(40)).value(1), Blanks(6, QStringLiteral("101.27")));
    EXPECT_EQ(doc.PageOrientation(1), PrintDocument::Portrait);
    EXPECT_EQ(OtherRptModule::Table().RowCount, 0) << "the work table goes with the build";
}

TEST_F(TsSheetPagesTest, TiltmeterPagesAndTheirFormulaBand)
{
    // Twenty readings with 19 ticked: 18 fill page 1, one goes to page 2, and the unticked last
    // reading must not show up.
    Tilt(20, 19);
    Print(u"地盤傾斜計計算書", QStringLiteral("T-1"));
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(Count(1, QStringLiteral("日平均傾斜量の式")), 1);
    EXPECT_EQ(Count(2, QStringLiteral("日平均傾斜量の式")), 0);
    EXPECT_EQ(Count(2, QStringLiteral("※変動量x,yは補正係数を掛けた後の値です。")), 1);
    // Page 2: one filled row, 32 blank ones.
    int dates = 0;
    // Filled rows are counted by the start of their date; a blank row has no date text to match.
    for (const QString& text : TextsOn(doc, 2))
        dates += text.startsWith(QStringLiteral("2024/")) ? 1 : 0;
    EXPECT_EQ(dates, 1);
    // The first column gives the days since the first reading, set in 7 characters: reading 18 was
    // taken 18 days after reading 0.
    EXPECT_EQ(RowOf(doc, 2, DayText(18)).value(0), Blanks(5, QStringLiteral("18")));
    EXPECT_EQ(doc.PageOrientation(1), PrintDocument::Landscape);
    EXPECT_EQ(doc.PageOrientation(2), PrintDocument::Landscape);
    // Indexed by page number, with 1 standing for landscape.
    EXPECT_EQ(PrintModule::PageOrientations[2], 1);
}

TEST_F(TsSheetPagesTest, ATiltmeterWithoutTicksPrintsItsHeadAlone)
{
    // The header range covers five readings but none is ticked, so the page keeps its title and
    // number while the table headings are left out.
    Tilt(5, 0);
    Print(u"地盤傾斜計計算書", QStringLiteral("T-1"));
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(Count(1, QStringLiteral("1/1")), 1);
    EXPECT_EQ(Count(1, QStringLiteral("観測年月日")), 0);
    EXPECT_EQ(Count(1, QStringLiteral("地盤傾斜計計算書")), 1);
}

TEST_F(TsSheetPagesTest, HourlyTiltmeterElapsedTimes)
{
    Tilt(3, 3, 1);
    CurrentDateFormat = 2;
    Print(u"地盤傾斜計計算書", QStringLiteral("T-1"));
    const QString first = TsSheetFrame::DateText(ChartRecordingView::Day0, true, 70);
    // The hour may be written with one digit or two, and both are accepted. The text found here
    // then serves as the key for the row below.
    EXPECT_TRUE(first.endsWith(QStringLiteral(" 0:00")) || first.endsWith(QStringLiteral("00:00"))) << first.toStdString();
    // Elapsed time reads as days, a plus sign, then hours and minutes, so the reading two hours
    // later shows 0+02:00.
    EXPECT_EQ(RowOf(doc, 1, first).value(0), QStringLiteral("   0+00:00"));
    EXPECT_EQ(RowOf(doc, 1, TsSheetFrame::DateText(ChartRecordingView::Day0 + 2 / 24.0, true, 70)).value(0),
              QStringLiteral("   0+02:00"));
}

TEST_F(TsSheetPagesTest, TextsOfEachSheetOnPaperAndInTheWorkbook)
{
    // Tiltmeter: the daily average in the header.
    AddTilt(QStringLiteral("T-1"), {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}}, 0, 1.0);
    Whole(PrintModule::SheetPrintHeader, QStringLiteral("T-1"), 3);
    TiltRptModule::PrepareCalcSheet();
    for (int i = 0; i < 3; ++i)
        TiltRptModule::SetPrintFlag(true, i);
    TiltRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 1u);
    // The readings lie on days 0, 1 and 3, and the figures agree with a change of 2 within one day
    // and 2 spread over the next two. That gives daily rates of 2, 1 and 1: their mean is 4/3 =
    // 1.33 and their deviation is the root of 2/9 = 0.47.
    EXPECT_EQ(xls.sheets[0].texts[QStringLiteral("strAveHeni")], QStringLiteral("    1.33±   0.47"));
    EXPECT_EQ(xls.sheets[0].texts[QStringLiteral("strSyukyakuHoukou")], QStringLiteral("  N，E"));
    // The column is padded to the full page, so just its first three entries are compared. They
    // count days since the first reading, not rows, hence 3 after 1.
    EXPECT_EQ(xls.sheets[0].columns[QStringLiteral("strPassDay")].mid(0, 3),
              QStringList({Blanks(6, QStringLiteral("0")), Blanks(6, QStringLiteral("1")), Blanks(6, QStringLiteral("3"))}));

    // Extensometer: tension and compression columns and the header's direction.
    xls = {};
    AddExpand(QStringLiteral("E-1"), {{0, 0.0}, {1, 1.5}, {2, -0.5}}, 0);
    Whole(PrintModule::SheetPrintHeader, QStringLiteral("E-1"), 3);
    ExpandRptModule::PrepareCalcSheet();
    for (int i = 0; i < 3; ++i)
        ExpandRptModule::SetPrintFlag(true, i);
    ExpandRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 1u);
    // A change goes to one of two columns by its sign and leaves the other blank. Zero and 1.5
    // stand under tension; -0.5 stands under compression without its minus sign.
    EXPECT_EQ(xls.sheets[0].columns[QStringLiteral("strTHeni")].mid(0, 3),
              QStringList({QStringLiteral("    0.0"), QStringLiteral("    1.5"), QString()}));
    EXPECT_EQ(xls.sheets[0].columns[QStringLiteral("strCHeni")].mid(0, 3),
              QStringList({QString(), QString(), QStringLiteral("    0.5")}));
    // The changes add up to 0.0 + 1.5 - 0.5 = 1.00, and a total above zero is named as tension.
    EXPECT_EQ(xls.sheets[0].texts[QStringLiteral("strLastRuiseki")], QStringLiteral("1.00 mm  (引張方向)"));
    EXPECT_EQ(xls.sheets[0].texts[QStringLiteral("strHendouTitle")], QStringLiteral("日変動量　(mm)"));

    // GPS: a difference with its sign, a Z too long for paper.
    AddGps(QStringLiteral("G-1"), {{0, 10, 20, 5}, {1, 10.003, 19.996, 12345678.123}});
    Whole(PrintModule::GpsPrintHeader, QStringLiteral("G-1"), 2);
    PrintModule::GpsPrintHeader.TitleWord = QStringLiteral("ＧＰＳ");
    GpsRptModule::SetDecimals(3);
    GpsRptModule::PrepareCalcSheet();
    // Only the second reading is ticked, yet its differences are still taken from the unticked
    // first one.
    GpsRptModule::SetPrintFlag(true, 1);
    Print(u"ＧＰＳ計算書", QStringLiteral("G-1"));
    const QStringList gpsRow = RowOf(doc, 1, DayText(1));
    ASSERT_GE(gpsRow.size(), 8);
    // 12345678.123 needs 12 characters, one more than this placeholder has, so paper shows the
    // marks. The workbook is expected to give the same value in full.
    EXPECT_EQ(gpsRow[2], QStringLiteral("#######.###"));
    EXPECT_EQ(gpsRow[4], QStringLiteral("    -0.004"));
    // The horizontal distance of the differences 0.003 and -0.004: the root of 0.000009 + 0.000016
    // is 0.005.
    EXPECT_EQ(gpsRow[6], QStringLiteral("     0.005"));
    EXPECT_EQ(Count(1, QStringLiteral("ＧＰＳ計算書")), 1);
    xls = {};
    // The print used up the table, so it is made and ticked again for the workbook.
    GpsRptModule::PrepareCalcSheet();
    GpsRptModule::SetPrintFlag(true, 1);
    GpsRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 1u);
    EXPECT_EQ(xls.sheets[0].columns[QStringLiteral("strKansokuZ")].value(0), QStringLiteral("12345678.123"));
    EXPECT_EQ(xls.sheets[0].columns[QStringLiteral("strDeltaY")].value(0), QStringLiteral("    -0.004"));

    // Clinopole direction and anchor load, paper and workbook widths.
    ClinoPoleGaugeRecord& clino = AddClino(QStringLiteral("C-1"), {{0, 1, 2, 3}});
    clino.Header.ClinoPoleDirection = 45;
    Whole(PrintModule::ClinoPolePrintHeader, QStringLiteral("C-1"), 1);
    ClinopoleRptModule::SetDecimals(3);
    ClinopoleRptModule::PrepareDataList();
    ClinopoleRptModule::SetPrintFlag(true, 0);
    Print(u"クリノポールデータ一覧表", QStringLiteral("C-1"));
    // The direction on paper keeps one decimal in 9 characters although three decimals were set;
    // the workbook gives it three decimals in 8 characters.
    EXPECT_EQ(Count(1, QStringLiteral("     45.0")), 1);
    xls = {};
    ClinopoleRptModule::PrepareDataList();
    ClinopoleRptModule::SetPrintFlag(true, 0);
    ClinopoleRptModule::BuildDataListExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 1u);
    EXPECT_EQ(xls.sheets[0].texts[QStringLiteral("strHoui")], QStringLiteral("  45.000"));
    EXPECT_EQ(xls.sheets[0].texts[QStringLiteral("strShikiiti1")], QString());

    AddAnchor(QStringLiteral("A-1"), {{0, 12.5}, {1, -3.2}});
    Whole(PrintModule::AnchorLdmPrintHeader, QStringLiteral("A-1"), 2);
    AnchorLdmRptModule::SetDecimals(3);
    AnchorLdmRptModule::PrepareDataList();
    AnchorLdmRptModule::SetPrintFlag(true, 0);
    AnchorLdmRptModule::SetPrintFlag(true, 1);
    Print(u"アンカー荷重計データ一覧表", QStringLiteral("A-1"));
    // Paper pads the load to 7 characters, while the workbook receives 12.500 without the leading
    // blank.
    EXPECT_EQ(RowOf(doc, 1, DayText(0)), QStringList({QStringLiteral(" 12.500")}));
    xls = {};
    AnchorLdmRptModule::PrepareDataList();
    AnchorLdmRptModule::SetPrintFlag(true, 0);
    AnchorLdmRptModule::BuildDataListExcel(nullptr);
    EXPECT_EQ(xls.sheets.at(0).columns[QStringLiteral("strvalue")].value(0), QStringLiteral("12.500"));
    EXPECT_EQ(xls.sheets.at(0).texts[QStringLiteral("strTitle")], QStringLiteral("アンカー荷重計データ一覧表"));
}

TEST_F(TsSheetPagesTest, ExtensometerHeaderAndPlaceholders)
{
    AddExpand(QStringLiteral("E-1"), {{0, 12345678.0}, {1, -12345678.0}}, 0);
    Whole(PrintModule::SheetPrintHeader, QStringLiteral("E-1"), 2);
    ExpandRptModule::PrepareCalcSheet();
    ExpandRptModule::SetPrintFlag(true, 0);
    ExpandRptModule::SetPrintFlag(true, 1);
    Print(u"地盤伸縮計計算書", QStringLiteral("E-1"));
    // The value is wider than the 8 characters of the column, so the placeholder stands in its
    // place.
    EXPECT_EQ(RowOf(doc, 1, DayText(0)).value(1), QStringLiteral("######.#"));
    // The two changes cancel out to exactly 0. A single change of 0 is listed under tension, but a
    // total of 0 is named as compression.
    EXPECT_EQ(Count(1, QStringLiteral("0.00 mm  (圧縮方向)")), 1) << "a last cumulative of 0 counts as compression";
}

TEST_F(TsSheetPagesTest, AWorkbookOfFourPagesAndItsWaitWindow)
{
    // 85 rows are 18 + 33 + 33 + 1, so the fourth page holds one row, the reading with index 84.
    Tilt(85, 85);
    TiltRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 4u);
    EXPECT_EQ(xls.sheets[0].templateSheet, QStringLiteral("1stPage"));
    for (size_t p = 1; p < 4; ++p)
        EXPECT_EQ(xls.sheets[p].templateSheet, QStringLiteral("OtherPage"));
    // The log keeps a step name once, so a count of 1 means that pages were cloned, not that there
    // was one clone.
    EXPECT_EQ(xls.calls.count(QStringLiteral("AddClone")), 1);
    EXPECT_EQ(xls.flashed, 4);
    EXPECT_TRUE(xls.shown);
    EXPECT_FALSE(xls.quit);
    EXPECT_TRUE(xls.files.value(0).endsWith(QStringLiteral("/ExcelFiles/Tlt001.xlsx")));
    // A column is handed over at the full height of its page, 18 rows on page 1 and 33 on the
    // later ones, whatever the number of readings.
    EXPECT_EQ(xls.sheets[0].columns[QStringLiteral("strKiji")].size(), 18);
    const QStringList last = xls.sheets[3].columns[QStringLiteral("strKansokuDay")];
    ASSERT_EQ(last.size(), 33);
    EXPECT_EQ(last[0], DayText(84));
    EXPECT_EQ(last[1], QString()) << "the last page is padded with blank rows";
    // Asked with count, because operator[] would add an empty text for a missing key and hide the
    // difference between blank and never written.
    EXPECT_EQ(xls.sheets[1].texts.count(QStringLiteral("strGenba")), 0u) << "the header block is on page 1 only";
}

TEST_F(TsSheetPagesTest, AMissingTemplateIsReportedOnceAndNothingIsWritten)
{
    // The three steps fail at different stages: opening the template, filling a page and writing a
    // finished sheet. The outcome has to be the same each time: one message, the writer told to
    // quit, no workbook shown and the work table emptied.
    for (const char* step : {"AddXlsFile", "SetCellColumn", "Flash"}) {
        xls = {};
        xls.failAt = QLatin1String(step);
        messages.clear();
        // The log was replaced above, so failAt is set before the build begins; the gauge is added
        // anew in each round.
        Other(3);
        OtherRptModule::BuildCalcSheetExcel(nullptr);
        ASSERT_EQ(messages.size(), 1) << step;
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。"))) << step;
        EXPECT_TRUE(xls.quit) << step;
        EXPECT_FALSE(xls.shown) << step;
        EXPECT_EQ(OtherRptModule::Table().RowCount, 0) << step;
        // Removes both the gauge and its entry in the site's name list, so that the next round can
        // add O-1 under the same name.
        OtherGauges.clear();
        OpenGenba.NameList[KindOther].clear();
    }
}

TEST_F(TsSheetPagesTest, InstrumentsWithoutReadingsGiveTheHeaderBlockAlone)
{
    for (int kind : {KindTilt, KindExpand, KindGps}) {
        xls = {};
        if (kind == KindTilt)
            AddTilt(QStringLiteral("X-1"), {});
        else if (kind == KindExpand)
            AddExpand(QStringLiteral("X-1"), {});
        else
            AddGps(QStringLiteral("X-1"), {});
        PrintHeader& header = kind == KindGps ? PrintModule::GpsPrintHeader : PrintModule::SheetPrintHeader;
        // A count of 0 sets the range to -1..-1. The builders are called without a prepared table
        // and still have to write the header block.
        Whole(header, QStringLiteral("X-1"), 0);
        if (kind == KindTilt)
            TiltRptModule::BuildCalcSheetExcel(nullptr);
        else if (kind == KindExpand)
            ExpandRptModule::BuildCalcSheetExcel(nullptr);
        else
            GpsRptModule::BuildCalcSheetExcel(nullptr);
        ASSERT_EQ(xls.sheets.size(), 1u) << kind;
        EXPECT_EQ(xls.sheets[0].texts[QStringLiteral("strKikan")], QString()) << kind;
        EXPECT_EQ(xls.sheets[0].texts[QStringLiteral("strGenba")], QStringLiteral("赤倉地区")) << kind;
        // No column is written at all, not even blank padding, and the period stays empty because
        // there is no first or last date.
        EXPECT_TRUE(xls.sheets[0].columns.empty()) << kind;
        EXPECT_TRUE(xls.shown) << kind;
        EXPECT_TRUE(messages.isEmpty()) << kind;
    }
}

// An extensometer with readings of which none is ticked prints its header
// block alone and writes no workbook at all.
TEST_F(TsSheetPagesTest, AnExtensometerWithNothingTickedWritesNoWorkbook)
{
    AddExpand(QStringLiteral("E-1"), {{0, 0.0}, {1, 1.5}}, 0);
    Whole(PrintModule::SheetPrintHeader, QStringLiteral("E-1"), 2);
    ExpandRptModule::PrepareCalcSheet();
    ExpandRptModule::BuildCalcSheetExcel(nullptr);
    // No template was opened, so the build ended before its first page and not halfway through.
    EXPECT_TRUE(xls.files.isEmpty());
    EXPECT_TRUE(xls.sheets.empty());
    EXPECT_FALSE(xls.shown);
    EXPECT_TRUE(messages.isEmpty());
    // The paper output gets a newly made table, again without ticks, and is expected to print one
    // page where the workbook had none.
    ExpandRptModule::PrepareCalcSheet();
    Print(u"地盤伸縮計計算書", QStringLiteral("E-1"));
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(TextsOn(doc, 1).contains(QStringLiteral("赤倉地区"))) << "the header block";
}

TEST_F(TsSheetPagesTest, APdfOfTheSheetReadsBack)
{
    // 45 rows take 40 on page 1 and 5 on page 2, which is why the text 2/2 is looked for below.
    Other(45);
    Print(u"時系列データ計算書", QStringLiteral("O-1"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    // The later sheets are written to this same path, so what is read back from the file has to be
    // read before the next one replaces it.
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, pdf).Ok());
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    EXPECT_EQ(read.pageSizes.size(), 2);
    EXPECT_TRUE(read.text.contains(QStringLiteral("水圧計算書")));
    EXPECT_TRUE(read.text.contains(QStringLiteral("2/2")));
    EXPECT_TRUE(read.text.contains(QStringLiteral("※観測値は補正係数を掛けた後の値です。")));
    // The pictures go to the working directory and not to the temporary one, so they remain after
    // the test for someone to look at. Their content is not checked here.
    IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + QStringLiteral("/TsOtherSheetPage1.png"), 80);
    Tilt(25, 25);
    Print(u"地盤傾斜計計算書", QStringLiteral("T-1"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, pdf).Ok());
    IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + QStringLiteral("/TsTiltSheetPage1.png"), 80);
    // The other four sheets, one page each, for a look.
    AddExpand(QStringLiteral("E-1"), {{0, 0.0}, {1, 1.5}, {2, -0.5}}, 0);
    Whole(PrintModule::SheetPrintHeader, QStringLiteral("E-1"), 3);
    ExpandRptModule::PrepareCalcSheet();
    for (int i = 0; i < 3; ++i)
        ExpandRptModule::SetPrintFlag(true, i);
    Print(u"地盤伸縮計計算書", QStringLiteral("E-1"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, pdf).Ok());
    IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + QStringLiteral("/TsExpandSheetPage1.png"), 80);
    AddGps(QStringLiteral("G-1"), {{0, 10, 20, 5}, {1, 10.003, 19.996, 5}});
    Whole(PrintModule::GpsPrintHeader, QStringLiteral("G-1"), 2);
    PrintModule::GpsPrintHeader.TitleWord = QStringLiteral("ＧＰＳ");
    GpsRptModule::PrepareCalcSheet();
    GpsRptModule::SetPrintFlag(true, 0);
    GpsRptModule::SetPrintFlag(true, 1);
    Print(u"ＧＰＳ計算書", QStringLiteral("G-1"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, pdf).Ok());
    IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + QStringLiteral("/TsGpsSheetPage1.png"), 80);
    AddClino(QStringLiteral("C-1"), {{0, 1, 2, 3}});
    Whole(PrintModule::ClinoPolePrintHeader, QStringLiteral("C-1"), 1);
    ClinopoleRptModule::PrepareDataList();
    ClinopoleRptModule::SetPrintFlag(true, 0);
    Print(u"クリノポールデータ一覧表", QStringLiteral("C-1"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, pdf).Ok());
    IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + QStringLiteral("/TsClinopoleSheetPage1.png"), 80);
}

} // namespace

namespace {

// Saves workbooks as real files through SaveWorkbook, so that other programs can open them,
// instead of looking at the log. The instruments' prepare, tick and build functions have the same
// signatures, which lets one helper take them as pointers and run them in the needed order.
class TsWorkbookPrintTest : public TsSheetPagesTest, protected SavedWorkbooks {
protected:
    // The header's names as long as they may be, an elevation and a position.
    static void LongHeader(PrintHeader& header)
    {
        header.GenbaName = SpreadsheetPrint::LongName(30);
        header.Sokusen = header.BlockName = header.Bikou = SpreadsheetPrint::LongName(25);
        header.Hyoukou = 1234.567;
        header.SetPosition = SpreadsheetPrint::LongName(25);
    }
    // The workbook of the 30 readings of the gauge `name`, every one ticked,
    // under the longest header.
    QString Ticked30(PrintHeader& header, const QString& name, void (*prepare)(), void (*tick)(bool, int32_t),
                     void (*build)(QWidget*))
    {
        Whole(header, name, 30);
        // Has to follow Whole, which sets the site name and would overwrite the long one.
        LongHeader(header);
        prepare();
        // Ticks exactly 30 rows, so the caller's gauge must have that many readings.
        for (int i = 0; i < 30; ++i)
            tick(true, i);
        return SaveWorkbook(name + QStringLiteral(".xlsx"), [build] { build(nullptr); });
    }
    // The workbook `file` of the two readings of the gauge named 0012, both
    // ticked, under a header of digits (SetDigitHeader), its place in twenty,
    // and an elevation of 123.456.
    QString TickedDigits(const QString& file, PrintHeader& header, void (*prepare)(), void (*tick)(bool, int32_t),
                         void (*build)(QWidget*))
    {
        // Whole comes first because it writes the plain site and instrument names; the digits are
        // then laid over them, while its row range of 0..1 stays.
        Whole(header, QStringLiteral("0012"), 2);
        SetDigitHeader(header);
        // Twenty digits are more than a double can hold exactly, so a cell that turned this text
        // into a number would lose its last digits.
        header.SetPosition = QStringLiteral("01234567890123456789");
        header.Hyoukou = 123.456;
        prepare();
        tick(true, 0);
        tick(true, 1);
        return SaveWorkbook(file, [build] { build(nullptr); });
    }
};

// Written by QvExcel7 from the shipped templates and printed as a user's
// spreadsheet program prints them: one paper page for each page sheet of
// every time-series workbook, the tiltmeter's wrapped captions whole inside
// their heading cells, and every caption and value whole beside the longest
// header values and hourly periods, each value at its caption's size: the
// periods in the longest date format, the era's name.
TEST_F(TsWorkbookPrintTest, EachPageSheetPrintsOnOnePaperPageWithItsCaptionsWhole)
{
    if (!SpreadsheetPrint::HasCalc())
        GTEST_SKIP() << "LibreOffice Calc is not installed (Debian package libreoffice-calc-nogui)";
    // The date format is a global. The guard puts the old value back on every way out of the test,
    // including an early return from a failed assertion.
    const auto restore = qScopeGuard([saved = CurrentDateFormat] { CurrentDateFormat = saved; });
    CurrentDateFormat = 4;
    // Tiltmeter, landscape, hourly: 18 rows on page 1, 33 on the others.
    Tilt(60, 60, 1);
    // Comes after Tilt, which calls Whole and would otherwise put the short site name back.
    LongHeader(PrintModule::SheetPrintHeader);
    const QString tilt = SaveWorkbook(QStringLiteral("tilt.xlsx"), [] { TiltRptModule::BuildCalcSheetExcel(nullptr); });
    // Other time series, portrait: 40 rows, then 50.
    Other(45);
    LongHeader(PrintModule::OtherPrintHeader);
    const QString other = SaveWorkbook(QStringLiteral("other.xlsx"), [] { OtherRptModule::BuildCalcSheetExcel(nullptr); });
    // GPS, landscape: 24 rows, then 34, under two-line headings.
    std::vector<std::tuple<double, double, double, double>> fixes;
    std::vector<std::pair<double, double>> values;
    // Two series from one loop: fixes lie a day apart and serve the GPS and the clinopole, while
    // values lie an hour apart and serve the extensometer, the anchor load meter and the flow
    // meter.
    for (int i = 0; i < 30; ++i) {
        fixes.emplace_back(i, 10 + 0.001 * i, 20 - 0.002 * i, 5);
        values.emplace_back(i / 24.0, 1.5 * i);
    }
    AddGps(QStringLiteral("G-1"), fixes);
    const QString gps = Ticked30(PrintModule::GpsPrintHeader, QStringLiteral("G-1"), GpsRptModule::PrepareCalcSheet,
                                 GpsRptModule::SetPrintFlag, GpsRptModule::BuildCalcSheetExcel);
    // Extensometer, clinopole, anchor load meter and flow meter, hourly, on one page each.
    AddExpand(QStringLiteral("E-1"), values).InpType = 1;
    const QString expand = Ticked30(PrintModule::SheetPrintHeader, QStringLiteral("E-1"),
                                    ExpandRptModule::PrepareCalcSheet, ExpandRptModule::SetPrintFlag,
                                    ExpandRptModule::BuildCalcSheetExcel);
    AddClino(QStringLiteral("C-1"), fixes, 1);
    const QString clino = Ticked30(PrintModule::ClinoPolePrintHeader, QStringLiteral("C-1"),
                                   ClinopoleRptModule::PrepareDataList, ClinopoleRptModule::SetPrintFlag,
                                   ClinopoleRptModule::BuildDataListExcel);
    AddAnchor(QStringLiteral("A-1"), values).InpType = 1;
    const QString anchor = Ticked30(PrintModule::AnchorLdmPrintHeader, QStringLiteral("A-1"),
                                    AnchorLdmRptModule::PrepareDataList, AnchorLdmRptModule::SetPrintFlag,
                                    AnchorLdmRptModule::BuildDataListExcel);
    FlowMeterGaugeRecord& flow =
        FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::NewFlowMeterGauge(QStringLiteral("F-1")))];
    flow.Loaded = true;
    flow.InputInterval = 1;
    // The points must exist before the loop below writes to them by index; 30 is also the length
    // of values and the number of rows ticked.
    FlowMeterModule::ResizeFlowMeterPoints(flow, 30);
    for (size_t i = 0; i < values.size(); ++i)
        flow.Points[i] = {ChartRecordingView::Day0 + values[i].first, values[i].second, {}};
    const QString flowMeter = Ticked30(PrintModule::FlowMeterPrintHeader, QStringLiteral("F-1"),
                                       FlowMeterPrtModule::PrepareDataList, FlowMeterPrtModule::SetPrintFlag,
                                       FlowMeterPrtModule::BuildDataListExcel);
    // The flow meter table is cleared by a call of its own, and not before its workbook is saved,
    // since the build reads the gauge.
    FlowMeterModule::ClearFlowMeterTable();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    QTemporaryDir pdfs;
    const QStringList books{tilt, other, gps, expand, clino, anchor, flowMeter};
    // Pages in the order of the books. The tiltmeter's 60 rows are 18 + 33 + 9, so 3 pages; the 45
    // rows of the other series are 40 + 5 and the 30 GPS rows are 24 + 6, so 2 each. The remaining
    // four fit their 30 rows on one page.
    SpreadsheetPrint::ExpectPagesPrinted(books, {3, 2, 2, 1, 1, 1, 1}, pdfs.path());
    const QStringList cells = SpreadsheetPrint::FirstRowCellTexts(SpreadsheetPrint::PdfOf(tilt, pdfs.path()), 1);
    for (const char16_t* caption : {u"N-S方向傾斜変動量x(秒)", u"E-W方向傾斜変動量y(秒)", u"最大傾斜角θ=√(x²＋y²)",
                                    u"N-S方向傾斜累積変動量X(秒)", u"E-W方向傾斜累積変動量Y(秒)"})
        EXPECT_TRUE(cells.contains(QString::fromUtf16(caption)))
            << QString::fromUtf16(caption).toStdString() << " in " << cells.join(u'|').toStdString();
    SpreadsheetPrint::ExpectTextsDrawnWhole(books, pdfs.path());
    SpreadsheetPrint::ExpectValuesDrawnAtCaptionSize(books, pdfs.path());
}

// A site, gauge, block, line and remark named in digits, and a reading's
// remark of digits, stay the texts they are in each time-series workbook as
// openpyxl reads it, the tiltmeter's and extensometer's place too, while the
// elevation stays a number: 001 keeps its zeros, twenty digits every digit,
// and 1.50 its last zero.
TEST_F(TsWorkbookPrintTest, NamesAndRemarksOfDigitsStayTheTextsTheyAre)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const QString gauge = QStringLiteral("0012");
    const QString remark = QStringLiteral("007");
    PrintHeader digits;
    // This header serves just to obtain the list of texts to expect; the headers the builders read
    // are filled later by TickedDigits.
    const QStringList names = SetDigitHeader(digits, gauge);
    // One row for each instrument: how to add a gauge with two readings, the first with a remark
    // of digits, then the global header and the functions its sheet uses. The header is a
    // reference, so what TickedDigits writes there is what the builder reads. The last field says
    // whether the workbook is expected to hold the place.
    const struct {
        const char* kind;
        std::function<void()> add;
        PrintHeader& header;
        void (*prepare)();
        void (*tick)(bool, int32_t);
        void (*build)(QWidget*);
        bool place;
    } kinds[] = {
        {"tiltmeter", [&] { AddTilt(gauge, {{0, 1, 2}, {1, 2, 3}}).Points[0].Comment = remark; },
         PrintModule::SheetPrintHeader, TiltRptModule::PrepareCalcSheet, TiltRptModule::SetPrintFlag,
         TiltRptModule::BuildCalcSheetExcel, true},
        {"extensometer", [&] { AddExpand(gauge, {{0, 1}, {1, 2}}).Points[0].remark = remark; },
         PrintModule::SheetPrintHeader, ExpandRptModule::PrepareCalcSheet, ExpandRptModule::SetPrintFlag,
         ExpandRptModule::BuildCalcSheetExcel, true},
        {"other", [&] { AddOther(gauge, {{0, 1}, {1, 2}}).Points[0].remark = remark; }, PrintModule::OtherPrintHeader,
         OtherRptModule::PrepareCalcSheet, OtherRptModule::SetPrintFlag, OtherRptModule::BuildCalcSheetExcel, false},
        {"GPS", [&] { AddGps(gauge, {{0, 10, 20, 5}, {1, 11, 21, 6}}).Points[0].Comment = remark; },
         PrintModule::GpsPrintHeader, GpsRptModule::PrepareCalcSheet, GpsRptModule::SetPrintFlag,
         GpsRptModule::BuildCalcSheetExcel, false},
        {"clinopole", [&] { AddClino(gauge, {{0, 1, 2, 3}, {1, 2, 3, 4}}).Points[0].remark = remark; },
         PrintModule::ClinoPolePrintHeader, ClinopoleRptModule::PrepareDataList, ClinopoleRptModule::SetPrintFlag,
         ClinopoleRptModule::BuildDataListExcel, false},
        {"anchor load meter", [&] { AddAnchor(gauge, {{0, 1}, {1, 2}}).Points[0].remark = remark; },
         PrintModule::AnchorLdmPrintHeader, AnchorLdmRptModule::PrepareDataList, AnchorLdmRptModule::SetPrintFlag,
         AnchorLdmRptModule::BuildDataListExcel, false},
        {"flow meter",
         [&] {
             FlowMeterGaugeRecord& flow =
                 FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::NewFlowMeterGauge(gauge))];
             flow.Loaded = true;
             // Two points, as TickedDigits ticks rows 0 and 1. The first has the remark and the
             // second has none.
             FlowMeterModule::ResizeFlowMeterPoints(flow, 2);
             flow.Points[0] = {ChartRecordingView::Day0, 1, remark};
             flow.Points[1] = {ChartRecordingView::Day0 + 1, 2, {}};
         },
         PrintModule::FlowMeterPrintHeader, FlowMeterPrtModule::PrepareDataList, FlowMeterPrtModule::SetPrintFlag,
         FlowMeterPrtModule::BuildDataListExcel, false},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // Every instrument is given the same name 0012, so both the series gauges and the flow
        // meter table are emptied before the next one is added.
        ClearSeriesGauges();
        FlowMeterModule::ClearFlowMeterTable();
        k.add();
        const QString book =
            TickedDigits(QString::fromLatin1(k.kind) + QStringLiteral(".xlsx"), k.header, k.prepare, k.tick, k.build);
        QStringList texts = names + QStringList{remark};
        if (k.place)
            texts << k.header.SetPosition;
        // The names and remarks are looked for as texts and the elevation as a number, so a
        // builder that wrote everything as text would not pass either.
        IndependentReaders::ExpectCellsHold(book, texts, {123.456});
    }
    FlowMeterModule::ClearFlowMeterTable();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
