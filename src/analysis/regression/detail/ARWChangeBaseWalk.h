#pragma once

#include <cstdint>
#include <vector>

// The change per step of a tiltmeter or extensometer base laid straight onto
// the working steps in one walk over the instrument's readings: what
// ARWChangeSeries builds over the instrument's own steps, laid onto the
// working steps, spread over the gaps and with the first change left out,
// without the series of the instrument's steps in between.
namespace ARWChangeBaseWalk {

enum class Outcome {
    Laid,       // every working step written, some with a value
    None,       // every working step written, none with a value
    OutOfOrder, // a reading out of date order: the store's search must lay it
};

// The instrument's steps 0 to `steps` - 1 from its first reading date
// `first`; its step `offset` is working step 0 of the `base` values, which
// are laid anew over their size. The component and `dateBoth` as
// ARWChangeSeries::BuildTilt takes them. `termHolds` (when given) tells
// whether the walk found what makes TermFromEnds the data term: every
// reading in date order, none dated not a number; false when no working step
// lies on the instrument's steps.
Outcome LayTilt(int32_t index, double first, int64_t steps, bool hourly, int16_t component, double dateBoth,
                int64_t offset, std::vector<double>& base, bool* termHolds = nullptr);
Outcome LayExpand(int32_t index, double first, int64_t steps, bool hourly, int64_t offset,
                  std::vector<double>& base, bool* termHolds = nullptr);

// The first and the last dated reading of the tiltmeter (extensometer) at
// `index`: its data term when its readings are in date order, which a walk
// above confirms without a pass over them. False (nothing set) when the
// term is the store's to find: readings kept on demand and not read yet, or
// a first date of 0, whose sign the store's term may take from a later one.
bool TermFromEnds(int16_t kind, int32_t index, double& first, double& last);

} // namespace ARWChangeBaseWalk
