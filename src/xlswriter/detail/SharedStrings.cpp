#include "xlswriter/detail/SharedStrings.h"

#include "xlswriter/detail/TextEscape.h"
#include "xlswriter/detail/Xml.h"

namespace QvXls::detail {

namespace {

std::string IndexKey(const SharedStrings::Item& item)
{
    return (item.rich ? 'R' : 'P') + item.stored;
}

// The texts of every <t> below the node, in order: the text a rich string shows.
std::string RunTexts(const pugi::xml_node& si)
{
    std::string text;
    for (pugi::xml_node child : si.children()) {
        if (LocalName(child) == "t")
            text += child.text().get();
        else if (LocalName(child) == "r")
            text += Child(child, "t").text().get();
    }
    return text;
}

} // namespace

void AppendXmlEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': out += "&#13;"; break;
        default: out += c;
        }
    }
}

int32_t SharedStrings::Add(const Item& item)
{
    std::string key = IndexKey(item);
    if (const auto found = index_.find(key); found != index_.end())
        return found->second;
    const auto id = int32_t(items_.size());
    items_.push_back(item);
    index_.emplace(std::move(key), id);
    return id;
}

int32_t SharedStrings::AddText(const QString& text)
{
    return Add(Item{false, EscapeCellText(text)});
}

bool SharedStrings::Decode(const pugi::xml_document& doc, QString* why)
{
    items_.clear();
    index_.clear();
    const pugi::xml_node root = doc.document_element();
    if (LocalName(root) != "sst") {
        *why = QStringLiteral("共有文字列の部分が不正です。");
        return false;
    }
    for (pugi::xml_node si : root.children()) {
        if (LocalName(si) != "si")
            continue;
        Item item;
        pugi::xml_node t = Child(si, "t");
        if (t && !Child(si, "r")) {
            item.stored = t.text().get();
        } else {
            item.rich = true;
            item.stored = NodeText(si);
        }
        // Kept in place, duplicates too: the cells' indexes point at them.
        index_.emplace(IndexKey(item), int32_t(items_.size()));
        items_.push_back(std::move(item));
        if (items_.size() > 4000000) {
            *why = QStringLiteral("共有文字列が多すぎます。");
            return false;
        }
    }
    return true;
}

std::string SharedStrings::Encode() const
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                      "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" uniqueCount=\"" +
                      std::to_string(items_.size()) + "\">";
    for (const Item& item : items_) {
        if (item.rich) {
            out += item.stored;
            continue;
        }
        out += "<si><t xml:space=\"preserve\">";
        AppendXmlEscaped(out, item.stored);
        out += "</t></si>";
    }
    out += "</sst>";
    return out;
}

QString SharedStrings::Shown(int32_t index) const
{
    const Item& item = At(index);
    if (!item.rich)
        return UnescapeCellText(item.stored);
    pugi::xml_document doc;
    doc.load_buffer(item.stored.data(), item.stored.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    return UnescapeCellText(RunTexts(doc.document_element()));
}

} // namespace QvXls::detail
