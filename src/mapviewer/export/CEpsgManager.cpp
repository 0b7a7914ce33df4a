/*
 * Loads a text table of coordinate system definitions into a map keyed by code, and writes the
 * definition of one code to a file. Lines that do not parse are passed over, so loading reports no
 * errors. Narrow paths are widened first and then take the same route as QString ones.
 */
#include "mapviewer/export/CEpsgManager.h"

#include "common/ResourceFolder.h"
#include "files/SafeFile.h"
#include "mapviewer/request/TextCodePage.h"

#include <limits>
#include <optional>

namespace {

QString EpsgWidePath(const std::string& path)
{
    QString wide;
    MultiByteToWide(path, wide);
    return wide;
}

bool IsCodeSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal integer as the table writes its codes: leading white space and a
// sign, then digits up to the first other character. Nothing without a digit
// or outside the 32-bit range.
std::optional<int32_t> ParseEpsgCode(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && IsCodeSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    int64_t value = 0;
    // The negative range reaches one further: 2147483648 is accepted after a minus sign, but only
    // 2147483647 without one. Widening to 64 bits comes before the negation, which would overflow
    // in 32.
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min())
                                   : int64_t(std::numeric_limits<int32_t>::max());
    // Testing after every digit keeps the value far below the 64-bit limit, however long the digit
    // run is.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            return std::nullopt;
    }
    if (i == firstDigit)
        return std::nullopt;
    return static_cast<int32_t>(negative ? -value : value);
}

} // namespace

// Splits at LF alone, so a CR before it stays in the line. Empty lines are kept, but a final LF
// adds none: "a\n\nb\n" gives "a", "" and "b". An unreadable file gives the same empty list as an
// empty one.
std::vector<std::string> ReadAllLines(const QString& path)
{
    std::vector<std::string> lines;
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(path);
    if (!bytes)
        return lines;
    qsizetype start = 0;
    while (start < bytes->size()) {
        qsizetype end = bytes->indexOf('\n', start);
        if (end < 0)
            end = bytes->size();
        lines.emplace_back(bytes->constData() + start, static_cast<std::size_t>(end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> ReadAllLines(const std::string& path)
{
    return ReadAllLines(EpsgWidePath(path));
}

void CEpsgManager::Load(const QString& path)
{
    const std::vector<std::string> lines = ReadAllLines(path);
    // Cleared even when nothing could be read, so entries of an earlier load never linger.
    table.clear();
    std::string description;
    for (const std::string& line : lines) {
        // The mark counts anywhere in the line, and the whole line becomes the description of
        // every entry up to the next such line.
        if (line.find("# ") != std::string::npos) {
            description = line;
            continue;
        }
        // In "<4326>abc<>" the first ">" is at 5 and the next "<" at 9: the code is columns 1 to 4
        // and the definition "abc". Whatever follows that "<" is ignored.
        const std::size_t open = line.find('>');
        if (open == std::string::npos)
            continue;
        const std::size_t close = line.find('<', open + 1);
        if (close == std::string::npos)
            continue;
        // Column 0 is the "<" before the code, whatever it holds.
        const std::string codeText = open > 1 ? line.substr(1, open - 1) : std::string();
        const std::optional<int32_t> code = ParseEpsgCode(codeText);
        if (!code)
            continue;
        // The first entry of a repeated code wins, as try_emplace leaves an existing one alone.
        table.try_emplace(*code, EpsgEntry{line.substr(open + 1, close - open - 1), description, *code});
    }
}

void CEpsgManager::Load(const std::string& path)
{
    Load(EpsgWidePath(path));
}

bool CEpsgManager::WritePrj(const QString& path, int32_t code)
{
    // A code not in the table gets an entry with an empty definition, so the file then holds just
    // the line end.
    const auto entry = table.try_emplace(code, EpsgEntry{{}, {}, code}).first;
    QByteArray bytes(entry->second.wkt.data(), static_cast<qsizetype>(entry->second.wkt.size()));
    bytes += "\r\n";
    return SafeFile::WriteFileWhole(path, bytes);
}

bool CEpsgManager::WritePrj(const std::string& path, int32_t code)
{
    return WritePrj(EpsgWidePath(path), code);
}

QString WktTablePath()
{
    return ResourceFolder::Path() + QStringLiteral("/wkt.txt");
}
