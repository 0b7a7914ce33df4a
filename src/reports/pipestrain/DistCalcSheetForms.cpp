/*
 * Builds the head, top, data row and end bands of the strain calculation sheets from fixed
 * positions, and leaves the value labels empty for the printing code to fill by name. Forms picks
 * the geometry of one of two sheets, runs the four band builders once for each combination of
 * direction, kind and readings, and keeps the result in a static cache. The top and row builders
 * take their columns from one function, which keeps headings, rules and values in line. Callers
 * write into the cached bands, so what one print run sets is still there in the next.
 */
#include "reports/pipestrain/DistCalcSheetForms.h"

#include "reports/DepthSheetFrame.h"
#include "reports/pipestrain/DistCalcSheet.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <array>
#include <map>
#include <memory>

namespace DistCalcSheetForms {

namespace {

using DepthSheetFrame::CentredRun;
using DepthSheetFrame::Marker;
using TsSheetFrame::Rule;

constexpr double Size = 11.25;
// Half a blank-padded six-character number of the fixed-pitch font, by size.
int32_t HalfNumber(double size)
{
    // A half-width character is taken as half the font size wide and a point as 20 twips, so three
    // characters are 30 * size: 337 at 11.25 points after truncation, 292 at 9.75.
    return int32_t(3 * 10 * size);
}

LayoutLabel Label(const QString& name, const QString& caption, int32_t left, int32_t top, double size = Size,
                  const QString& tag = {}, int32_t width = 0)
{
    return {.Name = name, .Caption = caption, .Tag = tag, .FontName = QStringLiteral("ＭＳ 明朝"), .FontSize = size,
            .Left = left, .Top = top, .Width = width};
}

// The geometry that differs between the two sheets.
struct Sheet {
    bool twoDirections;
    int32_t left, right;
    // Head band: title line, frame top and row height.
    int32_t titleTop, frameTop, headRow;
    int32_t captionRight, rightCaptionLeft, rightFieldLeft;
    int32_t headHeight;
    int32_t rowHeight;
    double rowSize;
};

// Filled by position, in the order of Sheet's members. The head frame ends at frameTop + 6 *
// headRow, 2580 here and 1980 on the two-direction sheet, and has to stay within headHeight, 2700
// and 2160.
const Sheet OneDirection{false, 300, 9720, 0, 420, 360, 1680, 5880, 7470, 2700, 270, Size};
const Sheet TwoDirections{true, 0, 14400, 60, 540, 240, 1260, 9600, 10860, 2160, 240, 9.75};

LayoutForm HeadForm(const Sheet& s, int16_t kind)
{
    LayoutForm f(s.twoDirections ? QStringLiteral("PDist2_4HeadForm") : QStringLiteral("PDist1_2HeadForm"));
    const QString& titleText = DistRptModule::CalcSheetHeading;
    // Each character counts as full width, 20 * 15.75 = 315 twips, so a heading of ten would take
    // 3150 and start at (300 + 9720 - 3150) / 2 = 3435 on the one-direction sheet. Half-width
    // characters would leave the title off centre and its underline too long.
    const int32_t titleWidth = int32_t(titleText.size() * 20 * 15.75);
    const int32_t titleLeft = (s.left + s.right - titleWidth) / 2;
    LayoutLabel title = Label(QStringLiteral("Label1"), titleText, titleLeft, s.titleTop, 15.75);
    title.FontBold = true;
    title.Heading = true;
    title.JobHeading = DistRptModule::SheetName(kind);
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), titleLeft, s.titleTop + 330, titleLeft + titleWidth, s.titleTop + 330));
    f.AddLabel(Label(QStringLiteral("strPage"), QString(), 0, s.titleTop));
    const int32_t bottom = s.frameTop + 6 * s.headRow;
    for (int r = 0; r <= 6; ++r) {
        const int32_t y = s.frameTop + r * s.headRow;
        f.AddLine(Rule(TsSheetFrame::Indexed("Line2", r), s.left, y, s.right, y, r == 0 || r == 6 ? 3 : 1));
    }
    f.AddLine(Rule(QStringLiteral("Line3(0)"), s.left, s.frameTop, s.left, bottom, 3));
    f.AddLine(Rule(QStringLiteral("Line3(1)"), s.right, s.frameTop, s.right, bottom, 3));
    f.AddLine(Rule(QStringLiteral("Line3(2)"), s.captionRight, s.frameTop, s.captionRight, bottom));
    // The first and last rows, site and remarks, run the full width, so the inner verticals cover
    // just the four rows between: 780 to 2220 on the one-direction sheet.
    const int32_t pairTop = s.frameTop + s.headRow, pairBottom = s.frameTop + 5 * s.headRow;
    f.AddLine(Rule(QStringLiteral("Line3(3)"), s.rightCaptionLeft, pairTop, s.rightCaptionLeft, pairBottom));
    f.AddLine(Rule(QStringLiteral("Line3(4)"), s.rightFieldLeft, pairTop, s.rightFieldLeft, pairBottom));
    const struct {
        const char16_t *caption, *field, *rightCaption, *rightField, *unit;
    } rows[] = {
        {u"現場名", u"strGenba", nullptr, nullptr, nullptr},
        {u"測線名", u"strSokusen", u"ゲージタイプ", u"strGage", nullptr},
        {u"ブロック名", u"strBlock", u"孔口標高", u"strHyoukou", u"m"},
        {u"孔番号", u"strKouban", u"削孔深度", u"strKouteiSindo", u"m"},
        {u"観測期間", u"strKikan", u"基準日", u"strKijunBi", nullptr},
        {u"備考", u"strBikou", nullptr, nullptr, nullptr},
    };
    // One counter numbers both Label2 and Label3, so each has gaps: the first unit becomes
    // Label3(5), after Label2(4). Inserting a row renumbers the labels after it.
    int k = 0;
    for (size_t r = 0; r < std::size(rows); ++r) {
        // Centres a line of 225 twips, which is 11.25 points, in its row: 67 below the rule in a
        // row of 360, 7 in a row of 240.
        const int32_t y = s.frameTop + int32_t(r) * s.headRow + (s.headRow - 225) / 2;
        const auto& row = rows[r];
        f.AddLabel(Label(TsSheetFrame::Indexed("Label2", k++), QString::fromUtf16(row.caption), s.left + 120, y, Size,
                         QStringLiteral("e"), s.captionRight - s.left - 240));
        f.AddLabel(Label(QString::fromUtf16(row.field), QString(), s.captionRight + 120, y));
        if (row.rightCaption) {
            f.AddLabel(Label(TsSheetFrame::Indexed("Label2", k++), QString::fromUtf16(row.rightCaption),
                             s.rightCaptionLeft + 90, y, Size, QStringLiteral("e"),
                             s.rightFieldLeft - s.rightCaptionLeft - 180));
            f.AddLabel(Label(QString::fromUtf16(row.rightField), QString(), s.rightFieldLeft + 120, y));
        }
        if (row.unit)
            f.AddLabel(Label(TsSheetFrame::Indexed("Label3", k++), QString::fromUtf16(row.unit), s.right - 300, y));
    }
    // The gauge type follows from the sheet, so it is set here once; BuildPages fills the other
    // value labels.
    f.Label(QStringLiteral("strGage")).Caption =
        s.twoDirections ? QStringLiteral("2方向4ゲージ") : QStringLiteral("1方向2ゲージ");
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, s.headHeight));
    f.AddLine(Marker(QStringLiteral("SideLines"), s.right, 0));
    return f;
}

