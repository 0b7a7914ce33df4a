/*
 * Reads, edits and writes one worksheet, which is held as stowed bytes, as a pugixml document, or
 * as a shared image with this page's own sorted cell edits. Doc() turns stowed bytes into a
 * document on first use, and Materialise() turns an image and its edits into one. SetString,
 * SetNumber and ChangeXf record an edit where the image holds the cell; otherwise they materialise
 * the page and change the node. PartText writes whichever form is current. The row index holds
 * node handles into the document, so code that replaces the document also clears rows_ and unsets
 * indexed_.
 */
#include "xlswriter/detail/Workbook.h"
#include "xlswriter/detail/SheetScan.h"
#include "xlswriter/detail/TextEscape.h"
#include "xlswriter/detail/Xml.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace QvXls::detail {

namespace {

// The order of a worksheet part's elements, which the format fixes.
constexpr std::array<const char*, 38> ElementOrder{
    "sheetPr",         "dimension",       "sheetViews",      "sheetFormatPr",   "cols",
    "sheetData",       "sheetCalcPr",     "sheetProtection", "protectedRanges", "scenarios",
    "autoFilter",      "sortState",       "dataConsolidate", "customSheetViews", "mergeCells",
    "phoneticPr",      "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions",
    "pageMargins",     "pageSetup",       "headerFooter",    "rowBreaks",       "colBreaks",
    "customProperties", "cellWatches",    "ignoredErrors",   "smartTags",       "drawing",
    "legacyDrawing",   "legacyDrawingHF", "drawingHF",       "picture",         "oleObjects",
    "controls",        "webPublishItems", "tableParts"};

// Gives an element's rank in the order above, such as 4 for "cols" and 5 for "sheetData". An
// unknown name ranks 38, behind the known ones, so EnsureChild puts a known element ahead of it.
int OrderOf(std::string_view name)
{
    for (size_t i = 0; i < ElementOrder.size(); ++i)
        if (name == ElementOrder[i])
            return int(i);
    return int(ElementOrder.size());
}

// Without a precision, to_chars gives the shortest text that reads back as the same double, with a
// point whatever the locale: 0.1 becomes "0.1". An infinite or NaN value would come out as a word,
// which is why SetNumber turns those away first.
std::string NumberText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no closing null, so the end pointer it returns bounds the string.
    return std::string(buffer, result.ptr);
}

// What the worksheets of one template may hold in all, for what the copies a
// report makes of them cost. A calculation sheet's page holds up to 120 rows,
// 2,000 cells and two dozen merged ranges; the largest template, the 3-D
// view's data sheet (3 heading rows over 400 depths, two columns for each of
// 126 surveys), 403 rows and 101,000 cells. The bounds leave room beyond these
// for any real template; past them a file of a few kilobytes would cost each
// report seconds and gigabytes.
constexpr int64_t MaxTemplateRows = 16384;
constexpr int64_t MaxTemplateCells = 262144;
constexpr int64_t MaxTemplateMerges = 16384;

// The sections of a header text: left, centre, right.
std::array<QString, 3> HeaderSections(const QString& header)
{
    std::array<QString, 3> parts;
    // Text ahead of a section mark belongs to the centre, so "Plan&R3" gives "Plan" as the centre
    // and "3" as the right section.
    int section = 1;
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (header[i] == u'&' && i + 1 < header.size()) {
            const QChar next = header[i + 1];
            if (next == u'L' || next == u'C' || next == u'R') {
                section = next == u'L' ? 0 : next == u'C' ? 1 : 2;
                ++i;
                continue;
            }
            // Another code is copied as a pair, so its second character is not looked at again. In
            // "&&L" the two ampersands go together and the L is plain text, not the mark of the
            // left section. An ampersand at the very end is copied by the plain case below.
            parts[size_t(section)] += header[i];
            parts[size_t(section)] += next;
            ++i;
            continue;
        }
        parts[size_t(section)] += header[i];
    }
    return parts;
}

} // namespace

// Keeps a reference to the workbook, whose styles and strings the cells point into, so the
// workbook has to outlive the use of its worksheets. The page has no content until it is made
// empty, read from a template or given an image.
Worksheet::Worksheet(Workbook& book)
    : book_(book)
{
}

// Replaces whatever the page was with a small document without rows. The image and its edits go
// first, since the readers prefer an image to the document while there is one.
void Worksheet::MakeEmpty()
{
    static const char* empty =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"13.5\"/><sheetData/>"
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
        "</worksheet>";
    image_.reset();
    edits_.clear();
    lastEdit_ = -1;
    tabSelected_ = false;
    asDocument_ = false;
    Doc().load_string(empty);
    // This document stands for no stored template part, so Stow has to serialise it instead of
    // falling back on such a part.
    handedOut_ = true;
    // Loading frees the nodes of the former content, so handles kept in the index must go with
    // them.
    rows_.clear();
    indexed_ = false;
}

// Makes the document on first use. A stowage may hold checked template text, the package's
// compressed part, or bytes that Stow wrote, and each is read back in its own way. Without a
// stowage the document starts empty. An image is not looked at here: Materialise handles that.
pugi::xml_document& Worksheet::Doc() const
{
    if (!doc_) {
        // The document is put in place before it is filled, because AdoptTemplatePart and
        // ReadTemplatePart call Doc() themselves and must find it instead of starting this reading
        // again.
        doc_ = std::make_unique<pugi::xml_document>();
        // Taking the stowage out leaves stowage_ null, which is right for a document that no
        // stored bytes stand for. The first branch puts the stored part back where it still does.
        const std::unique_ptr<Stowage> stowed = std::move(stowage_);
        if (stowed && stowed->templateText) {
            // Its walk showed that it reads and passes its checks; the stored
            // part stays to stand for it while it is unchanged.
            QString why;
            // The checks run again only when the walk found something to add, such as cell
            // references left out; a complete part skips that pass. The cast is needed because a
            // const read can be the first use.
            if (ParseMeasuredPart(stowed->text, *doc_, name_, &why) && !stowed->complete)
                const_cast<Worksheet*>(this)->AdoptTemplatePart(&why);
            rows_.clear();
            indexed_ = false;
            if (stowed->part) {
                stowage_ = std::make_unique<Stowage>();
                stowage_->part = std::move(stowed->part);
                stowage_->partRevision = stowed->partRevision;
            }
        } else if (stowed && stowed->part) {
            // Read as it was the first time: the checks passed then, and a
            // drawing that could not be kept was left out.
            const std::optional<std::string> bytes = Inflated(*stowed->part);
            // A fresh room with the full limits, so that this second reading is not measured
            // against what the template's other sheets took.
            TemplateRoom room;
            QString why;
            if (bytes)
                const_cast<Worksheet*>(this)->ReadTemplatePart(*bytes, room, &why);
            if (drawingRelId.empty())
                if (const pugi::xml_node drawing = Child(doc_->document_element(), "drawing"))
                    doc_->document_element().remove_child(drawing);
        } else if (stowed) {
            // These bytes came from Stow, which serialises a document only after ReadsBackAlike
            // accepted it, so no template checks are repeated.
            ReadBack(stowed->text, *doc_);
        }
    }
    return *doc_;
}

