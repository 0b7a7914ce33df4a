/*
 * Prints sheets through the real dialogs onto printers that write PDF files, then reads the files
 * back to see what was printed, where and at which scale. A sheet asks for its scale through
 * static CDrawInfo hooks that the fixture points at the print dialog; the batch tests go through
 * the selection form instead. The figure on the sheets logs the zoom of each drawing, so the log
 * tells both how many sheets were drawn and how large. Answers to a modal dialog are set up before
 * the call that opens it, since that call blocks until the dialog closes.
 */
#include "FakePrinters.h"
#include "GraphPdfReader.h"
#include "PdfFileDialogAnswers.h"

#include "../document/TestFigures.h"
#include "../support/IndependentReaders.h"
#include "../support/WindowDriving.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/FontsModule.h"
#include "files/SafeFile.h"
#include "platform/grid/SpreadGrid.h"
#include "print/GraphBatchPrint.h"
#include "print/PdfFileChoice.h"
#include "print/PrintScaleBox.h"
#include "print/frmSelectSerialPrintGraph.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// PDF positions are in points, 72 to an inch of 25.4 mm.
constexpr double PointsPerMm = 72.0 / 25.4;
// Graph millimetres of the texts' centres; inside an A4 page at full scale.
constexpr double LabelX = 150.0;
// With the sheet's origin at (20, 30) on a 420 x 297 mm paper, the label lies 40 mm left of and
// 21.5 mm above the centre, the value 10 mm right of and 18.5 mm below it. An A4 portrait page
// reaches 105 mm to each side, so both fit.
constexpr double LabelY = 140.0;
constexpr double ValueX = 200.0;
constexpr double ValueY = 100.0;

// Clicks a radio button on its mark, as the user does.
void ClickOption(QRadioButton* option)
{
    // Without a position the click would go to the middle of the widget, which can lie beyond the
    // button's text.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    QApplication::processEvents();
}

// A graph that writes a label and a value at fixed graph millimetres and logs
// the scale it was drawn at.
class LabelFigure : public TestFigure {
public:
    explicit LabelFigure(QStringList* log) : TestFigure(17, 1, log), log_(log) {}
    void Draw(CViewInfo& view, CGraphInfo&, double rate) override
    {
        // Written before any text is drawn, one entry per call. The number has no trailing zeros:
        // 1.0 is logged as "zoom 1".
        log_->append(QStringLiteral("zoom %1").arg(view.Zoom));
        FontsModule::SelectTextFont(view, QStringLiteral("ＭＳ ゴシック"), 6.0, 0, rate);
        FontsModule::DrawFullWidthText(view, rate, LabelX, LabelY, 0.0, 6.0, 1, QStringLiteral("孔内水位"));
        FontsModule::DrawHalfWidthText(view, rate, ValueX, ValueY, 0.0, 6.0, 1, QStringLiteral("12.50"));
    }

private:
    // Not owned: it points at the fixture's list, which must live as long as the sheet is drawn.
    QStringList* log_;
};

} // namespace

class GraphPrintTest : public FakePrintersTest {
protected:
    void SetUp() override
    {
        FakePrintersTest::SetUp();
        // The printer is looked up at each call, so a printer chosen later in the setup is the one
        // used.
        CDrawInfo::CurrentPrinter = [] { return &ApiPrinterSetupModule::CurrentPrinter(); };
        CDrawInfo::AskPrintScale = [](double paperWidth, double paperHeight, int16_t orientation,
                                      const QString& jobName) {
            // The dialog is opened without a parent window.
            return PrintViewForm::AskScale(nullptr, paperWidth, paperHeight, orientation, jobName);
        };
    }
    void TearDown() override
    {
        // The hooks are cleared before the base class resets the printers they lead to.
        CDrawInfo::CurrentPrinter = nullptr;
        CDrawInfo::AskPrintScale = nullptr;
        FakePrintersTest::TearDown();
    }

