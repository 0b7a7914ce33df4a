/*
 * Adds a picture to a worksheet's drawing by editing the XML of the parts the worksheet keeps.
 * AddSheetPicture works on a copy of the part list: it settles the drawing's name, parses the
 * drawing and its relationships, extends both and writes them back as text beside the new image
 * part. Three links must agree in the result: the worksheet's relation to the drawing, the
 * anchor's r:embed to a relationship Id, and that relationship's target to the image.
 */
#include "xlswriter/detail/SheetPictures.h"

#include "xlswriter/detail/Package.h"
#include "xlswriter/detail/Workbook.h"
#include "xlswriter/detail/Xml.h"

#include <QString>

#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <string>

namespace QvXls::detail {

namespace {

constexpr const char* DrawingType = "application/vnd.openxmlformats-officedocument.drawing+xml";
constexpr const char* ImageRelType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr const char* DrawingNs = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
constexpr const char* MainDrawingNs = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* RelationshipNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* PackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";

// Every part name the drawings of the workbook's worksheets hold.
std::set<std::string> NamesInUse(const Workbook& book)
{
    // Worksheets are numbered from 1. Those sharing a drawing hold the same names, which the set
    // merges.
    std::set<std::string> names;
    for (int32_t i = 1; i <= book.SheetCount(); ++i)
        for (const Worksheet::KeptPart& part : book.Sheet(i)->drawingParts)
            names.insert(part.name);
    return names;
}

std::string FreshName(const std::set<std::string>& used, const std::string& stem, const std::string& extension)
{
    // Takes the first gap: with image1.png and image3.png in use, the result is image2.png.
    for (int n = 1;; ++n) {
        std::string name = stem + std::to_string(n) + extension;
        if (!used.contains(name))
            return name;
    }
}

bool SharedWithAnotherSheet(const Worksheet& sheet)
{
    const Workbook& book = sheet.Book();
    // Sharing goes by the part's name alone. The caller asks only for a worksheet that has drawing
    // parts.
    for (int32_t i = 1; i <= book.SheetCount(); ++i) {
        const Worksheet* other = book.Sheet(i);
        if (other != &sheet && other->drawingPart == sheet.drawingPart)
            return true;
    }
    return false;
}

Worksheet::KeptPart* PartNamed(std::vector<Worksheet::KeptPart>& parts, const std::string& name)
{
    // The result points into the vector, so it holds only until the vector grows.
    for (Worksheet::KeptPart& part : parts)
        if (part.name == name)
            return &part;
    return nullptr;
}

// The first unused "rIdN" of a relationships part, and the largest shape id of a drawing.
std::string FreshRelId(const pugi::xml_node& relationships)
{
    std::set<std::string> ids;
    for (pugi::xml_node rel : relationships.children())
        ids.insert(rel.attribute("Id").value());
    return FreshName(ids, "rId", "");
}

uint32_t LargestShapeId(const pugi::xml_node& root)
{
    // Walked without recursion: a kept drawing's depth is the template's.
    uint32_t largest = 0;
    pugi::xml_node node = root.first_child();
    // Goes down to the first child where there is one, otherwise climbs until a node has a next
    // sibling. Climbing back to the root ends the walk, and a root without children gives 0.
    while (node && node != root) {
        // The prefix is ignored, since a drawing may bind its namespace to another one. A missing
        // id reads as 0 and changes nothing.
        if (node.type() == pugi::node_element && LocalName(node) == "cNvPr")
            largest = std::max(largest, node.attribute("id").as_uint());
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling())
            node = node.parent();
        if (node != root)
            node = node.next_sibling();
    }
    return largest;
}

// The anchor at the cell: the picture keeps its own size wherever the cell moves.
void AppendAnchor(pugi::xml_node root, int32_t row, int32_t col, int64_t cx, int64_t cy, const std::string& relId)
{
    // With ids 2 and 7 in the drawing, the picture gets 8 and the name "図 8".
    const uint32_t id = LargestShapeId(root) + 1;
    const std::string name = "図 " + std::to_string(id);
    // The anchor counts rows and columns from 0, the arguments from 1: row 5, column 3 is written
    // as 4 and 2. The namespaces are declared on the anchor itself, so that it parses alone and
    // does not depend on the prefixes of the drawing it joins. The size goes in twice, for the
    // anchor and for the shape.
    std::string anchor = std::string("<xdr:oneCellAnchor xmlns:xdr=\"") + DrawingNs + "\" xmlns:a=\"" + MainDrawingNs +
                         "\" xmlns:r=\"" + RelationshipNs + "\"><xdr:from><xdr:col>" + std::to_string(col - 1) +
                         "</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>" + std::to_string(row - 1) +
                         "</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx=\"" + std::to_string(cx) +
                         "\" cy=\"" + std::to_string(cy) + "\"/><xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"" +
                         std::to_string(id) + "\" name=\"" + name +
                         "\"/><xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr>"
                         "<xdr:blipFill><a:blip r:embed=\"" + relId +
                         "\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr><a:xfrm><a:off x=\"0\" "
                         "y=\"0\"/><a:ext cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) +
                         "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>"
                         "<xdr:clientData/></xdr:oneCellAnchor>";
    pugi::xml_document fragment;
    fragment.load_buffer(anchor.data(), anchor.size());
    // The copy is deep, so the fragment can go when the method returns.
    root.append_copy(fragment.document_element());
}

bool Parse(const std::string& text, const std::string& name, pugi::xml_document& doc)
{
    QString why;
    // A text without a root element counts as failed too. The reason is dropped here, as the
    // caller reports its own.
    return ParsePart(text, doc, QString::fromStdString(name), &why) && doc.document_element();
}

} // namespace

