#pragma once

#include "cadcontrol/objects/CadGeometry.h"
#include "cadcontrol/objects/PaperRecord.h"

#include <QPointF>

#include <cstdint>

namespace Brindle {

// How the control window shows the paper: the client size in pixels, the zoom
// (pixels per paper millimetre) and the view origin, the paper point shown at the
// centre of the client area (paper y up, window y down).
class CViewInfo {
public:
    // Zoom fitted to the paper (0.95 of the tighter side) and origin at the paper centre.
    void InitZoom(int clientWidth, int clientHeight);
    void SetDcType(int type) { dcType = type; }

    CadPoint ViewToPap(const QPointF& p) const;
    QPointF PapToView(const CadPoint& p) const;

    // The visible extent of the paper, in paper millimetres, across and down.
    void GetScrollRanges(double& rx, double& ry) const;
    // Scroll positions -1000 to 1000 for the origin across the paper; -99999
    // keeps that coordinate.
    void SetScrollPosition(int32_t x, int32_t y);
    void GetScrollPosition(int32_t& x, int32_t& y) const;

    int clientWidth = 0;
    int clientHeight = 0;
    PaperRecord paper;
    double zoom = 1.0;
    CadPoint origin;
    int dcType = 0;
};

} // namespace Brindle
