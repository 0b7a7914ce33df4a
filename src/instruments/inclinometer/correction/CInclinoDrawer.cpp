/*
 * Draws one inclinometer survey as two side-by-side depth profiles, X on the left and Y on the
 * right, with immovable layer lines, depth scale, labels and an optional depth marker. The public
 * drawing calls work out or receive one displacement entry and one side entry per table row,
 * choose which profiles appear, and hand over to a single routine that paints everything. World
 * limits per axis are shared state: they are set by hand or by auto scaling and only read while
 * painting, so they must be in place first. Auto scaling works on the table remembered from the
 * last initialisation or drawing.
 */
#include "instruments/inclinometer/correction/CInclinoDrawer.h"

#include "common/QvMath.h"
#include "common/TypeModule.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/detail/InclinoPicture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using Rgb = InclinoPicture;

// Folds the axis type into an index of the two-element limit arrays: 0 is X and everything else,
// negative numbers included, is Y, so the index stays in range.
int DrawerAxis(int32_t axisType)
{
    return axisType == 0 ? 0 : 1;
}

// The isfinite test also rejects NaN and infinity, which differ from MissingValue but would give
// unusable pixel positions.
bool DrawerPresent(double v)
{
    return v != MissingValue && std::isfinite(v);
}

// Rounded to the decimals, never "-0.0".
QString DrawerNumber(double v, int decimals)
{
    double r = TypeModule::RoundHalfUp(v, int16_t(decimals));
    // Negative zero compares equal to 0, so the assignment replaces it with plain zero. A value
    // such as -0.04 at one decimal then reads "0.0" and carries no minus sign.
    if (r == 0)
        r = 0;
    return QString::number(r, 'f', decimals);
}

// One panel: displacement d and depth z map to (centre + d·fx, top + z·fy).
struct DrawerPanel {
    double left, top, right, bottom, centre, fx, fy;

    // Displacement 0 falls on the middle of the panel and depth 0 on its top edge, whatever the
    // world limits are; the limits only set the scale.
    double X(double d) const { return centre + d * fx; }
    double Y(double z) const { return top + z * fy; }
};

// Only the spans of the world limits enter the mapping. With left 150, right 450 and limits -10 to
// 10, fx is 300 / 20 = 15 pixels per unit, so a displacement of 4 lands at 300 + 60 = 360.
DrawerPanel MakeDrawerPanel(double left, double top, double right, double bottom, double worldLeft,
                            double worldRight, double worldTop, double worldBottom)
{
    DrawerPanel p{left, top, right, bottom, (left + right) / 2, 0, 0};
    const double spanX = worldRight - worldLeft;
    const double spanY = worldBottom - worldTop;
    // A zero or non-finite span keeps the factor at 0, which collapses the values onto the centre
    // line or top edge and avoids a division by zero.
    if (std::isfinite(spanX) && spanX != 0)
        p.fx = (right - left) / spanX;
    if (std::isfinite(spanY) && spanY != 0)
        p.fy = (bottom - top) / spanY;
    return p;
}

// Segments from each row to the next; a missing value breaks the line.
// `value` gives the value of a 1-based row.
void DrawerProfile(InclinoPicture& pic, const DrawerPanel& p, const CInclinoCorrectionTable& dt,
                   const std::function<double(int)>& value)
{
    // Row i is joined to row i + 1, so n rows give at most n - 1 segments. A table of one row
    // draws nothing, and neither does a present value between two missing ones.
    for (int i = 1; i < dt.count(); ++i) {
        const CInclinoCorrectionRow& a = dt.Items(i);
        const CInclinoCorrectionRow& b = dt.Items(i + 1);
        const double va = value(i), vb = value(i + 1);
        if (!DrawerPresent(va) || !DrawerPresent(vb) || !DrawerPresent(a.Depth) || !DrawerPresent(b.Depth))
            continue;
        pic.Line(p.X(va), p.Y(a.Depth), p.X(vb), p.Y(b.Depth));
    }
}

// Builds the chain of steps switched on for an axis: both flags give "測定値→０点補正→ねじれ補正", none gives
// "補正なし". The order of the two tests is the order shown.
QString CorrectionStateText(bool drift, bool twist)
{
    QString text;
    if (drift)
        text += QStringLiteral("→０点補正");
    if (twist)
        text += QStringLiteral("→ねじれ補正");
    return text.isEmpty() ? QStringLiteral("補正なし") : QStringLiteral("測定値") + text;
}

