#pragma once

#include "files/XmlHeaderDefaults.h"
#include "instruments/pipestrain/DistXmlSettings.h"

#include <cstdint>

// The working copies of the pipe strain save dialog: where they start from
// when it opens and where a completed save puts them.
namespace XMLStandardModule {

// The pipe strain part a dialog starts from: the test start as every date,
// the instrument's elevation and remark, the point name as point number and
// placeholders for the texts the user must give.
DistXml::XmlDistSettings DefaultXmlDistSettings(const XmlHeaderSettings& headerDefaults, const InstHeader& instrument);

// Fills CurXmlHeader and CurXmlDist for the gauge at `index`: copies of its
// record's blocks when it holds settings, the defaults otherwise; the kind and
// the index are set either way. `waterLevelOffset` is the level-offset flag of
// the water-level item of the gauge's name (0 when there is none), which the
// default top depth depends on. False, with the copies unchanged, when there
// is no such gauge.
bool BeginDistXmlSettings(int32_t index, int16_t waterLevelOffset);

// After a completed save: both working copies into the record at `index`,
// which is marked modified so the next site save writes them. False, with
// nothing changed, when there is no such gauge.
bool CommitDistXmlSettings(int32_t index);

} // namespace XMLStandardModule
