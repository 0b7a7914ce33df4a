/*
 * Draws up in code the bands of the calculation sheet and its summary pages, as forms of lines and
 * labels measured in twentieths of a point. A CslBuilder collects the controls, CslMakeForm
 * chooses them for a band, and CollapseBandForm then finds the row labels by name and keeps
 * pointers to them. The control names therefore tie the drawing functions to the lookups and must
 * change together. Bands handed out by Band are shared and keep whatever was last set on them,
 * while MakeBand and MakeSummary build a new form on each call.
 */
#include "analysis/collapse/sheet/CollapseSheetLayouts.h"

#include "platform/printdoc/PrintDocument.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

const QString CslFont = QStringLiteral("ＭＳ 明朝");
constexpr double CslTitleSize = 15.75;
constexpr double CslHeaderSize = 11.25;
constexpr double CslUnitSize = 8.25;
constexpr double CslRowSize = 9.75;
constexpr double CslDateSize = 10;
constexpr double CslSmallDateSize = 8;
constexpr double CslSummarySize = 10.5;
constexpr double CslScriptSize = 6;

constexpr int32_t CslLeft = 300;
constexpr int32_t CslRight = 9720;
// The column boundaries of the table.
constexpr int32_t CslColumns[] = {300, 2280, 4050, 5910, 7890, 9720};

// Gives names in the manner of a control array: "Line" and 3 become "Line(3)".
QString CslIndexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

LayoutLine CslRule(const QString& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width = 1)
{
    return {.Name = name, .Visible = true, .BorderStyle = 1, .BorderWidth = width, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2};
}

// A line that is not drawn but still carries a position, such as the end of a band.
LayoutLine CslHidden(const QString& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    LayoutLine line = CslRule(name, x1, y1, x2, y2);
    line.Visible = false;
    return line;
}

// The height follows from the size at 20 units a point plus 30 of room: size 11.25 gives 225 + 30
// = 255.
LayoutLabel CslText(const QString& name, const QString& caption, int32_t left, int32_t top, int32_t width,
                    double size, const QString& tag = {})
{
    return {.Name = name, .Caption = caption, .Tag = tag, .FontName = CslFont, .FontSize = size, .Left = left,
            .Top = top, .Width = width, .Height = int32_t(size * 20 + 30)};
}

// Names the lines and captions that nothing addresses, in the order added.
class CslBuilder {
public:
    explicit CslBuilder(const QString& name) : form(name) {}

    LayoutForm form;

    // The number comes from a running counter, so a line put in earlier renumbers the ones after
    // it. A line that code looks up needs a fixed name and is added to the form directly.
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width = 1)
    {
        form.AddLine(CslRule(CslIndexed("Line", lines_++), x1, y1, x2, y2, width));
    }
    // A width of 0 stands for one full cell per character: three characters at 8.25 points give 3
    // * 8.25 * 20 = 495. Half-width text thus gets more room than it fills.
    LayoutLabel& Caption(const QString& caption, int32_t left, int32_t top, double size, int32_t width = 0,
                         const QString& tag = {})
    {
        return form.AddLabel(CslText(CslIndexed("Label", labels_++), caption, left, top,
                                     width ? width : int32_t(caption.size() * size * 20), size, tag));
    }
    // One label per character, spread over x0 to x1 with a margin at each end.
    void Spread(const QString& text, int32_t x0, int32_t x1, int32_t top, double size)
    {
        // A cell is one full-width character. The span is the distance from the first character's
        // left edge to the last one's. For three characters at 11.25 points from 300 to 1770 the
        // cell is 225 and the span 1470 - 180 - 225 = 1065, so the left edges are 390, 923 and
        // 1455, and the last character ends 90 before 1770.
        const double cell = size * 20;
        const double margin = 90;
        const double span = (x1 - x0) - 2 * margin - cell;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            // A single character is centred, which also avoids dividing by n - 1 = 0. An empty
            // text adds no label.
            const double left = n > 1 ? x0 + margin + span * double(i) / double(n - 1) : (x0 + x1 - cell) / 2;
            Caption(text.mid(i, 1), int32_t(left + 0.5), top, size, int32_t(cell));
        }
    }
    // Adds a label with an empty caption under a fixed name, by which its value can be set later.
    // It does not use up a number of the caption counter.
    void Field(const char* name, int32_t left, int32_t top, int32_t width, double size, const QString& tag = {})
    {
        form.AddLabel(CslText(QLatin1String(name), QString(), left, top, width, size, tag));
    }
    void Field(const QString& name, int32_t left, int32_t top, int32_t width, double size, const QString& tag = {})
    {
        form.AddLabel(CslText(name, QString(), left, top, width, size, tag));
    }
    // The column boundaries from y0 to y1: the frame 3 wide, the others 1.
    void Columns(int32_t y0, int32_t y1)
    {
        for (const int32_t x : CslColumns)
            Line(x, y0, x, y1, x == CslLeft || x == CslRight ? 3 : 1);
    }
    // Closes a band with three undrawn lines. CollapseBandForm reads the band's height from
    // EndLine; labels and rules may lie below that height and so reach into the space of the band
    // that follows.
    void End(int32_t height)
    {
        form.AddLine(CslHidden(QStringLiteral("EndLine"), 0, height, 10290, height));
        form.AddLine(CslHidden(QStringLiteral("SideLines(0)"), 0, 0, 0, height));
        form.AddLine(CslHidden(QStringLiteral("SideLines(1)"), 10290, 0, 10290, height));
    }

