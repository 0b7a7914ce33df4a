#pragma once

#include <cstdint>
#include <vector>

class PrintDocument;
class QWidget;

// The measurement table of one water-level gauge ("孔内水位測定表", head title
// "孔内水位計算書"): the readings ticked in the print dialog with their level
// below the surface, elevation and change, under a head with the highest,
// lowest and average water. The print range and the header are those of
// PrintModule::WaterPrintHeader; the gauge is PrintModule::PrintItemName.
namespace WaterRptModule {

struct WaterSheetRow {
    int16_t PrintFlag = 0;
    double Level = -1e308;
    double Elevation = -1e308;
    double Change = -1e308;
};

struct WaterSheetTable {
    int32_t WaterSheetRowCount = 0;
    int32_t FlaggedRowCount = 0;
    std::vector<WaterSheetRow> WaterSheetRows;
    double HighestLevel = -1e308;
    double LowestLevel = -1e308;
    double AverageLevel = -1e308;
    double HighestElevation = -1e308;
    double LowestElevation = -1e308;
    double AverageElevation = -1e308;
    double HighestDate = -657434;
    double LowestDate = -657434;
    int32_t HighestRow = -32768;
    int32_t LowestRow = -32768;
};
const WaterSheetTable& Table();

void PrepareCalcSheet();
void SetPrintFlag(bool flag, int32_t row);
void SetSheetDecimals(int32_t decimals);
int16_t GetSheetDecimals();
void CalcSheetValues();
void ClearCalcSheet();

// Averages over the qualifying levels and their dates, in index order.
double TimeWeightedAverage(const std::vector<double>& levels, const std::vector<double>& dates);
double PlainAverage(const std::vector<double>& levels);

void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);
void BuildCalcSheetExcel(QWidget* owner);

} // namespace WaterRptModule
