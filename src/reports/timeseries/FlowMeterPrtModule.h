#pragma once

#include <cstdint>
#include <vector>

class PrintDocument;
class QWidget;

// The flow meter data list ("流量計データ一覧表"): per ticked reading of the
// print period its date (and time), its flow rounded to the list's decimals
// and its remark; 40 rows on the first A4 portrait page, 50 on the others.
namespace FlowMeterPrtModule {

struct FlowMeterDataRow {
    int16_t PrintFlag = 0;
    double Date = -657434;
    double Value = -1e308;
};

// The work table of the build under way: one row per reading of the flow
// meter named by PrintModule::PrintItemName.
struct FlowMeterDataTable {
    std::vector<FlowMeterDataRow> Rows;
    int32_t RowCount = 0;
    int32_t PrintCount = 0;
};
const FlowMeterDataTable& Table();

void PrepareDataList();
void ClearDataList();
void SetPrintFlag(bool flag, int32_t row);
// 1 to 3 decimals of the printed flows.
void SetDecimalDigits(int32_t digits);
int16_t GetDecimalDigits();
void UpdateDataList();
void CountPrintRows();
void FillDataValues();
void BuildDataList(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);
void BuildDataListExcel(QWidget* owner);

} // namespace FlowMeterPrtModule
