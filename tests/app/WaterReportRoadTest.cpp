// A user prints the water-level reports through the composed program: the
// "印刷..." of a water-level entry window leads through the report choice to
// the measurement table's print dialog, whose preview saves a PDF and whose
// "Excel出力" writes the workbook that independent readers open.

#include "IndependentReaders.h"
#include "PreviewPrintJobs.h"
#include "SheetSiteFixture.h"

#include "app/mainframe/MainMenus.h"
#include "common/forms/DocumentHost.h"
#include "common/forms/DoubleInput.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "reports/water/WaterLPrForm.h"
#include "reports/water/WaterPrForm.h"
#include "reports/water/WaterPrSelectForm.h"
#include "reports/water/WaterYearPrForm.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The site has a daily gauge W-1 and an hourly gauge W-2, and the two differ in the reports they
// allow. The helpers open an entry window, press its print button and pass through the modal
// dialogs, each handler registered before the click that opens its dialog. The button names do not
// mean the same on each form: Command3 closes WaterPrForm and WaterLPrForm, but starts the preview
// on WaterYearPrForm, where Command4 closes.
class WaterReportRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSite({QStringLiteral("W-1"), QStringLiteral("W-2")}, [] {
            // The records are in the order of the names given to MakeSite, so index 0 is W-1. Its
            // 41 daily readings run from April 1 to May 11, 2024.
            WaterGaugeRecord& gauge = WaterModule::WaterRecords[0];
            const double day0 = OleDate::DayNumber(2024, 4, 1);
            for (int i = 0; i < 41; ++i)
                gauge.Points.push_back({day0 + i, 1.5, {}});
            // The count is a field apart from the vector and has to be set to its size after
            // filling.
            gauge.PointCount = int32_t(gauge.Points.size());
            // W-2: hourly readings over two months.
            WaterGaugeRecord& hourly = WaterModule::WaterRecords[1];
            hourly.InputInterval = 1;
            // 24 * 61 hours cover April (30 days) and May (31 days).
            for (int h = 0; h < 24 * 61; ++h)
                hourly.Points.push_back({day0 + h / 24.0, 2.0 + (h % 24) * 0.01, {}});
            hourly.PointCount = int32_t(hourly.Points.size());
        });
        ASSERT_NE(Open(), nullptr);
    }
    void TearDown() override
    {
        // The hook is static and may hold a lambda that refers to a test's local variables, so it
        // is emptied before the next test can meet it.
        PreviewDlg::AskPdfFileName = {};
        SheetSiteFixture::TearDown();
    }

    // The workbook's save dialog, when it comes, takes the path as typed.
    static void SaveWorkbookAs(const QString& path)
    {
        // The path is captured by value because the dialog comes after this function has returned.
        OnModalOnceShown<QFileDialog>([path](QFileDialog& save) {
            auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setFocus();
            // The typed path replaces the proposed name only if that name is selected.
            name->selectAll();
            TypeText(name, path);
            QTest::keyClick(name, Qt::Key_Return);
        });
    }

    // "印刷..." of the gauge's entry window.
    QPushButton* PrintButtonOf(const QString& name)
    {
        // A double click on the gauge's node in the tree opens its entry window, or leaves it to
        // be found among the open documents.
        DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindWater, name)));
        Settle();
        QPushButton* print = nullptr;
        // Other gauges may have windows open with a button of the same text, so the document is
        // picked by its InfoName first. Without a match the result is null, which the callers
        // check.
        for (QMdiSubWindow* document : Documents())
            if (const QWidget* form = DocumentHost::FormOf(document);
                form && form->property("InfoName").toString() == name)
                for (QPushButton* button : document->findChildren<QPushButton*>())
                    if (button->text() == u"印刷...")
                        print = button;
        return print;
    }

    // "印刷..." of W-2's entry window, the report choice's type (1 annual, 2
    // monthly) and its dialog's "印刷" to the preview, which `user` closes
    // after acting; `choose` and `setUp` act first in the choice and the dialog.
    void ThroughTheReportChoice(int type, const std::function<void(WaterPrSelectForm&)>& choose,
                                const std::function<void(WaterYearPrForm&)>& setUp,
                                const std::function<void(PreviewDlg&)>& user)
    {
        QPushButton* print = PrintButtonOf(QStringLiteral("W-2"));
        // Ends this helper alone, not the test; the callers notice through what their own handlers
        // did or did not record.
        ASSERT_NE(print, nullptr);
        // The handlers refer to the arguments by reference, which holds because the click on
        // `print` at the end returns only when the chain of dialogs has closed.
        OnModalOnceShown<WaterPrSelectForm>([&](WaterPrSelectForm& chooser) {
            // The type is set before `choose` runs, so that function finds the choice as a user
            // would after picking the report.
            chooser.PrintTypeRadio[type]->click();
            // `choose` and `setUp` may be passed empty; `user` is called without a check and must
            // be given.
            if (choose)
                choose(chooser);
            OnModalOnceShown<WaterYearPrForm>([&](WaterYearPrForm& form) {
                if (setUp)
                    setUp(form);
                OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
                    user(preview);
                    // Closes the preview, which lets the click on Command3 below return and
                    // Command4 close the dialog.
                    QTest::mouseClick(preview.Command6, Qt::LeftButton);
                });
                QTest::mouseClick(form.Command3, Qt::LeftButton);
                QTest::mouseClick(form.Command4, Qt::LeftButton);
            });
            QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
        });
        QTest::mouseClick(print, Qt::LeftButton);
        Settle();
    }

    // "印刷..." of W-1's entry window; `user` acts in the measurement table's dialog.
    void ThroughTheChoice(const std::function<void(WaterPrForm&)>& user)
    {
        DoubleClick(Tree().Node(Tree().SearthTreeNodes(KindWater, QStringLiteral("W-1"))));
        Settle();
        QPushButton* print = nullptr;
        for (QMdiSubWindow* document : Documents())
            for (QPushButton* button : document->findChildren<QPushButton*>())
                if (button->text() == u"印刷..." && button->isVisible())
                    print = button;
        ASSERT_NE(print, nullptr) << messages.join(u'|').toStdString();
        // Started by hand so that the checks inside the dialogs can see it stopped and the last
        // one can see it running again.
        Frame().Timer1().start();
        bool chose = false, reached = false;
        OnModalOnceShown<WaterPrSelectForm>([&](WaterPrSelectForm& chooser) {
            chose = true;
            EXPECT_EQ(chooser.windowTitle(), QStringLiteral("孔内水位印刷タイプ選択"));
            EXPECT_FALSE(chooser.PrintTypeRadio[2]->isEnabled()) << "a daily gauge has no monthly report";
            EXPECT_FALSE(Frame().Timer1().isActive()) << "the auto-save clock waits for the chain of dialogs";
            OnModalOnceShown<WaterPrForm>([&](WaterPrForm& dialog) {
                reached = true;
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("孔内水位計算書の印刷"));
                EXPECT_FALSE(Frame().Timer1().isActive());
                user(dialog);
                // Closes the dialog after `user` is done, so `user` must have closed whatever it
                // opened itself.
                QTest::mouseClick(dialog.Command3, Qt::LeftButton);
            });
            QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
        });
        QTest::mouseClick(print, Qt::LeftButton);
        Settle();
        // The expectations inside the handlers count only if the handlers ran, which these two
        // flags show.
        EXPECT_TRUE(chose);
        EXPECT_TRUE(reached);
        EXPECT_TRUE(Frame().Timer1().isActive()) << "the clock runs again";
    }
};

