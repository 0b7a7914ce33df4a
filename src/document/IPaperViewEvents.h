#pragma once

#include <QPointF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

class CHandle;
class CViewInfo;
class ColFigure;

// What a sheet window raises to its sheet. Each call returns before the window
// goes on; arguments passed by reference are read back. Mouse positions `x`, `y`
// are picture coordinates: screen millimetres from the drawing area's top left,
// y down.
class IPaperViewEvents {
public:
    virtual ~IPaperViewEvents() = default;

    virtual void SetActivate() = 0;
    virtual void SetDeactivate() = 0;
    virtual void IsShown(bool shown) = 0;
    // The sheet draws itself onto the view's surface; `invalidate` drops what it
    // kept of its last drawing first.
    virtual void DrowView(CViewInfo& vinfo, bool invalidate) = 0;
    // The view moved at the same zoom (a pan): the sheet may move its last
    // picture and draw only what that uncovers; by default it draws whole.
    virtual void DrowScrolledView(CViewInfo& vinfo) { DrowView(vinfo, true); }
    virtual void GetPaperSize(double& papWidth, double& papHeight) = 0;
    // `confirmed` comes back true when the settings dialog was confirmed.
    virtual void GrShowProperty(bool& confirmed) = 0;
    virtual void GrZoomIn(CViewInfo& vinfo) = 0;
    virtual void GrZoomOut(CViewInfo& vinfo) = 0;
    virtual void GrZoomWhole(CViewInfo& vinfo) = 0;
    virtual void GrViewUpdate(CViewInfo& vinfo) = 0;
    virtual void GrCacheClear() = 0;
    virtual void GrAddText(CViewInfo& vinfo, bool article) = 0;
    virtual void GrSetText() = 0;
    virtual void GrSetQuote() = 0;
    virtual void GrSetDimension() = 0;
    virtual void GrSetBar() = 0;
    virtual void GrCopyToClipboad() = 0;
    virtual void GrSaveAsDXF() = 0;
    virtual void GrPrintOut(double zoom) = 0;
    virtual void GrAddQuote(CViewInfo& vinfo) = 0;
    virtual void GrAddBar(CViewInfo& vinfo) = 0;
    // 0 parallel, 1 horizontal, 2 vertical.
    virtual void GrAddDimension(CViewInfo& vinfo, int32_t dimensionType) = 0;
    // `p`, a picture position, is replaced by the same point in graph millimetres.
    virtual void GrRequestPaperPoint(CViewInfo& vinfo, QPointF& p) = 0;
    // The information text at the picture point `p` (the date and rainfall of a
    // rain chart there); `info` is left as it was when no figure answers.
    virtual void GrRequestFigureIndexOnPoint(CViewInfo& vinfo, QPointF p, QString& info) = 0;
    virtual void GrCancelCommand() = 0;
    // `centre` in graph millimetres.
    virtual void GrZoomInAtPoint(CViewInfo& vinfo, QPointF centre) = 0;
    virtual void GrZoomOutAtPoint(CViewInfo& vinfo, QPointF centre) = 0;
    virtual void GrStartPanning(CViewInfo& vinfo) = 0;
    virtual void GrEndPanning(CViewInfo& vinfo) = 0;
    virtual void GrStartAddingFigure(CViewInfo& vinfo, QSize screenSizeOnPixcel) = 0;
    virtual void GrEdtingNewFigure(CViewInfo& vinfo, double x, double y) = 0;
    // The sheet draws itself once into a snapshot of this many pixels and shows
    // that until released.
    virtual void GrFixedScreen(CViewInfo& vinfo, QSize screenSizeOnPixcel) = 0;
    virtual void GrReleaseFixedScreen() = 0;

    // Dragging a control point. The hit test answers the first handle under the
    // picture point, the list holding its element, the element's number there
    // and the handle's number among the element's (from 1); no handle and -1, -1
    // when nothing is hit.
    virtual void GrTestHitControlPoint(CViewInfo& vinfo, double x, double y, std::shared_ptr<CHandle>& hittedHandle,
                                       ColFigure*& collectionHasHittedFigure, int32_t& hittedFigureIndex,
                                       int32_t& hittedHandleIndex) = 0;
    // Highlights the element, lends it out of its list and snapshots the sheet without it.
    virtual void GrStartMovingControlPoint(CViewInfo& vinfo, QSize screenSizeOnPixcel,
                                           const std::shared_ptr<CHandle>& hittedHandle,
                                           ColFigure* collectionHasHittedFigure, int32_t hittedFigureIndex,
                                           int32_t hittedHandleIndex) = 0;
    // `aMoveType` is a ControlPointMoveType.
    virtual void GrMovingControlPoint(CViewInfo& vinfo, double x, double y, int32_t aMoveType) = 0;
    // Puts the point there for good, ends the drag and sets the window's command back to -1.
    virtual void GrFixedControlPoint(CViewInfo& vinfo, double x, double y, int32_t aMoveType) = 0;
};
