/*
 * Turns a worksheet part into one string of serialised bytes with an index of its cells by
 * position and offset. Make serialises a prepared document and pairs the spans found in the bytes
 * with the cell nodes, while FromTemplate writes the bytes straight from a template's document and
 * applies PageChanges on the way. Both return null when the part breaks a rule the index rests on,
 * such as cells in ascending order. The cells and keys_ run in parallel, which lets IndexOf search
 * the keys and return a cell's index. The remaining methods turn the bytes back into nodes, or use
 * a document already at hand.
 */
#include "xlswriter/detail/PageImage.h"

#include "xlswriter/detail/CellRef.h"
#include "xlswriter/detail/PageChanges.h"
#include "xlswriter/detail/Xml.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace QvXls::detail {

namespace {

// The row fills the upper half, so keys compare in reading order: row 2, column 1 is above row 1
// with any column. Going through uint32_t keeps a negative column from spreading its sign into the
// row's half.
uint64_t KeyOf(int32_t row, int32_t col)
{
    return (uint64_t(uint32_t(row)) << 32) | uint32_t(col);
}

// "x:row" gives "row", and a name without a prefix comes back whole.
std::string_view LocalOf(std::string_view name)
{
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Offsets are half open. For <c r="A1"><v>5</v></c> at 100, begin is 100, tagEnd 110 and end 122;
// a self-closing cell has tagEnd equal to end. The name is a view into the bytes searched, so the
// spans hold only while that text stays in place.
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
    // Counts the elements open so far. The root makes it 1, so a sheetData opens at 2, a row at 3
    // and a cell at 4.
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
        // Skipped in one step, since a comment may hold a "<" of its own.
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
            // The depth still counts the element being closed, so the end tag of a v inside the
            // cell comes at 5 and does not end the span. cellOpen tells a cell from another
            // element at the same depth.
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
        // An attribute value ending in "/" does not mislead this, as its closing quote stands
        // between the slash and the ">".
        const bool selfClosing = text[j - 1] == '/';
        const size_t nameEnd = text.find_first_of(" \t\r\n/>", open + 1);
        const std::string_view name = text.substr(open + 1, nameEnd - open - 1);
        const std::string_view local = LocalOf(name);
        const int elementDepth = depth + 1;
        // Only the first sheetData gives spans. A self-closing one counts as seen too, so a later
        // one is not taken in its place.
        if (elementDepth == 2 && !sheetDataSeen && local == "sheetData") {
            sheetDataSeen = true;
            inSheetData = !selfClosing;
        } else if (elementDepth == 3 && inSheetData && local == "row") {
            inRow = !selfClosing;
        } else if (elementDepth == 2 && !viewsSeen && local == "sheetViews") {
            viewsSeen = true;
            inViews = !selfClosing;
        } else if (elementDepth == 3 && inViews && local == "sheetView") {
            // Just past the name, where a further attribute would fit. Clearing inViews keeps a
            // second view from moving the place.
            viewAt = nameEnd;
            inViews = false;
        } else if (elementDepth == 4 && inRow && local == "c") {
            // The end is provisional for a cell with content, until its end tag sets it.
            spans.push_back(CellSpan{uint32_t(open), uint32_t(j + 1), uint32_t(j + 1), selfClosing, name});
            cellOpen = !selfClosing;
        }
        // A self-closing element has no end tag that would count the depth down again.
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
    // The buffer is shared by all cells, so both sizes are measured from here. <c r="B2" s="3"
    // t="s"> leaves <c r="B2" with namedSize 9, then the type with its leading space and typeSize
    // 6. The tag is left open, with no ">".
    const size_t start = out.size();
    out += '<';
    out += c.name();
    std::string_view type;
    for (pugi::xml_attribute attribute : c.attributes()) {
        const std::string_view name = attribute.name();
        // Held back until the other attributes are out, wherever it stands in the tag, so that the
        // type forms one stretch at the end that can be taken or left.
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

// Texts and attribute values escaped as the document's own writer escapes
// them: markup characters as entities, control characters by their number
// (in texts all but tab and line ends); a ">" stays itself in a value.
void AppendWrittenEscaped(std::string& out, std::string_view text, bool attribute)
{
    // Start of the stretch not copied yet. Plain characters go out in whole stretches: for the
    // text a<b, "a" is appended, then the entity, and the "b" by the last append.
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const char* entity = nullptr;
        if (c == '&')
            entity = "&amp;";
        else if (c == '<')
            entity = "&lt;";
        else if (c == '>' && !attribute)
            entity = "&gt;";
        else if (c == '"' && attribute)
            entity = "&quot;";
        const bool control = c < 0x20 && (attribute || (c != '\t' && c != '\n' && c != '\r'));
        if (!entity && !control)
            continue;
        out.append(text.substr(from, i - from));
        if (entity) {
            out += entity;
        } else {
            out += "&#";
            // Two digits are enough below 0x20, and the first is written even when zero: a tab in
            // a value becomes &#09;.
            out += char('0' + c / 10);
            out += char('0' + c % 10);
            out += ';';
        }
        from = i + 1;
    }
    out.append(text.substr(from));
}

void AppendInt(std::string& out, int64_t value)
{
    // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room
    // and its error needs no test.
    char digits[24];
    const auto done = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, done.ptr);
}

// What a start tag changes: the attribute `target` becomes `number`, or
// is left out without one; relationship ids are left out on request.
struct TagChange {
    // An empty target matches no attribute, so a default TagChange copies the tag as it is.
    pugi::xml_attribute target;
    std::optional<int32_t> number;
    bool dropRelationships = false;
};

// Writes the prepared page of a template's document as its serialised bytes,
// the cells found on the way: what Make finds in the prepared copy's bytes.
// Gives up (false) on anything it would not write as the copy is written.
class TemplateImageWriter {
public:
    // out_ is the image's own text, so its size at any moment is an offset into the finished
    // image. A writer serves one page: the flags and the last row are not reset.
    TemplateImageWriter(const PageChanges& changes, PageImage& image, std::vector<uint64_t>& keys)
        : changes_(changes)
        , image_(image)
        , out_(image.text)
        , keys_(keys)
    {
    }

