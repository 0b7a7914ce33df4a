#pragma once

#include "document/polar/PolarPath.h"

#include <cstdint>

class CViewInfo;

// One arrow from the centre to the end of a direction figure's path, in the
// path's pen, clipped to the box; drawn afresh on every pass.
namespace PolarArrow {

// The head's strokes are 3 mm x rate long and open 15° to either side of
// the line back from the tip along direction theta; sigma -1 turns them round.
void Draw(CViewInfo& view, double rate, int16_t pattern, int16_t thick, int16_t colour, const PolarPath::Box& box,
          double cx, double cy, double tipX, double tipY, double theta, double sigma);

} // namespace PolarArrow
