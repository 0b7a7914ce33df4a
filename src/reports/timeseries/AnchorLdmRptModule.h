#pragma once

#include <cstdint>
#include <vector>

class PrintDocument;
class QWidget;

// The anchor load data list ("アンカー荷重計データ一覧表"): per ticked reading
// its date and load (kN) rounded to the list's decimals; 40 rows on the first
// A4 portrait page, 50 on the others.
namespace AnchorLdmRptModule {

struct AnchorLdmListRow {
    int16_t PrintFlag = 0;
    double Load = 0;
};

struct AnchorLdmListTable {
    std::vector<AnchorLdmListRow> Rows;
    int32_t RowCount = 0;
    int32_t PrintCount = 0;
};
const AnchorLdmListTable& Table();

void PrepareDataList();
void SetPrintFlag(bool flag, int32_t row);
void SetDecimals(int32_t n);
int16_t GetDecimals();
void CalcDataList();
void CountPrintRows();
void ComputeValues();
void BuildDataList(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);
void BuildDataListExcel(QWidget* owner);
void ClearDataList();

} // namespace AnchorLdmRptModule
