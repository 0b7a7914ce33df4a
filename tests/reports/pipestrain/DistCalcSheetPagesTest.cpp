// The printed pipe strain calculation sheets: pages per survey, page
// numbers, the base survey, the number texts, the input-values switch, the
// water level and the PDF read back.

#include "DistReportFixture.h"
#include "IndependentReaders.h"
#include "PageTexts.h"

#include "instruments/water/WaterModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "reports/pipestrain/DistCalcSheet.h"
#include "reports/pipestrain/DistReports.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace distsheet {
namespace {

// Prints sheets into a document held in memory and compares the texts found on its pages. A test
// first shapes the fixture's gauge, surveys and water records; Print then runs Prepare and has
// PrintModule draw the titled sheet into doc, from which Texts and RowOf read. The gauge, the
// print header and doc outlast a Print call, so loops over several cases clear the surveys and set
// the layout again. Expected strings include their padding blanks, so they fix the width of a
// number as well as its value.
class DistCalcSheetPagesTest : public DistSheetTest {
protected:
    void SetUp() override
    {
        DistSheetTest::SetUp();
        DistReports::RegisterPageBuilders();
    }
    // base and the entries of ticked count surveys from 0, so base 0 is the first survey added.
    // twoDirections selects just the sheet title; the caller has to set GaugeLayout to match
    // before calling. Prepare must run before the print, since the call by title passes nothing
    // but the gauge's name.
    void Print(bool twoDirections, int32_t base, const std::vector<int>& ticked, int16_t kind = 0)
    {
        Prepare(base, ticked, kind);
        PrintModule::PrintSheetByTitle(doc,
                                       twoDirections ? DistRptModule::TwoDirectionSheetTitle
                                                     : DistRptModule::OneDirectionSheetTitle,
                                       QStringLiteral("P-1"), nullptr);
    }
    QStringList Texts(int page) const { return TextsOn(doc, page); }
    PrintDocument doc;
};

TEST_F(DistCalcSheetPagesTest, EveryTickedSurveyStartsAPageAndTheFirstPageHoldsFewerRows)
{
    // One direction fits 40 rows on page 1 and 50 on a later page, two directions 21 and 30. So 90
    // rows fill two pages (40 + 50) and 91 need a third. In {10, 51} the second survey starts on
    // page 2 although page 1 has room, and its last row falls on page 3. In {10, 0, 10} the survey
    // without rows takes no page.
    const struct {
        bool two;
        std::vector<int> rows;
        int pages;
    } cases[] = {
        {false, {40}, 1}, {false, {41}, 2}, {false, {90}, 2}, {false, {91}, 3},
        {false, {10, 50}, 2}, {false, {10, 51}, 3}, {false, {10, 0, 10}, 2},
        {true, {21}, 1}, {true, {22}, 2}, {true, {10, 30}, 2}, {true, {10, 31}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.two ? "two, " : "one, ") << c.rows.back() << " rows, " << c.pages);
        Gauge().Surveys.clear();
        Gauge().GaugeLayout = c.two ? 1 : 0;
        int day = 1;
        // Each survey gets its own day, so no two share a date.
        for (int n : c.rows)
            AddSurvey(day++, n, 1);
        Print(c.two, 0, All(int(c.rows.size())));
        EXPECT_EQ(doc.PageCount(), c.pages);
        // Page orientation follows the sheet: portrait, landscape for two directions.
        EXPECT_EQ(PrintModule::PageOrientations.at(size_t(doc.PageCount())), c.two ? 1 : 0);
    }
}

