// The pipe strain calculation-sheet workbooks as their writer is asked for
// them: the template of the variant, a page per sheet page, the keyed texts,
// the base survey's empty columns, the input-values switch, failing steps and
// the shipped templates' marks.

#include "DistReportFixture.h"
#include "IndependentReaders.h"
#include "RecordedMessageBoxes.h"
#include "timeseries/TemplateMarks.h"

#include "instruments/water/WaterModule.h"
#include "reports/pipestrain/DistCalcSheet.h"

#include <gtest/gtest.h>

#include <set>

namespace distsheet {
namespace {

// Runs the workbook builder against a recording writer and checks what was asked of it, without
// opening a real workbook. Write empties the log xls, prepares the chosen surveys and calls
// BuildCalcSheetExcel; the log then holds the template file, one Page per sheet with its keyed
// texts and columns, and whether the result was shown or abandoned. The last test compares those
// recorded keys with the marks in the shipped templates. Gauge, surveys, water records and print
// header carry over between passes of a loop, so each pass rebuilds what it depends on.
class DistCalcSheetWorkbookTest : public DistSheetTest {
protected:
    // The log is replaced first so that it describes a single workbook; this also drops a failAt
    // set earlier. The layout comes from the gauge, so GaugeLayout must be set before the call.
    void Write(int32_t base, const std::vector<int>& ticked, int16_t kind = 0)
    {
        xls = XlsLog{};
        Prepare(base, ticked, kind);
        DistRptModule::BuildCalcSheetExcel(Gauge().GaugeLayout, nullptr);
    }
    QStringList TemplateSheets() const
    {
        QStringList names;
        for (const XlsLog::Page& p : xls.sheets)
            names << p.templateSheet;
        return names;
    }
    // value(0) yields an empty string when no file was added, so a comparison fails cleanly
    // instead of indexing an empty list.
    QString TemplateFile() const { return xls.files.value(0).section(u'/', -1); }
};

TEST_F(DistCalcSheetWorkbookTest, EveryDateStartsAPageAndTheFirstHoldsFewerRows)
{
    // Page 1 takes 21 rows in two directions and 40 in one; later sheets take 30 and 50. So 51
    // rows fit two sheets (21 + 30) and 52 need three, while {10, 51} gives one sheet to the first
    // date and two to the second.
    const struct {
        bool two;
        std::vector<int> rows;
        int sheets;
    } cases[] = {
        {true, {21}, 1}, {true, {22}, 2}, {true, {51}, 2}, {true, {52}, 3},
        {false, {40}, 1}, {false, {41}, 2}, {false, {10, 51}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.two ? "two, " : "one, ") << c.rows.back() << " rows");
        Gauge().Surveys.clear();
        Gauge().GaugeLayout = c.two ? 1 : 0;
        int day = 1;
        for (int n : c.rows)
            AddSurvey(day++, n, 1);
        Write(0, All(int(c.rows.size())));
        // Stops the test on a wrong count, because the lines below index into the sheets.
        ASSERT_EQ(int(xls.sheets.size()), c.sheets);
        EXPECT_EQ(xls.flashed, c.sheets);
        EXPECT_TRUE(xls.shown);
        EXPECT_EQ(TemplateSheets().value(0), QStringLiteral("1stPage"));
        EXPECT_EQ(TemplateSheets().count(QStringLiteral("OtherPage")), c.sheets - 1);
        // A column is written at the full height of its page however few rows are filled: in {10,
        // 51} page 1 has ten rows but still 40 entries.
        EXPECT_EQ(xls.sheets[0].columns.at("strSindo").size(), c.two ? 21 : 40);
        if (c.sheets > 1) {
            EXPECT_EQ(xls.sheets[1].columns.at("strSindo").size(), c.two ? 30 : 50);
        }
    }
}

// Two dates of ten rows: page 1 holds the first with 30 blank rows, page 2 the
// second with 40; the base survey's page leaves its comparison columns alone.
TEST_F(DistCalcSheetWorkbookTest, TwoTenRowDatesFillTwoPagesAndTheBasePageLeavesItsComparisonColumns)
{
    Gauge().Header.WaterObserve = 1;
    // A remark that looks like a formula has to reach the writer as the text typed, not as a
    // computed 2.
    AddSurvey(1, 10, 0).Remark = QStringLiteral("=1+1");
    // Ten rows of -12 accumulate from the bottom up, so the top row of strXRuiseki holds -120.
    AddSurvey(2, 10, -12);
    const int32_t w = AddWater(QStringLiteral("P-1"), {Date(2021, 4, 2)});
    WaterModule::WaterRecords[size_t(w)].Loaded = true;
    WaterModule::WaterRecords[size_t(w)].Points[0].value = 3.2;
    Write(0, {0, 1});
    ASSERT_EQ(xls.sheets.size(), 2u);
    EXPECT_EQ(TemplateFile(), QStringLiteral("Dst001.xlsx"));
    const XlsLog::Page& base = xls.sheets[0];
    const QStringList depths = base.columns.at("strSindo");
    ASSERT_EQ(depths.size(), 40);
    EXPECT_EQ(depths[9], QStringLiteral("  5.00"));
    // Blank rows are passed as empty strings, which keeps the column at its full length of 40.
    EXPECT_EQ(depths.mid(10), QStringList(30, QString()));
    EXPECT_EQ(base.texts.at("strSokutei"), QStringLiteral("2021/ 4/ 1 (基準日)"));
    EXPECT_EQ(base.texts.at("strKiji"), QStringLiteral("=1+1"));
    // The title depends on WaterObserve alone, so it is written even on a date without a reading;
    // the value's key is then left out.
    EXPECT_EQ(base.texts.at("strWaterTitle"), QStringLiteral("孔内水位"));
    EXPECT_EQ(base.texts.count("strWater"), 0u) << "no reading on the base date";
    // These keys must be missing altogether; a column of empty strings would still count as
    // written.
    for (const char* key : {"strXKijun", "strXDeltaM", "strXRuiseki"})
        EXPECT_EQ(base.columns.count(key), 0u) << key;
    const XlsLog::Page& later = xls.sheets[1];
    ASSERT_EQ(later.columns.at("strSindo").size(), 50);
    EXPECT_EQ(later.columns.at("strSindo").mid(10), QStringList(40, QString()));
    EXPECT_EQ(later.columns.at("strXHosei")[0], QStringLiteral("   -12"));
    EXPECT_EQ(later.columns.at("strXRuiseki")[0], QStringLiteral("  -120"));
    EXPECT_EQ(later.texts.at("strWater"), QStringLiteral("  3.200"));
    EXPECT_EQ(later.texts.at("strKijunBi"), QStringLiteral("2021/ 4/ 1"));
    EXPECT_EQ(later.texts.at("strKouban"), QStringLiteral("P-1"));
    EXPECT_EQ(xls.suggestedName, QStringLiteral("パイプ式歪計計算書(累積変動量) P-1.xlsx"));
    DistRptModule::DistSheetTable t;
    DistRptModule::GetSheetValues(t, true);
    EXPECT_EQ(t.DateCount, 0) << "the table is erased before the pages are written";
}

// "しない" takes the templates without readings and writes none of them.
TEST_F(DistCalcSheetWorkbookTest, TheInputValuesSwitchPicksTheTemplateAndLeavesTheReadingsOut)
{
    // The file number is 1, plus 4 for two directions, 2 for kind 1 and 1 for option 1. Two
    // directions, kind 1, option 0 gives 1 + 4 + 2 = 7, hence Dst007.
    const struct {
        bool two;
        int16_t kind, option;
        const char* file;
    } cases[] = {
        {false, 0, 0, "Dst001.xlsx"}, {false, 0, 1, "Dst002.xlsx"}, {false, 1, 0, "Dst003.xlsx"},
        {false, 1, 1, "Dst004.xlsx"}, {true, 0, 0, "Dst005.xlsx"},  {true, 0, 1, "Dst006.xlsx"},
        {true, 1, 0, "Dst007.xlsx"},  {true, 1, 1, "Dst008.xlsx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Gauge().Surveys.clear();
        Gauge().GaugeLayout = c.two ? 1 : 0;
        AddSurvey(1, 3, 0);
        AddSurvey(2, 3, 2);
        PrintModule::SheetPrintHeader.InputValuesOption = c.option;
        Write(0, {0, 1}, c.kind);
        EXPECT_EQ(TemplateFile(), QLatin1String(c.file));
        const XlsLog::Page& page = xls.sheets.at(1);
        EXPECT_EQ(page.texts.count("strHoseiKeisu"), c.option == 0 ? 1u : 0u);
        for (const char* key : {"strN", "strR", "strXN", "strXR", "strYN", "strYR"}) {
            // Key length tells the variants apart: strN and strR have four characters and belong
            // to one direction, strXN to strYR have five and belong to two.
            const bool expected = c.option == 0 && (c.two ? QByteArray(key).size() == 5 : QByteArray(key).size() == 4);
            EXPECT_EQ(page.columns.count(key), expected ? 1u : 0u) << key;
        }
        EXPECT_EQ(page.columns.count("strYHosei"), c.two ? 1u : 0u);
    }
}

TEST_F(DistCalcSheetWorkbookTest, AFailingStepIsReportedOnceAndNothingIsShown)
{
    AddSurvey(1, 4, 0);
    AddSurvey(2, 4, 1);
    // One step from each stage of the build: opening the file, adding a sheet, filling a column
    // and completing the sheet.
    for (const char* step : {"AddXlsFile", "AddTemplateSheet", "SetCellColumn", "Flash"}) {
        SCOPED_TRACE(step);
        // Prepared again for each step, because a build erases the sheet table. Write is not used
        // here, since it would replace the log and with it failAt.
        Prepare(0, {0, 1});
        xls = XlsLog{};
        xls.failAt = QLatin1String(step);
        RecordedMessageBoxes boxes;
        DistRptModule::BuildCalcSheetExcel(0, nullptr);
        EXPECT_TRUE(xls.quit);
        EXPECT_FALSE(xls.shown);
        // A single box is expected although further steps could follow the failing one, so the
        // build has to stop at the first failure.
        ASSERT_EQ(boxes.Texts().size(), 1);
        EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。")));
    }
    // No printable survey starts nothing.
    Write(0, {});
    EXPECT_TRUE(xls.calls.isEmpty());
}

TEST_F(DistCalcSheetWorkbookTest, EachTemplateMarksExactlyTheKeysOfItsVariant)
{
    // Reading the marks from the template files relies on this Python module; without it the test
    // is skipped, not failed.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    Gauge().Header.WaterObserve = 1;
    for (int n = 1; n <= 8; ++n) {
        // n runs through the eight variants in file order: above 4 means two directions, (n - 1) /
        // 2 % 2 is the kind, and odd n has the readings. For n = 7 that is two directions, kind 1,
        // with readings.
        const QString file = DistRptModule::CalcSheetTemplate(n > 4, int16_t((n - 1) / 2 % 2), n % 2 == 1);
        SCOPED_TRACE(file.toStdString());
        Gauge().Surveys.clear();
        Gauge().GaugeLayout = n > 4 ? 1 : 0;
        // Enough rows for exactly two sheets, so both template sheets are used: 40 rows split into
        // 21 + 19, 60 into 40 + 20.
        AddSurvey(1, n > 4 ? 40 : 60, 0);
        AddSurvey(2, n > 4 ? 40 : 60, 1);
        // Without this, each pass would leave one more water record for P-1 behind.
        WaterModule::WaterRecords.clear();
        const int32_t w = AddWater(QStringLiteral("P-1"), {Date(2021, 4, 2)});
        WaterModule::WaterRecords[size_t(w)].Loaded = true;
        WaterModule::WaterRecords[size_t(w)].Points[0].value = 1.0;
        PrintModule::SheetPrintHeader.InputValuesOption = n % 2 == 1 ? 0 : 1;
        // Survey 2 alone, against survey 1: two pages that receive every key.
        Write(0, {1}, int16_t((n - 1) / 2 % 2));
        ASSERT_EQ(TemplateFile(), file);
        ASSERT_EQ(xls.sheets.size(), 2u);
        const auto marks = TemplateMarks::MarksOf(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/") + file);
        for (size_t p = 0; p < 2; ++p) {
            const QString sheet = p == 0 ? QStringLiteral("1stPage") : QStringLiteral("OtherPage");
            ASSERT_EQ(marks.count(sheet), 1u);
            // Equality works both ways: a mark that receives no value fails, and so does a written
            // key that has no mark on that sheet.
            EXPECT_EQ(marks.at(sheet), TemplateMarks::KeysOf(xls.sheets[p])) << sheet.toStdString();
        }
    }
}

} // namespace
} // namespace distsheet
