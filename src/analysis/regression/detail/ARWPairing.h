#pragma once

#include "analysis/regression/detail/ARWRun.h"

#include "common/Values.h"

#include <cstdint>

namespace ARWRun {

// Which steps pair and with what y: the sampling period, the base value,
// method 0's measured steps, the steps after `after`, and the working value
// through the negative-value rule relative to `sign` and, for the
// exponential formula, the logarithm.
class Pairing {
public:
    Pairing(const State& s, int16_t rule, double after, int sign)
        : samplingStart_(s.Data.DateSamplingStart), samplingEnd_(s.Data.DateSamplingEnd), after_(after),
          anyAfter_(after != NoDate), measuredOnly_(s.Data.AnalyzeSamplingTarget != 1),
          exponential_(s.Data.FormulaChoice == 1), zeroAgainst_(s.RainCorrelation), rule_(rule), sign_(sign)
    {
    }

    // The step's pair (ARWRun::TakePair) from the base value x and the
    // working and measured values. Every step's value goes through the
    // exponential formula's rule and logarithm, paired or not: one out of
    // range anywhere stops the run. On the straight line the rule cannot
    // fail, so only the steps that can pair take it.
    // Exponential, ZeroAgainst and Rising are the formula's choice, the zero
    // rule and the direction (Exponential(), ZeroAgainst(), Rising()) known
    // at compile time, which spares the loops their tests. Without Tested, a
    // walk whose working value is its measured one and that keeps no `after`
    // leaves out the tests that cannot then fail: a step without a measured
    // value has no y.
    template <bool Exponential, bool ZeroAgainst, bool Rising, bool Tested = true>
    [[gnu::always_inline]] void Take(double date, double x, double working, double measured, double& sampledX,
                                     double& sampledY, ARWRun::Sums& sums) const
    {
        const bool pairs = Tested ? Pairs(date, measured) : InPeriod(date);
        constexpr int sign = Rising ? 1 : -1;
        const double y = Exponential || pairs ? ARWRun::RuledValue(working, rule_, sign, Exponential, ZeroAgainst)
                                              : MissingValue;
        ARWRun::TakePair(pairs, x, y, Exponential, sign, sampledX, sampledY, sums);
    }

    bool Exponential() const { return exponential_; }
    bool ZeroAgainst() const { return zeroAgainst_; }
    bool Rising() const { return sign_ > 0; }

private:
    bool InPeriod(double date) const { return !(date < samplingStart_ || date > samplingEnd_); }

    bool Pairs(double date, double measured) const
    {
        // A missing x is TakePair's to test.
        return InPeriod(date) && !((measuredOnly_ && ARWRun::IsMissing(measured)) || (anyAfter_ && date <= after_));
    }

    double samplingStart_, samplingEnd_, after_;
    bool anyAfter_, measuredOnly_, exponential_, zeroAgainst_;
    int16_t rule_;
    int sign_;
};

} // namespace ARWRun
