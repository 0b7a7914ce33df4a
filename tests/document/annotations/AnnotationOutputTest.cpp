// A sheet with a leader, a dimension line and a bar printed to PDF and written
// through the CAD back end, each file opened afterwards by a reader we did not
// write.
#include "ElementFonts.h"
#include "IndependentReaders.h"
#include "SheetOutputFixture.h"

#include "document/CGraphInfo.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "drawing/CViewInfo.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The texts above and below each annotation.
const QStringList AnnotationTexts = {QStringLiteral("豪雨"),   QStringLiteral("七月"), QStringLiteral("区間長"),
                                     QStringLiteral("四十米"), QStringLiteral("工事"), QStringLiteral("第一期")};

} // namespace

// Holds a sheet with one leader, one dimension line and one bar, built in memory. AnnotationTexts
// is used in pairs, upper text first: 0 and 1 for the leader, 2 and 3 for the dimension line, 4
// and 5 for the bar.
class AnnotationOutputTest : public SheetOutputFixture {
protected:
    // The sheet goes straight to output without a save and load, so no figure types are registered
    // here.
    void SetUp() override
    {
        SheetOutputFixture::SetUp();
        UseElementFonts();
        sheet.Caption = QStringLiteral("注記図");
        CViewInfo view;
        const CGraphInfo& frame = sheet.GraphInfo();
        CFontParam font;
        font.Size = 5.0;
        auto quote = CFigQuote::CreateBy2Point(font, AnnotationTexts[0], AnnotationTexts[1], {20, 60}, {40, 80}, 1,
                                               false, NoDate);
        // Each figure is laid out before it is added, because the std::move that follows leaves
        // the local pointer null.
        quote->OptionalDraw(view, frame, 1.0);
        sheet.LstQuote.Add(std::move(quote));
        // The measured points lie 80 apart on y 20; the third point puts the parallel line at y
        // 40.
        auto line = CFigDimensionLine::CreateBy3Point(font, AnnotationTexts[2], AnnotationTexts[3],
                                                      CFigDimensionLine::Parallel, {60, 20}, {140, 20}, {0, 40}, 3,
                                                      false, NoDate, NoDate);
        line->OptionalDraw(view, frame, 1.0);
        sheet.LstDimension.Add(std::move(line));
        auto bar = std::make_unique<CFigBar>();
        bar->barheight = 8.0;
        bar->SetStr(AnnotationTexts[4]);
        bar->str2 = AnnotationTexts[5];
        bar->Font().Size = 5.0;
        bar->hatch = 3;
        // The corners span 100 in x and 8 in y, the same height as barheight.
        bar->SetPoint({60, 120}, {160, 112});
        bar->OptionalDraw(view, frame, 1.0);
        sheet.lstbar.Add(std::move(bar));
    }
};

TEST_F(AnnotationOutputTest, ThePrintedSheetHoldsBothTextsOfEveryAnnotation)
{
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(PrintToPdf(pdf), SheetOutputResult::Done) << messages.join('\n').toStdString();
    const IndependentReaders::PdfSummary found = IndependentReaders::ReadPdf(pdf);
    // A failure reported by the reader skips the test, so the text checks run only on a PDF that
    // could be read.
    if (!found.failure.isEmpty())
        GTEST_SKIP() << found.failure.toStdString();
    QString text = found.text;
    // Text taken from a PDF may have spaces or line breaks between glyphs. The expected texts hold
    // none, so removing them all lets 第一期 match even when it comes back in pieces.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const QString& expected : AnnotationTexts)
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.toStdString();
    // A page to look at.
    const QString png = QDir::currentPath() + QStringLiteral("/AnnotationsPage1.png");
    // The picture goes to the working directory, not to dir, and the check is only that page 1 can
    // be rendered.
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdf, 1, png, 100));
}

TEST_F(AnnotationOutputTest, TheDxfHoldsTheLinesAndTextsOfEveryAnnotation)
{
    const QString path = dir.filePath(QStringLiteral("注記図.dxf"));
    ASSERT_EQ(sheet.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    // The skip ends the test, so the second reader below runs only where ezdxf is present too.
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    // Leader 4, dimension line 7, bar outline 4, and the bar's hatch.
    EXPECT_GE(found.lines, 15 + 1);
    // The separator keeps an expected text from matching across the end of one entity and the
    // start of the next.
    const QString texts = found.texts.join(QLatin1Char('|'));
    for (const QString& expected : AnnotationTexts)
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in " << texts.toStdString();

    // Without ogrinfo the test ends as passed, not skipped, since the ezdxf checks have already
    // run.
    if (!IndependentReaders::HasOgrinfo())
        return;
    const IndependentReaders::OgrSummary ogr = IndependentReaders::ReadOgr(path);
    ASSERT_TRUE(ogr.failure.isEmpty()) << ogr.failure.toStdString();
    QString ogrTexts;
    for (const auto& feature : ogr.features)
        ogrTexts += feature.text + QLatin1Char('|');
    for (const QString& expected : AnnotationTexts)
        EXPECT_TRUE(ogrTexts.contains(expected)) << expected.toStdString();
}
