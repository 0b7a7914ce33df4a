/*
 * Turns four periods into whole-day offsets from the earliest begin date and paints them on a
 * chart that scales with its box. SetTerms does all the date arithmetic and leaves the offsets and
 * the span in the object; Draw only reads them, so SetTerms has to run first and again after any
 * date changes. Draw works in percent of the box for the layout and in days for the periods, and
 * paints from back to front: bands, axes, then bars.
 */
#include "analysis/drainage/CInclinoTermGraphDrawer.h"

#include "analysis/regression/PlotPictureBox.h"
#include "common/Values.h"
#include "drawing/QvCoordTools.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr double LatestOrigin = 401749; // 2999-12-12, later than any period
const QColor BandColour(254, 250, 173);
const QColor AxisColour(61, 61, 61);
const QColor RainColour(52, 71, 205);
const QColor DeltaColour(126, 211, 95);
constexpr double TermLabelPoints = 8;

// The calendar day of a date: a stored date counts its time forward from the
// midnight of its whole-day part, before day 0 as after it.
double DayOf(double date)
{
    // Truncation, not floor: -1.25 is six hours into day -1 and gives -1, where floor would give
    // -2.
    return std::trunc(date);
}

} // namespace

bool CInclinoTermGraphDrawer::IsPresent(Term term) const
{
    // Dates lie in pairs, begin at 2 * term and end at 2 * term + 1, so Delta (1) uses 2 and 3.
    // One missing date makes the whole period absent.
    return dates_[2 * term] != NoDate && dates_[2 * term + 1] != NoDate;
}

void CInclinoTermGraphDrawer::SetTerms(double aRainBeginDate, double aRainEndDate, double aDeltaBeginDate,
                                       double aDeltaEndDate, double aExecBeforeBeginDate, double aExecBeforeEndDate,
                                       double aExecAfterBeginDate, double aExecAfterEndDate)
{
    // The pairs must follow the order of the Term enum, which is used as the index.
    dates_ = {aRainBeginDate,       aRainEndDate,       aDeltaBeginDate,     aDeltaEndDate,
              aExecBeforeBeginDate, aExecBeforeEndDate, aExecAfterBeginDate, aExecAfterEndDate};
    double origin = LatestOrigin;
    for (Term term : {Rain, Delta, ExecBefore, ExecAfter})
        if (IsPresent(term) && dates_[2 * term] < origin)
            origin = dates_[2 * term];
    // Absent periods contribute -1, so the span stays -1 when there is none, and is 0 when all
    // dates fall on the origin's day.
    span_ = -1;
    for (Term term : {Rain, Delta, ExecBefore, ExecAfter}) {
        for (int end = 0; end < 2; ++end) {
            const int k = 2 * term + end;
            // Both dates are cut to their day before subtracting: from 100.75 to 101.25 is 1 day,
            // though only twelve hours pass.
            offsets_[k] = IsPresent(term) ? int32_t(DayOf(dates_[k]) - DayOf(origin)) : -1;
            span_ = std::max(span_, offsets_[k]);
        }
    }
}

void CInclinoTermGraphDrawer::Draw(PlotPictureBox& aPBox, const QString& aDeltaText) const
{
    const double W = aPBox.Width();
    const double H = aPBox.Height();
    const double py = PlotPictureBox::TwipsPerPixel;
    QvCoordTools frame;
    frame.Init(0, 0, W / 100, H / 100);
    // Day 0 lies at 20 % of the width and the last day at 95 %, so with a span of 30 each day
    // takes 2.5 %. Vertically, 0 to 100 covers 10 % to 90 % of the height.
    QvCoordTools plot;
    // A span of 0 collapses the day axis onto its start; -1 (nothing present)
    // turns it round, which still lays the base line from 20 % to 95 %.
    plot.Init(frame.WorldToScreenX(20), frame.WorldToScreenY(10),
              span_ != 0 ? (W - frame.WorldToScreenX(25)) / span_ : 0.0, (H - frame.WorldToScreenY(20)) / 100);
    const auto PX = [&](double day) { return plot.WorldToScreenX(day); };
    const auto PY = [&](double v) { return plot.WorldToScreenY(v); };

    aPBox.Cls();
    aPBox.SetFontSize(TermLabelPoints);
    aPBox.SetForeColor(Qt::black);
    const auto printAt = [&](double left, double top, const QString& text) {
        aPBox.SetCurrentX(left);
        aPBox.SetCurrentY(top);
        aPBox.Print(text);
    };

    // The bands are filled areas and come first; drawn later, they would cover the axes and bars.
    for (const auto& [term, label] :
         {std::pair{ExecBefore, QStringLiteral("施工前")}, std::pair{ExecAfter, QStringLiteral("施工後")}}) {
        if (!IsPresent(term))
            continue;
        const double left = PX(BeginOffset(term));
        const double right = PX(EndOffset(term));
        aPBox.SetDrawStyle(PlotPictureBox::LineStyle::Solid);
        aPBox.FilledBox(left, frame.WorldToScreenY(15), right, PY(100), BandColour);
        aPBox.Line(left, frame.WorldToScreenY(15), left, PY(100), AxisColour);
        aPBox.Line(right, frame.WorldToScreenY(15), right, PY(100), AxisColour);
        // The text is measured in pixels but placed in twips, hence the factor. From 2000 to 3000,
        // a label 600 wide starts at 2200.
        const double width = aPBox.TextExtent(label).width() * PlotPictureBox::TwipsPerPixel;
        printAt((left + right - width) / 2, frame.WorldToScreenY(10) - 2 * py, label);
    }

    aPBox.SetDrawStyle(PlotPictureBox::LineStyle::Dot);
    aPBox.Line(PX(0), PY(0), PX(0), PY(100), AxisColour);
    aPBox.Line(PX(0), PY(100), PX(span_), PY(100), AxisColour);
    aPBox.SetDrawStyle(PlotPictureBox::LineStyle::Solid);

    for (const auto& [term, colour, top, label] :
         {std::tuple{Rain, RainColour, 30.0, QStringLiteral("降雨")}, std::tuple{Delta, DeltaColour, 65.0, aDeltaText}}) {
        // Only the bar depends on the period; the row keeps its label when the period is absent.
        if (IsPresent(term))
            aPBox.FilledBox(PX(BeginOffset(term)), PY(top), PX(EndOffset(term)), PY(top + 15), colour);
        const double height = aPBox.TextExtent(label).height() * py;
        // The bar is 15 high, so top + 7.5 is its middle, and the label is centred on it.
        printAt(frame.WorldToScreenX(2), PY(top + 7.5) - height / 2, label);
    }
}
