#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// What the multi-layer entry window asks of dialogs built above it. The
// program's composition fills these; a button whose hook is unset says that
// its function is not available yet.
namespace StratumEntryHooks {

// 深度の間隔...: the depth-grid dialog for the gauge; it writes the depths
// itself and shows them again through the window in pool slot `slot`.
inline std::function<void(QWidget* owner, const QString& name, int32_t slot)> ShowDepthGrid;

} // namespace StratumEntryHooks
