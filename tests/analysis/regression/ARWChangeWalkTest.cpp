/*
 * Runs the same regression twice, once on a record stored in date order and once on a copy with
 * two neighbouring readings exchanged, and requires both runs to end the same to the bit. A random
 * record is drawn and stored under two names, the request is built so that the name alone differs,
 * and each run is flattened into an Outcome for comparison. Both comparing tests clear the tables
 * before they store a new round of records, since the names are reused. The last test calls the
 * tiltmeter date search by itself and checks it against dates worked out by hand.
 */
#include "RegressionSite.h"

#include "analysis/regression/detail/ARWSteps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace ARWChangeWalkTests {

using namespace RegressionSite;
const double M = MissingValue;

// Tiltmeter and extensometer runs read in one walk over readings in date
// order must come out as the store's own search makes them, which the run
// falls back to when two readings are swapped.
class ARWChangeWalkTest : public RegressionFixture {
protected:
    // What a run leaves behind, with the floating-point values held as bit patterns: comparing
    // those tells 0.0 from -0.0 and lets a NaN equal the same NaN, which comparing doubles would
    // not.
    struct Outcome {
        bool ok = false;
        QString text;
        std::vector<uint64_t> results;
        int32_t count = 0;
        int16_t sign = 0;
        std::vector<std::vector<uint64_t>> arrays;
    };

    // Takes the request by value because the run writes its results and error text into it; the
    // caller's copy stays as built. A failed run is captured in full too, so both orders must also
    // fail alike.
    static Outcome RunOf(CDataARW data)
    {
        ARWRunContext run;
        Outcome o;
        o.ok = ARWcalcModule::SetBaseTarget(data, run);
        o.text = data.CorrelationErrorText();
        o.results = Bits({data.CorA, data.CorB, data.corr, data.corExpA, data.corExpB, data.corExpR, data.AveX,
                          data.AveY, data.vx, data.vy, data.vxy});
        o.count = data.numbersampling;
        o.sign = data.FinalActionSgn;
        // The position in this list is the only thing that tells the arrays apart in the
        // comparison.
        for (const auto* a : {&run.ARWBaseValues, &run.ARWTargetValues, &run.ARWMeasuredValues,
                              &run.ARWAnalysedValues, &run.ARWDates, &run.ARWAccumulatedValues, &run.ARWSampledX,
                              &run.ARWSampledY})
            o.arrays.push_back(Bits(*a));
        return o;
    }

    // Every result and every array the same to the bit.
    static void ExpectSame(const Outcome& walked, const Outcome& other, const std::string& at)
    {
        EXPECT_EQ(walked.ok, other.ok) << at;
        EXPECT_EQ(walked.text, other.text) << at;
        EXPECT_EQ(walked.results, other.results) << at;
        EXPECT_EQ(walked.count, other.count) << at;
        EXPECT_EQ(walked.sign, other.sign) << at;
        EXPECT_EQ(walked.arrays, other.arrays) << at;
    }

    // 60 readings of the instrument's spacing: a creep with noise, a turn
    // downwards with `falling`, values missing, readings a little off their
    // step and one between two steps.
    struct Shaped {
        double date;
        // The N-S component of a tiltmeter, or the single value of an extensometer.
        double a;
        // The E-W component; an extensometer's record drops it.
        double b;
    };
    static std::vector<Shaped> Readings(std::mt19937& random, bool hourly, bool falling)
    {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        const double step = hourly ? 1.0 / 24 : 1.0;
        std::vector<Shaped> readings;
        double level = 10;
        for (int i = 0; i < 60; ++i) {
            double date = Day(0) + i * step;
            // 0.4 seconds, as dates count in days. It also hits reading 59, so an hourly record's
            // last reading lies just past the period end the first test asks for. Daily readings
            // stay exactly on their step.
            if (i % 7 == 3)
                date += hourly ? 0.4 / 86400 : 0;
            // Half a step keeps the dates ascending: reading 20 lands at 20.5, still before
            // reading 21.
            if (i == 20)
                date += step / 2;
            // The drift is 0.3 a step and the noise up to 0.5 either way, so a rising record
            // changes by -0.2 to 0.8 a step and single changes may go against the trend.
            level += (falling ? -0.3 : 0.3) + unit(random) - 0.5;
            // The first component is missing at readings 4, 13, 22 and so on, the second at 6, 17,
            // 28, 39 and 50. The two do not coincide within 60 readings, so each reading has at
            // least one value. The level runs on through a missing value.
            readings.push_back({date, i % 9 == 4 ? M : level, i % 11 == 6 ? M : 5 - level / 2});
        }
        return readings;
    }

    static void Add(int16_t kind, const QString& name, int16_t mode, bool hourly, std::vector<Shaped> readings,
                    bool swapped)
    {
        // Exchanges whole readings, dates included, in this function's own copy. The record keeps
        // the same set of readings and differs only in their order.
        if (swapped)
            std::swap(readings[30], readings[31]);
        if (kind == GroundTiltKind) {
            std::vector<Tilt> tilts;
            for (const Shaped& r : readings)
                tilts.push_back({r.date, r.a, r.b});
            AddTilt(name, mode, 1.5, tilts).InpType = hourly ? IntervalHour : IntervalDay;
            return;
        }
        std::vector<Reading> values;
        for (const Shaped& r : readings)
            values.push_back({r.date, r.a});
        AddExpandMode(name, mode, values).InpType = hourly ? IntervalHour : IntervalDay;
    }
};

