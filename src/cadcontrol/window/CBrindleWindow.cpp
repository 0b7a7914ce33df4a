#include "cadcontrol/window/CBrindleWindow.h"

#include "cadcontrol/module/ControlState.h"

namespace Brindle {

CBrindleWindow::CBrindleWindow(ControlState& state, QWidget* parent) : QWidget(parent), state_(state) {}

void CBrindleWindow::ResetView() {}

void CBrindleWindow::SetMouseWheel(int32_t) {}

void CBrindleWindow::ApplyBorders() {}

} // namespace Brindle
