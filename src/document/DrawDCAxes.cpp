/*
 * Lays out and draws value axes, grid lines and survey-day labels, and works out round tick steps
 * and limits. Layout is kept apart from drawing: the planning functions turn values into sheet
 * positions and texts, and the draw functions send these to the view. Values map linearly, the
 * lower limit to yBottom and the upper to yTop, and the stepping loops stop at
 * ScaleSteps::MaxSteps whatever the pitch. The interval functions work on plain numbers and keep
 * no state.
 */
#include "document/DrawDCAxes.h"

#include "common/LocaleNumber.h"
#include "common/MathModule.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "document/CFigure.h"
#include "document/CGraphInfo.h"
#include "document/detail/GraphDateSeconds.h"
#include "document/detail/ValueAxisPlan.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/TolvaOCXModule.h"

#include <cmath>
#include <limits>

namespace {

constexpr int16_t AxisCadViewKind = 50;

bool AxisIsPositive(double v)
{
    // Also false for NaN, so one test covers zero, negative, infinite and undefined input.
    return v > 0.0 && std::isfinite(v);
}

QString AxisTwoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Date line ("yy/mm/dd", or "mm/dd" within one year) and time line ("hh:nn")
// of a day number; both empty for a value that is no date.
void DateLabelTexts(double value, bool withYear, QString& dateText, QString& timeText)
{
    // For 2 March 2024, 09:05, the texts are "24/03/02" and "09:05", or "03/02" without the year.
    // A value that is no date leaves both arguments untouched, so the caller has to pass them in
    // empty.
    const auto parts = OleDate::ToParts(value);
    if (!parts)
        return;
    dateText = AxisTwoDigits(parts->month) + QLatin1Char('/') + AxisTwoDigits(parts->day);
    if (withYear)
        dateText = AxisTwoDigits(parts->year % 100) + QLatin1Char('/') + dateText;
    timeText = AxisTwoDigits(parts->hour) + QLatin1Char(':') + AxisTwoDigits(parts->minute);
}

bool AxisSameYear(double a, double b)
{
    const auto pa = OleDate::ToParts(a);
    const auto pb = OleDate::ToParts(b);
    // A limit that is no date gives false, and the labels then carry the year.
    return pa && pb && pa->year == pb->year;
}

// Whether a label row at tick height y lies within the limits of its placement,
// and the centre height of its first line.
bool AxisPlaceLabel(int16_t labelPlace, double y, double yTop, double yBottom, double th, bool labelsToEnds,
                bool hasTime, double& centreY)
{
    // With a time line the date moves up to make room for it, as PlanValueAxis sets the time 0.85
    // text heights lower. At height 10 and placement 0, the date is centred at y + 13 and the time
    // at y + 4.5.
    const double off0 = hasTime ? 0.8 * th : 0.0;
    const double off1 = hasTime ? 0.4 * th : 0.0;
    const double off2 = 0.0;
    switch (labelPlace) {
    // The label stands above its tick, so only the upper end limits it. With yTop 100 and height
    // 10 the last tick that gets a label is at 95, or at 81.5 with a time line; labelsToEnds drops
    // the half-height reserve.
    case 0: {
        centreY = y + th / 2.0 + off0;
        double upper = labelsToEnds ? yTop : yTop - th / 2.0;
        if (hasTime)
            upper -= 1.35 * th;
        return y <= upper;
    }
    // The label is centred on the tick and can overrun either end, so both are checked, with half
    // a text height kept free below and a quarter above.
    case 1: {
        centreY = y + off1;
        double lower = labelsToEnds ? yBottom : yBottom + th / 2.0;
        double upper = labelsToEnds ? yTop : yTop - th / 4.0;
        if (hasTime) {
            lower += off1;
            upper -= off1;
        }
        return lower <= y && y <= upper;
    }
    // The label hangs below its tick, so only the lower end limits it: with yBottom 0 and height
    // 10, from y = 5 upwards, or 18.5 with a time line.
    case 2: {
        centreY = y - th / 2.0 + off2;
        double lower = labelsToEnds ? yBottom : yBottom + th / 2.0;
        if (hasTime)
            lower += 1.35 * th;
        return y >= lower;
    }
    default:
        return false;
    }
}

std::optional<ValueAxisPlanning::AxisTick> AxisSideTick(int16_t side, double x, double y, double length)
{
    // Side 1 runs right from x, 2 left and 3 both ways. Any other side, 0 included, gives no tick,
    // but the labels of the row remain.
    switch (side) {
    case 1: return ValueAxisPlanning::AxisTick{x + length, x, y};
    case 2: return ValueAxisPlanning::AxisTick{x - length, x, y};
    case 3: return ValueAxisPlanning::AxisTick{x - length, x + length, y};
    default: return std::nullopt;
    }
}

// Digits before the decimal point of the general text of w, the sign counted as
// the text has it; an exponent form counts the digits it stands for.
int IntegerDigitsOfText(double w)
{
    // The text "1234.5" counts 4, "-12.5" counts 3 with its sign, and "1E+20" counts 21. A
    // negative exponent counts as the single digit before the point.
    const QString text = LocaleNumber::FormatGeneral(w);
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        const int exponent = text.mid(e + 1).toInt();
        return exponent >= 0 ? exponent + 1 + (w < 0.0 ? 1 : 0) : 1;
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return int(point >= 0 ? point : text.size());
}

} // namespace