    bool Write(const pugi::xml_document& source)
    {
        const pugi::xml_node root = source.first_child();
        // The document must hold the root element and nothing beside it; a declaration or a
        // comment kept by the parser makes the writer give up.
        if (!root || root.type() != pugi::node_element || root.next_sibling())
            return false;
        CountCells(root);
        // Written first, because the offsets of the cells count these bytes too.
        out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
        return Element(root, [this](const pugi::xml_node& child) { return RootChild(child); });
    }

private:
    // Left means the child was skipped on purpose and wrote nothing; only Failed gives up the
    // page.
    enum class Written { Yes, Left, Failed };
    // Room for the first sheet data's cells at once, as Make makes it.
    void CountCells(const pugi::xml_node& root)
    {
        size_t count = 0;
        for (const pugi::xml_node row : Child(root, "sheetData").children())
            if (row.type() == pugi::node_element && LocalName(row) == "row")
                for (const pugi::xml_node c : row.children())
                    count += c.type() == pugi::node_element && LocalName(c) == "c";
        image_.cells.reserve(count);
        // Twelve bytes hold a short splice such as <c r="AB12" with its 11 characters; longer ones
        // only make the string grow.
        image_.spliced.reserve(count * 12);
        keys_.reserve(count);
    }

    void OpenTag(const pugi::xml_node& node, const TagChange& change)
    {
        out_ += '<';
        out_ += node.name();
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            // Compared as a handle and not by name: of two attributes with the same name only the
            // one looked up changes, as when Apply edits a document.
            const bool target = attribute == change.target;
            if ((target && !change.number) ||
                (change.dropRelationships && PageChanges::NamesRelationship(attribute.name())))
                continue;
            out_ += ' ';
            out_ += attribute.name();
            out_ += "=\"";
            if (target)
                AppendInt(out_, *change.number);
            else
                AppendWrittenEscaped(out_, attribute.value(), true);
            out_ += '"';
        }
    }

