#pragma once

#include "mapviewer/engine/CMapImage.h"
#include "mapviewer/engine/CPrmSave.h"
#include "mapviewer/request/GeoPoint.h"

#include <QString>

#include <array>
#include <cstdint>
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
    double depth = 0.0;
    double directionAngle = 0.0;

    bool operator==(const CEngineInstrument&) const = default;
};

// The displacements of one kind at the active date. Until the instruments'
// data files are read there are none: every count is 0 and every query false.
class CPerDateData {
public:
    int GetActiveNum() const { return 0; }
    bool GetActiveData(int index, double& dx, double& dy) const;
    bool GetDeltaXY(int index, double& dx, double& dy) const;
};

// One case of the plan: its name (the site name shown by the viewer), the
// map-mode byte, the saved view state, the plan rotation, the background
// pictures and the instruments per kind.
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
    std::array<CPerDateData, EngineKindCount> perDate;

    std::vector<CEngineInstrument>& Instruments(EngineKind kind) { return instruments[size_t(kind)]; }
    const std::vector<CEngineInstrument>& Instruments(EngineKind kind) const { return instruments[size_t(kind)]; }
    int GetSelectedCount(EngineKind kind) const { return selectedCount[size_t(kind)]; }

    bool IsModify() const { return modified_; }
    void SetModify() { modified_ = true; }
    void ResetModify() { modified_ = false; }

    // Everything but the change flag and the decoded pictures.
    bool HoldsSameAs(const CCase& other) const;

    void Store(PlanArchiveWriter& archive) const;
    // Fills this fresh case; false when the bytes cannot be a case.
    bool Load(PlanArchiveReader& archive);

private:
    bool modified_ = false;
};
