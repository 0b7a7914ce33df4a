// Draws the tiltmeter direction figure of ten years of hourly readings
// (87,600) with 1,000 undrawn dates and reports each pass as a ratio of a bare
// QPainter::drawPolyline of the same points, both timed in alternating rounds
// of the same run:
//  - the screen pass from the readings (the first pass, or any pass after the
//    data or what the path was drawn from changed);
//  - the path redrawn from its screen recording;
//  - the print pass: the figure on a PDF page at 600 dpi, as the sheet prints,
//    against the polyline of the points that pass joins on a PDF page of the
//    same size, each side timed to its finished file;
//  - the CAD pass: the figure written to a DXF file, against the screen
//    polyline; beside it x_cadwriter, its ratio to the bare CAD writer writing
//    the very polylines the pass made (the writer's own share, which the
//    polyline cannot show).
// On the screen x_polyline_drawn is the fair ratio, the one the goals are
// judged on: both sides on an image already white. x_polyline adds the white
// fill of the image to the figure's time only and is kept for comparison with
// earlier runs.
// Goals: every pass from the readings at most 2x the polyline, the redraw from
// the recording at most 0.1x.
// Beside them: the scale the settings dialog proposes for 10^6 readings (the
// largest distance of the path and the interval from it) against one bare
// loop over the readings that takes the largest distance from the first
// (goal at most 2x), and the same for a GPS and a clinopole of 10^6 readings;
// and the frame's distance rings for DataMax / MePitch of
// 10^3 to 10^6, whose count and drawing time stay bounded by the ring cap.

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CacheModule.h"
#include "document/ScaleSteps.h"
#include "document/polar/PolarGeometry.h"
#include "document/polar/PolarScale.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/timeseries/charts/CFigClinoPoleB.h"
#include "instruments/timeseries/charts/CFigGpsB.h"
#include "instruments/timeseries/charts/CFigTiltB.h"
#include "platform/RecordingSurface.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/CadPassBench.h"
#include "support/PrintPassBench.h"
#include "support/ScreenSheet.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <random>
#include <vector>

namespace {

constexpr int32_t TenYearsOfHours = 87600;
constexpr int32_t UndrawnDates = 1000;
constexpr int32_t MillionReadings = 1000000;
constexpr int32_t TenThousand = 10000;
const double FirstDay = double(OleDate::DayNumber(2015, 1, 1));

// Two values that wander by a few tenths an hour, handed to `put` reading by
// reading.
template <typename Put>
void WalkReadings(int32_t count, Put put)
{
    std::mt19937 rng(20261220u);
    std::normal_distribution<double> step(0.0, 0.4);
    double a = 0.0, b = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        a += step(rng) + 0.001;
        b += step(rng);
        put(i, a, b);
    }
}

// Cumulative tilts that wander by a few tenths of a second an hour.
void FillTiltGauge(const QString& name, int32_t count)
{
    const int32_t index = TiltModule::NewTiltGauge(name);
    TiltGaugeRecord& gauge = TiltGauges[size_t(index)];
    gauge.Header.Name = name;
    gauge.Header.ValueMode = 1;
    gauge.InpType = 1;
    gauge.Coef = 1.0;
    gauge.LoadedFlg = true;
    gauge.Points.assign(size_t(count) + 1, TiltObservationPoint{});
    WalkReadings(count, [&](int32_t i, double ns, double ew) { gauge.Points[size_t(i)] = {FirstDay + i / 24.0, ns, ew, {}}; });
    gauge.PointCount = count;
}

struct FigureOnSheet : ScreenSheet {
    CFigTiltB figure;
    CFigTiltB frameOnly; // no instrument: the frame and its rings alone
    QTemporaryDir dir;

