/*
 * Turns the shipped help page into a PDF and reads it back with separate readers, so the text is
 * checked as a reader finds it. The headings looked for are taken from the same help page, which
 * keeps the test in step with its wording.
 */
#include "common/HelpManual.h"
#include "common/ResourceFolder.h"

#include "IndependentReaders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray ShippedHelpPage()
{
    // A page that cannot be opened gives an empty array, so the caller has to check for that
    // before using it.
    QFile file(ResourceFolder::Path() + QStringLiteral("/help/Tervixhelp.html"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The manual is the help pages on paper: a reader we did not write finds its
// title and every heading of the help in the document, in Japanese.
TEST(HelpManualTest, TheManualHoldsEveryHeadingOfTheHelpPages)
{
    const QByteArray help = ShippedHelpPage();
    ASSERT_FALSE(help.isEmpty());
    const QByteArray pdf = HelpManual::PdfFromHelp(help);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Manual.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    const IndependentReaders::PdfSummary read = IndependentReaders::ReadPdf(path);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    // Line breaks and spacing in extracted text depend on the layout, so blanks are taken out here
    // and from the title and headings before comparing.
    const QString text = QString(read.text).remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(text.contains(QString(HelpManual::Title()).remove(QLatin1Char(' '))));
    const QRegularExpression heading(QStringLiteral("<h2>([^<]+)</h2>"));
    int headings = 0;
    for (const QRegularExpressionMatch& match : heading.globalMatch(QString::fromUtf8(help))) {
        ++headings;
        EXPECT_TRUE(text.contains(match.captured(1).remove(QLatin1Char(' ')))) << match.captured(1).toStdString();
    }
    // Without this floor a pattern that matched nothing would let the loop pass with no check
    // made.
    EXPECT_GT(headings, 20);
    ASSERT_FALSE(read.pageSizes.isEmpty());
    EXPECT_NEAR(read.pageSizes[0].width(), 595.0, 1.0); // A4 in points
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(path, 1, QDir::currentPath() + QStringLiteral("/Manual-page1.png"), 60));
}

TEST(HelpManualTest, APageWithNothingToReadMakesNoManual)
{
    // A title alone does not count as something to read, nor do blanks and a line break.
    for (const char* page : {"", "<html><body></body></html>", "<html><body><h1>Tervix ヘルプ</h1></body></html>",
                             "<html><body>   <br>  </body></html>"})
        EXPECT_TRUE(HelpManual::PdfFromHelp(QByteArray(page)).isEmpty()) << page;
}
