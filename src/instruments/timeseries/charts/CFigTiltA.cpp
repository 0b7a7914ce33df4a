/*
 * Draws tiltmeter readings against time as N-S and E-W bars (series 0 and 1) and N-S and E-W lines
 * (series 2 and 3), and loads, saves and copies the chart's settings. The readings stay in the
 * shared TiltGauges list and are looked up by fileName whenever they are needed. ValuesOf turns
 * them into drawable points for both the range search and the drawing, so scale and curves rest on
 * the same arithmetic. Draw fixes the scale first, then lays down frame, series and legend.
 * FileSave and FileLoad must keep their fields in the same order.
 */
#include "instruments/timeseries/charts/CFigTiltA.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/DataFileError.h"
#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/timechart/TimeChartBars.h"
#include "document/timechart/TimeChartFrame.h"
#include "document/timechart/TimeChartPlot.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartScale.h"
#include "document/timechart/TimeChartSeries.h"
#include "document/timechart/TimeChartTerm.h"
#include "drawing/CViewInfo.h"
#include "drawing/FontsModule.h"
#include "drawing/SaveDXFModule.h"
#include "files/FileModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/timeseries/charts/TiltCtlAForm.h"

#include <QHash>

#include <algorithm>
#include <stdexcept>

namespace {

// Index of the last series, not a count. FileSave writes it ahead of the series, and FileLoad
// takes it as the highest index a record may name.
constexpr int16_t TiltLastSeries = 3;

double ComponentOf(const TiltObservationPoint& p, int component)
{
    return component == 0 ? p.TiltNS : p.TiltEW;
}

QString ComponentName(int component)
{
    return component == 0 ? QStringLiteral("N-S") : QStringLiteral("E-W");
}

// The values of one component as the chart draws them: the line from the
// reference reading on and the bars of the change since the previous reading
// after it, the coefficient applied.
struct ComponentValues {
    std::vector<TimeChartLinePoint> line;
    // Starts one reading later than the line, since a bar needs a reading before it; a single
    // reading gives a line point and no bar.
    std::vector<TimeChartLinePoint> bars;
};

// Both lists keep an entry for readings that must not be drawn, marked by counts and hidden, so
// the drawing code can tell a gap from a reading that was never there.
ComponentValues ValuesOf(const TiltGaugeRecord& gauge, int32_t gaugeIndex, int component, double dateStd,
                         bool dateStdSet, const ColDate& undrawn)
{
    ComponentValues values;
    // PointCount is held between zero and the number of stored points, so the loop cannot run past
    // the vector when the two disagree.
    const int32_t n = int32_t(std::min(size_t(std::max(gauge.PointCount, 0)), gauge.Points.size()));
    // With no reference date, or when the search gives an index outside the readings, the walk
    // starts at the first reading and the reference value is zero.
    int32_t r = dateStdSet ? TiltModule::FindTiltPointAtDate(dateStd, gaugeIndex) : -1;
    const bool hasReference = r >= 0 && r < n;
    if (!hasReference)
        r = 0;
    const double coef = gauge.Coef;
    // A missing reference reading counts as zero; otherwise the missing-value marker would be
    // subtracted from each later value.
    const double ref =
        hasReference && ComponentOf(gauge.Points[size_t(r)], component) > MissingValue
            ? ComponentOf(gauge.Points[size_t(r)], component)
            : 0.0;
    // Non-zero ValueMode means that each reading is already a total, so the line needs only the
    // reference subtracted. With zero, each reading is a change and the line has to add them up.
    const bool cumulative = gauge.Header.ValueMode != 0;
    // Starting below zero by the reference reading makes the sum come to zero once that reading is
    // added. With coefficient 2 and readings 3, 1, 4 from the reference on, the sum starts at -6
    // and the line runs 0, 2, 10.
    double sum = -ref * coef;
    double prev = ref;
    for (int32_t i = r; i < n; ++i) {
        const TiltObservationPoint& p = gauge.Points[size_t(i)];
        const double v = ComponentOf(p, component);
        TimeChartLinePoint point;
        point.date = p.Date;
        // A missing reading, or one before the reference date, gets no value and leaves both the
        // sum and the previous reading untouched.
        point.counts = v > MissingValue && !(p.Date < dateStd);
        // Hiding affects drawing only. A hidden reading still enters the sum, so the values after
        // it do not shift when its date is added to the list.
        point.hidden = undrawn.SearchDate(p.Date) != 0;
        if (point.counts) {
            if (cumulative) {
                // Totals 3, 1, 4 with reference 3 and coefficient 2 give line values 0, -4, 2.
                point.value = (v - ref) * coef;
            } else {
                sum += v * coef;
                point.value = sum;
            }
        }
        values.line.push_back(point);
        if (i == r)
            continue;
        TimeChartLinePoint bar = point;
        if (bar.counts) {
            // For totals 3, 1, 4 with coefficient 2 the bars are -4 and 6. Readings that are
            // changes already are only multiplied.
            bar.value = cumulative ? (v - prev) * coef : v * coef;
            // Moves on only at readings that count, so the bar after a gap shows the whole change
            // since the last usable total.
            if (cumulative)
                prev = v;
        }
        values.bars.push_back(bar);
    }
    return values;
}

// Width and offset of a bar in days by input interval: half the interval, the
// N-S bar before the reading time and the E-W bar after it.
void BarPlace(int16_t inputInterval, int component, double& width, double& offset)
{
    // Interval 0 splits the day of the reading: N-S fills the first half and E-W the second.
    if (inputInterval == 0) {
        width = 0.5;
        offset = component == 0 ? 0.0 : 0.5;
        return;
    }
    // Interval 1 gives bars of half an hour (1/48 day), other values bars of half a minute (1/2880
    // day). The N-S bar ends at the reading time, where the E-W bar begins.
    width = inputInterval == 1 ? 1.0 / 48.0 : 1.0 / 2880.0;
    offset = component == 0 ? -width : 0.0;
}

} // namespace

