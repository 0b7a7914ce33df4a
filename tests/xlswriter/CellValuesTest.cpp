/*
 * Checks what cell values look like once they are in a workbook, and how the tables, texts and
 * keyed lists that carry them behave in memory. The fixture tests flush values into a sheet, save
 * the workbook, then read the saved file back through openpyxl with the CellDump script and
 * compare the JSON entry of each cell. Flushing has to come before the save, since the comparison
 * sees only the file. The plain tests skip the file: they look at the objects directly and compare
 * the first part of what ErrorOf returns with an xe code. Positions are given column first, then
 * row, both counted from 1.
 */
#include "WorkbookFixture.h"

#include <QJsonArray>

namespace {

class CellValuesTest : public WorkbookTest {};

// Every cell of the first sheet as [value, data type, number format, font rgb].
const QString CellDump = QStringLiteral(R"(
ws = wb.worksheets[0]
out = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None:
            continue
        color = c.font.color.rgb if c.font.color is not None and c.font.color.type == 'rgb' else None
        out[c.coordinate] = [c.value, c.data_type, c.number_format, color]
)");

// A text turns into a number when it is digits with an optional decimal part, with blanks allowed
// before it and after a minus. A plus sign, an exponent, a trailing blank, a second point or a
// missing leading digit leaves it a text. The decimals typed set the number format: "12.340" is
// stored as 12.34 but shown with "0.000", and "12." gets "0.".
TEST_F(CellValuesTest, TextsBecomeNumbersOnlyInTheReportGrammar)
{
    // The type held in `value` tells the check which outcome to expect: a string means the cell
    // stays a text, a double means it becomes a number.
    struct Case {
        const char* text;
        QVariant value;
        const char* format;
    };
    const std::vector<Case> cases{
        {"12.340", 12.34, "0.000"},     {"12.", 12.0, "0."},           {"-0.5", -0.5, "0.0"},
        {"5", 5.0, "General"},          {"abc.d", "abc.d", "General"}, {" 12.5", 12.5, "0.0"},
        {"-  3.25", -3.25, "0.00"},      {"007", 7.0, "General"},       {"=1+1", "=1+1", "General"},
        {"@x", "@x", "General"},        {"+81", "+81", "General"},     {"2020/01/01", "2020/01/01", "General"},
        {"1E5", "1E5", "General"},      {"007-1", "007-1", "General"}, {"-", "-", "General"},
        {"1.2.3", "1.2.3", "General"},  {".5", ".5", "General"},       {"12 ", "12 ", "General"}};
    QvXlsWorkbook book = QvXlsWorkbook::New();
    QvXlsWorksheet sheet = book.Worksheet(1);
    QvXlsLib_ lib;
    for (size_t i = 0; i < cases.size(); ++i) {
        auto text = lib.NewXlsCellTextValue(QString::fromUtf8(cases[i].text));
        // Column 1, row i + 1, so case 0 lands in A1 and is looked up below as "A1".
        text->ToBase()->Flush(sheet, 1, int16_t(i + 1));
    }
    const QString path = Output(QStringLiteral("texts.xlsx"));
    book.SaveAs(path);
    const QJsonObject cells = ReadWithOpenpyxl(path, CellDump).value(QStringLiteral("out")).toObject();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        const QJsonArray cell = cells.value(QStringLiteral("A%1").arg(i + 1)).toArray();
        if (cases[i].value.typeId() == QMetaType::QString) {
            EXPECT_EQ(cell.at(1).toString(), QStringLiteral("s"));
            EXPECT_EQ(cell.at(0).toString(), cases[i].value.toString());
        } else {
            EXPECT_EQ(cell.at(1).toString(), QStringLiteral("n"));
            EXPECT_DOUBLE_EQ(cell.at(0).toDouble(), cases[i].value.toDouble());
        }
        // Checked for both outcomes: a text that was not converted must leave the cell's format at
        // General.
        EXPECT_EQ(cell.at(2).toString(), QString::fromUtf8(cases[i].format));
    }
}

