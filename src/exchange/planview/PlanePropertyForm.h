#pragma once

#include "exchange/planview/PlanItemPropertyForm.h"

// Creates or changes a plan view (kind 13) of the open site: its name, its
// coordinate type (new items only), its instruments; opens the site's marks.
class PlanePropertyForm : public PlanItemPropertyForm {
    Q_OBJECT
public:
    explicit PlanePropertyForm(QWidget* parent = nullptr);
};
