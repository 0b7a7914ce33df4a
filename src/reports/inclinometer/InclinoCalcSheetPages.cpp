// The printed inclinometer calculation sheet: the bands of its pages and the
// page builder that fills them from the work table.

#include "reports/inclinometer/InclinoRptModule.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/water/WaterModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/LayoutForm.h"
#include "print/PrintModule.h"
#include "reports/DepthSheetFrame.h"
#include "reports/inclinometer/detail/InclinoSheetGauge.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QWidget>

#include <array>
#include <cmath>
#include <memory>

namespace InclinoRptModule {

namespace {

// Full width of the sheet in layout units. The last right edge in both column tables has to equal
// it, because the closing rule of the heading and of the rows is drawn here.
constexpr int32_t Right = 14400;
constexpr int32_t HeadHeight = 2160;
constexpr int32_t RowHeight = 240;
const QString Mincho = QStringLiteral("ＭＳ 明朝");

LayoutLine Rule(const QString& name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int16_t width = 1)
{
    return {.Name = name, .BorderWidth = width, .X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2};
}

LayoutLabel Text(const QString& name, const QString& caption, int32_t left, int32_t top, double size = 11.25,
                 const QString& tag = {}, int32_t width = 0)
{
    return {.Name = name, .Caption = caption, .Tag = tag, .FontName = Mincho, .FontSize = size, .Left = left,
            .Top = top, .Width = width};
}

using DepthSheetFrame::CaptionRun;
using DepthSheetFrame::CentredRun;
using DepthSheetFrame::Marker;

// The four bands of one sheet layout. The top band's height is kept beside them because it varies
// with the layout, while head and row heights are constants.
struct SheetForms {
    LayoutForm head;
    LayoutForm top;
    LayoutForm row;
    LayoutForm end;
    int32_t topHeight = 0;
};

// Builds the head band from fixed captions and empty fields. BuildCalcSheetPages fills the fields
// by name, so renaming one here means renaming it there too.
LayoutForm HeadForm(int16_t sheetType)
{
    LayoutForm f(QStringLiteral("PInclinoHeadForm"));
    LayoutLabel title = Text(QStringLiteral("Label1"), SheetTitle, 5872, 60, 15.75);
    title.FontBold = true;
    title.Heading = true;
    // The visible caption is the same for both sheet types; the type's own name goes into the job
    // heading.
    title.JobHeading = SheetName(sheetType);
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 5880, 360, 8520, 360));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 0, 0));
    f.AddLine(Rule(QStringLiteral("Line2(0)"), 0, 540, Right, 540, 3));
    f.AddLine(Rule(QStringLiteral("Line2(1)"), 0, 1980, Right, 1980, 3));
    f.AddLine(Rule(QStringLiteral("Line3(0)"), 0, 540, 0, 1980, 3));
    f.AddLine(Rule(QStringLiteral("Line3(1)"), Right, 540, Right, 1980, 3));
    int k = 0;
    for (int32_t y : {780, 1020, 1260, 1500, 1740})
        f.AddLine(Rule(QStringLiteral("Line4(%1)").arg(k++), 0, y, Right, y));
    f.AddLine(Rule(QStringLiteral("Line5(0)"), 1260, 540, 1260, 1980));
    f.AddLine(Rule(QStringLiteral("Line5(1)"), 9600, 780, 9600, 1500, 3));
    f.AddLine(Rule(QStringLiteral("Line5(2)"), 10860, 780, 10860, 1500));
    const struct {
        int32_t y;
        const char16_t *caption, *field, *rightCaption, *rightField, *unit;
    } rows[] = {
        {540, u"現場名", u"strGenba", nullptr, nullptr, nullptr},
        {780, u"測線名", u"strSokusen", u"孔口標高", u"strHyoukou", u"m"},
        {1020, u"ブロック名", u"strBlock", u"削孔深度", u"strKussaku", u"m"},
        {1260, u"孔番号", u"strKouban", u"基準日", u"strKijunBi", nullptr},
        {1500, u"観測期間", u"strKikan", nullptr, nullptr, nullptr},
        {1740, u"備考", u"strBikou", nullptr, nullptr, nullptr},
    };
    // One counter serves the Label2 and Label3 names together, so the numbers have gaps but no
    // name repeats. The first row makes Label2(0), the second Label2(1), Label2(2) and Label3(3),
    // the third goes on with Label2(4).
    k = 0;
    for (const auto& r : rows) {
        const int32_t y = r.y + 15;
        f.AddLabel(Text(QStringLiteral("Label2(%1)").arg(k++), QString::fromUtf16(r.caption), 60, y, 11.25,
                        QStringLiteral("e"), 1140));
        f.AddLabel(Text(QString::fromUtf16(r.field), QString(), 1320, y));
        if (r.rightCaption) {
            f.AddLabel(Text(QStringLiteral("Label2(%1)").arg(k++), QString::fromUtf16(r.rightCaption), 9690, y,
                            11.25, QStringLiteral("e"), 1080));
            f.AddLabel(Text(QString::fromUtf16(r.rightField), QString(), 10980, y));
        }
        if (r.unit)
            f.AddLabel(Text(QStringLiteral("Label3(%1)").arg(k++), QString::fromUtf16(r.unit), 11940, y));
    }
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, HeadHeight));
    // RightPosX reads this marker to place the page number, so a band that is given a page number
    // needs it.
    f.AddLine(Marker(QStringLiteral("SideLines"), Right, 0));
    return f;
}

