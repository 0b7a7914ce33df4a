/*
 * Runs the whole writer, from loading templates to the saved workbook, and checks pages, headers,
 * sheet names and how a save fails. A test creates the application, adds template files, takes
 * template sheets as pages, fills them by key, flashes them into the output, calls CleanUp and
 * then saves. Saved files are mostly read back through openpyxl with the `describe` function
 * below, so template and output can be compared property by property. The last two tests make
 * saving fail and check that the old file survives and that a second attempt succeeds.
 */
#include "WorkbookFixture.h"

#include "ReadOnlyFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <sys/resource.h>

#include <csignal>

namespace {

// Per sheet: merges, custom widths, heights, the formats of every cell, page
// set-up, margins, print area and header, all as openpyxl reads them.
const QString Describe = QStringLiteral(R"(
def color(c):
    return c.rgb if c is not None and c.type == 'rgb' else None
def describe(ws, values):
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            f, b = c.font, c.border
            cells[c.coordinate] = [f.name, f.sz, f.b, f.i, color(f.color),
                                   [b.left.style, b.right.style, b.top.style, b.bottom.style],
                                   c.fill.patternType, color(c.fill.fgColor) if c.fill.patternType else None,
                                   c.number_format, c.alignment.horizontal] + ([c.value] if values else [])
    ps, pm = ws.page_setup, ws.page_margins
    pr = ws.sheet_properties.pageSetUpPr
    return {'merged': sorted(str(r) for r in ws.merged_cells.ranges),
            'widths': {k: v.width for k, v in ws.column_dimensions.items() if v.customWidth},
            'heights': {str(k): v.height for k, v in ws.row_dimensions.items() if v.height},
            'cells': cells, 'paper': ps.paperSize, 'orientation': ps.orientation,
            'fit': [ps.fitToWidth, ps.fitToHeight, pr.fitToPage if pr is not None else None],
            'margins': [pm.left, pm.right, pm.top, pm.bottom, pm.header, pm.footer],
            'area': [a.split('!')[-1] for a in (ws.print_area if isinstance(ws.print_area, list) else [ws.print_area])
                     if a],
            'header': [ws.oddHeader.left.text, ws.oddHeader.center.text, ws.oddHeader.right.text]}
)");

class WriterTest : public WorkbookTest {
protected:
    // The order matters: without an application AddXlsFile fails, and AddTemplateSheet names the
    // file by its position, here 1. Afterwards page 1 is "1stPage" and page 2 is "OtherPage".
    void Start(QvXlsWriter& writer)
    {
        writer.CreateExcelApplication();
        writer.AddXlsFile(Template(QStringLiteral("template.xlsx")));
        writer.AddTemplateSheet(1, QStringLiteral("1stPage"));
        writer.AddTemplateSheet(1, QStringLiteral("OtherPage"));
    }
    static void Set(const std::shared_ptr<QvXlsSheet>& page, const char* key, const QString& text)
    {
        page->Cells()->Item(QString::fromLatin1(key))->SetCellValue(QvXlsLib_().NewXlsCellTextValue(text)->ToBase());
    }
    // Puts the `describe` definition ahead of the snippet, so the snippet can call it. `out` must
    // be a dict, because any other value turns into an empty object here.
    static QJsonObject Read(const QString& path, const QString& snippet)
    {
        return ReadWithOpenpyxl(path, Describe + snippet).value(QStringLiteral("out")).toObject();
    }
};

TEST_F(WriterTest, PagesAreCopiesOfTheirTemplatesFilledByKey)
{
    const QString templatePath = Template(QStringLiteral("template.xlsx"));
    // The hash is taken before the writer opens the template and compared at the end, to show that
    // the file on disk was not altered.
    QFile before(templatePath);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray templateHash = QCryptographicHash::hash(before.readAll(), QCryptographicHash::Sha256);
    before.close();

    QvXlsWriter writer;
    Start(writer);
    // The clone becomes page 3, so two output pages come from one template with different values.
    writer.Sheets()->Add(writer.Sheets()->IndexTo(2)->Clone());
    Set(writer.Sheets()->IndexTo(1), "strGenba", QStringLiteral("現場A"));
    Set(writer.Sheets()->IndexTo(2), "page", QStringLiteral("2"));
    Set(writer.Sheets()->IndexTo(3), "page", QStringLiteral("3"));
    // Flash names the pages itself as they are written: p1, p2, p3.
    for (int16_t k = 1; k <= writer.Sheets()->Count(); ++k)
        writer.Flash(writer.Sheets()->IndexTo(k));
    // CleanUp closes the template workbook, which leaves one open, and removes the start sheet, so
    // the saved file lists just p1 to p3.
    writer.CleanUp();
    EXPECT_EQ(writer.XlsApp().WorkbookCount(), 1);
    const QString path = Output(QStringLiteral("pages.xlsx"));
    writer.SaveOutput(path);

    const QJsonObject found = Read(path, QStringLiteral(R"(
out = {'names': wb.sheetnames, 'active': wb.active.title,
       'p1': describe(wb['p1'], False), 'p2': describe(wb['p2'], False), 'p3': describe(wb['p3'], False),
       'values': [wb['p1']['B2'].value, wb['p2']['B2'].value, wb['p3']['B2'].value, wb['p1']['A22'].value,
                  wb['p1']['E2'].value, wb['p1']['A1'].value]}
)"));
    // Values are left out of both descriptions, since filled cells are meant to differ from the
    // template.
    const QJsonObject templates = Read(templatePath, QStringLiteral(
        "out = {'1stPage': describe(wb['1stPage'], False), 'OtherPage': describe(wb['OtherPage'], False)}"));
    EXPECT_EQ(found.value(QStringLiteral("names")).toArray(), QJsonArray({"p1", "p2", "p3"}));
    EXPECT_EQ(found.value(QStringLiteral("active")).toString(), QStringLiteral("p1"));
    const QJsonObject first = templates.value(QStringLiteral("1stPage")).toObject();
    const QJsonObject other = templates.value(QStringLiteral("OtherPage")).toObject();
    // What the template holds, so that the comparison below compares something.
    ASSERT_EQ(first.value(QStringLiteral("merged")).toArray(), QJsonArray({"A1:F1"}));
    EXPECT_EQ(first.value(QStringLiteral("widths")).toObject().value(QStringLiteral("B")).toDouble(), 20.5);
    EXPECT_EQ(first.value(QStringLiteral("heights")).toObject().value(QStringLiteral("1")).toDouble(), 30);
    EXPECT_EQ(first.value(QStringLiteral("paper")).toInt(), 9);
    EXPECT_EQ(first.value(QStringLiteral("orientation")).toString(), QStringLiteral("landscape"));
    EXPECT_EQ(first.value(QStringLiteral("area")).toArray(), QJsonArray({"$A$1:$F$30"}));
    EXPECT_EQ(first.value(QStringLiteral("fit")).toArray(), QJsonArray({1, 0, true}));
    // Entry 5 of a cell's list holds its border styles, in the order left, right, top, bottom.
    EXPECT_EQ(first.value(QStringLiteral("cells")).toObject().value(QStringLiteral("B2")).toArray().at(5).toArray(),
              QJsonArray({"thin", "thin", "thin", "thin"}));
    // Compares each property `describe` returns. Page 1 is held against "1stPage", pages 2 and 3
    // against "OtherPage".
    for (const QString& key : first.keys()) {
        EXPECT_EQ(found.value(QStringLiteral("p1")).toObject().value(key), first.value(key)) << key.toStdString();
        EXPECT_EQ(found.value(QStringLiteral("p2")).toObject().value(key), other.value(key)) << key.toStdString();
        EXPECT_EQ(found.value(QStringLiteral("p3")).toObject().value(key), other.value(key)) << key.toStdString();
    }
    // The texts "2" and "3" arrive as numbers. A22 is null because its mark was never filled and
    // CleanUp emptied it; the last two are the template's own texts.
    EXPECT_EQ(found.value(QStringLiteral("values")).toArray(),
              QJsonArray({"現場A", 2, 3, QJsonValue::Null, "固定テキスト", "計算書"}));

    QFile after(templatePath);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(after.readAll(), QCryptographicHash::Sha256), templateHash);
}

TEST_F(WriterTest, HeadersNamesAndRepeatedPages)
{
    QvXlsWriter writer;
    Start(writer);
    const std::shared_ptr<QvXlsSheet> page = writer.Sheets()->IndexTo(2);
    // The literal is split because a hex escape takes as many hex digits as follow: written in one
    // piece, the "b" would be read as part of the character code.
    Set(page, "page", QStringLiteral("a\x01" "b_x0041_"));
    // The third argument becomes the right header. Flash2 takes none, and its page ends up without
    // a right header, as the check on "plain" shows.
    writer.Flash3(page, QStringLiteral("two"), QStringLiteral("2/5"));
    writer.Flash2(page, QStringLiteral("plain"));
    // An ampersand starts a code in Excel headers, so a literal one has to be doubled: "A&B" is
    // kept as "A&&B".
    writer.Flash3(page, QStringLiteral("amp"), QStringLiteral("A&B"));
    // A caller's page named like a start sheet is not taken for one.
    writer.Flash2(page, QStringLiteral("Sheet9"));
    EXPECT_EQ(writer.OutputWorkbook().Worksheet(QStringLiteral("amp")).RightHeader(), QStringLiteral("A&&B"));

    // Five sheets at this point: the start sheet and the four pages just written.
    const int32_t count = writer.OutputWorkbook().WorksheetCount();
    // "TWO" clashes with "two" because sheet names ignore case, and 32 characters are one more
    // than Excel allows. The rest are characters Excel forbids, an empty name and a leading
    // apostrophe.
    for (const QString& bad : {QStringLiteral("TWO"), QString(32, u'x'), QStringLiteral("a[b"), QStringLiteral("a]b"),
                               QStringLiteral("a:b"), QStringLiteral("a*b"), QStringLiteral("a?b"), QStringLiteral("a/b"),
                               QStringLiteral("a\\b"), QString(), QStringLiteral("'q")}) {
        const auto error = ErrorOf([&] { writer.Flash2(page, bad); });
        EXPECT_EQ(error.first, xeApplication) << bad.toStdString();
        // A refused name must not leave a half-made copy of the template in the output.
        EXPECT_EQ(writer.OutputWorkbook().WorksheetCount(), count) << bad.toStdString();
    }
    writer.CleanUp();
    // After the templates are closed a copy fails, and nothing is written.
    EXPECT_EQ(ErrorOf([&] { writer.Flash(page); }).first, xeApplication);
    // One fewer than before: CleanUp took away the start sheet, and the failed Flash added
    // nothing.
    EXPECT_EQ(writer.OutputWorkbook().WorksheetCount(), count - 1);
    EXPECT_EQ(ErrorOf([&] { writer.GetTemplateSheet(1, QStringLiteral("1stPage")); }).first, xeSubscript);

    const QString path = Output(QStringLiteral("headers.xlsx"));
    writer.SaveOutput(path);
    const QJsonObject found = Read(path, QStringLiteral(R"(
out = {'names': wb.sheetnames, 'two': describe(wb['two'], True), 'plain': describe(wb['plain'], True),
       'amp': wb['amp'].oddHeader.right.text}
)"));
    EXPECT_EQ(found.value(QStringLiteral("names")).toArray(), QJsonArray({"two", "plain", "amp", "Sheet9"}));
    const QJsonObject two = found.value(QStringLiteral("two")).toObject();
    QJsonObject plain = found.value(QStringLiteral("plain")).toObject();
    EXPECT_EQ(two.value(QStringLiteral("header")).toArray(), QJsonArray({"左", "中央", "2/5"}));
    EXPECT_EQ(plain.value(QStringLiteral("header")).toArray(), QJsonArray({"左", "中央", QJsonValue::Null}));
    // The same page written twice: the pages differ in their header alone.
    plain[QStringLiteral("header")] = two.value(QStringLiteral("header"));
    EXPECT_EQ(plain, two);
    EXPECT_EQ(found.value(QStringLiteral("amp")).toString(), QStringLiteral("A&&B"));
    // Characters XML cannot hold are escaped; a literal escape keeps its underscore.
    EXPECT_EQ(two.value(QStringLiteral("cells")).toObject().value(QStringLiteral("B2")).toArray().last().toString(),
              QStringLiteral("a_x0001_b_x0041_"));
    // The project's own reader undoes the escapes: the control character returns, while the
    // literal "_x0041_" stays text and does not turn into "A".
    QvXlsWorkbook again = QvXlsWorkbook::Open(path);
    EXPECT_EQ(again.Worksheet(QStringLiteral("two")).Text(2, 2), QStringLiteral("a\x01" "b_x0041_"));
}

TEST_F(WriterTest, TemplatesByNumberAndAnEndWithoutAFile)
{
    QvXlsWriter writer;
    // Adding a file needs the application, but Show and Quit before it exists must pass without an
    // error.
    EXPECT_EQ(ErrorOf([&] { writer.AddXlsFile(Template(QStringLiteral("template.xlsx"))); }).first, xeObjectNotSet);
    writer.Show();
    writer.Quit();
    writer.CreateExcelApplication();
    writer.AddXlsFile(Template(QStringLiteral("calcsheet.xlsx")));
    writer.AddXlsFile(Template(QStringLiteral("template.xlsx")));
    // Files are numbered in the order they were added, so 1 is calcsheet.xlsx and 2 is
    // template.xlsx. Both have a sheet "1stPage"; the number decides which one is taken.
    EXPECT_EQ(writer.GetTemplateSheet(1, QStringLiteral("1stPage"))->Cells()->IndexTo(1)->Key(), QStringLiteral("strGenba"));
    EXPECT_EQ(writer.GetTemplateSheet(2, QStringLiteral("1stPage"))->Cells()->Count(), 12);
    EXPECT_EQ(ErrorOf([&] { writer.GetTemplateSheet(3, QStringLiteral("1stPage")); }).first, xeSubscript);
    EXPECT_EQ(ErrorOf([&] { writer.GetTemplateSheet(1, QStringLiteral("none")); }).first, xeSubscript);
    // The output workbook and the two templates.
    EXPECT_EQ(writer.XlsApp().WorkbookCount(), 3);

    const QString path = Output(QStringLiteral("kept.xlsx"));
    writer.SetOutputPath(path);
    writer.SetOfferToOpen(false);
    // Quit ends the work without saving, even though an output path is set. Calling it again, or
    // Show after it, must neither fail nor create the file.
    writer.Quit();
    writer.Quit();
    writer.Show();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(writer.XlsApp().IsNone());
}

TEST_F(WriterTest, ShowSavesWholeOrLeavesTheOldFile)
{
    QvXlsWriter writer;
    Start(writer);
    writer.Flash(writer.Sheets()->IndexTo(1));
    writer.CleanUp();
    // A folder of its own, so the listing further down shows just what the saves left there.
    // Output() only builds a path, hence the mkpath.
    QDir folder(Output(QStringLiteral("folder")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("out.xlsx"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Three bytes that are no workbook, so a file touched by the failed save is easy to tell from
    // the old one.
    old.write("old");
    old.close();
    writer.SetOutputPath(path);
    writer.SetOfferToOpen(false);
    {
        // The guard lives in this block alone, because the second Show below needs the folder
        // writable again.
        ReadOnlyFolder guard(folder.path());
        if (!guard.Held())
            GTEST_SKIP() << "the folder could not be made read-only";
        EXPECT_EQ(ErrorOf([&] { writer.Show(); }).first, xeApplication);
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    kept.close();
    // The failed save must not leave a partial file next to the old one.
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"out.xlsx"});
    // The failure did not use up the writer: the same pages are saved on the second try.
    writer.Show();
    EXPECT_EQ(QvXlsWorkbook::Open(path).Worksheet(1).Name(), QStringLiteral("p1"));
}

// Lowers the largest file this process may write while it lives, so a write
// past it fails (the signal such a write raises is ignored meanwhile).
class WorkbookFileSizeLimit {
public:
    // The signal is ignored before the limit drops, because by default SIGXFSZ ends the process;
    // ignored, the write just returns an error. Only the soft limit is lowered and the hard one
    // stays, so the process can raise it again without special rights.
    explicit WorkbookFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &kept_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = kept_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Undone in reverse order: the limit goes back first, so the old signal handling never meets
    // the lowered limit.
    ~WorkbookFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the signal a second time, perhaps while the original
    // still needs them lowered.
    WorkbookFileSizeLimit(const WorkbookFileSizeLimit&) = delete;
    WorkbookFileSizeLimit& operator=(const WorkbookFileSizeLimit&) = delete;

private:
    rlimit kept_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(WriterTest, ASaveRefusedPartWayKeepsTheOldWorkbookAndLeavesNoTemporary)
{
    QvXlsWriter writer;
    writer.CreateExcelApplication();
    writer.AddXlsFile(Template(QStringLiteral("calcsheet.xlsx")));
    writer.AddTemplateSheet(1, QStringLiteral("OtherPage"));
    // The page at position 1 serves as a pattern and is not filled itself; each round fills and
    // writes a fresh clone. The number of pages is there for size, to bring the package above the
    // limit set below.
    for (int k = 1; k <= 300; ++k) {
        const std::shared_ptr<QvXlsSheet> page = writer.Sheets()->IndexTo(1)->Clone();
        page->Cells()->Item(QStringLiteral("strPage"))->SetCellValue(QvXlsLib_().NewXlsCellTextValue(QString::number(k)));
        writer.Flash(page);
    }
    writer.CleanUp();
    QDir folder(Output(QStringLiteral("limited")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("out.xlsx"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    // The package is larger than the disk takes: it fails part-way through its pieces.
    std::pair<int32_t, QString> error;
    {
        // 200 * 1024 is 204800 bytes. The limit counts per file, so the save gets some way before
        // a write is refused.
        const WorkbookFileSizeLimit limit(200 * 1024);
        error = ErrorOf([&] { writer.SaveOutput(path); });
    }
    EXPECT_EQ(error.first, xeApplication);
    EXPECT_TRUE(error.second.contains(QStringLiteral("保存できませんでした"))) << error.second.toStdString();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    kept.close();
    // Hidden files are listed too, so that a temporary with a leading dot would not go unnoticed.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"out.xlsx"});

    writer.SaveOutput(path);
    // Confirms the set-up as well: the finished file is larger than the limit, so the first save
    // could not have fitted under it.
    EXPECT_GT(QFileInfo(path).size(), 200 * 1024);
    // One sheet for each flashed page, with the start sheet gone.
    EXPECT_EQ(QvXlsWorkbook::Open(path).WorksheetCount(), 300);
}

} // namespace
