/*
 * Turns the bytes of a request into its two names and the path lists of its sections, or into a
 * refusal with a reason. Reading a file only adds checks before the parser, which does all the
 * judging of content. The first fault found ends the parse, so no half-filled request gets out.
 */
#include "mapviewer/engine/RequestText.h"

#include "files/SafeFile.h"
#include "platform/Cp932.h"

#include <QFileInfo>

namespace {

// Gives callers the reason and the empty result in one return statement; a null `errorText` drops
// the reason.
std::optional<RequestText> Refuse(QString* errorText, const QString& why)
{
    if (errorText)
        *errorText = why;
    return std::nullopt;
}

// The plan's name becomes the plan file's name in the viewer's folder, so it
// must stay one name inside that folder.
bool CanNameFile(const QString& name)
{
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // U+FFFD is the Unicode replacement character, the usual mark of bytes that could not be
    // decoded.
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c == QChar(0xFFFD))
            return false;
    return true;
}

// The match is exact, case and spaces included. The index found also picks the list in
// `dataPaths`, so both arrays must keep one order.
int SectionOf(const QString& line)
{
    for (int i = 0; i < EngineKindCount; ++i)
        if (line == QLatin1String(RequestText::SectionHeaders[size_t(i)]))
            return i;
    return -1;
}

} // namespace

std::optional<RequestText> RequestText::Parse(const QByteArray& bytes, QString* errorText)
{
    if (bytes.size() > MaxFileBytes)
        return Refuse(errorText, QStringLiteral("Request.txt が大きすぎます。"));
    if (bytes.contains('\0'))
        return Refuse(errorText, QStringLiteral("Request.txt は文字のファイルではありません。"));
    const QStringList lines = Cp932::DecodeLines(bytes);
    if (lines.size() < 2)
        return Refuse(errorText, QStringLiteral("Request.txt に平面図名と現場名がありません。"));
    RequestText request;
    request.planName = lines[0];
    request.siteName = lines[1];
    if (!CanNameFile(request.planName))
        return Refuse(errorText, QStringLiteral("Request.txt の平面図名はファイル名に使えません。"));
    std::array<bool, EngineKindCount> seen{};
    // Stays -1 until the first header; only blank lines may stand there.
    int section = -1;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1Char('['))) {
            section = SectionOf(line);
            if (section < 0 || seen[size_t(section)])
                return Refuse(errorText, QStringLiteral("Request.txt の %1 行目の見出しが正しくありません。").arg(i + 1));
            seen[size_t(section)] = true;
            continue;
        }
        // An item whose file the main program could not name keeps its place.
        if (section < 0 && line.isEmpty())
            continue;
        if (section < 0)
            return Refuse(errorText, QStringLiteral("Request.txt の %1 行目が見出しの前にあります。").arg(i + 1));
        request.dataPaths[size_t(section)].append(line);
    }
    return request;
}

std::optional<RequestText> RequestText::ReadFile(const QString& path, QString* errorText)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return Refuse(errorText, QStringLiteral("Request.txt が見つかりません。"));
    // Checked before reading, so an oversized file is never loaded; the parser checks again the
    // bytes it really gets.
    if (info.size() > MaxFileBytes)
        return Refuse(errorText, QStringLiteral("Request.txt が大きすぎます。"));
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(path);
    if (!bytes)
        return Refuse(errorText, QStringLiteral("Request.txt を読み込めません。"));
    return Parse(*bytes, errorText);
}
