/*
 * Checks what happens when a template is opened, for files that must be refused and for a workbook
 * the writer saved itself. The first test feeds unusable files to a fresh writer and expects the
 * same error from each, with the output workbook untouched. The second sends a page through two
 * writers in a row, so the output of the first is the template of the second, and reads the result
 * with the project's reader and with openpyxl.
 */
#include "WorkbookFixture.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace {

class TemplateReaderTest : public WorkbookTest {};

TEST_F(TemplateReaderTest, DamagedTemplatesGiveOneClearErrorAndNoOutput)
{
    // The last name has no file behind it; a missing file must give the same error as a damaged
    // one.
    const QStringList bad{"bad-truncated.xlsx", "bad-garbage.xlsx", "bad-signature.xlsx", "bad-nostyles.xlsx",
                          "bad-deep.xlsx",      "bad-4gb.xlsx",     "bad-stringindex.xlsx", "bad-cellref.xlsx", "bad-bomb.xlsx",
                          "no-such-file.xlsx"};
    for (const QString& name : bad) {
        SCOPED_TRACE(name.toStdString());
        // The clock starts anew for each file, so one slow refusal cannot hide behind quick ones.
        // A file must be turned down within 20 seconds.
        QElapsedTimer clock;
        clock.start();
        QvXlsWriter writer;
        writer.CreateExcelApplication();
        const auto error = ErrorOf([&] { writer.AddXlsFile(Template(name)); });
        EXPECT_EQ(error.first, xeApplication);
        EXPECT_EQ(error.second, QStringLiteral("Excelファイルをオープンできませんでした。"));
        // The one workbook left is the output, still with its single start sheet: a refused
        // template leaves nothing behind in the application.
        EXPECT_EQ(writer.XlsApp().WorkbookCount(), 1);
        EXPECT_EQ(writer.OutputWorkbook().WorksheetCount(), 1);
        EXPECT_LT(clock.elapsed(), 20000);
    }
}

TEST_F(TemplateReaderTest, WrittenWorkbooksReadBackAsTemplates)
{
    // A workbook the writer saved (shared strings, its own styles) serves as a template again.
    QvXlsWriter first;
    first.CreateExcelApplication();
    first.AddXlsFile(Template(QStringLiteral("template.xlsx")));
    first.AddTemplateSheet(1, QStringLiteral("1stPage"));
    // The value is itself written like a mark, so in the saved file it becomes a key, "again", for
    // the second writer.
    first.Sheets()->IndexTo(1)->Cells()->Item(QStringLiteral("abc"))->SetCellValue(
        QvXlsLib_().NewXlsCellTextValue(QStringLiteral("#again#")));
    // Saved under the template's own name, so that the second writer can ask for "1stPage" in the
    // same way.
    first.Flash2(first.Sheets()->IndexTo(1), QStringLiteral("1stPage"));
    first.CleanUp();
    const QString once = Output(QStringLiteral("once.xlsx"));
    first.SaveOutput(once);

    QvXlsWriter second;
    second.CreateExcelApplication();
    second.AddXlsFile(once);
    second.AddTemplateSheet(1, QStringLiteral("1stPage"));
    const std::shared_ptr<QvXlsSheet> page = second.Sheets()->IndexTo(1);
    // CleanUp emptied the marks left unfilled in the first round, so "again" is the one key to
    // find.
    ASSERT_EQ(page->Cells()->Count(), 1);
    page->Cells()->Item(QStringLiteral("again"))->SetCellValue(QvXlsLib_().NewXlsCellTextValue(QStringLiteral("12.50")));
    second.Flash(page);
    second.CleanUp();
    const QString twice = Output(QStringLiteral("twice.xlsx"));
    second.SaveOutput(twice);
    const QvXlsWorksheet sheet = QvXlsWorkbook::Open(twice).Worksheet(QStringLiteral("p1"));
    // The text "12.50" is stored as the number 12.5, and its second decimal survives through the
    // cell's format "0.00".
    EXPECT_EQ(sheet.Value(3, 3).toDouble(), 12.5);
    EXPECT_EQ(sheet.NumberFormatLocal(3, 3), QStringLiteral("0.00"));
    EXPECT_EQ(sheet.Text(2, 5), QStringLiteral("固定テキスト"));
    EXPECT_EQ(sheet.FontColor(2, 2), 0xFF0000);
    const QJsonObject read = ReadWithOpenpyxl(twice, QStringLiteral("out = [wb.sheetnames, wb['p1']['C3'].value, "
                                                                    "wb['p1'].merged_cells.ranges[0].coord]"));
    EXPECT_EQ(read.value(QStringLiteral("out")).toArray(), QJsonArray({QJsonArray({"p1"}), 12.5, "A1:F1"}));
}

} // namespace
