/*
 * Holds a workbook in memory: reads one from a package, adds, copies, renames and deletes its
 * sheets, and writes it out again. Load follows relationships from the package root to the
 * workbook part and on to styles, strings, theme and sheets. CopySheet brings pages in from other
 * workbooks, translating their format and string indices through tables cached per source
 * workbook. sheets_ owns the sheets in tab order while names_ finds them by case-folded name, so
 * the two must change together. Save registers the parts with a PackageWriter, and much of their
 * content is made while the package is being written.
 */
#include "xlswriter/detail/Workbook.h"

#include "xlswriter/detail/Package.h"
#include "xlswriter/detail/PageChanges.h"
#include "xlswriter/detail/Xml.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cstring>
#include <set>

namespace QvXls::detail {

namespace {

constexpr const char* MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// A sheet entry met when this many worksheets are already held makes Load fail.
constexpr int32_t MaxSheets = 4000;

// Ids key the import tables. Unlike an address, an id is not taken again by a later workbook, and
// the atomic counter keeps ids distinct when workbooks are made on several threads.
std::atomic<uint64_t> nextId{1};

struct Relationship {
    std::string type;
    std::string target;
};

// A relationship target as a package entry name, relative to the part's folder.
std::string ResolveTarget(const std::string& folder, const std::string& target)
{
    // A leading "/" counts from the package root, anything else from the folder. With folder
    // "xl/worksheets/" the target "../drawings/drawing1.xml" resolves to
    // "xl/drawings/drawing1.xml".
    std::string path = target.starts_with('/') ? target.substr(1) : folder + target;
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        // A ".." with nothing left to remove is dropped, so the result stays a name inside the
        // package.
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : "/") + part;
    return out;
}

// Relationships by id, with targets already resolved to entry names. A part without a
// relationships entry is normal and gives an empty map with *ok true; *ok turns false when the
// entry exists but cannot be read or parsed.
std::map<std::string, Relationship> ReadRelationships(PackageReader& package, const std::string& relsName,
                                                      const std::string& folder, QString* why, bool* ok)
{
    std::map<std::string, Relationship> rels;
    *ok = true;
    if (!package.Has(relsName))
        return rels;
    const std::optional<std::string> data = package.Read(relsName, why);
    pugi::xml_document doc;
    if (!data || !ParsePart(*data, doc, QString::fromStdString(relsName), why)) {
        *ok = false;
        return rels;
    }
    for (pugi::xml_node rel : doc.document_element().children()) {
        // An external target is an address outside the package, not an entry that could be read.
        if (LocalName(rel) != "Relationship" || std::string_view(rel.attribute("TargetMode").as_string()) == "External")
            continue;
        // When an id occurs twice, the later relationship replaces the earlier one.
        rels[rel.attribute("Id").as_string()] =
            Relationship{rel.attribute("Type").as_string(), ResolveTarget(folder, rel.attribute("Target").as_string())};
    }
    return rels;
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The ranges of a defined name without their sheet names ("'a'!$A$1:$B$2,'a'!$D:$E" -> "$A$1:$B$2,$D:$E").
std::optional<std::string> StripSheetNames(std::string_view value)
{
    std::string ranges;
    size_t i = 0;
    while (i < value.size()) {
        // A part: an optional quoted or bare sheet name with "!", then a reference.
        size_t start = i;
        bool quoted = false;
        size_t end = i;
        // A comma inside quotes belongs to the sheet name and does not end the part. A doubled
        // apostrophe flips `quoted` twice and so leaves it as it was: in "'a'',b'!$A$1" the comma
        // is still inside the name.
        while (end < value.size() && (quoted || value[end] != ',')) {
            if (value[end] == '\'')
                quoted = !quoted;
            ++end;
        }
        std::string_view part = value.substr(start, end - start);
        // The last "!" is the separator, since a quoted sheet name may hold one itself.
        const size_t bang = part.rfind('!');
        if (bang != std::string_view::npos)
            part = part.substr(bang + 1);
        if (!ranges.empty())
            ranges += ',';
        ranges += part;
        i = end + 1;
    }
    return CheckedRanges(ranges);
}

// An apostrophe inside the name is doubled, as formulas require: Q'1 becomes 'Q''1'. The quotes
// are put on even where the name could do without them.
std::string QuotedSheetName(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return "'" + quoted.toStdString() + "'";
}

// "'name'!$A$1:$B$2,'name'!$D:$E".
std::string WithSheetName(const QString& name, const std::string& ranges)
{
    const std::string prefix = QuotedSheetName(name) + "!";
    std::string out;
    size_t start = 0;
    // The ranges carry no sheet names here, so each comma is a separator. An empty list would
    // still pass once and give a bare sheet prefix, which is why WriteWorkbookPart skips empty
    // ranges.
    while (start <= ranges.size()) {
        size_t end = ranges.find(',', start);
        if (end == std::string::npos)
            end = ranges.size();
        if (!out.empty())
            out += ',';
        out += prefix + ranges.substr(start, end - start);
        start = end + 1;
    }
    return out;
}

// The content types of a package's parts: overrides by part name, defaults by extension.
struct ContentTypes {
    std::map<std::string, std::string> overrides;
    std::map<std::string, std::string> defaults;

    // An override for the exact part wins over the default for its extension. Override names start
    // with "/" and entry names here do not, hence the added slash. Empty means that no type is
    // declared.
    std::string Of(const std::string& part) const
    {
        if (const auto found = overrides.find("/" + part); found != overrides.end())
            return found->second;
        const size_t dot = part.rfind('.');
        if (dot == std::string::npos)
            return {};
        std::string extension = part.substr(dot + 1);
        // Extensions are lowered here and in ReadContentTypes, so "PNG" and "png" meet under the
        // same key.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        const auto found = defaults.find(extension);
        return found == defaults.end() ? std::string() : found->second;
    }
};

// A missing or damaged part gives empty tables instead of a failed load, because the types are
// looked up just for kept drawing parts. What was read before is not affected.
ContentTypes ReadContentTypes(PackageReader& package)
{
    ContentTypes types;
    QString ignored;
    const std::optional<std::string> data = package.Read("[Content_Types].xml", &ignored);
    pugi::xml_document doc;
    if (!data || !ParsePart(*data, doc, QStringLiteral("[Content_Types].xml"), &ignored))
        return types;
    for (pugi::xml_node node : doc.document_element().children()) {
        if (LocalName(node) == "Override") {
            types.overrides[node.attribute("PartName").as_string()] = node.attribute("ContentType").as_string();
        } else if (LocalName(node) == "Default") {
            std::string extension = node.attribute("Extension").as_string();
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            types.defaults[extension] = node.attribute("ContentType").as_string();
        }
    }
    return types;
}



// Names the saved package makes itself; a kept drawing never takes one.
bool IsMadeOnSave(const std::string& name)
{
    // The "xl/worksheets/" prefix also covers the "_rels" folder below it, where Save puts the
    // relationships of sheets with a drawing. Without this check a kept part could give the
    // package two entries of one name.
    return name == "[Content_Types].xml" || name == "_rels/.rels" || name.starts_with("xl/worksheets/") ||
           name == "xl/workbook.xml" || name == "xl/_rels/workbook.xml.rels" || name == "xl/styles.xml" ||
           name == "xl/sharedStrings.xml" || name == "xl/theme/theme1.xml";
}

// The parts that the drawings of one template may read, all sheets together:
// a report template holds a chart or two, and a drawing named by every sheet
// is not read again for each beyond this.
constexpr size_t MaxDrawingParts = 512;

// The drawing part and every part its relationships reach, as read; false
// (nothing kept) when one is missing or damaged, or the template's drawings
// reach more parts than `room` leaves.
bool KeepDrawing(PackageReader& package, const ContentTypes& types, const std::string& drawing,
                 std::vector<Worksheet::KeptPart>& kept, size_t& room)
{
    // Breadth-first walk: `queue` grows while it is being read, and `seen` stops parts that refer
    // to each other from being queued twice.
    std::vector<std::string> queue{drawing};
    std::set<std::string> seen{drawing};
    QString why;
    for (size_t i = 0; i < queue.size(); ++i) {
        const std::string part = queue[i];
        // `room` is shared by the sheets of one template and is not given back on failure, so
        // repeated failing drawings use it up as well. Testing for zero first keeps the unsigned
        // count from wrapping.
        if (room == 0 || IsMadeOnSave(part) || !package.Has(part))
            return false;
        --room;
        std::optional<std::string> data = package.Read(part, &why);
        if (!data)
            return false;
        // On a later failure `kept` is left partly filled; the caller uses it only when the result
        // is true.
        kept.push_back({part, types.Of(part), std::move(*data)});
        const std::string relsName = RelsNameOf(part);
        if (!package.Has(relsName))
            continue;
        bool ok = true;
        const auto rels = ReadRelationships(package, relsName, FolderOf(part), &why, &ok);
        std::optional<std::string> relsData = package.Read(relsName, &why);
        if (!ok || !relsData)
            return false;
        // Relationship entries get no content type of their own, as the "rels" default in
        // WriteContentTypes covers them. They do not count against `room` either.
        kept.push_back({relsName, {}, std::move(*relsData)});
        for (const auto& [id, rel] : rels)
            if (seen.insert(rel.target).second)
                queue.push_back(rel.target);
        // Gives up as soon as the parts still waiting outnumber the room left, before reading
        // them. With i = 0, four queued parts and room 2, three are waiting and 4 > 3 ends the
        // walk.
        if (queue.size() - i > room + 1)
            return false;
    }
    return true;
}

void KeepSheetDrawing(PackageReader& package, const ContentTypes& types, const std::string& sheetPart,
                      Worksheet& worksheet, size_t& room)
{
    pugi::xml_node root = worksheet.Document().document_element();
    const pugi::xml_node drawing = Child(root, "drawing");
    if (!drawing)
        return;
    std::string relId;
    // The namespace prefix is free to differ between files, so the attribute is found by its ":id"
    // ending.
    for (pugi::xml_attribute attribute : drawing.attributes())
        if (EndsWith(attribute.name(), ":id"))
            relId = attribute.value();
    QString why;
    bool ok = true;
    const auto rels = ReadRelationships(package, RelsNameOf(sheetPart), FolderOf(sheetPart), &why, &ok);
    const auto rel = rels.find(relId);
    std::vector<Worksheet::KeptPart> kept;
    if (ok && rel != rels.end() && EndsWith(rel->second.type, "/drawing") &&
        KeepDrawing(package, types, rel->second.target, kept, room)) {
        // The sheet's XML still refers to its drawing by this id, so Save must write the
        // relationship under the same one.
        worksheet.drawingRelId = relId;
        worksheet.drawingPart = rel->second.target;
        worksheet.drawingParts = std::move(kept);
        return;
    }
    // A drawing that cannot be kept is left out rather than pointed at.
    root.remove_child(drawing);
}

} // namespace

// What this workbook has taken over from one source workbook. Position i in a vector stands for
// index i in the source, and the value there is the matching index in this workbook.
struct Workbook::Import {
    std::vector<int32_t> xf;
    std::vector<int32_t> strings;
    std::vector<int32_t> dxf;
    // One source sheet translated for this workbook, valid while `revision` equals the sheet's
    // own. `imageTried` tells "not tried yet" from "tried, and no image could be made", which a
    // null `image` alone could not.
    struct Prepared {
        std::shared_ptr<pugi::xml_document> doc;
        uint64_t revision = 0;
        bool imageTried = false;
        std::shared_ptr<const PageImage> image;
    };
    std::map<const Worksheet*, Prepared> prepared;
};

Workbook::Workbook()
    : id_(nextId++)
{
}

// Defined here and not in the class, because destroying the owned Import objects needs their
// complete type.
Workbook::~Workbook() = default;

void Workbook::Close()
{
    closed = true;
    for (const auto& sheet : sheets_)
        sheet->Stow();
}

std::shared_ptr<Workbook> Workbook::New(const QString& name)
{
    auto book = std::make_shared<Workbook>();
    book->name_ = name;
    book->AddSheet(QStringLiteral("Sheet1"), 0);
    // AddSheet takes a position counted from 0, while Sheet counts from 1.
    book->Select(book->Sheet(1));
    return book;
}

// Builds the workbook step by step and returns nullptr at the first failure, dropping what was
// built so far. Styles and at least one worksheet are required; a workbook without shared strings
// or a theme still loads.
std::shared_ptr<Workbook> Workbook::Load(QByteArray bytes, const QString& name, QString* why)
{
    std::unique_ptr<PackageReader> package = PackageReader::FromBytes(std::move(bytes), why);
    if (!package)
        return nullptr;
    auto book = std::make_shared<Workbook>();
    book->name_ = name;
    bool ok = true;
    const auto rootRels = ReadRelationships(*package, "_rels/.rels", "", why, &ok);
    if (!ok)
        return nullptr;
    // Used when the root relationships name no main document. Relationship types are matched by
    // their ending, so the namespace in front of it may vary.
    std::string workbookPart = "xl/workbook.xml";
    for (const auto& [id, rel] : rootRels)
        if (EndsWith(rel.type, "/officeDocument"))
            workbookPart = rel.target;
    // "xl/workbook.xml" gives the folder "xl/" and the relationships entry
    // "xl/_rels/workbook.xml.rels". A workbook part at the package root gives an empty folder and
    // "_rels/workbook.xml.rels".
    const size_t slash = workbookPart.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : workbookPart.substr(0, slash + 1);
    const std::string relsName = folder + "_rels/" + workbookPart.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";
    const auto rels = ReadRelationships(*package, relsName, folder, why, &ok);
    if (!ok)
        return nullptr;

    const std::optional<std::string> workbookData = package->Read(workbookPart, why);
    pugi::xml_document workbookDoc;
    if (!workbookData || !ParsePart(*workbookData, workbookDoc, QStringLiteral("workbook.xml"), why))
        return nullptr;
    if (LocalName(workbookDoc.document_element()) != "workbook") {
        *why = QStringLiteral("ブックの部分が不正です。");
        return nullptr;
    }

    std::string stylesPart;
    std::string stringsPart;
    std::string themePart;
    for (const auto& [id, rel] : rels) {
        if (EndsWith(rel.type, "/styles"))
            stylesPart = rel.target;
        else if (EndsWith(rel.type, "/sharedStrings"))
            stringsPart = rel.target;
        else if (EndsWith(rel.type, "/theme"))
            themePart = rel.target;
    }
    if (stylesPart.empty() || !package->Has(stylesPart)) {
        *why = QStringLiteral("書式の部分がありません。");
        return nullptr;
    }
    {
        const std::optional<std::string> data = package->Read(stylesPart, why);
        pugi::xml_document doc;
        if (!data || !ParsePart(*data, doc, QStringLiteral("styles.xml"), why) || !book->styles_.Decode(doc, why))
            return nullptr;
    }
    if (!stringsPart.empty()) {
        const std::optional<std::string> data = package->Read(stringsPart, why);
        pugi::xml_document doc;
        if (!data || !ParsePart(*data, doc, QStringLiteral("sharedStrings.xml"), why) ||
            !book->strings_.Decode(doc, why))
            return nullptr;
    }
    if (!themePart.empty() && package->Has(themePart)) {
        // A theme that cannot be read does not fail the load, so its reason goes to a string
        // nobody looks at and the workbook simply has no theme.
        QString ignored;
        std::optional<std::string> data = package->Read(themePart, &ignored, &book->themeDeflated_);
        // Copied as the package stores it, the theme needs no text of its own; an empty one is none.
        if (!data || data->empty())
            book->themeDeflated_.reset();
        else if (!book->themeDeflated_)
            book->theme_ = std::move(*data);
    }

    const pugi::xml_node root = workbookDoc.document_element();
    // Held as text and put back unchanged by WriteWorkbookPart.
    if (const pugi::xml_node calc = Child(root, "calcPr"))
        book->calcPr_ = NodeText(calc);
    const ContentTypes types = ReadContentTypes(*package);
    std::set<std::string> sheetParts;
    // This and drawingRoom live outside the loop, so the sheets of a template draw on one common
    // allowance instead of each getting a full one.
    Worksheet::TemplateRoom room;
    size_t drawingRoom = MaxDrawingParts;
    for (pugi::xml_node sheet : Child(root, "sheets").children()) {
        if (LocalName(sheet) != "sheet")
            continue;
        if (book->SheetCount() >= MaxSheets) {
            *why = QStringLiteral("ワークシートが多すぎます。");
            return nullptr;
        }
        const QString sheetName = QString::fromUtf8(sheet.attribute("name").as_string());
        std::string relId;
        // The relationship id is accepted with any prefix or with none.
        for (pugi::xml_attribute attribute : sheet.attributes())
            if (EndsWith(attribute.name(), ":id") || std::string_view(attribute.name()) == "id")
                relId = attribute.value();
        const auto rel = rels.find(relId);
        // SheetNamed ignores case, so "Data" and "DATA" in one template count as a duplicate and
        // fail the load. This is tested before the sheet's type is known, so it holds for chart
        // sheets too.
        if (sheetName.isEmpty() || book->SheetNamed(sheetName) || rel == rels.end()) {
            *why = QStringLiteral("ワークシート %1 の定義が不正です。").arg(sheetName);
            return nullptr;
        }
        // Chart sheets and dialog sheets are no worksheets: they are left out.
        if (!EndsWith(rel->second.type, "/worksheet"))
            continue;
        // Each worksheet has a part of its own: one named again would be read
        // and held again for every sheet that names it.
        if (!sheetParts.insert(rel->second.target).second) {
            *why = QStringLiteral("ワークシート %1 の部分は他のシートと同じです。").arg(sheetName);
            return nullptr;
        }
        std::optional<DeflatedBytes> stored;
        std::optional<std::string> data = package->Read(rel->second.target, why, &stored);
        if (!data)
            return nullptr;
        auto worksheet = std::make_shared<Worksheet>(*book);
        worksheet->SetNameUnchecked(sheetName);
        // A part whose bytes cannot show it fine is read now, for its drawing or its reason.
        QString refused;
        // Three outcomes: true puts the reading off; false with a reason fails the load; false
        // without a reason means the part is read right here.
        if (!worksheet->DeferTemplatePart(*data, room, stored, &refused)) {
            if (!refused.isEmpty()) {
                *why = refused;
                return nullptr;
            }
            if (!worksheet->ReadTemplatePart(*data, room, why))
                return nullptr;
            // The drawing is looked up in the parsed document, so this has to follow
            // ReadTemplatePart.
            KeepSheetDrawing(*package, types, rel->second.target, *worksheet, drawingRoom);
            if (stored)
                worksheet->KeepStoredPart(std::move(*stored));
        }
        // The name goes in first: after the move on the next line `worksheet` is null. names_
        // holds bare pointers and relies on sheets_ to keep the sheets alive.
        book->names_.insert(sheetName.toCaseFolded(), worksheet.get());
        book->sheets_.push_back(std::move(worksheet));
    }
    if (book->sheets_.empty()) {
        *why = QStringLiteral("ワークシートがありません。");
        return nullptr;
    }
    for (pugi::xml_node defined : Child(root, "definedNames").children()) {
        const std::string_view name = defined.attribute("name").as_string();
        const pugi::xml_attribute local = defined.attribute("localSheetId");
        // Print areas and print titles that belong to a single sheet are taken over, the same two
        // names that WriteWorkbookPart can write. Other defined names are left behind.
        if ((name != "_xlnm.Print_Area" && name != "_xlnm.Print_Titles") || !local)
            continue;
        const int index = local.as_int(-1);
        if (index < 0 || index >= book->SheetCount())
            continue;
        const std::optional<std::string> ranges = StripSheetNames(defined.text().get());
        if (!ranges)
            continue;
        (name == "_xlnm.Print_Area" ? book->sheets_[size_t(index)]->printArea
                                    : book->sheets_[size_t(index)]->printTitles) = *ranges;
    }
    return book;
}

// Indices count from 1, as in IndexOf; 0, negative or too large values give nullptr.
Worksheet* Workbook::Sheet(int32_t index) const
{
    return index >= 1 && index <= SheetCount() ? sheets_[size_t(index - 1)].get() : nullptr;
}

// Lookup ignores case, which works only while every insert and remove on names_ folds the name in
// the same way.
Worksheet* Workbook::SheetNamed(const QString& name) const
{
    return names_.value(name.toCaseFolded(), nullptr);
}

// The old key must go before the name changes, since it is derived from the current name. Removing
// before inserting also lets a rename change case alone: "data" and "Data" share one key, and the
// other order would delete the new entry. The name itself is not checked here; NameProblem does
// that.
void Workbook::Rename(Worksheet& sheet, const QString& name)
{
    names_.remove(sheet.Name().toCaseFolded());
    sheet.SetNameUnchecked(name);
    names_.insert(name.toCaseFolded(), &sheet);
}

// The position counted from 1, or 0 when the sheet is null or not in this workbook. DeleteSheet
// and Select do nothing on 0.
int32_t Workbook::IndexOf(const Worksheet* sheet) const
{
    // From the end: the sheet looked up is mostly the one just added.
    for (size_t i = sheets_.size(); i > 0; --i)
        if (sheets_[i - 1].get() == sheet)
            return int32_t(i);
    return 0;
}

// Returns the reason a name cannot be used, or an empty string when it can. `except` is the sheet
// being renamed, which may keep its own name or change its case.
QString Workbook::NameProblem(const QString& name, const Worksheet* except) const
{
    if (name.isEmpty())
        return QStringLiteral("シート名が空です。");
    // The length is counted in UTF-16 units, so a character outside the basic plane takes two of
    // the 31.
    if (name.size() > 31)
        return QStringLiteral("シート名「%1」が31文字を超えています。").arg(name);
    for (QChar c : name)
        if (QStringLiteral("[]:*?/\\").contains(c))
            return QStringLiteral("シート名「%1」に使えない文字 %2 が含まれています。").arg(name, QString(c));
    if (name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\'')))
        return QStringLiteral("シート名「%1」はアポストロフィで始まるか終わっています。").arg(name);
    const Worksheet* same = SheetNamed(name);
    if (same && same != except)
        return QStringLiteral("シート名「%1」は既に使われています。").arg(name);
    return {};
}