// One column of the table: its right edge, heading lines and row field.
struct Column {
    int32_t left, right;
    QString field;
    int32_t fieldX;
};

// Lists the table's columns from left to right, 13 without the casing tilt correction and 17 with
// it, which adds a tilt and a corrected change column per axis. Heading and rows both draw from
// this list, so their rules line up. A column's left edge must equal its neighbour's right edge,
// since only left edges get a rule. The order matters as well: AxisHeadings addresses columns by
// position.
std::vector<Column> Columns(bool keisya)
{
    if (!keisya)
        return {{0, 720, "strSindo", 30},        {720, 1860, "strX0", 750},        {1860, 3000, "strX180", 1890},
                {3000, 4080, "strXHosei", 3120},  {4080, 5160, "strXKijun", 4200},  {5160, 6360, "strXDeltaM", 5340},
                {6360, 7560, "strXRuiseki", 6540}, {7560, 8700, "strY0", 7590},     {8700, 9840, "strY180", 8730},
                {9840, 10920, "strYHosei", 9960}, {10920, 12000, "strYKijun", 11040},
                {12000, 13200, "strYDeltaM", 12180}, {13200, 14400, "strYRuiseki", 13380}};
    return {{0, 720, "strSindo", 60},           {720, 1680, "strX0", 660},          {1680, 2640, "strX180", 1620},
            {2640, 3420, "strXHosei", 2700},     {3420, 4200, "strXKijun", 3480},    {4200, 4980, "strXDeltaM", 4260},
            {4980, 5760, "strXKeisya", 5040},    {5760, 6600, "strXAfterKeisya", 5880},
            {6600, 7560, "strXRuiseki", 6660},   {7560, 8520, "strY0", 7500},        {8520, 9480, "strY180", 8460},
            {9480, 10260, "strYHosei", 9540},    {10260, 11040, "strYKijun", 10320},
            {11040, 11820, "strYDeltaM", 11100}, {11820, 12600, "strYKeisya", 11880},
            {12600, 13440, "strYAfterKeisya", 12720}, {13440, 14400, "strYRuiseki", 13500}};
}

// Gives the outer edges and the border between the X and Y halves at 7560 the heaviest rule, the
// edge after the depth column a medium one, and the remaining edges a thin one. Both column tables
// must keep edges at 720 and 7560 for this to hold.
int16_t RuleWeight(int32_t x)
{
    if (x == 0 || x == 7560 || x == Right)
        return 3;
    return x == 720 ? 2 : 1;
}

// Where the heading lines stand: two-line headings at a and b, three-line
// ones (the difference column) at t1, t2 and t3, all below the group rule of
// the corrected layouts.
struct HeadingLines {
    int32_t a, b, t1, t2, t3;
};

HeadingLines LinesOf(bool keisya, bool difference)
{
    if (keisya)
        return {880, 1120, 860, 1020, 1170};
    // The zeros are placeholders: AxisHeadings reads t1 to t3 only for the difference sheet.
    return difference ? HeadingLines{720, 990, 660, 870, 1080} : HeadingLines{680, 900, 0, 0, 0};
}

