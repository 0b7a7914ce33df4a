#include "instruments/inclinometer/calc/DepthProfilePass.h"

#include "instruments/inclinometer/calc/detail/DistProfiles.h"
#include "instruments/inclinometer/calc/detail/InclinoProfiles.h"

using namespace DepthCalc;

namespace {

// Each kind's profiles over a reader.
template <class Traits>
struct KindProfiles;

template <>
struct KindProfiles<DistTraits> {
    static constexpr auto Interval = DistIntervalProfile;
    static constexpr auto IntervalDiff = DistIntervalDiffProfile;
    static constexpr auto IntervalAtDepth = DistIntervalAtDepth;
    static constexpr auto CumulativeAtDepth = DistCumulativeAtDepth;
    static void Cumulative(DistReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                           std::vector<double>& y, int16_t selector, int16_t usePrevious)
    {
        DistCumulativeProfile(reader, target, base, x, y, selector, usePrevious);
    }
};

template <>
struct KindProfiles<InclinoTraits> {
    static constexpr auto Interval = InclinoIntervalProfile;
    static constexpr auto IntervalDiff = InclinoIntervalDiffProfile;
    static constexpr auto IntervalAtDepth = InclinoIntervalAtDepth;
    static constexpr auto CumulativeAtDepth = InclinoCumulativeAtDepth;
    static void Cumulative(InclinoReader& reader, int32_t target, int32_t base, std::vector<double>& x,
                           std::vector<double>& y, int16_t selector, int16_t usePrevious)
    {
        InclinoCumulativeProfile(reader, target, base, x, y, selector, usePrevious);
    }
};

} // namespace

template <class Traits>
DepthProfilePass<Traits>::DepthProfilePass(int32_t gauge)
    : reader_(std::make_unique<DepthGaugeReader<Traits>>(gauge))
{
    reader_->KeepEverySurvey();
}

template <class Traits>
DepthProfilePass<Traits>::~DepthProfilePass() = default;

template <class Traits>
void DepthProfilePass<Traits>::Interval(int32_t target, int32_t base, std::vector<double>& x, std::vector<double>& y,
                                        int16_t selector, int16_t usePrevious)
{
    KindProfiles<Traits>::Interval(*reader_, target, base, x, y, selector, usePrevious);
}

template <class Traits>
void DepthProfilePass<Traits>::Cumulative(int32_t target, int32_t base, std::vector<double>& x,
                                          std::vector<double>& y, int16_t selector, int16_t usePrevious)
{
    KindProfiles<Traits>::Cumulative(*reader_, target, base, x, y, selector, usePrevious);
}

template <class Traits>
void DepthProfilePass<Traits>::IntervalDiff(int32_t target, int32_t base, std::vector<double>& x,
                                            std::vector<double>& y, int16_t selector, int16_t usePrevious)
{
    KindProfiles<Traits>::IntervalDiff(*reader_, target, base, x, y, selector, usePrevious);
}

template <class Traits>
void DepthProfilePass<Traits>::IntervalAtDepth(int32_t target, int32_t base, double depth, double& x, double& y,
                                               int16_t selector, int16_t usePrevious)
{
    KindProfiles<Traits>::IntervalAtDepth(*reader_, target, base, depth, x, y, selector, usePrevious);
}

template <class Traits>
void DepthProfilePass<Traits>::CumulativeAtDepth(int32_t target, int32_t base, double depth, double& x, double& y,
                                                 int16_t selector, int16_t usePrevious)
{
    KindProfiles<Traits>::CumulativeAtDepth(*reader_, target, base, depth, x, y, selector, usePrevious);
}

template <class Traits>
int32_t DepthProfilePass<Traits>::Rows(int32_t survey)
{
    return reader_->Rows(survey);
}

template <class Traits>
int32_t DepthProfilePass<Traits>::FindRow(int32_t survey, double depth, int32_t guess)
{
    return reader_->ViewOf(survey).FindRow(depth, guess);
}

template <class Traits>
int32_t DepthProfilePass<Traits>::OwnRow(int32_t survey, int32_t row)
{
    return reader_->ViewOf(survey).OwnRow(row);
}

template <class Traits>
double DepthProfilePass<Traits>::UnroundedTiltAt(int32_t survey, int32_t row, int16_t axis)
{
    return HeldRowTilt(*reader_, survey, row, axis);
}

template class DepthProfilePass<DistTraits>;
template class DepthProfilePass<InclinoTraits>;
