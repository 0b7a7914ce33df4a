#pragma once

#include "drawing/DrawDC.h"

#include <cstdint>

// A solid pen selected on a view for the life of the object; the pen that was
// selected before comes back, and the object's own pen is released, at the end.
class ElementPen {
public:
    ElementPen(CViewInfo& view, int16_t thickness, int16_t colour)
        : view_(view), previous_(DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, thickness, colour)))
    {
    }
    ~ElementPen() { DrawDC::DeletePen(view_, DrawDC::SelectPen(view_, previous_)); }
    ElementPen(const ElementPen&) = delete;
    ElementPen& operator=(const ElementPen&) = delete;

    // Selects a new pen in place of the object's pen, which is released.
    void Replace(int16_t thickness, int16_t colour)
    {
        DrawDC::DeletePen(view_, DrawDC::SelectPen(view_, DrawDC::CreateSolidPen(view_, thickness, colour)));
    }

    // The line pattern of a stored Long line style: patterns outside 0 to 4 draw
    // solid anyway, and a value beyond 16 bits must not wrap into one of them.
    static int16_t LinePattern(int32_t style) { return style >= 0 && style <= 4 ? int16_t(style) : int16_t(0); }

private:
    CViewInfo& view_;
    DrawDC::Pen previous_;
};
