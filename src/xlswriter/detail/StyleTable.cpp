/*
 * Keeps a workbook's formats as numbered tables in which an entry's position is its id, and
 * converts them from and to the XML of the style part. Cells point at cell formats, and these
 * point at fonts, fills, borders and number formats, so the parts are added first and the CellXf
 * holding their ids last. Outside Decode, entries are appended or replaced in place but not moved,
 * which keeps ids already given out valid. Lookups by text go through an index beside each table,
 * and derived_ and numFmtIndex_ cache results over them, so whatever replaces a table must also
 * clear what was computed from it. The free functions at the end edit one serialised element by
 * parsing it, changing it and writing it out again.
 */
#include "xlswriter/detail/StyleTable.h"

#include "xlswriter/detail/Xml.h"

#include <array>
#include <cstdio>
#include <charconv>

namespace QvXls::detail {

namespace {

// Smaller ids belong to formats the spreadsheet application defines itself. New codes are numbered
// from here, and Import treats smaller ids as having the same meaning in both workbooks unless the
// source defines them.
constexpr int32_t FirstCustomNumFmt = 164;

const std::map<int32_t, std::string>& BuiltInFormats()
{
    static const std::map<int32_t, std::string> formats{
        {0, "General"},     {1, "0"},           {2, "0.00"},          {3, "#,##0"},        {4, "#,##0.00"},
        {9, "0%"},          {10, "0.00%"},      {11, "0.00E+00"},     {12, "# ?/?"},       {13, "# ?\?/?\?"},
        {14, "mm-dd-yy"},   {15, "d-mmm-yy"},   {16, "d-mmm"},        {17, "mmm-yy"},      {18, "h:mm AM/PM"},
        {19, "h:mm:ss AM/PM"}, {20, "h:mm"},    {21, "h:mm:ss"},      {22, "m/d/yy h:mm"}, {37, "#,##0 ;(#,##0)"},
        {38, "#,##0 ;[Red](#,##0)"}, {39, "#,##0.00;(#,##0.00)"}, {40, "#,##0.00;[Red](#,##0.00)"},
        {45, "mm:ss"},      {46, "[h]:mm:ss"},  {47, "mmss.0"},       {48, "##0.0E+0"},    {49, "@"}};
    return formats;
}

std::string ArgbText(uint32_t argb)
{
    // Eight hex digits and the terminator. The zero padding matters: 0x00FF0000 must come out as
    // "00FF0000", not "FF0000".
    char text[9];
    std::snprintf(text, sizeof text, "%08X", argb);
    return text;
}

// A font's size as a stream writes it: six significant digits, whatever the locale.
std::string SizeText(double size)
{
    // Ample for six digits with sign, point and exponent, so the result needs no error check. 10.5
    // gives "10.5" and 11 gives "11", so equal sizes give equal text and the font is found again
    // in its table.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, size, std::chars_format::general, 6);
    return std::string(digits, written.ptr);
}

// The font with its element `child` holding `attribute` = `value` alone,
// added where the font lacks it.
std::string FontWithSetting(const std::string& fontXml, const char* child, const char* attribute,
                            const std::string& value)
{
    pugi::xml_document doc;
    doc.load_string(fontXml.c_str());
    pugi::xml_node font = doc.document_element();
    pugi::xml_node setting = Child(font, child);
    if (!setting)
        setting = font.append_child(child);
    // Every old attribute goes, not just the one being set: a theme or indexed colour left beside
    // a new rgb would give the element two competing colours.
    setting.remove_attributes();
    setting.append_attribute(attribute) = value.c_str();
    return NodeText(font);
}

// Reads an element list of a style table into serialised elements.
bool ReadList(const pugi::xml_node& parent, std::string_view child, std::vector<std::string>& table,
              std::unordered_map<std::string, int32_t>& index)
{
    // A missing list arrives as a null node, whose loop runs zero times. The table is then empty
    // and the result still true; the caller decides which lists may be empty.
    table.clear();
    index.clear();
    for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element || LocalName(node) != child)
            continue;
        std::string xml = NodeText(node);
        // Duplicates stay in place: the template's indexes point at them.
        index.emplace(xml, int32_t(table.size()));
        table.push_back(std::move(xml));
        if (table.size() > 65000)
            return false;
    }
    return true;
}

} // namespace