private:
    int lines_ = 0;
    int labels_ = 0;
};

// The three forms of the sheet, which differ in the third table column, in some header rows and in
// how far values stand between the lines.
enum class CslMethod { Hukuzono, Saito2, Saito3 };

// The title and page number over a head band, the page number over a top band.
void CslPageText(CslBuilder& b, bool title)
{
    if (title) {
        // The reference goes to the label inside the form, so the bold and heading marks set below
        // reach the sheet.
        LayoutLabel& t = b.form.AddLabel(CslText(QStringLiteral("strTitle"), QStringLiteral("崩壊予測時間一覧表"), 3480, 0,
                                                 3200, CslTitleSize));
        t.FontBold = true;
        t.Heading = true;
    }
    b.Field("strPage", 8880, 0, 840, CslHeaderSize);
}

// The header table of a head band, 420 to 2520.
void CslHeaderTable(CslBuilder& b, CslMethod method)
{
    const bool saito2 = method == CslMethod::Saito2;
    // The divider between caption and value in the right half stands 30 further right for this
    // method; values start 60 after it.
    const int32_t pairEnd = saito2 ? 7110 : 7080;
    const int32_t pairValue = pairEnd + 60;
    b.Line(CslLeft, 420, CslRight, 420, 3);
    b.Line(CslLeft, 2520, CslRight, 2520, 3);
    b.Line(CslLeft, 420, CslLeft, 2520, 3);
    b.Line(CslRight, 420, CslRight, 2520, 3);
    // These six rules split the height from 420 to 2520 into seven rows of 300.
    for (const int32_t y : {720, 1020, 1320, 1620, 1920, 2220})
        b.Line(CslLeft, y, CslRight, y);
    b.Line(1770, 420, 1770, 2520);
    // The right-hand pairs: elevation, calculation start, the method's own row, predicted displacement.
    const bool thirdPair = method != CslMethod::Hukuzono;
    const auto pairRows = [&](int32_t y0, int32_t y1) {
        b.Line(5580, y0, 5580, y1, 3);
        b.Line(pairEnd, y0, pairEnd, y1);
    };
    if (thirdPair)
        pairRows(1320, 2520);
    else {
        // The row from 1920 to 2220 has no right-hand pair for this method, so the dividers stop
        // above it and start again below.
        pairRows(1320, 1920);
        pairRows(2220, 2520);
    }
    const struct {
        int32_t top;
        const char16_t* caption;
        const char* field;
    } rows[] = {
        {465, u"現場名", "strGenba"},     {765, u"測線名", "strSokusen"},
        {1065, u"ブロック名", "strBlock"}, {1365, u"計器名", "strKouban"},
        {1665, u"予測式", "strKikan"},    {1965, saito2 ? u"計算期間" : u"計算間隔", "strKankaku"},
        {2250, u"崩壊予測時間", "strHoukaiTimeH"},
    };
    for (const auto& row : rows) {
        b.Spread(QString::fromUtf16(row.caption), CslLeft, 1770, row.top, CslHeaderSize);
        // The three rows above 1320 have no right-hand pair, so their values may use the full
        // width, 9720 - 1890 = 7830, against 5580 - 1890 = 3690 in the others.
        const bool wide = row.top < 1320;
        b.Field(row.field, 1830, row.top, wide ? CslRight - 1890 : 5580 - 1890, CslHeaderSize);
    }
    // The formula name depends on the method alone and is written here. The label is looked up by
    // name, so this has to follow the loop that adds it.
    b.form.Label(QStringLiteral("strKikan")).Caption = method == CslMethod::Hukuzono ? QStringLiteral("福囿式")
                                                       : saito2 ? QStringLiteral("斉藤式（2次クリープ）")
                                                                : QStringLiteral("斉藤式（3次クリープ）");
    const auto pair = [&](int32_t top, const QString& caption, const char* field, int32_t width) {
        b.Spread(caption, 5580, pairEnd, top, CslHeaderSize);
        b.Field(field, pairValue, top, width, CslHeaderSize);
    };
    pair(1365, QStringLiteral("計器標高"), "strHyoukou", 1200);
    b.Caption(QStringLiteral("m"), pairValue + 1260, 1365, CslHeaderSize);
    pair(1665, QStringLiteral("計算開始日時"), "strKaisiTime", CslRight - pairValue - 30);
    if (saito2) {
        pair(1965, QStringLiteral("杭間の距離"), "strKuikan", 1200);
        b.Caption(QStringLiteral("m"), pairValue + 1260, 1965, CslHeaderSize);
    } else if (method == CslMethod::Saito3) {
        pair(1965, QStringLiteral("計算回数"), "strKaisu", 1200);
    }
    pair(2250, QStringLiteral("予測変動量"), "strYosokuHendoH", 1200);
    // Takes index 2 of the unit labels; the column heads of a head band keep clear of it.
    b.Field(CslIndexed("strUnitHeni", 2), pairValue + 1260, 2250, CslRight - pairValue - 1290, CslHeaderSize);
}

