/*
 * Builds the shared calculator in a local and stores it only when every default is set; the
 * accessor hands out a plain pointer without ownership.
 */
#include "analysis/collapse/CollapseEstimateModule.h"

#include "analysis/collapse/CCollapseEstimateCalculator.h"

#include <memory>

namespace CollapseEstimateModule {

namespace {
std::unique_ptr<CCollapseEstimateCalculator> defaultCalculator;
}

void InitDefaultCollapseCalculator()
{
    auto calculator = std::make_unique<CCollapseEstimateCalculator>();
    calculator->SetDataType(-1);
    calculator->SetDataName(QString());
    calculator->SetCalcIntervalDateTimeType(2);
    calculator->SetCalcIntervalDateTime(10.0 / 1440.0);
    calculator->SetMaxCalcCount(250);
    calculator->SetBeginCreepDataTime(NoDate);
    calculator->SetEstimateDateTime(NoDate);
    // Replacing the pointer destroys an earlier calculator, so pointers fetched before a second
    // call must be fetched again.
    defaultCalculator = std::move(calculator);
}

CCollapseEstimateCalculator* DefaultCollapseCalculator()
{
    return defaultCalculator.get();
}

} // namespace CollapseEstimateModule