// Sets only what differs from the defaults of the base class and of Series: the E-W bars get their
// own colour and hatch, the E-W line its own style and colour.
CFigTiltA::CFigTiltA()
{
    Title = QStringLiteral("地盤傾斜量");
    SetHeight(50.0);
    series_[1].colour = 12;
    series_[1].hatch = 4;
    series_[3].style = 1;
    series_[3].colour = 12;
}

CFigTiltA::~CFigTiltA() = default;

// The public accessors go through this check, so an index from outside throws rather than reaching
// past the array.
CFigTiltA::Series& CFigTiltA::SeriesAt(int16_t index)
{
    if (index < 0 || index >= SeriesCount)
        throw std::out_of_range("tiltmeter chart series");
    return series_[size_t(index)];
}

const CFigTiltA::Series& CFigTiltA::SeriesAt(int16_t index) const
{
    if (index < 0 || index >= SeriesCount)
        throw std::out_of_range("tiltmeter chart series");
    return series_[size_t(index)];
}

bool CFigTiltA::IsDraw(int16_t index) const { return SeriesAt(index).draw; }
void CFigTiltA::SetIsDraw(int16_t index, bool value) { SeriesAt(index).draw = value; }
int16_t CFigTiltA::LStyle(int16_t index) const { return SeriesAt(index).style; }
void CFigTiltA::SetLStyle(int16_t index, int16_t value) { SeriesAt(index).style = value; }
int16_t CFigTiltA::LThick(int16_t index) const { return SeriesAt(index).thick; }
void CFigTiltA::SetLThick(int16_t index, int16_t value) { SeriesAt(index).thick = value; }
int16_t CFigTiltA::lColor(int16_t index) const { return SeriesAt(index).colour; }
void CFigTiltA::SetlColor(int16_t index, int16_t value) { SeriesAt(index).colour = value; }
int16_t CFigTiltA::HStyle(int16_t index) const { return SeriesAt(index).hatch; }
void CFigTiltA::SetHStyle(int16_t index, int16_t value) { SeriesAt(index).hatch = value; }
int16_t CFigTiltA::LMark(int16_t index) const { return SeriesAt(index).mark; }
void CFigTiltA::SetLMark(int16_t index, int16_t value) { SeriesAt(index).mark = value; }