// The column heads from y0 to y0 + 540: the frame above, the rule below.
void CslColumnHeads(CslBuilder& b, CslMethod method, int32_t y0, bool head)
{
    // Heads with a unit use an upper and a lower line, at 45 and 300 below y0; heads without one
    // stand on a single middle line at 150.
    const int32_t y1 = y0 + 540;
    b.Line(CslLeft, y0, CslRight, y0, 3);
    b.Line(CslLeft, y1, CslRight, y1, 2);
    b.Columns(y0, y1);
    const int32_t single = y0 + 150, upper = y0 + 45, lower = y0 + 300;
    // The unit label fills its column less 30 on each side, and the column number picks the two
    // boundaries.
    const auto unit = [&](const QString& name, int column) {
        b.Field(name, CslColumns[column] + 30, lower, CslColumns[column + 1] - CslColumns[column] - 60, CslUnitSize,
                QStringLiteral("c"));
    };
    b.Spread(QStringLiteral("観測日時"), CslColumns[0], CslColumns[1], single, CslHeaderSize);
    b.Spread(QStringLiteral("変位量"), CslColumns[1] + 200, CslColumns[2] - 200, upper, CslHeaderSize);
    unit(CslIndexed("strUnitHeni", 0), 1);
    switch (method) {
    case CslMethod::Hukuzono:
        b.Spread(QStringLiteral("移動速度の逆数"), CslColumns[2], CslColumns[3], upper, CslHeaderSize);
        // In a head band index 2 already belongs to the header table, so the unit of this column
        // becomes 3. A top band has no header table and uses 2.
        unit(CslIndexed("strUnitHeni", head ? 3 : 2), 2);
        break;
    case CslMethod::Saito2: {
        b.Spread(QStringLiteral("ひずみ速度"), CslColumns[2] + 100, CslColumns[3] - 100, upper, CslHeaderSize);
        // "(10", a raised "-4", "/分)", centred under the heading.
        const int32_t x = (CslColumns[2] + CslColumns[3]) / 2 - 380;
        // With the column from 4050 to 5910 its middle is 4980, so x is 4600 and the three pieces
        // start at 4600, 4860 and 5010.
        b.Caption(QStringLiteral("(10"), x, lower, CslUnitSize);
        b.Caption(QStringLiteral("-4"), x + 260, lower - 60, CslScriptSize);
        b.Caption(QStringLiteral("/分)"), x + 410, lower, CslUnitSize);
        break;
    }
    case CslMethod::Saito3:
        b.Spread(QStringLiteral("相関係数"), CslColumns[2] + 200, CslColumns[3] - 200, single, CslHeaderSize);
        break;
    }
    b.Spread(QStringLiteral("崩壊予測時間"), CslColumns[3], CslColumns[4], single, CslHeaderSize);
    b.Spread(QStringLiteral("予測変動量"), CslColumns[4] + 100, CslColumns[5] - 100, upper, CslHeaderSize);
    unit(CslIndexed("strUnitHeni", 1), 4);
}

// The row labels at their tops; a top below 0 leaves the label out.
void CslRowLabels(CslBuilder& b, CslMethod method, int32_t dateTop, int32_t rateTop, int32_t timeTop)
{
    if (dateTop >= 0) {
        b.Field("strKansokuBi", 360, dateTop, 1875, CslDateSize);
        b.Field("strHeni", 2700, dateTop, 855, CslRowSize);
    }
    if (rateTop >= 0) {
        // One column, three names: CollapseBandForm tries them all and keeps the one it finds in
        // its Rate slot, so a new method needs its label name there too.
        const char* rate = method == CslMethod::Hukuzono ? "strIdouSokudo"
                           : method == CslMethod::Saito2 ? "strHizumi"
                                                         : "strSoukan";
        b.Field(rate, method == CslMethod::Saito3 ? 4590 : 4560, rateTop, 855, CslRowSize);
    }
    if (timeTop >= 0) {
        b.Field("strHoukaiTime", 5955, timeTop, 1890, CslDateSize);
        b.Field("strYosokuHendo", method == CslMethod::Saito3 ? 8310 : 8280, timeTop, 900, CslRowSize);
    }
}

