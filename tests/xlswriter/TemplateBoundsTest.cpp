// Templates that cost far more than their size are refused on opening, for
// the work they cause, and every template the program ships still opens.

#include "WorkbookFixture.h"

#include "xlswriter/detail/Package.h"
#include "xlswriter/detail/Workbook.h"
#include "xlswriter/detail/Xml.h"

#include <QDir>
#include <QFileInfo>

namespace {

class TemplateBoundsTest : public WorkbookTest {};

// Points the temporary folder at an empty one of its own while it lives.
class OwnTempFolder {
public:
    OwnTempFolder()
        : saved_(qgetenv("TMPDIR"))
        , had_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", folder_.path().toLocal8Bit());
    }
    ~OwnTempFolder()
    {
        if (had_)
            qputenv("TMPDIR", saved_);
        else
            qunsetenv("TMPDIR");
    }
    QStringList Left() const
    {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir folder_;
    QByteArray saved_;
    bool had_;
};

TEST_F(TemplateBoundsTest, ATemplateFileIsReadAtItsSize)
{
    const QString path = Template(QStringLiteral("calcsheet.xlsx"));
    QString why;
    const std::optional<QByteArray> bytes = QvXls::detail::ReadPackageFile(path, &why);
    ASSERT_TRUE(bytes.has_value()) << why.toStdString();
    EXPECT_EQ(bytes->size(), QFileInfo(path).size());
    // No buffer sized to the largest file allowed.
    EXPECT_LT(bytes->capacity(), bytes->size() + 4096);

    QvXls::detail::PackageLimits small;
    small.fileBytes = 1000;
    EXPECT_FALSE(QvXls::detail::ReadPackageFile(path, &why, small).has_value());
    EXPECT_FALSE(why.isEmpty());
}

TEST(TemplateBoundsCountTest, StartTagsAreCountedByTheirLocalNamesOutsideOtherMarkup)
{
    struct Case {
        const char* xml;
        int64_t rows;
        int64_t cells;
    };
    const Case cases[] = {
        {"<sheetData><row r=\"1\"><c r=\"A1\"/><c>x</c></row><row/></sheetData>", 2, 2},
        {"<x:row spans=\"1:2\"/><x:row></x:row>", 2, 0},
        {"<!-- <row/> --><![CDATA[<row/><c/>]]><?pi <row/>?><rows/><rowBreaks/><col/>", 0, 0},
        {"<c t=\"s\" note=\"a>b\"/><c\n/>", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        std::array<QvXls::detail::TagCount, 2> tags{QvXls::detail::TagCount{"row", 10}, {"c", 10}};
        EXPECT_TRUE(QvXls::detail::CountStartTags(c.xml, tags));
        EXPECT_EQ(tags[0].count, c.rows);
        EXPECT_EQ(tags[1].count, c.cells);
    }
    std::array<QvXls::detail::TagCount, 1> one{QvXls::detail::TagCount{"row", 1}};
    EXPECT_FALSE(QvXls::detail::CountStartTags("<row/><row/><row/>", one));
    EXPECT_EQ(one[0].count, 2);
}

// The end of a start tag, found by skipping quoted values at once, is where a
// walk of one character at a time finds it, on random bytes of markup.
TEST(TemplateBoundsCountTest, AStartTagEndsWhereACharacterWalkEndsIt)
{
    auto walked = [](std::string_view data, size_t open) {
        size_t j = open + 1;
        char quote = 0;
        while (j < data.size() && (quote || data[j] != '>')) {
            if (quote && data[j] == quote)
                quote = 0;
            else if (!quote && (data[j] == '"' || data[j] == '\''))
                quote = data[j];
            ++j;
        }
        return j < data.size() ? j : std::string_view::npos;
    };
    const char alphabet[] = {'<', '>', '"', '\'', 'a', ' ', '/', '\0'};
    uint32_t seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        std::string data = "<";
        const int length = int(seed % 24);
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            data += alphabet[(seed >> 16) % std::size(alphabet)];
        }
        SCOPED_TRACE(data);
        for (size_t open = 0; open < data.size(); ++open)
            if (data[open] == '<') {
                ASSERT_EQ(QvXls::detail::StartTagEnd(data, open), walked(data, open));
            }
    }
}

TEST_F(TemplateBoundsTest, HostileTemplatesAreRefusedBeforeTheyCostMoreThanTheirSize)
{
    // One worksheet part of 62 KB named by 4,000 sheets; a page of 1,048,576
    // empty rows (6 MB unpacked); a page of a million merged ranges (24 MB).
    for (const char* name : {"hostile-sharedpart.xlsx", "hostile-emptyrows.xlsx", "hostile-merges.xlsx"}) {
        SCOPED_TRACE(name);
        const OwnTempFolder temp;
        QvXlsWriter writer;
        writer.CreateExcelApplication();
        const QvXls::detail::ParseWork before = QvXls::detail::ParsedSoFar();
        const auto error = ErrorOf([&] { writer.AddXlsFile(Template(QString::fromLatin1(name))); });
        const QvXls::detail::ParseWork after = QvXls::detail::ParsedSoFar();
        EXPECT_EQ(error.first, xeApplication);
        EXPECT_EQ(error.second, QvXlsOpenFailedText());
        EXPECT_EQ(error.second, QStringLiteral("Excelファイルをオープンできませんでした。"));
        // The package's few small parts and each worksheet part once at the most;
        // the bulky pages are refused on their bytes, before they are parsed.
        EXPECT_LE(after.parts - before.parts, 10);
        EXPECT_LT(after.bytes - before.bytes, 1 << 20);
        EXPECT_EQ(writer.XlsApp().WorkbookCount(), 1);
        EXPECT_EQ(writer.OutputWorkbook().WorksheetCount(), 1);
        EXPECT_EQ(temp.Left(), QStringList());
    }
}

TEST_F(TemplateBoundsTest, ADrawingNamedByEverySheetIsKeptOnce)
{
    // A thousand sheets of their own parts, all naming one drawing of 511 parts.
    const QvXls::detail::ParseWork before = QvXls::detail::ParsedSoFar();
    const QvXlsWorkbook book = QvXlsWorkbook::Open(Template(QStringLiteral("hostile-shareddrawing.xlsx")));
    const QvXls::detail::ParseWork after = QvXls::detail::ParsedSoFar();
    ASSERT_EQ(book.WorksheetCount(), 1000);
    // Each sheet's part and relationships once, the drawing's relationships twice at the most.
    EXPECT_LE(after.parts - before.parts, 2 * 1000 + 10);
    EXPECT_LT(after.bytes - before.bytes, 2 << 20);
    EXPECT_EQ(book.Worksheet(QStringLiteral("d3")).Detail()->drawingParts.size(), 512u);
    EXPECT_TRUE(book.Worksheet(QStringLiteral("d4")).Detail()->drawingParts.empty());
    EXPECT_TRUE(book.Worksheet(QStringLiteral("d1000")).Detail()->drawingParts.empty());
}

TEST_F(TemplateBoundsTest, EveryShippedTemplateOpensWhole)
{
    const QDir folder(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles"));
    const QStringList names = folder.entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto error = ErrorOf([&] {
            const QvXlsWorkbook book = QvXlsWorkbook::Open(folder.filePath(name));
            EXPECT_GE(book.WorksheetCount(), 1);
        });
        EXPECT_EQ(error.first, 0) << error.second.toStdString();
    }
}

} // namespace
