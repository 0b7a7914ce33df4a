#pragma once

#include "instruments/pipestrain/CDistDepthOptionItem.h"
#include "reports/pipestrain/CDistFluctuationReport.h"

#include <QString>

#include <cstdint>
#include <vector>

class PrintDocument;
class QProgressBar;
class QWidget;

// The depth-wise fluctuation list (深度別変動量一覧表) of the gauge named by
// PrintModule::PrintItemName: for every depth of the base survey the change of
// up to six ticked surveys a page (all X pages, then all Y pages, for two
// directions), coloured and commented by the gauge's depth options. The print
// dialog prepares the cumulative work table, the base survey and the print
// flags first.
namespace DistRptModule {

inline const QString FluctuationListTitle = QStringLiteral("深度別変動量一覧表");
// Rows on the list's first page (under the header band) and on every other.
inline constexpr int32_t FluctuationFirstRows = 46;
inline constexpr int32_t FluctuationOtherRows = 53;
inline constexpr int32_t FluctuationDatesPerPage = 6;

// A date column's heading: "yy/mm/dd" and "hh:mm"; empty without a date.
QString FluctuationDateText(double date);
QString FluctuationTimeText(double date);

// Computes the work table and fills the empty report and, per base-survey
// row, the first depth option within 0.005 m of its depth (an empty option
// where none is); then erases the table. Nothing when the gauge is not there.
void MakeFluctuationReport(CDistFluctuationReport& report, std::vector<CDistDepthOptionItem>& options);

// The printed list on the started document: the header band and page 1 (also
// for a report without pages), then every further page; `progress` moves
// from 50 to 100 over the pages.
void BuildFluctuationList(PrintDocument& control, int16_t left, int16_t top, int32_t gauge,
                          const CDistFluctuationReport& report, const std::vector<CDistDepthOptionItem>& options,
                          QProgressBar* progress);
// The page builder of "深度別変動量一覧表": a new report, filled and printed.
void PrintFluctuationList(PrintDocument& control, const int16_t& left, const int16_t& top, QWidget* owner);

// The list as a workbook from the template DstList001, a page a worksheet,
// depths and values in their options' colours; a report without pages writes
// the header cells alone. A failing step is reported once and nothing is
// shown.
void BuildFluctuationListExcel(int32_t gauge, const CDistFluctuationReport& report,
                               const std::vector<CDistDepthOptionItem>& options, QWidget* owner);
// The spreadsheet entry of the list: a new report, filled and written.
void FluctuationListExcel(QWidget* owner);

} // namespace DistRptModule
