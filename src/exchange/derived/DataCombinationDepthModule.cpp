/*
 * Joins two data sets of a depth instrument by passing the arguments unchanged to
 * CombineRecords::Combine, with one kind type for each instrument.
 */
#include "exchange/derived/DataCombinationDepthModule.h"

#include "exchange/derived/DerivedKinds.h"
#include "exchange/derived/detail/CombineRecords.h"

namespace DataCombinationDepthModule {

// The dialog quotes this module's limit in its warning, so the build stops if DerivedKinds ever
// uses a different one.
static_assert(MaxSurveys == DerivedKinds::MaxSurveys);

int16_t CombineInclino(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<DerivedKinds::InclinoKind>(data1, data2, preferredSide, name);
}

int16_t CombineDist(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<DerivedKinds::DistKind>(data1, data2, preferredSide, name);
}

int16_t CombineStratum(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<DerivedKinds::StratumKind>(data1, data2, preferredSide, name);
}

} // namespace DataCombinationDepthModule