    std::shared_ptr<CDrawInfo> Sheet(const QString& caption, int16_t paperSize)
    {
        auto sheet = std::make_shared<CDrawInfo>();
        // The caption serves as the title of the print job and as the file name proposed for a
        // PDF.
        sheet->Caption = caption;
        sheet->PaperInfo().SetPaperSize(paperSize);
        // Together with the paper size this makes the sheet wider than high, which the first test
        // asserts before it relies on it.
        sheet->PaperInfo().PaperView = 2;
        sheet->GraphInfo().OrgX = 20.0;
        sheet->GraphInfo().OrgY = 30.0;
        sheet->LstFigure.Add(std::make_unique<LabelFigure>(&drawLog));
        return sheet;
    }

    // Where the sheet puts a graph point on the page at the scale: the paper's
    // centre on the page's centre, in points from the page's top left.
    static QPointF Expected(const CDrawInfo& sheet, const PdfPage& page, double scale, double x, double y)
    {
        // Both offsets are taken from the paper's centre in millimetres. Graph y grows upwards and
        // page y downwards, so y is subtracted below. For the label at full scale on A4: 297.6 -
        // 40 mm (113.4 pt) = 184.3 pt across and 420.9 - 21.5 mm (60.9 pt) = 360 pt down.
        const double fromCentreX = sheet.GraphInfo().OrgX + x - sheet.PaperInfo().Length_X() / 2.0;
        const double fromCentreY = sheet.GraphInfo().OrgY + y - sheet.PaperInfo().Length_Y() / 2.0;
        return {page.size.width() / 2.0 + scale * fromCentreX * PointsPerMm,
                page.size.height() / 2.0 - scale * fromCentreY * PointsPerMm};
    }

    QStringList drawLog;
};

TEST_F(GraphPrintTest, ASheetPrintsWhereItPutsItsFiguresAtFullAndAtItsReferenceScale)
{
    if (!HasPdfReader())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    auto sheet = Sheet(QStringLiteral("G1"), 4);
    ASSERT_GT(sheet->PaperInfo().Length_X(), sheet->PaperInfo().Length_Y());

    struct Run {
        bool reference;
        double scale;
    };
    // An A3 landscape sheet on the default A4 portrait page: 297 / 420 is the
    // furthest ratio from 1.
    const double reference = 0.5;
    // The page allows 210 / 420 = 0.5 of the sheet's width and 297 / 297 = 1 of its height, so the
    // reference run expects 0.5.
    for (const Run run : {Run{false, 1.0}, Run{true, reference}}) {
        drawLog.clear();
        // Remembered to prove that this run made a printer of its own; otherwise the file read
        // below could be left from the run before.
        const int before = opened;
        OnNextModal<PrintViewForm>([run](PrintViewForm& form) {
            // Command1 puts the reference scale into the dialog; without it OK prints at the scale
            // shown at the start.
            if (run.reference)
                ClickInto(Child<QPushButton>(form, QStringLiteral("Command1")));
            ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK")));
        });
        ASSERT_EQ(sheet->PrintOut(1.0), SheetOutputResult::Done);
        EXPECT_EQ(drawLog, QStringList{QStringLiteral("zoom %1").arg(run.scale)});
        // Files are numbered by the printers made, so the newest number is the job just printed.
        const QString pdf = dir.filePath(QStringLiteral("job%1.pdf").arg(opened));
        ASSERT_GT(opened, before);

        const PdfDocument read = ReadPdf(pdf);
        ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
        ASSERT_EQ(read.pages.size(), 1);
        // The title comes from a second reader, as the one above gives only words and their boxes.
        EXPECT_EQ(IndependentReaders::ReadPdf(pdf).title, QStringLiteral("G1")) << "the job is named after the sheet";
        const PdfPage& page = read.pages[0];
        // The page stays A4 portrait, 595.3 pt wide, although the sheet is landscape.
        EXPECT_NEAR(page.size.width(), 210 * PointsPerMm, 1.0);
        const QRectF label = page.Span(QStringLiteral("孔内水位"));
        const QRectF value = page.Span(QStringLiteral("12.50"));
        // A text that was not found gives an empty box, whose centre would make the position
        // checks below misleading.
        ASSERT_FALSE(label.isEmpty()) << page.Words().toStdString();
        ASSERT_FALSE(value.isEmpty()) << page.Words().toStdString();
        // The texts are centred on their points, within a millimetre.
        const double slack = 1.0 * PointsPerMm;
        const QPointF labelAt = Expected(*sheet, page, run.scale, LabelX, LabelY);
        const QPointF valueAt = Expected(*sheet, page, run.scale, ValueX, ValueY);
        EXPECT_NEAR(label.center().x(), labelAt.x(), slack) << run.scale;
        EXPECT_NEAR(label.center().y(), labelAt.y(), slack) << run.scale;
        EXPECT_NEAR(value.center().x(), valueAt.x(), slack) << run.scale;
        EXPECT_NEAR(value.center().y(), valueAt.y(), slack) << run.scale;
        // 6 mm are 17 pt at full scale and 8.5 pt at 0.5. The tolerance shrinks with the scale, to
        // about 2.8 pt at 0.5, so a text left at full size fails there.
        EXPECT_NEAR(label.height(), 6.0 * run.scale * PointsPerMm, 2 * slack * run.scale) << run.scale;
        if (run.reference) {
            EXPECT_TRUE(RenderFirstPage(pdf, QStringLiteral("GraphPrintAtReferenceScale")));
        }
    }
}

