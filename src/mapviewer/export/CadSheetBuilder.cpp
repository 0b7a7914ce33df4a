/*
 * Builds the whole CAD sheet on the control, working in plane metres around the mean position of
 * the shown instruments. BuildDrawing leads: it finds the centre, sets up paper, scale and layers,
 * and then draws the frame, the title, the scale bar with the legends and last the instruments
 * through the callback. The ticks decide at each step what takes part, both in the centre and in
 * the drawing. The control keeps its current layer and line type between calls, so the order of
 * the drawing steps affects the result.
 */
#include "mapviewer/export/CadSheetBuilder.h"

#include "cadcontrol/Brindle2.h"
#include "mapviewer/export/RequestOnlyKinds.h"
#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/request/TextCodePage.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace CadSheetDrawing {

using namespace CadSheetLayout;

// Text codes of the control: 22 centred on the point, 16 left of the middle.
constexpr int16_t TextCentred = 22;
constexpr int16_t TextMiddleLeft = 16;
constexpr int16_t SolidLineType = 1;
constexpr double HeadAngle = 0.5235987755982988; // 30°

// An entry outside the list counts as not ticked, so a short or empty tick list is allowed and
// simply shows less.
bool SheetTicked(const std::vector<bool>& ticks, int entry)
{
    return entry >= 0 && size_t(entry) < ticks.size() && ticks[size_t(entry)];
}

// The running sum of the shown positions, east and north.
struct CentreSum {
    double east = 0.0;
    double north = 0.0;
    int count = 0;

    void Add(double e, double n)
    {
        // One bad value drops the whole position: adding only the other half would pull the mean
        // off, since both sums share one count.
        if (e == Geo::UnsetCoordinate || n == Geo::UnsetCoordinate || !std::isfinite(e) || !std::isfinite(n))
            return;
        east += e;
        north += n;
        ++count;
    }
};

// Adds a position given by longitude and latitude. A point with either value
// unset has no position; without a valid zone nothing placed so is shown.
void AddLonLat(CentreSum& sum, const PlaneRectConverter* converter, double longitude, double latitude)
{
    if (converter == nullptr || longitude == Geo::UnsetCoordinate || latitude == Geo::UnsetCoordinate)
        return;
    const double in[2] = {longitude, latitude};
    double out[2] = {0.0, 0.0};
    // A position that the converter refuses is left out of the mean, and the remaining instruments
    // still count.
    try {
        converter->BlToXy(out, in);
    } catch (const PlaneRectZoneError&) {
        return;
    }
    // The converter answers north first and east second, while Add takes east first, hence the
    // swap.
    sum.Add(out[1], out[0]);
}

struct EngineKindTick {
    DisplacementKind kind;
    int tick;
    // A pointer to the shared name, not a copy: the table needs only the address, so it does not
    // matter which of the two is initialised first.
    const std::string* kindName;
};

// The displacement kinds in the order their positions are summed.
const EngineKindTick EngineKindTicks[] = {
    {DisplacementKind::Inclino, TickInclino, &InclinoKindName}, {DisplacementKind::Dist, TickDist, &DistKindName},
    {DisplacementKind::Tilt, TickTilt, &TiltKindName},          {DisplacementKind::Gps, TickGps, &GpsKindName},
    {DisplacementKind::Expand, TickExpand, &ExpandKindName},
};

struct PartKindTick {
    RequestOnlyKinds::Index kind;
    int tick;
};

// The kinds that only the request knows, in the order their positions are summed.
const PartKindTick PartKindTicks[] = {
    {RequestOnlyKinds::Water, TickWater},         {RequestOnlyKinds::Stratum, TickStratum},
    {RequestOnlyKinds::Others, TickOthers},       {RequestOnlyKinds::Rain, TickRain},
    {RequestOnlyKinds::Snow, TickSnow},           {RequestOnlyKinds::MeltSnow, TickMeltSnow},
    {RequestOnlyKinds::Temp, TickTemp},           {RequestOnlyKinds::Clinopole, TickClinopole},
    {RequestOnlyKinds::Anchor, TickAnchor},       {RequestOnlyKinds::Flowmeter, TickFlowmeter},
};