// Belongs right after the document was read from this part. The revision noted here and the
// cleared handedOut_ are what Stow compares later to tell whether the part still equals the
// document.
void Worksheet::KeepStoredPart(DeflatedBytes stored)
{
    stowage_ = std::make_unique<Stowage>();
    stowage_->part = std::move(stored);
    stowage_->partRevision = revision_;
    handedOut_ = false;
}

// Drops the document where bytes can bring it back. A page on an image or without a document has
// nothing to drop, and a document that ReadsBackAlike refuses stays in memory.
void Worksheet::Stow()
{
    // A part never read is kept as the package stores it, where it can be.
    if (!doc_ && stowage_ && stowage_->templateText && stowage_->part) {
        // Assigning a new string gives the buffer back, which clear() need not do. With
        // templateText off, Doc() later inflates the part and checks it in full.
        stowage_->text = std::string();
        stowage_->templateText = false;
    }
    if (image_ || !doc_)
        return;
    // The stored part can stand for the document only if there is one, no revision was counted
    // since it was noted, and the document was not handed out for change. Otherwise the document's
    // own text takes its place.
    if (!stowage_ || !stowage_->part || revision_ != stowage_->partRevision || handedOut_) {
        if (!ReadsBackAlike(*doc_))
            return;
        stowage_ = std::make_unique<Stowage>();
        stowage_->text = DocumentText(*doc_);
        stowage_->text.shrink_to_fit();
    }
    doc_.reset();
    // The index holds handles into the document just freed; the next lookup builds it again.
    rows_.clear();
    indexed_ = false;
}

// The edits are applied first, so the caller sees the page as PartText would write it. Asking for
// the document ends the page's time as an image, in the const overload too.
pugi::xml_document& Worksheet::Document()
{
    Materialise();
    // Changed where nobody counts: the bytes it was read from stand for it no more.
    handedOut_ = true;
    return Doc();
}

const pugi::xml_document& Worksheet::Document() const
{
    Materialise();
    return Doc();
}

// Starts the page over on an image that other pages may share. The image itself is held as const,
// so this page's cell changes go into its own edits_, which start empty here along with the index
// and the written marks.
void Worksheet::AdoptImage(std::shared_ptr<const PageImage> image)
{
    doc_.reset();
    stowage_.reset();
    rows_.clear();
    indexed_ = false;
    written_.clear();
    edits_.clear();
    lastEdit_ = -1;
    tabSelected_ = false;
    asDocument_ = false;
    image_ = std::move(image);
}

// Needs an image. Returns the edit to fill in, or null when the image has no such cell, which
// tells the caller to take another way. The pointer holds until the next insertion into edits_, so
// it must not be kept.
Worksheet::CellEdit* Worksheet::EditOf(int32_t row, int32_t col)
{
    // A cell is mostly given its value and its format one after the other.
    if (lastEdit_ >= 0 && size_t(lastEdit_) < edits_.size()) {
        const PageImage::Cell& last = image_->cells[edits_[size_t(lastEdit_)].cell];
        if (last.row == row && last.col == col)
            return &edits_[size_t(lastEdit_)];
    }
    const int32_t index = image_->IndexOf(row, col);
    if (index < 0)
        return nullptr;
    // Room for as many edits as the pages before took from the image.
    if (edits_.capacity() == 0)
        edits_.reserve(std::max<size_t>(image_->editsMade, 16));
    // Cells are mostly written in reading order: the edit goes at the end.
    auto at = edits_.end();
    // The search is needed only when the new cell does not lie past the last edit. With edits for
    // cells 3, 7 and 9, cell 12 is appended at once, while cell 5 is searched for and goes in
    // before 7. EditAt, PartText and CellsShowing rely on this order.
    if (!edits_.empty() && edits_.back().cell >= uint32_t(index))
        at = std::lower_bound(edits_.begin(), edits_.end(), uint32_t(index),
                              [](const CellEdit& edit, uint32_t cell) { return edit.cell < cell; });
    if (at == edits_.end() || at->cell != uint32_t(index)) {
        at = edits_.insert(at, CellEdit{});
        at->cell = uint32_t(index);
        image_->editsMade = std::max(image_->editsMade, edits_.size());
    }
    // Kept as an index and not a pointer, since a later insertion can move the vector's storage.
    lastEdit_ = int32_t(at - edits_.begin());
    return &*at;
}

// The reading counterpart of EditOf: it makes no edit, and null means the image's own content and
// format still hold. Its binary search depends on the ascending order that EditOf keeps.
const Worksheet::CellEdit* Worksheet::EditAt(size_t index) const
{
    const auto at = std::lower_bound(edits_.begin(), edits_.end(), uint32_t(index),
                                     [](const CellEdit& edit, uint32_t cell) { return edit.cell < cell; });
    return at != edits_.end() && at->cell == uint32_t(index) ? &*at : nullptr;
}

// Ends the image form: the image's page is read into the document, the selection is put in, and
// the edits are replayed on the nodes. It does nothing for a page without an image, so callers
// need not ask first. It is const because plain reads lead here too.
void Worksheet::Materialise() const
{
    if (!image_)
        return;
    // The local pointer keeps the image alive, as its cell list is needed below, while image_ is
    // already null. The edits are moved out likewise, so the page counts as a document from here
    // on.
    const std::shared_ptr<const PageImage> image = std::move(image_);
    image_.reset();
    const std::vector<CellEdit> edits = std::move(edits_);
    edits_.clear();
    lastEdit_ = -1;
    image->ReadInto(Doc());
    rows_.clear();
    indexed_ = false;
    asDocument_ = false;
    if (tabSelected_) {
        tabSelected_ = false;
        // Put first among the attributes, the place SetTabSelected gives it in a document.
        Child(Child(Doc().document_element(), "sheetViews"), "sheetView").prepend_attribute("tabSelected") = 1;
    }
    if (edits.empty())
        return;
    BuildIndex();
    for (const CellEdit& edit : edits) {
        if (edit.content == CellEdit::Content::Kept && !edit.xfSet && !edit.written)
            continue;
        const PageImage::Cell& from = image->cells[edit.cell];
        const auto row = rows_.find(from.row);
        if (row == rows_.end())
            continue;
        CellIndex& cells = CellsOf(row->second);
        const auto at = CellAtOrAfter(cells, from.col);
        if (at == cells.end() || at->first != from.col)
            continue;
        pugi::xml_node cell = at->second;
        // New content starts from a bare cell, so the old value, formula and type do not linger.
        // An edit of the format alone leaves them as they are.
        if (edit.content != CellEdit::Content::Kept)
            ClearContent(cell);
        if (edit.content == CellEdit::Content::Number) {
            cell.append_child("v").text() = NumberText(edit.number).c_str();
        } else if (edit.content == CellEdit::Content::String) {
            cell.append_attribute("t") = "s";
            cell.append_child("v").text() = edit.string;
        }
        // The format follows the content, so a cell that had none gets its s behind the t just
        // added. AppendEditedCell writes that same order for a page selected once, and SetString
        // materialises where the format was given before the string.
        if (edit.xfSet) {
            pugi::xml_attribute s = cell.attribute("s");
            if (!s)
                s = cell.append_attribute("s");
            s = edit.xf;
        }
        // The written mark moves from the edit to written_, so WasWritten gives the same answer
        // after the change of form.
        if (edit.written)
            written_.insert(Pack(from.row, from.col));
    }
}

