// A page's image written straight from its template's document holds the
// bytes and cells of the image made from the prepared copy of that document,
// for every worksheet the program ships and for parts holding what a copy
// changes or writes its own way; where it cannot be written so, none is made
// and the copy is.
#include "WorkbookFixture.h"

#include "xlswriter/detail/Package.h"
#include "xlswriter/detail/PageChanges.h"
#include "xlswriter/detail/PageImage.h"
#include "xlswriter/detail/Workbook.h"
#include "xlswriter/detail/Xml.h"

#include <QDir>
#include <QFile>

#include <random>

namespace {

using QvXls::detail::PageChanges;
using QvXls::detail::PageImage;

// Renumbering that moves every format and string and drops some differential formats.
struct Numbers {
    // In each table the index is the number a part uses and the entry is the number it gets
    // instead.
    std::vector<int32_t> xf;
    std::vector<int32_t> strings;
    std::vector<int32_t> dxf;

    // The caller passes the sizes of its workbook's format and string tables, so a number at or
    // past those sizes, or a negative one, has no entry here.
    Numbers(int32_t xfCount, int32_t stringCount)
    {
        // Format 0 becomes 3, 1 becomes 10 and 2 becomes 17. No format keeps its number, so one
        // left unchanged shows up.
        for (int32_t i = 0; i < xfCount; ++i)
            xf.push_back(i * 7 + 3);
        // The order is reversed as well as shifted: with three strings, 0, 1 and 2 become 13, 12
        // and 11.
        for (int32_t i = 0; i < stringCount; ++i)
            strings.push_back(stringCount - 1 - i + 11);
        // Only differential formats 0 and 1 have an entry, becoming 5 and 9. A rule naming 2 or
        // above, such as the dxfId 7 in a case below, finds none.
        dxf = {5, 9};
    }
    PageChanges Changes() const { return PageChanges{xf, strings, dxf}; }
};

// The image as the prepared copy makes it: the reference.
std::shared_ptr<const PageImage> FromCopy(const pugi::xml_document& source, const PageChanges& changes, bool* alike)
{
    // The changes are made in place, so they go to a deep copy. The source must stay as it was,
    // because the caller writes the other image from it afterwards.
    auto copy = std::make_shared<pugi::xml_document>();
    copy->reset(source);
    // This has to come before the two calls below, which both look at the changed document.
    changes.Apply(*copy);
    *alike = QvXls::detail::ReadsBackAlike(*copy);
    // The result may be null, which the caller checks before it compares anything.
    return PageImage::Make(copy);
}

// Puts all of a cell's fields into one line of text, so that a single comparison covers them and a
// failure prints both cells whole. The format number appears only where hasXf is set, so a
// leftover number in a cell without a format is no difference.
std::string Described(const PageImage::Cell& cell)
{
    return std::to_string(cell.row) + "," + std::to_string(cell.col) + " " + std::to_string(cell.begin) + "-" +
           std::to_string(cell.tagEnd) + "-" + std::to_string(cell.end) + (cell.selfClosing ? " empty" : "") +
           (cell.hasXf ? " s" + std::to_string(cell.xf) : "") + " " + std::to_string(cell.splice) + "+" +
           std::to_string(cell.namedSize) + "+" + std::to_string(cell.typeSize);
}

// The texts are compared first, then the cells, whose offsets mean something only against the same
// text.
void ExpectSameImage(const PageImage& written, const PageImage& made)
{
    EXPECT_EQ(written.text, made.text);
    EXPECT_EQ(written.spliced, made.spliced);
    EXPECT_EQ(int(written.tab), int(made.tab));
    EXPECT_EQ(written.viewAt, made.viewAt);
    // Stops this helper when the counts differ, since the loop below indexes both lists by the
    // same position. It ends only this function, and the calling test goes on.
    ASSERT_EQ(written.cells.size(), made.cells.size());
    for (size_t i = 0; i < made.cells.size(); ++i) {
        EXPECT_EQ(Described(written.cells[i]), Described(made.cells[i]));
        // Looking a cell up by row and column must lead back to its own place in the list, which
        // also means that no two cells share a position.
        EXPECT_EQ(written.IndexOf(made.cells[i].row, made.cells[i].col), int32_t(i));
    }
}

// The written image where one is written: the reference's, to the byte.
// Whether one was written.
bool ExpectWrittenAsCopied(const pugi::xml_document& source, const PageChanges& changes)
{
    // FromCopy fills this in, so it holds an answer only after the call below.
    bool alike = false;
    const std::shared_ptr<const PageImage> made = FromCopy(source, changes, &alike);
    const std::shared_ptr<const PageImage> written = PageImage::FromTemplate(source, changes);
    // Writing none is not a failure here. The function only reports it, and each test decides
    // whether that was allowed.
    if (!written)
        return false;
    // An image may be written only where the copy also makes one and its document reads back
    // alike. This check does not end the function, hence the test for null before the images are
    // compared.
    EXPECT_TRUE(made && alike) << "written where the copy makes none or keeps its document";
    if (made)
        ExpectSameImage(*written, *made);
    return true;
}

class TemplateImageTest : public WorkbookTest {};

TEST_F(TemplateImageTest, EveryShippedAndTestWorksheetIsWrittenAsItsPreparedCopy)
{
    QStringList paths;
    const QDir shipped(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles"));
    for (const QString& name : shipped.entryList({QStringLiteral("*.xlsx")}, QDir::Files))
        paths << shipped.filePath(name);
    for (const char* name : {"calcsheet.xlsx", "template.xlsx", "own-text.xlsx", "charted.xlsx"})
        paths << Template(QString::fromLatin1(name));
    // Guards against a folder that is missing or nearly empty, with which the loop would pass
    // having compared little.
    ASSERT_GE(paths.size(), 30);
    int sheets = 0;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QvXlsWorkbook book = QvXlsWorkbook::Open(path);
        const QvXls::detail::Workbook& detail = *book.Detail();
        // The tables are made anew for each workbook, since their lengths follow its own counts of
        // formats and strings.
        const Numbers numbers(detail.Styles().XfCount(), detail.Strings().Count());
        // Sheets are numbered from 1, so the last one is SheetCount itself.
        for (int32_t s = 1; s <= detail.SheetCount(); ++s) {
            SCOPED_TRACE(detail.Sheet(s)->Name().toStdString());
            const QvXls::detail::Worksheet& sheet = *detail.Sheet(s);
            // The program's templates hold nothing that needs the copy.
            EXPECT_TRUE(ExpectWrittenAsCopied(sheet.Document(), numbers.Changes()));
            ++sheets;
        }
    }
    EXPECT_GE(sheets, 30);
}

TEST_F(TemplateImageTest, PartsWithWhatACopyChangesOrWritesItsOwnWayAreWrittenAsCopiedOrNotAtAll)
{
    const std::string head = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    const std::string views = "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>";
    // Holds numbers inside and outside the tables: formats 1 and 2 exist, 40 and -1 do not. D3 is
    // of the shared string type but has no value, and C1 carries its text inline.
    const std::string cells = "<sheetData><row r=\"1\" s=\"1\"><c r=\"A1\" s=\"2\" t=\"s\"><v>1</v></c>"
                              "<c r=\"B1\" s=\"40\"/><c r=\"C1\" t=\"inlineStr\"><is><t>#k#</t></is></c></row>"
                              "<row r=\"3\"><c r=\"A3\" s=\"-1\"><v>2.5</v></c><c r=\"D3\" t=\"s\"/></row></sheetData>";
    const struct {
        const char* name;
        std::string part;
        // Checked both ways: a case marked false fails if an image is written after all, just as
        // one marked true fails if none is.
        bool written;
        // Picks the reader for the part. It defaults to false so that only the case needing
        // ReadBack has to name it.
        bool readBack = false;
    } cases[] = {
        {"plain", head + views + cells + "</worksheet>", true},
        {"escapes in texts and values",
         head + views +
             "<sheetData><row r=\"2\"><c r=\"B2\" t=\"inlineStr\" x=\"a&amp;b&lt;c&gt;d&quot;e'f&#9;g&#10;h&#13;i&#1;j\">"
             "<is><t>現場 &amp; &lt;名&gt; \"'\t\n\r&#2;&#31;</t></is></c></row></sheetData></worksheet>",
         true},
        {"elements left behind and references dropped",
         head + "<dimension ref=\"A1:D3\"/>" + views + cells +
             "<hyperlinks><hyperlink ref=\"A1\" r:id=\"rId1\"/><hyperlink ref=\"B1\" location=\"'a'!A1\"/></hyperlinks>"
             "<pageMargins left=\"0.7\"/><pageSetup paperSize=\"9\" r:id=\"rId2\" orientation=\"portrait\"/>"
             "<drawing r:id=\"rId3\"/><legacyDrawing r:id=\"rId4\"/><tableParts count=\"0\"/></worksheet>",
         true},
        {"hyperlinks all dropped",
         head + views + cells + "<hyperlinks><hyperlink ref=\"A1\" r:id=\"rId1\"/></hyperlinks></worksheet>", true},
        {"conditional formats renumbered or dropped",
         head + views + cells +
             "<conditionalFormatting sqref=\"A1\"><cfRule type=\"expression\" dxfId=\"1\" priority=\"1\"><formula>A1&gt;0</formula></cfRule>"
             "<cfRule type=\"expression\" dxfId=\"7\" priority=\"2\"/><cfRule type=\"expression\" priority=\"3\"/></conditionalFormatting>"
             "</worksheet>",
         true},
        {"columns renumbered", head + views + "<cols><col min=\"1\" max=\"2\" style=\"1\"/><col min=\"3\" max=\"3\" style=\"99\"/></cols>" + cells + "</worksheet>", true},
        {"selected once", head + "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>" + cells + "</worksheet>", true},
        {"selected twice", head + "<sheetViews><sheetView tabSelected=\"1\" tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>" + cells + "</worksheet>", true},
        {"no views", head + cells + "</worksheet>", true},
        {"views without a view", head + "<sheetViews></sheetViews>" + cells + "</worksheet>", true},
        {"prefixed elements",
         "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetViews><x:sheetView/></x:sheetViews>"
         "<x:sheetData><x:row r=\"1\"><x:c r=\"A1\" s=\"1\" t=\"s\"><x:v>0</x:v></x:c></x:row></x:sheetData><x:dimension ref=\"A1\"/></x:worksheet>",
         true},
        {"a second sheet data", head + views + cells + cells + "</worksheet>", true},
        {"an empty value of a shared string", head + views + "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v/></c></row></sheetData></worksheet>", false},
        {"texts meeting where an element is left", head + views + cells + "a<dimension ref=\"A1\"/>b</worksheet>", false},
        {"rows out of order", head + views + "<sheetData><row r=\"2\"/><row r=\"1\"/></sheetData></worksheet>", false},
        {"a cell of another row", head + views + "<sheetData><row r=\"2\"><c r=\"A3\"/></row></sheetData></worksheet>", false},
        {"character data", head + views + "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t><![CDATA[x]]></t></is></c></row></sheetData></worksheet>", false},
        {"a comment", head + "<!-- kept -->" + views + cells + "</worksheet>", false, true},
    };
    // Three formats become 3, 10 and 17, so the row's s="1" has the entry 10, while the column
    // style 99 is past the end.
    const Numbers numbers(3, 3);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        pugi::xml_document source;
        // With parse_default pugixml drops comments, so the case about one would reach the image
        // without it and test nothing. The other flag keeps blanks that are the whole content of
        // an element.
        if (each.readBack)
            QvXls::detail::ReadBack(each.part, source);
        else
            ASSERT_TRUE(source.load_string(each.part.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single));
        EXPECT_EQ(ExpectWrittenAsCopied(source, numbers.Changes()), each.written);
    }
}

