#pragma once

#include "common/forms/WaitWindow.h"

#include <QString>

#include <cstdint>
#include <memory>

// The wait window of the spreadsheet exports and its progress messages.
//
// Calling order of an export: NewWaitWindow; Show with the form that started it;
// for each page while !IsCancelled(): SetExcelProgress, then write the page; after
// the loop one more IsCancelled decides whether the workbook is shown; Close.
namespace WaitWindowModule {

// A wait window showing the empty message, not yet shown.
std::unique_ptr<WaitWindow> NewWaitWindow();
// "Excel出力中 (i/n)".
void SetExcelProgress(WaitWindow& window, int32_t i, int32_t n);
// "Excel出力中 (text)".
void SetExcelProgressText(WaitWindow& window, const QString& text);

} // namespace WaitWindowModule
