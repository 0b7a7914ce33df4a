#pragma once

#include <QFont>

namespace FormModule {

// The fixed-pitch Japanese font of the entry boxes and the site tree, 9 points,
// in which a full-width character is two half-width columns wide.
QFont FixedPitchFont();

} // namespace FormModule
