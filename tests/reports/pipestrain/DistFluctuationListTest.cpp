// The depth-wise fluctuation list: its page model and bands, the pages of
// groups of dates and directions, the depth options of the rows, the printed
// list (also without pages) and its coloured workbook.

#include "DistReportFixture.h"
#include "IndependentReaders.h"
#include "PageTexts.h"
#include "RecordedMessageBoxes.h"

#include "drawing/ZColor_.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"
#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "reports/pipestrain/DistFluctuationForms.h"
#include "reports/pipestrain/DistFluctuationList.h"
#include "reports/pipestrain/DistReports.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace distsheet {
namespace {

using DistRptModule::FluctuationListTitle;

// Takes surveys made in memory through the list's outputs: the page model, the print document, the
// recorded workbook and a PDF read back from disk. A test first sets layout, surveys and depth
// options on the gauge. Make then gives the report and its row options, while Print goes through
// the printing entry by title into doc. Both call Prepare first, since the calls after it are
// given neither the base survey nor the ticks. Pages and rows count from 1, surveys and ticks from
// 0.
class DistFluctuationListTest : public DistSheetTest {
protected:
    void SetUp() override
    {
        DistSheetTest::SetUp();
        // Print reaches the list by its title alone, so the page builders have to be registered
        // before a test prints.
        DistReports::RegisterPageBuilders();
    }
    // The report of `ticked` against `base`, as the list's outputs make it.
    void Make(int32_t base, const std::vector<int>& ticked)
    {
        // A test may call this several times, so both start empty and no page of an earlier case
        // is counted again.
        report = CDistFluctuationReport{};
        options.clear();
        Prepare(base, ticked);
        DistRptModule::MakeFluctuationReport(report, options);
    }
    void Print(int32_t base, const std::vector<int>& ticked)
    {
        Prepare(base, ticked);
        PrintModule::PrintSheetByTitle(doc, FluctuationListTitle, QStringLiteral("P-1"), nullptr);
    }
    std::vector<int32_t> PageRows() const
    {
        std::vector<int32_t> rows;
        for (int32_t p = 1; p <= report.pageCount(); ++p)
            rows.push_back(report.page(p)->count());
        return rows;
    }
    // Changes an option item of the gauge in place, so it has to run before Make or Print to show
    // in their result.
    void SetOption(int position, double depth, int16_t colour, const QString& comment)
    {
        CDistDepthOptionItem* item = Gauge().DepthOptions->Item(position);
        item->SetDepth(depth);
        item->SetColorIndex(colour);
        item->SetComment(comment);
    }
    CDistFluctuationReport report;
    std::vector<CDistDepthOptionItem> options;
    PrintDocument doc;
};

TEST_F(DistFluctuationListTest, ThePageModelAndTheBandsAnswerWhatTheyWereGiven)
{
    EXPECT_EQ(report.pageCount(), 0);
    CDistFluctuationRptPage page;
    EXPECT_EQ(page.datecount(), 0);
    EXPECT_EQ(page.count(), 0);
    EXPECT_EQ(page.GuageDirection(), 0);
    page.SetGuageDirection(2);
    EXPECT_EQ(page.GuageDirection(), 2);
    EXPECT_EQ(CDistFluctuationRptRow{}.FluctuationCount(), 0);
    EXPECT_EQ(page.Row(1), nullptr);

    PDistFluctuationTopForm top;
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(top.Form().Label(QStringLiteral("strDate(%1)").arg(k)).Caption.isEmpty()) << "loaded empty";
    // Type 0 has no time line: strTime is disabled and strDate stands at 1010. Type 2 enables the
    // time and moves the date up to 900.
    top.SetDateTimeType(0);
    EXPECT_EQ(top.Form().Label(QStringLiteral("strDate(3)")).Top, 1010);
    EXPECT_FALSE(top.Form().Label(QStringLiteral("strTime(3)")).Enabled);
    top.SetDateTimeType(2);
    EXPECT_EQ(top.Form().Label(QStringLiteral("strDate(3)")).Top, 900);
    EXPECT_TRUE(top.Form().Label(QStringLiteral("strTime(3)")).Enabled);
    top.SetGuageDirection(3);
    EXPECT_EQ(top.Form().Label(QStringLiteral("strDirection")).Caption, QStringLiteral("Y方向"));
    // Direction 4 is stored as given but has no caption of its own, so the one set for 3 stays.
    // Direction 1, that of a one-direction page, clears it.
    top.SetGuageDirection(4);
    EXPECT_EQ(top.Form().Label(QStringLiteral("strDirection")).Caption, QStringLiteral("Y方向"));
    EXPECT_EQ(top.GuageDirection(), 4);
    top.SetGuageDirection(1);
    EXPECT_TRUE(top.Form().Label(QStringLiteral("strDirection")).Caption.isEmpty());
    top.SetIsFirstPage(true);
    EXPECT_TRUE(top.IsFirstPage());

    PDistFluctuationRowForm row;
    EXPECT_FALSE(row.isTopRow());
    row.SetIsBottomRow(true);
    EXPECT_TRUE(row.isBottomRow());
    row.SetIsBottomRow(false);
    EXPECT_EQ(row.Form().Line(QStringLiteral("BottomLine")).BorderWidth, 1);
    EXPECT_EQ(PDistFluctuationHeaderForm{}.EndLineY(), 1380);
    EXPECT_EQ(top.EndLineY(), 1380);
    EXPECT_EQ(row.EndLineY(), 240);
}

TEST_F(DistFluctuationListTest, GroupsOfSixDatesAndDirectionsMakeThePages)
{
    // Page 1 holds 46 rows and later pages 53. So 60 rows in two directions give 46 + 14 for
    // direction 2 but 53 + 7 for direction 3, which does not start on page 1. Dates go in groups
    // of six: 7 dates make a group of 6 and one of 1, and a direction runs through its groups
    // before the next direction begins.
    const struct {
        int layout, rows, dates;
        std::vector<int32_t> pageRows;
        std::vector<int32_t> directions;
        std::vector<int16_t> dateCounts;
    } cases[] = {
        {0, 100, 1, {46, 53, 1}, {1, 1, 1}, {1, 1, 1}},
        {1, 60, 3, {46, 14, 53, 7}, {2, 2, 3, 3}, {3, 3, 3, 3}},
        {0, 10, 7, {10, 10}, {1, 1}, {6, 1}},
        {1, 10, 7, {10, 10, 10, 10}, {2, 2, 3, 3}, {6, 1, 6, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << ", " << c.rows << " rows, " << c.dates << " dates");
        Gauge().Surveys.clear();
        Gauge().GaugeLayout = int16_t(c.layout);
        // Day d gets the value d, so its change against the first survey is d - 1 and tells the
        // dates apart.
        for (int d = 1; d <= c.dates; ++d)
            AddSurvey(d, c.rows, d);
        Make(0, All(c.dates));
        EXPECT_EQ(PageRows(), c.pageRows);
        std::vector<int32_t> directions;
        std::vector<int16_t> dateCounts;
        for (int32_t p = 1; p <= report.pageCount(); ++p) {
            directions.push_back(report.page(p)->GuageDirection());
            dateCounts.push_back(report.page(p)->datecount());
        }
        EXPECT_EQ(directions, c.directions);
        EXPECT_EQ(dateCounts, c.dateCounts);
        // Options follow the rows of the table, not those of the pages: 10 rows spread over 4
        // pages still give 10 options.
        EXPECT_EQ(options.size(), size_t(c.rows));
    }
    // 7 dates: the base date's column is blank, the others the change; row 47
    // of 100 opens page 2 at its depth index.
    const CDistFluctuationRptRow* first = report.page(1)->Row(1);
    EXPECT_EQ(first->Depth(), QStringLiteral("  0.50"));
    EXPECT_EQ(first->Fluctuation(1), QString());
    EXPECT_EQ(first->Fluctuation(2), QStringLiteral("     1"));
    // The report is still that of the last case. Its page 2 holds the seventh date alone, in
    // column 1: 7 - 1 = 6.
    EXPECT_EQ(report.page(2)->Row(1)->Fluctuation(1), QStringLiteral("     6"));
}

TEST_F(DistFluctuationListTest, ARowTakesTheFirstOptionWithinHalfACentimetre)
{
    AddSurvey(1, 2, 0).Depth = {10.0, 11.0, MissingValue};
    AddSurvey(2, 2, 3).Depth = {10.0, 11.0, MissingValue};
    // Both options fit the row at 10.0: the first is 0.003 off, within 0.005, and the second is
    // exact. The first match is taken and not the nearest, so the row gets colour 4 and not 9.
    SetOption(1, 10.003, 4, QStringLiteral("すべり面"));
    SetOption(2, 10.000, 9, QStringLiteral("二番目"));
    Make(0, {0, 1});
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].ColorIndex(), 4);
    EXPECT_EQ(options[0].Comment(), QStringLiteral("すべり面"));
    EXPECT_EQ(options[1].ColorIndex(), 0) << "no option near 11 m";
    EXPECT_TRUE(options[1].Comment().isEmpty());