TEST_F(ARWChangeWalkTest, MatchesReadingsAsTheStoresSearchDoes)
{
    std::mt19937 random(72);
    // Counts runs that succeed. The loops make 288 tiltmeter and 96 extensometer pairs, 384 in
    // all.
    int cases = 0;
    for (int16_t kind : {GroundTiltKind, GroundExpandKind})
        for (bool hourly : {false, true})
            for (int16_t mode : {int16_t(0), int16_t(1)})
                for (bool falling : {false, true}) {
                    const std::vector<Shaped> readings = Readings(random, hourly, falling);
                    // The partner series has a value on each step and is not monotone: it goes
                    // from 112 at step 4 down to 110 at step 5.
                    std::vector<Reading> anchor;
                    for (int i = 0; i < 60; ++i)
                        anchor.push_back({Day(0) + i * (hourly ? 1.0 / 24 : 1.0), 100 + 2.0 * i + (i % 5)});
                    ClearTables();
                    Add(kind, QStringLiteral("順"), mode, hourly, readings, false);
                    Add(kind, QStringLiteral("逆"), mode, hourly, readings, true);
                    AddAnchor(QStringLiteral("A"), anchor);
                    for (bool asTarget : {false, true})
                        for (int16_t component : {int16_t(0), int16_t(1), int16_t(2)})
                            for (int16_t rule : {int16_t(0), int16_t(1), int16_t(2)})
                                for (int16_t formula : {int16_t(0), int16_t(1)}) {
                                    // An extensometer has one series, so the other components
                                    // would only repeat the same run.
                                    if (kind == GroundExpandKind && component != 1)
                                        continue;
                                    const auto data = [&](const QString& name) {
                                        // The first pair is the base and the second the target, so
                                        // the instrument is tried in both roles.
                                        CDataARW d = asTarget
                                                         ? Regression(AnchorLoadKind, QStringLiteral("A"), kind, name, 0)
                                                         : Regression(kind, name, AnchorLoadKind, QStringLiteral("A"), 0);
                                        d.dateSpan = hourly ? 1 : 0;
                                        const double step = hourly ? 1.0 / 24 : 1.0;
                                        // Sampling begins three steps after the analysis period
                                        // does, so the two periods differ at the start.
                                        d.DateSamplingStart = Day(0) + 5 * step;
                                        d.DateAnaStart = Day(0) + 2 * step;
                                        d.DateSamplingEnd = d.DateAnaEnd = Day(0) + 59 * step;
                                        // Both options are set, so the component applies whichever
                                        // role the instrument has.
                                        d.TiltAnaTarget = d.TiltBaseOption = component;
                                        d.TiltSampling = d.ExpandSampling = d.AnchorSampling = rule;
                                        d.FormulaChoice = formula;
                                        // Rules 0, 1 and 2 give 0, 1 and 0: both settings are
                                        // covered without another loop.
                                        d.AnalyzeDraw = int16_t(rule % 2);
                                        return d;
                                    };
                                    const Outcome walked = RunOf(data(QStringLiteral("順")));
                                    const Outcome searched = RunOf(data(QStringLiteral("逆")));
                                    const std::string at = "kind " + std::to_string(kind) + " hourly " +
                                                           std::to_string(hourly) + " mode " + std::to_string(mode) +
                                                           " falling " + std::to_string(falling) + " target " +
                                                           std::to_string(asTarget) + " component " +
                                                           std::to_string(component) + " rule " +
                                                           std::to_string(rule) + " formula " + std::to_string(formula);
                                    ExpectSame(walked, searched, at);
                                    cases += walked.ok ? 1 : 0;
                                }
                }
    // Not a comparison of failures only.
    EXPECT_GT(cases, 100);
}

