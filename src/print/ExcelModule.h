#pragma once

#include <QString>

#include <cstdint>

class QvXlsWorkbook;
class QvXlsWorksheet;
class QvXlsWriter;
class QWidget;

// A print dialog that builds its sheet as a workbook.
class ExcelOutputForm {
public:
    virtual ~ExcelOutputForm() = default;
    virtual void CreateExcel() = 0;
};

// Small steps through which reports build a workbook cell by cell on the
// workbook writer. They keep nothing: the caller owns the writer and the
// workbook, and a failure of the writer reaches the caller as its QvXlsError.
namespace ExcelModule {

// Asks the dialog to build its workbook.
inline void RequestExcelOutput(ExcelOutputForm& form)
{
    form.CreateExcel();
}

// True when the writer's workbook engine has been created; otherwise tells the
// user that no spreadsheet engine is available and returns false.
bool CheckExcelVersion(const QvXlsWriter& app);

// Opens the template at `templatePath`, or with an empty path makes a new
// workbook of one worksheet, and makes it the workbook the writer shows.
void OpenWorkbook(QvXlsWriter& app, QvXlsWorkbook& book, const QString& templatePath);

// Saves the writer's workbook where the user asks (or to its output path) and
// offers to open it, as the writer's own Show does.
void ShowExcelWindow(QvXlsWriter& app);

// Writes `text` as a text: "=1+1" or "0123" stay as typed.
void SetCellValue(QvXlsWorksheet& sheet, int32_t row, int32_t col, const QString& text);
// The row's height in points.
void SetRowHeight(QvXlsWorksheet& sheet, int32_t row, double height);
// Places the picture file with its top-left corner at the cell, at `percent`
// of its size, its aspect kept; a file that is not there is passed over.
void AddPictureToSheet(QvXlsWorksheet& sheet, int32_t row, int32_t col, const QString& path, int32_t percent);

// Raises the window above the others and gives it the focus.
void BringWindowToFront(QWidget* window);

} // namespace ExcelModule
