/*
 * Draws a borehole's movement at one depth around a polar centre, either as a track with one point
 * per survey or as a single arrow. DrawPlot opens the gauge through the subclass's OpenGauge,
 * turns the start and end dates into survey indices and hands both to one of the two drawing
 * methods. Each vector is the variation against the start survey, with X plotted upwards and Y to
 * the right. The track can be replayed from a recorded path, while the arrow keeps just its vector
 * between draws.
 */
#include "instruments/depthcharts/CDirectionDiagram.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/LocaleNumber.h"
#include "common/Values.h"
#include "document/polar/PolarArrow.h"
#include "document/polar/PolarPath.h"
#include "drawing/SaveDXFModule.h"
#include "instruments/depthcharts/DirectionDiagramGauge.h"

#include <cmath>

namespace DirectionDiagramArrow {

// With y zero the quotient is undefined, so theta becomes plus or minus a quarter turn by the sign
// of x; a zero x leaves theta at 0. Since atan cannot tell opposite vectors apart, sigma carries
// the side: x = 1, y = -1 gives theta = -pi/4 and sigma = -1.
Head HeadOf(double x, double y)
{
    Head h;
    if (x != 0.0)
        h.theta = y != 0.0 ? std::atan(x / y) : std::copysign(M_PI / 2.0, x);
    h.sigma = y >= 0.0 ? 1.0 : -1.0;
    return h;
}

} // namespace DirectionDiagramArrow

CDirectionDiagram::CDirectionDiagram(const PolarFigureTraits& traits)
    : CPolarFigure(traits)
{
    KoFont.Size = 5.0;
}

QString CDirectionDiagram::NameLabel() const
{
    return KoName + QStringLiteral("（") + LocaleNumber::FormatGeneral(DrawDepth) + QStringLiteral("ｍ）");
}

void CDirectionDiagram::WriteKindRow(BinaryWriter& fn, KindRow row, int16_t /*Mode*/,
                                     const QString& /*SaveVersion*/) const
{
    if (row != KindRow::AfterTitle)
        return;
    // ReadKindRow reads these two values back in the same order and width, whatever the mode or
    // version.
    fn.WriteInt16(DrawStyle);
    fn.WriteDouble(DrawDepth);
}

void CDirectionDiagram::ReadKindRow(BinaryReader& fn, KindRow row, int16_t /*Mode*/, const QString& /*LoadVersion*/)
{
    if (row != KindRow::AfterTitle)
        return;
    DrawStyle = fn.ReadInt16();
    DrawDepth = fn.ReadDouble();
}

void CDirectionDiagram::CopyOwnInto(CPolarFigure& to) const
{
    // The cast is unchecked, so the target must be a direction diagram.
    auto& diagram = static_cast<CDirectionDiagram&>(to);
    diagram.DrawStyle = DrawStyle;
    diagram.DrawDepth = DrawDepth;
}

void CDirectionDiagram::AppendDrawnFrom(std::vector<double>& from, int32_t /*index*/) const
{
    // DrawStyle is reduced to zero or not, because any non-zero value draws the same summed
    // variation.
    from.insert(from.end(), {double(DrawStyle != 0), DrawDepth});
}

void CDirectionDiagram::DrawPlot(CViewInfo& view, double rate, const PolarGeometry& g, int32_t index)
{
    // A replayed track needs no gauge, so this comes before the gauge is opened.
    if (!DrawArrow && ReplayPath(view, rate))
        return;
    const std::unique_ptr<DirectionDiagramGauge> gauge = OpenGauge(index);
    const int32_t s = gauge->SurveyAtDate(DateStart);
    const int32_t e = gauge->SurveyAtDate(DrawEndDate());
    if (s < 0 || e < 0 || gauge->Rows(s) == 0)
        return;
    if (DrawArrow) {
        DrawDirectionArrow(view, rate, g, *gauge, s, e);
        return;
    }
    const CadJoinScope join;
    DrawDirectionLine(view, rate, g, *gauge, s, e);
}

void CDirectionDiagram::DrawDirectionLine(CViewInfo& view, double rate, const PolarGeometry& g,
                                          DirectionDiagramGauge& gauge, int32_t s, int32_t e)
{
    CDrawCache* recording = StartPathRecording(PathCacheSize(s, e));
    {
        PolarPath path(view, rate, {LStyle, LThick, lColor, LMark, LSize}, {Left(), Bottom(), Right(), Top()},
                       recording);
        // The track starts at the centre; a survey left out joins its
        // neighbours.
        double px = g.cx;
        double py = g.cy;
        for (int32_t i = s + 1; i <= e; ++i) {
            // Skipping leaves px and py alone, so the next segment starts at the last point drawn.
            if (LstDateUndraw.SearchDate(gauge.DateOf(i)) != 0 || !gauge.Holds(i))
                continue;
            const auto [x, y] = gauge.Variation(i, s);
            if (x == MissingValue || y == MissingValue)
                continue;
            const double nx = g.cx + g.scale * y;
            const double ny = g.cy + g.scale * x;
            path.Segment(px, py, nx, ny);
            px = nx;
            py = ny;
        }
    }
    // The inner block has ended by now, so the path is destroyed before the recording is closed.
    if (recording)
        recording->CacheEnd();
}

void CDirectionDiagram::DrawDirectionArrow(CViewInfo& view, double rate, const PolarGeometry& g,
                                           DirectionDiagramGauge& gauge, int32_t s, int32_t e)
{
    double x = MissingValue;
    double y = MissingValue;
    if (!KeptArrowValue(x, y)) {
        std::tie(x, y) = gauge.Variation(e, s);
        KeepArrowValue(x, y);
    }
    // Without a value the tip falls on the centre.
    if (x == MissingValue || y == MissingValue) {
        x = 0.0;
        y = 0.0;
    }
    const DirectionDiagramArrow::Head head = DirectionDiagramArrow::HeadOf(x, y);
    PolarArrow::Draw(view, rate, LStyle, LThick, lColor, {Left(), Bottom(), Right(), Top()}, g.cx, g.cy,
                     g.cx + g.scale * y, g.cy + g.scale * x, head.theta, head.sigma);
}
