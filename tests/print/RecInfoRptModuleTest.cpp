/*
 * Builds the site history report from a list of notes and checks its paging, its page numbers and
 * the PDF written from it. Notes fills the shared note list and the list of indices to print,
 * Build turns them into the page document, and the tests then count lines or collect texts in that
 * document. The page builder must be registered before Build, which asks for the sheet by its
 * title. The note list is global, so the fixture saves it and puts it back.
 */
#include "print/RecInfoRptModule.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/RecInfoModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "print/PrintModule.h"
#include "site/SitePrintHeader.h"

#include "IndependentReaders.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Kind = PrintDocument::ElementKind;

class RecInfoRptModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = RecInfoModule::RirekiItems;
        RecInfoModule::RirekiItems.clear();
        // The header and the date format are globals that end up in the printed texts; fixed
        // values keep a test independent of what ran before it.
        SitePrintHeader = {};
        CurrentDateFormat = 1;
        RecInfoRptModule::RegisterPageBuilder();
    }
    void TearDown() override { RecInfoModule::RirekiItems = saved_; }

    // `count` notes, every one shown, a day apart from 2024-04-01 10:30.
    void Notes(int count)
    {
        // The indices start at 0 while the notes are appended, so they match just when RirekiItems
        // is empty on entry. A second call in the same test has to clear that list first. Note i
        // carries the text 記事(i + 1), so index 1 is 記事2.
        RecInfoRptModule::PrintedNotes.clear();
        for (int i = 0; i < count; ++i) {
            RecInfoModule::RirekiItems.push_back(
                {45383 + i + 10.5 / 24, QStringLiteral("観測"), QStringLiteral("記事%1").arg(i + 1)});
            RecInfoRptModule::PrintedNotes.push_back(i);
        }
    }
    void Build()
    {
        PrintModule::PrintSheetByTitle(doc, QString::fromUtf16(RecInfoRptModule::SheetTitle), QString(), nullptr);
    }
    // Table rows of a page: each has a divider 300 high at x 4500.
    int RowsOn(int page) const
    {
        int rows = 0;
        for (const auto& e : doc.Elements(page))
            rows += e.kind == Kind::Line && e.x1 == 850 + 4500 && e.x2 == e.x1 && e.y2 - e.y1 == 300;
        return rows;
    }
    std::vector<RirekiItem> saved_;
    PrintDocument doc;
};

TEST_F(RecInfoRptModuleTest, PagesHold33Then44RowsAndTheLastIsFilledWithOneBlankRowOver)
{
    const struct {
        int notes;
        std::vector<int> rows;
    } cases[] = {
        {0, {34}}, {10, {34}}, {33, {33}}, {34, {33, 45}}, {77, {33, 44}}, {78, {33, 44, 45}},
    };
    for (const auto& c : cases) {
        RecInfoModule::RirekiItems.clear();
        Notes(c.notes);
        Build();
        ASSERT_EQ(doc.PageCount(), int(c.rows.size())) << c.notes;
        // PageTotal works from the count alone and has to agree with the pages really built, also
        // for no notes, where it is 1.
        EXPECT_EQ(RecInfoRptModule::PageTotal(c.notes), int(c.rows.size()));
        for (int p = 1; p <= doc.PageCount(); ++p) {
            EXPECT_EQ(RowsOn(p), c.rows[size_t(p - 1)]) << c.notes << " notes, page " << p;
            EXPECT_EQ(doc.PageOrientation(p), PrintDocument::Portrait);
            // Every page closes with the heavy line under its last row.
            const auto last = doc.Elements(p).back();
            EXPECT_EQ(last.kind, Kind::Line);
            EXPECT_EQ(last.penWidth, 15);
            EXPECT_EQ(last.y1, last.y2);
            // The first page loses its 720 band when there are no notes; later pages have it
            // always. With 10 notes the line lies at 420 + 3540 + 720 + 34 x 300 = 14880, with
            // none at 14160.
            const double bottom = (p == 1 ? 420 + 3540 + (c.notes ? 720 : 0) : 420 + 720) + 300 * c.rows[size_t(p - 1)];
            EXPECT_EQ(last.y1, bottom) << c.notes << " notes, page " << p;
        }
    }
}

TEST_F(RecInfoRptModuleTest, PageNumbersStandInTheHeadBandThenInTheHeadingBands)
{
    Notes(78);
    // The list still has 78 entries, but one index points past the notes, so 77 rows are printed.
    // If that index were counted, a third page would appear. With 記事2 gone, page one ends at 記事34
    // and page two runs from 記事35 to 記事78.
    RecInfoRptModule::PrintedNotes.erase(RecInfoRptModule::PrintedNotes.begin() + 1); // a note hidden
    RecInfoRptModule::PrintedNotes.push_back(9999);                                     // and one not in the list
    Build();
    std::vector<QStringList> texts(size_t(doc.PageCount()));
    for (int p = 1; p <= doc.PageCount(); ++p)
        for (const auto& e : doc.Elements(p))
            if (e.kind == Kind::Text && !e.text.isEmpty())
                texts[size_t(p - 1)] << e.text;
    ASSERT_EQ(texts.size(), 2u); // 77 notes shown
    EXPECT_TRUE(texts[0].contains(QStringLiteral("1/2")));
    EXPECT_FALSE(texts[0].contains(QStringLiteral("2/2")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("2/2")));
    EXPECT_FALSE(texts[0].contains(QStringLiteral("記事2")));
    EXPECT_TRUE(texts[0].contains(QStringLiteral("記事34")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("記事35")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("記事78")));
}

TEST_F(RecInfoRptModuleTest, ThePdfReadsBackWithTheSiteTextsAndTheNotes)
{
    SitePrintHeader.Name = QStringLiteral("赤倉地区地すべり");
    SitePrintHeader.Client = QStringLiteral("北陸地方整備局");
    SitePrintHeader.Contractor = QStringLiteral("テルビクス調査株式会社");
    SitePrintHeader.InCharge = QStringLiteral("山田太郎");
    SitePrintHeader.Gaiyo[0] = QStringLiteral("融雪期の集中観測");
    SitePrintHeader.StartDate = 45383;
    Notes(3);
    // Replaces the second note, which is why 記事2 is missing from the texts looked for below.
    RecInfoModule::RirekiItems[1].Category = QStringLiteral("対策工事");
    RecInfoModule::RirekiItems[1].Article = QStringLiteral("集水井の掘削を開始");
    Build();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("現場履歴.pdf"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, path).Ok());
    const auto pdf = IndependentReaders::ReadPdf(path);
    ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
    for (const char16_t* text : {u"現場記事", u"赤倉地区地すべり", u"北陸地方整備局", u"テルビクス調査株式会社",
                                 u"山田太郎", u"融雪期の集中観測", u"集水井の掘削を開始", u"対策工事", u"10:30:00",
                                 u"1/1", u"記事1", u"記事3"})
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    // The last argument repeats the date format set in SetUp, so the expected text is spelt as the
    // report spells it.
    EXPECT_TRUE(pdf.text.contains(TypeModule::FormatDateOrBlank(45383, NoDate, 1)));
    ASSERT_EQ(pdf.pageSizes.size(), 1);
    // 595.3 points is the 210 mm width of A4 portrait.
    EXPECT_NEAR(pdf.pageSizes[0].width(), 595.3, 0.5);
    // The picture goes to the current directory because the temporary one is deleted with dir at
    // the end of the test.
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(path, 1, QDir::currentPath() + QStringLiteral("/RirekiList.png"), 90));
}

} // namespace