// Builds the form of one band. In the Hukuzono and Saito2 bands the rate cell is set half a line
// lower than its reading, so that it stands between two readings; cells therefore run over the
// band's end, and neighbouring bands must agree on where their rules break off. The Saito3 bands
// have plain rows without this shift.
LayoutForm CslMakeForm(CollapseBand band)
{
    CslBuilder b(CollapseSheetLayouts::BandName(band));
    switch (band) {
    case CollapseBand::HukuzonoHead:
    case CollapseBand::Saito2Head: {
        const CslMethod method = band == CollapseBand::HukuzonoHead ? CslMethod::Hukuzono : CslMethod::Saito2;
        CslPageText(b, true);
        CslHeaderTable(b, method);
        // The heads take 540 from 2820, so they end at 3360, exactly where the first line starts.
        CslColumnHeads(b, method, 2820, true);
        // The first line, 3360 to 3630.
        b.Columns(3360, 3630);
        // The rule under the first line covers the two reading columns and leaves the rate column
        // open, as its cell continues into the next band.
        b.Line(CslLeft, 3630, CslColumns[2], 3630);
        if (method == CslMethod::Hukuzono) {
            b.Line(CslColumns[3], 3630, CslRight, 3630);
            b.Caption(QStringLiteral("-"), 6840, 3420, CslRowSize);
            b.Caption(QStringLiteral("-"), 8760, 3420, CslRowSize);
            // The time label stands at 3810, which is 180 below the band's end at 3630. A data
            // band puts its date at 180, so the time falls on the line of the next reading.
            CslRowLabels(b, method, 3420, 3540, 3810);
        } else {
            // Here time and displacement go with the rate: at 3540 all of them lie across the
            // band's end at 3630.
            CslRowLabels(b, method, 3420, 3540, 3540);
        }
        b.End(3630);
        break;
    }
    case CollapseBand::HukuzonoTop:
    case CollapseBand::Saito2Top: {
        const CslMethod method = band == CollapseBand::HukuzonoTop ? CslMethod::Hukuzono : CslMethod::Saito2;
        CslPageText(b, false);
        CslColumnHeads(b, method, 600, false);
        if (method == CslMethod::Hukuzono) {
            // The same shift as in the head band: 1320 is 180 past the end at 1140, the line of
            // the next reading.
            CslRowLabels(b, method, 330, 1200, 1320);
        } else {
            CslRowLabels(b, method, 330, 1200, 1200);
            // The grid of the half line carried from the page before.
            for (const int32_t x : {CslColumns[2], CslColumns[3], CslColumns[4]})
                b.Line(x, 1140, x, 1440);
        }
        // Has a name of its own outside the numbered lines and is added hidden, so it does not
        // appear unless it is made visible.
        b.form.AddLine(CslHidden(QStringLiteral("Line2"), CslColumns[3], 0, CslColumns[3], 1140));
        b.End(1140);
        break;
    }
    case CollapseBand::HukuzonoData:
        b.Line(CslLeft, 540, CslColumns[2], 540);
        // The rate column is ruled at 270, half of the band's 540, while the columns on both sides
        // are ruled at its end.
        b.Line(CslColumns[2], 270, CslColumns[3], 270);
        b.Line(CslColumns[3], 540, CslRight, 540);
        for (const int32_t x : CslColumns)
            b.Line(x, 0, x, x == CslColumns[3] ? 600 : 540, x == CslLeft || x == CslRight ? 3 : 1);
        // The date at 180 is this reading's own. The time at 720 is 540 + 180 and so falls on the
        // next reading's line; the rate at 450 lies across the boundary between them.
        CslRowLabels(b, CslMethod::Hukuzono, 180, 450, 720);
        b.End(540);
        break;
    case CollapseBand::HukuzonoEnd:
        // The last band closes the table: the half-line rule ends the open rate cell, and the
        // frame rule runs across all columns at 540.
        b.Line(CslColumns[2], 270, CslColumns[3], 270);
        b.Line(CslLeft, 540, CslRight, 540, 3);
        for (const int32_t x : CslColumns)
            b.Line(x, x == CslColumns[3] ? -60 : 0, x, 540, x == CslLeft || x == CslRight ? 3 : 1);
        // The failure-time labels stay with their empty design texts.
        CslRowLabels(b, CslMethod::Hukuzono, 180, 300, 180);
        b.End(540);
        break;
    case CollapseBand::Saito2Data:
        b.Line(CslLeft, 540, CslColumns[2], 540);
        // The half-line rule runs on to the right edge, because here the time and displacement
        // columns are shifted together with the rate.
        b.Line(CslColumns[2], 270, CslRight, 270);
        for (const int32_t x : CslColumns)
            b.Line(x, 0, x, x == CslColumns[3] || x == CslColumns[4] ? 600 : 540,
                   x == CslLeft || x == CslRight ? 3 : 1);
        CslRowLabels(b, CslMethod::Saito2, 180, 450, 450);
        b.End(540);
        break;
    case CollapseBand::Saito2End:
        b.Line(CslColumns[2], 270, CslRight, 270);
        b.Line(CslLeft, 540, CslRight, 540, 3);
        b.Columns(0, 540);
        // The lower labels move up from 450 to 300, so the last rate, time and displacement end
        // inside the band, above the thick closing rule.
        CslRowLabels(b, CslMethod::Saito2, 180, 300, 300);
        b.End(540);
        break;
    case CollapseBand::Saito3Head:
        CslPageText(b, true);
        CslHeaderTable(b, CslMethod::Saito3);
        CslColumnHeads(b, CslMethod::Saito3, 2820, true);
        // Ends right under the column heads, without a first line, so the rows come entirely from
        // the data band.
        b.End(3360);
        break;
    case CollapseBand::Saito3Top:
        CslPageText(b, false);
        CslColumnHeads(b, CslMethod::Saito3, 600, false);
        b.End(1140);
        break;
    case CollapseBand::Saito3Data:
        b.Columns(0, 270);
        // The row's lower rule has a fixed name instead of a number, since CollapseBandForm looks
        // it up to thicken it on the last row.
        b.form.AddLine(CslRule(QStringLiteral("BottomLine"), CslLeft, 270, CslRight, 270));
        CslRowLabels(b, CslMethod::Saito3, 60, 60, 60);
        b.End(270);
        break;
    }
    // The form is a member of the builder, so a plain return would copy it; the move hands over
    // its controls.
    return std::move(b.form);
}

