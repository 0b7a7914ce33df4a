// The report's workbook steps on the workbook writer, read back by python's
// zipfile and openpyxl: a new workbook of one sheet, texts that stay texts,
// row heights, pictures anchored at their cell at their scale, and the save
// the user is offered to open.

#include "print/ExcelModule.h"

#include "platform/MessageBoxes.h"
#include "xlswriter/QvExcel7.h"

#include "IndependentReaders.h"
#include "RecordedMessageBoxes.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Gives each test its own writer, a recorder for message boxes and a temporary folder that is
// deleted together with the fixture, so the workbooks and pictures of one test cannot be met by
// another.
class ExcelModuleTest : public ::testing::Test {
protected:
    // An empty name or "." gives the folder itself, which some tests use as a path that exists but
    // is no file.
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // The writer's engine with the workbook OpenWorkbook gave for `templatePath`.
    QvXlsWorkbook Opened(const QString& templatePath = {})
    {
        // The engine is created before a workbook is opened on it. The workbook is returned by
        // value and still compares equal to the writer's output workbook.
        writer.CreateExcelApplication();
        QvXlsWorkbook book;
        ExcelModule::OpenWorkbook(writer, book, templatePath);
        return book;
    }

    // Every picture anchor of the saved workbook's drawing parts, read from the
    // drawing XML: "part,row,col,cx,cy,noChangeAspect" (row and column from 0).
    // openpyxl must open the workbook first.
    static QStringList Anchors(const QString& path)
    {
        // Relationship parts are left out by their "_rels" folder. The size is read from an ext
        // element directly under the anchor, as one-cell anchors have it; an anchor that ends at a
        // second cell has none, and the script would fail on it. A workbook openpyxl cannot load
        // fails the run too.
        static const QString script = QStringLiteral(R"(
import sys, zipfile, openpyxl
import xml.etree.ElementTree as ET
openpyxl.load_workbook(sys.argv[1])
X = '{http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing}'
A = '{http://schemas.openxmlformats.org/drawingml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
for name in sorted(n for n in z.namelist() if n.startswith('xl/drawings/') and not '_rels' in n):
    for anchor in ET.fromstring(z.read(name)):
        f = anchor.find(X + 'from')
        ext = anchor.find(X + 'ext')
        lock = anchor.find('.//' + A + 'picLocks')
        print(','.join([name, f.find(X + 'row').text, f.find(X + 'col').text, ext.get('cx'), ext.get('cy'),
                        lock.get('noChangeAspect')]))
)");
        const IndependentReaders::PythonRun run = IndependentReaders::RunPython(script, {path});
        EXPECT_TRUE(run.ok) << run.failure.toStdString();
        // Empty parts are skipped, so a workbook without drawings gives an empty list and the last
        // line break adds no entry.
        return QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts);
    }

    QvXlsWriter writer;
    RecordedMessageBoxes boxes;

private:
    QTemporaryDir dir_;
};

TEST_F(ExcelModuleTest, OnlyACreatedEngineIsThereAndItsAbsenceIsTold)
{
    // The lines of the message are parted by a carriage return alone, and the comparison below is
    // exact.
    const QString message = QStringLiteral("Microsoft Excel がインストールされていない可能性があります。\r"
                                           "Microsoft Excel 2007 以上がインストールされていることを確認してください。");
    EXPECT_FALSE(ExcelModule::CheckExcelVersion(writer));
    writer.CreateExcelApplication();
    EXPECT_TRUE(ExcelModule::CheckExcelVersion(writer));
    // Quitting takes the engine away again: the check fails as it did before the creation.
    writer.Quit();
    EXPECT_FALSE(ExcelModule::CheckExcelVersion(writer));

    // Two of the three checks failed, and each of those told the user once; the successful one
    // shows nothing.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    for (const MessageBoxes::Box& box : boxes.boxes) {
        EXPECT_EQ(box.text, message);
        EXPECT_EQ(box.icon, MessageBoxes::Icon::Information);
        EXPECT_EQ(box.title, MessageBoxes::ProgramTitle());
    }
}

