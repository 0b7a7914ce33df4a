// The printed pages and the workbook of the water-level measurement table,
// built through the print engine by title and through the workbook writer.

#include "TemplateMarks.h"
#include "WaterReportFixture.h"

#include "PageTexts.h"

#include "platform/printdoc/PrintDocument.h"
#include "print/PaperPageLimitModule.h"

namespace {

// Builds the measurement table from ticked readings in two ways: as pages in doc through the print
// engine, and as a workbook whose calls the recorder xls keeps. Sheet comes first in each test,
// since it adds the gauge, prepares the table and ticks its rows; changes to ticks or remarks
// follow it, then the build. A test that builds again clears the gauges before the next Sheet,
// which reuses the name "B-1". The checks compare whole texts, leading blanks included, so they
// also fix the column widths.
class WaterSheetPagesTest : public WaterReportFixture {
protected:
    void Print() { PrintModule::PrintSheetByTitle(doc, QStringLiteral("孔内水位測定表"), QStringLiteral("B-1"), nullptr); }
    // Only whole texts count. "  -1.50" in the head and "   -1.50" in a row are therefore told
    // apart by one blank.
    int Count(int page, const QString& text) const { return int(TextsOn(doc, page).count(text)); }
    // The reading rows of a page: the texts of the date column.
    int DatedRows(int page) const
    {
        // On the first page this also counts the period and the two dates of the head, which begin
        // with the year as well; callers subtract those three.
        int n = 0;
        for (const QString& text : TextsOn(doc, page))
            n += text.startsWith(QStringLiteral("2024/")) ? 1 : 0;
        return n;
    }
    // The font size of the first text that begins so.
    double SizeOf(int page, const QString& start) const
    {
        // Gives 0 when no text begins so, which fails against a real font size.
        for (const auto& e : doc.Elements(page))
            if (e.kind == PrintDocument::ElementKind::Text && e.text.startsWith(start))
                return e.fontSize;
        return 0;
    }