// Names the labels of a band that hold dates, for SetIsSmallFont to resize. The names have to
// match those given in CslRowLabels.
QStringList CslDateLabels(CollapseBand band)
{
    switch (band) {
    case CollapseBand::HukuzonoTop:
    case CollapseBand::Saito2Top:
        return {QStringLiteral("strHoukaiTime")};
    case CollapseBand::HukuzonoEnd:
        return {QStringLiteral("strKansokuBi")};
    case CollapseBand::Saito3Head:
    case CollapseBand::Saito3Top:
        // These two bands carry heads only, with no row labels, so there is nothing to resize.
        return {};
    default:
        return {QStringLiteral("strKansokuBi"), QStringLiteral("strHoukaiTime")};
    }
}

// ---- Summary pages ----

// A formula or text line of pieces: plain text, subscripts and superscripts.
struct CslPiece {
    const char16_t* text;
    int8_t script = 0; // 0 plain, 1 subscript, -1 superscript
};

using CslSymbols = std::vector<std::pair<std::vector<CslPiece>, std::vector<CslPiece>>>;

// Adds the text helpers of a summary page on top of the builder. Lines and Symbols move the
// caller's y down past what they wrote; Pieces and Table leave it to the caller.
class CslSummary {
public:
    explicit CslSummary(const QString& name) : b(name) {}

    CslBuilder b;

