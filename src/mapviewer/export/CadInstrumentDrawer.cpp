#include "mapviewer/export/CadInstrumentDrawer.h"

#include "cadcontrol/Brindle2.h"
#include "mapviewer/controls/KitUtilities.h"
#include "mapviewer/export/CadMarkerDrawer.h"
#include "mapviewer/export/PlaneRectConverter.h"
#include "mapviewer/export/RequestOnlyKinds.h"
#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/request/TextCodePage.h"

#include <algorithm>
#include <array>
#include <cmath>

// The helpers stay inside the drawer's namespace: unity builds put this file
// beside other exports' files.
namespace CadInstrumentDrawer {
namespace {

using CadSheetLayout::LayerSlot;

constexpr double DegToRad = 0.017453292519943295;
constexpr double HeadAngle = 0.5235987755982988; // 30 degrees
// A trajectory step this small in both components adds no vertex.
constexpr double StepTolerance = 1e-13;

constexpr int16_t SolidLineType = 1;
constexpr int16_t VectorLineType = 3;
// Centred above its position.
constexpr int16_t NameTextPosition = 14;
constexpr double NameTextSize = 6.0;

// One of the five kinds whose displacements the map engine keeps.
struct DisplacementTraits {
    DisplacementKind kind;
    const std::string* kindName;
    LayerSlot trajectorySlot;
    LayerSlot vectorSlot;
    // Extensometers keep the eastward value of a trajectory point first.
    bool trajectoryEastFirst;
    // Inclinometers draw a trajectory only where a change displacement exists.
    bool trajectoryNeedsDelta;
    // The head of a first vector of no length.
    double initialHead;
};

const std::array<DisplacementTraits, DisplacementKindCount> DisplacementKinds = {{
    {DisplacementKind::Inclino, &InclinoKindName, CadSheetLayout::SlotInclino, CadSheetLayout::SlotInclinoSingle, false,
     true, 2.0},
    {DisplacementKind::Dist, &DistKindName, CadSheetLayout::SlotDist, CadSheetLayout::SlotDistSingle, false, false, 1.0},
    {DisplacementKind::Tilt, &TiltKindName, CadSheetLayout::SlotTilt, CadSheetLayout::SlotTiltSingle, false, false, 2.0},
    {DisplacementKind::Gps, &GpsKindName, CadSheetLayout::SlotGps, CadSheetLayout::SlotGpsSingle, false, false, 2.0},
    {DisplacementKind::Expand, &ExpandKindName, CadSheetLayout::SlotExpand, CadSheetLayout::SlotExpandSingle, true,
     false, 2.0},
}};

// The layer slot of each kind that only the request knows, by its index.
constexpr std::array<LayerSlot, RequestOnlyKinds::Count> PartKindSlots = {
    CadSheetLayout::SlotWater,  CadSheetLayout::SlotStratum, CadSheetLayout::SlotClinopole,
    CadSheetLayout::SlotAnchor, CadSheetLayout::SlotFlowmeter, CadSheetLayout::SlotOthers,
    CadSheetLayout::SlotRain,   CadSheetLayout::SlotSnow,    CadSheetLayout::SlotMeltSnow,
    CadSheetLayout::SlotTemp,
};

// The sheet's order of the kinds: part kinds by index, displacement kinds by kind.
struct KindStep {
    bool displacement;
    int index;
};

constexpr std::array<KindStep, RequestOnlyKinds::Count + DisplacementKindCount> DrawingOrder = {{
    {false, 0},
    {true, int(DisplacementKind::Inclino)},
    {true, int(DisplacementKind::Dist)},
    {false, 1},
    {true, int(DisplacementKind::Tilt)},
    {true, int(DisplacementKind::Expand)},
    {true, int(DisplacementKind::Gps)},
    {false, 2},
    {false, 3},
    {false, 4},
    {false, 5},
    {false, 6},
    {false, 7},
    {false, 8},
    {false, 9},
}};

struct Position {
    double x;
    double y;
};

bool Finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A position from coordinates that are set and finite; none otherwise.
std::optional<Position> SetPosition(double x, double y)
{
    if (x == Geo::UnsetCoordinate || y == Geo::UnsetCoordinate || !Finite({x, y}))
        return std::nullopt;
    return Position{x, y};
}

// A counter-clockwise turn of (eastward, northward) by a fixed angle. Each
// vector is turned as through its length and polar angle, r·cos(θ + d) and
// r·sin(θ + d), written out as the rotation it is, so that a trajectory's
// thousands of points cost no trigonometric call each. A turn of 0 leaves the
// vector exactly as it is.
class Turn {
public:
    explicit Turn(double degrees)
        : active_(degrees != 0.0), cos_(std::cos(degrees * DegToRad)), sin_(std::sin(degrees * DegToRad))
    {
    }

