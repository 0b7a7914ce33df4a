#pragma once

#include "cadcontrol/document/CFerruleWinDoc.h"
#include "cadcontrol/objects/CViewInfo.h"

#include <cstdint>
#include <memory>

namespace Brindle {

// What the control and its window share. The control owns it; Initialize
// replaces the document and the view, so the window reads them through here at
// every use and never keeps a pointer to either.
struct ControlState {
    std::unique_ptr<CFerruleWinDoc> document = std::make_unique<CFerruleWinDoc>();
    std::unique_ptr<CViewInfo> view = std::make_unique<CViewInfo>();
    int16_t colorMode = 0;       // 1: draw every line type in its second colour
    bool clientBorder = false;
    bool staticBorder = true;
    int32_t backColor = 0xFFFFFF; // 0x00BBGGRR
};

} // namespace Brindle
