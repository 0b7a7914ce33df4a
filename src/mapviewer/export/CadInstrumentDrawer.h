#pragma once

// The instruments of the CAD output: for every ticked kind the markers and
// names of the request's parts, and for the five displacement kinds also each
// instrument's trajectory and its displacement vector with an arrowhead, drawn
// through the CAD control in plane metres (x east, y north) on the layers the
// sheet gave each kind.

#include "mapviewer/export/CadSheetLayout.h"
#include "mapviewer/request/RequestRecords.h"
#include "mapviewer/view/MapOverlay.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brindle {
class _DBrindle2;
}

namespace CadInstrumentDrawer {

// What the sheet hands to the instrument drawing.
struct Sheet {
    // The control the sheet is being built in; nothing is drawn without one.
    Brindle::_DBrindle2* control = nullptr;
    // 1:scaleDenominator; the markers and the names' offset grow with it.
    int32_t scaleDenominator = 0;
    // The plan's plane-rectangular zone, which places the instruments given by
    // longitude and latitude.
    int baseZone = 0;
    // The layer of each slot, -1 where the kind is not ticked: a kind is drawn
    // only when ticked, the names only when their slot has a layer.
    CadSheetLayout::LayerTable layers{};
};

// How the map engine gives its instruments' positions (the same for all of
// them): its location kind.
enum class LocationKind : int {
    // The plan's own coordinates (figure mode), taken as they are; the
    // displacements also turn with the plan rotation.
    Plan = 0,
    // Longitude and latitude (map mode), placed in the base zone.
    LongitudeLatitude = 1,
    // Plane east and north.
    Plane = 2,
};

// What is drawn from besides the sheet.
struct Sources {
    // The request's parts: which instruments are shown, their shapes, and the
    // kinds that only the request knows. Null: nothing is drawn.
    const PartsTable* parts = nullptr;
    // The five displacement kinds of the active case, in DisplacementKind order.
    DisplacementLayers displacements{};
    LocationKind location = LocationKind::LongitudeLatitude;
    // Degrees, counter-clockwise; the unset value counts as 0.
    double planRotation = 0.0;
};

// What the drawing left out, for the dialog to tell the user once.
struct Outcome {
    // The base zone when it is not one of 1..19: the instruments placed by
    // longitude and latitude were left out.
    std::optional<int> refusedZone;
    // Kinds whose scale amount gives no drawable magnification (an amount of
    // 0): drawn with markers and names only, without vectors and trajectories.
    std::vector<DisplacementKind> kindsWithoutScale;

    bool Complete() const { return !refusedZone && kindsWithoutScale.empty(); }
    // One Japanese sentence per kind of omission; empty when complete.
    QStringList Messages() const;
};

// Draws every ticked instrument kind into the sheet's control, in the sheet's
// order: water level, inclinometers, pipe strain gauges, multi-layer movement
// gauges, tiltmeters, extensometers, GPS stations, then the other request
// kinds. The control's layer and line type are left as the last kind set them.
Outcome Draw(const Sheet& sheet, const Sources& sources);

// The size of the markers in metres at 1:scaleDenominator (30 at 1:5000); the
// names stand this far above their positions.
double MarkerSize(int32_t scaleDenominator);

// The shape of the instrument's marker: that of the first part with points
// whose id holds the kind name directly followed by the instrument name; -1
// for an empty name or when there is no such part. Narrow texts, compared byte
// for byte.
int FindPartShape(const PartsTable& parts, const std::string& kindName, const std::string& instrumentName);

} // namespace CadInstrumentDrawer
