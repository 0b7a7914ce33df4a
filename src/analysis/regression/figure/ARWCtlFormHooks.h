#pragma once

#include <functional>

class CDataARW;
class QWidget;

// What the regression settings dialog reaches through the regression scan.
namespace ARWCtlFormHooks {

// The condition scan over the dialog's working regression, shown modally over
// `owner`: true when the scan copied its best settings and result into
// `data`. Filled by the regression scan dialog; while it is empty the
// dialog's 条件走査 says that the scan is not available yet.
inline std::function<bool(CDataARW& data, QWidget* owner)> RunConditionScan;

} // namespace ARWCtlFormHooks