// The mark has two homes: written_ for cells changed in a document or emptied though the image
// lacks them, and the edit itself for cells the image holds.
bool Worksheet::WasWritten(int32_t row, int32_t col) const
{
    if (written_.count(Pack(row, col)) != 0)
        return true;
    if (!image_ || edits_.empty())
        return false;
    const int32_t index = image_->IndexOf(row, col);
    const CellEdit* edit = index >= 0 ? EditAt(size_t(index)) : nullptr;
    return edit && edit->written;
}

// Writes the page in whatever form it has, without turning an image into a document. The edited
// cells are spliced between untouched stretches of the image's text.
std::string Worksheet::PartText() const
{
    // Only bytes written by Stow can be returned as they stand. A stored part is compressed, and
    // template text may still need references added, so those two go through Doc().
    if (!image_ && !doc_ && stowage_ && !stowage_->part && !stowage_->templateText)
        return stowage_->text;
    if (!image_)
        return DocumentText(Doc());
    const std::string& text = image_->text;
    if (edits_.empty() && !tabSelected_)
        return text;
    std::string out;
    // An estimate of 32 more bytes for an edit, to save reallocations; the string still grows
    // where that is too little.
    out.reserve(text.size() + edits_.size() * 32);
    size_t at = 0;
    // The image's bytes up to `end`, the selection put in where it falls.
    auto copyTo = [&](size_t end) {
        // The range takes in its start and not its end, so the selection goes in just once:
        // afterwards `at` lies at `end`, past viewAt.
        if (tabSelected_ && image_->viewAt >= at && image_->viewAt < end) {
            out.append(text, at, image_->viewAt - at);
            out += " tabSelected=\"1\"";
            at = image_->viewAt;
        }
        out.append(text, at, end - at);
        at = end;
    };
    for (const CellEdit& edit : edits_) {
        // An edit that sets neither content nor format changes no bytes, so the cell stays part of
        // the copied stretch.
        if (edit.content == CellEdit::Content::Kept && !edit.xfSet)
            continue;
        const PageImage::Cell& cell = image_->cells[edit.cell];
        copyTo(cell.begin);
        AppendEditedCell(out, edit);
        // Skips the cell's former bytes. For a cell at bytes 500 to 540, the text up to 500 is
        // copied, the new cell is written, and copying goes on from 540. This needs the edits in
        // the image's order.
        at = cell.end;
    }
    copyTo(text.size());
    return out;
}

// Writes one cell anew: first its start tag without the closing bracket, in one of two attribute
// orders, then its content. Both orders share the content part below.
void Worksheet::AppendEditedCell(std::string& out, const CellEdit& edit) const
{
    const PageImage::Cell& cell = image_->cells[edit.cell];
    // 32 characters are enough for both uses: a 64-bit integer takes at most 20 and the shortest
    // text of a double at most 24.
    char number[32];
    auto appendNumber = [&out, &number](int64_t value) {
        const auto done = std::to_chars(number, number + sizeof number, value);
        out.append(number, done.ptr);
    };
    auto appendXf = [&](int32_t xf) {
        out += " s=\"";
        appendNumber(xf);
        out += '"';
    };
    const std::string_view text = image_->text;
    const std::string_view named = std::string_view(image_->spliced).substr(cell.splice, cell.namedSize);
    // The element's name as the image has it, used again for the closing tag: the piece <c r="B2"
    // gives "c".
    const std::string_view name = named.substr(1, named.find(' ') - 1);
    if (asDocument_) {
        // A page once selected was always saved from its document, and keeps
        // those bytes: its attributes in their order as serialised, a new
        // content's type dropped and a string's added after them, a format
        // given in place or last.
        const size_t tagClose = cell.selfClosing ? cell.tagEnd - 2 : cell.tagEnd - 1;
        size_t i = cell.begin + 1 + name.size();
        out.append(text, cell.begin, i - cell.begin);
        bool hadXf = false;
        while (i < tagClose) {
            // At each turn `i` stands on the space before an attribute. For s="5" the name lies
            // between that space and the equals sign, and the search for the closing quote starts
            // behind the opening one, so an empty value is found too. This counts on serialised
            // text, with one space between attributes and double quotes.
            const size_t equals = text.find('=', i);
            const size_t valueEnd = text.find('"', equals + 2);
            const std::string_view attribute = text.substr(i + 1, equals - i - 1);
            if (attribute == "s") {
                hadXf = true;
                if (edit.xfSet)
                    appendXf(edit.xf);
                else
                    out.append(text, i, valueEnd + 1 - i);
            } else if (attribute != "t" || edit.content == CellEdit::Content::Kept) {
                out.append(text, i, valueEnd + 1 - i);
            }
            i = valueEnd + 1;
        }
        if (edit.content == CellEdit::Content::String)
            out += " t=\"s\"";
        if (edit.xfSet && !hadXf)
            appendXf(edit.xf);
    } else {
        // Any other page as its cells were always spliced: the attributes but
        // the format and the type, then the format, then the type.
        out += named;
        if (edit.xfSet || cell.hasXf)
            appendXf(edit.xfSet ? edit.xf : cell.xf);
        if (edit.content == CellEdit::Content::String)
            out += " t=\"s\"";
        else if (edit.content == CellEdit::Content::Kept)
            out.append(image_->spliced, cell.splice + cell.namedSize, cell.typeSize);
    }
    // The start tag is still open here. Each case closes it in its own way, and only a number or a
    // string goes on to the closing tags at the end.
    switch (edit.content) {
    case CellEdit::Content::Kept:
        // tagEnd lies just past the start tag's closing bracket, so the copy takes in that bracket
        // and runs to the end of the cell, its value and formula included.
        if (cell.selfClosing)
            out += "/>";
        else
            out.append(text, cell.tagEnd - 1, cell.end - cell.tagEnd + 1);
        return;
    case CellEdit::Content::Empty:
        out += "/>";
        return;
    case CellEdit::Content::Number: {
        out += "><v>";
        // The same shortest form as NumberText gives, so a number reads alike whether it is
        // spliced here or written into a document.
        const auto done = std::to_chars(number, number + sizeof number, edit.number);
        out.append(number, done.ptr);
        break;
    }
    case CellEdit::Content::String:
        out += "><v>";
        appendNumber(edit.string);
        break;
    }
    out += "</v></";
    out += name;
    out += '>';
}

// A cell without an edit, or with a new format alone, is read from the image's parsed page. New
// content is shown from the edit, so no document is built for this page.
QString Worksheet::ShownOfCell(size_t index) const
{
    const CellEdit* found = EditAt(index);
    if (!found)
        return ShownOf(image_->Read().cells[index]);
    const CellEdit& edit = *found;
    switch (edit.content) {
    case CellEdit::Content::Kept: return ShownOf(image_->Read().cells[index]);
    case CellEdit::Content::Empty: return {};
    case CellEdit::Content::Number: return QString::fromStdString(NumberText(edit.number));
    case CellEdit::Content::String: return book_.Strings().Shown(edit.string);
    }
    return {};
}

