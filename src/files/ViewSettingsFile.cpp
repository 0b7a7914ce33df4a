#include "files/ViewSettingsFile.h"

#include "common/PrivateProfile.h"
#include "common/TypeModule.h"
#include "common/ViewSettings.h"
#include "files/SafeFile.h"
#include "files/SystemModule.h"
#include "platform/Cp932.h"

#include <QFileInfo>

#include <optional>

namespace {

const QString ViewIconSection = QStringLiteral("アイコン");
const QString ViewIconKey = QStringLiteral("チェック");
const QString ViewCadSection = QStringLiteral("3DCAD出力");
const QString ViewCadKey = QStringLiteral("パス");

// The file's lines; nothing when it is there but cannot be read.
std::optional<PrivateProfile> ReadViewProfile()
{
    const QString path = SystemModule::ViewSettingsPath();
    if (!QFileInfo::exists(path))
        return PrivateProfile();
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(path);
    if (!bytes)
        return std::nullopt;
    return PrivateProfile::FromBytes(*bytes);
}

// The key's text up to a NUL character; empty when the file or key is missing
// or the file cannot be read.
QString ReadViewKey(const QString& section, const QString& key)
{
    const std::optional<PrivateProfile> profile = ReadViewProfile();
    if (!profile)
        return {};
    const QString value = profile->GetString(section, key);
    const qsizetype nul = value.indexOf(QChar(0));
    return nul < 0 ? value : value.left(nul);
}

bool WriteViewKey(const QString& section, const QString& key, const QString& value)
{
    std::optional<PrivateProfile> profile = ReadViewProfile();
    if (!profile)
        return false;
    profile->WriteString(section, key, value);
    return SafeFile::WriteFileWhole(SystemModule::ViewSettingsPath(), profile->ToBytes());
}

// A missing file is made with both defaults, which the fields take. True
// when the file was missing.
bool CreateViewSettingsWhenMissing()
{
    // A folder of that name counts as no file; writing then fails quietly.
    if (QFileInfo(SystemModule::ViewSettingsPath()).isFile())
        return false;
    ViewSettings = ViewSettingsRecord{};
    SystemModule::SaveIconCheck();
    SystemModule::Save3DCadPath();
    return true;
}

} // namespace

namespace SystemModule {

QString ViewSettingsPath()
{
    return DataRoot() + QStringLiteral("/GraphViewSys.ini");
}

void LoadIconCheck()
{
    if (CreateViewSettingsWhenMissing())
        return;
    ViewSettings.IconCheck = TypeModule::TextToIntOr(ReadViewKey(ViewIconSection, ViewIconKey), ViewSettings.IconCheck);
}

void Load3DCadPath()
{
    if (CreateViewSettingsWhenMissing())
        return;
    ViewSettings.Cad3DPath = ReadViewKey(ViewCadSection, ViewCadKey);
}

bool SaveIconCheck()
{
    return WriteViewKey(ViewIconSection, ViewIconKey, QString::number(ViewSettings.IconCheck));
}

bool Save3DCadPath()
{
    // A line break would split the entry and a character outside the code
    // page would come back as "?": the folder read back must be the one stored.
    const QString& path = ViewSettings.Cad3DPath;
    if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n')) ||
        Cp932::Decode(Cp932::Encode(path)) != path)
        return false;
    return WriteViewKey(ViewCadSection, ViewCadKey, path);
}

} // namespace SystemModule
