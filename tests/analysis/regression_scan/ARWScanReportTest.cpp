// The regression analysis report as printed: the signed numbers and centring
// of its texts, the page flow of the three writers, the table of coefficients
// and the statistics page, read back from the document's pages.
#include "ARWScanReportFixture.h"

#include "analysis/regression/scan/report/ARWReportTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ReportFixture;

namespace {

// Template x and y of a text, at the page origin.
double X(double x)
{
    // PrintDocument elements hold absolute positions and TextAt compares them with ==. The margins
    // and template coordinates are whole numbers, so these sums are exact in a double and need no
    // tolerance.
    return Left + x;
}
double Y(double y, double runningTop = Top)
{
    return runningTop + y;
}

// Pages: 1 chapter 1, 2 chapter 2, 3 chapters 3 and 4, 4 reading guide, then the table.
constexpr int FirstTablePage = 5;

TEST(ARWScanReportTexts, FormatReportNumberKeepsTheSignAndCutsTheDigits)
{
    // The width of 8 counts the characters after the sign, and a positive value has a blank in the
    // sign's place. Excess digits are cut, not rounded: -12.3456789 ends in 67, where rounding
    // would give 68. A value that is missing, NaN or infinite gives an empty text.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.5, " 0.500000"},
                 {-12.3456789, "-12.34567"},
                 {123456789, " 12345678"},
                 {0, " 0.000000"},
                 {-0.000001, "-0.000001"},
                 {MissingValue, ""},
                 {std::numeric_limits<double>::quiet_NaN(), ""},
                 {std::numeric_limits<double>::infinity(), ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ARWScanReport::FormatReportNumber(c.value, 8), QString::fromUtf8(c.text)) << c.value;
}

TEST(ARWScanReportTexts, CentringCountsCodePageBytesAndRoundsHalvesToEven)
{
    // A full-width character counts as two bytes and the blanks are half of what is left. The 8
    // characters of the first case take 16 bytes, so (27 - 16) / 2 = 5.5 goes to the even 6, while
    // 8.5 and 6.5 go down to 8 and 6. The period takes 21 bytes of 24, and 1.5 becomes 2. A text
    // as long as its field or longer gets no blanks and is not cut.
    const struct {
        const char16_t* text;
        int field;
        int blanks;
    } cases[] = {{u"地盤傾斜計データ", 27, 6}, // 5.5
                 {u"気温データ", 27, 8},       // 8.5
                 {u"孔内水位データ", 27, 6},   // 6.5
                 {u"2020/1/5 ～ 2021/1/25", 24, 2},
                 {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0", 27, 0},
                 {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ01", 27, 0}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // Blanks are put in front only, so the result is not padded out to the full field.
        EXPECT_EQ(ARWReportTexts::CentredInBytes(text, c.field), QString(c.blanks, u' ') + text) << text.toStdString();
    }
}

TEST(ARWScanReport, NothingIsPrintedWithoutACompletedScan)
{
    ARWScanState never;
    // Printed starts and ends a document whatever the state holds, so a refused report is
    // recognised by a first page without elements.
    EXPECT_TRUE(Printed(never).document.Elements(1).empty());

    // A scan whose patterns are fewer than its count (a stopped one), or whose
    // every pattern failed, is no result either.
    ARWScanState shortened = Scan(Best(WaterLevelKind, AnchorLoadKind), 4, 1);
    // ScanCompleted stays true here and the best pattern is valid. The mismatch of 2 stored
    // patterns against a count of 4 must be enough to refuse the report.
    shortened.ScanningPatternData.resize(2);
    EXPECT_TRUE(Printed(shortened).document.Elements(1).empty());
    // A stopped scan keeps every pattern slot, the unreached ones as defaults.
    ARWScanState stopped = Scan(Best(WaterLevelKind, AnchorLoadKind), 4, 1);
    // All four patterns are present and match the count, so the flag alone tells this state from a
    // finished scan.
    stopped.ScanCompleted = false;
    EXPECT_TRUE(Printed(stopped).document.Elements(1).empty());
    ARWScanState fruitless = Scan(Best(WaterLevelKind, AnchorLoadKind), 4, 1);
    // The stored patterns still carry r = 0.5; only the best one is reset. The report therefore
    // has to look at MaxCorrelationData and not just at the number of patterns.
    fruitless.MaxCorrelationData.InitData();
    EXPECT_TRUE(Printed(fruitless).document.Elements(1).empty());
}

// The best pattern is a copy taken during the scan and may carry no count of
// patterns; the scan's own settings carry it, and the report stands on them.
TEST(ARWScanReport, TheCountComesFromTheScanSettingsWhenTheBestCarriesNone)
{
    ARWScanState uncounted = Scan(Best(WaterLevelKind, AnchorLoadKind), 4, 1);
    // Scan() writes the count of 4 into both the best pattern and the scan settings. Clearing the
    // first leaves the second as the only source.
    uncounted.MaxCorrelationData.ScanningPatterns = 0;
    const Printed report(uncounted);
    EXPECT_GT(report.Pages(), 1);
    uncounted.LastScanningSetData.ScanningPatterns = 0;
    EXPECT_TRUE(Printed(uncounted).document.Elements(1).empty()) << "no count anywhere is no result";
}

TEST(ARWScanReport, TheBaseKindChoosesTheWriter)
{
    const struct {
        int16_t base, target;
        const char16_t* chapter1;
        const char16_t* chapter2Base;
    } cases[] = {{EffectiveRainKind, WaterLevelKind, u"孔内水位と降雨量の回帰分析は", u"なお、降雨量のデータは BASE-1"},
                 {WaterLevelKind, GroundTiltKind, u"地盤傾斜計と孔内水位の回帰分析は", u"なお、孔内水位のデータは BASE-1"},
                 {GroundTiltKind, WaterLevelKind, u"孔内水位と地盤傾斜計の回帰分析は", u"なお、地盤傾斜計のデータは"},
                 {GroundExpandKind, GroundTiltKind, u"地盤傾斜計と地盤伸縮計の回帰分析は", u"なお、地盤伸縮計のデータは"},
                 {AnchorLoadKind, WaterLevelKind, u"孔内水位とアンカー荷重計の回帰分析は", u"なお、アンカー荷重計のデータは"},
                 {FlowMeterKind, WaterLevelKind, u"孔内水位と流量計の回帰分析は", u"なお、流量計のデータは"},
                 {OtherSeriesKind, WaterLevelKind, u"孔内水位とその他時系列の回帰分析は", u"なお、その他時系列のデータは"},
                 {SnowDepthKind, WaterLevelKind, u"孔内水位と積雪量の回帰分析は", u"なお、積雪量のデータは"},
                 {SnowMeltKind, WaterLevelKind, u"孔内水位と融雪量の回帰分析は", u"なお、融雪量のデータは"},
                 {TemperatureKind, AnchorLoadKind, u"アンカー荷重計と気温の回帰分析は", u"なお、気温のデータは"}};
    for (const auto& c : cases) {
        // Two rows with one delay fit on a single table page, so the kinds differ in wording and
        // writer but not in page flow caused by the scan's size.
        const Printed report(Scan(Best(c.base, c.target), 2, 1));
        EXPECT_EQ(report.TextAt(1, X(5400), Y(6420)), QString::fromUtf16(c.chapter1)) << c.base;
        // PageOf matches the start of a text, so the table above needs only the words that name
        // the base kind. It returns the first match, which also proves the sentence is not on page
        // 1.
        EXPECT_EQ(report.PageOf(QString::fromUtf16(c.chapter2Base)), 2) << c.base;
        // Every writer ends on the statistics page.
        EXPECT_EQ(report.PageOf(QStringLiteral("** TGT-1 の回帰分析（回帰係数の決定）**")), report.Pages()) << c.base;
    }
}

TEST(ARWScanReport, WaterDelaysOfElevenDaysTakeTwoSections)
{
    CDataARW best = Best(WaterLevelKind, AnchorLoadKind);
    SetDelayRange(best, 0, 10, 1);
    const Printed report(Scan(best, 2, 11));
    // Four pages precede the table, the two sections take one each and the statistics page closes:
    // 4 + 2 + 1 = 7.
    ASSERT_EQ(report.Pages(), FirstTablePage + 2);
    // A section has six delay columns, so 11 delays split into 6 and 5. These are the positions of
    // the headings; the r values below them start further left, at 2880 and 3840 for the first two
    // columns.
    const double heads[] = {3060, 4140, 5100, 6060, 7020, 7980};
    const char* first[] = {"d=0", "1", "2", "3", "4", "5"};
    // Only the first heading of a section carries "d=". The sixth column of the second section has
    // no delay left, and TextAt returns an empty string where nothing is drawn.
    const char* second[] = {"d=6", "7", "8", "9", "10", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(report.TextAt(FirstTablePage, X(heads[i]), Y(840)), QString::fromLatin1(first[i]));
        EXPECT_EQ(report.TextAt(FirstTablePage + 1, X(heads[i]), Y(840)), QString::fromLatin1(second[i]));
    }
    // Both sections list every row; the second column heads " 負値" for an anchor.
    EXPECT_EQ(report.Count(FirstTablePage, QStringLiteral("直線")), 2);
    EXPECT_EQ(report.Count(FirstTablePage + 1, QStringLiteral("直線")), 2);
    EXPECT_EQ(report.TextAt(FirstTablePage, X(1980), Y(840)), QStringLiteral(" 負値"));
    // Row 2, delay 7 is pattern 2 × 11 + 7.
    EXPECT_EQ(report.TextAt(FirstTablePage + 1, X(3840), Y(1140 + 360 + 60)), QStringLiteral("0.50700"));
    // Chapter 3 gives the range of the whole scan, however many sections the table is split into.
    EXPECT_EQ(report.TextAt(3, X(3360), Y(1140)), QStringLiteral("0日 ～ 10日  ( 1日 刻みで計算 )"));
    // The bar moves only when its whole percentage changes, up to 100.
    EXPECT_TRUE(std::is_sorted(report.progress.begin(), report.progress.end()));
    EXPECT_EQ(std::adjacent_find(report.progress.begin(), report.progress.end()), report.progress.end());
    // Sorted and free of repeats would also hold for a bar that stops early, so the final 100 is
    // checked separately.
    EXPECT_EQ(report.progress.back(), 100);
}

TEST(ARWScanReport, DelayHeadingsFollowTheScannedRange)
{
    const struct {
        double from, to, step;
        int delays;
        const char* heads[6];
        const char* chapter3;
    } cases[] = {
        // The last delay is clipped to the end of the range.
        {3, 10, 3, 4, {"d=3", "6", "9", "10", "", ""}, "3日 ～ 10日  ( 3日 刻みで計算 )"},
        // One delay: one filled column and the single value in chapter 3.
        {5, 5, 0, 1, {"d=5", "", "", "", "", ""}, "5日"},
        // A range never stored shows no delay rather than an infinity.
        {MissingValue, MissingValue, MissingValue, 1, {"d=", "", "", "", "", ""}, ""},
    };
    const double heads[] = {3060, 4140, 5100, 6060, 7020, 7980};
    for (const auto& c : cases) {
        CDataARW best = Best(WaterLevelKind, AnchorLoadKind);
        SetDelayRange(best, c.from, c.to, c.step);
        // The number of delays is passed apart from the range and has to agree with it, because
        // Scan() builds the pattern count from it. From 3 to 10 by 3 gives 3, 6, 9 and the clipped
        // 10, hence 4; a step of 0 gives one delay.
        const Printed report(Scan(best, 1, c.delays));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(report.TextAt(FirstTablePage, X(heads[i]), Y(840)), QString::fromLatin1(c.heads[i]))
                << c.from << " column " << i;
        EXPECT_EQ(report.TextAt(3, X(3360), Y(1140)), QString::fromUtf8(c.chapter3)) << c.from;
    }
}
TEST(ARWScanReport, Row36StartsANewPageAfterTheClosingLine)
{
    // A table page holds 35 rows, so 36 is the smallest count that spills over.
    const Printed report(Scan(Best(WaterLevelKind, AnchorLoadKind), 36, 1));
    ASSERT_EQ(report.Pages(), FirstTablePage + 2);
    EXPECT_EQ(report.Count(FirstTablePage, QStringLiteral("直線")), 35);
    // Each row prints its formula name once, and Count matches whole texts, so this number equals
    // the rows on the page.
    EXPECT_EQ(report.Count(FirstTablePage + 1, QStringLiteral("直線")), 1);
    EXPECT_EQ(report.TextAt(FirstTablePage + 1, X(3300), Y(300)), QStringLiteral("相関係数一覧表"));
    // The closing line lies 13740 twips below the table's top, at the wide pen.
    bool closed = false;
    // The height follows from the rows: the first starts at 1140 and each is 360 high, so 35 of
    // them end at 1140 + 35 × 360 = 13740.
    for (const PrintDocument::Element& e : report.document.Elements(FirstTablePage))
        closed = closed || (e.kind == PrintDocument::ElementKind::Line && e.y1 == Y(13740) && e.y2 == Y(13740) &&
                            e.x1 == X(1080) && e.x2 == X(8580) && e.penWidth == 15);
    EXPECT_TRUE(closed);
}

TEST(ARWScanReport, AFailedPatternShowsADash)
{
    CDataARW best = Best(WaterLevelKind, AnchorLoadKind);
    SetDelayRange(best, 0, 1, 1);
    // The best pattern keeps its own r from Best(), so a failed cell does not turn the scan into
    // one without a result.
    const Printed report(Scan(best, 1, 2, {}, [](int, int column) { return column == 1 ? MissingValue : 0.4; }));
    EXPECT_EQ(report.TextAt(FirstTablePage, X(2880), Y(1140 + 60)), QStringLiteral("0.40000"));
    // The dash is padded to seven characters, as many as "0.40000" has.
    EXPECT_EQ(report.TextAt(FirstTablePage, X(3840), Y(1140 + 60)), QStringLiteral("   -   "));
}

TEST(ARWScanReport, EveryTiltComponentStartsAPage)
{
    // Three components of two rules each, the component slowest.
    const Printed report(Scan(Best(WaterLevelKind, GroundTiltKind), 6, 1, [](CDataARW& p, int row) {
        // Integer division yields components 0, 0, 1, 1, 2, 2 and the remainder alternates the
        // rule. The rows must stay grouped by component, since a change of component is what
        // starts a page; two rows are far from the 35 that would fill one.
        p.TiltAnaTarget = int16_t(row / 2);
        p.TiltSampling = int16_t(row % 2);
    }));
    ASSERT_EQ(report.Pages(), FirstTablePage + 3);
    const char16_t* heads[] = {u"( TGT-1・合成成分 )", u"( TGT-1・N-S方向 )", u"( TGT-1・E-W方向 )"};
    for (int i = 0; i < 3; ++i) {
        // The heading names the component of its own page, while the rows below start again at the
        // first rule, 0, shown as excluded, followed by 1, shown as converted.
        EXPECT_EQ(report.TextAt(FirstTablePage + i, X(4980), Y(300)), QString::fromUtf16(heads[i]));
        EXPECT_EQ(report.TextAt(FirstTablePage + i, X(1980), Y(840)), QStringLiteral("逆変動"));
        EXPECT_EQ(report.TextAt(FirstTablePage + i, X(1980), Y(1140 + 60)), QStringLiteral(" 除 外"));
        EXPECT_EQ(report.TextAt(FirstTablePage + i, X(1980), Y(1140 + 360 + 60)), QStringLiteral(" 変 換"));
    }
    // The reverse-variation wording of the guide, and chapter 3's centred kind.
    EXPECT_EQ(report.TextAt(4, X(720), Y(3720)),
              QStringLiteral("地盤変動量がサンプリング期間全体の変動方向に対して、逆方向を示した"));
    EXPECT_EQ(report.TextAt(3, X(1350), Y(3300)), QStringLiteral("      地盤傾斜計データ"));
}

TEST(ARWScanReport, ChapterFourFollowsTheChapterThreeJustPrinted)
{
    CDataARW daily = Best(WaterLevelKind, AnchorLoadKind);
    const Printed dailyReport(Scan(daily, 1, 1));
    // Chapter 4 shares the page and its position depends on the height of chapter 3: 5355 for
    // daily data, 4260 for hourly. The hourly heading therefore stands 1095 higher.
    EXPECT_EQ(dailyReport.TextAt(3, X(60), Y(300 + 5355 + 450)), QStringLiteral("4. まとめ"));
    EXPECT_EQ(dailyReport.TextAt(3, X(6420), Y(4740)), QStringLiteral("0日"));

    CDataARW hourly = daily;
    // A dateSpan of 1 selects the hourly wording; the value Best() leaves gives the daily one.
    hourly.dateSpan = 1;
    const Printed hourlyReport(Scan(hourly, 1, 1));
    EXPECT_EQ(hourlyReport.TextAt(3, X(60), Y(300 + 4260 + 450)), QStringLiteral("4. まとめ"));
    EXPECT_EQ(hourlyReport.TextAt(2, X(6540), Y(6540)), QStringLiteral("回帰式の設定の組み合わせ"));
    EXPECT_EQ(hourlyReport.TextAt(4, X(480), Y(2040)),
              QStringLiteral("左から回帰式、サンプリング設定（負値）別の相関係数を示します。"));
    // Hourly data has no delay in days to list, so the column is headed R instead of "d=0".
    EXPECT_EQ(hourlyReport.TextAt(FirstTablePage, X(3060), Y(840)), QStringLiteral("R"));
    // The next daily report reads the daily wording again.
    EXPECT_EQ(Printed(Scan(daily, 1, 1)).TextAt(2, X(6540), Y(6540)), QStringLiteral("遅延日数 d の範囲および回帰"));
}

TEST(ARWScanReport, RainBaseChaptersAndTable)
{
    CDataARW best = Best(EffectiveRainKind, WaterLevelKind);
    best.JiPracticalFormulaType = 1;
    SetDelayRange(best, 0, 2, 1);
    const Printed report(Scan(best, 1, 3));
    // Chapters 3 and 4 each have a page of their own.
    ASSERT_EQ(report.Pages(), 7);
    EXPECT_EQ(report.TextAt(3, X(660), Y(4740)), QStringLiteral("※ なお、今回は実効雨量に当日の日雨量を加算していません。"));
    EXPECT_EQ(report.TextAt(3, X(3360), Y(6060)), QStringLiteral("0.500 ～ 0.900  ( 0.100 刻みで計算 )"));
    EXPECT_EQ(report.TextAt(3, X(3360), Y(6480)), QStringLiteral("10日 ～ 30日  ( 10日 刻みで計算 )"));
    EXPECT_EQ(report.TextAt(3, X(1500), Y(9060)), QStringLiteral("      孔内水位データ"));
    EXPECT_EQ(report.TextAt(4, X(60), Y(300)), QStringLiteral("4. まとめ"));
    // The rain table has columns for α and n on its left, so its first delay heading stands at
    // 3480 instead of the 3060 used for a water base.
    EXPECT_EQ(report.TextAt(6, X(3480), Y(840)), QStringLiteral("d=0"));
    EXPECT_EQ(report.TextAt(6, X(1080), Y(1140 + 60)), QStringLiteral("0.900"));
    EXPECT_EQ(report.TextAt(6, X(1800), Y(1140 + 60)), QStringLiteral(" 30"));
    EXPECT_EQ(report.TextAt(7, X(5040), Y(1860)), QStringLiteral("実効雨量 (α=0.900, n=30)"));

    best.JiPracticalFormulaType = 0;
    // The note about the day's own rain belongs to formula type 1 only; with type 0 its place
    // stays blank.
    EXPECT_EQ(Printed(Scan(best, 1, 3)).TextAt(3, X(660), Y(4740)), QString());
}

TEST(ARWScanReport, HourlyRainUsesItsOwnTemplate)
{
    CDataARW best = Best(EffectiveRainKind, GroundExpandKind);
    best.dateSpan = 1;
    const Printed report(Scan(best, 1, 1));
    // The daily template has a line at this height; the hourly one starts its wording at 6540.
    EXPECT_EQ(report.TextAt(2, X(6540), Y(6300)), QString());
    EXPECT_EQ(report.TextAt(2, X(6540), Y(6540)), QStringLiteral("逓減係数 α の範囲および回帰"));
    // The hourly period is longer than its field: no blanks.
    EXPECT_EQ(report.TextAt(3, X(4350), Y(7320)), QStringLiteral("2020/1/5 00:00 ～ 2021/12/25 00:00"));
    EXPECT_EQ(report.TextAt(6, X(3480), Y(840)), QStringLiteral("R"));
    // The pattern still holds JiDays = 30 from Best(), but the hourly table shows a dash in the
    // column for n.
    EXPECT_EQ(report.TextAt(6, X(1800), Y(1140 + 60)), QStringLiteral("-"));
    EXPECT_EQ(report.TextAt(5, X(480), Y(2040)),
              QStringLiteral("左から回帰式、逓減係数α、サンプリング設定（逆変動）別の相関係数を示します。"));
}

TEST(ARWScanReport, OtherBaseHasOneColumnHeadedR)
{
    CDataARW best = Best(TemperatureKind, AnchorLoadKind);
    SetDelayRange(best, 0, 0, 0);
    const Printed report(Scan(best, 3, 1));
    // This heading has a leading blank, unlike the "R" of the hourly tables, and the comparison is
    // exact.
    EXPECT_EQ(report.TextAt(FirstTablePage, X(3060), Y(840)), QStringLiteral(" R"));
    EXPECT_EQ(report.TextAt(FirstTablePage, X(4140), Y(840)), QString());
    EXPECT_EQ(report.Count(FirstTablePage, QStringLiteral("直線")), 3);
    EXPECT_EQ(report.TextAt(4, X(480), Y(2040)), QStringLiteral("左から回帰式、サンプリング設定（負値）を示します。"));
    EXPECT_EQ(report.TextAt(report.Pages(), X(5040), Y(1860)), QStringLiteral("気温 BASE-1"));
}

TEST(ARWScanReport, StatisticsComeFromTheValues)
{
    const auto statistics = [](const CDataARW& best) {
        const Printed report(Scan(best, 1, 1));
        const int page = report.Pages();
        // In order: the slope a1, the intercept a0, r² and the variance of x. They are read from
        // the last page, where the statistics stand.
        return std::array<QString, 4>{report.TextAt(page, X(1320), Y(7500)), report.TextAt(page, X(1320), Y(7860)),
                                      report.TextAt(page, X(2100), Y(8820)), report.TextAt(page, X(720), Y(5580))};
    };
    CDataARW best = Best(WaterLevelKind, AnchorLoadKind);
    // a1 = vxy / vx, a0 = AveY − AveX × a1, r².
    EXPECT_EQ(statistics(best), (std::array<QString, 4>{" 0.500000", " 1.000000", " 0.659904", " 2.000000"}));

    // A variance printed as zero still has its quotient.
    best.vx = 4e-7;
    // 2e-7 / 4e-7 is again 0.5, although six decimals show the variance as 0.000000. The test for
    // a zero divisor must use the value itself and not its printed form.
    best.vxy = 2e-7;
    EXPECT_EQ(statistics(best), (std::array<QString, 4>{" 0.500000", " 1.000000", " 0.659904", " 0.000000"}));

    // No variance: nothing to divide by, and never inf or NaN on any page.
    best.vx = 0;
    // A variance slightly below zero would give NaN under a square root, which the search through
    // the pages below would reveal if it were printed.
    best.vy = -1e-18;
    // Both coefficients are left empty because a0 is built from a1. r² comes from the stored
    // correlation and does not need the variance.
    EXPECT_EQ(statistics(best), (std::array<QString, 4>{"", "", " 0.659904", " 0.000000"}));
    const Printed report(Scan(best, 1, 1));
    for (int page = 1; page <= report.Pages(); ++page)
        for (const QString& text : report.Texts(page)) {
            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << text.toStdString();
        }
}

TEST(ARWScanReport, ExponentialFitOnMinusYDrawsItsOverline)
{
    CDataARW best = Best(WaterLevelKind, AnchorLoadKind);
    best.FormulaChoice = 1;
    // The sign of -1 means the logarithm was taken of -y, so the formula carries the minus outside
    // the exponential: y = -exp(...).
    best.FinalActionSgn = -1;
    const Printed report(Scan(best, 1, 1));
    const int page = report.Pages();
    EXPECT_EQ(report.TextAt(page, X(480), Y(1500)), QStringLiteral("log(-y)"));
    EXPECT_EQ(report.TextAt(page, X(1500), Y(4740)), QStringLiteral("y =-exp("));
    EXPECT_EQ(report.TextAt(page, X(3720), Y(4740)), QStringLiteral(")"));
    EXPECT_EQ(report.TextAt(page, X(1380), Y(6060)), QStringLiteral("log(-y)-"));
    // The bar over the mean is a separate line element that TextAt cannot find, so the elements
    // are searched. It starts at the label's own x and y and runs 765 to the right.
    bool overline = false;
    for (const PrintDocument::Element& e : report.document.Elements(page))
        overline = overline || (e.kind == PrintDocument::ElementKind::Line && e.y1 == Y(6060) && e.y2 == Y(6060) &&
                                e.x1 == X(1380) && e.x2 == X(2145));
    EXPECT_TRUE(overline);
    EXPECT_EQ(report.TextAt(FirstTablePage, X(1260), Y(1140 + 60)), QStringLiteral("指数"));
}

} // namespace
