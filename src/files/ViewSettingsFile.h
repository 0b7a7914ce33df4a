#pragma once

#include <QString>

// The view settings file "GraphViewSys.ini" of the data folder: an INI file
// in the Japanese code page, read and changed one key at a time by the
// private-profile rules. Section "アイコン", key "チェック": ViewSettings.IconCheck
// as decimal text; section "3DCAD出力", key "パス": ViewSettings.Cad3DPath.
namespace SystemModule {

QString ViewSettingsPath();

// Each loader reads its own key. A missing file is first created holding
// both keys at their defaults (check 1, an empty path), which both fields
// take. A key that is missing or unreadable leaves the check as it was and
// empties the path. Read in this order: LoadIconCheck, Load3DCadPath.
void LoadIconCheck();
void Load3DCadPath();

// Each saver writes its own key; the file's other lines stay as they are, and
// the file is created when missing. The file is replaced whole; one that is
// there but cannot be read is left alone, and so is the stored path when the
// new one holds a line break or a character the code page lacks. False when
// nothing was written.
bool SaveIconCheck();
bool Save3DCadPath();

} // namespace SystemModule
