#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class PrintDocument;

// The regression report's page builder. The report belongs to the regression
// scan dialog: that dialog prints the best result of its last scan, so the
// builder only hands it the document and the page origin.
namespace ARWcalcModule {

inline constexpr char16_t RegressionReportTitle[] = u"回帰解析報告書";

// Prints the scan dialog's report from the page origin; filled by the
// regression scan dialog. Empty while no scan exists: the report then has
// nothing to print and nothing starts it.
inline std::function<void(PrintDocument& preview, int16_t& left, int16_t& top)> ScanReportBuilder;

// The builder that the print dispatcher calls for "回帰解析報告書".
void PrintRegressionReport(PrintDocument& preview, const int16_t& left, const int16_t& top);

// Registers the builder with the print dispatcher under the report's title.
void RegisterRegressionReport();

} // namespace ARWcalcModule
