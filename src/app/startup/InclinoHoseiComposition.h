#pragma once

#include "instruments/inclinometer/figure/InclinoCtlHooks.h"

#include <cstdint>

class QWidget;

// The inclinometer correction windows reached from the main window.
namespace InclinoHoseiComposition {

// The deviation standard library: read from its file, edited, and written
// back whole when the user ends the editor with OK. A library file that
// cannot be read is reported and not edited, so that it is never replaced
// by the standards in memory.
void EditDeviationLibrary(QWidget* owner);

// 検定・補正... of the inclinometer entry window: the verification and
// correction dialog of the inclinometer at `index` of the site's list.
void ShowCorrection(QWidget* owner, int32_t index);

// 観測日別設定 of the inclinometer figure settings: the casing-tilt
// correction dialog on the figure's working depths.
InclinoCtlHooks::CorrectionAnswer ShowCasingTiltCorrection(QWidget* owner, const QString& name, int16_t method,
                                                           const ColDate& referenceDates, std::vector<double>& depths);

} // namespace InclinoHoseiComposition
