#pragma once

class CFigure;
class CNullFigure;

// Stateless helpers over figures: seeing a figure through another of its
// classes, and copying or merging figure boxes. A conversion is applied only to
// figures of the class it names (callers test FigType first); for any other
// figure it gives none.
namespace FigLib_ {

CNullFigure* ToNullFigure(CFigure* figure);

// Sets Destination's Left, Bottom, Width and Height to Source's.
void CopyBoundingBox(const CFigure& Source, CFigure& Destination);
// Grows Destination's box towards Source's: left and bottom edges move out
// keeping the width and height, then the right and top edges are pushed out.
void UnionBoundingBox(const CFigure& Source, CFigure& Destination);

} // namespace FigLib_