// Adds the positions of one request-only kind, one per part. A part belongs to the kind when its
// id contains `kindName` anywhere, not just at the start. The first loop skips to the first such
// part; if there is none, nothing is added.
void AddPartKind(CentreSum& sum, const PartsTable& parts, const std::string& kindName,
                 const PlaneRectConverter* converter)
{
    auto part = parts.begin();
    while (part != parts.end() && part->GetId().find(kindName) == std::string::npos)
        ++part;
    // The kind's parts stand together: its run ends at the first part of
    // another kind, and at its first hidden part.
    for (; part != parts.end() && part->GetId().find(kindName) != std::string::npos; ++part) {
        const std::vector<PointRecord>& points = part->GetPoints();
        if (points.empty())
            continue;
        // Only the first point counts: it gives both the part's position and its visibility,
        // however many points follow.
        const PointRecord& point = points.front();
        if (!point.IsVisible())
            break;
        const Geo::PointD& plane = point.GetPlanePoint();
        // The refer type tells how the position is stored: 1 is longitude and latitude, 2 is a
        // plane point with north in X, 3 one with east in X. A type 2 point of X = 100 and Y = 200
        // therefore adds east 200 and north 100. Other types add nothing.
        switch (point.GetReferType()) {
        case 1:
            AddLonLat(sum, converter, point.GetLonLatPoint().GetX(), point.GetLonLatPoint().GetY());
            break;
        case 2:
            sum.Add(plane.GetY(), plane.GetX());
            break;
        case 3:
            sum.Add(plane.GetX(), plane.GetY());
            break;
        default:
            break;
        }
    }
}

void SheetPolyline(Brindle::_DBrindle2& c, std::initializer_list<std::pair<double, double>> points)
{
    c.CreateLine();
    for (const auto& [x, y] : points)
        c.AddPoint(x, y);
    c.EntryShape();
}

// Mixes two units: `x` and `y` are plane metres, but `size` is the text height in paper
// millimetres and must not be multiplied by SheetFrame::unit.
void SheetText(Brindle::_DBrindle2& c, const QString& text, double x, double y, double size, int16_t code)
{
    c.CreateText(text, x, y, size, size, 0.0, 0.0, code);
    c.EntryShape();
}

// The sheet in plane metres: centre, half sizes, margin and one paper millimetre.
struct SheetFrame {
    double cx = 0.0;
    double cy = 0.0;
    double hw = 0.0;
    double hh = 0.0;
    double margin = 0.0;
    // Metres on the ground per paper millimetre: 5 at 1:5000. Distances meant in paper millimetres
    // are multiplied by it before they are used as coordinates.
    double unit = 0.0;
    // Unlike the fields above, this one stays in paper millimetres, as ScaleBarLength expects.
    double paperWidth = 0.0;
    double scale = 0.0;
};

void DrawPaperFrame(Brindle::_DBrindle2& c, const SheetFrame& s, int32_t layer, int16_t edge)
{
    c.SetPropLayer(int16_t(layer));
    c.SetPropLineType(edge);
    const auto frame = [&](double hw, double hh) {
        SheetPolyline(c, {{s.cx + hw, s.cy + hh}, {s.cx - hw, s.cy + hh}, {s.cx - hw, s.cy - hh}, {s.cx + hw, s.cy - hh},
                     {s.cx + hw, s.cy + hh}});
    };
    frame(s.hw, s.hh);
    // Without a margin the inner frame would fall exactly on the outer one, so it is drawn only
    // for a positive margin.
    if (s.margin > 0.0)
        frame(s.hw - s.margin, s.hh - s.margin);
}

