// Workbooks written from every shipped template and from the test templates,
// through every kind of change a page takes, keep the package entries
// recorded here: names, order and bytes. A change to how a workbook is made or
// saved that alters one byte of what a spreadsheet program reads shows here.
#include "WorkbookFixture.h"

#include "xlswriter/detail/Package.h"
#include "xlswriter/detail/PackageWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <zip.h>

#include <functional>
#include <map>

namespace {

// The entries of a saved package in their order, each as its name, its size
// and its bytes, read by libzip alone; empty when the file is no package.
QByteArray EntriesDigest(const QString& path, QStringList* listing)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        return {};
    QCryptographicHash all(QCryptographicHash::Sha256);
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        QByteArray data(qsizetype(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        const zip_int64_t got = file ? zip_fread(file, data.data(), stat.size) : -1;
        if (file)
            zip_fclose(file);
        if (got != zip_int64_t(stat.size)) {
            zip_discard(archive);
            return {};
        }
        const QByteArray name(stat.name);
        all.addData(name + '\0' + QByteArray::number(data.size()) + '\0');
        all.addData(data);
        *listing << QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(name)).arg(data.size()).arg(
                        QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().left(16)));
    }
    zip_discard(archive);
    return all.result().toHex().left(32);
}

// What the pages of a report take: a text, a number text with decimals, a
// coloured text, a table of mixed elements, a colour table, and nothing.
std::shared_ptr<QvXlsCellValue> ValueFor(int n)
{
    const QvXlsLib_ lib;
    switch (n % 6) {
    case 0: return lib.NewXlsCellTextValue(QStringLiteral("値%1 & <現場>").arg(n));
    case 1: return lib.NewXlsCellTextValue(QString::number(n * 1.25 - 3, 'f', 3));
    case 2: return lib.NewXlsCellTextValue(QStringLiteral("赤%1").arg(n), 0x0000FF);
    case 3: {
        auto table = std::make_shared<QvXlsCellTable>();
        table->SetSize(2, 3);
        table->SetValue(1, 1, QStringLiteral("%1.50").arg(n));
        table->SetValue(2, 1, QStringLiteral("文字"));
        table->SetValue(1, 2, n * 0.1);
        table->SetValue(2, 3, QStringLiteral("-0.0012"));
        table->SetIncreaseRowCount(2);
        return table;
    }
    case 4: {
        auto table = std::make_shared<QvXlsColorCellTable>();
        table->SetSize(1, 2);
        table->SetValue(1, 1, QStringLiteral("7.0"));
        table->SetValue(1, 2, QStringLiteral("b"));
        table->SetColor(1, 2, 0x00FF00);
        return table;
    }
    default: return nullptr;
    }
}

// Each worksheet of the template copied twice as report pages (the second
// with a name and a header of its own), every keyed cell given a value.
// Sheets whose keys the writer refuses are passed by.
QvXlsWorkbook ReportPages(const QString& templatePath)
{
    QvXlsWriter writer;
    writer.CreateExcelApplication();
    writer.AddXlsFile(templatePath);
    const QvXlsWorkbook book = writer.XlsApp().Workbook(2);
    int n = 0;
    for (int32_t s = 1; s <= book.WorksheetCount(); ++s) {
        std::shared_ptr<QvXlsSheet> page;
        try {
            page = writer.GetTemplateSheet(1, book.Worksheet(s).Name());
        } catch (const QvXlsError&) {
            continue;
        }
        for (int copy = 0; copy < 2; ++copy) {
            const std::shared_ptr<QvXlsSheet> filled = page->Clone();
            for (int16_t i = 1; i <= filled->Cells()->Count(); ++i)
                if (std::shared_ptr<QvXlsCellValue> value = ValueFor(n++))
                    filled->Cells()->IndexTo(i)->SetCellValue(std::move(value));
            if (copy == 0)
                writer.Flash(filled);
            else
                writer.Flash3(filled, QStringLiteral("頁%1-%2").arg(s).arg(copy), QStringLiteral("%1/%2 & 続").arg(s).arg(n));
        }
    }
    writer.CleanUp();
    return writer.OutputWorkbook();
}