    FigureOnSheet()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        TiltGauges.clear();
        FillTiltGauge(QStringLiteral("T-1"), TenYearsOfHours);
        FillTiltGauge(QStringLiteral("T-2"), MillionReadings);
        const TiltGaugeRecord& gauge = TiltGauges[0];
        figure.fileName = QStringLiteral("T-1");
        figure.DateStart = FirstDay;
        figure.DateEnd = gauge.Points[size_t(TenYearsOfHours - 1)].Date;
        for (int32_t k = 0; k < UndrawnDates; ++k)
            figure.LstDateUndraw.Add(gauge.Points[size_t(37 + 87 * k)].Date);
        figure.DataMax = 250.0;
        for (CFigTiltB* f : {&figure, &frameOnly}) {
            f->SetLeft(5.0);
            f->SetBottom(-240.0);
            f->SetHeight(230.0);
        }
        frameOnly.DataMax = 250.0;
    }

    void Draw()
    {
        figure.Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }

    // The drawn readings in the image's pixels, as the figure places them.
    std::vector<QPoint> PixelPath()
    {
        const PolarGeometry g = figure.Geometry();
        const TiltGaugeRecord& gauge = TiltGauges[0];
        std::vector<QPoint> points;
        points.reserve(size_t(TenYearsOfHours));
        for (int32_t i = 0; i < TenYearsOfHours; ++i) {
            const TiltObservationPoint& p = gauge.Points[size_t(i)];
            const double x = g.cx - g.scale * p.TiltEW;
            const double y = g.cy - g.scale * p.TiltNS;
            points.emplace_back(int(std::lround((x - view.Left) * PixelsPerMm)),
                                int(std::lround((view.Top - y) * PixelsPerMm)));
        }
        return points;
    }

    // The figure printed on a PDF page; with `joined`, the points the pass
    // joins in the painter's units, in drawing order.
    void Print(std::vector<QPoint>* joined = nullptr)
    {
        std::vector<std::vector<QPoint>> lines;
        PrintPass([this](CViewInfo& paper) { figure.Draw(paper, graph, paper.rate()); }, joined ? &lines : nullptr);
        if (joined)
            *joined = Flattened(lines);
    }

    // The figure drawn on a printer's surface as the sheet prints it.
    void DrawOnPaper(DrawSurface& surface)
    {
        ::DrawOnPaper(surface, [this](CViewInfo& paper) { figure.Draw(paper, graph, paper.rate()); });
    }

    void DrawToCad()
    {
        WriteCadOfSheet(*this, CadPath(), [this](CViewInfo& cadView) { figure.Draw(cadView, graph, 1.0); });
    }

    QString CadPath() const { return dir.filePath(QStringLiteral("d.dxf")); }
};

FigureOnSheet* Sheet = nullptr;

void DrawPolylineOnImage(const std::vector<QPoint>& points)
{
    QPainter painter(&Sheet->image);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawPolyline(points.data(), int(points.size()));
}

double PolylineSeconds(const std::vector<QPoint>& points)
{
    Sheet->image.fill(Qt::white);
    return SecondsOf([&] { DrawPolylineOnImage(points); });
}

void LabelRatio(benchmark::State& state, double ratio, size_t points)
{
    state.SetLabel(QStringLiteral("%1x of QPainter::drawPolyline of %2 points")
                       .arg(ratio, 0, 'f', 3)
                       .arg(points)
                       .toStdString());
}

void RatioToPolyline(benchmark::State& state, bool fromRecording)
{
    UseDrawingCache = fromRecording;
    Sheet->figure.CacheClear();
    Sheet->Draw();
    const std::vector<QPoint> points = Sheet->PixelPath();
    const auto pass = [fromRecording] {
        if (!fromRecording)
            Sheet->figure.CacheClear();
        Sheet->Draw();
    };
    for (auto _ : state) {
        Sheet->image.fill(Qt::white);
        pass();
    }
    const auto polyline = [&] { return PolylineSeconds(points); };
    const BestTimes best = BestOfAlternatingRounds(
        5,
        [&] {
            return SecondsOf([&] {
                Sheet->image.fill(Qt::white);
                pass();
            });
        },
        polyline);
    const BestTimes drawn = BestOfAlternatingRounds(
        5,
        [&] {
            Sheet->image.fill(Qt::white);
            return SecondsOf(pass);
        },
        polyline);
    UseDrawingCache = false;
    state.counters["x_polyline_drawn"] = drawn.Ratio();
    state.counters["x_polyline"] = best.Ratio();
    state.counters["pass_ms"] = drawn.subject * 1e3;
    state.counters["polyline_ms"] = drawn.baseline * 1e3;
    LabelRatio(state, drawn.Ratio(), points.size());
}