void DrawTitle(Brindle::_DBrindle2& c, const SheetFrame& s, int32_t layer, const QString& title, const QString& date)
{
    c.SetPropLayer(int16_t(layer));
    c.SetPropLineType(SolidLineType);
    // The inner frame's upper edge, from which the title block is measured downwards: title at
    // 22.5 mm, underline at 33.75 mm, date at 45.5 mm on paper.
    const double top = s.cy + s.hh - s.margin;
    const double t = 15.0 * s.unit;
    SheetText(c, title, s.cx, top - 1.5 * t, 15.0, TextCentred);
    const double half = TitleUnderlineHalfLength(title, s.scale);
    SheetPolyline(c, {{s.cx - half, top - 2.25 * t}, {s.cx + half, top - 2.25 * t}});
    SheetText(c, date, s.cx, top - 2.5 * t - 8.0 * s.unit, 8.0, TextCentred);
}

// On the layer and line type in force: the title's, else the frame's.
void DrawScaleBar(Brindle::_DBrindle2& c, const SheetFrame& s)
{
    // Already in ground metres, so it is added to coordinates without `unit`. On A1 at 1:5000 it
    // is 1000, which takes up 200 mm of paper.
    const double d = ScaleBarLength(s.paperWidth, s.scale);
    // Written as a negation so that NaN also ends here.
    if (!(d > 0.0))
        return;
    const double u = s.unit;
    const double x0 = s.cx - (s.hw - s.margin) + 12.0 * u;
    const double bottom = s.cy - (s.hh - s.margin);
    const double y1 = bottom + 18.0 * u;
    const double y2 = bottom + 24.0 * u;
    const double ym = (y1 + y2) / 2.0;
    SheetPolyline(c, {{x0, y1}, {x0, y2}});
    SheetPolyline(c, {{x0 + d / 2.0, y1}, {x0 + d / 2.0, y2}});
    SheetPolyline(c, {{x0 + d, y1}, {x0 + d, y2}});
    SheetPolyline(c, {{x0, y1}, {x0 + d, y1}});
    SheetPolyline(c, {{x0 + d, ym}, {x0, ym}});
    const ScaleBarLabels labels = ScaleBarTexts(d);
    const double y = bottom + 34.2 * u;
    SheetText(c, labels.start, x0, y, 6.0, TextCentred);
    SheetText(c, labels.half, x0 + d / 2.0, y, 6.0, TextCentred);
    SheetText(c, labels.end, x0 + d, y, 6.0, TextCentred);
}

// Draws one row per legend line: the text, then an arrow as long as the line's scale length in
// metres. It sets its own layer and line type, so it does not depend on what was drawn before.
void DrawKindLegends(Brindle::_DBrindle2& c, const SheetFrame& s, int32_t layer,
                     const std::vector<CadSheetBuilder::LegendLine>& lines)
{
    c.SetPropLayer(int16_t(layer));
    c.SetPropLineType(SolidLineType);
    const double u = s.unit;
    const double left = s.cx - (s.hw - s.margin);
    for (size_t k = 0; k < lines.size(); ++k) {
        // Rows stand 9 mm apart on paper, the first one 9 mm below the inner upper edge; k + 1
        // keeps it off the edge itself.
        const double y = s.cy + (s.hh - s.margin) - 9.0 * u * double(k + 1);
        SheetText(c, lines[k].text, left + 6.0 * u, y, 6.0, TextMiddleLeft);
        // The text starts at 6 mm and takes 3 mm, half its height, per unit of narrow length.
        // Starting the arrow at 15 mm plus the text width leaves a gap of 9 mm.
        const double x1 = left + 15.0 * u + 3.0 * u * NarrowLength(lines[k].text);
        const double x2 = x1 + lines[k].length;
        SheetPolyline(c, {{x1, y}, {x2, y}});
        // The barbs are 6 mm long at 30° to the shaft: they reach back about 5.2 mm and 3 mm to
        // either side of the tip.
        const double dx = 6.0 * u * std::cos(HeadAngle);
        const double dy = 6.0 * u * std::sin(HeadAngle);
        SheetPolyline(c, {{x2 - dx, y - dy}, {x2, y}, {x2 - dx, y + dy}});
    }
}

} // namespace CadSheetDrawing

