#pragma once

#include "mapviewer/engine/CCase.h"
#include "mapviewer/view/MapOverlay.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// The dates a kind's displacements are measured between, as OLE day numbers.
struct PerDateDates {
    // Unset: each instrument's first reading.
    std::optional<double> baseDate;
    // Unset: nothing is active, so no arrow is drawn and trajectories are empty.
    std::optional<double> activeDate;
};

// One instrument's displacements, worked out once when its data file is read:
// northward first, eastward second, in the kind's unit, before the turn by the
// direction angle. Inclinometers and pipe strain gauges at the item's depth
// (mm, μstrain), tiltmeters in seconds, GPS stations in metres, ground
// extensometers along their direction (northward, turned by the angle).
struct PerDateItem {
    DisplacementInstrument instrument;
    double depth = 0.0;
    // The change from the base to the active date.
    bool hasActive = false;
    double activeNorth = 0.0;
    double activeEast = 0.0;
    // The last step up to the active date.
    bool hasDelta = false;
    double deltaNorth = 0.0;
    double deltaEast = 0.0;
    // The steps from the base date on, every date, also those after the active
    // date (the drawer stops there). Ground extensometers hold the eastward
    // value first.
    std::vector<TrajectoryPoint> trajectory;
};

// The per-date data of one displacement kind in the active case: the items of
// the instruments whose data files could be read, as the drawers read them.
class CPerDateKindData : public DisplacementData {
public:
    CPerDateKindData(EngineKind kind, std::optional<int64_t> activeTime, std::vector<PerDateItem> items);

    EngineKind Kind() const { return kind_; }
    const std::vector<PerDateItem>& Items() const { return items_; }

    int ActiveCount() const override { return static_cast<int>(items_.size()); }
    DisplacementInstrument Instrument(int index) const override;
    bool GetDeltaXY(int index, double& northward, double& eastward) const override;
    bool GetActiveData(int index, double& northward, double& eastward) const override;
    bool HasTrajectories() const override { return true; }
    std::optional<int64_t> ActiveDate() const override { return activeTime_; }
    std::vector<TrajectoryPoint> Trajectory(int index) const override;
    void VisitTrajectory(int index,
                         const std::function<void(std::span<const TrajectoryPoint>)>& visit) const override;

private:
    const PerDateItem* ItemAt(int index) const;

    EngineKind kind_;
    std::optional<int64_t> activeTime_;
    std::vector<PerDateItem> items_;
};

namespace PerDateData {

// The 64-bit time of trajectory points and of the active date: seconds since
// 1970-01-01 of an OLE day number, with no time zone.
int64_t TimeOfDate(double oleDate);

// Reads the data files of the kind's instruments, read-only, with the main
// program's reader of the format, and works out their displacements with its
// calculations. A file that is missing, not a regular file, of another kind or
// version, or that does not read (a count the file cannot hold) is left out,
// with a message naming it appended to `refusals`. Nothing is written anywhere.
std::unique_ptr<CPerDateKindData> Load(EngineKind kind, const std::vector<CEngineInstrument>& instruments,
                                       const PerDateDates& dates, QStringList& refusals);

} // namespace PerDateData

// The five kinds' per-date data of the active case with their display
// settings, which the overlay draws.
class CPerDateSet {
public:
    std::array<PerDateDates, EngineKindCount> dates;
    std::array<DisplacementSettings, EngineKindCount> settings;

    // Reads every kind of the case anew; the messages of the files left out.
    QStringList Reload(const CCase& activeCase);
    const CPerDateKindData* Data(EngineKind kind) const { return data_[size_t(kind)].get(); }
    // What the overlay's paint steps take (MapOverlay::PlanViewSteps).
    DisplacementLayers Layers() const;

private:
    std::array<std::unique_ptr<CPerDateKindData>, EngineKindCount> data_;
};
