// A sheet of 50 extensometer charts of 20,000 readings each and 100
// annotations (texts, leaders, dimension lines and bars, 25 of each) written as
// a DXF file through the sheet's CAD save, beside a baseline of the same sheet
// drawn once on a recording surface plus one write of the same number of bytes
// to a file: what the CAD output costs over drawing the sheet and storing the
// drawing. Both sides are timed in alternating rounds of the same run; the
// counter "x_baseline" is their ratio (goal at most 2).

#include "common/OleDate.h"
#include "common/Values.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/CPaperInfo.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "document/elements/CFigText.h"
#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/charts/CFigExpand.h"
#include "platform/MessageBoxes.h"
#include "platform/RecordingSurface.h"
#include "site/OpenSite.h"
#include "support/AlternatingRounds.h"
#include "support/BenchMain.h"

#include <QFile>
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr int Charts = 50;
constexpr int32_t ReadingsPerChart = 20000;
constexpr int AnnotationsOfEachKind = 25;
// Fifty charts of 14 mm take 700 mm of the 841 mm sheet height.
constexpr double ChartHeight = 14.0; // mm
const double FirstDay = double(OleDate::DayNumber(2016, 1, 1));
constexpr double Period = 3652.0; // days

// Fills one gauge with evenly spaced readings: a slow trend, a sine wave and noise. The seed
// changes both the noise and the wavelength, so the charts differ from one another.
void FillGauge(ExpandGaugeRecord& gauge, int seed)
{
    // A fixed seed per chart gives the same readings in every run, so timings stay comparable.
    std::mt19937 rng(uint32_t(20260401 + seed));
    std::normal_distribution<double> noise(0.0, 0.4);
    // One entry more than the readings: PointCount marks the used part, and the spare behind it
    // stays default.
    gauge.Points.assign(size_t(ReadingsPerChart) + 1, ObservationPoint{});
    for (int32_t i = 0; i < ReadingsPerChart; ++i) {
        // Steps of 3652 / 20000 = 0.1826 days, about 4.4 hours. The last reading falls at day
        // 3651.8, still inside the frame's date range.
        const double day = Period * double(i) / double(ReadingsPerChart);
        ObservationPoint& p = gauge.Points[size_t(i)];
        p.date = FirstDay + day;
        // The trend reaches about 36.5 at the end of the period. With seed 0 the sine repeats
        // every 2π × 40, about 251 days; with seed 49 every 559.
        p.value = 0.01 * day + 3.0 * std::sin(day / (40.0 + seed)) + noise(rng);
    }
    gauge.PointCount = ReadingsPerChart;
    gauge.LoadedFlg = true;
    ++gauge.Revision;
}

// The fixture behind the benchmark. Its constructor resets the site, fills the gauges, builds the
// sheet and saves it once, untimed, so that `bytes` is ready before WriteSameBytes needs it.
struct CadSheet {
    CDrawInfo sheet;
    QTemporaryDir dir;
    QString dxf;
    QByteArray bytes; // what the CAD save wrote

    CadSheet()
    {
        // qFatal ends the program, so a message box stops the run with its text instead of waiting
        // for a click. The return only gives the lambda its type.
        MessageBoxes::SetHandler([](QWidget*, const MessageBoxes::Box& box) {
            qFatal("%s", qPrintable(box.text));
            return QMessageBox::Ok;
        });
        // The site, the kinds and the gauges are global, so they are cleared and registered before
        // the first gauge is made.
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        KindRegistry::Reset();
        RegisterTiltExpandGpsOtherKinds();
        ExpandGauges.clear();
        GenbaModule::InitEditFormSlots();

        sheet.Caption = QStringLiteral("変位観測総括");
        sheet.AutoFinish = false;
        CPaperInfo& paper = sheet.PaperInfo();
        paper.PaperView = 1;
        paper.SetPaperSize(2); // A1 upright: the fifty charts one above the other
        CGraphInfo& frame = sheet.GraphInfo();
        frame.SetWidthTotal(520.0);
        frame.SetWidthTitle(45.0);
        frame.SetWidthLegend(45.0);
        frame.DateStart = FirstDay;
        frame.DateEnd = FirstDay + Period;
        for (int c = 0; c < Charts; ++c) {
            // The name is the link between chart and gauge: it is given to the new record here and
            // passed to the chart's SetData below.
            const QString name = QStringLiteral("S-%1").arg(c + 1);
            const int32_t index = ExpandModule::NewExpandGauge(name);
            ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
            gauge.Header.Name = name;
            gauge.Header.ValueMode = 1;
            gauge.InpType = 1;
            FillGauge(gauge, c);
            auto chart = std::make_unique<CFigExpand>();
            chart->SetHeight(ChartHeight);
            chart->Title = QStringLiteral("地盤伸縮計 %1").arg(name);
            chart->SetData(0, name);
            sheet.LstFigure.Add(std::move(chart));
        }
        // Both calls come after the loop, when all the charts are in the list.
        sheet.LstFigure.SetGraphWidth(frame.WidthTotal());
        sheet.LstFigure.SetGraphsHeight();
        AddAnnotations();

        dxf = dir.filePath(QStringLiteral("sheet.dxf"));
        if (sheet.SaveAsDXF(dxf) != SheetOutputResult::Done)
            qFatal("the sheet could not be written");
        QFile file(dxf);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the DXF file is not there");
        // The content is kept in memory so that the baseline can write it without reading the file
        // in its timed part.
        bytes = file.readAll();
    }

