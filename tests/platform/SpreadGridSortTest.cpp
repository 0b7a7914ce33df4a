// The grid's user sort by a header click, the copy of a whole table with its
// headers, and the report of the cell entered.
#include "platform/grid/SpreadGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString SortedCell(const SpreadGrid& grid, int32_t col, int32_t row)
{
    QString value;
    grid.GetText(col, row, value);
    return value;
}

QColor SortedBack(SpreadGrid& grid, int32_t col, int32_t row)
{
    QTableView* view = grid.findChild<QTableView*>();
    return view->model()->index(row - 1, col - 1).data(Qt::BackgroundRole).value<QColor>();
}

void ClickSortHeader(SpreadGrid& grid, int32_t col)
{
    QHeaderView* header = grid.findChild<QTableView*>()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(col - 1) + 5, 5));
}

// A shown grid of a tick column, a number column and a text column; row r's
// number is `numbers[r - 1]`, its name "n<r>" and its tick set on odd rows.
std::unique_ptr<SpreadGrid> SortGrid(const std::vector<QString>& numbers)
{
    auto grid = std::make_unique<SpreadGrid>();
    grid->SetMaxCols(3);
    grid->SetMaxRows(int32_t(numbers.size()));
    grid->SetCol(1);
    grid->SetRow(-1);
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    grid->SetCellType(tick);
    for (int32_t r = 1; r <= int32_t(numbers.size()); ++r) {
        grid->SetText(1, r, r % 2 ? QStringLiteral("1") : QStringLiteral("0"));
        grid->SetText(2, r, numbers[size_t(r - 1)]);
        grid->SetText(3, r, QStringLiteral("n%1").arg(r));
    }
    grid->SetOperationMode(SpreadOperationMode::ReadOnly);
    grid->resize(400, 300);
    grid->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    return grid;
}

std::vector<QString> SortedColumn(const SpreadGrid& grid, int32_t col)
{
    std::vector<QString> texts;
    for (int32_t r = 1; r <= grid.MaxRows(); ++r)
        texts.push_back(SortedCell(grid, col, r));
    return texts;
}

} // namespace

TEST(SpreadGridSort, AHeaderClickSortsWholeRowsByValueAndTurnsTheOrder)
{
    // Numbers by value (10 after 9), a text after the numbers, empty cells last.
    auto grid = SortGrid({QStringLiteral("10"), QStringLiteral("9"), QString(), QStringLiteral("-3"),
                          QStringLiteral("x"), QStringLiteral("9")});
    grid->SetColUserSortable(2, true);
    // Row 1 green by cell, row 4 red by row, a picture in row 2.
    grid->SetCol(2);
    grid->SetRow(1);
    grid->SetBackColor(QColor(128, 255, 128));
    grid->SetCol(-1);
    grid->SetRow(4);
    grid->SetBackColor(Qt::red);
    QImage swatch(4, 4, QImage::Format_RGB32);
    swatch.fill(Qt::blue);
    grid->SetPicture(3, 2, swatch);
    // The active cell stays where it is through a header press.
    grid->SetCol(3);
    grid->SetRow(5);
    grid->SetAction(SpreadActionActiveCell);

    std::vector<QString> events;
    QObject::connect(grid.get(), &SpreadGrid::BeforeUserSort, [&] { events.push_back(QStringLiteral("before:") + SortedCell(*grid, 2, 1)); });
    QObject::connect(grid.get(), &SpreadGrid::AfterUserSort, [&] { events.push_back(QStringLiteral("after:") + SortedCell(*grid, 2, 1)); });
    QSignalSpy entered(grid.get(), &SpreadGrid::EnterCell);
    QSignalSpy clicks(grid.get(), &SpreadGrid::Click);

    ClickSortHeader(*grid, 2);
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("before:10"), QStringLiteral("after:-3")}));
    EXPECT_EQ(SortedColumn(*grid, 2), (std::vector<QString>{QStringLiteral("-3"), QStringLiteral("9"), QStringLiteral("9"),
                                                      QStringLiteral("10"), QStringLiteral("x"), QString()}));
    // Equal values keep their order; ticks, names, colours and pictures go with their rows.
    EXPECT_EQ(SortedColumn(*grid, 3), (std::vector<QString>{QStringLiteral("n4"), QStringLiteral("n2"), QStringLiteral("n6"),
                                                      QStringLiteral("n1"), QStringLiteral("n5"), QStringLiteral("n3")}));
    EXPECT_EQ(SortedColumn(*grid, 1), (std::vector<QString>{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                                      QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(SortedBack(*grid, 2, 4), QColor(128, 255, 128));
    EXPECT_FALSE(SortedBack(*grid, 3, 4).isValid());
    EXPECT_EQ(SortedBack(*grid, 1, 1), QColor(Qt::red));
    EXPECT_EQ(SortedBack(*grid, 3, 1), QColor(Qt::red));
    EXPECT_FALSE(grid->Picture(3, 2).isNull());
    EXPECT_TRUE(grid->Picture(3, 1).isNull() && grid->Picture(3, 3).isNull());
    EXPECT_EQ(grid->ActiveRow(), 5);
    EXPECT_EQ(grid->ActiveCol(), 3);
    EXPECT_EQ(entered.size(), 0);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0], (QList<QVariant>{2, 0}));

    // The second click sorts the other way; empty cells stay last.
    ClickSortHeader(*grid, 2);
    EXPECT_EQ(SortedColumn(*grid, 2), (std::vector<QString>{QStringLiteral("x"), QStringLiteral("10"), QStringLiteral("9"),
                                                      QStringLiteral("9"), QStringLiteral("-3"), QString()}));
    EXPECT_EQ(events.size(), 4u);

    // A column not chosen does not sort; its header press is a plain one.
    const std::vector<QString> names = SortedColumn(*grid, 3);
    ClickSortHeader(*grid, 3);
    EXPECT_EQ(SortedColumn(*grid, 3), names);
    EXPECT_EQ(events.size(), 4u);
    grid->SetColUserSortable(2, false);
    ClickSortHeader(*grid, 2);
    EXPECT_EQ(events.size(), 4u);
}

