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

inline const QString CalcSheetTitle = QStringLiteral("多層移動量計計算書");

// The print entry. `owner` is the print dialog (its "ProgressBar1" shows the
// progress) or null.
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);

} // namespace StratumRptModule
