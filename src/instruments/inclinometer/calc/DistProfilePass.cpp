#include "instruments/inclinometer/calc/DistProfilePass.h"

#include "instruments/inclinometer/calc/detail/DistProfiles.h"

using namespace DepthCalc;

double DistProfilePass::StrainAtRow(int32_t survey, int32_t row, int16_t axis, int16_t roundFlag)
{
    return DistRounded(UnroundedTiltAt(survey, row, axis), roundFlag);
}

void DistProfilePass::HeldAtBaseRows(int32_t survey, int32_t base, std::vector<uint8_t>& held)
{
    DistReader& reader = Reader();
    const auto& b = reader.ViewOf(base);
    const auto& t = reader.ViewOf(survey);
    const int32_t n = reader.Rows(base);
    held.assign(size_t(n), 0);
    if (!t.Held())
        return;
    // The base's own rows the survey holds at the same positions, as the
    // cumulative walk counts them.
    const int32_t aligned = b.Index().AlignedRows(t.Depths(), t.Rows());
    reader.KnowPositionalRows(survey, aligned);
    const double coefficient = t.Coefficient();
    for (int32_t i = 0; i < n; ++i) {
        const double depth = b.DepthAt(i);
        if (!Present(depth))
            continue;
        const int32_t row = i < aligned ? i : t.FindRow(depth, i);
        if (row < 0 || row >= t.Rows())
            continue;
        const std::array<double, DistTraits::ColumnCount> cells = t.Cells(row);
        uint8_t bits = RowHeld;
        if (Present(HalfDifferenceTimes(cells[0], cells[1], coefficient)))
            bits |= XHeld;
        if (Present(HalfDifferenceTimes(cells[2], cells[3], coefficient)))
            bits |= YHeld;
        held[size_t(i)] = bits;
    }
}
