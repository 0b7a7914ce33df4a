/*
 * Builds the four layouts from which the multi-layer calculation sheet is put together: the head
 * box, the column headings of a survey, one data row and the closing notes. Labels with an empty
 * caption are places the page builder fills by name, so their names must stay as they are. The
 * heading and row layouts draw their vertical rules from one table of column edges, which makes
 * them meet on the page. Forms builds the set on its first call and hands out the same one
 * afterwards.
 */
#include "reports/multilayer/StratumCalcSheetForms.h"

#include "reports/DepthSheetFrame.h"
#include "reports/multilayer/StratumCalcSheet.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <memory>

namespace StratumCalcSheetForms {

namespace {

using DepthSheetFrame::Marker;
using TsSheetFrame::Indexed;
using TsSheetFrame::Rule;

// The outer edges of the head box and the table. The first and last entries of Edges repeat these
// two numbers and Weight compares against them, so they must change together.
constexpr int32_t Left = 300;
constexpr int32_t Right = 9840;

LayoutLabel Label(const QString& name, const QString& caption, int32_t left, int32_t top, double size = 11.25)
{
    return {.Name = name, .Caption = caption, .FontName = QStringLiteral("ＭＳ 明朝"), .FontSize = size, .Left = left,
            .Top = top};
}

LayoutForm HeadForm()
{
    LayoutForm f(QStringLiteral("PStratumHeadForm"));
    LayoutLabel title = Label(QStringLiteral("Label1"), StratumRptModule::CalcSheetTitle, 3525, 0, 15.75);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 3540, 300, 6480, 300));
    f.AddLabel(Label(QStringLiteral("strPage"), QString(), 8880, 0));
    f.AddLine(Rule(QStringLiteral("Line2(0)"), Left, 420, Right, 420, 3));
    f.AddLine(Rule(QStringLiteral("Line2(1)"), Left, 2580, Right, 2580, 3));
    f.AddLine(Rule(QStringLiteral("Line3(0)"), Left, 420, Left, 2580, 3));
    f.AddLine(Rule(QStringLiteral("Line3(1)"), Right, 420, Right, 2580, 3));
    int k = 0;
    // Divides the box from 420 to 2580 into six bands of 360. Each caption below sits 60 under the
    // top of its band, as 840 does under 780.
    for (int32_t y : {780, 1140, 1500, 1860, 2220})
        f.AddLine(Rule(Indexed("Line4", k++), Left, y, Right, y));
    f.AddLine(Rule(QStringLiteral("Line5(0)"), 1680, 420, 1680, 2580));
    // This rule and the next span only the bands from 780 to 1860, the three that have a
    // right-hand caption and field; the other bands run the full width.
    f.AddLine(Rule(QStringLiteral("Line5(1)"), 6840, 780, 6840, 1860, 3));
    f.AddLine(Rule(QStringLiteral("Line5(2)"), 7920, 780, 7920, 1860));
    const struct {
        int32_t y;
        const char16_t *caption, *field, *rightCaption, *rightField;
    } rows[] = {
        {480, u"現場名", u"strGenba", nullptr, nullptr},
        {840, u"測線名", u"strSokusen", u"孔口標高", u"strHyoukou"},
        {1200, u"ブロック名", u"strBlock", u"削孔深度", u"strKouteiSindo"},
        {1560, u"孔番号", u"strKouban", u"基準日", u"strKijunBi"},
        {1920, u"観測期間", u"strKikan", nullptr, nullptr},
        {2280, u"備考", u"strBikou", nullptr, nullptr},
    };
    // Label2 is numbered in the order the labels are added, the "m" labels included, so inserting
    // or moving a row renumbers those after it.
    k = 0;
    for (const auto& row : rows) {
        f.AddLabel(Label(Indexed("Label2", k++), QString::fromUtf16(row.caption), 390, row.y));
        f.AddLabel(Label(QString::fromUtf16(row.field), QString(), 1800, row.y));
        if (!row.rightCaption)
            continue;
        f.AddLabel(Label(Indexed("Label2", k++), QString::fromUtf16(row.rightCaption), 6900, row.y));
        f.AddLabel(Label(QString::fromUtf16(row.rightField), QString(), 8040, row.y));
        // Of the rows that get this far, those at 840 and 1200 hold lengths and take the unit; the
        // one at 1560 holds a date.
        if (row.y <= 1200)
            f.AddLabel(Label(Indexed("Label2", k++), QStringLiteral("m"), 9120, row.y));
    }
    // Stands 120 below the box, which leaves a gap before what follows. The value has to agree
    // with headHeight in Forms.
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, 2700));
    f.AddLine(Marker(QStringLiteral("SideLines"), Right, 0));
    return f;
}

