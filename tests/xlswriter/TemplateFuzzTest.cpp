// A fuzz harness over the template reader: the parts of a good template are
// mutated inside a well-formed package (and the package bytes themselves),
// and every result must be refused with a reason or read whole, then copied,
// searched and saved without a fault. Seeded, so that a failure repeats.

#include "WorkbookFixture.h"

#include "xlswriter/detail/Package.h"
#include "xlswriter/detail/SheetScan.h"
#include "xlswriter/detail/Workbook.h"
#include "xlswriter/detail/Xml.h"

#include <QFile>

#include <random>

namespace {

class TemplateFuzzTest : public WorkbookTest {};

struct Entry {
    std::string name;
    std::string data;
};

std::vector<Entry> Entries(const QByteArray& package)
{
    QString why;
    std::unique_ptr<QvXls::detail::PackageReader> reader = QvXls::detail::PackageReader::FromBytes(package, &why);
    std::vector<Entry> entries;
    for (const char* name : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                             "xl/styles.xml", "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
                             "xl/worksheets/sheet3.xml", "xl/worksheets/sheet4.xml", "xl/worksheets/sheet5.xml",
                             "xl/worksheets/sheet6.xml", "xl/sharedStrings.xml"})
        if (reader && reader->Has(name))
            entries.push_back({name, *reader->Read(name, &why)});
    return entries;
}

// One mutation of an XML text: a flipped byte, a cut, a repeated or dropped
// run, or a number in an attribute turned huge, negative or empty.
void Mutate(std::string& text, std::mt19937& random)
{
    if (text.empty())
        return;
    std::uniform_int_distribution<size_t> at(0, text.size() - 1);
    switch (random() % 6) {
    case 0:
        text[at(random)] = char(random() % 256);
        break;
    case 1:
        text.resize(at(random));
        break;
    case 2: {
        const size_t from = at(random);
        text.insert(from, text.substr(from, std::min<size_t>(text.size() - from, 1 + random() % 200)));
        break;
    }
    case 3: {
        const size_t from = at(random);
        text.erase(from, std::min<size_t>(text.size() - from, 1 + random() % 50));
        break;
    }
    default: {
        static const char* const numbers[] = {"99999999", "-1", "", "4294967296", "0", "A0", "XFE1048577", "1e9"};
        const size_t quote = text.find("=\"", at(random));
        if (quote == std::string::npos)
            break;
        const size_t end = text.find('"', quote + 2);
        if (end != std::string::npos)
            text.replace(quote + 2, end - quote - 2, numbers[random() % 8]);
    }
    }
}

// What a caller does with a template that opened: every page searched, copied and saved.
void Exercise(const std::shared_ptr<QvXls::detail::Workbook>& book)
{
    try {
        QvXlsWorkbook opened(book);
        QvXlsWorkbook output = QvXlsWorkbook::New();
        for (int32_t i = 1; i <= opened.WorksheetCount(); ++i) {
            QvXlsSheet page;
            try {
                page.PickUpMarkedCells(opened.Worksheet(i));
            } catch (const QvXlsError&) {
            }
            QvXlsWorksheet copy = output.CopyWorksheetAfter(opened.Worksheet(i), {});
            page.Flush(copy);
            page.CleanUp(copy);
            copy.SetRightHeader(QStringLiteral("1/1"));
        }
        QString why;
        EXPECT_TRUE(output.Detail()->Save(&why).has_value()) << why.toStdString();
    } catch (const QvXlsError&) {
        // A refusal with a reason is an answer.
    }
}

