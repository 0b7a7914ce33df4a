// The interval composite displacement sheet: its values, texts, printed pages
// and workbook, computed from surveys laid out row by row.

#include "InclinoSheetFixture.h"
#include "IndependentReaders.h"
#include "PageTexts.h"
#include "RecordedMessageBoxes.h"
#include "timeseries/TemplateMarks.h"
#include "timeseries/TsSheetFixture.h"

#include "platform/printdoc/PrintDocument.h"
#include "platform/printdoc/PrintDocumentOutput.h"
#include "reports/inclinometer/InclinoHendouRptModule.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace inclinosheet {
namespace {

namespace Hendou = InclinoHendouRptModule;

// Prepare and Compute drive the module in a fixed order: print range, preparation, base survey,
// ticks, then calculation. The interval and the table live in the module and not in the fixture,
// so SetUp sets known values and TearDown clears them. The default interval runs from row 2 to row
// 6, which is 1.50 m to 3.50 m with rows every 0.5 m.
class InclinoHendouSheetTest : public InclinoSheetTest {
protected:
    void SetUp() override
    {
        InclinoSheetTest::SetUp();
        OpenGenba.DateFormat = 1;
        Gauge().Header.DecimalDigits = 3;
        Hendou::RegisterPageBuilder();
        Hendou::TopDepthIndex = 2;
        Hendou::BottomDepthIndex = 6;
    }
    // The module's state would otherwise carry over into the next test, so it is cleared before
    // the shared fixture goes.
    void TearDown() override
    {
        Hendou::ClearCalcSheet();
        Hendou::TopDepthIndex = 0;
        Hendou::BottomDepthIndex = 0;
        InclinoSheetTest::TearDown();
    }
    // Prepares the table with the surveys of `ticked` flagged against `base`
    // over the print range `first` .. `last` (-1: the last survey).
    void Prepare(int32_t base, const std::vector<int>& ticked, int32_t first = 0, int32_t last = -1)
    {
        PrintModule::SheetPrintHeader.StartIndex = first;
        PrintModule::SheetPrintHeader.EndIndex = last < 0 ? Gauge().SurveyCount - 1 : last;
        PrintModule::SheetPrintHeader.KeikiName = QStringLiteral("B-1");
        // The preparation makes the rows that the ticks are then set on, so the base and the ticks
        // have to come after it.
        Hendou::PrepareCalcSheet();
        Hendou::SetBaseSurvey(base);
        for (int i : ticked)
            Hendou::SetPrintFlag(-1, i);
    }
    // Returns the module's own table, not a copy; read what is needed before the next call fills
    // it again.
    const std::vector<Hendou::GouseiHendouRow>& Compute(int32_t base, const std::vector<int>& ticked)
    {
        Prepare(base, ticked);
        Hendou::CalcCompositeValues();
        return Hendou::GouseiHendouTable();
    }
    void AddSurveys(int count, int rows = 8)
    {
        // Days repeat after 28, so every survey stays within April 2021 and later checks can count
        // the texts with "2021/".
        for (int i = 0; i < count; ++i)
            AddSurvey(1 + i % 28, Rows(rows, 0.001 * i));
    }
    static std::vector<int> Upto(int n)
    {
        std::vector<int> all;
        for (int i = 0; i < n; ++i)
            all.push_back(i);
        return all;
    }
};

// Survey 1 tilts 0.1 (X) and 0.2 (Y) at every row against a base of 0: the
// cumulative profile at row r is 0.1 × (10 - r).
TEST_F(InclinoHendouSheetTest, TheTickedSurveysGetTheIntervalOfTheirCumulativeProfiles)
{
    AddSurvey(1, Rows(10, 0)).Note = QStringLiteral("初回");
    AddSurvey(2, Rows(10, 0.1, 0.2)).Note = QStringLiteral("二回目");
    AddSurvey(3, Rows(10, 0.3));
    AddSurvey(4, Rows(10, -0.1)).SurveyDate = NoDate;
    // X is 0.8 at row 2 less 0.4 at row 6, which is 0.4; Y is twice that. The resultant is √(0.16
    // + 0.64) = 0.894 and the direction atan(0.8 / 0.4) = 63.43°, or 63°26′.
    const auto& table = Compute(0, {0, 1, 3});
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(Hendou::RowCount(), 3) << "an undated ticked survey still counts";
    EXPECT_NEAR(table[1].XHeni, 0.4, 1E-12);
    EXPECT_NEAR(table[1].YHeni, 0.8, 1E-12);
    EXPECT_NEAR(table[1].Gousei, std::sqrt(0.8), 1E-12);
    EXPECT_EQ(table[1].Henkaku, QStringLiteral("  63°26′"));
    EXPECT_EQ(table[1].Kiji, QStringLiteral("二回目"));
    EXPECT_EQ(table[1].KansokuTime, Date(2021, 4, 2));
    EXPECT_EQ(table[0].XHeni, 0.0);
    EXPECT_EQ(table[0].Henkaku, QStringLiteral("   0° 0′"));
    for (size_t unset : {2u, 3u}) {
        EXPECT_EQ(table[unset].KansokuTime, NoDate) << unset;
        EXPECT_EQ(table[unset].XHeni, MissingValue) << unset;
        EXPECT_TRUE(table[unset].Kiji.isEmpty()) << unset;
    }

    // Swapping the ends turns the sign: 0.4 - 0.8. Down to the hole bottom nothing is taken off
    // row 2's 0.8, and over all depths the top index 5 is ignored and row 0's 1.0 is taken.
    const struct {
        int32_t top, bottom;
        double x;
    } intervals[] = {{6, 2, -0.4}, {2, Hendou::SindoHoleBottom, 0.8}, {5, Hendou::SindoAllDepths, 1.0}};
    for (const auto& c : intervals) {
        Hendou::TopDepthIndex = c.top;
        Hendou::BottomDepthIndex = c.bottom;
        EXPECT_NEAR(Compute(0, {1})[1].XHeni, c.x, 1E-12) << c.bottom;
    }
}

// The values are read from the profile over the base survey's rows: an
// interval past them is "挿入不能", never a read past the profile.
TEST_F(InclinoHendouSheetTest, AnIntervalPastTheBaseSurveysRowsCannotBeInserted)
{
    AddSurvey(1, Rows(10, 0));
    AddSurvey(2, Rows(4, 0)).Note = QStringLiteral("短い基準");
    AddSurvey(3, Rows(10, 0.1)).Note = QStringLiteral("記事");
    AddSurvey(4, Rows(5, 0.1));
    const auto& table = Compute(1, {2});
    EXPECT_EQ(table[2].Kiji, Hendou::NotReachable);
    EXPECT_EQ(table[2].XHeni, MissingValue);
    EXPECT_TRUE(table[2].Henkaku.isEmpty());
    // With the hole bottom as the lower end just row 2 has to lie within the base, and the
    // survey's own note returns in place of the message.
    Hendou::BottomDepthIndex = Hendou::SindoHoleBottom;
    EXPECT_EQ(Compute(1, {2})[2].Kiji, QStringLiteral("記事")) << "row 2 lies inside the base's four rows";

    // A survey shorter than the interval against a full base: its rows are
    // read by depth and the missing ones give no value.
    Hendou::BottomDepthIndex = 6;
    const auto& shorter = Compute(0, {3});
    // A survey that is too short gives a missing value, which is a different result from an
    // interval the base cannot reach.
    EXPECT_NE(shorter[3].Kiji, Hendou::NotReachable);
    EXPECT_EQ(shorter[3].XHeni, MissingValue);
}

TEST_F(InclinoHendouSheetTest, CarriedReadingsAreMarkedOnlyWithTheUsePreviousOption)
{
    Gauge().UsePreviousReading = -1;
    AddSurvey(1, Rows(10, 0));
    AddSurvey(2, Rows(10, 0.1));
    // Row 4 lies inside the interval of rows 2 to 6, so a gap there reaches the displacement; from
    // row 6 down it would drop out of the difference.
    AddSurvey(3, Rows(10, 0.1)).X0[4] = MissingValue;
    const auto& table = Compute(0, {1, 2});
    EXPECT_NEAR(table[2].XHeni, 0.4, 1E-12) << "the reading at 2.5 m comes from survey 2";
    EXPECT_EQ(table[2].ComeX, -1);
    EXPECT_EQ(table[2].ComeY, 0);
    EXPECT_EQ(table[1].ComeX, 0);
    const Hendou::RowTexts marked = Hendou::TextsOf(table[2], 3, 0, true);
    EXPECT_EQ(marked.comeX, QStringLiteral("※"));
    EXPECT_EQ(marked.comeY, QString());
    EXPECT_EQ(marked.x, QStringLiteral("    0.400"));

    // Without the option the missing row adds nothing to the sum from the bottom.
    Gauge().UsePreviousReading = 0;
    const auto& plain = Compute(0, {2});
    // Row 2 now sums seven rows to 0.7 and row 6 four rows to 0.4, which leaves 0.3.
    EXPECT_NEAR(plain[2].XHeni, 0.3, 1E-12);
    EXPECT_EQ(plain[2].ComeX, 0);
    EXPECT_TRUE(Hendou::TextsOf(plain[2], 3, 0, false).comeX.isEmpty());
}

TEST_F(InclinoHendouSheetTest, DirectionResultantAndDepthTexts)
{
    // -5.25 with a y of -1 reads "-  5°15′": the sign takes the first column, the degrees are
    // padded to three places and 0.25° becomes 15 minutes. A y of 0 gives no sign, so 180° is
    // printed as positive.
    const struct {
        double degrees, y;
        const char16_t* text;
    } directions[] = {{45.5, 1, u"  45°30′"}, {-5.25, -1, u"-  5°15′"}, {120.75, 1, u" 120°45′"},
                      {180, 0, u" 180° 0′"},  {-90, -1, u"- 90° 0′"}};
    for (const auto& d : directions)
        EXPECT_EQ(Hendou::HenkakuText(d.degrees, d.y), QString::fromUtf16(d.text)) << d.degrees;

    const struct {
        double x, y;
        const char16_t* text;
    } rows[] = {{-2, 0, u" 180° 0′"}, {2, 0, u"   0° 0′"}, {0, -2, u"- 90° 0′"}, {0, 2, u"  90° 0′"}, {-1, -1, u"-135° 0′"}};
    for (const auto& r : rows) {
        Hendou::GouseiHendouRow row;
        Hendou::SetCompositeValues(row, r.x, r.y, 3);
        EXPECT_EQ(row.Henkaku, QString::fromUtf16(r.text)) << r.x << "," << r.y;
    }
    Hendou::GouseiHendouRow row;
    // The values round to 3.000 and 4.000 first, so the resultant is exactly 5; unrounded values
    // would give about 5.0006.
    Hendou::SetCompositeValues(row, 3.0004, 4.0004, 3);
    EXPECT_EQ(row.Gousei, 5.0) << "the resultant of the rounded values";
    EXPECT_EQ(Hendou::TextsOf(row, 3, 0, false).gousei, QStringLiteral("    5.000"));
    // The row still holds the earlier result, so this also shows that the resultant and the
    // direction are cleared.
    Hendou::SetCompositeValues(row, MissingValue, 4, 3);
    EXPECT_EQ(row.Gousei, MissingValue);
    EXPECT_TRUE(row.Henkaku.isEmpty());
    // 0 is also the angle of a displacement along +X, so a caller has to test for missing values
    // itself.
    EXPECT_EQ(Hendou::DirectionAngle(MissingValue, 1), 0);

    AddSurvey(1, Rows(8, 0));
    Hendou::TopDepthIndex = 1;
    Hendou::BottomDepthIndex = 3;
    EXPECT_EQ(Hendou::GetTargetDepthText(), QStringLiteral("  1.00m ～   2.00m"));
    Hendou::BottomDepthIndex = Hendou::SindoHoleBottom;
    EXPECT_EQ(Hendou::GetTargetDepthText(), QStringLiteral("  1.00m ～ 孔底"));
    Hendou::BottomDepthIndex = Hendou::SindoAllDepths;
    EXPECT_EQ(Hendou::GetTargetDepthText(), QStringLiteral("全深度区間"));
    PrintModule::PrintItemName = QStringLiteral("none");
    EXPECT_TRUE(Hendou::GetTargetDepthText().isEmpty());
}

// Prints through the builder that SetUp registered for the sheet title, into a document of the
// fixture's own. The values are not computed beforehand: printing does that, once Prepare has set
// the range, the base and the ticks.
class InclinoHendouPagesTest : public InclinoHendouSheetTest {
protected:
    void Print(int32_t base, const std::vector<int>& ticked, int32_t first = 0, int32_t last = -1)
    {
        Prepare(base, ticked, first, last);
        PrintModule::PrintSheetByTitle(doc, Hendou::SheetTitle, QStringLiteral("B-1"), nullptr);
    }
    QStringList Texts(int page) const { return TextsOn(doc, page); }
    PrintDocument doc;
};

TEST_F(InclinoHendouPagesTest, FortyRowsFillPageOneAndFiftyEachLaterPage)
{
    for (const auto& [rows, pages] : {std::pair{40, 1}, {41, 2}, {90, 2}, {91, 3}}) {
        SCOPED_TRACE(rows);
        Gauge().Surveys.clear();
        AddSurveys(rows);
        doc.StartDoc();
        doc.EndDoc();
        Print(0, Upto(rows));
        ASSERT_EQ(doc.PageCount(), pages);
        for (int p = 1; p <= pages; ++p)
            EXPECT_EQ(Texts(p).count(QStringLiteral("%1/%2").arg(p).arg(pages)), 1) << p;
        // Every page is ruled for all its rows: 41 bands on page 1 (head
        // excluded), 51 on the others, with one closing line each.
        const int onLast = rows <= 40 ? rows : (rows - 40 - 1) % 50 + 1;
        EXPECT_EQ(Texts(pages).filter(QStringLiteral("2021/")).size(), onLast + (pages == 1 ? 2 : 0))
            << "the rows, and on page 1 the base date and the period";
        EXPECT_EQ(Texts(1).count(QStringLiteral("観測年月日")), 1);
        EXPECT_EQ(Hendou::GouseiHendouTable().size(), 0u) << "the table is erased at the end";
    }
    // The print dialog's page limit counts the same pages: 1,000 hold 49,990 rows.
    EXPECT_EQ(Hendou::PageCount(0), 1);
    // 40 + 999 × 50 = 49,990 fills page 1,000 to its last row, and one row more opens the next.
    // With no rows there is still the page of the head.
    EXPECT_EQ(Hendou::PageCount(49990), 1000);
    EXPECT_EQ(Hendou::PageCount(49991), 1001);
}

TEST_F(InclinoHendouPagesTest, HeadBandAndRowsOfTheTickedSurveysOfThePeriod)
{
    Gauge().Header.DrillDepth = 20;
    Gauge().InputInterval = 1;
    PrintModule::SheetPrintHeader.Hyoukou = 123.4;
    PrintModule::SheetPrintHeader.GenbaName = QStringLiteral("現場A");
    AddSurvey(1, Rows(10, 0));
    AddSurvey(2, Rows(10, 0.1)).Note = QStringLiteral("二回目");
    AddSurvey(3, Rows(10, 0.2)).Note = QStringLiteral("外す");
    AddSurvey(4, Rows(10, -0.1));
    AddSurvey(5, Rows(10, 0.3)).Note = QStringLiteral("期間外");
    // Survey 4 is ticked but lies after the range, and survey 2 lies in the range without a tick;
    // both must be left out, which their notes show.
    Print(0, {1, 3, 4}, 0, 3);
    ASSERT_EQ(doc.PageCount(), 1);
    const QStringList texts = Texts(1);
    for (const char16_t* text : {u"孔内傾斜計計算書(区間合成変位量)", u"1/1", u"現場A", u"B-1", u" 123.400", u"  20.00",
                                 u"  1.50m ～   3.50m", u"2021/ 4/ 1 00:00", u"2021/ 4/ 1 00:00 ～ 2021/ 4/ 4 00:00",
                                 u"2021/ 4/ 2 00:00", u"    0.400", u"   -0.400", u"二回目"})
        EXPECT_TRUE(texts.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    for (const char16_t* text : {u"外す", u"期間外", u"※", u"(注)"})
        EXPECT_FALSE(texts.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    // Survey 3 moves against X, so the resultant stays positive and the minus shows as a direction
    // of 180°. Its empty note adds no text to the row.
    const QStringList row = RowOf(doc, 1, QStringLiteral("2021/ 4/ 4 00:00"));
    EXPECT_EQ(row, (QStringList{"   -0.400", "    0.000", "    0.400", " 180° 0′"}));
}

TEST_F(InclinoHendouPagesTest, TheNoteOfCarriedReadingsAndTheHeadAloneWithoutRows)
{
    Gauge().UsePreviousReading = -1;
    AddSurvey(1, Rows(10, 0));
    AddSurvey(2, Rows(10, 0.1));
    AddSurvey(3, Rows(10, 0.1)).X0[4] = MissingValue;
    Print(0, {2});
    QStringList texts = Texts(1);
    EXPECT_EQ(texts.count(QStringLiteral("※")), 1);
    EXPECT_TRUE(texts.contains(QStringLiteral("直前のデータを用いている。")));

    doc.StartDoc();
    doc.EndDoc();
    // Without a tick the head is printed without rows, and the table is not erased as it is after
    // a sheet with rows.
    Print(0, {});
    ASSERT_EQ(doc.PageCount(), 1);
    texts = Texts(1);
    EXPECT_TRUE(texts.contains(QStringLiteral("1/1")));
    EXPECT_FALSE(texts.contains(QStringLiteral("観測年月日"))) << "the head band alone";
    EXPECT_EQ(Hendou::GouseiHendouTable().size(), 3u) << "a table without rows stays until the next preparation";
}

TEST_F(InclinoHendouPagesTest, ThePrintedSheetReadsBackFromItsPdf)
{
    AddSurvey(1, Rows(10, 0));
    AddSurvey(2, Rows(10, 0.1, 0.2)).Note = QStringLiteral("記事の文");
    Print(0, {0, 1});
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("hendou.pdf"));
    ASSERT_TRUE(PrintDocumentOutput::WritePdf(doc, pdf).Ok());
    // A separate reader takes the text from the file, so an error in writing the PDF is seen even
    // if the document in memory is right.
    const auto read = IndependentReaders::ReadPdf(pdf);
    ASSERT_TRUE(read.failure.isEmpty()) << read.failure.toStdString();
    for (const char16_t* text : {u"孔内傾斜計計算書(区間合成変位量)", u"主方向から", u"合成変位量", u"63°26′", u"0.894",
                                 u"記事の文", u"1.50m"})
        EXPECT_TRUE(read.text.contains(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    EXPECT_TRUE(IndependentReaders::RenderPdfPage(pdf, 1, QDir::currentPath() + QStringLiteral("/InclinoHendouSheet.png"), 110));
}

// Replaces the factory of the workbook writer with one that records calls and texts, so the output
// is checked without a spreadsheet program. The log belongs to the fixture and outlives the
// writer; a test that writes more than once resets it in between.
class InclinoHendouWorkbookTest : public InclinoHendouSheetTest {
protected:
    void SetUp() override
    {
        InclinoHendouSheetTest::SetUp();
        TsXlsWriter::Create = [this] { return std::make_unique<RecordingXlsWriter>(xls); };
    }
    void TearDown() override
    {
        // The factory holds this fixture's address, so it is removed before the fixture ends.
        TsXlsWriter::Create = {};
        InclinoHendouSheetTest::TearDown();
    }
    void Write(int32_t base, const std::vector<int>& ticked)
    {
        Prepare(base, ticked);
        Hendou::BuildCalcSheetExcel(nullptr);
    }
    QStringList TemplateSheets() const
    {
        QStringList names;
        for (const XlsLog::Page& p : xls.sheets)
            names << p.templateSheet;
        return names;
    }
    XlsLog xls;
};

TEST_F(InclinoHendouWorkbookTest, PagesBreakAfterTheRowsOfThePrintedSheet)
{
    const struct {
        int rows;
        QStringList sheets;
    } cases[] = {{40, {"1stPage"}}, {41, {"1stPage", "OtherPage"}}, {91, {"1stPage", "OtherPage", "OtherPage"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        Gauge().Surveys.clear();
        xls = XlsLog{};
        AddSurveys(c.rows);
        Write(0, Upto(c.rows));
        EXPECT_EQ(TemplateSheets(), c.sheets);
        EXPECT_EQ(xls.flashed, c.sheets.size());
        EXPECT_TRUE(xls.shown);
        EXPECT_EQ(xls.sheets[0].columns.at("strKansokuTime").size(), 40);
        if (c.sheets.size() > 1) {
            const QStringList& second = xls.sheets[1].columns.at("strKansokuTime");
            // The column covers the whole page: with 41 rows it holds one date and 49 entries
            // without one.
            EXPECT_EQ(second.size(), 50);
            EXPECT_EQ(second.filter(QStringLiteral("2021/")).size(), c.rows == 41 ? 1 : 50);
        }
        EXPECT_EQ(xls.sheets.back().columns.at("strXCome"), QStringList(xls.sheets.back().columns.at("strXCome").size(), QString()));
    }
    // The log was reset on each pass, so this count is that of the last case, 91 rows.
    EXPECT_EQ(xls.calls.count(QStringLiteral("AddClone")), 1) << "page 3 is a clone of the other page";
    EXPECT_EQ(xls.sheets[0].texts.count("strComment2"), 0u) << "no note without the use-previous option";

    xls = XlsLog{};
    Write(0, {});
    EXPECT_TRUE(xls.calls.isEmpty()) << "no ticked survey writes no workbook";
}

TEST_F(InclinoHendouWorkbookTest, HeaderTextsMarksAndNoteAsOnThePrintedSheet)
{
    Gauge().UsePreviousReading = -1;
    // A remark that looks like a formula must reach the writer unchanged, as text.
    PrintModule::SheetPrintHeader.Bikou = QStringLiteral("=SUM(A1)");
    AddSurvey(1, Rows(10, 0));
    AddSurvey(2, Rows(10, 0.1));
    AddSurvey(3, Rows(10, 0.1)).X0[4] = MissingValue;
    Write(0, {2});
    ASSERT_EQ(xls.sheets.size(), 1u);
    const XlsLog::Page& page = xls.sheets[0];
    EXPECT_EQ(xls.files.value(0).section(u'/', -1), QStringLiteral("Icl005.xlsx"));
    EXPECT_EQ(page.texts.at("strbikou"), QStringLiteral("=SUM(A1)"));
    EXPECT_EQ(page.texts.at("strTaisyouSindo"), QStringLiteral("  1.50m ～   3.50m"));
    EXPECT_EQ(page.texts.at("strKijyunbi"), QStringLiteral("2021/ 4/ 1"));
    EXPECT_EQ(page.texts.at("strComment1"), QStringLiteral("※"));
    EXPECT_EQ(page.columns.at("strXCome")[0], QStringLiteral("※"))  << "survey 3 takes the reading at 2.5 m from survey 2";
    EXPECT_EQ(page.columns.at("strXHeni")[0], QStringLiteral("    0.400"));
    EXPECT_EQ(page.columns.at("strHenkaku")[0], QStringLiteral("   0° 0′"));

    xls = XlsLog{};
    // Makes the writer fail on adding a template sheet: it has to quit, nothing is shown and the
    // user gets one message.
    xls.failAt = QStringLiteral("AddTemplateSheet");
    RecordedMessageBoxes boxes;
    Write(0, {2});
    EXPECT_TRUE(xls.quit);
    EXPECT_FALSE(xls.shown);
    ASSERT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith(QStringLiteral("Excelファイルをオープンできませんでした。")));
    EXPECT_EQ(Hendou::GouseiHendouTable().size(), 3u) << "the table stays after a failed open";
}

TEST_F(InclinoHendouWorkbookTest, TheTemplateMarksExactlyTheKeysWritten)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    // The note's keys need the option on, and 45 rows reach the second sheet; without both, marks
    // of the template would stay unmatched.
    Gauge().UsePreviousReading = -1;
    AddSurveys(45);
    Write(0, Upto(45));
    ASSERT_EQ(xls.sheets.size(), 2u);
    // The writer matches keys in any case ("strbikou" fills "#strBikou#").
    const auto folded = [](const std::set<QString>& keys) {
        std::set<QString> lower;
        for (const QString& key : keys)
            lower.insert(key.toLower());
        return lower;
    };
    const auto marks = TemplateMarks::MarksOf(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/Icl005.xlsx"));
    for (size_t p = 0; p < 2; ++p) {
        const QString sheet = p == 0 ? QStringLiteral("1stPage") : QStringLiteral("OtherPage");
        ASSERT_EQ(marks.count(sheet), 1u);
        // Equal sets catch both a mark in the template that gets no value and a key that no mark
        // receives.
        EXPECT_EQ(folded(marks.at(sheet)), folded(TemplateMarks::KeysOf(xls.sheets[p]))) << sheet.toStdString();
    }
}

} // namespace
} // namespace inclinosheet