    Print(0, {0, 1});
    const int32_t colour = ZColor_::Instance().ToRGB(4);
    // Counts by colour and not just by presence. The base date's column is blank, so the depth and
    // the change 3 - 0 of day 2 are the two texts expected.
    int coloured = 0;
    for (const auto& e : doc.Elements(1))
        if (e.kind == PrintDocument::ElementKind::Text && (e.text == u" 10.00" || e.text == u"     3"))
            coloured += e.textColor == uint32_t(colour) ? 1 : 0;
    EXPECT_EQ(coloured, 2) << "the depth and its value in the option's colour";
    EXPECT_TRUE(TextsOn(doc, 1).contains(QStringLiteral("すべり面")));
}

TEST_F(DistFluctuationListTest, OneHundredRowsPrintThreePagesAndAListWithoutPagesItsFirst)
{
    AddSurvey(1, 100, 0);
    AddSurvey(2, 100, 2);
    Print(0, {0, 1});
    ASSERT_EQ(doc.PageCount(), 3);
    EXPECT_TRUE(TextsOn(doc, 1).contains(QStringLiteral("1/3")));
    EXPECT_TRUE(TextsOn(doc, 3).contains(QStringLiteral("3/3")));
    EXPECT_FALSE(TextsOn(doc, 1).contains(QStringLiteral("2/3")));
    // Pages 1 and 2 take 46 + 53 = 99 rows, which leaves row 100 at 100 × 0.5 = 50.00; 49.50 is
    // the last row of page 2.
    EXPECT_TRUE(TextsOn(doc, 3).contains(QStringLiteral(" 50.00")));
    EXPECT_FALSE(TextsOn(doc, 3).contains(QStringLiteral(" 49.50")));
    // Page 3: one row, 52 empty slots below it, the last with the thick line.
    int thick = 0;
    // Equal y values pick the horizontal lines. A fifth thick one would mean that an inner slot
    // was drawn as the first or the last.
    for (const auto& e : doc.Elements(3))
        thick += e.kind == PrintDocument::ElementKind::Line && e.y1 == e.y2 && e.penWidth == 15 ? 1 : 0;
    EXPECT_EQ(thick, 4) << "the column header's two rules, the first slot's top line and the last slot's bottom line";

    // Nothing ticked: page 1 with its header, numbered of one.
    Print(0, {});
    // The report has no pages here, yet the print makes one. It also replaces the three pages that
    // doc held before.
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(TextsOn(doc, 1).contains(QStringLiteral("深度別変動量一覧表")));
    EXPECT_TRUE(TextsOn(doc, 1).contains(QStringLiteral("1/1")));
}

