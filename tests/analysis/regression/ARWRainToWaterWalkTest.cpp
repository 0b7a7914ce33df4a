#include "RegressionSite.h"

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/detail/ARWRun.h"

#include <gtest/gtest.h>

#include <random>

namespace ARWRainToWaterWalkTests {

using namespace RegressionSite;
const double M = MissingValue;
const QString Rain = QStringLiteral("R1");

// The effective-rain correlation of the water level walked over readings in
// date order against the same call on the same levels searched date by date
// (two readings out of order before them): every result and every array the
// same to the bit, whether the walk made the call or handed it back.
class ARWRainToWaterWalkTest : public RegressionFixture {
protected:
    enum Shape { Whole, MissingValues, MissingReadings, OutOfOrder, NearDates, NotPositive, LastWithout, Outside };

    void SetUp() override
    {
        RegressionFixture::SetUp();
        std::vector<double> rain;
        for (int d = 0; d < 50; ++d)
            rain.push_back(double((d * 7) % 11));
        AddWeather(KindRain, Rain, 0, Daily(rain, -5));
    }

    // Daily levels on days 0 to steps - 1 with the shape's faults.
    static std::vector<Reading> Levels(std::mt19937& random, Shape shape, int steps)
    {
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<Reading> readings;
        for (int i = 0; i < steps; ++i) {
            double date = Day(i);
            double value = 3 + 2 * std::sin(i / 5.0) + unit(random);
            if (shape == NearDates && i % 3 == 1)
                date += (i % 2 ? 1 : -1) * 4E-7;
            if (shape == NotPositive && i % 4 == 0)
                value = i % 8 == 0 ? 0.0 : -value;
            if (shape == Outside)
                date += 500;
            if (shape == MissingReadings && (i == 4 || i == 5 || i == 11))
                continue;
            readings.push_back({date, value});
        }
        if (shape == MissingValues)
            for (int i : {3, 9, 10})
                readings[size_t(i)].value = M;
        if (shape == OutOfOrder)
            std::swap(readings[6], readings[7]);
        if (shape == LastWithout)
            readings.push_back({Day(steps), M});
        return readings;
    }

    // The same levels behind two readings out of order, dated long before
    // any step: the store's own search then finds every level.
    WaterGaugeRecord& AddSearchedWater(const QString& name, const std::vector<Reading>& levels)
    {
        std::vector<Reading> searched{{Day(-100), 1.0}, {Day(-101), 2.0}};
        searched.insert(searched.end(), levels.begin(), levels.end());
        return AddWater(name + QStringLiteral("s"), searched);
    }

    static CDataARW Scan(const QString& water, int last)
    {
        CDataARW data;
        data.InitData();
        data.MinIndexCheck = EffectiveRainKind;
        data.MaxIndexCheck = WaterLevelKind;
        data.AnalyzeSetting = Rain;
        data.AnalyzeSampling = water;
        data.DateSamplingStart = Day(0);
        data.DateSamplingEnd = Day(last);
        data.DateAnaStart = Day(2);
        data.DateAnaEnd = Day(last - 1);
        data.JiAlpha = 0.6;
        data.JiDays = 3;
        return data;
    }

