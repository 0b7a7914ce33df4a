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
    // ZIP_CHECKCONS makes libzip refuse an archive whose directory and entry headers disagree, so
    // such a file gives an empty digest too.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive)
        return {};
    QCryptographicHash all(QCryptographicHash::Sha256);
    // The index follows the archive's directory, so entries that only change places also change
    // the digest.
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        // The size is that of the unpacked data: the digest covers the content of an entry and not
        // how it was compressed.
        QByteArray data(qsizetype(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        // An entry that cannot be opened counts as -1 bytes, which no size equals, so the check
        // below turns it down; an empty entry reads 0 of 0 and passes.
        const zip_int64_t got = file ? zip_fread(file, data.data(), stat.size) : -1;
        if (file)
            zip_fclose(file);
        // A short read gives up the whole digest, while the listing keeps the lines of the entries
        // read before it.
        if (got != zip_int64_t(stat.size)) {
            zip_discard(archive);
            return {};
        }
        const QByteArray name(stat.name);
        // The zero bytes and the size mark where a name and its data end. Without them a byte
        // moved from the end of one entry to the start of the next name could leave the digest
        // unchanged.
        all.addData(name + '\0' + QByteArray::number(data.size()) + '\0');
        all.addData(data);
        *listing << QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(name)).arg(data.size()).arg(
                        QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().left(16)));
    }
    zip_discard(archive);
    // The first 32 of the 64 hex digits are kept, which is the length of the recorded values.
    return all.result().toHex().left(32);
}

// What the pages of a report take: a text, a number text with decimals, a
// coloured text, a table of mixed elements, a colour table, and nothing.
std::shared_ptr<QvXlsCellValue> ValueFor(int n)
{
    const QvXlsLib_ lib;
    // Six cells in a row meet each kind once. For n = 7 the kind is 1 and the text is 7 * 1.25 - 3
    // with three decimals, "5.750".
    switch (n % 6) {
    // The ampersand and angle brackets must be escaped in the XML, so the digest also covers the
    // escaping.
    case 0: return lib.NewXlsCellTextValue(QStringLiteral("値%1 & <現場>").arg(n));
    case 1: return lib.NewXlsCellTextValue(QString::number(n * 1.25 - 3, 'f', 3));
    case 2: return lib.NewXlsCellTextValue(QStringLiteral("赤%1").arg(n), 0x0000FF);
    case 3: {
        auto table = std::make_shared<QvXlsCellTable>();
        // Four of the six places are filled: a number as text, plain text, a double and a small
        // negative number as text. (2, 2) and (1, 3) stay unset, so the digest covers gaps in a
        // table as well.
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
        // Only the second element gets a colour, so the table mixes coloured and uncoloured
        // elements.
        table->SetColor(1, 2, 0x00FF00);
        return table;
    }
    // The caller skips SetCellValue for a null value, so every sixth cell is left as the clone has
    // it.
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
    // The application counts the template as workbook 2, while GetTemplateSheet below counts it as
    // template 1.
    const QvXlsWorkbook book = writer.XlsApp().Workbook(2);
    // The counter runs on over cells, copies and sheets and is never reset. One keyed cell more or
    // less in a template therefore shifts all later values, and with them the digest.
    int n = 0;
    for (int32_t s = 1; s <= book.WorksheetCount(); ++s) {
        std::shared_ptr<QvXlsSheet> page;
        try {
            page = writer.GetTemplateSheet(1, book.Worksheet(s).Name());
        } catch (const QvXlsError&) {
            // A refused sheet uses up no numbers, so the next accepted sheet goes on from the same
            // n.
            continue;
        }
        for (int copy = 0; copy < 2; ++copy) {
            // Both copies start from a clone of the template page, so the second is not filled on
            // top of the first one's values.
            const std::shared_ptr<QvXlsSheet> filled = page->Clone();
            // Cells count from 1. The counter moves on even where ValueFor returns null, since the
            // increment is part of the call.
            for (int16_t i = 1; i <= filled->Cells()->Count(); ++i)
                if (std::shared_ptr<QvXlsCellValue> value = ValueFor(n++))
                    filled->Cells()->IndexTo(i)->SetCellValue(std::move(value));
            // The first copy takes the plain way out, the second the one with a name and header.
            // Here copy is 1, so sheet 2 gives the name "頁2-1". An ampersand starts a control code
            // in a spreadsheet header, so this text also tests how headers are written.
            if (copy == 0)
                writer.Flash(filled);
            else
                writer.Flash3(filled, QStringLiteral("頁%1-%2").arg(s).arg(copy), QStringLiteral("%1/%2 & 続").arg(s).arg(n));
        }
    }
    writer.CleanUp();
    // The writer ends with this function, and the caller saves the workbook afterwards, so the
    // output must not need its writer any more.
    return writer.OutputWorkbook();
}

// The test template with what a copy renumbers, drops or leaves added to its
// first sheet: conditional formats, links, a set-up's relationship, a
// selection and an extension list.
QString TemplateWithWhatACopyChanges(const QString& source, const QString& path)
{
    QFile in(source);
    QString why;
    // The file is read only if it opens; a failed open and a package that cannot be parsed both
    // leave the reader null, and the function then returns an empty path.
    const std::unique_ptr<QvXls::detail::PackageReader> reader =
        in.open(QIODevice::ReadOnly) ? QvXls::detail::PackageReader::FromBytes(in.readAll(), &why) : nullptr;
    if (!reader)
        return {};
    QvXls::detail::PackageWriter writer;
    // Entries are written in the order of this list, and entries of the source outside it are left
    // out. A listed entry that the source lacks ends the function with an empty path.
    for (const std::string name : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                   "xl/styles.xml", "xl/theme/theme1.xml", "xl/worksheets/sheet1.xml",
                                   "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml", "xl/worksheets/sheet4.xml",
                                   "xl/worksheets/sheet5.xml", "xl/worksheets/sheet6.xml"}) {
        std::optional<std::string> read = reader->Has(name) ? reader->Read(name, &why) : std::nullopt;
        if (!read)
            return {};
        std::string& data = *read;
        if (name == "xl/worksheets/sheet1.xml") {
            // The text goes in front of the first match. When the marker is not found nothing is
            // inserted and nothing is reported here; the difference shows only in the digest.
            auto insert = [&data](const std::string& before, const std::string& text) {
                const size_t at = data.find(before);
                if (at != std::string::npos)
                    data.insert(at, text);
            };
            // The added attribute ends with a space because it lands directly before the name of
            // an existing one.
            insert("workbookViewId", "tabSelected=\"1\" ");
            insert("orientation=", "r:id=\"rId8\" ");
            // The two rules differ in that only the first names a format by dxfId. The links cover
            // both kinds, one by relationship id and one by a place in the workbook. The sheet
            // name starts with a digit and so stands in quotes, and the display text holds an
            // ampersand and quotes that must be escaped again when written.
            insert("<mergeCells",
                   "<conditionalFormatting sqref=\"B2\"><cfRule type=\"expression\" dxfId=\"0\" priority=\"1\">"
                   "<formula>B2&gt;0</formula></cfRule><cfRule type=\"expression\" priority=\"2\"/></conditionalFormatting>"
                   "<hyperlinks><hyperlink ref=\"A1\" r:id=\"rId9\"/><hyperlink ref=\"B2\" location=\"'2ndPage'!A1\" "
                   "display=\"&amp; &quot;x&quot;\"/></hyperlinks>");
            // The extension list is the last element a worksheet may hold, so it goes right before
            // the closing tag.
            insert("</worksheet>", "<extLst><ext uri=\"{x}\"/></extLst>");
        }
        writer.Add(name, std::move(data));
    }
    const std::optional<QByteArray> bytes = writer.Finish(&why);
    QFile out(path);
    // The size is compared so that a partly written file counts as a failure. The file closes on
    // return, before the caller opens the path.
    if (!bytes || !out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size())
        return {};
    return path;
}

