#pragma once

// The drawing-period steps both scatter settings dialogs (the single
// figure's and the matrix's) take alike on their two date boxes.

#include <array>
#include <cstdint>

class QLineEdit;
class QWidget;
class SpreadGrid;

namespace ScatterPeriodParts {

// Lets the user pick the start (index 0) or end date of the box; true when
// the box now holds another date.
bool PickDate(QWidget* parent, QLineEdit* box, int16_t index);

// The period spanning both observed terms: the earlier first and the later
// last observation, each side left as it is where neither term has one.
void SpanTerms(const std::array<SpreadGrid*, 2>& terms, const std::array<QLineEdit*, 2>& dates);

// A start typed after the end: the two dates change places.
void ExchangeIfReversed(const std::array<QLineEdit*, 2>& dates);

} // namespace ScatterPeriodParts