TEST_F(GraphPrintTest, TheBatchPrintsEachTickedSheetAsItsOwnJobAtItsOwnReferenceScale)
{
    ColDrawInfo sheets;
    sheets.Add(Sheet(QStringLiteral("A3の図"), 4));
    sheets.Add(Sheet(QStringLiteral("飛ばす図"), 4));
    auto a4 = Sheet(QStringLiteral("A4の図"), 4);
    // This sheet gets exactly the size of the A4 portrait page, so its own reference scale is 1.
    a4->PaperInfo().PaperView = 1;
    a4->PaperInfo().SetLength_X(210.0);
    a4->PaperInfo().SetLength_Y(297.0);
    sheets.Add(a4);

    OnNextModal<frmSelectSerialPrintGraph>([](frmSelectSerialPrintGraph& form) {
        auto* option0 = Child<QRadioButton>(form, QStringLiteral("optPrintScaleRate_0"));
        auto* option1 = Child<QRadioButton>(form, QStringLiteral("optPrintScaleRate_1"));
        auto* scale = Child<QLineEdit>(form, QStringLiteral("txtScaleRate"));
        EXPECT_TRUE(option0->isChecked());
        EXPECT_TRUE(scale->isEnabled());
        EXPECT_EQ(scale->text(), QStringLiteral("100"));
        EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("txtPrinterName"))->text(), QStringLiteral("Office A4"));
        QStringList ticked;
        // Fills the list with the sheets ticked at the moment.
        form.FSubGetSelectGrpList(ticked);
        EXPECT_TRUE(ticked.isEmpty()) << "no row starts ticked";

        // Option 0 prints at the typed scale, option 1 at each sheet's own. The box is usable only
        // with option 0 but keeps its text while disabled.
        TypeInto(scale, QStringLiteral("70"));
        ClickOption(option1);
        EXPECT_FALSE(scale->isEnabled());
        ClickOption(option0);
        EXPECT_TRUE(scale->isEnabled());
        EXPECT_EQ(scale->text(), QStringLiteral("70")) << "the scale typed before stays";
        // Option 1 is left chosen, so the 70 typed above must not show up in the logged zooms.
        ClickOption(option1);

        ClickInto(Child<QPushButton>(form, QStringLiteral("cmdGrpAllSelect")));
        auto* grid = Child<SpreadGrid>(form, QStringLiteral("sprGraphList"));
        // Rows follow the order of the collection: row 2 is the sheet to be skipped.
        grid->SetText(frmSelectSerialPrintGraph::TickColumn, 2, QStringLiteral("0"));
        SaveShot(form, QStringLiteral("frmSelectSerialPrintGraph"));
        ClickInto(Child<QPushButton>(form, QStringLiteral("cmdOk")));
    });
    // Returns the number of sheets printed, two of the three.
    EXPECT_EQ(GraphBatchPrint::Run(&sheets, nullptr, std::chrono::milliseconds(0)), 2);

    // Each sheet against the A4 portrait page as restored for it.
    EXPECT_EQ(drawLog, (QStringList{QStringLiteral("zoom 0.5"), QStringLiteral("zoom 1")}));
    // Only files with content count, so a printer that was opened without printing on it leaves no
    // job here.
    EXPECT_EQ(WrittenJobs().size(), 2);
    // One message sums up the whole batch, not one per sheet.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("2枚を一括印刷しました。"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("一括印刷"));
    EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Information);
    // Only this part needs the PDF reader; without it the checks above still run.
    if (HasPdfReader()) {
        QStringList titles;
        for (const QString& job : WrittenJobs()) {
            const PdfDocument read = ReadPdf(job);
            ASSERT_EQ(read.pages.size(), 1) << job.toStdString();
            EXPECT_FALSE(read.pages[0].Span(QStringLiteral("孔内水位")).isEmpty()) << read.pages[0].Words().toStdString();
            titles << IndependentReaders::ReadPdf(job).title;
        }
        // The jobs come in the order of the sheets, without the one left unticked.
        EXPECT_EQ(titles, (QStringList{QStringLiteral("A3の図"), QStringLiteral("A4の図")})) << "each job names its sheet";
    }
}