// The headings of one axis from its first reading column.
void AxisHeadings(LayoutForm& f, const std::vector<Column>& c, size_t first, const QString& axis, bool keisya,
                  bool difference)
{
    const double word = keisya ? 9.0 : 9.75;
    const double unit = keisya ? 9.75 : 11.25;
    const HeadingLines y = LinesOf(keisya, difference);
    // Both axes put their headings into the same form, so the prefix keeps names apart, as in X_h2
    // and Y_h2.
    const QString p = axis + QStringLiteral("_");
    // Positions count from the axis's first reading column. With the tilt correction and first =
    // 1, column(2) is strXHosei, the fourth entry of the list.
    const auto column = [&](size_t k) -> const Column& { return c[first + k]; };
    const auto centred = [&](const QString& name, size_t k, const QStringList& parts, int32_t top, double size) {
        CentredRun(f, p + name, parts, column(k).left, column(k).right, top, size);
    };
    // One-line headings stand midway between the two lines, for example at (680 + 900) / 2 = 790
    // on the plain cumulative sheet.
    const int32_t middle = (y.a + y.b) / 2;
    centred("h0", 0, {axis + (axis == "X" ? " " : ""), "_0"}, middle, unit);
    centred("h1", 1, {axis + (axis == "X" ? "  " : ""), "_180"}, middle, unit);
    if (keisya) {
        // The group captions span several columns, using the left edge of the next column as their
        // right end. For X the first runs from 2640 to 4200 over the corrected and base values,
        // the second from 4200 to 6600 over the three change columns.
        CentredRun(f, p + "g0", {QStringLiteral("傾斜量 (mm)")}, column(2).left, column(4).left, 640, word);
        CentredRun(f, p + "g1", {QStringLiteral("変動量 (mm)")}, column(4).left, column(7).left, 640, word);
        // This rule lies at 840, the height at which TopForm starts the column rules inside the
        // groups; the two values have to change together.
        f.AddLine(Rule(p + "gl", column(2).left, 840, column(7).left, 840));
        centred("h2", 2, {QStringLiteral("補正量")}, y.a, word);
        centred("h2u", 2, {QStringLiteral("M")}, y.b, unit);
        centred("h3", 3, {QStringLiteral("基準量")}, y.a, word);
        centred("h3u", 3, {QStringLiteral("M"), "_0"}, y.b, unit);
        centred("h4", 4, {QStringLiteral("(M-M"), "_0", QStringLiteral(")")}, y.a, word);
        centred("h4u", 4, {QStringLiteral("ΔM")}, y.b, unit);
        centred("h5", 5, {QStringLiteral("測定誤差")}, y.a, word);
        centred("h5u", 5, {QStringLiteral("Δs")}, y.b, unit);
        centred("h6", 6, {QStringLiteral("ΔM+Δs")}, middle, word);
    } else {
        centred("h2", 2, {QStringLiteral("補正傾斜量")}, y.a, word);
        centred("h2u", 2, {QStringLiteral("M(mm)")}, y.b, unit);
        centred("h3", 3, {QStringLiteral("基準傾斜量")}, y.a, word);
        centred("h3u", 3, {QStringLiteral("M"), "_0", QStringLiteral(" (mm)")}, y.b, unit);
        centred("h4", 4, {QStringLiteral("変動量(M-M"), "_0", QStringLiteral(")")}, y.a, word);
        centred("h4u", 4, {QStringLiteral("ΔM(mm)")}, y.b, unit);
    }
    // Position of the axis's closing column: two columns further right with the tilt correction.
    // For X that is entry 8 of the list instead of entry 6, in both cases strXRuiseki.
    const size_t last = keisya ? 7 : 5;
    if (difference) {
        centred("hl", last, {QStringLiteral("変動量差")}, y.t1, word);
        centred("hlm", last, {QStringLiteral("ΔM"), "_i", QStringLiteral("-ΔM"), "_i+1"}, y.t2, word);
        centred("hlu", last, {QStringLiteral("(mm)")}, y.t3, unit);
    } else {
        centred("hl", last, {QStringLiteral("累積変動量")}, y.a, word);
        centred("hlu", last, {QStringLiteral("ΣΔ(mm)")}, y.b, unit);
    }
}