constexpr uint32_t DrawerGrey = Rgb::Rgb(115, 115, 115);
constexpr uint32_t DrawerLayerGreen = Rgb::Rgb(80, 134, 13);
// The legend and the side profiles both take these two colours, so a change here keeps them
// matched.
constexpr uint32_t DrawerZeroSide = Rgb::Rgb(255, 96, 175);
constexpr uint32_t DrawerOppositeSide = Rgb::Rgb(97, 235, 215);

} // namespace

// Keeps plain pointers without taking ownership, so both objects must outlive later auto scaling.
// The drawing calls overwrite these pointers with their own arguments.
void CInclinoDrawer::Init(const CInclinoCorrectionTable& dt, const CTaoreNejireHoseiInfo& info)
{
    dt_ = &dt;
    info_ = &info;
}

void CInclinoDrawer::SetScaleH(double worldLeft, double worldRight, int32_t axisType)
{
    WorldLeft[DrawerAxis(axisType)] = worldLeft;
    WorldRight[DrawerAxis(axisType)] = worldRight;
}

void CInclinoDrawer::SetScaleV(double worldTop, double worldBottom, int32_t axisType)
{
    WorldTop[DrawerAxis(axisType)] = worldTop;
    WorldBottom[DrawerAxis(axisType)] = worldBottom;
}

// Derives the displacements against the table's base and passes them on. Without a prior table and
// settings, or with an empty table, the present limits stay as they are.
void CInclinoDrawer::CalcAutoScale()
{
    if (!dt_ || !info_ || dt_->count() == 0)
        return;
    CalcAutoScale(dt_->Displacements(info_->HoseiInfoTable.BaseTableOf(*dt_)));
}

void CInclinoDrawer::CalcAutoScale(std::span<const CInclinoDisplacements> heni)
{
    if (!dt_ || dt_->count() == 0)
        return;
    // The loop below indexes heni by row number, so a span of another length is refused before any
    // limit changes.
    if (heni.size() != size_t(dt_->count()))
        throw std::invalid_argument("one displacement a row");
    const QvMath_& math = QvMath_::Instance();
    for (int axis = 0; axis < 2; ++axis) {
        WorldTop[axis] = 0;
        // The last row's depth is taken as the bottom of the scale, which relies on the rows
        // running downwards.
        WorldBottom[axis] = dt_->Items(dt_->count()).Depth;
        // The start values are deliberately crossed, so the first ordinary value replaces both. If
        // they are still crossed after the loop, no row had a value.
        double largest = -9999999, smallest = 9999999;
        for (int i = 1; i <= dt_->count(); ++i) {
            const CInclinoDisplacements& h = heni[size_t(i - 1)];
            const double v = axis == 0 ? h.RuisekiHeniX : h.RuisekiHeniY;
            if (!DrawerPresent(v))
                continue;
            if (v < smallest)
                smallest = v;
            if (v > largest)
                largest = v;
        }
        if (largest < smallest)
            largest = smallest = 0; // no value at all
        // The larger magnitude serves both sides, which keeps the scale symmetric about the centre
        // line where zero is drawn. Values from -3.2 to 12.3 give r = 12.3 and a rounding unit of
        // 5; with 7.4 as the largest magnitude the unit would be 1.
        const double r = std::abs(largest) > std::abs(smallest) ? std::abs(largest) : std::abs(smallest);
        const double unit = (r < 10) ? 1 : 5;
        double left = math.Floor(-r, unit);
        double right = math.Ceiling(r, unit);
        // With all displacements zero or missing both limits are 0, which would leave no span to
        // scale by, so -1 to 1 is used.
        if (left == 0 && right == 0) {
            left = -1;
            right = 1;
        }
        WorldLeft[axis] = left;
        WorldRight[axis] = right;
    }
}

void CInclinoDrawer::Draw(DrawSurface& pbox, QSize pixels, const CInclinoCorrectionTable& dt,
                          const CTaoreNejireHoseiInfo& info, double viewDepth, bool individualGraphVisible)
{
    const CInclinoCorrectionTable& base = info.HoseiInfoTable.BaseTableOf(dt);
    const std::vector<CInclinoDisplacements> heni = dt.Displacements(base);
    // The sides are worked out only when they are drawn.
    const std::vector<CInclinoDirectionValues> graph = individualGraphVisible
        ? dt.GraphValues(base)
        : std::vector<CInclinoDirectionValues>(size_t(dt.count()));
    Draw(pbox, pixels, dt, CInclinoGraphRows{heni, graph}, info, viewDepth, individualGraphVisible);
}

