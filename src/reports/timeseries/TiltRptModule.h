#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class PrintDocument;
class QWidget;

// The ground tiltmeter calculation sheet ("地盤傾斜計計算書"): per ticked
// reading the N-S and E-W tilt changes after the coefficient, their composite,
// the cumulative changes, the elapsed days and the direction of tilt motion;
// for the sheet the daily average tilt, its standard deviation and the last
// direction. 18 rows on the first A4 landscape page (with the formula band),
// 33 on the others. The survey data-sheet XML writer reads the same values.
namespace TiltRptModule {

inline constexpr int32_t NoPassDay = -32768;

struct TiltSheetRow {
    int16_t PrintFlag = 0;
    double KansokuDay = -657434;
    int32_t PassDay = NoPassDay;
    double PassTime = -657434;
    double NSHeni = -1e308;
    double EWHeni = -1e308;
    double GouseiHeni = -1e308;
    double NSRuiseki = -1e308;
    double EWRuiseki = -1e308;
    QString Fai;
};

struct TiltSheetValues {
    int32_t RowCount = 0;
    int32_t PrintCount = 0;
    std::vector<TiltSheetRow> Rows;
    double AveHeni = -1e308;
    double AveHeniStdDev = -1e308;
    QString LastFai;
    // The base reading; -1 when no first selected row with a date exists.
    int32_t FirstIndex = -1;
    int32_t LastIndex = 0;
};

void PrepareCalcSheet();
void SetPrintFlag(bool flag, int32_t row);
void CalcSheet();
void ClearCalcSheet();
// "  N，E" and the like: the main legs' directions.
QString GetSyukyakuHoukou();

// For the XML writer: every dated reading of the print range selected, then computed.
void CalcSheetValues();
// take: a complete copy into `dest`; otherwise `dest` is emptied.
void GetSheetValues(TiltSheetValues& dest, bool take);
void ClearSheetValues();

void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);
void BuildCalcSheetExcel(QWidget* owner);

} // namespace TiltRptModule
