// The values of the annual and monthly reports held against a plain
// computation of them: a report run fills all its years or months in one pass
// over the readings, and each table, and each page drawn from it, is what the
// plain reading of every reading for that period alone gives, to the last bit.

#include "WaterReportFixture.h"

#include "PageTexts.h"
#include "RandomReadings.h"

#include "common/OleDate.h"
#include "reports/water/WaterYearRptModule.h"

#include <cmath>

namespace {

namespace Y = WaterYearRptModule;
using Rows = std::vector<Y::WaterReportRow>;

// A cell takes a reading by the basis; the average is the monthly table's alone.
void PlainUpdate(Y::WaterReportCell& cell, double v, double date, bool averaging, int16_t basis)
{
    if (cell.Count == -32768) {
        cell = {v, 1, date};
        return;
    }
    bool take = false;
    if (basis == WaterReports::BasisAverage && averaging) {
        cell.Value = (cell.Value * cell.Count + v) / (cell.Count + 1);
        ++cell.Count;
        cell.Date = date;
    } else if (basis == WaterReports::BasisHighest) {
        take = v <= cell.Value;
    } else if (basis == WaterReports::BasisLowest) {
        take = v >= cell.Value;
    } else if (basis == WaterReports::BasisSpecifiedTime) {
        take = Y::IsNearerToSpecifiedTime(date, cell.Date);
    }
    if (take) {
        cell.Value = v;
        cell.Date = date;
    }
}

// A row's highest, lowest, total and count of its filled cells.
void PlainSummary(Y::WaterReportRow& row)
{
    row.Total = MissingValue;
    row.Count = -32768;
    int first = -1, previous = -1;
    double previousValue = 0;
    for (int k = 0; k < int(row.Cells.size()); ++k) {
        const Y::WaterReportCell& cell = row.Cells[size_t(k)];
        if (cell.Count == -32768 || cell.Value == MissingValue)
            continue;
        const double v = cell.Value;
        if (row.HighLevel == MissingValue || v <= row.HighLevel) {
            row.HighLevel = v;
            row.HighDate = cell.Date;
        }
        if (row.LowLevel == MissingValue || v >= row.LowLevel) {
            row.LowLevel = v;
            row.LowDate = cell.Date;
        }
        if (WaterReports::AverageMethod == WaterReports::AveragePlain) {
            row.Total = first < 0 ? v : row.Total + v;
            row.Count = first < 0 ? 1 : row.Count + 1;
        } else {
            row.Total = first < 0 ? v : row.Total + v + (previousValue + v) * (k - previous - 1) / 2;
            row.Count = first < 0 ? 1 : k - first + 1;
        }
        if (first < 0)
            first = k;
        previous = k;
        previousValue = v;
    }
}

Rows Cleared(int rows, int cells)
{
    Rows cleared(size_t(rows), Y::WaterReportRow{});
    for (Y::WaterReportRow& row : cleared)
        row.Cells.assign(size_t(cells), Y::WaterReportCell{});
    return cleared;
}

// Every usable reading with its level and its seconds from `first`, the time rounded to the second.
template <class Take>
void EachReading(const WaterGaugeRecord& gauge, double first, Take&& take)
{
    for (int32_t i = 0; i < gauge.PointCount; ++i) {
        const ObservationPoint& p = gauge.Points[size_t(i)];
        if (p.date == NoDate || p.value == MissingValue)
            continue;
        const double v = WaterModule::AdjustWaterLevel(gauge.PipeType, p.value, gauge.Header.PipeHeight);
        if (std::isfinite(v))
            take(std::nearbyint((p.date - first) * 86400.0), p.date, v);
    }
}

// The hour cells of the month from `startDate`, summarised.
Rows PlainMonth(const WaterGaugeRecord& gauge, double startDate, int16_t basis)
{
    Rows rows = Cleared(31, 24);
    const auto start = OleDate::ToParts(startDate);
    const double limit = OleDate::DaysInMonth(start->year, start->month) * 86400.0;
    EachReading(gauge, std::floor(startDate), [&](double seconds, double date, double v) {
        if (seconds >= 0 && seconds < limit) {
            const int64_t hour = int64_t(seconds) / 3600;
            PlainUpdate(rows[size_t(hour / 24)].Cells[size_t(hour % 24)], v, date, true, basis);
        }
    });
    for (Y::WaterReportRow& row : rows)
        PlainSummary(row);
    return rows;
}

// The day cells of the report year from day 1 of (year, month), summarised;
// by the average, each day the mean of its hourly means.
Rows PlainYear(const WaterGaugeRecord& gauge, int year, int month, int16_t basis)
{
    Rows rows = Cleared(12, 31);
    std::vector<double> firsts;
    for (int m = 0; m <= 12; ++m)
        firsts.push_back(Y::MonthStart(year, month, m));
    EachReading(gauge, firsts[0], [&](double seconds, double date, double v) {
        if (!(seconds >= 0 && seconds < (firsts[12] - firsts[0]) * 86400.0))
            return;
        const double day = double(int64_t(seconds) / 86400);
        int m = 0;
        while (firsts[0] + day >= firsts[size_t(m) + 1])
            ++m;
        PlainUpdate(rows[size_t(m)].Cells[size_t(firsts[0] + day - firsts[size_t(m)])], v, date, false, basis);
    });
    if (basis == WaterReports::BasisAverage)
        for (int m = 0; m < 12; ++m) {
            const Rows hours = PlainMonth(gauge, firsts[size_t(m)], basis);
            for (int d = 0; d < 31; ++d) {
                Y::WaterReportCell& cell = rows[size_t(m)].Cells[size_t(d)];
                const Y::WaterReportRow& day = hours[size_t(d)];
                cell.Value = day.Total;
                if (day.Count != -32768 && day.Count != 0) {
                    cell.Value = day.Total / day.Count;
                    cell.Count = 1;
                }
            }
        }
    for (Y::WaterReportRow& row : rows)
        PlainSummary(row);
    return rows;
}

// The first difference between two tables; empty where they are the same to the last bit.
QString Difference(const Rows& a, const Rows& b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 rows against %2").arg(a.size()).arg(b.size());
    for (size_t r = 0; r < a.size(); ++r) {
        const Y::WaterReportRow& x = a[r];
        const Y::WaterReportRow& y = b[r];
        if (!SameBits(x.HighLevel, y.HighLevel) || !SameBits(x.HighDate, y.HighDate) ||
            !SameBits(x.LowLevel, y.LowLevel) || !SameBits(x.LowDate, y.LowDate) || !SameBits(x.Total, y.Total) ||
            x.Count != y.Count || x.Cells.size() != y.Cells.size())
            return QStringLiteral("row %1: total %2 of %3 against %4 of %5")
                .arg(r)
                .arg(x.Total)
                .arg(x.Count)
                .arg(y.Total)
                .arg(y.Count);
        for (size_t c = 0; c < x.Cells.size(); ++c)
            if (!SameBits(x.Cells[c].Value, y.Cells[c].Value) || x.Cells[c].Count != y.Cells[c].Count ||
                !SameBits(x.Cells[c].Date, y.Cells[c].Date))
                return QStringLiteral("row %1 cell %2: %3 against %4").arg(r).arg(c).arg(x.Cells[c].Value).arg(y.Cells[c].Value);
    }
    return {};
}

class WaterYearValuesTest : public WaterReportFixture {
protected:
    // Gauge "B-1" of random ten-minute readings over some fourteen months from 20 December 2019.
    static const WaterGaugeRecord& RandomGauge(std::mt19937& rng, ReadingOrder order)
    {
        ClearWater();
        WaterGaugeRecord& g = Gauge(WaterModule::NewWaterGauge(QStringLiteral("B-1")));
        g.InputInterval = 2;
        g.PipeType = 1;
        g.Header.PipeHeight = 0.25;
        g.Points = RandomReadings(rng, 12000, double(OleDate::DayNumber(2019, 12, 20)), 1.0 / 30, order);
        g.PointCount = int32_t(g.Points.size()) - 2;
        PrintModule::PrintItemName = QStringLiteral("B-1");
        return g;
    }
    // The years of a run from day 1 of (year, month), each against the plain computation.
    static void ExpectYears(const WaterGaugeRecord& gauge, int year, int month, int count, bool inRun)
    {
        Y::SetReportKind(WaterReports::ReportYear);
        std::optional<Y::ReportRun> run;
        if (inRun)
            run.emplace(WaterReports::ReportYear, year, month, count);
        for (int k = 0; k < count; ++k) {
            Y::ClearYearTable();
            auto& data = Y::YearReportData();
            data.StartYear = int16_t(year + k);
            data.StartMonth = int16_t(month);
            data.StartDate = Y::MonthStart(year + k, month);
            Y::FillYearTable();
            EXPECT_EQ(Difference(data.Rows, PlainYear(gauge, year + k, month, Y::GetReportBasis())), QString())
                << "year " << year + k << "/" << month << " basis " << Y::GetReportBasis() << " in a run " << inRun;
            if (Y::GetReportBasis() == WaterReports::BasisAverage) {
                // The monthly table an average leaves is that of the year's last month, its rows let go.
                const auto& left = Y::MonthReportData();
                EXPECT_TRUE(left.Rows.empty() && left.StartDate == Y::MonthStart(year + k, month, 11) &&
                            left.StartMonth == (month + 10) % 12 + 1 && left.Decimals == data.Decimals);
            }
        }
    }
    static void ExpectMonths(const WaterGaugeRecord& gauge, int year, int month, int count, bool inRun)
    {
        Y::SetReportKind(WaterReports::ReportMonth);
        std::optional<Y::ReportRun> run;
        if (inRun)
            run.emplace(WaterReports::ReportMonth, year, month, count);
        for (int i = 0; i < count; ++i) {
            Y::ClearMonthTable();
            Y::MonthReportData().StartDate = Y::MonthStart(year, month, i);
            Y::FillMonthTable();
            EXPECT_EQ(Difference(Y::MonthReportData().Rows,
                                 PlainMonth(gauge, Y::MonthStart(year, month, i), Y::GetReportBasis())),
                      QString())
                << "month " << i << " from " << year << "/" << month << " basis " << Y::GetReportBasis()
                << " in a run " << inRun;
        }
    }
};

// On random readings in and out of date order, with the dates that the
// rounding to the second decides, repeated dates and missing values, under
// every basis and both averages: every table is the plain computation's, in a
// run and alone.
TEST_F(WaterYearValuesTest, EveryTableIsThePlainComputationsToTheLastBit)
{
    std::mt19937 rng(58);
    for (const ReadingOrder order : {ReadingOrder::Dated, ReadingOrder::Shuffled, ReadingOrder::Swapped}) {
        const WaterGaugeRecord& gauge = RandomGauge(rng, order);
        for (const int16_t method : {WaterReports::AverageTimeWeighted, WaterReports::AveragePlain})
            for (int16_t basis = 0; basis < 4; ++basis) {
                WaterReports::AverageMethod = method;
                Y::SetReportBasis(basis);
                Y::SetSpecifiedTime(int16_t(7 + basis), int16_t(basis * 13));
                for (const bool inRun : {true, false}) {
                    ExpectYears(gauge, 2019, 12, 2, inRun);
                    ExpectYears(gauge, 2020, 4, 1, inRun);
                    ExpectMonths(gauge, 2019, 12, 15, inRun);
                }
            }
    }
}

// A run serves only what it was filled for: a table that is not cleared, a
// basis changed under it or readings changed under it are filled anew.
TEST_F(WaterYearValuesTest, ARunServesOnlyTheFillsItWasFilledFor)
{
    std::mt19937 rng(7);
    WaterGaugeRecord& gauge = const_cast<WaterGaugeRecord&>(RandomGauge(rng, ReadingOrder::Dated));
    Y::SetReportBasis(WaterReports::BasisHighest);
    Y::SetReportKind(WaterReports::ReportMonth);
    const Y::ReportRun run(WaterReports::ReportMonth, 2020, 1, 3);
    Y::SetReportBasis(WaterReports::BasisLowest);
    ExpectMonths(gauge, 2020, 1, 3, false);
    Y::SetReportBasis(WaterReports::BasisHighest);
    gauge.PointCount -= 100;
    ExpectMonths(gauge, 2020, 1, 3, false);
}

// The pages of a report run are those drawn period by period with no run.
TEST_F(WaterYearValuesTest, AReportsPagesAreThoseOfEachPeriodAlone)
{
    std::mt19937 rng(11);
    RandomGauge(rng, ReadingOrder::Swapped);
    for (int16_t basis = 0; basis < 4; ++basis) {
        Y::SetReportBasis(basis);
        Y::SetReportKind(WaterReports::ReportYear);
        auto& year = Y::YearReportData();
        year.StartYear = 2019;
        year.StartMonth = 11;
        year.EndYear = 2020;
        PrintDocument inRun, alone;
        inRun.StartDoc();
        alone.StartDoc();
        Y::BuildYearReport(inRun, 0, 0);
        for (int y = 2019; y <= 2020; ++y) {
            Y::ClearYearTable();
            year.StartYear = int16_t(y);
            year.StartDate = Y::MonthStart(y, 11);
            Y::BuildYearReportPages(alone, 0, 0);
            if (y < 2020)
                alone.NewPage();
        }
        QString why;
        EXPECT_TRUE(SamePages(inRun, alone, why)) << "annual, basis " << basis << ": " << why.toStdString();
        EXPECT_EQ(inRun.PageCount(), 2);

        Y::SetReportKind(WaterReports::ReportMonth);
        auto& month = Y::MonthReportData();
        month.StartYear = 2019;
        month.StartMonth = 12;
        month.EndYear = 2020;
        month.EndMonth = 9;
        PrintDocument monthsInRun, monthsAlone;
        monthsInRun.StartDoc();
        monthsAlone.StartDoc();
        Y::BuildMonthReport(monthsInRun, 0, 0);
        for (int i = 0; i < 10; ++i) {
            Y::ClearMonthTable();
            month.StartDate = Y::MonthStart(2019, 12, i);
            const auto parts = OleDate::ToParts(month.StartDate);
            month.StartYear = int16_t(parts->year);
            month.StartMonth = int16_t(parts->month);
            Y::BuildMonthReportPages(monthsAlone, 0, 0);
            if (i < 9)
                monthsAlone.NewPage();
        }
        EXPECT_TRUE(SamePages(monthsInRun, monthsAlone, why)) << "monthly, basis " << basis << ": " << why.toStdString();
        EXPECT_EQ(monthsInRun.PageCount(), 10);
    }
}

} // namespace
