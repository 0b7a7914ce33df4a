#pragma once

#include "analysis/regression/detail/ARWRun.h"

namespace ARWRun {

// The extensometer target of the recession scan's effective-rain correlation
// (daily steps, the base laid): what SampleTargetExpand makes, the change of
// each step placed, spread over the gaps and taken as measured and working
// value in one walk over the instrument's own steps, with no series of its
// steps laid first. Readings the walk cannot place in date order are handed
// to SampleTargetExpand itself.
bool SampleCorrelationExpand(State& state);

// The same with the walk left out: SampleTargetExpand alone (tests hold the
// walk to it).
bool SampleCorrelationExpandBySamplers(State& state);

} // namespace ARWRun
