#include "xlswriter/detail/SharedStrings.h"

#include "xlswriter/detail/TextEscape.h"
#include "xlswriter/detail/Xml.h"

namespace QvXls::detail {

namespace {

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

int32_t SharedStrings::Add(const Item& item)
{
    auto& index = item.rich ? richIndex_ : plainIndex_;
    const auto [found, added] = index.try_emplace(item.stored, int32_t(items_.size()));
    if (added)
        items_.push_back(item);
    return found->second;
}

int32_t SharedStrings::AddText(const QString& text)
{
    return Add(Item{false, EscapeCellText(text)});
}

bool SharedStrings::Decode(const pugi::xml_document& doc, QString* why)
{
    items_.clear();
    plainIndex_.clear();
    richIndex_.clear();
    shown_.clear();
    shownMade_.clear();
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
        (item.rich ? richIndex_ : plainIndex_).emplace(item.stored, int32_t(items_.size()));
        items_.push_back(std::move(item));
        if (items_.size() > 4000000) {
            *why = QStringLiteral("共有文字列が多すぎます。");
            return false;
        }
    }
    return true;
}

void SharedStrings::Encode(const std::function<void(std::string_view)>& piece) const
{
    constexpr size_t PieceSize = size_t(1) << 14;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                      "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" uniqueCount=\"" +
                      std::to_string(items_.size()) + "\">";
    for (const Item& item : items_) {
        if (item.rich) {
            out += item.stored;
        } else {
            out += "<si><t xml:space=\"preserve\">";
            AppendXmlEscaped(out, item.stored);
            out += "</t></si>";
        }
        if (out.size() >= PieceSize) {
            piece(out);
            out.clear();
        }
    }
    out += "</sst>";
    piece(out);
}

QString SharedStrings::Shown(int32_t index) const
{
    const Item& item = At(index);
    if (shown_.size() < items_.size()) {
        shown_.resize(items_.size());
        shownMade_.resize(items_.size());
    }
    if (shownMade_[size_t(index)])
        return shown_[size_t(index)];
    QString text;
    if (!item.rich) {
        text = UnescapeCellText(item.stored);
    } else {
        pugi::xml_document doc;
        doc.load_buffer(item.stored.data(), item.stored.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        text = UnescapeCellText(RunTexts(doc.document_element()));
    }
    shown_[size_t(index)] = text;
    shownMade_[size_t(index)] = true;
    return text;
}

} // namespace QvXls::detail