    // Writes each text as a line of its own, 300 apart, and leaves y at the place for the next
    // line. Texts are not wrapped, so the caller breaks them.
    void Lines(std::initializer_list<const char16_t*> lines, int32_t& y, int32_t left = 570)
    {
        for (const char16_t* line : lines) {
            b.Caption(QString::fromUtf16(line), left, y, CslSummarySize);
            y += 300;
        }
    }
    // Pieces side by side from `left`, each as wide as its characters.
    void Pieces(const std::vector<CslPiece>& pieces, int32_t left, int32_t y)
    {
        // The position is summed unrounded and rounded only where a piece is placed, so rounding
        // errors do not add up along a formula.
        double x = left;
        for (const CslPiece& piece : pieces) {
            const QString text = QString::fromUtf16(piece.text);
            const double size = piece.script ? CslScriptSize : CslSummarySize;
            // At y = 1000 a subscript goes to 1120 and a superscript to 940, both in the smaller
            // size.
            const int32_t top = piece.script > 0 ? y + 120 : piece.script < 0 ? y - 60 : y;
            b.Caption(text, int32_t(x + 0.5), top, size);
            x += PrintDocument::MeasureWidth(CslFont, size, false, false, text) + 20;
        }
    }
    // A table of caption and value rows, 300 high, from y.
    void Table(const std::vector<std::pair<QString, const char*>>& rows, int32_t y, int32_t captionLeft = 570,
               int32_t captionRight = 2280)
    {
        // The right edge is fixed, and the bottom follows from the row count: five rows from 8900
        // end at 10400.
        const int32_t right = 9150;
        const int32_t bottom = y + 300 * int32_t(rows.size());
        b.Line(captionLeft, y, right, y);
        b.Line(captionLeft, y, captionLeft, bottom);
        b.Line(captionRight, y, captionRight, bottom);
        b.Line(right, y, right, bottom);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int32_t top = y + 300 * int32_t(i);
            b.Line(captionLeft, top + 300, right, top + 300);
            b.Spread(rows[i].first, captionLeft, captionRight, top + 45, CslSummarySize);
            // The value field keeps 60 free on each side: with the divider at 2280 it starts at
            // 2340, is 6750 wide and ends at 9090.
            b.Field(rows[i].second, captionRight + 60, top + 45, right - captionRight - 120, CslSummarySize);
        }
    }
    // Each symbol and its meaning on a line.
    void Symbols(const CslSymbols& symbols, int32_t& y)
    {
        // Symbols start at 1170 and meanings at 1770, so a symbol has 600 of room. Both sides go
        // through Pieces, as either may carry subscripts.
        for (const auto& [symbol, meaning] : symbols) {
            Pieces(symbol, 1170, y);
            Pieces(meaning, 1770, y);
            y += 300;
        }
    }
    void Heading(const QString& text, int32_t y) { b.Caption(text, 300, y, CslSummarySize); }
};

} // namespace

// Takes over the form before anything else, because the pointers kept below must aim at the
// controls inside form_ and not at those of the argument.
CollapseBandForm::CollapseBandForm(LayoutForm form, const QStringList& dateLabels) : form_(std::move(form))
{
    QStringList labels;
    bool hasBottomLine = false;
    // Collects the label names first, so that Label and Line are asked only for controls the form
    // has.
    for (const LayoutForm::Control& control : form_.Controls()) {
        if (const auto* line = std::get_if<LayoutLine>(&control)) {
            if (line->Name == u"EndLine")
                endLineY_ = line->Y1;
            hasBottomLine = hasBottomLine || line->Name == u"BottomLine";
        } else if (const auto* label = std::get_if<LayoutLabel>(&control)) {
            labels << label->Name;
        }
    }
    // Answers null for a label the band lacks; a head band of the Saito3 sheet, for instance, has
    // just its page number among the row slots.
    const auto find = [&](const QString& name) { return labels.contains(name) ? &form_.Label(name) : nullptr; };
    rows_[KansokuBi] = find(QStringLiteral("strKansokuBi"));
    rows_[Heni] = find(QStringLiteral("strHeni"));
    // A band holds at most one of the three names, and all share one slot, so users of the slot
    // need not know the method.
    for (const char* rate : {"strIdouSokudo", "strHizumi", "strSoukan"})
        if (LayoutLabel* label = find(QLatin1String(rate)))
            rows_[Rate] = label;
    rows_[HoukaiTime] = find(QStringLiteral("strHoukaiTime"));
    rows_[YosokuHendo] = find(QStringLiteral("strYosokuHendo"));
    rows_[PageText] = find(QStringLiteral("strPage"));
    // Stops at the shorter of the two lists; date slots without a name are not assigned here.
    for (qsizetype d = 0; d < dateLabels.size() && d < qsizetype(dates_.size()); ++d)
        dates_[size_t(d)] = find(dateLabels[d]);
    if (hasBottomLine)
        bottomLine_ = &form_.Line(QStringLiteral("BottomLine"));
}

// Switches the date labels between 8 and 10 points. Their height and place stay as designed, and
// empty slots are passed over.
void CollapseBandForm::SetIsSmallFont(bool small)
{
    for (LayoutLabel* label : dates_)
        if (label)
            label->FontSize = small ? CslSmallDateSize : CslDateSize;
}

// Gives the row the thick frame rule when it closes the table and the thin one otherwise. Bands
// are reused, so the thin rule has to be set again for a later row. Without a BottomLine the call
// does nothing.
void CollapseBandForm::SetEndRow(bool last)
{
    if (bottomLine_)
        bottomLine_->BorderWidth = last ? 3 : 1;
}