// A literal text, and the texts of a literal table, stay the texts they are
// whatever they read as, in their cells' own format: a name of digits keeps
// its zeros and every digit. A literal table's number stays a number, and a
// clone of either is as literal as its source.
TEST_F(CellValuesTest, LiteralTextsStayTheTextsTheyAre)
{
    // The twenty-digit entry has more digits than a double can hold, so a detour through a number
    // would show as changed digits as well as a lost zero.
    const QStringList texts = {QStringLiteral("007"), QStringLiteral("12.340"), QStringLiteral("-12"),
                               QStringLiteral("01234567890123456789"), QStringLiteral("abc")};
    QvXlsWorkbook book = QvXlsWorkbook::New();
    QvXlsWorksheet sheet = book.Worksheet(1);
    QvXlsLib_ lib;
    QvXlsCellTable table;
    table.SetSize(1, int16_t(texts.size() + 1));
    table.SetLiteral(true);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const std::shared_ptr<QvXlsCellText> text = lib.NewXlsCellTextValue(texts[i]);
        text->SetLiteral(true);
        // Flushing the clone rather than the source makes the test fail if Clone drops the literal
        // flag. These go to column A, the table's copies to column B.
        text->Clone()->Flush(sheet, 1, int16_t(i + 1));
        table.SetValue(1, int16_t(i + 1), texts[i]);
    }
    // One row below the texts, so B6: a real number in a literal table, which must still be
    // written as one.
    table.SetValue(1, int16_t(texts.size() + 1), 1.25);
    table.Clone()->Flush(sheet, 2, 1);
    const QString path = Output(QStringLiteral("literal.xlsx"));
    book.SaveAs(path);
    const QJsonObject cells = ReadWithOpenpyxl(path, CellDump).value(QStringLiteral("out")).toObject();
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (const char* column : {"A", "B"}) {
            const QJsonArray cell = cells.value(QStringLiteral("%1%2").arg(QLatin1String(column)).arg(i + 1)).toArray();
            EXPECT_EQ(cell.at(0).toString(), texts[i]) << column << i + 1;
            EXPECT_EQ(cell.at(1).toString(), QStringLiteral("s")) << column << i + 1;
            EXPECT_EQ(cell.at(2).toString(), QStringLiteral("General")) << column << i + 1;
        }
    const QJsonArray number = cells.value(QStringLiteral("B%1").arg(texts.size() + 1)).toArray();
    EXPECT_EQ(number.at(1).toString(), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(number.at(0).toDouble(), 1.25);
}

TEST_F(CellValuesTest, ColoursTablesAndStepsLandWhereTheTemplateSaysOverItsFormats)
{
    QvXlsWorkbook book = QvXlsWorkbook::Open(Template(QStringLiteral("template.xlsx")));
    QvXlsWorksheet sheet = book.Worksheet(QStringLiteral("1stPage"));
    QvXlsLib_ lib;
    // B2 is blue in the template: colour 0 keeps it, 255 (red in 0x00BBGGRR) replaces it.
    lib.NewXlsCellTextValue(QStringLiteral("keeps"))->Flush(sheet, 2, 2);
    lib.NewXlsCellTextValue(QStringLiteral("red"), 255)->Flush(sheet, 5, 2);
    // A column of five values two rows apart from C10.
    QvXlsCellTable table;
    table.SetSize(1, 5);
    // The step applies between elements, so the five values land on C10, C12, C14, C16 and C18.
    table.SetIncreaseRowCount(2);
    for (int16_t r = 1; r <= 5; ++r)
        table.SetValue(1, r, QStringLiteral("%1.5").arg(r));
    table.Flush(sheet, 3, 10);
    // F10 is red in the template: a colour table writes black where no colour was set.
    QvXlsColorCellTable colours;
    colours.SetSize(2, 1);
    colours.SetValue(1, 1, QStringLiteral("black"));
    colours.SetValue(2, 1, 42);
    // Blue in 0x00BBGGRR order, which openpyxl reports as the ARGB text FF0000FF.
    colours.SetColor(2, 1, 0xFF0000);
    colours.Flush(sheet, 6, 10);

    const QString path = Output(QStringLiteral("colours.xlsx"));
    book.SaveAs(path);
    const QJsonObject cells = ReadWithOpenpyxl(path, CellDump).value(QStringLiteral("out")).toObject();
    auto cell = [&](const char* ref) { return cells.value(QString::fromLatin1(ref)).toArray(); };
    EXPECT_EQ(cell("B2").at(0).toString(), QStringLiteral("keeps"));
    EXPECT_EQ(cell("B2").at(3).toString(), QStringLiteral("FF0000FF"));
    EXPECT_EQ(cell("E2").at(3).toString(), QStringLiteral("FFFF0000"));
    for (int r = 1; r <= 5; ++r) {
        const QJsonArray written = cells.value(QStringLiteral("C%1").arg(10 + 2 * (r - 1))).toArray();
        EXPECT_DOUBLE_EQ(written.at(0).toDouble(), r + 0.5) << r;
        EXPECT_EQ(written.at(2).toString(), QStringLiteral("0.0"));
        // The dump leaves out empty cells, so a missing key shows that the rows between the steps
        // were not filled.
        EXPECT_FALSE(cells.contains(QStringLiteral("C%1").arg(11 + 2 * (r - 1))));
    }
    EXPECT_EQ(cell("F10").at(0).toString(), QStringLiteral("black"));
    EXPECT_EQ(cell("F10").at(3).toString(), QStringLiteral("FF000000"));
    EXPECT_EQ(cell("G10").at(0).toDouble(), 42);
    EXPECT_EQ(cell("G10").at(3).toString(), QStringLiteral("FF0000FF"));
}