void BM_ScreenPass_87600(benchmark::State& state)
{
    RatioToPolyline(state, false);
}

void BM_ScreenRedrawFromRecording_87600(benchmark::State& state)
{
    RatioToPolyline(state, true);
}

void BM_PrintPass_87600(benchmark::State& state)
{
    UseDrawingCache = false;
    std::vector<QPoint> points;
    Sheet->Print(&points);
    const BestTimes best = ReportPrintPass(state, [] { Sheet->Print(); }, {points});
    LabelRatio(state, best.Ratio(), points.size());
}

void BM_CadPass_87600(benchmark::State& state)
{
    UseDrawingCache = false;
    const std::vector<QPoint> points = Sheet->PixelPath();
    ReportCadPass(
        state, *Sheet, Sheet->CadPath(), [](CViewInfo& cadView) { Sheet->figure.Draw(cadView, Sheet->graph, 1.0); },
        [&] { return PolylineSeconds(points); }, QStringLiteral("%1 points").arg(points.size()));
}

// The largest distance of the readings from the first one, as plainly as a
// loop can take it: the baseline of the dialog's proposal. `pair` gives the
// two plotted values of a reading.
template <typename Point, typename Pair>
double BareLargestDistance(const std::vector<Point>& points, int32_t count, Pair pair)
{
    const auto [firstA, firstB] = pair(points[0]);
    double largest = 0.0;
    for (int32_t i = 1; i < count; ++i) {
        const auto [pa, pb] = pair(points[size_t(i)]);
        const double a = pa - firstA;
        const double b = pb - firstB;
        largest = std::max(largest, a * a + b * b);
    }
    return std::sqrt(largest);
}

// What the dialog runs for the period of every reading, against one bare pass.
template <typename Largest, typename Bare>
void ProposalAgainstBarePass(benchmark::State& state, Largest largestVariation, Bare barePass)
{
    const CFigTiltB& f = Sheet->figure;
    const auto propose = [&] {
        const PolarScale::Proposal p =
            PolarScale::Propose(largestVariation(), f.Height(), f.TiFont.Size, f.KoFont.Size, 0.1);
        benchmark::DoNotOptimize(p);
    };
    const auto bare = [&] { benchmark::DoNotOptimize(barePass()); };
    for (auto _ : state)
        propose();
    const BestTimes best =
        BestOfAlternatingRounds(7, [&] { return SecondsOf(propose); }, [&] { return SecondsOf(bare); });
    state.counters["x_bare_pass"] = best.Ratio();
    state.counters["proposal_ms"] = best.subject * 1e3;
    state.counters["bare_ms"] = best.baseline * 1e3;
    state.SetLabel(QStringLiteral("%1x of one bare pass over %2 readings")
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(MillionReadings)
                       .toStdString());
}

void BM_DialogProposal_1000000(benchmark::State& state)
{
    const TiltGaugeRecord& gauge = TiltGauges[1];
    ProposalAgainstBarePass(
        state, [&] { return CFigTiltB::LargestVariation(gauge, 0, MillionReadings - 1); },
        [&] {
            return BareLargestDistance(gauge.Points, MillionReadings,
                                       [](const TiltObservationPoint& p) { return std::pair{p.TiltNS, p.TiltEW}; });
        });
}

