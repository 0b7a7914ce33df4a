/*
 * Takes templates from the fixture's folder and checks how a QvXlsSheet collects the marked cells
 * of a worksheet, writes values back and removes leftover marks. SetUp opens template.xlsx into
 * `book`, and Sheet() hands out its worksheets by name. The usual path is PickUpMarkedCells, which
 * stores key, row and column, then SetCellValue by key, Flush into some worksheet and CleanUp
 * there. The last test goes the opposite way, from cells with known keys to their places, and also
 * covers cloning of pages and page lists.
 */
#include "WorkbookFixture.h"

namespace {

class TemplatePagesTest : public WorkbookTest {
protected:
    // A skip raised in the base SetUp returns from that function alone, so IsSkipped() has to be
    // asked here; otherwise Open would run on a template that was not made.
    void SetUp() override
    {
        WorkbookTest::SetUp();
        if (IsSkipped())
            return;
        book = QvXlsWorkbook::Open(Template(QStringLiteral("template.xlsx")));
    }
    QvXlsWorksheet Sheet(const char* name) { return book.Worksheet(QString::fromLatin1(name)); }

    QvXlsWorkbook book;
};

QStringList Keys(const QvXlsSheet& page)
{
    QStringList keys;
    // Positions count from 1, so the loop includes Count() itself. The keys come out in the order
    // the cells were added, which is how the tests see the search order.
    for (int16_t i = 1; i <= page.Cells()->Count(); ++i)
        keys << page.Cells()->IndexTo(i)->Key();
    return keys;
}

TEST_F(TemplatePagesTest, MarkedCellsAreFoundInSearchOrderWithTheirTextAroundTheMarks)
{
    QvXlsSheet page;
    page.PickUpMarkedCells(Sheet("1stPage"));
    EXPECT_EQ(Keys(page), (QStringList{"strGenba", "abc", "x and y", "strKikan", "tbl", "ctbl", "n1", "n2", "n3", "n4",
                                       "n5", "note"}));
    // Lookup ignores case: the cell was stored as "strKikan" and is asked for as "strkikan".
    const auto cell = page.Cells()->Item(QStringLiteral("strkikan"));
    EXPECT_EQ(cell->Row(), 5);
    EXPECT_EQ(cell->Col(), 4);
    EXPECT_EQ(cell->XlsCellValueType(), ctCell);
    // The page does not take the worksheet by itself.
    EXPECT_TRUE(page.ExcelWorksheet().IsNone());

    // With no marks on the sheet the page stays empty, and CleanUp must leave ordinary text as it
    // is.
    QvXlsSheet plain;
    QvXlsWorksheet plainSheet = Sheet("Plain");
    plain.PickUpMarkedCells(plainSheet);
    plain.CleanUp(plainSheet);
    EXPECT_EQ(plain.Cells()->Count(), 0);
    EXPECT_EQ(plainSheet.Text(1, 1), QStringLiteral("マークなし"));

    QvXlsSheet dollar;
    // The mark has to be changed before the pick-up, since the search is made with the mark set at
    // that time.
    dollar.SetMark(QStringLiteral("$"));
    dollar.PickUpMarkedCells(Sheet("Dollar"));
    EXPECT_EQ(Keys(dollar), QStringList{"x"});
}

TEST_F(TemplatePagesTest, MarksKeptAsACellsOwnTextAreFoundAndEmptied)
{
    // The workbook object is a temporary that ends with this statement, so the worksheet handle
    // must stay usable without it.
    QvXlsWorksheet sheet = QvXlsWorkbook::Open(Template(QStringLiteral("own-text.xlsx"))).Worksheet(QStringLiteral("1stPage"));
    QvXlsSheet page;
    page.PickUpMarkedCells(sheet);
    EXPECT_EQ(Keys(page), (QStringList{"strGenba", "abc", "x and y", "strKikan", "tbl", "ctbl", "n1", "n2", "n3", "n4",
                                       "n5", "note"}));
    // Picking up reads the sheet and changes nothing: the marks are still there until CleanUp.
    EXPECT_EQ(sheet.Text(20, 3), QStringLiteral("#n3#"));
    EXPECT_EQ(sheet.Text(20, 4), QStringLiteral("#n4#"));
    EXPECT_EQ(sheet.Text(20, 5), QStringLiteral("#n5#"));
    page.CleanUp(sheet);
    for (int32_t col : {3, 4, 5})
        EXPECT_EQ(sheet.Text(20, col), QString()) << col;
    // The pattern takes any text between two marks, so an empty result covers the whole sheet and
    // not just the three cells above.
    EXPECT_TRUE(sheet.FindAll(QStringLiteral("#*#")).empty());
}

TEST_F(TemplatePagesTest, DuplicateKeysAndFarCellsFail)
{
    QvXlsSheet dup;
    EXPECT_EQ(ErrorOf([&] { dup.PickUpMarkedCells(Sheet("Dup")); }).first, xeDuplicateKey);
    // The top-left cell comes last in the search; the cell found before the duplicate stays.
    EXPECT_EQ(Keys(dup), QStringList{"KEY"});
    QvXlsSheet far;
    EXPECT_EQ(ErrorOf([&] { far.PickUpMarkedCells(Sheet("Far")); }).first, xeOverflow);
}

TEST_F(TemplatePagesTest, ValuesLandWhereTheirKeysStoodAndUnfilledMarksStay)
{
    QvXlsSheet page;
    page.PickUpMarkedCells(Sheet("1stPage"));
    QvXlsLib_ lib;
    page.Cells()->Item(QStringLiteral("strGenba"))->SetCellValue(lib.NewXlsCellTextValue(QStringLiteral("現場")));
    page.Cells()->Item(QStringLiteral("strKikan"))->SetCellValue(lib.NewXlsCellTextValue(QStringLiteral("#user#")));
    // The target is a blank workbook without marks. Flush goes by the rows and columns remembered
    // from the pick-up, so strGenba lands at (2, 2) and strKikan at (5, 4).
    QvXlsWorkbook other = QvXlsWorkbook::New();
    QvXlsWorksheet target = other.Worksheet(1);
    page.Flush(target);
    EXPECT_EQ(target.Text(2, 2), QStringLiteral("現場"));
    EXPECT_EQ(target.Text(5, 4), QStringLiteral("#user#"));
    // Into a copy of the template: the unfilled marks stay until cleaned, then
    // only they go; the value that looks like a mark is the user's and stays.
    QvXlsWorksheet copy = book.CopyWorksheetAfter(Sheet("1stPage"), {});
    // The page is flushed a second time: the first Flush did not use up its values or positions.
    page.Flush(copy);
    EXPECT_EQ(copy.Text(22, 1), QStringLiteral("#note#"));
    page.CleanUp(copy);
    EXPECT_EQ(copy.Text(22, 1), QString());
    EXPECT_EQ(copy.Text(5, 4), QStringLiteral("#user#"));
    EXPECT_EQ(copy.Text(2, 5), QStringLiteral("固定テキスト"));
    EXPECT_EQ(copy.Text(1, 1), QStringLiteral("計算書"));
}

TEST_F(TemplatePagesTest, LocatingAndCloning)
{
    QvXlsLib_ lib;
    QvXlsSheet page;
    page.Cells()->Add(lib.NewXlsCell(QStringLiteral("strGenba")));
    page.Cells()->Add(lib.NewXlsCell(QString()));
    page.Cells()->Add(lib.NewXlsCell(QStringLiteral("absent")));
    // Built directly, this cell has no value object. Its key does stand on the sheet, so a row of
    // -1 can come from the missing value alone.
    auto bare = std::make_shared<QvXlsCell>();
    bare->SetKey(QStringLiteral("note"));
    page.Cells()->Add(bare);
    // Looks up the places of cells that already exist, and unlike the pick-up it also keeps the
    // worksheet. Row -1 means not located, here for the empty key and for a key the sheet lacks.
    page.GetCellsLocation(Sheet("1stPage"));
    EXPECT_EQ(page.ExcelWorksheet(), Sheet("1stPage"));
    EXPECT_EQ(page.Cells()->IndexTo(1)->Row(), 2);
    EXPECT_EQ(page.Cells()->IndexTo(2)->Row(), -1);
    EXPECT_EQ(page.Cells()->IndexTo(3)->Row(), -1);
    // A cell without a value object is not placed.
    EXPECT_EQ(page.Cells()->IndexTo(4)->Row(), -1);

    page.Cells()->IndexTo(1)->SetCellValue(lib.NewXlsCellTextValue(QStringLiteral("first")));
    // The clone refers to the same worksheet but has cells and values of its own, so "second" set
    // in the clone leaves "first" in the page.
    const std::shared_ptr<QvXlsSheet> clone = page.Clone();
    EXPECT_EQ(clone->ExcelWorksheet(), page.ExcelWorksheet());
    clone->Cells()->IndexTo(1)->SetValue(QStringLiteral("second"));
    EXPECT_EQ(page.Cells()->IndexTo(1)->Value().toString(), QStringLiteral("first"));
    EXPECT_EQ(clone->Cells()->IndexTo(1)->Value().toString(), QStringLiteral("second"));
    clone->ClearValues();
    EXPECT_EQ(clone->Cells()->IndexTo(1)->CellValue(), QvXlsLib_::Own().GetXlsCellNullValue());

    QvXlsSheetList list;
    // Index 1 of this loop becomes position 2 of the list, the place compared below.
    for (int i = 0; i < 3; ++i)
        list.Add(i == 1 ? clone : std::make_shared<QvXlsSheet>());
    const std::shared_ptr<QvXlsSheetList> copies = list.Clone();
    ASSERT_EQ(copies->Count(), 3);
    EXPECT_NE(copies->IndexTo(2), clone);
    EXPECT_EQ(copies->IndexTo(2)->Cells()->Count(), clone->Cells()->Count());
    // A page list has no lookup by text: even "1" is an invalid argument, while a position past
    // the end, 4 of 3, is a subscript error.
    EXPECT_EQ(ErrorOf([&] { list.Item(QStringLiteral("1")); }).first, xeInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { list.Remove(QStringLiteral("1")); }).first, xeInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { list.IndexTo(4); }).first, xeSubscript);
}

} // namespace
