// The outputs of the correction dialog reached from the real entry window's
// 検定・補正...: a new inclinometer of corrected readings in the site tree, a
// result workbook read back by openpyxl, and the output choice's refusal of
// an output without surveys.

#include "IndependentReaders.h"
#include "CorrectionRoadSite.h"
#include "InclinoEntryWindows.h"
#include "PreviewPrintJobs.h"
#include "SaveFrameFixture.h"
#include "SiteTreeRows.h"
#include "WindowDriving.h"

#include "app/mainframe/MainFrame.h"
#include "app/mainframe/MainMenus.h"
#include "instruments/inclinometer/correction/dialogs/TaoreNejireHoseiForm.h"
#include "instruments/inclinometer/correction/dialogs/output/InclinoHoseiPrintForm.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "reports/inclinometer/InclinoExcelForm2.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace {

// Drives the correction dialog to its outputs, each test from a freshly written site, and checks
// what each output leaves behind: a gauge record, a PDF or a workbook. The tests write the site
// first, then hand OnResultsPage a callback that runs while the dialog is open on its results
// page. Windows nest, so the handler for each one is registered before the click that opens it,
// and flags set inside the handlers show afterwards that they ran. Files are written to the
// temporary folder while the windows are open and are read once the dialog has closed.
class CorrectionOutputsRoadTest : public SaveFrameFixture {
protected:
    // Inclinometer K-1: three surveys of eight rows every 0.5 m.
    void MakeOutputsSite() { WriteSite([] { AddCorrectionRoadGauge(); }); }

    // Opens the dialog from K-1's entry window and lets `user` act on it on its results page.
    void OnResultsPage(const std::function<void(TaoreNejireHoseiForm&)>& user)
    {
        // The site must already be written when this runs. A failed ASSERT here leaves only this
        // helper, not the calling test, so the tests check their own results again afterwards.
        MainFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        InclinoForm* form = OpenInclinoFromTree(*frame, QStringLiteral("K-1"));
        ASSERT_NE(form, nullptr);
        QApplication::setActiveWindow(form->window());
        bool opened = false;
        OnNextModal<TaoreNejireHoseiForm>([&](TaoreNejireHoseiForm& dialog) {
            opened = true;
            // The three output buttons are disabled on the first page and enabled once the second
            // tab is chosen, so the same names are checked on both sides of the click.
            for (const char* name : {"PrintButton", "MakeDataButton", "Make3dView"})
                EXPECT_FALSE(Child<QPushButton>(dialog, QLatin1String(name))->isEnabled())
                    << name << " waits for the results";
            auto* tabs = Child<QTabBar>(dialog, QStringLiteral("MainTabStrip"));
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            for (const char* name : {"PrintButton", "MakeDataButton", "Make3dView"})
                EXPECT_TRUE(Child<QPushButton>(dialog, QLatin1String(name))->isEnabled()) << name;
            user(dialog);
            // The callback must leave the dialog open, since Cancel is pressed here. Cancel drops
            // the dialog's own edits but not an output already made: a gauge created in the
            // callback is still found after it.
            Press(dialog, QStringLiteral("CancelButton"));
        });
        Press(*form, QStringLiteral("ComTaoreNejireHosei"));
        EXPECT_TRUE(opened);
    }
};

