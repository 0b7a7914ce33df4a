#pragma once

#include "mapviewer/app/CMainFrame.h"

#include <functional>

class CManageCore;
class CManageStage;

// Fills the frame's plan-document hooks from the core and the stage, and lets
// the stage's messages reach the frame through `send`. Every editing command
// opens its dialog, and the dialog's end comes back as the command's close
// message.
void ConnectPlanDocument(MainFrameHooks& hooks, CManageCore& core, CManageStage& stage,
                         std::function<void(FrameMessage, int wParam)> send);

// The core's start in the viewer's folder. When the request text cannot be
// read the program ends without a window; one line on standard error says why,
// for whoever started it by hand.
bool StartPlanDocument(CManageCore& core, const QString& folder);

// Every instrument of coordinate type 2 in every case gets the longitude and
// latitude of its plane position in zone `jpRectNo`.
void ConvertCaseCoordinates(CManageCore& core, int jpRectNo);
