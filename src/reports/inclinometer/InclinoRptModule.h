#pragma once

#include "common/Values.h"
#include "document/depthprofile/DepthProfileExport.h"

#include <QString>

#include <cstdint>
#include <vector>

class CFigInclino;
class PrintDocument;
class QProgressBar;
class QWidget;

// The calculation sheet of one inclinometer (孔内傾斜計計算書): for the
// inclinometer named by PrintModule::PrintItemName, one record per survey (in
// the survey order) and in it one value per row of that survey: readings,
// corrected tilt, base tilt, their change, the change accumulated from the
// hole bottom, the casing-tilt correction and the difference between
// neighbouring rows. Millimetres, depths in metres; every absent value holds
// MissingValue. The print dialog prepares the table, the page builder computes,
// reads and erases it.
namespace InclinoRptModule {

struct InclinoCalcSheetRecord {
    // -1 when the survey is ticked for output.
    int16_t PrintFlag = 0;
    double Date = NoDate;
    int32_t RowCount = 0;
    std::vector<double> XHosei;
    std::vector<double> XKijun;
    std::vector<double> XDeltaM;
    std::vector<double> XRuiseki;
    std::vector<double> XKeisya;
    std::vector<double> XRuisekiAfterKeisya;
    std::vector<double> YHosei;
    std::vector<double> YKijun;
    std::vector<double> YDeltaM;
    std::vector<double> YRuiseki;
    std::vector<double> YKeisya;
    std::vector<double> YRuisekiAfterKeisya;
    std::vector<double> XDeltaMDiff;
    std::vector<double> YDeltaMDiff;
    std::vector<double> X0;
    std::vector<double> X180;
    std::vector<double> Y0;
    std::vector<double> Y180;
    std::vector<double> Sindo;
};

struct InclinoCalcSheetTable {
    // 0 cumulative sheet (累積変動量), 1 difference sheet (変動量差).
    int16_t SheetType = 0;
    int32_t Count = 0;
    std::vector<InclinoCalcSheetRecord> Records;
    int32_t BaseIndex = -1;
};

// The export record is shared with the other depth instruments' reports.
using ::DepthProfileDate;
using ::DepthProfileExport;
using ::DepthProfileRow;

// The one work table.
const InclinoCalcSheetTable& CalcSheet();

// Sizes the table to the surveys and rows of the selected inclinometer, every
// value missing; print flags and dates of records that existed stay. Nothing
// when the inclinometer does not exist.
void PrepareCalcSheet(int16_t sheetType);
void SetBaseSurvey(int32_t survey);
void SetPrintFlag(int16_t flag, int32_t survey);
// Every step below in order (the row differences for a difference sheet only).
void RunCalcSheet();
void ClearCalcSheet();

// Corrected tilts, readings and depths of every survey: from its own readings,
// or with the use-previous option a missing reading taken from an earlier
// survey down to the base survey.
void CalcTilts();
void CalcTiltsPlain();
void CalcTiltsWithPrevious();
// The base survey's tilt at the depth of every row.
void CopyBaseTilts();
// Over the print range: tilt less base tilt; those summed from the bottom over
// the rows both surveys hold, with the casing-tilt correction where it
// applies; for the difference sheet each row's change less that of the next
// valid row below.
void CalcDifferences();
void CalcCumulative();
void CalcDepthDifferences();

// Fills the table for inclinometer `index` as the figure compares its surveys
// (each against the base date at or before it) and the export from it; false
// when the inclinometer is not found or no survey lies on or after the
// figure's first base date. Leaves the table filled.
bool CalcSheetForFigure(int32_t index, const CFigInclino& figure, DepthProfileExport& out);

// Pages of the printed sheet for the ticked surveys' row counts, in survey
// order: the first printed survey has 21 rows on its first page, every other
// page 30; a survey without rows prints nothing.
int64_t PagesOfSurvey(int32_t rows, bool firstPrinted);
int64_t CountSheetPages(const std::vector<int32_t>& tickedRows);

// The printed sheet "孔内傾斜計計算書": every page of the ticked surveys, the
// corrected layout when the inclinometer's casing-tilt correction is on.
// Computes the table first and erases it last. `progress`, when set, moves
// from 0 to 100 over the surveys.
inline const QString SheetTitle = QStringLiteral("孔内傾斜計計算書");
// Both sheet types print the heading SheetTitle; their print dialogs, jobs,
// PDFs and workbooks go by it with the type's kind: "孔内傾斜計計算書(累積変動量)"
// (0) and "孔内傾斜計計算書(変動量差)" (1).
QString SheetName(int16_t sheetType);
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner);
void BuildCalcSheetPages(PrintDocument& control, int16_t left, int16_t top, bool keisya, QProgressBar* progress);
void RegisterPageBuilder();

// The same sheet as a workbook from the templates Icl001 to Icl004 (by sheet
// type and correction), handed to the user; nothing for no printable survey.
// A failing step is reported once and nothing is written.
void BuildCalcSheetExcel(QWidget* owner);
void BuildCalcSheetWorkbook(bool keisya, QWidget* owner);

// The texts of the sheet: numbers blank-padded to `width` integer places
// (missing: empty), and a survey date with its time for timed input.
QString NumberText(double value, int16_t width, int16_t decimals);
QString MaskedNumberText(double value, int16_t width, int16_t decimals, int maxChars, const QString& mask);
QString SheetDateText(double date, int16_t inputInterval);
// The level of water-level instrument `water` at the survey date as the sheet
// shows it (plus the pipe height for an offset flag of 1); empty for none.
QString WaterLevelText(int32_t water, double date);

// The texts of row `row` of a survey's record by field name ("strSindo"...):
// the tilt columns of the corrected layout narrower, the last column the sum
// (or, on the difference sheet, the row difference) masked by `lastMask`;
// every field empty past the survey's rows.
struct SheetRowText {
    const char* field;
    QString text;
};
std::vector<SheetRowText> RowTexts(const InclinoCalcSheetRecord& record, int32_t row, bool keisya, int16_t sheetType,
                                   int16_t readingDecimals, const QString& lastMask);

} // namespace InclinoRptModule

class CHoseiInfoTable;

namespace InclinoRptModule {

// The 3-D view workbook: the cumulative profile of each survey dated from
// `start` to `end` (both included) of inclinometer `index` on the sheet "data"
// of a copy of the template "3d_view_g", the name, the scale and the rows of
// the survey list on its sheet "3D", whose formulas and chart make the view.
// The workbook is built in memory and replaces `path` only when complete; a
// cancel in the wait window, a limit or a failure leaves the file as it was.
// Every failure is reported here.
enum class View3DOutcome { Saved, Cancelled, Refused, Failed };
View3DOutcome Export3DViewWorkbook(int32_t index, const QString& path, double start, double end, QWidget* owner);
// The same view of the most-corrected readings of the correction table's
// entries; the profile values as texts with two decimals.
View3DOutcome Export3DViewWorkbookCorrected(int32_t index, const CHoseiInfoTable& table, const QString& path,
                                            double start, double end, QWidget* owner);

// The view's limits.
inline constexpr int32_t View3DMaxDepths = 400;
inline constexpr int32_t View3DMaxSurveys = 126;
inline const QString View3DTemplate = QStringLiteral("3d_view_g.xlsx");

} // namespace InclinoRptModule