// One column of the data band: its span, field and heading lines.
struct Column {
    int32_t left, right;
    QString field;
    std::vector<QStringList> heading;
};

// Gives the columns from left to right with their fields and heading lines, for both TopForm and
// RowForm. The field names have to be those that DistSheetSource::RowFields returns, as the
// printing code looks the row's labels up by them.
std::vector<Column> Columns(const Sheet& s, int16_t kind, bool inputValues)
{
    const QStringList unit{QStringLiteral("(μstrain)")};
    // The last column holds the difference of variations for kind 1 and the accumulated variation
    // otherwise. Its field name is the same for both, so the kind changes the heading alone.
    const auto last = [&](const QString& field) -> Column {
        if (kind == 1)
            return {0, 0, field,
                    {{QStringLiteral("変動量差")}, {QStringLiteral("ΔM"), "_i", QStringLiteral(" -ΔM"), "_i+1"}, unit}};
        return {0, 0, field, {{QStringLiteral("累積変動量")}, {QStringLiteral("ΣΔ(μstrain)")}}};
    };
    // The two-direction sheet closes the variation's heading with a full-width bracket.
    const QString variationClose = s.twoDirections ? QStringLiteral("）") : QStringLiteral(")");
    // The first of these four columns is headed as corrected strain when the raw readings stand
    // beside it and as measured strain when they do not.
    const auto strains = [&](const QString& axis) {
        return std::vector<Column>{
            {0, 0, "str" + axis + "Hosei",
             {{inputValues ? QStringLiteral("補正歪量") : QStringLiteral("測定歪量")}, {QStringLiteral("M(μstrain)")}}},
            {0, 0, "str" + axis + "Kijun",
             {{QStringLiteral("基準歪量")}, {QStringLiteral("M"), "_0", QStringLiteral(" (μstrain)")}}},
            {0, 0, "str" + axis + "DeltaM",
             {{QStringLiteral("変動量(M－M"), "_0", variationClose}, {QStringLiteral("ΔM(μstrain)")}}},
            last("str" + axis + "Ruiseki"),
        };
    };
    const auto reading = [&](const QString& field, const QString& axis, const QString& sub) -> Column {
        return {0, 0, field, {{axis, "_" + sub}, unit}};
    };
    std::vector<Column> c{{0, 0, QStringLiteral("strSindo"), {{QStringLiteral("深度")}, {QStringLiteral("(m)")}}}};
    std::vector<int32_t> edges;
    if (!s.twoDirections) {
        if (inputValues) {
            c.push_back(reading("strN", "X", "N"));
            c.push_back(reading("strR", "X", "R"));
            edges = {300, 1200, 2100, 2940, 4635, 6345, 8040, 9720};
        } else {
            edges = {300, 2187, 4074, 5961, 7848, 9720};
        }
        for (Column& col : strains("X"))
            c.push_back(col);
    } else {
        for (const QString& axis : {QStringLiteral("X"), QStringLiteral("Y")}) {
            if (inputValues) {
                c.push_back(reading("str" + axis + "N", axis, "N"));
                c.push_back(reading("str" + axis + "R", axis, "R"));
            }
            for (Column& col : strains(axis))
                c.push_back(col);
        }
        edges = inputValues ? std::vector<int32_t>{0, 720, 1440, 2160, 3480, 4800, 6180, 7560, 8280, 9000, 10320,
                                                   11640, 13020, 14400}
                            : std::vector<int32_t>{0, 720, 2400, 4080, 5820, 7560, 9240, 10920, 12660, 14400};
    }
    // Neighbours share an edge, so edges needs one entry more than there are columns: 8 for the 7
    // columns of the one-direction sheet with readings, 14 for 13 on the other. Adding a column
    // without an edge would read past the end of the list.
    for (size_t i = 0; i < c.size(); ++i) {
        c[i].left = edges[i];
        c[i].right = edges[i + 1];
    }
    return c;
}

