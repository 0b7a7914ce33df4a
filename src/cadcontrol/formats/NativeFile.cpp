#include "cadcontrol/formats/NativeFile.h"

#include "cadcontrol/document/CFerruleWinDoc.h"
#include "cadcontrol/formats/CadArchive.h"
#include "cadcontrol/formats/CadFileIO.h"
#include "cadcontrol/formats/CadFormats.h"
#include "cadcontrol/formats/NativeObjectStore.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Brindle {

namespace {

// The file holds exactly this many dash lengths per line type.
constexpr int NativeDashSlots = 8;

// The smallest line-type record of a version: an empty name and the integers and
// reals that the version stores.
qsizetype NativeLineTypeMinBytes(int version)
{
    qsizetype bytes = 1 + 3 * 4;
    if (version >= 300)
        bytes += 4;
    if (version >= 113)
        bytes += 8 + 4 + NativeDashSlots * 8;
    return bytes;
}

// Files before version 300 kept one colour; the bright partner of the three
// colours that the old defaults used takes the second place.
int32_t DerivedSecondColor(int32_t color)
{
    switch (color) {
    case 0x000000: return 0xFFFFFF;
    case 0xFF0000: return 0xFFFF00;
    case 0x008000: return 0x00FF00;
    default: return color;
    }
}

// Writes the table in the current form (version 300 and later). The file has room
// for eight dash lengths; a line type with more keeps its first eight.
void WriteNativeLineTypes(CadArchiveWriter& w, const CLTypeArray& table)
{
    w.WriteInt32(table.size());
    for (const CLineType2& lt : table.Items()) {
        w.WriteString(lt.name);
        w.WriteInt32(lt.style);
        w.WriteInt32(lt.widthCode);
        w.WriteInt32(lt.color1);
        w.WriteInt32(lt.color2);
        w.WriteDouble(lt.widthMm);
        const int count = std::min<int>(static_cast<int>(lt.dashes.size()), NativeDashSlots);
        w.WriteInt32(count);
        for (int i = 0; i < NativeDashSlots; ++i)
            w.WriteDouble(i < count ? lt.dashes[static_cast<size_t>(i)] : 0.0);
    }
}

CLineType2 ReadNativeLineType(CadArchiveReader& r, int version)
{
    const QString name = r.ReadString();
    const int32_t style = r.ReadInt32();
    const int32_t widthCode = r.ReadInt32();
    const int32_t color1 = r.ReadInt32();
    const int32_t color2 = version >= 300 ? r.ReadInt32() : DerivedSecondColor(color1);
    if (version < 113)
        return CLineType2(name, style, widthCode, color1, color2); // dashes from the style
    const double widthMm = r.ReadDouble();
    const int32_t count = r.ReadInt32();
    if (count < 0 || count > NativeDashSlots)
        throw CadArchiveError("a line type with an impossible dash count");
    std::vector<double> dashes;
    for (int i = 0; i < NativeDashSlots; ++i) {
        const double d = r.ReadDouble();
        if (i < count)
            dashes.push_back(d);
    }
    return CLineType2(name, style, widthCode, widthMm, color1, color2, dashes);
}

// Reads one line-type table; a count of 0 or less leaves `table` as it was.
void ReadNativeLineTypes(CadArchiveReader& r, int version, CLTypeArray& table)
{
    const int32_t count = r.ReadInt32();
    if (count <= 0)
        return;
    r.CheckCount(count, NativeLineTypeMinBytes(version));
    CLTypeArray read;
    for (int32_t i = 0; i < count; ++i)
        read.Add(ReadNativeLineType(r, version));
    table = std::move(read);
}

// Everything a native drawing sets in the document, read completely before the
// document is touched.
struct NativeDrawing {
    std::array<QString, 6> headers;
    PaperRecord paper;
    CadPoint paperOriginPoint;
    CadPoint fieldOriginPoint;
    CLTypeArray lineTypes;
    CLayerActivation layers;
    CObjManage shapes;
};

void ParseNativeDrawing(CadArchiveReader& r, NativeDrawing& d)
{
    d.headers[0] = r.ReadString();
    if (d.headers[0].isEmpty()) {
        // The second string was not written after an empty first one.
        d.headers[0] = QString::fromLatin1(CFerruleWinDoc::CurrentHeader);
        d.headers[1].clear();
    } else {
        d.headers[1] = r.ReadString();
    }
    for (size_t i = 2; i < d.headers.size(); ++i)
        d.headers[i] = r.ReadString();

    d.paper.width = r.ReadDouble();
    d.paper.height = r.ReadDouble();
    d.paper.edgeSize = r.ReadDouble();
    d.paper.type = r.ReadInt32();
    d.paperOriginPoint.x = r.ReadDouble();
    d.paperOriginPoint.y = r.ReadDouble();
    d.fieldOriginPoint.x = r.ReadDouble();
    d.fieldOriginPoint.y = r.ReadDouble();
    r.ReadInt32(); // reserved

    const int version = NativeFileVersion(d.headers[0]);
    ReadNativeLineTypes(r, version, d.lineTypes);
    if (version < 300) {
        CLTypeArray discarded;
        ReadNativeLineTypes(r, version, discarded);
    }

    d.layers = NativeObjectStore::ReadLayers(r);
    d.shapes = NativeObjectStore::ReadShapes(r);
    if (r.ReadInt32() != 0)
        throw CadArchiveError("embedded items in the drawing");
}

QByteArray NativeDrawingBytes(const CFerruleWinDoc& doc)
{
    CadArchiveWriter w;
    // A drawing read from a file older than version 300 is saved in the current
    // form: the older form would lose width codes (stored divided by 3) and needs
    // a second line-type table that nothing fills.
    QString header = doc.headerStrings[0];
    if (NativeFileVersion(header) < 300)
        header = QString::fromLatin1(CFerruleWinDoc::CurrentHeader);
    w.WriteString(header);
    for (size_t i = 1; i < doc.headerStrings.size(); ++i)
        w.WriteString(doc.headerStrings[i]);

    w.WriteDouble(doc.paper.width);
    w.WriteDouble(doc.paper.height);
    w.WriteDouble(doc.paper.edgeSize);
    w.WriteInt32(doc.paper.type);
    w.WriteDouble(doc.paperOriginPoint.x);
    w.WriteDouble(doc.paperOriginPoint.y);
    w.WriteDouble(doc.fieldOriginPoint.x);
    w.WriteDouble(doc.fieldOriginPoint.y);
    w.WriteInt32(0); // reserved

    WriteNativeLineTypes(w, doc.lineTypes);
    NativeObjectStore::WriteLayers(w, doc.layers);
    NativeObjectStore::WriteShapes(w, doc.shapes);
    w.WriteInt32(0); // no embedded items
    return w.Bytes();
}

} // namespace

