#pragma once

#include "common/Values.h"
#include "instruments/inclinometer/calc/IntervalComposite.h"

#include <QString>

#include <cstdint>
#include <vector>

struct InclinoGaugeRecord;
class PrintDocument;
class QProgressBar;
class QWidget;

// The interval composite displacement sheet (区間合成変位量) of the
// inclinometer named by PrintModule::PrintItemName: per ticked survey how far
// the casing between an upper and a lower depth row has moved against the
// base survey along X and Y (mm), their resultant and its direction from the
// main (X) direction, with the survey's note. The print dialog prepares the
// table; the page builder and the workbook compute, read and erase it.
namespace InclinoHendouRptModule {

// Codes of BottomDepthIndex instead of a row: down to the hole bottom, and
// the whole hole (then TopDepthIndex is not used).
inline constexpr int32_t SindoHoleBottom = IntervalComposite::HoleBottom;
inline constexpr int32_t SindoAllDepths = IntervalComposite::AllDepths;

// The interval as positions in the first survey's depth list; set by the
// sheet's settings dialog and kept for the whole program run.
inline int32_t TopDepthIndex = 0;
inline int32_t BottomDepthIndex = 0;

struct GouseiHendouRow {
    int16_t PrintFlag = 0; // -1 ticked
    double KansokuTime = NoDate;
    double XHeni = MissingValue; // rounded to the gauge's decimals
    double YHeni = MissingValue;
    double Gousei = MissingValue; // of the rounded values, not rounded itself
    QString Henkaku;
    QString Kiji;
    int16_t ComeX = 0; // -1: obtained with readings carried from earlier surveys
    int16_t ComeY = 0;
};

inline const QString SheetTitle = QStringLiteral("区間合成変位量");
// The heading the sheet's first page prints; it names the job and the workbook.
inline const QString SheetHeading = QStringLiteral("孔内傾斜計計算書(区間合成変位量)");
inline const QString NotReachable = QStringLiteral("挿入不能");

const std::vector<GouseiHendouRow>& GouseiHendouTable();
// Rows to output, -32768 until CountPrintRows has run.
int32_t RowCount();
int32_t BaseSurvey();

// Sizes the table to the inclinometer's surveys, every row reset.
void PrepareCalcSheet();
void SetPrintFlag(int16_t selected, int32_t index);
void SetBaseSurvey(int32_t index);
// The ticked rows between the print range's first and last survey.
void CountPrintRows();
// CountPrintRows, then the values of every ticked dated survey.
void CalcCompositeValues();
void ClearCalcSheet();

// Rounds x and y to `decimals` into the row and derives the resultant and
// the direction text from the rounded values.
void SetCompositeValues(GouseiHendouRow& row, double x, double y, int16_t decimals);
// Radians in [0, 2π) from +X towards +Y; 0 when either is missing.
double DirectionAngle(double y, double x);
// The direction text of `degrees` in (-180, 180], signed by y: "  45°30′".
QString HenkakuText(double degrees, double y);

// "全深度区間", "  2.00m ～ 孔底" or "  1.00m ～   5.00m".
QString GetTargetDepthText();
// 40 rows on page 1, 50 on each later page; at least one page.
int64_t PageCount(int64_t rows);

// The texts of a ticked row as the sheet prints them.
struct RowTexts {
    QString date, x, y, gousei, henkaku, kiji, comeX, comeY;
};
RowTexts TextsOf(const GouseiHendouRow& row, int16_t decimals, int16_t inputInterval, bool usePrevious);

// What the printed sheet and the workbook take of the gauge and the print
// header besides the rows: the options, and the head texts.
struct SheetFacts {
    bool usePrevious = false;
    int16_t interval = 0; // the gauge's input interval
    int16_t decimals = 3; // of the displacements
    QString baseDate, period, elevation, drillDepth, depthInterval;
};
SheetFacts FactsOf(const InclinoGaugeRecord& gauge);

// The printed sheet; `owner` is the print dialog whose progress bar moves.
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);
void BuildCalcSheetPages(PrintDocument& control, int16_t left, int16_t top, QProgressBar* progress);
void RegisterPageBuilder();

// The same sheet as a workbook from the template Icl005, handed to the user;
// nothing for no ticked survey. A failing step is reported once.
void BuildCalcSheetExcel(QWidget* owner);

} // namespace InclinoHendouRptModule
