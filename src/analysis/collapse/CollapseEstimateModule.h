#pragma once

class CCollapseEstimateCalculator;

// The program-wide tertiary-creep calculator with its defaults, made once at
// start-up. Figures compute with calculators of their own.
namespace CollapseEstimateModule {

// Makes the calculator (again, with fresh defaults, when called twice).
void InitDefaultCollapseCalculator();
// The calculator; null before InitDefaultCollapseCalculator.
CCollapseEstimateCalculator* DefaultCollapseCalculator();

} // namespace CollapseEstimateModule
