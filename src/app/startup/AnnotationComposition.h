#pragma once

// The annotations of a sheet: leaders, dimension lines and bars enter the
// figure table, and their conversions to and from the older file forms the
// sheet record's hooks.
namespace AnnotationComposition {

void Compose();

} // namespace AnnotationComposition
