/*
 * Turns the two-axis readings of one tilt gauge into a calculation sheet with changes per axis,
 * their resultant, running totals, a direction and a daily mean with its deviation. The results
 * live in one shared object whose row i belongs to reading i. CalcSheet runs the steps in a fixed
 * order, each using what earlier ones stored, and expects rows that were prepared and marked
 * beforehand. TiltSheet then supplies texts and forms to TsSheetFrame for pages or a workbook.
 * CalcSheetValues does the preparing and marking itself for callers that want just the numbers,
 * which GetSheetValues copies out.
 */
#include "reports/timeseries/TiltRptModule.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/timeseries/TiltModule.h"
#include "platform/printdoc/PrintDocument.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"
#include "reports/timeseries/detail/TsTableSheet.h"

#include <algorithm>
#include <cmath>

namespace TiltRptModule {

namespace {

using namespace TsSheetFrame;

// Shared by the calculation steps and by TiltSheet. FirstIndex is the base row or -1, and the
// steps that need a base test for that before they index Rows.
TiltSheetValues values;

// Null when no gauge matches PrintItemName. The pointer leads into TiltGauges and holds just as
// long as that container is not resized.
TiltGaugeRecord* Gauge()
{
    const int32_t index = TiltModule::FindTiltGauge(PrintModule::PrintItemName, true);
    return index < 0 ? nullptr : &TiltGauges[size_t(index)];
}

// Returns null for an index outside either PointCount or the stored points, so neighbours such as
// i - 1 can be asked for without a test beforehand.
const TiltObservationPoint* Reading(const TiltGaugeRecord& gauge, int32_t i)
{
    return i >= 0 && i < gauge.PointCount && size_t(i) < gauge.Points.size() ? &gauge.Points[size_t(i)] : nullptr;
}

bool Selected(const TiltSheetRow& row)
{
    return row.PrintFlag != 0;
}

int32_t RangeFirst()
{
    return std::max(PrintModule::PrintStartIndex, 0);
}

// With an empty table this is at most -1 while RangeFirst is at least 0, so loops over the range
// do not run at all.
int32_t RangeLast()
{
    return std::min(PrintModule::PrintEndIndex, values.RowCount - 1);
}

// Reads the dates in the rows, which CalcSheet therefore fills in first. With rows 2, 3 and 5
// marked and dated, the count is 3, FirstIndex 2 and LastIndex 5. If row 2 has no date, the count
// and LastIndex are the same but FirstIndex stays -1, and the results that need a base remain
// empty.
void CountPrintRows()
{
    values.PrintCount = 0;
    values.FirstIndex = -1;
    values.LastIndex = 0;
    bool first = true;
    for (int32_t i = RangeFirst(); i <= RangeLast(); ++i) {
        const TiltSheetRow& row = values.Rows[size_t(i)];
        if (!Selected(row))
            continue;
        ++values.PrintCount;
        const bool dated = row.KansokuDay != NoDate;
        // Only the first selected row can be the base, and only when it has a date.
        if (first && dated)
            values.FirstIndex = i;
        first = false;
        if (dated)
            values.LastIndex = i;
    }
}

void CalcPassDays(const TiltGaugeRecord& gauge)
{
    for (int32_t i = 0; i < values.RowCount; ++i) {
        const TiltObservationPoint* point = Reading(gauge, i);
        values.Rows[size_t(i)].KansokuDay = point ? point->Date : NoDate;
    }
    if (values.FirstIndex < 0)
        return;
    const double base = values.Rows[size_t(values.FirstIndex)].KansokuDay;
    for (int32_t i = 0; i < values.RowCount; ++i) {
        TiltSheetRow& row = values.Rows[size_t(i)];
        if (i == values.FirstIndex) {
            // PassTime of the base row is not written here; ElapsedText shows 0 when it finds
            // NoDate there.
            row.PassDay = 0;
            continue;
        }
        if (row.KansokuDay == NoDate)
            continue;
        const double d = row.KansokuDay - base;
        // Differences outside the 16-bit range are not stored, so such a row keeps the initial
        // PassDay and PassTime.
        if (d > -32768 && d < 32767) {
            row.PassDay = int32_t(std::nearbyint(d));
            row.PassTime = d;
        }
    }
}

double Round1(double v)
{
    return RoundByText(v, 1);
}

// Runs once per axis, with ns choosing both the reading and the target field. Each change is first
// set to missing and stays so for rows that are unmarked, undated, before the base, or lack a
// reading or coefficient.
void CalcTiltChanges(const TiltGaugeRecord& gauge, bool ns)
{
    const double k = gauge.Coef;
    const auto valueOf = [ns](const TiltObservationPoint& p) { return ns ? p.TiltNS : p.TiltEW; };
    for (int32_t i = 0; i < values.RowCount; ++i) {
        TiltSheetRow& row = values.Rows[size_t(i)];
        double& change = ns ? row.NSHeni : row.EWHeni;
        change = MissingValue;
        const TiltObservationPoint* point = Reading(gauge, i);
        if (values.FirstIndex < 0 || !Selected(row) || row.KansokuDay == NoDate || i < values.FirstIndex || !point ||
            valueOf(*point) == MissingValue || k == MissingValue)
            continue;
        const double v = valueOf(*point);
        // Mode 0 takes the reading itself times the coefficient. The other modes take the
        // difference to reading i - 1, whether or not that row is marked: 12.0 followed by 12.5
        // with a coefficient of 2 gives 1.0. Reading 0 has no predecessor and stands for itself.
        if (gauge.Header.ValueMode == 0) {
            change = Round1(v * k);
        } else if (i == 0) {
            change = v * k;
        } else {
            const TiltObservationPoint* before = Reading(gauge, i - 1);
            if (before && valueOf(*before) != MissingValue)
                change = Round1((v - valueOf(*before)) * k);
        }
        // An overflow to infinity or a NaN is turned into the missing marker here, so that it
        // cannot spread into the resultant and the totals.
        if (!std::isfinite(change))
            change = MissingValue;
    }
}

// Needs both axes, so it runs after the two calls of CalcTiltChanges. Changes of 3.0 and 4.0 give
// 5.0; if one is missing, the resultant is missing too.
void CalcGouseiHeni()
{
    for (TiltSheetRow& row : values.Rows) {
        row.GouseiHeni = MissingValue;
        if (row.NSHeni != MissingValue && row.EWHeni != MissingValue)
            row.GouseiHeni = Round1(std::sqrt(row.NSHeni * row.NSHeni + row.EWHeni * row.EWHeni));
    }
}

// Adds up the changes of one axis from the base row on. The base counts as 0 whatever its own
// change is, so later changes of 1.5 and -0.5 give 0, 1.5 and 1.0. A skipped row keeps its empty
// total and the sum carries on after it.
void CalcRuiseki(bool ns)
{
    if (values.FirstIndex < 0)
        return;
    const auto change = [ns](const TiltSheetRow& r) { return ns ? r.NSHeni : r.EWHeni; };
    // The explicit return type is needed: without it the lambda would return a copy, and the
    // totals could not be assigned through it.
    const auto cumulative = [ns](TiltSheetRow& r) -> double& { return ns ? r.NSRuiseki : r.EWRuiseki; };
    cumulative(values.Rows[size_t(values.FirstIndex)]) = 0;
    double last = 0;
    for (int32_t i = values.FirstIndex + 1; i < values.RowCount; ++i) {
        TiltSheetRow& row = values.Rows[size_t(i)];
        if (!Selected(row) || row.KansokuDay == NoDate || change(row) == MissingValue)
            continue;
        last = change(row) + last;
        cumulative(row) = last;
    }
}

// Divides the sum of the resultants by the exact time between the base and the last dated row, not
// by the number of rows: a sum of 6.0 over 4.0 days gives 1.5. No elapsed time means no mean.
void CalcAveHeni()
{
    values.AveHeni = MissingValue;
    if (values.PrintCount == 0 || values.FirstIndex < 0)
        return;
    double sum = 0;
    for (int32_t i = RangeFirst(); i <= RangeLast(); ++i) {
        const TiltSheetRow& row = values.Rows[size_t(i)];
        if (Selected(row) && row.GouseiHeni != MissingValue)
            sum += row.GouseiHeni;
    }
    const double n = values.Rows[size_t(values.LastIndex)].PassTime;
    if (n != 0 && n != NoDate)
        values.AveHeni = RoundByText(sum / n, 2);
}

// Weights each interval by its length, using the mean from CalcAveHeni. Suppose the resultants are
// 0 at the base, then 3.0 after one day and 3.0 after three more. The mean is 1.5 and the daily
// rates are 3 and 1, so the sum is 1 × 2.25 + 3 × 0.25 = 3.0, and the root of 3.0 / 4 rounds to
// 0.87.
void CalcAveHeniStdDev()
{
    values.AveHeniStdDev = MissingValue;
    if (values.FirstIndex < 0 || values.AveHeni == MissingValue)
        return;
    const TiltSheetRow& last = values.Rows[size_t(values.LastIndex)];
    // PassDay is rounded, so a span of less than half a day counts as 0 and gets no deviation.
    if (last.PassDay == 0 || last.PassDay == NoPassDay)
        return;
    double s = 0;
    bool first = true;
    for (int32_t i = RangeFirst(); i <= RangeLast(); ++i) {
        const TiltSheetRow& row = values.Rows[size_t(i)];
        if (!Selected(row) || row.KansokuDay == NoDate)
            continue;
        // The first marked and dated row only opens the first interval and has no rate of its own.
        if (first) {
            first = false;
            continue;
        }
        const TiltSheetRow* before = i > 0 ? &values.Rows[size_t(i - 1)] : nullptr;
        const double dt = before ? row.KansokuDay - before->KansokuDay : 0;
        // Intervals run between neighbouring table rows. An unmarked row in between has no
        // resultant, so a gap in the marks ends the calculation and the deviation stays missing,
        // as it does for dates that repeat or run backwards.
        if (!before || dt <= 0 || row.GouseiHeni == MissingValue || before->GouseiHeni == MissingValue)
            return;
        const double rate = row.GouseiHeni / dt;
        s += dt * (rate - values.AveHeni) * (rate - values.AveHeni);
    }
    const double n = last.PassTime;
    // Readings out of date order give no elapsed time to average over.
    if (n == NoDate || n <= 0)
        return;
    values.AveHeniStdDev = RoundByText(std::sqrt(s / n), 2);
}

// Gives the direction as a quadrant bearing, the angle measured from the north-south axis toward
// east or west. The flags say which way the legs point: with a north leg a positive total reads S,
// with an east leg it reads W, and the opposite flag swaps the letters. Missing totals or no
// movement at all give an empty text.
QString FaiOf(const TiltSheetRow& row, bool northLeg, bool eastLeg)
{
    const double x = row.NSRuiseki;
    const double y = row.EWRuiseki;
    if (x == MissingValue || y == MissingValue)
        return {};
    const double r = std::sqrt(x * x + y * y);
    if (r == 0)
        return {};
    const QString ns = (x >= 0) == northLeg ? QStringLiteral("S") : QStringLiteral("N");
    const QString ew = (y >= 0) == eastLeg ? QStringLiteral("W") : QStringLiteral("E");
    // A movement along one axis needs just one letter. These two cases leave before the angle
    // formula, which would divide by zero for y = 0.
    if (y == 0)
        return ns + QStringLiteral(" 0°");
    if (x == 0)
        return ew + QStringLiteral(" 0°");
    const double h = std::fabs(x) / r;
    const double root = std::sqrt(1 - h * h);
    // A y that is tiny beside x can still make h round to 1, and the next step divides by this
    // root.
    if (root == 0)
        return {};
    // The sheets have always used 3.1415 here, not pi.
    const double a = (std::atan(-h / root) + 2 * std::atan(1.0)) * 180 / 3.1415;
    // The expression is the arc cosine of h. Totals of 3 and 4 give h = 0.6 and about 53.13
    // degrees, which is split into 53 degrees and 7 minutes. Flooring both parts keeps the minutes
    // below 60.
    const int16_t d = int16_t(std::floor(a));
    const int16_t m = int16_t(std::floor((a - d) * 60));
    return ns + TypeModule::FormatIntOrBlank(d, MissingInt16, 0, 2) + QStringLiteral("°") +
           TypeModule::FormatIntOrBlank(m, MissingInt16, 0, 2) + QStringLiteral("′") + ew;
}

// Needs the totals of both axes. Row 0 is left blank in any case, and the direction in the header
// is copied from the last dated row of the selection, provided there is a base.
void CalcFai(const TiltGaugeRecord& gauge)
{
    const bool north = gauge.Header.KyakuX == 0;
    const bool east = gauge.Header.KyakuY == 0;
    for (int32_t i = 0; i < values.RowCount; ++i)
        values.Rows[size_t(i)].Fai = i == 0 ? QString() : FaiOf(values.Rows[size_t(i)], north, east);
    values.LastFai = values.FirstIndex < 0 ? QString() : values.Rows[size_t(values.LastIndex)].Fai;
}

// ---- The sheet ----

LayoutForm HeadForm()
{
    LayoutForm f(QStringLiteral("PTiltHeadForm"));
    LayoutLabel title = Text(QStringLiteral("Label1"), QStringLiteral("地盤傾斜計計算書"), 5700, 0, 15.75, 3000, 315);
    title.FontBold = true;
    title.Heading = true;
    f.AddLabel(title);
    f.AddLine(Rule(QStringLiteral("Line1"), 5700, 330, 8220, 330));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 12765, 0, 11.25, 915));
    // Six rows of 320 fill the frame exactly: 420 + 6 × 320 = 2340. The inner rules and the fields
    // take their y from these values, so a new row also needs a lower bottom edge and a larger
    // HeadHeight.
    constexpr int32_t top = 420, bottom = 2340, row = 320;
    f.AddLine(Rule(Indexed("Line4", 1), 300, top, 13680, top, 3));
    f.AddLine(Rule(Indexed("Line4", 0), 300, bottom, 13680, bottom, 3));
    f.AddLine(Rule(Indexed("Line5", 0), 300, top, 300, bottom, 3));
    f.AddLine(Rule(Indexed("Line3", 1), 13680, top, 13680, bottom, 3));
    f.AddLine(Rule(Indexed("Line3", 0), 1740, top, 1740, bottom));
    f.AddLine(Rule(Indexed("Line3", 2), 6960, top, 6960, bottom, 2));
    f.AddLine(Rule(Indexed("Line3", 3), 8580, top, 8580, bottom));
    for (int i = 1; i < 6; ++i)
        f.AddLine(Rule(Indexed("Line2", i - 1), 300, top + row * i, 13680, top + row * i));
    // Places a caption and its empty value label in row r, counted from 0, in the left or right
    // half of the frame. Row 3, for example, puts its text at 420 + 960 + 45 = 1425. FillHead
    // later finds the value label by name.
    const auto field = [&](int r, bool right, const QString& caption, std::initializer_list<int32_t> xs,
                           const QString& label, int32_t width) {
        const int32_t y = top + row * r + 45;
        AddCaptionChars(f, caption, xs, y);
        f.AddLabel(Text(label, QString(), right ? 8700 : 1860, y, 11.25, width));
    };
    field(0, false, QStringLiteral("現場名"), {390, 900, 1410}, QStringLiteral("strGenba"), 5000);
    field(1, false, QStringLiteral("測線名"), {390, 900, 1410}, QStringLiteral("strSokusen"), 5000);
    field(2, false, QStringLiteral("ブロック名"), {390, 645, 900, 1155, 1410}, QStringLiteral("strBlock"), 5000);
    field(3, false, QStringLiteral("計器名"), {390, 900, 1410}, QStringLiteral("strKouban"), 5000);
    field(4, false, QStringLiteral("計器標高"), {390, 730, 1070, 1410}, QStringLiteral("strHyoukou"), 1200);
    f.AddLabel(Text(QString(), QStringLiteral("m"), 3180, top + row * 4 + 45));
    field(5, false, QStringLiteral("設置位置"), {390, 730, 1070, 1410}, QStringLiteral("strPosition"), 5000);
    field(0, true, QStringLiteral("日平均傾斜量"), {7050, 7290, 7530, 7770, 8010, 8250}, QStringLiteral("strAveHeni"),
          2000);
    f.AddLabel(Text(QString(), QStringLiteral("(＝θ±標準偏差)"), 10800, top + 45, 9.75, 1800));
    field(1, true, QStringLiteral("傾斜運動方向"), {7050, 7290, 7530, 7770, 8010, 8250}, QStringLiteral("strFai"), 2000);
    field(2, true, QStringLiteral("補正係数"), {7050, 7490, 7930, 8250}, QStringLiteral("strHoseiKeisu"), 2000);
    field(3, true, QStringLiteral("観測期間"), {7050, 7490, 7930, 8250}, QStringLiteral("strKikan"), 4900);
    field(4, true, QStringLiteral("主脚方向"), {7050, 7490, 7930, 8250}, QStringLiteral("strSyukyakuHoukou"), 2000);
    field(5, true, QStringLiteral("備考"), {7050, 8250}, QStringLiteral("strBikou"), 4900);
    return f;
}

