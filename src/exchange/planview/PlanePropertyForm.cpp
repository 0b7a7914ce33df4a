/*
 * Fixes the shared item property form to the Plane family.
 */
#include "exchange/planview/PlanePropertyForm.h"

PlanePropertyForm::PlanePropertyForm(QWidget* parent)
    : PlanItemPropertyForm(Family::Plane, parent)
{
}