// Builds the band above the rows: the survey's details in two text lines, then the column headings
// down to the given height. Height must match the topHeight stored with the form, because the page
// layout is told that value while the bottom rule is drawn at this one.
LayoutForm TopForm(bool keisya, bool difference, int32_t height)
{
    const QString name = keisya ? QStringLiteral("PInclinoTopKeisyaForm") : QStringLiteral("PInclinoTopForm");
    LayoutForm f(difference ? name + QStringLiteral("2nd") : name);
    // The tilt-corrected layout moves the middle and right-hand captions 120 units to the left,
    // each together with its field.
    const int32_t shift = keisya ? -120 : 0;
    // The position is provisional; SetPage moves the label to the right edge once its text is
    // known.
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 0, 0));
    f.AddLabel(Text(QStringLiteral("strKoubanChr"), QStringLiteral("孔番号:"), 0, 60));
    f.AddLabel(Text(QStringLiteral("strKouban"), QString(), 1020, 60));
    f.AddLabel(Text(QStringLiteral("Label2(2)"), QStringLiteral("孔内水位:"), 3660 + shift, 60));
    f.AddLabel(Text(QStringLiteral("strWater"), QString(), 4740 + shift, 60));
    f.AddLabel(Text(QStringLiteral("Label2(3)"), QStringLiteral("m (地表面下深度)"), 5640 + shift, 60));
    f.AddLabel(Text(QStringLiteral("Label4"), QStringLiteral("観測日:"), 7740 + shift, 60));
    f.AddLabel(Text(QStringLiteral("strSokutei"), QString(), 8760 + shift, 60));
    f.AddLabel(Text(QStringLiteral("strKijunBiChr"), QStringLiteral("基準日:"), 0, 300));
    f.AddLabel(Text(QStringLiteral("strKijunBi"), QString(), 1020, 300));
    f.AddLabel(Text(QStringLiteral("Label5"), QStringLiteral("補正係数:"), 3660 + shift, 300));
    f.AddLabel(Text(QStringLiteral("strHoseiKeisu"), QString(), 4740 + shift, 300));
    f.AddLabel(Text(QStringLiteral("Label6"), QStringLiteral("記"), 7740 + shift, 300, 11.25, QStringLiteral("e"), 300));
    f.AddLabel(Text(QStringLiteral("Label7"), QStringLiteral("事:"), 8040 + shift, 300));
    f.AddLabel(Text(QStringLiteral("strBikou"), QString(), 8760 + shift, 300));
    f.AddLine(Rule(QStringLiteral("LineTop"), 0, 600, Right, 600, 3));
    f.AddLine(Rule(QStringLiteral("LineBottom"), 0, height, Right, height, 2));
    const std::vector<Column> c = Columns(keisya);
    int k = 0;
    for (const Column& col : c) {
        // Rules between the columns of a heading group start at the group's rule.
        const bool inGroup = keisya && ((col.left > 2640 && col.left < 6600) || (col.left > 9480 && col.left < 13440));
        f.AddLine(Rule(QStringLiteral("LineV(%1)").arg(k++), col.left, inGroup ? 840 : 600, col.left, height,
                       RuleWeight(col.left)));
    }
    // The loop drew left edges, so the table's right side is still open. Here k equals the column
    // count, which gives LineV(13) or LineV(17).
    f.AddLine(Rule(QStringLiteral("LineV(%1)").arg(k), Right, 600, Right, height, 3));
    const HeadingLines lines = LinesOf(keisya, difference);
    CentredRun(f, QStringLiteral("H0"), {QStringLiteral("深度")}, 0, 720, lines.a, keisya ? 9.0 : 9.75);
    CentredRun(f, QStringLiteral("H1"), {QStringLiteral("(m)")}, 0, 720, lines.b, keisya ? 9.75 : 11.25);
    AxisHeadings(f, c, 1, QStringLiteral("X"), keisya, difference);
    // Y starts after the depth column and X's own columns: 1 + 6 = 7, or 1 + 8 = 9 with the tilt
    // correction.
    AxisHeadings(f, c, keisya ? 9 : 7, QStringLiteral("Y"), keisya, difference);
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, height));
    f.AddLine(Marker(QStringLiteral("SideLines"), Right, 0));
    return f;
}