// Heavy rules frame the table and part the directions; the depth rule is medium.
int16_t RuleWeight(const Sheet& s, int32_t x)
{
    if (x == s.left || x == s.right || (s.twoDirections && x == 7560))
        return 3;
    return x == s.left + (s.twoDirections ? 720 : 900) || x == 2187 ? 2 : 1;
}

// The lines of a top band: text lines, then the column heads from `headTop`.
LayoutForm TopForm(const Sheet& s, int16_t kind, bool inputValues, int32_t height, DistSheetForms& forms)
{
    QString name = s.twoDirections ? QStringLiteral("PDist2_4Top") : QStringLiteral("PDist1_2Top");
    name += inputValues ? QStringLiteral("Form") : QStringLiteral("HForm");
    LayoutForm f(kind == 1 ? name + QStringLiteral("2nd") : name);
    f.AddLabel(Label(QStringLiteral("strPage"), QString(), 0, 60));
    int32_t headTop = 0;
    if (!s.twoDirections) {
        f.AddLabel(Label(QStringLiteral("strKoubanChr"), QStringLiteral("孔 番 号:"), 300, 60));
        f.AddLabel(Label(QStringLiteral("strKouban"), QString(), 1500, 60));
        f.AddLabel(Label(QStringLiteral("Label3"), QStringLiteral("観 測 日:"), 4635, 60));
        f.AddLabel(Label(QStringLiteral("strSokutei"), QString(), 5835, 60));
        f.AddLabel(Label(QStringLiteral("strKijunBiChr"), QStringLiteral("基 準 日:"), 300, 300));
        f.AddLabel(Label(QStringLiteral("strKijunBi"), QString(), 1500, 300));
        f.AddLabel(Label(QStringLiteral("Label4"), QStringLiteral("記    事:"), 4635, 300));
        f.AddLabel(Label(QStringLiteral("strBikou"), QString(), 5835, 300));
        if (inputValues) {
            f.AddLabel(Label(QStringLiteral("Label5"), QStringLiteral("補正係数:"), 300, 540));
            f.AddLabel(Label(QStringLiteral("strHoseiKeisu"), QString(), 1500, 540));
        }
        int32_t x = 4635;
        // The caption is set in single pieces 225 twips apart, at 4635, 4860, 5085 and 5310. The
        // numbers are label indices, not an order: the pieces become Label2(6), (4), (5) and (2),
        // and waterLabels below has to name them all.
        for (const auto& [element, text] : {std::pair{6, u"孔"}, {4, u"内"}, {5, u"水"}, {2, u"位:"}}) {
            f.AddLabel(Label(TsSheetFrame::Indexed("Label2", element), QString::fromUtf16(text), x, 540));
            x += 225;
        }
        f.AddLabel(Label(QStringLiteral("strWater"), QString(), 5835, 540));
        f.AddLabel(Label(QStringLiteral("Label2(3)"), QStringLiteral("m (地表面下深度)"), 6700, 540));
        forms.waterLabels = {"strWater", "Label2(2)", "Label2(3)", "Label2(4)", "Label2(5)", "Label2(6)"};
        headTop = 780;
    } else {
        f.AddLabel(Label(QStringLiteral("strKoubanChr"), QStringLiteral("孔番号:"), 0, 60));
        f.AddLabel(Label(QStringLiteral("strKouban"), QString(), 1020, 60));
        f.AddLabel(Label(QStringLiteral("Label2(2)"), QStringLiteral("孔内水位:"), 3660, 60));
        f.AddLabel(Label(QStringLiteral("strWater"), QString(), 4740, 60));
        f.AddLabel(Label(QStringLiteral("Label2(3)"), QStringLiteral("m (地表面下深度)"), 5640, 60));
        f.AddLabel(Label(QStringLiteral("Label4"), QStringLiteral("観測日:"), 7740, 60));
        f.AddLabel(Label(QStringLiteral("strSokutei"), QString(), 8760, 60));
        f.AddLabel(Label(QStringLiteral("strKijunBiChr"), QStringLiteral("基準日:"), 0, 300));
        f.AddLabel(Label(QStringLiteral("strKijunBi"), QString(), 1020, 300));
        if (inputValues) {
            f.AddLabel(Label(QStringLiteral("Label5"), QStringLiteral("補正係数:"), 3660, 300));
            f.AddLabel(Label(QStringLiteral("strHoseiKeisu"), QString(), 4740, 300));
        }
        f.AddLabel(Label(QStringLiteral("Label6"), QStringLiteral("記"), 7740, 300));
        f.AddLabel(Label(QStringLiteral("Label7"), QStringLiteral("事:"), 8040, 300));
        f.AddLabel(Label(QStringLiteral("strBikou"), QString(), 8760, 300));
        forms.waterLabels = {"strWater", "Label2(2)", "Label2(3)"};
        headTop = 600;
    }
    f.AddLine(Rule(QStringLiteral("LineTop"), s.left, headTop, s.right, headTop, 3));
    f.AddLine(Rule(QStringLiteral("LineBottom"), s.left, height, s.right, height, 2));
    const std::vector<Column> columns = Columns(s, kind, inputValues);
    // Without the readings the two-direction sheet groups each direction's columns.
    const bool grouped = s.twoDirections && !inputValues;
    int32_t lineTop = headTop;
    if (grouped) {
        for (const auto& [axis, from, to] : {std::tuple{u"X方向", 720, 7560}, {u"Y方向", 7560, 14400}}) {
            CentredRun(f, QStringLiteral("G") + QString::fromUtf16(axis).left(1), {QString::fromUtf16(axis)}, from, to,
                       headTop + 50, 9.75);
            f.AddLine(Rule(QStringLiteral("LineG") + QString::fromUtf16(axis).left(1), from, headTop + 240, to,
                           headTop + 240));
        }
        // The group strip takes 240 twips, so the column heads start at 840 instead of 600.
        lineTop = headTop + 240;
    }
    int k = 0;
    for (const Column& col : columns) {
        // Rules inside a direction begin below the group strip so as not to cut its heading: the
        // one at 2400 starts at 840, while those at 0, 720 and 7560 start at 600.
        const bool inGroup = grouped && col.left != 720 && col.left != 7560 && col.left != s.left;
        f.AddLine(Rule(TsSheetFrame::Indexed("LineV", k++), col.left, inGroup ? lineTop : headTop, col.left, height,
                       RuleWeight(s, col.left)));
    }
    f.AddLine(Rule(TsSheetFrame::Indexed("LineV", k), s.right, headTop, s.right, height, 3));
    const bool narrow = s.twoDirections;
    k = 0;
    for (const Column& col : columns) {
        const int32_t lines = int32_t(col.heading.size());
        // Shares the height evenly among the lines, keeping 60 twips back: (1320 - 780 - 60) / 2 =
        // 240 on the one-direction sheet, or 160 for three lines. The lower bound of 1 keeps an
        // empty heading from dividing by zero.
        const int32_t step = (height - lineTop - 60) / std::max(lines, 1);
        for (int32_t l = 0; l < lines; ++l) {
            const bool unitLine = col.heading[size_t(l)].join(QString()).contains(u'μ');
            const int32_t span = col.right - col.left;
            // The tightest case is tested first: a unit line gets 6.75 points in a column of up to
            // 720 twips, and 7.5 on the two-direction sheet or below 1000 twips, as in the reading
            // column from 1200 to 2100. What remains of a three-line heading gets 8.25.
            double size = narrow ? 9.0 : 9.75;
            if (unitLine && span <= 720)
                size = 6.75;
            else if (unitLine && (narrow || span < 1000))
                size = 7.5;
            else if (lines > 2)
                size = 8.25;
            CentredRun(f, QStringLiteral("H%1_%2").arg(k).arg(l), col.heading[size_t(l)], col.left, col.right,
                       lineTop + 40 + l * step, size);
        }
        ++k;
    }
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, height));
    f.AddLine(Marker(QStringLiteral("SideLines"), s.right, 0));
    return f;
}

