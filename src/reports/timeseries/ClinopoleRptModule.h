#pragma once

#include <cstdint>
#include <vector>

class PrintDocument;
class QWidget;

// The clinopole data list ("クリノポールデータ一覧表"): per ticked reading its
// date, X and Y tilt (degrees) and temperature rounded to the list's decimals,
// with the clinopole's direction and thresholds in the head block; 40 rows on
// the first A4 portrait page, 50 on the others.
namespace ClinopoleRptModule {

struct ClinopoleListRow {
    int16_t PrintFlag = 0;
    double X = 0, Y = 0, Temperature = 0;
};

struct ClinopoleListTable {
    std::vector<ClinopoleListRow> Rows;
    int32_t RowCount = 0;
    int32_t PrintCount = 0;
};
const ClinopoleListTable& Table();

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

} // namespace ClinopoleRptModule