// A null node when the part has no sheetData; pugixml gives it no children, so loops over it
// simply do not run.
pugi::xml_node Worksheet::SheetData() const
{
    return Child(Doc().document_element(), "sheetData");
}

// Finds the root's child or makes it at the place the format's order gives it: before the first
// element of a higher rank, else at the end. With sheetFormatPr (3) and sheetData (5) present,
// "cols" (4) goes between them. Appending blindly would break the order.
pugi::xml_node Worksheet::EnsureChild(const char* name)
{
    pugi::xml_node root = Doc().document_element();
    if (pugi::xml_node found = Child(root, name))
        return found;
    const int order = OrderOf(name);
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && OrderOf(LocalName(child)) > order)
            return root.insert_child_before(name, child);
    return root.append_child(name);
}

// Starts with the full limits. The two readers take out what a sheet holds, so after a sheet of
// 16,000 rows the next one sharing this room may hold 384.
Worksheet::TemplateRoom::TemplateRoom()
    : rows(MaxTemplateRows)
    , cells(MaxTemplateCells)
    , merges(MaxTemplateMerges)
{
}

// Parses with the tags counted against the room, then checks and completes the document. After a
// failure the document may be partly filled, so the sheet should not be used.
bool Worksheet::ReadTemplatePart(const std::string& data, TemplateRoom& room, QString* why)
{
    std::array<TagCount, 3> held{TagCount{"row", room.rows}, TagCount{"c", room.cells},
                                 TagCount{"mergeCell", room.merges}};
    if (!ParsePart(data, Doc(), name_, why, held, TooManyReason()))
        return false;
    // The counts are taken once parsing succeeds and before the checks, so a part that
    // AdoptTemplatePart refuses has still used up its share.
    room.rows -= held[0].count;
    room.cells -= held[1].count;
    room.merges -= held[2].count;
    return AdoptTemplatePart(why);
}

// Shared by both ways of taking in a template's sheet, so that the same excess gives the same
// message.
QString Worksheet::TooManyReason() const
{
    return QStringLiteral("ワークシート %1 の行、セルまたは結合セルが多すぎます。").arg(name_);
}

// The workbook's styles and strings have to be loaded before this, since the walk measures the
// sheet's format and string numbers against their counts.
bool Worksheet::DeferTemplatePart(std::string& data, TemplateRoom& room, std::optional<DeflatedBytes>& stored,
                                  QString* why)
{
    const SheetScan scan = ScanTemplateSheet(
        data, SheetScanLimits{book_.Styles().XfCount(), book_.Strings().Count(), room.rows, room.cells, room.merges});
    // Reading it would count the same tags to the same one, and stop there.
    if (scan.tooMany)
        *why = TooManyReason();
    // Nothing has been moved or changed up to here, so after a false the caller still owns `data`
    // and `stored` and can pass the data to ReadTemplatePart.
    if (!scan.passed)
        return false;
    room.rows -= scan.rows;
    room.cells -= scan.cells;
    room.merges -= scan.merges;
    doc_.reset();
    stowage_ = std::make_unique<Stowage>();
    stowage_->part = std::move(stored);
    // A moved-from optional still counts as holding a value; the reset makes it plainly empty for
    // the caller.
    stored.reset();
    stowage_->partRevision = revision_;
    stowage_->text = std::move(data);
    // These two flags choose the way in Doc(): the text is parsed as a template's part, and
    // AdoptTemplatePart is run over it only if it is not complete.
    stowage_->templateText = true;
    stowage_->complete = scan.complete;
    handedOut_ = false;
    rows_.clear();
    indexed_ = false;
    return true;
}

// Checks the parsed sheet and writes in the row and cell references that were left out, since the
// index is built from them. It stops at the first thing wrong, with the reason in `why`; what was
// added before then stays in the document.
bool Worksheet::AdoptTemplatePart(QString* why)
{
    pugi::xml_node root = Doc().document_element();
    // A root with a namespace prefix is refused: elements are added here by bare names such as
    // "cols", which could fall outside the namespace of a prefixed root.
    if (LocalName(root) != "worksheet" || std::strchr(root.name(), ':')) {
        *why = QStringLiteral("ワークシート %1 の形式が不正です。").arg(name_);
        return false;
    }
    pugi::xml_node data = SheetData();
    if (!data)
        data = EnsureChild("sheetData");
    const int32_t xfCount = book_.Styles().XfCount();
    const int32_t stringCount = book_.Strings().Count();
    // A format left out is fine and means 0; one that is given must lie from 0 to one below the
    // number of formats.
    auto badXf = [xfCount](const pugi::xml_attribute& s) {
        return s && (s.as_int(-1) < 0 || s.as_int(-1) >= xfCount);
    };
    int32_t lastRow = 0;
    for (pugi::xml_node row = data.first_child(); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element || LocalName(row) != "row")
            continue;
        const CellAttributes rowAttributes = CellAttributesOf(row);
        const pugi::xml_attribute r = rowAttributes.r;
        // A row without a number follows the one before it: after row 5 it becomes row 6. A second
        // row 5 is refused, since the numbers must rise. The 64-bit value lets a huge number fail
        // the comparison with MaxRow instead of wrapping into range.
        const int64_t rowNumber = r ? r.as_llong(-1) : int64_t(lastRow) + 1;
        if (rowNumber <= lastRow || rowNumber > MaxRow || badXf(rowAttributes.s)) {
            *why = QStringLiteral("ワークシート %1 の行が不正です。").arg(name_);
            return false;
        }
        lastRow = int32_t(rowNumber);
        if (!r)
            row.append_attribute("r") = lastRow;
        int32_t lastCol = 0;
        for (pugi::xml_node c = row.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element || LocalName(c) != "c")
                continue;
            const CellAttributes attributes = CellAttributesOf(c);
            pugi::xml_attribute ref = attributes.r;
            // The same rule as for rows: after A1 and C1, a cell without a reference becomes D1,
            // while a further B1 is refused. A reference naming another row than its own is
            // refused as well.
            int32_t col = lastCol + 1;
            if (ref) {
                const std::optional<CellPos> pos = ParseCellRef(ref.as_string());
                if (!pos || pos->row != lastRow) {
                    *why = QStringLiteral("ワークシート %1 のセル参照が不正です。").arg(name_);
                    return false;
                }
                col = pos->col;
            }
            if (col <= lastCol || col > MaxCol || badXf(attributes.s)) {
                *why = QStringLiteral("ワークシート %1 のセルが不正です。").arg(name_);
                return false;
            }
            lastCol = col;
            if (!ref)
                c.append_attribute("r") = CellRef(lastRow, col).c_str();
            if (std::string_view(attributes.t.as_string()) == "s") {
                const pugi::xml_node v = Child(c, "v");
                const char* text = v.text().get();
                int64_t index = -1;
                // The whole text has to be a number. "12" passes if there are more than 12
                // strings, while an empty text, " 12" and "12a" fail, because from_chars skips no
                // spaces and must end at the closing null.
                const auto parsed = std::from_chars(text, text + std::strlen(text), index);
                if (parsed.ec != std::errc() || *parsed.ptr != 0 || index < 0 || index >= stringCount) {
                    *why = QStringLiteral("ワークシート %1 の文字列番号が不正です。").arg(name_);
                    return false;
                }
            }
        }
    }
    for (pugi::xml_node col : Child(root, "cols").children()) {
        // A bound that is left out reads as 0, so it fails the comparisons below.
        const int64_t min = col.attribute("min").as_llong(0);
        const int64_t max = col.attribute("max").as_llong(0);
        if (min < 1 || max < min || max > MaxCol || badXf(col.attribute("s")) || badXf(col.attribute("style"))) {
            *why = QStringLiteral("ワークシート %1 の列が不正です。").arg(name_);
            return false;
        }
    }
    for (pugi::xml_node merge : Child(root, "mergeCells").children()) {
        if (!ParseRangeRef(merge.attribute("ref").as_string())) {
            *why = QStringLiteral("ワークシート %1 の結合セルが不正です。").arg(name_);
            return false;
        }
    }
    indexed_ = false;
    rows_.clear();
    return true;
}

