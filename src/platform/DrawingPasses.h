#pragma once

#include <cstdint>

// Numbers the drawing passes: a painter surface starts a new pass when it is
// made and each time its drawing ends (End(), or a borrowed painter of a print
// job given back), and so does each new recording surface. What a pass reads from files that may change (the soil
// pattern pictures) is looked at once per pass and again in the next one.
namespace DrawingPasses {

// The number of the pass drawing now; it only grows.
uint64_t Current();
// Starts a new pass.
void StartNew();

} // namespace DrawingPasses