// `position` counts from 0 and is clamped: with two sheets, 5 appends and -1 puts the sheet first.
// The name is used as given, so a caller has to make sure that it is valid and free.
Worksheet* Workbook::AddSheet(const QString& name, int32_t position)
{
    auto sheet = std::make_shared<Worksheet>(*this);
    sheet->SetNameUnchecked(name);
    sheet->MakeEmpty();
    Worksheet* added = sheet.get();
    names_.insert(name.toCaseFolded(), added);
    sheets_.insert(sheets_.begin() + std::clamp<int32_t>(position, 0, SheetCount()), std::move(sheet));
    return added;
}

// The tables for one source workbook, made empty on first use. They sit behind a pointer, so the
// returned reference stays good when further sources are added.
Workbook::Import& Workbook::ImportFrom(const Workbook& from)
{
    std::unique_ptr<Import>& slot = imports_[from.Id()];
    if (!slot)
        slot = std::make_unique<Import>();
    return *slot;
}

PageChanges Workbook::ChangesFor(const Workbook& from, Import& import)
{
    // An empty xf table marks an import not filled yet. The first call copies the source's
    // formats, strings and differential formats into this workbook and notes their new indices;
    // later calls reuse them. If xf[3] is 7, format 3 of the source is format 7 here.
    if (import.xf.empty()) {
        import.xf.resize(size_t(from.Styles().XfCount()));
        for (int32_t i = 0; i < from.Styles().XfCount(); ++i)
            import.xf[size_t(i)] = styles_.Import(from.Styles(), i);
        import.strings.resize(size_t(from.Strings().Count()));
        for (int32_t i = 0; i < from.Strings().Count(); ++i)
            import.strings[size_t(i)] = strings_.Add(from.Strings().At(i));
        import.dxf.resize(size_t(from.Styles().DxfCount()));
        for (int32_t i = 0; i < from.Styles().DxfCount(); ++i)
            import.dxf[size_t(i)] = styles_.AddDxf(from.Styles().Dxf(i));
    }
    return PageChanges{import.xf, import.strings, import.dxf};
}