// Indexes the rows alone; the cells of a row wait for CellsOf, so a lookup in one row does not
// walk through the others. Where a row number occurs twice, the later node stands.
void Worksheet::BuildIndex() const
{
    if (indexed_)
        return;
    rows_.clear();
    for (pugi::xml_node row : SheetData().children()) {
        if (LocalName(row) != "row")
            continue;
        RowEntry& entry = rows_[row.attribute("r").as_int()];
        entry.node = row;
    }
    indexed_ = true;
}

// The cells must be in ascending column order, as CellsOf and CellFor keep them. The result is
// also the place to insert a column that is not there, or the end.
Worksheet::CellIndex::iterator Worksheet::CellAtOrAfter(CellIndex& cells, int32_t col)
{
    return std::lower_bound(cells.begin(), cells.end(), col,
                            [](const std::pair<int32_t, pugi::xml_node>& cell, int32_t c) { return cell.first < c; });
}

// Builds the row's column index on first use and returns it. A cell whose reference cannot be
// parsed stays in the document but is not found through the index.
Worksheet::CellIndex& Worksheet::CellsOf(RowEntry& entry)
{
    if (!entry.indexed) {
        CellIndex& cells = entry.cells;
        for (pugi::xml_node c : entry.node.children()) {
            if (LocalName(c) != "c")
                continue;
            const std::optional<CellPos> pos = ParseCellRef(c.attribute("r").as_string());
            if (!pos)
                continue;
            // Cells come left to right; any other order keeps the last cell of a column.
            if (cells.empty() || cells.back().first < pos->col) {
                cells.emplace_back(pos->col, c);
                continue;
            }
            // The last entry's column is at or beyond this one, so the search cannot come out at
            // the end and `at` can be read.
            const auto at = CellAtOrAfter(cells, pos->col);
            if (at->first == pos->col)
                at->second = c;
            else
                cells.emplace(at, pos->col, c);
        }
        entry.indexed = true;
    }
    return entry.cells;
}

// Materialises an image, so Shown, Value and XfOf answer from the image before they come here. The
// node returned is valid only as long as the document is.
pugi::xml_node Worksheet::FindCell(int32_t row, int32_t col) const
{
    Materialise();
    BuildIndex();
    const auto r = rows_.find(row);
    if (r == rows_.end())
        return {};
    CellIndex& cells = CellsOf(r->second);
    const auto c = CellAtOrAfter(cells, col);
    return c == cells.end() || c->first != col ? pugi::xml_node() : c->second;
}

// Finds the row or makes it, keeping the rows ascending: with rows 1 and 5 present, row 3 goes in
// before 5. The page has to be a document already, as this does not apply an image's edits.
Worksheet::RowEntry& Worksheet::RowFor(int32_t row)
{
    BuildIndex();
    auto found = rows_.find(row);
    if (found != rows_.end())
        return found->second;
    pugi::xml_node data = SheetData();
    if (!data)
        data = EnsureChild("sheetData");
    const auto next = rows_.upper_bound(row);
    pugi::xml_node node = next == rows_.end() ? data.append_child("row") : data.insert_child_before("row", next->second.node);
    node.append_attribute("r") = row;
    RowEntry& entry = rows_[row];
    entry.node = node;
    // A new row has no cells, so its empty index is already complete.
    entry.indexed = true;
    return entry;
}

// The format a cell not yet there would get: that of a change to all cells first, then the row's,
// then the column's, else 0. For a document, rows_ is read as it is, so the index has to be built
// before; CellFor does so through RowFor and XfOf through FindCell.
int32_t Worksheet::NewCellXf(int32_t row, int32_t col) const
{
    if (allCellsXf_ >= 0)
        return allCellsXf_;
    // A new cell takes its row's format, failing that its column's.
    pugi::xml_node rowNode;
    if (image_) {
        // An image is read as the document would be indexed: the last row of the number.
        for (pugi::xml_node r : Child(image_->Read().doc->document_element(), "sheetData").children())
            if (LocalName(r) == "row" && r.attribute("r").as_int() == row)
                rowNode = r;
    } else if (const auto r = rows_.find(row); r != rows_.end()) {
        rowNode = r->second.node;
    }
    // A row's format counts for new cells only when customFormat is set; otherwise the search goes
    // on to the columns.
    if (rowNode && rowNode.attribute("customFormat").as_bool())
        return rowNode.attribute("s").as_int(0);
    const pugi::xml_document& doc = image_ ? *image_->Read().doc : Doc();
    for (pugi::xml_node c : Child(doc.document_element(), "cols").children())
        if (c.attribute("min").as_int() <= col && col <= c.attribute("max").as_int())
            return c.attribute("style").as_int(0);
    return 0;
}

// Finds the cell or makes it in its place, with its reference and the format NewCellXf gives. Like
// RowFor, it needs the page to be a document.
pugi::xml_node Worksheet::CellFor(int32_t row, int32_t col)
{
    RowEntry& entry = RowFor(row);
    CellIndex& cells = CellsOf(entry);
    const auto found = CellAtOrAfter(cells, col);
    if (found != cells.end() && found->first == col)
        return found->second;
    const int32_t xf = NewCellXf(row, col);
    pugi::xml_node cell = found == cells.end() ? entry.node.append_child("c")
                                               : entry.node.insert_child_before("c", found->second);
    cell.append_attribute("r") = CellRef(row, col).c_str();
    if (xf != 0)
        cell.append_attribute("s") = xf;
    // `found` is still good here, as nothing since the search changed the index. Inserting at it
    // keeps the columns ascending.
    cells.emplace(found, col, cell);
    return cell;
}

// Removes the children, a formula among them, and the type, since a leftover "s" would make a new
// number read as a string's index. Reference and format stay.
void Worksheet::ClearContent(pugi::xml_node cell)
{
    while (pugi::xml_node child = cell.first_child())
        cell.remove_child(child);
    cell.remove_attribute("t");
}

