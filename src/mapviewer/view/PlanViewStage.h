#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>

#include <vector>

// What the plan view needs of the plan document's stage and its active case:
// the plan rotation, the background pictures of figure mode and the mouse
// editing of one picture. The view works without one: no pictures, no rotation,
// no editing.
class PlanViewStage {
public:
    // One background picture of the active case, in list order. Its corners are
    // plan coordinates (y upwards, so top lies above bottom).
    struct Picture {
        bool hasFileName = false;
        bool shown = false;
        bool valid = false;
        QImage image;  // null while the picture is not loaded
        double left = 0.0;
        double top = 0.0;
        double right = 0.0;
        double bottom = 0.0;
        // The picture the stage edits with the mouse.
        bool underMouseEdit = false;
    };

    virtual ~PlanViewStage() = default;

    // Degrees; an empty rotation (unset) counts as 0.
    virtual double PlanRotation() const = 0;
    virtual std::vector<Picture> Pictures() const = 0;

    // True while the stage's mouse editing is on and it has a picture under edit;
    // the other editing calls are made only then.
    virtual bool HasMouseEditImage() const = 0;
    // False for a new picture still to be placed.
    virtual bool EditImageValid() const = 0;
    virtual QSize EditImagePictureSize() const = 0;
    // Hit-tests the picture at a plan point with tolerances in plan units.
    virtual void EditImageSetMouseStatus(double x, double y, double toleranceX, double toleranceY) = 0;
    // Whether the last hit test grabbed the picture.
    virtual bool EditImageHit() const = 0;
    virtual void LButtonDown(QPointF first, QPointF second) = 0;
    virtual void MouseMove(QPointF first, QPointF second) = 0;
    virtual void LButtonUp(QPointF first, QPointF second) = 0;
};
