// Row heights, type sizes and wrapped boxes that a report sets for a page of
// its workbook reach that page as it is written, and a clone of it, and no
// other page, as openpyxl reads the saved workbook back.

#include "IndependentReaders.h"

#include "app/startup/TsWorkbookWriter.h"
#include "files/SystemModule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The calls build two template pages and a clone of the second, numbered 1 to 3. Page 1 gets a
// value but no looks, so it shows whether those of page 2 spread.
TEST(TsWorkbookWriterLooks, RowHeightsTypeSizesAndBoxesReachTheirPagesAndClones)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("looks.xlsx"));
    const std::unique_ptr<TsXlsWriter> writer = TsWorkbookWriter::CreateSavingTo(path);
    // The summary list's pages: the names' column from A9 on the first, from A3 on the other.
    const QString key = QStringLiteral("strKeiki");
    // The elements of a braced list are evaluated from left to right, so this is a sequence of
    // calls whose order matters: page 2 gets its looks before AddClone(2) copies it, and page 3
    // its own after that. All the calls have run before the first result is checked; an empty
    // string means success.
    for (const QString& error :
         {writer->CreateExcelApplication(), writer->AddXlsFile(SystemModule::ExcelFilesPath() + QStringLiteral("WatList003.xlsx")),
          writer->AddTemplateSheet(1, QStringLiteral("1stPage")), writer->AddTemplateSheet(1, QStringLiteral("OtherPage")),
          writer->SetCellColumn(1, key, {QStringLiteral("B-1")}),
          writer->SetCellColumn(2, key, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
          writer->SetCellColumnFontSizes(2, key, {0, 5.5, 7}), writer->SetCellRowHeight(2, key, 0, 30),
          writer->SetCellRowHeight(2, key, 2, 20.25),
          writer->SetCellWrapped(2, key, 1, 1), writer->AddClone(2), writer->SetCellColumnFontSizes(3, key, {6}),
          writer->SetCellWrapped(3, key, 0, 2)})
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Rows count from 0 at the key's own cell, so on page 2, whose key is in A3, row 2 is A5.
    EXPECT_FALSE(writer->SetCellRowHeight(1, QStringLiteral("strNone"), 0, 20).isEmpty()) << "a key the page lacks";
    EXPECT_FALSE(writer->SetCellRowHeight(1, key, -1, 20).isEmpty()) << "a row above the key";
    EXPECT_FALSE(writer->SetCellWrapped(1, key, -1, 1).isEmpty()) << "a row above the key";
    EXPECT_FALSE(writer->SetCellWrapped(1, key, 0, 0).isEmpty()) << "a box of no columns";
    for (int sheet = 1; sheet <= 3; ++sheet)
        ASSERT_TRUE(writer->Flash(sheet).isEmpty()) << sheet;
    ASSERT_TRUE(writer->CleanUp().isEmpty());
    ASSERT_TRUE(writer->Show(nullptr, QString()).isEmpty());

    // The zip pairs each sheet with the row its key stands in: 9, 3 and 3.
    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral("for ws, first in zip(wb.worksheets, (9, 3, 3)):\n"
                             "    print(ws.title, [ws.cell(row=first + r, column=1).font.sz for r in range(3)],\n"
                             "          [ws.row_dimensions[first + r].height for r in range(3)],\n"
                             "          [int(bool(ws.cell(row=first + r, column=1).alignment.wrap_text)) for r in range(3)],\n"
                             "          sorted(str(m) for m in ws.merged_cells.ranges if m.min_row >= first))\n"));
    EXPECT_EQ(lines.value(1).toStdString(), "p1 [10.0, 10.0, 10.0] [None, None, None] [0, 0, 0] []");
    // The size 0 given for the first row leaves the template's 10 in place. A box one column wide
    // wraps the text but merges nothing.
    EXPECT_EQ(lines.value(2).toStdString(), "p2 [10.0, 5.5, 7.0] [30.0, None, 20.25] [0, 1, 0] []");
    // Size 6 replaces the first row alone, and the box two columns wide is merged as A3:B3; the
    // rest comes from page 2.
    EXPECT_EQ(lines.value(3).toStdString(), "p3 [6.0, 5.5, 7.0] [30.0, None, 20.25] [1, 1, 0] ['A3:B3']")
        << "the clone's own on top of its source's";
}

} // namespace
