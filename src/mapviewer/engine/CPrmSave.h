#pragma once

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

// An angle whose whole degrees no int holds is held at the int's bounds; NaN
// splits as 0.
DegreesMinutesSeconds SplitDegrees(double angle);
double JoinDegrees(const DegreesMinutesSeconds& angle);

// The saved view state of one case of the plan.
class CPrmSave {
public:
    CPrmSave() = default;
    virtual ~CPrmSave() = default;
    CPrmSave(const CPrmSave&) = default;
    CPrmSave& operator=(const CPrmSave&) = default;
    CPrmSave(CPrmSave&&) = default;
    CPrmSave& operator=(CPrmSave&&) = default;

    int backgroundKind = 0;
    int zoomLevel = 5;
    double scale = 0.0;
    DegreesMinutesSeconds latitude;
    DegreesMinutesSeconds longitude;
    QStringList hiddenPointKeys;

    // True when both hold the same view state, hidden keys in the same order.
    virtual bool IsEqual(const CPrmSave& other) const;
    bool operator==(const CPrmSave& other) const { return IsEqual(other); }

    void Store(PlanArchiveWriter& archive) const;
    // Reads into a fresh block and takes it only when all of it was read, so a
    // damaged file leaves this block as it was.
    bool Load(PlanArchiveReader& archive);
};
