#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Reading a survey data sheet from outside, trusting nothing in it: the size
// is checked before the file is read, the bytes are decoded from the Windows
// Japanese code page first, nothing outside the file is fetched, a document
// type that declares entities is refused, and nesting, names and counts are
// bounded. Elements are found by name wherever they stand; the repeated ones
// that carry readings come to the caller one by one, so a long sheet is never
// held as a tree.
namespace XmlSheetReader {

// Ten years of readings by the minute fit in a sheet of this size.
inline constexpr qint64 MaxFileBytes = 900LL * 1024 * 1024;
inline constexpr int MaxDepth = 64;
inline constexpr int MaxNames = 4096;
inline constexpr int MaxLeavesPerRecord = 256;
inline constexpr int MaxSubRecords = 100000;
inline constexpr qsizetype MaxTextChars = 1 << 20;

// One repeated element: the texts of the elements without children below it
// (the first of each name), and the repeated elements of the sub-record name
// inside it.
struct XmlRecord {
    QString tag;
    int64_t line = 0;
    std::vector<std::pair<QString, QString>> leaves;
    std::vector<XmlRecord> subRecords;

    bool Has(const QString& name) const;
    // The text of the first leaf of that name; empty when there is none.
    QString Leaf(const QString& name) const;
};

struct XmlReadOptions {
    // Elements delivered as records; their leaves are kept out of nothing: they
    // count as the document's elements too.
    QStringList recordTags;
    QString subRecordTag;
    // Called as each record ends; false with a reason stops the read.
    std::function<bool(const XmlRecord& record, QString& reason)> onRecord;
    // Leaves of this name inside a record come to `onStreamLeaf` one by one,
    // with the record as far as it is read, instead of being kept in it: a
    // series of a whole decade of readings is never held as texts.
    QString streamLeafTag;
    std::function<bool(const XmlRecord& record, const QString& text, QString& reason)> onStreamLeaf;
};

// The document's elements without children: the text of the first of each
// name and how many there are.
struct XmlSheetData {
    QHash<QString, QString> first;
    QHash<QString, int64_t> count;

    bool Has(const QString& name) const { return first.contains(name); }
    QString First(const QString& name) const { return first.value(name); }
    int64_t Count(const QString& name) const { return count.value(name); }
};

struct XmlReadResult {
    bool ok = false;
    // The line of the fault, from 1; 0 when the fault has no line.
    int64_t line = 0;
    // Japanese, for the user.
    QString reason;
    XmlSheetData data;
};

XmlReadResult ReadFile(const QString& path, const XmlReadOptions& options);
XmlReadResult Parse(const QByteArray& bytes, const XmlReadOptions& options);

// The message for a sheet that could not be read: the path in quotes, the line
// and the reason.
QString FailureMessage(const QString& path, const XmlReadResult& result);

} // namespace XmlSheetReader
