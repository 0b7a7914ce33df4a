#pragma once

#include "files/XmlHeaderDefaults.h"
#include "instruments/water/XMLStandardModule.h"

#include <cstdint>

// The working copies of the water-level save dialog: where they start from
// when it opens and where a completed save puts them.
namespace XMLStandardModule {

// The water-level part a dialog starts from: two decimals, the header's
// borehole section, a placeholder gauge type and the instrument's remark.
XmlWaterSettings DefaultXmlWaterSettings(const XmlHeaderSettings& headerDefaults, const InstHeader& instrument);

// Fills CurXmlHeader and CurXmlWater for the water level at `index`: copies
// of its record's blocks when it holds settings, the defaults otherwise; the
// kind and the index are set either way. False, with the copies unchanged,
// when there is no such water level.
bool BeginWaterXmlSettings(int32_t index);

// After a completed save: both working copies into the record at `index`,
// which is marked modified so the next site save writes them. False, with
// nothing changed, when there is no such water level.
bool CommitWaterXmlSettings(int32_t index);

} // namespace XMLStandardModule
