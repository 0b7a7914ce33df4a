/*
 * Drives the print preview without a printer or a real dialog: two static hooks of
 * PrintPreviewControl are replaced, one recording what would be sent, the other answering for the
 * user. PrintDoc asks the dialog hook if the command calls for it, then hands the pages to the
 * recording hook, or writes a file if the dialog switched the printer to PDF. The fixture gives
 * each test a document of three pages whose name needs cleaning. As the hooks are shared by all
 * controls, they are emptied after each test.
 */
#include "platform/printdoc/PrintPreviewControl.h"

#include "IndependentReaders.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SentPages {
    int32_t first = 0, last = 0;
    // Holds no value when the command passes no orientation, as the two commands for all pages do.
    std::optional<int16_t> orientation;
    QString jobName;
};

// The name as the sheet gives it, and as the printer and the PDF file get it.
const QString GivenName = QStringLiteral("地盤傾斜計計算書\tT-1\n");
// The tab has become a space and the line break at the end is gone.
const QString JobName = QStringLiteral("地盤傾斜計計算書 T-1");

// Records what would go to the printer and answers the printer dialog.
class PrintPreviewControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook keeps a pointer to this fixture, so TearDown has to empty it before the fixture
        // is destroyed.
        PrintPreviewControl::SendToPrinter = [this](const PrintDocument&, QPrinter& printer, int32_t first,
                                                    int32_t last, std::optional<int16_t> orientation) {
            sent.push_back({first, last, orientation, printer.docName()});
            return PrintDocumentOutput::Result{};
        };
        PrintPreviewControl::ShowPrinterDialog = [this](QPrinter& printer, QWidget*) {
            ++dialogs;
            // A path set by the test plays a user who picks a PDF file; left empty, the printer
            // stays as it was given.
            if (!pdfPath.isEmpty()) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdfPath);
            }
            return dialogAnswer;
        };
        auto& doc = control.Document();
        doc.SetDocName(GivenName);
        doc.StartDoc();
        doc.SetCurrentX(1000);
        doc.SetCurrentY(1000);
        doc.Text(QStringLiteral("一頁目"));
        // Takes effect from the second page on, so the document mixes a portrait page with
        // landscape ones.
        doc.SetOrientation(PrintDocument::Landscape);
        doc.NewPage();
        doc.SetCurrentX(1000);
        doc.SetCurrentY(1000);
        doc.Text(QStringLiteral("二頁目"));
        // The third page stays blank but still counts, which makes the full range 1 to 3.
        doc.NewPage();
        doc.EndDoc();
    }
    void TearDown() override
    {
        PrintPreviewControl::SendToPrinter = {};
        PrintPreviewControl::ShowPrinterDialog = {};
    }

    PrintPreviewControl control;
    std::vector<SentPages> sent;
    int dialogs = 0;
    bool dialogAnswer = true;
    QString pdfPath;
};

TEST_F(PrintPreviewControlTest, ThePageShownStaysWithinTheDocumentAndTheZoomSizesIt)
{
    // Numbers outside the document are moved to the nearest page: 0 gives 1 and 9 gives 3.
    control.SetPreviewPage(0);
    EXPECT_EQ(control.PreviewPage(), 1);
    control.SetPreviewPage(9);
    EXPECT_EQ(control.PreviewPage(), 3);
    control.SetPreviewPage(2);
    control.SetZoom(50);
    const QSize half = control.PageSizePixels();
    control.SetZoom(100);
    // Sizes are whole pixels, and doubling the half size doubles its rounding error too, hence the
    // tolerance of 2.
    EXPECT_NEAR(control.PageSizePixels().width(), 2 * half.width(), 2);
    EXPECT_GT(control.PageSizePixels().width(), control.PageSizePixels().height()); // landscape page
    // Zero is not taken as a zoom; the reading stays at 100, the value set just before.
    control.SetZoom(0);
    EXPECT_EQ(control.Zoom(), 100);
}

TEST_F(PrintPreviewControlTest, PrintCommandsSendThePageShownOrEveryPageWithOrWithoutTheDialogAsANamedJob)
{
    control.SetPreviewPage(2);
    // The commands for the page shown pass this orientation on, while those for all pages leave it
    // out.
    control.SetOrientation(PrintDocument::Landscape);
    struct Case {
        int command;
        int dialogs;
        int32_t first, last;
        std::optional<int16_t> orientation;
    };
    const Case cases[] = {
        {PrintPreviewControl::PrintPageShown, 0, 2, 2, PrintDocument::Landscape},
        {PrintPreviewControl::PrintPageShownAsk, 1, 2, 2, PrintDocument::Landscape},
        {PrintPreviewControl::PrintAll, 0, 1, 3, std::nullopt},
        {PrintPreviewControl::PrintAllAsk, 1, 1, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        sent.clear();
        dialogs = 0;
        EXPECT_TRUE(control.PrintDoc(c.command).Ok());
        EXPECT_EQ(dialogs, c.dialogs) << c.command;
        ASSERT_EQ(sent.size(), 1u) << c.command;
        EXPECT_EQ(sent[0].first, c.first) << c.command;
        EXPECT_EQ(sent[0].last, c.last) << c.command;
        EXPECT_EQ(sent[0].orientation, c.orientation) << c.command;
        EXPECT_EQ(sent[0].jobName, JobName) << c.command;
    }
    // A cancelled dialog prints nothing.
    sent.clear();
    dialogAnswer = false;
    // Cancelling counts as a normal outcome, so the result is still Ok; only the empty record
    // shows that nothing was sent.
    EXPECT_TRUE(control.PrintDoc(PrintPreviewControl::PrintAllAsk).Ok());
    EXPECT_TRUE(sent.empty());
    // 3 is not one of the print commands, and an unknown number is reported as a failure.
    EXPECT_FALSE(control.PrintDoc(3).Ok());
}

TEST_F(PrintPreviewControlTest, APdfFileChosenInThePrinterDialogIsWrittenWholeUnderTheDocumentsName)
{
    QTemporaryDir dir;
    pdfPath = dir.filePath(QStringLiteral("preview.pdf"));
    ASSERT_TRUE(control.PrintDoc(PrintPreviewControl::PrintAllAsk).Ok());
    // Output to a PDF file does not pass through the SendToPrinter hook.
    EXPECT_TRUE(sent.empty());
    const auto pdf = IndependentReaders::ReadPdf(pdfPath);
    ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
    EXPECT_EQ(pdf.pageSizes.size(), 3);
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("二頁目")));
    EXPECT_EQ(pdf.title, JobName);
}

} // namespace
