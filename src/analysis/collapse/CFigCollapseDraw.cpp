// The failure-prediction figure's drawing pass: the recalculation of a marked
// figure first, then the frame with titles, axes, grid, zero and month lines,
// the readings, the predicted curve and the trial correlations or predicted
// failure times (recorded for the screen or replayed), the result text and the
// legend.
#include "analysis/collapse/CFigCollapse.h"

#include "common/TypeModule.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/DrawDCAxes.h"
#include "document/timechart/TimeChartMonthLines.h"
#include "document/timechart/TimeChartPixelColumns.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartSeries.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int16_t CadViewKind = 50;
constexpr int16_t HourMinuteFormat = 70;

// An empty list counts as finite; one NaN or infinity among the values is enough to refuse them
// all.
bool Finite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// A value range that places something: both ends given, the top above the bottom.
bool UsableRange(double top, double bottom)
{
    // The strict comparison also refuses equal ends, so the scale formulas that divide by top
    // minus bottom never meet a zero there.
    return top != MissingValue && bottom != MissingValue && Finite({top, bottom}) && top > bottom;
}

// A digest of a point list's dates and values: a point changed in place still
// drops the recording drawn from it.
void AppendDigest(std::vector<double>& from, const ColElementScatter& points)
{
    // Each value's bit pattern is mixed in sequence, so the same points in another order give
    // another digest.
    uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](double value) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ULL;
    };
    for (const CElementScatter& p : points) {
        mix(p.PlotDate);
        mix(p.DataX);
    }
    // A double holds whole numbers exactly only up to 53 bits, so the 64-bit hash goes in as two
    // 32-bit halves. The whole list is walked at each call, on a replay too.
    from.insert(from.end(), {double(points.size()), double(uint32_t(hash)), double(uint32_t(hash >> 32))});
}

// Writes `text` from x: its first cell begins half a cell to the right of x.
void TextFrom(CViewInfo& vinfo, double rate, double x, double y, double size, const QString& text)
{
    // The text is placed by its centre. Five characters of size 4 at x = 10 are centred at 10 + 4
    // * 6 / 2 = 22, and so cover 12 to 32.
    FontsModule::DrawFullWidthText(vinfo, rate, x + size * (double(text.size()) + 1.0) / 2.0, y, 0.0, size, 1, text);
}

// The pen and brush of a graph, selected for the scope and then deleted.
class GraphPen {
public:
    GraphPen(CViewInfo& vinfo, const CLineProperty& line) : vinfo_(vinfo)
    {
        oldPen_ = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, line.LThick, line.lColor));
        oldBrush_ = DrawDC::SelectBrush(vinfo, DrawDC::CreateBrush(vinfo, line.lColor, line.LMark > 4));
    }
    ~GraphPen()
    {
        // Selecting the old object back returns the one made in the constructor, which is then no
        // longer in use and can be deleted. The brush goes first, the reverse of the order of
        // selection.
        DrawDC::DeleteBrush(vinfo_, DrawDC::SelectBrush(vinfo_, oldBrush_));
        DrawDC::DeletePen(vinfo_, DrawDC::SelectPen(vinfo_, oldPen_));
    }
    // A copy would select the old objects back and delete the pen and brush a second time.
    GraphPen(const GraphPen&) = delete;
    GraphPen& operator=(const GraphPen&) = delete;

private:
    CViewInfo& vinfo_;
    DrawDC::Pen oldPen_ = 0;
    DrawDC::Brush oldBrush_ = 0;
};

// A plain line pen for a scope.
template <class Draw>
void WithPen(CViewInfo& vinfo, int16_t thickness, int16_t colour, Draw draw)
{
    const DrawDC::Pen old = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, thickness, colour));
    draw();
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, old));
}

} // namespace

// Where one list lands: its points, its graph's style, the plot and the scale.
struct CFigCollapse::SeriesPlace {
    // Borrowed from the figure's own lists, so the place must not outlive the pass, nor may the
    // list change during it.
    const ColElementScatter* points = nullptr;
    bool fromConnection = false;                // the line starts at `connection`, which has no mark
    std::optional<CElementScatter> connection;  // none: the line starts at its own first point
    int16_t graph = 0;
    // False for the predicted failure times: marks without a line, values read as dates, and the
    // label set at the last mark instead of the last segment.
    bool lines = true;
    QString label; // written at the last drawn end when the sheet has no legend
    double x0 = 0.0, x1 = 0.0, bottom = 0.0, top = 0.0;
    double ds = 0.0, de = 0.0;
    double vMin = 0.0, vMax = 0.0;
    // The lower and upper edge of the view in sheet units, used as drawing limits next to x0 and
    // x1; the plot's own edges are bottom and top.
    double yv0 = 0.0, yv1 = 0.0;
    bool labels = false;

