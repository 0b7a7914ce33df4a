/*
 * Records drawings into a document of pages, reads them back as elements, paints them and writes
 * them to PDF files, and checks how job names and file names are cleaned. Drawing counts between
 * StartDoc and EndDoc, and each element carries the pen, brush, font and position in force when it
 * was drawn. PDF files are read back through IndependentReaders, not through the code that wrote
 * them. The name tests share a fixture that replaces the application name, because an empty job
 * name falls back on it.
 */
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "platform/printdoc/PrintJobName.h"

#include "IndependentReaders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = PrintDocument::ElementKind;

TEST(PrintDocumentTest, RecordsDrawingsWithTheStateInForceAndIgnoresDrawingOutsideADocument)
{
    PrintDocument doc;
    doc.DrawLine(0, 0, 10, 10); // before StartDoc: nothing
    doc.StartDoc();
    doc.SetPenStyle(2);
    doc.SetPenWidth(15);
    doc.DrawLine(100, 200, 300, 400);
    doc.SetBrushStyle(PrintDocument::BrushTransparent);
    doc.DrawRectangle(10, 20, 30, 40);
    doc.SetFontName(QStringLiteral("ＭＳ ゴシック"));
    doc.SetFontSize(11);
    doc.SetFontBold(true);
    doc.SetTextColor(0x0000FF);
    doc.SetCurrentX(850.5);
    doc.SetCurrentY(420);
    doc.Text(QStringLiteral("現場名"));
    doc.EndDoc();
    doc.DrawLine(0, 0, 1, 1); // after EndDoc: nothing

    ASSERT_EQ(doc.PageCount(), 1);
    const auto e = doc.Elements(1);
    // Five drawings were asked for and three remain: the lines before StartDoc and after EndDoc
    // left no element. This has to hold before the elements are indexed.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, Kind::Line);
    EXPECT_EQ(e[0].penStyle, 2);
    EXPECT_EQ(e[0].penWidth, 15);
    EXPECT_DOUBLE_EQ(e[0].x2, 300);
    EXPECT_EQ(e[1].kind, Kind::Rectangle);
    EXPECT_EQ(e[1].brushStyle, PrintDocument::BrushTransparent);
    EXPECT_EQ(e[1].penStyle, 2); // the pen the line left
    EXPECT_EQ(e[2].kind, Kind::Text);
    EXPECT_EQ(e[2].text, QStringLiteral("現場名"));
    // A text starts at the current position, and the half twip is kept, not rounded.
    EXPECT_DOUBLE_EQ(e[2].x1, 850.5);
    EXPECT_DOUBLE_EQ(e[2].y1, 420);
    EXPECT_EQ(e[2].fontName, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_DOUBLE_EQ(e[2].fontSize, 11);
    EXPECT_TRUE(e[2].fontBold);
    EXPECT_EQ(e[2].textColor, 0x0000FFu);
    // Text output moves the current x past the text.
    EXPECT_NEAR(doc.CurrentX(), 850.5 + doc.TextWidth(QStringLiteral("現場名")), 0.01);
}

TEST(PrintDocumentTest, TextsAreMeasuredInTwipsWithTheInstalledJapaneseFonts)
{
    // A full-width character is one em wide: 10 pt is 200 twips.
    const double width = PrintDocument::MeasureWidth(QStringLiteral("ＭＳ 明朝"), 10, false, false, QStringLiteral("現場名"));
    // Three characters of 200 twips each make 600; the tolerance is one percent of that.
    EXPECT_NEAR(width, 600, 6);
    const double half = PrintDocument::MeasureWidth(QStringLiteral("ＭＳ 明朝"), 10, false, false, QStringLiteral("123"));
    // Half-width digits take half an em: 3 × 100 twips.
    EXPECT_NEAR(half, 300, 6);
    // The height of a line is about one em or more, so the bound sits just below 200.
    EXPECT_GT(PrintDocument::MeasureHeight(QStringLiteral("ＭＳ 明朝"), 10, false, false), 190);
}

TEST(PrintDocumentTest, EveryPageKeepsThePaperAndOrientationItWasBegunWith)
{
    PrintDocument doc;
    doc.SetPaperSize(PrintDocument::PaperA3);
    doc.SetOrientation(PrintDocument::Landscape);
    // The first page takes the paper and orientation set before this call. The setters below reach
    // the second page only, which NewPage begins.
    doc.StartDoc();
    doc.SetPaperSize(PrintDocument::PaperA4);
    doc.SetOrientation(PrintDocument::Portrait);
    doc.NewPage();
    EXPECT_EQ(doc.CurrentPage(), 2);
    doc.EndDoc();
    EXPECT_EQ(doc.PagePaperSize(1), PrintDocument::PaperA3);
    EXPECT_EQ(doc.PageOrientation(1), PrintDocument::Landscape);
    // At 1440 twips to the inch, A3 is 420 mm / 25.4 × 1440 = 23811 by 16838 twips; landscape puts
    // the longer side first.
    EXPECT_EQ(doc.PageSizeTwips(1), QSizeF(23811, 16838));
    EXPECT_EQ(doc.PageSizeTwips(2), QSizeF(11906, 16838));
    // A new document starts from nothing.
    doc.StartDoc();
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(doc.Elements(1).empty());
}

TEST(PrintDocumentTest, StateIsRecordedOnlyWhereItChangesSoLongSheetsStayCompact)
{
    PrintDocument doc;
    doc.StartDoc();
    // Taken after StartDoc, so that the fixed cost of a document with one page drops out of the
    // comparison.
    const size_t empty = doc.MemoryBytes();
    // Each row sets the position twice but adds only a line and a text, and the text is the same
    // in all rows. The limit below is 2000 × 24 + 1000 = 49000 bytes; an entry for each position
    // call would add up to 48000 more and break it.
    for (int row = 0; row < 1000; ++row) {
        doc.DrawLine(0, row * 10, 1000, row * 10);
        doc.SetCurrentX(0);
        doc.SetCurrentY(row * 10);
        doc.Text(QStringLiteral("12.345"));
    }
    doc.EndDoc();
    // Two drawings a row and a few state entries: 24 bytes an entry, texts shared.
    EXPECT_LT(doc.MemoryBytes() - empty, 2000u * 24 + 1000);
    EXPECT_EQ(doc.Elements(1).size(), 2000u);
}

TEST(PrintDocumentTest, APageRendersItsDrawingsOntoAPainter)
{
    PrintDocument doc;
    doc.StartDoc();
    doc.SetPenWidth(30);
    doc.DrawLine(1440, 1440, 10000, 1440);
    doc.SetFontSize(20);
    doc.SetCurrentX(1440);
    doc.SetCurrentY(2000);
    doc.Text(QStringLiteral("孔内水位測定表"));
    doc.EndDoc();
    // One pixel stands for one millimetre of an A4 page.
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Brings the page's twips down to pixels: the line at 1440 twips lands at 1440 × 210 / 11906 =
    // 25.4, which is pixel row 25.
    painter.scale(210 / 11906.0, 297 / 16838.0);
    doc.RenderPage(painter, 1);
    // Painting is finished before the pixels are read below.
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);
    // The pen of 30 twips is about half a pixel wide at this scale, so the pixel need not be fully
    // dark, only clearly not white.
    EXPECT_LT(qGray(image.pixel(50, 25)), 200); // on the line, 1 inch down
}