    // The element with its start tag changed by `change`, each child element
    // written by `child`; an element left with no children is written empty.
    template <typename EachChild>
    bool Element(const pugi::xml_node& node, EachChild&& child, const TagChange& change = {},
                 pugi::xml_node replacedText = {}, int32_t replacement = 0)
    {
        OpenTag(node, change);
        out_ += '>';
        // If nothing is added after this point, the element is empty, whether it had no children
        // or all of them were left out.
        const size_t contentAt = out_.size();
        bool lastText = false;
        for (pugi::xml_node each = node.first_child(); each; each = each.next_sibling()) {
            if (each.type() == pugi::node_pcdata) {
                // Texts side by side, or an empty one, would not read back as the copy's.
                if (lastText || (!*each.value() && each != replacedText))
                    return false;
                // An empty text is allowed here alone, since the number written in its place is
                // never empty.
                if (each == replacedText)
                    AppendInt(out_, replacement);
                else
                    AppendWrittenEscaped(out_, each.value(), false);
                lastText = true;
                continue;
            }
            // CDATA, comments and processing instructions make the writer give up.
            if (each.type() != pugi::node_element)
                return false;
            const Written written = child(each);
            if (written == Written::Failed)
                return false;
            // A child left out does not separate the texts around it. "a", a skipped element and
            // "b" would read back as the single text "ab", so lastText stays set and the second
            // text fails.
            if (written == Written::Yes)
                lastText = false;
        }
        if (out_.size() == contentAt) {
            // The ">" just written becomes "/" and a new ">" follows, so <cols> turns into
            // <cols/>.
            out_.back() = '/';
            out_ += '>';
            return true;
        }
        out_ += "</";
        out_ += node.name();
        out_ += '>';
        return true;
    }

    Written Plain(const pugi::xml_node& node, const TagChange& change = {})
    {
        // Copies the whole subtree by recursion, but the change reaches only the outermost tag.
        return Element(node, [this](const pugi::xml_node& child) { return Plain(child); }, change) ? Written::Yes
                                                                                                   : Written::Failed;
    }

    static Written Of(bool written) { return written ? Written::Yes : Written::Failed; }

    // The counterpart of the branches in PageChanges::Apply. A case changed in one has to change
    // in the other, or a page would differ by the way it was copied.
    Written RootChild(const pugi::xml_node& child)
    {
        const std::string_view name = LocalName(child);
        if (PageChanges::Detached(name))
            return Written::Left;
        if (name == "sheetData") {
            // Later sheetData elements are still written and renumbered, but their cells stay out
            // of the index, as LocateCells leaves them out.
            const bool first = !sheetDataSeen_;
            sheetDataSeen_ = true;
            return Of(Element(child, [this, first](const pugi::xml_node& row) { return Row(row, first); }));
        }
        if (name == "cols")
            return Of(Element(child, [this](const pugi::xml_node& col) {
                return Plain(col, XfChange(col.attribute("style")));
            }));
        if (name == "conditionalFormatting")
            return Of(Element(child, [this](const pugi::xml_node& rule) {
                const pugi::xml_attribute dxf = rule.attribute("dxfId");
                // Outside the table Dxf gives no number, and OpenTag then leaves dxfId out.
                return Plain(rule, dxf ? TagChange{dxf, changes_.Dxf(dxf.as_int(-1))} : TagChange{});
            }));
        if (name == "hyperlinks") {
            auto kept = [](const pugi::xml_node& link) {
                for (const pugi::xml_attribute attribute : link.attributes())
                    if (PageChanges::NamesRelationship(attribute.name()))
                        return false;
                return true;
            };
            // Settled before the start tag is written, because Element would otherwise leave an
            // empty hyperlinks element behind.
            bool any = false;
            for (const pugi::xml_node link : child.children())
                any = any || kept(link);
            if (!any)
                return Written::Left;
            return Of(Element(child, [this, &kept](const pugi::xml_node& link) {
                return kept(link) ? Plain(link) : Written::Left;
            }));
        }
        if (name == "pageSetup")
            return Plain(child, TagChange{{}, std::nullopt, true});
        if (name == "sheetViews") {
            const bool first = !viewsSeen_;
            viewsSeen_ = true;
            // Stands if no sheetView turns up among the children; the first one found replaces it
            // below.
            if (first)
                image_.tab = PageImage::TabState::NoView;
            return Of(Element(child, [this, first](const pugi::xml_node& view) {
                const pugi::xml_attribute selected = view.attribute("tabSelected");
                if (first && !viewSeen_ && LocalName(view) == "sheetView") {
                    viewSeen_ = true;
                    // The copy loses the first selection only.
                    image_.tab = selected && selected.next_attribute() && HasAnotherSelection(selected)
                                     ? PageImage::TabState::Selected
                                     : PageImage::TabState::NotSelected;
                    // The start tag is not written yet, so the place is reckoned ahead: at size
                    // 60, one for "<" and nine for sheetView give 70.
                    image_.viewAt = out_.size() + 1 + std::string_view(view.name()).size();
                }
                return Plain(view, TagChange{selected, std::nullopt});
            }));
        }
        return Plain(child);
    }

