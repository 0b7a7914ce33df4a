#pragma once

#include "mapviewer/app/FrameCommands.h"

#include <QIcon>
#include <QString>

// The pictures of the frame's commands on toolbar buttons that show icons.
// Drawn here, so they need no image files; a command without a picture of
// its own shows the first character of its text.
namespace ToolbarIcons {

QIcon Of(FrameCommand command, const QString& text);

} // namespace ToolbarIcons
