#include "RegressionSite.h"

#include "analysis/regression/detail/ARWChangeBaseWalk.h"
#include "analysis/regression/detail/ARWChangeSeries.h"
#include "analysis/regression/detail/ARWReadings.h"
#include "analysis/regression/detail/ARWRun.h"
#include "analysis/regression/detail/ARWSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstring>
#include <random>
#include <string>

namespace ARWChangeBaseWalkTests {

using namespace RegressionSite;
using ARWChangeBaseWalk::Outcome;
const double M = MissingValue;

// The base of a tiltmeter or extensometer laid in one walk must come out as
// the change series of the instrument's steps do once laid onto the working
// steps, spread over their gaps and the first change left out.
class ARWChangeBaseWalkTest : public RegressionFixture {
protected:
    // The change series laid as the base sampler lays it; empty when no
    // working step has a value.
    static std::vector<double> Laid(const std::vector<double>& changes, int64_t offset, size_t slotCount)
    {
        std::vector<double> base(slotCount, M);
        ARWChangeSeries::LayOnto(changes, offset, base);
        const auto first = std::find_if(base.begin(), base.end(), [](double v) { return v != M; });
        if (first == base.end())
            return {};
        ARWChangeSeries::Spread(base);
        *std::find_if(base.begin(), base.end(), [](double v) { return v != M; }) = M;
        return base;
    }

    // How often a record leaves steps out and values missing, its longest
    // size and the most working steps laid.
    struct Shape {
        double Gaps = 0.15;
        double Missing = 0.2;
        int Longest = 42;
        int Slots = 50;
    };

    // Readings from day 0 (hour 0) on: mostly one a step, some steps left
    // out (gaps of up to four), some values missing, now and then a reading
    // between two steps or without a date.
    static std::vector<Tilt> Readings(std::mt19937& random, bool hourly, int count, const Shape& shape)
    {
        std::vector<Tilt> readings;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const double step = hourly ? 1.0 / 24 : 1.0;
        double level = 10;
        int at = 0;
        for (int i = 0; i < count; ++i) {
            const double u = unit(random);
            at += u < shape.Gaps ? 2 + int(unit(random) * 3) : 1;
            double date = Day(0) + (at - 1) * step;
            if (i > 0 && u > 0.96)
                date += step / 2;
            if (i > 0 && i + 1 < count && u > 0.93 && u <= 0.96)
                date = NoDate;
            level += unit(random) - 0.4;
            readings.push_back({date, unit(random) < shape.Missing ? M : level,
                                unit(random) < shape.Missing ? M : 5 - level / 2});
        }
        return readings;
    }