namespace ValueAxisPlanning {

ValueAxisPlan PlanValueAxis(double valueMax, double valueMin, int16_t mainSide, double mainPitch, int16_t auxSide,
                            double auxPitch, double yTop, double yBottom, double x, double textHeight,
                            int16_t labelPlace, bool keepSign, bool labelsToEnds, bool dateLabels,
                            const ShownBand& shown)
{
    ValueAxisPlan plan;
    const double range = valueMax - valueMin;
    // Equal or reversed limits give an empty plan, which also keeps the divisions below from
    // having a zero divisor.
    if (!AxisIsPositive(range))
        return plan;
    const double length = yTop - yBottom;
    // Turns a pitch in values into a distance on the sheet: a pitch of 10 in a range of 50 over a
    // length of 100 makes steps of 20.
    const double sMain = mainPitch * length / range;
    const double sAux = auxPitch * length / range;
    const bool withMain = mainPitch > 0.0;
    const bool withAux = auxPitch > 0.0;
    // A step that is no positive number, would draw without end or lies within
    // a device unit of the next counts as too dense, like one narrower than
    // the labels.
    if (withMain && (!ScaleSteps::RoomForLabels(sMain, textHeight) || !ScaleSteps::Drawable(sMain, length, shown)))
        plan.message = QStringLiteral("エラ| 目盛間隔が狭すぎます");
    else if (withAux && (textHeight / 10.0 > sAux || !ScaleSteps::Drawable(sAux, length, shown)))
        plan.message = QStringLiteral("エラ| 補助目盛間隔が狭すぎます");
    // A message takes the place of the whole axis, with no rows or ticks planned. A main pitch
    // that is too dense is reported ahead of an auxiliary one.
    if (!plan.message.isEmpty()) {
        plan.messageX = x - textHeight;
        plan.messageY = yBottom + length / 2.0;
        return plan;
    }

    // A row's labels reach at most this far above or below its tick.
    const double labelReach = std::isfinite(textHeight) ? 2.5 * std::fabs(textHeight) : 0.0;
    // A label can reach into the shown band while its tick lies outside, so rows are tested with
    // that margin.
    const auto rowShows = [&](double y) { return ScaleSteps::Shows(shown, y, labelReach); };

    // For sides 0 and 1 no tick runs left of x, and the labels end at x - 1. Otherwise they end at
    // x - 2.5, clear of the 2-unit tick on that side.
    const double labelOffset = (mainSide == 0 || mainSide == 1) ? -1.0 : 0.5;
    const double rightEdge = x - 2.0 - labelOffset;
    const auto labelAt = [&](double centreY, const QString& text) {
        // Takes off half the text width, reckoned at half a text height per character: 4
        // characters of height 3 move the position 3 units left.
        return AxisText{rightEdge - double(text.size()) * textHeight / 4.0, centreY, text};
    };

    if (withMain) {
        // All rows share the decimals of the finest of the pitch and the two limits, so 0 to 10 by
        // 2.5 is labelled with one decimal throughout.
        const double places = MathModule::MaxValue(
            MathModule::MaxValue(DrawDC::DecimalPlaces(mainPitch), DrawDC::DecimalPlaces(valueMax)),
            DrawDC::DecimalPlaces(valueMin));
        const auto decimals = int16_t(std::min(places, double(std::numeric_limits<int16_t>::max())));
        const bool withYear = !AxisSameYear(valueMax, valueMin);
        double value = valueMin;
        double y = yBottom;
        // Position and value advance together in the loop header, so a row skipped as out of view
        // still moves both on.
        for (int k = 0; k <= ScaleSteps::MaxSteps && y <= yTop; ++k, y += sMain, value += mainPitch) {
            // Repeated addition drifts: ten steps of 0.1 from -1 end a hair away from 0. Such a
            // residue is replaced before it reaches the label, and the next step builds on the
            // cleaned value.
            value = TypeModule::ZeroIfBelow(value, 1E-8);
            if (!rowShows(y))
                continue;
            MainRow row;
            QString first;
            QString time;
            // Dates ignore keepSign. For numbers, keepSign off reverses the sign, so -5 is
            // labelled 5.
            if (dateLabels)
                DateLabelTexts(value, withYear, first, time);
            else
                first = TypeModule::FormatNumberOrBlank(keepSign ? value : -value, -1E+308, 0, 0, decimals);
            double centreY = 0.0;
            // A row whose label does not fit still gets its tick.
            if (AxisPlaceLabel(labelPlace, y, yTop, yBottom, textHeight, labelsToEnds, dateLabels, centreY)) {
                if (!first.isEmpty())
                    row.labels.push_back(labelAt(centreY, first));
                if (!time.isEmpty())
                    row.labels.push_back(labelAt(centreY - 0.85 * textHeight, time));
            }
            row.tick = AxisSideTick(mainSide, x, y, 2.0);
            plan.mainRows.push_back(std::move(row));
        }
    }

    if (withAux) {
        // Starts one step above the bottom and stops short of yTop, so the two ends get no
        // auxiliary tick. auxValue and nextMain are distances from the lower limit, not values on
        // the axis.
        double y = yBottom + sAux;
        double auxValue = auxPitch;
        double nextMain = mainPitch;
        for (int k = 0; k <= ScaleSteps::MaxSteps && y < yTop; ++k) {
            // Leaves out an auxiliary tick where a main one stands. With pitches 1 and 5, the tick
            // at 5 is skipped, and at 6 the loop below moves nextMain on to 10. With mainSide 0 no
            // main tick is drawn, so nothing is skipped.
            const bool onMainTick = mainSide != 0 && auxValue == nextMain;
            if (!onMainTick && rowShows(y)) {
                if (const auto tick = AxisSideTick(auxSide, x, y, 1.0))
                    plan.auxTicks.push_back(*tick);
            }
            y += sAux;
            auxValue += auxPitch;
            // Without main ticks there is nothing to catch up with.
            while (withMain && auxValue > nextMain) {
                const double next = nextMain + mainPitch;
                // A pitch too small to change nextMain in floating point would keep this loop
                // running for ever.
                if (!(next > nextMain))
                    break;
                nextMain = next;
            }
        }
    }
    return plan;
}

std::vector<AxisText> PlanSurveyDayLabels(const CGraphInfo& graphInfo, double xLeft, double xRight, double y,
                                          double textHeight, bool exactTime)
{
    std::vector<AxisText> labels;
    const double start = GraphDateSeconds(graphInfo.DateStart);
    const double span = GraphDateSeconds(graphInfo.DateEnd) - start;
    if (!AxisIsPositive(span))
        return labels;
    // Starting from the left edge, a first label nearer to it than one text height is dropped as
    // well. Only placed labels move this mark, so a skipped date does not push out the next.
    double last = xLeft;
    const ColDate& dates = graphInfo.LstInpDate;
    for (int32_t i = 1; i <= dates.count(); ++i) {
        // Unless the exact time is wanted, half a day is added, which puts the label of a date at
        // midnight in the middle of its day.
        const double t = exactTime ? dates.Item(i) : dates.Item(i) + 0.5;
        const double xt = xLeft + (GraphDateSeconds(t) - start) * (xRight - xLeft) / span;
        // Written as a negated comparison so that a position that is NaN is skipped too.
        if (!(xt - last >= textHeight))
            continue;
        const auto parts = OleDate::ToParts(t);
        if (!parts)
            continue;
        labels.push_back(AxisText{xt, y + textHeight / 2.0 + 0.5, QString::number(parts->day)});
        last = xt;
    }
    return labels;
}

} // namespace ValueAxisPlanning

