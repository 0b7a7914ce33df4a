#include "exchange/derived/DataCombinationDepthModule.h"

#include "exchange/derived/detail/CombineRecords.h"
#include "exchange/derived/detail/DerivedKindTraits.h"

namespace DataCombinationDepthModule {

static_assert(MaxSurveys == DerivedSetTraits::MaxSurveys);

int16_t CombineInclino(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<DerivedSetTraits::InclinoTraits>(data1, data2, preferredSide, name);
}

int16_t CombineDist(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<DerivedSetTraits::DistTraits>(data1, data2, preferredSide, name);
}

int16_t CombineStratum(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<DerivedSetTraits::StratumTraits>(data1, data2, preferredSide, name);
}

} // namespace DataCombinationDepthModule