    // Random records of the shape, each laid as a tiltmeter's components and
    // as an extensometer onto random working steps, against the change series.
    static void CompareWithChangeSeries(std::mt19937& random, const Shape& shape, int& laid, int& none, int& cases);
};

void ARWChangeBaseWalkTest::CompareWithChangeSeries(std::mt19937& random, const Shape& shape, int& laid, int& none,
                                                    int& cases)
{
    std::uniform_int_distribution<int> pick(0, 1 << 20);
    for (bool hourly : {false, true})
        for (int16_t mode : {int16_t(0), int16_t(1)})
            for (int trial = 0; trial < 60; ++trial) {
                // One reading, two, a few and a longer record.
                const int count = trial % 4 == 0 ? 1 : trial % 4 == 1 ? 2 : 3 + pick(random) % (shape.Longest - 2);
                const std::vector<Tilt> tilts = Readings(random, hourly, count, shape);
                const double coef = trial % 3 == 0 ? 1.0 : 1.5;
                ClearTables();
                std::vector<Reading> values;
                for (const Tilt& r : tilts)
                    values.push_back({r.date, r.ns});
                AddTilt(QStringLiteral("T"), mode, coef, tilts).InpType = hourly ? IntervalHour : IntervalDay;
                AddExpandMode(QStringLiteral("E"), mode, values).InpType = hourly ? IntervalHour : IntervalDay;
                for (int16_t kind : {GroundTiltKind, GroundExpandKind}) {
                    const int32_t index = ARWReadings::Find(kind, kind == GroundTiltKind ? QStringLiteral("T")
                                                                                          : QStringLiteral("E"));
                    ASSERT_GE(index, 0);
                    double first = NoDate, last = NoDate;
                    ARWReadings::DataTerm(kind, index, first, last);
                    const int64_t steps = ARWChangeSeries::StepCount(first, last, hourly);
                    // Working periods before, over and after the record, and
                    // within it with readings before them.
                    const int64_t offset = int64_t(pick(random) % int(steps + 12)) - 6;
                    const size_t slotCount = size_t(1 + pick(random) % shape.Slots);
                    for (int16_t component : {int16_t(0), int16_t(1), int16_t(2)}) {
                        if (kind == GroundExpandKind && component != 1)
                            continue;
                        // The composite's reference: none, on a step of the
                        // record (which may lack a component) or past it.
                        const int64_t r = int64_t(pick(random) % int(steps + 3)) - 1;
                        const double dateBoth = trial % 5 == 0 ? NoDate : ARWSteps::Add(first, r, hourly);
                        std::vector<double> changes;
                        std::vector<double> walked(slotCount, 12345.0);
                        Outcome outcome;
                        if (kind == GroundTiltKind) {
                            const ARWChangeSeries::TiltSeries series =
                                ARWChangeSeries::BuildTilt(index, first, steps, hourly, component, dateBoth);
                            changes = component == 0   ? series.CompositeChange
                                      : component == 2 ? series.ChangeEW
                                                       : series.ChangeNS;
                            outcome = ARWChangeBaseWalk::LayTilt(index, first, steps, hourly, component, dateBoth,
                                                                 offset, walked);
                        } else {
                            changes = ARWChangeSeries::BuildExpand(index, first, steps, hourly).Change;
                            outcome = ARWChangeBaseWalk::LayExpand(index, first, steps, hourly, offset, walked);
                        }
                        const std::vector<double> expected = Laid(changes, offset, slotCount);
                        const std::string at = "kind " + std::to_string(kind) + " hourly " + std::to_string(hourly) +
                                               " mode " + std::to_string(mode) + " trial " + std::to_string(trial) +
                                               " component " + std::to_string(component) + " offset " +
                                               std::to_string(offset) + " slotCount " + std::to_string(slotCount);
                        ++cases;
                        if (expected.empty()) {
                            EXPECT_EQ(outcome, Outcome::None) << at;
                            EXPECT_EQ(Bits(walked), Bits(std::vector<double>(slotCount, M))) << at;
                            ++none;
                        } else {
                            EXPECT_EQ(outcome, Outcome::Laid) << at;
                            EXPECT_EQ(Bits(walked), Bits(expected)) << at;
                            ++laid;
                        }
                    }
                }
            }
}

TEST_F(ARWChangeBaseWalkTest, LaysTheChangesAsTheChangeSeriesDo)
{
    std::mt19937 random(72);
    int laid = 0, none = 0, cases = 0;
    CompareWithChangeSeries(random, Shape(), laid, none, cases);
    // Not a comparison of empty bases only.
    EXPECT_GT(laid, cases / 2);
    EXPECT_GT(none, 10);
}

// Longer records with few gaps and missing values, whose readings lie on
// their steps for many steps on end: the walk takes them four steps at a
// time where the machine has the lanes, and one at a time when told not to,
// to the same bits.
TEST_F(ARWChangeBaseWalkTest, LaysLongStretchesFourStepsAtATimeAsOneAtATime)
{
    for (bool lanes : {true, false}) {
        ARWRun::AllowFourLaneStretches(lanes);
        std::mt19937 random(41);
        int laid = 0, none = 0, cases = 0;
        for (const Shape shape : {Shape{0.02, 0.03, 120, 150}, Shape{0.0, 0.01, 200, 220}, Shape{0.05, 0.1, 90, 100}})
            CompareWithChangeSeries(random, shape, laid, none, cases);
        EXPECT_GT(laid, cases / 2) << lanes;
    }
    ARWRun::AllowFourLaneStretches(true);
}

TEST_F(ARWChangeBaseWalkTest, LeavesReadingsOutOfDateOrderToTheStoresSearch)
{
    // Day 3 before day 2, after the working steps: only the order check sees it.
    AddExpandMode(QStringLiteral("E"), 1, {{Day(0), 1.0}, {Day(1), 2.0}, {Day(3), 4.0}, {Day(2), 3.0}});
    AddTilt(QStringLiteral("T"), 1, 1.0, {{Day(0), 1.0, 1.0}, {Day(1), 2.0, 2.0}, {Day(3), 4.0, 4.0}, {Day(2), 3.0, 3.0}});
    std::vector<double> base(2, 0.0);
    EXPECT_EQ(ARWChangeBaseWalk::LayExpand(0, Day(0), 4, false, 0, base), Outcome::OutOfOrder);
    EXPECT_EQ(ARWChangeBaseWalk::LayTilt(0, Day(0), 4, false, 1, NoDate, 0, base), Outcome::OutOfOrder);
    // In order, the same readings lay the changes after the first.
    AddExpandMode(QStringLiteral("F"), 1, {{Day(0), 1.0}, {Day(1), 2.0}, {Day(3), 5.0}});
    base.assign(4, 0.0);
    EXPECT_EQ(ARWChangeBaseWalk::LayExpand(ARWReadings::Find(GroundExpandKind, QStringLiteral("F")), Day(0), 4, false,
                                           0, base),
              Outcome::Laid);
    EXPECT_EQ(base, (std::vector<double>{M, 1.0, 1.5, 1.5}));
}

// The whole run with a base whose data term the walk takes from the ends of
// its readings: the base values and the outcome as the store's term makes
// them, also where the ends are not the term (a reading out of date order,
// a date that is not a number, undated readings at the ends).
TEST_F(ARWChangeBaseWalkTest, TakesTheDataTermFromTheEndsOnlyWhereTheReadingsBearItOut)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        int at;      // the reading changed, -1 none
        double date; // its date
    } cases[] = {
        {"in order", -1, 0},
        {"undated first", 0, NoDate},
        {"undated last", 29, NoDate},
        {"earlier last", 29, Day(-3)},
        {"later first", 0, Day(40)},
        {"out of order after the period", 27, Day(31)},
        {"not a number inside", 12, nan},
        {"not a number last", 29, nan},
    };
    std::mt19937 random(105);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int laid = 0;
    for (bool hourly : {false, true})
        for (const Case& c : cases) {
            const double step = hourly ? 1.0 / 24 : 1.0;
            std::vector<Tilt> tilts;
            std::vector<Reading> values, anchor;
            for (int i = 0; i < 30; ++i) {
                const double date = Day(0) + i * step;
                tilts.push_back({date, 10 + i + unit(random), i % 7 == 2 ? M : 5 - i * unit(random)});
                values.push_back({date, i % 9 == 5 ? M : 3 + i * unit(random)});
                anchor.push_back({date, 100 + 2.0 * i + unit(random)});
            }
            if (c.at >= 0) {
                // A changed date in the middle of a day's readings stays on the day's hours.
                const double date = c.date == NoDate || std::isnan(c.date) ? c.date : Day(0) + (c.date - Day(0)) * step;
                tilts[size_t(c.at)].date = date;
                values[size_t(c.at)].date = date;
            }
            ClearTables();
            AddTilt(QStringLiteral("T"), 1, 1.5, tilts).InpType = hourly ? IntervalHour : IntervalDay;
            AddExpandMode(QStringLiteral("E"), 0, values).InpType = hourly ? IntervalHour : IntervalDay;
            AddAnchor(QStringLiteral("A"), anchor);
            for (int16_t kind : {GroundTiltKind, GroundExpandKind})
                for (int16_t component : {int16_t(0), int16_t(1)}) {
                    if (kind == GroundExpandKind && component != 1)
                        continue;
                    const QString name = kind == GroundTiltKind ? QStringLiteral("T") : QStringLiteral("E");
                    CDataARW data = Regression(kind, name, AnchorLoadKind, QStringLiteral("A"), 0);
                    data.dateSpan = hourly ? 1 : 0;
                    data.DateSamplingStart = data.DateAnaStart = Day(0) + 2 * step;
                    data.DateSamplingEnd = data.DateAnaEnd = Day(0) + 25 * step;
                    data.TiltBaseOption = component;
                    ARWRunContext run;
                    const bool ok = ARWcalcModule::SetBaseTarget(data, run);
                    const std::string at = std::string(c.name) + " hourly " + std::to_string(hourly) + " kind " +
                                           std::to_string(kind) + " component " + std::to_string(component);
                    // The base as the store's term lays it.
                    const int32_t index = ARWReadings::Find(kind, name);
                    double first = NoDate, last = NoDate;
                    ARWReadings::DataTerm(kind, index, first, last);
                    double ns = NoDate, ew = NoDate, both = NoDate, chosen = NoDate;
                    if (kind == GroundTiltKind) {
                        ARWRun::TiltExistDates(hourly, index, first, last, data.DateAnaStart, ns, ew, both);
                        chosen = component == 0 ? both : ns;
                    } else {
                        ARWRun::ExpandExistDate(hourly, index, first, last, data.DateAnaStart, chosen);
                    }
                    if (chosen == NoDate) {
                        EXPECT_FALSE(ok) << at;
                        EXPECT_EQ(data.CorrelationErrorText(), QStringLiteral("サンプリングができません")) << at;
                        continue;
                    }
                    const int64_t steps = ARWChangeSeries::StepCount(first, last, hourly);
                    const std::vector<double> changes =
                        kind == GroundTiltKind
                            ? (component == 0 ? ARWChangeSeries::BuildTilt(index, first, steps, hourly, 0, both)
                                                    .CompositeChange
                                              : ARWChangeSeries::BuildTilt(index, first, steps, hourly, 1, both).ChangeNS)
                            : ARWChangeSeries::BuildExpand(index, first, steps, hourly).Change;
                    // The working steps from the analysis period's start.
                    const int64_t offset = ARWSteps::Distance(first, data.DateAnaStart, hourly);
                    const std::vector<double> expected = Laid(changes, offset, 24);
                    if (expected.empty()) {
                        EXPECT_FALSE(ok) << at;
                        EXPECT_TRUE(data.CorrelationErrorText().endsWith(QStringLiteral("データが存在しません"))) << at;
                        continue;
                    }
                    EXPECT_TRUE(ok) << at << " " << data.CorrelationErrorText().toStdString();
                    EXPECT_EQ(Bits(run.ARWBaseValues), Bits(expected)) << at;
                    laid += ok ? 1 : 0;
                }
        }
    // Most cases lay a base.
    EXPECT_GT(laid, 30);
}

} // namespace ARWChangeBaseWalkTests