// Gives null when no file is chosen, the tiltmeter is not found or the index lies outside the
// list. The pointer leads into TiltGauges itself, and callers subtract the start of the list from
// it to get the index back; do not keep it across a change to that list.
const TiltGaugeRecord* CFigTiltA::Gauge() const
{
    if (fileName.isEmpty())
        return nullptr;
    const int32_t index = TiltModule::FindTiltGauge(fileName, true);
    if (index < 0 || size_t(index) >= TiltGauges.size())
        return nullptr;
    return &TiltGauges[size_t(index)];
}

// Returns true only when the range has a positive height. Without a tiltmeter the result is false,
// but max and min are still set.
bool CFigTiltA::GetDataRange(double& max, double& min) const
{
    const TiltGaugeRecord* gauge = Gauge();
    const bool lines = series_[2].draw || series_[3].draw;
    // Lines start from zero, so their range includes it. With bars alone the range starts empty,
    // max below min, and stays so if no reading counts.
    max = lines ? 0.0 : -99999.9;
    min = lines ? 0.0 : 99999.9;
    if (!gauge)
        return false;
    const int32_t index = int32_t(gauge - TiltGauges.data());
    bool measured = lines;
    for (int component = 0; component < 2; ++component) {
        if (!series_[size_t(component)].draw && !series_[size_t(component + 2)].draw)
            continue;
        // Passes an empty list of undrawn dates and looks only at counts, so hidden readings still
        // shape the scale and hiding one does not rescale the chart.
        const ComponentValues values = ValuesOf(*gauge, index, component, DateStd, IsDateStdSet(), {});
        for (const auto& [points, drawn] : {std::pair{&values.line, series_[size_t(component + 2)].draw},
                                            std::pair{&values.bars, series_[size_t(component)].draw}}) {
            if (!drawn)
                continue;
            for (const TimeChartLinePoint& p : *points) {
                if (!p.counts)
                    continue;
                max = std::max(max, p.value);
                min = std::min(min, p.value);
                measured = true;
            }
        }
    }
    max = std::min(max, 999999.9);
    min = std::max(min, -999999.9);
    return measured && max > min;
}

// Stands for the state of the readings themselves, while DrawnFrom lists the chart's settings;
// without a tiltmeter it is 0.
int32_t CFigTiltA::GetCacheNo() const
{
    const TiltGaugeRecord* gauge = Gauge();
    return gauge ? gauge->Revision : 0;
}

// Flattens the settings that shape the picture into plain numbers, the file name as its hash. A
// new setting that alters the drawn series belongs here too, or an old recording could be replayed
// after it changes.
std::vector<double> CFigTiltA::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = ChartDrawnFrom(ginfo);
    from.push_back(double(qHash(fileName)));
    for (const Series& s : series_)
        from.insert(from.end(), {double(s.draw), double(s.style), double(s.thick), double(s.colour), double(s.hatch),
                                 double(s.mark)});
    from.push_back(double(LstDateUndraw.count()));
    // Items are numbered from 1, so the loop includes the count itself.
    for (int32_t i = 1; i <= LstDateUndraw.count(); ++i)
        from.push_back(LstDateUndraw.Item(i));
    return from;
}

void CFigTiltA::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    StartPass(vinfo, ginfo, rate, DrawnFrom(ginfo));
    const TimeChartFrame::Texts texts{QStringLiteral("（秒）"), {}, {}};

    const TiltGaugeRecord* gauge = Gauge();
    if (!gauge) {
        // An empty scale for this pass only: the saved one stays for when the
        // tiltmeter can be read again.
        const double keptMax = DataYMax;
        const double keptMin = DataYMin;
        DataYMax = DataYMin = 0.0;
        TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);
        DataYMax = keptMax;
        DataYMin = keptMin;
        return;
    }

    double max = 0.0;
    double min = 0.0;
    // The returned flag is dropped here: an empty or flat range goes on to the auto scale as it
    // is.
    PassMaxMin(max, min, [this](double& foundMax, double& foundMin) { GetDataRange(foundMax, foundMin); });
    // Has to come before the frame and the plot area, which both depend on the scale limits.
    TimeChartScale::ApplyAutoScale(*this, max, min);

    TimeChartFrame::Draw(*this, vinfo, ginfo, rate, texts);
    if (ShowTextNEWS == 1)
        DrawNewsLabels(vinfo, ginfo, rate, *gauge);

    const TimeChartPlot plot = PlotArea(vinfo, ginfo, rate);
    // A scale without height gives values no position, so the series are left out while frame and
    // legend still appear.
    if (DataYMax - DataYMin > 0.0)
        DrawSeries(vinfo, ginfo, rate, plot, *gauge);
    if (ginfo.WidthLegend() > 0.0)
        DrawLegend(vinfo, rate, LegendX(ginfo, plot.xr));
}

