/*
 * Reads a sheet's XML as a stream and hands its repeated parts to callbacks record by record, so
 * the element tree is not held in memory. ReadFile loads the bytes and Parse decodes them; Walk
 * then takes one token at a time, keeping a stack of open elements and the record being filled.
 * Leaf values also go into a summary of counts and first values, returned with the result. Sizes,
 * depth and numbers of names are limited along the way, and a crossed limit or a refusing callback
 * ends the read. Callbacks run during the walk, so a caller may already have received records when
 * a later error fails the read.
 */
#include "exchange/xml/XmlSheetReader.h"

#include "platform/Cp932.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace XmlSheetReader {

// A plain search in file order; MaxLeavesPerRecord keeps the list short enough for that.
bool XmlRecord::Has(const QString& name) const
{
    for (const auto& [leaf, text] : leaves)
        if (leaf == name)
            return true;
    return false;
}

// An absent leaf and an empty one both give an empty text; Has tells them apart.
QString XmlRecord::Leaf(const QString& name) const
{
    for (const auto& [leaf, text] : leaves)
        if (leaf == name)
            return text;
    return {};
}

namespace {

QString StreamReason(const QXmlStreamReader& reader)
{
    switch (reader.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return QStringLiteral("ファイルが途中で終わっています。");
    case QXmlStreamReader::UnexpectedElementError:
        return QStringLiteral("予期しない要素があります。");
    case QXmlStreamReader::NotWellFormedError:
        return QStringLiteral("XML の書式が正しくありません。");
    default:
        return QStringLiteral("XML として読み取れません。");
    }
}

// One open element while the stream is read.
struct Open {
    QString name;
    // Collected over several tokens, since the stream may deliver one value in pieces, for example
    // around a comment.
    QString text;
    // Set by the first child's start. At the end tag it decides whether the element is a leaf
    // whose text counts.
    bool hasChildren = false;
    // The record, or the sub-record, that this element opened.
    bool opensRecord = false;
    bool opensSubRecord = false;
};

// Good for one Run: the stack, the records and the reader's position are not reset. The options
// are held by reference and must outlive the walk.
class Walk {
public:
    Walk(const QString& text, const XmlReadOptions& options) : reader_(text), options_(options) {}

    XmlReadResult Run()
    {
        XmlReadResult result;
        while (!reader_.atEnd()) {
            const QXmlStreamReader::TokenType token = reader_.readNext();
            // The stream reports its own errors as an invalid token; leaving the loop here lets
            // the check below put the reason into words.
            if (token == QXmlStreamReader::Invalid)
                break;
            if (!Take(token, result.data))
                return Fail(result);
        }
        if (reader_.hasError())
            return Fail(result, StreamReason(reader_));
        if (!sawRoot_)
            return Fail(result, QStringLiteral("要素がありません。"));
        result.ok = true;
        return result;
    }

private:
    XmlReadResult& Fail(XmlReadResult& result, const QString& reason = {})
    {
        result.ok = false;
        // A line of at least 1 marks a failure inside the text; FailureMessage leaves out the
        // position when the line is 0.
        result.line = reader_.lineNumber() > 0 ? reader_.lineNumber() : 1;
        result.reason = reason.isEmpty() ? reason_ : reason;
        // Drops the partial summary, so a failed read does not pass for a short sheet. What the
        // callbacks have already received cannot be taken back here.
        result.data = {};
        return result;
    }

    bool Refuse(const QString& reason)
    {
        reason_ = reason;
        return false;
    }

    // False ends the walk, with the reason left in `reason_` for Fail. Tokens without a case, such
    // as comments, are passed over.
    bool Take(QXmlStreamReader::TokenType token, XmlSheetData& data)
    {
        switch (token) {
        case QXmlStreamReader::DTD:
            // Declared entities could expand without bound or name files of this
            // computer; a data sheet needs none.
            if (!reader_.entityDeclarations().isEmpty() || reader_.text().contains(QLatin1String("<!ENTITY")))
                return Refuse(QStringLiteral("文書型宣言で実体が宣言されています。"));
            return true;
        case QXmlStreamReader::EntityReference:
            return Refuse(QStringLiteral("宣言されていない実体参照 &") + reader_.name().toString() +
                          QStringLiteral("; があります。"));
        case QXmlStreamReader::StartElement:
            return Start(data);
        case QXmlStreamReader::EndElement:
            return End(data);
        case QXmlStreamReader::Characters:
            // Outside the root no element is open, so text there has no owner and is skipped.
            if (!stack_.empty()) {
                Open& open = stack_.back();
                // Measured before appending and against the sum so far, so a value split over many
                // tokens cannot pass the limit piece by piece.
                if (open.text.size() + reader_.text().size() > MaxTextChars)
                    return Refuse(QStringLiteral("要素の値が長すぎます。"));
                open.text += reader_.text();
            }
            return true;
        default:
            return true;
        }
    }