TEST_F(GraphPrintTest, TheBatchAtOneScaleUsesThePrinterChosenInTheSetupForEverySheet)
{
    ColDrawInfo sheets;
    sheets.Add(Sheet(QStringLiteral("G1"), 4));
    sheets.Add(Sheet(QStringLiteral("G2"), 4));
    // Takes the place of the setup dialog: it changes the device in the setup it is given, and
    // true means the user accepted.
    ApiPrinterSetupModule::PrintSetupDialog = [](QWidget*, int32_t, PrinterSetup& setup) {
        setup.deviceName = QStringLiteral("Plotter A3");
        return true;
    };
    OnNextModal<frmSelectSerialPrintGraph>([](frmSelectSerialPrintGraph& form) {
        // The printer is chosen inside the selection form, before OK, and must hold for the whole
        // batch.
        ClickInto(Child<QPushButton>(form, QStringLiteral("cmdPrinterConfig")));
        TypeInto(Child<QLineEdit>(form, QStringLiteral("txtScaleRate")), QStringLiteral("80"));
        ClickInto(Child<QPushButton>(form, QStringLiteral("cmdGrpAllSelect")));
        ClickInto(Child<QPushButton>(form, QStringLiteral("cmdOk")));
    });
    EXPECT_EQ(GraphBatchPrint::Run(&sheets, nullptr, std::chrono::milliseconds(0)), 2);
    // The typed 80 % goes to both sheets unchanged; the larger paper of the chosen printer does
    // not alter it.
    EXPECT_EQ(drawLog, (QStringList{QStringLiteral("zoom 0.8"), QStringLiteral("zoom 0.8")}));
    // Each sheet's job on the printer restored for it.
    EXPECT_EQ(openedNames.mid(openedNames.size() - 2),
              (QStringList{QStringLiteral("Plotter A3"), QStringLiteral("Plotter A3")}));
}