// Ten edges bound nine columns, so column c runs from entry c to entry c + 1. Rules, headings and
// data labels all take their positions from here, which keeps the bands aligned.
constexpr int32_t ColumnX[] = {300, 2100, 3240, 4320, 5400, 6720, 8040, 9360, 10800, 13680};

void AddColumnRules(LayoutForm& f, int32_t y1, int32_t y2)
{
    f.AddLine(Rule(Indexed("Line5", 3), ColumnX[0], y1, ColumnX[0], y2, 3));
    for (int c = 1; c <= 8; ++c)
        f.AddLine(Rule(Indexed("Line1", c - 1), ColumnX[c], y1, ColumnX[c], y2, int16_t(c == 1 ? 2 : 1)));
    f.AddLine(Rule(Indexed("Line5", 4), ColumnX[9], y1, ColumnX[9], y2, 3));
}

LayoutForm TopForm()
{
    LayoutForm f(QStringLiteral("PTiltTopForm"));
    f.AddLabel(Text(QStringLiteral("strPage"), QString(), 12765, 0, 11.25, 915));
    f.AddLine(Rule(Indexed("Line4", 2), 300, 240, 13680, 240, 3));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 1020, 13680, 1020, 2));
    AddColumnRules(f, 240, 1020);
    const auto heading = [&](int column, std::initializer_list<const char16_t*> lines) {
        int i = 0;
        // Centres the lines around y = 630, midway between the rules at 240 and 1020. With a pitch
        // of 230, one line starts at 515 and three lines at 285, 515 and 745.
        const int32_t first = 630 - int32_t(lines.size()) * 115;
        for (const char16_t* line : lines) {
            LayoutLabel label = Text(QString(), QString::fromUtf16(line), ColumnX[column], first + 230 * i++, 9.75,
                                     ColumnX[column + 1] - ColumnX[column], 195);
            label.Tag = QStringLiteral("c");
            f.AddLabel(label);
        }
    };
    heading(0, {u"観測年月日"});
    heading(1, {u"経過日数"});
    heading(2, {u"N-S方向", u"傾斜変動量", u"x(秒)"});
    heading(3, {u"E-W方向", u"傾斜変動量", u"y(秒)"});
    heading(4, {u"最大傾斜角", u"θ=√(x²＋y²)"});
    heading(5, {u"N-S方向傾斜", u"累積変動量", u"X(秒)"});
    heading(6, {u"E-W方向傾斜", u"累積変動量", u"Y(秒)"});
    heading(7, {u"傾斜運動方向"});
    heading(8, {u"記        事"});
    return f;
}