// Fixture that turns a saved workbook into one comparable value, so that a test states only how
// the workbook is made and which digest it must have.
class SavedEntriesTest : public WorkbookTest {
protected:
    // Saves the writer's output and holds its entries to the recorded digest.
    void ExpectEntries(const QvXlsWorkbook& output, const QString& name, const QByteArray& recorded)
    {
        // The name serves as file name and as failure text; a template name keeps its own ending,
        // as in "Drift.xlsx.xlsx".
        const QString path = Output(name + QStringLiteral(".xlsx"));
        output.SaveAs(path);
        QStringList listing;
        const QByteArray digest = EntriesDigest(path, &listing);
        // A digest alone does not tell which entry changed, so a mismatch prints the name, size
        // and short hash of the entries. Compare that listing with one from a run that still
        // matched.
        EXPECT_EQ(digest.toStdString(), recorded.toStdString()) << name.toStdString() << "\n" << listing.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(SavedEntriesTest, ReportsFromEveryShippedTemplateKeepTheirEntries)
{
    const std::map<QString, QByteArray> recorded = {
        {QStringLiteral("3d_view_g.xlsx"), "d4e593768e2529133114a83791db513d"},
        {QStringLiteral("AnchorLdm001.xlsx"), "0961020a05e3a862ab768f66df99befd"},
        {QStringLiteral("Clinopole001.xlsx"), "bb5ef35eedfc1e0fdc5cb844665217d8"},
        {QStringLiteral("Col001.xlsx"), "8b9fa4a10642903b436ae0fa1b02faaa"},
        {QStringLiteral("Col002.xlsx"), "136439a2291887f7229448e0811432ec"},
        {QStringLiteral("Col003.xlsx"), "ce471e4447e121ee9747174dc6aaa007"},
        {QStringLiteral("Drift.xlsx"), "b11853bf4d8373f8c4d3744332f3b727"},
        {QStringLiteral("Dst001.xlsx"), "6b182786e711532d312e8d145413e5b6"},
        {QStringLiteral("Dst002.xlsx"), "c925baba7bc0652bc8a87361cdcb33d5"},
        {QStringLiteral("Dst003.xlsx"), "bde5ee9eaeca0336434eed3f3fdcb863"},
        {QStringLiteral("Dst004.xlsx"), "dcc226131e014c2dd716e4e5c13b29df"},
        {QStringLiteral("Dst005.xlsx"), "858a190b7195cf3fbdf884123be9630e"},
        {QStringLiteral("Dst006.xlsx"), "c14a81e38a56deb60a0071184f306a91"},
        {QStringLiteral("Dst007.xlsx"), "a87dba3b6de233cb6408e5fa3826a1f7"},
        {QStringLiteral("Dst008.xlsx"), "fa43180a418a8dbdeabbac6c56370481"},
        {QStringLiteral("DstList001.xlsx"), "a645ea7844693f8f4af9eca7481306ee"},
        {QStringLiteral("Exp001.xlsx"), "db9ec6e713f1bc558926017cf0ec5607"},
        {QStringLiteral("FlowMeter001.xlsx"), "99dfceffc69a152d78a462736a4947a4"},
        {QStringLiteral("Gps001.xlsx"), "8fc674f72009be2754268983a5e67fef"},
        {QStringLiteral("Icl001.xlsx"), "367c57991e64417b805454feeae1351d"},
        {QStringLiteral("Icl002.xlsx"), "5d4f363be0d1c0fc5707e7cd53793731"},
        {QStringLiteral("Icl003.xlsx"), "dcb74aef423d2b239bed8c476e56b27e"},
        {QStringLiteral("Icl004.xlsx"), "eb38c71b0ee09944b8c05919e186f518"},
        {QStringLiteral("Icl005.xlsx"), "43c0d7a38b34a3fe40b3ea6af2c71f7f"},
        {QStringLiteral("IncAnalysis.xlsx"), "15c6c36205f4101c50274494e9e2b2b6"},
        {QStringLiteral("Nejire.xlsx"), "32550419c56f69ea2fd21bd1984e0146"},
        {QStringLiteral("Oth001.xlsx"), "f8ca6f7acd7bc1b982a71ad2db6d02ae"},
        {QStringLiteral("Rin003.xlsx"), "85612fe9a275cdbf3611cd5bd0a136b8"},
        {QStringLiteral("Sta001.xlsx"), "b18ece7df6d00c56b9dfa5e673ade1c3"},
        {QStringLiteral("Tlt001.xlsx"), "846e3b7be45ae8a06be56e1abdeace48"},
        {QStringLiteral("Verify.xlsx"), "76932109b13895b4e384bcb24d3216e4"},
        {QStringLiteral("Wat001.xlsx"), "d4341621b03076c71c006d7303445620"},
        {QStringLiteral("Wat002.xlsx"), "f1fc8bec5cfdaef7d56109db7b563812"},
        {QStringLiteral("Wat003.xlsx"), "7afdf88ad8c05795a0fef0ef9e6d1ae2"},
        {QStringLiteral("WatList001.xlsx"), "2045159673105a2f2f24fbbfea47f000"},
        {QStringLiteral("WatList002.xlsx"), "aa6e3715914d41786ae389ebbbc67c47"},
        {QStringLiteral("WatList003.xlsx"), "c62bdd2817116d0c10c6d26e90767039"},
        {QStringLiteral("WatList004.xlsx"), "5071ff9b19a4145eb1d9410ba8f81a5d"},
        {QStringLiteral("Wet001.xlsx"), "b94e13bdf13f72e0a9c264a12920d7db"},
        {QStringLiteral("Wet002.xlsx"), "499aa9312d79630eb0994efecabaacc4"},
    };
    const QDir folder(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles"));
    const QStringList names = folder.entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    // Without the count, a wrong or empty folder would give no names and the loop would pass with
    // nothing checked. 40 is also the number of rows in the table, so a template added or removed
    // needs both changed.
    ASSERT_EQ(names.size(), 40);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto found = recorded.find(name);
        // A template the table does not know is held to an empty digest, so its readable output
        // fails and prints the digest it got.
        ExpectEntries(ReportPages(folder.filePath(name)), name, found == recorded.end() ? QByteArray() : found->second);
    }
}

TEST_F(SavedEntriesTest, PagesChangedBeyondTheirCellsAndWorkbooksSavedAsThemselvesKeepTheirEntries)
{
    using Steps = std::function<QvXlsWorkbook()>;
    // Each case is a recipe that runs only in the loop below. "template pages" and "own texts"
    // share one digest: the pages made from those two templates must come out alike to the byte.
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
             // A new workbook starts with a sheet of its own, which stays until the copies exist
             // and is deleted further down.
             QvXlsWorkbook output = QvXlsWorkbook::New();
             output.SetStandardFont(QStringLiteral("ＭＳ Ｐゴシック"), 11);
             QvXlsWorksheet page = output.CopyWorksheetAfter(source.Worksheet(QStringLiteral("1stPage")), {});
             // The character \x01 is not allowed in XML 1.0, so the digest fixes what is written
             // in its place along with the escaped signs.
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
             // The copy is taken after the changes to its source sheet, so it has to carry the
             // width, alignment, set-up, header and value along.
             output.CopyWorksheetAfter(other, other).SetName(QStringLiteral("写し"));
             // Sheet numbers close up after the deletion, so the 2 in the next line counts in the
             // shortened workbook. Swapping the two lines would select another sheet.
             output.DeleteWorksheet(output.Worksheet(1));
             output.Worksheet(2).Select();
             return output;
         },
         "8e9beaa3e86549f9f8b279a21d04d780"},
        {"a template's formats, links, set-up and selection as a copy takes them",
         [this] {
             const QString path = TemplateWithWhatACopyChanges(Template(QStringLiteral("template.xlsx")), Output(QStringLiteral("changed.xlsx")));
             // The lambda must return a workbook, so it cannot use ASSERT. An empty path means
             // that a step in building the changed template failed.
             EXPECT_FALSE(path.isEmpty());
             return ReportPages(path);
         },
         "232a8405fede8ce1d450fdb445bc4f3d"},
        {"charted saved as itself",
         [] {
             // No writer and no new output workbook take part: the opened workbook is changed and
             // saved itself, so what it keeps of its own package counts in the digest.
             QvXlsWorkbook book = QvXlsWorkbook::Open(Template(QStringLiteral("charted.xlsx")));
             book.Worksheet(QStringLiteral("data")).SetNumber(1, 1, 42);
             book.CopyWorksheetAfter(book.Worksheet(QStringLiteral("view")), {});
             return book;
         },
         "01705d5325e2a66074d7d55ff4e782d2"},
    };
    for (const auto& c : cases) {
        // The trace is set before the workbook is made, so a failure inside the steps is reported
        // with the name of its case.
        SCOPED_TRACE(c.name);
        ExpectEntries(c.make(), QString::fromLatin1(c.name), QByteArray(c.recorded));
    }
}

