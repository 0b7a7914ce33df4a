// The main window's graph print, clipboard copy and batch print commands,
// through the program's composition, on printers that write PDF files.

#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "../print/GraphPdfReader.h"
#include "../print/PdfFileDialogAnswers.h"
#include "IndependentReaders.h"

#include "app/mainframe/MainMenus.h"
#include "common/ErrorMessages.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/ColDrawInfo.h"
#include "document/elements/CFigTitle.h"
#include "document/sheetwindow/PaperForm.h"
#include "drawing/CViewInfo.h"
#include "drawing/FontsModule.h"
#include "print/ApiPrinterSetupModule.h"
#include "print/CopyClipBoadForm.h"
#include "print/GraphPrintLoad.h"
#include "print/PrintViewForm.h"
#include "print/frmSelectSerialPrintGraph.h"
#include "files/SafeFile.h"
#include "platform/grid/SpreadGrid.h"

#include <QClipboard>
#include <QFileInfo>
#include <QMdiArea>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMimeData>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <new>

namespace {

// Stands for a figure whose drawing asks for more memory than there is.
class MemoryHungryFigure final : public CFigure {
public:
    // Throws at once, whatever the pass, so whoever asks the sheet to draw meets the failure in
    // the middle of its work. The real thing would be hard to bring about on demand.
    void Draw(CViewInfo& /*vinfo*/, CGraphInfo& /*ginfo*/, double /*rate*/) override { throw std::bad_alloc(); }
};

// Logs the sheet and the zoom of each print pass that draws it.
class PrintLogFigure final : public CFigure {
public:
    // The log is borrowed, not owned: the list must outlive every print pass that draws the
    // figure. The height gives the row an extent on the sheet without any content of its own.
    PrintLogFigure(QString sheet, QStringList* log) : sheet_(std::move(sheet)), log_(log) { SetHeight(50.0); }
    void Draw(CViewInfo& vinfo, CGraphInfo& /*ginfo*/, double /*rate*/) override
    {
        // Screen paints go unlogged, so a sheet that is also open in a window adds no extra lines.
        // A print of 図1 at 150 % has Zoom 1.5 and logs "図1 1.5".
        if (vinfo.IsPrinting())
            log_->append(QStringLiteral("%1 %2").arg(sheet_).arg(vinfo.Zoom));
    }

private:
    QString sheet_;
    QStringList* log_;
};

// The program composed with the installed printers that the test gives.
class PrintingFrameFixture : public SaveFrameFixture {
protected:
    // Devices is static, so it outlives a single test. Each derived SetUp must come through here
    // before its test calls Open(), so that the program starts on the given printers.
    void SetUpWith(ApiPrinterSetupModule::PrinterDevices devices)
    {
        SaveFrameFixture::SetUp();
        ApiPrinterSetupModule::Devices = std::move(devices);
        ApiPrinterSetupModule::Reset();
        GraphPrintLoad::Reset();
    }
    // Undoes SetUpWith before the base fixture is torn down, so the next test starts without this
    // one's printers.
    void TearDown() override
    {
        ApiPrinterSetupModule::Reset();
        // The callbacks must go as well: the Open callback of GraphPrintCommandsTest captures its
        // fixture, and would hold a dangling pointer once that fixture is destroyed.
        ApiPrinterSetupModule::Devices = {};
        GraphPrintLoad::Reset();
        SaveFrameFixture::TearDown();
    }
};

// Offers one printer, "Office", which is also the default. Each time it is opened it writes to a
// new numbered PDF file in a temporary folder, so a test can count the print jobs and read them
// back as files.
class GraphPrintCommandsTest : public PrintingFrameFixture {
protected:
    void SetUp() override
    {
        ApiPrinterSetupModule::PrinterDevices office;
        office.Names = [] { return QStringList{QStringLiteral("Office")}; };
        office.DefaultName = [] { return QStringLiteral("Office"); };
        // Ignores the name it is given, since there is only one printer. The counter is raised
        // before use, so the first open writes job1.pdf, and a later open can't overwrite an
        // earlier job.
        office.Open = [this](const QString&) {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setOutputFileName(jobs.filePath(QStringLiteral("job%1.pdf").arg(++opened)));
            return printer;
        };
        SetUpWith(std::move(office));
    }

