#pragma once

#include "common/ObservationPoint.h"
#include "files/InstHeader.h"

#include <QString>

#include <cstdint>
#include <vector>

// One flow meter of the open site: its header, its readings of flow against
// date and time, and the flags that tie it to its data file and entry window.
// A plain value: copies share nothing.
struct FlowMeterGaugeRecord {
    InstHeader Header;
    // The data file the record was last read from or written to; it is also
    // stored in the file itself.
    QString FilePath;
    // The number of readings. A record waiting to be loaded knows it before
    // its readings are in memory.
    int32_t PointCount = 0;
    // Readings 0 .. PointCount - 1 and one empty spare behind them; no entries
    // at all when there are no readings (or they are not loaded yet).
    std::vector<ObservationPoint> Points;
    // InputInterval code: 0 day, 1 hour, 2 minute, 3 second.
    int32_t InputInterval = 0;
    // Must be written at the next save.
    bool Modified = false;
    // The data file whose readings have not been read yet (loading on demand).
    QString LoadPath;
    bool Loaded = false;
    // Raised each time an entry window that changed the flow meter closes;
    // the charts compare it to notice changed data.
    int32_t Revision = 0;
    // Changed since its entry window was last opened.
    bool ChangedInWindow = false;

    // The readings are waiting in their data file.
    bool IsPending() const { return !LoadPath.isEmpty() && !Loaded; }
};