LayoutForm DataForm()
{
    LayoutForm f(QStringLiteral("PTiltDataForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 240, 13680, 240));
    AddColumnRules(f, 0, 240);
    f.AddLabel(Text(QStringLiteral("strKansokuDay"), QString(), 360, 25, 10, 1680, 195));
    // Lists the labels of columns 1 to 8 from left to right; the date label of column 0 is added
    // separately. Each text is inset by 60 on both sides, so column 1 starts at 2160 and is 1020
    // wide.
    const char* names[] = {"strPassDay", "strNSHeni", "strEWHeni", "strGouseiHeni", "strNSRuiseki", "strEWRuiseki",
                           "strFai", "strBikou"};
    for (int c = 1; c <= 8; ++c)
        f.AddLabel(Text(QLatin1String(names[c - 1]), QString(), ColumnX[c] + 60, 25, 10,
                        ColumnX[c + 1] - ColumnX[c] - 120, 195));
    return f;
}

LayoutForm EndForm()
{
    LayoutForm f(QStringLiteral("PTiltEndForm"));
    f.AddLine(Rule(Indexed("Line4", 4), 300, 0, 13680, 0, 3));
    f.AddLabel(Text(QStringLiteral("Label1"), QStringLiteral("※変動量x,yは補正係数を掛けた後の値です。"), 300, 45,
                    11.25, 5000));
    return f;
}

// Prints the formulas that CalcAveHeni and CalcAveHeniStdDev apply, so a change to either
// calculation has to be carried over to this text.
LayoutForm ExpForm()
{
    LayoutForm f(QStringLiteral("PTiltExpForm"));
    f.AddLabel(Text(QString(), QStringLiteral("日平均傾斜量の式"), 300, 0, 11.25, 2400));
    // Builds a fraction around a bar at y + 250, with the numerator above it, the denominator just
    // below and the left side at middle height.
    const auto formula = [&](int32_t y, const QString& left, const QString& numerator, const QString& denominator,
                             int32_t width) {
        f.AddLabel(Text(QString(), left, 600, y + 120, 11.25, 1200));
        f.AddLabel(Text(QString(), numerator, 1900, y, 11.25, width));
        f.AddLine(Rule(QString(), 1880, y + 250, 1900 + width, y + 250));
        f.AddLabel(Text(QString(), denominator, 1900, y + 270, 11.25, width));
    };
    formula(300, QStringLiteral("θ'(i)   ＝"), QStringLiteral("θ(i)"), QStringLiteral("n(i) － n(i－1)"), 1800);
    formula(900, QStringLiteral("θ̄       ＝"), QStringLiteral("Σθ"), QStringLiteral("n"), 600);
    f.AddLabel(Text(QString(), QStringLiteral("標準偏差 ＝ √"), 3900, 1020, 11.25, 1500));
    f.AddLabel(Text(QString(), QStringLiteral("Σ{(θ'(i) － θ̄)² × (n(i) － n(i－1))}"), 5400, 900, 11.25, 4200));
    f.AddLine(Rule(QString(), 5380, 1150, 9600, 1150));
    f.AddLabel(Text(QString(), QStringLiteral("n"), 7400, 1170, 11.25, 300));
    f.AddLabel(Text(QString(), QStringLiteral(" n  :経過日数"), 10200, 300, 11.25, 3400));
    f.AddLabel(Text(QString(), QStringLiteral(" i  :観測回数(第i回目の観測)"), 10200, 600, 11.25, 3400));
    f.AddLabel(Text(QString(), QStringLiteral("θ' :1日当りの最大傾斜角の変動量"), 10200, 900, 11.25, 3400));
    return f;
}

// Shows whole days when interval is 0, and otherwise days plus a time of day.
QString ElapsedText(const TiltSheetRow& row, int16_t interval)
{
    if (interval == 0)
        return TypeModule::FormatLongOrBlank(row.PassDay, NoPassDay, 0, 7);
    if (row.KansokuDay == NoDate)
        return {};
    const double t = row.PassTime == NoDate ? 0 : row.PassTime;
    // Floor and the date below fit together for negative times as well: -0.25 gives day -1 and a
    // remaining fraction of 0.75. The added 36892 is a whole number, so it leaves the time of day
    // unchanged.
    const int32_t days = int32_t(std::floor(t));
    return TypeModule::FormatLongOrBlank(days, NoPassDay, 0, 4) + QStringLiteral("+") +
           TypeModule::FormatDateOrBlank(36892 + t, NoDate, 70);
}

class TiltSheet final : public TsTableSheet<TiltSheetValues> {
public:
    TiltSheet() : TsTableSheet(values, PrintModule::SheetPrintHeader) {}
    int32_t FirstRows() const override { return 18; }
    int32_t OtherRows() const override { return 33; }
    int16_t Orientation() const override { return 1; }
    bool HeadOnlyWhenEmpty() const override { return true; }
    QString TemplateFile() const override { return QStringLiteral("Tlt001.xlsx"); }

    // The gauge is kept for comments, coefficient and input type, which are not in the work table.
    // Its pointer must stay valid until the build has finished.
    bool Calc() override
    {
        gauge_ = Gauge();
        if (!gauge_)
            return false;
        CalcSheet();
        return true;
    }
    void Clear() override { ClearCalcSheet(); }

    LayoutForm& Head() override { return head_; }
    LayoutForm& Top() override { return top_; }
    LayoutForm& Data() override { return data_; }
    LayoutForm& End() override { return end_; }
    int32_t HeadHeight() const override { return 2385; }
    int32_t TopHeight() const override { return 1020; }
    int32_t RowHeight() const override { return 240; }

    void FillHead(LayoutForm& head) override
    {
        // The last direction has a key of its own, because in HeadForm its label carries the same
        // name as the direction column in DataForm.
        for (const auto& [key, text] : HeaderCells())
            head.Label(key == u"strLastFai" ? QStringLiteral("strFai") : key).Caption = text;
        // Both sizes are assigned, not just the small one, as the form object is kept between
        // calls.
        head.Label(QStringLiteral("strKikan")).FontSize = SmallDates() ? 8 : 11.25;
    }
    // Nothing to fill in, since the headings in TopForm are fixed texts; PageCells is empty for
    // the same reason.
    void FillTop(LayoutForm&) override {}
    void FillRow(LayoutForm& data, int32_t row) override
    {
        const QStringList cells = RowCells(row);
        // The order must match the texts from RowCells, which returns nine of them even for a
        // blank slot.
        static const char* names[] = {"strKansokuDay", "strPassDay",   "strNSHeni", "strEWHeni", "strGouseiHeni",
                                      "strNSRuiseki",  "strEWRuiseki", "strFai",    "strBikou"};
        for (int c = 0; c < 9; ++c)
            data.Label(QLatin1String(names[c])).Caption = cells[c];
        LayoutLabel& date = data.Label(QStringLiteral("strKansokuDay"));
        date.FontSize = SmallDates() ? 7 : 10;
        // Caption and font size are both set before the date is centred in its column.
        date.Left = PrintModule::GetCenteredLeft(date, data.Line(Indexed("Line5", 3)), data.Line(Indexed("Line1", 0)));
    }
    // Puts the formulas 270 units below the given y. They belong to this hook and so are not part
    // of the form returned by End.
    void AfterFirstPage(PrintDocument& control, int16_t left, int32_t y) override
    {
        PrintModule::PrintLayoutForm(control, exp_, left, int16_t(y + 270));
    }

    Cells HeaderCells() override
    {
        const PrintHeader& h = PrintModule::SheetPrintHeader;
        // A negative start index leaves the whole period empty instead of printing a lone
        // separator.
        const bool any = values.RowCount > 0 && h.StartIndex >= 0;
        return {{QStringLiteral("strGenba"), h.GenbaName},
                {QStringLiteral("strKouban"), h.KeikiName},
                {QStringLiteral("strHyoukou"), NumberText(h.Hyoukou, 4, 3)},
                {QStringLiteral("strKikan"),
                 any ? ReadingDate(h.StartIndex) + QStringLiteral(" ～ ") + ReadingDate(h.EndIndex) : QString()},
                {QStringLiteral("strBikou"), h.Bikou},
                {QStringLiteral("strBlock"), h.BlockName},
                {QStringLiteral("strSokusen"), h.Sokusen},
                {QStringLiteral("strPosition"), h.SetPosition},
                {QStringLiteral("strAveHeni"),
                 NumberText(values.AveHeni, 5, 2) + QStringLiteral("±") + NumberText(values.AveHeniStdDev, 4, 2)},
                {QStringLiteral("strLastFai"), values.LastFai},
                {QStringLiteral("strHoseiKeisu"), NumberText(gauge_ ? gauge_->Coef : MissingValue, 4, 4)},
                {QStringLiteral("strSyukyakuHoukou"), GetSyukyakuHoukou()}};
    }
    Cells PageCells() override { return {}; }
    QStringList ColumnKeys() const override
    {
        // Same order as RowCells. The comment column is called strKiji here but strBikou in
        // DataForm, so the two name lists are not interchangeable.
        return {QStringLiteral("strKansokuDay"), QStringLiteral("strPassDay"),   QStringLiteral("strNSHeni"),
                QStringLiteral("strEWHeni"),     QStringLiteral("strGouseiHeni"), QStringLiteral("strNSRuiseki"),
                QStringLiteral("strEWRuiseki"),  QStringLiteral("strFai"),       QStringLiteral("strKiji")};
    }
    QStringList RowCells(int32_t row) override
    {
        if (row < 0 || row >= values.RowCount || !gauge_)
            return QStringList(9, QString());
        const TiltSheetRow& r = values.Rows[size_t(row)];
        const TiltObservationPoint* point = Reading(*gauge_, row);
        return {DateText(r.KansokuDay, gauge_->InpType != 0, 70),
                ElapsedText(r, gauge_->InpType),
                NumberText(r.NSHeni, 6, 1),
                NumberText(r.EWHeni, 6, 1),
                NumberText(r.GouseiHeni, 6, 1),
                NumberText(r.NSRuiseki, 7, 1),
                NumberText(r.EWRuiseki, 7, 1),
                r.Fai,
                point ? QString(point->Comment) : QString()};
    }

private:
    // Dates with a time need a smaller font in two of the date formats; the header period and the
    // date column share this test.
    bool SmallDates() const
    {
        return gauge_ && gauge_->InpType != 0 && (CurrentDateFormat == 2 || CurrentDateFormat == 4);
    }
    QString ReadingDate(int32_t index) const
    {
        const TiltObservationPoint* point = gauge_ ? Reading(*gauge_, index) : nullptr;
        return point ? DateText(point->Date, gauge_->InpType != 0, 70) : QString();
    }

    const TiltGaugeRecord* gauge_ = nullptr;
    LayoutForm head_ = HeadForm();
    LayoutForm top_ = TopForm();
    LayoutForm data_ = DataForm();
    LayoutForm end_ = EndForm();
    LayoutForm exp_ = ExpForm();
};

} // namespace

void PrepareCalcSheet()
{
    const TiltGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    TsTable::Prepare(values, gauge->PointCount);
}

void SetPrintFlag(bool flag, int32_t row)
{
    TsTable::SetPrintFlag(values, flag, row);
}

// Can be run again on the same marks, because each row is reset and just its print flag carried
// over. That reset matters: CalcRuiseki writes only to rows it accepts and would otherwise leave
// old totals behind in the others.
void CalcSheet()
{
    TiltGaugeRecord* gauge = Gauge();
    // Nothing of an earlier sheet is kept: no base, no sums.
    values.AveHeni = MissingValue;
    values.AveHeniStdDev = MissingValue;
    values.LastFai.clear();
    values.FirstIndex = -1;
    values.LastIndex = 0;
    if (!gauge || gauge->PointCount <= 0 || values.RowCount == 0)
        return;
    for (TiltSheetRow& row : values.Rows) {
        const int16_t flag = row.PrintFlag;
        row = TiltSheetRow{};
        row.PrintFlag = flag;
    }
    // The dates have to be in place before CountPrintRows, which needs them to choose the base row
    // and the last row.
    for (int32_t i = 0; i < values.RowCount; ++i) {
        const TiltObservationPoint* point = Reading(*gauge, i);
        values.Rows[size_t(i)].KansokuDay = point ? point->Date : NoDate;
    }
    // Order matters from here on: the base row comes first, then elapsed times and the changes of
    // both axes, then resultants and totals. The deviation needs the mean, and the direction needs
    // both totals.
    CountPrintRows();
    CalcPassDays(*gauge);
    CalcTiltChanges(*gauge, true);
    CalcTiltChanges(*gauge, false);
    CalcGouseiHeni();
    CalcRuiseki(true);
    CalcRuiseki(false);
    CalcAveHeni();
    CalcAveHeniStdDev();
    CalcFai(*gauge);
}

void ClearCalcSheet()
{
    values = TiltSheetValues{};
}

// Zero stands for north in KyakuX and for east in KyakuY, the same reading of the flags as in
// CalcFai. Values 0 and 1 give N and W; without a gauge the text is N and E.
QString GetSyukyakuHoukou()
{
    const TiltGaugeRecord* gauge = Gauge();
    const bool north = !gauge || gauge->Header.KyakuX == 0;
    const bool east = !gauge || gauge->Header.KyakuY == 0;
    return QStringLiteral("  ") + (north ? u'N' : u'S') + QStringLiteral("，") + (east ? u'E' : u'W');
}

// Marks each dated reading in the print range instead of relying on marks set by a caller.
// PrepareCalcSheet must come before the loop, because RangeLast depends on the row count it sets
// up.
void CalcSheetValues()
{
    const TiltGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    PrepareCalcSheet();
    for (int32_t i = RangeFirst(); i <= RangeLast(); ++i) {
        const TiltObservationPoint* point = Reading(*gauge, i);
        if (point && point->Date != NoDate)
            values.Rows[size_t(i)].PrintFlag = -1;
    }
    CalcSheet();
}

// With take set, the caller gets a full copy and the shared values stay as they are. Otherwise
// just the rows and their count are emptied in dest, and its other fields keep their contents.
void GetSheetValues(TiltSheetValues& dest, bool take)
{
    if (take) {
        dest = values;
        return;
    }
    dest.Rows.clear();
    dest.RowCount = 0;
}

void ClearSheetValues()
{
    ClearCalcSheet();
}

// A new TiltSheet builds its forms afresh, so captions, font sizes and positions changed during
// one build do not carry over to the next.
void BuildCalcSheet(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    TiltSheet sheet;
    TsSheetFrame::BuildPages(sheet, control, left, top, owner);
}

void BuildCalcSheetExcel(QWidget* owner)
{
    TiltSheet sheet;
    TsSheetFrame::BuildWorkbook(sheet, owner);
}

} // namespace TiltRptModule
