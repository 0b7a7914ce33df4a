#include "xlswriter/detail/Xml.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace QvXls::detail {

size_t MarkupEnd(std::string_view data, size_t open)
{
    const char next = open + 1 < data.size() ? data[open + 1] : '\0';
    const std::string_view end = data.substr(open, 4) == "<!--"        ? "-->"
                                 : data.substr(open, 9) == "<![CDATA[" ? "]]>"
                                 : next == '?'                         ? "?>"
                                                                       : ">";
    const size_t close = data.find(end, open + 2);
    return close == std::string_view::npos ? close : close + end.size();
}

size_t StartTagEnd(std::string_view data, size_t open)
{
    const size_t n = data.size();
    for (size_t j = open + 1; j < n; ++j) {
        const char c = data[j];
        if (c == '>')
            return j;
        if (c == '"' || c == '\'') {
            // A quoted value is passed by to its closing quote; values are
            // short, so a plain walk beats a call to search.
            ++j;
            while (j < n && data[j] != c)
                ++j;
        }
    }
    return std::string_view::npos;
}

namespace {

// What ends a tag's name: a blank, the slash of an empty element, or a nul.
bool EndsName(char c)
{
    switch (c) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case '/':
    case '\0': return true;
    default: return false;
    }
}

} // namespace

PartMeasure MeasurePart(std::string_view data, int depthLimit, std::span<TagCount> tags)
{
    PartMeasure measure;
    int depth = 0;
    ForEachTag(data, [&](size_t open, size_t close, bool end) {
        if (end) {
            --depth;
            return true;
        }
        if (data[close - 1] != '/') {
            ++depth;
            measure.depth = std::max(measure.depth, depth);
        }
        if (!tags.empty()) {
            size_t after = open + 1;
            while (after < close && !EndsName(data[after]))
                ++after;
            std::string_view name = data.substr(open + 1, after - open - 1);
            if (const size_t colon = name.find(':'); colon != std::string_view::npos)
                name.remove_prefix(colon + 1);
            for (TagCount& tag : tags)
                if (name == tag.name && ++tag.count > tag.limit)
                    measure.counted = false;
        }
        return measure.counted && measure.depth <= depthLimit;
    });
    return measure;
}

int MeasureDepth(std::string_view data, int limit)
{
    return MeasurePart(data, limit, {}).depth;
}

bool CountStartTags(std::string_view data, std::span<TagCount> tags)
{
    return MeasurePart(data, std::numeric_limits<int>::max(), tags).counted;
}

void AppendXmlEscaped(std::string& out, std::string_view text, bool attribute)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // A line break inside a value stays one; a lone carriage return would be read as a blank.
        case '\r': out += "&#13;"; break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        case '\n':
        case '\t':
            if (attribute) {
                out += c == '\n' ? "&#10;" : "&#9;";
                break;
            }
            [[fallthrough]];
        default: out += c;
        }
    }
}

std::string XmlEscaped(std::string_view text, bool attribute)
{
    std::string out;
    out.reserve(text.size());
    AppendXmlEscaped(out, text, attribute);
    return out;
}

namespace {

thread_local ParseWork parsed;

} // namespace

ParseWork ParsedSoFar()
{
    return parsed;
}

bool ParsePart(const std::string& data, pugi::xml_document& doc, const QString& partName, QString* why,
               std::span<TagCount> tags, const QString& tooMany)
{
    const PartMeasure measure = MeasurePart(data, MaxXmlDepth, tags);
    if (!measure.counted) {
        *why = tooMany;
        return false;
    }
    if (measure.depth > MaxXmlDepth) {
        *why = QStringLiteral("%1 の入れ子が深すぎます。").arg(partName);
        return false;
    }
    return ParseMeasuredPart(data, doc, partName, why);
}

bool ParseMeasuredPart(const std::string& data, pugi::xml_document& doc, const QString& partName, QString* why)
{
    ++parsed.parts;
    parsed.bytes += int64_t(data.size());
    // A text of blanks alone (<t> </t>) is a value, not indentation.
    const pugi::xml_parse_result result =
        doc.load_buffer(data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                        pugi::encoding_auto);
    if (!result) {
        doc.reset();
        *why = QStringLiteral("%1 を読めません (%2)。").arg(partName, QString::fromUtf8(result.description()));
        return false;
    }
    return true;
}

namespace {

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

} // namespace

std::string NodeText(const pugi::xml_node& node)
{
    StringWriter writer;
    node.print(writer, "", pugi::format_raw);
    return std::move(writer.text);
}

std::string DocumentText(const pugi::xml_document& doc)
{
    StringWriter writer;
    writer.text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.text);
}

std::string_view LocalName(const pugi::xml_node& node)
{
    std::string_view name = node.name();
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view local)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && LocalName(child) == local)
            return child;
    return {};
}

CellAttributes CellAttributesOf(const pugi::xml_node& node)
{
    CellAttributes found;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const char* name = attribute.name();
        if (!name[0] || name[1])
            continue;
        pugi::xml_attribute* slot = name[0] == 'r' ? &found.r : name[0] == 's' ? &found.s : name[0] == 't' ? &found.t : nullptr;
        if (slot && !*slot)
            *slot = attribute;
    }
    return found;
}

namespace {

// Bytes serialised raw read back as the document they came from: blanks,
// comments and instructions kept, values as written (line ends and blanks in
// attributes were made plain when the part was first read); the declaration
// is the one every part is written with.
constexpr unsigned ReadBackFlags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata |
                                   pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;

} // namespace

// Two texts side by side are written as one, an empty one as nothing,
// character data holding its own end as two sections, and a declaration
// before the one every part is written with.
bool ReadsBackAlike(const pugi::xml_node& root)
{
    pugi::xml_node node = root;
    while (node) {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_declaration)
            return false;
        if (type == pugi::node_pcdata || type == pugi::node_cdata) {
            const char* value = node.value();
            if (!*value || (type == pugi::node_cdata && std::strstr(value, "]]>")))
                return false;
            const pugi::xml_node next = node.next_sibling();
            if (type == pugi::node_pcdata && next.type() == pugi::node_pcdata)
                return false;
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != root && !node.next_sibling())
            node = node.parent();
        if (!node || node == root)
            break;
        node = node.next_sibling();
    }
    return true;
}

bool ReadBack(std::string_view text, pugi::xml_document& doc)
{
    return bool(doc.load_buffer(text.data(), text.size(), ReadBackFlags, pugi::encoding_utf8));
}

} // namespace QvXls::detail