    void Apply(double& northward, double& eastward) const
    {
        if (!active_)
            return;
        const double e = eastward * cos_ - northward * sin_;
        northward = eastward * sin_ + northward * cos_;
        eastward = e;
    }

private:
    bool active_;
    double cos_;
    double sin_;
};

// A displacement scaled by `m` and turned; false for an unset one or one that
// leaves the finite numbers.
bool ScaleAndTurn(double& northward, double& eastward, double m, const Turn& turn)
{
    if (northward == Geo::UnsetCoordinate || eastward == Geo::UnsetCoordinate)
        return false;
    northward *= m;
    eastward *= m;
    turn.Apply(northward, eastward);
    return Finite({northward, eastward});
}

QString WideName(const std::string& narrow)
{
    QString wide;
    MultiByteToWide(narrow, wide);
    return wide;
}

// One drawing of the instruments into one sheet.
class InstrumentDrawing {
public:
    InstrumentDrawing(const Sheet& sheet, const Sources& sources)
        : cad_(*sheet.control), sheet_(sheet), sources_(sources), parts_(*sources.parts),
          size_(MarkerSize(sheet.scaleDenominator))
    {
        markers_.control = sheet.control;
        // A negative zone is as far outside the system as zone 0.
        converter_.SetZoneOrigin(sheet.baseZone > 0 ? uint32_t(sheet.baseZone) : 0u);
    }

    void Draw()
    {
        for (const KindStep& step : DrawingOrder) {
            if (step.displacement)
                DrawDisplacementKind(DisplacementKinds[size_t(step.index)]);
            else
                DrawPartKind(size_t(step.index));
        }
    }

    Outcome outcome;

private:
    struct ShownItem {
        int index;
        DisplacementInstrument instrument;
        Position at;
    };

    int16_t Layer(LayerSlot slot) const { return int16_t(sheet_.layers[size_t(slot)]); }
    bool Ticked(LayerSlot slot) const { return sheet_.layers[size_t(slot)] != -1; }

    void UseLayer(LayerSlot slot, int16_t lineType)
    {
        cad_.SetPropLayer(Layer(slot));
        cad_.SetPropLineType(lineType);
    }

    // Longitude and latitude placed in the base zone, rounded to 0.1 mm; none
    // when the zone is refused, which the outcome then tells.
    std::optional<Position> FromLongitudeLatitude(double longitude, double latitude)
    {
        if (longitude == Geo::UnsetCoordinate || latitude == Geo::UnsetCoordinate)
            return std::nullopt;
        const double in[2] = {longitude, latitude};
        double out[2] = {0.0, 0.0};
        try {
            converter_.BlToXy(out, in);
        } catch (const PlaneRectZoneError&) {
            outcome.refusedZone = sheet_.baseZone;
            return std::nullopt;
        }
        return SetPosition(RoundTo4Decimals(out[1]), RoundTo4Decimals(out[0]));
    }

    std::optional<Position> InstrumentPosition(const DisplacementInstrument& instrument)
    {
        if (sources_.location == LocationKind::LongitudeLatitude)
            return FromLongitudeLatitude(instrument.lonX, instrument.latY);
        return SetPosition(instrument.lonX, instrument.latY);
    }

    // Shown when the first part of the kind that holds a point of the name has
    // that point visible.
    bool IsShown(const std::string& kindName, const std::string& name) const
    {
        for (const PartsRecord& part : parts_) {
            if (part.GetId().find(kindName) == std::string::npos)
                continue;
            for (const PointRecord& point : part.GetPoints())
                if (point.GetName() == name)
                    return point.IsVisible();
        }
        return false;
    }

    // The turn of an instrument's displacements: its direction angle, and in the
    // plan's own coordinates the plan rotation as well.
    Turn TurnOf(double directionAngle) const
    {
        double base = 0.0;
        if (sources_.location == LocationKind::Plan && sources_.planRotation != Geo::UnsetCoordinate)
            base = -sources_.planRotation;
        return Turn(base - directionAngle);
    }