// Builds the band for a single table row, whose labels are refilled from row to row. Their names
// come from the column list and must cover the fields RowTexts returns, tilt fields included,
// because FillRow looks them up by those names.
LayoutForm RowForm(bool keisya)
{
    LayoutForm f(keisya ? QStringLiteral("PInclinoDataKeisyaForm") : QStringLiteral("PInclinoDataForm"));
    int k = 0;
    for (const Column& col : Columns(keisya)) {
        f.AddLine(Rule(QStringLiteral("LineV(%1)").arg(k++), col.left, 0, col.left, RowHeight, RuleWeight(col.left)));
        f.AddLabel(Text(col.field, QString(), col.fieldX, 30, keisya ? 9.0 : 9.75));
    }
    f.AddLine(Rule(QStringLiteral("LineV(%1)").arg(k), Right, 0, Right, RowHeight, 3));
    f.AddLine(Rule(QStringLiteral("LineH"), 0, RowHeight, Right, RowHeight));
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, RowHeight));
    return f;
}

// Builds the closing rule and the footnote. The opening of the formula is shared, and the ending
// depends on the tilt correction and on the sheet type. By the printed formula, readings of 120
// and -80 with a coefficient of 1 give (120 + 80) / 2 = 100.
LayoutForm EndForm(bool keisya, bool difference)
{
    QString name = keisya ? QStringLiteral("PInclinoEndKeisyaForm") : QStringLiteral("PInclinoEndForm");
    LayoutForm f(difference ? name + QStringLiteral("2nd") : name);
    f.AddLine(Rule(QStringLiteral("Line1"), 0, 0, 14385, 0, 3));
    // The footnote: captions side by side, subscripts lowered.
    QStringList parts{"※補正", "傾斜量", "＝{", "X", "_0", "－X", "_180", "(もし", "くは", "Y", "_0", "－Y", "_180"};
    if (!keisya && !difference)
        parts << QStringLiteral(")}／2×補正係数。累積変動量はΔMを孔底から累積させた値。");
    else if (!keisya)
        parts << QStringLiteral(")}／2×補正係数。変動量差の") << "ΔM" << "_i" << QStringLiteral("は i番目の深度における変動量。");
    else if (!difference)
        parts << QStringLiteral(")}／2×補正係数。累積変動量は計測誤差を加味した変動量（ΔM+Δs）を孔底から累積させた値。");
    else
        parts << QStringLiteral(")}／2×補正係数。") << QStringLiteral("変動量差のΔM") << "_i"
              << QStringLiteral("は i番目の深度における変動量。");
    CaptionRun(f, QStringLiteral("Label1"), parts, 0, 60, 9.75);
    return f;
}

// Builds a layout on first use and keeps it for the life of the program. Captions and Enabled
// states therefore carry over from one print to the next, so code that switches a label off must
// also switch it on again. The returned reference stays valid, as the cache owns the forms through
// pointers and does not replace them.
SheetForms& Forms(bool keisya, int16_t sheetType)
{
    static std::array<std::unique_ptr<SheetForms>, 4> cache;
    // Two bits make the slot: the plain cumulative sheet uses 0, the plain difference sheet 1, and
    // the tilt-corrected pair 2 and 3. A type other than 1 counts as cumulative.
    const size_t slot = size_t(keisya) * 2 + (sheetType == 1 ? 1 : 0);
    if (!cache[slot]) {
        auto forms = std::make_unique<SheetForms>();
        const bool difference = sheetType == 1;
        // The height is fixed before TopForm runs because it is passed in there.
        forms->topHeight = keisya ? 1380 : (difference ? 1320 : 1140);
        forms->head = HeadForm(sheetType);
        forms->top = TopForm(keisya, difference, forms->topHeight);
        forms->row = RowForm(keisya);
        forms->end = EndForm(keisya, difference);
        cache[slot] = std::move(forms);
    }
    return *cache[slot];
}

// Works for the head and top bands, which carry the SideLines marker; the row and end bands are
// built without it.
int32_t RightPosX(LayoutForm& form)
{
    return form.Line(QStringLiteral("SideLines")).X1;
}

void SetPage(LayoutForm& form, int32_t page, int64_t total)
{
    LayoutLabel& label = form.Label(QStringLiteral("strPage"));
    label.Caption = QStringLiteral("%1/%2").arg(page).arg(total);
    // The left position depends on the text, as 10/12 is wider than 9/12, so the caption is set
    // first. The cast to 16 bits holds because the right edge is 14400.
    label.Left = PrintModule::GetRightAlignedLeft(label, int16_t(RightPosX(form)));
}

} // namespace

