// A sheet of four regression figures over ten years of hourly steps (87,600),
// each regressing an hourly target on an hourly base, drawn as the sheet
// draws them, against one run of each figure's regression plus a bare
// QPainter::drawPolyline of the points its two curves draw (the target's
// readings and the analysed values), timed in alternating rounds of the same
// run:
//  - the first screen paint (the drawing cache on, nothing recorded yet);
//  - a screen repaint from the recordings, as the sheet window repaints while
//    nothing a figure was drawn from changed;
//  - the print pass onto a PDF page, against the runs plus the polylines
//    printed on a page of the same kind.
// Goal: each at most 2x its baseline.

#include "analysis/regression/ARWRunContext.h"
#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/figure/CFigCorrelation.h"

#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "drawing/CViewInfo.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"
#include "support/PrintPassBench.h"
#include "support/ScreenSheet.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr double FirstDay = 40179.0; // 2010-01-01
constexpr int32_t Hours = 87600;
constexpr int FigureCount = 4;

double HourDate(int32_t h)
{
    return FirstDay + double(h / 24) + double((h % 24) * 3600) / 86400.0;
}

// Hourly values on a slow wave with noise, the spare behind the last.
std::vector<ObservationPoint> HourlyValues(std::mt19937& random, double level)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<ObservationPoint> points(size_t(Hours) + 1);
    for (int32_t h = 0; h < Hours; ++h)
        points[size_t(h)] = {HourDate(h), level + 3.0 * std::sin(h / 500.0) + unit(random), QString()};
    return points;
}

template <class Record>
Record& Slot(std::vector<Record>& table, int kind, const char* name)
{
    return table[size_t(KindRegistry::Find(kind)->New(QString::fromLatin1(name)))];
}

void MakeSite()
{
    FileModule::LoadDynaActive = false;
    KindRegistry::Reset();
    RegisterTiltExpandGpsOtherKinds();
    RegisterAnchorLdmClinoPoleKinds();
    WaterModule::RegisterWaterKinds();
    RegisterWeatherKinds();
    OpenGenba = GenbaRecord{};
    std::mt19937 random(73);
    for (const char* name : {"W", "B"}) {
        WaterGaugeRecord& water = Slot(WaterModule::WaterRecords, KindWater, name);
        water.Points = HourlyValues(random, 5.0);
        water.PointCount = Hours;
        water.InputInterval = 1;
        water.Loaded = true;
    }
    WeatherGaugeRecord& rain = Slot(WeatherModule::WeatherRecords, KindRain, "R");
    rain.Points = HourlyValues(random, 10.0);
    for (ObservationPoint& p : rain.Points)
        p.value = p.date == NoDate ? p.value : std::round(std::fmod(p.value * 7.0, 3.0) * 10) / 10;
    rain.PointCount = Hours;
    rain.InputInterval = 1;
    rain.Loaded = true;
    ExpandGaugeRecord& expand = Slot(ExpandGauges, KindExpand, "E");
    expand.Points = HourlyValues(random, 20.0);
    expand.PointCount = Hours;
    expand.InpType = 1;
    expand.Header.ValueMode = 1;
    OtherGaugeRecord& other = Slot(OtherGauges, KindOther, "O");
    other.Points = HourlyValues(random, 30.0);
    other.PointCount = Hours;
    other.Coef = 1.0;
    other.InpType = 1;
    AnchorLdmGaugeRecord& anchor = Slot(AnchorLdmModule::Gauges(), KindAnchorLdm, "A");
    anchor.Points = HourlyValues(random, 300.0);
    anchor.Count = Hours;
    anchor.InpType = 1;
    anchor.Loaded = true;
}

struct Pair {
    int16_t baseKind;
    const char* base;
    int16_t targetKind;
    const char* target;
};
// Rain on a water level, levels on an anchor load, on an other series and
// on an extensometer.
constexpr std::array<Pair, FigureCount> Pairs = {{{EffectiveRainKind, "R", WaterLevelKind, "W"},
                                                  {WaterLevelKind, "B", AnchorLoadKind, "A"},
                                                  {WaterLevelKind, "B", OtherSeriesKind, "O"},
                                                  {WaterLevelKind, "B", GroundExpandKind, "E"}}};

CDataARW RegressionOf(const Pair& pair)
{
    CDataARW data;
    data.MinIndexCheck = pair.baseKind;
    data.MaxIndexCheck = pair.targetKind;
    data.AnalyzeSetting = QString::fromLatin1(pair.base);
    data.AnalyzeSampling = QString::fromLatin1(pair.target);
    data.dateSpan = 1;
    data.DateSamplingStart = data.DateAnaStart = HourDate(0);
    data.DateSamplingEnd = data.DateAnaEnd = HourDate(Hours - 1);
    return data;
}

const std::vector<ObservationPoint>& TargetReadings(int16_t kind)
{
    switch (kind) {
    case WaterLevelKind: return WaterModule::WaterRecords[0].Points;
    case AnchorLoadKind: return AnchorLdmModule::Gauges()[0].Points;
    case OtherSeriesKind: return OtherGauges[0].Points;
    default: return ExpandGauges[0].Points;
    }
}

struct FigureSheet : ScreenSheet {
    std::vector<std::unique_ptr<CFigCorrelation>> figures;