std::string CellXf::Key() const
{
    // Two formats share a key only when all their fields agree. Format 14 with font 2, fill 0,
    // border 1 and a quote prefix gives "14,2,0,1,q|". The "q" can't be confused with the
    // alignment, which is empty or starts with "<". A field added to CellXf must be added here
    // too, or AddXf will merge formats that differ in it.
    return std::to_string(numFmtId) + ',' + std::to_string(fontId) + ',' + std::to_string(fillId) + ',' +
           std::to_string(borderId) + ',' + (quotePrefix ? "q" : "") + alignment + '|' + protection;
}

StyleTable::StyleTable()
{
    // The order fixes the ids: the font, the first fill and the border become 0, which is what the
    // all-zero CellXf added last refers to, and the gray fill becomes 1.
    AddFont(FontXml(QStringLiteral("ＭＳ Ｐゴシック"), 11));
    AddFill("<fill><patternFill patternType=\"none\"/></fill>");
    AddFill("<fill><patternFill patternType=\"gray125\"/></fill>");
    AddBorder("<border><left/><right/><top/><bottom/><diagonal/></border>");
    AddXf(CellXf{});
}

int32_t StyleTable::Add(std::vector<std::string>& table, std::unordered_map<std::string, int32_t>& index,
                        const std::string& xml)
{
    const auto found = index.find(xml);
    if (found != index.end())
        return found->second;
    // The id is taken before the push, while the size is still the position the new entry will
    // get.
    const auto id = int32_t(table.size());
    table.push_back(xml);
    index.emplace(xml, id);
    return id;
}

int32_t StyleTable::AddXf(const CellXf& xf)
{
    std::string key = xf.Key();
    const auto found = xfIndex_.find(key);
    if (found != xfIndex_.end())
        return found->second;
    const auto id = int32_t(xfs_.size());
    xfs_.push_back(xf);
    xfIndex_.emplace(std::move(key), id);
    return id;
}

void StyleTable::SetStandardFont(const std::string& xml)
{
    // The old text must leave the index, or AddFont would still answer 0 for it and hand out the
    // new font instead. The entry itself is overwritten in place, so every format with fontId 0
    // takes on the new font.
    fontIndex_.erase(fonts_.front());
    fonts_.front() = xml;
    fontIndex_[xml] = 0;
    // Cached results may hold fonts built from the old standard font. The formats themselves stay
    // in xfs_, since cells may already use them; only later calls to Derive compute afresh.
    derived_.clear();
}