// The GPS and the clinopole readings walk as the tiltmeter's, unrounded; each
// is made on its first use.
const GpsGaugeRecord& MillionGps()
{
    static const GpsGaugeRecord& gauge = []() -> const GpsGaugeRecord& {
        GpsGaugeRecord& g = GpsGauges[size_t(GpsModule::NewGpsGauge(QStringLiteral("G-1")))];
        g.Coef = 1.0;
        g.LoadedFlg = true;
        g.Points.assign(size_t(MillionReadings) + 1, GpsObservationPoint{});
        WalkReadings(MillionReadings, [&](int32_t i, double x, double y) {
            g.Points[size_t(i)] = {FirstDay + i / 24.0, x, y, 0.0, {}};
        });
        g.PointCount = MillionReadings;
        return g;
    }();
    return gauge;
}

const ClinoPoleGaugeRecord& MillionClinoPole()
{
    static const ClinoPoleGaugeRecord& gauge = []() -> const ClinoPoleGaugeRecord& {
        const int32_t index = ClinoPoleModule::NewClinoPoleGauge(QStringLiteral("C-1"));
        ClinoPoleGaugeRecord& g = ClinoPoleModule::Gauges()[size_t(index)];
        g.Loaded = true;
        ClinoPoleModule::ResizeClinoPolePoints(g, MillionReadings);
        WalkReadings(MillionReadings, [&](int32_t i, double x, double y) {
            g.Points[size_t(i)].date = FirstDay + i / 24.0;
            g.Points[size_t(i)].X = x;
            g.Points[size_t(i)].Y = y;
        });
        return g;
    }();
    return gauge;
}

void BM_DialogProposalGps_1000000(benchmark::State& state)
{
    const GpsGaugeRecord& gauge = MillionGps();
    ProposalAgainstBarePass(
        state, [&] { return CFigGpsB::LargestVariation(gauge, 0, 0, MillionReadings - 1); },
        [&] {
            return BareLargestDistance(gauge.Points, MillionReadings,
                                       [](const GpsObservationPoint& p) { return std::pair{p.X, p.Y}; });
        });
}

void BM_DialogProposalClinoPole_1000000(benchmark::State& state)
{
    const ClinoPoleGaugeRecord& gauge = MillionClinoPole();
    ProposalAgainstBarePass(
        state, [&] { return CFigClinoPoleB::LargestVariation(gauge, 0, MillionReadings - 1); },
        [&] {
            return BareLargestDistance(gauge.Points, MillionReadings,
                                       [](const ClinoPoleObservationPoint& p) { return std::pair{p.X, p.Y}; });
        });
}

// The frame of a figure whose maximum is `ratio` pitches: the rings are
// computed, and drawn on the screen where they stand a pixel apart or more.
void BM_RingsOfRatio(benchmark::State& state)
{
    CFigTiltB& f = Sheet->frameOnly;
    f.MePitch = f.DataMax / double(state.range(0));
    const PolarGeometry g = f.Geometry();
    const auto rings = [&] { return PolarRings::Values(f.MePitch, f.DataMax, g.scale, f.MeFont.Size); };
    const auto frame = [&] {
        f.Draw(Sheet->view, Sheet->graph, Sheet->view.rate());
        Sheet->surface.End();
    };
    for (auto _ : state) {
        Sheet->image.fill(Qt::white);
        frame();
    }
    double valuesSeconds = 1e9;
    for (int round = 0; round < 5; ++round)
        valuesSeconds = std::min(valuesSeconds, SecondsOf([&] { benchmark::DoNotOptimize(rings()); }));
    const size_t count = rings().size();
    if (count > size_t(PolarRings::MaxRings))
        state.SkipWithError("more rings than the cap");
    state.counters["rings"] = double(count);
    const ScaleSteps::Shown shown = ScaleSteps::Of(Sheet->view, Sheet->view.rate());
    state.counters["rings_drawn"] = double(PolarRings::Drawn(f.MePitch, f.DataMax, g, f.MeFont.Size, shown).size());
    state.counters["ring_cap"] = PolarRings::MaxRings;
    state.counters["values_us"] = valuesSeconds * 1e6;
    state.SetLabel(QStringLiteral("%1 rings (cap %2)").arg(count).arg(PolarRings::MaxRings).toStdString());
}

