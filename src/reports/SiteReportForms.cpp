/*
 * Draws the fixed parts of the report's forms: frames, column lines, captions and empty labels for
 * SiteReport to fill. The constructor runs one function per form, and all of them add their lines
 * and labels through Rule and Text. Coordinates are relative to the form, so a band can be printed
 * at any height on the page. Names given to lines and labels are the link to SiteReport, which
 * looks them up to set captions, hide columns and measure bands; unnamed parts never change.
 * Renaming a named part here means changing it there too.
 */
#include "reports/SiteReportForms.h"

namespace {

// Every label gets this font, because all of them are made by Text.
const QString Mincho = QStringLiteral("ＭＳ 明朝");

// An empty name marks a line nobody looks up later. Style 3 is used just for the divider between
// the two gauge type columns.
void Rule(LayoutForm& f, const QString& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width = 1,
          int16_t style = 1)
{
    f.AddLine({.Name = name, .BorderStyle = style, .BorderWidth = width, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2});
}

// Width 0 makes the label size itself to its text; any other width is fixed. The label is returned
// so that a caller can set further fields, as Cover does with Heading.
LayoutLabel& Text(LayoutForm& f, const QString& name, const QString& caption, int32_t left, int32_t top,
                  double size, bool bold = false, int32_t width = 0)
{
    return f.AddLabel({.Name = name, .Caption = caption, .FontName = Mincho, .FontSize = size, .FontBold = bold,
                       .Left = left, .Top = top, .Width = width, .AutoSize = width == 0});
}

// Single characters of a caption at their lefts.
void Spread(LayoutForm& f, const QString& chars, std::initializer_list<int32_t> lefts, int32_t top, double size)
{
    // Characters and lefts are paired in order, and the lefts decide how many labels are made. A
    // missing left drops a character, and one too many adds an empty label.
    qsizetype i = 0;
    for (const int32_t left : lefts)
        Text(f, QString(), chars.mid(i++, 1), left, top, size);
}

// The box and character cells shared by the three headings that carry a section title.
void TitleCells(LayoutForm& f)
{
    Rule(f, QString(), 300, 0, 2640, 0, 3);
    Rule(f, QString(), 300, 300, 2640, 300, 3);
    Rule(f, QString(), 300, 0, 300, 300, 3);
    Rule(f, QString(), 2640, 0, 2640, 300, 3);
    // All cells start at the same left and without text. SetTitle spreads them, one character
    // each, and switches off those the title does not need.
    for (int i = 0; i < 20; ++i)
        Text(f, QStringLiteral("strKeiki(%1)").arg(i), QString(), 360, 30, 11.25, true);
}

// Two framed blocks: the site's texts above, the instrument counts below. The value labels stay
// empty until Builder::Cover fills them.
void Cover(LayoutForm& f)
{
    Text(f, QString(), QStringLiteral("現場情報"), 4320, 0, 14.25, true).Heading = true;
    Rule(f, QString(), 4320, 300, 5520, 300);
    Rule(f, QString(), 300, 780, 9560, 780, 3);
    Rule(f, QString(), 300, 3540, 9560, 3540, 3);
    Rule(f, QString(), 300, 780, 300, 3540, 3);
    Rule(f, QString(), 9555, 780, 9555, 3540, 3);
    Rule(f, QString(), 1620, 780, 1620, 3540, 2);
    // Five rules give rows 300 high. The remarks have no rules between them and take the rest of
    // the frame, from 2280 to 3540.
    for (const int32_t y : {1080, 1380, 1680, 1980, 2280})
        Rule(f, QString(), 300, y, 9560, y);
    Spread(f, QStringLiteral("現場名"), {360, 840, 1320}, 825, 11.25);
    Spread(f, QStringLiteral("発注者"), {360, 840, 1320}, 1125, 11.25);
    Spread(f, QStringLiteral("受注者"), {360, 840, 1320}, 1425, 11.25);
    Spread(f, QStringLiteral("担当者"), {360, 840, 1320}, 1725, 11.25);
    Spread(f, QStringLiteral("観測開始日"), {360, 600, 840, 1080, 1320}, 2025, 11.25);
    Spread(f, QStringLiteral("備考"), {360, 1320}, 2315, 11.25);
    Text(f, QStringLiteral("strGenbaName"), QString(), 1680, 825, 11.25, false, 7815);
    Text(f, QStringLiteral("strOrder"), QString(), 1680, 1125, 11.25, false, 7755);
    Text(f, QStringLiteral("strAccept"), QString(), 1680, 1425, 11.25, false, 7755);
    Text(f, QStringLiteral("strCharge"), QString(), 1680, 1725, 11.25, false, 7755);
    Text(f, QStringLiteral("strStartDay"), QString(), 1680, 2025, 11.25, false, 7755);
    // The remark lines are 245 apart, at 2315 to 3295, so the fifth still ends above the frame's
    // bottom at 3540. Builder::Cover fills the same five.
    for (int i = 0; i < 5; ++i)
        Text(f, QStringLiteral("strGenbaRemark%1").arg(i), QString(), 1680, 2315 + 245 * i, 11.25);

    // The block title stands in the frame's top line, which is why that line is drawn in two parts
    // with a gap from 480 to 1860.
    Text(f, QString(), QStringLiteral("データ一覧"), 540, 3780, 12, true);
    Rule(f, QString(), 300, 3900, 480, 3900, 3);
    Rule(f, QString(), 1860, 3900, 9540, 3900, 3);
    Rule(f, QString(), 300, 5940, 9540, 5940, 3);
    Rule(f, QString(), 300, 3900, 300, 5940, 3);
    Rule(f, QString(), 9540, 3900, 9540, 5940, 3);
    // Five rows, 360 apart, shared by all three columns. Each row is underlined 240 below its top,
    // the last one at 5760, inside the frame that ends at 5940.
    const int32_t rows[] = {4080, 4440, 4800, 5160, 5520};
    for (const int32_t y : rows)
        for (const auto& [from, to] : {std::pair{720, 3330}, {3690, 6300}, {6690, 9300}})
            Rule(f, QString(), from, y + 240, to, y + 240);
    const auto count = [&](const char* name, int32_t x, int32_t y) {
        Text(f, QString::fromLatin1(name), QString(), x, y, 11.25, false, 360);
    };
    const auto unit = [&](const QString& text, int32_t x, int32_t y) { Text(f, QString(), text, x, y, 11.25); };
    // The lefts run from 720 to 1845 whatever the number of characters, so names of four, five and
    // six characters line up on both sides.
    Spread(f, QStringLiteral("孔内水位"), {720, 1095, 1470, 1845}, rows[0], 11.25);
    count("strWater", 2460, rows[0]);
    unit(QStringLiteral("孔"), 3000, rows[0]);
    Spread(f, QStringLiteral("孔内傾斜計"), {720, 1001, 1282, 1563, 1845}, rows[1], 11.25);
    count("strInc", 2460, rows[1]);
    unit(QStringLiteral("孔"), 3000, rows[1]);
    Spread(f, QStringLiteral("パイプ式歪計"), {720, 945, 1170, 1395, 1620, 1845}, rows[2], 11.25);
    count("strDist", 2460, rows[2]);
    unit(QStringLiteral("孔"), 3000, rows[2]);
    Text(f, QString(), QStringLiteral("多層移動量計"), 720, rows[3], 11.25);
    count("strStratum", 2460, rows[3]);
    unit(QStringLiteral("孔"), 3000, rows[3]);
    Spread(f, QStringLiteral("地盤傾斜計"), {720, 1005, 1275, 1560, 1845}, rows[4], 11.25);
    count("strTilt", 2460, rows[4]);
    unit(QStringLiteral("基"), 3000, rows[4]);

    Spread(f, QStringLiteral("地盤伸縮計"), {3690, 3975, 4245, 4530, 4815}, rows[0], 11.25);
    count("strExpand", 5460, rows[0]);
    unit(QStringLiteral("基"), 6000, rows[0]);
    // Left empty here; Builder::Cover sets this caption along with the counts.
    Text(f, QStringLiteral("strNameGps"), QString(), 3690, rows[1], 11.25);
    count("strGps", 5460, rows[1]);
    unit(QStringLiteral("基"), 6000, rows[1]);
    Text(f, QString(), QStringLiteral("クリノポール"), 3690, rows[2], 11.25);
    count("strClinoPole", 5460, rows[2]);
    unit(QStringLiteral("個"), 6000, rows[2]);
    Text(f, QString(), QStringLiteral("アンカー荷重計"), 3690, rows[3], 11.25);
    count("strAnchorLdm", 5460, rows[3]);
    unit(QStringLiteral("個"), 6000, rows[3]);
    Text(f, QString(), QStringLiteral("流量計"), 3690, rows[4], 11.25);
    count("strFlowMeter", 5460, rows[4]);
    unit(QStringLiteral("個"), 6000, rows[4]);

    // The third column as a table, entry r going on row r. A two-character unit starts at 8820 and
    // a single one at 8940, so that they sit centred on each other.
    const struct {
        const char16_t* kind;
        const char* count;
        const char16_t* unit;
        int32_t unitX;
    } third[] = {{u"その他時系列", "strOther", u"個", 8940}, {u"降水量", "strRain", u"箇所", 8820},
                 {u"積雪量", "strSnow", u"箇所", 8820},       {u"融雪量", "strMelt", u"箇所", 8820},
                 {u"気  温", "strTemp", u"箇所", 8820}};
    for (int r = 0; r < 5; ++r) {
        Text(f, QString(), QString::fromUtf16(third[r].kind), 6690, rows[r], 11.25);
        count(third[r].count, 8280, rows[r]);
        unit(QString::fromUtf16(third[r].unit), third[r].unitX, rows[r]);
    }
}

// The heading of all instrument tables except the pipe strain one. It is drawn with every column
// up to water, and SetColumns hides those a kind does not have.
void InstTop(LayoutForm& f)
{
    TitleCells(f);
    // Top and bottom rules are cut into pieces at the column edges so that a hidden column takes
    // its own stretch along. Piece b, from 5880 to 6900, is R360b above and R720b below.
    const char* pieces = "abcd";
    const int32_t xs[] = {300, 5880, 6900, 8040, 8640};
    for (int i = 0; i < 4; ++i) {
        Rule(f, QStringLiteral("R360%1").arg(QLatin1Char(pieces[i])), xs[i], 360, xs[i + 1], 360, 3);
        // The first piece is visible for every kind, so its bottom rule serves as Line8, whose y
        // of 720 is the height of the band.
        Rule(f, i == 0 ? QStringLiteral("Line8") : QStringLiteral("R720%1").arg(QLatin1Char(pieces[i])), xs[i], 720,
             xs[i + 1], 720, 3);
    }
    Rule(f, QStringLiteral("V300"), 300, 360, 300, 720, 3);
    // SetColumns changes the later lines by name, and their widths here are just starting values
    // for those it sets. Line7 keeps its width of 3, since a heading that shows it ends there.
    Rule(f, QStringLiteral("Line9(0)"), 2640, 360, 2640, 720, 2);
    Rule(f, QStringLiteral("Line9(1)"), 4260, 360, 4260, 720);
    Rule(f, QStringLiteral("Line9(2)"), 5880, 360, 5880, 720);
    Rule(f, QStringLiteral("Line9(3)"), 6900, 360, 6900, 720);
    Rule(f, QStringLiteral("Line15"), 8040, 360, 8040, 720);
    Rule(f, QStringLiteral("Line7"), 8640, 360, 8640, 720, 3);
    // Run writes the text, which differs between boreholes and other instruments.
    Text(f, QStringLiteral("strMeisho"), QString(), 975, 450, 9.75);
    Text(f, QString(), QStringLiteral("観測開始年月日"), 2775, 450, 9.75);
    Text(f, QString(), QStringLiteral("観測終了年月日"), 4395, 450, 9.75);
    Text(f, QStringLiteral("CapDepth"), QStringLiteral("削孔深度"), 6000, 450, 9.75);
    Text(f, QStringLiteral("CapElev"), QStringLiteral("孔口標高"), 7080, 450, 9.75);
    Text(f, QStringLiteral("CapWater"), QStringLiteral("水位"), 8145, 450, 9.75);
}

// The pipe strain heading. Its columns do not vary, so most parts need no name. It is 1020 high
// instead of 720 because the gauge type column has a caption with two subcolumns under it.
void InstTopD(LayoutForm& f)
{
    TitleCells(f);
    Rule(f, QString(), 300, 360, 9840, 360, 3);
    // Line8 is again the bottom rule, so BandHeight gives 1020 for this heading.
    Rule(f, QStringLiteral("Line8"), 300, 1020, 9840, 1020, 3);
    Rule(f, QString(), 300, 360, 300, 1020, 3);
    Rule(f, QString(), 2640, 360, 2640, 1020, 2);
    for (const int32_t x : {4260, 5880, 6900, 8040, 8640})
        Rule(f, QString(), x, 360, x, 1020);
    Rule(f, QString(), 9840, 360, 9840, 1020, 3);
    Rule(f, QString(), 8640, 600, 9840, 600);
    Rule(f, QString(), 9240, 600, 9240, 1020, 1, 3);
    Text(f, QStringLiteral("strMeisho"), QString(), 870, 600, 9.75);
    Text(f, QString(), QStringLiteral("観測開始年月日"), 2775, 600, 9.75);
    Text(f, QString(), QStringLiteral("観測終了年月日"), 4395, 600, 9.75);
    Text(f, QString(), QStringLiteral("削孔深度"), 6000, 600, 9.75);
    Text(f, QString(), QStringLiteral("孔口標高"), 7080, 600, 9.75);
    Text(f, QString(), QStringLiteral("水位"), 8145, 600, 9.75);
    Text(f, QString(), QStringLiteral("ゲージタイプ"), 8640, 420, 9.75);
    Text(f, QString(), QStringLiteral("1方向"), 8700, 660, 6.75);
    Text(f, QString(), QStringLiteral("2ゲージ"), 8700, 840, 6.75);
    Text(f, QString(), QStringLiteral("2方向"), 9300, 660, 6.75);
    Text(f, QString(), QStringLiteral("4ゲージ"), 9300, 840, 6.75);
}

// One instrument row, drawn with every column including the gauge type. The column edges are those
// of the headings, and must stay equal to them for the lines to meet.
void InstData(LayoutForm& f)
{
    const char* pieces = "abcde";
    const int32_t xs[] = {300, 5880, 6900, 8040, 8640, 9840};
    // The rules are cut as in InstTop, with a fifth piece for the gauge columns. Line8 at 300 sets
    // the row height.
    for (int i = 0; i < 5; ++i) {
        Rule(f, QStringLiteral("T0%1").arg(QLatin1Char(pieces[i])), xs[i], 0, xs[i + 1], 0);
        Rule(f, i == 0 ? QStringLiteral("Line8") : QStringLiteral("B300%1").arg(QLatin1Char(pieces[i])), xs[i], 300,
             xs[i + 1], 300);
    }
    Rule(f, QStringLiteral("V300"), 300, 0, 300, 300, 3);
    // FillDates centres the dates between these three lines, so a row form without them cannot be
    // used there.
    Rule(f, QStringLiteral("Line9(0)"), 2640, 0, 2640, 300, 2);
    Rule(f, QStringLiteral("Line9(1)"), 4260, 0, 4260, 300);
    Rule(f, QStringLiteral("Line9(2)"), 5880, 0, 5880, 300);
    // The names differ from the heading for the same edges: 6900 is Line9(3) there, 8040 is Line15
    // and 8640 is Line7. SetColumns uses both sets.
    Rule(f, QStringLiteral("Line7(0)"), 6900, 0, 6900, 300);
    Rule(f, QStringLiteral("Line7(2)"), 8040, 0, 8040, 300);
    Rule(f, QStringLiteral("Line7(1)"), 8640, 0, 8640, 300);
    Rule(f, QStringLiteral("Dot9240"), 9240, 0, 9240, 300, 1, 3);
    Rule(f, QStringLiteral("Line9(4)"), 9840, 0, 9840, 300, 3);
    Text(f, QStringLiteral("strKouban"), QString(), 360, 60, 9.75, false, 1755);
    // The date labels get their left from FillDates for each row, so 0 is only a placeholder.
    Text(f, QStringLiteral("strStartDate"), QString(), 0, 60, 9.75);
    Text(f, QStringLiteral("strEndDate"), QString(), 0, 60, 9.75);
    Text(f, QStringLiteral("strKouteiSindo"), QString(), 5985, 60, 9.75, false, 900);
    Text(f, QStringLiteral("strHyoko"), QString(), 6960, 60, 9.75, false, 1035);
    Text(f, QStringLiteral("strWater"), QString(), 8250, 60, 9.75, false, 300);
    Text(f, QStringLiteral("strGage(0)"), QString(), 8850, 60, 9.75, false, 300);
    Text(f, QStringLiteral("strGage(1)"), QString(), 9450, 60, 9.75, false, 300);
}

// The thick rule that closes a table, cut like the row above it so that SetColumns can shorten it
// to the visible columns. It has no Line8, so the caller advances by InstEndHeight.
void InstEnd(LayoutForm& f)
{
    const char* pieces = "abcde";
    const int32_t xs[] = {300, 5880, 6900, 8040, 8640, 9840};
    for (int i = 0; i < 5; ++i)
        Rule(f, QStringLiteral("E%1").arg(QLatin1Char(pieces[i])), xs[i], 0, xs[i + 1], 0, 3);
}

// The weather heading. All weather kinds have the same columns, so only the title, the name
// caption and Line8 are named.
void WetTop(LayoutForm& f)
{
    TitleCells(f);
    Rule(f, QString(), 300, 360, 9720, 360, 3);
    Rule(f, QStringLiteral("Line8"), 300, 720, 9720, 720, 3);
    Rule(f, QString(), 300, 360, 300, 720, 3);
    Rule(f, QString(), 2640, 360, 2640, 720, 2);
    Rule(f, QString(), 4260, 360, 4260, 720);
    Rule(f, QString(), 5880, 360, 5880, 720);
    Rule(f, QString(), 9720, 360, 9720, 720, 3);
    Text(f, QStringLiteral("strMeisho"), QString(), 975, 450, 9.75);
    Text(f, QString(), QStringLiteral("観測開始年月日"), 2775, 450, 9.75);
    Text(f, QString(), QStringLiteral("観測終了年月日"), 4395, 450, 9.75);
    Text(f, QString(), QStringLiteral("観測地点名"), 7320, 450, 9.75);
}

// One weather row, 360 high instead of 300 to hold two lines of the observation place, at 0 and
// 180. WeatherSection moves the first line to 90 when it stands alone.
void WetData(LayoutForm& f)
{
    Rule(f, QString(), 300, 0, 9720, 0);
    Rule(f, QStringLiteral("Line8"), 300, 360, 9720, 360);
    Rule(f, QString(), 300, 0, 300, 360, 3);
    // The same three names as in the instrument row, which lets FillDates serve both.
    Rule(f, QStringLiteral("Line9(0)"), 2640, 0, 2640, 360, 2);
    Rule(f, QStringLiteral("Line9(1)"), 4260, 0, 4260, 360);
    Rule(f, QStringLiteral("Line9(2)"), 5880, 0, 5880, 360);
    Rule(f, QString(), 9720, 0, 9720, 360, 3);
    Text(f, QStringLiteral("strKouban"), QString(), 360, 90, 9.75, false, 1335);
    Text(f, QStringLiteral("strStartDate"), QString(), 0, 90, 9.75);
    Text(f, QStringLiteral("strEndDate"), QString(), 0, 90, 9.75);
    Text(f, QStringLiteral("strKansoku(0)"), QString(), 5940, 0, 9.75, false, 3735);
    Text(f, QStringLiteral("strKansoku(1)"), QString(), 5940, 180, 9.75, false, 3675);
}

} // namespace

// Each form is built once and then reused for all its bands. The title form and the weather
// closing rule are small enough to be drawn here; neither has a Line8, so their heights come from
// HeadHeight and WetEndHeight.
SiteReportForms::SiteReportForms()
{
    Cover(PCoverGenbaForm);
    Text(PInstInfoHeadForm, QStringLiteral("strTitle"), QString(), 3360, 180, 15.75, true);
    Rule(PInstInfoHeadForm, QString(), 3360, 480, 4620, 480);
    InstTop(PInstInfoTopForm);
    InstTopD(PInstInfoTopDForm);
    InstData(PInstInfoDataForm);
    InstEnd(PInstInfoEndForm);
    WetTop(PWetInfoTopForm);
    WetData(PWetInfoDataForm);
    Rule(PWetInfoEndForm, QString(), 300, 0, 9720, 0, 3);
}