bool StyleTable::Decode(const pugi::xml_document& doc, QString* why)
{
    // The tables are replaced as the reading goes on, so after a false result they may be a mix of
    // new and old and must not be used.
    const pugi::xml_node root = doc.document_element();
    if (LocalName(root) != "styleSheet") {
        *why = QStringLiteral("書式の部分が不正です。");
        return false;
    }
    numFmts_.clear();
    // This cache maps codes to ids of the table just emptied; a surviving entry could return an id
    // the new part gives to another code.
    numFmtIndex_.clear();
    for (pugi::xml_node node : Child(root, "numFmts").children()) {
        if (LocalName(node) != "numFmt")
            continue;
        const int32_t id = node.attribute("numFmtId").as_int(-1);
        // A missing id reads as -1 and is refused here as well. The upper bound also keeps the
        // largest id plus one, which FindOrAddNumFmt computes, far from overflow.
        if (id < 0 || id > 10000) {
            *why = QStringLiteral("書式の番号が不正です。");
            return false;
        }
        numFmts_[id] = node.attribute("formatCode").as_string();
    }
    // These lists must be read before the cell formats, whose indexes are checked against their
    // sizes below.
    if (!ReadList(Child(root, "fonts"), "font", fonts_, fontIndex_) ||
        !ReadList(Child(root, "fills"), "fill", fills_, fillIndex_) ||
        !ReadList(Child(root, "borders"), "border", borders_, borderIndex_) ||
        !ReadList(Child(root, "dxfs"), "dxf", dxfs_, dxfIndex_)) {
        *why = QStringLiteral("書式が多すぎます。");
        return false;
    }
    if (fonts_.empty() || fills_.empty() || borders_.empty()) {
        *why = QStringLiteral("書式の部分にフォント、塗りつぶし、罫線の表がありません。");
        return false;
    }
    xfs_.clear();
    xfIndex_.clear();
    // Its keys and values are positions in the old xfs_.
    derived_.clear();
    for (pugi::xml_node node : Child(root, "cellXfs").children()) {
        if (LocalName(node) != "xf")
            continue;
        CellXf xf;
        xf.numFmtId = node.attribute("numFmtId").as_int(0);
        xf.fontId = node.attribute("fontId").as_int(0);
        xf.fillId = node.attribute("fillId").as_int(0);
        xf.borderId = node.attribute("borderId").as_int(0);
        xf.quotePrefix = node.attribute("quotePrefix").as_bool();
        if (pugi::xml_node alignment = Child(node, "alignment"))
            xf.alignment = NodeText(alignment);
        if (pugi::xml_node protection = Child(node, "protection"))
            xf.protection = NodeText(protection);
        // The number format has only a lower bound because it is an id, not a position: an unknown
        // one is legal and reads as "General". The other three are positions, so with 4 fonts the
        // ids 0 to 3 pass.
        if (xf.numFmtId < 0 || xf.fontId < 0 || xf.fontId >= int32_t(fonts_.size()) || xf.fillId < 0 ||
            xf.fillId >= int32_t(fills_.size()) || xf.borderId < 0 || xf.borderId >= int32_t(borders_.size())) {
            *why = QStringLiteral("セルの書式が存在しない表を指しています。");
            return false;
        }
        // Kept in place, duplicates too: the cells' indexes point at them.
        xfIndex_.emplace(xf.Key(), int32_t(xfs_.size()));
        xfs_.push_back(std::move(xf));
        if (xfs_.size() > 65000) {
            *why = QStringLiteral("書式が多すぎます。");
            return false;
        }
    }
    // Format 0 must exist, as it is what a cell without a style index uses.
    if (xfs_.empty()) {
        *why = QStringLiteral("セルの書式がありません。");
        return false;
    }
    return true;
}

std::string StyleTable::Encode() const
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                      "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    // The format fixes the order of the sections: number formats, fonts, fills, borders, style
    // formats, cell formats, styles, differential formats. A section moved elsewhere makes the
    // part invalid.
    if (!numFmts_.empty()) {
        out += "<numFmts count=\"" + std::to_string(numFmts_.size()) + "\">";
        for (const auto& [id, code] : numFmts_)
            out += "<numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"" + XmlEscaped(code, true) + "\"/>";
        out += "</numFmts>";
    }
    auto list = [&out](const char* name, const std::vector<std::string>& table) {
        out += std::string("<") + name + " count=\"" + std::to_string(table.size()) + "\">";
        for (const std::string& xml : table)
            out += xml;
        out += std::string("</") + name + ">";
    };
    list("fonts", fonts_);
    list("fills", fills_);
    list("borders", borders_);
    // A single base style is written, and each cell format below names it with xfId 0. Named
    // styles are not read by Decode, so a template's own are not carried through.
    out += "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
    out += "<cellXfs count=\"" + std::to_string(xfs_.size()) + "\">";
    for (const CellXf& xf : xfs_) {
        out += "<xf numFmtId=\"" + std::to_string(xf.numFmtId) + "\" fontId=\"" + std::to_string(xf.fontId) +
               "\" fillId=\"" + std::to_string(xf.fillId) + "\" borderId=\"" + std::to_string(xf.borderId) +
               "\" xfId=\"0\"";
        // The apply flags mark where a format departs from the base style, whose ids are all 0.
        if (xf.numFmtId != 0)
            out += " applyNumberFormat=\"1\"";
        if (xf.fontId != 0)
            out += " applyFont=\"1\"";
        if (xf.fillId != 0)
            out += " applyFill=\"1\"";
        if (xf.borderId != 0)
            out += " applyBorder=\"1\"";
        if (!xf.alignment.empty())
            out += " applyAlignment=\"1\"";
        if (!xf.protection.empty())
            out += " applyProtection=\"1\"";
        if (xf.quotePrefix)
            out += " quotePrefix=\"1\"";
        if (xf.alignment.empty() && xf.protection.empty())
            out += "/>";
        else
            out += ">" + xf.alignment + xf.protection + "</xf>";
    }
    out += "</cellXfs>";
    out += "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";
    if (!dxfs_.empty())
        list("dxfs", dxfs_);
    out += "</styleSheet>";
    return out;
}

