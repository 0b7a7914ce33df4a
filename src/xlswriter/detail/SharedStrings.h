#pragma once

#include "xlswriter/detail/PackageWriter.h"

#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace QvXls::detail {

// The shared string table of a workbook. A plain string is kept in its stored
// form (with "_xHHHH_" escapes), a rich one as its whole serialised element.
class SharedStrings {
public:
    struct Item {
        bool rich = false;
        std::string stored;
    };

    int32_t Count() const { return int32_t(items_.size()); }
    const Item& At(int32_t index) const { return items_.at(size_t(index)); }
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

    // In blocks, so that the table never holds room for twice its items.
    std::deque<Item> items_;
    // The items by their form: an open-addressed table of item numbers (-1
    // for a free slot), each form once, at most half full.
    std::vector<int32_t> index_;
    size_t indexed_ = 0;
    // The shown texts, made on first request.
    mutable std::vector<QString> shown_;
    mutable std::vector<bool> shownMade_;
};

} // namespace QvXls::detail
