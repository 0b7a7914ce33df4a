#pragma once

#include "xlswriter/detail/CellRef.h"
#include "xlswriter/detail/Package.h"
#include "xlswriter/detail/PackageWriter.h"
#include "xlswriter/detail/PageImage.h"
#include "xlswriter/detail/SharedStrings.h"
#include "xlswriter/detail/StyleTable.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>
#include <string>
#include <unordered_map>
#include <vector>

namespace QvXls::detail {

class Workbook;

// One worksheet: its part as a document, kept as read (so everything the
// engine does not touch reaches the output unchanged), with an index of its
// rows and cells built on first use. A page copied from a template starts as
// that template's image and the cells written into it; it becomes a document
// of its own only when something else about it changes.
class Worksheet : public std::enable_shared_from_this<Worksheet> {
public:
    explicit Worksheet(Workbook& book);
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    Workbook& Book() const { return book_; }
    // Counts the changes, so that a prepared copy of an older state is not reused.
    uint64_t Revision() const { return revision_; }
    void Touch() { ++revision_; }
    const QString& Name() const { return name_; }
    void SetNameUnchecked(const QString& name) { name_ = name; }

    pugi::xml_document& Document();
    const pugi::xml_document& Document() const;
    // Starts the worksheet as a copy of the image's page.
    void AdoptImage(std::shared_ptr<const PageImage> image);
    bool HoldsImage() const { return image_ != nullptr; }
    // The part's serialised bytes.
    std::string PartText() const;
    // Keeps the part as its bytes alone until it is wanted again: for a
    // template that is copied no more. A part unchanged since it was read is
    // read again from the template's bytes, any other from its own.
    void Stow();
    // The template part as its package stores it, for a stowed part unchanged since.
    void KeepStoredPart(DeflatedBytes stored);

    // A new, empty worksheet part.
    void MakeEmpty();
    // What the worksheets of one template may still hold.
    struct TemplateRoom;
    // Reads a worksheet part of a template once its bytes show no more rows,
    // cells and merged ranges than `room` leaves (what they hold is taken
    // from it), then checks and completes it: every row and cell gets its
    // reference, in order and inside the format's limits; styles and shared
    // strings point inside their tables. False, with the reason.
    bool ReadTemplatePart(const std::string& data, TemplateRoom& room, QString* why);
    // Keeps a worksheet part of a template, with its part as the package
    // stores it, to be read on first use, once one walk over its bytes shows
    // that reading it will pass every check above (what it holds is taken from
    // `room`): a template's sheet that no report copies is never parsed.
    // False, with nothing taken, where only reading it can tell, or with the
    // reason in `why` where the walk found what reading it would refuse it for.
    bool DeferTemplatePart(std::string& data, TemplateRoom& room, std::optional<DeflatedBytes>& stored, QString* why);

    // The cell's node; a null node when absent.
    pugi::xml_node FindCell(int32_t row, int32_t col) const;
    QString Shown(int32_t row, int32_t col) const;
    QVariant Value(int32_t row, int32_t col) const;
    void SetString(int32_t row, int32_t col, const QString& text);
    void SetNumber(int32_t row, int32_t col, double value);
    void SetEmpty(int32_t row, int32_t col);
    int32_t XfOf(int32_t row, int32_t col) const;
    // Gives the cell the format derived from its own by `change`, once per key.
    void ChangeXf(int32_t row, int32_t col, uint64_t key, const std::function<void(CellXf&)>& change);
    void SetNumberFormatId(int32_t row, int32_t col, int32_t numFmtId);

    // Cells written with a value since the copy: cleaning leaves them alone.
    bool WasWritten(int32_t row, int32_t col) const;

    // Every cell holding a value whose shown text `shows` accepts, rows from
    // the top, left to right. With a `sieve` character, a cell's own or inline
    // text holding neither it nor an escape ("_") is passed by unread. A copied
    // page reuses its template's answer under `key` for the cells it kept.
    std::vector<CellPos> CellsShowing(const QString& key, char sieve,
                                      const std::function<bool(const QString&)>& shows) const;
    QString ShownOf(const pugi::xml_node& cell) const;

