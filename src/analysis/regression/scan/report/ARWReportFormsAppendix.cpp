/*
 * Builds the appendix templates of the regression report: the reading guide, two coefficient
 * tables and the statistics page. BuildAppendix hands each form to a helper that places captions,
 * named fields and rules at fixed positions. Each table consists of a head, a row and an end form
 * built from one TableColumns, so their vertical lines meet when the three are printed below each
 * other. The fields get names here and no text; the report writers fill labels through the same
 * ReportLabelName scheme, so a name or index changed here must change there too.
 */
#include "analysis/regression/scan/report/ARWReportFormParts.h"
#include "analysis/regression/scan/report/ARWReportForms.h"

using namespace ARWReportFormParts;

namespace {

void Guide(LayoutForm& f)
{
    Caption(f, QStringLiteral("＜巻末資料＞"), 60, 300);
    Caption(f, QStringLiteral("最後に、巻末資料として解析結果をまとめることにします。"), 660, 900);
    Caption(f, QStringLiteral("** 相関係数一覧表の見方 **"), 240, 1620);
    // Each pair is (top, x), the reverse of the x, top order that Field takes. The position in the
    // list gives the label index: the first pair puts LabelAppendixSub 0 at x 480, top 2040. The
    // rain writer prepares nine guide texts, one for each entry, so length and order have to stay
    // in step with it.
    const std::pair<int32_t, int32_t> places[] = {{2040, 480}, {2460, 480}, {3300, 480}, {3720, 720}, {4140, 720},
                                                  {4560, 720}, {4980, 720}, {5400, 720}, {5820, 720}};
    int i = 0;
    for (const auto& [top, x] : places)
        Field(f, ReportLabelName("LabelAppendixSub", i++), x, top);
}

// The columns of one table of coefficients: its outer sides, the dividers and
// where the head's and a row's texts stand.
struct TableColumns {
    int32_t left, right;
    // These are the inner verticals only; left and right are drawn apart. Seven dividers make
    // eight cells.
    std::vector<int32_t> dividers;
    // The pointers are not owned. They must refer to text that outlives the columns, as the u""
    // literals in the two tables do.
    std::vector<std::pair<const char16_t*, int32_t>> fixedHeads; // headings before LabelReverse
    int32_t reverseX;
    // Head and row texts have their own lefts, because a short heading sits further into its cell
    // than a number. In the delay table's first D cell, which starts at 2820, the heading stands
    // at 3060 and the value at 2880.
    int32_t headD[6];
    // Its length decides how many LabelH fields a row gets: one for the delay table, three for the
    // rain table. A row filler may address only indexes that exist here.
    std::vector<int32_t> rowH; // LabelH(0..) lefts
    int32_t rowD[6];
};

// The head box runs from 780 to 1140, below the title line at 300. The six LabelD fields are left
// for the delay headings, which differ from scan to scan, while the fixed headings are written
// here for good.
void TableHead(LayoutForm& f, const TableColumns& c)
{
    Caption(f, QStringLiteral("相関係数一覧表"), 3300, 300);
    Field(f, QStringLiteral("LabelSampling"), 4980, 300);
    Rule(f, c.left, 780, c.right, 780, 3);
    Rule(f, c.left, 1140, c.right, 1140, 3);
    Rule(f, c.left, 780, c.left, 1140, 3, QStringLiteral("LineFigHeight"));
    Rule(f, c.right, 780, c.right, 1140, 3);
    for (const int32_t x : c.dividers)
        Rule(f, x, 780, x, 1140);
    for (const auto& [text, x] : c.fixedHeads)
        Caption(f, QString::fromUtf16(text), x, 840);
    Field(f, QStringLiteral("LabelReverse"), c.reverseX, 840);
    for (int i = 0; i < 6; ++i)
        Field(f, ReportLabelName("LabelD", i), c.headD[i], 840);
}

// Tops start at 0 because the form is printed at the pager's running top. A row draws its upper
// line and its sides down to 360 but no lower line: the next row's upper line closes it, and
// TableEnd closes the last one.
void TableRow(LayoutForm& f, const TableColumns& c)
{
    Rule(f, c.left, 0, c.right, 0);
    Rule(f, c.left, 0, c.left, 360, 3, QStringLiteral("LineFigHeight"));
    Rule(f, c.right, 0, c.right, 360, 3);
    for (const int32_t x : c.dividers)
        Rule(f, x, 0, x, 360);
    for (size_t i = 0; i < c.rowH.size(); ++i)
        Field(f, ReportLabelName("LabelH", int(i)), c.rowH[i], 60);
    Field(f, QStringLiteral("LabelReverse"), c.reverseX, 60);
    for (int i = 0; i < 6; ++i)
        Field(f, ReportLabelName("LabelD", i), c.rowD[i], 60);
}

void TableEnd(LayoutForm& f, const TableColumns& c)
{
    Rule(f, c.left, 0, c.right, 0, 3);
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The cells are the formula (1080 to 1860), the reverse setting (1860 to 2820) and six D cells of
// 960 each, the last ending at 7620 + 960 = 8580, the right side. Moving a divider means moving
// the matching headD and rowD entries as well.
const TableColumns& DelayTable()
{
    static const TableColumns columns{1080,
                                      8580,
                                      {1860, 2820, 3780, 4740, 5700, 6660, 7620},
                                      {{u"回帰式", 1140}},
                                      1980,
                                      {3060, 4140, 5100, 6060, 7020, 7980},
                                      {1260},
                                      {2880, 3840, 4800, 5760, 6720, 7680}};
    return columns;
}

// Holds two cells more than the delay table, for α and n, and so starts further left. The three
// rowH lefts are formula, α and n in that order; the rain writer fills LabelH 1 and 2 accordingly.
// The six D cells again take 960 each, from 3240 to 9000.
const TableColumns& RainTable()
{
    static const TableColumns columns{180,
                                      9000,
                                      {960, 1680, 2280, 3240, 4200, 5160, 6120, 7080, 8040},
                                      {{u"回帰式", 240}, {u"α", 1200}, {u"n", 1920}},
                                      2400,
                                      {3480, 4560, 5520, 6480, 7440, 8400},
                                      {360, 1080, 1800},
                                      {3300, 4260, 5220, 6180, 7140, 8100}};
    return columns;
}

// S with an index and an exponent, as the matrix writes a variance.
void Symbol(LayoutForm& f, const char16_t* letter, const char16_t* index, const char16_t* exponent, int32_t x,
            int32_t top)
{
    // Index and exponent share one left, so they stand above each other beside the letter. For a
    // letter at x 900, top 3120, both go to x 1013, the index at top 3240 and the exponent at
    // 3060. A null exponent is skipped, which the covariance and correlation entries use.
    Caption(f, QString::fromUtf16(letter), x, top);
    Caption(f, QString::fromUtf16(index), x + 113, top + 120, MarkSize);
    if (exponent)
        Caption(f, QString::fromUtf16(exponent), x + 113, top - 60, MarkSize);
}

void Statistics(LayoutForm& f)
{
    Field(f, ReportLabelName("LabelScanName", 0), 480, 600);
    Grid(f, 420, 1080, 9240, 2160, {1320, 2520, 3720, 4920}, {1440, 1800});
    Caption(f, QStringLiteral("変 数"), 600, 1140);
    Caption(f, QStringLiteral("平  均"), 1560, 1140);
    Caption(f, QStringLiteral("分  散"), 2760, 1140);
    Caption(f, QStringLiteral("標準偏差"), 3900, 1140);
    Caption(f, QStringLiteral("摘  要"), 6720, 1140);
    // Each left is the cell's left side plus 60, for example 1320 + 60 = 1380 in the second
    // column.
    const int32_t cells[] = {480, 1380, 2580, 3780, 5040};
    for (int i = 0; i < 5; ++i)
        Field(f, ReportLabelName("LabelCalcDat", i), cells[i], 1500);
    MarkedLine(f, QStringLiteral("x"), 780, 1860, {{u"x", u"1"}});
    // The second row's first cell already holds the fixed x with index 1, so the loop starts at 1
    // and numbers its fields 5 to 8, following on from 0 to 4 in the row above.
    for (int i = 1; i < 5; ++i)
        Field(f, ReportLabelName("LabelCalcDat", 4 + i), cells[i], 1860);
    // The LabelScanName indexes do not follow the page from top to bottom: 0 heads the page, 2
    // stands here and 1 comes further down.
    Field(f, ReportLabelName("LabelScanName", 2), 3720, 2280);
    Caption(f, QStringLiteral("分散共分散・相関行列"), 540, 2700);

    Caption(f, QStringLiteral("("), 540, 3060, BraceSize);
    // The symbol matrix is the key to the number matrix on its right, cell by cell.
    // LabelCalcMatrix runs row by row: 0 is the variance of y, 1 the correlation, 2 the covariance
    // and 3 the variance of x1. The two off-diagonal cells are therefore different quantities and
    // must not be swapped.
    Symbol(f, u"S", u"y", u"2", 900, 3120);
    Symbol(f, u"r", u"y1", nullptr, 1380, 3120);
    Symbol(f, u"S", u"y1", nullptr, 900, 3480);
    Symbol(f, u"S", u"x1", u"2", 1380, 3480);
    Caption(f, QStringLiteral(")"), 1800, 3060, BraceSize);
    Caption(f, QStringLiteral("="), 2160, 3180, 21.75);
    Caption(f, QStringLiteral("("), 2460, 3060, BraceSize);
    Field(f, ReportLabelName("LabelCalcMatrix", 0), 2820, 3120);
    Field(f, ReportLabelName("LabelCalcMatrix", 1), 4020, 3120);
    Field(f, ReportLabelName("LabelCalcMatrix", 2), 2820, 3480);
    Field(f, ReportLabelName("LabelCalcMatrix", 3), 4020, 3480);
    Caption(f, QStringLiteral(")"), 5160, 3060, BraceSize);

    Field(f, ReportLabelName("LabelScanName", 1), 480, 4320);
    Caption(f, QStringLiteral("回帰式"), 480, 4740);
    Field(f, ReportLabelName("LabelFormulaName", 0), 1500, 4740);
    MarkedLine(f, QStringLiteral("a"), 2520, 4740, {{u"a", u"1"}});
    MarkedLine(f, QStringLiteral("x  +"), 2880, 4740, {{u"x", u"1"}});
    MarkedLine(f, QStringLiteral("a"), 3420, 4740, {{u"a", u"0"}});
    Field(f, ReportLabelName("LabelFormulaName", 1), 3720, 4740);
    Caption(f, QStringLiteral("連立方程式"), 480, 5160);
    Field(f, ReportLabelName("LabelCalcMatrix", 4), 720, 5580);
    MarkedLine(f, QStringLiteral("a  ="), 1920, 5580, {{u"a", u"1"}});
    Field(f, ReportLabelName("LabelCalcMatrix", 5), 2520, 5580);
    MarkedLine(f, QStringLiteral("a  ="), 840, 6060, {{u"a", u"0"}});
    Field(f, ReportLabelName("LabelFormulaName", 2), 1380, 6060);
    // The rule lies at the top of the text line and serves as the bar over a mean. It carries a
    // name, as does the one over x below, so that either can be found again by name.
    Rule(f, 1680, 6060, 1875, 6060, 1, ReportLabelName("LineAverages", 0));
    MarkedLine(f, QStringLiteral("x"), 2460, 6060, {{u"x", u"1"}});
    Rule(f, 2400, 6060, 2700, 6060, 1, ReportLabelName("LineAverages", 1));
    MarkedLine(f, QStringLiteral("a"), 2820, 6060, {{u"a", u"1"}});

    Caption(f, QStringLiteral("解析結果"), 480, 6660);
    Grid(f, 480, 7080, 9240, 8160, {1260, 2460, 3960, 5280}, {7440, 7800});
    Caption(f, QStringLiteral("変数"), 660, 7140);
    Caption(f, QStringLiteral("回帰係数"), 1440, 7140);
    Caption(f, QStringLiteral("標準回帰係数"), 2520, 7140);
    Caption(f, QStringLiteral("偏相関係数"), 4080, 7140);
    Caption(f, QStringLiteral("摘  要"), 6780, 7140);
    MarkedLine(f, QStringLiteral("x"), 780, 7500, {{u"x", u"1"}});
    // The numbering goes on from the upper table: 9 to 12 belong to the x1 row and 13 to the
    // constant. The small table below uses 17 and 18.
    Field(f, ReportLabelName("LabelCalcDat", 9), 1320, 7500);
    Field(f, ReportLabelName("LabelCalcDat", 10), 2640, 7500);
    Field(f, ReportLabelName("LabelCalcDat", 11), 4080, 7500);
    Field(f, ReportLabelName("LabelCalcDat", 12), 5400, 7500);
    Caption(f, QStringLiteral("定数"), 660, 7860);
    Field(f, ReportLabelName("LabelCalcDat", 13), 1320, 7860);

    Grid(f, 480, 8400, 3300, 9120, {1980}, {8760});
    Caption(f, QStringLiteral("相関係数"), 780, 8460);
    Field(f, ReportLabelName("LabelCalcDat", 17), 2100, 8460);
    Caption(f, QStringLiteral("寄 与 率"), 780, 8820);
    Field(f, ReportLabelName("LabelCalcDat", 18), 2100, 8820);
}

} // namespace

// The forms ending in 2 take the delay columns and are printed for water levels and the other
// bases; those without the 2 take the rain columns. Head, data and end of one set must share the
// same columns.
void ARWReportForms::BuildAppendix()
{
    Guide(PArwReportChapAppendix);
    TableHead(PArwReportChapAppendixHead2, DelayTable());
    TableRow(PArwReportChapAppendixData2, DelayTable());
    TableEnd(PArwReportChapAppendixEnd2, DelayTable());
    TableHead(PArwReportChapAppendixHead, RainTable());
    TableRow(PArwReportChapAppendixData, RainTable());
    TableEnd(PArwReportChapAppendixEnd, RainTable());
    Statistics(PArwReportChapAppendixAve);
}
