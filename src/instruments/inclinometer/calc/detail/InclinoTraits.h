#pragma once

#include "common/TypeModule.h"
#include "instruments/inclinometer/calc/detail/DepthTiltCore.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"
#include "instruments/inclinometer/store/InclinoModule.h"

// The inclinometer's survey shape for the shared depth arithmetic.
struct InclinoTraits {
    using Gauge = InclinoGaugeRecord;
    using Survey = InclinoSurvey;
    static constexpr DepthRowIndex::Match DepthMatch = DepthRowIndex::Match::WithinTolerance;

    static int32_t StoreFindDepthRow(double depth, int32_t gauge, int32_t survey)
    {
        return InclinoModule::FindDepthRow(depth, gauge, survey);
    }

    static const std::vector<Gauge>& Table() { return InclinoModule::InclinoRecords; }

    static const std::vector<double>* Column(const Survey& s, int32_t column)
    {
        switch (column) {
        case 5: return &s.X0;
        case 6: return &s.X180;
        case 7: return &s.Y0;
        case 8: return &s.Y180;
        default: return nullptr;
        }
    }

    // The tilt at a depth rounded half away from zero to 3 decimals.
    static double ProfileTilt(DepthCalc::DepthGaugeReader<InclinoTraits>& reader, int32_t survey, double depth,
                              int32_t axis)
    {
        const double t = DepthCalc::RawTiltAtRow(reader, survey, reader.FindRow(survey, depth), axis);
        return DepthCalc::Present(t) ? TypeModule::RoundHalfUp(t, 3) : t;
    }
};

using InclinoReader = DepthCalc::DepthGaugeReader<InclinoTraits>;

namespace DepthCalc {

// CalcDataLibrary::CalcTaoreHoseiAmount on a reader the caller keeps, so that
// a caller of many surveys looks the base survey's depths up in one index.
double InclinoCorrectionAmount(InclinoReader& reader, int32_t base, int32_t target, int32_t axis,
                               int16_t useGivenDepth, double depth);

} // namespace DepthCalc
