#pragma once

#include <cstdint>
#include <vector>

class PrintDocument;
class QWidget;

// The GPS calculation sheet ("ＧＰＳ計算書"): per ticked reading X, Y and Z
// after the coefficient, their differences from the point's first reading and
// the horizontal and total composite displacements (m); 24 rows on the first
// A4 landscape page, 34 on the others, and no limit on the number of pages.
namespace GpsRptModule {

struct GpsSheetRow {
    int16_t PrintFlag = 0;
    double Date = -657434;
    double X = -1e308, Y = -1e308, Z = -1e308;
    double DX = -1e308, DY = -1e308, DZ = -1e308;
    double Horizontal = -1e308;
    double Total = -1e308;
};

struct GpsSheetTable {
    std::vector<GpsSheetRow> Rows;
    int32_t RowCount = 0;
    int32_t PrintCount = 0;
};
const GpsSheetTable& Table();

void PrepareCalcSheet();
void SetPrintFlag(bool flag, int32_t row);
void SetDecimals(int32_t n);
int16_t GetDecimals();
void CalcSheet();
void CountPrintRows();
void ComputeDisplacements();
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);
void BuildCalcSheetExcel(QWidget* owner);
void ClearCalcSheet();

} // namespace GpsRptModule
