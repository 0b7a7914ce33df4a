/*
 * Checks the page estimate that decides whether a sheet may be printed. The counting functions
 * turn ticked grid rows or a span of days into PageRowCount and PageItemCount; PagesOfTitle then
 * works out the pages by title from these two shared counts, and a sheet passes at up to 1000
 * pages. The counts outlive a test, so they have to be set or computed before a result is asked
 * for.
 */
#include "print/PaperPageLimitModule.h"

#include "common/Values.h"
#include "platform/grid/SpreadGrid.h"

#include "RecordedMessageBoxes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace PaperPageLimitModule;

TEST(PaperPageLimitModuleTest, PagesByTitleAgainstTheLimit)
{
    struct Case {
        const char16_t* title;
        int32_t rows, items;
        int64_t pages;
        bool allowed;
    };
    // Worked numbers: 49990 rows are 40 + 999 x 50, exactly 1000 pages, and one more row starts
    // page 1001. Where items count too, pages are rounded up for each row: 2501 items at 50 a page
    // need 51 pages, so 20 rows give 1020.
    const Case cases[] = {
        // 40 rows under the head of the first page, 50 on every later one.
        {u"孔内水位測定表", 40, 0, 1, true},
        {u"孔内水位測定表", 41, 0, 2, true},
        {u"孔内水位測定表", 49990, 0, 1000, true},
        {u"孔内水位測定表", 49991, 0, 1001, false},
        {u"孔内傾斜計計算書", 34, 870, 986, true},
        {u"孔内傾斜計計算書", 34, 900, 1020, false},
        {u"地盤傾斜計計算書", 18, 0, 1, true},
        {u"地盤傾斜計計算書", 32985, 0, 1000, true},
        {u"地盤傾斜計計算書", 32986, 0, 1001, false},
        {u"実効雨量計算書", 35, 0, 1, true},
        {u"実効雨量計算書", 36, 0, 2, true},
        {u"多層移動量計計算書", 10, 4800, 1000, true},
        {u"パイプ式歪計計算書 (1方向2ゲージ)", 20, 2501, 1020, false},
        {u"地盤伸縮計計算書", 0, 0, 0, true},
        // The GPS sheet is always allowed, whatever is ticked.
        {u"ＧＰＳ計算書", 2000000, 0, 1, true},
        {u"現場概要", 999999, 0, 1, true},
    };
    for (const Case& c : cases) {
        const QString title = QString::fromUtf16(c.title);
        PageRowCount = c.rows;
        PageItemCount = c.items;
        EXPECT_EQ(PagesOfTitle(title), c.pages) << title.toStdString() << " " << c.rows;
        EXPECT_EQ(IsWithinPageLimit(title), c.allowed) << title.toStdString() << " " << c.rows;
    }
}

TEST(PaperPageLimitModuleTest, ARefusedSheetShowsTheWarning)
{
    RecordedMessageBoxes boxes;
    PageRowCount = 49991;
    EXPECT_FALSE(CheckPageLimit(nullptr, QStringLiteral("孔内水位測定表")));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("印刷可能容量を超えています。印刷範囲を縮小してください。"));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
    PageRowCount = 49990;
    EXPECT_TRUE(CheckPageLimit(nullptr, QStringLiteral("孔内水位測定表")));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

void Tick(SpreadGrid& grid, std::initializer_list<int> ticked, int rows)
{
    grid.SetMaxCols(2);
    grid.SetMaxRows(rows);
    for (int r = 1; r <= rows; ++r)
        grid.SetText(1, r, QStringLiteral("0"));
    for (int r : ticked)
        grid.SetText(1, r, QStringLiteral("1"));
}

TEST(PaperPageLimitModuleTest, CountsTickedRowsAndDays)
{
    SpreadGrid grid;
    Tick(grid, {1, 3, 4}, 5);
    EXPECT_EQ(CountSelectedRows(grid, 30), 3);
    EXPECT_EQ(PageRowCount, 3);
    EXPECT_EQ(PageItemCount, 30);
    // The count is the difference 45030 - 45000, and the 30 items left by the call above are
    // cleared.
    CountDaysInRange(45000, 45030);
    EXPECT_EQ(PageRowCount, 30);
    EXPECT_EQ(PageItemCount, 0);
}

TEST(PaperPageLimitModuleTest, WaterDaysCountEachDayOnceAndReadOnlyTickedInstruments)
{
    SpreadGrid grid;
    Tick(grid, {1, 3}, 3);
    std::map<int32_t, std::vector<double>> readings = {
        {0, {45000.25, 45000.75, 45001.5, 44999.9, NoDate, 45011}},
        {1, {45002, 45003}}, // not ticked
        {2, {45001.1, 45005}},
    };
    std::vector<int32_t> asked;
    // Indices count from 0 while grid rows count from 1, so the ticked rows 1 and 3 ask for 0 and
    // 2. The lambda holds references to locals, hence the reset at the end.
    WaterReadingDates = [&](int32_t index) -> std::optional<std::vector<double>> {
        asked.push_back(index);
        return readings[index];
    };
    // Returns the 2 ticked instruments; the days go into PageRowCount. Days 45000 and 45001 occur
    // twice each but count once, and 44999.9, NoDate and 45011 add nothing.
    EXPECT_EQ(CountWaterDataDays(grid, 45000, 45010), 2);
    EXPECT_EQ(PageRowCount, 3); // 45000, 45001, 45005
    EXPECT_EQ(asked, (std::vector<int32_t>{0, 2}));
    // An instrument whose readings cannot be read adds no day.
    WaterReadingDates = [](int32_t) { return std::nullopt; };
    EXPECT_EQ(CountWaterDataDays(grid, 45000, 45010), 2);
    EXPECT_EQ(PageRowCount, 0);
    WaterReadingDates = {};
}

} // namespace