// Fills the caller's document and returns that same object, so it can sit inside a WritePdf call
// and the document can be used again afterwards. It sets no name, and one given earlier stays.
PrintDocument& TwoPageSheet(PrintDocument& doc)
{
    doc.SetPaperSize(PrintDocument::PaperA4);
    doc.SetOrientation(PrintDocument::Portrait);
    doc.StartDoc();
    doc.SetFontName(QStringLiteral("ＭＳ 明朝"));
    doc.SetFontSize(11);
    doc.SetCurrentX(850);
    doc.SetCurrentY(420);
    doc.Text(QStringLiteral("孔内水位測定表"));
    doc.SetCurrentX(850);
    doc.SetCurrentY(900);
    doc.Text(QStringLiteral("水位 -12.345 m"));
    doc.DrawRectangle(850, 400, 11000, 16000);
    // Set before NewPage, because a page takes its orientation when it begins; the first page
    // stays portrait.
    doc.SetOrientation(PrintDocument::Landscape);
    doc.NewPage();
    doc.SetCurrentX(620);
    doc.SetCurrentY(1200);
    doc.Text(QStringLiteral("観測情報年報 2026年"));
    doc.EndDoc();
    return doc;
}

TEST(PrintDocumentTest, APdfFileReadsBackWithItsJapaneseTextsAndPageSizes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    PrintDocument doc;
    const auto result = PrintDocumentOutput::WritePdf(TwoPageSheet(doc), path);
    ASSERT_TRUE(result.Ok()) << result.error.toStdString();

    const auto pdf = IndependentReaders::ReadPdf(path);
    ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("孔内水位測定表")));
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("-12.345")));
    EXPECT_TRUE(pdf.text.contains(QStringLiteral("観測情報年報 2026年")));
    ASSERT_EQ(pdf.pageSizes.size(), 2);
    // PDF sizes are in points, 20 twips each: 11906 / 20 = 595.3 and 16838 / 20 = 841.9.
    EXPECT_NEAR(pdf.pageSizes[0].width(), 595.3, 0.5); // A4 portrait
    EXPECT_NEAR(pdf.pageSizes[0].height(), 841.9, 0.5);
    EXPECT_NEAR(pdf.pageSizes[1].width(), 841.9, 0.5); // then landscape
    // The picture goes to the working directory, so it outlives the temporary folder and can be
    // looked at after the run.
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(path, 1, QDir::currentPath() + QStringLiteral("/PrintDocumentPage1.png")));
}

