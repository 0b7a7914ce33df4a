#pragma once

#include "mapviewer/request/RequestRecords.h"
#include "mapviewer/view/DisplacementSettings.h"
#include "mapviewer/view/CChildView.h"
#include "mapviewer/view/MapRenderer.h"
#include "mapviewer/view/RequestPointIndex.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class DrawSurface;

// The overlay of the plan view: the markers of the request's visible points with
// their names, the displacements of the five displacement kinds as arrows or
// trajectories, and the two legends.

// One instrument of a displacement kind's per-date data.
struct DisplacementInstrument {
    // Narrow text in the Japanese code page, as the request names it.
    std::string name;
    // Longitude and latitude in map mode, plan x and y in figure mode.
    double lonX = Geo::UnsetCoordinate;
    double latY = Geo::UnsetCoordinate;
    // Direction angle in degrees.
    double angle = 0.0;
};

// One point of an instrument's trajectory: the two values as the data holds them
// (northward first, except for ground extensometers: eastward first) and a
// 64-bit time.
struct TrajectoryPoint {
    double first = Geo::UnsetCoordinate;
    double second = Geo::UnsetCoordinate;
    int64_t time = 0;
};

// The per-date data of one displacement kind in the active case, as the
// drawers read it. Depths are the data's own business: where the kind takes one
// (inclinometers, pipe strain gauges), the item's depth is meant.
class DisplacementData {
public:
    virtual ~DisplacementData() = default;
    // Number of active instruments.
    virtual int ActiveCount() const = 0;
    virtual DisplacementInstrument Instrument(int index) const = 0;
    // The change displacement; false when there is none.
    virtual bool GetDeltaXY(int index, double& northward, double& eastward) const = 0;
    // The displacement of the active date; false when there is none.
    virtual bool GetActiveData(int index, double& northward, double& eastward) const = 0;
    virtual bool HasTrajectories() const = 0;
    // The date up to which trajectories are drawn; none: trajectories are empty.
    virtual std::optional<int64_t> ActiveDate() const = 0;
    virtual std::vector<TrajectoryPoint> Trajectory(int index) const = 0;
    // The same points handed to `visit` where the data keeps them, valid only
    // during the call: a long series is read without a copy of its own. Data
    // that keeps no series of its own hands over what Trajectory gives.
    virtual void VisitTrajectory(int index, const std::function<void(std::span<const TrajectoryPoint>)>& visit) const
    {
        const std::vector<TrajectoryPoint> points = Trajectory(index);
        visit(points);
    }
};

// The five displacement kinds in drawing order.
enum class DisplacementKind { Inclino, Dist, Tilt, Gps, Expand };
inline constexpr int DisplacementKindCount = 5;

// The scale amount in the unit of the kind's data: GPS stations move in metres
// while their amount, as their legend reads, is in millimetres.
inline double ScaleAmountOfData(DisplacementKind kind, const DisplacementSettings& settings)
{
    return kind == DisplacementKind::Gps ? settings.scaleAmount / 1000.0 : settings.scaleAmount;
}

struct DisplacementLayer {
    // Null: the kind has no instruments.
    const DisplacementData* data = nullptr;
    DisplacementSettings settings;
};

using DisplacementLayers = std::array<DisplacementLayer, DisplacementKindCount>;

// What one paint of the overlay draws from besides the renderer.
struct OverlayScene {
    bool figureMode = false;
    // The client area of the paint.
    QRect client;
    // Figure mode: the part of the plan in view.
    PlanExtent viewExtent;
    // The plan rotation of the active case in degrees; unset counts as 0.
    double planRotation = Geo::UnsetCoordinate;
    // The request's parts, for the visibility of the displacements; may be null.
    const PartsTable* parts = nullptr;
    // The same parts indexed at their last reload; null: indexed for each kind.
    const RequestPointIndex* points = nullptr;
    DisplacementLayers displacements;
};

namespace MapOverlay {

// The overlay's steps of the plan view's paint. `displacements` gives the
// active case's displacement kinds at each paint; unset, none are drawn.
PlanViewOverlay PlanViewSteps(std::function<DisplacementLayers()> displacements = {});

// Over the background: the markers, then the displacements of the five kinds.
void DrawMarkersAndVectors(MapRenderer& renderer, DrawSurface& dc, const OverlayScene& scene);
// Over the north arrow and the scale bar: the marker legend when 凡例 is on,
// then the displacement scale legend when 単位長さ is on.
void DrawLegends(const MapRenderer& renderer, DrawSurface& dc, const OverlayScene& scene);

// Rebuilds the renderer's marker items and legend entries from the parts; the
// view repaints afterwards.
void ReloadPoints(MapRenderer& renderer, const PartsTable* parts);

// The visible flag of the point named `instrumentName` in a part named
// `kindName`; false when either is missing. Names compare byte for byte.
bool IsPointVisible(const PartsTable* parts, const std::string& kindName, const std::string& instrumentName);

// Turns a displacement in place by the instrument's direction angle, and in
// figure mode by the plan rotation as well.
void RotateDisplacement(const OverlayScene& scene, double angle, double& northward, double& eastward);

// One kind's displacements (step 4 of painting); nothing without instruments.
void DrawVectors(const MapRenderer& renderer, DrawSurface& dc, const OverlayScene& scene, DisplacementKind kind);

// The displacement scale legend: one line for each kind with instruments.
void DrawVectorLegend(const MapRenderer& renderer, DrawSurface& dc, const OverlayScene& scene);

// The legend text of a kind with its scale amount and length.
QString VectorLegendText(DisplacementKind kind, double scaleAmount, double scaleLength);

} // namespace MapOverlay