// No digest is recorded here: the workbook left open sets the value in the same run, and the
// closed one has to match it.
TEST_F(SavedEntriesTest, ATemplateClosedByItsWriterSavesAndReadsAsOneLeftOpen)
{
    // What a sheet shows of its cells and marks.
    auto reads = [](const QvXlsWorkbook& book) {
        QStringList shown;
        for (int32_t i = 1; i <= book.WorksheetCount(); ++i) {
            const QvXlsWorksheet sheet = book.Worksheet(i);
            // The window is fixed at 40 rows by 10 columns, so both workbooks give the same number
            // of cell lines. Shown text and stored value are both kept, since two cells can look
            // alike and hold different values.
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
        // Two separate workbooks come from the same file, so closing one leaves the other as the
        // measure.
        QvXlsWorkbook open = QvXlsWorkbook::Open(path);
        QvXlsWorkbook closed = QvXlsWorkbook::Open(path);
        // Both get the same change, so any difference found later comes from closing alone.
        if (changed)
            for (QvXlsWorkbook* book : {&open, &closed})
                book->Worksheet(1).SetText(3, 3, QStringLiteral("変えた"));
        closed.Detail()->Close();
        // The file names repeat in all eight runs, two states by four templates; a file is
        // digested before the next run writes over it.
        const QString openPath = Output(QStringLiteral("open.xlsx"));
        open.SaveAs(openPath);
        QStringList listing;
        const QByteArray digest = EntriesDigest(openPath, &listing);
        // Two unreadable files would both give an empty digest and pass as equal, so an empty one
        // stops the test here.
        ASSERT_FALSE(digest.isEmpty());
        // Saved from its kept bytes, then read back into documents and saved again.
        ExpectEntries(closed, QStringLiteral("closed"), digest);
        // This must stay between the two saves: reading the cells brings the closed workbook's
        // sheets back into documents, so the save after it takes a different path from the one
        // before.
        EXPECT_EQ(reads(closed), reads(open));
        ExpectEntries(closed, QStringLiteral("closed read"), digest);
    }
}

} // namespace