TEST_F(TemplateImageTest, EveryCharacterOfATextOrAValueIsEscapedAsTheCopyIs)
{
    // One format and no strings, as the document built below has no cells to renumber.
    const Numbers numbers(1, 0);
    // Starts at 1 because the text is handed over as a C string, which a zero byte would end
    // early.
    for (int c = 1; c < 256; ++c) {
        // The letters on both sides keep a blank from being the whole text. From 128 on, the
        // single byte is not valid UTF-8, and it must still come out as the copy writes it.
        const std::string text = "a" + std::string(1, char(c)) + "b";
        pugi::xml_document source;
        // The document is built node by node rather than parsed, so control characters and stray
        // bytes arrive exactly as set, with no parser to refuse or change them.
        pugi::xml_node root = source.append_child("worksheet");
        root.append_child("sheetData");
        pugi::xml_node other = root.append_child("pageMargins");
        other.append_attribute("v") = text.c_str();
        other.append_child(pugi::node_pcdata).set_value(text.c_str());
        SCOPED_TRACE(c);
        // Here an image must be written for every byte value; falling back to the copy counts as a
        // failure.
        EXPECT_TRUE(ExpectWrittenAsCopied(source, numbers.Changes()));
    }
}

// Random parts of the elements a copy changes, leaves or passes through,
// with texts and values of every kind: where an image is written, it is the
// reference's to the byte.
TEST_F(TemplateImageTest, RandomPartsAreWrittenAsTheirPreparedCopies)
{
    // The fixed seed makes a failing round repeat, though only with the same standard library, as
    // the distributions used below may give other values in another one.
    std::mt19937 random(20261220);
    // The bounds of the distribution are both included, hence the size less one.
    auto pick = [&random](std::initializer_list<const char*> from) {
        return *(from.begin() + std::uniform_int_distribution<size_t>(0, from.size() - 1)(random));
    };
    // Draws 0 to 99, so chance(30) holds for 0 to 29, and 0 would never hold.
    auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    auto text = [&]() {
        return std::string(pick({"#key#", "a&b", "<x>", "\"q\"", "'", "現場", "1.5", "\t \n", "\x01", " ", "_x0041_", "z"})) +
               (chance(30) ? pick({"&", ">", "値"}) : "");
    };
    // Gives each name a 60 in 100 chance, with a value that is mostly a number or a short word.
    // The temporary string from text() lasts to the end of the statement, which is enough because
    // pugixml copies the value.
    auto attributes = [&](pugi::xml_node node, std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (chance(60))
                node.append_attribute(name) = chance(80) ? pick({"0", "1", "2", "5", "-1", "x", "99", "s"}) : text().c_str();
    };
    // Formats 0 to 3 and strings 0 to 2 have entries, so of the values drawn, 0, 1 and 2 are found
    // in both tables, while 5, 99 and -1 are in neither.
    const Numbers numbers(4, 3);
    // A part for which no image is written passes without a comparison, so the count is kept to
    // show at the end that enough were really compared.
    int written = 0;
    for (int n = 0; n < 400; ++n) {
        pugi::xml_document source;
        pugi::xml_node root = source.append_child(chance(10) ? "x:worksheet" : "worksheet");
        const int children = std::uniform_int_distribution<int>(1, 7)(random);
        for (int k = 0; k < children; ++k) {
            // Text directly under the root lets two texts end up side by side once an element
            // between them is left out.
            if (chance(5))
                root.append_child(pugi::node_pcdata).set_value(text().c_str());
            // Sheet data is listed three times, and once more with a prefix, so 4 picks in 14 hold
            // rows and cells, and one part often has several.
            const char* name = pick({"sheetData", "sheetData", "sheetData", "cols", "conditionalFormatting", "hyperlinks",
                                     "pageSetup", "sheetViews", "dimension", "drawing", "mergeCells", "x:sheetData",
                                     "headerFooter", "extLst"});
            pugi::xml_node child = root.append_child(name);
            attributes(child, {"r:id", "paperSize", "ref", "xr:id"});
            const int items = std::uniform_int_distribution<int>(0, 4)(random);
            int row = 0;
            for (int i = 0; i < items; ++i) {
                // Matching the end of the name covers the prefixed sheet data too, whose rows then
                // have no prefix themselves. Names not listed here, such as mergeCells, get cfRule
                // children, which do not belong there.
                const std::string local = std::string_view(name).ends_with("sheetData") ? "row"
                                          : std::string_view(name) == "sheetViews"      ? "sheetView"
                                          : std::string_view(name) == "cols"            ? "col"
                                          : std::string_view(name) == "hyperlinks"      ? "hyperlink"
                                                                                        : "cfRule";
                pugi::xml_node item = child.append_child(chance(90) ? local.c_str() : "other");
                // Now and then the number steps back, so rows come out of order or repeated: 1, 2,
                // 1. A step back at the very start gives -1.
                row += chance(90) ? 1 : -1;
                if (chance(90))
                    item.append_attribute("r") = row;
                // tabSelected is named twice on purpose: append_attribute does not look for an
                // existing one, so an item can carry it two times.
                attributes(item, {"s", "style", "dxfId", "tabSelected", "r:id", "tabSelected", "location"});
                const int cells = std::uniform_int_distribution<int>(0, 3)(random);
                for (int c = 0; c < cells; ++c) {
                    pugi::xml_node cell = item.append_child(chance(90) ? "c" : "f");
                    // Columns run A, B, C in order, but 5 in 100 references name the next row, so
                    // a cell in row 2 may call itself A3.
                    if (chance(90))
                        cell.append_attribute("r") = (std::string(1, char('A' + c)) + std::to_string(chance(95) ? row : row + 1)).c_str();
                    attributes(cell, {"s", "t", "x"});
                    // The value may be missing, empty, a number outside the string table or no
                    // number at all, whatever type the cell was given above.
                    if (chance(70)) {
                        pugi::xml_node v = cell.append_child(chance(80) ? "v" : "is");
                        if (chance(90))
                            v.append_child(pugi::node_pcdata).set_value(chance(60) ? pick({"0", "1", "2", "7", "-3", "q"}) : text().c_str());
                    }
                }
                if (chance(5))
                    item.append_child(pugi::node_pcdata).set_value(text().c_str());
            }
        }
        SCOPED_TRACE(n);
        // Adds 1 where an image was written and 0 where it was left to the copy.
        written += ExpectWrittenAsCopied(source, numbers.Changes());
    }
    // Most random parts are written straight; the rest are what the copy must make.
    EXPECT_GT(written, 100);
}

} // namespace