std::string StyleTable::NumFmtCode(int32_t id) const
{
    // The workbook's own definitions come first, since a template may redefine an id that is also
    // built in.
    if (const auto custom = numFmts_.find(id); custom != numFmts_.end())
        return custom->second;
    if (const auto builtIn = BuiltInFormats().find(id); builtIn != BuiltInFormats().end())
        return builtIn->second;
    return "General";
}

int32_t StyleTable::NumFmtId(const std::string& code)
{
    if (const auto known = numFmtIndex_.find(code); known != numFmtIndex_.end())
        return known->second;
    // The search goes through both tables entry by entry, so its result is remembered per code.
    const int32_t id = FindOrAddNumFmt(code);
    numFmtIndex_.emplace(code, id);
    return id;
}

int32_t StyleTable::FindOrAddNumFmt(const std::string& code)
{
    for (const auto& [id, text] : BuiltInFormats())
        if (text == code)
            return id;
    for (const auto& [id, text] : numFmts_)
        if (text == code)
            return id;
    int32_t id = FirstCustomNumFmt;
    // Counts on from the largest id and doesn't fill gaps: with 164 and 170 in use the next is
    // 171. If the only id is 14, the result is still 164.
    if (!numFmts_.empty())
        id = std::max(id, numFmts_.rbegin()->first + 1);
    numFmts_[id] = code;
    return id;
}

int32_t StyleTable::Derive(int32_t base, uint64_t changeKey, const std::function<void(CellXf&)>& change)
{
    // Only the base and the key are compared, not what `change` does, so callers must use
    // different keys for different changes. On a hit `change` is not called at all.
    const auto key = std::make_pair(base, changeKey);
    if (const auto found = derived_.find(key); found != derived_.end())
        return found->second;
    // Works on a copy: the base format is shared by other cells and must stay as it is.
    CellXf xf = Xf(base);
    change(xf);
    const int32_t id = AddXf(xf);
    derived_.emplace(key, id);
    return id;
}

int32_t StyleTable::Import(const StyleTable& from, int32_t index)
{
    const CellXf& source = from.Xf(index);
    // The alignment, protection and quote prefix carry over with the copy because they are stored
    // as values. The ids mean nothing in this table, so each is replaced by adding the entry it
    // stands for.
    CellXf xf = source;
    xf.fontId = AddFont(from.Font(source.fontId));
    xf.fillId = AddFill(from.Fill(source.fillId));
    xf.borderId = AddBorder(from.Border(source.borderId));
    // An id such as 30, absent from the built-in list here, keeps its number; going through its
    // code would turn it into "General". Custom ids are matched by code, so 170 there may become
    // 164 here.
    xf.numFmtId = source.numFmtId < FirstCustomNumFmt && !from.numFmts_.count(source.numFmtId)
                      ? source.numFmtId
                      : NumFmtId(from.NumFmtCode(source.numFmtId));
    return AddXf(xf);
}

std::string FontXml(const QString& name, double size)
{
    return "<font><sz val=\"" + SizeText(size) + "\"/><name val=\"" + XmlEscaped(name.toStdString(), true) +
           "\"/><family val=\"3\"/><charset val=\"128\"/></font>";
}

std::string FontWithColor(const std::string& fontXml, uint32_t argb)
{
    return FontWithSetting(fontXml, "color", "rgb", ArgbText(argb));
}