void CFigTiltA::DrawSeries(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                           const TiltGaugeRecord& gauge)
{
    // Estimates the recording's size from the visible series, bars needing more per reading than
    // lines. The total is added in 64 bits and capped so that it fits the 32-bit result.
    const auto size = [&] {
        int64_t total = 0;
        for (int16_t i = 0; i < SeriesCount; ++i) {
            if (series_[size_t(i)].draw)
                total += i < 2 ? CacheModule::CacheSize8PerPoint(gauge.PointCount)
                               : CacheModule::CacheSize3PerPoint(gauge.PointCount);
        }
        return int32_t(std::min<int64_t>(total, INT32_MAX));
    };
    CDrawCache* recording = nullptr;
    // False means there is nothing left to draw in this pass. Otherwise recording may still be
    // null, and the drawing then goes to the view alone.
    if (!BeginSeriesPass(view, rate, plot, recording, size, [&] { return DrawnFrom(graph); }))
        return;
    const int32_t index = int32_t(&gauge - TiltGauges.data());
    const ComponentValues components[2] = {
        ValuesOf(gauge, index, 0, DateStd, IsDateStdSet(), LstDateUndraw),
        ValuesOf(gauge, index, 1, DateStd, IsDateStdSet(), LstDateUndraw),
    };

    // Bars go first so that the lines lie on top of them.
    for (int component = 0; component < 2; ++component) {
        const Series& s = series_[size_t(component)];
        if (!s.draw)
            continue;
        double width = 0.0;
        double offset = 0.0;
        BarPlace(gauge.InpType, component, width, offset);
        for (const TimeChartLinePoint& bar : components[component].bars) {
            if (!bar.counts || bar.hidden)
                continue;
            // With 2 units per day and a daily reading 3 days after the start, the N-S bar spans 6
            // to 7 from the left edge and the E-W bar 7 to 8.
            const double x1 = plot.xl + (bar.date - plot.dateStart + offset) * plot.XScale();
            const double x2 = x1 + width * plot.XScale();
            // Only bars wholly outside the plot are skipped; one that crosses an edge is still
            // passed on.
            if (x2 < plot.xl || x1 > plot.xr)
                continue;
            TimeChartBars::DrawBar(view, rate, plot, {s.style, s.thick, s.colour, 0, LSize}, s.hatch, x1, x2,
                                   plot.Y0(), plot.YOf(bar.value), recording);
        }
    }

    // A shared flag, on only while the lines are drawn. The pending shape has to be flushed before
    // it is cleared, so that the last line is finished under the same setting.
    CadJoinSegments = true;
    for (int component = 0; component < 2; ++component) {
        const Series& s = series_[size_t(component + 2)];
        if (!s.draw)
            continue;
        TimeChartLine line;
        line.points = components[component].line;
        // Daily readings sit at midday, the border between that day's N-S and E-W bars.
        line.offset = gauge.InpType == 0 ? 0.5 : 0.0;
        line.label = FileModule::RefItemName(fileName) + ComponentName(component);
        // The name is written at the line only when the chart has no legend column to hold it.
        line.drawLabel = graph.WidthLegend() == 0.0;
        // A line takes its mark from the bar series of the same component, so marks live in series
        // 0 and 1 while style, thickness and colour come from 2 and 3. DrawLegend does the same.
        TimeChartSeries::DrawLine(view, rate, plot, {s.style, s.thick, s.colour, series_[size_t(component)].mark, LSize},
                                  line, LineKessokuType, DeFont, recording);
    }
    SaveDXFModule::FlushCadShape(view);
    CadJoinSegments = false;
    if (recording)
        cache_.CacheEnd();
}

