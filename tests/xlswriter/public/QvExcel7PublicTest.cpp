/*
 * Round-trips a workbook through a temporary folder: a two-cell table is flushed to a named sheet,
 * saved, and read back from a freshly opened copy. A missing path must then throw QvXlsError.
 */
#include "xlswriter/QvExcel7.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Through the shared library and its one header alone, as the main program uses it.
TEST(QvExcel7Public, WritesAndReadsAWorkbookThroughTheSharedLibrary)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("public.xlsx"));
    QvXlsWorkbook book = QvXlsWorkbook::New();
    QvXlsWorksheet sheet = book.Worksheet(1);
    sheet.SetName(QStringLiteral("表"));
    auto table = std::make_shared<QvXlsCellTable>();
    table->SetSize(2, 1);
    table->SetValue(1, 1, QStringLiteral("1.50"));
    // Table cell (2, 1) comes back as sheet cell (1, 2), so the two calls take their indices in
    // opposite order.
    table->SetValue(2, 1, QStringLiteral("=SUM(A1)"));
    std::shared_ptr<QvXlsCellValue> value = table;
    value->Flush(sheet, 1, 1);
    book.SaveAs(path);

    const QvXlsWorksheet again = QvXlsWorkbook::Open(path).Worksheet(QStringLiteral("表"));
    EXPECT_EQ(again.Value(1, 1).toDouble(), 1.5);
    // The formula is read back as its text, not its result.
    EXPECT_EQ(again.Value(1, 2).toString(), QStringLiteral("=SUM(A1)"));
    try {
        QvXlsWorkbook::Open(folder.filePath(QStringLiteral("missing.xlsx")));
        ADD_FAILURE() << "opened a missing file";
    } catch (const QvXlsError& error) {
        EXPECT_EQ(error.Description(), QvXlsOpenFailedText());
    }
}