    // Needs de to differ from ds, which PaintOrReplay checks first. With x0 = 40, x1 = 240 and a
    // period from 100 to 200, date 150 lands at 40 + 50 * 200 / 100 = 140. Dates outside the
    // period give positions outside the plot; nothing is clamped.
    double X(double date) const { return x0 + (date - ds) * (x1 - x0) / (de - ds); }
    // Needs vMax to differ from vMin, which the callers of PaintOrReplay check. With bottom 10,
    // top 110 and a scale from 0 to 50, the value 20 lands at 10 + 20 * 100 / 50 = 50.
    double Y(double value) const { return bottom + (value - vMin) * (top - bottom) / (vMax - vMin); }
};

void CFigCollapse::CacheClear()
{
    for (CDrawCache& cache : caches_)
        cache.CacheClear();
}

// Looks the instrument up without asking for its file to be read, and gives -1 when its data is
// not in memory. Draw relies on this for an unmarked figure, and AnswerTexts for the unit.
int32_t CFigCollapse::FileIndexAtHand() const
{
    // The index is checked against the table before use. A record that names a file counts only
    // once it is loaded; one with no file path has nothing to wait for and counts at once.
    const auto atHand = [](const auto& table, int32_t index) {
        if (index < 0 || size_t(index) >= table.size())
            return -1;
        const auto& record = table[size_t(index)];
        return record.FilePath.isEmpty() || record.LoadedFlg ? index : -1;
    };
    if (DataType == ExtensometerKind)
        return atHand(ExpandGauges, ExpandModule::FindExpandGauge(fileName, false));
    if (DataType == OtherSeriesKind)
        return atHand(OtherGauges, OtherModule::FindOtherGauge(fileName, false));
    return -1;
}

// An index of -1 is accepted and gives millimetres, so the frame's title and the answer text have
// a unit even with no instrument at hand.
QString CFigCollapse::UnitAt(int32_t fileIndex) const
{
    if (DataType == OtherSeriesKind && fileIndex >= 0 && size_t(fileIndex) < OtherGauges.size())
        return OtherGauges[size_t(fileIndex)].ValueUnit;
    return QStringLiteral("mm");
}

// The number ties a recording to the state of the instrument's record: PaintOrReplay passes it to
// the cache check. Without a matching record it is 0.
int32_t CFigCollapse::RevisionAt(int32_t fileIndex) const
{
    if (fileIndex < 0)
        return 0;
    if (DataType == ExtensometerKind && size_t(fileIndex) < ExpandGauges.size())
        return ExpandGauges[size_t(fileIndex)].Revision;
    if (DataType == OtherSeriesKind && size_t(fileIndex) < OtherGauges.size())
        return OtherGauges[size_t(fileIndex)].Revision;
    return 0;
}

void CFigCollapse::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // Written as a negated comparison so that a height that is not a number is refused too, along
    // with one below 1.
    if (!(Height() >= 1.0))
        return;
    SetWidth(ginfo.WidthTotal());
    const double x0 = Left() + ginfo.WidthTitle();
    const double x1 = Right() - ginfo.WidthLegend();
    // A marked figure is brought up to date before anything is drawn, so that
    // the axes and the series of one pass share one set of scales. Only then
    // may the instrument's file be read; an unmarked figure draws from its lists.
    int32_t index = bRecalcNeed ? GetFileIndex() : FileIndexAtHand();
    // The index is looked up again after PickData, since the first one came from GetFileIndex and
    // does not tell whether the record is loaded now. If it is not, only the frame is drawn.
    if (index >= 0 && bRecalcNeed) {
        PickData(false);
        index = FileIndexAtHand();
    }
    // Called even with an index of -1: the frame, titles and month lines then still appear, but no
    // value axes, grid or zero line.
    DrawWaku(vinfo, ginfo, rate, index);
    if (index < 0)
        return;
    const int32_t revision = RevisionAt(index);
    {
        CadJoinScope join;
        DrawSeries(vinfo, ginfo, rate, x0, x1, CollapseSeriesAllReadings, CollapseGraphMeasured,
                   CollapseAxisDisplacement, revision);
        DrawSeries(vinfo, ginfo, rate, x0, x1, CollapseSeriesCurve, CollapseGraphPredicted, CollapseAxisDisplacement,
                   revision);
        // The two -1 arguments make DrawSeries use the list's own number for both the graph style
        // and the axis.
        if (CalcType == CollapseTertiaryCreep)
            DrawSeries(vinfo, ginfo, rate, x0, x1, CollapseSeriesTrials, -1, -1, revision);
    }
    // The inner axis shows either correlations or times, by CalcType, so just one of the two kinds
    // of series is drawn. DrawWaku and DrawLegend make the same choice and must stay in step with
    // this one.
    if (CalcType != CollapseTertiaryCreep)
        DrawPredictedTimes(vinfo, ginfo, rate, x0, x1, revision);
    DrawAnswer(vinfo, ginfo, rate, x0);
    // Without a legend column PlaceFor turns on the labels at the ends of the series instead.
    if (ginfo.WidthLegend() > 0.0)
        DrawLegend(vinfo, ginfo, rate, x0, x1);
}

