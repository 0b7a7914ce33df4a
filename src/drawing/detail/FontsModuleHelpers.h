#pragma once

#include "drawing/CViewInfo.h"
#include "platform/DrawSurface.h"

#include <cmath>
#include <cstdint>

// Checks and flags shared by the font selection and the text routines.
namespace FontsModuleHelpers {

// A size and rate a text can be laid out with: sizes and rates come from
// stored records and zoom settings and divide the layout.
inline bool IsUsableTextScale(double size, double rate)
{
    return std::isfinite(size) && size > 0.0 && std::isfinite(rate) && rate > 0.0;
}

inline bool IsScreenKind(const CViewInfo& view)
{
    return view.Mode() >= 0 && view.Mode() <= 2;
}

inline bool IsCadKind(const CViewInfo& view)
{
    return view.Mode() == 50;
}

// The surface's alignment flags of a rotated box's alignments: horizontal 0
// left, 1 centre, 2 right; vertical 0 top, 1 baseline, 2 bottom.
inline uint32_t TextAlignFlags(int16_t horizontal, int16_t vertical)
{
    const uint32_t across = horizontal == 1 ? DrawSurface::TA_CENTER
                            : horizontal == 2 ? DrawSurface::TA_RIGHT
                                              : DrawSurface::TA_LEFT;
    const uint32_t down = vertical == 1 ? DrawSurface::TA_BASELINE
                          : vertical == 2 ? DrawSurface::TA_BOTTOM
                                          : DrawSurface::TA_TOP;
    return across + down;
}

} // namespace FontsModuleHelpers