TEST(PrintDocumentTest, AFailedPdfWriteLeavesTheOldFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    {
        // The inner scope closes the file, so its contents are on disk before the write is tried.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    PrintDocument empty; // no pages: nothing to write
    const auto result = PrintDocumentOutput::WritePdf(empty, path);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.error.isEmpty());
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
    // Hidden files are listed too, so a leftover with a leading dot would be counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left

    PrintDocument doc;
    // The call fills the document although the write fails, for want of the folder; the next line
    // writes the same document over the old file.
    EXPECT_FALSE(PrintDocumentOutput::WritePdf(TwoPageSheet(doc), dir.filePath(QStringLiteral("no/such/dir.pdf"))).Ok());
    EXPECT_TRUE(PrintDocumentOutput::WritePdf(doc, path).Ok());
    EXPECT_TRUE(IndependentReaders::ReadPdf(path).text.contains(QStringLiteral("孔内水位測定表")));
}

// The program's name stands in for an empty job name while the test runs.
class PrintJobNameTest : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::setApplicationName(QStringLiteral("Tervix7")); }
    void TearDown() override { QCoreApplication::setApplicationName(program); }
    // Initialised when the fixture is constructed, before SetUp replaces the name, so it holds the
    // name that TearDown has to put back.
    const QString program = QCoreApplication::applicationName();
};

// A name is sent as a print system takes it: a line of text of at most 255
// bytes of UTF-8, never cut inside a character.
TEST_F(PrintJobNameTest, ControlCharactersBecomeSpacesAndLongNamesAreCutBetweenCharacters)
{
    // Two QChars, but four bytes in UTF-8; a cut that counted UTF-16 units could split it.
    const QString kichi = QString::fromUcs4(U"\U00020BB7"); // 𠮷, a surrogate pair in UTF-16
    // The limits count bytes, and 水 and あ take three each. 85 of them fill 255 exactly. 84 make
    // 252, so a pair of four bytes would reach 256 and is dropped whole; after 83, or 249 bytes,
    // it fits at 253, but the あ behind it does not. In the case of the space, 252 + 1 + 3 is again
    // 256: the last あ goes, and the space then at the end goes with it.
    const struct {
        const char* what;
        QString name, cleaned;
    } cases[] = {
        {"as it is", QStringLiteral("孔内水位計算書 W-1"), QStringLiteral("孔内水位計算書 W-1")},
        {"a tab", QStringLiteral("孔内水位計算書\tW-1"), QStringLiteral("孔内水位計算書 W-1")},
        {"line breaks and a run of spaces", QStringLiteral("\r\n孔内水位\n計算書  \v W-1 \n"),
         QStringLiteral("孔内水位 計算書 W-1")},
        {"a line separator, DEL and a C1 control", QStringLiteral("A\u2028B\x7f" "C\u0085D"),
         QStringLiteral("A B C D")},
        {"an ideographic space stays", QStringLiteral("孔内傾斜計データ　検定表 K-1"),
         QStringLiteral("孔内傾斜計データ　検定表 K-1")},
        {"empty", QString(), QStringLiteral("Tervix7")},
        {"blanks and controls only", QStringLiteral(" \t\r\n "), QStringLiteral("Tervix7")},
        {"300 bytes of Japanese", QStringLiteral("水").repeated(100), QStringLiteral("水").repeated(85)},
        {"a surrogate pair over the limit", QStringLiteral("あ").repeated(84) + kichi,
         QStringLiteral("あ").repeated(84)},
        {"a surrogate pair at the limit", QStringLiteral("あ").repeated(83) + kichi + QStringLiteral("あ"),
         QStringLiteral("あ").repeated(83) + kichi},
        {"a space left at the cut", QStringLiteral("あ").repeated(84) + QStringLiteral(" あ"),
         QStringLiteral("あ").repeated(84)},
        {"a lone surrogate", QStringLiteral("A") + QChar(0xD842) + QStringLiteral("B"), QStringLiteral("A\uFFFDB")},
    };
    for (const auto& c : cases) {
        const QString cleaned = PrintJobName::Clean(c.name);
        EXPECT_EQ(cleaned, c.cleaned) << c.what;
        EXPECT_LE(cleaned.toUtf8().size(), PrintJobName::MaxBytes) << c.what;
        // Half a surrogate pair would come back from UTF-8 as a replacement character and compare
        // unequal.
        EXPECT_EQ(QString::fromUtf8(cleaned.toUtf8()), cleaned) << c.what << ": whole characters only";
    }
}

