#pragma once

#include <QString>

#include <cstdint>

// The program's writable folders and the save formats it offers. The writable
// part of the program folder lives in the per-user data folder; tests point it
// at a temporary folder with SetDataRoot.
namespace SystemModule {

// The per-user data folder (no trailing "/"). Defaults to the application's
// data location; SetDataRoot replaces it (an empty text restores the default).
QString DataRoot();
void SetDataRoot(const QString& folder);

// "自動保存用フォルダ" in the data folder: the work folders of open sites.
QString AutoSaveFolder();

// "旧バージョン互換用フォルダ/VerN" in the data folder, N = 1 to 6; empty for any other N.
QString OldVersionFolder(int32_t formatCode);

// Creates the auto-save folder and the six older-format folders when missing.
// False when one of them cannot be made.
bool CreateProgramFolders();

// The version text written by a save of that format code: "7.03.000" for 0 and
// 999 (save as), "1.10.000", "2.01.000", "3.01.000", "4.00.007", "5.02.000",
// "6.00.001" for 1 to 6; the current version for any other code.
QString SaveFormatVersionText(int32_t formatCode);

} // namespace SystemModule