// Builds one data row. The form name does not tell the kinds apart, since the kind changes
// headings and not the fields or edges used here.
LayoutForm RowForm(const Sheet& s, int16_t kind, bool inputValues)
{
    QString name = s.twoDirections ? QStringLiteral("PDist2_4Data") : QStringLiteral("PDist1_2Data");
    LayoutForm f(name + (inputValues ? QStringLiteral("Form") : QStringLiteral("HForm")));
    int k = 0;
    for (const Column& col : Columns(s, kind, inputValues)) {
        f.AddLine(Rule(TsSheetFrame::Indexed("LineV", k++), col.left, 0, col.left, s.rowHeight, RuleWeight(s, col.left)));
        // The text is not known yet, so the label is placed as if it held six characters: in the
        // depth column from 300 to 1200 it starts at 750 - 337 = 413. Texts of another length
        // would sit off centre.
        f.AddLabel(Label(col.field, QString(), (col.left + col.right) / 2 - HalfNumber(s.rowSize), s.twoDirections ? 15 : 30,
                         s.rowSize));
    }
    f.AddLine(Rule(TsSheetFrame::Indexed("LineV", k), s.right, 0, s.right, s.rowHeight, 3));
    f.AddLine(Rule(QStringLiteral("LineH"), s.left, s.rowHeight, s.right, s.rowHeight));
    f.AddLine(Marker(QStringLiteral("EndLine"), 0, s.rowHeight));
    return f;
}