namespace CollapseSheetLayouts {

QString BandName(CollapseBand band)
{
    // Indexed by the enumerator's value, so the names must stand in the order in which
    // CollapseBand declares its bands.
    static const char* const names[] = {"PCollapseHukuzonoHead", "PCollapseHukuzonoTop", "PCollapseHukuzonoData",
                                        "PCollapseHukuzonoEnd",  "PCollapseSaito2Head",  "PCollapseSaito2Top",
                                        "PCollapseSaito2Data",   "PCollapseSaito2End",   "PCollapseSaito3Head",
                                        "PCollapseSaito3Top",    "PCollapseSaito3Data"};
    return QLatin1String(names[size_t(band)]);
}

// Builds a band on its first request and keeps it until the program ends, so the reference stays
// good. All callers share that one form: captions, date size and border width set by one are still
// there for the next.
CollapseBandForm& Band(CollapseBand band)
{
    static std::array<std::unique_ptr<CollapseBandForm>, 11> bands;
    std::unique_ptr<CollapseBandForm>& kept = bands[size_t(band)];
    if (!kept)
        kept = std::make_unique<CollapseBandForm>(CslMakeForm(band), CslDateLabels(band));
    return *kept;
}

CollapseBandForm MakeBand(CollapseBand band)
{
    // Returned as a temporary, so it is constructed directly in the caller's object, and the
    // pointers set in the constructor aim at that object's own form.
    return CollapseBandForm(CslMakeForm(band), CslDateLabels(band));
}

LayoutForm MakeSummary(int32_t calcType)
{
    static const char* const names[] = {"PCollapseSummarySaito3ji", "PCollapseSummarySaito2ji",
                                        "PCollapseSummaryHukuzono"};
    // 0 is the tertiary-creep page, 1 the secondary-creep page and 2 the Hukuzono page. Any other
    // value, negative ones included, gets page 0.
    const size_t kind = calcType >= 0 && calcType <= 2 ? size_t(calcType) : 0;
    CslSummary s(QLatin1String(names[kind]));
    static const char16_t* const titles[] = {u"斉藤式の３次クリープによる崩壊予測法", u"斉藤式の２次クリープによる崩壊予測法",
                                             u"福囿式の2次クリープ式（移動速度の逆数）による崩壊予測法"};
    LayoutLabel& title = s.b.form.AddLabel(
        CslText(QStringLiteral("strGenba"), QString::fromUtf16(titles[kind]), 300, 0, 9420, 12));
    title.FontBold = true;
    title.Heading = true;
    // Section tops: overview, conditions, results, note.
    static constexpr int32_t tops[3][4] = {{705, 8100, 11130, 12780}, {705, 7950, 11070, 12720},
                                           {705, 6600, 9510, 11160}};
    // The sections start at fixed heights whatever the text above them needs, so longer texts mean
    // new numbers in this table.
    const int32_t* top = tops[kind];
    s.Heading(QStringLiteral("１．概　　要"), top[0]);
    // Runs down through the overview section. On page 0 it goes from 1105 to 5805, clear of the
    // next heading at 8100; added text has to keep it above that.
    int32_t y = top[0] + 400;
    if (kind == 0) {
        s.Lines({u"　３次クリープからの精密予測式である。この予測法は実験および地すべり崩壊の実例",
                 u"から３次クリープ段階における移動量は崩壊までの余裕時間の対数との間に直線関係が",
                 u"あることを見いだしている。滑落までの予測時刻を次式によって算出できる。"},
                y);
        y += 200;
        // Pieces does not move y, so each formula is followed by its own step down.
        s.Pieces({{u"ε = ε"}, {u"0", 1}, {u" + e"}, {u"a", -1}, {u" {ln(t"}, {u"r", 1}, {u" − t"}, {u"0", 1},
                  {u") − ln(t"}, {u"r", 1}, {u" − t)}"}},
                 1500, y);
        y += 500;
        // This sentence needs a subscript, so it is set in pieces and broken by hand; its last
        // words follow as a plain line below.
        s.Pieces({{u"　崩壊予測時間を t"}, {u"r", 1}, {u" と仮定し、時刻tにおける移動量観測値との相関が最も強い回帰直"}}, 570,
                 y);
        y += 300;
        s.Lines({u"線を求める。"}, y);
        y += 100;
        s.Lines({u"ここに、"}, y, 870);
        const CslSymbols symbols = {
            {{{u"ε"}}, {{u"：変位量"}}},
            {{{u"ε"}, {u"0", 1}}, {{u"：t=t"}, {u"0", 1}, {u" のときの変位量"}}},
            {{{u"t"}}, {{u"：現時点"}}},
            {{{u"t"}, {u"r", 1}}, {{u"：クリープ破壊時点"}}},
            {{{u"a"}}, {{u"：定数"}}}};
        s.Symbols(symbols, y);
        y += 100;
        s.Pieces({{u"回帰直線は y = a + bx で定義されることから予測した時間 t"}, {u"r", 1}, {u" は次のようになる。"}}, 570, y);
        y += 500;
        s.Pieces({{u"t"}, {u"r", 1}, {u" = t + e"}, {u"(a + b・ε(t))", -1}}, 1500, y);
    } else if (kind == 1) {
        s.Lines({u"　２次クリープからの概略の崩壊予測式である。クリープ破壊時間は実際の崩壊まで余",
                 u"裕時間として使用できることが示されている。ひずみ速度は変動量から求められ、滑落",
                 u"までの予測時刻を次式によって算出できる。"},
                y);
        y += 200;
        s.Pieces({{u"log"}, {u"10", 1}, {u" t"}, {u"r", 1}, {u" = 2.33-0.916× log"}, {u"10", 1}, {u" ε̇ ±0.59"}}, 1500, y);
        y += 500;
        s.Lines({u"ここに、"}, y, 870);
        s.Symbols({{{{u"t"}, {u"r", 1}}, {{u"：クリープ破壊時間"}}}, {{{u"ε̇"}}, {{u"：ひずみ速度"}}}}, y);
        y += 100;
        // The page has a second formula, for the strain rate that the first one uses, with its own
        // list of symbols.
        s.Lines({u"2地点に打設された杭間に対して、ひずみ速度は次式により求められる。"}, y);
        y += 200;
        s.Pieces({{u"ε̇ = (⊿l / l) / ⊿t"}}, 1500, y);
        y += 500;
        s.Lines({u"ここに、"}, y, 870);
        s.Symbols({{{{u"l"}}, {{u"：杭間の距離"}}},
                   {{{u"⊿l"}}, {{u"：⊿tで変化した移動量"}}},
                   {{{u"⊿t"}}, {{u"：⊿ｌで移動に要した時間"}}}},
                  y);
    } else {
        s.Lines({u"　表面移動速度の逆数と時刻の関係をたどり、移動速度の逆数がゼロになる時刻を崩壊",
                 u"予測時間とする予測法である。移動速度の逆数は次式によって算出できる。"},
                y);
        y += 200;
        s.Pieces({{u"1/v = {a(b−1)}"}, {u"1/(b−1)", -1}, {u" × (t"}, {u"r", 1}, {u" − t)"}, {u"1/(b−1)", -1}}, 1500, y);
        y += 500;
        s.Lines({u"ここに、"}, y, 870);
        const CslSymbols symbols = {
            {{{u"v"}}, {{u"：表面移動速度"}}},
            {{{u"t"}}, {{u"：時刻"}}},
            {{{u"t"}, {u"r", 1}}, {{u"：崩壊時刻"}}},
            {{{u"a,b"}}, {{u"：崩壊の形態、斜面の構成によって決まる定数"}}}};
        s.Symbols(symbols, y);
        y += 100;
        s.Lines({u"　定数bについてb=2とした場合、移動速度の逆数と時刻の図において、直線の関係が成",
                 u"り立つとされている。福囿式においては、b=2とした予測時間を算出する。"},
                y);
    }
    s.Heading(QStringLiteral("２．計算条件 "), top[1]);
    s.b.Caption(QStringLiteral("　崩壊予測時間を算出する際の条件を以下にまとめる。"), 570, top[1] + 400, CslSummarySize);
    // These four rows are on every page. The number of calculations is added for page 0 and the
    // pile distance for page 1, so the table has five rows there and four on page 2.
    std::vector<std::pair<QString, const char*>> conditions = {{QStringLiteral("対象データ"), "strFileName"},
                                                               {QStringLiteral("計算開始日時"), "strKaisiTime"},
                                                               {QStringLiteral("最終観測日時"), "strSaisyuTime"},
                                                               {QStringLiteral("計算間隔"), "strKankaku"}};
    if (kind == 0)
        conditions.push_back({QStringLiteral("計算回数"), "strKaisu"});
    else if (kind == 1)
        conditions.push_back({QStringLiteral("杭間の距離"), "strKuikan"});
    // Starts 800 below the heading. On page 0 five rows run from 8900 to 10400, and the next
    // section begins at 11130.
    s.Table(conditions, top[1] + 800);
    s.Heading(QStringLiteral("３．予測時間と予測変動量"), top[2]);
    s.b.Caption(QStringLiteral("　計算条件から算出した崩壊予測時間と予測変動量は次のようになった。"), 570, top[2] + 400,
                CslSummarySize);
    const std::vector<std::pair<QString, const char*>> results = {{QStringLiteral("最終予測時間"), "strHoukaiTime"},
                                                                  {QStringLiteral("崩壊予測変位量"), "strYosokuHendo"}};
    // On this page the results table starts 270 further left. The caption column keeps its width
    // of 1710, and as the right edge stays at 9150 the value column becomes wider.
    if (kind == 2)
        s.Table(results, top[2] + 800, 300, 2010);
    else
        s.Table(results, top[2] + 800);
    s.b.Caption(QStringLiteral("※ただし、予測日時および変動量は1秒前の値となる。"), 570, top[3], CslSummarySize);
    // Moved for the same reason as in CslMakeForm: the form is a member of the local builder.
    return std::move(s.b.form);
}

} // namespace CollapseSheetLayouts