void CInclinoDrawer::Draw(DrawSurface& pbox, QSize pixels, const CInclinoCorrectionTable& dt,
                          const CInclinoGraphRows& rows, const CTaoreNejireHoseiInfo& info, double viewDepth,
                          bool individualGraphVisible)
{
    // A view depth of 0 or less, or NaN, becomes MissingValue, which suppresses the red depth
    // marker.
    DrawGraph(pbox, pixels, dt, rows, info, viewDepth > 0 ? viewDepth : MissingValue,
              individualGraphVisible ? Profiles::CombinedAndSides : Profiles::Combined);
}

void CInclinoDrawer::Draw2(DrawSurface& pbox, QSize pixels, const CInclinoCorrectionTable& dt,
                           const CTaoreNejireHoseiInfo& info, const double& viewDepth)
{
    const CInclinoCorrectionTable& base = info.HoseiInfoTable.BaseTableOf(dt);
    // The two temporary lists live until this call returns, so the rows built from them are valid
    // throughout the painting. The view depth goes through unchanged, so unlike in the combined
    // drawing a depth of 0 gets its marker.
    Draw2(pbox, pixels, dt, CInclinoGraphRows{dt.Displacements(base), dt.GraphValues(base)}, info, viewDepth);
}

void CInclinoDrawer::Draw2(DrawSurface& pbox, QSize pixels, const CInclinoCorrectionTable& dt,
                           const CInclinoGraphRows& rows, const CTaoreNejireHoseiInfo& info, const double& viewDepth)
{
    DrawGraph(pbox, pixels, dt, rows, info, viewDepth, Profiles::SidesOnly);
}

