#pragma once

class CMainFrame;

// Puts the plan view into the frame's centre and the layer state pane at its
// bottom, and ties them to the frame's commands: the pane's ticks reload the
// view's points, the zoom commands act on the view's renderer, the view's own
// zooms refresh the command states and the background kind sets the pane's
// notice. Runs before the frame's creation.
void ConnectPlanViewAndPanes(CMainFrame& frame);
