/*
 * Fills the default layer table, finds layers by name, and reduces a layer's line-type colour to a
 * DXF number.
 */
#include "cadcontrol/objects/CLayerActivation.h"

namespace Brindle {

CLayerActivation::CLayerActivation()
{
    layers_.resize(DefaultCount);
    for (int i = 0; i < DefaultCount; ++i) {
        layers_[static_cast<size_t>(i)].name = QString::number(i);
        layers_[static_cast<size_t>(i)].exportName = QString::number(i);
    }
}

int CLayerActivation::GetLayerIndex(const QString& name) const
{
    // Export names get a full pass first, so a match on a later layer beats a plain name on an
    // earlier one.
    for (int i = 0; i < GetCount(); ++i)
        if (layers_[static_cast<size_t>(i)].exportName == name)
            return i;
    for (int i = 0; i < GetCount(); ++i)
        if (layers_[static_cast<size_t>(i)].name == name)
            return i;
    return -1;
}

int32_t CLayer::GetColorCode(const CLTypeArray& lineTypes) const
{
    const CLineType2* lt = lineTypes.GetLtype(dependLineTypeId);
    // An id outside the line-type table gives 7.
    return lt ? DxfColorNumber(lt->color1) : 7;
}

int32_t DxfColorNumber(int32_t ref)
{
    // The seven basic colours of the DXF palette; 7 (white or black) for the rest.
    const int r = ref & 0xFF;
    const int g = (ref >> 8) & 0xFF;
    const int b = (ref >> 16) & 0xFF;
    // Each channel counts as on from 128: 0x008000 has green 128 and gives 3.
    const bool R = r >= 128, G = g >= 128, B = b >= 128;
    if (R && !G && !B) return 1;
    if (R && G && !B) return 2;
    if (!R && G && !B) return 3;
    if (!R && G && B) return 4;
    if (!R && !G && B) return 5;
    if (R && !G && B) return 6;
    return 7;
}

} // namespace Brindle