TEST_F(GraphPrintTest, CancelTheCloseBoxTheLinkAndNothingTickedPrintNothing)
{
    ColDrawInfo sheets;
    sheets.Add(Sheet(QStringLiteral("G1"), 4));
    struct Way {
        const char* name;
        std::function<void(frmSelectSerialPrintGraph&)> act;
        int16_t scale;
    };
    // Cancel and an OK with nothing ticked leave the scale at the 100 it was given, while the
    // close box and the link set it to NoValue. Either way nothing may be printed.
    const Way ways[] = {
        {"cancel", [](frmSelectSerialPrintGraph& f) { ClickInto(Child<QPushButton>(f, QStringLiteral("cmdCancel"))); }, 100},
        {"close box", [](frmSelectSerialPrintGraph& f) { f.close(); }, PrintScaleBox::NoValue},
        {"link", [](frmSelectSerialPrintGraph& f) { QTest::mouseClick(Child<QLabel>(f, QStringLiteral("lblCtrlPanel")), Qt::LeftButton); },
         PrintScaleBox::NoValue},
        {"nothing ticked", [](frmSelectSerialPrintGraph& f) { ClickInto(Child<QPushButton>(f, QStringLiteral("cmdOk"))); }, 100},
    };
    for (const Way& way : ways) {
        boxes.boxes.clear();
        frmSelectSerialPrintGraph form;
        form.SetPINtPrintScaleRate(100);
        form.SetPCOlPrintGraphList({QStringLiteral("G1")});
        // Brings the scale and the list set above into the form, so it comes after them.
        form.FSUbSetData();
        // Runs once the form's own event loop has started. The form is the timer's context, so the
        // call is dropped if the form goes first.
        QTimer::singleShot(0, &form, [&form, &way] { way.act(form); });
        form.ShowForm();
        EXPECT_EQ(form.PINtPrintScaleRate(), way.scale) << way.name;

        // The same way out again, this time through the batch, which must report 0 sheets.
        OnNextModal<frmSelectSerialPrintGraph>([&way](frmSelectSerialPrintGraph& f) { way.act(f); });
        EXPECT_EQ(GraphBatchPrint::Run(&sheets, nullptr, std::chrono::milliseconds(0)), 0) << way.name;
        EXPECT_TRUE(drawLog.isEmpty()) << way.name;
    }
}

