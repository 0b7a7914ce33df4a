// The printed inclinometer calculation sheet: pages and their numbers, the
// head and top bands, the row texts, masks, the water level and the PDF.

#include "InclinoSheetFixture.h"
#include "IndependentReaders.h"
#include "PageTexts.h"

#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "instruments/water/WaterModule.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace inclinosheet {
namespace {

// Prints through the same title lookup as the program and checks the texts that end up on the
// pages of `doc`.
class InclinoSheetPagesTest : public InclinoSheetTest {
protected:
    void SetUp() override
    {
        InclinoSheetTest::SetUp();
        // Print asks for the sheet by its title, so the builder is registered before any test
        // prints.
        InclinoRptModule::RegisterPageBuilder();
        OpenGenba.DateFormat = 1;
    }
    // Prints with the surveys of `ticked` flagged against `base`.
    void Print(int32_t base, const std::vector<int>& ticked, int16_t type = 0)
    {
        PrintModule::SheetPrintHeader.StartIndex = 0;
        PrintModule::SheetPrintHeader.EndIndex = Gauge().SurveyCount - 1;
        PrintModule::SheetPrintHeader.KeikiName = QStringLiteral("B-1");
        InclinoRptModule::PrepareCalcSheet(type);
        InclinoRptModule::SetBaseSurvey(base);
        // Surveys not named here keep the flag PrepareCalcSheet left them with, which the page
        // counts below take as not printed.
        for (int i : ticked)
            InclinoRptModule::SetPrintFlag(-1, i);
        PrintModule::PrintSheetByTitle(doc, InclinoRptModule::SheetTitle, QStringLiteral("B-1"), nullptr);
    }
    QStringList Texts(int page) const { return TextsOn(doc, page); }
    // Shared by all prints of one test; a test that prints twice starts and ends an empty document
    // in between, so that the pages are those of the second print.
    PrintDocument doc;
};

// A survey starts on a new page, and an empty one takes none. So 22 rows need 21 + 1 on two pages,
// rows of 21 and 31 need 1 + 2 pages, and 10, 0, 10 need two. With nothing ticked one page
// remains.
TEST_F(InclinoSheetPagesTest, PagesFollowTheRowsOfEachTickedSurvey)
{
    const struct {
        std::vector<int> rows;
        std::vector<int> ticked;
        int pages;
    } cases[] = {
        {{21}, {0}, 1}, {{22}, {0}, 2}, {{21, 30}, {0, 1}, 2}, {{21, 31}, {0, 1}, 3},
        {{10, 0, 10}, {0, 1, 2}, 2}, {{10, 10}, {1}, 1}, {{10, 10}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.size() * 100 + c.pages);
        Gauge().Surveys.clear();
        int day = 1;
        for (int n : c.rows)
            AddSurvey(day++, Rows(n, 0.1));
        doc.StartDoc();
        doc.EndDoc();
        Print(0, c.ticked);
        EXPECT_EQ(doc.PageCount(), c.pages);
        // Every page shows all its ruled rows: 21 on page 1, 30 on the others.
        if (c.pages == 2 && c.rows.size() == 1) {
            // Row 22 lies at 22 × 0.5 = 11.0 m and is the first row that no longer fits on page 1.
            EXPECT_EQ(Texts(2).filter(QStringLiteral("11.00")).size(), 1) << "row 22 at 11.0 m on page 2";
        }
    }
}

// Ten rows fit on one page, so page p belongs to survey p, and the base, index 0, is page 1.
TEST_F(InclinoSheetPagesTest, ThreeSurveysAreNumberedOfThreeAndPageOneHidesTheTopBandsHeadFields)
{
    Gauge().Header.DrillDepth = 30;
    // The note is set through the returned reference before the next AddSurvey can move the
    // surveys.
    AddSurvey(1, Rows(10, 0)).Note = QStringLiteral("一回目");
    AddSurvey(2, Rows(10, 0.1));
    AddSurvey(3, Rows(10, -1.5));
    Print(0, {0, 1, 2});
    ASSERT_EQ(doc.PageCount(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(Texts(p).count(QStringLiteral("%1/3").arg(p)), 1) << p;
    const QStringList first = Texts(1);
    EXPECT_EQ(first.count(QStringLiteral("孔内傾斜計計算書")), 1);
    EXPECT_EQ(first.count(QStringLiteral("孔番号:")), 0) << "the head band shows the hole number";
    EXPECT_EQ(first.count(QStringLiteral("B-1")), 1);
    EXPECT_TRUE(first.contains(QStringLiteral("一回目")));
    EXPECT_TRUE(first.contains(QStringLiteral("  30.00")));
    // Only the page of the base survey carries the base date mark; page 2 is checked for its
    // absence below.
    EXPECT_TRUE(first.filter(QStringLiteral(" (基準日)")).size() == 1);
    const QStringList second = Texts(2);
    EXPECT_EQ(second.count(QStringLiteral("孔番号:")), 1);
    EXPECT_EQ(second.count(QStringLiteral("B-1")), 1);
    EXPECT_TRUE(second.filter(QStringLiteral(" (基準日)")).isEmpty());
    // Each row changes by (100.2 - 100) / 2 = 0.1 against the base, and ten rows add up to 1.0.
    // The text has nine characters: five places, the point and three decimals.
    EXPECT_TRUE(second.contains(QStringLiteral("    1.000"))) << "the sum of ten changes of 0.1";
    EXPECT_TRUE(Texts(3).contains(QStringLiteral("   -1.500"))) << "a tilt of -1.5 in a column of width 5";
}

// The total counts printable surveys' pages, which is 0 here, while the head page is still printed
// as number 1. The column heading for the depth is absent because no row table is drawn.
TEST_F(InclinoSheetPagesTest, NoPrintableSurveyGivesTheHeadBandAloneNumberedOfNought)
{
    AddSurvey(1, Rows(3, 0));
    Print(0, {});
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(Texts(1).count(QStringLiteral("1/0")), 1);
    EXPECT_EQ(Texts(1).count(QStringLiteral("深度")), 0);
}

TEST_F(InclinoSheetPagesTest, NumbersArePaddedAndTooWideValuesMasked)
{
    // Five places, the point and three decimals make nine characters, so -1.500 gets three leading
    // blanks. A missing value becomes an empty text, not a zero.
    EXPECT_EQ(InclinoRptModule::NumberText(-1.5, 5, 3), QStringLiteral("   -1.500"));
    EXPECT_EQ(InclinoRptModule::NumberText(MissingValue, 5, 3), QString());
    // A tilt of six places before the point on the sheet without correction.
    AddSurvey(1, {{1.0, 246913.0, 0}, {1.5, 100, 100}});
    // The tilt is (0 - 246913) / 2 = -123456.5, and its change against the first survey is twice
    // that; both need more than five places. The row at 1.5 m has equal readings and supplies the
    // zeros looked for below.
    AddSurvey(2, {{1.0, 0, 246913.0}, {1.5, 100, 100}});
    // Survey 0 serves as the base although it is not ticked, so only the page of survey 1 is
    // printed.
    Print(0, {1});
    const QStringList texts = Texts(1);
    EXPECT_GE(texts.count(QStringLiteral("#####.###")), 2) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("     0.000")) || texts.contains(QStringLiteral("    0.000")));
}

// The water gauge is matched by the name B-1 and has a reading on the survey's own date. With
// PipeType 1 the printed level is 3.2 + 0.5 = 3.7.
TEST_F(InclinoSheetPagesTest, WaterLevelOfTheSameNameAddsThePipeHeightForOffsetFlagOne)
{
    Gauge().Header.WaterObserve = 1;
    AddSurvey(1, Rows(2, 0));
    const int32_t w = AddWater(QStringLiteral("B-1"), {Date(2021, 4, 1)});
    WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(w)];
    water.Loaded = true;
    water.Points[0].value = 3.2;
    water.PipeType = 1;
    water.Header.PipeHeight = 0.5;
    Print(0, {0});
    EXPECT_TRUE(Texts(1).contains(QStringLiteral("  3.700")));
    EXPECT_TRUE(Texts(1).contains(QStringLiteral("孔内水位:")));

