#pragma once

#include "instruments/inclinometer/calc/CasingTiltProfile.h"

#include <QSize>

#include <cstdint>

class DrawSurface;

// The graph of the casing-tilt correction dialog: the profile of one survey
// against its base survey, X on the left and Y on the right, with the zero
// lines, the full-scale lines, the row ticks and a depth scale. The scale of
// each panel is that of the uncorrected profile, so the corrected line shows
// how far the correction moves it. Drawn in pixels on a picture of the given
// size; positions are percentages of its width and height, y from the bottom.
class InclinoHoseiGraph {
public:
    struct Input {
        int32_t Gauge = -1;
        int32_t Target = -1;
        // -1 when the figure names no base date: only the frame is drawn.
        int32_t Base = -1;
        int16_t Method = CasingTiltProfile::IntervalMethod;
        // The depth chosen for the target; the correction is drawn when a row
        // of the target lies at it.
        double CorrectionDepth = MissingValue;
        // Draws on to the point half a metre below the deepest base row.
        bool Extension = false;
    };

    void Draw(DrawSurface& surface, QSize pixels, const Input& input);

    // The full-scale value of a panel whose largest magnitude is `largest`:
    // 5 up to below 5, else the whole part plus one.
    static double FullScale(double largest);
    // Metres between the depth-scale ticks for the deepest drawn depth.
    static double TickStep(double deepest);

    // Of the last profile computed.
    CasingTiltProfile::Extremes Extremes;
};
