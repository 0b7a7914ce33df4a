#pragma once

#include "document/geometry/CHandle.h"

// A handle that is never hit and belongs to no element.
class CNullHandle final : public CHandle {
public:
    int32_t HandleType() const override { return HandleKindNone; }
    int16_t HandledPointIndex() const override { return -1; }
};
