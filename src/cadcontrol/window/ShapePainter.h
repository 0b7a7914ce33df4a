#pragma once

#include "cadcontrol/objects/CadGeometry.h"

#include <cstdint>
#include <vector>

class QPainter;

namespace Brindle {

class CFerruleWinDoc;
class CViewInfo;

// Draws a drawing with a painter whose coordinates are the view's client pixels.
namespace ShapePainter {

// The paper outline (not for a real-scale drawing, whose sheet has its own
// frame), then every shape in drawing order, each with the pen of its
// line type: the second colour when `colorMode` is 1, the dependent line type of
// the shape's layer for a negative index, a thin black pen for a missing one.
void PaintDrawing(QPainter& painter, const CFerruleWinDoc& doc, const CViewInfo& view, int16_t colorMode);

// A smooth curve (Catmull-Rom) through `points`, `stepsPerSpan` points per span;
// a closed curve runs back to its first point.
std::vector<CadPoint> SplinePoints(const std::vector<CadPoint>& points, bool closed, int stepsPerSpan = 12);

} // namespace ShapePainter

} // namespace Brindle