TEST_F(WaterReportRoadTest, PrintOfAWaterLevelWindowPreviewsTheMeasurementTableAsPdf)
{
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("測定表.pdf"));
    QString suggested;
    // Stands in for the question for a file name: it notes the name proposed and answers with the
    // test's own path.
    PreviewDlg::AskPdfFileName = [&](QWidget*, const QString& name) {
        suggested = name;
        return pdf;
    };
    QStringList jobs;
    QString job;
    ThroughTheChoice([&](WaterPrForm& dialog) {
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            // Read while the preview is open, as the document goes with it; the names are compared
            // after the chain has closed.
            job = JobNameAfterHeading(preview, QStringLiteral("W-1"));
            QTest::mouseClick(preview.CommandPdf, Qt::LeftButton);
            jobs = PrintedJobNames(preview);
            QTest::mouseClick(preview.Command6, Qt::LeftButton);
        });
        QTest::mouseClick(dialog.Command2, Qt::LeftButton);
    });
    EXPECT_EQ(job, QStringLiteral("孔内水位計算書 W-1")) << "the heading of the sheet's first page";
    EXPECT_EQ(jobs, JobsNamed(job));
    EXPECT_EQ(suggested, job + QStringLiteral(".pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    EXPECT_EQ(read.title, job);
    // The 41 readings do not fit one page, which is what puts "1/2" and "2/2" on the pages.
    ASSERT_EQ(read.pageSizes.size(), 2);
    EXPECT_LT(read.pageSizes[0].width(), read.pageSizes[0].height()) << "A4 portrait";
    // A form feed parts the pages in the extracted text. value() gives an empty string for a page
    // that is not there, so the checks fail without reading past the end.
    const QStringList pages = read.text.split(u'\f');
    EXPECT_TRUE(pages.value(0).contains(QStringLiteral("孔内水位計算書")));
    EXPECT_TRUE(pages.value(0).contains(QStringLiteral("1/2")));
    EXPECT_TRUE(pages.value(1).contains(QStringLiteral("2/2")));
    EXPECT_TRUE(pages.value(1).contains(QStringLiteral("2024/ 5/11"))) << "the 41st reading";
    const QString png = QDir(temp.path()).filePath(QStringLiteral("page1.png"));
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdf, 1, png));
    // Copied out of the test's folder to the working directory; the outcome of the copy has no
    // part in the test.
    QFile::copy(png, QDir::currentPath() + QStringLiteral("/WaterSheetPage1.png"));
}