    void SetColumnWidth(int32_t col, double width);
    // The ranges merged into one cell, as (top left, bottom right).
    std::vector<std::pair<CellPos, CellPos>> MergedRanges() const;
    // Merges the range into one cell (the caller has checked that it is more
    // than one cell and overlaps no merged range).
    void MergeRange(CellPos first, CellPos last);
    // The row's height in points, kept as the row's own (customHeight).
    void SetRowHeight(int32_t row, double points);
    // One margin of the page ("left", "top", ...) in inches; the others keep theirs.
    void SetPageMargin(const char* side, double inches);
    // Names the drawing relationship `relId` as the worksheet's drawing.
    void PointDrawingAt(const std::string& relId);
    // Every column, present and future cells: the format derived by `change`.
    void ChangeAllCells(uint64_t key, const std::function<void(CellXf&)>& change);
    void SetPageSetupAttribute(const char* name, const std::string& value);
    QString RightHeader() const;
    void SetRightHeader(const QString& text);
    void SetTabSelected(bool selected);

    // Deleted from its workbook: every handle of it refuses from then on.
    bool removed = false;
    // The print area and print titles without the sheet name ("$A$1:$H$30").
    std::string printArea;
    std::string printTitles;

    // A worksheet read from a template keeps its drawing (charts, pictures)
    // for a save of that same workbook: the relationship's id, the drawing
    // part and every part it reaches, as read. A copy starts without one.
    struct KeptPart {
        std::string name;
        std::string contentType; // empty for a relationships part
        std::string data;
    };
    std::string drawingRelId;
    std::string drawingPart;
    std::vector<KeptPart> drawingParts;

private:
    bool AdoptTemplatePart(QString* why);
    // Why a part holding more than its template's room is refused.
    QString TooManyReason() const;

    struct RowEntry {
        pugi::xml_node node;
        // The row's cells by column, ascending, indexed when the row is first used.
        bool indexed = false;
        std::vector<std::pair<int32_t, pugi::xml_node>> cells;
    };
    // What a copied page changed in one cell of its image.
    // Kept small: a page holds one for each cell written.
    struct CellEdit {
        enum class Content : uint8_t { Kept, Empty, Number, String };
        // The cell's index in the image (PageImage::MaxCells at the most).
        uint32_t cell : 22 = 0;
        uint32_t written : 1 = 0;
        uint32_t xfSet : 1 = 0;
        Content content = Content::Kept;
        int32_t xf = 0;
        // The value of a number or a string content.
        union {
            double number = 0;
            int32_t string;
        };
    };
    static_assert(sizeof(CellEdit) == 16);
    using CellIndex = std::vector<std::pair<int32_t, pugi::xml_node>>;
    static CellIndex& CellsOf(RowEntry& entry);
    // The first cell at or right of `col`.
    static CellIndex::iterator CellAtOrAfter(CellIndex& cells, int32_t col);
    static uint64_t Pack(int32_t row, int32_t col) { return (uint64_t(uint32_t(row)) << 32) | uint32_t(col); }
    void BuildIndex() const;
    RowEntry& RowFor(int32_t row);
    pugi::xml_node CellFor(int32_t row, int32_t col);
    pugi::xml_node SheetData() const;
    pugi::xml_node EnsureChild(const char* name);
    static void ClearContent(pugi::xml_node cell);
    QVariant ValueOf(const pugi::xml_node& cell) const;
    int32_t NewCellXf(int32_t row, int32_t col) const;
    // The image's edit of a cell it holds, made on first use; nothing when it has no such cell.
    CellEdit* EditOf(int32_t row, int32_t col);
    // The edit of the image's cell `index`; nothing while the cell is as the image holds it.
    const CellEdit* EditAt(size_t index) const;
    // Turns an image into the document it stands for, its edits applied.
    void Materialise() const;
    // The shown text of the image's cell `index`, edited or not.
    QString ShownOfCell(size_t index) const;
    void AppendEditedCell(std::string& out, const CellEdit& edit) const;

    Workbook& book_;
    QString name_;
    // The page's document, made on first use: a page that stays its image
    // never holds one.
    pugi::xml_document& Doc() const;
    // What a template's sheet keeps to be read again: the part as its
    // package stores it, while the document is as read from it, or once
    // stowed otherwise the document's own bytes. With no document, stowed.
    struct Stowage {
        std::optional<DeflatedBytes> part;
        uint64_t partRevision = 0;
        std::string text;
        // The text is the template's part as read, its checks passed, which is
        // read as a template's part on first use.
        bool templateText = false;
        // Read, that text needs nothing added.
        bool complete = false;
    };
    mutable std::unique_ptr<Stowage> stowage_;
    // The document was handed out to be changed where no revision counts it.
    bool handedOut_ = false;