TEST_F(DistCalcSheetPagesTest, ThreeSurveysAreNumberedOfThreeAndTheBaseShowsNoComparison)
{
    // Thirty rows in steps of 0.5 reach 15.00, the same figure as this drill depth. The two texts
    // still differ: the head band pads it to seven characters, the depth column to six.
    Gauge().Header.DrillDepth = 15;
    AddSurvey(1, 30, 0).Remark = QStringLiteral("初回");
    // The third argument is the strain wanted: N becomes 1000 + 2 × (-3) = 994 while R stays 1000,
    // and (994 - 1000) ÷ 2 gives -3 again.
    AddSurvey(2, 30, -3);
    AddSurvey(3, 30, 2);
    Print(false, 0, {0, 1, 2});
    ASSERT_EQ(doc.PageCount(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(Texts(p).count(QStringLiteral("%1/3").arg(p)), 1) << p;
    const QStringList first = Texts(1);
    EXPECT_EQ(first.count(QStringLiteral("パイプ式歪計計算書")), 1) << "the head band on page 1 only";
    EXPECT_EQ(Texts(2).count(QStringLiteral("パイプ式歪計計算書")), 0);
    EXPECT_TRUE(first.contains(QStringLiteral("2021/ 4/ 1 (基準日)")));
    EXPECT_TRUE(first.contains(QStringLiteral("初回")));
    EXPECT_TRUE(first.contains(QStringLiteral("1方向2ゲージ")));
    EXPECT_TRUE(first.contains(QStringLiteral("  15.00")));
    EXPECT_TRUE(first.contains(QStringLiteral("  0.50"))) << "depth 0.5 with two decimals, width 3";
    // The base survey prints depth, readings and strain only.
    EXPECT_EQ(RowOf(doc, 1, QStringLiteral("  0.50")), (QStringList{"  1000", "  1000", "     0"}));
    const QStringList second = Texts(2);
    // filter searches inside each text, whereas contains on the list compares whole texts, so this
    // also catches the mark when it is joined to a date.
    EXPECT_TRUE(second.filter(QStringLiteral("(基準日)")).isEmpty());
    EXPECT_EQ(second.count(QStringLiteral("孔 番 号:")), 1);
    // The columns are N, R, strain, base strain, variation and accumulated variation. Accumulation
    // runs from the deepest row upwards: depth 1.50 is row 3, and rows 3 to 30 are 28 rows of -3,
    // which makes -84.
    EXPECT_EQ(RowOf(doc, 2, QStringLiteral("  1.50")),
              (QStringList{"   994", "  1000", "    -3", "     0", "    -3", "   -84"}))
        << "a strain of -3 is four blanks and -3; the sum of rows 3 to 30";
    // Every page shows its ruled rows: 40 on page 1, 50 on the later ones.
    EXPECT_TRUE(second.contains(QStringLiteral(" 15.00")));
}

// "しない" leaves the readings and the coefficient out of both sheets.
TEST_F(DistCalcSheetPagesTest, TheInputValuesSwitchHasOneMeaningInBothDirections)
{
    for (const bool two : {false, true}) {
        for (const int16_t option : {int16_t(0), int16_t(1)}) {
            SCOPED_TRACE(testing::Message() << (two ? "two" : "one") << " directions, option " << option);
            Gauge().Surveys.clear();
            Gauge().GaugeLayout = two ? 1 : 0;
            // Both surveys carry the coefficient 1.25. In the second, 4 gives N = 1000 + 2 × 4 =
            // 1008, and the corrected strain is 1.25 × (1008 - 1000) ÷ 2 = 5.
            AddSurvey(1, 3, 0, 1.25);
            AddSurvey(2, 3, 4, 1.25);
            PrintModule::SheetPrintHeader.InputValuesOption = option;
            Print(two, 0, {0, 1});
            // Page 2 belongs to the second survey; the base survey's page has no comparison
            // columns to look at.
            const QStringList texts = Texts(2);
            EXPECT_EQ(texts.contains(QStringLiteral("  1008")), option == 0) << "the reading N";
            EXPECT_EQ(texts.contains(QStringLiteral("  1.2500")), option == 0) << "the coefficient";
            EXPECT_EQ(texts.contains(QStringLiteral("補正係数:")), option == 0);
            // The strain is expected under both options: hiding the readings must not change the
            // values computed from them.
            EXPECT_TRUE(texts.contains(QStringLiteral("     5"))) << "the strain 1.25 × 8 ÷ 2";
            EXPECT_EQ(texts.contains(QStringLiteral("測定歪量")), option == 1);
            // The variation's heading "変動量(M－M₀)" closes full-width on the two-direction sheet only.
            EXPECT_TRUE(texts.contains(QStringLiteral("変動量(M－M")));
            // The closing bracket is a text of its own, so counting whole texts counts the
            // headings: one for each of the two directions here, a single half-width one on the
            // other sheet.
            EXPECT_EQ(texts.count(QStringLiteral("）")), two ? 2 : 0);
            EXPECT_EQ(texts.count(QStringLiteral(")")), two ? 0 : 1);
            if (two) {
                EXPECT_EQ(texts.contains(QStringLiteral("X方向")), option == 1) << "grouped without readings";
            }
        }
    }
}

TEST_F(DistCalcSheetPagesTest, TheHoleWaterLevelShowsOnlyWhenObservedAndTimedDatesCarryTheirTime)
{
    // With this interval the printed survey dates gain their time, as the 00:00 texts below show.
    Gauge().InputInterval = 1;
    Gauge().Header.WaterObserve = 1;
    AddSurvey(1, 2, 0);
    AddSurvey(2, 2, 1);
    const int32_t w = AddWater(QStringLiteral("P-1"), {Date(2021, 4, 2)});
    // The reference points into WaterRecords, so no water record may be added while it is in use.
    WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(w)];
    water.Loaded = true;
    water.Points[0].value = 2.5;
    // With this pipe type the pipe height is added to the reading: 2.5 + 0.25 = 2.750.
    water.PipeType = 1;
    water.Header.PipeHeight = 0.25;
    Print(false, 0, {0, 1});
    EXPECT_TRUE(Texts(2).contains(QStringLiteral("  2.750")));
    EXPECT_TRUE(Texts(2).contains(QStringLiteral("位:")));
    EXPECT_FALSE(Texts(1).contains(QStringLiteral("  2.750"))) << "no reading on the first survey's date";
    EXPECT_TRUE(Texts(1).contains(QStringLiteral("2021/ 4/ 1 00:00 ～ 2021/ 4/ 2 00:00")));
    EXPECT_TRUE(Texts(1).contains(QStringLiteral("2021/ 4/ 1 00:00 (基準日)")));
    EXPECT_TRUE(Texts(2).contains(QStringLiteral("2021/ 4/ 1"))) << "the top band's base date without its time";

    // The water record stays as it was, so the level and its label can vanish only because of this
    // switch.
    Gauge().Header.WaterObserve = 0;
    Print(false, 0, {0, 1});
    EXPECT_FALSE(Texts(2).contains(QStringLiteral("  2.750")));
    EXPECT_FALSE(Texts(2).contains(QStringLiteral("位:")));
}

TEST_F(DistCalcSheetPagesTest, NoPrintableSurveyGivesTheHeadBandAloneAndAnUnknownGaugeNothing)
{
    AddSurvey(1, 3, 0);
    Print(false, 0, {});
    ASSERT_EQ(doc.PageCount(), 1);
    // The head band still takes a page, while the total counts survey pages and is therefore 0.
    EXPECT_TRUE(Texts(1).contains(QStringLiteral("1/0")));
    EXPECT_FALSE(Texts(1).contains(QStringLiteral("深度")));

    // doc still holds the head band from the print above, so an empty page 1 shows that printing
    // an unknown gauge discards the earlier content.
    Prepare(0, {0});
    PrintModule::PrintSheetByTitle(doc, DistRptModule::OneDirectionSheetTitle, QStringLiteral("none"), nullptr);
    EXPECT_TRUE(Texts(1).isEmpty());
}

TEST_F(DistCalcSheetPagesTest, BothSheetsReadBackFromThePdf)
{
    // Declared outside the loop because the PDF must stay on disk until it has been read back and
    // rendered.
    QTemporaryDir dir;
    for (const bool two : {false, true}) {
        SCOPED_TRACE(two ? "two directions" : "one direction");
        Gauge().Surveys.clear();
        Gauge().GaugeLayout = two ? 1 : 0;
        AddSurvey(1, 12, 0);
        AddSurvey(2, 12, 6);
        // Kind 1 prints the difference between variations, which is why 変動量差 and its ΔM heading
        // are among the texts sought.
        Print(two, 0, {0, 1}, 1);
        const QString path = dir.filePath(two ? QStringLiteral("two.pdf") : QStringLiteral("one.pdf"));
        ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, path).Ok());
        const auto pdf = IndependentReaders::ReadPdf(path);
        ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
        for (const char16_t* text : {u"パイプ式歪計計算書", u"変動量差", u"(基準日)", u"1/2", u"2/2", u"補正係数:",
                                     u"補正歪量", u"基準歪量", u"変動量差のΔM"})
            EXPECT_TRUE(pdf.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
        EXPECT_TRUE(pdf.text.contains(two ? QStringLiteral("2方向4ゲージ") : QStringLiteral("1方向2ゲージ")));
        ASSERT_EQ(pdf.pageSizes.size(), 2);
        // Sizes are in points: A4 is 595.3 wide upright and 841.9 wide in landscape.
        EXPECT_NEAR(pdf.pageSizes[0].width(), two ? 841.9 : 595.3, 0.5);
        // The picture goes to the working directory, not to dir, so it remains after the temporary
        // folder is removed.
        EXPECT_TRUE(IndependentReaders::RenderPdfPage(
            path, 2, QDir::currentPath() + (two ? QStringLiteral("/DistSheet2Dir.png") : QStringLiteral("/DistSheet1Dir.png")),
            110));
    }
}

} // namespace
} // namespace distsheet