// The test template with what a copy renumbers, drops or leaves added to its
// first sheet: conditional formats, links, a set-up's relationship, a
// selection and an extension list.
QString TemplateWithWhatACopyChanges(const QString& source, const QString& path)
{
    QFile in(source);
    QString why;
    const std::unique_ptr<QvXls::detail::PackageReader> reader =
        in.open(QIODevice::ReadOnly) ? QvXls::detail::PackageReader::FromBytes(in.readAll(), &why) : nullptr;
    if (!reader)
        return {};
    QvXls::detail::PackageWriter writer;
    for (const std::string name : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                   "xl/styles.xml", "xl/theme/theme1.xml", "xl/worksheets/sheet1.xml",
                                   "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml", "xl/worksheets/sheet4.xml",
                                   "xl/worksheets/sheet5.xml", "xl/worksheets/sheet6.xml"}) {
        std::optional<std::string> read = reader->Has(name) ? reader->Read(name, &why) : std::nullopt;
        if (!read)
            return {};
        std::string& data = *read;
        if (name == "xl/worksheets/sheet1.xml") {
            auto insert = [&data](const std::string& before, const std::string& text) {
                const size_t at = data.find(before);
                if (at != std::string::npos)
                    data.insert(at, text);
            };
            insert("workbookViewId", "tabSelected=\"1\" ");
            insert("orientation=", "r:id=\"rId8\" ");
            insert("<mergeCells",
                   "<conditionalFormatting sqref=\"B2\"><cfRule type=\"expression\" dxfId=\"0\" priority=\"1\">"
                   "<formula>B2&gt;0</formula></cfRule><cfRule type=\"expression\" priority=\"2\"/></conditionalFormatting>"
                   "<hyperlinks><hyperlink ref=\"A1\" r:id=\"rId9\"/><hyperlink ref=\"B2\" location=\"'2ndPage'!A1\" "
                   "display=\"&amp; &quot;x&quot;\"/></hyperlinks>");
            insert("</worksheet>", "<extLst><ext uri=\"{x}\"/></extLst>");
        }
        writer.Add(name, std::move(data));
    }
    const std::optional<QByteArray> bytes = writer.Finish(&why);
    QFile out(path);
    if (!bytes || !out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size())
        return {};
    return path;
}