    // Counts the files on disk and not the opens, so a printer that was opened but left no file is
    // not taken for a job.
    int Written() const
    {
        return int(QDir(jobs.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    }
    // The title of each job's PDF file, in the order printed: the name the job
    // had in the printer's queue.
    QStringList JobNames() const
    {
        QStringList names;
        // Walks the numbers instead of a folder listing, because a listing sorted by name would
        // put job10 before job2. A number without a file is passed over, as an open need not end
        // in a kept job.
        for (int job = 1; job <= opened; ++job) {
            const QString path = jobs.filePath(QStringLiteral("job%1.pdf").arg(job));
            if (QFileInfo::exists(path))
                names << IndependentReaders::ReadPdf(path).title;
        }
        return names;
    }

    // The folder and the files in it are deleted with the fixture, so each test starts with no
    // jobs and with the counter at 0.
    QTemporaryDir jobs;
    int opened = 0;
};

TEST_F(GraphPrintCommandsTest, TheSiteTreesBatchPrintAndTheGraphMenuPrintAndCopyTheSheets)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->DrawCol, nullptr);
    for (const QString& caption : {QStringLiteral("経時変化図"), QStringLiteral("分布図")})
        frame->DrawCol->Add(std::make_shared<CDrawInfo>())->Caption = caption;

    // The answer must be set up before the command runs: the dialog is modal, so Run does not
    // return until something has closed it.
    OnNextModal<frmSelectSerialPrintGraph>([](frmSelectSerialPrintGraph& form) {
        ClickInto(Child<QPushButton>(form, QStringLiteral("cmdGrpAllSelect")));
        ClickInto(Child<QPushButton>(form, QStringLiteral("cmdOk")));
    });
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuPopup_SeialPrint")));
    EXPECT_EQ(Written(), 2) << "one print job for each sheet";
    EXPECT_EQ(JobNames(), (QStringList{QStringLiteral("経時変化図"), QStringLiteral("分布図")})) << "each named after its sheet";
    // Comparing the whole list also shows that nothing else was said: one message for the batch,
    // not one for each sheet.
    EXPECT_EQ(messages, QStringList{QStringLiteral("2枚を一括印刷しました。")});