TEST_F(WaterReportRoadTest, ExcelOutputWritesTheMeasurementTableWorkbook)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const QString path = QDir(temp.path()).filePath(QStringLiteral("水位.xlsx"));
    ThroughTheChoice([&](WaterPrForm& dialog) {
        // Registered before the click on ExcelButton, inside which the save dialog opens.
        SaveWorkbookAs(path);
        answer = QMessageBox::No; // do not open the saved book
        QTest::mouseClick(dialog.ExcelButton, Qt::LeftButton);
    });
    ASSERT_TRUE(QFileInfo::exists(path));
    // The script prints three lines, which arrive at indexes 1 to 3 after the line of sheet names.
    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral("ws = wb.worksheets[0]\n"
                             "vals = [c.value for r in ws.iter_rows() for c in r if c.value is not None]\n"
                             "print(' m' in vals, '   1.50 m' in vals or 1.5 in vals)\n"
                             "print(sorted({c.number_format for r in ws.iter_rows() for c in r if isinstance(c.value, float)}))\n"
                             "marks = [v for v in vals if isinstance(v, str) and v.startswith('#')]\n"
                             "print(len(marks))\n"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.value(0), QStringLiteral("p1,p2"));
    EXPECT_EQ(lines.value(1), QStringLiteral("True True")) << "no elevation writes \" m\"";
    // The number formats are collected from all cells holding a decimal value, so this says that
    // they share a single one.
    EXPECT_EQ(lines.value(2), QStringLiteral("['0.00']"));
    EXPECT_EQ(lines.value(3), QStringLiteral("0")) << "no mark is left";
}

