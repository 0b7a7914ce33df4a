/*
 * Keeps shared strings as bytes packed into blocks, with one reference per item and a hash table
 * of item numbers that finds an equal item again. Add looks an item up first and keeps and indexes
 * only a new one, while Decode fills the same stores from a template's table. An item's number is
 * its place among the references, so it is taken just before Keep appends. Encode writes the items
 * back in that order, and Shown turns one into display text and caches it.
 */
#include "xlswriter/detail/SharedStrings.h"

#include "xlswriter/detail/TextEscape.h"
#include "xlswriter/detail/Xml.h"

#include <algorithm>

namespace QvXls::detail {

namespace {

// The texts of every <t> below the node, in order: the text a rich string shows.
std::string RunTexts(const pugi::xml_node& si)
{
    // Only a direct <t> and the <t> of a direct <r> count, so the text of phonetic runs stays out.
    std::string text;
    for (pugi::xml_node child : si.children()) {
        if (LocalName(child) == "t")
            text += child.text().get();
        else if (LocalName(child) == "r")
            text += Child(child, "t").text().get();
    }
    return text;
}

// The size of a block of texts; a text longer than that has a block of its own.
constexpr size_t BlockSize = size_t(1) << 14;

} // namespace

SharedStrings::Item SharedStrings::At(int32_t index) const
{
    // at() throws for an index out of range, a negative one included, as the cast makes it huge.
    const Ref& ref = refs_.at(size_t(index));
    return Item{ref.rich != 0, std::string_view(blocks_[ref.block].get() + ref.offset, ref.size)};
}

void SharedStrings::Keep(const Item& item)
{
    const size_t size = item.stored.size();
    // With 16,380 of 16,384 bytes used, a text of 10 starts a new block and the tail stays unused.
    // A text of 20,000 gets a block of exactly its size.
    if (blocks_.empty() || blockUsed_ + size > blockSize_) {
        blockSize_ = std::max(size, BlockSize);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
        blockUsed_ = 0;
    }
    std::copy(item.stored.begin(), item.stored.end(), blocks_.back().get() + blockUsed_);
    refs_.push_back(Ref{uint32_t(blocks_.size() - 1), uint32_t(blockUsed_), uint32_t(size), item.rich ? 1u : 0u});
    blockUsed_ += size;
}

size_t SharedStrings::HashOf(const Item& item)
{
    // The flag alters the hash so that a plain text spelling out a rich element starts its search
    // elsewhere; Find still compares the flag itself.
    return std::hash<std::string_view>()(item.stored) ^ (item.rich ? 0x9E3779B97F4A7C15ull : 0);
}

int32_t SharedStrings::Find(const Item& item, size_t hash) const
{
    if (index_.empty())
        return -1;
    // The table's size is a power of two, so the mask wraps the probe. The search ends because
    // half the slots or more are free.
    const size_t mask = index_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int32_t found = index_[slot];
        if (found < 0)
            return -1;
        const Item other = At(found);
        if (other.rich == item.rich && other.stored == item.stored)
            return found;
    }
}

void SharedStrings::Index(int32_t item, size_t hash)
{
    // With 64 slots the 33rd item makes 66 > 64 and doubles the table to 128. The nested calls
    // cannot grow it again, as the old items fill a quarter at most.
    if ((indexed_ + 1) * 2 > index_.size()) {
        std::vector<int32_t> old = std::move(index_);
        index_.assign(std::max<size_t>(old.size() * 2, 64), -1);
        indexed_ = 0;
        for (int32_t each : old)
            if (each >= 0)
                Index(each, HashOf(At(each)));
    }
    const size_t mask = index_.size() - 1;
    size_t slot = hash & mask;
    while (index_[slot] >= 0)
        slot = (slot + 1) & mask;
    index_[slot] = item;
    ++indexed_;
}

int32_t SharedStrings::Add(const Item& item)
{
    const size_t hash = HashOf(item);
    if (const int32_t found = Find(item, hash); found >= 0)
        return found;
    const auto added = int32_t(refs_.size());
    Keep(item);
    Index(added, hash);
    return added;
}

int32_t SharedStrings::AddText(const QString& text)
{
    const std::string stored = EscapeCellText(text);
    return Add(Item{false, stored});
}

bool SharedStrings::Decode(const pugi::xml_document& doc, QString* why)
{
    refs_.clear();
    blocks_.clear();
    blockUsed_ = 0;
    blockSize_ = 0;
    index_.clear();
    indexed_ = 0;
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
        std::string rich;
        pugi::xml_node t = Child(si, "t");
        // An element without a <t> of its own, even an empty one, is kept as rich too.
        if (t && !Child(si, "r")) {
            item.stored = t.text().get();
        } else {
            rich = NodeText(si);
            item = Item{true, rich};
        }
        // Kept in place, duplicates too: the cells' indexes point at them.
        const size_t hash = HashOf(item);
        const auto added = int32_t(refs_.size());
        // For a template's A, B, A the numbers are 0, 1 and 2, but only 0 and 1 are indexed, so a
        // later Add of A gives 0.
        const bool known = Find(item, hash) >= 0;
        Keep(item);
        if (!known)
            Index(added, hash);
        if (refs_.size() > 4000000) {
            *why = QStringLiteral("共有文字列が多すぎます。");
            return false;
        }
    }
    return true;
}

void SharedStrings::Encode(const PackageWriter::Pieces& piece) const
{
    PieceBuffer out(piece);
    out.Text() += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                 "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" uniqueCount=\"" +
                 std::to_string(refs_.size()) + "\">";
    for (int32_t i = 0; i < Count(); ++i) {
        const Item item = At(i);
        if (item.rich) {
            out.Text() += item.stored;
        } else {
            out.Text() += "<si><t xml:space=\"preserve\">";
            AppendXmlEscaped(out.Text(), item.stored);
            out.Text() += "</t></si>";
        }
        out.Next();
    }
    out.Text() += "</sst>";
    out.End();
}

QString SharedStrings::Shown(int32_t index) const
{
    const Item item = At(index);
    if (shown_.size() < refs_.size()) {
        shown_.resize(refs_.size());
        shownMade_.resize(refs_.size());
    }
    // The separate flag tells a text made and found empty from one not made yet.
    if (shownMade_[size_t(index)])
        return shown_[size_t(index)];
    QString text;
    if (!item.rich) {
        text = UnescapeCellText(std::string(item.stored));
    } else {
        pugi::xml_document doc;
        // The whitespace option keeps a <t> that holds only a space, which the default parse would
        // drop.
        doc.load_buffer(item.stored.data(), item.stored.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        text = UnescapeCellText(RunTexts(doc.document_element()));
    }
    shown_[size_t(index)] = text;
    shownMade_[size_t(index)] = true;
    return text;
}

} // namespace QvXls::detail
