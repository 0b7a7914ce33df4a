#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include <QHash>

#include <functional>
#include <vector>

class QIODevice;

// The finished file of a survey data sheet, composed in memory or streamed to
// a file in pieces as it is made: the declaration, the document type line
// naming the kind's DTD, and the element tree on one line, in the Windows
// Japanese code page with CR LF line ends. The root, the first "標題情報" and
// every "グラフ" carry the DTD_version the DTDs require; a line break inside a
// value is written as a character reference, so the tree stays on its line
// and reads back whole.
namespace XMLStandardModule {

inline constexpr char DtdVersion[] = "04";

// The long repeated part of a sheet (its readings), written straight into
// bytes rather than held as a tree: it stands where the tree holds the comment
// node made by `Place`. Texts are escaped as the tree's own.
class XmlBulk {
public:
    // Puts the bulk's place into the tree, as the last child of `parent`.
    void Place(QDomDocument& document, QDomNode parent);
    // When set, runs as the file reaches the bulk's place and writes straight
    // into the file's bytes: the bulk is never held twice.
    std::function<void()> fill;
    // About how many bytes `fill` writes, so the file's buffer is sized once.
    qsizetype sizeHint = 0;
    void Open(const QString& tag);
    void Close(const QString& tag);
    void Leaf(const QString& tag, const QString& text);

    // Plain ASCII text, no escaping needed.
    void LeafAscii(const QString& tag, const char* text, qsizetype length);

    const QString& Marker() const { return marker_; }
    const QByteArray& Bytes() const { return bytes_; }
    // Where Open, Close and Leaf write; the bulk's own bytes unless retargeted.
    // With a device, Spill sends the target's bytes on to it once a piece is full.
    void SetTarget(QByteArray* target, QIODevice* device = nullptr)
    {
        out_ = target ? target : &bytes_;
        device_ = target ? device : nullptr;
    }
    // Called by `fill` between records: while the file streams to a device,
    // a full piece goes out to it and the target starts again empty.
    void Spill()
    {
        if (device_ && out_->size() >= PieceBytes)
            SendPiece();
    }
    // A piece the device refused: the file is not whole.
    bool Failed() const { return failed_; }

    // The bytes a streamed file holds in memory before it sends them on.
    static constexpr qsizetype PieceBytes = qsizetype(1) << 20;
    void Reserve(qsizetype bytes) { bytes_.reserve(bytes); }

private:
    const QByteArray& Tag(const QString& tag, bool closing);
    void SendPiece();

    QString marker_;
    QByteArray bytes_;
    QByteArray* out_ = &bytes_;
    QIODevice* device_ = nullptr;
    bool failed_ = false;
    QHash<QString, QByteArray> startTags_;
    QHash<QString, QByteArray> endTags_;
};

// Markup characters, CR and LF as references, control characters dropped.
QString EscapeXmlText(const QString& text);

// `document` holds the root element only (no declaration); the version
// attributes are set on it. Each bulk takes its place in the tree.
QByteArray FinishXmlFile(QDomDocument& document, const QString& dtdFile, const std::vector<XmlBulk*>& bulks = {});
// The same bytes sent to `device` in pieces of about XmlBulk::PieceBytes as
// they are made: the head, the bulks (each filled as the file reaches it) and
// the tail, never the whole file at once. False when the device refused a write.
bool WriteXmlFile(QIODevice& device, QDomDocument& document, const QString& dtdFile,
                  const std::vector<XmlBulk*>& bulks = {});

struct XmlSaveResult {
    bool ok = false;
    // Japanese, for the user; empty on success.
    QString message;
};

// Makes the target folder, puts the kind's DTDs beside the file and writes
// the bytes whole: a failure leaves an existing file as it was.
XmlSaveResult SaveXmlSheet(const QString& path, int kind, const QByteArray& bytes);
// The same with the file written by `writeContents` straight into a temporary
// beside the target, which replaces it only once complete; false from it
// leaves an existing file as it was and no temporary.
XmlSaveResult SaveXmlSheet(const QString& path, int kind, const std::function<bool(QIODevice&)>& writeContents);

} // namespace XMLStandardModule
