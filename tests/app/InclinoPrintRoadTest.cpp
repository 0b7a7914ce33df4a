// A user prints an inclinometer's calculation sheet through the composed
// program: the site tree opens its entry window, "印刷..." the choice of the
// sheet type, OK the survey list, "印刷..." there the preview, whose pages are
// written as a PDF that poppler reads back.

#include "FileDialogDriving.h"
#include "IndependentReaders.h"
#include "InclinoEntryWindows.h"
#include "PreviewPrintJobs.h"
#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "common/forms/DocumentHost.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/GouseiHendouryouDetailPrintForm.h"
#include "reports/inclinometer/IncDstPrForm.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QProcess>
#include <QTreeWidget>

namespace {

// Each test prints the same three surveys along one chain of modal dialogs: ComPrn opens the sheet
// choice, its OK the survey list, and from there the preview or the file dialog. Handlers are
// nested in that order and registered before the click that opens their dialog, so the single
// press of ComPrn at the end runs the whole chain. The handlers write a PDF or a workbook into the
// fixture's temporary folder and record what they saw in local variables. Once the press has
// returned, the flags and page counts are checked and the written files are read back by separate
// tools.
class InclinoPrintRoadTest : public SaveFrameFixture {
protected:
    // Returns null when the leaf is missing, when the double click leaves other than exactly one
    // MDI window, or when that window holds a different form. Callers assert on the result, as the
    // EXPECT alone does not stop them.
    InclinoForm* OpenEntryWindow(MainFrame& frame)
    {
        PicExplorer& tree = frame.Tree();
        QTreeWidget* view = tree.GenbaTreeView;
        QTreeWidgetItem* leaf = tree.Node(tree.SearthTreeNodes(KindInclino, QStringLiteral("B-1")));
        EXPECT_NE(leaf, nullptr);
        if (!leaf)
            return nullptr;
        // The click goes to a position in the viewport, so the leaf has to be scrolled into view
        // before its rectangle is taken.
        view->scrollToItem(leaf);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(leaf).center());
        if (frame.MdiArea().subWindowList().size() != 1)
            return nullptr;
        return qobject_cast<InclinoForm*>(DocumentHost::FormOf(frame.MdiArea().subWindowList().first()));
    }

    // Inclinometer B-1 with three surveys of 25 rows.
    void MakePrintSite()
    {
        WriteSite([] {
            const int32_t index = KindRegistry::Find(KindInclino)->New(QStringLiteral("B-1"));
            ASSERT_GE(index, 0);
            InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
            // The hole is deeper than the readings reach: 25 rows at 0.5 m end at 12.5 m. The two
            // figures can therefore be told apart in the printed sheet.
            record.Header.DrillDepth = 20;
            AddThreeEvenSurveys(record, 25);
        });
    }
};