using namespace CadSheetDrawing;

// Sums the displacement kinds first, then the kinds known only from the request, and divides by
// the count. Two instruments at (100, 200) and (300, 600) give (200, 400).
CadSheetBuilder::Centre CadSheetBuilder::ComputeDrawingCentre(const CadPlanSources& sources,
                                                              const std::vector<bool>& ticks)
{
    PlaneRectConverter converter;
    // Negative zones are raised to 0 because the cast to unsigned would turn them into huge
    // numbers. The converter is used only if the zone is valid; otherwise the null pointer makes
    // AddLonLat skip its points.
    converter.SetZoneOrigin(uint32_t(std::max(0, sources.baseZone)));
    const PlaneRectConverter* lonLat = IsZoneValid(sources.baseZone) ? &converter : nullptr;
    CentreSum sum;
    static const PartsTable NoParts;
    const PartsTable& parts = sources.parts ? *sources.parts : NoParts;

    for (const EngineKindTick& kind : EngineKindTicks) {
        const DisplacementData* data = sources.displacements[size_t(kind.kind)].data;
        if (!SheetTicked(ticks, kind.tick) || data == nullptr)
            continue;
        for (int i = 0; i < data->ActiveCount(); ++i) {
            const DisplacementInstrument item = data->Instrument(i);
            if (!IsPartsVisible(parts, *kind.kindName, item.name))
                continue;
            // The mode applies to the displacement kinds alone; the parts summed below carry their
            // own refer type for each point.
            if (sources.mapMode)
                AddLonLat(sum, lonLat, item.lonX, item.latY);
            else
                sum.Add(item.lonX, item.latY);
        }
    }
    for (const PartKindTick& kind : PartKindTicks)
        if (SheetTicked(ticks, kind.tick))
            AddPartKind(sum, parts, RequestOnlyKinds::KindName(kind.kind), lonLat);

    // Guards the division: with nothing shown the sheet is centred on the origin.
    if (sum.count == 0)
        return {};
    return {sum.east / sum.count, sum.north / sum.count};
}

// A kind gets a line when it is ticked, has data and has at least one active instrument, so the
// arrows match kinds that can appear. Amount and length are written with one decimal: 10 and 50
// for the first kind give "孔内傾斜計(10.0mmあたり 50.0m)".
std::vector<CadSheetBuilder::LegendLine> CadSheetBuilder::KindLegendLines(const CadPlanSources& sources,
                                                                          const std::vector<bool>& ticks)
{
    struct LegendKind {
        DisplacementKind kind;
        int tick;
        const char16_t* format;
    };
    static const LegendKind Kinds[] = {
        {DisplacementKind::Inclino, TickInclino, u"孔内傾斜計(%1mmあたり %2m)"},
        {DisplacementKind::Dist, TickDist, u"パイプ式歪計(%1μstrainあたり %2m)"},
        {DisplacementKind::Tilt, TickTilt, u"地盤傾斜計(%1秒あたり %2m)"},
        {DisplacementKind::Gps, TickGps, u"ＧＰＳ(%1mmあたり %2m)"},
        {DisplacementKind::Expand, TickExpand, u"地盤伸縮計(%1mmあたり %2m)"},
    };
    std::vector<LegendLine> lines;
    for (const LegendKind& kind : Kinds) {
        const DisplacementLayer& layer = sources.displacements[size_t(kind.kind)];
        if (!SheetTicked(ticks, kind.tick) || layer.data == nullptr || layer.data->ActiveCount() <= 0)
            continue;
        const double a = layer.settings.scaleAmount;
        const double b = layer.settings.scaleLength;
        const QString text = QString::fromUtf16(kind.format)
                                 .arg(QString::asprintf("%.1lf", a), QString::asprintf("%.1lf", b));
        // A length that is not finite becomes 0, which keeps infinities and NaN out of the arrow's
        // coordinates.
        lines.push_back({text, std::isfinite(b) ? b : 0.0});
    }
    return lines;
}