void CFigCollapse::DrawWaku(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, int32_t fileIndex)
{
    const double left = Left();
    const double right = Right();
    const double top = Top();
    const double bottom = Bottom();
    // The title width is split into two equal columns: left to xm for the inner axis, xm to x0 for
    // the displacement axis. With left = 20 and a title width of 40, xm is 40 and x0 is 60, where
    // the plot begins.
    const double xm = left + ginfo.WidthTitle() / 2.0;
    const double x0 = left + ginfo.WidthTitle();
    const double x1 = right - ginfo.WidthLegend();
    const auto pattern = int16_t(Style());
    const DrawDC::Pen oldPen = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, Thick(), Color()));
    // These shared settings are for the CAD view and have to be in place before the axes further
    // down are drawn.
    if (vinfo.Mode() == CadViewKind) {
        AxisCadTickColor = Color();
        AxisCadTickThickness = Thick();
        AxisCadLabelColor = MeFont.Color;
    }
    DrawDC::DrawClippedLine(vinfo, pattern, rate, xm, top, xm, bottom);
    DrawDC::DrawClippedLine(vinfo, pattern, rate, x0, top, x0, bottom);
    DrawFrameSides(vinfo, pattern, rate, left, bottom, right, top);
    if (ginfo.WidthLegend() > 0.0)
        DrawDC::DrawClippedLine(vinfo, pattern, rate, x1, top, x1, bottom);

    const int16_t inner = CalcType == CollapseTertiaryCreep ? CollapseGraphCorrelation : CollapseGraphFailureTimes;
    DrawAxisTitle(vinfo, rate, ginfo, inner, left, xm, QString());
    DrawAxisTitle(vinfo, rate, ginfo, CollapseGraphMeasured, xm, x0,
                  QLatin1Char('(') + UnitAt(fileIndex) + QLatin1Char(')'));

    const double vMax = MemoriValue(CollapseAxisDisplacement, CollapseScaleMax);
    const double vMin = MemoriValue(CollapseAxisDisplacement, CollapseScaleMin);
    const double vPitch = MemoriValue(CollapseAxisDisplacement, CollapseScalePitch);
    // The axis values are written in MeFont, so it is selected here once, after the titles, which
    // select fonts of their own.
    if (fileIndex >= 0) {
        FontsModule::SelectTextFont(vinfo, MeFont.name, MeFont.Size, MeFont.Color, rate);
        // An axis whose ends are missing, equal or reversed, or whose pitches are not finite, is
        // left out while the rest of the frame is still drawn.
        const auto axis = [&](double axisTop, double axisBottom, double pitch, double subPitch, double x, bool dates) {
            if (UsableRange(axisTop, axisBottom) && Finite({pitch, subPitch}))
                DrawDC::DrawValueAxis(vinfo, rate, axisTop, axisBottom, MeStyle, pitch, MeSubStyle, subPitch, top,
                                      bottom, x, MeFont.Size, MeFontPos, true, false, dates);
        };
        axis(vMax, vMin, vPitch, MemoriValue(CollapseAxisDisplacement, CollapseScaleSubPitch), x0, false);
        if (CalcType == CollapseTertiaryCreep)
            axis(MemoriValue(CollapseAxisCorrelation, CollapseScaleMax),
                 MemoriValue(CollapseAxisCorrelation, CollapseScaleMin),
                 MemoriValue(CollapseAxisCorrelation, CollapseScalePitch),
                 MemoriValue(CollapseAxisCorrelation, CollapseScaleSubPitch), xm, false);
        else if (MemoriTimeStart != NoDate && MemoriTimeEnd != NoDate)
            axis(MemoriTimeEnd, MemoriTimeStart, MemoriTimePitch, MemoriTimeSubPitch, xm, true);
    }
    const bool valueRange = fileIndex >= 0 && UsableRange(vMax, vMin);
    // The grid advances by the pitch, so a pitch of zero or below, or one that is not finite,
    // gives no grid.
    if (valueRange && bMemoriFlag && vPitch > 0.0 && std::isfinite(vPitch)) {
        WithPen(vinfo, MemoriLine.LThick, MemoriLine.lColor, [&] {
            DrawDC::DrawGridLines(vinfo, rate, vMax, vMin, vPitch, top, bottom, x0, x1, MemoriLine.LStyle, bZeroFlag);
        });
    }
    // Zero must lie strictly between the ends; on a scale from 0 to 50 it falls on the bottom edge
    // and gets no line.
    if (valueRange && bZeroFlag && vMax > 0.0 && 0.0 > vMin) {
        // This is the value scale solved for 0. With bottom 10, top 110 and a scale from -20 to
        // 80, the line runs at 10 + 20 * 100 / 100 = 30.
        const double y0 = bottom - vMin * (top - bottom) / (vMax - vMin);
        WithPen(vinfo, ZeroLine.LThick, ZeroLine.lColor,
                [&] { DrawDC::DrawClippedLine(vinfo, ZeroLine.LStyle, rate, x0, y0, x1, y0); });
    }
    if (bMonthFlag)
        DrawMonthLines(vinfo, ginfo, rate, top, bottom);
    // The frame pen stays selected from the start of the method to here, and WithPen restores it
    // after its own lines. Selecting the old pen hands it back for deletion.
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, oldPen));
}

