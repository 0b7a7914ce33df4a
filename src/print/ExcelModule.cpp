/*
 * Forwards single report steps to the workbook writer and its sheets, adding a few guards of its
 * own. A report checks the engine, opens a workbook, fills cells, rows and pictures, and finally
 * shows the result.
 */
#include "print/ExcelModule.h"

#include "platform/MessageBoxes.h"
#include "xlswriter/QvExcel7.h"

#include <QFileInfo>
#include <QWidget>

namespace ExcelModule {

bool CheckExcelVersion(const QvXlsWriter& app)
{
    if (!app.XlsApp().IsNone())
        return true;
    MessageBoxes::Show(nullptr,
                       QStringLiteral("Microsoft Excel がインストールされていない可能性があります。\r"
                                      "Microsoft Excel 2007 以上がインストールされていることを確認してください。"),
                       MessageBoxes::Icon::Information);
    return false;
}

void OpenWorkbook(QvXlsWriter& app, QvXlsWorkbook& book, const QString& templatePath)
{
    if (!templatePath.isEmpty()) {
        book = QvXlsWorkbook::Open(templatePath);
    } else {
        // The engine's new workbook holds one worksheet, which the report starts on.
        book = QvXlsWorkbook::New();
    }
    // Needed on both paths: it ties the workbook to the writer, which ShowExcelWindow relies on,
    // as it is given the writer alone.
    app.SetOutputWorkbook(book);
}

void ShowExcelWindow(QvXlsWriter& app)
{
    app.Show();
}

void SetCellValue(QvXlsWorksheet& sheet, int32_t row, int32_t col, const QString& text)
{
    sheet.SetText(row, col, text);
}

void SetRowHeight(QvXlsWorksheet& sheet, int32_t row, double height)
{
    sheet.SetRowHeight(row, height);
}

void AddPictureToSheet(QvXlsWorksheet& sheet, int32_t row, int32_t col, const QString& path, int32_t percent)
{
    // isFile() is also false for a folder or an empty path, so these place nothing and raise no
    // error.
    if (!QFileInfo(path).isFile())
        return;
    sheet.AddPicture(row, col, path, percent);
}

void BringWindowToFront(QWidget* window)
{
    // A null window is accepted and ignored, so callers need no test.
    if (window == nullptr)
        return;
    window->raise();
    window->activateWindow();
}

} // namespace ExcelModule