TEST_F(CorrectionOutputsRoadTest, CorrectedDataJoinsTheSiteTreeAsANewInclinometer)
{
    MakeOutputsSite();
    OnResultsPage([this](TaoreNejireHoseiForm& dialog) {
        OnNextModal<QInputDialog>([](QInputDialog& box) {
            SaveShot(box, QStringLiteral("CorrectedDataNameBox"));
            box.setTextValue(QStringLiteral("K-1補正"));
            box.accept();
        });
        Press(dialog, QStringLiteral("MakeDataButton"));
        // The whole list is compared, so an extra message fails too. It is cleared so that the
        // empty check after the 3-D view covers that step alone.
        EXPECT_EQ(messages, QStringList{QStringLiteral("補正データ 「K-1補正」 を作成しました。")});
        messages.clear();
        // 3D表示... opens the 3-D view of the corrected readings.
        bool viewOffered = false;
        OnNextModal<InclinoExcelForm2>([&](InclinoExcelForm2& view) {
            viewOffered = true;
            view.reject();
        });
        Press(dialog, QStringLiteral("Make3dView"));
        EXPECT_TRUE(viewOffered);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    });
    bool listed = false;
    // The text searched for has the new name straight after K-1, so its place in the tree is
    // checked as well as its presence.
    for (const QString& row : SiteTreeRows(MainFrame::Current()->Tree()))
        listed = listed || row.contains(QStringLiteral("K-1,K-1補正"));
    EXPECT_TRUE(listed) << SiteTreeRows(MainFrame::Current()->Tree()).join(u'|').toStdString();
    const int32_t made = InclinoModule::FindInclinoGauge(QStringLiteral("K-1補正"), false);
    ASSERT_GE(made, 0);
    // Until the site is saved the new gauge is only in memory, marked as unsaved.
    EXPECT_TRUE(InclinoModule::InclinoRecords[size_t(made)].Unsaved);
    EXPECT_EQ(InclinoModule::InclinoRecords[size_t(made)].SurveyCount, 3);
    // Third survey, eighth row: 0.5 * 8 = 4.00 m, the deepest reading. It is copied out as a
    // number because the site is opened again before it is compared.
    const double deepest = InclinoModule::InclinoRecords[size_t(made)].Surveys[2].X0[7];

    // The site's save writes it, and it comes back with its readings.
    ASSERT_TRUE(MainFrame::Current()->Menus().Run(QStringLiteral("mnuGenbaSave")));
    ASSERT_NE(Open(), nullptr);
    // Looked up by name again, as the index from before the reopening need not hold.
    const int32_t reopened = InclinoModule::FindInclinoGauge(QStringLiteral("K-1補正"), true);
    ASSERT_GE(reopened, 0);
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(reopened)];
    // Both the count field and the vector's size are asserted, because Surveys[2] is read below.
    ASSERT_EQ(record.SurveyCount, 3);
    ASSERT_EQ(record.Surveys.size(), 3u);
    EXPECT_EQ(record.Surveys[2].RowCount, 8);
    EXPECT_EQ(record.Surveys[2].X0[7], deepest);
}

// 印刷... on the results page with 検定表 chosen prints the verification table of
// the ticked surveys through the print preview: three surveys of eight rows
// give one page each.
TEST_F(CorrectionOutputsRoadTest, TheVerificationTableOfTheTickedSurveysIsPreviewed)
{
    MakeOutputsSite();
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("検定表.pdf"));
    bool previewed = false;
    OnResultsPage([&](TaoreNejireHoseiForm& dialog) {
        OnNextModal<InclinoHoseiPrintForm>([&](InclinoHoseiPrintForm& choice) {
            EXPECT_TRUE(choice.PrintTypeOptionButton[0]->isChecked()) << "the verification table is offered first";
            OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
                previewed = true;
                EXPECT_EQ(preview.vsPrint->PageCount(), 3);
                EXPECT_TRUE(preview.vsPrint->WritePdf(pdf).Ok());
                EXPECT_EQ(PrintedJobNames(preview), JobsNamed(JobNameAfterHeading(preview, QStringLiteral("K-1"))));
                preview.reject();
            });
            QTest::mouseClick(choice.PrintButton, Qt::LeftButton);
        });
        Press(dialog, QStringLiteral("PrintButton"));
    });
    // Without a preview no PDF was written, so the test stops here and shows the messages told
    // instead.
    ASSERT_TRUE(previewed) << messages.join(u'|').toStdString();
    const auto read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    // A form feed separates the pages in the extracted text. Pages count from 1 and the list from
    // 0, so page 2 looks for "2/3" in entry 1; value() gives an empty string for a missing page,
    // which fails the check rather than reading past the end.
    const QStringList pages = read.text.split(u'\f');
    for (int page = 1; page <= 3; ++page)
        for (const QString& want : {QStringLiteral("%1/3").arg(page), QStringLiteral("孔内傾斜計データ"),
                                    QStringLiteral("K-1"), QStringLiteral("Tervix")})
            EXPECT_TRUE(pages.value(page - 1).contains(want)) << page << " " << want.toStdString();
}

