/*
 * Drives the preview window through real clicks and keys and checks its paging, zoom, printing and
 * PDF saving. BuildSheet fills the window's document before it is shown; ExecWith then runs the
 * steps while the window is open, and a click on Command6 is the last step of each run. Static
 * hooks replace the printer, the printer dialog and the PDF name prompt, so nothing is printed and
 * the jobs sent can be compared afterwards. The hooks are shared by all windows and are cleared
 * after each test.
 */
#include "print/PreviewDlg.h"

#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PrintModule.h"

#include "IndependentReaders.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Serves both as the key the page builder is registered under and as the start of the job name,
// since the sheet's label is not marked as a heading.
const QString Title = QStringLiteral("試験用計算書");

// A sheet of `pages` pages, portrait except the landscape pages listed.
void BuildSheet(PreviewDlg& dlg, int pages, std::vector<int> landscape = {})
{
    // The builder runs inside PrintSheetByTitle below, while the document is open. It works on
    // copies of the arguments and prints one band again and again, changing only the caption.
    PrintModule::RegisterPageBuilder(Title, [=](PrintDocument& control, const int16_t& left, const int16_t& top,
                                                QWidget*) {
        LayoutForm band;
        band.AddLabel({.Name = QStringLiteral("Title"), .Caption = QString(), .Tag = QStringLiteral("c"), .FontSize = 15.75, .Left = 0, .Top = 0,
                       .Width = 10000});
        band.AddLine({.BorderWidth = 2, .X1 = 0, .Y1 = 600, .X2 = 10000, .Y2 = 600});
        band.AddShape({.Left = 0, .Top = -100, .Width = 10000, .Height = 14000});
        for (int page = 1; page <= pages; ++page) {
            const bool wide = std::find(landscape.begin(), landscape.end(), page) != landscape.end();
            // Set before NewPage, so that the page being started takes it. With {2} of 3 pages,
            // page 2 is landscape and page 3 goes back to portrait.
            control.SetOrientation(wide ? PrintDocument::Landscape : PrintDocument::Portrait);
            if (page > 1)
                control.NewPage();
            // Has to follow NewPage, because the orientation is recorded for the page now current.
            PrintModule::RecordPageOrientation(control);
            band.Label(QStringLiteral("Title")).Caption = QStringLiteral("孔内水位測定表　%1 ページ").arg(page);
            PrintModule::PrintLayoutForm(control, band, left, top);
        }
    });
    PrintModule::PrintSheetByTitle(dlg.vsPrint->Document(), Title, QStringLiteral("W-1"), nullptr);
    // The registry is shared, so the builder is taken out again once the sheet is built.
    PrintModule::RegisterPageBuilder(Title, {});
}

// One job as it reached the printer hook: the page range, counted from 1, the orientation if one
// was passed, and the document name set on the printer.
struct Sent {
    int32_t first, last;
    std::optional<int16_t> orientation;
    QString jobName;
};

class PreviewDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both hooks capture this fixture, so they must not stay in place after the test; TearDown
        // clears them.
        PrintPreviewControl::SendToPrinter = [this](const PrintDocument&, QPrinter& printer, int32_t first,
                                                    int32_t last, std::optional<int16_t> orientation) {
            sent.push_back({first, last, orientation, printer.docName()});
            return PrintDocumentOutput::Result{};
        };
        PrintPreviewControl::ShowPrinterDialog = [this](QPrinter&, QWidget*) {
            ++dialogs;
            // Answers as a user who confirms the printer dialog.
            return true;
        };
    }
    void TearDown() override
    {
        PrintPreviewControl::SendToPrinter = {};
        PrintPreviewControl::ShowPrinterDialog = {};
        // Only the PDF test sets this one, with references to its own locals.
        PreviewDlg::AskPdfFileName = {};
    }
    std::vector<Sent> sent;
    int dialogs = 0;
};

