/*
 * Holds an INI text as a list of decoded lines and looks entries up by scanning it on each call,
 * with no index to keep in step. GetString and WriteString both find the section's range first and
 * then the key inside it. Edits touch single lines, so comments and order survive until ToBytes
 * encodes the list.
 */
#include "common/PrivateProfile.h"

#include "platform/Cp932.h"

namespace {

// The section a header line opens; nothing when the line opens none.
bool SectionName(const QString& line, QString& name)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // A header without "]" takes the rest of the line, and text after "]" is ignored: "[Main" and
    // "[ Main ] x" both open "Main".
    name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
    return true;
}

bool SameName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString KeyOf(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // Empty both for a line without "=" and for one with nothing before it; FindKey skips either.
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

QString ValueOf(const QString& line)
{
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    // The size test keeps a lone quote, which is its own first and last character. Blanks inside
    // the quotes survive because trimming comes first.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

bool IsBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

} // namespace

PrivateProfile PrivateProfile::FromBytes(const QByteArray& bytes)
{
    PrivateProfile profile;
    profile.lines_ = Cp932::DecodeLines(bytes);
    return profile;
}

QByteArray PrivateProfile::ToBytes() const
{
    return Cp932::EncodeLines(lines_);
}

void PrivateProfile::FindSection(const QString& section, qsizetype& header, qsizetype& end) const
{
    header = end = -1;
    QString name;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (!SectionName(lines_[i], name))
            continue;
        // Any next header closes the range, even one of the same name, so entries of a repeated
        // section are not found.
        if (header >= 0) {
            end = i;
            return;
        }
        if (SameName(name, section))
            header = i;
    }
    if (header >= 0)
        end = lines_.size();
}

qsizetype PrivateProfile::FindKey(const QString& key, qsizetype from, qsizetype to) const
{
    for (qsizetype i = from; i < to; ++i) {
        const QString name = KeyOf(lines_[i]);
        if (!name.isEmpty() && SameName(name, key))
            return i;
    }
    return -1;
}

QString PrivateProfile::GetString(const QString& section, const QString& key, const QString& defaultValue) const
{
    qsizetype header = -1;
    qsizetype end = -1;
    FindSection(section, header, end);
    const qsizetype line = header < 0 ? -1 : FindKey(key, header + 1, end);
    if (line < 0) {
        QString value = defaultValue;
        while (!value.isEmpty() && value.back().isSpace())
            value.chop(1);
        return value;
    }
    // An entry with nothing after "=" gives an empty text, not the default.
    return ValueOf(lines_[line]);
}

void PrivateProfile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // The value is stored as given; one that needs its outer blanks on reading must arrive already
    // quoted.
    const QString entry = key.trimmed() + QLatin1Char('=') + value;
    qsizetype header = -1;
    qsizetype end = -1;
    FindSection(section, header, end);
    if (header < 0) {
        lines_.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        lines_.append(entry);
        return;
    }
    const qsizetype line = FindKey(key, header + 1, end);
    if (line >= 0) {
        // The key keeps its spelling in the file.
        lines_[line] = KeyOf(lines_[line]) + QLatin1Char('=') + value;
        return;
    }
    // The new entry goes above the blank lines that separate sections: with the header at 0, an
    // entry at 1, a blank at 2 and the next header at 3, it is inserted at 2.
    qsizetype at = end;
    while (at > header + 1 && IsBlank(lines_[at - 1]))
        --at;
    lines_.insert(at, entry);
}