    PrintDocument doc;
};

TEST_F(WaterSheetPagesTest, FortyRowsOnTheFirstPageFiftyOnEveryOther)
{
    struct Case {
        int ticked, pages;
    };
    // Both sides of each page break: 40 rows fill the first page and 40 + 50 = 90 fill two, so 41
    // and 91 each open one more.
    for (const Case c : {Case{40, 1}, Case{41, 2}, Case{90, 2}, Case{91, 3}}) {
        ClearWater();
        Sheet(Daily(c.ticked));
        Print();
        ASSERT_EQ(doc.PageCount(), c.pages) << c.ticked;
        // The page limit works from a row count of its own, set here by hand to the number of
        // ticked rows so that both calculations can be compared.
        PaperPageLimitModule::PageRowCount = c.ticked;
        EXPECT_EQ(PaperPageLimitModule::PagesOfTitle(QStringLiteral("孔内水位測定表")), c.pages)
            << "the page limit counts what is printed";
        for (int p = 1; p <= c.pages; ++p) {
            const QString number = QStringLiteral("%1/%2").arg(p).arg(c.pages);
            EXPECT_EQ(Count(p, number), 1) << c.ticked << " page " << p;
            EXPECT_EQ(PrintModule::PageOrientations.at(size_t(p)), 0) << "portrait";
        }
        EXPECT_EQ(Count(1, QStringLiteral("孔内水位計算書")), 1);
        EXPECT_EQ(DatedRows(1) - 3, std::min(c.ticked, 40)) << "the head shows the period and two dates";
        if (c.ticked == 41) {
            EXPECT_EQ(DatedRows(2), 1) << "one reading, then blank rows";
            EXPECT_EQ(Count(2, QStringLiteral("孔内水位計算書")), 0) << "the head is on the first page only";
        }
    }
    EXPECT_TRUE(WaterRptModule::Table().WaterSheetRows.empty()) << "the builder releases its table";
}

TEST_F(WaterSheetPagesTest, RowTextsChangesAndRemarks)
{
    // Levels are depths below ground, so a smaller number is higher water. With the ground at
    // 100.0, the level -1.5 lies at 101.50. Day 2 is the highest water and day 3, at 2.0, the
    // lowest; day 4 has no level.
    WaterGaugeRecord& gauge = Sheet({{0, 1.5}, {1, 1.5}, {2, -1.5}, {3, 2.0}, {4, MissingValue}}, 0, 100.0);
    // A full-width character counts as two bytes: 19 make 38 and need the small font even before
    // the mark for the lowest water is added. 18 make 36 and keep size 10.
    gauge.Points[3].remark = QString(19, QChar(0x6C34));
    gauge.Points[1].remark = QString(18, QChar(0x6C34));
    gauge.Header.DrillDepth = 20.0;
    Print();
    ASSERT_EQ(doc.PageCount(), 1);
    // Day 0: first level, no change; day 1: the same level; day 2 rose 3.00 m.
    EXPECT_EQ(Count(1, QStringLiteral("  ──")), 4);
    EXPECT_EQ(Count(1, QStringLiteral("    1.50")), 2) << "levels are five wide before the point";
    EXPECT_EQ(Count(1, QStringLiteral("   -1.50")), 1);
    // From 1.50 down to -1.50 the depth shrinks by 3.00, which is a rise of the water.
    EXPECT_EQ(Count(1, QStringLiteral("   3.00")), 1) << "the rise, four wide";
    EXPECT_EQ(Count(1, QStringLiteral("   3.50")), 1) << "the fall from -1.50 to 2.00";
    EXPECT_EQ(Count(1, QStringLiteral("  101.50")), 2) << "the elevation of -1.50, in its row and the head";
    EXPECT_EQ(SizeOf(1, QStringLiteral("最低水位 ") + QString(19, QChar(0x6C34))), 8) << "over 37 bytes";
    EXPECT_EQ(SizeOf(1, QString(18, QChar(0x6C34))), 10);
    EXPECT_EQ(Count(1, QStringLiteral("最高水位 ")), 1) << "the highest water is the smallest depth";
    EXPECT_EQ(Count(1, QStringLiteral("  20.00")), 1) << "drilling depth";
    EXPECT_EQ(Count(1, QStringLiteral("  -1.50")), 1) << "highest water in the head";
    EXPECT_EQ(Count(1, QStringLiteral("観測日")), 2);
    EXPECT_EQ(Count(1, QStringLiteral("観測年月日")), 1);
    // The period runs to day 4, although that reading has no level.
    EXPECT_EQ(Count(1, QStringLiteral("2024/ 4/ 1～2024/ 4/ 5")), 1);
}

TEST_F(WaterSheetPagesTest, OneReadingIsBothHighestAndLowestAndTimesShowWithHourlyReadings)
{
    // Half a day after midnight gives the 12:00 expected below. Interval 1 makes the captions and
    // dates carry the time.
    WaterGaugeRecord& gauge = Sheet({{0.5, 2.0}}, 1);
    gauge.Points[0].remark = QStringLiteral("晴れ");
    Print();
    EXPECT_EQ(Count(1, QStringLiteral("最低水位 最高水位 晴れ")), 1);
    EXPECT_EQ(Count(1, QStringLiteral("観測日時")), 3) << "two head captions and the column";
    EXPECT_EQ(Count(1, QStringLiteral("2024/ 4/ 1 12:00")), 3) << "the row and both head dates";

    // Nothing ticked: the head alone, numbered 1/1, with blank values.
    ClearWater();
    // Sheet ticks every row, so the ticks can be taken away only after it.
    Sheet(Daily(3));
    for (int i = 0; i < 3; ++i)
        WaterRptModule::SetPrintFlag(false, i);
    Print();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(Count(1, QStringLiteral("1/1")), 1);
    EXPECT_EQ(Count(1, QStringLiteral("観測年月日")), 0) << "no column heads";
    EXPECT_EQ(Count(1, QStringLiteral("地下水位GL-")), 3) << "the fixed captions still print";
}

TEST_F(WaterSheetPagesTest, TheWorkbookHasThePagesAndTextsOfTheSheet)
{
    Sheet(Daily(41), 0, MissingValue);
    WaterRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 2u);
    EXPECT_EQ(xls.sheets[0].templateSheet, QStringLiteral("1stPage"));
    EXPECT_EQ(xls.sheets[1].templateSheet, QStringLiteral("OtherPage"));
    EXPECT_TRUE(xls.files.value(0).endsWith(QStringLiteral("Wat001.xlsx")));
    EXPECT_EQ(xls.flashed, 2);
    EXPECT_TRUE(xls.shown);
    const auto& first = xls.sheets[0];
    // Without an elevation the number is left out, but its unit stays.
    EXPECT_EQ(first.texts.at(QStringLiteral("strKouHyoko")), QStringLiteral(" m")) << "no elevation";
    EXPECT_EQ(first.texts.at(QStringLiteral("strMaxAlt")), QStringLiteral(" m"));
    EXPECT_EQ(first.texts.at(QStringLiteral("strMaxSuii")), QStringLiteral("   1.50 m"));
    EXPECT_EQ(first.texts.at(QStringLiteral("strKansokuCaption1")), QStringLiteral("観測日"));
    // One place narrower than on the printed page, where five places stand before the point.
    EXPECT_EQ(first.columns.at(QStringLiteral("strSuii")).value(0), QStringLiteral("   1.50")) << "width 4";
    EXPECT_EQ(first.columns.at(QStringLiteral("strUpSuii")).value(0), QStringLiteral("  ──"));
    EXPECT_EQ(first.columns.at(QStringLiteral("strHyoko")).value(0), QString());
    const QStringList second = xls.sheets[1].columns.at(QStringLiteral("strKansokuTime"));
    // The column is handed over at the full 50 rows of a following page, with empty texts after
    // the single reading left from 41.
    ASSERT_EQ(second.size(), 50);
    EXPECT_FALSE(second[0].isEmpty());
    EXPECT_EQ(second.count(QString()), 49);
    EXPECT_EQ(xls.sheets[1].texts.at(QStringLiteral("strKansokuCaption3")), QStringLiteral("観測年月日"));
    EXPECT_FALSE(xls.sheets[1].texts.count(QStringLiteral("strGenba"))) << "the head is on the first page only";

