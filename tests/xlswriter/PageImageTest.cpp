// Pages copied from a template are kept as the template's serialised part and
// the cells written into them; these tests hold that form to the document it
// stands for, written the same way.
#include "WorkbookFixture.h"

#include "xlswriter/detail/Package.h"
#include "xlswriter/detail/Workbook.h"
#include "xlswriter/detail/Xml.h"

#include <QVariant>

#include <algorithm>
#include <functional>

namespace {

using QvXls::detail::PageImage;

// An element as comparable text: its name, its attributes sorted, its texts and children in order.
std::string PageImageCanonical(const pugi::xml_node& node)
{
    // Character data and plain text compare alike, since they stand for the same content.
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
        return std::string("'") + node.value() + "'";
    std::vector<std::string> attributes;
    for (pugi::xml_attribute attribute : node.attributes())
        attributes.push_back(std::string(attribute.name()) + "=" + attribute.value());
    // Attribute order means nothing in XML: s=2 before r=A1 and r=A1 before s=2 both come out as
    // r=A1 s=2.
    std::sort(attributes.begin(), attributes.end());
    std::string out = std::string("<") + node.name();
    for (const std::string& attribute : attributes)
        out += " " + attribute;
    out += ">";
    // Children keep their order, which does matter. A document node has no name, so a whole
    // document can be passed in as well as an element.
    for (pugi::xml_node child : node.children())
        out += PageImageCanonical(child);
    return out + "</>";
}

std::string PageImageCanonicalPart(const std::string& text)
{
    pugi::xml_document doc;
    // The second flag keeps a text of blanks alone when it is an element's sole child; the default
    // parse would drop it, and a lost blank would go unnoticed.
    if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return "unreadable: " + text;
    return PageImageCanonical(doc.document_element());
}

// What a page shows through the handle, cell by cell, and its marks.
QStringList PageImageReads(const QvXlsWorksheet& page)
{
    // The type is listed beside the value because the number 3 and the text 3 turn into the same
    // string. Cells beyond row 24 or column 8 are not read here, so a write further out shows in
    // the part text instead.
    QStringList reads;
    for (int32_t row = 1; row <= 24; ++row)
        for (int32_t col = 1; col <= 8; ++col)
            reads << QStringLiteral("%1,%2 %3|%4|%5|%6|%7|%8")
                         .arg(row)
                         .arg(col)
                         .arg(page.Text(row, col), page.Value(row, col).toString())
                         .arg(page.Value(row, col).typeId())
                         .arg(page.NumberFormatLocal(row, col))
                         .arg(page.FontColor(row, col))
                         .arg(page.Detail()->WasWritten(row, col));
    for (const auto& [row, col] : page.FindAll(QStringLiteral("#*#")))
        reads << QStringLiteral("mark %1,%2").arg(row).arg(col);
    return reads;
}

// For the tests that need workbooks from the template folder; those in the PageImage suite build
// their XML or packages in place.
class PageImageTest : public WorkbookTest {};

// Copies the same sheet twice, turns one copy into a document at the start, and puts both through
// the same steps. The document is the yardstick: whatever the image form shows or saves must agree
// with it.
TEST_F(PageImageTest, ACopiedPageReadsAndSavesAsTheDocumentWrittenAlike)
{
    using Steps = std::function<void(QvXlsWorksheet&)>;
    const Steps cells = [](QvXlsWorksheet& page) {
        // Holds characters XML must escape, a run that looks like the format's own escape for a
        // character, and a control character.
        page.SetText(2, 2, QStringLiteral("現場 & <名> _x0041_ \x01"));
        page.SetNumber(5, 4, 12.5);
        page.SetNumberFormatLocal(5, 4, QStringLiteral("0.000"));
        // An invalid QVariant empties the cell.
        page.SetValue(3, 3, QVariant());
        page.SetFontColor(4, 3, 255);
        page.SetText(10, 3, QStringLiteral("#user#"));
        page.SetNumber(20, 1, -1e-7);
        // A value that has no numeric form in a sheet; the two forms have to treat it alike.
        page.SetNumber(20, 2, std::numeric_limits<double>::infinity());
        // One cell gets a colour, then a text, then a number. The last value must win and the
        // colour must stay.
        page.SetFontColor(20, 3, 0x00FF00);
        page.SetText(20, 3, QStringLiteral("後で"));
        page.SetNumber(20, 3, 3);
    };
    const struct {
        const char* name;
        const char* workbook;
        Steps steps;
        bool staysImage;
    } cases[] = {
        {"cells the template holds", "template.xlsx", cells, true},
        {"a cell it lacks in between", "template.xlsx",
         [&cells](QvXlsWorksheet& page) {
             // Writes on both sides of the step outside the template's cells: the 1 in row 5,
             // column 4 goes into the image, and the later 12.5 must replace it after the page has
             // become a document.
             page.SetNumber(5, 4, 1);
             page.SetText(40, 8, QStringLiteral("外"));
             cells(page);
         },
         false},
        {"page changes after the cells", "template.xlsx",
         [&cells](QvXlsWorksheet& page) {
             cells(page);
             // A header and a column width lie outside the cells, so the page gives up its image
             // here; the cell writes made before must come along, and the one after must still
             // land.
             page.SetRightHeader(QStringLiteral("2/5 & 続き"));
             page.SetColumnWidth(3, 20);
             page.SetText(22, 1, QStringLiteral("最後"));
         },
         false},
        {"marks kept as inline texts", "own-text.xlsx", cells, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QvXlsWorkbook source = QvXlsWorkbook::Open(Template(QString::fromLatin1(c.workbook)));
        QvXlsWorkbook output = QvXlsWorkbook::New();
        QvXlsWorksheet spliced = output.CopyWorksheetAfter(source.Worksheet(QStringLiteral("1stPage")), {});
        QvXlsWorksheet document = output.CopyWorksheetAfter(source.Worksheet(QStringLiteral("1stPage")), {});
        // Without this the test could compare two documents and pass while showing nothing.
        ASSERT_TRUE(spliced.Detail()->HoldsImage());
        // Called for its effect: asking for the document turns the page into one for good.
        document.Detail()->Document();
        ASSERT_FALSE(document.Detail()->HoldsImage());

        c.steps(spliced);
        c.steps(document);
        EXPECT_EQ(PageImageReads(spliced), PageImageReads(document));
        EXPECT_EQ(PageImageCanonicalPart(spliced.Detail()->PartText()),
                  PageImageCanonicalPart(document.Detail()->PartText()));
        // Asked after the reads and the part text, so it also shows that neither of them makes the
        // page give up its image.
        EXPECT_EQ(spliced.Detail()->HoldsImage(), c.staysImage);
        // Turned into a document at last, the page is still the same.
        spliced.Detail()->Document();
        EXPECT_FALSE(spliced.Detail()->HoldsImage());
        // The conversion has to work the cell writes kept beside the image into the document, so
        // everything is compared once more.
        EXPECT_EQ(PageImageReads(spliced), PageImageReads(document));
        EXPECT_EQ(PageImageCanonicalPart(spliced.Detail()->PartText()),
                  PageImageCanonicalPart(document.Detail()->PartText()));
    }
}

// Stricter than the test before: the part texts are compared as they are, not in canonical form,
// so even the order of attributes has to agree.
TEST_F(PageImageTest, ASelectedPageStaysAnImageAndSavesAsTheVeryBytesOfItsDocument)
{
    using Steps = std::function<void(QvXlsWorksheet&)>;
    // Cells with and without a format and a type of their own, given texts,
    // numbers, nothing and formats in every order.
    const Steps cells = [](QvXlsWorksheet& page) {
        page.SetText(2, 2, QStringLiteral("現場 & <名>"));
        // A format on a cell that gets no value in these steps; a later case writes a number to
        // the same cell.
        page.SetFontColor(2, 5, 255);
        // Text before colour here, and number before number format on the next cell; the reverse
        // order is tried in the cases below.
        page.SetText(3, 3, QStringLiteral("色"));
        page.SetFontColor(3, 3, 0x00FF00);
        page.SetNumber(4, 3, 2.5);
        page.SetNumberFormatLocal(4, 3, QStringLiteral("0.0"));
        page.SetNumberFormatLocal(5, 4, QStringLiteral("0.000"));
        page.SetValue(1, 1, QVariant());
        page.SetInteriorColor(10, 3, 0xFFFF00);
        page.SetNumber(20, 5, -1e-7);
    };
    const struct {
        const char* name;
        Steps steps;
        bool staysImage;
    } cases[] = {
        {"selected alone", [](QvXlsWorksheet& page) { page.Select(); }, true},
        {"cells, then selected",
         [&cells](QvXlsWorksheet& page) {
             cells(page);
             page.Select();
         },
         true},
        {"selected, then cells emptied and formatted",
         [&cells](QvXlsWorksheet& page) {
             cells(page);
             page.Select();
             // Empties a cell that already holds a text and a colour; the colour remains to be
             // written.
             page.SetValue(3, 3, QVariant());
             // A number may follow the colour on this cell and the page stays an image, while a
             // text in its place ends it, as the last case shows.
             page.SetNumber(2, 5, 7);
             page.SetFontColor(4, 3, 255);
             page.SetText(20, 1, QStringLiteral("選"));
         },
         true},
        {"selected, then another",
         [&cells](QvXlsWorksheet& page) {
             page.Select();
             cells(page);
             // Takes the mark of selection off again, so it has to be removable from an image and
             // not just addable.
             page.Detail()->SetTabSelected(false);
         },
         true},
        // A type written after a format on a cell without one of its own comes
        // after it in the document: the page becomes its document.
        {"selected, then a text after a format",
         [](QvXlsWorksheet& page) {
             page.Select();
             page.SetFontColor(2, 5, 255);
             page.SetText(2, 5, QStringLiteral("後"));
         },
         false},
    };
    // One opened template serves all the cases, each of which copies from it.
    const QvXlsWorkbook source = QvXlsWorkbook::Open(Template(QStringLiteral("template.xlsx")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each page in a workbook of its own, so that selecting one leaves the other be.
        QvXlsWorkbook splicedBook = QvXlsWorkbook::New();
        QvXlsWorkbook documentBook = QvXlsWorkbook::New();
        QvXlsWorksheet spliced = splicedBook.CopyWorksheetAfter(source.Worksheet(QStringLiteral("1stPage")), {});
        QvXlsWorksheet document = documentBook.CopyWorksheetAfter(source.Worksheet(QStringLiteral("1stPage")), {});
        document.Detail()->Document();
        c.steps(spliced);
        c.steps(document);
        // Checked before the part text is asked for, so the answer reflects the steps alone.
        EXPECT_EQ(spliced.Detail()->HoldsImage(), c.staysImage);
        EXPECT_EQ(spliced.Detail()->PartText(), document.Detail()->PartText());
        EXPECT_EQ(PageImageReads(spliced), PageImageReads(document));
    }
}

TEST_F(PageImageTest, PagesStayImagesThroughTheWriterUntilSomethingElseChanges)
{
    QvXlsWriter writer;
    writer.CreateExcelApplication();
    writer.AddXlsFile(Template(QStringLiteral("calcsheet.xlsx")));
    writer.AddTemplateSheet(1, QStringLiteral("OtherPage"));
    for (int k = 0; k < 3; ++k) {
        // A fresh clone for each page, so that a value set on one does not show on the next.
        const std::shared_ptr<QvXlsSheet> page = writer.Sheets()->IndexTo(1)->Clone();
        page->Cells()->Item(QStringLiteral("strPage"))->SetCellValue(QvXlsLib_().NewXlsCellTextValue(QString::number(k)));
        writer.Flash(page);
    }
    // Gives the page a right header of its own, which is what turns the fourth page into a
    // document.
    writer.Flash3(writer.Sheets()->IndexTo(1), QStringLiteral("last"), QStringLiteral("4/4"));
    writer.CleanUp();
    const QvXlsWorkbook output = writer.OutputWorkbook();
    // Three flashed clones and the last page: no blank starting sheet and no template sheet is
    // left over.
    ASSERT_EQ(output.WorksheetCount(), 4);
    // The page with a header of its own became a document; the selected first page stays an image.
    EXPECT_TRUE(output.Worksheet(1).Detail()->HoldsImage());
    EXPECT_TRUE(output.Worksheet(2).Detail()->HoldsImage());
    EXPECT_TRUE(output.Worksheet(3).Detail()->HoldsImage());
    EXPECT_FALSE(output.Worksheet(4).Detail()->HoldsImage());
    EXPECT_EQ(output.Worksheet(4).RightHeader(), QStringLiteral("4/4"));
    // Unfilled marks were emptied on every page, the written ones kept.
    for (int32_t i = 1; i <= 4; ++i)
        EXPECT_TRUE(output.Worksheet(i).FindAll(QStringLiteral("#*#")).empty()) << i;
    // The third page was flashed with k = 2, so its strPage cell in row 4, column 5 reads 2.
    EXPECT_EQ(output.Worksheet(3).Text(4, 5), QStringLiteral("2"));
}

TEST(PageImage, CellsAreFoundInTheirBytesOrTheImageIsRefused)
{
    // The first part sets traps for a scan of the bytes: things that look like cells inside a
    // comment, a processing instruction, character data and a foreign element. Its real cells are
    // A1, C1, D1 and B4. The second part must give an image with no cells.
    const char* const parts[] = {
        // Comments, character data that looks like cells, a foreign element in a row
        // and cells without and with contents.
        "<worksheet xmlns='m'><sheetData><!-- <c r='Z9'/> --><?p <c r='Z8'/>?><row r='1'><c r='A1'><v><![CDATA[a>b<c r=\"B7\">]]></v></c>"
        "<x:ext xmlns:x='u'><c r='Q1'/></x:ext><c r='C1' s='2'/><c r='D1' t='inlineStr'><is><r><rPr><color rgb='FF0000'/>"
        "</rPr><t>a&lt;c&gt;</t></r></is></c></row><row r='3'/><row r='4'><c r='B4' cm='1'><f>1+1</f><v>2</v></c></row>"
        "</sheetData><sheetViews><sheetView workbookViewId='0'/></sheetViews></worksheet>",
        // No sheet data at all.
        "<worksheet xmlns='m'><cols><col min='1' max='2' width='3'/></cols></worksheet>",
    };
    for (const char* part : parts) {
        SCOPED_TRACE(part);
        auto doc = std::make_shared<pugi::xml_document>();
        // Keeps comments and processing instructions, which the default parse drops, so that the
        // comparison of texts below covers them too.
        ASSERT_TRUE(doc->load_string(part, pugi::parse_default | pugi::parse_comments | pugi::parse_pi));
        const std::shared_ptr<const PageImage> image = PageImage::Make(doc);
        ASSERT_TRUE(image);
        size_t count = 0;
        // Counts the children of rows named c and nothing deeper, which leaves out the Q1 inside
        // the foreign element. With no sheetData the node is null, has no children, and the count
        // is 0.
        for (pugi::xml_node row : QvXls::detail::Child(doc->document_element(), "sheetData").children())
            count += std::count_if(row.children().begin(), row.children().end(),
                                   [](const pugi::xml_node& c) { return std::string_view(c.name()) == "c"; });
        ASSERT_EQ(image->cells.size(), count);
        // The image holds no document: the one read back from its bytes is the one it was made of.
        const PageImage::Document& read = image->Read();
        EXPECT_EQ(QvXls::detail::DocumentText(*read.doc), QvXls::detail::DocumentText(*doc));
        ASSERT_EQ(read.cells.size(), count);
        for (const PageImage::Cell& cell : image->cells) {
            // Each cell's bytes are that cell whole.
            pugi::xml_document alone;
            // The range is half open: end is one past the cell's last byte.
            const std::string bytes = image->text.substr(cell.begin, cell.end - cell.begin);
            ASSERT_TRUE(alone.load_string(bytes.c_str())) << bytes;
            // Works because the loop takes each cell by reference; with a copy the subtraction
            // would mean nothing.
            const size_t index = size_t(&cell - image->cells.data());
            EXPECT_EQ(PageImageCanonical(alone.document_element()), PageImageCanonical(read.cells[index]));
            // Looking a cell up by row and column must lead back to its own position in the list.
            EXPECT_EQ(image->IndexOf(cell.row, cell.col), int32_t(index));
        }
    }

    // Cells out of reading order, in a row twice or without a reference name no one cell by position.
    for (const char* part : {"<worksheet><sheetData><row r='1'><c r='B1'/><c r='A1'/></row></sheetData></worksheet>",
                             "<worksheet><sheetData><row r='1'><c/></row></sheetData></worksheet>",
                             "<worksheet><sheetData><row r='2'><c r='A1'/></row></sheetData></worksheet>",
                             "<worksheet><sheetData><row r='1'><c r='A1'/></row><row r='1'><c r='B1'/></row></sheetData>"
                             "</worksheet>"}) {
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_string(part));
        // A refused part gives a null image. In the third, for one, the cell A1 sits in row 2, so
        // its reference and its row disagree.
        EXPECT_FALSE(PageImage::Make(doc)) << part;
    }
}

TEST(PageImage, ItsDocumentReadBackFromItsBytesIsTheOneItWasMadeOf)
{
    // Texts a part may hold: blanks alone, escaped tabs, line feeds and
    // returns in values and texts, a text split by a comment the reader passed
    // over, character data holding its own end (the last two kept as documents).
    auto split = std::make_shared<pugi::xml_document>();
    // The default parse drops the comment but leaves the texts 1 and 2 as separate nodes. Written
    // out they run together as 12, which would read back as one node.
    ASSERT_TRUE(split->load_string("<worksheet><sheetData><row r='1'><c r='A1'><v>1<!-- x -->2</v></c></row>"
                                   "</sheetData></worksheet>"));
    auto sections = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(sections->load_string("<worksheet><sheetData><row r='1'><c r='A1' t='str'><v/></c></row>"
                                      "</sheetData></worksheet>"));
    // The value contains the mark that ends character data, so writing it takes two sections, and
    // two nodes would come back where there was one.
    sections->first_element_by_path("worksheet/sheetData/row/c/v").append_child(pugi::node_cdata).set_value("a]]>b");
    auto blanks = std::make_shared<pugi::xml_document>();
    // If the tab, line feed and return were written unescaped, a reader would turn them into
    // spaces in the attribute, and the return in the text into a line feed.
    ASSERT_TRUE(blanks->load_string(
        "<worksheet><sheetViews><sheetView workbookViewId='0'/></sheetViews><sheetData><row r='1'>"
        "<c r='A1' t='inlineStr'><is><t xml:space='preserve'> </t></is></c>"
        "<c r='B1' t='inlineStr' x='a&#9;b&#10;c&#13;d'><is><t>a&#13;&#10;b&#9;c</t></is></c></row></sheetData>"
        "<headerFooter><oddHeader>&amp;R1&#13;2</oddHeader></headerFooter></worksheet>",
        pugi::parse_default | pugi::parse_ws_pcdata_single));
    for (const auto& doc : {blanks, split, sections}) {
        const std::string written = QvXls::detail::DocumentText(*doc);
        SCOPED_TRACE(written);
        const std::shared_ptr<const PageImage> image = PageImage::Make(doc);
        ASSERT_TRUE(image);
        // Whole, into a page's own document, and cell by cell.
        pugi::xml_document into;
        // Fills a document that belongs to the caller, where Read gives one held by the image.
        image->ReadInto(into);
        EXPECT_EQ(PageImageCanonical(into), PageImageCanonical(*doc));
        const PageImage::Document& read = image->Read();
        EXPECT_EQ(PageImageCanonical(*read.doc), PageImageCanonical(*doc));
        EXPECT_EQ(QvXls::detail::DocumentText(*read.doc), written);
        // Collects the cells that have any content, in order, as the yardstick for the visit
        // below.
        std::vector<std::string> filled;
        for (const pugi::xml_node& cell : read.cells)
            if (cell.first_child())
                filled.push_back(PageImageCanonical(cell));
        std::vector<std::string> visited;
        // Uses a new image, one whose document has not been asked for yet, so the cells cannot
        // simply be taken from the Read above.
        PageImage::Make(doc)->ForEachFilledCell(
            [&](size_t, const pugi::xml_node& cell) { visited.push_back(PageImageCanonical(cell)); });
        EXPECT_EQ(visited, filled);
        // True for blanks alone: the other two change their nodes when written and read, though
        // their documents are still given back intact.
        EXPECT_EQ(QvXls::detail::ReadsBackAlike(*doc), doc == blanks);
    }
}

TEST(PageImage, ItsFilledCellsReadFromTheirBytesAreTheOnesItsDocumentHolds)
{
    // Thousands of cells of every kind a page holds, empty ones among them,
    // so that the cells are read back over many runs of their bytes.
    std::string xml = "<worksheet><sheetData>";
    // Each row holds seven cells: C has no content, E has separate start and end tags with nothing
    // between, and the other five are filled.
    for (int row = 1; row <= 600; ++row) {
        const std::string r = std::to_string(row);
        xml += "<row r='" + r + "'><c r='A" + r + "'><v>" + std::to_string(row * 0.25) + "</v></c>";
        xml += "<c r='B" + r + "' t='s' s='3'><v>" + std::to_string(row % 7) + "</v></c>";
        xml += "<c r='C" + r + "'/>";
        xml += "<c r='D" + r + "' t='inlineStr'><is><r><t>&lt;a&amp;" + r + "</t></r><r><t xml:space='preserve'> _x0009_ </t></r></is></c>";
        xml += "<c r='E" + r + "' s='1'></c>";
        xml += "<c r='F" + r + "' t='str'><f>A" + r + "*2</f><v><![CDATA[x<y]]></v></c>";
        xml += "<c r='G" + r + "'><!-- kept --><v>" + r + "</v><?pi data?></c></row>";
    }
    xml += "</sheetData></worksheet>";
    auto doc = std::make_shared<pugi::xml_document>();
    // parse_full keeps the comment and the processing instruction in the G cells, which then count
    // as content to be read back.
    ASSERT_TRUE(doc->load_string(xml.c_str(), pugi::parse_full | pugi::parse_ws_pcdata_single));
    // A precondition: a document that does not read back alike is kept whole, and the visit would
    // then not be reading cells from their bytes.
    ASSERT_TRUE(QvXls::detail::ReadsBackAlike(*doc));
    const std::shared_ptr<const PageImage> whole = PageImage::Make(doc);
    ASSERT_TRUE(whole);
    const PageImage::Document& read = whole->Read();
    std::vector<std::pair<size_t, std::string>> filled;
    for (size_t i = 0; i < read.cells.size(); ++i)
        if (read.cells[i].first_child())
            filled.emplace_back(i, QvXls::detail::NodeText(read.cells[i]));
    // Rules out an empty comparison: 600 rows with five filled cells each make 3000.
    ASSERT_EQ(filled.size(), size_t(600 * 5));
    // The index is kept with the text, as skipped empty cells must still be counted: in the first
    // row C1 is 2, so D1 has to come as 3.
    std::vector<std::pair<size_t, std::string>> visited;
    PageImage::Make(doc)->ForEachFilledCell(
        [&](size_t i, const pugi::xml_node& cell) { visited.emplace_back(i, QvXls::detail::NodeText(cell)); });
    EXPECT_EQ(visited, filled);
}

TEST(PageImage, AnEntryMadeOnRequestThatFailsFailsThePackage)
{
    QvXls::detail::PackageWriter good;
    good.Add("a.xml", "<a/>");
    good.AddProduced("b.xml", [] { return std::string(100000, 'b'); });
    good.AddProduced("c.xml", [] { return std::string(); });
    QString why;
    const std::optional<QByteArray> bytes = good.Finish(&why);
    ASSERT_TRUE(bytes) << why.toStdString();
    std::unique_ptr<QvXls::detail::PackageReader> reader = QvXls::detail::PackageReader::FromBytes(*bytes, &why);
    ASSERT_TRUE(reader) << why.toStdString();
    // Compared as optionals, so that the empty entry c.xml is told apart from one that could not
    // be read.
    EXPECT_EQ(reader->Read("a.xml", &why), std::optional<std::string>("<a/>"));
    EXPECT_EQ(reader->Read("b.xml", &why), std::optional<std::string>(std::string(100000, 'b')));
    EXPECT_EQ(reader->Read("c.xml", &why), std::optional<std::string>(std::string()));

    QvXls::detail::PackageWriter bad;
    bad.Add("a.xml", "<a/>");
    // The return type is spelled out because a body that only throws would be taken to return
    // void.
    bad.AddProduced("b.xml", []() -> std::string { throw std::bad_alloc(); });
    // Clears anything left from the good package, so that the text checked below can only come
    // from this failure.
    why.clear();
    // The exception must end in a false result with a reason, and not escape to the caller.
    EXPECT_FALSE(bad.Finish(&why));
    EXPECT_FALSE(why.isEmpty());
}

} // namespace