// A copy of the source's document with its indices translated for this workbook, cached per sheet
// and revision. The cached document is shared between calls, so callers must copy from it and not
// change it, as CopySheet does.
std::shared_ptr<pugi::xml_document> Workbook::Prepared(const Worksheet& source)
{
    const Workbook& from = source.Book();
    Import& import = ImportFrom(from);
    // The entry may match the revision and yet hold no document, because PreparedImage drops it
    // once an image exists. The document is then made again below.
    if (const auto found = import.prepared.find(&source);
        found != import.prepared.end() && found->second.revision == source.Revision() && found->second.doc)
        return found->second.doc;
    auto doc = std::make_shared<pugi::xml_document>();
    doc->reset(source.Document());
    // Within one workbook the formats and strings are shared already.
    if (&from == this) {
        // This copy is not cached: each call for a sheet of this same workbook builds a new one.
        PageChanges::LeaveDetached(*doc);
        return doc;
    }
    ChangesFor(from, import).Apply(*doc);
    Import::Prepared& prepared = import.prepared[&source];
    // A document made again for a state whose image was made keeps that image.
    if (prepared.revision != source.Revision() || !prepared.imageTried)
        prepared = Import::Prepared{nullptr, source.Revision(), false, nullptr};
    prepared.doc = doc;
    return doc;
}