    // Three decimals: three wide.
    xls = {};
    ClearWater();
    WaterRptModule::SetSheetDecimals(3);
    Sheet(Daily(2));
    WaterRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_FALSE(xls.sheets.empty());
    // Three places before the point and three after it take seven characters, as many as "   1.50"
    // does with two decimals.
    EXPECT_EQ(xls.sheets[0].columns.at(QStringLiteral("strSuii")).value(0), QStringLiteral("  1.500"));

    // Nothing ticked: nothing written and nothing shown.
    xls = {};
    ClearWater();
    Sheet(Daily(2));
    WaterRptModule::SetPrintFlag(false, 0);
    WaterRptModule::SetPrintFlag(false, 1);
    WaterRptModule::BuildCalcSheetExcel(nullptr);
    // Unlike the printed sheet, which still gives one page with its head, the workbook gets no
    // sheet at all.
    EXPECT_EQ(xls.flashed, 0);
    EXPECT_FALSE(xls.shown);
}

TEST_F(WaterSheetPagesTest, AFailedTemplateIsReportedOnceAndNothingIsShown)
{
    Sheet(Daily(3));
    // The recorder fails at the call of this name, so the build stops at its first template sheet.
    xls.failAt = QStringLiteral("AddTemplateSheet");
    WaterRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。")));
    EXPECT_FALSE(xls.shown);
    // The writer is still closed after the failure.
    EXPECT_TRUE(xls.quit);
}

TEST_F(WaterSheetPagesTest, TheTemplateMarksExactlyTheKeysFilled)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // 45 readings need both templates, and the elevation gives the height fields something to
    // hold.
    Sheet(Daily(45), 1, 100.0);
    WaterRptModule::BuildCalcSheetExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 2u);
    const auto marks = TemplateMarks::MarksOf(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/Wat001.xlsx"));
    ASSERT_EQ(marks.size(), 2u);
    // Equality works both ways: a mark in the template that is never filled fails, and so does a
    // filled key that has no mark.
    EXPECT_EQ(marks.at(QStringLiteral("1stPage")), TemplateMarks::KeysOf(xls.sheets[0]));
    EXPECT_EQ(marks.at(QStringLiteral("OtherPage")), TemplateMarks::KeysOf(xls.sheets[1]));
}

} // namespace
