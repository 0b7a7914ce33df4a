// The multi-layer calculation-sheet workbook as its writer is asked for it: a
// template page per sheet page, each page's keys and tables on its own sheet,
// the base date's blank columns, the water cells, a cancel, failing steps and
// the shipped template's marks.

#include "StratumSheetFixture.h"
#include "IndependentReaders.h"
#include "RecordedMessageBoxes.h"
#include "timeseries/TemplateMarks.h"

#include "common/forms/WaitWindow.h"
#include "instruments/water/WaterModule.h"
#include "reports/multilayer/StratumCalcSheet.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace stratumsheet {
namespace {

// Builds the calculation-sheet workbook through a recording writer and checks what that writer was
// asked for: sheets, keys, table columns, flashes and how the run ended. Write clears the shared
// log, prepares the dates and runs the build, and the tests then read xls. A hook in afterFlash
// has to be set before Write, which carries it across the reset; failAt is not carried, so the
// test of failing steps prepares and builds by itself.
class StratumCalcSheetWorkbookTest : public StratumSheetTest {
protected:
    void Write(int32_t base, const std::vector<int>& ticked)
    {
        const auto afterFlash = xls.afterFlash;
        xls = XlsLog{};
        xls.afterFlash = afterFlash;
        Prepare(base, ticked);
        StratumRptModule::BuildCalcSheetExcel(nullptr);
    }
    QStringList TemplateSheets() const
    {
        QStringList names;
        for (const XlsLog::Page& p : xls.sheets)
            names << p.templateSheet;
        return names;
    }
};

TEST_F(StratumCalcSheetWorkbookTest, EveryDateStartsASheetAndTheFirstHoldsFewerRows)
{
    // As on the printed sheet, the first sheet holds 38 table rows and the others 48, so 10 and 48
    // rows make two sheets and a 49th row a third.
    const struct {
        std::vector<int> rows;
        int sheets;
    } cases[] = {{{10}, 1}, {{38}, 1}, {{39}, 2}, {{100}, 3}, {{10, 48}, 2}, {{10, 49}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows.size() << " dates, the last of " << c.rows.back() << " rows");
        Gauge().Surveys.clear();
        int day = 1;
        for (int n : c.rows)
            AddRows(day++, n, 1.0);
        Write(0, All(int(c.rows.size())));
        ASSERT_EQ(int(xls.sheets.size()), c.sheets);
        EXPECT_EQ(xls.flashed, c.sheets);
        EXPECT_TRUE(xls.shown);
        EXPECT_EQ(xls.files.value(0).section(u'/', -1), QStringLiteral("Sta001.xlsx"));
        EXPECT_EQ(TemplateSheets().value(0), QStringLiteral("1stPage"));
        EXPECT_EQ(TemplateSheets().count(QStringLiteral("OtherPage")), c.sheets - 1);
        // The column has an entry for every table row of its sheet, blank ones included, whatever
        // number of depths the survey has.
        for (int s = 0; s < c.sheets; ++s)
            EXPECT_EQ(xls.sheets[size_t(s)].columns.at("strSindo").size(), s == 0 ? 38 : 48) << s;
    }
    // 100 rows: 38 + 48 + 14, the last 34 table rows empty.
    Gauge().Surveys.clear();
    AddRows(1, 100, 1.0);
    Write(0, {0});
    // Depths 1 to 86 fill the first two sheets (38 + 48), so the third starts at 87 m; its 14
    // depths leave 48 - 14 = 34 rows empty.
    const QStringList last = xls.sheets.at(2).columns.at("strSindo");
    EXPECT_EQ(last[0], QStringLiteral(" 87.00"));
    EXPECT_EQ(last[13], QStringLiteral("100.00"));
    EXPECT_EQ(last.mid(14), QStringList(34, QString()));
    EXPECT_EQ(StratumRptModule::SheetTable().Count, 0) << "the table is erased";
}

// Each page's table keys stand on that page's own sheet, beside its own keys.
TEST_F(StratumCalcSheetWorkbookTest, APagesTablesStandOnItsOwnSheetAndTheBasePageLeavesItsComparisons)
{
    // A remark that looks like a formula has to reach the writer unchanged, as text.
    AddSurvey(1, {1, 2}, {1.0, 0.5}).Remark = QStringLiteral("=1+1");
    AddSurvey(2, {1, 2}, {2.0, 1.0});
    Write(0, {0, 1});
    ASSERT_EQ(xls.sheets.size(), 2u);
    const XlsLog::Page& base = xls.sheets[0];
    EXPECT_EQ(base.texts.at("strSokutei"), QStringLiteral("2021/ 4/ 1(基準日)"));
    EXPECT_EQ(base.texts.at("strKiji"), QStringLiteral("=1+1"));
    EXPECT_EQ(base.columns.at("strValue").mid(0, 2), (QStringList{"    1.0", "    0.5"}));
    // On the base page these keys are not written at all, rather than written blank.
    for (const char* key : {"strKijun", "strDelta", "strDepthDelta", "strDepthRuiseki"})
        EXPECT_EQ(base.columns.count(key), 0u) << key;
    const XlsLog::Page& later = xls.sheets[1];
    EXPECT_EQ(later.texts.at("strSokutei"), QStringLiteral("2021/ 4/ 2"));
    EXPECT_EQ(later.columns.at("strValue").mid(0, 2), (QStringList{"    2.0", "    1.0"}));
    EXPECT_EQ(later.columns.at("strLastValue").mid(0, 2), (QStringList{"    1.0", "    0.5"}));
    // Survey 2 has cumulative values 3.0 and 1.5, so elongations 2.0 and 1.0 against the base. The
    // interval is the row below minus the row itself, 1.0 - 2.0 = -1.0, and summing up from the
    // deepest row, which counts 0, gives -1.0 and 0.0.
    EXPECT_EQ(later.columns.at("strDepthRuiseki").mid(0, 2), (QStringList{"   -1.0", "    0.0"}));
    EXPECT_EQ(later.texts.at("strKijunBi"), QStringLiteral("2021/ 4/ 1"));
    EXPECT_EQ(later.texts.at("strKouban"), QStringLiteral("M-1"));
    EXPECT_EQ(later.texts.at("strKansokuTitle0"), QStringLiteral("観測前回差"));
    EXPECT_EQ(xls.suggestedName, QStringLiteral("多層移動量計計算書 M-1.xlsx"));
}

TEST_F(StratumCalcSheetWorkbookTest, TheWaterCellsFollowTheObservationFlagAndTheReading)
{
    AddRows(1, 2, 1.0);
    AddRows(2, 2, 1.0);
    Write(0, {0, 1});
    for (const XlsLog::Page& page : xls.sheets)
        for (const char* key : {"strWaterTitle", "strWaterColon", "strWaterUnit", "strWater"})
            EXPECT_EQ(page.texts.count(key), 0u) << key;

    Gauge().Header.WaterObserve = 1;
    const int32_t w = AddWater(QStringLiteral("M-1"), {Date(2021, 4, 2)});
    WaterModule::WaterRecords[size_t(w)].Loaded = true;
    WaterModule::WaterRecords[size_t(w)].Points[0].value = 3.2;
    Write(0, {0, 1});
    // The title follows the flag and stands even on a page without a reading; the value key is
    // written only where the date has one, here April 2.
    EXPECT_EQ(xls.sheets[0].texts.at("strWaterTitle"), QStringLiteral("孔内水位"));
    EXPECT_EQ(xls.sheets[0].texts.count("strWater"), 0u) << "no reading on the first date";
    EXPECT_EQ(xls.sheets[1].texts.at("strWater"), QStringLiteral("3.200"));
    EXPECT_EQ(xls.sheets[1].texts.at("strWaterUnit"), QStringLiteral("m（地表面下深度）"));
}

TEST_F(StratumCalcSheetWorkbookTest, ACancelAfterTheSecondOfFiveSheetsShowsNothing)
{
    for (int day = 1; day <= 5; ++day)
        AddRows(day, 10, 1.0);
    // The wait window belongs to the build, so the hook looks for it among the visible top-level
    // widgets and rejects it once two sheets are flashed.
    xls.afterFlash = [](int flashed) {
        if (flashed != 2)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* wait = qobject_cast<WaitWindow*>(w); wait && wait->isVisible())
                wait->reject();
    };
    Write(0, All(5));
    // The template sheets are all added by the time the cancel comes, so the log holds five
    // although only two were flashed.
    EXPECT_EQ(xls.sheets.size(), 5u);
    EXPECT_EQ(xls.flashed, 2);
    EXPECT_TRUE(xls.quit);
    EXPECT_FALSE(xls.shown);
}

