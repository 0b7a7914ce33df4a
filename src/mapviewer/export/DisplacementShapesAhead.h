#pragma once

#include "mapviewer/export/DisplacementShapefiles.h"

#include <functional>

// The shapes of DisplacementShapefiles::ForEachShape worked out on a thread of
// their own, a few instruments ahead of `take` on the calling thread: while
// one instrument's path is written, the next ones are worked out. `take` sees
// the same shapes in the same order and stops the walk in the same way; what
// the walk throws is thrown here. The source's data is only read, and must
// not change during the walk.
namespace DisplacementShapesAhead {

bool ForEachShape(const DisplacementShapeSource& source, const std::function<bool(const DisplacementShape&)>& take);

} // namespace DisplacementShapesAhead