    void AddAnnotations()
    {
        const CGraphInfo& frame = sheet.GraphInfo();
        CViewInfo view;
        CFontParam font;
        font.Size = 3.0;
        for (int i = 0; i < AnnotationsOfEachKind; ++i) {
            // A grid of five columns and five rows: i = 7 gives x = 60 + 2 × 90 = 240 and y = 40 +
            // 1 × 140 = 180. The four kinds share the cell, set apart by their offsets in y.
            const double x = 60.0 + (i % 5) * 90.0;
            const double y = 40.0 + (i / 5) * 140.0;
            auto text = std::make_unique<CFigText>();
            text->SetStr(QStringLiteral("観測所見 %1").arg(i + 1));
            text->SetOrgX(x);
            text->SetOrgY(y);
            sheet.LstText.Add(std::move(text));
            auto quote = CFigQuote::CreateBy2Point(font, QStringLiteral("豪雨"), QStringLiteral("7月3日"), {x, y + 20},
                                                   {x + 10, y + 30}, 1, false, NoDate);
            // Must come before the Add below, which moves the pointer away and leaves `quote`
            // null. The same order holds for the line and the bar.
            quote->OptionalDraw(view, frame, 1.0);
            sheet.LstQuote.Add(std::move(quote));
            auto line = CFigDimensionLine::CreateBy3Point(font, QStringLiteral("変位"), QStringLiteral("12mm"),
                                                          CFigDimensionLine::Parallel, {x, y + 50}, {x + 40, y + 50},
                                                          {0, 8.0}, 3, false, NoDate, NoDate);
            line->OptionalDraw(view, frame, 1.0);
            sheet.LstDimension.Add(std::move(line));
            auto bar = std::make_unique<CFigBar>();
            bar->barheight = 4.0;
            bar->SetStr(QStringLiteral("対策工"));
            bar->str2 = QStringLiteral("施工期間");
            bar->Font().Size = 3.0;
            bar->hatch = 3;
            // The corners lie 4 mm apart in y, the same as the barheight set above.
            bar->SetPoint({x, y + 80}, {x + 50, y + 76});
            bar->OptionalDraw(view, frame, 1.0);
            sheet.lstbar.Add(std::move(bar));
        }
    }

    // The drawing pass alone, on a surface that only records, at paper scale.
    void DrawOnRecording()
    {
        RecordingSurface surface(594, 841);
        CViewInfo view;
        view.SetHdc(&surface);
        view.SetMode(10);
        view.Zoom = 1.0;
        view.Width = 594;
        view.Height = 841;
        // Left and Top are half the paper's width and height, 594 / 2 and 841 / 2, so the sheet's
        // origin falls in the middle of the surface.
        view.Left = -297.0;
        view.Top = 420.5;
        sheet.DrawSheet(view, false, false);
        // Using the number of recorded calls keeps the compiler from dropping the drawing as
        // unused work.
        benchmark::DoNotOptimize(surface.Calls().size());
    }

    void WriteSameBytes()
    {
        // Truncate makes each round write the full length into an empty file rather than over the
        // start of the old one.
        QFile file(dir.filePath(QStringLiteral("plain.bin")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("the plain write failed");
        // Closing here flushes QFile's buffer inside the timed part.
        file.close();
    }
};

// BM_SheetToDxf uses this without a null test, so the fixture must be in place before the
// benchmarks run.
CadSheet* Sheet = nullptr;

void BM_SheetToDxf(benchmark::State& state)
{
    const auto save = [] {
        if (Sheet->sheet.SaveAsDXF(Sheet->dxf) != SheetOutputResult::Done)
            qFatal("the sheet could not be written");
    };
    for (auto _ : state)
        save();
    // These five rounds run after the state loop, so they add nothing to the time the library
    // reports; that time covers the three saves above alone.
    const BestTimes best = BestOfAlternatingRounds(
        5, [&] { return SecondsOf(save); },
        [] {
            // Drawing and writing are timed as one piece, so the baseline is their sum. A save of
            // 0.30 s against 0.20 s for both gives 1.5.
            return SecondsOf([] {
                Sheet->DrawOnRecording();
                Sheet->WriteSameBytes();
            });
        });
    state.counters["x_baseline"] = best.Ratio();
    state.counters["baseline_ms"] = best.baseline * 1e3;
    // The size comes from the constructor's save, in megabytes of 1,000,000 bytes.
    state.counters["dxf_MB"] = double(Sheet->bytes.size()) / 1e6;
    state.SetLabel(QStringLiteral("%1x of a recording pass plus a %2 MB write")
                       .arg(best.Ratio(), 0, 'f', 3)
                       .arg(double(Sheet->bytes.size()) / 1e6, 0, 'f', 1)
                       .toStdString());
}

BENCHMARK(BM_SheetToDxf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The CAD control has a window.
    return RunWithFixture<QApplication>(argc, argv, Sheet);
}