    bool Start(XmlSheetData& data)
    {
        // Tested before the push, so at most MaxDepth elements are open at once.
        if (int(stack_.size()) >= MaxDepth)
            return Refuse(QStringLiteral("要素の入れ子が深すぎます。"));
        sawRoot_ = true;
        Open open;
        open.name = reader_.name().toString();
        // Names seen before pass even when the table is full; the limit concerns new names alone.
        if (!data.count.contains(open.name) && data.count.size() >= MaxNames)
            return Refuse(QStringLiteral("要素の名前が多すぎます。"));
        data.count[open.name] += 0; // names the element without counting it yet
        // Has to run before the push below, while the top of the stack is still the parent.
        if (!stack_.empty())
            stack_.back().hasChildren = true;
        // A record opens only while none is open. A record tag nested inside a record is therefore
        // an ordinary element, unless it is also the sub-record tag.
        if (records_.empty() && options_.recordTags.contains(open.name)) {
            open.opensRecord = true;
            records_.push_back(XmlRecord{open.name, reader_.lineNumber(), {}, {}});
        } else if (records_.size() == 1 && !options_.subRecordTag.isEmpty() && open.name == options_.subRecordTag) {
            if (records_.back().subRecords.size() >= size_t(MaxSubRecords))
                return Refuse(QStringLiteral("繰り返しの要素が多すぎます。"));
            open.opensSubRecord = true;
            records_.push_back(XmlRecord{open.name, reader_.lineNumber(), {}, {}});
        }
        stack_.push_back(std::move(open));
        return true;
    }

    bool End(XmlSheetData& data)
    {
        if (stack_.empty())
            return true;
        // Taken off the stack first, so the rest of the method works on the closed element by
        // itself.
        Open open = std::move(stack_.back());
        stack_.pop_back();
        // Elements with children are not counted and keep the 0 that Start gave them. Text between
        // their children, such as indentation, is discarded with them.
        if (!open.hasChildren) {
            ++data.count[open.name];
            if (!data.first.contains(open.name))
                data.first.insert(open.name, open.text);
            // Streamed leaves go straight to the callback and are not stored, so a long run of
            // readings takes no room. The callback sees the innermost record as filled so far:
            // leaves that come later in the file are not in it yet.
            if (!records_.empty() && !options_.streamLeafTag.isEmpty() && open.name == options_.streamLeafTag &&
                options_.onStreamLeaf) {
                QString reason;
                if (!options_.onStreamLeaf(records_.back(), open.text, reason))
                    return Refuse(reason);
            } else if (!records_.empty()) {
                XmlRecord& record = records_.back();
                // The first value of a name wins; a repeat within the same record is dropped and
                // does not count towards the limit.
                if (!record.Has(open.name)) {
                    if (record.leaves.size() >= size_t(MaxLeavesPerRecord))
                        return Refuse(QStringLiteral("要素の値が多すぎます。"));
                    record.leaves.emplace_back(open.name, open.text);
                }
            }
        }
        // Comes after the leaf step, so a record element without children still receives its own
        // text as a leaf before it is closed.
        if (open.opensSubRecord) {
            XmlRecord sub = std::move(records_.back());
            records_.pop_back();
            // After the pop the last entry is the enclosing record, because a sub-record opens
            // only when exactly one record is open.
            records_.back().subRecords.push_back(std::move(sub));
        } else if (open.opensRecord) {
            const XmlRecord record = std::move(records_.back());
            // Emptied before the callback, so the next record tag can open a new one. The finished
            // record lives until this method returns, and the callback must copy what it wants to
            // keep.
            records_.clear();
            if (options_.onRecord) {
                QString reason;
                if (!options_.onRecord(record, reason))
                    return Refuse(reason);
            }
        }
        return true;
    }

    QXmlStreamReader reader_;
    const XmlReadOptions& options_;
    std::vector<Open> stack_;
    // Empty outside a record, one entry inside a record, two inside a sub-record. Leaves go to the
    // last entry, so a sub-record's values do not mix with those of its parent.
    std::vector<XmlRecord> records_;
    QString reason_;
    bool sawRoot_ = false;
};

} // namespace

XmlReadResult Parse(const QByteArray& bytes, const XmlReadOptions& options)
{
    // Checked before decoding, which would make a second copy of the whole content.
    if (bytes.size() > MaxFileBytes) {
        XmlReadResult result;
        result.reason = QStringLiteral("ファイルが大きすぎます。");
        return result;
    }
    // Decoded here, whatever the declaration names: the reader then takes the
    // text as it is.
    const QString text = Cp932::Decode(bytes);
    return Walk(text, options).Run();
}

XmlReadResult ReadFile(const QString& path, const XmlReadOptions& options)
{
    XmlReadResult result;
    const QFileInfo info(path);
    if (!info.isFile()) {
        result.reason = QStringLiteral("ファイルが見つかりません。");
        return result;
    }
    // Turns a large file away by its reported size, before it is opened or read.
    if (info.size() > MaxFileBytes) {
        result.reason = QStringLiteral("ファイルが大きすぎます。");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = QStringLiteral("ファイルを開けません。");
        return result;
    }
    // Read no further than the limit, whatever the file grew to meanwhile.
    const QByteArray bytes = file.read(std::min(info.size(), MaxFileBytes) + 1);
    // The one extra byte requested above shows when a file that stood exactly at the limit has
    // grown since its size was taken.
    if (bytes.size() > MaxFileBytes) {
        result.reason = QStringLiteral("ファイルが大きすぎます。");
        return result;
    }
    return Parse(bytes, options);
}

QString FailureMessage(const QString& path, const XmlReadResult& result)
{
    QString message = QLatin1Char('"') + path + QLatin1Char('"') + QStringLiteral(" の読み込みに失敗しました。") +
                      QStringLiteral("\r\n\r\n内容： ");
    if (result.line > 0)
        message += QStringLiteral("ファイルの ") + QString::number(result.line) + QStringLiteral(" 行目で、");
    return message + result.reason;
}

} // namespace XmlSheetReader
