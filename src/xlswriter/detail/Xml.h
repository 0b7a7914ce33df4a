#pragma once

#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace QvXls::detail {

// Deeper nesting than any part of a workbook needs is refused before parsing.
inline constexpr int MaxXmlDepth = 64;

// How many parts this thread has parsed, and their bytes: the work reading a
// template causes, which the tests hold to its bounds.
struct ParseWork {
    int64_t parts = 0;
    int64_t bytes = 0;
};
ParseWork ParsedSoFar();

// A count of the start tags of one local name, and the most it may reach.
struct TagCount {
    std::string_view name;
    int64_t limit = 0;
    int64_t count = 0;
};
// Parses a part read from outside: the nesting depth is measured on the raw
// bytes first, and on the same walk the start tags are counted into `tags`
// (a part past a count is refused with `tooMany` as the reason); nothing is
// kept of a part that fails. False, with the reason.
bool ParsePart(const std::string& data, pugi::xml_document& doc, const QString& partName, QString* why,
               std::span<TagCount> tags = {}, const QString& tooMany = {});
// The parse of ParsePart, for bytes whose depth and tags were measured already.
bool ParseMeasuredPart(const std::string& data, pugi::xml_document& doc, const QString& partName, QString* why);
// Where markup that is no element ends ("<?...?>", "<!--...-->", "<![CDATA[...]]>",
// "<!...>") begun at `open`: just after it; npos when it does not end.
size_t MarkupEnd(std::string_view data, size_t open);
// The ">" closing the start tag begun at `open`, outside quoted values; npos when there is none.
size_t StartTagEnd(std::string_view data, size_t open);
// Walks the tags of the bytes, passing by markup that is no element: calls
// `tag(open, close, end)` for each start or end tag (the offsets of its "<"
// and ">"; `end` for an end tag) until it returns false or the tags end.
template <typename Tag>
void ForEachTag(std::string_view data, Tag&& tag)
{
    const size_t n = data.size();
    size_t i = 0;
    while (i < n) {
        const size_t open = data.find('<', i);
        if (open == std::string_view::npos || open + 1 >= n)
            return;
        const char next = data[open + 1];
        if (next == '?' || next == '!') {
            const size_t end = MarkupEnd(data, open);
            i = end == std::string_view::npos ? n : end;
            continue;
        }
        const bool end = next == '/';
        const size_t close = end ? data.find('>', open) : StartTagEnd(data, open);
        if (close == std::string_view::npos || !tag(open, close, end))
            return;
        i = close + 1;
    }
}
// One walk over the tags of the bytes: the deepest nesting of start tags,
// and the start tags counted into `tags` by their local names; it stops as
// soon as the depth passes `depthLimit` or a count its limit.
struct PartMeasure {
    int depth = 0;
    bool counted = true;
};
PartMeasure MeasurePart(std::string_view data, int depthLimit, std::span<TagCount> tags);
// The deepest nesting of start tags in the bytes, stopping early past `limit`.
int MeasureDepth(std::string_view data, int limit);
// Counts the start tags of the bytes into `tags` by their local names, without
// parsing them; false, as soon as a count passes its limit.
bool CountStartTags(std::string_view data, std::span<TagCount> tags);
// Text escaped for XML content, and for an attribute value with `attribute`.
void AppendXmlEscaped(std::string& out, std::string_view text, bool attribute = false);
std::string XmlEscaped(std::string_view text, bool attribute = false);
// The element's serialised form, without declaration or indentation.
std::string NodeText(const pugi::xml_node& node);
std::string DocumentText(const pugi::xml_document& doc);
// False where a node's serialised bytes would not read back as the node:
// two texts side by side, an empty text, character data holding its own end,
// a declaration of its own.
bool ReadsBackAlike(const pugi::xml_node& root);
// Reads serialised bytes back as the document they came from; false where they are not well formed.
bool ReadBack(std::string_view text, pugi::xml_document& doc);
// The local name of an element (the part after a prefix).
std::string_view LocalName(const pugi::xml_node& node);
// The first child element with that local name.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view local);
// The first attributes named "r", "s" and "t" of a row or a cell (each null
// when absent), found on one walk over its attributes.
struct CellAttributes {
    pugi::xml_attribute r;
    pugi::xml_attribute s;
    pugi::xml_attribute t;
};
CellAttributes CellAttributesOf(const pugi::xml_node& node);

} // namespace QvXls::detail