QStringList CadSheetBuilder::BuildDrawing(Brindle::_DBrindle2& control, const CadSheetSettings& settings,
                                   const CadPlanSources& sources) const
{
    // Clamped because both indices go straight into fixed tables: -1 becomes 0, and a paper index
    // of 99 becomes 12, the last entry.
    const int paperIndex = std::clamp(settings.paperIndex, 0, PaperCount - 1);
    const int scaleIndex = std::clamp(settings.scaleIndex, 0, ScaleCount - 1);
    const PaperSize& paper = Papers[size_t(paperIndex)];
    const int16_t scale = ScaleDenominators[size_t(scaleIndex)];
    const std::vector<bool>& ticks = settings.ticks;

    const Centre centre = ComputeDrawingCentre(sources, ticks);
    control.Initialize();
    control.SetPaperInfo(int16_t(paperIndex), 1, 10.0, 0.0, 0.0);
    // Pairs the middle of the paper in millimetres with the centre in plane metres: on A1 the
    // paper point (420.5, 297) is the instruments' mean position.
    control.SetCoordSpacifyRealscale(1, paper.width / 2.0, paper.height / 2.0, centre.x, centre.y);
    control.SetPropScale(scale);
    control.SetDefaultLineType();

    const LayerTable layers = BuildLayerTable(ticks);
    for (int slot = 0; slot < LayerSlotCount; ++slot) {
        // Unticked slots hold layer -1 and must not be named. A displacement kind names two
        // layers, as its two slots share one tick.
        if (!SheetTicked(ticks, LayerSlotTicks[size_t(slot)]))
            continue;
        const QString name = QString::fromLatin1(LayerSlotNames[size_t(slot)]);
        control.SetLayerName(int16_t(layers[size_t(slot)]), name, name);
    }
    const int16_t edge = control.AddLineType(QStringLiteral("EDGE"), 0, 4, 65535, 65535);

    SheetFrame sheet;
    sheet.cx = centre.x;
    sheet.cy = centre.y;
    sheet.scale = scale;
    sheet.unit = scale / 1000.0;
    sheet.paperWidth = paper.width;
    // Half the paper in ground metres: A1 at 1:5000 gives 5 * 841 / 2 = 2102.5.
    sheet.hw = sheet.unit * paper.width / 2.0;
    sheet.hh = sheet.unit * paper.height / 2.0;
    const bool marginSet = settings.margin != Geo::UnsetCoordinate && std::isfinite(settings.margin);
    sheet.margin = marginSet && settings.margin > 0.0 ? sheet.unit * settings.margin : 0.0;

    if (SheetTicked(ticks, TickPaper))
        DrawPaperFrame(control, sheet, layers[SlotPaper], edge);
    if (SheetTicked(ticks, TickTitle))
        DrawTitle(control, sheet, layers[SlotTitle], settings.title, settings.date);
    if (SheetTicked(ticks, TickLegend)) {
        // Has to run before DrawKindLegends, which switches to the legend layer; in the other
        // order the scale bar would land there too.
        DrawScaleBar(control, sheet);
        DrawKindLegends(control, sheet, layers[SlotLegend], KindLegendLines(sources, ticks));
    }

    QStringList leftOut;
    // Calling an empty std::function would throw, so an unset callback is skipped and the returned
    // list stays empty.
    if (drawInstruments) {
        CadInstrumentSheet instruments;
        // The control is only lent for the call, and `instruments` is a local, so the callback
        // must not keep a reference to either.
        instruments.control = &control;
        instruments.scale = scale;
        instruments.centreX = centre.x;
        instruments.centreY = centre.y;
        instruments.baseZone = sources.baseZone;
        instruments.zoneValid = IsZoneValid(sources.baseZone);
        instruments.ticks = ticks;
        instruments.layers = layers;
        leftOut = drawInstruments(instruments);
    }

    QVariantList none;
    // The last two calls follow the instruments, so the view is updated once all shapes are in.
    control.Invoke(Brindle::DispLaterBuild55, none);
    control.UpdateView();
    return leftOut;
}
