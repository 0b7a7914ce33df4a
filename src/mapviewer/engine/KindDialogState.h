#pragma once

#include "mapviewer/engine/CPerDateKindData.h"

#include <QString>

#include <vector>

// What an instrument kind's dialog shows and edits, taken from the active case
// and its data files when the dialog opens and handed back on OK, so the
// dialog never holds a pointer into the case while it is open.
struct KindDialogInstrument {
    QString name;
    // Inclinometers and pipe strain gauges: the depth the displacement is read
    // at, one of `depths` (the depths its data file holds, shallowest first).
    double depth = 0.0;
    std::vector<double> depths;
    // Degrees; what the direction dialog edits.
    double directionAngle = 0.0;
    // Empty when the data file was read; else why it was left out.
    QString refusal;
};

struct KindDialogState {
    EngineKind kind = EngineKind::Inclino;
    std::vector<KindDialogInstrument> instruments;
    // The dates the kind's data files hold, as OLE day numbers, ascending.
    std::vector<double> dates;
    PerDateDates chosenDates;
    DisplacementSettings settings;
    // The plan is drawn in figure mode: the scale length is in plan units, not metres.
    bool figureMode = false;
};
