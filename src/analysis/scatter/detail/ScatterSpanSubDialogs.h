#pragma once

#include <cstdint>

class CFigScatterSpan;
class QWidget;

// The two small dialogs that the period page of the split-scatter settings
// dialog opens.
namespace ScatterSpanSubDialogs {

// The period settings dialog of `owner` on `color`; true after OK, with the
// chosen palette code in `color`; false after Cancel, `color` as it was.
bool PickPeriodColor(int16_t& color, QWidget& owner);

// The formula list of the figure, which it recalculates first.
void ShowFormulaList(CFigScatterSpan& figure, QWidget* parent);

} // namespace ScatterSpanSubDialogs
