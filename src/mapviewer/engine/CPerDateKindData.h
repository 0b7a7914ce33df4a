#pragma once

#include "mapviewer/engine/CCase.h"
#include "mapviewer/view/MapOverlay.h"
#include "mapviewer/view/RequestPointIndex.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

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

// Where the drawers place the instruments.
struct InstrumentPlacing {
    // The request's points, so an arrow starts at its marker; null, or an
    // instrument the request does not hold: the case's coordinate.
    const RequestPointIndex* points = nullptr;
    // Longitude and latitude in map mode, plan x and y in figure mode.
    bool mapMode = true;
};

// What an instrument's data file holds that its kind's dialog offers.
struct PerDateFileFacts {
    // Empty when the file was read; else the message naming it.
    QString refusal;
    // Inclinometers and pipe strain gauges: every depth of its surveys, ascending.
    std::vector<double> depths;
    // The dates of its surveys or readings, ascending.
    std::vector<double> dates;
};

namespace PerDateData {

// The 64-bit time of trajectory points and of the active date: seconds since
// 1970-01-01 of an OLE day number, with no time zone.
int64_t TimeOfDate(double oleDate);

// Reads the data files of the kind's instruments, read-only, with the main
// program's reader of the format, and works out their displacements with its
// calculations. A depth kind's instrument without a chosen depth is read at
// the shallowest depth its file holds. A file that is missing, not a regular
// file, of another kind or version, or that does not read (a count the file
// cannot hold) is left out, with a message naming it appended to `refusals`.
// Nothing is written anywhere.
std::unique_ptr<CPerDateKindData> Load(EngineKind kind, const std::vector<CEngineInstrument>& instruments,
                                       const PerDateDates& dates, QStringList& refusals,
                                       const InstrumentPlacing& placing = {});

// Reads one instrument's data file as Load does, for its depths and dates.
PerDateFileFacts ReadFileFacts(EngineKind kind, const CEngineInstrument& instrument);

// Inclinometers and pipe strain gauges are read at a depth.
bool TakesDepth(EngineKind kind);

// The request's part name of a kind (the kind names, in the code page).
const std::string& PartNameOf(EngineKind kind);

} // namespace PerDateData

// The running plan's per-date data: the five kinds of the active case as read
// at its last reload. The case's dates and depths choose what is read; its
// display settings are taken at each paint.
class CPerDateSet {
public:
    // Reads every kind of the case anew; the messages of the files left out.
    QStringList Reload(const CCase& activeCase, const InstrumentPlacing& placing = {});
    QStringList Reload(const CCase& activeCase, EngineKind kind, const InstrumentPlacing& placing = {});
    const CPerDateKindData* Data(EngineKind kind) const { return data_[size_t(kind)].get(); }
    // What the overlay's paint steps take (MapOverlay::PlanViewSteps): the data
    // with the case's settings as they are now.
    DisplacementLayers Layers(const CCase& activeCase) const;

private:
    std::array<std::unique_ptr<CPerDateKindData>, EngineKindCount> data_;
};