TEST_F(CorrectionOutputsRoadTest, TheAnalysisWorkbookIsWrittenAfterAllOffIsRefused)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    MakeOutputsSite();
    const QString path = QDir(temp.path()).filePath(QStringLiteral("解析表.xlsx"));
    OnResultsPage([&](TaoreNejireHoseiForm& dialog) {
        OnNextModal<InclinoHoseiPrintForm>([&](InclinoHoseiPrintForm& choice) {
            // With no survey ticked, printing is refused with one message and the choice window
            // stays open, so the same window can go on to the workbook.
            QTest::mouseClick(choice.CommandCheckOff, Qt::LeftButton);
            QTest::mouseClick(choice.PrintButton, Qt::LeftButton);
            EXPECT_EQ(messages, QStringList{QStringLiteral("印刷にチェックを入れて下さい。")});
            EXPECT_TRUE(choice.isVisible());
            messages.clear();
            // All surveys are ticked again, since the workbook is expected to hold one sheet for
            // each of the three.
            QTest::mouseClick(choice.CommandCheckOn, Qt::LeftButton);
            QTest::mouseClick(choice.PrintTypeOptionButton[2], Qt::LeftButton);
            OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
                // fileNameEdit is the name box inside Qt's own file dialog; a native dialog would
                // not have it. The full path typed there sends the book to the temporary folder.
                auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(name->text(), QStringLiteral("K-1_解析表.xlsx"));
                name->setText(path);
                QTest::keyClick(name, Qt::Key_Return);
            });
            answer = QMessageBox::No; // do not open the saved book
            QTest::mouseClick(choice.ExcelOutButton, Qt::LeftButton);
        });
        Press(dialog, QStringLiteral("PrintButton"));
    });
    ASSERT_TRUE(QFileInfo::exists(path)) << messages.join(u'|').toStdString();
    // Prints three lines: the sheet titles; whether every sheet has K-1, with the filled cell that
    // follows 観測日 in reading order; and the number of text cells starting with '#', which also
    // catches error values such as #REF!. A sheet without the 観測日 label makes index raise, which
    // ends the script early.
    const IndependentReaders::PythonRun run = IndependentReaders::RunPython(
        QStringLiteral("import sys, openpyxl\n"
                       "wb = openpyxl.load_workbook(sys.argv[1])\n"
                       "print(','.join(ws.title for ws in wb.worksheets))\n"
                       "vals = [[str(c.value) for r in ws.iter_rows() for c in r if c.value is not None] for ws in wb.worksheets]\n"
                       "print(all('K-1' in v for v in vals), ','.join(v[v.index('観測日') + 1] for v in vals))\n"
                       "print(sum(1 for ws in wb.worksheets for r in ws.iter_rows() for c in r if isinstance(c.value, str) and c.value.startswith('#')))\n"),
        {path});
    ASSERT_TRUE(run.ok) << run.failure.toStdString();
    const QStringList lines = QString::fromUtf8(run.output).split(u'\n');
    EXPECT_EQ(lines.value(0), QStringLiteral("p1,p2,p3"));
    // The surveys are dated 1 + 7 * s June for s = 0 to 2, giving the 1st, 8th and 15th, one to a
    // sheet in that order.
    EXPECT_EQ(lines.value(1), QStringLiteral("True 2023/06/01,2023/06/08,2023/06/15"));
    EXPECT_EQ(lines.value(2), QStringLiteral("0")) << "no mark left";
}

} // namespace