// The column edges of the table and their rule weights.
constexpr int32_t Edges[] = {300, 1440, 2640, 3840, 5040, 6240, 7440, 8640, 9840};

// The outer edges get 3, the rule after the depth column 2 and the rest 1: x = 300 gives 3, 1440
// gives 2, 2640 gives 1.
int16_t Weight(int32_t x)
{
    return x == Left || x == Right ? 3 : x == 1440 ? 2 : 1;
}

// Nine rules, LineV(0) to LineV(8), one for each edge of the eight columns.
void ColumnRules(LayoutForm& f, int32_t top, int32_t bottom)
{
    int k = 0;
    for (int32_t x : Edges)
        f.AddLine(Rule(Indexed("LineV", k++), x, top, x, bottom, Weight(x)));
}

// Besides returning the layout it writes waterLabels into `forms`, so the set must already exist
// when this is called.
LayoutForm TopForm(StratumSheetForms& forms)
{
    LayoutForm f(QStringLiteral("PStratumTopForm"));
    f.AddLabel(Label(QStringLiteral("strKoubanChr"), QStringLiteral("孔番号:"), 300, 120));
    f.AddLabel(Label(QStringLiteral("strKouban"), QString(), 1320, 120));
    f.AddLabel(Label(QStringLiteral("Label3"), QStringLiteral("観 測 日:"), 5580, 120));
    f.AddLabel(Label(QStringLiteral("strSokutei"), QString(), 6660, 120));
    f.AddLabel(Label(QStringLiteral("strKijunBiChr"), QStringLiteral("基準日:"), 300, 360));
    f.AddLabel(Label(QStringLiteral("strKijunBi"), QString(), 1320, 360));
    f.AddLabel(Label(QStringLiteral("Label4"), QStringLiteral("記    事:"), 5580, 360));
    f.AddLabel(Label(QStringLiteral("strBikou"), QString(), 6660, 360));
    f.AddLabel(Label(QStringLiteral("Label5"), QStringLiteral("孔内水位:"), 5580, 600));
    f.AddLabel(Label(QStringLiteral("strWater"), QString(), 6660, 600));
    f.AddLabel(Label(QStringLiteral("Label6"), QStringLiteral("m (地表面下深度)"), 7620, 600));
    // The caption, value and unit of the water level, listed so that they can be treated as one
    // group; a renamed label must be renamed here too.
    forms.waterLabels = {QStringLiteral("Label5"), QStringLiteral("strWater"), QStringLiteral("Label6")};
    f.AddLabel(Label(QStringLiteral("strPage"), QString(), 8880, 0));
    f.AddLine(Rule(QStringLiteral("LineTop"), Left, 900, Right, 900, 3));
    f.AddLine(Rule(QStringLiteral("LineBottom"), Left, 1440, Right, 1440, 2));
    ColumnRules(f, 900, 1440);
    // A column without a heading text gets a named empty label instead, to be filled for each
    // sheet. The others are named by column number, so Heading(1) and Heading(3) do not occur.
    const struct {
        const char16_t *heading, *name;
    } columns[] = {
        {u"深度", nullptr},   {nullptr, u"strKansokuTitle(0)"}, {u"前回累積値", nullptr}, {nullptr, u"strKansokuTitle(1)"},
        {u"基準値", nullptr}, {u"累積伸量", nullptr},            {u"区間伸量", nullptr},   {u"深度累加量", nullptr},
    };
    for (size_t c = 0; c < std::size(columns); ++c) {
        // Edges holds one entry more than there are columns, so c + 1 stays in range. Column 1
        // runs from 1440 to 2640, a width of 1200, which its heading and unit both take.
        const int32_t left = Edges[c], width = Edges[c + 1] - Edges[c];
        const QString name = columns[c].name ? QString::fromUtf16(columns[c].name) : Indexed("Heading", int(c));
        LayoutLabel heading = Label(name, columns[c].heading ? QString::fromUtf16(columns[c].heading) : QString(), left,
                                    960);
        heading.Tag = QStringLiteral("c");
        heading.Width = width;
        f.AddLabel(heading);
        LayoutLabel unit = Label(Indexed("Unit", int(c)), c == 0 ? QStringLiteral("(m)") : QStringLiteral("(mm)"), left,
                                 1200);
        unit.Tag = QStringLiteral("c");
        unit.Width = width;
        f.AddLabel(unit);
    }
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, 1440));
    f.AddLine(Marker(QStringLiteral("SideLines"), Right, 0));
    return f;
}