// The source's page in serialised form, or nullptr when none can be made. Meant for sheets of
// another workbook: for one of its own, Prepared stores no entry that the result could join.
std::shared_ptr<const PageImage> Workbook::PreparedImage(const Worksheet& source)
{
    Import& import = ImportFrom(source.Book());
    // A cached null counts as an answer too, so a page that gave no image is not tried again until
    // its revision changes.
    if (const auto found = import.prepared.find(&source);
        found != import.prepared.end() && found->second.revision == source.Revision() && found->second.imageTried)
        return found->second.image;
    // Written straight from the template's document where it can be: no copy of it is made.
    if (std::shared_ptr<const PageImage> image =
            PageImage::FromTemplate(source.Document(), ChangesFor(source.Book(), import))) {
        import.prepared[&source] = Import::Prepared{nullptr, source.Revision(), true, image};
        return image;
    }
    const std::shared_ptr<pugi::xml_document> doc = Prepared(source);
    // Prepared has just left this entry at the current revision, so setting the two image fields
    // completes it. If Make gives nothing, the document stays cached and CopySheet falls back on
    // it.
    Import::Prepared& prepared = import.prepared[&source];
    prepared.imageTried = true;
    prepared.image = PageImage::Make(doc);
    // The image stands for the document: it is read back from its bytes where it is wanted.
    if (prepared.image)
        prepared.doc.reset();
    return prepared.image;
}

