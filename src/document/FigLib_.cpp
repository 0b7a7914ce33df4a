/*
 * Converts and combines figures without keeping state; the box functions work only through the
 * figures' own accessors.
 */
#include "document/FigLib_.h"

#include "document/CNullFigure.h"

namespace FigLib_ {

CNullFigure* ToNullFigure(CFigure* figure)
{
    // A null figure is allowed and comes back as null.
    return dynamic_cast<CNullFigure*>(figure);
}

void CopyBoundingBox(const CFigure& Source, CFigure& Destination)
{
    Destination.SetLeft(Source.Left());
    Destination.SetBottom(Source.Bottom());
    Destination.SetWidth(Source.Width());
    Destination.SetHeight(Source.Height());
}

void UnionBoundingBox(const CFigure& Source, CFigure& Destination)
{
    if (Source.Left() < Destination.Left())
        Destination.SetLeft(Source.Left());
    if (Source.Bottom() < Destination.Bottom())
        Destination.SetBottom(Source.Bottom());
    // Right() is read after the left edge has moved: a box from 5 to 15 against a source from 0 to
    // 30 becomes 0 to 10, then gets width 30 - 0 = 30.
    if (Destination.Right() < Source.Right())
        Destination.SetWidth(Source.Right() - Destination.Left());
    if (Destination.Top() < Source.Top())
        Destination.SetHeight(Source.Top() - Destination.Bottom());
}

} // namespace FigLib_