    // The parser keeps attributes of the same name side by side, so leaving out the first can
    // uncover a second.
    static bool HasAnotherSelection(const pugi::xml_attribute& selected)
    {
        for (pugi::xml_attribute after = selected.next_attribute(); after; after = after.next_attribute())
            if (std::string_view(after.name()) == "tabSelected")
                return true;
        return false;
    }

    TagChange XfChange(const pugi::xml_attribute& s) const
    {
        // Without the attribute there is no target, so a node with no format does not gain one.
        return s ? TagChange{s, changes_.Xf(s.as_int(-1))} : TagChange{};
    }

    Written Row(const pugi::xml_node& row, bool imaged)
    {
        const CellAttributes attributes = CellAttributesOf(row);
        const bool counted = imaged && LocalName(row) == "row";
        int32_t rowNumber = 0;
        if (counted) {
            // Rows too keep strict order, so that the document's index finds every cell.
            rowNumber = attributes.r.as_int(0);
            // A row without a number reads as 0 and fails as well, since lastRow_ starts at 0.
            if (rowNumber <= lastRow_)
                return Written::Failed;
            lastRow_ = rowNumber;
        }
        return Of(Element(
            row, [this, counted, rowNumber](const pugi::xml_node& c) { return Cell(c, counted, rowNumber); },
            XfChange(attributes.s)));
    }

    Written Cell(const pugi::xml_node& c, bool inRow, int32_t rowNumber)
    {
        const CellAttributes attributes = CellAttributesOf(c);
        const TagChange change = XfChange(attributes.s);
        pugi::xml_node replaced;
        int32_t string = 0;
        if (std::string_view(attributes.t.as_string()) == "s") {
            // With strings[3] equal to 12, <v>3</v> is written as <v>12</v>. A cell without v has
            // nothing to renumber and is copied.
            if (const pugi::xml_node v = Child(c, "v")) {
                const pugi::xml_text text = v.text();
                replaced = text.data();
                // A number the copy would make the value's first text.
                if (!replaced || replaced.type() != pugi::node_pcdata || replaced.parent() != v)
                    return Written::Failed;
                string = changes_.String(text.as_int(-1));
            }
        }
        const pugi::xml_node v = replaced ? replaced.parent() : pugi::xml_node();
        auto child = [this, &v, string](const pugi::xml_node& each) {
            // Without a string to replace, v is empty and equals no child, so all of them are
            // copied plainly.
            if (each != v)
                return Plain(each);
            return Of(Element(each, [this](const pugi::xml_node& inner) { return Plain(inner); }, {},
                              each.text().data(), string));
        };
        // Cells of a later sheetData, or under an element that is not a row, are written but not
        // recorded.
        if (!inRow || LocalName(c) != "c")
            return Of(Element(c, child, change));

        const std::optional<CellPos> pos = ParseCellRef(attributes.r.as_string());
        // Cells keep strict reading order, so that a position names one cell.
        if (image_.cells.size() >= PageImage::MaxCells || !pos || pos->row != rowNumber ||
            (!keys_.empty() && KeyOf(pos->row, pos->col) <= keys_.back()))
            return Written::Failed;
        PageImage::Cell cell;
        cell.row = pos->row;
        cell.col = pos->col;
        // The casts to 32 bits are covered afterwards: FromTemplate returns null once the finished
        // text reaches UINT32_MAX.
        cell.begin = uint32_t(out_.size());
        if (!Element(c, child, change))
            return Written::Failed;
        cell.end = uint32_t(out_.size());
        // Element ends a cell in "/>" only if nothing was written inside it; otherwise the
        // character before the last ">" belongs to the name in the end tag.
        cell.selfClosing = out_.size() >= 2 && out_[out_.size() - 2] == '/' && !c.first_child();
        cell.tagEnd = cell.selfClosing ? cell.end : uint32_t(StartTagEnd(out_, cell.begin) + 1);
        if (change.target) {
            cell.hasXf = true;
            // Already the taking workbook's number. XfChange sets a number with every target, so
            // there is one to read.
            cell.xf = *change.number;
        }
        // Read before AppendSplice adds to the buffer, so that it marks where this cell's piece
        // starts.
        cell.splice = uint32_t(image_.spliced.size());
        AppendSplice(image_.spliced, c, cell);
        // Has to grow together with cells, because the place of a key is the index of its cell.
        keys_.push_back(KeyOf(pos->row, pos->col));
        image_.cells.push_back(cell);
        return Written::Yes;
    }

