#pragma once

// The condition scan behind the regression settings dialog's 条件走査, and
// the regression report's page builder, which prints the last scan of the
// scan dialog that is open.
namespace RegressionScanComposition {

void Compose();

} // namespace RegressionScanComposition
