#pragma once

#include "mapviewer/view/MapOverlay.h"

#include <functional>

class CMainFrame;

// What the exports take from the running plan besides the frame's request.
struct ExportPlan {
    // The active case's displacements with its display settings as they are
    // now; unset, the plan has none.
    std::function<DisplacementLayers()> displacements;
    // The active case's plan rotation in degrees; unset, 0.
    std::function<double()> planRotation;
};

// Fills the frame's export hooks: "CAD出力" and "シェープファイル出力" run
// their dialogs modally over the frame with the request's parts, the plan's
// displacements and the request's base zone, and the CAD sheet draws its
// instruments through the instrument drawer. Runs before the frame's creation.
void ConnectExports(CMainFrame& frame, ExportPlan plan);
