/*
 * Lays out the chapter pages of the regression report as fixed texts, rules and named labels that
 * the writers fill before printing. The constructor runs BuildChapters, which hands each chapter
 * form to one function here that places its items at absolute positions. The chapter-2 forms share
 * a head and a flowchart, their differing words passed in Chap2Words; the chapter-3 forms share a
 * results table made by ResultFrame, ResultRows and ValueRow. These table helpers know nothing of
 * each other's rows, so the calling function must keep their tops and row counts in step.
 */
#include "analysis/regression/scan/report/ARWReportForms.h"

#include "analysis/regression/scan/report/ARWReportFormParts.h"

#include <array>

using namespace ARWReportFormParts;

// The index becomes part of the name itself: "LabelMaxDat" and 6 give "LabelMaxDat(6)". It tells
// labels apart but says nothing of their order on the page, so template and writer must use the
// same number.
QString ReportLabelName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

ARWReportForms::ARWReportForms()
{
    // The member initialisers have already made and named the forms, so the builders start from
    // empty ones.
    BuildChapters();
    BuildAppendix();
}

namespace {

void Chap1(LayoutForm& f)
{
    Caption(f, QStringLiteral("1. 重回帰分析の概要"), 60, 300);
    Caption(f, QStringLiteral("重回帰分析とは、目的変数 Y（結果）と、それに影響を与える幾つかの説明変数"), 660, 840);
    MarkedLine(f, QStringLiteral("X  , X  , … , X  （原因）から次の予測モデル式を作成するものであります。"), 420, 1260,
               {{u"X", u"1"}, {u"X  , X", u"2"}, {u"X  , X  , … , X", u"p"}});
    // The marks' prefixes are cut from this very text. A change near its start, even of one blank,
    // has to be made in each later prefix too, or the marks after it drift off their symbols.
    MarkedLine(f, QStringLiteral("Y = a  X   + a  X   + … + a  X   + a"), 1500, 1860,
               {{u"Y = a", u"1"},
                {u"Y = a  X", u"1"},
                {u"Y = a  X   + a", u"2"},
                {u"Y = a  X   + a  X", u"2"},
                {u"Y = a  X   + a  X   + … + a", u"p"},
                {u"Y = a  X   + a  X   + … + a  X", u"p"},
                {u"Y = a  X   + a  X   + … + a  X   + a", u"0"}});
    MarkedLine(f, QStringLiteral("( a  (1≦i≦p) :回帰係数、  a  :定数項 )"), 1260, 2460,
               {{u"( a", u"i"}, {u"( a  (1≦i≦p) :回帰係数、  a", u"0"}});
    Caption(f, QStringLiteral("この重回帰式 Y を解くことによって得られる予測値と実測値から、"), 660, 3060);
    // A fraction set by hand: this left side stands at 3690, level with the bar at 3780, with the
    // numerator above it at 3480 and the denominator below it at 3900. Move the four together.
    MarkedLine(f, QStringLiteral("寄与率 R  ="), 1800, 3690, {{u"寄与率 R", u"2", true}});
    Caption(f, QStringLiteral("予測値の分散"), 3600, 3480);
    Rule(f, 3480, 3780, 5100, 3780);
    Caption(f, QStringLiteral("実測値の分散"), 3600, 3900);
    Caption(f, QStringLiteral("が求められ、重回帰の当てはまりの良さを示す尺度とします。また、寄与率の平方根"), 420, 4320);
    Caption(f, QStringLiteral("R を重相関係数と呼びます。"), 420, 4740);
    MarkedLine(f, QStringLiteral("さらに、重回帰分析においては、目的変数 Y と説明変数 X  の偏相関係数 r   が計算"), 660, 5160,
               {{u"さらに、重回帰分析においては、目的変数 Y と説明変数 X", u"i"},
                {u"さらに、重回帰分析においては、目的変数 Y と説明変数 X  の偏相関係数 r", u"yi"}});
    MarkedLine(f, QStringLiteral("されます。偏相関係数とは、X  以外の説明変数の影響を取り除いたときの Y と X  との"), 420,
               5580,
               {{u"されます。偏相関係数とは、X", u"i"},
                {u"されます。偏相関係数とは、X  以外の説明変数の影響を取り除いたときの Y と X", u"i"}});
    Caption(f, QStringLiteral("相関係数です。"), 420, 6000);
    Caption(f, QStringLiteral("説明変数がひとつのときを特に単回帰と呼び、"), 660, 6420);
    Field(f, QStringLiteral("LabelKind"), 5400, 6420);
    Caption(f, QStringLiteral("これに相当します。"), 420, 6840);
}

// What the three chapter-2 templates hold in their own words.
struct Chap2Words {
    const char16_t* method;     // top 1680
    const char16_t* flowIntro;  // top 2940
    const char16_t* fourthBox;  // the fourth box of the flowchart
    // Left edge of the fourth box's caption, which has to fall inside the box, 3420 to 5820.
    int32_t fourthBoxX;
    // It must end in "読み取れ", because the fixed line below it in Flowchart begins with "る" and
    // completes the word.
    const char16_t* firstNote;  // first line of the first note
};

// The flowchart of the single regression, which all chapter-2 templates share.
void Flowchart(LayoutForm& f, const Chap2Words& words)
{
    Caption(f, QStringLiteral("図．単回帰分析フローチャート"), 3000, 3540);
    // Tops of the eight boxes, each 420 high and centred on x = 4620. Two gaps are wider than the
    // rest: 5820 to 6300 takes the arrow of the loop at 6060, and 7440 to 8520 takes the decision
    // diamond from 7560 to 8400. Those inner positions are written out below, so they do not
    // follow a change made here.
    const int32_t tops[] = {3960, 4680, 5400, 6300, 7020, 8520, 9240, 9960};
    for (const int32_t top : tops) {
        Rule(f, 3420, top, 5820, top);
        Rule(f, 3420, top + 420, 5820, top + 420);
        Rule(f, 3420, top, 3420, top + 420);
        Rule(f, 5820, top, 5820, top + 420);
    }
    Caption(f, QStringLiteral("目的変数の変動図作成"), 3480, tops[0] + 120);
    Field(f, ReportLabelName("LabelChap2", 6), 3480, tops[1] + 120);
    Field(f, ReportLabelName("LabelChap2", 7), 3480, tops[2] + 120);
    Caption(f, QString::fromUtf16(words.fourthBox), words.fourthBoxX, tops[3] + 120);
    Caption(f, QStringLiteral("単 回 帰 分 析"), 3795, tops[4] + 120);
    Caption(f, QStringLiteral("予測期間の決定"), 3810, tops[5] + 120);
    Caption(f, QStringLiteral("予 測 図 作 成"), 3810, tops[6] + 120);
    Caption(f, QStringLiteral("予測値と実測値の対比"), 3480, tops[7] + 120);
    // Connectors; the fifth box leads through the decision to the sixth.
    for (int i = 0; i + 1 < 8; ++i) {
        // A straight connector from the fifth box to the sixth would cut through the diamond and
        // its caption; the two short rules after the loop stop at the diamond's upper and lower
        // corners instead.
        if (i == 4)
            continue;
        Rule(f, 4620, tops[i] + 420, 4620, tops[i + 1]);
    }
    Rule(f, 4620, tops[4] + 420, 4620, 7560);
    Rule(f, 4620, 8400, 4620, tops[5]);
    Rule(f, 3240, 7980, 4620, 7560);
    Rule(f, 4620, 7560, 6120, 7980);
    Rule(f, 6120, 7980, 4620, 8400);
    Rule(f, 4620, 8400, 3240, 7980);
    Caption(f, QStringLiteral("相関係数の最大値"), 3780, 7860);
    // The loop back to the choice of the base series.
    Rule(f, 3240, 7980, 2520, 7980);
    Rule(f, 2520, 7980, 2520, 6060);
    // The loop rejoins the flow midway between the third and fourth boxes, so a repetition starts
    // again at the fourth box. The two slanting rules after this one form the arrowhead, its tip
    // at (4620, 6060).
    Rule(f, 2520, 6060, 4620, 6060);
    Rule(f, 4380, 5940, 4620, 6060);
    Rule(f, 4380, 6180, 4620, 6060);
    // The notes beside the second and third and the fourth and fifth boxes.
    Caption(f, QStringLiteral("}"), 5940, 4860, BraceSize);
    Caption(f, QStringLiteral("←"), 6240, 5160);
    Caption(f, QString::fromUtf16(words.firstNote), 6540, 4920);
    Caption(f, QStringLiteral("る観測データ、互いに類似した変化"), 6540, 5160);
    Caption(f, QStringLiteral("を示す期間を選択する。"), 6540, 5400);
    // Just the brace and arrow are drawn for this second note. Its text differs by base, so each
    // chapter-2 function adds its own lines at x = 6540 after Chap2Head returns.
    Caption(f, QStringLiteral("}"), 5940, 6540, BraceSize);
    Caption(f, QStringLiteral("←"), 6240, 6780);
}

// The part of chapter 2 above and including the flowchart. `baseLineFilled` settles the line at
// 1260: when true it is the label LabelChap2(2), which the writer has to fill; when false it is a
// fixed sentence and the form has no label of that name.
void Chap2Head(LayoutForm& f, const Chap2Words& words, bool baseLineFilled)
{
    Caption(f, QStringLiteral("2. 分析方法"), 60, 300);
    Field(f, QStringLiteral("LabelChap2MaxIndex"), 660, 840);
    if (baseLineFilled)
        Field(f, ReportLabelName("LabelChap2", 2), 420, 1260);
    else
        Caption(f, QStringLiteral("観測期間に対応する孔内水位を使用します。"), 420, 1260);
    Caption(f, QString::fromUtf16(words.method), 660, 1680);
    Field(f, QStringLiteral("LabelBaseName"), 660, 2100);
    Field(f, QStringLiteral("LabelSamplingName"), 420, 2520);
    Caption(f, QString::fromUtf16(words.flowIntro), 660, 2940);
    Flowchart(f, words);
}

void Chap2WtoT(LayoutForm& f)
{
    Chap2Head(f,
              {u"今回の解析は、説明変数が孔内水位ひとつであるために単回帰分析となります。",
               u"以下に、孔内水位と目的変数の単回帰分析のフローチャートを示します。", u"孔内水位の選定", 3765,
               u"水位に連動した変化が読み取れ"},
              false);
    // Going down the page the indices run 23, 22, 24, 27, so a writer must go by the number and
    // not by the position when it splits the note into lines.
    Field(f, ReportLabelName("LabelChap2", 23), 6540, 6540);
    Field(f, ReportLabelName("LabelChap2", 22), 6540, 6780);
    Field(f, ReportLabelName("LabelChap2", 24), 6540, 7020);
    Field(f, ReportLabelName("LabelChap2", 27), 6540, 7260);
}

void Chap2RtoW(LayoutForm& f)
{
    Chap2Head(f,
              {u"今回の解析は、説明変数が実効雨量ひとつであるために単回帰分析となります。",
               u"以下に、降雨量と目的変数の単回帰分析のフローチャートを示します。", u"実効雨量の算出", 3795,
               u"降雨に連動した変化が読み取れ"},
              true);
    // This note starts one line higher than in the water-level template, at 6300. The two labels
    // come first and the fixed text continues their sentence from 6780, so what is filled into
    // LabelChap2(23) has to read on into "式の設定をして".
    Field(f, ReportLabelName("LabelChap2", 25), 6540, 6300);
    Field(f, ReportLabelName("LabelChap2", 23), 6540, 6540);
    Caption(f, QStringLiteral("式の設定をして、その組み合"), 6540, 6780);
    Caption(f, QStringLiteral("わせのなかで最大の相関係数"), 6540, 7020);
    Caption(f, QStringLiteral("を与えるものを選択する。"), 6540, 7260);
}

void Chap2EtoW(LayoutForm& f)
{
    Chap2Head(f,
              {u"今回の解析は、説明変数がひとつであるために単回帰分析となります。",
               u"以下に、説明変数と目的変数の単回帰分析のフローチャートを示します。", u"説明変数の選定", 3765,
               u"説明変数に連動した変化が読み取れ"},
              true);
    // The whole note is fixed here, so this template has no variable labels beyond those of
    // Chap2Head and Flowchart.
    Caption(f, QStringLiteral("回帰式の設定の組み合わせ"), 6540, 6540);
    Caption(f, QStringLiteral("のなかで最大の相関係数を"), 6540, 6780);
    Caption(f, QStringLiteral("与えるものを選択する。"), 6540, 7050);
}

// A results table: a width-3 frame, the divider, row rules every 360 twips.
void ResultFrame(LayoutForm& f, int32_t x1, int32_t x2, int32_t divider, int32_t y1, int rows)
{
    // The frame already draws the top and bottom edges, so the loop rules just the inner
    // boundaries. From 3240 with 5 rows, the bottom is 3240 + 1800 = 5040 and the rules lie at
    // 3600, 3960, 4320 and 4680.
    const int32_t y2 = y1 + 360 * rows;
    Frame(f, x1, y1, x2, y2);
    Rule(f, divider, y1, divider, y2);
    for (int i = 1; i < rows; ++i)
        Rule(f, x1, y1 + 360 * i, x2, y1 + 360 * i);
}

// The four rows every results table opens with: the target's kind and name,
// the period, the formula and r, at their left and right cells' lefts.
void ResultRows(LayoutForm& f, int32_t firstTop, std::array<int32_t, 4> lefts, std::array<int32_t, 4> rights)
{
    Field(f, ReportLabelName("LabelFigChap3", 2), lefts[0], firstTop);
    Field(f, ReportLabelName("LabelMaxDat", 5), rights[0], firstTop);
    const char16_t* captions[] = {u"データ抽出期間", u"回帰分析方法", u"相関係数"};
    // LabelMaxDat indices for the period, the formula and r, in the order of the captions; the
    // target's name above them is index 5. Element i belongs to table row i + 1, hence the shifted
    // index into `lefts` and `rights`.
    const int fields[] = {6, 4, 0};
    for (int i = 0; i < 3; ++i) {
        Caption(f, QString::fromUtf16(captions[i]), lefts[size_t(i) + 1], firstTop + 360 * (i + 1));
        Field(f, ReportLabelName("LabelMaxDat", fields[i]), rights[size_t(i) + 1], firstTop + 360 * (i + 1));
    }
}

// A further row: its caption, the symbol before the value and the value's label.
void ValueRow(LayoutForm& f, int32_t top, const QString& caption, int32_t captionX, const QString& symbol,
              int32_t symbolX, int field, int32_t fieldX)
{
    // The caller gives the row's top itself. After ResultRows the next free one is its `firstTop`
    // + 4 * 360, for example 3300 + 1440 = 4740.
    Caption(f, caption, captionX, top);
    Caption(f, symbol, symbolX, top);
    Field(f, ReportLabelName("LabelMaxDat", field), fieldX, top);
}

void Chap3WtoT(LayoutForm& f)
{
    Caption(f, QStringLiteral("3. 分析結果"), 60, 300);
    Caption(f, QStringLiteral("今回の解析に採用した地下水位は、"), 660, 720);
    Caption(f, QStringLiteral("遅延日数（d） :"), 1560, 1140);
    Field(f, ReportLabelName("LabelScanSet", 2), 3360, 1140);
    Caption(f, QStringLiteral("の組み合わせの中で、最も大きい相関係数を与えるものにしました。"), 420, 1560);
    Caption(f, QStringLiteral("また回帰分析に用いた式は、"), 660, 1980);
    Field(f, ReportLabelName("LabelScanSet", 3), 3600, 1980);
    Caption(f, QStringLiteral("その結果、最も高い相関性を与える上記組み合わせの値とそのときの相関係数は、"), 660, 2400);
    Caption(f, QStringLiteral("以下の通りになります。"), 420, 2820);
    // Five rows: the four of ResultRows and one for the delay. The table ends at 5040, within the
    // 5355 of Chap3WtoTHeight. Chapter 4 is placed below by that constant, so a longer table needs
    // the constant raised with it or the two would overlap.
    ResultFrame(f, 1260, 7980, 4620, 3240, 5);
    ResultRows(f, 3300, {1350, 2160, 2280, 2520}, {4740, 4860, 5580, 5880});
    ValueRow(f, 4740, QStringLiteral("遅延日数"), 2520, QStringLiteral("d ="), 5880, 3, 6420);
}

void Chap3EtoW(LayoutForm& f)
{
    Caption(f, QStringLiteral("3. 分析結果"), 60, 300);
    Caption(f, QStringLiteral("今回の回帰分析に用いた式は、"), 840, 750);
    Field(f, ReportLabelName("LabelScanSet", 3), 4050, 750);
    Caption(f, QStringLiteral("最も高い相関性を与える組み合わせの値とそのときの相関係数は、"), 840, 1230);
    Caption(f, QStringLiteral("以下の通りになります。"), 600, 1650);
    // Just the four common rows, with no ValueRow after them. The bottom at 2070 + 1440 = 3510 has
    // to stay within Chap3EtoWHeight, 4260, for the same reason as in Chap3WtoT.
    ResultFrame(f, 1440, 8160, 4800, 2070, 4);
    ResultRows(f, 2130, {1530, 2340, 2460, 2700}, {4920, 5040, 5760, 6060});
}

// The opening of both effective-rainfall chapter-3 templates.
void Chap3RainHead(LayoutForm& f)
{
    Caption(f, QStringLiteral("3. 分析結果"), 60, 300);
    Caption(f, QStringLiteral("3.1. 実効雨量の算定"), 240, 720);
    Caption(f, QStringLiteral("実効雨量とは、過去の降雨の影響が現在にまで及んでいることを表現しようとするもの"), 660,
            1140);
    Caption(f, QStringLiteral("で、次の式で表されます。"), 420, 1560);
}

void Chap3RtoW(LayoutForm& f)
{
    Chap3RainHead(f);
    // Exponents on α and indices on R take turns, so each term needs two marks with different
    // prefixes. With the line at 2040 the exponents are set at 1980 and the indices at 2160.
    MarkedLine(f, QStringLiteral("Q = α  R   + α  R    + α  R    + … + α  R"), 1500, 2040,
               {{u"Q = α", u"0", true},
                {u"Q = α  R", u"0"},
                {u"Q = α  R   + α", u"1", true},
                {u"Q = α  R   + α  R", u"-1"},
                {u"Q = α  R   + α  R    + α", u"2", true},
                {u"Q = α  R   + α  R    + α  R", u"-2"},
                {u"Q = α  R   + α  R    + α  R    + … + α", u"n", true},
                {u"Q = α  R   + α  R    + α  R    + … + α  R", u"-n"}});
    MarkedLine(f, QStringLiteral("( Q :当日の実効雨量、 R  :当日の日雨量、 R   : n日前の日雨量、 α:逓減係数 )"), 660, 2520,
               {{u"( Q :当日の実効雨量、 R", u"0"}, {u"( Q :当日の実効雨量、 R  :当日の日雨量、 R", u"-n"}});
    Caption(f, QStringLiteral("今回の解析では、実効雨量は上記の計算式に基づき、逓減係数α、累積日数　n　を"), 660, 3000);
    Field(f, ReportLabelName("LabelChap3", 6), 420, 3420);
    Field(f, ReportLabelName("LabelChap3", 7), 660, 3840);
    Caption(f, QStringLiteral("概念を導入しました。"), 420, 4260);
    // Made with Field because the note needs a name, but unlike the other variable labels it
    // starts out with text. That text is printed unless a writer replaces or clears it.
    LayoutLabel& jikko = Field(f, QStringLiteral("LabelChap3Jikko"), 660, 4740);
    jikko.Caption = QStringLiteral("※ なお、今回は実効雨量に当日の日雨量を加算していません。");
    Caption(f, QStringLiteral("3.2. 分析結果"), 240, 5220);
    Caption(f, QStringLiteral("今回の解析に採用した実効雨量は、"), 660, 5640);
    Caption(f, QStringLiteral("逓減係数（α）:"), 1560, 6060);
    Field(f, ReportLabelName("LabelScanSet", 0), 3360, 6060);
    Caption(f, QStringLiteral("累積日数（n） :"), 1560, 6480);
    Field(f, ReportLabelName("LabelScanSet", 1), 3360, 6480);
    Caption(f, QStringLiteral("遅延日数（d） :"), 1560, 6900);
    Field(f, ReportLabelName("LabelScanSet", 2), 3360, 6900);
    Caption(f, QStringLiteral("の組み合わせの中で、最も大きい相関係数を与えるものにしました。"), 420, 7320);
    Caption(f, QStringLiteral("また回帰分析に用いた式は、"), 660, 7740);
    Field(f, ReportLabelName("LabelScanSet", 3), 3600, 7740);
    Caption(f, QStringLiteral("その結果、最も高い相関性を与える上記組み合わせの値とそのときの相関係数は、"), 660, 8160);
    Caption(f, QStringLiteral("以下の通りになります。"), 420, 8580);
    // Seven rows from 9000 to 11520: ResultRows fills the first four from 9060, and the three
    // ValueRow calls continue at 10500, 10860 and 11220. Another parameter needs both a larger row
    // count and a further call, 360 lower.
    ResultFrame(f, 1260, 7980, 4620, 9000, 7);
    ResultRows(f, 9060, {1500, 2160, 2280, 2520}, {4740, 4860, 5580, 5880});
    ValueRow(f, 10500, QStringLiteral("逓減係数"), 2520, QStringLiteral("α="), 5880, 1, 6300);
    ValueRow(f, 10860, QStringLiteral("累積日数"), 2520, QStringLiteral("n ="), 5880, 2, 6300);
    ValueRow(f, 11220, QStringLiteral("遅延日数"), 2520, QStringLiteral("d ="), 5880, 3, 6420);
}

void Chap3RtoWhour(LayoutForm& f)
{
    Chap3RainHead(f);
    // The hourly form is a recurrence on the value one hour earlier, so α is its one parameter.
    // LabelScanSet(1) and (2) and LabelMaxDat(2) and (3), which Chap3RtoW has for n and d,
    // therefore do not exist on this template.
    MarkedLine(f, QStringLiteral("D  (T)= D  (T - 1)・α + r(T)・α"), 1500, 2040,
               {{u"D", u"m"}, {u"D  (T)= D", u"m"}, {u"D  (T)= D  (T - 1)・α + r(T)・α", u"1/2", true}});
    MarkedLine(f, QStringLiteral("( D  (T):T時の実効雨量、 r  (T):T時の時間降水量、 α:逓減係数 )"), 660, 2520,
               {{u"( D", u"m"}, {u"( D  (T):T時の実効雨量、 r", u"0"}});
    Caption(f, QStringLiteral("今回の解析では、実効雨量は上記の計算式に基づき、逓減係数αを"), 660, 3000);
    Field(f, ReportLabelName("LabelChap3", 6), 420, 3420);
    Caption(f, QStringLiteral("3.2. 分析結果"), 240, 3870);
    Caption(f, QStringLiteral("今回の解析に採用した実効雨量は、"), 660, 4290);
    Caption(f, QStringLiteral("逓減係数（α）:"), 1560, 4710);
    Field(f, ReportLabelName("LabelScanSet", 0), 3360, 4710);
    Caption(f, QStringLiteral("の中で、最も大きい相関係数を与えるものにしました。"), 420, 5100);
    Caption(f, QStringLiteral("また回帰分析に用いた式は、"), 660, 5640);
    Field(f, ReportLabelName("LabelScanSet", 3), 3600, 5640);
    Caption(f, QStringLiteral("その結果、最も高い相関性を与える上記組み合わせの値とそのときの相関係数は、"), 660, 6060);
    Caption(f, QStringLiteral("以下の通りになります。"), 420, 6480);
    ResultFrame(f, 960, 8400, 4320, 6900, 5);
    ResultRows(f, 6960, {1200, 1860, 1980, 2220}, {4650, 4350, 5550, 5850});
    ValueRow(f, 8400, QStringLiteral("逓減係数"), 2220, QStringLiteral("α="), 5580, 1, 6150);
}

void Chap4(LayoutForm& f)
{
    Caption(f, QStringLiteral("4. まとめ"), 60, 300);
    Caption(f, QStringLiteral("回帰分析の結果をまとめると以下のようになります。"), 660, 900);
    Caption(f, QStringLiteral("3.で算出された相関係数から読み取れることは、"), 540, 1320);
    Field(f, ReportLabelName("LabelData", 0), 5520, 1320);
    Field(f, ReportLabelName("LabelData", 1), 240, 1740);
    Caption(f, QStringLiteral("（下表参照）"), 240, 2100);
    Caption(f, QStringLiteral("表. 相関性の判定基準"), 3000, 2760);
    // The row rules match the text loop below, which starts at 3180 and steps by 300: each text
    // lies 60 under the upper edge of its row. The last row is 360 high, from 4020 to 4380.
    Grid(f, 1140, 3120, 7020, 4380, {4020, 4500}, {3420, 3720, 4020});
    struct Verdict {
        const char16_t *criterion, *mark, *wording;
    };
    // These limits are printed text and decide nothing. Each band includes its lower limit, so r =
    // 0.4 belongs to "○" and not to "△". The verdict printed above the table must be chosen by the
    // same limits and wording, or the page contradicts itself.
    const Verdict verdicts[] = {{u"相関係数 ＜ 0.2", u"×", u"相関が見られない"},
                                {u"0.2 ≦ 相関係数 ＜ 0.4", u"△", u"軽微な相関が見られる"},
                                {u"0.4 ≦ 相関係数 ＜ 0.7", u"○", u"相関性が認められる"},
                                {u"0.7 ≦ 相関係数", u"◎", u"相関性が高い"}};
    int32_t top = 3180;
    for (const Verdict& v : verdicts) {
        // The first criterion has no lower limit, so it starts further right to bring its "相関係数"
        // roughly under the same word of the other rows. The row is recognised by its top: a new
        // starting value for `top` must be repeated in this test.
        Caption(f, QString::fromUtf16(v.criterion), top == 3180 ? 2160 : 1320, top);
        Caption(f, QString::fromUtf16(v.mark), 4140, top);
        Caption(f, QString::fromUtf16(v.wording), 4620, top);
        top += 300;
    }
}

} // namespace

// Each function adds to the form it is given and clears nothing, so this must run once per set of
// forms; a second run would put a second copy of each item on the page. The calls touch separate
// forms and may stand in any order.
void ARWReportForms::BuildChapters()
{
    Chap1(PArwReportChap1);
    Chap2WtoT(PArwReportChap2WtoT);
    Chap2RtoW(PArwReportChap2RtoW);
    Chap2EtoW(PArwReportChap2EtoW);
    Chap3WtoT(PArwReportChap3WtoT);
    Chap3EtoW(PArwReportChap3EtoW);
    Chap3RtoW(PArwReportChap3RtoW);
    Chap3RtoWhour(PArwReportChap3RtoWhour);
    Chap4(PArwReportChap4);
}