    const PageChanges& changes_;
    PageImage& image_;
    std::string& out_;
    std::vector<uint64_t>& keys_;
    bool sheetDataSeen_ = false;
    bool viewsSeen_ = false;
    bool viewSeen_ = false;
    int32_t lastRow_ = 0;
};

} // namespace

// The bytes are made first, then searched for spans, and last the cell nodes are walked to fill in
// what the spans lack. Null when one of these steps finds something the index cannot hold.
std::shared_ptr<const PageImage> PageImage::Make(std::shared_ptr<const pugi::xml_document> doc)
{
    // Parts beyond 4 GB have no offsets here; they are copied as documents.
    auto image = std::make_shared<PageImage>();
    image->text = DocumentText(*doc);
    if (image->text.size() >= UINT32_MAX)
        return nullptr;
    // Every page of the workbook shares these bytes until it is saved: no room to spare.
    image->text.shrink_to_fit();
    // The spans' names point into the text, so it must not be moved from here on, which is why it
    // is shrunk before.
    std::vector<CellSpan> spans;
    size_t viewAt = 0;
    if (!LocateCells(image->text, spans, viewAt))
        return nullptr;

    const pugi::xml_node root = doc->document_element();
    image->cells.reserve(spans.size());
    image->spliced.reserve(spans.size() * 12);
    image->keys_.reserve(spans.size());
    // Counts the cell nodes met. Both walks go in document order, so node k belongs to span k.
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
            // The full names, prefix included, are compared to notice when nodes and spans have
            // slipped apart.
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
    // Spans left over mean the bytes hold cells that the walk did not meet, so the pairing cannot
    // stand.
    if (k != spans.size())
        return nullptr;

    const pugi::xml_node views = Child(root, "sheetViews");
    const pugi::xml_node view = Child(views, "sheetView");
    image->tab = !views ? TabState::NoViews
                 : !view ? TabState::NoView
                 : view.attribute("tabSelected") ? TabState::Selected
                                                  : TabState::NotSelected;
    // Kept only for a view without tabSelected. FromTemplate clears it in the other cases, so both
    // ways agree.
    if (image->tab == TabState::NotSelected)
        image->viewAt = viewAt;
    // The document is kept only when parsing the bytes would not give the same one; otherwise the
    // image lets go of it and reads the bytes when asked.
    if (!ReadsBackAlike(*doc))
        image->doc_ = std::move(doc);
    return image;
}

// The source is only read. When the writer gives up, the half-written image is dropped and the
// caller gets null.
std::shared_ptr<const PageImage> PageImage::FromTemplate(const pugi::xml_document& source, const PageChanges& changes)
{
    auto image = std::make_shared<PageImage>();
    image->tab = TabState::NoViews;
    TemplateImageWriter writer(changes, *image, image->keys_);
    // Parts beyond 4 GB have no offsets here.
    if (!writer.Write(source) || image->text.size() >= UINT32_MAX)
        return nullptr;
    // The writer notes the place for any first view, even one that stays selected through a
    // repeated attribute.
    if (image->tab != TabState::NotSelected)
        image->viewAt = 0;
    image->text.shrink_to_fit();
    return image;
}

