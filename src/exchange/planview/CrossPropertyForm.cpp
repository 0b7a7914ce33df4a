/*
 * Fixes the shared plan item form to the cross family.
 */
#include "exchange/planview/CrossPropertyForm.h"

CrossPropertyForm::CrossPropertyForm(QWidget* parent)
    : PlanItemPropertyForm(Family::Cross, parent)
{
}