// Writes the directions of positive tilt near the top of the title column and the opposite ones
// near the bottom. With KyakuX set and KyakuY zero the upper text is "↑WN" and the lower "↓ES".
void CFigTiltA::DrawNewsLabels(CViewInfo& view, const CGraphInfo& graph, double rate,
                               const TiltGaugeRecord& gauge) const
{
    double c = 0.0;
    double g = 0.0;
    TimeChartFrame::TitleColumn(*this, graph, c, g);
    const bool north = gauge.Header.KyakuX != 0;
    const bool east = gauge.Header.KyakuY != 0;
    const QString upper = QString(east ? QStringLiteral("↑E") : QStringLiteral("↑W")) + (north ? u'N' : u'S');
    const QString lower = QString(east ? QStringLiteral("↓W") : QStringLiteral("↓E")) + (north ? u'S' : u'N');
    const double size = TiFont.Size;
    const double left = c + 0.5;
    const double right = g - 1.5;
    // Squeezes three characters into the column but never spreads them. At size 3, a width of 6
    // gives -1.5, so the characters overlap to fit; a width of 12 gives 1.5, which is cut to 0.
    const double gap = std::min(0.0, ((right - left) - size) / 2.0 - size);
    const double x = (left + right) / 2.0;
    FontsModule::SelectTextFont(view, TiFont.name, size, TiFont.Color, rate);
    FontsModule::DrawFullWidthText(view, rate, x, Top() - size, gap, size, 1, upper);
    FontsModule::DrawFullWidthText(view, rate, x, Bottom() + size, gap, size, 1, lower);
}

// Rows follow series order and hidden series take no space. At font size 3 the first row lies 6
// below the top and each further one 3.6 lower.
void CFigTiltA::DrawLegend(CViewInfo& view, double rate, double x) const
{
    const QString name = FileModule::RefItemName(fileName);
    double y = Top() - 2.0 * DeFont.Size;
    for (int16_t i = 0; i < SeriesCount; ++i) {
        const Series& s = series_[size_t(i)];
        if (!s.draw)
            continue;
        const int component = i % 2;
        const QString text = name + QLatin1Char(' ') + ComponentName(component);
        if (i < 2) {
            TimeChartBars::DrawLegendSample(view, rate, x, y, DeFont.Size, {s.style, s.thick, s.colour, 0, LSize},
                                            s.hatch);
            TimeChartSeries::DrawLegendText(view, rate, x, y, s.colour, text, DeFont);
        } else {
            TimeChartSeries::DrawLegendRow(view, rate, x, y,
                                           {s.style, s.thick, s.colour, series_[size_t(component)].mark, LSize},
                                           text, DeFont);
        }
        y -= 1.2 * DeFont.Size;
    }
}

// Leaves both dates at NoDate when there is no tiltmeter. The input interval is passed along
// because the time covered by the last reading depends on it.
void CFigTiltA::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
    if (fileName.isEmpty())
        return;
    const int32_t index = TiltModule::FindTiltGauge(fileName, true);
    if (index < 0)
        return;
    double first = NoDate;
    double last = NoDate;
    TiltModule::GetTiltDataTerm(index, first, last);
    TimeChartTerm::Widen(StartDate, EndDate, first, last, TiltGauges[size_t(index)].InpType);
}

// Carries the fields that the base class copy does not know. Copy and the scratch chart in
// FileLoad both rely on it, so a new field must be added here and to the hand-over at the end of
// FileLoad.
void CFigTiltA::CopyTiltInto(CFigTiltA& to) const
{
    CopyChartInto(to);
    to.fileName = fileName;
    to.series_ = series_;
    to.ShowTextNEWS = ShowTextNEWS;
    to.LstDateUndraw = LstDateUndraw.Copy();
    to.DrawFigFromDateStd = DrawFigFromDateStd;
}

// The marks cleared below belong to series 2 and 3, which neither DrawSeries nor DrawLegend reads,
// so the copy looks the same.
std::unique_ptr<CFigure> CFigTiltA::Copy() const
{
    auto copy = std::make_unique<CFigTiltA>();
    CopyTiltInto(*copy);
    // Only the two line marks are copied.
    copy->series_[2].mark = 0;
    copy->series_[3].mark = 0;
    return copy;
}

