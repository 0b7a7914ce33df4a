#pragma once

#include "mapviewer/engine/KindDialogState.h"

class CCase;

// Between the active case with its data files and the record a kind's dialog
// shows and hands back.
namespace PerDateDialogData {

// The kind's instruments with the depths their files hold (and why a file was
// left out), the dates those files hold, ascending, and the case's dates and
// display settings. An instrument without a chosen depth shows the shallowest
// one, at which the drawers read it.
KindDialogState StateOf(const CCase& activeCase, EngineKind kind);

// Takes what the record changes into the case: the instruments' depths and
// direction angles (matched by place and name), the dates and the settings.
// The case is marked changed, and true answered, only when something differs;
// a number that is no number keeps the case's value.
bool Apply(CCase& activeCase, EngineKind kind, const KindDialogState& state);

} // namespace PerDateDialogData
