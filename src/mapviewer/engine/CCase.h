#pragma once

#include "mapviewer/engine/CMapImage.h"
#include "mapviewer/engine/CPrmSave.h"
#include "mapviewer/request/GeoPoint.h"
#include "mapviewer/view/DisplacementSettings.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class PlanArchiveReader;
class PlanArchiveWriter;

// The five instrument kinds whose data the plan keeps, in the order of the
// request text's sections and of the editing commands.
enum class EngineKind { Inclino, Dist, Tilt, Gps, Expand };
inline constexpr int EngineKindCount = 5;

// An instrument's position: coordinate type (1 longitude and latitude, 2 plane
// X and Y of a zone), plane north and east, and longitude and latitude.
class CTervCoordinate {
public:
    int coordType = 0;
    double planeX = Geo::UnsetCoordinate;
    double planeY = Geo::UnsetCoordinate;
    double lonX = Geo::UnsetCoordinate;
    double latY = Geo::UnsetCoordinate;

    double GetLonX() const { return lonX; }
    double GetLatY() const { return latY; }
    bool operator==(const CTervCoordinate&) const = default;
};

// One instrument of the plan, found through the data file the main program
// named. The file is kept as a path; reading it belongs to the map mode.
struct CEngineInstrument {
    QString name;
    QString dataPath;
    CTervCoordinate coordinate;
    int locationKind = 0;
    // Inclinometers and pipe strain gauges: the depth the displacement is read
    // at; unset until one is chosen, and then the shallowest the file holds.
    double depth = Geo::UnsetCoordinate;
    double directionAngle = 0.0;

    bool operator==(const CEngineInstrument&) const = default;
};

// The dates a kind's displacements are measured between, as OLE day numbers.
struct PerDateDates {
    // Unset: each instrument's first reading.
    std::optional<double> baseDate;
    // Unset: nothing is active, so no arrow is drawn and trajectories are empty.
    std::optional<double> activeDate;

    bool operator==(const PerDateDates&) const = default;
};

// One case of the plan: its name (the site name shown by the viewer), the
// map-mode byte, the saved view state, the plan rotation, the background
// pictures, the instruments per kind, and per kind the dates its displacements
// are measured between and how they are drawn.
class CCase {
public:
    CCase() = default;
    virtual ~CCase() = default;
    CCase(CCase&&) = default;
    CCase& operator=(CCase&&) = default;

    QString name;
    uint8_t mapMode = 1;
    CPrmSave prmSave;
    // Degrees, counter-clockwise; the north arrow turns by it in figure mode.
    double planRotation = 0.0;
    CPrmBackground background;
    std::array<std::vector<CEngineInstrument>, EngineKindCount> instruments;
    // Per kind the instruments chosen for its editing command.
    std::array<int, EngineKindCount> selectedCount{};
    std::array<PerDateDates, EngineKindCount> perDateDates;
    std::array<DisplacementSettings, EngineKindCount> displacementSettings;

    std::vector<CEngineInstrument>& Instruments(EngineKind kind) { return instruments[size_t(kind)]; }
    const std::vector<CEngineInstrument>& Instruments(EngineKind kind) const { return instruments[size_t(kind)]; }
    int GetSelectedCount(EngineKind kind) const { return selectedCount[size_t(kind)]; }
    PerDateDates& Dates(EngineKind kind) { return perDateDates[size_t(kind)]; }
    const PerDateDates& Dates(EngineKind kind) const { return perDateDates[size_t(kind)]; }
    DisplacementSettings& Settings(EngineKind kind) { return displacementSettings[size_t(kind)]; }
    const DisplacementSettings& Settings(EngineKind kind) const { return displacementSettings[size_t(kind)]; }

    bool IsModify() const { return modified_; }
    void SetModify() { modified_ = true; }
    void ResetModify() { modified_ = false; }

    // Everything but the change flag and the decoded pictures.
    bool HoldsSameAs(const CCase& other) const;

    // Body revisions: 1 had no dates or display settings per kind, which then
    // keep their defaults.
    static constexpr int FirstRevision = 1;
    static constexpr int Revision = 2;

    void Store(PlanArchiveWriter& archive) const;
    // Fills this fresh case from a body of `revision`; false when the bytes
    // cannot be a case.
    bool Load(PlanArchiveReader& archive, int revision);

private:
    bool modified_ = false;
};
