// The one-survey depth sheet in the shapes of its kinds: a two-column grid
// (depth, value) and a five-column grid of which only the X readings are used.

#include "EmptySiteTest.h"
#include "FakeDepthSurveys.h"
#include "GridTyping.h"

#include "common/ProgramSettings.h"
#include "common/Values.h"
#include "platform/grid/SpreadGrid.h"
#include "site/entry/DepthEntrySheet.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

using GridTyping::CellText;

constexpr int16_t TestEnterKind = 3;

class DepthEntrySheetTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        savedDirection = ProgramSettings.EnterDirection[TestEnterKind];
        owner = std::make_unique<QWidget>();
        owner->setProperty("Tag", QStringLiteral("1"));
        grid = new SpreadGrid(owner.get());
        owner->resize(600, 400);
        grid->resize(600, 400);
    }

    void TearDown() override
    {
        sheet.reset();
        owner.reset();
        ProgramSettings.EnterDirection[TestEnterKind] = savedDirection;
        QGuiApplication::clipboard()->clear();
        EmptySiteTest::TearDown();
    }

    // A sheet of the shape over `rows` rows: depth r, readings 10 r + column.
    void Make(const DepthSheetShape& shape, int32_t rows)
    {
        target.surveys = {FakeDepthSurvey::Filled(shape.cols, rows)};
        survey = &target.surveys[0];
        sheet = std::make_unique<DepthEntrySheet>(*grid, access, *owner, int16_t(3), TestEnterKind, shape);
        QStringList headings;
        for (int32_t c = 1; c <= shape.cols; ++c)
            headings << QStringLiteral("C%1").arg(c);
        sheet->SetUpGrid(headings);
        DepthColumnLimits limits;
        limits.typedMin = limits.pastedMin = -99999;
        limits.typedMax = limits.pastedMax = 99999;
        limits.intDigits = 5;
        for (int32_t c = 1; c <= shape.cols; ++c)
            sheet->SetLimits(c, limits);
        owner->show();
        QApplication::setActiveWindow(owner.get());
        sheet->Fill();
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> owner;
    SpreadGrid* grid = nullptr;
    FakeDepthTarget target;
    CurrentSurveyAccess access{target};
    FakeDepthSurvey* survey = nullptr;
    std::unique_ptr<DepthEntrySheet> sheet;
    int16_t savedDirection = 0;
};

const DepthSheetShape TwoColumns{2, {DepthEnterWalk::Down, DepthEnterWalk::AlongRow}};

TEST_F(DepthEntrySheetTest, ATwoColumnSheetShowsEditsAndWalksItsTwoColumns)
{
    Make(TwoColumns, 3);
    EXPECT_EQ(grid->MaxCols(), 2);
    EXPECT_EQ(CellText(*grid, 2, 2), QStringLiteral("21"));

    // Along the row: the value's Enter goes to the next row's depth when it
    // has none, to its value otherwise; in the last grid row it stays.
    ProgramSettings.EnterDirection[TestEnterKind] = 1;
    struct Case {
        int32_t row, col, toRow, toCol;
    } cases[] = {{1, 1, 1, 2}, {1, 2, 2, 2}, {3, 2, 4, 1}, {1000, 2, 1000, 2}};
    for (const Case& c : cases) {
        GridTyping::TypeEnter(*grid, c.row, c.col, QStringLiteral("7"));
        EXPECT_EQ(grid->ActiveRow(), c.toRow) << c.row << "," << c.col;
        EXPECT_EQ(grid->ActiveCol(), c.toCol) << c.row << "," << c.col;
    }
    ProgramSettings.EnterDirection[TestEnterKind] = 0;
    GridTyping::TypeEnter(*grid, 2, 2, QStringLiteral("8"));
    EXPECT_EQ(grid->ActiveRow(), 3);
    EXPECT_EQ(grid->ActiveCol(), 2);
    EXPECT_EQ(survey->columns[1][1], 8);

    // Whole rows are bounded to the two columns.
    grid->SetSelection(-1, 2, -1, 2);
    int32_t r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    sheet->SetBlock(survey->rowCount, r1, c1, r2, c2);
    EXPECT_EQ(c1, 1);
    EXPECT_EQ(c2, 2);

    // A paste wider than the two columns is refused whole, naming them.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\t3\r\n"));
    grid->SetSelection(1, 1, 1, 1);
    sheet->Paste();
    EXPECT_EQ(messages.value(0), QStringLiteral("貼り付ける値が入力欄の範囲(1000行、2列)に収まりません。"));
    EXPECT_EQ(survey->columns[0][0], 7);
}

TEST_F(DepthEntrySheetTest, UnusedReadingColumnsAreLockedSkippedByEnterAndNotPastedInto)
{
    Make(DepthSheetShape{}, 3);
    sheet->SetUsedCols(3);
    grid->SetCol(4);
    grid->SetRow(2);
    EXPECT_TRUE(grid->Lock());
    grid->SetCol(3);
    EXPECT_FALSE(grid->Lock());

    // Along the row the third column ends it; the pairs walk is unchanged.
    struct Case {
        int16_t direction;
        int32_t row, col, toRow, toCol;
    } cases[] = {{2, 1, 2, 1, 3}, {2, 1, 3, 2, 2}, {2, 3, 3, 4, 1}, {1, 2, 3, 3, 2}};
    for (const Case& c : cases) {
        ProgramSettings.EnterDirection[TestEnterKind] = c.direction;
        GridTyping::TypeEnter(*grid, c.row, c.col, QStringLiteral("5"));
        EXPECT_EQ(grid->ActiveRow(), c.toRow) << c.direction << " " << c.row << "," << c.col;
        EXPECT_EQ(grid->ActiveCol(), c.toCol) << c.direction << " " << c.row << "," << c.col;
    }

    // Pasted Y readings are not taken in, here nor in the row the paste adds.
    survey->columns[3] = std::vector<double>(4, MissingValue);
    survey->columns[4] = std::vector<double>(4, MissingValue);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\t3\t4\t5\r\n6\t7\t8\t9\t10\r\n"));
    grid->SetSelection(1, 3, 1, 3);
    sheet->Paste();
    ASSERT_EQ(survey->rowCount, 4);
    EXPECT_EQ(survey->columns[2][3], 8);
    EXPECT_EQ(survey->columns[3][2], MissingValue);
    EXPECT_EQ(survey->columns[3][3], MissingValue);
    EXPECT_EQ(CellText(*grid, 4, 4), QString());
    EXPECT_EQ(CellText(*grid, 4, 5), QString());
}

} // namespace
