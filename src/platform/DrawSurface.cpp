#include "platform/DrawSurface.h"

#include <QPaintDevice>

int DrawSurface::HorzSizeMm() const
{
    return device_.widthMM();
}

int DrawSurface::VertSizeMm() const
{
    return device_.heightMM();
}
