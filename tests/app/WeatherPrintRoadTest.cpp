// A user prints the weather calculation sheet through the composed program:
// "印刷..." of a rain gauge's entry window opens the report chooser, its OK
// the sheet dialog; a temperature gauge's opens the sheet dialog directly;
// the preview saves the sheet as PDF, which poppler reads back.

#include "IndependentReaders.h"
#include "PreviewPrintJobs.h"
#include "SheetSiteFixture.h"

#include "instruments/weather/WeatherModule.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "exchange/TextFileForm.h"
#include "exchange/TextWriteForm.h"
#include "exchange/InstTextFolderPanel.h"
#include "reports/weather/RainPrForm.h"
#include "reports/weather/RainPrSelectForm.h"
#include "reports/weather/WeatherPrForm.h"
#include "reports/weather/WetYearPrForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Each test drives the real windows as a user would: it double-clicks a gauge's leaf, presses a
// button in the entry window and answers the chain of dialogs that follows. The handlers are
// nested in the order the dialogs open, each one registered before the click that brings its
// dialog up, because that click returns only after the dialog has closed. What the preview showed
// is left in the fixture's fields and checked once the outermost click is back. The PDF name
// prompt is replaced by a hook that lives from SetUp to TearDown.
class WeatherPrintRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp leaves only that function, so it has to be asked for
        // here before anything is built on a half-made site.
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The totals the tests look for follow from these twelve daily readings from 25 March to 5
        // April 2024. The rain gauge has 1 to 12: 25 to 31 March hold 1 to 7, together 28, and 1
        // to 5 April hold 8 to 12, together 50. The run crosses one month end, so a sheet must
        // show two month totals.
        MakeSite({QStringLiteral("W-1")}, [] {
            const auto add = [](int kind, const QString& name, double first, double value) {
                const int32_t index = WeatherModule::NewGaugeOfKind(kind, name);
                // The reference is taken after the gauge has been created and is gone before the
                // next one is, so it never spans a change of the record list.
                WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(index)];
                for (int i = 0; i < 12; ++i)
                    gauge.Points.push_back({first + i, value + i, {}});
                // The count is kept beside the list and does not follow it; it has to be set again
                // after points are added.
                gauge.PointCount = int32_t(gauge.Points.size());
            };
            add(KindRain, QStringLiteral("雨量1"), double(OleDate::DayNumber(2024, 3, 25)), 1.0);
            add(KindTemperat, QStringLiteral("気温1"), double(OleDate::DayNumber(2024, 3, 25)), 10.0);
        });
        ASSERT_NE(Open(), nullptr);
        // The hook takes the place of the file prompt. It reads pdfPath when the button is
        // pressed, not now, so a test may set the path after SetUp but must do so before the
        // preview opens.
        PreviewDlg::AskPdfFileName = [this](QWidget*, const QString& name) {
            suggested << name;
            return pdfPath;
        };
    }
    void TearDown() override
    {
        // The hook is static and holds this fixture's pointer. Left in place, it would outlive the
        // fixture and be called by a later preview with a dangling pointer. GoogleTest runs
        // TearDown after a failed SetUp too, where clearing an unset hook does no harm.
        PreviewDlg::AskPdfFileName = {};
        SheetSiteFixture::TearDown();
    }

    // The button of that caption in the gauge's entry window, opened from its leaf.
    QPushButton* ButtonOf(int16_t kind, const QString& name, const QString& caption)
    {
        DoubleClick(Tree().Node(Tree().SearthTreeNodes(kind, name)));
        Settle();
        QPushButton* button = nullptr;
        for (QMdiSubWindow* document : Documents())
            if (document->windowTitle().contains(name))
                button = ButtonCaptioned(*document, caption);
        return button;
    }
    QPushButton* PrintButtonOf(int16_t kind, const QString& name)
    {
        return ButtonOf(kind, name, QStringLiteral("印刷..."));
    }
    // "テキスト操作..." of the rain gauge's entry window.
    QPushButton* TextButtonOf(const QString& name)
    {
        return ButtonOf(KindRain, name, QStringLiteral("テキスト操作..."));
    }

    // In the sheet dialog: "印刷...", the preview's PDF button and its print
    // commands, then close both.
    void PrintToPdf(WeatherPrForm& dialog, const QString& gauge)
    {
        // The handler goes in before the click on Command2: the preview is modal, so its work is
        // done by the time that click returns. Only then can Command3 close the sheet dialog, and
        // with it release the click that opened it.
        OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) { SaveAndPrint(preview, gauge); });
        QTest::mouseClick(dialog.Command2, Qt::LeftButton);
        QTest::mouseClick(dialog.Command3, Qt::LeftButton);
    }
    // Through the chooser of the rain gauge's "印刷..." to its "気象年報", whose
    // preview is saved and printed; false when the report's dialog did not come.
    bool SaveAnnualReport(QPushButton* print)
    {
        bool reached = false;
        OnModalOnceShown<RainPrSelectForm>([&](RainPrSelectForm& chooser) {
            OnModalOnceShown<WetYearPrForm>([&](WetYearPrForm& dialog) {
                reached = true;
                OnModalOnceShown<PreviewDlg>(
                    [&](PreviewDlg& preview) { SaveAndPrint(preview, QStringLiteral("雨量1")); });
                QTest::mouseClick(dialog.CmdPreview, Qt::LeftButton);
                QTest::mouseClick(dialog.CmdCancel, Qt::LeftButton);
            });
            // A chooser left as it opens leads to the calculation sheet, which other tests rely
            // on, so the annual report has to be picked before OK.
            QTest::mouseClick(chooser.Option1[1], Qt::LeftButton);
            QTest::mouseClick(chooser.Command1, Qt::LeftButton);
        });
        QTest::mouseClick(print, Qt::LeftButton);
        Settle();
        return reached;
    }
    // The preview's PDF button and its print commands, the name its jobs
    // should carry read from its first page, then close it.
    void SaveAndPrint(PreviewDlg& preview, const QString& gauge)
    {
        pages = preview.vsPrint->PageCount();
        job = JobNameAfterHeading(preview, gauge);
        QTest::mouseClick(preview.CommandPdf, Qt::LeftButton);
        jobs = PrintedJobNames(preview);
        preview.reject();
    }

    QString pdfPath;
    // Zero until a preview has been read, so a check for one page also fails when no preview came.
    int pages = 0;
    QString job;
    QStringList jobs;
    // The file names the PDF button proposed.
    QStringList suggested;
};

