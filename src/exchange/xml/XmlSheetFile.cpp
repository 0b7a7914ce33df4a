#include "exchange/xml/XmlSheetFile.h"

#include "exchange/xml/XmlSheetDocument.h"
#include "files/SafeFile.h"
#include "platform/Cp932.h"

#include <QDir>
#include <QIODevice>

#include <algorithm>

namespace XMLStandardModule {

namespace {

void MarkVersion(QDomElement element)
{
    element.setAttribute(QStringLiteral("DTD_version"), QLatin1String(DtdVersion));
}

// The graphs stand one or two levels below the root: no walk of the readings.
void MarkVersions(QDomElement root)
{
    MarkVersion(root);
    QDomElement title = root.firstChildElement(QStringLiteral("標題情報"));
    if (!title.isNull())
        MarkVersion(title);
    for (QDomElement part = root.firstChildElement(); !part.isNull(); part = part.nextSiblingElement()) {
        if (part.tagName() == QStringLiteral("グラフ"))
            MarkVersion(part);
        for (QDomElement graph = part.firstChildElement(QStringLiteral("グラフ")); !graph.isNull();
             graph = graph.nextSiblingElement(QStringLiteral("グラフ")))
            MarkVersion(graph);
    }
}

} // namespace

QString EscapeXmlText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '\r':
            out += QLatin1String("&#13;");
            break;
        case '\n':
            out += QLatin1String("&#10;");
            break;
        default:
            if (c.unicode() >= 0x20 || c == u'\t')
                out += c;
        }
    }
    return out;
}

void XmlBulk::Place(QDomDocument& document, QDomNode parent)
{
    static int counter = 0;
    marker_ = QStringLiteral("tervix-bulk-") + QString::number(++counter);
    parent.appendChild(document.createComment(marker_));
}

const QByteArray& XmlBulk::Tag(const QString& tag, bool closing)
{
    QHash<QString, QByteArray>& tags = closing ? endTags_ : startTags_;
    auto found = tags.constFind(tag);
    if (found == tags.constEnd())
        found = tags.insert(tag, Cp932::Encode((closing ? QStringLiteral("</") : QStringLiteral("<")) + tag +
                                               QLatin1Char('>')));
    return *found;
}

void XmlBulk::SendPiece()
{
    if (!failed_ && device_->write(*out_) != out_->size())
        failed_ = true;
    out_->resize(0); // keeps its room for the next piece
}

void XmlBulk::Open(const QString& tag)
{
    *out_ += Tag(tag, false);
}

void XmlBulk::Close(const QString& tag)
{
    *out_ += Tag(tag, true);
}

void XmlBulk::LeafAscii(const QString& tag, const char* text, qsizetype length)
{
    *out_ += Tag(tag, false);
    out_->append(text, length);
    *out_ += Tag(tag, true);
}

void XmlBulk::Leaf(const QString& tag, const QString& text)
{
    *out_ += Tag(tag, false);
    bool plain = true;
    for (QChar c : text)
        if (c.unicode() >= 0x7F || c.unicode() < 0x20 || c == u'&' || c == u'<' || c == u'>') {
            plain = false;
            break;
        }
    if (plain) {
        for (QChar c : text)
            out_->append(char(c.unicode()));
    } else {
        Cp932::AppendEncoded(EscapeXmlText(text), *out_);
    }
    *out_ += Tag(tag, true);
}

