#pragma once

#include "files/XmlHeaderDefaults.h"
#include "instruments/timeseries/XmlSheetSettings.h"

#include <cstdint>

// The working copies of the tiltmeter and extensometer save dialogs: where
// they start from when a dialog opens and where a completed save puts them.
namespace XMLStandardModule {

// The tiltmeter part a dialog starts from: the test period as installation
// and measurement period, unit coefficients, the point name as point number,
// the instrument's remark and placeholders for makers and serial numbers.
XmlTiltSettings DefaultXmlTiltSettings(const XmlHeaderSettings& headerDefaults, const InstHeader& instrument);
// The extensometer part: the test start as every date, the instrument's
// installation place for both piles, the point name as point number, the
// instrument's remark and placeholders for the texts the user must give.
XmlExpandSettings DefaultXmlExpandSettings(const XmlHeaderSettings& headerDefaults, const InstHeader& instrument);

// Fill CurXmlHeader and the kind's working copy for the instrument at
// `index`: copies of its record's blocks when it holds settings, the defaults
// otherwise; the kind and the index are set either way. False, with the
// copies unchanged, when there is no such instrument.
bool BeginTiltXmlSettings(int32_t index);
bool BeginExpandXmlSettings(int32_t index);

// After a completed save: both working copies into the record at `index`,
// which is marked modified so the next site save writes them. False, with
// nothing changed, when there is no such instrument.
bool CommitTiltXmlSettings(int32_t index);
bool CommitExpandXmlSettings(int32_t index);

} // namespace XMLStandardModule