// Paints in layers, each covering the one before: background, legend, then per axis the box, guide
// lines, ticks, profiles and texts, and last the marks that span both panels.
void CInclinoDrawer::DrawGraph(DrawSurface& pbox, QSize pixels, const CInclinoCorrectionTable& dt,
                               const CInclinoGraphRows& rows, const CTaoreNejireHoseiInfo& info, double viewDepth,
                               Profiles profiles)
{
    const std::span<const CInclinoDirectionValues> graph = rows.graph;
    const std::span<const CInclinoDisplacements> heni = rows.heni;
    // Checked before anything is painted, since the profile callbacks index both lists by row
    // without a check of their own.
    if (graph.size() != size_t(dt.count()) || heni.size() != size_t(dt.count()))
        throw std::invalid_argument("one graph value a row");
    const bool individualGraphVisible = profiles == Profiles::CombinedAndSides;
    InclinoPicture pic(pbox, pixels);
    pbox_ = &pbox;
    dt_ = &dt;
    info_ = &info;
    const double W = pic.Width(), H = pic.Height();
    auto px = [W](double percent) { return W * percent / 100; };
    auto py = [H](double percent) { return H * percent / 100; };
    // The background is cleared before the empty check, so an empty table wipes the previous
    // picture instead of leaving it standing.
    pic.Clear(Rgb::Rgb(254, 249, 224));
    if (dt.count() == 0)
        return;
    const double lastDepth = dt.Items(dt.count()).Depth;

    // Positions are percentages of the picture, so the layout follows its size. The strip between
    // 45 and 60 percent stays free for the layer connectors and their labels.
    DrawerPanel panels[2] = {
        MakeDrawerPanel(px(15), py(10), px(45), py(85), WorldLeft[0], WorldRight[0], WorldTop[0], WorldBottom[0]),
        MakeDrawerPanel(px(60), py(10), px(90), py(85), WorldLeft[1], WorldRight[1], WorldTop[1], WorldBottom[1]),
    };

    if (individualGraphVisible) {
        // Inside the legend, positions run from 0 to 100 in both directions. In a picture 1000
        // pixels wide lx is 10 and lw is 1.2, so LX(50) is 70.
        const double lx = px(1), ly = py(37.5), lw = px(12) / 100, lh = py(15) / 100;
        auto LX = [&](double u) { return lx + u * lw; };
        auto LY = [&](double u) { return ly + u * lh; };
        pic.SetPen(1, DrawSurface::PS_SOLID, DrawerGrey);
        pic.FillBox(LX(0), LY(0), LX(100), LY(100), Rgb::Rgb(255, 255, 255));
        pic.OutlineBox(LX(0), LY(0), LX(100), LY(100));
        pic.SetFontSize(8);
        pic.SetTextColor(Rgb::Rgb(40, 40, 40));
        const struct {
            double at;
            uint32_t colour;
            QString text;
        } legend[] = {{30, DrawerZeroSide, QStringLiteral("0°")}, {70, DrawerOppositeSide, QStringLiteral("180°")}};
        for (const auto& l : legend) {
            pic.SetPen(1, DrawSurface::PS_SOLID, l.colour);
            pic.Line(LX(10), LY(l.at), LX(50), LY(l.at));
            pic.Text(LX(50) + 4, LY(l.at) - pic.Extent(l.text).height() / 2.0, l.text);
        }
    }

    const DrawerPanel& xPanel = panels[0];
    const double upper = info.UpperImmovableLayer, lower = info.LowerImmovableLayer;
    for (int axis = 0; axis < 2; ++axis) {
        const DrawerPanel& p = panels[axis];
        pic.FillBox(p.left, p.top, p.right, p.bottom, Rgb::Rgb(249, 243, 183));
        pic.SetPen(2, DrawSurface::PS_SOLID, DrawerLayerGreen);
        // Layer lines use the X panel's depth scale in both panels, so they meet the connectors
        // drawn between the panels later. They match the Y profile's depths when both axes have
        // the same vertical limits.
        for (double layer : {upper, lower}) {
            if (DrawerPresent(layer))
                pic.Line(p.left, xPanel.Y(layer), p.right, xPanel.Y(layer));
        }
        pic.SetFontSize(9);
        pic.SetPen(1, DrawSurface::PS_DASH, DrawerGrey);
        pic.Line(p.left, p.top - 10, p.left, p.bottom);
        pic.Line(p.right, p.top - 10, p.right, p.bottom);
        pic.SetPen(1, DrawSurface::PS_SOLID, DrawerGrey);
        pic.Line(p.centre, p.top, p.centre, p.bottom);
        // Ticks every 5 m; a stored depth that is no number draws none.
        const bool depthUsable = DrawerPresent(lastDepth) && lastDepth < 1.0e6;
        for (int k = 0; depthUsable && k * 5.0 <= lastDepth; ++k)
            pic.Line(p.centre - px(2.5), p.Y(k * 5.0), p.centre + px(2.5), p.Y(k * 5.0));
        // Short ticks mark the measured rows, 1 percent of the width to each side against 2.5 for
        // the 5 m ticks.
        for (int i = 1; i <= dt.count(); ++i) {
            if (DrawerPresent(dt.Items(i).Depth))
                pic.Line(p.centre - px(1), p.Y(dt.Items(i).Depth), p.centre + px(1), p.Y(dt.Items(i).Depth));
        }
        // DrawerProfile passes 1-based rows while the span starts at 0, hence the subtraction here
        // and in the other callbacks.
        const auto zeroSide = [axis, graph](int i) {
            return axis == 0 ? graph[size_t(i - 1)].X0 : graph[size_t(i - 1)].Y0;
        };
        const auto oppositeSide = [axis, graph](int i) {
            return axis == 0 ? graph[size_t(i - 1)].X180 : graph[size_t(i - 1)].Y180;
        };
        if (profiles == Profiles::SidesOnly) {
            // The two sides on their own, as strong as the combined profile would be.
            pic.SetPen(2, DrawSurface::PS_SOLID, Rgb::Rgb(0, 0, 255));
            DrawerProfile(pic, p, dt, zeroSide);
            pic.SetPen(2, DrawSurface::PS_SOLID, Rgb::Rgb(255, 0, 0));
            DrawerProfile(pic, p, dt, oppositeSide);
        } else {
            // The thin side profiles go first so that the thicker combined profile stays visible
            // where they cross.
            if (individualGraphVisible) {
                pic.SetPen(1, DrawSurface::PS_SOLID, DrawerZeroSide);
                DrawerProfile(pic, p, dt, zeroSide);
                pic.SetPen(1, DrawSurface::PS_SOLID, DrawerOppositeSide);
                DrawerProfile(pic, p, dt, oppositeSide);
            }
            pic.SetPen(2, DrawSurface::PS_SOLID, Rgb::Rgb(60, 60, 255));
            DrawerProfile(pic, p, dt, [axis, &heni](int i) {
                return axis == 0 ? heni[size_t(i - 1)].RuisekiHeniX : heni[size_t(i - 1)].RuisekiHeniY;
            });
        }

        const QString title = (axis == 0 ? QStringLiteral("Ｘ") : QStringLiteral("Ｙ")) + QStringLiteral("方向");
        pic.SetTextColor(Rgb::Rgb(13, 44, 96));
        QSize e = pic.Extent(title);
        pic.Text(p.centre - e.width() / 2.0, p.top - (e.height() + 10), title);
        pic.SetTextColor(Rgb::Rgb(61, 61, 61));
        // Each limit is centred over its panel edge. A limit that is not a usable number gives an
        // empty text, not a sentinel value on screen.
        for (auto [edge, value] : {std::pair{p.left, WorldLeft[axis]}, std::pair{p.right, WorldRight[axis]}}) {
            const QString range = DrawerPresent(value) ? DrawerNumber(value, 1) + QStringLiteral("mm") : QString();
            e = pic.Extent(range);
            pic.Text(edge - e.width() / 2.0, p.top - (e.height() + 10), range);
        }
        if (DrawerPresent(lastDepth))
            pic.Text(p.centre + px(2.5) + 4, p.Y(lastDepth) + 4, DrawerNumber(lastDepth, 2) + QStringLiteral("m"));
        // Labels stop half a metre short of the last depth, which has its own label. With a last
        // depth of 20.3 the tick at 20 is drawn, but the labels end at 15 because 20 exceeds 19.8.
        for (int k = 0; depthUsable && k * 5.0 <= lastDepth - 0.5; ++k) {
            const QString label = DrawerNumber(k * 5.0, 0) + QStringLiteral("m");
            pic.Text(p.centre + px(2.5) + 4, p.Y(k * 5.0) - pic.Extent(label).height() / 2.0, label);
        }
        // Both flags are settings, so the text tells which corrections are asked for, not whether
        // corrected values exist in each row.
        const QString state = CorrectionStateText(dt.RequestDrift(axis), info.CanNejireHosei != 0);
        pic.SetFontSize(8);
        pic.SetTextColor(Rgb::Rgb(40, 40, 40));
        // The caption "補正状態" stands on the same line at the left edge: a
        // state text never starts on it, whatever the font's width.
        const double captionEnd = 10 + pic.Extent(QStringLiteral("補正状態")).width() + 6;
        pic.Text(std::max(double(p.left), captionEnd), H - (pic.Extent(state).height() + 8), state);
    }

    pic.SetPen(1, DrawSurface::PS_SOLID, DrawerLayerGreen);
    for (double layer : {upper, lower}) {
        if (DrawerPresent(layer))
            pic.Line(px(46), xPanel.Y(layer), px(59), xPanel.Y(layer));
    }
    pic.SetFontSize(8);
    pic.SetTextColor(Rgb::Rgb(37, 61, 24));
    if (DrawerPresent(upper) && DrawerPresent(lower)) {
        const QString upperText = DrawerNumber(upper, 2) + QStringLiteral("m");
        const QString lowerText = DrawerNumber(lower, 2) + QStringLiteral("m");
        const QSize ue = pic.Extent(upperText), le = pic.Extent(lowerText);
        // The upper depth stands above its line and the lower one below, which keeps the space
        // between the lines free for the layer's name.
        const double yU = xPanel.Y(upper) - (ue.height() - 1);
        const double yL = xPanel.Y(lower) + 2;
        pic.Text(px(52.5) - ue.width() / 2.0, yU, upperText);
        pic.Text(px(52.5) - le.width() / 2.0, yL, lowerText);
        const QString layerText = QStringLiteral("不動層");
        const QSize me = pic.Extent(layerText);
        // The name is left out when the layer is too thin on screen: half the distance between the
        // two labels' positions must exceed the text height.
        if ((yL - yU) / 2 > me.height())
            pic.Text(px(52.5) - me.width() / 2.0, xPanel.Y((upper + lower) / 2) - (me.height() / 2.0 - 1), layerText);
    }

    // The marker goes on after both panels so that nothing in them covers it. Its text sits just
    // above the line, which runs across the two panels on the X panel's depth scale.
    if (DrawerPresent(viewDepth)) {
        const QString depthText = DrawerNumber(viewDepth, 2) + QStringLiteral("m");
        pic.SetFontSize(9);
        pic.SetTextColor(Rgb::Rgb(255, 0, 0));
        pic.Text(10, xPanel.Y(viewDepth) - pic.Extent(depthText).height(), depthText);
        pic.SetPen(1, DrawSurface::PS_SOLID, Rgb::Rgb(255, 0, 0));
        pic.Line(10, xPanel.Y(viewDepth), px(95), xPanel.Y(viewDepth));
    }

    // The caption is measured at font size 8, the size also used for captionEnd above. Changing
    // one without the other would break the room kept for it beside the state text.
    pic.SetFontSize(8);
    pic.SetTextColor(Rgb::Rgb(13, 44, 96));
    const QString caption = QStringLiteral("補正状態");
    pic.Text(10, H - (pic.Extent(caption).height() + 9), caption);
    pic.SetPen(1, DrawSurface::PS_DOT, Rgb::Rgb(61, 61, 61));
    pic.Line(10, H - 8, W - 10, H - 8);
}