TEST_F(WeatherPrintRoadTest, RainGoesThroughTheChooserToTheSheetAndItsPdf)
{
    QPushButton* print = PrintButtonOf(KindRain, QStringLiteral("雨量1"));
    ASSERT_NE(print, nullptr) << messages.join(u'|').toStdString();
    pdfPath = QDir(temp.path()).filePath(QStringLiteral("雨量.pdf"));
    // The clock is started here so that the two later checks mean something: stopped while the
    // chooser is up, running again once the whole chain has closed.
    Frame().Timer1().start();
    bool chosen = false, reached = false;
    OnModalOnceShown<RainPrSelectForm>([&](RainPrSelectForm& chooser) {
        chosen = true;
        EXPECT_FALSE(Frame().Timer1().isActive()) << "the auto-save clock waits for the reports";
        OnModalOnceShown<WeatherPrForm>([&](WeatherPrForm& dialog) {
            reached = true;
            EXPECT_EQ(dialog.fileName, QStringLiteral("雨量1"));
            EXPECT_EQ(dialog.Kind, KindRain);
            // One row for each of the twelve readings SetUp entered.
            EXPECT_EQ(dialog.vaSpread1->MaxRows(), 12);
            PrintToPdf(dialog, QStringLiteral("雨量1"));
        });
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(chosen);
    // Fatal, unlike the check before it: without the sheet dialog there is no PDF to read.
    ASSERT_TRUE(reached);
    EXPECT_TRUE(Frame().Timer1().isActive());
    EXPECT_EQ(pages, 1);
    ASSERT_TRUE(QFileInfo::exists(pdfPath));
    const IndependentReaders::PdfSummary pdf = IndependentReaders::ReadPdf(pdfPath);
    // Skipping ends the test here when the PDF could not be read back. The checks above have
    // already counted, and a failure among them still fails the test.
    if (!pdf.failure.isEmpty())
        GTEST_SKIP() << pdf.failure.toStdString();
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("降水量計算書"))) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("雨量1")));
    EXPECT_EQ(job, QStringLiteral("降水量計算書 雨量1")) << "the heading of the sheet's first page";
    // The document title inside the file has to match the print job's name, so the heading, the
    // job and the PDF all go by one name.
    EXPECT_EQ(pdf.title, job);
    EXPECT_EQ(jobs, JobsNamed(job));
    // The reader may close up the blanks before "合計".
    EXPECT_TRUE(pdf.text.contains(QRegularExpression(QStringLiteral("3月\\s*合計")))) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.text.contains(QRegularExpression(QStringLiteral("4月\\s*合計"))));
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("(mm/日)")));
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdfPath, 1, QStringLiteral("WeatherCalcSheetPage1.png"), 90));
}

