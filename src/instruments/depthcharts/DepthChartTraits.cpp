/*
 * Fills one constant table of settings and function pointers per gauge family, so that chart code
 * can work on any of the three through the same fields. Two of the tables also carry a reading
 * test, which runs the family's at-depth calculation and keeps just whether the result is
 * MissingValue. The tables hold no gauge data: their lambdas index the module's records at call
 * time without a range check, so a -1 from Find must be turned away before they are called.
 */
#include "instruments/depthcharts/DepthChartTraits.h"

#include "common/Values.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"

namespace {

// Both axes for the composite, else the one asked for.
template <class Reading>
bool ReadingsPresent(int16_t drawStyle, Reading reading)
{
    // Styles 0 and 1 double as the axis number handed to the calculation.
    if (drawStyle == 0 || drawStyle == 1)
        return reading(drawStyle) != MissingValue;
    // Axis 1 is not calculated when axis 0 is already missing.
    return reading(0) != MissingValue && reading(1) != MissingValue;
}

bool InclinoHasReadingAt(int32_t index, int32_t survey, double depth, int16_t drawStyle)
{
    return ReadingsPresent(drawStyle, [&](int16_t axis) {
        double at0 = 0.0;
        double at180 = 0.0;
        // The tilt returned decides; at0 and at180 are not read afterwards.
        return CalcDataLibrary::CalcInclinoTilt(index, survey, depth, axis, at0, at180);
    });
}

bool DistHasReadingAt(int32_t index, int32_t survey, double depth, int16_t drawStyle)
{
    return ReadingsPresent(drawStyle, [&](int16_t direction) {
        double n = 0.0;
        double r = 0.0;
        return CalcDataLibrary::CalcDistStrain(index, survey, depth, direction, n, r, 0);
    });
}

} // namespace

namespace DepthChartFamilies {

// The sub-interval starts at five times the least main interval, so it never gets finer than that:
// 0.5 / 5 = 0.1.
const DepthChartTraits Inclino{
    .TypeCode = 2,
    .Name = u"孔内傾斜計(深度別変動図)",
    .Title = u"深度別変動量",
    .Unit = u"mm",
    .HasAccumFromBottom = true,
    .MarksFollowQzSignature = true,
    .MinimumPitch = 0.1,
    .SubPitchFrom = 0.5,
    .ValueLimit = 99999.9,
    .DayKeyOnly = false,
    .Find = InclinoModule::FindInclinoGauge,
    .DataTerm = InclinoModule::GetInclinoDataTerm,
    .InputInterval = [](int32_t index) { return InclinoModule::InclinoRecords[size_t(index)].InputInterval; },
    .Revision = [](int32_t index) { return InclinoModule::InclinoRecords[size_t(index)].Revision; },
    .SurveyAtDate = InclinoModule::FindSurveyAtDate,
    .HasReadingAt = InclinoHasReadingAt,
};

// The same five-to-one ratio holds in whole units, 5.0 / 5 = 1.0. The edit counter is named
// ChangeCount in this store.
const DepthChartTraits Dist{
    .TypeCode = 5,
    .Name = u"パイプ式歪計(深度別歪量図)",
    .Title = u"深度別歪量",
    .Unit = u"μstrain",
    .HasAccumFromBottom = true,
    .MarksFollowQzSignature = true,
    .MinimumPitch = 1.0,
    .SubPitchFrom = 5.0,
    .ValueLimit = 99999.0,
    .DayKeyOnly = false,
    .Find = DistModule::FindDistGauge,
    .DataTerm = DistModule::GetDistDataTerm,
    .InputInterval = [](int32_t index) { return DistModule::DistGauges[size_t(index)].InputInterval; },
    .Revision = [](int32_t index) { return DistModule::DistGauges[size_t(index)].ChangeCount; },
    .SurveyAtDate = DistModule::FindSurveyAtDate,
    .HasReadingAt = DistHasReadingAt,
};

// HasReadingAt is null here, so it has to be tested before a call.
const DepthChartTraits Stratum{
    .TypeCode = 20,
    .Name = u"多層移動量計(深度別変動図)",
    .Title = u"深度別変動量",
    .Unit = u"mm",
    .HasAccumFromBottom = false,
    .MarksFollowQzSignature = false,
    .MinimumPitch = 0.1,
    .SubPitchFrom = 0.5,
    .ValueLimit = 99999.9,
    .DayKeyOnly = true,
    .Find = StratumModule::FindStratumGauge,
    .DataTerm = StratumModule::GetStratumDataTerm,
    // The gauge keeps no input interval: its surveys are days.
    .InputInterval = [](int32_t) { return int16_t(0); },
    .Revision = [](int32_t index) { return StratumModule::StratumRecords[size_t(index)].Revision; },
    .SurveyAtDate = StratumModule::FindSurveyAtDate,
    .HasReadingAt = nullptr,
};

} // namespace DepthChartFamilies