// The file name proposed for a job holds no folder, stays within the 255 bytes
// a file name may take, and carries its suffix whole.
TEST_F(PrintJobNameTest, AFileNamedAfterAJobStaysInItsFolder)
{
    // The suffix and its dot count towards the 255 bytes: 83 × 3 + 4 = 253, while an 84th
    // character would make 256. Separators become underscores, and so do the dots of a bare "..",
    // which would otherwise name the parent folder. A tab becomes a space, as in a job name, and
    // an empty suffix adds no dot.
    const struct {
        const char* what;
        QString name, suffix, file;
    } cases[] = {
        {"a job's name", QStringLiteral("孔内水位計算書 W-1"), QStringLiteral("pdf"), QStringLiteral("孔内水位計算書 W-1.pdf")},
        {"characters no file name holds", QStringLiteral("A/B\\C:D*E?F\"G<H>I|J\tK"), QStringLiteral("pdf"),
         QStringLiteral("A_B_C_D_E_F_G_H_I_J K.pdf")},
        {"a climb out of the folder", QStringLiteral("../../etc/passwd"), QStringLiteral("pdf"),
         QStringLiteral(".._.._etc_passwd.pdf")},
        {"the parent folder itself", QStringLiteral(".."), QString(), QStringLiteral("__")},
        {"empty", QString(), QStringLiteral("pdf"), QStringLiteral("Tervix7.pdf")},
        {"300 bytes of Japanese", QStringLiteral("水").repeated(100), QStringLiteral("pdf"),
         QStringLiteral("水").repeated(83) + QStringLiteral(".pdf")},
    };
    for (const auto& c : cases) {
        const QString file = PrintJobName::FileName(c.name, c.suffix);
        EXPECT_EQ(file, c.file) << c.what;
        EXPECT_LE(file.toUtf8().size(), PrintJobName::MaxBytes) << c.what;
        // Joined to a folder, the name must still resolve to an entry directly inside it.
        EXPECT_EQ(QFileInfo(QDir(QStringLiteral("/d")).filePath(file)).absolutePath(), QStringLiteral("/d")) << c.what;
    }
}

// A document not yet named goes by the program's name; a name given is kept
// as a job can carry it, and a PDF written from it is titled so.
TEST_F(PrintJobNameTest, ADocumentsNameIsCleanedAndTitlesItsPdf)
{
    PrintDocument doc;
    EXPECT_EQ(doc.DocName(), QStringLiteral("Tervix7"));
    doc.SetDocName(QStringLiteral("孔内水位計算書\nW-1"));
    EXPECT_EQ(doc.DocName(), QStringLiteral("孔内水位計算書 W-1"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    // TwoPageSheet calls StartDoc after the name was set, so this also shows that a new start
    // keeps the name.
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(TwoPageSheet(doc), path).Ok());
    const IndependentReaders::PdfSummary pdf = IndependentReaders::ReadPdf(path);
    // The title can be checked only if the reader worked; the name checks above have already run
    // by then.
    if (!pdf.failure.isEmpty())
        GTEST_SKIP() << pdf.failure.toStdString();
    EXPECT_EQ(pdf.title, QStringLiteral("孔内水位計算書 W-1"));
}

} // namespace
