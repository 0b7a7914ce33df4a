/*
 * Checks the arithmetic and text rules the time-series sheets share: how many pages a number of
 * rows takes, which row comes next on a page, and how numbers are fitted into fixed columns. The
 * functions are called directly with small inputs, without a site or a gauge. The last test drives
 * the wait window and the print document past 32,767 and 65,535 pages, where 16-bit counters would
 * run out.
 */
#include "reports/timeseries/TsSheetFrame.h"

#include "common/WaitWindowModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace TsSheetFrame;

TEST(TsSheetFrameTest, PagesOfTheRowsPrinted)
{
    struct Case {
        int64_t rows;
        int32_t first, later;
        int64_t pages;
    };
    // The first page holds fewer rows than the later ones. For 91 rows at 40 and 50, 51 remain
    // after page 1 and need two more pages, which makes 3. Zero rows still give one page.
    const Case cases[] = {
        {0, 40, 50, 1},  {40, 40, 50, 1}, {41, 40, 50, 2}, {90, 40, 50, 2},        {91, 40, 50, 3},
        {24, 24, 34, 1}, {25, 24, 34, 2}, {58, 24, 34, 2}, {59, 24, 34, 3},        {18, 18, 33, 1},
        {19, 18, 33, 2}, {51, 18, 33, 2}, {52, 18, 33, 3}, {2000000, 24, 34, 58824}, {525960, 18, 33, 15939},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageCount(c.rows, c.first, c.later), c.pages) << c.rows << " rows, " << c.first << "/" << c.later;
}

TEST(TsSheetFrameTest, TheWalkPassesUnflaggedRowsAndPadsAfterTheRange)
{
    //                      0      1     2     3      4     5
    const std::vector<bool> flags{true, false, true, true, false, true};
    const auto flagged = [&](int32_t row) { return flags.at(size_t(row)); };
    struct Case {
        int32_t start, end;
        std::vector<int32_t> filled;
    };
    const Case cases[] = {
        {0, 5, {0, 2, 3, 5, -1, -1}},
        // Flagged rows outside the range never print.
        {1, 3, {2, 3, -1}},
        {-1, -1, {-1, -1}},
    };
    for (const Case& c : cases) {
        RowWalk walk(flagged, c.start, c.end);
        std::vector<int32_t> filled;
        // The length of the expected list sets how often Next is called, so the walk is taken past
        // its last row and has to keep answering -1.
        for (size_t i = 0; i < c.filled.size(); ++i)
            filled.push_back(walk.Next());
        EXPECT_EQ(filled, c.filled) << c.start << ".." << c.end;
    }
}

TEST(TsSheetFrameTest, NumberTextsKeepTheirColumnOrGiveThePlaceholder)
{
    // The column is whole digits plus point plus decimals: 9 + 1 + 2 = 12 characters here, so 2.47
    // gets 8 blanks.
    EXPECT_EQ(NumberText(2.47, 9, 2), QString(8, u' ') + QStringLiteral("2.47"));
    EXPECT_EQ(NumberText(-0.004, 6, 3), QStringLiteral("    -0.004"));
    // 1234567890.1234 has 15 characters, over the limit of 14, so the placeholder appears. With
    // one decimal it has 12 and is printed whole, although its ten whole digits exceed the nine
    // asked for.
    EXPECT_EQ(NumberText(1234567890.1234, 9, 4, 14, QStringLiteral("#########.####")), QStringLiteral("#########.####"));
    EXPECT_EQ(NumberText(1234567890.1, 9, 1, 14, QStringLiteral("#")), QStringLiteral("1234567890.1"));
    EXPECT_EQ(NumberText(-1e308, 9, 2), QString());
    EXPECT_EQ(RoundByText(1.23456 * 2, 2), 2.47);
    EXPECT_EQ(RoundByText(-1e308, 2), -1e308);
}

// A GPS sheet has no page limit: 58,824 pages of 2,000,000 rows.
TEST(TsSheetFrameTest, PageCountersHoldTheLongestSheets)
{
    const auto window = WaitWindowModule::NewWaitWindow();
    WaitWindowModule::SetExcelProgress(*window, 40000, 58824);
    EXPECT_EQ(window->Message(), QStringLiteral("Excel出力中 (40000/58824)"));
    PrintDocument doc;
    doc.StartDoc();
    for (int page = 2; page <= 100001; ++page)
        doc.NewPage();
    PrintModule::RecordPageOrientation(doc, PrintDocument::Landscape);
    // Orientations are indexed by page number, so the entry for page 100001 needs a size above
    // that; the assertion stops the test before an index out of range.
    ASSERT_GT(PrintModule::PageOrientations.size(), size_t(100001));
    EXPECT_EQ(PrintModule::PageOrientations[100001], 1);
}

} // namespace