namespace DrawDC {

void DrawValueAxis(CViewInfo& view, double rate, double valueMax, double valueMin, int16_t mainSide,
                   double mainPitch, int16_t auxSide, double auxPitch, double yTop, double yBottom, double x,
                   double textHeight, int16_t labelPlace, bool keepSign, bool labelsToEnds, bool dateLabels)
{
    const bool cad = view.Mode() == AxisCadViewKind;
    // Only the steps the target shows are laid out (the CAD target shows all).
    const ScaleSteps::Shown shown = ScaleSteps::Of(view, rate);
    const auto plan =
        ValueAxisPlanning::PlanValueAxis(valueMax, valueMin, mainSide, mainPitch, auxSide, auxPitch, yTop, yBottom,
                                         x, textHeight, labelPlace, keepSign, labelsToEnds, dateLabels, shown);
    if (!plan.message.isEmpty()) {
        FontsModule::DrawFullWidthText(view, rate, plan.messageX, plan.messageY, 0.0, textHeight, 0, plan.message);
        return;
    }
    // Has to run after a row's labels, since the label colour set for them would otherwise carry
    // over to the tick.
    const auto tickPen = [&] {
        if (cad) {
            TolvaOCXModule::SetCadColor(AxisCadTickColor);
            TolvaOCXModule::SetCadThickness(AxisCadTickThickness);
        }
    };
    for (const auto& row : plan.mainRows) {
        if (cad)
            TolvaOCXModule::SetCadColor(AxisCadLabelColor);
        for (const auto& label : row.labels)
            FontsModule::DrawHalfWidthText(view, rate, label.x, label.y, 0.0, textHeight, 1, label.text);
        tickPen();
        if (row.tick)
            DrawClippedLine(view, 0, rate, row.tick->x1, row.tick->y, row.tick->x2, row.tick->y);
    }
    for (const auto& tick : plan.auxTicks) {
        tickPen();
        DrawClippedLine(view, 0, rate, tick.x1, tick.y, tick.x2, tick.y);
    }
}

void DrawGridLines(CViewInfo& view, double rate, double valueMax, double valueMin, double pitch, double yTop,
                   double yBottom, double x1, double x2, int16_t pattern, bool skipZero)
{
    if (!AxisIsPositive(pitch) || !AxisIsPositive(valueMax - valueMin))
        return;
    const double length = yTop - yBottom;
    const double s = pitch * length / (valueMax - valueMin);
    const ScaleSteps::Shown shown = ScaleSteps::Of(view, rate);
    if (!ScaleSteps::Drawable(s, length, shown))
        return;
    // No line is drawn on the bottom or top edge: 0 to 10 by 2 gives lines at 2, 4, 6 and 8.
    double y = yBottom + s;
    double value = valueMin + pitch;
    for (int k = 0; k <= ScaleSteps::MaxSteps && y < yTop; ++k) {
        if (!(skipZero && value == 0.0) && ScaleSteps::Shows(shown, y, 0.0))
            DrawClippedLine(view, pattern, rate, x1, y, x2, y);
        y += s;
        value += pitch;
    }
}

void DrawSurveyDayLabels(CViewInfo& view, const CGraphInfo& graphInfo, double rate, double xLeft, double xRight,
                         double y, double textHeight, bool exactTime)
{
    for (const auto& label :
         ValueAxisPlanning::PlanSurveyDayLabels(graphInfo, xLeft, xRight, y, textHeight, exactTime))
        FontsModule::DrawHalfWidthText(view, rate, label.x, label.y, 0.0, textHeight, 1, label.text);
}

double NiceTickInterval(double range, double length, double minimum)
{
    if (!AxisIsPositive(range) || !AxisIsPositive(length))
        return minimum;
    // Aims at one tick per 20 units of length. A range of 100 over 200 gives v = 10, w = 100000, p
    // = 100000, base = 10 and h = 1, so the candidate is 20.
    const double v = range / (length / 20.0);
    // The factor gives steps down to 0.0001 a digit before the decimal point, as the digit count
    // needs one to find the power of ten.
    const double w = v * 10000.0;
    if (!AxisIsPositive(w))
        return minimum;
    const int n = IntegerDigitsOfText(w) - 1;
    const double p = n >= 1 ? std::pow(10.0, n) : 1.0;
    const double base = p / 10000.0;
    const double h = w / p;
    double candidate = 10.0 * base;
    double fallback = 5.0 * base;
    if (h <= 3.0) {
        candidate = 2.0 * base;
        fallback = 1.0 * base;
    } else if (h <= 7.0) {
        candidate = 5.0 * base;
        fallback = 2.0 * base;
    }
    // Takes the smaller step when fewer than two of the larger fit: a range of 3 over 20 has
    // candidate 2, but 3 / 2 is 1.5, so the result is 1.
    const double interval = range / candidate < 2.0 ? fallback : candidate;
    return MathModule::MaxValue(interval, minimum);
}

double NiceDateTickInterval(double range, double length, double minimum)
{
    const double r = NiceTickInterval(range, length, minimum);
    // Steps of half a day or more, and the caller's minimum, stay as they are; finer ones are
    // chosen again in hours or minutes.
    if (r == minimum || r >= 0.5)
        return r;
    // Six units a day are 4 hours each, hence the factor 4. One day over a length of 200, with a
    // small minimum, gives 0.5 units, which is 2 hours or 1/12 day.
    const double hours = 4.0 * NiceTickInterval(range * 6.0, length, minimum);
    if (hours >= 2.0)
        return hours / 24.0;
    // Here a unit is 1/480 day, or 3 minutes, and 1440 minutes turn the result back into days.
    return 3.0 * NiceTickInterval(range * 480.0, length, minimum) / 1440.0;
}

double AutoScalePitch(double scale)
{
    // Picks the nearest of 1, 2, 2.5, 5 and 10 to 20 / scale, the lower one on a tie. Scale 5
    // gives 4, which lies nearer to 5 than to 2.5. The negated test below sends NaN to 1.
    const double b = 20.0 / scale;
    if (!(b >= 1.0))
        return 1.0;
    if (b >= 10.0)
        return 10.0;
    const auto nearer = [b](double low, double high) { return b - low <= high - b ? low : high; };
    if (b < 2.0)
        return nearer(1.0, 2.0);
    if (b < 2.5)
        return nearer(2.0, 2.5);
    if (b < 5.0)
        return nearer(2.5, 5.0);
    return nearer(5.0, 10.0);
}

double SnapToInterval(double value, bool up, double interval)
{
    if (!(interval > 0.0))
        return value;
    const double v = value * 10000.0;
    const double i = interval * 10000.0;
    const double q = v / i;
    const double fix = std::trunc(q);
    const double whole = std::floor(q);
    double snapped = 0.0;
    // By 5, the value 12 goes up to 15 and down to 5, and an exact 10 gives the same two results.
    // Below zero the nearest multiples are used: -12 goes to -10 or -15, and -10 stays.
    if (value >= 0.0)
        snapped = up ? i * (fix + 1.0) : i * (whole - 1.0);
    else
        snapped = up ? i * fix : i * whole;
    const double result = snapped / 10000.0;
    // A quotient that overflows hands back the value unchanged instead of an infinite limit.
    return std::isfinite(result) ? result : value;
}

double StepToInterval(double value, bool up, double interval)
{
    if (!(interval > 0.0))
        return value;
    const double v = value * 10000.0;
    const double i = interval * 10000.0;
    const double q = v / i;
    // Unlike SnapToInterval, one rule serves both signs, so a value on a multiple moves too: by 5,
    // -10 goes up to -5 and down to -15.
    const double result = (up ? i * (std::trunc(q) + 1.0) : i * (std::floor(q) - 1.0)) / 10000.0;
    return std::isfinite(result) ? result : value;
}

double DecimalPlaces(double value)
{
    if (!std::isfinite(value))
        return 0.0;
    const QString text = LocaleNumber::FormatGeneral(value);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        // "1.5E-05" stands for 0.000015.
        const qsizetype mantissaPlaces = point >= 0 && point < e ? e - point - 1 : 0;
        // For "1.5E-05" this is 1 - (-5) = 6 places. A large positive exponent makes the result
        // negative, which is returned as 0.
        const double places = double(mantissaPlaces) - text.mid(e + 1).toDouble();
        return places > 0.0 ? places : 0.0;
    }
    return point >= 0 ? double(text.size() - point - 1) : 0.0;
}

} // namespace DrawDC

namespace DrawDC {

// The first rectangle in order (x1 < x2, y1 < y2), the second in either order.
static bool RectsOverlap(double x1, double y1, double x2, double y2, double left, double bottom, double right,
                         double top)
{
    // The comparisons are strict, so rectangles that merely share an edge do not overlap, while a
    // line of zero width inside the first one does. Taking the minimum and maximum allows for a
    // figure with negative width or height.
    return x2 > MathModule::MinValue(left, right) && x1 < MathModule::MaxValue(left, right)
        && y2 > MathModule::MinValue(bottom, top) && y1 < MathModule::MaxValue(bottom, top);
}

bool FigureOverlapsRect(double x1, double y1, double x2, double y2, const CFigure& figure)
{
    return RectsOverlap(x1, y1, x2, y2, figure.Left(), figure.Bottom(), figure.Right(), figure.Top());
}

} // namespace DrawDC
