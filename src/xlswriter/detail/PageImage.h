#pragma once

#include <QHash>
#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QvXls::detail {

struct PageChanges;

// A template page prepared for one output workbook and serialised once: the
// bytes of its part and where each of its cells stands in them. A copy of the
// page keeps only the cells written into it; its part is those cells spliced
// into these bytes, written as its document would write them, so that a page
// costs what is written into it. The image holds no document: one is read
// back from its bytes when a page needs it.
struct PageImage {
    struct Cell {
        int32_t row = 0;
        int32_t col = 0;
        // The element's bytes: its start tag up to tagEnd, its whole up to end.
        uint32_t begin = 0;
        uint32_t tagEnd = 0;
        uint32_t end = 0;
        bool selfClosing = false;
        bool hasXf = false;
        int32_t xf = 0;
        // In `spliced` from `splice` on: the element's name with its attributes
        // but the format and the type, then its type attribute, as a spliced
        // cell writes them.
        uint32_t splice = 0;
        uint32_t namedSize = 0;
        uint32_t typeSize = 0;
    };
    // How the page's first sheet view carries the tab selection.
    enum class TabState { NoViews, NotSelected, Selected, NoView };

    // More cells than a page's edits can name are copied as documents.
    static constexpr size_t MaxCells = (size_t(1) << 22) - 1;

    std::string text;
    std::vector<Cell> cells;
    std::string spliced;
    TabState tab = TabState::NoViews;
    // Where the first sheet view's name ends in the bytes, so that a page can
    // be selected there without its document; 0 unless the view is not selected.
    size_t viewAt = 0;

    // The image of a prepared document; nothing for a part whose cells cannot
    // be told apart in its bytes (then copies are made of the document).
    static std::shared_ptr<const PageImage> Make(std::shared_ptr<const pugi::xml_document> doc);
    // The image of the page `changes` prepare from a template's document,
    // written straight from that document: the same bytes as Make of the
    // prepared copy, without the copy. Nothing where the document holds what
    // this does not write (markup other than elements and texts, texts a copy
    // would not read back alike, cells Make refuses); then the copy is made.
    static std::shared_ptr<const PageImage> FromTemplate(const pugi::xml_document& source, const PageChanges& changes);
    // The cell's index, or -1 when the page has no such cell.
    int32_t IndexOf(int32_t row, int32_t col) const;

    // The document the bytes stand for, with its cells in the image's order.
    struct Document {
        std::shared_ptr<const pugi::xml_document> doc;
        std::vector<pugi::xml_node> cells;
    };
    // Read back from the bytes on first use and kept.
    const Document& Read() const;
    // Makes `doc` the document the bytes stand for.
    void ReadInto(pugi::xml_document& doc) const;
    // Hands `visit` each cell that holds anything, by index, as the document
    // holds it; each read back from its own bytes unless a document is kept.
    void ForEachFilledCell(const std::function<void(size_t, const pugi::xml_node&)>& visit) const;

    // The cells, by index, whose shown text a search pattern finds; made once
    // per pattern by the first page that asks.
    mutable QHash<QString, std::vector<uint32_t>> showing;
    // The most edits a page of the image took, so that the next one makes room at once.
    mutable size_t editsMade = 0;

private:
    std::shared_ptr<const Document> ReadBack() const;

    std::vector<uint64_t> keys_;
    // The prepared document, kept where its bytes would not read back as it is.
    std::shared_ptr<const pugi::xml_document> doc_;
    mutable std::shared_ptr<const Document> read_;
};

} // namespace QvXls::detail