BENCHMARK(BM_ScreenPass_87600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRedrawFromRecording_87600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPass_87600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CadPass_87600)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DialogProposal_1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogProposalGps_1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogProposalClinoPole_1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RingsOfRatio)->ArgName("ratio")->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(
    benchmark::kMillisecond);

// With --digests the bench prints a digest of what each pass drew (the
// surface calls, the image, the CAD file) and of the proposals for a few
// periods instead of timing, so that two builds can be shown to draw alike.
struct Digests {
    Digests()
    {
        UseDrawingCache = false;
        Print("screen calls", ScreenCalls());
        Print("screen image", ImageBytes());
        UseDrawingCache = true;
        Sheet->figure.CacheClear();
        Print("recording pass calls", ScreenCalls());
        Print("replay calls", ScreenCalls());
        Print("replay image", ImageBytes());
        UseDrawingCache = false;
        RecordingSurface printed(594, 841);
        Sheet->DrawOnPaper(printed);
        Print("print calls", printed.Lines().join(u'\n').toUtf8());
        Sheet->DrawToCad();
        QFile cad(Sheet->CadPath());
        cad.open(QIODevice::ReadOnly);
        Print("cad file", cad.readAll());
        QByteArray proposals;
        for (const auto& [gauge, s, e] : {std::tuple{0, 0, TenThousand - 1}, {1, 0, MillionReadings - 1},
                                           {1, 12345, 678901}, {0, 37, 38}}) {
            const double largest = CFigTiltB::LargestVariation(TiltGauges[size_t(gauge)], s, e);
            const PolarScale::Proposal p = PolarScale::Propose(largest, 230.0, 5.0, 3.0, 0.1);
            proposals += QByteArray::number(largest, 'g', 17) + ' ' + QByteArray::number(p.dataMax, 'g', 17) + ' ' +
                         QByteArray::number(p.pitch, 'g', 17) + '\n';
        }
        for (const int32_t plane : {0, 1, 2}) {
            const double largest = CFigGpsB::LargestVariation(MillionGps(), plane, 0, MillionReadings - 1);
            proposals += "gps " + QByteArray::number(largest, 'g', 17) + '\n';
        }
        proposals += "clinopole " +
                     QByteArray::number(CFigClinoPoleB::LargestVariation(MillionClinoPole(), 0, MillionReadings - 1),
                                        'g', 17) +
                     '\n';
        std::fputs(proposals.constData(), stdout);
        Print("proposals", proposals);
    }

    static QByteArray ScreenCalls()
    {
        Sheet->image.fill(Qt::white);
        RecordingSurface recording(Sheet->surface);
        Sheet->view.SetHdc(&recording);
        Sheet->figure.Draw(Sheet->view, Sheet->graph, Sheet->view.rate());
        Sheet->view.SetHdc(&Sheet->surface);
        Sheet->surface.End();
        return recording.Lines().join(u'\n').toUtf8();
    }
    static QByteArray ImageBytes()
    {
        return QByteArray(reinterpret_cast<const char*>(Sheet->image.constBits()), Sheet->image.sizeInBytes());
    }
    static void Print(const char* what, const QByteArray& bytes)
    {
        std::printf("%-22s %s (%lld bytes)\n", what,
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().constData(),
                    static_cast<long long>(bytes.size()));
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--digests") == 0) {
        DefaultToOffscreen();
        QApplication app(argc, argv);
        FigureOnSheet fixture;
        Sheet = &fixture;
        const Digests digests;
        return 0;
    }
    // The CAD control has a window.
    return RunWithFixture<QApplication>(argc, argv, Sheet);
}