// The single-value target read and paired in one walk against the
// samplers' separate steps, which two swapped readings lead it to.
TEST_F(ARWChangeWalkTest, PairsASingleValueTargetAsTheSeparateStepsDo)
{
    std::mt19937 random(41);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Out of 48 pairs: two spacings, with and without gaps, two methods, three rules and two
    // formulas.
    int walkedRuns = 0;
    for (bool hourly : {false, true})
        for (bool gaps : {false, true}) {
            ClearTables();
            const double step = hourly ? 1.0 / 24 : 1.0;
            std::vector<Reading> water;
            for (int i = 0; i < 60; ++i) {
                double date = Day(0) + i * step;
                if (i % 7 == 3)
                    date += hourly ? 0.4 / 86400 : 1E-7;
                // Magnitudes lie between 2 and 3, negative on every sixth reading. The number is
                // drawn even for a reading left out below, so gaps do not shift the random
                // sequence.
                const double value = (i % 6 == 1 ? -1 : 1) * (2 + unit(random));
                // Leaves out two steps in a row and a single one, all inside the sampling period.
                // Every tenth reading is stored as zero, which is a reading present and not a gap.
                if (!(gaps && (i == 12 || i == 13 || i == 30)))
                    water.push_back({date, i % 10 == 7 ? 0.0 : value});
            }
            std::vector<Reading> swapped = water;
            // These are positions in the record: with the three gaps they hold the readings of
            // steps 43 and 44, still before the sampling end at step 50.
            std::swap(swapped[40], swapped[41]);
            for (const auto& [name, readings] : {std::pair{QStringLiteral("順"), water}, {QStringLiteral("逆"), swapped}}) {
                WaterGaugeRecord& gauge = AddWater(name, readings);
                gauge.PipeType = 1;
                gauge.Header.PipeHeight = 0.25;
            }
            // The base is in date order for both runs, so only the target's order sets them apart.
            Add(GroundTiltKind, QStringLiteral("T"), 1, hourly, Readings(random, hourly, false), false);
            for (int16_t method : {int16_t(0), int16_t(1)})
                for (int16_t rule : {int16_t(0), int16_t(1), int16_t(2)})
                    for (int16_t formula : {int16_t(0), int16_t(1)}) {
                        const auto data = [&](const QString& name) {
                            CDataARW d = Regression(GroundTiltKind, QStringLiteral("T"), WaterLevelKind, name, 0);
                            d.dateSpan = hourly ? 1 : 0;
                            d.DateSamplingStart = d.DateAnaStart = Day(0) + 3 * step;
                            d.DateSamplingEnd = Day(0) + 50 * step;
                            // The analysis period runs nine steps beyond the sampling period.
                            d.DateAnaEnd = Day(0) + 59 * step;
                            d.AnalyzeSamplingTarget = method;
                            d.WaterSampling = rule;
                            d.FormulaChoice = formula;
                            return d;
                        };
                        const Outcome walked = RunOf(data(QStringLiteral("順")));
                        const Outcome separate = RunOf(data(QStringLiteral("逆")));
                        const std::string at = "hourly " + std::to_string(hourly) + " gaps " + std::to_string(gaps) +
                                               " method " + std::to_string(method) + " rule " +
                                               std::to_string(rule) + " formula " + std::to_string(formula);
                        ExpectSame(walked, separate, at);
                        walkedRuns += walked.ok ? 1 : 0;
                    }
        }
    EXPECT_GT(walkedRuns, 30);
}

TEST_F(ARWChangeWalkTest, FindsTheFirstReadingDatesFromALateHourOfALongRecord)
{
    // Hourly from 07:00 on day 0 to day 40: the search starts near the hour
    // asked and still finds the reading on it, or the next with a value.
    std::vector<Tilt> tilts;
    for (int h = 0; h < 40 * 24; ++h) {
        const double date = Day(0) + (7 + h) * 3600.0 / 86400.0;
        // Hour 547 of the record is 554 hours after midnight of day 0, which is 02:00 on day 23.
        // E-W keeps its value there.
        tilts.push_back({date, h == 23 * 24 - 5 ? M : 1.0 * h, 2.0 * h});
    }
    AddTilt(QStringLiteral("T"), 1, 1.0, tilts).InpType = IntervalHour;
    CDataARW data;
    data.dateSpan = 1;
    const auto hourOf = [](int day, int hour) { return Day(day) + hour * 3600.0 / 86400.0; };
    struct Case {
        // The date asked from, then the first date expected with N-S, with E-W and with both
        // present. The last case asks from day 41, after the final reading at 06:00 on day 40, and
        // expects no date.
        double from, ns, ew, both;
    } cases[] = {
        {hourOf(3, 5), hourOf(3, 5), hourOf(3, 5), hourOf(3, 5)},
        {hourOf(3, 5) + 1800.0 / 86400, hourOf(3, 6), hourOf(3, 6), hourOf(3, 6)},
        // N-S is missing at 02:00 on day 23.
        {hourOf(23, 2), hourOf(23, 3), hourOf(23, 2), hourOf(23, 3)},
        {hourOf(0, 1), hourOf(0, 7), hourOf(0, 7), hourOf(0, 7)},
        {hourOf(41, 0), NoDate, NoDate, NoDate},
    };
    for (const Case& c : cases) {
        double ns = 0, ew = 0, both = 0;
        ARWcalcModule::GetTiltExistDate(data, QStringLiteral("T"), c.from, ns, ew, both);
        // Compared in seconds because the record and the expected dates add up their hours
        // differently and may differ in the last bits.
        EXPECT_EQ(ARWSteps::Seconds(ns), ARWSteps::Seconds(c.ns)) << c.from;
        EXPECT_EQ(ARWSteps::Seconds(ew), ARWSteps::Seconds(c.ew)) << c.from;
        EXPECT_EQ(ARWSteps::Seconds(both), ARWSteps::Seconds(c.both)) << c.from;
    }
}

} // namespace ARWChangeWalkTests