TEST_F(DistFluctuationListTest, TheWorkbookFillsAPageASheetInTheOptionsColours)
{
    Gauge().InputInterval = 1;
    AddSurvey(1, 250, 0);
    AddSurvey(2, 250, 1);
    AddSurvey(3, 250, -2);
    SetOption(1, 0.5, 4, QStringLiteral("すべり面"));
    Make(0, {0, 1, 2});
    // 250 rows on 258 places: the fifth page holds the last 45.
    ASSERT_EQ(report.pageCount(), 5) << "46 + 4 × 53 rows";
    DistRptModule::BuildFluctuationListExcel(gauge, report, options, nullptr);
    ASSERT_EQ(xls.sheets.size(), 5u);
    EXPECT_EQ(xls.files.value(0).section(u'/', -1), QStringLiteral("DstList001.xlsx"));
    EXPECT_EQ(xls.sheets[0].templateSheet, QStringLiteral("1stPage"));
    for (size_t p = 1; p < 5; ++p)
        EXPECT_EQ(xls.sheets[p].templateSheet, QStringLiteral("OtherPage"));
    EXPECT_EQ(xls.flashed, 5);
    EXPECT_TRUE(xls.shown);
    const XlsLog::Page& p1 = xls.sheets[0];
    EXPECT_EQ(p1.texts.at("strGenba"), QStringLiteral("赤倉地区"));
    EXPECT_EQ(p1.texts.at("strDateTime1"), QStringLiteral("21/04/01\r\n00:00"));
    // Three dates fill slots 1 to 3. The date cell of slot 4 is not written at all, but its value
    // column is, as 53 empty strings.
    EXPECT_EQ(p1.texts.count("strDateTime3"), 1u);
    EXPECT_EQ(p1.texts.count("strDateTime4"), 0u);
    EXPECT_EQ(p1.texts.count("strDirection"), 0u) << "a one-direction page";
    for (int n = 1; n <= 6; ++n)
        ASSERT_EQ(p1.columns.at(QStringLiteral("strValue%1").arg(n)).size(), 53) << n;
    EXPECT_EQ(p1.columns.at("strValue4"), QStringList(53, QString()));
    const QStringList depths = p1.columns.at("strDepth");
    EXPECT_EQ(depths[45], QStringLiteral(" 23.00"));
    EXPECT_EQ(depths.mid(46), QStringList(7, QString())) << "rows 47 to 53 of page 1 are empty";
    // Row 1 lies at 0.5 and takes option 1, for its values as well as its depth. Row 2 has no
    // option and is given colour index 0.
    const int32_t colour = ZColor_::Instance().ToRGB(4);
    EXPECT_EQ(p1.colors.at("strDepth")[0], colour);
    EXPECT_EQ(p1.colors.at("strValue2")[0], colour);
    EXPECT_EQ(p1.columns.at("strValue2")[0], QStringLiteral("     1"));
    EXPECT_EQ(p1.columns.at("strKiji")[0], QStringLiteral("すべり面"));
    EXPECT_EQ(p1.colors.at("strDepth")[1], ZColor_::Instance().ToRGB(0));
    EXPECT_EQ(xls.sheets[4].texts.count("strGenba"), 0u);
    EXPECT_EQ(xls.sheets[4].texts.at("strKouban"), QStringLiteral("P-1"));

    // No pages: the three header cells alone.
    xls = XlsLog{};
    Make(0, {});
    ASSERT_EQ(report.pageCount(), 0);
    DistRptModule::BuildFluctuationListExcel(gauge, report, options, nullptr);
    ASSERT_EQ(xls.sheets.size(), 1u);
    EXPECT_EQ(xls.sheets[0].texts.size(), 3u);
    EXPECT_TRUE(xls.sheets[0].columns.empty());
    EXPECT_TRUE(xls.shown);

    // A missing template: the message once, nothing shown.
    xls = XlsLog{};
    xls.failAt = QStringLiteral("AddXlsFile");
    // Has to exist before the build, or the message would open for real and wait for a click.
    RecordedMessageBoxes boxes;
    DistRptModule::BuildFluctuationListExcel(gauge, report, options, nullptr);
    EXPECT_FALSE(xls.shown);
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。")));
}

