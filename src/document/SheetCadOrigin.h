#pragma once

class CDrawInfo;

namespace SaveDXFModule {

// Takes the sheet's graph origin (OrgX, OrgY: mm from the paper's left and
// lower edges) as the origin offset of the CAD output; it stays until the next call.
void SetCadOrigin(const CDrawInfo& sheet);

} // namespace SaveDXFModule
