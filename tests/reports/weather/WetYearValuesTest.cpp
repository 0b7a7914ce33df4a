// The annual weather report held against a plain computation: a report run
// takes the readings of all its years into their tables in one pass, and each
// year's table, and each page drawn from it, is what the plain reading of
// every reading for that year alone gives, to the last bit.

#include "WeatherSheetFixture.h"

#include "PageTexts.h"
#include "RandomReadings.h"

#include "common/OleDate.h"
#include "reports/weather/WeatherReports.h"
#include "reports/weather/WetYearRptModule.h"

#include <algorithm>
#include <optional>

namespace {

namespace W = WetYearRptModule;

// Each reading of the report year from `start` in its day, or its day's hour,
// its calendar date and hour those of its time rounded to the second.
std::vector<WetYearMonth> PlainYear(const WeatherGaugeRecord& gauge, double start)
{
    std::vector<WetYearMonth> table(12);
    const auto first = OleDate::ToParts(start);
    const double end = W::StartOfYear(first->year + 1, int16_t(first->month));
    const auto add = [](double& sum, double v) { sum = sum == MissingValue ? v : sum + v; };
    for (int32_t i = 0; i < gauge.PointCount; ++i) {
        const ObservationPoint& p = gauge.Points[size_t(i)];
        if (p.value == MissingValue || p.date == NoDate || p.date < start - 1 || p.date >= end + 1)
            continue;
        const auto parts = OleDate::ToParts(p.date);
        const int m = parts->year * 12 + parts->month - first->year * 12 - first->month;
        if (m < 0 || m >= 12)
            continue;
        WetYearDay& day = table[size_t(m)].Days[size_t(parts->day - 1)];
        day.HasData = -1;
        add(gauge.InputInterval == 0 ? day.DayValue : day.Hours[size_t(std::clamp(parts->hour, 0, 23))], p.value);
    }
    return table;
}

// The first difference between two tables; empty where they are the same to the last bit.
QString Difference(const std::vector<WetYearMonth>& a, const std::vector<WetYearMonth>& b)
{
    if (a.size() != b.size())
        return QStringLiteral("%1 months against %2").arg(a.size()).arg(b.size());
    for (size_t m = 0; m < a.size(); ++m) {
        const WetYearMonth& x = a[m];
        const WetYearMonth& y = b[m];
        for (size_t d = 0; d < 31; ++d) {
            const WetYearDay& e = x.Days[d];
            const WetYearDay& f = y.Days[d];
            bool same = e.HasData == f.HasData && SameBits(e.DayValue, f.DayValue);
            for (size_t h = 0; h < 24; ++h)
                same = same && SameBits(e.Hours[h], f.Hours[h]);
            if (!same)
                return QStringLiteral("month %1 day %2: %3 against %4").arg(m).arg(d + 1).arg(e.DayValue).arg(f.DayValue);
        }
        if (!SameBits(x.DayMax, y.DayMax) || x.DayMaxDay != y.DayMaxDay || x.DayMaxCount != y.DayMaxCount ||
            !SameBits(x.HourMax, y.HourMax) || x.HourMaxDay != y.HourMaxDay || x.HourMaxHour != y.HourMaxHour ||
            x.HourMaxCount != y.HourMaxCount || !SameBits(x.EarlySum, y.EarlySum) || !SameBits(x.MidSum, y.MidSum) ||
            !SameBits(x.LateSum, y.LateSum) || !SameBits(x.MonthSum, y.MonthSum) || x.Days1mm != y.Days1mm ||
            x.Days10mm != y.Days10mm || x.Days30mm != y.Days30mm)
            return QStringLiteral("month %1: its statistics, sum %2 against %3").arg(m).arg(x.MonthSum).arg(y.MonthSum);
    }
    return {};
}

class WetYearValuesTest : public WeatherSheetFixture {
protected:
    void SetUp() override
    {
        WeatherSheetFixture::SetUp();
        WeatherReports::RegisterPageBuilders();
    }
    void TearDown() override
    {
        W::ClearYearReport();
        WeatherSheetFixture::TearDown();
    }
    // Rain gauge "R-1" of random rain at the interval over some three years from 20 December 2019.
    static const WeatherGaugeRecord& RandomGauge(std::mt19937& rng, int16_t interval, ReadingOrder order)
    {
        ClearWeatherGauges();
        WeatherGaugeRecord& gauge = Gauge(7, {}, interval);
        const double step = interval == 0 ? 1.0 : interval == 1 ? 1.0 / 24 : 1.0 / 144;
        gauge.Points = RandomReadings(rng, interval == 0 ? 1200 : 9000, double(OleDate::DayNumber(2019, 12, 20)),
                                      interval == 2 ? step * 12 : step, order);
        for (ObservationPoint& p : gauge.Points)
            if (p.value != MissingValue)
                p.value = std::fabs(p.value) * (rng() % 3 == 0 ? 10 : 1);
        gauge.PointCount = int32_t(gauge.Points.size());
        PrintModule::PrintItemName = QStringLiteral("R-1");
        return gauge;
    }
    // The table of the report year from day 1 of (year, month), distributed (or computed).
    static void Year(int year, int16_t month, bool computed)
    {
        W::PrepareYearReport(7);
        W::SetFromYear(int16_t(year));
        W::SetFromMonth(month);
        W::SetStartDate(W::StartOfYear(year, month));
        if (computed)
            W::ComputeYearReport();
        else
            W::DistributeReadings();
    }
};

// On random rain of each interval, in and out of date order, with the dates
// that the rounding to the second decides: every year's readings, in a run of
// years and alone, are the plain computation's, and so is all that is
// computed from them.
TEST_F(WetYearValuesTest, EveryYearIsThePlainComputationsToTheLastBit)
{
    std::mt19937 rng(58);
    for (const ReadingOrder order : {ReadingOrder::Dated, ReadingOrder::Shuffled, ReadingOrder::Swapped})
        for (const int16_t interval : {0, 1, 2}) {
            const WeatherGaugeRecord& gauge = RandomGauge(rng, interval, order);
            for (const int16_t month : {1, 4, 12}) {
                std::vector<std::vector<WetYearMonth>> alone;
                for (int y = 2019; y <= 2021; ++y) {
                    Year(y, month, false);
                    EXPECT_EQ(Difference(W::WetYearTable(), PlainYear(gauge, W::StartOfYear(y, month))), QString())
                        << y << "/" << month << " interval " << interval;
                    Year(y, month, true);
                    alone.push_back(W::WetYearTable());
                }
                const W::YearReportRun run(2019, month, 3);
                for (int y = 2019; y <= 2021; ++y) {
                    Year(y, month, false);
                    EXPECT_EQ(Difference(W::WetYearTable(), PlainYear(gauge, W::StartOfYear(y, month))), QString())
                        << y << "/" << month << " interval " << interval << " in a run";
                    Year(y, month, true);
                    EXPECT_EQ(Difference(W::WetYearTable(), alone[size_t(y - 2019)]), QString())
                        << y << "/" << month << " interval " << interval << " computed in a run";
                }
            }
        }
}

// The pages of a report run are those drawn year by year with no run.
TEST_F(WetYearValuesTest, AReportsPagesAreThoseOfEachYearAlone)
{
    std::mt19937 rng(11);
    for (const int16_t interval : {0, 2}) {
        RandomGauge(rng, interval, ReadingOrder::Swapped);
        W::PrepareYearReport(7);
        W::SetFromYear(2019);
        W::SetFromMonth(11);
        W::SetToYear(2021);
        PrintDocument inRun, alone;
        inRun.StartDoc();
        alone.StartDoc();
        W::BuildYearReport(inRun, 0, 0, nullptr);
        for (int y = 2019; y <= 2021; ++y) {
            W::PrepareYearReport(7);
            W::SetFromYear(2019);
            W::SetFromMonth(11);
            W::SetToYear(2021);
            W::SetFromYear(int16_t(y));
            W::SetStartDate(W::StartOfYear(y, 11));
            W::BuildYearReportPages(alone, 0, 0);
            if (y < 2021)
                alone.NewPage();
        }
        QString why;
        EXPECT_TRUE(SamePages(inRun, alone, why)) << "interval " << interval << ": " << why.toStdString();
        EXPECT_EQ(inRun.PageCount(), 3);
    }
}

} // namespace