TEST_F(InclinoPrintRoadTest, PrintOfTheEntryWindowReachesThePreviewOfTheCumulativeSheet)
{
    MakePrintSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenEntryWindow(*frame);
    ASSERT_NE(form, nullptr);

    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("孔内傾斜計計算書.pdf"));
    // These flags are set inside the handlers, so a dialog that never appeared shows up as false
    // after the press.
    bool chose = false;
    bool listed = false;
    int pages = 0;
    // Started by hand so that there is a running clock to see stopped during the dialogs and
    // running again afterwards.
    frame->Timer1().start();
    OnModalOnceShown<IncPrSelectForm>([&](IncPrSelectForm& choice) {
        chose = true;
        EXPECT_FALSE(frame->Timer1().isActive()) << "the auto-save clock waits for the dialogs";
        OnModalOnceShown<IncDstPrForm>([&](IncDstPrForm& dialog) {
            listed = true;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("孔内傾斜計計算書(累積変動量)の印刷"));
            EXPECT_EQ(dialog.vaSpread1->MaxRows(), 3);
            // The list's grid is registered for its kind only while the dialog lives; after the
            // chain has ended the same call must give null.
            EXPECT_EQ(PrintModule::DateGridOfKind(KindInclino), dialog.vaSpread1);
            SaveShot(dialog, QStringLiteral("IncDstPrFormRoad"));
            OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
                // The count is copied out here because the preview is gone by the time it is
                // checked.
                pages = preview.vsPrint->Document().PageCount();
                EXPECT_TRUE(preview.vsPrint->WritePdf(pdf).Ok());
                EXPECT_EQ(PrintedJobNames(preview), JobsNamed(QStringLiteral("孔内傾斜計計算書(累積変動量) B-1")));
                // Closes the preview, which hands control back to the click on Command2 below;
                // only then can Command3 close the list.
                preview.reject();
            });
            QTest::mouseClick(dialog.Command2, Qt::LeftButton);
            QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        });
        QTest::mouseClick(choice.OKButtom, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("ComPrn"));
    QApplication::processEvents();
    EXPECT_TRUE(chose);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(frame->Timer1().isActive());
    EXPECT_EQ(PrintModule::DateGridOfKind(KindInclino), nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // 25 rows: two pages for the first survey, one for each other.
    EXPECT_EQ(pages, 4);
    const auto read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    // The last survey reads 12 and 8, half the difference being 2, against 0 in the first one.
    // That is the 2.000 of a row, and summed over 25 rows the 50.000. The marks 1/4 and 4/4
    // confirm the page numbering.
    for (const char16_t* text : {u"孔内傾斜計計算書", u"累積変動量", u"B-1", u"(基準日)", u"1/4", u"4/4", u"20.00",
                                 u"50.000", u"2.000"})
        EXPECT_TRUE(read.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
}

// "Excel出力" of the difference sheet writes a workbook of the surveys' pages
// that openpyxl reads with every mark filled or emptied.
TEST_F(InclinoPrintRoadTest, ExcelOutputWritesTheDifferenceSheetWorkbook)
{
    // Asked first, since without the Python module nothing this test writes could be checked.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    MakePrintSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenEntryWindow(*frame);
    ASSERT_NE(form, nullptr);
    const QString path = QDir(temp.path()).filePath(QStringLiteral("孔内傾斜計.xlsx"));
    OnModalOnceShown<IncPrSelectForm>([&](IncPrSelectForm& choice) {
        OnModalOnceShown<IncDstPrForm>([&](IncDstPrForm& dialog) {
            OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
                // This is the object name of the line edit inside Qt's own file dialog; a native
                // dialog of the platform would have no such child.
                auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(name->text(), QStringLiteral("孔内傾斜計計算書(変動量差) B-1.xlsx"));
                name->setFocus();
                // The proposed name is selected so that the typed path replaces it instead of
                // being inserted into it.
                name->selectAll();
                TypeText(name, path);
                QTest::keyClick(name, Qt::Key_Return);
            });
            // Set ahead of the click, because the question comes up while the click is still being
            // handled.
            answer = QMessageBox::No; // do not open the saved book
            QTest::mouseClick(dialog.ExcelButton, Qt::LeftButton);
            // Writing the workbook does not close the list, so it takes Command3 to let the chain
            // return.
            EXPECT_TRUE(dialog.isVisible());
            QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        });
        // The second radio button selects the sheet of differences, as the proposed file name
        // above confirms.
        QTest::mouseClick(choice.RptTypeRadio[1], Qt::LeftButton);
        QTest::mouseClick(choice.OKButtom, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("ComPrn"));
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(path)) << messages.join(u'|').toStdString();
    QProcess python;
    // The path is handed over as an argument, sys.argv[1], and so needs no quoting inside the
    // script text.
    python.start(QString::fromLatin1(IndependentReaders::Python),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, openpyxl\n"
                                 "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                 "print(','.join(ws.title for ws in wb.worksheets))\n"
                                 "marks = [c.value for ws in wb.worksheets for r in ws.iter_rows() for c in r if isinstance(c.value, str) and '#' in c.value and not c.value.startswith('##')]\n"
                                 "print(len(marks))\n"
                                 "vals = [str(c.value) for r in wb.worksheets[0].iter_rows() for c in r if c.value is not None]\n"
                                 "print('B-1' in vals, any('(基準日)' in v for v in vals), '孔内傾斜計計算書' in vals)\n"
                                 "def num(v):\n"
                                 "    try:\n"
                                 "        return float(v)\n"
                                 "    except (TypeError, ValueError):\n"
                                 "        return None\n"
                                 "vals = [num(c.value) for r in wb.worksheets[3].iter_rows() for c in r]\n"
                                 "print(12.5 in vals, 2.0 in vals)\n"),
                  path});
    // False if Python could not be started or has not ended within 60 seconds; the output is read
    // only after it has ended.
    ASSERT_TRUE(python.waitForFinished(60000));
    // The script prints four lines: sheet titles, number of marks left, text checks and number
    // checks. value() yields an empty string for a missing line, so a script that broke off fails
    // the comparisons without an index out of range.
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n');
    EXPECT_EQ(lines.value(0), QStringLiteral("p1,p2,p3,p4")) << python.readAllStandardError().toStdString();
    EXPECT_EQ(lines.value(1), QStringLiteral("0")) << "no mark is left";
    EXPECT_EQ(lines.value(2), QStringLiteral("True True True"));
    // Sheet index 3 is the last survey's page: 12.5 is 25 × 0.5 m, the deepest row, and 2.0 the
    // difference of that survey from the first.
    EXPECT_EQ(lines.value(3), QStringLiteral("True True")) << "page 4: the last survey's depths and its deepest difference";
}

