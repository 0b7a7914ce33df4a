#pragma once

#include "common/TypeModule.h"
#include "instruments/inclinometer/calc/detail/DepthTiltCore.h"
#include "instruments/pipestrain/DistGaugeRecord.h"
#include "instruments/pipestrain/DistModule.h"

// The pipe strain gauge's survey shape for the shared depth arithmetic.
struct DistTraits {
    using Gauge = DistGaugeRecord;
    using Survey = DistSurvey;
    static constexpr DepthRowIndex::Match DepthMatch = DepthRowIndex::Match::WithinTolerance;

    static int32_t StoreFindDepthRow(double depth, int32_t gauge, int32_t survey)
    {
        return DistModule::FindDepthRow(depth, gauge, survey);
    }

    static const std::vector<Gauge>& Table() { return DistModule::DistGauges; }

    static const std::vector<double>* Column(const Survey& s, int32_t column)
    {
        switch (column) {
        case 5: return &s.XN;
        case 6: return &s.XR;
        case 7: return &s.YN;
        case 8: return &s.YR;
        default: return nullptr;
        }
    }

    // The strain at a depth as the profiles use it: unrounded, snapped below 1E-8.
    static double ProfileTilt(DepthCalc::DepthGaugeReader<DistTraits>& reader, int32_t survey, double depth,
                              int32_t axis)
    {
        return DepthCalc::Snap(DepthCalc::RawTiltAtRow(reader, survey, reader.FindRow(survey, depth), axis));
    }
};

using DistReader = DepthCalc::DepthGaugeReader<DistTraits>;