namespace {

// Composes the file into `bytes`; with a device, whatever is held goes out to
// it whenever a piece is full, and at the end.
bool ComposeXmlFile(QDomDocument& document, const QString& dtdFile, const std::vector<XmlBulk*>& bulks,
                    QByteArray& bytes, QIODevice* device)
{
    bool ok = true;
    auto send = [&ok, &bytes, device] {
        if (ok && device->write(bytes) != bytes.size())
            ok = false;
        bytes.resize(0);
    };
    QDomElement root = document.documentElement();
    MarkVersions(root);
    // Without indentation the tree holds no line break of its own: every CR
    // or LF left comes from a value and becomes a reference.
    QString tree = document.toString(-1);
    // The tree writes a line break after a comment followed by a sibling; a
    // bulk's place takes none, or its sibling would follow a stray text.
    for (const XmlBulk* bulk : bulks)
        tree.replace(QStringLiteral("<!--") + bulk->Marker() + QStringLiteral("-->\n"),
                     QStringLiteral("<!--") + bulk->Marker() + QStringLiteral("-->"));
    tree.replace(QLatin1Char('\r'), QLatin1String("&#13;"));
    tree.replace(QLatin1Char('\n'), QLatin1String("&#10;"));
    bytes = Cp932::Encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"));
    bytes += Cp932::Encode(QStringLiteral("<!DOCTYPE ") + root.tagName() + QStringLiteral(" SYSTEM \"") + dtdFile +
                           QStringLiteral("\">\r\n"));
    qsizetype total = bytes.size() + tree.size() * 2 + 2;
    for (const XmlBulk* bulk : bulks)
        total += bulk->Bytes().size() + bulk->sizeHint;
    // Streamed, the buffer holds one piece and the record that fills it: the
    // bulks' own bytes go out as they are.
    if (device)
        total = std::min(total, XmlBulk::PieceBytes + XmlBulk::PieceBytes / 16);
    bytes.reserve(total);
    // A comment can stand in the serialised tree only where a bulk placed it:
    // a "<" of a value is written as a reference.
    qsizetype from = 0;
    for (XmlBulk* bulk : bulks) {
        const QString comment = QStringLiteral("<!--") + bulk->Marker() + QStringLiteral("-->");
        const qsizetype at = tree.indexOf(comment, from);
        if (at < 0)
            continue;
        Cp932::AppendEncoded(QStringView(tree).mid(from, at - from).toString(), bytes);
        if (bulk->fill) {
            bulk->SetTarget(&bytes, device);
            bulk->fill();
            bulk->SetTarget(nullptr);
            ok = ok && !bulk->Failed();
        }
        if (device && !bulk->Bytes().isEmpty()) {
            send();
            if (ok && device->write(bulk->Bytes()) != bulk->Bytes().size())
                ok = false;
        } else {
            bytes += bulk->Bytes();
        }
        if (device && bytes.size() >= XmlBulk::PieceBytes)
            send();
        from = at + comment.size();
    }
    Cp932::AppendEncoded(QStringView(tree).mid(from).toString(), bytes);
    bytes += "\r\n";
    if (device)
        send();
    return ok;
}

} // namespace

QByteArray FinishXmlFile(QDomDocument& document, const QString& dtdFile, const std::vector<XmlBulk*>& bulks)
{
    QByteArray bytes;
    ComposeXmlFile(document, dtdFile, bulks, bytes, nullptr);
    return bytes;
}

bool WriteXmlFile(QIODevice& device, QDomDocument& document, const QString& dtdFile, const std::vector<XmlBulk*>& bulks)
{
    QByteArray piece;
    return ComposeXmlFile(document, dtdFile, bulks, piece, &device);
}

XmlSaveResult SaveXmlSheet(const QString& path, int kind, const QByteArray& bytes)
{
    return SaveXmlSheet(path, kind, [&bytes](QIODevice& out) { return out.write(bytes) == bytes.size(); });
}

XmlSaveResult SaveXmlSheet(const QString& path, int kind, const std::function<bool(QIODevice&)>& writeContents)
{
    XmlSaveResult result;
    QString reason;
    if (!EnsureXmlFolder(path, &reason) || !CopyDtdFiles(path, kind, &reason)) {
        result.message = reason;
        return result;
    }
    if (!SafeFile::WriteFileStreamed(path, writeContents, &reason)) {
        result.message = QStringLiteral("「") + QDir::toNativeSeparators(path) + QStringLiteral("」の保存に失敗しました。") +
                         (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace XMLStandardModule
