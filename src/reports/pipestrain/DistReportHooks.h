#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class PrintDocument;
class QProgressBar;
class QWidget;

// What the pipe strain report dialog hands to a report builder. The work
// table is prepared for the report with its base survey and print flags;
// these are the choices it does not hold.
struct DistReportRequest {
    // 1 calculation sheet of cumulative change, 2 of change difference, 3 the
    // depth-wise fluctuation list.
    int16_t reportType = 1;
    QString gaugeName;
    int32_t gaugeIndex = -1;
    // 0 one direction with two gauges, 1 two directions with four gauges.
    int16_t gaugeLayout = 0;
    int32_t baseSurvey = -1;
    // 入力値の印刷: "する" prints the readings and coefficients, "しない" leaves them out.
    bool printInputValues = true;
    // The sheet title the pages are built under.
    QString sheetTitle;
    // The dialog's progress bar (0 to 100) while the report is built.
    QProgressBar* progress = nullptr;
};

// The report builders and the depth options dialog as the pipe strain report
// dialog reaches them; the program's composition fills them. While one is
// unset, its button tells the user that it is not available yet.
namespace DistReportHooks {

// Builds the report's pages on the preview's document.
inline std::function<void(PrintDocument& document, const DistReportRequest& request, QWidget* owner)> BuildPages;
// Writes the report's workbook and hands it to the user.
inline std::function<void(const DistReportRequest& request, QWidget* owner)> BuildWorkbook;
// 深度別設定: the colours and comments of the gauge's depth options.
inline std::function<void(QWidget* owner, int32_t gaugeIndex)> EditDepthOptions;

} // namespace DistReportHooks
