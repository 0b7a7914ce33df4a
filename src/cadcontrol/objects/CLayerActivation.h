#pragma once

#include "cadcontrol/objects/CLineType2.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Brindle {

// A layer: its name, the export name written into DXF, SXF and STEP files, the
// line type that shapes drawn "by layer" take, and a display state (not 0 shown).
class CLayer {
public:
    QString GetExportName() const { return exportName; }
    void SetDependLinetypeId(int32_t id) { dependLineTypeId = id; }
    // The DXF colour number (1 to 255) of the layer's dependent line type.
    int32_t GetColorCode(const CLTypeArray& lineTypes) const;

    QString name;
    QString exportName;
    int32_t dependLineTypeId = 0;
    int32_t state = 1;

    friend bool operator==(const CLayer&, const CLayer&) = default;
};

// The layer table. A new drawing has 256 layers named "0" to "255".
class CLayerActivation {
public:
    static constexpr int DefaultCount = 256;

    CLayerActivation();

    int GetCount() const { return static_cast<int>(layers_.size()); }
    CLayer* GetLayer(int index)
    {
        return index >= 0 && index < GetCount() ? &layers_[static_cast<size_t>(index)] : nullptr;
    }
    const CLayer* GetLayer(int index) const
    {
        return index >= 0 && index < GetCount() ? &layers_[static_cast<size_t>(index)] : nullptr;
    }
    // The first layer whose export name, or else whose name, is `name`; -1 when none.
    int GetLayerIndex(const QString& name) const;

    std::vector<CLayer>& Layers() { return layers_; }
    const std::vector<CLayer>& Layers() const { return layers_; }

private:
    std::vector<CLayer> layers_;
};

// The DXF colour number nearest to a colour (0x00BBGGRR).
int32_t DxfColorNumber(int32_t colorRef);

} // namespace Brindle