TEST_F(StratumCalcSheetWorkbookTest, AFailingStepIsReportedOnceAndNothingIsShown)
{
    AddRows(1, 4, 1.0);
    AddRows(2, 4, 1.0);
    for (const char* step : {"AddXlsFile", "AddTemplateSheet", "SetCellColumn", "Flash"}) {
        SCOPED_TRACE(step);
        Prepare(0, {0, 1});
        xls = XlsLog{};
        xls.failAt = QLatin1String(step);
        // A new recorder in each pass, so that the count below covers one failing step alone.
        RecordedMessageBoxes boxes;
        StratumRptModule::BuildCalcSheetExcel(nullptr);
        EXPECT_TRUE(xls.quit);
        EXPECT_FALSE(xls.shown);
        ASSERT_EQ(boxes.Texts().size(), 1);
        EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。")));
    }
    // No printable date starts nothing; neither does an unknown gauge.
    Write(0, {});
    EXPECT_TRUE(xls.calls.isEmpty());
    Prepare(0, {0});
    // The name is changed after Prepare, so a ticked date stands ready and only the gauge cannot
    // be found; the build takes its gauge from this name.
    PrintModule::PrintItemName = QStringLiteral("none");
    xls = XlsLog{};
    StratumRptModule::BuildCalcSheetExcel(nullptr);
    EXPECT_TRUE(xls.calls.isEmpty());
}

TEST_F(StratumCalcSheetWorkbookTest, TheTemplateMarksExactlyTheKeysWritten)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    Gauge().Header.WaterObserve = 1;
    // 60 rows give 38 + 22, so both template sheets are used.
    AddRows(1, 60, 1.0);
    AddRows(2, 60, 1.0);
    const int32_t w = AddWater(QStringLiteral("M-1"), {Date(2021, 4, 2)});
    WaterModule::WaterRecords[size_t(w)].Loaded = true;
    WaterModule::WaterRecords[size_t(w)].Points[0].value = 1.0;
    // Survey 2 alone, against survey 1: two pages that receive every key.
    Write(0, {1});
    ASSERT_EQ(xls.sheets.size(), 2u);
    const auto marks =
        TemplateMarks::MarksOf(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/") + StratumRptModule::CalcSheetTemplate);
    for (size_t p = 0; p < 2; ++p) {
        const QString sheet = p == 0 ? QStringLiteral("1stPage") : QStringLiteral("OtherPage");
        ASSERT_EQ(marks.count(sheet), 1u);
        // Equality works both ways: a key written without a mark in the template fails, and so
        // does a mark that no key fills.
        EXPECT_EQ(marks.at(sheet), TemplateMarks::KeysOf(xls.sheets[p])) << sheet.toStdString();
    }
}

} // namespace
} // namespace stratumsheet
