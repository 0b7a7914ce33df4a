#pragma once

#include "mapviewer/request/RequestRecords.h"

#include <QString>
#include <QStringList>

class PlanArchiveReader;
class PlanArchiveWriter;

// An angle split as the plan keeps it: whole degrees, whole minutes and the
// seconds cut (never rounded) to thousandths.
struct DegreesMinutesSeconds {
    int degrees = 0;
    int minutes = 0;
    double seconds = 0.0;

    bool operator==(const DegreesMinutesSeconds&) const = default;
};

DegreesMinutesSeconds SplitDegrees(double angle);
double JoinDegrees(const DegreesMinutesSeconds& angle);

// The saved view state of one case of the plan.
struct CPrmSave {
    int backgroundKind = 0;
    int zoomLevel = 5;
    double scale = 0.0;
    DegreesMinutesSeconds latitude;
    DegreesMinutesSeconds longitude;
    QStringList hiddenPointKeys;

    bool operator==(const CPrmSave&) const = default;

    void Store(PlanArchiveWriter& archive) const;
    // Reads into a fresh block and takes it only when all of it was read, so a
    // damaged file leaves this block as it was.
    bool Load(PlanArchiveReader& archive);
};

// A point's key among the hidden points: its part's name and its own.
QString HiddenPointKey(const PartsRecord& part, const PointRecord& point);

// The view state the frame and the plan view hold between savings, and the
// visibility of the parts table's points.
class PlanState {
public:
    explicit PlanState(PartsTable& parts) : parts_(parts) {}

    int backgroundKind = 0;
    int zoomLevel = 5;
    double scale = 0.0;
    DegreesMinutesSeconds latitude;
    DegreesMinutesSeconds longitude;

    void SetCentre(double latitudeDegrees, double longitudeDegrees);
    void StorePlanState(CPrmSave& save) const;
    void RestorePlanState(const CPrmSave& save);
    bool IsPlanStateUnchanged(const CPrmSave& activeCaseSave) const;
    void SetPointVisibility(const QString& key, bool visible);

private:
    PartsTable& parts_;
};
