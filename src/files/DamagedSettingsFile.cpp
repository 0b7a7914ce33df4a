/*
 * Saves the bytes of an unreadable settings file under a second name and tells the user in one
 * message whether that worked. The caller uses the answer to decide if the original may be
 * overwritten.
 */
#include "files/DamagedSettingsFile.h"

#include "files/SafeFile.h"
#include "platform/MessageBoxes.h"

namespace DamagedSettingsFile {

QString BackupPath(const QString& path)
{
    // The ending is added to the full name: "CoefReg.ini" becomes "CoefReg.ini.bak".
    return path + QStringLiteral(".bak");
}

bool KeepAside(const QString& path, const std::optional<QByteArray>& bytes, const QString& what,
               const QString& reason)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString backup = BackupPath(path);
    // Without bytes no write is tried and the answer is false.
    const bool kept = bytes && SafeFile::WriteFileWhole(backup, *bytes);
    QString text = what + QStringLiteral("が壊れているため、正しく読み込めませんでした。") + crlf + path + crlf;
    if (!reason.isEmpty())
        text += reason + crlf;
    text += crlf;
    if (kept)
        text += QStringLiteral("壊れたファイルは次の名前で残しました。") + crlf + backup + crlf +
                QStringLiteral("このファイルは次の保存から新しく書き直します。");
    else
        text += QStringLiteral("壊れたファイルを別の名前で残せなかったため、このファイルは今回は上書きしません。");
    MessageBoxes::Show(nullptr, text, MessageBoxes::Icon::Warning);
    return kept;
}

} // namespace DamagedSettingsFile
