#pragma once

#include "xlswriter/detail/PackageWriter.h"

#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QvXls::detail {

// The shared string table of a workbook. A plain string is kept in its stored
// form (with "_xHHHH_" escapes), a rich one as its whole serialised element.
class SharedStrings {
public:
    // An item as the table holds it; its text lasts as long as the table.
    struct Item {
        bool rich = false;
        std::string_view stored;
    };

    int32_t Count() const { return int32_t(refs_.size()); }
    Item At(int32_t index) const;
    // The index of the item, stored once.
    int32_t Add(const Item& item);
    int32_t AddText(const QString& text);
    // Reads a template's table, keeping its indexes; false, with the reason.
    bool Decode(const pugi::xml_document& doc, QString* why);
    // The part's bytes, handed to `piece` a few kilobytes at a time.
    void Encode(const PackageWriter::Pieces& piece) const;
    // The text as shown.
    QString Shown(int32_t index) const;

private:
    static size_t HashOf(const Item& item);
    // The first item of that form; -1 when there is none.
    int32_t Find(const Item& item, size_t hash) const;
    void Index(int32_t item, size_t hash);
    // Appends the item's text to the blocks and its place to the items.
    void Keep(const Item& item);

    // The items' texts one after the other in blocks that never move, so that
    // a report's many short texts cost their bytes and a dozen more each.
    struct Ref {
        uint32_t block;
        uint32_t offset;
        uint32_t size : 31;
        uint32_t rich : 1;
    };
    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t blockUsed_ = 0;
    size_t blockSize_ = 0;
    // In blocks too, so that the table never holds room for twice its items.
    std::deque<Ref> refs_;
    // The items by their form: an open-addressed table of item numbers (-1
    // for a free slot), each form once, at most half full.
    std::vector<int32_t> index_;
    size_t indexed_ = 0;
    // The shown texts, made on first request.
    mutable std::vector<QString> shown_;
    mutable std::vector<bool> shownMade_;
};

} // namespace QvXls::detail