    FigureSheet()
    {
        MakeSite();
        graph.DateStart = FirstDay;
        graph.DateEnd = FirstDay + 3651.0;
        for (int i = 0; i < FigureCount; ++i) {
            auto figure = std::make_unique<CFigCorrelation>();
            figure->SetLeft(5.0);
            figure->SetBottom(-5.0 - 60.0 * (i + 1));
            figure->SetHeight(55.0);
            figure->ARWSystemData = RegressionOf(Pairs[size_t(i)]);
            figures.push_back(std::move(figure));
        }
    }

    void DrawScreen()
    {
        for (auto& figure : figures)
            figure->Draw(view, graph, view.rate());
        surface.End(); // frees the image for the baseline's painter
    }
    void Forget()
    {
        for (auto& figure : figures)
            figure->CacheClear();
    }

    // One run of each figure's regression, as a figure's pass makes it.
    void RunEach()
    {
        for (auto& figure : figures) {
            CDataARW data;
            data.CopyData(figure->ARWSystemData);
            ARWRunContext run;
            benchmark::DoNotOptimize(ARWcalcModule::SetBaseTarget(data, run));
            benchmark::DoNotOptimize(run.ARWAnalysedValues.data());
        }
    }

    // The points the figures' curves draw, in `unit`s of paper millimetres
    // from the paper's corner (y downward): the measured readings and the
    // analysed values of every step, each figure's two curves a polyline each.
    std::vector<std::vector<QPoint>> CurvePoints(double unit, double left, double top)
    {
        std::vector<std::vector<QPoint>> lines;
        for (auto& figure : figures) {
            figure->RunRegression();
            const double xl = figure->Left() + graph.WidthTitle();
            const double xr = figure->Right() - graph.WidthLegend();
            const double xScale = (xr - xl) / (graph.DateEnd - graph.DateStart);
            const double yScale = (figure->Top() - figure->Bottom()) / (figure->DataYMax - figure->DataYMin);
            const double sign = figure->ARWSystemData.MaxIndexCheck == WaterLevelKind ? -1.0 : 1.0;
            const auto point = [&](double date, double value) {
                const double x = xl + (date - graph.DateStart) * xScale;
                const double y = figure->Bottom() + (sign * value - figure->DataYMin) * yScale;
                return QPoint(int(std::lround((x - left) * unit)), int(std::lround((top - y) * unit)));
            };
            std::vector<QPoint> measured;
            for (const ObservationPoint& p : TargetReadings(figure->ARWSystemData.MaxIndexCheck)) {
                if (p.date != NoDate && p.value != MissingValue)
                    measured.push_back(point(p.date, p.value));
            }
            lines.push_back(std::move(measured));
            std::vector<QPoint> analysed;
            const ARWRunContext& run = figure->LastRun();
            for (size_t i = 0; i < run.ARWDates.size() && i < run.ARWAnalysedValues.size(); ++i) {
                if (run.ARWAnalysedValues[i] != MissingValue)
                    analysed.push_back(point(run.ARWDates[i], run.ARWAnalysedValues[i]));
            }
            lines.push_back(std::move(analysed));
        }
        return lines;
    }
};

FigureSheet* Sheet = nullptr;

void DrawPolylines(QPaintDevice& device, const std::vector<std::vector<QPoint>>& lines)
{
    QPainter painter(&device);
    painter.setPen(QPen(Qt::black, 0));
    for (const std::vector<QPoint>& points : lines)
        painter.drawPolyline(points.data(), int(points.size()));
}

void ReportScreen(benchmark::State& state, bool replay)
{
    UseDrawingCache = true;
    Sheet->Forget();
    Sheet->DrawScreen(); // the automatic scales, and the recordings
    const std::vector<std::vector<QPoint>> lines =
        Sheet->CurvePoints(ScreenSheet::PixelsPerMm, Sheet->view.Left, Sheet->view.Top);
    const auto pass = [replay] {
        if (!replay)
            Sheet->Forget();
        Sheet->image.fill(Qt::white);
        Sheet->DrawScreen();
    };
    const auto baseline = [&] {
        Sheet->image.fill(Qt::white);
        Sheet->RunEach();
        DrawPolylines(Sheet->image, lines);
    };
    for (auto _ : state)
        pass();
    const BestTimes best = BestOfAlternatingRounds(
        3, [&] { return SecondsOf(pass); }, [&] { return SecondsOf(baseline); });
    UseDrawingCache = false;
    state.counters["x_base"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["base_ms"] = best.baseline * 1e3;
}

void BM_FirstScreenPaint(benchmark::State& state)
{
    ReportScreen(state, false);
}

void BM_ScreenRepaintFromRecordings(benchmark::State& state)
{
    ReportScreen(state, true);
}

void BM_PrintPass(benchmark::State& state)
{
    UseDrawingCache = false;
    const PaperPass draw = [](CViewInfo& paper) {
        for (auto& figure : Sheet->figures)
            figure->Draw(paper, Sheet->graph, 1.0);
    };
    const std::vector<std::vector<QPoint>> lines = Sheet->CurvePoints(10.0, 0.0, 0.0);
    const auto print = [&] { PrintPass(draw); };
    for (auto _ : state)
        print();
    const BestTimes best = BestOfAlternatingRounds(
        3, [&] { return SecondsOf(print); },
        [&] {
            return SecondsOf([&] {
                Sheet->RunEach();
                PrintPolylines(lines);
            });
        });
    state.counters["x_base"] = best.Ratio();
    state.counters["pass_ms"] = best.subject * 1e3;
    state.counters["base_ms"] = best.baseline * 1e3;
}

BENCHMARK(BM_FirstScreenPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenRepaintFromRecordings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPass)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QGuiApplication>(argc, argv, Sheet);
}
