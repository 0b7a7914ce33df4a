#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// What the inclinometer entry window asks of dialogs built above it. The
// program's composition fills these; a button whose hook is unset says that
// its function is not available yet.
namespace InclinoEntryHooks {

// 深度の間隔...: the depth-grid dialog for the instrument; it writes the depths
// itself and shows them again through the window in pool slot `slot`.
inline std::function<void(QWidget* owner, const QString& name, int32_t slot)> ShowDepthGrid;
// 検定・補正...: the verification and correction dialog of instrument `index`.
inline std::function<void(QWidget* owner, int32_t index)> ShowCorrection;
// 仮Excel出力: the provisional workbook output of instrument `index`.
inline std::function<void(QWidget* owner, int32_t index)> ShowExcel;

} // namespace InclinoEntryHooks