    // The page's form: a document, or an image with its edits until anything
    // but a cell the image holds changes; both change under const reads.
    mutable std::unique_ptr<pugi::xml_document> doc_;
    mutable std::shared_ptr<const PageImage> image_;
    // The edits by the image's cells, in their order.
    mutable std::vector<CellEdit> edits_;
    mutable int32_t lastEdit_ = -1;
    // The image's page is the selected one; it was selected once, and is
    // written as its document would write it.
    mutable bool tabSelected_ = false;
    mutable bool asDocument_ = false;
    mutable bool indexed_ = false;
    mutable std::map<int32_t, RowEntry> rows_;
    mutable std::unordered_set<uint64_t> written_;
    // The format of every cell made from now on (0 unless all cells were changed).
    int32_t allCellsXf_ = -1;
    uint64_t revision_ = 0;
};

struct Worksheet::TemplateRoom {
    TemplateRoom();
    int64_t rows;
    int64_t cells;
    int64_t merges;
};

// A workbook: its styles, strings and worksheets. Templates are read whole
// when opened and never written.
class Workbook {
public:
    Workbook();
    ~Workbook();

    // One worksheet "Sheet1".
    static std::shared_ptr<Workbook> New(const QString& name);
    // Reads a template from its bytes; nothing, with the reason, for a damaged one.
    static std::shared_ptr<Workbook> Load(QByteArray bytes, const QString& name, QString* why);

    uint64_t Id() const { return id_; }
    // A template closed by its writer: its worksheets are no longer copied.
    bool closed = false;
    // Closes the template; its worksheets keep their parts as bytes alone.
    void Close();
    const QString& Name() const { return name_; }
    StyleTable& Styles() { return styles_; }
    const StyleTable& Styles() const { return styles_; }
    SharedStrings& Strings() { return strings_; }
    const SharedStrings& Strings() const { return strings_; }

    int32_t SheetCount() const { return int32_t(sheets_.size()); }
    Worksheet* Sheet(int32_t index) const;
    // Letter case ignored.
    Worksheet* SheetNamed(const QString& name) const;
    // Renames a worksheet of this workbook (the caller has checked the name).
    void Rename(Worksheet& sheet, const QString& name);
    int32_t IndexOf(const Worksheet* sheet) const;
    // Empty when the name is one the format takes; else why not.
    QString NameProblem(const QString& name, const Worksheet* except) const;
    Worksheet* AddSheet(const QString& name, int32_t position);
    // Copies a worksheet of any workbook to `position` (0-based), its formats
    // and strings carried into this workbook.
    Worksheet* CopySheet(const Worksheet& source, int32_t position);
    void DeleteSheet(const Worksheet* sheet);
    void Select(const Worksheet* sheet);
    int32_t ActiveIndex() const { return active_; }

    // The first template's theme, so theme colours of copied formats keep their look.
    void AdoptTheme(const Workbook& from);

    // Hands the package to `sink` piece by piece as it is made; false when it
    // cannot be made (with the reason) or the sink refuses a piece.
    bool Save(const PackageWriter::Sink& sink, QString* why);
    // The package bytes; nothing, with the reason.
    std::optional<QByteArray> Save(QString* why);

private:
    struct Import;
    // The parts that name every worksheet, written a piece at a time.
    void WriteContentTypes(const PackageWriter::Pieces& piece) const;
    void WriteWorkbookPart(const PackageWriter::Pieces& piece) const;
    void WriteWorkbookRelationships(const PackageWriter::Pieces& piece) const;
    // What this workbook keeps of `from`, made on first use.
    Import& ImportFrom(const Workbook& from);
    // What a page of `from` changes as it comes here: its formats, strings and
    // differential formats numbered as here, added here on first use.
    PageChanges ChangesFor(const Workbook& from, Import& import);
    std::shared_ptr<pugi::xml_document> Prepared(const Worksheet& source);
    // The prepared page's image, made once; nothing when it cannot be made.
    std::shared_ptr<const PageImage> PreparedImage(const Worksheet& source);

    uint64_t id_;
    QString name_;
    StyleTable styles_;
    SharedStrings strings_;
    std::vector<std::shared_ptr<Worksheet>> sheets_;
    // The worksheets by their letter-case folded names.
    QHash<QString, Worksheet*> names_;
    // The theme's text, or as the template's package stores it, copied
    // without deflating it again (then it has no text).
    std::string theme_;
    std::optional<DeflatedBytes> themeDeflated_;
    bool HasTheme() const { return !theme_.empty() || themeDeflated_; }
    // The template's calculation properties (a recalculation on load for its formulas).
    std::string calcPr_;
    int32_t active_ = 0;
    std::map<uint64_t, std::unique_ptr<Import>> imports_;
};

// Copies of a template's sheet parts named after the source.
QString CopyName(const Workbook& book, const QString& sourceName);

} // namespace QvXls::detail