TEST_F(TemplateFuzzTest, MutatedTemplatesAreRefusedOrReadWholeWithoutAFault)
{
    QFile file(Template(QStringLiteral("template.xlsx")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    const std::vector<Entry> entries = Entries(good);
    ASSERT_GE(entries.size(), 8u);
    std::mt19937 random(20261219);
    int refused = 0;
    int read = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<Entry> mutated = entries;
        for (int m = 0, count = 1 + int(random() % 3); m < count; ++m)
            Mutate(mutated[random() % mutated.size()].data, random);
        QvXls::detail::PackageWriter writer;
        for (const Entry& entry : mutated)
            writer.Add(entry.name, entry.data);
        QString why;
        const std::optional<QByteArray> package = writer.Finish(&why);
        ASSERT_TRUE(package.has_value()) << why.toStdString();
        why.clear();
        const auto book = QvXls::detail::Workbook::Load(*package, QStringLiteral("fuzz.xlsx"), &why);
        if (!book) {
            EXPECT_FALSE(why.isEmpty()) << "round " << round;
            ++refused;
            continue;
        }
        ++read;
        Exercise(book);
    }
    // The raw package bytes too: flipped, cut and overwritten.
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes = good;
        for (int m = 0, count = 1 + int(random() % 4); m < count; ++m) {
            const qsizetype at = qsizetype(random() % uint32_t(bytes.size()));
            if (random() % 4 == 0)
                bytes.truncate(at);
            else if (!bytes.isEmpty())
                bytes[std::min(at, bytes.size() - 1)] = char(random() % 256);
        }
        QString why;
        const auto book = QvXls::detail::Workbook::Load(bytes, QStringLiteral("fuzz.xlsx"), &why);
        if (book)
            Exercise(book);
        else
            EXPECT_FALSE(why.isEmpty());
    }
    // Both outcomes occur, so the mutations reach past the first check.
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

// A worksheet of every kind of content the checks read: columns, rows with
// and without formats, a shared string, a number, an inline text, a merge.
const std::string PlainSheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews>"
    "<cols><col min=\"1\" max=\"2\" width=\"9\" customWidth=\"1\"/><col min=\"4\" max=\"4\" style=\"0\"/></cols>"
    "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"0\"><v>1.5</v></c></row>"
    "<row r=\"3\" s=\"0\" customFormat=\"1\"><c r=\"C3\" t=\"inlineStr\"><is><t>a &amp; b</t></is></c></row></sheetData>"
    "<mergeCells count=\"1\"><mergeCell ref=\"A1:B1\"/></mergeCells>"
    "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";

// A package of one worksheet and one shared string, the worksheet's part replaced by `sheet`.
QByteArray PackageWithSheet(const std::vector<Entry>& entries, const std::string& sheet)
{
    QvXls::detail::PackageWriter writer;
    for (const Entry& entry : entries)
        writer.Add(entry.name, entry.name == "xl/worksheets/sheet1.xml" ? sheet : entry.data);
    QString why;
    return writer.Finish(&why).value_or(QByteArray());
}

// A template's worksheet read when it opens, as every one was: its reason, or its document's text.
std::pair<bool, std::string> ReadWhenOpened(QvXls::detail::Workbook& book, const std::string& sheet)
{
    QvXls::detail::Worksheet eager(book);
    eager.SetNameUnchecked(QStringLiteral("Sheet1"));
    QvXls::detail::Worksheet::TemplateRoom room;
    QString why;
    if (!eager.ReadTemplatePart(sheet, room, &why))
        return {false, why.toStdString()};
    // A drawing is left out, as opening leaves out one the package has no parts for.
    pugi::xml_node root = eager.Document().document_element();
    if (const pugi::xml_node drawing = QvXls::detail::Child(root, "drawing"))
        root.remove_child(drawing);
    return {true, QvXls::detail::DocumentText(eager.Document())};
}

// A template's worksheet whose bytes show it fine is read on first use: the
// template then opens as it did when every sheet was read at once, with the
// same reason for a sheet it refuses and the same document for one it takes,
// and the walk over the bytes never passes a sheet that reading refuses.
TEST_F(TemplateFuzzTest, ASheetReadOnFirstUseOpensAsReadingItAtOnceDid)
{
    auto made = QvXls::detail::Workbook::New(QStringLiteral("strings.xlsx"));
    made->Sheet(1)->SetString(1, 1, QStringLiteral("文字列"));
    QString why;
    const std::optional<QByteArray> saved = made->Save(&why);
    ASSERT_TRUE(saved) << why.toStdString();
    const std::vector<Entry> entries = Entries(*saved);
    const auto reference = QvXls::detail::Workbook::Load(PackageWithSheet(entries, PlainSheet), QStringLiteral("t.xlsx"), &why);
    ASSERT_TRUE(reference) << why.toStdString();
    ASSERT_EQ(reference->Strings().Count(), 1);
    const QvXls::detail::SheetScanLimits limits{reference->Styles().XfCount(), reference->Strings().Count(), 1000, 1000, 1000};

    int walked = 0;
    auto expectAlike = [&](const std::string& sheet, const std::string& what) {
        SCOPED_TRACE(what);
        const std::pair<bool, std::string> eager = ReadWhenOpened(*reference, sheet);
        const bool passed = QvXls::detail::ScanTemplateSheet(sheet, limits).passed;
        walked += passed ? 1 : 0;
        EXPECT_TRUE(!passed || eager.first);
        QString reason;
        const auto book = QvXls::detail::Workbook::Load(PackageWithSheet(entries, sheet), QStringLiteral("t.xlsx"), &reason);
        ASSERT_EQ(bool(book), eager.first) << reason.toStdString();
        if (book)
            EXPECT_EQ(QvXls::detail::DocumentText(book->Sheet(1)->Document()), eager.second);
        else
            EXPECT_EQ(reason.toStdString(), eager.second);
    };
    expectAlike(PlainSheet, "as made");

    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        return at == std::string::npos ? std::string("not found: ") + from : text.replace(at, from.size(), to);
    };
    const std::string deep = std::string(70 * 5, ' ');
    std::string nested;
    for (int i = 0; i < 70; ++i)
        nested += "<x>";
    for (int i = 0; i < 70; ++i)
        nested += "</x>";
    const struct {
        const char* what;
        std::string from;
        std::string to;
    } cases[] = {
        {"cut short", "</worksheet>", "</works"},
        {"mismatched end", "</row>", "</rox>"},
        {"unquoted value", "s=\"0\"><v>", "s=0><v>"},
        {"markup in a value", "width=\"9\"", "width=\"<9\""},
        {"rows out of order", "<row r=\"3\"", "<row r=\"1\""},
        {"a row past the last", "<row r=\"3\"", "<row r=\"1048577\""},
        {"a row number with a sign", "<row r=\"3\"", "<row r=\"+3\""},
        {"a cell of another row", "r=\"B1\"", "r=\"B2\""},
        {"cells out of order", "r=\"B1\"", "r=\"A1\""},
        {"a format past the table", "<c r=\"B1\" s=\"0\"", "<c r=\"B1\" s=\"7\""},
        {"a row's format past the table", "s=\"0\" customFormat", "s=\"99\" customFormat"},
        {"a string past the table", "<v>0</v>", "<v>1</v>"},
        {"a string number with blanks", "<v>0</v>", "<v> 0</v>"},
        {"a string number as character data", "<v>0</v>", "<v><![CDATA[0]]></v>"},
        {"a string cell without its value", "<c r=\"A1\" t=\"s\"><v>0</v></c>", "<c r=\"A1\" t=\"s\"/>"},
        {"a string type escaped", "t=\"s\"", "t=\"&#115;\""},
        {"a reference escaped", "r=\"B1\"", "r=\"&#66;1\""},
        {"a reference with a line break", "r=\"B1\"", "r=\"B1\n\""},
        {"columns from nought", "min=\"1\"", "min=\"0\""},
        {"columns backwards", "max=\"2\"", "max=\"0\""},
        {"a column style past the table", "style=\"0\"", "style=\"5\""},
        {"blanks among the columns", "<cols>", "<cols> "},
        {"columns without their bounds", "<col min=\"4\" max=\"4\" style=\"0\"/>", "<col/>"},
        {"a merge without its colon", "ref=\"A1:B1\"", "ref=\"A1B1\""},
        {"a merge of no cell", "ref=\"A1:B1\"", "ref=\"A1:B0\""},
        {"text among the merges", "<mergeCell ", "x<mergeCell "},
        {"a prefixed root", "<worksheet xmlns", "<x:worksheet xmlns:x=\"urn:x\" xmlns"},
        {"another root", "<worksheet xmlns", "<workbook xmlns"},
        {"a second root", "</worksheet>", "</worksheet><worksheet/>"},
        {"nesting too deep", "<pageMargins", nested + "<pageMargins"},
        {"a comment", "<sheetData>", "<sheetData><!-- rows -->"},
        {"an instruction", "<sheetData>", "<sheetData><?x y?>"},
        {"a type declaration", "<worksheet xmlns", "<!DOCTYPE worksheet><worksheet xmlns"},
        {"rows without references", "<row r=\"1\">", "<row>"},
        {"cells without references", "<c r=\"B1\" s=", "<c s="},
        {"no sheet data", "<sheetData>", "<sheetDatum>"},
        {"a drawing", "</worksheet>", "<drawing r:id=\"rId1\"/></worksheet>"},
        {"a nul byte", "<sheetData>", std::string("<sheetData>\0", 12)},
        {"a byte order mark", "<?xml", "\xEF\xBB\xBF<?xml"},
        {"blanks inside an end tag", "</row>", "</row >"},
        {"an empty value", "<v>1.5</v>", "<v></v>"},
        {"a second sheet data", "</sheetData>", "</sheetData><sheetData><row r=\"1\"/><row r=\"1\"/></sheetData>"},
    };
    for (const auto& change : cases)
        expectAlike(replaced(PlainSheet, change.from, change.to), change.what);
    // Past the rows a template may hold, plain all the way or with markup only reading passes by first.
    std::string rows;
    for (int r = 1; r <= 16385; ++r)
        rows += "<row r=\"" + std::to_string(r + 3) + "\"/>";
    expectAlike(replaced(PlainSheet, "</sheetData>", rows + "</sheetData>"), "too many rows");
    expectAlike(replaced(PlainSheet, "</sheetData>", "<!-- many -->" + rows + "</sheetData>"), "too many rows after a comment");
    expectAlike(replaced(PlainSheet, "</sheetData>", rows.substr(0, 70000) + "</sheetData>" + nested), "deep after many rows");

    // Random damage of every kind the fuzz harness makes.
    std::mt19937 random(5858);
    for (int round = 0; round < 400; ++round) {
        std::string sheet = PlainSheet;
        for (int m = 0, count = 1 + int(random() % 3); m < count; ++m)
            Mutate(sheet, random);
        expectAlike(sheet, "round " + std::to_string(round));
    }
    // Both ways are taken: the walk passes the plain sheets and leaves the rest to the parse.
    EXPECT_GT(walked, 20);
}

} // namespace
