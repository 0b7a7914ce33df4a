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
// ARWChangeSeries::BuildTilt takes them.
Outcome LayTilt(int32_t index, double first, int64_t steps, bool hourly, int16_t component, double dateBoth,
                int64_t offset, std::vector<double>& base);
Outcome LayExpand(int32_t index, double first, int64_t steps, bool hourly, int64_t offset,
                  std::vector<double>& base);

} // namespace ARWChangeBaseWalk
