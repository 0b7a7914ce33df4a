#pragma once

#include <cstdint>
#include <vector>

class PrintDocument;
class QWidget;

// The calculation sheet of an other time series ("時系列データ計算書"): the
// readings ticked in its print dialog with their values after the
// coefficient, the cumulative value or the difference to the previous reading,
// and their remarks; 40 rows on the first A4 portrait page and 50 on the others.
namespace OtherRptModule {

struct OtherSheetRow {
    int16_t PrintFlag = 0;
    double Date = -657434;
    double Value = -1e308;
    double Change = -1e308;
};

// The work table of the build under way: one row per reading of the
// instrument named by PrintModule::PrintItemName.
struct OtherSheetTable {
    std::vector<OtherSheetRow> Rows;
    int32_t RowCount = 0;
    int32_t PrintCount = 0;
};
const OtherSheetTable& Table();

void PrepareCalcSheet();
void SetPrintFlag(bool flag, int32_t row);
void SetDecimals(int32_t n);
int16_t GetDecimals();
void CalcSheet();
void CountPrintRows();
void ComputeValues();
void ComputeChanges();
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);
void BuildCalcSheetExcel(QWidget* owner);
void ClearCalcSheet();

} // namespace OtherRptModule
