/*
 * Keeps the one process-wide set of DXF values in a function-local static, built on first use. Two
 * accessors return references into it, and a reset assigns over the same object, so references
 * already held stay valid.
 */
#include "cadcontrol/formats/DxfLibraryState.h"

namespace Brindle {

namespace {

struct DxfProcessState {
    double unitFactor = 1000.0;
    DxfDefaults defaults;
    DxfHeaderExtents extents;
};

DxfProcessState& TheDxfProcessState()
{
    static DxfProcessState state;
    return state;
}

} // namespace

double DxfUnitFactor()
{
    return TheDxfProcessState().unitFactor;
}

void SetDxfUnitFactor(double factor)
{
    TheDxfProcessState().unitFactor = factor;
}

DxfDefaults& DxfLibraryDefaults()
{
    return TheDxfProcessState().defaults;
}

DxfHeaderExtents& DxfLastHeaderExtents()
{
    return TheDxfProcessState().extents;
}

void ResetDxfLibraryState()
{
    TheDxfProcessState() = DxfProcessState{};
}

} // namespace Brindle