    // Drawn length of one unit of displacement; not finite for an amount of 0.
    static double Magnification(const DisplacementTraits& traits, const DisplacementSettings& settings)
    {
        return settings.scaleLength / ScaleAmountOfData(traits.kind, settings);
    }

    void DrawName(const QString& name, double x, double y)
    {
        if (!Ticked(CadSheetLayout::SlotName))
            return;
        UseLayer(CadSheetLayout::SlotName, SolidLineType);
        cad_.CreateText(name, x, y, NameTextSize, NameTextSize, 0.0, 0.0, NameTextPosition);
        cad_.EntryShape();
    }

    std::vector<ShownItem> ShownItems(const DisplacementTraits& traits, const DisplacementData& data)
    {
        std::vector<ShownItem> items;
        const int count = data.ActiveCount();
        for (int i = 0; i < count; ++i) {
            DisplacementInstrument instrument = data.Instrument(i);
            if (!IsShown(*traits.kindName, instrument.name))
                continue;
            if (const std::optional<Position> at = InstrumentPosition(instrument))
                items.push_back({i, std::move(instrument), *at});
        }
        return items;
    }

    void DrawTrajectories(const DisplacementTraits& traits, const DisplacementData& data,
                          const std::vector<ShownItem>& items, double m)
    {
        UseLayer(traits.trajectorySlot, SolidLineType);
        for (const ShownItem& item : items) {
            double north = 0.0;
            double east = 0.0;
            if (traits.trajectoryNeedsDelta && !data.GetDeltaXY(item.index, north, east))
                continue;
            const Turn turn = TurnOf(item.instrument.angle);
            double x = item.at.x;
            double y = item.at.y;
            cad_.CreateLine();
            cad_.AddPoint(x, y);
            data.VisitTrajectory(item.index, [&](std::span<const TrajectoryPoint> points) {
                for (const TrajectoryPoint& point : points) {
                    north = traits.trajectoryEastFirst ? point.second : point.first;
                    east = traits.trajectoryEastFirst ? point.first : point.second;
                    if (north == Geo::UnsetCoordinate || east == Geo::UnsetCoordinate)
                        continue;
                    north *= m;
                    east *= m;
                    turn.Apply(north, east);
                    if (std::abs(north) < StepTolerance && std::abs(east) < StepTolerance)
                        continue;
                    // From a finite point, a step that is not finite leaves the finite numbers.
                    const double nextX = x + east;
                    const double nextY = y + north;
                    if (!std::isfinite(nextX) || !std::isfinite(nextY))
                        continue;
                    x = nextX;
                    y = nextY;
                    cad_.AddPoint(x, y);
                }
            });
            cad_.EntryShape();
        }
    }

    // The shaft from the position and a head whose length `head` is a tenth of
    // the last shaft that had a length.
    void DrawVector(const ShownItem& item, double north, double east, double& head)
    {
        const double x0 = item.at.x;
        const double y0 = item.at.y;
        const double endX = x0 + east;
        const double endY = y0 + north;
        const double length = std::hypot(endX - x0, endY - y0);
        const double h = length > 0.0 ? 0.1 * length : head;
        const double phi = std::atan2(north, east);
        const double leftX = endX - h * std::cos(phi + HeadAngle);
        const double leftY = endY - h * std::sin(phi + HeadAngle);
        const double rightX = endX - h * std::cos(phi - HeadAngle);
        const double rightY = endY - h * std::sin(phi - HeadAngle);
        if (!Finite({endX, endY, length, leftX, leftY, rightX, rightY}))
            return;
        head = h;
        cad_.CreateLine();
        cad_.AddPoint(x0, y0);
        cad_.AddPoint(endX, endY);
        cad_.EntryShape();
        cad_.CreateLine();
        cad_.AddPoint(leftX, leftY);
        cad_.AddPoint(endX, endY);
        cad_.AddPoint(rightX, rightY);
        cad_.EntryShape();
    }

