#pragma once

#include "drawing/DrawDC.h"
#include "drawing/classlDrawMarkData.h"

#include <cstdint>
#include <optional>

class CDrawCache;
class CViewInfo;

// The path of a direction figure: segments clipped to the figure's box, each
// followed by a mark at the point it reaches (none at the start). On the CAD
// target the marks wait until the segments, joined into one polyline, have
// ended. With a recording every segment and mark is recorded as drawn.
class PolarPath {
public:
    struct Style {
        int16_t pattern = 0;
        int16_t thick = 0;
        int16_t colour = 0;
        int16_t mark = 0;
        double markSize = 0.0;
    };
    struct Box {
        double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
    };

    // Selects the path's pen and brush; `recording` may be null.
    PolarPath(CViewInfo& view, double rate, const Style& style, const Box& box, CDrawCache* recording);
    // Ends the path (Finish) and puts the view's pen and brush back.
    ~PolarPath();
    PolarPath(const PolarPath&) = delete;
    PolarPath& operator=(const PolarPath&) = delete;

    void Segment(double x1, double y1, double x2, double y2);
    // Ends the CAD polyline and draws the waiting marks; once.
    void Finish();

private:
    CViewInfo& view_;
    double rate_;
    Style style_;
    Box box_;
    CDrawCache* recording_;
    bool cad_;
    bool finished_ = false;
    DrawDC::Pen oldPen_ = 0;
    DrawDC::Brush oldBrush_ = 0;
    // The segments on a drawing target, solid runs handed over together.
    std::optional<DrawDC::LinesInRect> lines_;
    classlDrawMarkData marks_;
    int32_t markCount_ = 0;
};