TEST(CellValues, TablesReadBackAndCloneAsTheReportModulesExpect)
{
    QvXlsCellTable table;
    // A table has no bounds until SetSize is called, so even asking for its row count fails.
    EXPECT_EQ(ErrorOf([&] { table.RowCount(); }).first, xeSubscript);
    EXPECT_EQ(ErrorOf([&] { table.GetString(1, 1); }).first, xeSubscript);
    table.SetSize(4, 1);
    table.SetValue(1, 1, 0);
    table.SetValue(2, 1, QStringLiteral("0"));
    table.SetValue(4, 1, 1.25);
    // The number 0 reads back as an empty text, like the element never set in column 3, while the
    // text "0" is kept.
    EXPECT_EQ(table.GetString(1, 1), QString());
    EXPECT_EQ(table.GetString(2, 1), QStringLiteral("0"));
    EXPECT_EQ(table.GetString(3, 1), QString());
    EXPECT_EQ(table.GetString(4, 1), QStringLiteral("1.25"));
    EXPECT_EQ(ErrorOf([&] { table.GetValue(5, 1); }).first, xeSubscript);
    EXPECT_EQ(ErrorOf([&] { table.SetValue(QVariant(QStringLiteral("no array"))); }).first, xeTypeMismatch);

    QvXlsColorCellTable colours;
    colours.SetSize(2, 2);
    colours.SetValue(1, 2, QStringLiteral("v"));
    // A fractional index is accepted: row 2.4 addresses row 2, as the read below confirms.
    colours.SetColor(1, 2.4, 255);
    colours.SetIncreaseColCount(3);
    EXPECT_EQ(colours.GetColor(1, 2), 255);
    EXPECT_EQ(colours.GetColor(2, 2), 0);
    // Cloning a colour table gives a plain table: the values come along, but the column step of 3
    // falls back to 1.
    const std::shared_ptr<QvXlsCellTable> plain = colours.Clone();
    EXPECT_EQ(plain->GetValue(1, 2).toString(), QStringLiteral("v"));
    EXPECT_EQ(plain->IncreaseColCount(), 1);
    EXPECT_EQ(plain->IncreaseRowCount(), 1);
    // Through the value interface a colour table is no plain table.
    auto asValue = std::make_shared<QvXlsColorCellTable>();
    auto shared = std::make_shared<QvXlsCellTable>();
    EXPECT_EQ(ErrorOf([&] { shared->ToBase()->CopyTo(asValue); }).first, xeTypeMismatch);
    EXPECT_EQ(ErrorOf([&] { QvXlsLib_().ToXlsCellTable(asValue); }).first, xeTypeMismatch);

    QvXlsCellText text;
    text.SetText(QStringLiteral("赤"));
    text.SetFontColor(255);
    EXPECT_EQ(text.Clone()->Text(), QStringLiteral("赤"));
    // The clone of a text keeps the text but not its font colour, which returns to 0.
    EXPECT_EQ(text.Clone()->FontColor(), 0);
    EXPECT_EQ(ErrorOf([&] { text.SetValue(QVariant::fromValue(nullptr)); }).first, xeInvalidNull);
    text.SetValue(12.5);
    EXPECT_EQ(text.Text(), QStringLiteral("12.5"));
}