std::string FontWithSize(const std::string& fontXml, double size)
{
    return FontWithSetting(fontXml, "sz", "val", SizeText(size));
}

QString FontName(const std::string& fontXml)
{
    pugi::xml_document doc;
    doc.load_string(fontXml.c_str());
    // A missing element gives a null node, whose attribute reads as empty text, so no separate
    // check is needed.
    return QString::fromUtf8(Child(doc.document_element(), "name").attribute("val").as_string());
}

double FontSize(const std::string& fontXml)
{
    pugi::xml_document doc;
    doc.load_string(fontXml.c_str());
    return Child(doc.document_element(), "sz").attribute("val").as_double(0);
}

int32_t FontColor(const std::string& fontXml)
{
    pugi::xml_document doc;
    doc.load_string(fontXml.c_str());
    const pugi::xml_attribute rgb = Child(doc.document_element(), "color").attribute("rgb");
    if (!rgb)
        return -1;
    const uint32_t argb = uint32_t(std::strtoul(rgb.as_string(), nullptr, 16));
    // Swaps red and blue and drops alpha: "FF112233" becomes 0x00332211. With the top byte zero,
    // no real colour can equal -1.
    return int32_t(((argb & 0xFF) << 16) | (argb & 0xFF00) | ((argb >> 16) & 0xFF));
}

std::string SolidFill(uint32_t argb)
{
    // In a solid pattern the foreground colour is the one that fills the cell.
    return "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"" + ArgbText(argb) +
           "\"/><bgColor indexed=\"64\"/></patternFill></fill>";
}

std::string BorderWithSide(const std::string& borderXml, const std::string& side, const std::string& style)
{
    pugi::xml_document doc;
    doc.load_string(borderXml.c_str());
    const pugi::xml_node border = doc.document_element();
    // The sides in the order the format requires; start and end are the left and right.
    static const std::array<const char*, 5> order{"left", "right", "top", "bottom", "diagonal"};
    std::map<std::string, std::string> sides;
    for (pugi::xml_node node : border.children()) {
        std::string name(LocalName(node));
        if (name == "start")
            name = "left";
        else if (name == "end")
            name = "right";
        // Renamed before serialising, so that a "start" side is stored and written as "left" and
        // can be replaced under that name.
        node.set_name(name.c_str());
        sides[name] = NodeText(node);
    }
    // `side` must be one of the names in `order`; the output loop looks up no others. The whole
    // side is replaced, its old colour included.
    sides[side] = "<" + side + " style=\"" + style + "\"><color indexed=\"64\"/></" + side + ">";
    std::string out = "<border";
    // Attributes on the border itself, such as the directions of a diagonal line, would be lost
    // without this copy, as the element is rebuilt from text.
    for (pugi::xml_attribute attribute : border.attributes())
        out += std::string(" ") + attribute.name() + "=\"" + XmlEscaped(attribute.value(), true) + "\"";
    out += ">";
    for (const char* name : order) {
        const auto found = sides.find(name);
        // A side without an entry is written as an empty element. Setting "top" to "hair" on a
        // border that has only a left line gives that left line, an empty right, the new top, and
        // empty bottom and diagonal.
        out += found != sides.end() ? found->second : std::string("<") + name + "/>";
    }
    return out + "</border>";
}

std::string AlignmentWithSetting(const std::string& alignmentXml, const char* attribute, const std::string& value)
{
    pugi::xml_document doc;
    pugi::xml_node alignment;
    // An empty text means the format has no alignment yet, so a new element is started. Otherwise
    // the other attributes are kept: setting "wrapText" leaves "horizontal" as it was.
    if (!alignmentXml.empty() && doc.load_string(alignmentXml.c_str()))
        alignment = doc.document_element();
    else
        alignment = doc.append_child("alignment");
    pugi::xml_attribute setting = alignment.attribute(attribute);
    if (!setting)
        setting = alignment.append_attribute(attribute);
    setting = value.c_str();
    return NodeText(alignment);
}

} // namespace QvXls::detail
