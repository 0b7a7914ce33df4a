#pragma once

#include <span>

class CInclinoCorrectionRow;
class CorrectionRowMatch;
struct CInclinoDirectionShares;
struct CInclinoDirectionValues;

// The displacements of a survey's rows against its base survey: interval,
// cumulative and graph values, as CInclinoCorrectionTable::CalcHeni gives them.
namespace CorrectionHeni {

// `baseRows` finds the base's row for each row; `rows` may be `base` itself.
// `shares`, one per row, receives the direction shares; `graph`, one per row
// or empty for none, the graph values. The rows must not be empty.
void CalcHeni(std::span<CInclinoCorrectionRow> rows, double coefficient, std::span<const CInclinoCorrectionRow> base,
              double baseCoefficient, const CorrectionRowMatch& baseRows, std::span<CInclinoDirectionShares> shares,
              std::span<CInclinoDirectionValues> graph);

} // namespace CorrectionHeni
