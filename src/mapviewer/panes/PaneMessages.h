#pragma once

#include "mapviewer/app/FrameCommands.h"

#include <functional>

// How a pane tells the frame what the user asked: the frame's message and its
// one argument (a background kind; 0 for the others), handled at once.
using PaneSendMessage = std::function<void(FrameMessage message, int wParam)>;