TEST(CellValues, OverflowBeyondRow32767)
{
    QvXlsWorkbook book = QvXlsWorkbook::New();
    QvXlsWorksheet sheet = book.Worksheet(1);
    QvXlsCellTable table;
    table.SetSize(1, 3);
    // From row 1 the elements fall on rows 1, 20001 and 40001; the third is past 32767. The first
    // flush shows that this fails even while the elements are unset.
    table.SetIncreaseRowCount(20000);
    EXPECT_EQ(ErrorOf([&] { table.Flush(sheet, 1, 1); }).first, xeOverflow);
    // What was written before the failing element stays written.
    table.SetValue(1, 1, QStringLiteral("x"));
    EXPECT_EQ(ErrorOf([&] { table.Flush(sheet, 1, 1); }).first, xeOverflow);
    EXPECT_EQ(sheet.Text(1, 1), QStringLiteral("x"));
}

TEST(CellValues, KeyedCellsAndTheFactory)
{
    QvXlsLib_ lib;
    QvXlsCellList list;
    list.Add(lib.NewXlsCellText(QStringLiteral("ABC"), QStringLiteral("1")));
    // Keys are compared without regard to case, so "abc" collides with "ABC"; the lookup below
    // finds the item under the spelling it was added with.
    const auto duplicate = ErrorOf([&] { list.Add(lib.NewXlsCellText(QStringLiteral("abc"))); });
    EXPECT_EQ(duplicate.first, xeDuplicateKey);
    EXPECT_EQ(list.Item(QStringLiteral("abc"))->Key(), QStringLiteral("ABC"));
    EXPECT_EQ(ErrorOf([&] { list.Item(QStringLiteral("none")); }).first, xeInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { list.IndexTo(2); }).first, xeSubscript);
    list.Add(lib.NewXlsCellTable(QStringLiteral("t")));
    list.Add(lib.NewXlsCell(QStringLiteral("n")));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexTo(3)->XlsCellValueType(), ctCell);
    EXPECT_EQ(QvXlsCell().XlsCellValueType(), ctNull);

    auto target = std::make_shared<QvXlsCellList>();
    target->Add(lib.NewXlsCell(QStringLiteral("old")));
    list.CopyTo(target);
    // Three, not four: CopyTo replaces what the target held instead of appending to it.
    EXPECT_EQ(target->Count(), 3);
    EXPECT_EQ(target->IndexTo(1)->Value().toString(), QStringLiteral("1"));
    // The copied cell holds a value object of its own, not the one in the source list.
    EXPECT_NE(target->IndexTo(1)->CellValue(), list.IndexTo(1)->CellValue());
    list.Remove(QStringLiteral("T"));
    // Removing "t" closes the gap, so "n" moves from index 3 to 2; an index kept across a removal
    // may point to another cell.
    EXPECT_EQ(list.IndexTo(2)->Key(), QStringLiteral("n"));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);

    // One library object hands out the same null value each time, but two library objects do not
    // share theirs.
    EXPECT_EQ(lib.GetXlsCellNullValue(), lib.GetXlsCellNullValue());
    EXPECT_NE(lib.GetXlsCellNullValue(), QvXlsLib_().GetXlsCellNullValue());
    EXPECT_EQ(lib.NewXlsCellTextValue(QStringLiteral("x"), 0)->FontColor(), 0);
    EXPECT_EQ(lib.NewXlsCellTextValue(QStringLiteral("x"))->FontColor(), 0);
    EXPECT_EQ(ErrorOf([&] { lib.ToXlsCell(lib.GetXlsCellNullValue()); }).first, xeTypeMismatch);
}

} // namespace
