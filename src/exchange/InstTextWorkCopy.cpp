#include "exchange/InstTextWorkCopy.h"

#include "exchange/InstTextLines.h"
#include "exchange/basEnCodeCheck.h"
#include "files/SafeFile.h"
#include "platform/Cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace InstTextWorkCopy {

namespace {

bool StartsWithBom(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(3) == QByteArray("\xEF\xBB\xBF");
}

// Rewrites the UTF-8 file `path` in CP932, line by line.
bool ConvertFromUtf8(const QString& path, const QString& shown, QString& error)
{
    QByteArray out;
    const bool read = InstTextLines::ForEachBytes(
        path, shown,
        [&](int64_t number, QByteArrayView bytes) {
            if (number == 1 && bytes.startsWith(QByteArrayView("\xEF\xBB\xBF")))
                bytes = bytes.sliced(3);
            QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
            const QString text = decoder(bytes);
            if (decoder.hasError()) {
                error = InstTextLines::LineMessage(shown, number, QStringLiteral("UTF-8 の文字として読めないデータが含まれています。"));
                return false;
            }
            if (!InstTextLines::FitsCodePage(text)) {
                error = InstTextLines::LineMessage(shown, number, QStringLiteral("Shift-JIS にない文字が含まれています。"));
                return false;
            }
            Cp932::AppendEncoded(text, out);
            out.append("\r\n");
            return true;
        },
        error);
    if (!read)
        return false;
    if (!SafeFile::WriteFileWhole(path, out)) {
        error = InstTextLines::ReadFailedMessage(shown);
        return false;
    }
    return true;
}

} // namespace

QString Utf8Question()
{
    return QStringLiteral("文字コードが判別できませんでした。\n文字コードを「UTF-8」として読み込みますか？\n\n"
                          "※[いいえ]を選択した場合は「SHIHT-JIS」として読み込みます。");
}

bool Prepare(const QString& source, const QTemporaryDir& folder, const std::function<bool()>& askUtf8,
             QString& copyPath, QString& error)
{
    const QString shown = QFileInfo(source).fileName();
    copyPath = folder.filePath(QStringLiteral("work.txt"));
    QFile::remove(copyPath);
    if (!QFileInfo(source).isFile() || !QFile::copy(source, copyPath)) {
        error = InstTextLines::ReadFailedMessage(shown);
        return false;
    }
    QFile::setPermissions(copyPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bool utf8 = StartsWithBom(copyPath);
    if (!utf8) {
        const int16_t answer = basEnCodeCheck::DetectEncoding(copyPath);
        if (answer == basEnCodeCheck::Unreadable) {
            error = InstTextLines::ReadFailedMessage(shown);
            return false;
        }
        utf8 = answer == basEnCodeCheck::Utf8 || (answer == basEnCodeCheck::Undetermined && askUtf8 && askUtf8());
    }
    return !utf8 || ConvertFromUtf8(copyPath, shown, error);
}

} // namespace InstTextWorkCopy