// The copy gets a free name made from the source's. How its content arrives depends on the source:
// a sheet of this workbook is copied as a document, one of another workbook comes as a shared
// image or, failing that, as a translated document.
Worksheet* Workbook::CopySheet(const Worksheet& source, int32_t position)
{
    auto copy = std::make_shared<Worksheet>(*this);
    copy->SetNameUnchecked(CopyName(*this, source.Name()));
    if (&source.Book() == this) {
        copy->Document().reset(*Prepared(source));
        // The source may be the selected tab, and a plain copy would leave two sheets marked as
        // selected.
        copy->SetTabSelected(false);
    } else if (std::shared_ptr<const PageImage> image = PreparedImage(source)) {
        // Pages of another workbook's page share its serialised form until changed beyond their cells.
        copy->AdoptImage(std::move(image));
    } else {
        copy->Document().reset(*Prepared(source));
    }
    // Print ranges are held beside the document, not in it, so they have to be copied separately.
    copy->printArea = source.printArea;
    copy->printTitles = source.printTitles;
    Worksheet* added = copy.get();
    names_.insert(added->Name().toCaseFolded(), added);
    sheets_.insert(sheets_.begin() + std::clamp<int32_t>(position, 0, SheetCount()), std::move(copy));
    return added;
}

void Workbook::DeleteSheet(const Worksheet* sheet)
{
    const int32_t index = IndexOf(sheet);
    if (index == 0)
        return;
    // `index` counts from 1 and active_ from 0, hence the "- 1" throughout.
    const bool wasActive = active_ == index - 1;
    // Other owners may keep the sheet alive after it leaves the list, and the flag tells them that
    // it is gone. The flag and the name lookup come before the erase, which may destroy the sheet.
    sheets_[size_t(index - 1)]->removed = true;
    names_.remove(sheet->Name().toCaseFolded());
    sheets_.erase(sheets_.begin() + (index - 1));
    // Keeps the same sheet active when one before it goes: with A, B, C and C active, deleting A
    // moves active_ from 2 to 1. Deleting the active B leaves active_ at 1, which is now C;
    // deleting an active last sheet falls back to the one before it.
    if (active_ >= index - 1 && active_ > 0 && !wasActive)
        --active_;
    if (active_ >= SheetCount())
        active_ = std::max(0, SheetCount() - 1);
    if (wasActive && !sheets_.empty())
        Select(sheets_[size_t(active_)].get());
}

