#pragma once

#include "mapviewer/engine/CPrmSave.h"
#include "mapviewer/request/RequestRecords.h"

#include <QString>
#include <QStringList>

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

    // The plan view's default position: level 5 over central Japan.
    void SetDefaultView();
    void SetCentre(double latitudeDegrees, double longitudeDegrees);
    void StorePlanState(CPrmSave& save) const;
    void RestorePlanState(const CPrmSave& save);
    bool IsPlanStateUnchanged(const CPrmSave& activeCaseSave) const;
    void SetPointVisibility(const QString& key, bool visible);

private:
    PartsTable& parts_;
};