LayoutForm RowForm()
{
    LayoutForm f(QStringLiteral("PStratumDataForm"));
    // The rules run the full row height of 270, so those of stacked rows join into unbroken lines.
    ColumnRules(f, 0, 270);
    f.AddLine(Rule(QStringLiteral("LineH"), Left, 270, Right, 270));
    // In the column order of Edges, each field starting 60 to 180 right of its column's left edge.
    // If an edge moves, the field has to move with it.
    const struct {
        const char* name;
        int32_t x;
    } fields[] = {{"strSindo", 480},  {"strValue", 1560}, {"strLastValue", 2760},  {"strRuiseki", 3960},
                  {"strKijun", 5100}, {"strDelta", 6300}, {"strDepthDelta", 7500}, {"strDepthRuiseki", 8700}};
    for (const auto& field : fields)
        f.AddLabel(Label(QLatin1String(field.name), QString(), field.x, 30));
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, 270));
    return f;
}

LayoutForm EndForm()
{
    LayoutForm f(QStringLiteral("PStratumEndForm"));
    // Drawn at 0 with the weight of the outer frame, so it closes the table directly under the
    // last row.
    f.AddLine(Rule(QStringLiteral("Line1"), Left, 0, Right, 0, 3));
    f.AddLabel(Label(QStringLiteral("strExplain"), QString(), 360, 60, 9.75));
    f.AddLabel(Label(QStringLiteral("Label1"),
                     QStringLiteral("累積伸量…基準日からの累積値。区間伸量…累積伸量の次深度との差分。"), 540, 270,
                     9.75));
    f.AddLabel(Label(QStringLiteral("Label2"), QStringLiteral("深度累加量…孔底から区間伸量を累積した値。"), 540, 480,
                     9.75));
    return f;
}

} // namespace

// The set is returned by reference and kept for later calls, so a change a caller makes to a
// layout is still there the next time.
StratumSheetForms& Forms()
{
    static std::unique_ptr<StratumSheetForms> forms;
    if (!forms) {
        forms = std::make_unique<StratumSheetForms>();
        // The heights repeat the EndLine positions of the layouts and must change with them. The
        // head's 2700 equals ten rows of 270, which is the difference between 38 rows on the first
        // page and 48 on the others.
        forms->headHeight = 2700;
        forms->topHeight = 1440;
        forms->rowHeight = 270;
        forms->right = Right;
        forms->head = HeadForm();
        forms->top = TopForm(*forms);
        forms->row = RowForm();
        forms->end = EndForm();
    }
    return *forms;
}

} // namespace StratumCalcSheetForms
