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

    // Reading columns 5 .. 8 (XN, XR, YN, YR) in the views' slots 0 .. 3.
    static constexpr size_t ColumnCount = 4;
    static int32_t Slot(int32_t column) { return column >= 5 && column <= 8 ? column - 5 : -1; }
    static std::array<const std::vector<double>*, ColumnCount> Cells(const Survey& s)
    {
        return {&s.XN, &s.XR, &s.YN, &s.YR};
    }
    static double Coefficient(const Survey& s) { return s.Coefficient; }

    // The strain of a row as the profiles use it: unrounded, snapped below 1E-8.
    static double ProfileTiltOfRaw(double t) { return DepthCalc::Snap(t); }
    static double ProfileTiltAt(const DepthCalc::DepthSurveyRows<ColumnCount>& survey, int32_t row, int32_t axis)
    {
        return ProfileTiltOfRaw(DepthCalc::RawTiltAt(survey, row, axis));
    }

    // The same at a depth.
    static double ProfileTilt(DepthCalc::DepthGaugeReader<DistTraits>& reader, int32_t survey, double depth,
                              int32_t axis)
    {
        return ProfileTiltAt(reader.ViewOf(survey), reader.FindRow(survey, depth), axis);
    }
};

using DistReader = DepthCalc::DepthGaugeReader<DistTraits>;