// Gives the stored text without applying a number format, so a date cell shows its serial number.
QString Worksheet::ShownOf(const pugi::xml_node& cell) const
{
    const std::string_view type = cell.attribute("t").as_string();
    if (type == "s") {
        const int index = Child(cell, "v").text().as_int(-1);
        // An index outside the string table shows as empty text.
        return index >= 0 && index < book_.Strings().Count() ? book_.Strings().Shown(index) : QString();
    }
    if (type == "inlineStr") {
        std::string text;
        const pugi::xml_node is = Child(cell, "is");
        // The plain text and the text of each run are joined in order, so runs "A" and "B" show
        // "AB". Other children, such as phonetic runs, are left out.
        for (pugi::xml_node child : is.children()) {
            if (LocalName(child) == "t")
                text += child.text().get();
            else if (LocalName(child) == "r")
                text += Child(child, "t").text().get();
        }
        return UnescapeCellText(text);
    }
    const char* v = Child(cell, "v").text().get();
    if (type == "b")
        return std::string_view(v) == "1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return UnescapeCellText(v);
}

QString Worksheet::Shown(int32_t row, int32_t col) const
{
    if (image_) {
        const int32_t index = image_->IndexOf(row, col);
        if (index < 0)
            return {};
        return ShownOfCell(size_t(index));
    }
    const pugi::xml_node cell = FindCell(row, col);
    return cell ? ShownOf(cell) : QString();
}

// A cell with neither a value nor inline text gives an invalid QVariant, which keeps it apart from
// a zero or an empty string. Types other than number and boolean come back as their shown text.
QVariant Worksheet::ValueOf(const pugi::xml_node& cell) const
{
    if (!cell || (!Child(cell, "v") && !Child(cell, "is")))
        return {};
    const std::string_view type = cell.attribute("t").as_string();
    if (type.empty() || type == "n")
        return Child(cell, "v").text().as_double();
    if (type == "b")
        return Child(cell, "v").text().as_bool();
    return ShownOf(cell);
}

QVariant Worksheet::Value(int32_t row, int32_t col) const
{
    if (image_) {
        const int32_t index = image_->IndexOf(row, col);
        if (index < 0)
            return {};
        const CellEdit* edit = EditAt(size_t(index));
        // Without an edit the content counts as kept, and the value is read from the image's
        // parsed page.
        switch (edit ? edit->content : CellEdit::Content::Kept) {
        case CellEdit::Content::Kept: return ValueOf(image_->Read().cells[size_t(index)]);
        case CellEdit::Content::Empty: return {};
        case CellEdit::Content::Number: return edit->number;
        case CellEdit::Content::String: return book_.Strings().Shown(edit->string);
        }
    }
    return ValueOf(FindCell(row, col));
}

void Worksheet::SetString(int32_t row, int32_t col, const QString& text)
{
    Touch();
    // A page saved as its document writes a string's type after a format
    // given before it to a cell without one: that page becomes its document.
    if (image_ && asDocument_) {
        const int32_t index = image_->IndexOf(row, col);
        const CellEdit* edit = index >= 0 ? EditAt(size_t(index)) : nullptr;
        if (edit && edit->xfSet && !image_->cells[size_t(index)].hasXf)
            Materialise();
    }
    // Asked anew, because the step above may just have turned the page into its document.
    if (image_) {
        if (CellEdit* edit = EditOf(row, col)) {
            edit->content = CellEdit::Content::String;
            edit->string = book_.Strings().AddText(text);
            edit->written = true;
            return;
        }
        // The image has no such cell, and an edit can only change one it holds, so the cell has to
        // be made in a document.
        Materialise();
    }
    pugi::xml_node cell = CellFor(row, col);
    ClearContent(cell);
    cell.append_attribute("t") = "s";
    cell.append_child("v").text() = book_.Strings().AddText(text);
    written_.insert(Pack(row, col));
}

void Worksheet::SetNumber(int32_t row, int32_t col, double value)
{
    Touch();
    // Infinity and NaN have no form as a number in a cell, so the cell is emptied instead, and it
    // still counts as written.
    if (!std::isfinite(value)) {
        SetEmpty(row, col);
        return;
    }
    if (image_) {
        if (CellEdit* edit = EditOf(row, col)) {
            edit->content = CellEdit::Content::Number;
            edit->number = value;
            edit->written = true;
            return;
        }
        Materialise();
    }
    pugi::xml_node cell = CellFor(row, col);
    ClearContent(cell);
    // No type is set: a cell without one is a number.
    cell.append_child("v").text() = NumberText(value).c_str();
    written_.insert(Pack(row, col));
}

void Worksheet::SetEmpty(int32_t row, int32_t col)
{
    Touch();
    if (image_) {
        if (CellEdit* edit = EditOf(row, col)) {
            edit->content = CellEdit::Content::Empty;
            edit->written = true;
        } else {
            // A cell that is not there is already empty, so the page can stay an image. The mark
            // alone is kept, so that WasWritten knows of the write.
            written_.insert(Pack(row, col));
        }
        return;
    }
    if (pugi::xml_node cell = FindCell(row, col))
        ClearContent(cell);
    written_.insert(Pack(row, col));
}

// For a cell that is not there, gives the format it would get if it were made now; a cell present
// without a format has 0.
int32_t Worksheet::XfOf(int32_t row, int32_t col) const
{
    if (image_) {
        if (const int32_t index = image_->IndexOf(row, col); index >= 0) {
            const PageImage::Cell& cell = image_->cells[size_t(index)];
            if (const CellEdit* edit = EditAt(size_t(index)); edit && edit->xfSet)
                return edit->xf;
            return cell.hasXf ? cell.xf : 0;
        }
        return NewCellXf(row, col);
    }
    const pugi::xml_node cell = FindCell(row, col);
    return cell ? cell.attribute("s").as_int(0) : NewCellXf(row, col);
}

// The new format is derived from the cell's present one, so successive changes build on one
// another. The cell is not marked as written, since its value is the same as before.
void Worksheet::ChangeXf(int32_t row, int32_t col, uint64_t key, const std::function<void(CellXf&)>& change)
{
    Touch();
    if (image_) {
        if (CellEdit* edit = EditOf(row, col)) {
            const PageImage::Cell& cell = image_->cells[edit->cell];
            // An earlier edit's format comes before the image's own, otherwise a second change
            // would undo the first.
            const int32_t base = edit->xfSet ? edit->xf : cell.hasXf ? cell.xf : 0;
            edit->xf = book_.Styles().Derive(base, key, change);
            edit->xfSet = true;
            return;
        }
        Materialise();
    }
    pugi::xml_node cell = CellFor(row, col);
    const int32_t xf = book_.Styles().Derive(cell.attribute("s").as_int(0), key, change);
    pugi::xml_attribute s = cell.attribute("s");
    if (!s)
        s = cell.append_attribute("s");
    s = xf;
}

void Worksheet::SetNumberFormatId(int32_t row, int32_t col, int32_t numFmtId)
{
    // The number format is part of the key, so that two different ones do not share a derived
    // format.
    ChangeXf(row, col, ChangeKey(ChangeKind::NumFmt, uint64_t(numFmtId)), [numFmtId](CellXf& xf) { xf.numFmtId = numFmtId; });
}

