// A fuzz harness over the template reader: the parts of a good template are
// mutated inside a well-formed package (and the package bytes themselves),
// and every result must be refused with a reason or read whole, then copied,
// searched and saved without a fault. Seeded, so that a failure repeats.

#include "WorkbookFixture.h"

#include "xlswriter/detail/Package.h"
#include "xlswriter/detail/Workbook.h"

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
                             "xl/worksheets/sheet6.xml"})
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

} // namespace
