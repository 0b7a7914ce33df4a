#pragma once

#include "drawing/CFontParam.h"
#include "drawing/DrawDC.h"

#include <cstdint>

class CViewInfo;

namespace ScatterPens {

// Text directions of the cell-text routines.
inline constexpr int16_t Across = 1;
inline constexpr int16_t Down = 0;

// A solid pen selected for the scope; the pen selected before is selected
// again and this one deleted when the scope ends (on the CAD target that puts
// the previous colour and thickness back).
class ScopedPen {
public:
    ScopedPen(CViewInfo& view, int16_t thickness, int16_t colour)
        : view_(view), previous_(DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, thickness, colour)))
    {
    }
    ~ScopedPen() { DrawDC::DeletePen(view_, DrawDC::SelectPen(view_, previous_)); }
    ScopedPen(const ScopedPen&) = delete;
    ScopedPen& operator=(const ScopedPen&) = delete;

private:
    CViewInfo& view_;
    DrawDC::Pen previous_;
};

// The same for a brush, solid or hollow.
class ScopedBrush {
public:
    ScopedBrush(CViewInfo& view, int16_t colour, bool solid)
        : view_(view), previous_(DrawDC::SelectBrush(view, DrawDC::CreateBrush(view, colour, solid)))
    {
    }
    ~ScopedBrush() { DrawDC::DeleteBrush(view_, DrawDC::SelectBrush(view_, previous_)); }
    ScopedBrush(const ScopedBrush&) = delete;
    ScopedBrush& operator=(const ScopedBrush&) = delete;

private:
    CViewInfo& view_;
    DrawDC::Brush previous_;
};

// A text font that draws: a colour of 0 or more and a face other than "なし".
inline bool IsVisibleFont(const CFontParam& font)
{
    return font.Color >= 0 && font.name != QStringLiteral("なし");
}

} // namespace ScatterPens