TEST_F(DistFluctuationListTest, ThePrintedListReadsBackFromThePdf)
{
    Gauge().GaugeLayout = 1;
    Gauge().InputInterval = 1;
    AddSurvey(1, 30, 0);
    AddSurvey(2, 30, 5);
    SetOption(1, 1.0, 12, QStringLiteral("粘土層"));
    Print(0, {0, 1});
    ASSERT_EQ(doc.PageCount(), 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, path).Ok());
    // Reads the written file and not doc, so text lost on the way into the PDF is noticed.
    const auto pdf = IndependentReaders::ReadPdf(path);
    ASSERT_TRUE(pdf.failure.isEmpty()) << pdf.failure.toStdString();
    for (const char16_t* text : {u"深度別変動量一覧表", u"X方向", u"Y方向", u"21/04/02", u"00:00", u"粘土層",
                                 u"1/2", u"2/2", u"孔 番 号:", u"備考"})
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    // 595.3 points is the width of upright A4: 210 / 25.4 × 72.
    EXPECT_NEAR(pdf.pageSizes.value(0).width(), 595.3, 0.5);
    // The picture goes to the working directory, because the temporary one is removed together
    // with dir when the test ends.
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(path, 1, QDir::currentPath() + QStringLiteral("/DistFluctuationList.png"), 110));
}

} // namespace
} // namespace distsheet
