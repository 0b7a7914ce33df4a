#include "xlswriter/detail/PageImage.h"

#include "xlswriter/detail/CellRef.h"
#include "xlswriter/detail/Xml.h"

#include <algorithm>
#include <string_view>

namespace QvXls::detail {

namespace {

uint64_t KeyOf(int32_t row, int32_t col)
{
    return (uint64_t(uint32_t(row)) << 32) | uint32_t(col);
}

std::string_view LocalOf(std::string_view name)
{
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

struct CellSpan {
    uint32_t begin = 0;
    uint32_t tagEnd = 0;
    uint32_t end = 0;
    bool selfClosing = false;
    std::string_view name;
};

// The cell elements of the part's sheetData in the serialised bytes, walked
// tag by tag (texts and attribute values hold no raw "<"), and where the name
// of the first sheetViews' first sheetView ends. False for bytes that do not
// nest as a part should.
bool LocateCells(std::string_view text, std::vector<CellSpan>& spans, size_t& viewAt)
{
    const size_t n = text.size();
    size_t i = 0;
    int depth = 0;
    bool inSheetData = false;
    bool sheetDataSeen = false;
    bool inRow = false;
    bool cellOpen = false;
    bool viewsSeen = false;
    bool inViews = false;
    while (true) {
        const size_t open = text.find('<', i);
        if (open == std::string_view::npos || open + 1 >= n)
            break;
        const char next = text[open + 1];
        if (next == '?' || next == '!') {
            i = MarkupEnd(text, open);
            if (i == std::string_view::npos)
                return false;
            continue;
        }
        if (next == '/') {
            const size_t close = text.find('>', open);
            if (close == std::string_view::npos || depth <= 0)
                return false;
            if (depth == 4 && cellOpen) {
                spans.back().end = uint32_t(close + 1);
                cellOpen = false;
            } else if (depth == 3) {
                inRow = false;
            } else if (depth == 2) {
                inSheetData = false;
                inViews = false;
            }
            --depth;
            i = close + 1;
            continue;
        }
        const size_t j = StartTagEnd(text, open);
        if (j == std::string_view::npos)
            return false;
        const bool selfClosing = text[j - 1] == '/';
        const size_t nameEnd = text.find_first_of(" \t\r\n/>", open + 1);
        const std::string_view name = text.substr(open + 1, nameEnd - open - 1);
        const std::string_view local = LocalOf(name);
        const int elementDepth = depth + 1;
        if (elementDepth == 2 && !sheetDataSeen && local == "sheetData") {
            sheetDataSeen = true;
            inSheetData = !selfClosing;
        } else if (elementDepth == 3 && inSheetData && local == "row") {
            inRow = !selfClosing;
        } else if (elementDepth == 2 && !viewsSeen && local == "sheetViews") {
            viewsSeen = true;
            inViews = !selfClosing;
        } else if (elementDepth == 3 && inViews && local == "sheetView") {
            viewAt = nameEnd;
            inViews = false;
        } else if (elementDepth == 4 && inRow && local == "c") {
            spans.push_back(CellSpan{uint32_t(open), uint32_t(j + 1), uint32_t(j + 1), selfClosing, name});
            cellOpen = !selfClosing;
        }
        if (!selfClosing)
            ++depth;
        i = j + 1;
    }
    return depth == 0 && !cellOpen;
}


// A cell's name and attributes but the format and the type, then its type, as
// a spliced cell writes them.
void AppendSplice(std::string& out, const pugi::xml_node& c, PageImage::Cell& cell)
{
    const size_t start = out.size();
    out += '<';
    out += c.name();
    std::string_view type;
    for (pugi::xml_attribute attribute : c.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "t") {
            type = attribute.value();
        } else if (name != "s") {
            out += ' ';
            out += name;
            out += "=\"";
            AppendXmlEscaped(out, attribute.value(), true);
            out += '"';
        }
    }
    cell.namedSize = uint32_t(out.size() - start);
    if (!type.empty()) {
        out += " t=\"";
        AppendXmlEscaped(out, type, true);
        out += '"';
    }
    cell.typeSize = uint32_t(out.size() - start - cell.namedSize);
}

} // namespace

std::shared_ptr<const PageImage> PageImage::Make(std::shared_ptr<const pugi::xml_document> doc)
{
    // Parts beyond 4 GB have no offsets here; they are copied as documents.
    auto image = std::make_shared<PageImage>();
    image->text = DocumentText(*doc);
    if (image->text.size() >= UINT32_MAX)
        return nullptr;
    // Every page of the workbook shares these bytes until it is saved: no room to spare.
    image->text.shrink_to_fit();
    std::vector<CellSpan> spans;
    size_t viewAt = 0;
    if (!LocateCells(image->text, spans, viewAt))
        return nullptr;

    const pugi::xml_node root = doc->document_element();
    image->cells.reserve(spans.size());
    image->spliced.reserve(spans.size() * 12);
    image->keys_.reserve(spans.size());
    size_t k = 0;
    int32_t lastRow = 0;
    for (pugi::xml_node row : Child(root, "sheetData").children()) {
        if (row.type() != pugi::node_element || LocalName(row) != "row")
            continue;
        // Rows too keep strict order, so that the document's index finds every cell.
        const int32_t rowNumber = row.attribute("r").as_int(0);
        if (rowNumber <= lastRow)
            return nullptr;
        lastRow = rowNumber;
        for (pugi::xml_node c : row.children()) {
            if (c.type() != pugi::node_element || LocalName(c) != "c")
                continue;
            if (k >= spans.size() || k >= MaxCells || spans[k].name != c.name())
                return nullptr;
            const std::optional<CellPos> pos = ParseCellRef(c.attribute("r").as_string());
            // Cells keep strict reading order, so that a position names one cell.
            if (!pos || pos->row != rowNumber ||
                (!image->keys_.empty() && KeyOf(pos->row, pos->col) <= image->keys_.back()))
                return nullptr;
            Cell cell;
            cell.row = pos->row;
            cell.col = pos->col;
            cell.begin = spans[k].begin;
            cell.tagEnd = spans[k].tagEnd;
            cell.end = spans[k].end;
            cell.selfClosing = spans[k].selfClosing;
            if (const pugi::xml_attribute s = c.attribute("s")) {
                cell.hasXf = true;
                cell.xf = s.as_int(0);
            }
            cell.splice = uint32_t(image->spliced.size());
            AppendSplice(image->spliced, c, cell);
            image->keys_.push_back(KeyOf(pos->row, pos->col));
            image->cells.push_back(std::move(cell));
            ++k;
        }
    }
    if (k != spans.size())
        return nullptr;

    const pugi::xml_node views = Child(root, "sheetViews");
    const pugi::xml_node view = Child(views, "sheetView");
    image->tab = !views ? TabState::NoViews
                 : !view ? TabState::NoView
                 : view.attribute("tabSelected") ? TabState::Selected
                                                  : TabState::NotSelected;
    if (image->tab == TabState::NotSelected)
        image->viewAt = viewAt;
    if (!ReadsBackAlike(*doc))
        image->doc_ = std::move(doc);
    return image;
}

std::shared_ptr<const PageImage::Document> PageImage::ReadBack() const
{
    auto read = std::make_shared<Document>();
    if (doc_) {
        read->doc = doc_;
    } else {
        auto doc = std::make_shared<pugi::xml_document>();
        QvXls::detail::ReadBack(text, *doc);
        read->doc = std::move(doc);
    }
    read->cells.reserve(cells.size());
    for (pugi::xml_node row : Child(read->doc->document_element(), "sheetData").children()) {
        if (row.type() != pugi::node_element || LocalName(row) != "row")
            continue;
        for (pugi::xml_node c : row.children())
            if (c.type() == pugi::node_element && LocalName(c) == "c")
                read->cells.push_back(c);
    }
    return read;
}

const PageImage::Document& PageImage::Read() const
{
    if (!read_)
        read_ = ReadBack();
    return *read_;
}

void PageImage::ForEachFilledCell(const std::function<void(size_t, const pugi::xml_node&)>& visit) const
{
    if (read_ || doc_) {
        const Document& read = Read();
        for (size_t i = 0; i < read.cells.size(); ++i)
            if (read.cells[i].first_child())
                visit(i, read.cells[i]);
        return;
    }
    pugi::xml_document alone;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].selfClosing)
            continue;
        QvXls::detail::ReadBack(std::string_view(text).substr(cells[i].begin, cells[i].end - cells[i].begin), alone);
        if (alone.document_element().first_child())
            visit(i, alone.document_element());
    }
}

void PageImage::ReadInto(pugi::xml_document& doc) const
{
    if (read_ || doc_)
        doc.reset(read_ ? *read_->doc : *doc_);
    else
        QvXls::detail::ReadBack(text, doc);
}

int32_t PageImage::IndexOf(int32_t row, int32_t col) const
{
    const uint64_t key = KeyOf(row, col);
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), key);
    return found != keys_.end() && *found == key ? int32_t(found - keys_.begin()) : -1;
}

} // namespace QvXls::detail
