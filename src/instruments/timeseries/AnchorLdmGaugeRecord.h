#pragma once

#include "common/ObservationPoint.h"
#include "common/Values.h"
#include "files/InstHeader.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The anchor's design data (texts, a value and integers). No window shows or
// edits it: it is carried from file to file as it was read.
struct AnchorSpec {
    QString Text1;
    QString Text2;
    QString Text3;
    double Value = MissingValue;
    int32_t Integer1 = MissingInt32;
    int32_t Integer2 = MissingInt32;
    int32_t Integer3 = MissingInt32;
    QString Text4;
    QString Text5;

    bool operator==(const AnchorSpec&) const = default;
};

// Loads 1 to 6 are the anchor's reference loads in kN (Td, Ta, Tus, Tys, Tug,
// Pt), drawn as reference lines; the texts, the two reals and loads 7 to 12
// are carried as read.
struct AnchorReferenceLoads {
    std::array<QString, 4> Texts;
    double Value1 = MissingValue;
    double Value2 = MissingValue;
    QString Text5;
    std::array<double, 12> Loads = {MissingValue, MissingValue, MissingValue, MissingValue,
                                    MissingValue, MissingValue, MissingValue, MissingValue,
                                    MissingValue, MissingValue, MissingValue, MissingValue};

    bool operator==(const AnchorReferenceLoads&) const = default;
};

// One anchor load meter: its header, its loads in kN against date and the
// anchor's blocks. A value: copies share nothing.
struct AnchorLdmGaugeRecord {
    InstHeader Header;
    // The file the record was last read from or written to; also stored in it.
    QString DataPath;
    // Number of readings. While the record waits to be loaded on demand it is
    // the count stored in the file and `Points` is still empty.
    int32_t Count = 0;
    // Positions 0 to Count - 1 and one spare empty position at Count; empty
    // when Count is 0.
    std::vector<ObservationPoint> Points;
    int32_t InpType = 0; // InputInterval
    bool NeedSave = false;
    // Where the rest of the record is read from at first use; empty when whole.
    QString DynaPath;
    bool Loaded = false;
    // Raised when an entry window closes after changes; charts compare sums of it.
    int32_t ChangeCount = 0;
    bool ChangedSinceOpen = false;
    AnchorSpec Spec;
    AnchorReferenceLoads RefLoads;
};
