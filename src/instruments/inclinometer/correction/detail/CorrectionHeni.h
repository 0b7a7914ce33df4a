#pragma once

#include <span>

class CorrectionRowMatch;
struct CInclinoDirectionShares;
struct CInclinoDisplacements;
struct CInclinoDirectionValues;

// The displacements of a survey's rows against its base survey: interval,
// cumulative and graph values, as CInclinoCorrectionTable::CalcHeni gives them.
namespace CorrectionHeni {

// `depths` gives the depths and `readings` the most corrected readings of the
// survey's rows, `base` those of the base's rows; `baseRows` finds the base's
// row for each row. `heni` and `shares`, one per row, receive the
// displacements and the direction shares; `graph`, one per row or empty for
// none, the graph values. The rows must not be empty.
void CalcHeni(std::span<const double> depths, std::span<const CInclinoDirectionValues> readings,
              double coefficient, std::span<const CInclinoDirectionValues> base, double baseCoefficient,
              const CorrectionRowMatch& baseRows, std::span<CInclinoDisplacements> heni,
              std::span<CInclinoDirectionShares> shares, std::span<CInclinoDirectionValues> graph);

} // namespace CorrectionHeni
