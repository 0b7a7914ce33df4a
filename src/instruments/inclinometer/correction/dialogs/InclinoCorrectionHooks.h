#pragma once

#include <cstdint>
#include <functional>

class CTaoreNejireHoseiInfo;
class QWidget;

// What the verification and correction dialog asks of windows built above it.
// The program's composition fills these; a button whose hook is unset says
// that its function is not available yet.
namespace InclinoCorrectionHooks {

// ３Ｄ表示: the 3-D view workbook of the corrected readings of inclinometer
// `fileIndex`, from the dialog's working settings as they stand on the screen.
inline std::function<void(QWidget* owner, int16_t fileIndex, const CTaoreNejireHoseiInfo& working)> Show3DView;

} // namespace InclinoCorrectionHooks
