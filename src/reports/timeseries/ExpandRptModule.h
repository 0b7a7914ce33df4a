#pragma once

#include <cstdint>
#include <vector>

class PrintDocument;
class QWidget;

// The ground extensometer calculation sheet ("地盤伸縮計計算書"): per ticked
// reading the change since the previous printed reading in the tension or the
// compression column by its sign, and the cumulative displacement (mm); 40
// rows on the first A4 portrait page, 50 on the others.
namespace ExpandRptModule {

struct ExpandSheetRow {
    int16_t PrintFlag = 0;
    double Date = -657434;
    double Change = -1e308;
    double Ruiseki = -1e308;
};

struct ExpandSheetTable {
    std::vector<ExpandSheetRow> Rows;
    int32_t RowCount = 0;
    int32_t PrintCount = 0;
    int32_t LastPrintIndex = 0;
};
const ExpandSheetTable& Table();

void PrepareCalcSheet();
void SetPrintFlag(bool flag, int32_t row);
void CalcSheet();
void CountPrintRows();
void CopyReadingDates();
void ComputeDisplacements();
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);
void BuildCalcSheetExcel(QWidget* owner);
void ClearCalcSheet();

} // namespace ExpandRptModule