TEST_F(WeatherPrintRoadTest, TemperatureOpensTheSheetDialogDirectly)
{
    QPushButton* print = PrintButtonOf(KindTemperat, QStringLiteral("気温1"));
    ASSERT_NE(print, nullptr);
    pdfPath = QDir(temp.path()).filePath(QStringLiteral("気温.pdf"));
    bool reached = false;
    // No chooser handler is registered: the first dialog after the click has to be the sheet
    // dialog itself.
    OnModalOnceShown<WeatherPrForm>([&](WeatherPrForm& dialog) {
        reached = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("気象情報計算書の印刷"));
        EXPECT_EQ(dialog.Kind, KindTemperat);
        PrintToPdf(dialog, QStringLiteral("気温1"));
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(reached);
    ASSERT_TRUE(QFileInfo::exists(pdfPath));
    const IndependentReaders::PdfSummary pdf = IndependentReaders::ReadPdf(pdfPath);
    if (!pdf.failure.isEmpty())
        GTEST_SKIP() << pdf.failure.toStdString();
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("気温計算書"))) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("前回気温差")));
    // The job name is the heading, a blank and the gauge's name, as in "降水量計算書 雨量1". With an empty
    // heading it would begin with that blank.
    EXPECT_FALSE(job.startsWith(u' ')) << "the first page prints a heading";
    EXPECT_EQ(jobs, JobsNamed(job));
    EXPECT_EQ(pdf.title, job);
}

// "Excel出力..." of the rain gauge's sheet dialog writes the workbook that
// openpyxl reads: the readings of each month, its total line, then empty lines.
TEST_F(WeatherPrintRoadTest, ExcelOutputWritesTheSheetAsAWorkbook)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    QPushButton* print = PrintButtonOf(KindRain, QStringLiteral("雨量1"));
    ASSERT_NE(print, nullptr);
    const QString path = QDir(temp.path()).filePath(QStringLiteral("雨量.xlsx"));
    OnModalOnceShown<RainPrSelectForm>([&](RainPrSelectForm& chooser) {
        OnModalOnceShown<WeatherPrForm>([&](WeatherPrForm& dialog) {
            OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
                // This is the object name of the name field in Qt's own widget dialog, so the
                // lookup depends on that dialog being used and not the platform's. The assertion
                // below leaves only this handler, not the test.
                auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(name->text(), QStringLiteral("降水量計算書 雨量1.xlsx"));
                name->setFocus();
                // The field already holds the proposed name; selecting it makes the typed path
                // replace it instead of being added to it.
                name->selectAll();
                TypeText(name, path);
                QTest::keyClick(name, Qt::Key_Return);
            });
            // Set before the click, because the question about opening the book comes while the
            // click on the Excel button is still running.
            answer = QMessageBox::No; // do not open the saved book
            QTest::mouseClick(dialog.ExcelButton, Qt::LeftButton);
            QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        });
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(QFileInfo::exists(path)) << messages.join(u'|').toStdString();
    // The script's own output starts at index 1 of the lines. 28.0 is the March total, 1 + 2 + ...
    // + 7; the single readings stop at 12, so it can only be a sum. The last list keeps the first
    // column's order, which shows that the April total stands below the last reading of 5 April.
    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral("ws = wb.worksheets[0]\n"
                             "vals = [c.value for r in ws.iter_rows() for c in r if c.value is not None]\n"
                             "print(sum(1 for v in vals if isinstance(v, str) and v.startswith('#')))\n"
                             "print('降水量計算書' in vals, ' 3月  合計' in vals, ' 4月  合計' in vals, 28.0 in vals)\n"
                             "col = [r[0].value for r in ws.iter_rows() if r[0].value in ('2024/ 4/ 5', ' 4月  合計')]\n"
                             "print(col)\n"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.value(0), QStringLiteral("p1"));
    EXPECT_EQ(lines.value(1), QStringLiteral("0")) << "no mark is left";
    EXPECT_EQ(lines.value(2), QStringLiteral("True True True True"));
    EXPECT_EQ(lines.value(3), QStringLiteral("['2024/ 4/ 5', ' 4月  合計']"));
}

