#pragma once

#include "mapviewer/view/PlanViewStage.h"

class CManageStage;

// The plan view's window on the stage: the active case's rotation and
// background pictures, and the mouse editing of the picture under edit.
class EnginePlanViewStage : public PlanViewStage {
public:
    explicit EnginePlanViewStage(CManageStage& stage) : stage_(stage) {}

    double PlanRotation() const override;
    std::vector<Picture> Pictures() const override;
    bool HasMouseEditImage() const override;
    bool EditImageValid() const override;
    QSize EditImagePictureSize() const override;
    void EditImageSetMouseStatus(double x, double y, double toleranceX, double toleranceY) override;
    bool EditImageHit() const override;
    void LButtonDown(QPointF first, QPointF second) override;
    void MouseMove(QPointF first, QPointF second) override;
    void LButtonUp(QPointF first, QPointF second) override;

private:
    CManageStage& stage_;
};