    // Item counts from 1, so this is 経時変化図. The graph menu's commands take no sheet as an
    // argument, hence the sheet is shown and made active first.
    CDrawInfo* sheet = frame->DrawCol->Item(1);
    ASSERT_TRUE(sheet->ShowView(true, false));
    sheet->SetActivate(true);
    OnNextModal<PrintViewForm>(
        [](PrintViewForm& form) { ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK"))); });
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGraphPrint")));
    // Two files from the batch and one from this print; the count runs on through the test.
    EXPECT_EQ(Written(), 3);

    // Emptied first, so that what is found afterwards can only come from the copy command.
    QGuiApplication::clipboard()->clear();
    OnNextModal<CopyClipBoadForm>(
        [](CopyClipBoadForm& form) { ClickInto(Child<QPushButton>(form, QStringLiteral("OKButton"))); });
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGraphClipboard")));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The copy has to offer both forms at once: SVG text for programs that take vector drawings,
    // and an image for those that don't.
    EXPECT_TRUE(copied->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    EXPECT_TRUE(copied->hasImage());
}

// Three sheets of five ticked, one of them open before: printed in the site's
// order at the typed scale, told once, and none of their windows left open.
TEST_F(GraphPrintCommandsTest, TheBatchPrintsTheTickedSheetsInTheSitesOrderAndClosesTheirWindows)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    QStringList printed;
    for (int i = 1; i <= 5; ++i) {
        CDrawInfo* sheet = frame->DrawCol->Add(std::make_shared<CDrawInfo>());
        sheet->Caption = QStringLiteral("図%1").arg(i);
        sheet->bLoad = true; // its body is the one made here
        sheet->GraphInfo().SetWidthTotal(150.0);
        sheet->GraphInfo().OrgX = 30.0;
        sheet->GraphInfo().OrgY = 100.0;
        // Each figure carries its sheet's caption into the one shared list, so the list shows the
        // order across sheets as well as how often each was printed.
        sheet->LstFigure.Add(std::make_unique<PrintLogFigure>(sheet->Caption, &printed));
        sheet->LstFigure.SetGraphWidth(150.0);
        sheet->LstFigure.SetGraphsHeight();
    }
    ASSERT_TRUE(frame->DrawCol->Item(3)->ShowView(true, false));
    // Lets the new window's pending events run before the batch starts, so that sheet 3 is really
    // open by then.
    QCoreApplication::processEvents();

    OnNextModal<frmSelectSerialPrintGraph>([](frmSelectSerialPrintGraph& form) {
        TypeInto(Child<QLineEdit>(form, QStringLiteral("txtScaleRate")), QStringLiteral("150"));
        // All rows are ticked first and rows 2 and 4 cleared after; the other way round, the
        // button would tick them again. Rows follow the sheets' order, which leaves 1, 3 and 5.
        ClickInto(Child<QPushButton>(form, QStringLiteral("cmdGrpAllSelect")));
        auto* grid = Child<SpreadGrid>(form, QStringLiteral("sprGraphList"));
        for (int row : {2, 4})
            grid->SetText(frmSelectSerialPrintGraph::TickColumn, row, QStringLiteral("0"));
        ClickInto(Child<QPushButton>(form, QStringLiteral("cmdOk")));
    });
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuPopup_SeialPrint")));
    // One entry for each ticked sheet means one print pass each: a second pass, a wrong order or
    // an ignored scale would all change the list.
    EXPECT_EQ(printed, (QStringList{QStringLiteral("図1 1.5"), QStringLiteral("図3 1.5"), QStringLiteral("図5 1.5")}));
    EXPECT_EQ(Written(), 3);
    // A fatal check, because the next lines index the first box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("3枚を一括印刷しました。"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("一括印刷"));
    // Closing a window may leave events behind, so they are delivered before the windows are
    // looked for.
    QCoreApplication::processEvents();
    // Goes over all five, so it covers sheet 3, which was open before the batch, as well as the
    // sheets that were not ticked.
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(frame->DrawCol->Item(i)->PBLnPaperVisibleState()) << i;
    EXPECT_TRUE(frame->MdiArea().subWindowList().isEmpty());
}

// The sheet's print from the graph menu, from the sheet window's 印刷 button
// and from its Ctrl+P: each a job named after the sheet.
TEST_F(GraphPrintCommandsTest, EveryPrintOfASheetIsAJobNamedAfterTheSheet)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CDrawInfo* sheet = frame->DrawCol->Add(std::make_shared<CDrawInfo>());
    sheet->Caption = QStringLiteral("北斜面の経時変化図");
    ASSERT_TRUE(sheet->ShowView(true, false));
    sheet->SetActivate(true);
    // The sheet has its window only once it is shown, so the view is fetched after ShowView. The
    // button and the key press below both need the concrete form.
    auto* window = dynamic_cast<PaperForm*>(sheet->PaperView());
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    const struct {
        // Names the way of printing in failure output, as the checks are shared by the three
        // rounds. An ASSERT inside one of the lambdas leaves only that lambda; the loop still goes
        // on to compare the job names.
        const char* road;
        std::function<void()> print;
    } roads[] = {
        {"graph menu", [&] { ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGraphPrint"))); }},
        {"sheet button",
         [&] {
             // Clicks the widget that the toolbar made for the action instead of triggering the
             // action, so a button that is missing from the toolbar fails here.
             QWidget* button = window->Toolbar().widgetForAction(window->ToolbarAction(QStringLiteral("GR_PRINT")));
             ASSERT_NE(button, nullptr);
             QTest::mouseClick(button, Qt::LeftButton);
         }},
        {"Ctrl+P", [&] { QTest::keyClick(&window->Picture(), Qt::Key_P, Qt::ControlModifier); }},
    };
    QStringList expected;
    for (const auto& road : roads) {
        OnNextModal<PrintViewForm>(
            [](PrintViewForm& form) { ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK"))); });
        road.print();
        // Grows with each round, since JobNames lists every job so far: after Ctrl+P it holds the
        // caption three times. A way that prints nothing, or prints twice, breaks the match in its
        // own round.
        expected << sheet->Caption;
        EXPECT_EQ(JobNames(), expected) << road.road << " " << messages.join(u'|').toStdString();
    }
}

TEST_F(GraphPrintCommandsTest, PrintingASheetThatRunsOutOfMemorySaysSoAndTheProgramGoesOn)
{
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->DrawCol, nullptr);
    CDrawInfo* sheet = frame->DrawCol->Add(std::make_shared<CDrawInfo>());
    sheet->Caption = QStringLiteral("経時変化図");
    ASSERT_TRUE(sheet->ShowView(true, false));
    sheet->SetActivate(true);
    QCoreApplication::processEvents();
    // Added only after the window has opened and its events have run, so the opening itself is not
    // disturbed by the failing figure.
    sheet->LstFigure.Add(std::make_unique<MemoryHungryFigure>());
    // Expects Run to return true in both uses, including the one where memory runs out: the
    // command was found and handled, and the failure is told through a message.
    const auto print = [&] {
        OnNextModal<PrintViewForm>(
            [](PrintViewForm& form) { ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK"))); });
        ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGraphPrint")));
    };

    print();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.front(), QStringLiteral("メモリが不足したため、処理できませんでした。"));
    // Leaves the number of messages open but not their kind: however many there are, each must be
    // the out-of-memory text.
    EXPECT_EQ(messages.count(ErrorMessages::OutOfMemoryText()), messages.size()) << messages.join(' ').toStdString();
    EXPECT_EQ(Written(), 0) << "no half-drawn page is kept";

    // Once the figure draws again, the same command prints.
    messages.clear();
    // Figures are counted from 1 too, so this takes out the figure added above.
    sheet->LstFigure.Remove(1);
    print();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
    // The count covers the whole test, so 1 means that the retry printed and the failed attempt
    // still has no file.
    EXPECT_EQ(Written(), 1);
}

// The program on a computer without a printer: the current printer is the
// output to PDF files.
class NoPrinterCommandsTest : public PrintingFrameFixture {
protected:
    void SetUp() override
    {
        // The system's own lists where they hold none, as on a computer without a printer.
        ApiPrinterSetupModule::PrinterDevices none;
        // A computer that does have printers gets empty lists instead, so the test runs the same
        // way on both.
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            none.Names = [] { return QStringList{}; };
            none.DefaultName = [] { return QString(); };
        }
        SetUpWith(std::move(none));
        // The fonts the site selection lists before a site opens, for the titles.
        if (FontsModule::FontCount() == 0)
            FontsModule::BuildFontList();
    }

    // A sheet whose one row is a title, so each printed page tells its sheet.
    void AddSheet(MainFrame& frame, const QString& caption, const QString& title)
    {
        CDrawInfo* sheet = frame.DrawCol->Add(std::make_shared<CDrawInfo>());
        sheet->Caption = caption;
        sheet->GraphInfo().SetWidthTotal(150.0);
        // An A4 portrait paper, as the printer's page, with the row inside it.
        sheet->PaperInfo().PaperView = 1;
        sheet->PaperInfo().SetLength_X(210.0);
        sheet->PaperInfo().SetLength_Y(297.0);
        // The row runs from 30 to 30 + 150 = 180 across, within the paper's width of 210. At 200
        // with a height of 15 it also stays within the length of 297.
        sheet->GraphInfo().OrgX = 30.0;
        sheet->GraphInfo().OrgY = 200.0;
        // Filled in before it is handed over: after the move the sheet owns the row and this
        // pointer is null.
        auto row = std::make_unique<CFigTitle>();
        row->Title = title;
        row->SetHeight(15.0);
        sheet->LstFigure.Add(std::move(row));
        sheet->LstFigure.SetGraphWidth(150.0);
        sheet->LstFigure.SetGraphsHeight();
    }

    // The words of the one page of the PDF file.
    static QString PageWords(const QString& path)
    {
        const PdfDocument read = ReadPdf(path);
        // Not a fatal check, because ASSERT can't be used in a function that returns a value. An
        // unreadable file gives an empty string below, which then fails the caller's search for
        // its title.
        EXPECT_EQ(read.pages.size(), 1) << path.toStdString() << read.failure.toStdString();
        return read.pages.isEmpty() ? QString() : read.pages[0].Words();
    }

    // Hidden files are listed too, so a leftover working file would show up in the comparisons.
    // The listing is sorted by name, which puts _1 before _2.
    QStringList Files() const { return QDir(pdfs.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir pdfs;
};

TEST_F(NoPrinterCommandsTest, TheBatchWritesEachSheetToItsOwnPdfFileAndReplacesFilesOnlyWhenTheUserSaysSo)
{
    if (!HasPdfReader())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->DrawCol, nullptr);
    AddSheet(*frame, QStringLiteral("経時変化図"), QStringLiteral("北山地区"));
    AddSheet(*frame, QStringLiteral("分布図"), QStringLiteral("南山地区"));
    // The name typed in the dialog is only a base: with two sheets the files become 現場_1.pdf and
    // 現場_2.pdf, and 現場.pdf itself is not written.
    const QString chosen = pdfs.filePath(QStringLiteral("現場.pdf"));
    const QString first = pdfs.filePath(QStringLiteral("現場_1.pdf"));
    const QString second = pdfs.filePath(QStringLiteral("現場_2.pdf"));
    // Only prepares the answers; the printing starts with the Run that follows. The list is
    // captured by value because the dialog opens after this call has returned.
    const auto printAll = [](const QStringList& fileDialogs) {
        OnNextModal<frmSelectSerialPrintGraph>([fileDialogs](frmSelectSerialPrintGraph& form) {
            EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("txtPrinterName"))->text(),
                      QStringLiteral("PDF ファイルへの出力"));
            ClickInto(Child<QPushButton>(form, QStringLiteral("cmdGrpAllSelect")));
            SaveShot(form, QStringLiteral("frmSelectSerialPrintGraphToPdf"));
            // Set up before OK is clicked, as the file dialog comes up while that click is being
            // handled.
            AnswerPdfFileDialogs(fileDialogs);
            ClickInto(Child<QPushButton>(form, QStringLiteral("cmdOk")));
        });
    };

    printAll({chosen});
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuPopup_SeialPrint")));
    EXPECT_EQ(messages, QStringList{QStringLiteral("2枚を一括印刷しました。")});
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("現場_1.pdf"), QStringLiteral("現場_2.pdf")}));
    const QString firstWords = PageWords(first);
    const QString secondWords = PageWords(second);
    // Looks for the sheet's own title and for the absence of the other's, so two sheets printed
    // into one file would be noticed.
    EXPECT_TRUE(firstWords.contains(QStringLiteral("北山地区")) && !firstWords.contains(QStringLiteral("南山")))
        << firstWords.toStdString();
    EXPECT_TRUE(secondWords.contains(QStringLiteral("南山地区")) && !secondWords.contains(QStringLiteral("北山")))
        << secondWords.toStdString();
    EXPECT_EQ(IndependentReaders::ReadPdf(first).title, QStringLiteral("経時変化図"));
    EXPECT_EQ(IndependentReaders::ReadPdf(second).title, QStringLiteral("分布図"));