void CFigTiltA::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    const bool marks = TimeChartRecord::HoldsMarksOnSave(SaveVersion);
    WriteChartHead(fn, Mode, SaveVersion);
    // Mode 1 writes an empty name, leaving a record of settings that is tied to no tiltmeter.
    fn.WriteLengthString(Mode == 1 ? QString() : fileName);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    DeFont.FileSave(fn, Mode);
    fn.WriteDate(DateStd);
    fn.WriteInt16(TiltLastSeries);
    for (const Series& s : series_) {
        fn.WriteBool(s.draw);
        fn.WriteInt16(s.style);
        fn.WriteInt16(s.thick);
        fn.WriteInt16(s.colour);
        // The mark sits between colour and hatch, and only in versions that hold marks; FileLoad
        // decides by its own version test whether to expect it.
        if (marks)
            fn.WriteInt16(s.mark);
        fn.WriteInt16(s.hatch);
    }
    if (marks)
        fn.WriteDouble(LSize);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    WriteLineGroups(fn, marks);
    if (marks)
        fn.WriteInt16(ShowTextNEWS);
    if (SaveVersion >= QLatin1String("4.00.005")) {
        fn.WriteInt32(DrawFigFromDateStd);
        LstDateUndraw.FileSave(fn, Mode);
    }
    WriteMonthLinePitch(fn, SaveVersion);
    WriteLineJoinRule(fn, SaveVersion);
}

void CFigTiltA::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was.
    CFigTiltA read;
    // Starting from the present settings means that a field absent from an older record keeps its
    // current value.
    CopyTiltInto(read);
    read.SetFigShare(nullptr);

    const bool marks = TimeChartRecord::HoldsMarksOnLoad(LoadVersion);
    // Version 1.12.000 holds the direction setting although it sorts before 2.00.000, hence the
    // separate test for that one version.
    const bool directions = LoadVersion == QLatin1String("1.12.000") || LoadVersion >= QLatin1String("2.00.000");
    read.ReadChartHead(fn, Mode, FVersion, LoadVersion);
    read.fileName = fn.ReadLengthString();
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.DeFont.FileLoad(fn, Mode);
    // Sheets of record version 0 were written before the reference date existed.
    if (FVersion > 0)
        read.DateStd = fn.ReadDate();
    const int16_t last = fn.ReadInt16();
    // Checked before the loop because the number becomes an array index. -1 is valid and means no
    // series follow; series beyond the stored last one keep their present settings.
    if (last < -1 || last > TiltLastSeries)
        throw DataFileError(QStringLiteral("地盤傾斜量グラフの系列数が正しくありません。(%1)").arg(int(last) + 1));
    for (int16_t i = 0; i <= last; ++i) {
        Series& s = read.series_[size_t(i)];
        s.draw = fn.ReadBool();
        s.style = fn.ReadInt16();
        s.thick = fn.ReadInt16();
        s.colour = fn.ReadInt16();
        if (marks)
            s.mark = fn.ReadInt16();
        s.hatch = fn.ReadInt16();
    }
    if (marks)
        read.LSize = fn.ReadDouble();
    TimeChartRecord::ReadScale(fn, read, Mode);
    read.ReadLineGroups(fn, marks);
    if (directions)
        read.ShowTextNEWS = fn.ReadInt16();
    if (LoadVersion >= QLatin1String("4.00.005")) {
        read.DrawFigFromDateStd = fn.ReadInt32();
        read.LstDateUndraw.FileLoad(fn, Mode);
    }
    read.ReadMonthLinePitch(fn, LoadVersion);
    read.ReadLineJoinRule(fn, LoadVersion);

    // Reached only after the whole record has been read. The base part is taken over in one call,
    // the fields of this class one by one.
    TakeChartFrom(read);
    fileName = read.fileName;
    series_ = read.series_;
    ShowTextNEWS = read.ShowTextNEWS;
    LstDateUndraw = read.LstDateUndraw.Copy();
    DrawFigFromDateStd = read.DrawFigFromDateStd;
}

bool CFigTiltA::ShowProperty()
{
    try {
        // MainWindow may be unset, in which case the dialog opens without a parent.
        TiltCtlAForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}