void CFigCollapse::DrawAxisTitle(CViewInfo& vinfo, double rate, const CGraphInfo& ginfo, int16_t graph, double hl,
                                 double hr, const QString& unit)
{
    const CFontParam& font = FontData(graph);
    const QString title = Title(graph);
    const double s = font.Size;
    const double n = double(title.size());
    const double ms = MeFont.Size;
    const double h = Height();
    FontsModule::SelectTextFont(vinfo, font.name, s, font.Color, rate);
    double unitX = 0.0;
    double unitY = 0.0;
    if (font.Direction != 0) {
        // Spreads the characters so that the outer ones end 2 units inside the column. From 0 to
        // 44 with four characters of size 4, the gap is (42 - 2 - 4) / 3 - 4 = 8, which fills 2 to
        // 42. A single character has no gap, and the test avoids dividing by zero. A long title
        // gives a negative gap and closes up.
        const double pitch = n > 1.0 ? ((hr - 2.0) - (hl + 2.0) - s) / (n - 1.0) - s : 0.0;
        const double x = (hl + hr) / 2.0;
        const double y = Bottom() + h / 2.0;
        if (!title.isEmpty())
            FontsModule::DrawFullWidthText(vinfo, rate, x, y, pitch, s, 1, title);
        unitX = x;
        unitY = y - 1.2 * s;
    } else {
        // Divides the height into n + 1 equal slots, one for each character and the last for the
        // unit. Height 100, four characters and size 5 give slots of 20 and a gap of 15. The title
        // is centred 40 below the top and the unit 90 below it. An empty title leaves one slot,
        // with the unit at mid-height.
        const double pitch = h / (n + 1.0) - s;
        const double y = Top() - h * n / (2.0 * (n + 1.0));
        // Centres the title in what is left of the column once five characters of axis text and
        // 1.5 units are set aside. With a title width of 60 and axis text of size 3, that is (30 -
        // 15 - 1.5) / 2 = 6.75 from hl. In a narrow column it stays at least one character size
        // from the left edge.
        double x = hl + (ginfo.WidthTitle() / 2.0 - 5.0 * ms - 1.5) / 2.0;
        if (x < hl + s)
            x = hl + s;
        if (!title.isEmpty())
            FontsModule::DrawFullWidthText(vinfo, rate, x, y, pitch, s, 0, title);
        unitY = y - (n + 1.0) * (s + pitch) / 2.0;
        // Half the unit's width keeps its left end inside the column: "(mm)" at size 3 is centred
        // at least 6 units from hl.
        const double least = hl + ms * double(unit.size()) / 2.0;
        unitX = x < least ? least : x;
    }
    if (unit.isEmpty())
        return;
    // The unit keeps the title's typeface and colour but takes the size of the axis values.
    FontsModule::SelectTextFont(vinfo, font.name, ms, font.Color, rate);
    FontsModule::DrawFullWidthText(vinfo, rate, unitX, unitY, 0.0, ms, 1, unit);
}

void CFigCollapse::DrawMonthLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double top, double bottom)
{
    // The shared rule draws nothing for a pitch below 1 (a damaged record) or
    // a period of no whole second, so nothing divides by either.
    TimeChartMonthLines::Draw(vinfo, rate, ginfo.DateStart, ginfo.DateEnd, Left() + ginfo.WidthTitle(),
                              Right() - ginfo.WidthLegend(), top, bottom, LPitchG2, LStartG2, MonthLine.LStyle,
                              MonthLine.LThick, MonthLine.lColor);
}