// Marks exactly one sheet as selected by visiting them all. A sheet that is not in this workbook
// leaves the selection as it was.
void Workbook::Select(const Worksheet* sheet)
{
    const int32_t index = IndexOf(sheet);
    if (index == 0)
        return;
    active_ = index - 1;
    for (const auto& each : sheets_)
        each->SetTabSelected(each.get() == sheet);
}

void Workbook::AdoptTheme(const Workbook& from)
{
    // The first theme stays; later sources do not replace it. Both forms are copied because Load
    // fills just one of them, the deflated bytes or the text.
    if (HasTheme())
        return;
    theme_ = from.theme_;
    themeDeflated_ = from.themeDeflated_;
}

std::optional<QByteArray> Workbook::Save(QString* why)
{
    return Gathered([this, why](const PackageWriter::Sink& sink) { return Save(sink, why); });
}

void Workbook::WriteContentTypes(const PackageWriter::Pieces& piece) const
{
    PieceBuffer out(piece);
    std::string& text = out.Text();
    text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
           "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
           "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
    if (HasTheme())
        text += "<Override PartName=\"/xl/theme/theme1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>";
    // Sheets may share drawing parts, and a part may have one override only. Parts without a type
    // of their own are left to the defaults by extension.
    std::set<std::string_view> kept;
    for (int32_t i = 0; i < SheetCount(); ++i) {
        const Worksheet& sheet = *sheets_[size_t(i)];
        text += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i + 1) +
                ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        for (const Worksheet::KeptPart& part : sheet.drawingParts) {
            if (!kept.insert(part.name).second || part.contentType.empty())
                continue;
            text += "<Override PartName=\"/";
            AppendXmlEscaped(text, part.name, true);
            text += "\" ContentType=\"";
            AppendXmlEscaped(text, part.contentType, true);
            text += "\"/>";
        }
        out.Next();
    }
    text += "</Types>";
    out.End();
}