std::shared_ptr<const PageImage::Document> PageImage::ReadBack() const
{
    auto read = std::make_shared<Document>();
    // A kept document is shared, not copied, since the bytes would not read back as it.
    if (doc_) {
        read->doc = doc_;
    } else {
        auto doc = std::make_shared<pugi::xml_document>();
        QvXls::detail::ReadBack(text, *doc);
        read->doc = std::move(doc);
    }
    read->cells.reserve(cells.size());
    // The same walk as in Make, so entry i of the result is the node of cells[i].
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
    // Parsed on the first call and kept, so later calls, ForEachFilledCell and ReadInto find it
    // ready.
    if (!read_)
        read_ = ReadBack();
    return *read_;
}

// Calls visit in reading order with the index into cells, for cells that have content. When the
// cells are read from the bytes, a node lasts only for its call, because the next run is read into
// the same document; a visitor must not keep it.
void PageImage::ForEachFilledCell(const std::function<void(size_t, const pugi::xml_node&)>& visit) const
{
    if (read_ || doc_) {
        const Document& read = Read();
        for (size_t i = 0; i < read.cells.size(); ++i)
            if (read.cells[i].first_child())
                visit(i, read.cells[i]);
        return;
    }
    // The cells are read back a run at a time under one element: a document
    // for each cell would take a block of the reader's for each. A run that
    // does not read back as its cells side by side is read cell by cell.
    constexpr size_t RunBytes = 16 * 1024;
    const std::string_view bytes(text);
    pugi::xml_document read;
    std::string run;
    // The indices of the cells in the run. They can have gaps: if cell 1 of three is self-closing,
    // the run holds 0 and 2.
    std::vector<size_t> runCells;
    auto readRun = [&] {
        run += "</_>";
        const bool wellFormed = QvXls::detail::ReadBack(run, read);
        size_t k = 0;
        const pugi::xml_node root = read.document_element();
        pugi::xml_node cell = root.first_child();
        for (; cell && k < runCells.size(); cell = cell.next_sibling(), ++k)
            if (cell.type() != pugi::node_element)
                break;
        // The run counts only if it holds exactly as many children as cells, all of them elements,
        // under a single root. Otherwise a node could be passed on with another cell's index.
        if (wellFormed && k == runCells.size() && !cell && read.first_child() == root && !root.next_sibling()) {
            cell = root.first_child();
            for (const size_t i : runCells) {
                if (cell.first_child())
                    visit(i, cell);
                cell = cell.next_sibling();
            }
        } else {
            for (const size_t i : runCells) {
                // Each cell is cut out by its offsets and becomes the root element itself, with no
                // wrapper around it.
                QvXls::detail::ReadBack(bytes.substr(cells[i].begin, cells[i].end - cells[i].begin), read);
                if (read.document_element().first_child())
                    visit(i, read.document_element());
            }
        }
        run.clear();
        runCells.clear();
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        // Has no content, so it would not be visited anyway and need not be parsed.
        if (cells[i].selfClosing)
            continue;
        if (run.empty())
            run = "<_>";
        // Cells are added whole and the size is tested afterwards, so a run may pass RunBytes by
        // part of its last cell.
        run += bytes.substr(cells[i].begin, cells[i].end - cells[i].begin);
        runCells.push_back(i);
        if (run.size() >= RunBytes)
            readRun();
    }
    // The last run seldom reaches the limit and is read here.
    if (!runCells.empty())
        readRun();
}

void PageImage::ReadInto(pugi::xml_document& doc) const
{
    // A document at hand is copied rather than handed out, so the caller may change doc without
    // touching the image.
    if (read_ || doc_)
        doc.reset(read_ ? *read_->doc : *doc_);
    else
        QvXls::detail::ReadBack(text, doc);
}

// A binary search, which needs the strictly ascending keys that Make and the writer insist on.
// With keys for (1,1), (1,3) and (2,1), row 1 column 3 gives 1 and row 1 column 2 gives -1.
int32_t PageImage::IndexOf(int32_t row, int32_t col) const
{
    const uint64_t key = KeyOf(row, col);
    const auto found = std::lower_bound(keys_.begin(), keys_.end(), key);
    return found != keys_.end() && *found == key ? int32_t(found - keys_.begin()) : -1;
}

} // namespace QvXls::detail