// The chooser's "実効雨量計算書" opens the effective-rainfall dialog, whose
// print shows the sheet in the preview.
TEST_F(WeatherPrintRoadTest, TheChooserLeadsToTheEffectiveRainfallSheet)
{
    QPushButton* print = PrintButtonOf(KindRain, QStringLiteral("雨量1"));
    ASSERT_NE(print, nullptr);
    bool reached = false;
    OnModalOnceShown<RainPrSelectForm>([&](RainPrSelectForm& chooser) {
        EXPECT_TRUE(chooser.Option1[2]->isEnabled());
        OnModalOnceShown<RainPrForm>([&](RainPrForm& dialog) {
            reached = true;
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("実効雨量計算書の印刷"));
            // This preview is only read and printed, not saved, so the handler fills the fields
            // itself instead of going through SaveAndPrint.
            OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
                pages = preview.vsPrint->PageCount();
                job = JobNameAfterHeading(preview, QStringLiteral("雨量1"));
                jobs = PrintedJobNames(preview);
                preview.reject();
            });
            // The gauge's readings end before its first reading and 30 days: the user sets the start.
            dialog.TextSpan[0]->setFocus();
            // From 26 March to the last reading on 5 April are 6 + 5 = 11 days. With the 30
            // lead-in days the sheet covers 41, which takes the two pages checked below.
            dialog.TextSpan[0]->setText(QStringLiteral("2024/03/26"));
            QTest::mouseClick(dialog.CommandPrint, Qt::LeftButton);
            QTest::mouseClick(dialog.CommandCancel, Qt::LeftButton);
        });
        QTest::mouseClick(chooser.Option1[2], Qt::LeftButton);
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(reached);
    EXPECT_EQ(pages, 2) << "30 lead-in days and 11 days: " << messages.join(u'|').toStdString();
    EXPECT_FALSE(job.startsWith(u' ')) << "the first page prints a heading";
    EXPECT_EQ(jobs, JobsNamed(job));
}