TEST_F(ExcelModuleTest, ANewWorkbookHasOneSheetAndATemplateKeepsItsOwn)
{
    QvXlsWorkbook book = Opened();
    EXPECT_EQ(book.WorksheetCount(), 1);
    // Opening also makes the workbook the writer's output, the one that is saved later.
    EXPECT_EQ(writer.OutputWorkbook(), book);

    // A template whose first sheet carries a default name is not reduced.
    QvXlsWorkbook made = QvXlsWorkbook::New();
    made.Worksheet(1).SetText(1, 1, QStringLiteral("雛形"));
    // The copy goes after sheet 1, so both sheets carry default names. If the reduction to one
    // sheet were applied to templates as well, the count of 2 below would show it.
    made.CopyWorksheetAfter(made.Worksheet(1), made.Worksheet(1)).SetName(QStringLiteral("Sheet2"));
    const QString templatePath = Path(QStringLiteral("template.xlsx"));
    made.SaveAs(templatePath);
    QvXlsWorkbook opened;
    ExcelModule::OpenWorkbook(writer, opened, templatePath);
    EXPECT_EQ(opened.WorksheetCount(), 2);
    EXPECT_EQ(opened.Worksheet(1).Text(1, 1), QStringLiteral("雛形"));
    EXPECT_EQ(writer.OutputWorkbook(), opened);

    // A template that cannot be opened reaches the caller; what it held stays.
    for (const QString& bad : {Path(QStringLiteral("missing.xlsx")), Path(QStringLiteral("."))}) {
        // A copy is handed in so that both sides can be checked after the failure: the caller's
        // variable and the writer's output must still be the workbook opened before. The two bad
        // paths are a missing file and a folder.
        QvXlsWorkbook kept = opened;
        try {
            ExcelModule::OpenWorkbook(writer, kept, bad);
            ADD_FAILURE() << "opened " << bad.toStdString();
        } catch (const QvXlsError& error) {
            EXPECT_EQ(error.Number(), xeApplication);
            EXPECT_TRUE(error.Description().contains(QvXlsOpenFailedText())) << error.Description().toStdString();
        }
        EXPECT_EQ(kept, opened);
        EXPECT_EQ(writer.OutputWorkbook(), opened);
    }
}

TEST_F(ExcelModuleTest, TextsStayTextsRowsKeepTheirHeightsAndTheUserIsOfferedTheSavedBook)
{
    QvXlsWorkbook book = Opened();
    QvXlsWorksheet sheet = book.Worksheet(1);
    // Each of the first three would change if the cell guessed its type: "=1+1" into a formula,
    // "0123" into 123 and "12.5" into a number. The last is plain text.
    const QStringList texts{QStringLiteral("=1+1"), QStringLiteral("0123"), QStringLiteral("12.5"),
                            QStringLiteral("観測日")};
    for (int i = 0; i < texts.size(); ++i)
        ExcelModule::SetCellValue(sheet, i + 1, 2, texts[i]);
    ExcelModule::SetRowHeight(sheet, 3, 320);
    ExcelModule::SetRowHeight(sheet, 6, 12.75);

    const QString path = Path(QStringLiteral("report.xlsx"));
    // The path has to be set first, because showing the window saves the workbook there.
    writer.SetOutputPath(path);
    // The user declines to open the file; the save must have happened all the same.
    boxes.answer = QMessageBox::No;
    ExcelModule::ShowExcelWindow(writer);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Question);
    EXPECT_TRUE(boxes.boxes[0].text.contains(QFileInfo(path).fileName()));
    ASSERT_TRUE(QFileInfo::exists(path));

    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral("ws = wb.worksheets[0]\n"
                             "for r in range(1, 5):\n"
                             "    print(ws.cell(r, 2).data_type + '|' + ws.cell(r, 2).value)\n"
                             "print(*(ws.row_dimensions[r].height for r in (3, 6, 4)))\n"));
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QStringLiteral("Sheet1"));
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(lines[i + 1], QStringLiteral("s|") + texts[i]);
    EXPECT_EQ(lines[5], QStringLiteral("320.0 12.75 None"));
}

TEST_F(ExcelModuleTest, APictureSitsAtItsCellAtItsScaleAndAMissingOneAddsNoDrawing)
{
    // 40 x 30 pixels at 50 % come out as 20 x 15.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString picture = Path(QStringLiteral("plot.png"));
    ASSERT_TRUE(image.save(picture));

    QvXlsWorkbook book = Opened();
    QvXlsWorksheet sheet = book.Worksheet(1);
    // Not there, an empty path, a folder: nothing placed, nothing refused.
    for (const QString& absent : {Path(QStringLiteral("none.png")), QString(), Path(QString())})
        ExcelModule::AddPictureToSheet(sheet, 5, 2, absent, 50);
    // The sheet has some content, but no picture, when it is saved the first time.
    ExcelModule::SetCellValue(sheet, 1, 1, QStringLiteral("図なし"));
    const QString bare = Path(QStringLiteral("bare.xlsx"));
    book.SaveAs(bare);
    EXPECT_EQ(Anchors(bare), QStringList());

    ExcelModule::AddPictureToSheet(sheet, 5, 2, picture, 50);
    const QString placed = Path(QStringLiteral("placed.xlsx"));
    book.SaveAs(placed);
    // Row 5 and column 2 are 4 and 1 counted from 0. Sizes are in EMU, 9525 to a pixel at 96 dpi:
    // 190500 x 142875. The final 1 is the locked aspect ratio.
    EXPECT_EQ(Anchors(placed), QStringList{QStringLiteral("xl/drawings/drawing1.xml,4,1,%1,%2,1")
                                               .arg(20 * 9525)
                                               .arg(15 * 9525)});
}

TEST_F(ExcelModuleTest, TheWindowIsBroughtAboveAnotherAndActivated)
{
    QWidget ours;
    QWidget other;
    ours.show();
    other.show();
    // The other window is made active first; otherwise ours might already be active and the call
    // would prove nothing.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ExcelModule::BringWindowToFront(&ours);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&ours));
    // A null window is accepted and does nothing that could fail the test.
    ExcelModule::BringWindowToFront(nullptr);
}

} // namespace
