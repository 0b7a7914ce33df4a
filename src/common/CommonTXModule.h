#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// The error reports of the graph-settings dialogs and the figure commands.
namespace CommonTXModule {

// The error number of "out of memory".
inline constexpr int32_t OutOfMemoryError = 7;

// Warns that memory runs short and advises closing the settings dialog.
void ShowLowMemoryWarning(QWidget* parent = nullptr);

// From an error handler: out of memory gives the low-memory warning alone;
// any other error its number and description with the advice to close the dialog.
void ReportError(int32_t number, const QString& description, QWidget* parent = nullptr);

// The error's number and description without the advice, for every number.
void ReportErrorBrief(int32_t number, const QString& description, QWidget* parent = nullptr);

// Shows a figure's settings dialog over the main window; a failure on the way
// is reported and answers no change.
bool RunSettingsDialog(const std::function<bool(QWidget* owner)>& show);

} // namespace CommonTXModule
