/*
 * Puts a private copy of a chosen text file into a temporary folder and leaves it there in CP932.
 * Prepare checks the size, copies the file, and only then settles the encoding, looking at the
 * copy alone: the byte-order mark first, the detection next, the user last. A UTF-8 copy is
 * rewritten at the same path, line by line; otherwise it stays as copied. The first step that
 * fails ends the run with its message in `error`.
 */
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

// A file that cannot be opened or is shorter than three bytes counts as having no mark, which
// sends Prepare on to the detection.
bool StartsWithBom(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(3) == QByteArray("\xEF\xBB\xBF");
}

// Rewrites the UTF-8 file `path` in CP932, line by line, as it reads it.
bool ConvertFromUtf8(const QString& path, const QString& shown, QString& error)
{
    bool read = false;
    // The callback reads the very path being written, so the old content must stay in place until
    // the callback has returned.
    const bool written = SafeFile::WriteFileStreamed(path, [&](QIODevice& out) {
        QByteArray line;
        read = InstTextLines::ForEachBytes(
            path, shown,
            [&](int64_t number, QByteArrayView bytes) {
                if (number == 1 && bytes.startsWith(QByteArrayView("\xEF\xBB\xBF")))
                    bytes = bytes.sliced(3);
                // Stateless makes a character cut off at the end of a line an error of that line
                // instead of a state carried into the next one.
                QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
                const QString text = decoder(bytes);
                if (decoder.hasError()) {
                    error = InstTextLines::LineMessage(shown, number, QStringLiteral("UTF-8 の文字として読めないデータが含まれています。"));
                    return false;
                }
                // Tested before encoding, so that a character without a CP932 form stops the run
                // and is not replaced unnoticed.
                if (!InstTextLines::FitsCodePage(text)) {
                    error = InstTextLines::LineMessage(shown, number, QStringLiteral("Shift-JIS にない文字が含まれています。"));
                    return false;
                }
                line.clear();
                Cp932::AppendEncoded(text, line);
                line.append("\r\n");
                if (out.write(line) != line.size()) {
                    error = InstTextLines::ReadFailedMessage(shown);
                    return false;
                }
                return true;
            },
            error);
        return read;
    });
    // Looked at before `written`: when the reading failed, `error` may already name the offending
    // line, and the general message below would overwrite it.
    if (!read)
        return false;
    if (!written) {
        error = InstTextLines::ReadFailedMessage(shown);
        return false;
    }
    return true;
}

// Copies `source` to `target` in pieces, no further than the readers' limit.
bool CopyWithin(const QString& source, const QString& target, const QString& shown, QString& error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        error = InstTextLines::ReadFailedMessage(shown);
        return false;
    }
    // Emptied because the test after the writing takes an empty text to mean that no specific
    // reason was given.
    error.clear();
    const bool written = SafeFile::WriteFileStreamed(target, [&](QIODevice& out) {
        QByteArray piece(qsizetype(1) << 20, Qt::Uninitialized);
        qint64 total = 0;
        for (;;) {
            const qint64 n = in.read(piece.data(), piece.size());
            if (n < 0)
                return false;
            if (n == 0)
                return in.atEnd();
            // A file that grew past the limit since it was measured.
            total += n;
            // Counted before the piece is written, so the copy stays within the limit; a file of
            // exactly MaxFileBytes passes.
            if (total > InstTextLines::MaxFileBytes) {
                error = InstTextLines::TooLargeMessage(shown);
                return false;
            }
            if (out.write(piece.constData(), n) != n)
                return false;
        }
    });
    if (!written && error.isEmpty())
        error = InstTextLines::ReadFailedMessage(shown);
    return written;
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
    const QFileInfo info(source);
    const QString shown = info.fileName();
    copyPath = folder.filePath(QStringLiteral("work.txt"));
    // Clears away the copy of an earlier call with the same folder. `copyPath` is set even when
    // the call then fails.
    QFile::remove(copyPath);
    if (!info.isFile()) {
        error = InstTextLines::ReadFailedMessage(shown);
        return false;
    }
    if (info.size() > InstTextLines::MaxFileBytes) {
        error = InstTextLines::TooLargeMessage(shown);
        return false;
    }
    if (!CopyWithin(source, copyPath, shown, error))
        return false;
    bool utf8 = StartsWithBom(copyPath);
    if (!utf8) {
        const int16_t answer = basEnCodeCheck::DetectEncoding(copyPath);
        if (answer == basEnCodeCheck::Unreadable) {
            error = InstTextLines::ReadFailedMessage(shown);
            return false;
        }
        // Without `askUtf8`, or when it answers false, an undecided file is taken as CP932 and
        // left as it is.
        utf8 = answer == basEnCodeCheck::Utf8 || (answer == basEnCodeCheck::Undetermined && askUtf8 && askUtf8());
    }
    return !utf8 || ConvertFromUtf8(copyPath, shown, error);
}

} // namespace InstTextWorkCopy