    // Only this flag changes between the two prints, so the missing label and level come from it
    // and not from the water data.
    Gauge().Header.WaterObserve = 0;
    doc.StartDoc();
    doc.EndDoc();
    Print(0, {0});
    EXPECT_FALSE(Texts(1).contains(QStringLiteral("  3.700")));
    EXPECT_FALSE(Texts(1).contains(QStringLiteral("孔内水位:")));
}

TEST_F(InclinoSheetPagesTest, CorrectedDifferenceSheetReadsBackFromThePdf)
{
    Gauge().CasingTiltCorrection = -1;
    Gauge().InputInterval = 1;
    AddSurvey(1, Rows(12, 0));
    // CorrectionDepth is set on the second survey alone; twelve rows per survey still fit on one
    // page each, which gives 1/2 and 2/2.
    AddSurvey(2, Rows(12, 0.2)).CorrectionDepth = 3.0;
    Print(0, {0, 1}, 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("孔内傾斜計計算書.pdf"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, path).Ok());
    const auto pdf = IndependentReaders::ReadPdf(path);
    ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
    for (const char16_t* text : {u"孔内傾斜計計算書", u"測定誤差", u"変動量差", u"4/ 1 00:00", u"(基準日)",
                                 u"1/2", u"2/2", u"補正係数:", u"-0.200"})
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    // Stops the test here if the count is wrong, as the next line indexes the list.
    ASSERT_EQ(pdf.pageSizes.size(), 2);
    EXPECT_NEAR(pdf.pageSizes[0].width(), 841.9, 0.5); // A4 landscape
    // The pictures go to the working directory, not to `dir`, so they outlive the temporary folder
    // and can be looked at after the run.
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(path, 1, QDir::currentPath() + QStringLiteral("/InclinoSheetKeisya.png"), 110));
    doc.StartDoc();
    doc.EndDoc();
    // Prints the same surveys again without correction and as sheet type 0, for the second
    // picture.
    Gauge().CasingTiltCorrection = 0;
    Print(0, {0, 1}, 0);
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, plain).Ok());
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(plain, 2, QDir::currentPath() + QStringLiteral("/InclinoSheetPlain.png"), 110));
}

} // namespace
} // namespace inclinosheet