TEST_F(PreviewDlgTest, AOnePageSheetOpensAtNinetyWithBothPageButtonsOff)
{
    PreviewDlg dlg;
    BuildSheet(dlg, 1);
    ExecWith(dlg, [&] {
        EXPECT_FALSE(dlg.Command1->isEnabled());
        EXPECT_FALSE(dlg.Command2->isEnabled());
        EXPECT_EQ(dlg.LblPage->text(), QStringLiteral("1 / 1"));
        EXPECT_EQ(dlg.CmbZoom->currentText(), QStringLiteral("100%"));
        // The zoom list reads 100% while the control itself stands at 90; the two agree only once
        // an entry is chosen from the list.
        EXPECT_EQ(dlg.vsPrint->Zoom(), 90);
        EXPECT_EQ(dlg.Label4->text(), QStringLiteral("A4"));
        EXPECT_TRUE(dlg.Check1->isChecked());
        EXPECT_EQ(dlg.Command5->text(), QStringLiteral("全印刷..."));
        SaveShot(dlg, QStringLiteral("PreviewDlg"));
        QTest::mouseClick(dlg.Command6, Qt::LeftButton);
    });
}

TEST_F(PreviewDlgTest, PagingEnablesTheButtonsAndFollowsEachPagesOrientation)
{
    PreviewDlg dlg;
    BuildSheet(dlg, 3, {2});
    ExecWith(dlg, [&] {
        EXPECT_FALSE(dlg.Command1->isEnabled());
        EXPECT_TRUE(dlg.Command2->isEnabled());
        QTest::mouseClick(dlg.Command2, Qt::LeftButton);
        EXPECT_EQ(dlg.LblPage->text(), QStringLiteral("2 / 3"));
        EXPECT_TRUE(dlg.Command1->isEnabled());
        EXPECT_EQ(dlg.vsPrint->Orientation(), PrintDocument::Landscape);
        // Unticked: the page shown prints at once, in landscape, and the captions lose "...".
        QTest::mouseClick(dlg.Check1, Qt::LeftButton);
        EXPECT_EQ(dlg.Command5->text(), QStringLiteral("全印刷"));
        EXPECT_EQ(dlg.Command7->text(), QStringLiteral("このページを印刷"));
        // With Check1 off this goes straight to the printer, so the dialog count of 1 checked
        // below belongs to the later Command5 click alone.
        QTest::mouseClick(dlg.Command7, Qt::LeftButton);
        QTest::mouseClick(dlg.Command2, Qt::LeftButton);
        EXPECT_FALSE(dlg.Command2->isEnabled());
        EXPECT_EQ(dlg.vsPrint->Orientation(), PrintDocument::Portrait);
        QTest::mouseClick(dlg.Command1, Qt::LeftButton);
        QTest::mouseClick(dlg.Command1, Qt::LeftButton);
        EXPECT_FALSE(dlg.Command1->isEnabled());
        EXPECT_TRUE(dlg.Command2->isEnabled());
        EXPECT_EQ(dlg.LblPage->text(), QStringLiteral("1 / 3"));
        // Ticked again: every page, after the printer dialog.
        QTest::mouseClick(dlg.Check1, Qt::LeftButton);
        QTest::mouseClick(dlg.Command5, Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible()); // stays open after printing
        QTest::mouseClick(dlg.Command6, Qt::LeftButton);
    });
    // Must hold before the jobs are read by index: page 2 alone first, then pages 1 to 3.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, 2);
    EXPECT_EQ(sent[0].last, 2);
    EXPECT_EQ(sent[0].orientation, PrintDocument::Landscape);
    EXPECT_EQ(sent[1].first, 1);
    EXPECT_EQ(sent[1].last, 3);
    EXPECT_EQ(dialogs, 1);
    // Both jobs are named after the sheet and its item.
    for (const Sent& job : sent)
        EXPECT_EQ(job.jobName, Title + QStringLiteral(" W-1"));
}