LayoutForm EndForm(const Sheet& s, int16_t kind, bool inputValues)
{
    QString name = s.twoDirections ? QStringLiteral("PDist2_4End") : QStringLiteral("PDist1_2End");
    name += inputValues ? QStringLiteral("Form") : QStringLiteral("HForm");
    LayoutForm f(kind == 1 ? name + QStringLiteral("2nd") : name);
    f.AddLine(Rule(QStringLiteral("Line1"), s.left, 0, s.right, 0, 3));
    QStringList parts;
    const QStringList difference{QStringLiteral("変動量差のΔM"), "_i", QStringLiteral("は i番目の深度における変動量。")};
    if (inputValues) {
        if (s.twoDirections)
            parts = {"※補正", "歪量＝{X", "_N", "－X", "_R", "(もし", "くは", "Y", "_N", "－Y", "_R"};
        else
            parts = {"※補正", "歪量＝", "（X", "_N", "－X", "_R"};
        // Closes what was opened above: a brace and an inner bracket around the Y readings for two
        // directions, a single full-width bracket for one.
        const QString close = s.twoDirections ? QStringLiteral(")}／2×補正係数。") : QStringLiteral("）／2×補正係数。");
        if (kind == 1)
            parts << close << difference;
        else
            parts << close + QStringLiteral("累積変動量はΔMを孔底から累積させた値。");
    } else if (kind == 1) {
        parts = QStringList{QStringLiteral("※")} + difference;
    } else {
        parts = {QStringLiteral("※累積変動量はΔMを孔底から累積させた値。")};
    }
    DepthSheetFrame::CaptionRun(f, QStringLiteral("Label1"), parts, s.left, 60, 9.75);
    return f;
}