    // Both files are there: one question names them, "いいえ" asks the name
    // again, and a cancel there prints nothing.
    const std::optional<QByteArray> firstBytes = SafeFile::ReadFileWhole(first);
    const std::optional<QByteArray> secondBytes = SafeFile::ReadFileWhole(second);
    messages.clear();
    boxes.clear();
    answer = QMessageBox::No;
    // Two answers for two file dialogs: the first gives the same name again, and the empty one
    // cancels the dialog that follows "いいえ".
    printAll({chosen, QString()});
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuPopup_SeialPrint")));
    // The question is the only box, so the cancelled batch does not report any printed sheets.
    ASSERT_EQ(boxes.size(), 1u) << messages.join('\n').toStdString();
    EXPECT_EQ(boxes[0].text, QStringLiteral("次のファイルは既にあります。上書きしますか?\n現場_1.pdf\n現場_2.pdf"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Question);
    EXPECT_EQ(SafeFile::ReadFileWhole(first), firstBytes);
    EXPECT_EQ(SafeFile::ReadFileWhole(second), secondBytes);

    // "はい" replaces them.
    ASSERT_TRUE(SafeFile::WriteFileWhole(first, "old"));
    messages.clear();
    answer = QMessageBox::Yes;
    printAll({chosen});
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuPopup_SeialPrint")));
    // Only the last message is compared, since the overwrite question comes before it.
    EXPECT_EQ(messages.last(), QStringLiteral("2枚を一括印刷しました。"));
    EXPECT_TRUE(PageWords(first).contains(QStringLiteral("北山地区")));
    EXPECT_EQ(Files(), (QStringList{QStringLiteral("現場_1.pdf"), QStringLiteral("現場_2.pdf")}));
}

TEST_F(NoPrinterCommandsTest, TheGraphMenusPrintAsksForThePdfFileInsteadOfFailing)
{
    if (!HasPdfReader())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    MakeSite();
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    AddSheet(*frame, QStringLiteral("経時変化図"), QStringLiteral("北山地区"));
    CDrawInfo* sheet = frame->DrawCol->Item(1);
    ASSERT_TRUE(sheet->ShowView(true, false));
    sheet->SetActivate(true);
    const QString chosen = pdfs.filePath(QStringLiteral("経時変化図.pdf"));

    // A cancelled name prints nothing and says nothing.
    QStringList startedOn;
    // The first round cancels the file dialog and the second gives a name. The handler may hold
    // the loop variable by reference because it runs inside this round's Run.
    for (const QString& name : {QString(), chosen}) {
        OnNextModal<PrintViewForm>([&name, &startedOn](PrintViewForm& form) {
            EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("Text1"))->text(), QStringLiteral("PDF ファイルへの出力"));
            AnswerPdfFileDialogs({name}, &startedOn);
            ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK")));
        });
        ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGraphPrint")));
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }
    // One dialog in each round: the cancelled one was not asked again, and the second was not
    // skipped.
    ASSERT_EQ(startedOn.size(), 2);
    for (const QString& start : startedOn)
        EXPECT_EQ(QFileInfo(start).fileName(), QStringLiteral("経時変化図.pdf")) << "the sheet's job proposes its file";
    // A single file after both rounds, so the cancelled one left nothing behind.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("経時変化図.pdf")});
    EXPECT_TRUE(PageWords(chosen).contains(QStringLiteral("北山地区")));
}

} // namespace
