#pragma once

#include "instruments/inclinometer/calc/detail/DepthGaugeReader.h"
#include "instruments/multilayer/StratumGaugeRecord.h"
#include "instruments/multilayer/StratumModule.h"

#include <algorithm>

// The multi-layer gauge's survey shape: one value per row, depths matched exactly.
struct StratumTraits {
    using Gauge = StratumGaugeRecord;
    using Survey = StratumSurvey;
    static constexpr DepthRowIndex::Match DepthMatch = DepthRowIndex::Match::Exact;

    static int32_t StoreFindDepthRow(double depth, int32_t gauge, int32_t survey)
    {
        return StratumModule::FindDepthRow(depth, gauge, survey);
    }

    static const std::vector<Gauge>& Table() { return StratumModule::StratumRecords; }

    // One value column, whatever the column code.
    static constexpr size_t ColumnCount = 1;
    static int32_t Slot(int32_t) { return 0; }
    static std::array<const std::vector<double>*, ColumnCount> Cells(const Survey& s) { return {&s.Value}; }
    static double Coefficient(const Survey&) { return MissingValue; }
};

using StratumReader = DepthCalc::DepthGaugeReader<StratumTraits>;

// The calculations and the calculation sheet read a survey's value at a depth
// the same way; both keep one reader over a pass.
namespace DepthCalc {

inline constexpr int32_t StratumValueColumn = 0;

// Value mode 0: each survey holds the movement since the survey before.
inline bool StratumHoldsIncrements(const StratumReader& reader)
{
    return reader.Record() != nullptr && reader.Record()->Header.ValueMode == 0;
}

// `guess`, a row likely to hold the depth, only speeds the look-ups.
inline double StratumValueOrPrevious(StratumReader& reader, int32_t survey, int32_t lower, double depth,
                                     int32_t guess = -1)
{
    if (survey < 0 || reader.Record() == nullptr)
        return MissingValue;
    if (lower < 0 || lower > survey)
        lower = 0;
    const double own = reader.CellAt(survey, reader.FindRow(survey, depth, guess), StratumValueColumn);
    if (Present(own))
        return own;
    const double earlier = reader.CarriedCells(survey, lower, depth, {own}, guess)[0];
    if (!StratumHoldsIncrements(reader))
        return earlier;
    // An increment not recorded where earlier surveys read the layer is no movement.
    return Present(earlier) ? 0 : MissingValue;
}

} // namespace DepthCalc