TEST(PdfFileChoiceTest, OneSheetWritesTheChosenFileAndMoreEachAFileNumberedFromOne)
{
    struct Case {
        const char* chosen;
        int32_t sheets;
        QStringList expected;
    };
    // One sheet keeps the chosen name. With more, the number goes before the last suffix only, so
    // "北山.v2.pdf" becomes "北山.v2_1.pdf"; a name without a suffix gets it at the end.
    const Case cases[] = {
        {"/d/図.pdf", 1, {QStringLiteral("/d/図.pdf")}},
        {"/d/図.pdf", 3, {QStringLiteral("/d/図_1.pdf"), QStringLiteral("/d/図_2.pdf"), QStringLiteral("/d/図_3.pdf")}},
        {"/d/北山.v2.pdf", 2, {QStringLiteral("/d/北山.v2_1.pdf"), QStringLiteral("/d/北山.v2_2.pdf")}},
        {"/d/図", 2, {QStringLiteral("/d/図_1"), QStringLiteral("/d/図_2")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PdfFileChoice::FileNames(QString::fromUtf8(c.chosen), c.sheets), c.expected) << c.chosen;
}

TEST_F(GraphPrintTest, APdfChoiceOutlastsTheNextOpeningAndItsFileIsReplacedOnlyWhenTheUserSaysSo)
{
    if (!HasPdfReader())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    auto sheet = Sheet(QStringLiteral("G1"), 4);
    const QString chosen = dir.filePath(QStringLiteral("北山の図.pdf"));
    ApiPrinterSetupModule::PrintSetupDialog = [&chosen](QWidget*, int32_t, PrinterSetup& setup) {
        // An empty device name together with an output file is how the setup expresses the choice
        // of a PDF.
        setup.deviceName.clear();
        setup.outputFileName = chosen;
        return true;
    };
    // Collects the path each file dialog starts on.
    QStringList startedOn;
    OnNextModal<PrintViewForm>([&startedOn, &chosen](PrintViewForm& form) {
        // Opens the replaced setup, after which the printer box names the PDF output instead of a
        // device.
        ClickInto(Child<QPushButton>(form, QStringLiteral("ComPrint")));
        EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("Text1"))->text(), QStringLiteral("PDF ファイルへの出力"));
        // Set up before OK, because OK leads on to the question for the file name.
        AnswerPdfFileDialogs({chosen}, &startedOn);
        ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK")));
    });
    ASSERT_EQ(sheet->PrintOut(1.0), SheetOutputResult::Done);
    // The setup's file proposes its folder; the name is the job's.
    const QString proposed = dir.filePath(QStringLiteral("G1.pdf"));
    EXPECT_EQ(startedOn, QStringList{proposed}) << "the file name asked starts on the sheet's job";
    const PdfDocument read = ReadPdf(chosen);
    ASSERT_EQ(read.pages.size(), 1) << read.failure.toStdString();
    EXPECT_FALSE(read.pages[0].Span(QStringLiteral("孔内水位")).isEmpty()) << read.pages[0].Words().toStdString();
    // WrittenJobs looks at the numbered files of the installed printers, and the chosen file is
    // not one of them.
    EXPECT_TRUE(WrittenJobs().isEmpty()) << "the installed printer printed nothing";
    EXPECT_TRUE(boxes.boxes.empty());

    // The dialog follows the default printer while it loads, and then the PDF
    // choice comes back. The file is there: "いいえ" asks the name again, and a
    // cancel there leaves the file as it was.
    const std::optional<QByteArray> before = SafeFile::ReadFileWhole(chosen);
    ASSERT_TRUE(before.has_value());
    boxes.answers = {QMessageBox::No};
    startedOn.clear();
    OnNextModal<PrintViewForm>([&startedOn, &chosen](PrintViewForm& form) {
        EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("Text1"))->text(), QStringLiteral("PDF ファイルへの出力"));
        // The setup is not opened this time: the PDF choice is still there from the first print.
        // The first answer names the existing file, the empty one cancels the second question.
        AnswerPdfFileDialogs({chosen, QString()}, &startedOn);
        ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK")));
    });
    EXPECT_EQ(sheet->PrintOut(1.0), SheetOutputResult::Cancelled);
    // The first question starts on the name made from the job, the second on the name just
    // refused.
    EXPECT_EQ(startedOn, (QStringList{proposed, chosen})) << "asked again, the name refused stays";
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("北山の図.pdf は既にあります。\n上書きしますか?"));
    EXPECT_EQ(boxes.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    // "いいえ" is the default, so pressing Enter by reflex does not overwrite the file.
    EXPECT_EQ(boxes.boxes[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(SafeFile::ReadFileWhole(chosen), before);
    EXPECT_TRUE(WrittenJobs().isEmpty());

    // "はい" replaces it.
    {
        // The file is cut down to three bytes that are no PDF, so the single page read afterwards
        // can only come from the new print. The block closes the file before the printing starts.
        QFile old(chosen);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("old");
    }
    boxes.answers = {QMessageBox::Yes};
    OnNextModal<PrintViewForm>([&chosen](PrintViewForm& form) {
        AnswerPdfFileDialogs({chosen});
        ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK")));
    });
    ASSERT_EQ(sheet->PrintOut(1.0), SheetOutputResult::Done);
    EXPECT_EQ(ReadPdf(chosen).pages.size(), 1);
    // Hidden files are listed too, so a temporary file left beside the result would be found.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*北山*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("北山の図.pdf")})
        << "nothing is left beside it";
}