void Workbook::WriteWorkbookPart(const PackageWriter::Pieces& piece) const
{
    PieceBuffer out(piece);
    std::string& text = out.Text();
    // Save refuses a workbook without sheets before this runs; otherwise the upper bound of the
    // clamp would be -1, below the lower one.
    text += std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<workbook xmlns=\"") + MainNs +
           "\" xmlns:r=\"" + RelNs + "\"><bookViews><workbookView activeTab=\"" +
           std::to_string(std::clamp(active_, 0, SheetCount() - 1)) + "\"/></bookViews><sheets>";
    bool named = false;
    for (int32_t i = 0; i < SheetCount(); ++i) {
        const Worksheet& sheet = *sheets_[size_t(i)];
        // One number ties three places together: it is the sheetId, the "rId" that
        // WriteWorkbookRelationships gives the sheet, and the number in the part name "sheetN.xml"
        // that Save uses. Changing the numbering in one place breaks the links.
        const std::string n = std::to_string(i + 1);
        text += "<sheet name=\"" + XmlEscaped(sheet.Name().toStdString(), true) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        named = named || !sheet.printArea.empty() || !sheet.printTitles.empty();
        out.Next();
    }
    text += "</sheets>";
    if (named) {
        text += "<definedNames>";
        for (int32_t i = 0; i < SheetCount(); ++i) {
            const Worksheet& sheet = *sheets_[size_t(i)];
            for (const auto& [definedName, ranges] :
                 {std::pair{"_xlnm.Print_Area", &sheet.printArea}, std::pair{"_xlnm.Print_Titles", &sheet.printTitles}}) {
                if (ranges->empty())
                    continue;
                // localSheetId is the sheet's position counted from 0, unlike the sheetId above,
                // which starts at 1.
                text += std::string("<definedName name=\"") + definedName + "\" localSheetId=\"" + std::to_string(i) + "\">";
                AppendXmlEscaped(text, WithSheetName(sheet.Name(), *ranges));
                text += "</definedName>";
            }
            out.Next();
        }
        text += "</definedNames>";
    }
    // The schema wants calcPr after the defined names.
    text += calcPr_ + "</workbook>";
    out.End();
}