// W-1's measurement table and its annual report, each reached through the
// report choice, propose workbook files of their PDFs' names: saving both
// keeps both.
TEST_F(WaterReportRoadTest, TheMeasurementTableAndAnnualReportProposeWorkbooksOfTheirPdfsNames)
{
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("水位.pdf"));
    std::vector<SheetNames> sheets;
    // Each report adds its names from inside its own dialog, the measurement table first and the
    // annual report second, which is the order the checks at the end rely on.
    ThroughTheChoice(
        [&](WaterPrForm& dialog) { sheets.push_back(NamesOfSheet(dialog.Command2, dialog.ExcelButton, pdf)); });
    QPushButton* print = PrintButtonOf(QStringLiteral("W-1"));
    ASSERT_NE(print, nullptr);
    OnModalOnceShown<WaterPrSelectForm>([&](WaterPrSelectForm& chooser) {
        // Type 1 is the annual report, so the choice leads to WaterYearPrForm instead of the
        // WaterPrForm of the first pass.
        chooser.PrintTypeRadio[1]->click();
        OnModalOnceShown<WaterYearPrForm>([&](WaterYearPrForm& form) {
            sheets.push_back(NamesOfSheet(form.Command3, form.ExcelButton, pdf));
            QTest::mouseClick(form.Command4, Qt::LeftButton);
        });
        QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    // Asserted before the list is indexed: a dialog that did not come up would leave it short.
    ASSERT_EQ(sheets.size(), 2u) << messages.join(u'|').toStdString();
    ExpectGoesBy(sheets[0], QStringLiteral("孔内水位計算書 W-1"));
    ExpectGoesBy(sheets[1], QStringLiteral("孔内水位 (年報) W-1"));
}

// "孔内水位一覧の印刷(&L)..." of the main window's menu opens the list of all
// gauges, whose preview shows the day rows of the ticked gauges.
TEST_F(WaterReportRoadTest, TheMainMenusCommandPrintsTheListOfAllGauges)
{
    QAction* item = Frame().Menus().Item(QStringLiteral("mnuDataPrintWaterList"));
    ASSERT_NE(item, nullptr);
    QMenu* menu = nullptr;
    // Finds the top-level menu that holds the command, so that it can be opened and clicked as a
    // user would.
    for (QAction* top : Frame().menuBar()->actions())
        if (top->menu() && top->menu()->actions().contains(item))
            menu = top->menu();
    ASSERT_NE(menu, nullptr);
    Frame().Timer1().start();
    bool reached = false, previewed = false;
    OnModalOnceShown<WaterLPrForm>([&](WaterLPrForm& dialog) {
        reached = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("孔内水位一覧表の印刷"));
        EXPECT_EQ(dialog.vaSpread1->MaxRows(), 2);
        // Clears every tick first, then ticks the first row alone. With W-2 left in, the list
        // would cover its 61 days as well and the row count below would not hold.
        QTest::mouseClick(dialog.CommandCheckOff, Qt::LeftButton);
        dialog.vaSpread1->SetText(1, 1, QStringLiteral("1"));
        EXPECT_EQ(dialog.Text8[0]->text(), QStringLiteral("2024/04/01"));
        EXPECT_FALSE(Frame().Timer1().isActive());
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
            previewed = true;
            const PrintDocument& doc = preview.vsPrint->Document();
            EXPECT_EQ(doc.PageCount(), 1) << "41 days fit the first page";
            int rows = 0;
            // Counts the texts that begin with "2024/ ", with a blank before a one-digit month.
            // "2024/ 4/ 1" counts, whereas a date written as "2024/04/01" would not.
            for (const auto& e : doc.Elements(1))
                rows += e.kind == PrintDocument::ElementKind::Text && e.text.startsWith(QStringLiteral("2024/ ")) ? 1 : 0;
            EXPECT_EQ(rows, 41 + 1 + 1) << "the days, the period and the highest water's date";
            SaveShot(preview, QStringLiteral("WaterListPreview"));
            EXPECT_EQ(PrintedJobNames(preview), JobsNamed(JobNameAfterHeading(preview))) << "a list of every gauge";
            QTest::mouseClick(preview.Command6, Qt::LeftButton);
        });
        // Returns when the preview has been closed by its handler; Command3 then closes the list
        // dialog.
        QTest::mouseClick(dialog.Command2, Qt::LeftButton);
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    });
    // The menu has to be open before the click, since the command is hit by its position in the
    // menu.
    Frame().menuBar()->setActiveAction(menu->menuAction());
    ASSERT_TRUE(menu->isVisible());
    ASSERT_TRUE(item->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    Settle();
    EXPECT_TRUE(reached);
    EXPECT_TRUE(previewed);
    // The clock was started before the menu was used and seen stopped in the dialog, so it must
    // have been started again on the way out.
    EXPECT_TRUE(Frame().Timer1().isActive());
}

