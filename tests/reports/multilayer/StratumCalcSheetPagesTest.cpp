// The printed multi-layer calculation sheet: pages per ticked date, page
// numbers, the base date's pages, the previously printed date's cumulative
// values, the number texts, the water level and the PDF read back.

#include "StratumSheetFixture.h"
#include "IndependentReaders.h"
#include "PageTexts.h"

#include "instruments/water/WaterModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "reports/multilayer/StratumCalcSheet.h"
#include "reports/multilayer/StratumReports.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace stratumsheet {
namespace {

// Lays out surveys on the gauge M-1, prints the calculation sheet and checks the texts found page
// by page. Print runs the fixture's Prepare, which sets the date range, base survey and ticks,
// then prints by sheet title into the shared doc; Texts and RowOf read that doc afterwards.
// Surveys, header values and water readings must therefore be in place before Print. A further
// Print replaces the earlier pages, so one test can run several layouts.
class StratumCalcSheetPagesTest : public StratumSheetTest {
protected:
    void SetUp() override
    {
        StratumSheetTest::SetUp();
        StratumReports::RegisterPageBuilders();
    }
    // `base` and `ticked` are survey indexes from 0, not days. `name` picks the gauge to print,
    // while Prepare leaves the header on M-1, so an unknown name can be tried against a prepared
    // table.
    void Print(int32_t base, const std::vector<int>& ticked, const QString& name = QStringLiteral("M-1"))
    {
        Prepare(base, ticked);
        PrintModule::PrintSheetByTitle(doc, StratumRptModule::CalcSheetTitle, name, nullptr);
    }
    QStringList Texts(int page) const { return TextsOn(doc, page); }
    PrintDocument doc;
};

// Page one takes 38 rows and each later page 48, also when a later page starts a new date. So 86
// rows fill two pages (38 + 48) and the 87th opens a third, while 10 and 49 rows need 1 + 2 pages.
// In the last case the middle date has no rows and gets no page.
TEST_F(StratumCalcSheetPagesTest, EveryTickedDateStartsAPageAndTheFirstPageHoldsFewerRows)
{
    const struct {
        std::vector<int> rows;
        int pages;
    } cases[] = {
        {{38}, 1}, {{39}, 2}, {{86}, 2}, {{87}, 3}, {{10, 48}, 2}, {{10, 49}, 3}, {{10, 0, 10}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows.size() << " dates, the last of " << c.rows.back() << " rows");
        Gauge().Surveys.clear();
        int day = 1;
        for (int n : c.rows)
            AddRows(day++, n, 1.0);
        Print(0, All(int(c.rows.size())));
        EXPECT_EQ(doc.PageCount(), c.pages);
        EXPECT_EQ(PrintModule::PageOrientations.at(size_t(doc.PageCount())), 0) << "portrait";
    }
    // The second page of a 39-row first date holds its last row and 47 ruled blank rows.
    Gauge().Surveys.clear();
    AddRows(1, 39, 1.0);
    Print(0, {0});
    const QStringList second = Texts(2);
    EXPECT_TRUE(second.contains(QStringLiteral(" 39.00")));
    EXPECT_FALSE(second.contains(QStringLiteral(" 38.00")));
}

TEST_F(StratumCalcSheetPagesTest, ThreeDatesAreNumberedOfThreeAndTheHeadBandStandsOnPageOne)
{
    Gauge().Header.DrillDepth = 30;
    PrintModule::SheetPrintHeader.Hyoukou = 123.4567;
    // The remark is set in the same statement because the next AddRows may move the surveys and
    // leave the returned reference dangling.
    AddRows(1, 10, 1.0).Remark = QStringLiteral("初回");
    AddRows(2, 10, 2.0);
    AddRows(3, 10, 3.0);
    Print(0, {0, 1, 2});
    ASSERT_EQ(doc.PageCount(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(Texts(p).count(QStringLiteral("%1/3").arg(p)), 1) << p;
    const QStringList first = Texts(1);
    EXPECT_EQ(first.count(QStringLiteral("多層移動量計計算書")), 1);
    EXPECT_EQ(Texts(2).count(QStringLiteral("多層移動量計計算書")), 0);
    EXPECT_FALSE(first.contains(QStringLiteral("孔番号:"))) << "the head band shows the hole on page 1";
    EXPECT_TRUE(Texts(2).contains(QStringLiteral("孔番号:")));
    for (const char* text : {"赤倉地区", "M-1", "  30.00", " 123.457", "2021/ 4/ 1～2021/ 4/ 3", "初回", "観測前回差",
                             "累積値", "前回累積値", "深度累加量"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(first.contains(QStringLiteral("※累積値…観測初日からの観測値(前回差)を累積した値。基準値…基準日の累積値。")));
}

// The base date's pages leave the base value, the elongations and the depth
// accumulation blank; "前回累積値" is that of the date printed before, survey 0's
// for the first one.
TEST_F(StratumCalcSheetPagesTest, TheBaseDateShowsNoComparisonAndTheLastColumnComesFromThePrintedDateBefore)
{
    AddSurvey(1, {1, 2}, {1.0, 0.5});
    AddSurvey(2, {1, 2}, {2.0, 1.0});
    // Survey 2 is not ticked, yet its reading still counts: 1.0 + 2.0 - 4.0 leaves -1.0 for survey
    // 3 to build on.
    AddSurvey(3, {1, 2}, {-4.0, 1.0});
    AddSurvey(4, {1, 3}, {1.5, 1.0});
    // Blank columns print no text, so RowOf gives shorter lists where comparisons are missing:
    // three texts on the base page, seven on a full row.
    Print(1, {1, 3});
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_TRUE(Texts(1).contains(QStringLiteral("2021/ 4/ 2(基準日)")));
    EXPECT_TRUE(Texts(2).contains(QStringLiteral("2021/ 4/ 4")));
    EXPECT_TRUE(Texts(2).filter(QStringLiteral("(基準日)")).isEmpty());
    // Survey 1 (the base): stored 2.0, survey 0's cumulative 1.0, cumulative 3.0, nothing more.
    EXPECT_EQ(RowOf(doc, 1, QStringLiteral("  1.00")), (QStringList{"    2.0", "    1.0", "    3.0"}));
    // Survey 3 after survey 1 (survey 2 unticked): stored 1.5, survey 1's cumulative 3.0,
    // cumulative -1.0 + 1.5 (on survey 2, which holds the depth), base 3.0, elongation
    // -2.5; the deepest row with an elongation has interval and accumulation 0.
    EXPECT_EQ(RowOf(doc, 2, QStringLiteral("  1.00")),
              (QStringList{"    1.5", "    3.0", "    0.5", "    3.0", "   -2.5", "    0.0", "    0.0"}));
    // Depth 3 m is new: no previous cumulative value, no base value.
    EXPECT_EQ(RowOf(doc, 2, QStringLiteral("  3.00")), (QStringList{"    1.0", "    1.0"}));
}

TEST_F(StratumCalcSheetPagesTest, CumulativeGaugesHeadTheirColumnsAndTheWaterLineNeedsTheObservationFlag)
{
    Gauge().Header.ValueMode = 1;
    AddRows(1, 2, 1.0);
    AddRows(2, 2, 4.0);
    const int32_t w = AddWater(QStringLiteral("M-1"), {Date(2021, 4, 2)});
    WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(w)];
    water.Loaded = true;
    water.Points[0].value = 2.5;
    water.PipeType = 1;
    // The printed level is the reading plus the pipe height, 2.5 + 0.25 = 2.750; without the pipe
    // it would be 2.500.
    water.Header.PipeHeight = 0.25;
    for (const int16_t observed : {int16_t(1), int16_t(0)}) {
        SCOPED_TRACE(observed);
        Gauge().Header.WaterObserve = observed;
        Print(0, {0, 1});
        const QStringList later = Texts(2);
        EXPECT_EQ(later.contains(QStringLiteral("2.750")), observed != 0);
        EXPECT_EQ(later.contains(QStringLiteral("孔内水位:")), observed != 0);
        EXPECT_FALSE(Texts(1).contains(QStringLiteral("2.750"))) << "no reading on the first date";
        EXPECT_TRUE(later.contains(QStringLiteral("観測累積値")));
        EXPECT_TRUE(later.contains(QStringLiteral("前回差")));
        EXPECT_TRUE(later.contains(QStringLiteral("※前回差…前回の観測値との差分。基準値…基準日の累積値。")));
        // With cumulative values the third text is the difference: 4.0 read, 1.0 before, 3.0
        // between them, then base 1.0 and elongation 4.0 - 1.0 = 3.0. Depth 2 m is the deepest
        // row, where the bottom-up walk starts, hence the two zeros.
        EXPECT_EQ(RowOf(doc, 2, QStringLiteral("  2.00")),
                  (QStringList{"    4.0", "    1.0", "    3.0", "    1.0", "    3.0", "    0.0", "    0.0"}));
    }
}

TEST_F(StratumCalcSheetPagesTest, NoPrintableDateGivesTheHeadBandAloneAndAnUnknownGaugeNothing)
{
    AddRows(1, 3, 1.0);
    Print(0, {});
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(Texts(1).contains(QStringLiteral("1/0")));
    EXPECT_FALSE(Texts(1).contains(QStringLiteral("深度")));
    Print(0, {0}, QStringLiteral("none"));
    EXPECT_TRUE(Texts(1).isEmpty());
    EXPECT_EQ(StratumRptModule::SheetTable().Count, 0) << "the table is erased after the pages";
}

TEST_F(StratumCalcSheetPagesTest, TheSheetReadsBackFromThePdf)
{
    QTemporaryDir dir;
    // 40 rows take two pages on the first date (38 + 2) and one on the second, which has room for
    // 48; that gives the three pages.
    AddRows(1, 40, 1.0);
    AddRows(2, 40, -2.0);
    Print(0, {0, 1});
    ASSERT_EQ(doc.PageCount(), 3);
    const QString path = dir.filePath(QStringLiteral("stratum.pdf"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, path).Ok());
    const auto pdf = IndependentReaders::ReadPdf(path);
    ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
    for (const char16_t* text : {u"多層移動量計計算書", u"(基準日)", u"1/3", u"3/3", u"前回累積値", u"区間伸量",
                                 u"深度累加量…孔底から区間伸量を累積した値。"})
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    ASSERT_EQ(pdf.pageSizes.size(), 3);
    // 595.3 points is the width of A4 upright, 210 mm at 72 points per inch.
    EXPECT_NEAR(pdf.pageSizes[0].width(), 595.3, 0.5);
    // The picture goes to the working directory rather than the temporary one, so it is still
    // there once the test has ended.
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(path, 1, QDir::currentPath() + QStringLiteral("/StratumSheet.png"), 110));
}

} // namespace
} // namespace stratumsheet