// "テキスト操作..." of the rain window, "実効雨量ファイル書出...", the dialog's
// "テキスト書出" and the text writer: the effective-rainfall file.
TEST_F(WeatherPrintRoadTest, TheTextChooserWritesTheEffectiveRainfallFile)
{
    QPushButton* text = TextButtonOf(QStringLiteral("雨量1"));
    ASSERT_NE(text, nullptr);
    // A fresh folder of its own, so that the one file found later can only come from this run. It
    // is removed with the object at the end of the test.
    QTemporaryDir folder;
    bool written = false;
    OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) {
        EXPECT_TRUE(chooser.CommandOutputRain->isEnabled());
        OnModalOnceShown<RainPrForm>([&](RainPrForm& dialog) {
            // The same dialog class serves printing and text output; the title tells which of the
            // two it was opened for.
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("実効雨量テキストファイル書出"));
            dialog.TextSpan[0]->setFocus();
            dialog.TextSpan[0]->setText(QStringLiteral("2024/04/01"));
            OnModalOnceShown<TextWriteForm>([&](TextWriteForm& writer) {
                written = true;
                ASSERT_TRUE(writer.Panel()->OpenFolder(folder.path()));
                QTest::mouseClick(Child<QPushButton>(writer, QStringLiteral("ComOK")), Qt::LeftButton);
            });
            QTest::mouseClick(dialog.CommandText, Qt::LeftButton);
        });
        QTest::mouseClick(chooser.CommandOutputRain, Qt::LeftButton);
    });
    QTest::mouseClick(text, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(written) << messages.join(u'|').toStdString();
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("*.tjr")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile file(QDir(folder.path()).filePath(files[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at each line feed leaves an empty piece after the last one. The header, five days
    // and that piece make the seven counted below; trimming the header also drops a carriage
    // return, if there is one.
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(lines.value(0).trimmed(), QByteArray("JIKKOU"));
    EXPECT_TRUE(lines.value(1).startsWith("2024/04/01")) << lines.value(1).toStdString();
    EXPECT_EQ(lines.size(), 1 + 5 + 1) << "1 to 5 April, then the end of the last line";
}

// An emptied period is refused where the user emptied it: the text writer is
// never asked, and no file holding "JIKKOU" alone is written.
TEST_F(WeatherPrintRoadTest, AnEmptiedPeriodWritesNoEffectiveRainfallFile)
{
    QPushButton* text = TextButtonOf(QStringLiteral("雨量1"));
    ASSERT_NE(text, nullptr);
    // The writer, should it come, writes into this folder.
    QTemporaryDir folder;
    bool refused = false, writerAsked = false;
    // The writer is expected not to come, so a timer looks for it instead of a waiting handler. It
    // also fires inside the dialogs' modal loops. Should the writer appear, it is noted and
    // confirmed, so the test ends in failed checks and does not hang on an open dialog.
    QTimer writerWatch;
    QObject::connect(&writerWatch, &QTimer::timeout, [&] {
        if (auto* writer = qobject_cast<TextWriteForm*>(QApplication::activeModalWidget())) {
            writerAsked = true;
            writer->Panel()->OpenFolder(folder.path());
            QTest::mouseClick(Child<QPushButton>(*writer, QStringLiteral("ComOK")), Qt::LeftButton);
        }
    });
    writerWatch.start(10);
    OnModalOnceShown<TextFileForm>([&](TextFileForm& chooser) {
        OnModalOnceShown<RainPrForm>([&](RainPrForm& dialog) {
            dialog.TextSpan[0]->setFocus();
            dialog.TextSpan[0]->clear();
            // Moving on to the other field takes the focus off the emptied one, as when a user
            // leaves it.
            dialog.TextSpan[1]->setFocus();
            // Cleared right before the click, so the comparison below accepts exactly one message,
            // and only from the click on the text button.
            messages.clear();
            QTest::mouseClick(dialog.CommandText, Qt::LeftButton);
            // A refusal keeps the dialog open for correction, so still being visible after the
            // click is the sign of it. The same state decides whether there is anything left to
            // cancel.
            refused = dialog.isVisible();
            EXPECT_EQ(messages, QStringList{QStringLiteral("日時の指定方法が違います。")});
            if (dialog.isVisible())
                QTest::mouseClick(dialog.CommandCancel, Qt::LeftButton);
        });
        QTest::mouseClick(chooser.CommandOutputRain, Qt::LeftButton);
        // The chooser may have closed by itself; if not, it must be closed here, or the click that
        // opened it would not return.
        if (chooser.isVisible())
            chooser.reject();
    });
    QTest::mouseClick(text, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(refused);
    EXPECT_FALSE(writerAsked);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// The chooser's "気象年報" opens the annual report dialog, whose print saves
// the landscape page of the year as PDF.
TEST_F(WeatherPrintRoadTest, TheChooserLeadsToTheAnnualReport)
{
    QPushButton* print = PrintButtonOf(KindRain, QStringLiteral("雨量1"));
    ASSERT_NE(print, nullptr);
    pdfPath = QDir(temp.path()).filePath(QStringLiteral("年報.pdf"));
    ASSERT_TRUE(SaveAnnualReport(print));
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(job, QStringLiteral("気象年報(降水量) 雨量1")) << "the heading of the report's first page";
    EXPECT_EQ(jobs, JobsNamed(job));
    ASSERT_TRUE(QFileInfo::exists(pdfPath));
    const IndependentReaders::PdfSummary pdf = IndependentReaders::ReadPdf(pdfPath);
    if (!pdf.failure.isEmpty())
        GTEST_SKIP() << pdf.failure.toStdString();
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("気象年報(降水量)"))) << pdf.text.toStdString();
    EXPECT_EQ(pdf.title, job);
    // Fatal because the next line reads the first page size, which an empty list does not have.
    ASSERT_EQ(pdf.pageSizes.size(), 1);
    EXPECT_GT(pdf.pageSizes[0].width(), pdf.pageSizes[0].height()) << "landscape";
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdfPath, 1, QStringLiteral("WetYearReportPage1.png"), 90));
}

// The rain gauge's calculation sheet and its annual report, each reached
// through the report chooser, propose PDF files named after their jobs:
// saving both keeps both.
TEST_F(WeatherPrintRoadTest, TheRainGaugesSheetAndAnnualReportProposeFilesOfTheirOwn)
{
    QPushButton* print = PrintButtonOf(KindRain, QStringLiteral("雨量1"));
    ASSERT_NE(print, nullptr);
    QStringList names;
    OnModalOnceShown<RainPrSelectForm>([&](RainPrSelectForm& chooser) {
        OnModalOnceShown<WeatherPrForm>([&](WeatherPrForm& dialog) { PrintToPdf(dialog, QStringLiteral("雨量1")); });
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    // Copied now, since the next preview overwrites job.
    names << job;
    // The button is used a second time: the entry window has stayed open behind the dialogs of the
    // first round.
    EXPECT_TRUE(SaveAnnualReport(print));
    names << job;
    EXPECT_EQ(suggested, (QStringList{names[0] + QStringLiteral(".pdf"), names[1] + QStringLiteral(".pdf")}))
        << messages.join(u'|').toStdString();
    // Not covered by the comparison above, which would also hold if both jobs had the same name.
    EXPECT_NE(suggested.value(0), suggested.value(1));
}

// The same two, each reached through the report chooser, propose workbook
// files of their PDFs' names: saving both keeps both.
TEST_F(WeatherPrintRoadTest, TheRainGaugesSheetAndAnnualReportProposeWorkbooksOfTheirPdfsNames)
{
    QPushButton* print = PrintButtonOf(KindRain, QStringLiteral("雨量1"));
    ASSERT_NE(print, nullptr);
    const QString pdf = QDir(temp.path()).filePath(QStringLiteral("雨量.pdf"));
    std::vector<SheetNames> sheets;
    OnModalOnceShown<RainPrSelectForm>([&](RainPrSelectForm& chooser) {
        OnModalOnceShown<WeatherPrForm>([&](WeatherPrForm& dialog) {
            // The names are gathered while the sheet dialog is open, from its preview button and
            // its Excel button; the list keeps the order of the visits, calculation sheet first.
            sheets.push_back(NamesOfSheet(dialog.Command2, dialog.ExcelButton, pdf));
            QTest::mouseClick(dialog.Command3, Qt::LeftButton);
        });
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    OnModalOnceShown<RainPrSelectForm>([&](RainPrSelectForm& chooser) {
        OnModalOnceShown<WetYearPrForm>([&](WetYearPrForm& dialog) {
            sheets.push_back(NamesOfSheet(dialog.CmdPreview, dialog.ExcelButton, pdf));
            QTest::mouseClick(dialog.CmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(chooser.Option1[1], Qt::LeftButton);
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    // Both visits must have added an entry before the two are indexed; a dialog that never came
    // would leave the list short.
    ASSERT_EQ(sheets.size(), 2u) << messages.join(u'|').toStdString();
    ExpectGoesBy(sheets[0], QStringLiteral("降水量計算書 雨量1"));
    ExpectGoesBy(sheets[1], QStringLiteral("気象年報(降水量) 雨量1"));
}

// "Excel出力" of the annual report dialog writes one sheet a year that openpyxl reads.
TEST_F(WeatherPrintRoadTest, TheAnnualReportIsWrittenAsAWorkbook)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    QPushButton* print = PrintButtonOf(KindRain, QStringLiteral("雨量1"));
    ASSERT_NE(print, nullptr);
    const QString path = QDir(temp.path()).filePath(QStringLiteral("年報.xlsx"));
    OnModalOnceShown<RainPrSelectForm>([&](RainPrSelectForm& chooser) {
        OnModalOnceShown<WetYearPrForm>([&](WetYearPrForm& dialog) {
            OnModalOnceShown<QFileDialog>([&](QFileDialog& save) {
                auto* name = save.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setFocus();
                name->selectAll();
                TypeText(name, path);
                QTest::keyClick(name, Qt::Key_Return);
            });
            answer = QMessageBox::No; // do not open the saved book
            QTest::mouseClick(dialog.ExcelButton, Qt::LeftButton);
            QTest::mouseClick(dialog.CmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(chooser.Option1[1], Qt::LeftButton);
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(print, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(QFileInfo::exists(path)) << messages.join(u'|').toStdString();
    // All readings lie in 2024, so the first worksheet is the one to look at. 28.0 is again the
    // March rainfall of 1 to 7, a value no single reading reaches.
    const QStringList lines = IndependentReaders::ReadWorkbookLines(
        path, QStringLiteral("vals = [c.value for r in wb.worksheets[0].iter_rows() for c in r if c.value is not None]\n"
                             "print(sum(1 for v in vals if isinstance(v, str) and v.startswith('#')))\n"
                             "print('気象年報(降水量)' in vals, '2024年 3月' in vals, 28.0 in vals)\n"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.value(0), QStringLiteral("p1"));
    EXPECT_EQ(lines.value(1), QStringLiteral("0")) << "no mark is left";
    EXPECT_EQ(lines.value(2), QStringLiteral("True True True"));
}

} // namespace
