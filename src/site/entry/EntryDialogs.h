#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The text-file and print dialogs as the one-survey entry windows open them:
// through their hooks, with the auto-save clock held still while they read or
// print the instrument; an unset hook says that the function is not available yet.
namespace EntryDialogs {

// Holds the main window's auto-save clock still for as long as it lives.
struct AutoSaveHeld {
    AutoSaveHeld();
    ~AutoSaveHeld();
    AutoSaveHeld(const AutoSaveHeld&) = delete;
    AutoSaveHeld& operator=(const AutoSaveHeld&) = delete;
};

// テキスト操作...: true when a file was read into the instrument.
bool TextFile(QWidget* owner, const QString& name, int16_t kind, int32_t row, bool referenced);
// 印刷...
void Print(QWidget* owner, const QString& name, int16_t kind);

} // namespace EntryDialogs
