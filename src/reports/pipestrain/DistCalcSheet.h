#pragma once

#include <QString>

#include <cstdint>

class PrintDocument;
class QProgressBar;
class QWidget;

// The pipe strain calculation sheets (パイプ式歪計計算書) of the gauge named by
// PrintModule::PrintItemName, printed or as a workbook, for one direction with
// two gauges or two directions with four. The print dialog prepares the work
// table (kind, base survey, print flags) and SheetPrintHeader first; each
// builder computes the table, reads it and erases it. "入力値の印刷" has one
// meaning everywhere: SheetPrintHeader.InputValuesOption 0 prints the input
// readings and coefficients, 1 leaves them out of every page and workbook.
namespace DistRptModule {

inline const QString OneDirectionSheetTitle = QStringLiteral("パイプ式歪計計算書 (1方向2ゲージ)");
inline const QString TwoDirectionSheetTitle = QStringLiteral("パイプ式歪計計算書 (2方向4ゲージ)");

// The heading both kinds of sheet print. Their print dialogs, jobs, PDFs and
// workbooks go by it with the kind: "パイプ式歪計計算書(累積変動量)" (kind 0)
// and "パイプ式歪計計算書(変動量差)" (1).
inline const QString CalcSheetHeading = QStringLiteral("パイプ式歪計計算書");
QString SheetName(int16_t kind);

// Whether the sheets print the input readings, from the print header.
bool PrintsInputValues();

// The print entry: the two-direction pages for a nonzero layout flag, else
// the one-direction pages. `owner` is the print dialog (its "ProgressBar1"
// shows the progress) or null.
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, int16_t layout, QWidget* owner);
// 40 rows on the sheet's first page (under the head band), 50 on the others;
// portrait.
void BuildCalcSheet1DirPages(PrintDocument& control, int16_t left, int16_t top, bool printInputValues,
                             QProgressBar* progress);
// 21 rows on the first page, 30 on the others; landscape.
void BuildCalcSheet2DirPages(PrintDocument& control, int16_t left, int16_t top, bool printInputValues,
                             QProgressBar* progress);

// The workbook entry by the gauge layout (0 one direction, any other two):
// templates Dst001 to Dst004 or Dst005 to Dst008 by kind and input values.
// Nothing for no printable survey; a failing step is reported once
// ("Excelファイルをオープンできませんでした。" and what failed) and nothing is
// shown.
void BuildCalcSheetExcel(int16_t layout, QWidget* owner);
void BuildCalcSheet1DirWorkbook(bool printInputValues, QWidget* owner);
void BuildCalcSheet2DirWorkbook(bool printInputValues, QWidget* owner);

// The template of a sheet: "Dst00n.xlsx"; empty for a kind other than 0 and 1.
QString CalcSheetTemplate(bool twoDirections, int16_t kind, bool printInputValues);

} // namespace DistRptModule