// For a document the cells are walked and tested directly. For an image the template's own cells
// are tested once and the answer kept on the image, then merged with this page's edits. Pages on
// one image share that answer, so a key must stand for one sieve and one test.
std::vector<CellPos> Worksheet::CellsShowing(const QString& key, char sieve,
                                             const std::function<bool(const QString&)>& shows) const
{
    // A text can show the sieve character only as itself or through an escape.
    auto mayShow = [sieve](const char* stored) { return std::strchr(stored, sieve) || std::strchr(stored, '_'); };
    // Tells whether a cell can be ruled out from its stored text alone. Shared strings and
    // booleans never are, since their v holds an index or a flag and not the text they show.
    auto passedBy = [&](const pugi::xml_node& cell) {
        if (!sieve)
            return false;
        const std::string_view type = cell.attribute("t").as_string();
        if (type == "s" || type == "b")
            return false;
        if (type != "inlineStr")
            return !mayShow(Child(cell, "v").text().get());
        for (pugi::xml_node part : Child(cell, "is").children()) {
            const pugi::xml_node text = LocalName(part) == "r" ? Child(part, "t") : part;
            if (mayShow(text.text().get()))
                return false;
        }
        return true;
    };
    auto showsCell = [&](const pugi::xml_node& cell) {
        if (!cell.first_child() || passedBy(cell))
            return false;
        const QString shown = ShownOf(cell);
        return !shown.isEmpty() && shows(shown);
    };
    std::vector<CellPos> found;
    if (!image_) {
        for (pugi::xml_node row : SheetData().children()) {
            if (LocalName(row) != "row")
                continue;
            for (pugi::xml_node c : row.children()) {
                if (LocalName(c) != "c" || !showsCell(c))
                    continue;
                if (const std::optional<CellPos> pos = ParseCellRef(c.attribute("r").as_string()))
                    found.push_back(*pos);
            }
        }
        return found;
    }
    auto cached = image_->showing.find(key);
    if (cached == image_->showing.end()) {
        std::vector<uint32_t> indexes;
        // The image's cells are tested as the template left them, without this page's edits, or
        // the kept answer would be wrong for the other pages.
        image_->ForEachFilledCell([&](size_t i, const pugi::xml_node& cell) {
            if (showsCell(cell))
                indexes.push_back(uint32_t(i));
        });
        cached = image_->showing.insert(key, std::move(indexes));
    }
    const std::vector<uint32_t>& showing = *cached;
    // The written cells, read as the document would show them, sieved alike:
    // a plain shared string shows the character only as itself or through an escape.
    const SharedStrings& strings = book_.Strings();
    // `next` and `edits` step along with the cells, which works because both lists ascend. With
    // cells 2 and 5 in the kept answer and a number written into 5, cell 2 is found from the
    // answer and 5 is judged by its new text.
    size_t next = 0;
    auto edits = edits_.begin();
    for (size_t i = 0; i < image_->cells.size(); ++i) {
        const bool kept = next < showing.size() && showing[next] == i;
        if (kept)
            ++next;
        // The edits walk along with the cells, both in the image's order.
        const CellEdit* edit = edits != edits_.end() && edits->cell == i ? &*edits++ : nullptr;
        bool shown = false;
        if (!edit || edit->content == CellEdit::Content::Kept) {
            shown = kept;
        } else if (edit->content == CellEdit::Content::Number) {
            // A finite number shows digits, ".", "-", "+" and "e" alone.
            if (sieve && !std::strchr("0123456789.-+e", sieve))
                continue;
            char text[32];
            // One byte is held back for the closing null, which mayShow needs for its search.
            const auto done = std::to_chars(text, text + sizeof text - 1, edit->number);
            *done.ptr = '\0';
            shown = (!sieve || mayShow(text)) && shows(QString::fromLatin1(text, done.ptr - text));
        } else if (edit->content == CellEdit::Content::String) {
            const SharedStrings::Item item = strings.At(edit->string);
            if (!sieve || item.rich || item.stored.find(sieve) != std::string_view::npos ||
                item.stored.find('_') != std::string_view::npos) {
                const QString text = strings.Shown(edit->string);
                shown = !text.isEmpty() && shows(text);
            }
        }
        if (shown)
            found.push_back(CellPos{image_->cells[i].row, image_->cells[i].col});
    }
    return found;
}

// Finds the range covering the column, or the first one to its right as the place for a new one.
// This counts on the ranges being in ascending order.
void Worksheet::SetColumnWidth(int32_t col, double width)
{
    Touch();
    Materialise();
    pugi::xml_node cols = EnsureChild("cols");
    pugi::xml_node covering;
    pugi::xml_node after;
    for (pugi::xml_node c : cols.children()) {
        const int32_t min = c.attribute("min").as_int();
        const int32_t max = c.attribute("max").as_int();
        if (min <= col && col <= max) {
            covering = c;
            break;
        }
        if (min > col) {
            after = c;
            break;
        }
    }
    pugi::xml_node target;
    if (covering) {
        // The bounds are read before the range is cut. Setting column 4 in a range 2 to 6 leaves 2
        // to 3, 4 alone and 5 to 6; the outer two are copies and keep the former width and format.
        const int32_t min = covering.attribute("min").as_int();
        const int32_t max = covering.attribute("max").as_int();
        // The range is split so that only this column changes.
        if (min < col) {
            pugi::xml_node before = cols.insert_copy_before(covering, covering);
            before.attribute("max") = col - 1;
        }
        if (max > col) {
            pugi::xml_node rest = cols.insert_copy_after(covering, covering);
            rest.attribute("min") = col + 1;
        }
        covering.attribute("min") = col;
        covering.attribute("max") = col;
        target = covering;
    } else {
        target = after ? cols.insert_child_before("col", after) : cols.append_child("col");
        target.append_attribute("min") = col;
        target.append_attribute("max") = col;
    }
    for (const char* name : {"width", "customWidth"})
        if (!target.attribute(name))
            target.append_attribute(name);
    target.attribute("width") = NumberText(width).c_str();
    target.attribute("customWidth") = 1;
}

// Applies an image's edits first, although only the merges are read. A range whose reference
// cannot be parsed is left out.
std::vector<std::pair<CellPos, CellPos>> Worksheet::MergedRanges() const
{
    Materialise();
    std::vector<std::pair<CellPos, CellPos>> ranges;
    for (pugi::xml_node merge : Child(Doc().document_element(), "mergeCells").children()) {
        if (LocalName(merge) != "mergeCell")
            continue;
        if (const auto range = ParseRangeRef(merge.attribute("ref").as_string()))
            ranges.push_back(*range);
    }
    return ranges;
}

void Worksheet::MergeRange(CellPos first, CellPos last)
{
    Touch();
    Materialise();
    pugi::xml_node merges = EnsureChild("mergeCells");
    merges.append_child("mergeCell").append_attribute("ref") = RangeRef(first, last).c_str();
    // Counted from the elements instead of adding one to the old count, so the attribute is right
    // even where it was absent or wrong before.
    int64_t held = 0;
    for (pugi::xml_node merge : merges.children())
        held += LocalName(merge) == "mergeCell";
    pugi::xml_attribute count = merges.attribute("count");
    if (!count)
        count = merges.append_attribute("count");
    count = held;
}

