#pragma once

#include <QString>

class CGraphInfo;
class CViewInfo;
struct Vector;

// A figure that can tell what its scales read at a point of the paper, for the
// text the sheet window shows while the pointer rests there. The rain chart
// implements it beside CFigure.
class IPointInfoFigure {
public:
    virtual ~IPointInfoFigure() = default;

    // The text at `point` (graph millimetres, y up); empty when the figure has
    // nothing to say there.
    virtual QString GetInfoOnPoint(const CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                   const Vector& point) const = 0;
};
