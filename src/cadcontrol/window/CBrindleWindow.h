#pragma once

#include <QWidget>

#include <cstdint>

namespace Brindle {

struct ControlState;

// The control window: shows the drawing on its paper, fits the paper to the
// window, zooms with the wheel, scrolls, pans with the middle button and resets
// the view from its context menu.
class CBrindleWindow : public QWidget {
    Q_OBJECT
public:
    CBrindleWindow(ControlState& state, QWidget* parent = nullptr);

    // Fits the paper again: zoom to the paper, scroll positions 0, user view off.
    void ResetView();
    // 1 turns the wheel zoom and the scroll bars on; any other value off.
    void SetMouseWheel(int32_t on);
    // Applies the border properties (on creation of the window in the original).
    void ApplyBorders();

private:
    ControlState& state_;
};

} // namespace Brindle
