#include "instruments/inclinometer/calc/DepthProfilePass.h"

#include "instruments/inclinometer/calc/detail/DistTraits.h"
#include "instruments/inclinometer/calc/detail/InclinoTraits.h"

using namespace DepthCalc;

template <class Traits>
DepthProfilePass<Traits>::DepthProfilePass(int32_t gauge)
    : gauge_(gauge), reader_(std::make_unique<DepthGaugeReader<Traits>>(gauge))
{
    reader_->KeepEverySurvey();
}

template <class Traits>
DepthProfilePass<Traits>::~DepthProfilePass() = default;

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
    int32_t c0 = 0;
    int32_t c180 = 0;
    if (gauge_ < 0 || survey < 0 || row < 0 || row >= reader_->Rows(survey) || !AxisColumns(axis, c0, c180))
        return MissingValue;
    return RawTiltAtRow(*reader_, survey, row, axis);
}

template class DepthProfilePass<DistTraits>;
template class DepthProfilePass<InclinoTraits>;
