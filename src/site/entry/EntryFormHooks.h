#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// What the entry windows ask of the main window and of dialogs built above
// them. The program's composition fills these; a window whose hook is unset
// says that the function is not available yet, or skips the step.
namespace EntryFormHooks {

// Redraws every graph sheet shown (their figures compare revisions).
inline std::function<void()> RedrawSheets;
// Selects the instrument's leaf in the site tree.
inline std::function<void(int16_t kind, const QString& name)> SetTreeActiveNodes;
// Stops (true) or restarts (false) the main window's auto-save clock around
// the modal text-file and print dialogs.
inline std::function<void(bool paused)> PauseAutoSave;

// テキスト操作...: the text-file dialog for the instrument, reading into or from
// reading `row`; true when it read or wrote a file.
inline std::function<bool(QWidget* owner, const QString& name, int16_t kind, int32_t row, bool referenced)>
    ShowTextFile;
// 印刷...: the calculation-sheet print dialog of the instrument's kind.
inline std::function<void(QWidget* owner, const QString& name, int16_t kind)> ShowPrint;
// XML 操作...: the data-sheet XML dialog; true when a file was loaded into the
// readings at `row`.
inline std::function<bool(QWidget* owner, const QString& name, int16_t kind, int32_t row)> ShowXml;

} // namespace EntryFormHooks
