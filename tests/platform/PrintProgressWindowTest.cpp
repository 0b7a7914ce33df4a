/*
 * Stops a print run of three pages, first through the page callback of WritePdf and then through
 * the button of the progress window, and checks what happens to the PDF file in a temporary
 * folder. PrintDoc does not return until printing ends, so the click is queued on a timer
 * beforehand and runs from inside the call. The printer dialog is replaced by a static hook that
 * picks the PDF file, and the hook is emptied after each run.
 */
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "platform/printdoc/PrintProgressWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// StartDoc already opens the first page, so NewPage is called only from the second on; three pages
// result, not four.
void ThreePages(PrintDocument& doc)
{
    doc.StartDoc();
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            doc.NewPage();
        doc.SetCurrentX(1440);
        doc.SetCurrentY(1440);
        doc.Text(QStringLiteral("%1 ページ").arg(page));
    }
    doc.EndDoc();
}

// A file that cannot be opened reads as empty, so a lost file also fails the comparison with the
// old contents.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A stop asked before a page leaves the chosen file as it was.
TEST(PrintProgressTest, AStoppedOutputReplacesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old pages");
    }
    PrintDocument doc;
    ThreePages(doc);
    std::vector<int32_t> told;
    // The callback is asked before each page, and false stops the output: page 1 is allowed, page
    // 2 refused and page 3 not asked about, so the list ends as 1, 2.
    const auto result = PrintDocumentOutput::WritePdf(doc, path, 1, 3, std::nullopt, [&](int32_t page) {
        told.push_back(page);
        return page < 2;
    });
    EXPECT_EQ(result.status, PrintDocumentOutput::Status::Cancelled);
    EXPECT_EQ(result.error, QStringLiteral("印刷を中止しました。"));
    EXPECT_EQ(told, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Read(path), QByteArray("old pages"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.pdf")});
}

// Printing from the preview shows where the pages go and which page is printed;
// its button stops the printing.
TEST(PrintProgressTest, ThePreviewShowsTheProgressWindowWhoseButtonStopsThePrinting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    PrintPreviewControl control;
    ThreePages(control.Document());
    // Captures the local path by reference, so the hook must be emptied before this test returns.
    PrintPreviewControl::ShowPrinterDialog = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    QString caption, deviceLine, pageLine;
    // Has to be queued before PrintDoc. It fires when events are handled during the printing,
    // while the window is up.
    QTimer::singleShot(0, [&] {
        // The window is created inside PrintDoc, so it is looked for among the application's
        // top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<PrintProgressWindow*>(w);
            if (!window || !window->isVisible())
                continue;
            // The texts are copied before the click, because the stopped run may take the window
            // away.
            caption = window->windowTitle();
            deviceLine = window->findChild<QLabel*>(QStringLiteral("DeviceLine"))->text();
            pageLine = window->findChild<QLabel*>(QStringLiteral("PageLine"))->text();
            window->grab().save(QDir::currentPath() + QStringLiteral("/PrintProgressWindow.png"));
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
        }
    });
    const auto result = control.PrintDoc(PrintPreviewControl::PrintAllAsk);
    PrintPreviewControl::ShowPrinterDialog = {};

    EXPECT_EQ(result.status, PrintDocumentOutput::Status::Cancelled);
    // Had the window not been found, the caption would still be empty and this would fail.
    EXPECT_EQ(caption, QStringLiteral("印刷中...."));
    EXPECT_TRUE(deviceLine.startsWith(QStringLiteral("出力先 "))) << deviceLine.toStdString();
    EXPECT_TRUE(deviceLine.endsWith(QStringLiteral("( %1 )").arg(path))) << deviceLine.toStdString();
    // The click came while the first page was announced, so the run ended there.
    EXPECT_EQ(pageLine, QStringLiteral("1 ﾍﾟｰｼﾞ目を印刷中"));
    // No file stood at this path before, so a stopped run must not create one.
    EXPECT_FALSE(QFile::exists(path));

    // Left alone, every page is printed and the file is written.
    PrintPreviewControl::ShowPrinterDialog = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    // The same control and document print again, this time with no click queued, which shows that
    // the earlier stop does not carry over.
    EXPECT_TRUE(control.PrintDoc(PrintPreviewControl::PrintAllAsk).Ok());
    PrintPreviewControl::ShowPrinterDialog = {};
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace
