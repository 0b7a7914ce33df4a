#include "RegressionSite.h"

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/detail/ARWExpandWalk.h"
#include "analysis/regression/detail/ARWRun.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace ARWRainToExpandWalkTests {

using namespace RegressionSite;
const double M = MissingValue;
const QString Rain = QStringLiteral("R1");

// The effective-rain correlation of an extensometer walked over the
// instrument's steps against the same call made by the samplers' series:
// every result and every array the same to the bit, over awkward readings,
// periods that start and end inside and outside the readings, both reading
// forms, every rule, formula and sampling.
class ARWRainToExpandWalkTest : public RegressionFixture {
protected:
    enum Shape {
        Whole, MissingValues, MissingReadings, OutOfOrder, OneReading, Falling, LastWithout, Before, OffTheDay, Flat,
        // Ends that are not the data term, or whose term the walk cannot
        // confirm.
        UndatedFirst, UndatedLast, EarlierLast, LaterFirst, LastOutOfOrder, NotANumberInside, NotANumberLast,
        NotANumberFirst
    };

    void SetUp() override
    {
        RegressionFixture::SetUp();
        std::vector<double> rain;
        for (int d = 0; d < 60; ++d)
            rain.push_back(double((d * 7) % 11));
        AddWeather(KindRain, Rain, 0, Daily(rain, -10));
    }

    // Daily readings on days `from` to `from` + steps - 1 with the shape's faults.
    static std::vector<Reading> Readings(std::mt19937& random, Shape shape, int from, int steps)
    {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<Reading> readings;
        double total = 10;
        const int count = shape == OneReading ? 1 : steps;
        for (int i = 0; i < count; ++i) {
            total += shape == Falling ? -unit(random) : shape == Flat ? 0.0 : unit(random) - 0.3;
            double date = Day(from + i);
            if (shape == OffTheDay && i % 5 == 2)
                date += 0.25;
            if (shape == MissingReadings && (i == 4 || i == 5 || i == 6 || i == 13))
                continue;
            readings.push_back({date, total});
        }
        if (shape == MissingValues)
            for (int i : {0, 3, 9, 10, 11})
                readings[size_t(i)].value = M;
        if (shape == OutOfOrder)
            std::swap(readings[6], readings[7]);
        if (shape == LastWithout)
            readings.push_back({Day(from + steps), M});
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const size_t last = readings.size() - 1;
        switch (shape) {
        case UndatedFirst: readings[0].date = NoDate; break;
        case UndatedLast: readings[last].date = NoDate; break;
        case EarlierLast: readings[last].date = Day(from + 8) + 0.5; break;
        case LaterFirst: readings[0].date = Day(from + 12) + 0.5; break;
        case LastOutOfOrder: std::swap(readings[last - 1].date, readings[last].date); break;
        case NotANumberInside: readings[12].date = nan; break;
        case NotANumberLast: readings[last].date = nan; break;
        case NotANumberFirst: readings[0].date = nan; break;
        default: break;
        }
        return readings;
    }

    static CDataARW Scan(const QString& expand, int first, int last)
    {
        CDataARW data;
        data.InitData();
        data.MinIndexCheck = EffectiveRainKind;
        data.MaxIndexCheck = GroundExpandKind;
        data.AnalyzeSetting = Rain;
        data.AnalyzeSampling = expand;
        data.DateSamplingStart = Day(first);
        data.DateSamplingEnd = Day(last);
        data.DateAnaStart = Day(first + 2);
        data.DateAnaEnd = Day(last - 3);
        data.JiAlpha = 0.6;
        data.JiDays = 3;
        data.JiDelayDays = 1;
        return data;
    }

    // The samplers' call: the correlation's own checks, then the base and
    // the extensometer target by its series.
    static bool CallBySamplers(CDataARW& data, ARWRunContext& run)
    {
        return ARWRun::Guarded(data, run, [&] {
            ARWRun::State s{data, run};
            s.RainCorrelation = true;
            int32_t rain = -1, expand = -1;
            return ARWRun::LayWorkingSteps(s, true) && ARWRun::FindInstrument(s, EffectiveRainKind, Rain, rain) &&
                   ARWRun::FindInstrument(s, GroundExpandKind, data.AnalyzeSampling, expand) &&
                   ARWRun::SampleRainBase(s, rain) && ARWRun::SampleCorrelationExpandBySamplers(s);
        });
    }

    static void ExpectSameCall(const CDataARW& data, const std::string& at)
    {
        CDataARW walkedData = data, samplersData = data;
        ARWRunContext walked, samplers;
        EXPECT_EQ(ARWcalcModule::CalcCorrelationRainToExpand(walkedData, walked), CallBySamplers(samplersData, samplers))
            << at;
        ExpectSameCallResults(walkedData, samplersData, walked, samplers, at);
    }
};

TEST_F(ARWRainToExpandWalkTest, MakesTheSamplersCallToTheBit)
{
    std::mt19937 random(41105);
    int number = 0;
    for (const Shape shape : {Whole, MissingValues, MissingReadings, OutOfOrder, OneReading, Falling, LastWithout,
                              Before, OffTheDay, Flat, UndatedFirst, UndatedLast, EarlierLast, LaterFirst,
                              LastOutOfOrder, NotANumberInside, NotANumberLast, NotANumberFirst}) {
        // Readings from before the periods, from inside them, or dated on
        // their first day.
        for (const int from : {-6, 0, 4}) {
            const std::vector<Reading> readings = Readings(random, shape, shape == Before ? -40 : from, 30);
            for (const int16_t mode : {int16_t(0), int16_t(1)}) {
                const QString expand = QStringLiteral("E%1").arg(number++);
                AddExpandMode(expand, mode, readings);
                // Periods inside the readings, reaching past their end, an
                // analysis period of one day, and one without readings of
                // its own (days 4 to 6 of the readings that lack them).
                for (const auto& [first, last] :
                     {std::pair{0, 27}, std::pair{2, 35}, std::pair{5, 10}, std::pair{2, 9}})
                    for (const int16_t sampling : {0, 1})
                        for (const int16_t formula : {0, 1})
                            for (const int16_t rule : {0, 1, 2}) {
                                CDataARW data = Scan(expand, first, last);
                                data.AnalyzeSamplingTarget = sampling;
                                data.FormulaChoice = formula;
                                data.ExpandSampling = rule;
                                data.AnalyzeDraw = int16_t(rule == 2 ? 1 : 0);
                                ExpectSameCall(data, QStringLiteral("%1 shape %2 from %3 mode %4 period %5-%6 "
                                                                    "sampling %7 formula %8 rule %9")
                                                         .arg(expand)
                                                         .arg(int(shape))
                                                         .arg(from)
                                                         .arg(mode)
                                                         .arg(first)
                                                         .arg(last)
                                                         .arg(sampling)
                                                         .arg(formula)
                                                         .arg(rule)
                                                         .toStdString());
                            }
            }
        }
    }
}

} // namespace ARWRainToExpandWalkTests
