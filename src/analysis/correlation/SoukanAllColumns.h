#pragma once

#include "analysis/correlation/SoukanColumnRecord.h"

#include <QString>
#include <QStringList>

class SoukanProgressCaption;

// The first stage of the all-instrument table: every column the open site's
// instruments can give, in the order water level, inclinometer, pipe strain
// gauge, multi-layer gauge, tiltmeter, extensometer, other series, weather.
namespace SoukanAllModule {

struct CollectedColumns {
    SoukanColumnList SoukanColumns;
    // The default period: the earliest and the latest reading of all instruments.
    double PeriodStart = NoFirstDate;
    double PeriodEnd = NoDate;
    // Instruments kept on disk whose data file could not be read: they give no columns.
    QStringList UnreadInstruments;
};

// Reads every instrument kept for loading on demand first, so that its depth
// columns and its observation term are there; shows "観測情報収集中 - <name>"
// for each instrument.
CollectedColumns CollectColumns(SoukanProgressCaption& progress);

// The depth heading of a depth column, "12.50m".
QString DepthHeading(double depth);

} // namespace SoukanAllModule