// Builds the list of values a recording depends on; PaintOrReplay compares it before each replay.
// A new property that changes what PaintSeries draws must be added here, or an old recording would
// go on being shown.
std::vector<double> CFigCollapse::DrawnFrom(const CGraphInfo& ginfo, int16_t list, int16_t graph, int16_t axis) const
{
    std::vector<double> from = CacheModule::DrawnFrom(*this, ginfo);
    const CLineProperty& line = LineData(graph);
    from.insert(from.end(), {double(list), double(CalcType), double(LineKessokuType), double(line.LStyle),
                             double(line.LThick), double(line.lColor), double(line.LMark), MarkSize(graph),
                             DeFont.Size, StandardValue, double(AnswerTimeIndex)});
    // Failure times are placed by the time scale, the other lists by the minimum and maximum of
    // their own axis. Pitches are left out because they move no point.
    if (axis == CollapseAxisFailureTime)
        from.insert(from.end(), {MemoriTimeStart, MemoriTimeEnd});
    else
        from.insert(from.end(), {MemoriValue(axis, CollapseScaleMax), MemoriValue(axis, CollapseScaleMin)});
    CacheModule::AppendText(from, DeFont.name);
    CacheModule::AppendText(from, fileName);
    AppendDigest(from, CollapseDataArray(list));
    // The predicted curve starts at a picked reading.
    if (list == CollapseSeriesCurve)
        AppendDigest(from, CollapseDataArray(CollapseSeriesPicked));
    return from;
}

CFigCollapse::SeriesPlace CFigCollapse::PlaceFor(const CViewInfo& vinfo, const CGraphInfo& ginfo, double rate,
                                                 double x0, double x1, int16_t list, int16_t graph) const
{
    SeriesPlace place;
    // Only the address is taken, so a long list is not copied for each pass.
    place.points = &CollapseDataArray(list);
    place.graph = graph;
    place.x0 = x0;
    place.x1 = x1;
    place.bottom = Bottom();
    place.top = Top();
    place.ds = ginfo.DateStart;
    place.de = ginfo.DateEnd;
    place.yv1 = vinfo.Top;
    // The view's height on the sheet grows with rate: a top of 200, a height of 100 and a rate of
    // 1.5 put the lower edge at 50.
    place.yv0 = vinfo.Top - rate * vinfo.Height;
    place.labels = !(ginfo.WidthLegend() > 0.0);
    // The value scale and the label are still unset here; the caller must fill them in before Y is
    // used.
    return place;
}

void CFigCollapse::DrawSeries(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1, int16_t list,
                              int16_t graph, int16_t axis, int32_t revision)
{
    if (graph < 0)
        graph = list;
    if (axis < 0)
        axis = list;
    SeriesPlace place = PlaceFor(vinfo, ginfo, rate, x0, x1, list, graph);
    place.vMax = MemoriValue(axis, CollapseScaleMax);
    place.vMin = MemoriValue(axis, CollapseScaleMin);
    // The curve is marked as starting at a connection even when none is found. PaintSeries then
    // meets an empty first point, which draws nothing.
    if (list == CollapseSeriesCurve) {
        place.fromConnection = true;
        place.connection = GetConnectionPoint();
    }
    const QString name = FileModule::RefItemName(fileName);
    if (graph == CollapseGraphMeasured)
        place.label = name + QStringLiteral("変動量");
    else if (graph == CollapseGraphPredicted)
        place.label = name + QStringLiteral("予測変動量");
    else
        place.label = QStringLiteral("相関図");
    // Tested before the cache is touched, since Y would divide by zero on equal ends.
    if (place.vMax == place.vMin || !UsableRange(place.vMax, place.vMin))
        return;
    PaintOrReplay(vinfo, ginfo, rate, place, list, axis, revision);
}

void CFigCollapse::DrawPredictedTimes(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1,
                                      int32_t revision)
{
    SeriesPlace place = PlaceFor(vinfo, ginfo, rate, x0, x1, CollapseSeriesFailureTimes, CollapseGraphFailureTimes);
    place.lines = false;
    place.label = QStringLiteral("予測時間");
    place.vMax = MemoriTimeEnd;
    place.vMin = MemoriTimeStart;
    // Equal ends would make Y divide by zero, and NoDate marks a time scale that has not been set.
    if (MemoriTimeStart == MemoriTimeEnd || MemoriTimeStart == NoDate || MemoriTimeEnd == NoDate
        || !Finite({MemoriTimeStart, MemoriTimeEnd}))
        return;
    PaintOrReplay(vinfo, ginfo, rate, place, CollapseSeriesFailureTimes, CollapseAxisFailureTime, revision);
}

