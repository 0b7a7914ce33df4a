#pragma once

#include <QString>

#include <cstdint>

// The program's folders and the save formats it offers. The writable part of
// the program folder lives in the per-user data folder; tests point it at a
// temporary folder with SetDataRoot. The shipped, read-only part lies in the
// resource folder (common/ResourceFolder.h).
namespace SystemModule {

// The per-user data folder (no trailing "/"). Defaults to the application's
// data location; SetDataRoot replaces it (an empty text restores the default).
QString DataRoot();
void SetDataRoot(const QString& folder);

// "自動保存用フォルダ" in the data folder: the work folders of open sites.
QString AutoSaveFolder();
// "テンプレート一覧" in the data folder: the graph templates.
QString GraphTemplateFolder();
// "現場一覧" in the data folder: the site-list folder until the user picks one.
QString DefaultSiteListFolder();

// Whether a save format code names one of the older formats 1 to 6.
bool IsOldFormatCode(int32_t formatCode);
// "旧バージョン互換用フォルダ/VerN" in the data folder for the older formats
// N = 1 to 6; "旧バージョン互換用フォルダ" itself (no trailing "/") for any
// other code.
QString OldVersionFolder(int32_t formatCode);

// The shipped spreadsheet templates: "ExcelFiles/" in the resource folder,
// with its trailing "/". Named only, never created.
QString ExcelFilesPath();

// Sets the program settings and the run's values to their defaults (the
// site-list, text-file and conversion folders to DefaultSiteListFolder), then
// creates the program folders that are missing: the older-format parent and
// its six format folders, the auto-save folder, the graph templates and the
// default site-list folder. False when one of them cannot be made.
bool CreateProgramFolders();

// Copies into GraphTemplateFolder every template (".tpl") that ships in
// "テンプレート一覧" of the resource folder and that the user's folder lacks;
// a file of the user's is never replaced. Each copy is whole or absent. False
// when a lacking template could not be copied.
bool SeedGraphTemplates();

// The version text written by a save of that format code: "7.03.000" for 0 and
// 999 (save as), "1.10.000", "2.01.000", "3.01.000", "4.00.007", "5.02.000",
// "6.00.001" for 1 to 6; the current version for any other code.
QString SaveFormatVersionText(int32_t formatCode);

} // namespace SystemModule
