#pragma once

#include "exchange/planview/PlanItemPropertyForm.h"

// Creates or changes a cross section (kind 14) of the open site: its name and
// the water levels and inclinometers it is drawn through.
class CrossPropertyForm : public PlanItemPropertyForm {
    Q_OBJECT
public:
    explicit CrossPropertyForm(QWidget* parent = nullptr);
};