    // The call on `walked`, which may hold the arrays of earlier calls,
    // against the call on the searched levels on a context of its own.
    static void ExpectSameCall(const CDataARW& data, const std::string& at, ARWRunContext& walked)
    {
        CDataARW walkedData = data, samplersData = data;
        samplersData.AnalyzeSampling += QStringLiteral("s");
        ARWRunContext samplers;
        EXPECT_EQ(ARWcalcModule::CalcCorrelationRainToWater(walkedData, walked),
                  ARWcalcModule::CalcCorrelationRainToWater(samplersData, samplers))
            << at;
        ExpectSameCallResults(walkedData, samplersData, walked, samplers, at);
    }
};

TEST_F(ARWRainToWaterWalkTest, MakesTheSamplersCallToTheBit)
{
    std::mt19937 random(105);
    int shapeNumber = 0;
    for (const Shape shape :
         {Whole, MissingValues, MissingReadings, OutOfOrder, NearDates, NotPositive, LastWithout, Outside}) {
        const QString water = QStringLiteral("W%1").arg(shapeNumber++);
        const std::vector<Reading> levels = Levels(random, shape, 30);
        // The correlation takes the level as stored, whatever the pipe.
        const auto pipe = [](WaterGaugeRecord& gauge) {
            gauge.PipeType = 1;
            gauge.Header.PipeHeight = 50;
        };
        pipe(AddWater(water, levels));
        pipe(AddSearchedWater(water, levels));
        for (const int delay : {0, 2})
            for (const int16_t sampling : {0, 1})
                for (const int16_t formula : {0, 1})
                    for (const int16_t rule : {0, 1, 2}) {
                        CDataARW data = Scan(water, 27);
                        data.JiDelayDays = delay;
                        data.AnalyzeSamplingTarget = sampling;
                        data.FormulaChoice = formula;
                        data.WaterSampling = rule;
                        ARWRunContext fresh;
                        ExpectSameCall(data,
                                       QStringLiteral("shape %1 delay %2 sampling %3 formula %4 rule %5")
                                           .arg(int(shape))
                                           .arg(delay)
                                           .arg(sampling)
                                           .arg(formula)
                                           .arg(rule)
                                           .toStdString(),
                                       fresh);
                    }
    }
}

// The one-walk run makes the calls on levels in date order itself, held to
// the samplers' call to the bit (the level offset left out, a level of 0
// under the rule), and hands back those with gaps to fill or out of order.
TEST_F(ARWRainToWaterWalkTest, TheFusedWalkMakesTheSamplersCall)
{
    std::mt19937 random(41105);
    const struct {
        Shape shape;
        int16_t sampling, formula, rule;
        bool walked;
    } cases[] = {
        {Whole, 0, 0, 0, true},          {Whole, 1, 1, 1, true},        {NotPositive, 0, 0, 0, true},
        {NotPositive, 1, 1, 1, true},    {NotPositive, 0, 1, 2, true},  {MissingValues, 0, 0, 1, true},
        {MissingValues, 1, 0, 1, false}, {OutOfOrder, 0, 0, 1, false},  {LastWithout, 1, 1, 0, true},
    };
    int number = 0;
    for (const auto& c : cases) {
        const QString water = QStringLiteral("F%1").arg(number++);
        const std::vector<Reading> levels = Levels(random, c.shape, 30);
        for (WaterGaugeRecord* gauge : {&AddWater(water, levels), &AddSearchedWater(water, levels)}) {
            gauge->PipeType = 1;
            gauge->Header.PipeHeight = 50;
        }
        CDataARW data = Scan(water, 27);
        data.AnalyzeSamplingTarget = c.sampling;
        data.FormulaChoice = c.formula;
        data.WaterSampling = c.rule;
        ARWRunContext fresh;
        ExpectSameCall(data, water.toStdString(), fresh);
        ARWRunContext run;
        ARWRun::State state{data, run};
        state.RainCorrelation = true;
        int32_t rain = -1;
        QString errorText;
        ASSERT_TRUE(ARWRun::LayWorkingSteps(state, true, false));
        ASSERT_TRUE(ARWcalcModule::CheckInstrumentData(EffectiveRainKind, data.AnalyzeSetting, errorText, rain));
        EXPECT_EQ(ARWRun::RunFusedSingleValues(state, rain), c.walked) << water.toStdString();
    }
}

// One context called again and again, as the recession scan does: arrays of
// a longer or shorter call, of an extensometer call, of a call handed back
// or one that failed leave nothing behind in the next.
TEST_F(ARWRainToWaterWalkTest, ReusesAContextToTheBit)
{
    std::mt19937 random(72);
    AddExpandMode(QStringLiteral("E1"), 1, Daily({10, 11, 13, 13.5, 14, 17, 18, 18.2, 19}));
    struct Call {
        Shape shape;
        int last;
        const char* water = nullptr; // another name than the shape's gauge
    };
    const Call calls[] = {{Whole, 27},           {Whole, 12},          {MissingValues, 27}, {Whole, 27},
                          {Whole, 27, "E1"},     {OutOfOrder, 20},     {Whole, 25},         {Outside, 27},
                          {Whole, 27, "none"},   {NotPositive, 27},    {Whole, 8}};
    ARWRunContext reused;
    int number = 0;
    for (const Call& call : calls) {
        const QString water = QStringLiteral("RW%1").arg(number++);
        const std::vector<Reading> levels = Levels(random, call.shape, 30);
        AddWater(water, levels);
        AddSearchedWater(water, levels);
        CDataARW data = Scan(call.water ? QString::fromLatin1(call.water) : water, call.last);
        data.AnalyzeSamplingTarget = 1;
        if (call.water && QString::fromLatin1(call.water) == QStringLiteral("E1")) {
            // An extensometer call on the same context in between.
            data.MaxIndexCheck = GroundExpandKind;
            ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToExpand(data, reused));
            ASSERT_FALSE(reused.ARWAccumulatedValues.empty());
            continue;
        }
        ExpectSameCall(data, water.toStdString(), reused);
    }
}

} // namespace ARWRainToWaterWalkTests