void Worksheet::SetRowHeight(int32_t row, double points)
{
    Touch();
    Materialise();
    pugi::xml_node node = RowFor(row).node;
    for (const char* name : {"ht", "customHeight"})
        if (!node.attribute(name))
            node.append_attribute(name);
    node.attribute("ht") = NumberText(points).c_str();
    // Marks the height as set by hand, so that a spreadsheet program keeps it instead of fitting
    // the row to its content.
    node.attribute("customHeight") = 1;
}

void Worksheet::SetPageMargin(const char* side, double inches)
{
    Touch();
    Materialise();
    pugi::xml_node margins = EnsureChild("pageMargins");
    // The format wants all six margins: those missing take the spreadsheet program's defaults.
    for (const auto& [name, value] : {std::pair{"left", "0.7"}, std::pair{"right", "0.7"}, std::pair{"top", "0.75"},
                                      std::pair{"bottom", "0.75"}, std::pair{"header", "0.3"}, std::pair{"footer", "0.3"}})
        if (!margins.attribute(name))
            margins.append_attribute(name) = value;
    // `side` has to be one of the six names above: pugixml ignores a write to an attribute that is
    // not there.
    margins.attribute(side) = NumberText(inches).c_str();
}

void Worksheet::PointDrawingAt(const std::string& relId)
{
    Touch();
    Materialise();
    pugi::xml_node drawing = EnsureChild("drawing");
    // The attributes of an earlier drawing go first, otherwise the namespace and the id would be
    // there twice, which is not well-formed XML.
    drawing.remove_attributes();
    // The relationships namespace is declared here too, for a part whose root lacks it.
    drawing.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    drawing.append_attribute("r:id") = relId.c_str();
    drawingRelId = relId;
}

// Works in three steps: the cells there are, the format for cells made here later, and the
// columns. Afterwards NewCellXf answers with allCellsXf_ ahead of row and column formats.
void Worksheet::ChangeAllCells(uint64_t key, const std::function<void(CellXf&)>& change)
{
    Touch();
    Materialise();
    BuildIndex();
    StyleTable& styles = book_.Styles();
    for (auto& [row, entry] : rows_)
        for (auto& [col, node] : CellsOf(entry)) {
            pugi::xml_attribute s = node.attribute("s");
            const int32_t xf = styles.Derive(s.as_int(0), key, change);
            if (!s)
                s = node.append_attribute("s");
            s = xf;
        }
    // A second change builds on the first, as it does for the cells above; the first one starts
    // from format 0.
    allCellsXf_ = styles.Derive(allCellsXf_ < 0 ? 0 : allCellsXf_, key, change);
    // The columns carry it for cells a spreadsheet program makes later.
    pugi::xml_node cols = EnsureChild("cols");
    // `next` is the first column no range has covered so far. With a single range 3 to 5, a gap 1
    // to 2 is put before it and a tail from 6 to MaxCol behind it, so the columns end up covered
    // without a hole.
    int32_t next = 1;
    for (pugi::xml_node c = cols.first_child(); c; c = c.next_sibling()) {
        const int32_t min = c.attribute("min").as_int();
        if (min > next) {
            pugi::xml_node gap = cols.insert_child_before("col", c);
            gap.append_attribute("min") = next;
            gap.append_attribute("max") = min - 1;
            gap.append_attribute("width") = "9";
            gap.append_attribute("style") = allCellsXf_;
        }
        pugi::xml_attribute style = c.attribute("style");
        // A range derives from its own format, so what else it had set stays; the gaps and the
        // tail had none and take the common one.
        const int32_t xf = styles.Derive(style.as_int(0), key, change);
        if (!style)
            style = c.append_attribute("style");
        style = xf;
        next = c.attribute("max").as_int() + 1;
    }
    if (next <= MaxCol) {
        pugi::xml_node tail = cols.append_child("col");
        tail.append_attribute("min") = next;
        tail.append_attribute("max") = MaxCol;
        tail.append_attribute("width") = "9";
        tail.append_attribute("style") = allCellsXf_;
    }
}

void Worksheet::SetPageSetupAttribute(const char* name, const std::string& value)
{
    Touch();
    Materialise();
    pugi::xml_node setup = EnsureChild("pageSetup");
    pugi::xml_attribute attribute = setup.attribute(name);
    if (!attribute)
        attribute = setup.append_attribute(name);
    attribute = value.c_str();
}

QString Worksheet::RightHeader() const
{
    // Edits touch cells alone, so the image's parsed page has the right header and the page can
    // stay an image.
    const pugi::xml_document& doc = image_ ? *image_->Read().doc : Doc();
    const pugi::xml_node odd = Child(Child(doc.document_element(), "headerFooter"), "oddHeader");
    return HeaderSections(QString::fromUtf8(odd.text().get()))[2];
}

// Replaces the right section and writes the other two back as they were, leaving out empty ones.
// "Plan" with the text "3" becomes "&CPlan&R3": a centre that had no mark gets one.
void Worksheet::SetRightHeader(const QString& text)
{
    Touch();
    Materialise();
    pugi::xml_node headerFooter = EnsureChild("headerFooter");
    pugi::xml_node odd = Child(headerFooter, "oddHeader");
    // Goes in first, as the format puts oddHeader ahead of the other headers and footers.
    if (!odd)
        odd = headerFooter.prepend_child("oddHeader");
    std::array<QString, 3> parts = HeaderSections(QString::fromUtf8(odd.text().get()));
    parts[2] = text;
    QString header;
    if (!parts[0].isEmpty())
        header += QStringLiteral("&L") + parts[0];
    if (!parts[1].isEmpty())
        header += QStringLiteral("&C") + parts[1];
    if (!parts[2].isEmpty())
        header += QStringLiteral("&R") + parts[2];
    odd.text() = EscapeCellText(header).c_str();
}

void Worksheet::SetTabSelected(bool selected)
{
    // Pages copied from another workbook come without a selection: only the
    // one selected changes, and its image takes the selection where its
    // document would.
    if (image_ && !selected &&
        (image_->tab == PageImage::TabState::NoViews || image_->tab == PageImage::TabState::NotSelected)) {
        // The image has no selection of its own here, so dropping the flag is enough.
        tabSelected_ = false;
        return;
    }
    // A viewAt of 0 means that the image's text has no place for the attribute, so such a page
    // goes on to its document.
    if (image_ && selected && image_->viewAt != 0) {
        tabSelected_ = true;
        asDocument_ = true;
        return;
    }
    Materialise();
    // This method counts no revision, so the flag is what tells Stow that the stored part may no
    // longer match.
    handedOut_ = true;
    pugi::xml_node views = Child(Doc().document_element(), "sheetViews");
    if (!views) {
        if (!selected)
            return;
        views = EnsureChild("sheetViews");
    }
    pugi::xml_node view = Child(views, "sheetView");
    if (!view) {
        view = views.append_child("sheetView");
        view.append_attribute("workbookViewId") = 0;
    }
    // Removed and then put first, so the attribute is there once and in the same place whether or
    // not the view had it before.
    view.remove_attribute("tabSelected");
    if (selected)
        view.prepend_attribute("tabSelected") = 1;
}

} // namespace QvXls::detail