// The monthly report of an hourly gauge, reached from its entry window through
// the report choice, saves its A3 pages as PDF.
TEST_F(WaterReportRoadTest, TheMonthlyReportOfAnHourlyGaugeIsSavedAsA3Pdf)
{
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("月報.pdf"));
    // Answers at once with the test's path; the name proposed is of no interest here.
    PreviewDlg::AskPdfFileName = [&](QWidget*, const QString&) { return pdf; };
    bool reached = false;
    ThroughTheReportChoice(
        2,
        [](WaterPrSelectForm& chooser) {
            EXPECT_TRUE(chooser.PrintTypeRadio[2]->isEnabled());
            chooser.BaseRadio[1]->click();
            SaveShot(chooser, QStringLiteral("WaterPrSelectFormMonthly"));
        },
        [&](WaterYearPrForm& form) {
            reached = true;
            EXPECT_EQ(form.windowTitle(), QStringLiteral("孔内水位月報の印刷"));
            // A span of 2 months from the first reading gives one page for April and one for May.
            form.spanInput->SetValue(2);
        },
        [](PreviewDlg& preview) { QTest::mouseClick(preview.CommandPdf, Qt::LeftButton); });
    ASSERT_TRUE(reached);
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    ASSERT_EQ(read.pageSizes.size(), 2) << "April and May";
    // PDF sizes are in points of 1/72 inch: 420 mm * 72 / 25.4 = 1190.55 and 297 mm gives 841.89.
    // The width being the larger one makes it landscape.
    EXPECT_NEAR(read.pageSizes[0].width(), 1190.55, 2) << "A3 landscape";
    EXPECT_NEAR(read.pageSizes[0].height(), 841.89, 2);
    const QStringList pages = read.text.split(u'\f');
    // The last day of each month shows that the page runs to its end: 30 days in April, 31 in May.
    EXPECT_TRUE(pages.value(0).contains(QStringLiteral("4月30日"))) << pages.value(0).left(300).toStdString();
    EXPECT_TRUE(pages.value(1).contains(QStringLiteral("5月31日")));
    EXPECT_TRUE(pages.value(0).contains(QStringLiteral("最高水位"))) << "the basis";
    // The largest reading of each day, 2.0 + 23 * 0.01 at hour 23.
    EXPECT_TRUE(pages.value(0).contains(QStringLiteral("2.23")));
    const QString png = QDir(temp.path()).filePath(QStringLiteral("month1.png"));
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdf, 1, png, 50));
    QFile::copy(png, QDir::currentPath() + QStringLiteral("/WaterMonthPage1.png"));
}

// The annual and the monthly report of one gauge, each reached through the
// report choice, print as jobs named after the heading of their first page
// and the gauge, and propose PDF files of those names: saving both keeps both.
TEST_F(WaterReportRoadTest, TheAnnualAndMonthlyReportsOfAGaugeAreNamedAfterTheirHeadings)
{
    QStringList suggested;
    PreviewDlg::AskPdfFileName = [&](QWidget*, const QString& name) {
        suggested << name;
        // The empty answer gives no file to save to; the test needs only the names proposed.
        return QString();
    };
    for (const int type : {1, 2}) {
        // Declared inside the loop, so a name left from the annual report cannot pass for one of
        // the monthly report.
        QString job;
        QStringList jobs;
        ThroughTheReportChoice(type, {}, {}, [&](PreviewDlg& preview) {
            job = JobNameAfterHeading(preview, QStringLiteral("W-2"));
            jobs = PrintedJobNames(preview);
            QTest::mouseClick(preview.CommandPdf, Qt::LeftButton);
        });
        // The job name is the heading, a blank and the gauge, so a missing heading would leave the
        // blank in front.
        EXPECT_FALSE(job.startsWith(u' ')) << type << ": the first page prints a heading";
        EXPECT_EQ(jobs, JobsNamed(job)) << type << " " << messages.join(u'|').toStdString();
        // value() with size() - 1 gives an empty string when nothing was proposed, so the
        // comparison fails instead of reading out of range.
        EXPECT_EQ(suggested.value(suggested.size() - 1), job + QStringLiteral(".pdf")) << type;
    }
    ASSERT_EQ(suggested.size(), 2);
    // Two reports with one name would write to the same proposed file.
    EXPECT_NE(suggested[0], suggested[1]);
}

