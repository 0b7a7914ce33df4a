/*
 * Answers the plan view's questions from the stage and passes its mouse events on. It keeps no
 * state but the stage reference, so each call sees the active case and the picture under edit as
 * they are at that moment. The stage must outlive it. Calls about the edited picture allow for
 * there being none.
 */
#include "mapviewer/engine/EnginePlanViewStage.h"

#include "mapviewer/engine/CManageStage.h"

#include <cmath>

namespace {

CDPoint PlanPoint(QPointF point) { return {point.x(), point.y()}; }

} // namespace

double EnginePlanViewStage::PlanRotation() const
{
    const double rotation = stage_.GetActiveCase()->planRotation;
    // An unset, infinite or NaN rotation is drawn as no rotation, so it cannot spoil the view's
    // coordinate calculations.
    return rotation == Geo::UnsetCoordinate || !std::isfinite(rotation) ? 0.0 : rotation;
}

std::vector<PlanViewStage::Picture> EnginePlanViewStage::Pictures() const
{
    const CPrmBackground& images = stage_.GetActiveCase()->background;
    const CMapImage* edited = stage_.GetMouseEditMapImage();
    std::vector<Picture> pictures;
    pictures.reserve(size_t(images.GetSize()));
    for (int i = 0; i < images.GetSize(); ++i) {
        const CMapImage& image = *images.GetAt(i);
        Picture picture;
        picture.hasFileName = !image.fileName.isEmpty();
        picture.shown = image.shown;
        picture.valid = image.IsValid();
        picture.image = image.Picture();
        picture.left = image.left;
        picture.top = image.top;
        picture.right = image.right;
        picture.bottom = image.bottom;
        // Matched by address, so two entries with the same file are told apart; with no picture
        // under edit none is marked.
        picture.underMouseEdit = &image == edited;
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

bool EnginePlanViewStage::HasMouseEditImage() const
{
    // Needs the edit mode on as well as a picture; the queries below look at the picture alone.
    return stage_.editMode != 0 && stage_.GetMouseEditMapImage() != nullptr;
}

bool EnginePlanViewStage::EditImageValid() const
{
    const CMapImage* image = stage_.GetMouseEditMapImage();
    return image && image->IsValid();
}

QSize EnginePlanViewStage::EditImagePictureSize() const
{
    const CMapImage* image = stage_.GetMouseEditMapImage();
    // Without a picture the default QSize is returned, which is invalid (-1 by -1) rather than
    // zero.
    return image ? image->PictureSize() : QSize();
}

void EnginePlanViewStage::EditImageSetMouseStatus(double x, double y, double toleranceX, double toleranceY)
{
    // Does nothing when no picture is under edit.
    if (CMapImage* image = stage_.GetMouseEditMapImage())
        image->SetMouseStatus(x, y, toleranceX, toleranceY);
}

bool EnginePlanViewStage::EditImageHit() const
{
    const CMapImage* image = stage_.GetMouseEditMapImage();
    return image && image->IsHit();
}

void EnginePlanViewStage::LButtonDown(QPointF first, QPointF second)
{
    // Both points go on unconverted, in the order the view gave them, as in the two handlers
    // below.
    stage_.LButtonDown(PlanPoint(first), PlanPoint(second));
}

void EnginePlanViewStage::MouseMove(QPointF first, QPointF second)
{
    stage_.MouseMove(PlanPoint(first), PlanPoint(second));
}

void EnginePlanViewStage::LButtonUp(QPointF first, QPointF second)
{
    stage_.LButtonUp(PlanPoint(first), PlanPoint(second));
}