    void DrawDisplacementKind(const DisplacementTraits& traits)
    {
        const DisplacementLayer& layer = sources_.displacements[size_t(traits.kind)];
        if (!Ticked(traits.trajectorySlot) || layer.data == nullptr)
            return;
        const DisplacementData& data = *layer.data;
        const double m = Magnification(traits, layer.settings);
        // Without a finite magnification the kind keeps its markers and names.
        const bool withDisplacements = std::isfinite(m);
        if (!withDisplacements && data.ActiveCount() > 0)
            outcome.kindsWithoutScale.push_back(traits.kind);
        const std::vector<ShownItem> items = ShownItems(traits, data);

        if (withDisplacements)
            DrawTrajectories(traits, data, items, m);

        double head = traits.initialHead;
        for (const ShownItem& item : items) {
            const int shape = FindPartShape(parts_, *traits.kindName, item.instrument.name);
            UseLayer(traits.vectorSlot, VectorLineType);
            double north = 0.0;
            double east = 0.0;
            if (withDisplacements && data.GetDeltaXY(item.index, north, east) &&
                ScaleAndTurn(north, east, m, TurnOf(item.instrument.angle)))
                DrawVector(item, north, east, head);
            markers_.DrawMarker(item.at.x, item.at.y, shape, 1.0, size_);
            DrawName(WideName(item.instrument.name), item.at.x, item.at.y + size_);
        }
    }

    std::optional<Position> PartPosition(const PointRecord& point)
    {
        const Geo::PointD& plane = point.GetPlanePoint();
        switch (point.GetReferType()) {
        case 1:
            return FromLongitudeLatitude(point.GetLonLatPoint().GetX(), point.GetLonLatPoint().GetY());
        case 2:
            return SetPosition(plane.GetY(), plane.GetX());
        case 3:
            return SetPosition(plane.GetX(), plane.GetY());
        default:
            return std::nullopt;
        }
    }

    // The parts of the kind from the first with a visible first point to the
    // first part of another kind; parts without points are passed over.
    void DrawPartKind(size_t k)
    {
        const LayerSlot slot = PartKindSlots[k];
        if (!Ticked(slot))
            return;
        const std::string& kindName = RequestOnlyKinds::KindName(int(k));
        const auto ofKind = [&](const PartsRecord& part) { return part.GetId().find(kindName) != std::string::npos; };
        UseLayer(slot, SolidLineType);
        auto part = std::find_if(parts_.begin(), parts_.end(), [&](const PartsRecord& p) {
            return ofKind(p) && !p.GetPoints().empty() && p.GetPoints().front().IsVisible();
        });
        for (; part != parts_.end() && ofKind(*part); ++part) {
            if (part->GetPoints().empty())
                continue;
            const PointRecord& point = part->GetPoints().front();
            if (!point.IsVisible())
                continue;
            const std::optional<Position> at = PartPosition(point);
            if (!at)
                continue;
            UseLayer(slot, SolidLineType);
            markers_.DrawMarker(at->x, at->y, part->GetShape(), 1.0, size_);
            DrawName(WideName(point.GetName()), at->x, at->y + size_);
        }
    }

    Brindle::_DBrindle2& cad_;
    const Sheet& sheet_;
    const Sources& sources_;
    const PartsTable& parts_;
    const double size_;
    PlaneRectConverter converter_;
    CadMarkerDrawer markers_;
};

QString KindText(DisplacementKind kind)
{
    for (const DisplacementTraits& traits : DisplacementKinds)
        if (traits.kind == kind)
            return WideName(*traits.kindName);
    return {};
}

} // namespace

QStringList Outcome::Messages() const
{
    QStringList messages;
    if (refusedZone)
        messages << QStringLiteral("平面直角座標系の系番号 %1 は 1～19 の範囲外です。"
                                   "緯度経度で位置を持つ計器は描いていません。")
                        .arg(*refusedZone);
    if (!kindsWithoutScale.empty()) {
        QStringList kinds;
        for (DisplacementKind kind : kindsWithoutScale)
            kinds << KindText(kind);
        messages << QStringLiteral("%1は単位長さの変位量が 0 のため、変位と軌跡を描かず、記号と名前だけを描いています。")
                        .arg(kinds.join(QStringLiteral("、")));
    }
    return messages;
}


double MarkerSize(int32_t scaleDenominator) { return 5.0 * scaleDenominator / 1000.0 + 5.0; }

int FindPartShape(const PartsTable& parts, const std::string& kindName, const std::string& instrumentName)
{
    if (instrumentName.empty())
        return -1;
    const std::string id = kindName + instrumentName;
    for (const PartsRecord& part : parts)
        if (!part.GetPoints().empty() && part.GetId().find(id) != std::string::npos)
            return part.GetShape();
    return -1;
}

Outcome Draw(const Sheet& sheet, const Sources& sources)
{
    if (sheet.control == nullptr || sources.parts == nullptr)
        return {};
    InstrumentDrawing drawing(sheet, sources);
    drawing.Draw();
    return drawing.outcome;
}

} // namespace CadInstrumentDrawer