void CFigCollapse::PaintOrReplay(CViewInfo& vinfo, const CGraphInfo& ginfo, double rate, const SeriesPlace& place,
                                 int16_t list, int16_t axis, int32_t revision)
{
    // X divides by the length of the period, so an empty, reversed or non-finite one draws
    // nothing. This guards the cached and the direct way alike.
    if (place.ds == place.de || !Finite({place.ds, place.de}) || !(place.de > place.ds))
        return;
    if (!CacheModule::IsUseCache(vinfo)) {
        PaintSeries(vinfo, rate, place, nullptr);
        return;
    }
    // One recording is kept for each graph number, so two lists drawn under the same number in one
    // pass would keep displacing each other's recording.
    CDrawCache& cache = caches_[size_t(place.graph)];
    const std::vector<double> from = DrawnFrom(ginfo, list, place.graph, axis);
    // Both checks must come before IsCache, as they drop a recording that no longer fits: this one
    // for changed data or style, the next for a thinned line made for another pixel grid.
    cache.CacheCheck(revision, from);
    cache.CacheCheckGrid(TimeChartPixelColumns::Grid(vinfo, rate));
    if (cache.IsCache()) {
        cache.DrawCache(vinfo, rate, place.x0, place.x1, MarkSize(place.graph));
        return;
    }
    const int32_t count = int32_t(std::min<size_t>(place.points->size(), INT32_MAX));
    // Everything PaintSeries draws between CacheStart and CacheEnd goes to the screen and into the
    // recording in the same pass, so the first drawing needs no replay.
    cache.CacheStart(CacheModule::CacheSize3PerPoint(count), revision, from);
    PaintSeries(vinfo, rate, place, &cache);
    cache.CacheEnd();
}