class SavedEntriesTest : public WorkbookTest {
protected:
    // Saves the writer's output and holds its entries to the recorded digest.
    void ExpectEntries(const QvXlsWorkbook& output, const QString& name, const QByteArray& recorded)
    {
        const QString path = Output(name + QStringLiteral(".xlsx"));
        output.SaveAs(path);
        QStringList listing;
        const QByteArray digest = EntriesDigest(path, &listing);
        EXPECT_EQ(digest.toStdString(), recorded.toStdString()) << name.toStdString() << "\n" << listing.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(SavedEntriesTest, ReportsFromEveryShippedTemplateKeepTheirEntries)
{
    const std::map<QString, QByteArray> recorded = {
        {QStringLiteral("3d_view_g.xlsx"), "d4e593768e2529133114a83791db513d"},
        {QStringLiteral("AnchorLdm001.xlsx"), "65578a25a5b8fb416c948ace892e6c69"},
        {QStringLiteral("Clinopole001.xlsx"), "696062679243c871a53be367eedab621"},
        {QStringLiteral("Col001.xlsx"), "53e90c80126c290021cd31075499a486"},
        {QStringLiteral("Col002.xlsx"), "c7530a263f1a1058387bd9b0b3455b4e"},
        {QStringLiteral("Col003.xlsx"), "908ce33fbf9f3a9d68d74f6cb39261ff"},
        {QStringLiteral("Drift.xlsx"), "b11853bf4d8373f8c4d3744332f3b727"},
        {QStringLiteral("Dst001.xlsx"), "63f607f1313c53c55900dc689b7dadf0"},
        {QStringLiteral("Dst002.xlsx"), "3eb0226db63124c8b7f33ec3eec38d5b"},
        {QStringLiteral("Dst003.xlsx"), "33d395fb1745be53d717d6a62260b305"},
        {QStringLiteral("Dst004.xlsx"), "85b64684c404f8609406fb945a581026"},
        {QStringLiteral("Dst005.xlsx"), "82515b2a272ebd5ef64d6a346c374541"},
        {QStringLiteral("Dst006.xlsx"), "41b3ac800897589ea0d5ecec23b862e6"},
        {QStringLiteral("Dst007.xlsx"), "757d74a95fd09a82b9346596f3d4c2d7"},
        {QStringLiteral("Dst008.xlsx"), "b534e484ce5311e0df0720a1b4d23b8d"},
        {QStringLiteral("DstList001.xlsx"), "568cd3496e1279fdc3c165b7228cae5c"},
        {QStringLiteral("Exp001.xlsx"), "4066b9c608003d482620bafbf782a739"},
        {QStringLiteral("FlowMeter001.xlsx"), "a6d3e1813dedc2621c4ee3c2fffd4c9e"},
        {QStringLiteral("Gps001.xlsx"), "ce61622f5ddb66ea4dbac5e6b0eb2748"},
        {QStringLiteral("Icl001.xlsx"), "23a7cfcb70d612c58971b5f4c1217898"},
        {QStringLiteral("Icl002.xlsx"), "9b2cede46a451e0fbdb1a0250276dff6"},
        {QStringLiteral("Icl003.xlsx"), "5756d01437136e5edcd69783c4373f42"},
        {QStringLiteral("Icl004.xlsx"), "74e7c66041cd6294a84d8941ee4ea432"},
        {QStringLiteral("Icl005.xlsx"), "9a264f8c4d4a034abb600911ecc8c251"},
        {QStringLiteral("IncAnalysis.xlsx"), "15c6c36205f4101c50274494e9e2b2b6"},
        {QStringLiteral("Nejire.xlsx"), "ca44265a5d6819d7fdf88cd793e46f06"},
        {QStringLiteral("Oth001.xlsx"), "d5dfed1674ea9b6d450c4aa4463d9e5f"},
        {QStringLiteral("Rin003.xlsx"), "e7bc1e96270e410331fb895766c32ed4"},
        {QStringLiteral("Sta001.xlsx"), "392f2bd1abcdc88e266fba4996f26be3"},
        {QStringLiteral("Tlt001.xlsx"), "063352dbc437c1c00418dfb901b83108"},
        {QStringLiteral("Verify.xlsx"), "76932109b13895b4e384bcb24d3216e4"},
        {QStringLiteral("Wat001.xlsx"), "bc621934b452d5c69e80357939b640b3"},
        {QStringLiteral("Wat002.xlsx"), "f1fc8bec5cfdaef7d56109db7b563812"},
        {QStringLiteral("Wat003.xlsx"), "7afdf88ad8c05795a0fef0ef9e6d1ae2"},
        {QStringLiteral("WatList001.xlsx"), "398c9c9eab7b06bd00efce1efed35e05"},
        {QStringLiteral("WatList002.xlsx"), "5bdc18a6aee3a79739422ad8a64c180b"},
        {QStringLiteral("WatList003.xlsx"), "63a26ecb28a2ffa42681fe685585b50a"},
        {QStringLiteral("WatList004.xlsx"), "42956964148ddb7f2be241e0e1d2c68b"},
        {QStringLiteral("Wet001.xlsx"), "8d32b914a4855026f2fd6b017106c780"},
        {QStringLiteral("Wet002.xlsx"), "499aa9312d79630eb0994efecabaacc4"},
    };
    const QDir folder(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles"));
    const QStringList names = folder.entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    ASSERT_EQ(names.size(), 40);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto found = recorded.find(name);
        ExpectEntries(ReportPages(folder.filePath(name)), name, found == recorded.end() ? QByteArray() : found->second);
    }
}

TEST_F(SavedEntriesTest, PagesChangedBeyondTheirCellsAndWorkbooksSavedAsThemselvesKeepTheirEntries)
{
    using Steps = std::function<QvXlsWorkbook()>;
    const struct {
        const char* name;
        Steps make;
        const char* recorded;
    } cases[] = {
        {"calcsheet pages",
         [] { return ReportPages(Template(QStringLiteral("calcsheet.xlsx"))); },
         "c17b2335ac61022cb630002ef69b72df"},
        {"template pages",
         [] { return ReportPages(Template(QStringLiteral("template.xlsx"))); },
         "644802e15fd8f0d8f45100d88d0c0236"},
        {"own texts",
         [] { return ReportPages(Template(QStringLiteral("own-text.xlsx"))); },
         "644802e15fd8f0d8f45100d88d0c0236"},
        {"formats, widths and set-up",
         [] {
             const QvXlsWorkbook source = QvXlsWorkbook::Open(Template(QStringLiteral("template.xlsx")));
             QvXlsWorkbook output = QvXlsWorkbook::New();
             output.SetStandardFont(QStringLiteral("ＭＳ Ｐゴシック"), 11);
             QvXlsWorksheet page = output.CopyWorksheetAfter(source.Worksheet(QStringLiteral("1stPage")), {});
             page.SetText(2, 2, QStringLiteral("現場 & <名> \x01"));
             page.SetNumber(5, 4, 12.5);
             page.SetNumberFormatLocal(5, 4, QStringLiteral("0.000"));
             page.SetFontColor(2, 2, 0x0000FF);
             page.SetFontColor(7, 7, 0x00FF00);
             page.SetInteriorColor(3, 3, 0xFFFF00);
             page.BorderAround(8, 2, 9, 4, 2);
             page.SetText(40, 8, QStringLiteral("外"));
             QvXlsWorksheet other = output.CopyWorksheetAfter(source.Worksheet(QStringLiteral("OtherPage")), page);
             other.SetColumnWidth(3, 20);
             other.SetAllCellsHorizontalAlignment(-4108);
             other.SetPaperSize(8);
             other.SetOrientation(1);
             other.SetRightHeader(QStringLiteral("2/5 & 続き"));
             other.SetValue(2, 2, true);
             output.CopyWorksheetAfter(other, other).SetName(QStringLiteral("写し"));
             output.DeleteWorksheet(output.Worksheet(1));
             output.Worksheet(2).Select();
             return output;
         },
         "8e9beaa3e86549f9f8b279a21d04d780"},
        {"a template's formats, links, set-up and selection as a copy takes them",
         [this] {
             const QString path = TemplateWithWhatACopyChanges(Template(QStringLiteral("template.xlsx")), Output(QStringLiteral("changed.xlsx")));
             EXPECT_FALSE(path.isEmpty());
             return ReportPages(path);
         },
         "232a8405fede8ce1d450fdb445bc4f3d"},
        {"charted saved as itself",
         [] {
             QvXlsWorkbook book = QvXlsWorkbook::Open(Template(QStringLiteral("charted.xlsx")));
             book.Worksheet(QStringLiteral("data")).SetNumber(1, 1, 42);
             book.CopyWorksheetAfter(book.Worksheet(QStringLiteral("view")), {});
             return book;
         },
         "01705d5325e2a66074d7d55ff4e782d2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectEntries(c.make(), QString::fromLatin1(c.name), QByteArray(c.recorded));
    }
}

TEST_F(SavedEntriesTest, ATemplateClosedByItsWriterSavesAndReadsAsOneLeftOpen)
{
    // What a sheet shows of its cells and marks.
    auto reads = [](const QvXlsWorkbook& book) {
        QStringList shown;
        for (int32_t i = 1; i <= book.WorksheetCount(); ++i) {
            const QvXlsWorksheet sheet = book.Worksheet(i);
            for (int32_t row = 1; row <= 40; ++row)
                for (int32_t col = 1; col <= 10; ++col)
                    shown << sheet.Text(row, col) + QLatin1Char('|') + sheet.Value(row, col).toString();
            for (const auto& [row, col] : sheet.FindAll(QStringLiteral("#*#")))
                shown << QStringLiteral("mark %1,%2").arg(row).arg(col);
        }
        return shown;
    };
    // Each unchanged (read again from its package) and changed before it closes (kept as its own bytes).
    for (const bool changed : {false, true})
    for (const char* name : {"template.xlsx", "own-text.xlsx", "calcsheet.xlsx", "charted.xlsx"}) {
        SCOPED_TRACE(std::string(name) + (changed ? " changed" : ""));
        const QString path = Template(QString::fromLatin1(name));
        QvXlsWorkbook open = QvXlsWorkbook::Open(path);
        QvXlsWorkbook closed = QvXlsWorkbook::Open(path);
        if (changed)
            for (QvXlsWorkbook* book : {&open, &closed})
                book->Worksheet(1).SetText(3, 3, QStringLiteral("変えた"));
        closed.Detail()->Close();
        const QString openPath = Output(QStringLiteral("open.xlsx"));
        open.SaveAs(openPath);
        QStringList listing;
        const QByteArray digest = EntriesDigest(openPath, &listing);
        ASSERT_FALSE(digest.isEmpty());
        // Saved from its kept bytes, then read back into documents and saved again.
        ExpectEntries(closed, QStringLiteral("closed"), digest);
        EXPECT_EQ(reads(closed), reads(open));
        ExpectEntries(closed, QStringLiteral("closed read"), digest);
    }
}

} // namespace
