#pragma once

#include "cadcontrol/formats/CadArchive.h"
#include "cadcontrol/objects/CLayerActivation.h"
#include "cadcontrol/objects/CObjManage.h"

namespace Brindle {

// The stored form of the layer table and the shapes inside a native drawing.
// Layers: a count, then per layer its name, export name, dependent line type and
// state. Shapes: a count, then per shape a stored kind code, the fields that every
// shape has, and the fields of its kind. Readers throw CadArchiveError on a count
// the bytes left cannot hold or an unknown kind code.
namespace NativeObjectStore {

void WriteLayers(CadArchiveWriter& w, const CLayerActivation& layers);
CLayerActivation ReadLayers(CadArchiveReader& r);

// Throws CadArchiveError for a shape of a kind the store does not know.
void WriteShapes(CadArchiveWriter& w, const CObjManage& shapes);
CObjManage ReadShapes(CadArchiveReader& r);

} // namespace NativeObjectStore

} // namespace Brindle