// Draws the marks, then the line, then the label, and repeats each into the recording if there is
// one. A null recording means drawing only, so each use of it is guarded.
void CFigCollapse::PaintSeries(CViewInfo& vinfo, double rate, const SeriesPlace& place, CDrawCache* recording)
{
    const CLineProperty& line = LineData(place.graph);
    const double size = MarkSize(place.graph);
    const ColElementScatter& points = *place.points;
    GraphPen pen(vinfo, line);
    // The pen and brush are recorded ahead of the marks and segments that use them, as GraphPen
    // selects them ahead of the drawing.
    if (recording) {
        recording->CachePenDC(line.LThick, line.lColor);
        recording->CacheBrushDCMark(line.lColor, line.LMark);
    }
    // The failure-time list holds dates as its values.
    const bool dated = !place.lines;
    // The one test of whether a point can be drawn, shared by the marks, the full line and the
    // thinned line. On false, x and y are not to be used.
    const auto position = [&](const CElementScatter& p, double& x, double& y) {
        if (p.PlotDate == NoDate || p.DataX == MissingValue || (dated && p.DataX == NoDate))
            return false;
        x = place.X(p.PlotDate);
        y = place.Y(p.DataX);
        return Finite({x, y});
    };
    bool anyMark = false;
    double markX = 0.0;
    double markY = 0.0;
    if (line.LMark != 0) {
        for (const CElementScatter& p : points) {
            double x = 0.0;
            double y = 0.0;
            if (!position(p, x, y))
                continue;
            // Marks must fit whole between top and bottom, but at the sides only the centre is
            // tested. With bottom 10, top 110 and size 4, y must lie between 12 and 108. A line
            // may still pass through a point whose mark is left out.
            if (place.x0 < x && x < place.x1 && place.bottom + size / 2.0 < y && y < place.top - size / 2.0) {
                DrawDC::DrawMarkInRange(vinfo, line.LMark, rate, x, y, size, place.x0, place.yv0, place.x1, place.yv1,
                                        true);
                if (recording)
                    recording->CacheDrawMarkInBox(line.LMark, x, y);
                anyMark = true;
                markX = x;
                markY = y;
            }
        }
    }

    bool anySegment = false;
    double endX = 0.0;
    double endY = 0.0;
    if (place.lines) {
        DrawDC::LinesInRect lines(vinfo, line.LStyle, rate, place.x0, place.yv0, place.x1, place.yv1);
        // hasPrevious tells whether px and py hold a point; penUp tells whether the segment to the
        // next point is to be left out.
        bool hasPrevious = false;
        bool penUp = true;
        double px = 0.0;
        double py = 0.0;
        const auto inside = [&](double x, double y) {
            return place.x0 < x && x < place.x1 && place.bottom < y && y < place.top;
        };
        // Draws a segment only if both ends lie strictly inside the plot; nothing is cut at the
        // edge. For points inside, outside, inside, neither segment appears. After a gap the
        // pending line is flushed instead, which keeps the two parts separate.
        const auto to = [&](double x, double y) {
            if (hasPrevious && inside(x, y) && inside(px, py)) {
                if (penUp) {
                    lines.Flush();
                    SaveDXFModule::FlushCadShape(vinfo);
                } else {
                    lines.Add(px, py, x, y);
                    if (recording)
                        recording->CacheLineDCInBox(line.LStyle, px, py, x, y);
                    anySegment = true;
                    endX = x;
                    endY = y;
                }
            }
            // Lowered after each point, even one off the plot, so a gap costs just the one segment
            // that would cross it.
            penUp = false;
            hasPrevious = true;
            px = x;
            py = y;
        };
        // With join rule 0 the line bridges missing readings. For A, missing, B, C it draws A-B
        // and B-C; any other rule draws B-C alone.
        const auto gap = [&] { penUp = !hasPrevious || LineKessokuType != 0; };
        // Both ways of drawing below go through the points by this one walk, so the connection
        // point comes first in each. A null pointer stands for a connection that was not found.
        const auto each = [&](const auto& visit) {
            if (place.fromConnection)
                visit(place.connection ? &*place.connection : nullptr);
            for (const CElementScatter& p : points)
                visit(&p);
        };
        // On the screen a line of more points than pixel columns draws what
        // the columns show; every other pass draws every point.
        std::optional<std::vector<TimeChartLinePoint>> thinned;
        if (TimeChartPixelColumns::Thins(vinfo, {line.LStyle, line.LThick, line.lColor, line.LMark, size})) {
            const TimeChartPlot plot{place.x0,   place.x1,   place.bottom, place.top, place.ds,
                                     place.de,   place.vMin, place.vMax,   place.yv0, place.yv1};
            const TimeChartPixelColumns::ColumnOf columnOf = [&vinfo, rate](double x) {
                return DrawDC::DeviceColumn(vinfo, rate, x);
            };
            TimeChartPixelColumns::LineThinner thinner(points.size() + (place.fromConnection ? 1 : 0), 0.0, plot,
                                                       columnOf);
            if (thinner.Pays()) {
                // A segment to or from a point off the plot is never drawn, so
                // such a point breaks the line as a gap of the broken style does.
                constexpr TimeChartLinePoint breaks{0.0, 0.0, false, false};
                constexpr TimeChartLinePoint bridged{0.0, 0.0, true, true};
                // Points go in as dates and values rather than positions, because the thinned
                // result passes through X and Y again further down. The join rule is already
                // applied here, by the choice between the two kinds of gap.
                each([&](const CElementScatter* point) {
                    double x = 0.0;
                    double y = 0.0;
                    if (!point || !position(*point, x, y))
                        thinner.Add(LineKessokuType != 0 ? breaks : bridged);
                    else if (!inside(x, y))
                        thinner.Add(breaks);
                    else
                        thinner.Add({point->PlotDate, point->DataX, true, false});
                });
                thinned = thinner.Finish();
            }
        }
        if (thinned) {
            // Notes the pixel grid the thinning was made for, which CacheCheckGrid compares on the
            // next pass.
            if (recording)
                recording->CacheThinnedTo(TimeChartPixelColumns::Grid(vinfo, rate));
            // A break raises the pen directly rather than through gap, since the join rule was
            // settled when the points were handed to the thinner; asking it again could bridge a
            // real break.
            for (const TimeChartLinePoint& p : *thinned) {
                if (p.counts)
                    to(place.X(p.date), place.Y(p.value));
                else
                    penUp = true;
            }
        } else {
            each([&](const CElementScatter* point) {
                double x = 0.0;
                double y = 0.0;
                if (point && position(*point, x, y))
                    to(x, y);
                else
                    gap();
            });
        }
        // Segments may still be pending, so they are flushed before the label is drawn.
        lines.Flush();
        SaveDXFModule::FlushCadShape(vinfo);
    }

    // A series with nothing visible gets no label, as there would be no end to write it at.
    const bool labelled = place.lines ? anySegment : anyMark;
    if (place.labels && labelled) {
        if (!place.lines) {
            endX = markX;
            endY = markY;
        }
        const double s = DeFont.Size;
        const double w = s * (double(place.label.size()) + 1.0);
        double xs = endX;
        // Moves a label that would run past the plot back to end there. Six characters of size 3
        // give w = 21; with x1 = 200 and the line ending at 190, xs becomes 179 and the centre
        // 189.5.
        if (xs + w > place.x1)
            xs = place.x1 - w;
        // A copy, so that setting the direction leaves the figure's own font as it is; the
        // recording is given the same copy.
        CFontParam font = DeFont.Copy();
        font.Direction = 1;
        FontsModule::SelectTextFont(vinfo, font.name, s, line.lColor, rate);
        FontsModule::DrawFullWidthText(vinfo, rate, xs + w / 2.0, endY, 0.0, s, 1, place.label);
        if (recording)
            recording->CacheTextDC(1, xs + w / 2.0, endY, place.label, line.lColor, font, s);
    }
    SaveDXFModule::FlushCadShape(vinfo);
}

