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

    // Reading columns 5 .. 8 (X0, X180, Y0, Y180) in the views' slots 0 .. 3.
    static constexpr size_t ColumnCount = 4;
    static int32_t Slot(int32_t column) { return column >= 5 && column <= 8 ? column - 5 : -1; }
    static std::array<const std::vector<double>*, ColumnCount> Cells(const Survey& s)
    {
        return {&s.X0, &s.X180, &s.Y0, &s.Y180};
    }
    static double Coefficient(const Survey& s) { return s.Coefficient; }

    // The tilt of a row rounded half away from zero to 3 decimals.
    static double ProfileTiltOfRaw(double t) { return DepthCalc::Present(t) ? TypeModule::RoundHalfUp(t, 3) : t; }
    static double ProfileTiltAt(const DepthCalc::DepthSurveyRows<ColumnCount>& survey, int32_t row, int32_t axis)
    {
        return ProfileTiltOfRaw(DepthCalc::RawTiltAt(survey, row, axis));
    }

    // The same at a depth.
    static double ProfileTilt(DepthCalc::DepthGaugeReader<InclinoTraits>& reader, int32_t survey, double depth,
                              int32_t axis)
    {
        return ProfileTiltAt(reader.ViewOf(survey), reader.FindRow(survey, depth), axis);
    }
};

using InclinoReader = DepthCalc::DepthGaugeReader<InclinoTraits>;

namespace DepthCalc {

// CalcDataLibrary::CalcTaoreHoseiAmount on a reader the caller keeps, so that
// a caller of many surveys looks the base survey's depths up in one index.
double InclinoCorrectionAmount(InclinoReader& reader, int32_t base, int32_t target, int32_t axis,
                               int16_t useGivenDepth, double depth);
// The amounts of the axes `wanted` (X, Y) in one walk over the zone; the
// others stay missing.
std::array<double, 2> InclinoCorrectionAmounts(InclinoReader& reader, int32_t base, int32_t target,
                                               const std::array<bool, 2>& wanted, int16_t useGivenDepth, double depth);
// The amounts of both axes at the target's own correction depth from the
// target's unrounded tilts of each row (`tilts`, X and Y, indexed by row),
// taken from the readings the amounts read: its own at the row's first match,
// with the use-previous option those it lacks carried from earlier surveys
// down to the base. For a walk that has just computed them.
std::array<double, 2> InclinoCorrectionAmountsOfTilts(InclinoReader& reader, int32_t base, int32_t target,
                                                      const std::array<const double*, 2>& tilts);

} // namespace DepthCalc