TEST_F(PreviewDlgTest, ZoomStepsStopAtTheirEnds)
{
    PreviewDlg dlg;
    BuildSheet(dlg, 1);
    ExecWith(dlg, [&] {
        struct Case {
            double start;
            QPushButton* button;
            std::vector<double> steps;
        };
        // The limit is tested before the step of 10, not after it: 15 is still above 10 and drops
        // to 5, where it stays, and 195 is still below 200 and rises to 205.
        const Case cases[] = {
            {25, dlg.Command3, {15, 5, 5}},
            {195, dlg.Command4, {205, 205}},
        };
        for (const Case& c : cases) {
            dlg.vsPrint->SetZoom(c.start);
            for (double expected : c.steps) {
                QTest::mouseClick(c.button, Qt::LeftButton);
                EXPECT_EQ(dlg.vsPrint->Zoom(), expected);
            }
        }
        dlg.vsPrint->SetZoom(90);
        // More clicks than needed: 8 steps lead from 90 to 10, and the rest must change nothing.
        // In the same way 19 of the 30 clicks below lead from 10 to 200.
        for (int i = 0; i < 20; ++i)
            QTest::mouseClick(dlg.Command3, Qt::LeftButton);
        EXPECT_EQ(dlg.vsPrint->Zoom(), 10);
        for (int i = 0; i < 30; ++i)
            QTest::mouseClick(dlg.Command4, Qt::LeftButton);
        EXPECT_EQ(dlg.vsPrint->Zoom(), 200);
        EXPECT_EQ(dlg.CmbZoom->currentText(), QStringLiteral("100%")); // the buttons leave the list alone
        dlg.CmbZoom->setFocus();
        QTest::keyClick(dlg.CmbZoom, Qt::Key_Down); // "70%"
        EXPECT_EQ(dlg.vsPrint->Zoom(), 70);
        // Asks for less than the minimum size; the window must keep at least 200 each way.
        dlg.resize(50, 50);
        EXPECT_GE(dlg.width(), 200);
        EXPECT_GE(dlg.height(), 200);
        QTest::mouseClick(dlg.Command6, Qt::LeftButton);
    });
}

TEST_F(PreviewDlgTest, PdfSavesEveryPageAndAFailureIsReported)
{
    QTemporaryDir dir;
    RecordedMessageBoxes boxes;
    PreviewDlg dlg;
    BuildSheet(dlg, 2, {2});
    QString path = dir.filePath(QStringLiteral("水位.pdf"));
    // Returns the path by reference to the local, so changing it between the two clicks redirects
    // the second save.
    PreviewDlg::AskPdfFileName = [&](QWidget*, const QString& suggested) {
        EXPECT_EQ(suggested, Title + QStringLiteral(" W-1.pdf")) << "the job's name";
        return path;
    };
    ExecWith(dlg, [&] {
        QTest::mouseClick(dlg.CommandPdf, Qt::LeftButton);
        // The folder "no" is never created, so this save must fail.
        path = dir.filePath(QStringLiteral("no/folder.pdf"));
        QTest::mouseClick(dlg.CommandPdf, Qt::LeftButton);
        QTest::mouseClick(dlg.Command6, Qt::LeftButton);
    });
    // Read back with a separate reader while the temporary folder still exists.
    const auto pdf = IndependentReaders::ReadPdf(dir.filePath(QStringLiteral("水位.pdf")));
    ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
    EXPECT_EQ(pdf.pageSizes.size(), 2);
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("孔内水位測定表")) && pdf.text.contains(QStringLiteral("2 ページ")))
        << pdf.text.toStdString();
    EXPECT_EQ(pdf.title, Title + QStringLiteral(" W-1"));
    // Exactly one box: the successful save shows none, the failed one shows this. Only the start
    // of its text is compared.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.startsWith(QStringLiteral("PDFファイルを保存できませんでした。")));
}

} // namespace
