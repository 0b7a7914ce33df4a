#pragma once

#include <QHash>
#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QvXls::detail {

// A template page prepared for one output workbook and serialised once: the
// bytes of its part and where each of its cells stands in them. A copy of the
// page keeps only the cells written into it; its part is those cells spliced
// into these bytes, written as its document would write them, so that a page
// costs what is written into it.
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
        pugi::xml_node node;
    };
    // How the page's first sheet view carries the tab selection.
    enum class TabState { NoViews, NotSelected, Selected, NoView };

    // More cells than a page's edits can name are copied as documents.
    static constexpr size_t MaxCells = (size_t(1) << 22) - 1;

    std::shared_ptr<const pugi::xml_document> doc;
    std::string text;
    std::vector<Cell> cells;
    TabState tab = TabState::NoViews;
    // Where the first sheet view's name ends in the bytes, so that a page can
    // be selected there without its document; 0 unless the view is not selected.
    size_t viewAt = 0;

    // The image of a prepared document; nothing for a part whose cells cannot
    // be told apart in its bytes (then copies are made of the document).
    static std::shared_ptr<const PageImage> Make(std::shared_ptr<const pugi::xml_document> doc);
    // The cell's index, or -1 when the page has no such cell.
    int32_t IndexOf(int32_t row, int32_t col) const;

    // The cells, by index, whose shown text a search pattern finds; made once
    // per pattern by the first page that asks.
    mutable QHash<QString, std::vector<uint32_t>> showing;
    // The most edits a page of the image took, so that the next one makes room at once.
    mutable size_t editsMade = 0;

private:
    std::vector<uint64_t> keys_;
};

} // namespace QvXls::detail
