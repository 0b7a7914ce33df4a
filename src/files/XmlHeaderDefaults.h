#pragma once

#include "common/Values.h"
#include "files/InstHeader.h"
#include "files/XmlHeaderSettings.h"

#include <cstdint>

struct GenbaRecord;

// What a data-sheet save dialog builds its defaults from, for an instrument
// whose record holds no settings yet.
struct XmlSheetInstrument {
    // KindWater, KindDist, KindTilt or KindExpand.
    int16_t Kind = 0;
    InstHeader Header;
    // The first and last reading dates; NoDate when there is none.
    double FirstDate = NoDate;
    double LastDate = NoDate;
    // The level-offset flag of the water level kept for the borehole: a water
    // level's own, the water-level item of a pipe strain gauge's name; 0 when
    // there is none. At 1 the levels are measured from the pipe top.
    int16_t WaterLevelOffset = 0;
};

namespace XMLStandardModule {

// The test code, name and reference number of a kind's sheet; empty texts for
// a kind that has none.
struct XmlSheetTest {
    QString Code;
    QString Name;
    QString ReferenceNo;
};
XmlSheetTest SheetTestOf(int kind);

// The header block a save dialog starts from: the kind's test, the site's
// title and people, the instrument's reading period, name, position and
// borehole, the usual code-list choices, no save targets, and the decimals
// and target count the kind's dialog collects.
XmlHeaderSettings DefaultXmlHeaderSettings(const XmlSheetInstrument& instrument, const GenbaRecord& site);

} // namespace XMLStandardModule
