#pragma once

#include "common/ColDate.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

// What the inclinometer figure settings ask of dialogs built above them. The
// program's composition fills these; a button whose hook is unset says that
// its function is not available yet.
namespace InclinoCtlHooks {

// The outcome of the casing-tilt correction dialog.
struct CorrectionAnswer {
    bool confirmed = false;
    // The dialog replaced the raw readings by corrected ones.
    bool readingsReplaced = false;
};

// "観測日別設定": the casing-tilt correction dialog of inclinometer `name`,
// previewed by drawing method `method` (0 plain, 3 accumulated from the hole
// bottom, 9 strain) against the reference dates. It reads and edits
// `depths`, one correction depth per survey (MissingValue for none).
inline std::function<CorrectionAnswer(QWidget* owner, const QString& name, int16_t method,
                                      const ColDate& referenceDates, std::vector<double>& depths)>
    ShowCasingTiltCorrection;

} // namespace InclinoCtlHooks