int NativeFileVersion(const QString& header)
{
    if (header.isEmpty())
        return 100;
    // Read like the C library's atof: leading blanks, a sign, the longest number.
    const std::string digits = header.mid(10, 4).toStdString();
    const char* p = digits.data();
    const char* end = p + digits.size();
    while (p != end && *p == ' ')
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    double value = 0.0;
    std::from_chars(p, end, value);
    if (negative)
        value = -value;
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(value * 100.0 + 0.5, -1e9, 1e9));
}

bool SaveNativeFile(const CFerruleWinDoc& doc, const QString& path)
{
    QByteArray bytes;
    try {
        bytes = NativeDrawingBytes(doc);
    } catch (const CadArchiveError&) {
        return false;
    }
    return WriteFileAtomically(path, {std::string_view(bytes.constData(), size_t(bytes.size()))});
}

bool LoadNativeFile(CFerruleWinDoc& doc, const QString& path, QString* error)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes)) {
        if (error)
            *error = QStringLiteral("図面ファイルを読み込めません。");
        return false;
    }

    NativeDrawing d;
    d.lineTypes = doc.lineTypes; // a stored count of 0 keeps the table
    try {
        CadArchiveReader r(bytes);
        ParseNativeDrawing(r, d);
    } catch (const CadArchiveError&) {
        if (error)
            *error = QStringLiteral("図面ファイルの内容が正しくありません。");
        return false;
    }

    doc.headerStrings = d.headers;
    doc.paper = d.paper;
    doc.paperOriginPoint = d.paperOriginPoint;
    doc.fieldOriginPoint = d.fieldOriginPoint;
    // The conversion origins follow the file.
    doc.paperOrigin = d.paperOriginPoint;
    doc.realOrigin = d.fieldOriginPoint;
    doc.lineTypes = std::move(d.lineTypes);
    doc.layers = std::move(d.layers);
    // The selection points into the shapes being replaced.
    doc.querySelection.clear();
    doc.shapes = std::move(d.shapes);
    return true;
}

} // namespace Brindle
