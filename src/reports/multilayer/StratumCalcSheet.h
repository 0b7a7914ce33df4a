#pragma once

#include <QString>

#include <cstdint>

class PrintDocument;
class QWidget;

// The multi-layer calculation sheet (多層移動量計計算書) of the gauge named by
// PrintModule::PrintItemName, printed or as a workbook. The print dialog
// prepares the work table (ticked dates, base survey) and SheetPrintHeader
// first; each builder computes the table, reads it and erases it. Every
// ticked date of the print range starts a page: 38 rows on the sheet's first
// page, 48 on every other; portrait.
namespace StratumRptModule {

// The sheet's title, which its first page prints as its heading.
inline const QString CalcSheetTitle = QStringLiteral("多層移動量計計算書");

// The print entry. `owner` is the print dialog (its "ProgressBar1" shows the
// progress) or null.
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);

// The workbook from the template "Sta001.xlsx": its "1stPage" for the first
// page, clones of its "OtherPage" for the others. Nothing for no printable
// date; a failing step is reported once ("Excelファイルをオープンできませんでした。"
// and what failed) and nothing is shown; a cancel in the wait window discards
// the workbook.
void BuildCalcSheetExcel(QWidget* owner);

inline const QString CalcSheetTemplate = QStringLiteral("Sta001.xlsx");

} // namespace StratumRptModule