QString SheetName(int16_t sheetType)
{
    // Only type 1 is told apart here, so the interval sheet's type 2 would get the cumulative
    // name. IncDstPrForm::CaptionOf handles 2 before calling this.
    return DepthSheetFrame::SheetKindName(SheetTitle, sheetType == 1);
}

QString NumberText(double value, int16_t width, int16_t decimals)
{
    return DepthSheetFrame::NumberText(value, width, decimals);
}

// Replaces a number too long for its column with the mask, so it can't run into the neighbouring
// column or be cut to a wrong value. With a limit of 7, 1234.567 has 8 characters and turns into
// the mask, while -12.345 has 7 and stays.
QString MaskedNumberText(double value, int16_t width, int16_t decimals, int maxChars, const QString& mask)
{
    const QString text = NumberText(value, width, decimals);
    return text.size() > maxChars ? mask : text;
}

namespace {

double RowValue(const std::vector<double>& v, int32_t row)
{
    // A value list may be shorter than the row count; rows past its end read as missing instead of
    // reaching outside the vector.
    return row >= 0 && size_t(row) < v.size() ? v[size_t(row)] : MissingValue;
}

double SumOrMissing(double a, double b)
{
    // The missing marker is an ordinary double, so adding to it would yield a number that no
    // longer equals the marker and would print as a measurement. An infinite or undefined sum is
    // turned into the marker too.
    if (a == MissingValue || b == MissingValue)
        return MissingValue;
    const double v = a + b;
    return std::isfinite(v) ? v : MissingValue;
}

} // namespace

// Produces the texts of one table row for both the printed sheet and the workbook, which keeps
// their figures alike. The result has 13 entries, or 17 with the tilt correction, paired with
// field names and not in column order. A row outside RowCount still returns the names, with empty
// texts, so a reused label loses the text of the row before.
std::vector<SheetRowText> RowTexts(const InclinoCalcSheetRecord& r, int32_t l, bool keisya, int16_t sheetType,
                                   int16_t readingDecimals, const QString& lastMask)
{
    const bool filled = l >= 0 && l < r.RowCount;
    const int16_t w = keisya ? 3 : 5;
    const QString mask = keisya ? QStringLiteral("###.###") : QStringLiteral("#####.###");
    // The limit is the width plus the point and three decimals: 3 + 4 = 7 or 5 + 4 = 9 characters,
    // which is also the length of the mask.
    const auto tilt = [&](double v) { return filled ? MaskedNumberText(v, w, 3, w + 4, mask) : QString(); };
    const auto plain = [&](double v, int16_t width, int16_t decimals) {
        return filled ? NumberText(v, width, decimals) : QString();
    };
    // The closing column keeps the wider format in both layouts. Its mask comes from the caller
    // because the print and the workbook use different ones.
    const auto last = [&](double v) { return filled ? MaskedNumberText(v, 5, 3, 9, lastMask) : QString(); };
    const bool difference = sheetType == 1;
    std::vector<SheetRowText> texts{
        {"strSindo", plain(RowValue(r.Sindo, l), 3, 2)},
        {"strX0", plain(RowValue(r.X0, l), 6, readingDecimals)},
        {"strX180", plain(RowValue(r.X180, l), 6, readingDecimals)},
        {"strY0", plain(RowValue(r.Y0, l), 6, readingDecimals)},
        {"strY180", plain(RowValue(r.Y180, l), 6, readingDecimals)},
        {"strXHosei", tilt(RowValue(r.XHosei, l))},
        {"strYHosei", tilt(RowValue(r.YHosei, l))},
        {"strXKijun", tilt(RowValue(r.XKijun, l))},
        {"strYKijun", tilt(RowValue(r.YKijun, l))},
        {"strXDeltaM", tilt(RowValue(r.XDeltaM, l))},
        {"strYDeltaM", tilt(RowValue(r.YDeltaM, l))},
        {"strXRuiseki", last(difference ? RowValue(r.XDeltaMDiff, l)
                                        : RowValue(keisya ? r.XRuisekiAfterKeisya : r.XRuiseki, l))},
        {"strYRuiseki", last(difference ? RowValue(r.YDeltaMDiff, l)
                                        : RowValue(keisya ? r.YRuisekiAfterKeisya : r.YRuiseki, l))},
    };
    if (keisya) {
        texts.push_back({"strXKeisya", tilt(RowValue(r.XKeisya, l))});
        texts.push_back({"strYKeisya", tilt(RowValue(r.YKeisya, l))});
        // The corrected change has no list of its own in the record but is added up here: a change
        // of 1.25 and a tilt of 0.30 give 1.55. If one of them is missing, the sum is missing as
        // well.
        texts.push_back({"strXAfterKeisya", tilt(SumOrMissing(RowValue(r.XDeltaM, l), RowValue(r.XKeisya, l)))});
        texts.push_back({"strYAfterKeisya", tilt(SumOrMissing(RowValue(r.YDeltaM, l), RowValue(r.YKeisya, l)))});
    }
    return texts;
}

