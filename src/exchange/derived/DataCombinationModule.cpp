/*
 * Turns a kind number known only at run time into a call of the CombineRecords::Combine template
 * with the matching kind type. CombineKind is the entry for callers that hold just the number; it
 * sends the depth kinds to DataCombinationDepthModule and the weather kinds through
 * CombineWeather. The result codes come back unchanged on every path.
 */
#include "exchange/derived/DataCombinationModule.h"

#include "exchange/derived/DataCombinationDepthModule.h"
#include "exchange/derived/DerivedKinds.h"
#include "exchange/derived/detail/CombineRecords.h"
#include "files/InstrumentKind.h"

namespace DataCombinationModule {

using namespace DerivedKinds;

// Like the functions below, it adds nothing but the kind type. The order of data1 and data2 must
// be kept, because preferredSide refers to it: 2 means data2.
int16_t CombineWater(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<WaterKind>(data1, data2, preferredSide, name);
}

int16_t CombineTilt(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<TiltKind>(data1, data2, preferredSide, name);
}

int16_t CombineExpand(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<ExpandKind>(data1, data2, preferredSide, name);
}

int16_t CombineOther(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<OtherKind>(data1, data2, preferredSide, name);
}

int16_t CombineGps(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<GpsKind>(data1, data2, preferredSide, name);
}

int16_t CombineClinoPole(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<ClinoPoleKind>(data1, data2, preferredSide, name);
}

int16_t CombineAnchorLdm(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<AnchorLdmKind>(data1, data2, preferredSide, name);
}

int16_t CombineFlowMeter(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    return CombineRecords::Combine<FlowMeterKind>(data1, data2, preferredSide, name);
}

int16_t CombineWeather(int kind, int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    // Another kind has no weather type to choose, so it is refused with the same code as a data 1
    // without readings.
    if (!IsWeatherKind(kind))
        return CombineRecords::NoData1;
    // The new gauge goes to the end of its kind's block; the later blocks move on.
    return WithWeatherKind(kind, [&]<class K>(K*) {
        // The unnamed pointer only carries the type K and is never read. One body thus serves each
        // weather kind, and the references it captures are used within this call.
        return CombineRecords::Combine<K>(data1, data2, preferredSide, name);
    });
}

// The positions must belong to the table of the given kind, since the number alone decides which
// table they are applied to.
int16_t CombineKind(int kind, int32_t data1, int32_t data2, int16_t preferredSide, const QString& name)
{
    switch (kind) {
    case KindWater: return CombineWater(data1, data2, preferredSide, name);
    case KindInclino: return DataCombinationDepthModule::CombineInclino(data1, data2, preferredSide, name);
    case KindDist: return DataCombinationDepthModule::CombineDist(data1, data2, preferredSide, name);
    case KindStratum: return DataCombinationDepthModule::CombineStratum(data1, data2, preferredSide, name);
    case KindTilt: return CombineTilt(data1, data2, preferredSide, name);
    case KindExpand: return CombineExpand(data1, data2, preferredSide, name);
    case KindOther: return CombineOther(data1, data2, preferredSide, name);
    case KindGps: return CombineGps(data1, data2, preferredSide, name);
    case KindClinoPole: return CombineClinoPole(data1, data2, preferredSide, name);
    case KindAnchorLdm: return CombineAnchorLdm(data1, data2, preferredSide, name);
    case KindFlowMeter: return CombineFlowMeter(data1, data2, preferredSide, name);
    default:
        // The weather kinds have no case of their own: kind 8, for example, matches none above and
        // reaches CombineWeather here.
        if (IsWeatherKind(kind))
            return CombineWeather(kind, data1, data2, preferredSide, name);
        // An unknown kind gives a refusal code and leaves everything untouched; the dialog shows
        // it as missing data 1.
        return CombineRecords::NoData1;
    }
}

} // namespace DataCombinationModule