// The heading decides the height. Without readings the two-direction sheet needs room for the
// group strip; with them the three-line difference heading gets 1260 instead of 1080, which is
// (1260 - 600 - 60) / 3 = 200 per line against 210 for two lines.
int32_t TopHeight(const Sheet& s, int16_t kind, bool inputValues)
{
    if (!s.twoDirections)
        return 1320;
    if (!inputValues)
        return 1200;
    return kind == 1 ? 1260 : 1080;
}

} // namespace

// The reference stays valid while the program runs. As an earlier run's settings remain in the
// bands, whoever fills them has to set a label's off state as well as its on state.
DistSheetForms& Forms(bool twoDirections, int16_t kind, bool inputValues)
{
    static std::map<int, std::unique_ptr<DistSheetForms>> cache;
    // Numbers the combinations from 0 to 7: two directions, kind 1 and readings make 4 + 2 + 1 =
    // 7. A kind other than 1 shares the cumulative slot.
    const int slot = int(twoDirections) * 4 + (kind == 1 ? 2 : 0) + int(inputValues);
    std::unique_ptr<DistSheetForms>& forms = cache[slot];
    if (!forms) {
        const Sheet& s = twoDirections ? TwoDirections : OneDirection;
        forms = std::make_unique<DistSheetForms>();
        forms->headHeight = s.headHeight;
        forms->topHeight = TopHeight(s, kind, inputValues);
        forms->rowHeight = s.rowHeight;
        forms->right = s.right;
        forms->head = HeadForm(s, kind);
        // Needs topHeight from above, and gets *forms to store the water labels in.
        forms->top = TopForm(s, kind, inputValues, forms->topHeight, *forms);
        forms->row = RowForm(s, kind, inputValues);
        forms->end = EndForm(s, kind, inputValues);
    }
    return *forms;
}

} // namespace DistCalcSheetForms
