#pragma once

#include "instruments/inclinometer/calc/detail/DepthGaugeReader.h"
#include "instruments/multilayer/StratumGaugeRecord.h"
#include "instruments/multilayer/StratumModule.h"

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
