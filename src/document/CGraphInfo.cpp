/*
 * Holds the frame that turns dates into horizontal positions: a total width split into title, plot
 * and legend columns, and the period the plot spans. A new frame asks the SiteStartDate hook for
 * its start and derives the end from it; loading a record without a start date goes through the
 * same hook. calcSpecifyX needs the widths and both dates to fit together, so FileLoad checks the
 * values before it stores the first. CoverTermFigureList only widens the caller's two dates and
 * leaves the frame alone.
 */
#include "document/CGraphInfo.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/OleDate.h"
#include "common/MathModule.h"
#include "common/Values.h"
#include "document/CFigure.h"
#include "document/ColFigure.h"
#include "document/detail/GraphDateSeconds.h"

#include <algorithm>
#include <cmath>

std::function<double()> CGraphInfo::SiteStartDate;

namespace {

double OpenSiteStartDate()
{
    // Calling an empty std::function throws, so the test lets a frame be built before the hook is
    // set.
    return CGraphInfo::SiteStartDate ? CGraphInfo::SiteStartDate() : NoDate;
}

// Widens the period over one figure's data period.
void CoverFigureTerm(const CFigure& figure, double& startD, double& endD)
{
    double s = NoDate;
    double e = NoDate;
    figure.GetDataTerm(s, e);
    if (s == NoDate && e == NoDate)
        return;
    // The first dated figure replaces the pair instead of being merged, because NoDate is a marker
    // and must not take part in a minimum or maximum.
    if (startD == NoDate && endD == NoDate) {
        startD = s;
        endD = e;
        return;
    }
    if (s != NoDate)
        startD = MathModule::MinValue(startD, s);
    if (e != NoDate)
        endD = MathModule::MaxValue(endD, e);
}

// The lengths the sheet settings dialog accepts for the frame (mm).
constexpr double LongestFrameLength = 3000.0;

bool IsFrameLength(double v)
{
    return v >= 0.0 && v <= LongestFrameLength;
}

// A stored period date: a day the dialog accepts, or the end of a new sheet's
// twelve-month period from the last of them.
bool IsPeriodDate(double v)
{
    // The upper bound is exclusive, so a time of day on the last accepted day still passes. A NaN
    // fails both comparisons.
    return v >= FirstValidDay && v < CGraphInfo::AddTwelveMonths(LastValidDay + 1.0);
}

} // namespace

// DateEnd is computed from DateStart, which works only while DateStart is declared before it in
// the class.
CGraphInfo::CGraphInfo() : DateStart(OpenSiteStartDate()), DateEnd(AddTwelveMonths(DateStart)) {}

double CGraphInfo::AddTwelveMonths(double date)
{
    if (!std::isfinite(date))
        return date;
    const double day = std::trunc(date);
    // Dates before day 0 carry the time as a fraction away from zero: -400.25 is day -400 at 0.25
    // of a day. Twelve months on is day -35, and the sign test at the end gives -35.25, not
    // -34.75.
    const double timeOfDay = std::fabs(date - day);
    const auto parts = OleDate::ToParts(day);
    if (!parts)
        return date;
    const int year = parts->year + 1;
    if (year > OleDate::MaxYear)
        return date;
    // 29 February 2024 becomes 28 February 2025.
    const int dayOfMonth = std::min(parts->day, OleDate::DaysInMonth(year, parts->month));
    const double newDay = double(OleDate::DayNumber(year, parts->month, dayOfMonth));
    return newDay >= 0.0 ? newDay + timeOfDay : newDay - timeOfDay;
}

void CGraphInfo::SetWidthTotal(double value)
{
    widthTotal_ = value;
    if (ChangedGraphWidth)
        ChangedGraphWidth();
}

void CGraphInfo::FileLoad(BinaryReader& fn, int16_t /*Mode*/, const QString& /*LoadVersion*/)
{
    // The order of reads is the record's layout and must match FileSave. Locals take the values,
    // so a throw on the way changes no member.
    const double total = fn.ReadDouble();
    const double title = fn.ReadDouble();
    const double legend = fn.ReadDouble();
    const double orgX = fn.ReadDouble();
    const double orgY = fn.ReadDouble();
    double start = fn.ReadDate();
    double end = fn.ReadDate();
    // Values no dialog gives would be drawn over, and walked month by month, as they stand.
    if (!IsFrameLength(total) || !IsFrameLength(title) || !IsFrameLength(legend) || !IsFrameLength(orgX) ||
        !IsFrameLength(orgY))
        throw DataFileError(QStringLiteral("グラフの寸法が正しくありません。"));
    if (start != NoDate && (!IsPeriodDate(start) || !IsPeriodDate(end)))
        throw DataFileError(QStringLiteral("グラフの作図期間が正しくありません。"));

    // Assigned directly, not through SetWidthTotal, so loading does not raise ChangedGraphWidth.
    widthTotal_ = total;
    widthTitle_ = title;
    widthLegend_ = legend;
    OrgX = orgX;
    OrgY = orgY;
    // A template stores no period: it takes that of the site it is used in.
    if (start == NoDate) {
        start = OpenSiteStartDate();
        end = AddTwelveMonths(start);
    }
    DateStart = start;
    DateEnd = end;
}

void CGraphInfo::FileSave(BinaryWriter& fn, int16_t Mode, const QString& /*SaveVersion*/) const
{
    fn.WriteDouble(widthTotal_);
    fn.WriteDouble(widthTitle_);
    fn.WriteDouble(widthLegend_);
    fn.WriteDouble(OrgX);
    fn.WriteDouble(OrgY);
    const bool isTemplate = Mode == 1;
    fn.WriteDate(isTemplate ? NoDate : DateStart);
    fn.WriteDate(isTemplate ? NoDate : DateEnd);
}

std::unique_ptr<CGraphInfo> CGraphInfo::Copy() const
{
    // The constructor fills the period from the site; the assignments below replace it with this
    // frame's own.
    auto copy = std::make_unique<CGraphInfo>();
    copy->SetWidthTotal(widthTotal_);
    copy->widthTitle_ = widthTitle_;
    copy->widthLegend_ = widthLegend_;
    copy->OrgX = OrgX;
    copy->OrgY = OrgY;
    copy->DateStart = DateStart;
    copy->DateEnd = DateEnd;
    return copy;
}

double CGraphInfo::calcSpecifyX(const double& speDate) const
{
    const double left = widthTitle_;
    const double right = widthTotal_ - widthLegend_;
    if (speDate < DateStart)
        return left;
    if (speDate > DateEnd)
        return right;
    const double period = GraphDateSeconds(DateEnd) - GraphDateSeconds(DateStart);
    // With widths 400, 50 and 50 the plot runs from 50 to 350. In a 300-day period DateStart lands
    // at about 50.0007 and the middle at about 200.0007, the excess being the added minute.
    const double elapsed = GraphDateSeconds(speDate) + 60.0 - GraphDateSeconds(DateStart);
    // Written as a negation so that a NaN period is caught too, before it is used as a divisor.
    if (!(period > 0.0) || !std::isfinite(period))
        return left;
    const double x = left + elapsed * (right - left) / period;
    return std::isfinite(x) ? x : left;
}

void CGraphInfo::CoverTermFigureList(const ColFigure& colFig, double& startD, double& endD) const
{
    for (const auto& figure : colFig) {
        CoverFigureTerm(*figure, startD, endD);
        // A partner that is also in the list is covered twice, which a minimum and maximum absorb.
        if (const CFigure* partner = figure->FigShare())
            CoverFigureTerm(*partner, startD, endD);
    }
}
