#pragma once

// A site for the recession-coefficient scan: a daily rain gauge, daily water
// levels that follow its effective rainfall, and an hourly water level.

#include "../regression/RegressionSite.h"

#include "analysis/regression/scan/CalcRecessionCoeffScan.h"

#include <cmath>
#include <vector>

namespace CalcRecessionCoeffSite {

using namespace RegressionSite;

inline const QString Rain = QStringLiteral("雨量A");
// Named like the rain gauge: the dialog preselects it.
inline const QString Water = QStringLiteral("雨量A");
inline const QString OtherWater = QStringLiteral("W2");
inline const QString HourlyWater = QStringLiteral("H1");
inline constexpr int Days = 90;

// Rain on some days only, of varied amounts.
inline std::vector<double> RainSeries()
{
    std::vector<double> rain;
    for (int i = 0; i < Days; ++i)
        rain.push_back((i * 7) % 5 == 0 ? double((i * 13) % 40 + 5) : 0.0);
    return rain;
}

// Levels that rise with the rainfall of the last days and fall between, with
// a small wobble, and a few gaps.
inline std::vector<double> LevelSeries()
{
    const std::vector<double> rain = RainSeries();
    std::vector<double> level;
    double store = 0;
    for (int i = 0; i < Days; ++i) {
        store = store * 0.8 + rain[size_t(i)];
        level.push_back(i % 11 == 3 ? MissingValue : 2.0 + store / 20.0 + 0.05 * std::sin(i * 1.7));
    }
    return level;
}

class ScanFixture : public RegressionFixture {
protected:
    void SetUp() override
    {
        RegressionFixture::SetUp();
        AddWeather(KindRain, Rain, 0, Daily(RainSeries()));
        AddWater(Water, Daily(LevelSeries()));
        AddWater(OtherWater, Daily({1, 2, 3}));
        AddWater(HourlyWater, Daily({1, 2, 3})).InputInterval = 1;
    }

    // The choices of a scan of the water level over its whole record.
    static RecessionScanChoices Choices(int16_t formula = 0, int16_t rule = 0)
    {
        RecessionScanChoices c;
        c.RainDataName = Rain;
        c.WaterDataName = Water;
        c.FormulaChoice = formula;
        c.WaterSampling = rule;
        c.SamplingBegin = Day(0);
        c.SamplingEnd = Day(Days - 1);
        return c;
    }
};

} // namespace CalcRecessionCoeffSite