TEST(SpreadGridSort, TheTableCopyHoldsEveryHeaderRowAndQuotesLineBreaks)
{
    SpreadGrid grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(2);
    grid.SetColHeaderRows(2);
    grid.SetColHeaderText(1, 0, QStringLiteral("逓減\r\n係数α"));
    grid.AddColHeaderSpan(1, 0, 1, 2);
    grid.SetColHeaderText(2, 0, QStringLiteral("しきい実効雨量"));
    grid.AddColHeaderSpan(2, 0, 2, 1);
    grid.SetColHeaderText(3, 0, QStringLiteral("hidden by the span"));
    grid.SetColHeaderText(2, 1, QStringLiteral("施工前"));
    grid.SetColHeaderText(3, 1, QStringLiteral("施工後"));
    grid.SetText(1, 1, QStringLiteral("0.500"));
    grid.SetText(2, 1, QStringLiteral("\"45\" say"));
    grid.SetText(3, 1, QStringLiteral("a\tb"));
    grid.SetText(1, 2, QStringLiteral("0.700"));
    const QString body = QStringLiteral("0.500\t\"\"\"45\"\" say\"\t\"a\tb\"\r\n0.700\t\t\r\n");
    const QString headers = QStringLiteral("\"逓減\r\n係数α\"\tしきい実効雨量\t\r\n\t施工前\t施工後\r\n");
    grid.SetRowHeadersShow(false);
    EXPECT_EQ(grid.TableClip(), headers + body);
    grid.CopyTable();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), headers + body);

    // Shown row headers lead every row.
    grid.SetRowHeadersShow(true);
    EXPECT_EQ(grid.TableClip(), QStringLiteral("\t\"逓減\r\n係数α\"\tしきい実効雨量\t\r\n\t\t施工前\t施工後\r\n"
                                               "1\t0.500\t\"\"\"45\"\" say\"\t\"a\tb\"\r\n2\t0.700\t\t\r\n"));
}

TEST(SpreadGridSort, EnterCellReportsEveryMoveThatStands)
{
    auto grid = SortGrid({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    grid->ClearActiveCell();
    QSignalSpy entered(grid.get(), &SpreadGrid::EnterCell);
    QTableView* view = grid->findChild<QTableView*>();
    // The first cell entered has none before it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    ASSERT_EQ(entered.size(), 1);
    EXPECT_EQ(entered[0], (QList<QVariant>{1, 2}));
    grid->SetCol(3);
    grid->SetRow(3);
    grid->SetAction(SpreadActionActiveCell);
    ASSERT_EQ(entered.size(), 2);
    EXPECT_EQ(entered[1], (QList<QVariant>{3, 3}));
    // A move that LeaveCell refuses enters nothing.
    QObject::connect(grid.get(), &SpreadGrid::LeaveCell,
                     [](int32_t, int32_t, int32_t, int32_t, bool& cancel) { cancel = true; });
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 1)).center());
    EXPECT_EQ(entered.size(), 2);
    EXPECT_EQ(grid->ActiveRow(), 3);
}