// A gauge whose readings all lack a date has no period to report: its annual
// report dialog, reached from the entry window through the report choice,
// offers neither 印刷 nor Excel出力.
TEST_F(WaterReportRoadTest, AGaugeWithoutDatesOffersNoAnnualReport)
{
    // This opens the entry window, so it has to come before the dates are taken away below.
    QPushButton* print = PrintButtonOf(QStringLiteral("W-1"));
    ASSERT_NE(print, nullptr);
    // Once its window has read them, the readings lose their dates.
    for (ObservationPoint& point : WaterModule::WaterRecords[0].Points)
        point.date = NoDate;
    bool reached = false;
    OnModalOnceShown<WaterPrSelectForm>([&](WaterPrSelectForm& chooser) {
        chooser.PrintTypeRadio[1]->click();
        OnModalOnceShown<WaterYearPrForm>([&](WaterYearPrForm& form) {
            reached = true;
            EXPECT_EQ(form.windowTitle(), QStringLiteral("孔内水位年報の印刷"));
            // -1 is the index of a combo box without a selection: no report year could be offered.
            EXPECT_EQ(form.SelectYearCombo->currentIndex(), -1);
            EXPECT_FALSE(form.Command3->isEnabled());
            EXPECT_FALSE(form.ExcelButton->isEnabled());
            // Closing is the one step left to take, as both outputs are disabled.
            QTest::mouseClick(form.Command4, Qt::LeftButton);
        });
        QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(reached);
    // The missing period shows in the disabled buttons and is not announced by a message on the
    // way.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// "Excel出力" of the annual report writes one page a report year that
// openpyxl reads: January of the next calendar year in the tenth column, no
// values on February's days 29 to 31.
TEST_F(WaterReportRoadTest, TheAnnualReportWorkbookHasAPageAReportYear)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const QString path = QDir(temp.path()).filePath(QStringLiteral("年報.xlsx"));
    QPushButton* print = PrintButtonOf(QStringLiteral("W-2"));
    ASSERT_NE(print, nullptr);
    OnModalOnceShown<WaterPrSelectForm>([&](WaterPrSelectForm& chooser) {
        chooser.PrintTypeRadio[1]->click();
        chooser.BaseRadio[1]->click();
        OnModalOnceShown<WaterYearPrForm>([&](WaterYearPrForm& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("孔内水位年報の印刷"));
            // Three report years are asked for although W-2 has readings in April and May 2024
            // alone, so the sheets p2 and p3 are there without any readings.
            form.spanInput->SetValue(3);
            SaveWorkbookAs(path);
            // The answer to the question whether to open the saved workbook, set before the output
            // that asks it.
            answer = QMessageBox::No;
            QTest::mouseClick(form.ExcelButton, Qt::LeftButton);
            QTest::mouseClick(form.Command4, Qt::LeftButton);
        });
        QTest::mouseClick(chooser.OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(QFileInfo::exists(path)) << messages.join(u'|').toStdString();
    // The row whose first cell is 日付 is the heading, and day d stands d rows below it. The months
    // run from April in column 2, which puts January in column 11 and February in column 12.
    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral("ws = wb.worksheets[0]\n"
                             "vals = [c.value for r in ws.iter_rows() for c in r if c.value is not None]\n"
                             "print('2025年 1月' in vals, '2024年 4月' in vals)\n"
                             "head = [r for r in ws.iter_rows() if r[0].value == '日付'][0][0].row\n"
                             "feb = [ws.cell(row=head + d, column=12).value for d in (29, 30, 31)]\n"
                             "print(feb)\n"
                             "print(ws.cell(row=head + 1, column=2).value, ws.cell(row=head + 1, column=2).number_format)\n"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.value(0), QStringLiteral("p1,p2,p3"));
    EXPECT_EQ(lines.value(1), QStringLiteral("True True"));
    EXPECT_EQ(lines.value(2), QStringLiteral("[None, None, None]"));
    // The cell holds the number 2; its two decimals come from the number format and not from the
    // value.
    EXPECT_EQ(lines.value(3), QStringLiteral("2 0.00")) << "the first hour's 2.00 of April 1, two decimals";
}

// "Excel出力..." of the list of all gauges, reached from the main menu's
// command, writes the day list of the ticked gauges.
TEST_F(WaterReportRoadTest, TheListOfAllGaugesIsWrittenAsAWorkbook)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    const QString path = QDir(temp.path()).filePath(QStringLiteral("一覧.xlsx"));
    // No tick is changed in this dialog, so the gauges written are those ticked when it opens,
    // which the last check shows to be both.
    OnModalOnceShown<WaterLPrForm>([&](WaterLPrForm& dialog) {
        SaveWorkbookAs(path);
        answer = QMessageBox::No;
        QTest::mouseClick(dialog.ExcelButton, Qt::LeftButton);
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    });
    // Runs the command by its name instead of clicking through the menu. The dialog opens and
    // closes within this call, so its handler is registered above.
    ASSERT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataPrintWaterList")));
    Settle();
    ASSERT_TRUE(QFileInfo::exists(path)) << messages.join(u'|').toStdString();
    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral("vals = [c.value for r in wb.worksheets[0].iter_rows() for c in r if c.value is not None]\n"
                             "print('W-1' in vals, 'W-2' in vals, '2024/ 4/ 1' in vals)\n"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.value(0), QStringLiteral("p1"));
    // Dates are written with blanks for padding, so the first day reads "2024/ 4/ 1".
    EXPECT_EQ(lines.value(1), QStringLiteral("True True True"));
}

} // namespace
