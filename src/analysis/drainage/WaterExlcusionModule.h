#pragma once

#include "document/CDateValueInfo.h"
#include "document/CDblValueInfo.h"

class QLabel;
class QLineEdit;

// Moves values between the analysis dialogs' boxes and the variables behind
// them, each under the rule the dialog keeps for the box. The routines never
// write the variable: the caller stores what SetValidDblToEdit returns.
namespace WaterExlcusionModule {

// The number typed in the box, rewritten in the rule's form. A blank box gives
// the rule's NullValue and keeps its text; a refused text warns with the reason
// and the range, puts `aValueRef` back in the box (the focus too, when the box
// is enabled) and returns it.
double SetValidDblToEdit(QLineEdit& aTextbox, double aValueRef, const CDblValueInfo& aValueInfo);
// The value in the rule's column layout; empty for its NullValue.
void SetFormatedDblToEdit(QLineEdit& aTextbox, double aValueRef, const CDblValueInfo& aValueInfo);
// The date in the rule's format kind; empty for its NullValue.
void SetFormatedDateToLabel(QLabel& aLabel, double aValueRef, const CDateValueInfo& aValueInfo);
void SetFormatedDateToEdit(QLineEdit& aTextbox, double aValueRef, const CDateValueInfo& aValueInfo);

} // namespace WaterExlcusionModule
