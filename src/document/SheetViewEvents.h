#pragma once

#include "document/IPaperViewEvents.h"

#include <cstdint>
#include <functional>
#include <memory>

class CDrawInfo;
class CFigure;

// How a graph sheet answers what its window raises: drawing, zooming about a
// point, panning, the frozen screen, the rubber band of a figure being placed,
// and the commands passed on to the sheet's dialogs and outputs.
class SheetViewEvents final : public IPaperViewEvents {
public:
    explicit SheetViewEvents(CDrawInfo& sheet);
    ~SheetViewEvents() override;

    void SetActivate() override;
    void SetDeactivate() override;
    void IsShown(bool shown) override;
    void DrowView(CViewInfo& vinfo, bool invalidate) override;
    void DrowScrolledView(CViewInfo& vinfo) override;
    void GetPaperSize(double& papWidth, double& papHeight) override;
    void GrShowProperty(bool& confirmed) override;
    void GrZoomIn(CViewInfo& vinfo) override;
    void GrZoomOut(CViewInfo& vinfo) override;
    void GrZoomWhole(CViewInfo& vinfo) override;
    void GrViewUpdate(CViewInfo& vinfo) override;
    void GrCacheClear() override;
    void GrAddText(CViewInfo& vinfo, bool article) override;
    void GrSetText() override;
    void GrSetQuote() override;
    void GrSetDimension() override;
    void GrSetBar() override;
    void GrCopyToClipboad() override;
    void GrSaveAsDXF() override;
    void GrPrintOut(double zoom) override;
    void GrAddQuote(CViewInfo& vinfo) override;
    void GrAddBar(CViewInfo& vinfo) override;
    void GrAddDimension(CViewInfo& vinfo, int32_t dimensionType) override;
    void GrRequestPaperPoint(CViewInfo& vinfo, QPointF& p) override;
    void GrRequestFigureIndexOnPoint(CViewInfo& vinfo, QPointF p, QString& info) override;
    void GrCancelCommand() override;
    void GrZoomInAtPoint(CViewInfo& vinfo, QPointF centre) override;
    void GrZoomOutAtPoint(CViewInfo& vinfo, QPointF centre) override;
    void GrStartPanning(CViewInfo& vinfo) override;
    void GrEndPanning(CViewInfo& vinfo) override;
    void GrStartAddingFigure(CViewInfo& vinfo, QSize screenSizeOnPixcel) override;
    void GrEdtingNewFigure(CViewInfo& vinfo, double x, double y) override;
    void GrFixedScreen(CViewInfo& vinfo, QSize screenSizeOnPixcel) override;
    void GrReleaseFixedScreen() override;
    void GrTestHitControlPoint(CViewInfo& vinfo, double x, double y, std::shared_ptr<CHandle>& hittedHandle,
                               ColFigure*& collectionHasHittedFigure, int32_t& hittedFigureIndex,
                               int32_t& hittedHandleIndex) override;
    void GrStartMovingControlPoint(CViewInfo& vinfo, QSize screenSizeOnPixcel,
                                   const std::shared_ptr<CHandle>& hittedHandle, ColFigure* collectionHasHittedFigure,
                                   int32_t hittedFigureIndex, int32_t hittedHandleIndex) override;
    void GrMovingControlPoint(CViewInfo& vinfo, double x, double y, int32_t aMoveType) override;
    void GrFixedControlPoint(CViewInfo& vinfo, double x, double y, int32_t aMoveType) override;

    // Zooms by 1.5 in or out through the window and moves the view so that the
    // graph point `centre` keeps its place in the window.
    void ZoomAboutPoint(CViewInfo& vinfo, QPointF centre, bool out);

private:
    // Draws the whole sheet into the sheet's buffer at the window's size.
    void SnapshotSheet(CViewInfo& vinfo, QSize pixels);
    // Runs a placement of the sheet between two drops of the window's picture.
    void Place(const std::function<bool()>& placement);
    // Moves the picked point of the lent element to the picture point (x, y).
    void MovePickedPoint(CViewInfo& vinfo, double x, double y, int32_t aMoveType);
    // Gives the picked element back its own colours and forgets the pick.
    void EndPick();

    CDrawInfo& sheet_;
    // The handle being dragged, and the element as it was when it was hit, from
    // which a cancel puts the point back.
    std::shared_ptr<CHandle> pickedHandle_;
    std::unique_ptr<CFigure> pickedCopy_;
    int16_t savedColor_ = 0;
    int16_t savedFontColor_ = 0;
};
