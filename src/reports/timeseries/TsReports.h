#pragma once

// The time-series calculation sheets as the print engine reaches them.
namespace TsReports {

// Registers the page builders of the seven sheets by their titles.
void RegisterPageBuilders();

} // namespace TsReports