// The interval composite displacement sheet through the same road: the type
// choice, the sheet's print settings with its depth interval, the preview
// (read back from its PDF) and the workbook (read back by openpyxl).
TEST_F(InclinoPrintRoadTest, TheIntervalCompositeSheetIsPrintedAndWrittenAsAWorkbook)
{
    MakePrintSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    InclinoForm* form = OpenEntryWindow(*frame);
    ASSERT_NE(form, nullptr);
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("区間合成変位量.pdf"));
    const QString book = QDir(temp.path()).filePath(QStringLiteral("区間合成変位量.xlsx"));
    // Only the workbook half depends on the module. The PDF half runs in either case, and the skip
    // comes after its checks.
    const bool withWorkbook = IndependentReaders::HasPythonModule(QStringLiteral("openpyxl"));
    bool configured = false;
    int pages = 0;
    OnModalOnceShown<IncPrSelectForm>([&](IncPrSelectForm& choice) {
        OnModalOnceShown<IncDstPrForm>([&](IncDstPrForm& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("区間合成変位量計算書の印刷"));
            // The preview cannot be opened until an interval has been chosen; accepting the
            // settings through Command1 is what enables the button.
            EXPECT_FALSE(dialog.Command2->isEnabled());
            OnModalOnceShown<GouseiHendouryouDetailPrintForm>([&](GouseiHendouryouDetailPrintForm& settings) {
                configured = true;
                SaveShot(settings, QStringLiteral("GouseiHendouryouDetailPrintFormRoad"));
                // Index 1 is the second depth, 2 × 0.5 = 1.00 m, which leaves the topmost row out
                // of the interval.
                settings.TopDepthCombo->setCurrentIndex(1);
                settings.BottomDepthCombo->setCurrentIndex(settings.BottomDepthCombo->count() - 2); // (孔底)
                QTest::mouseClick(settings.Command3, Qt::LeftButton);
            });
            QTest::mouseClick(dialog.Command1, Qt::LeftButton);
            ASSERT_TRUE(dialog.Command2->isEnabled());
            OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
                pages = preview.vsPrint->Document().PageCount();
                EXPECT_TRUE(preview.vsPrint->WritePdf(pdf).Ok());
                EXPECT_EQ(PrintedJobNames(preview), JobsNamed(JobNameAfterHeading(preview, QStringLiteral("B-1"))));
                preview.reject();
            });
            QTest::mouseClick(dialog.Command2, Qt::LeftButton);
            if (withWorkbook) {
                // Registered before ExcelButton is clicked, since the file dialog appears during
                // that click.
                SaveNextFileAs(book);
                answer = QMessageBox::No; // do not open the saved book
                QTest::mouseClick(dialog.ExcelButton, Qt::LeftButton);
            }
            QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        });
        // The third radio button selects the interval sheet, which the title checked in the
        // handler confirms.
        QTest::mouseClick(choice.RptTypeRadio[2], Qt::LeftButton);
        QTest::mouseClick(choice.OKButtom, Qt::LeftButton);
    });
    Press(*form, QStringLiteral("ComPrn"));
    QApplication::processEvents();
    EXPECT_TRUE(configured);
    // The one message allowed is the notice about the saved workbook; without the workbook there
    // must be none.
    EXPECT_EQ(messages.size(), withWorkbook ? 1 : 0) << messages.join(u'|').toStdString();
    if (withWorkbook) {
        EXPECT_TRUE(messages.value(0).startsWith(QStringLiteral("ブックを保存しました。")));
    }
    // Unlike the cumulative sheet, which takes pages for each survey, this one fits all three
    // surveys on a single page.
    EXPECT_EQ(pages, 1);
    // Survey s tilts s on each of the 25 rows: from row 1 (1.00 m) to the
    // bottom, 24 × s.
    const auto read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    // The interval holds 24 of the 25 rows, so survey 1 gives 24 × 1 = 24.0 and survey 2 gives 24
    // × 2 = 48.0. The Y readings are the same in all the surveys, so the displacement lies wholly
    // along X and its angle is 0° 0′.
    for (const char16_t* text : {u"孔内傾斜計計算書(区間合成変位量)", u"1.00m", u"孔底", u"B-1", u"24.0", u"48.0", u"0° 0′", u"1/1"})
        EXPECT_TRUE(read.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    // The picture goes to the working directory, not into the test's temporary folder.
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + QStringLiteral("/InclinoHendouRoad.png"), 80));
    if (!withWorkbook)
        GTEST_SKIP() << "python3-openpyxl is not installed";
    ASSERT_TRUE(QFileInfo::exists(book));
    // The helper loads the book as wb and prints the sheet titles itself, so the output of this
    // fragment starts at the second line.
    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        book, QStringLiteral("marks = [c.value for ws in wb.worksheets for r in ws.iter_rows() for c in r if isinstance(c.value, str) and '#' in c.value]\n"
                             "print(len(marks))\n"
                             "vals = [str(c.value).strip() for r in wb.worksheets[0].iter_rows() for c in r if c.value is not None]\n"
                             "print('1.00m ～ 孔底' in vals, 'B-1' in vals, '孔内傾斜計計算書(区間合成変位量)' in vals)\n"
                             "def num(v):\n"
                             "    try:\n"
                             "        return float(v)\n"
                             "    except ValueError:\n"
                             "        return None\n"
                             "print(sum(1 for v in vals if v.startswith('2021/ 3/')), 48.0 in [num(v) for v in vals])\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("p1"));
    EXPECT_EQ(lines.value(1), QStringLiteral("0")) << "no mark is left";
    EXPECT_EQ(lines.value(2), QStringLiteral("True True True"));
    // 48.0 is the displacement of the last survey, the same figure as in the PDF. The cells were
    // turned into text before the count, and num() reads them back so that the comparison does not
    // hang on their formatting.
    EXPECT_EQ(lines.value(3), QStringLiteral("5 True")) << "three rows, the base date and the period";
}

} // namespace
