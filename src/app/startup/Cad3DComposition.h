#pragma once

// The 3D CAD export: the depth instruments whose profiles the drawer takes,
// and the graph sheet's export dialog.
namespace Cad3DComposition {

void Compose();

} // namespace Cad3DComposition