std::optional<std::array<QString, 2>> CFigCollapse::AnswerTexts() const
{
    // Both answers must be present and finite; one alone gives no text at all.
    if (AnswerTime == NoDate || AnswerCollapse == MissingValue || !Finite({AnswerTime, AnswerCollapse}))
        return std::nullopt;
    const QString day = TypeModule::FormatDateOrBlank(AnswerTime, NoDate, OpenGenba.DateFormat);
    const QString time = TypeModule::FormatDateOrBlank(AnswerTime, NoDate, HourMinuteFormat);
    // The displacement is rounded to three decimals: 12.3456 is written as 12.346, followed by the
    // unit in brackets.
    return std::array<QString, 2>{
        QStringLiteral("崩壊予測時間 ") + day + QLatin1Char(' ') + time,
        QStringLiteral("崩壊時予測変動量 ") + QString::number(AnswerCollapse, 'f', 3) + QLatin1Char('(')
            + UnitAt(FileIndexAtHand()) + QLatin1Char(')')};
}

bool CFigCollapse::DrawAnswer(CViewInfo& vinfo, CGraphInfo& /*ginfo*/, double rate, double x0)
{
    const std::optional<std::array<QString, 2>> texts = AnswerTexts();
    if (!texts)
        return false;
    const double as = AnswerFont.Size;
    FontsModule::SelectTextFont(vinfo, AnswerFont.name, as, AnswerFont.Color, rate);
    // Both lines are written inside the plot, near its top left. With top 200 and size 5 they are
    // centred at 196.5 and 190.5.
    const double y = Top() - 0.7 * as;
    TextFrom(vinfo, rate, x0 + 5.0, y, as, (*texts)[0]);
    TextFrom(vinfo, rate, x0 + 5.0, y - 1.2 * as, as, (*texts)[1]);
    return true;
}

void CFigCollapse::DrawLegend(CViewInfo& vinfo, CGraphInfo& /*ginfo*/, double rate, double /*x0*/, double x1)
{
    const double ds = DeFont.Size;
    const double xa = x1 + 2.0;
    const double xb = xa + 15.0;
    const double xc = (xa + xb) / 2.0;
    // y is the centre of the current entry; sample and text's callers read it, so it has to be
    // moved on after each entry.
    double y = Top() - 2.0 * ds;
    const QString name = FileModule::RefItemName(fileName);
    const auto text = [&](int16_t graph, double at, const QString& t) {
        // The font is selected anew for each text because its colour is that of the graph's line.
        FontsModule::SelectTextFont(vinfo, DeFont.name, ds, LineData(graph).lColor, rate);
        TextFrom(vinfo, rate, xb, at, ds, t);
    };
    const auto sample = [&](int16_t graph, bool withLine) {
        const CLineProperty& line = LineData(graph);
        GraphPen pen(vinfo, line);
        if (withLine) {
            // Restarts the dash pattern, so that each sample begins with the same part of it,
            // whatever was drawn before.
            DrawDC::SetDashPhase(line.LStyle, 0.0);
            DrawDC::DrawClippedLine(vinfo, line.LStyle, rate, xa, y, xb, y);
        }
        DrawDC::DrawMark(vinfo, line.LMark, rate, xc, y, MarkSize(graph), true);
    };
    for (const int16_t graph : {int16_t(CollapseGraphMeasured), int16_t(CollapseGraphPredicted)}) {
        sample(graph, true);
        // The two texts stand half a line above and below the sample's line. The step of 2.3 text
        // sizes then leads to the next entry: 9.2 units at size 4.
        text(graph, y + 0.5 * ds, name);
        text(graph, y - 0.5 * ds,
             graph == CollapseGraphMeasured ? QStringLiteral("変動量") : QStringLiteral("予測変動量"));
        y -= 0.5 * ds + 1.8 * ds;
    }
    if (CalcType == CollapseTertiaryCreep) {
        sample(CollapseGraphCorrelation, true);
        text(CollapseGraphCorrelation, y, QStringLiteral("相関図"));
    } else {
        // No line in the sample, since the failure times are drawn as marks alone.
        sample(CollapseGraphFailureTimes, false);
        text(CollapseGraphFailureTimes, y, QStringLiteral("予測時間"));
    }
}