void Workbook::WriteWorkbookRelationships(const PackageWriter::Pieces& piece) const
{
    PieceBuffer out(piece);
    std::string& text = out.Text();
    text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    const int32_t count = SheetCount();
    for (int32_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i + 1);
        text += "<Relationship Id=\"rId" + n +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                "Target=\"worksheets/sheet" + n + ".xml\"/>";
        out.Next();
    }
    // The other parts take the ids after the last sheet, so that sheet N can keep "rIdN". With
    // three sheets, styles get rId4, shared strings rId5 and the theme, if there is one, rId6.
    text += "<Relationship Id=\"rId" + std::to_string(count + 1) +
            "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
            "<Relationship Id=\"rId" + std::to_string(count + 2) +
            "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
            "Target=\"sharedStrings.xml\"/>";
    if (HasTheme())
        text += "<Relationship Id=\"rId" + std::to_string(count + 3) +
                "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme\" "
                "Target=\"theme/theme1.xml\"/>";
    text += "</Relationships>";
    out.End();
}

// Parts are added first and written out by Finish. The callbacks hold `this` and bare sheet
// pointers, so the workbook and its sheets must stay alive and unchanged until Finish returns.
bool Workbook::Save(const PackageWriter::Sink& sink, QString* why)
{
    if (sheets_.empty()) {
        *why = QStringLiteral("ワークシートがありません。");
        return false;
    }
    PackageWriter package;
    // A kept drawing's relationships and parts come first, each part once.
    std::set<std::string> keptNames;
    for (int32_t i = 0; i < SheetCount(); ++i) {
        const Worksheet& sheet = *sheets_[size_t(i)];
        if (sheet.drawingParts.empty())
            continue;
        std::string sheetRels = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                "<Relationship Id=\"";
        AppendXmlEscaped(sheetRels, sheet.drawingRelId, true);
        // The leading "/" makes the target count from the package root, so the drawing keeps the
        // path it had in the template whatever the sheet's own folder.
        sheetRels += "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing\" Target=\"/";
        AppendXmlEscaped(sheetRels, sheet.drawingPart, true);
        sheetRels += "\"/></Relationships>";
        package.Add("xl/worksheets/_rels/sheet" + std::to_string(i + 1) + ".xml.rels", std::move(sheetRels));
        for (const Worksheet::KeptPart& part : sheet.drawingParts)
            if (keptNames.insert(part.name).second)
                package.Add(part.name, part.data);
    }
    // The parts that name every page are written as they are compressed.
    package.AddWritten("[Content_Types].xml", [this](const PackageWriter::Pieces& piece) { WriteContentTypes(piece); });
    // The package's relationships are the same in every workbook: deflated once.
    static const char* const rootRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
    static const std::optional<DeflatedBytes> rootRelsDeflated = DeflatedEntry(rootRels);
    if (rootRelsDeflated)
        package.AddDeflated("_rels/.rels", *rootRelsDeflated);
    else
        package.Add("_rels/.rels", rootRels);
    package.AddWritten("xl/workbook.xml", [this](const PackageWriter::Pieces& piece) { WriteWorkbookPart(piece); });
    package.AddWritten("xl/_rels/workbook.xml.rels",
                       [this](const PackageWriter::Pieces& piece) { WriteWorkbookRelationships(piece); });
    package.AddProduced("xl/styles.xml", [this] { return styles_.Encode(); });
    package.AddWritten("xl/sharedStrings.xml", [this](const PackageWriter::Pieces& piece) { strings_.Encode(piece); });
    // Bytes that are already deflated are used as they are; the text form is compressed only when
    // there are none.
    if (themeDeflated_)
        package.AddDeflated("xl/theme/theme1.xml", *themeDeflated_);
    else if (!theme_.empty())
        package.Add("xl/theme/theme1.xml", theme_);
    // Each page's part is made when it is compressed and freed after.
    for (int32_t i = 0; i < SheetCount(); ++i) {
        const Worksheet* sheet = sheets_[size_t(i)].get();
        package.AddProduced("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml", [sheet] { return sheet->PartText(); });
    }
    return package.Finish(sink, why);
}

// The first free name of the form "name (2)", "name (3)" and so on. The source name is cut to stay
// within 31 characters: one of 31 keeps 27 before " (2)" and 26 before " (10)". Each number gives
// a different name, so the loop ends once it passes those in use. Copying "Page (2)" gives "Page
// (2) (2)", as an existing number is not read.
QString CopyName(const Workbook& book, const QString& sourceName)
{
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        const QString name = sourceName.left(31 - suffix.size()) + suffix;
        if (!book.SheetNamed(name))
            return name;
    }
}

} // namespace QvXls::detail