QString WaterLevelText(int32_t water, double date)
{
    return DepthSheetFrame::WaterLevelText(water, date, 3);
}

QString SheetDateText(double date, int16_t inputInterval)
{
    return DepthSheetFrame::SheetDateText(date, inputInterval);
}

// Entry point that PrintModule is given for this sheet. It takes the gauge from PrintItemName, so
// that name must be set before printing; an unknown gauge ends it without pages. The tilt layout
// is chosen when the gauge's correction flag is -1.
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    const int32_t index = InclinoModule::FindInclinoGauge(PrintModule::PrintItemName, true);
    if (index < 0)
        return;
    // Progress stays null without an owner or when the owner has no such bar.
    QProgressBar* progress = owner ? owner->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")) : nullptr;
    BuildCalcSheetPages(control, left, top, InclinoModule::InclinoRecords[size_t(index)].CasingTiltCorrection == -1,
                        progress);
}

void RegisterPageBuilder()
{
    // StartOutput asks for the sheet by this same title, so the registration has to happen before
    // the first print.
    PrintModule::RegisterPageBuilder(SheetTitle, BuildCalcSheet);
}

namespace {

// The printed sheet's surveys and bands over the work table.
class InclinoSheetBands final : public DepthSheetFrame::Bands, public InclinoSheetGauge {
public:
    InclinoSheetBands(SheetForms& forms, const InclinoCalcSheetTable& t, const InclinoGaugeRecord& gauge, bool keisya,
                      int32_t water)
        : InclinoSheetGauge(t, gauge), forms_(forms), keisya_(keisya), water_(water)
    {
    }

    int16_t Orientation() const override { return 1; }
    LayoutForm& Head() override { return forms_.head; }
    LayoutForm& Top() override { return forms_.top; }
    LayoutForm& Row() override { return forms_.row; }
    LayoutForm& End() override { return forms_.end; }
    // The qualified name is needed: inside the class, plain HeadHeight means this function and
    // hides the constant. The same goes for RowHeight.
    int32_t HeadHeight() const override { return InclinoRptModule::HeadHeight; }
    int32_t TopHeight() const override { return forms_.topHeight; }
    int32_t RowHeight() const override { return InclinoRptModule::RowHeight; }
    void SetPageText(LayoutForm& band, int32_t page, int64_t total) override { SetPage(band, page, total); }
    void FillTop(LayoutForm& top, int32_t n, bool sheetFirstPage) override
    {
        const InclinoSurvey& survey = Gauge().Surveys[size_t(n)];
        // The head band has its own base date, hole number and page fields, so these are switched
        // off on a sheet's first page. Later pages switch them on again in the same cached form.
        for (const char* name : {"strKijunBiChr", "strKijunBi", "strKouban", "strKoubanChr", "strPage"})
            top.Label(QLatin1String(name)).Enabled = !sheetFirstPage;
        top.Label("strBikou").Caption = survey.Note;
        top.Label("strSokutei").Caption = SheetDateText(survey.SurveyDate, Gauge().InputInterval) +
                                          (n == Table().BaseIndex ? QStringLiteral(" (基準日)") : QString());
        top.Label("strKijunBi").Caption = BaseText();
        top.Label("strKouban").Caption = PrintModule::SheetPrintHeader.KeikiName;
        top.Label("strWater").Caption = WaterLevelText(water_, survey.SurveyDate);
        top.Label("strHoseiKeisu").Caption = NumberText(survey.Coefficient, 3, 4);
    }
    void FillRows(LayoutForm& row, int32_t n) override
    {
        // The base survey would be compared with itself, so its base, change and sum columns are
        // switched off. The state is set for both cases because the row form is shared between
        // surveys.
        const bool notBase = n != Table().BaseIndex;
        for (const char* name : {"strXKijun", "strXDeltaM", "strXRuiseki", "strYKijun", "strYDeltaM", "strYRuiseki"})
            row.Label(QLatin1String(name)).Enabled = notBase;
    }
    void FillRow(LayoutForm& row, int32_t n, int32_t l) override
    {
        for (const SheetRowText& cell : RowTexts(Table().Records[size_t(n)], l, keisya_, Table().SheetType,
                                                 ReadingDecimals(), QStringLiteral("#####.###")))
            row.Label(QLatin1String(cell.field)).Caption = cell.text;
    }

private:
    SheetForms& forms_;
    const bool keisya_;
    const int32_t water_;
};

} // namespace

