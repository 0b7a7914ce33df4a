#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// An INI text read and changed by the rules of the Windows private-profile
// functions, in the Japanese code page with CR LF line ends. It works on the
// bytes only; the caller reads the file and writes it back whole.
//
// Reading: "[section]" lines open sections; "key=value" lines inside one are
// entries. Section and key names compare without regard to letter case and
// the first match wins; blanks around names and values are dropped, and a
// value enclosed in a pair of the same quotes loses them. Lines before the
// first section and lines without "=" hold no entry.
// Writing: an entry's line is replaced, a new entry follows its section's
// last entry, and a new section is added at the end; every other line stays
// as it was.
class PrivateProfile {
public:
    PrivateProfile() = default;
    // Any bytes are accepted: a line ends at CR LF, CR or LF.
    static PrivateProfile FromBytes(const QByteArray& bytes);
    QByteArray ToBytes() const;

    // The entry's value; `defaultValue` without its trailing blanks when the
    // section or the key is not there.
    QString GetString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    void WriteString(const QString& section, const QString& key, const QString& value);

private:
    // The line range of the first section of that name: its header line and
    // the line after its last; both -1 when there is none.
    void FindSection(const QString& section, qsizetype& header, qsizetype& end) const;
    // The line of the first entry of `key` in [from, to); -1 when none.
    qsizetype FindKey(const QString& key, qsizetype from, qsizetype to) const;

    QStringList lines_;
};