bool AddSheetPicture(Worksheet& sheet, int32_t row, int32_t col, const QByteArray& png, int64_t cx, int64_t cy,
                     QString* why)
{
    std::set<std::string> used = NamesInUse(sheet.Book());
    std::vector<Worksheet::KeptPart> parts = sheet.drawingParts;
    std::string drawingName = sheet.drawingPart;
    std::string relId = sheet.drawingRelId;
    if (parts.empty()) {
        drawingName = FreshName(used, "xl/drawings/drawing", ".xml");
        parts.push_back({drawingName, DrawingType,
                         std::string("<xdr:wsDr xmlns:xdr=\"") + DrawingNs + "\" xmlns:a=\"" + MainDrawingNs + "\"/>"});
        relId = "rId1";
    } else if (SharedWithAnotherSheet(sheet)) {
        // The other worksheets keep the drawing as it was: this one gets a copy of its own,
        // in the same folder so that its relationships still reach their parts.
        const std::string copyName = FreshName(used, FolderOf(drawingName) + "drawing", ".xml");
        // The relationships part is found by a name derived from the drawing's, so both are
        // renamed together. The other parts, such as images, keep their names, and the
        // relationships still lead to them.
        for (Worksheet::KeptPart& part : parts)
            if (part.name == drawingName)
                part.name = copyName;
            else if (part.name == RelsNameOf(drawingName))
                part.name = RelsNameOf(copyName);
        drawingName = copyName;
    }
    used.insert(drawingName);
    const std::string mediaName = FreshName(used, "xl/media/image", ".png");

    Worksheet::KeptPart* drawingPart = PartNamed(parts, drawingName);
    pugi::xml_document drawing;
    if (!drawingPart || !Parse(drawingPart->data, drawingName, drawing)) {
        *why = QStringLiteral("ワークシートの図形を読み込めません。");
        return false;
    }
    Worksheet::KeptPart* relsPart = PartNamed(parts, RelsNameOf(drawingName));
    pugi::xml_document rels;
    // A drawing need not have relationships: a missing part gets a new root below, and only one
    // that is there but unreadable is a failure.
    if (relsPart && !Parse(relsPart->data, relsPart->name, rels)) {
        *why = QStringLiteral("ワークシートの図形の関連付けを読み込めません。");
        return false;
    }
    if (!relsPart)
        rels.append_child("Relationships").append_attribute("xmlns") = PackageRelNs;
    pugi::xml_node relationships = rels.document_element();
    // The Id is chosen before the new element is added and is then shared by the relationship and
    // the anchor's r:embed.
    const std::string imageRelId = FreshRelId(relationships);
    pugi::xml_node rel = relationships.append_child("Relationship");
    rel.append_attribute("Id") = imageRelId.c_str();
    rel.append_attribute("Type") = ImageRelType;
    // Relative from the usual drawings folder, as spreadsheet programs write it; absolute from any other.
    const std::string target = FolderOf(drawingName) == "xl/drawings/" ? "../media/" + mediaName.substr(9) : "/" + mediaName;
    // The nine characters cut off are "xl/media/", so "xl/media/image3.png" becomes
    // "../media/image3.png". From another folder it is "/xl/media/image3.png", which is resolved
    // from the package's root.
    rel.append_attribute("Target") = target.c_str();
    AppendAnchor(drawing.document_element(), row, col, cx, cy, imageRelId);

    // Both part pointers lead into `parts`, so they are written through before the push_back
    // calls, which may move its elements.
    drawingPart->data = DocumentText(drawing);
    if (relsPart)
        relsPart->data = DocumentText(rels);
    else
        parts.push_back({RelsNameOf(drawingName), {}, DocumentText(rels)});
    parts.push_back({mediaName, "image/png", png.toStdString()});

    // Nothing above touched the worksheet: it changes whole from here on.
    sheet.drawingParts = std::move(parts);
    sheet.drawingPart = drawingName;
    // This is the worksheet's own relation to its drawing, not the image's: a kept drawing retains
    // its id even when the part was renamed, a new one uses "rId1".
    sheet.PointDrawingAt(relId);
    return true;
}

} // namespace QvXls::detail