void BuildCalcSheetPages(PrintDocument& control, int16_t left, int16_t top, bool keisya, QProgressBar* progress)
{
    const InclinoCalcSheetTable& t = CalcSheet();
    SheetForms& forms = Forms(keisya, t.SheetType);
    // The calculation fills the table that t refers to, so t shows the results afterwards. The row
    // counts and values below must not be read before this call.
    RunCalcSheet();
    const int32_t index = InclinoModule::FindInclinoGauge(PrintModule::PrintItemName, true);
    if (index < 0) {
        // Leaving after the calculation has to clear the table, just as the normal end does.
        ClearCalcSheet();
        return;
    }
    const InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[size_t(index)];
    InclinoSheetBands bands(forms, t, gauge, keisya, WaterModule::FindWaterGauge(PrintModule::PrintItemName, true));
    PrintModule::RecordPageOrientation(control, 1);

    const PrintHeader& h = PrintModule::SheetPrintHeader;
    // Clamps the header's range to surveys that exist: a start of -1 becomes 0, and an end of 12
    // with 10 surveys becomes 9.
    const int32_t first = std::max(h.StartIndex, 0);
    const int32_t last = std::min(h.EndIndex, bands.Surveys() - 1);
    const DepthSheetFrame::Plan plan = DepthSheetFrame::Plan::Of(21, 30, first, last, [&](int32_t i) {
        const InclinoCalcSheetRecord& r = t.Records[size_t(i)];
        // A survey that is not flagged counts as 0 rows in the plan, so the range may contain
        // surveys that were not ticked.
        return r.PrintFlag == -1 ? r.RowCount : 0;
    });
    const int16_t interval = gauge.InputInterval;

    LayoutForm& head = forms.head;
    head.Label("strGenba").Caption = h.GenbaName;
    head.Label("strSokusen").Caption = h.Sokusen;
    head.Label("strBlock").Caption = h.BlockName;
    head.Label("strKouban").Caption = h.KeikiName;
    head.Label("strBikou").Caption = h.Bikou;
    // The period covers the header's whole range, including surveys in it that are not printed.
    head.Label("strKikan").Caption = SheetDateText(bands.SurveyDate(h.StartIndex), interval) +
                                     QStringLiteral(" ～ ") + SheetDateText(bands.SurveyDate(h.EndIndex), interval);
    head.Label("strKijunBi").Caption = bands.BaseText();
    head.Label("strHyoukou").Caption = NumberText(h.Hyoukou, 4, 3);
    head.Label("strKussaku").Caption = NumberText(gauge.Header.DrillDepth, 4, 2);
    const bool waterShown = gauge.Header.WaterObserve != 0;
    // Set in both directions, since the cached top form may have served a gauge with the other
    // setting.
    for (const char* name : {"strWater", "Label2(2)", "Label2(3)"})
        forms.top.Label(QLatin1String(name)).Enabled = waterShown;
    // The head is filled by now; the top and row bands are filled through the bands object while
    // the pages are made. The table may be cleared only after that, because the bands read from
    // it.
    DepthSheetFrame::PrintPages(plan, bands, control, left, top, progress);
    ClearCalcSheet();
}

} // namespace InclinoRptModule
