#include "files/SystemModule.h"

#include "common/Values.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString& DataRootOverride()
{
    static QString folder;
    return folder;
}
} // namespace

namespace SystemModule {

QString DataRoot()
{
    if (!DataRootOverride().isEmpty())
        return DataRootOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void SetDataRoot(const QString& folder)
{
    QString cleaned = folder;
    while (cleaned.size() > 1 && cleaned.endsWith('/'))
        cleaned.chop(1);
    DataRootOverride() = cleaned;
}

QString AutoSaveFolder()
{
    return DataRoot() + QStringLiteral("/自動保存用フォルダ");
}

QString OldVersionFolder(int32_t formatCode)
{
    if (formatCode < 1 || formatCode > 6)
        return {};
    return DataRoot() + QStringLiteral("/旧バージョン互換用フォルダ/Ver") + QString::number(formatCode);
}

bool CreateProgramFolders()
{
    bool made = QDir().mkpath(AutoSaveFolder());
    for (int code = 1; code <= 6; ++code)
        made = QDir().mkpath(OldVersionFolder(code)) && made;
    return made;
}

QString SaveFormatVersionText(int32_t formatCode)
{
    switch (formatCode) {
    case 1: return QStringLiteral("1.10.000");
    case 2: return QStringLiteral("2.01.000");
    case 3: return QStringLiteral("3.01.000");
    case 4: return QStringLiteral("4.00.007");
    case 5: return QStringLiteral("5.02.000");
    case 6: return QStringLiteral("6.00.001");
    default: return QString::fromLatin1(CurrentFormatVersion);
    }
}

} // namespace SystemModule
