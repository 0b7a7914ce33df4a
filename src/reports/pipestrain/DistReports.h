#pragma once

// The pipe strain gauge reports as the print engine reaches them.
namespace DistReports {

// Registers the page builders of the two calculation sheets and of the
// depth-wise fluctuation list by their titles.
void RegisterPageBuilders();
// Gives the pipe strain report dialog its builders and the depth options
// dialog of 深度別設定.
void ConnectReportDialog();

} // namespace DistReports
