// Draws, on a screen view over an image, what a damaged sheet can ask for far
// beyond its view, and reports each pass in milliseconds (goal: each well within
// a second):
//  - a dashed line 10^12 mm long across the view;
//  - an inclinometer figure 10^12 mm tall with a dashed frame and scale lines;
//  - inclinometer depth scales of 100,000 steps, packed into the view (0.0008 mm
//    apart) and spread 1 mm apart down a figure 100 m tall;
//  - a water-level chart whose scale numbers are 10^-6 mm high (83,333 steps of
//    0.0012 mm with grid lines), alone and kept in a sheet's annotation list.

#include "common/OleDate.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/water/charts/CFigWater.h"
#include "platform/PainterSurface.h"
#include "support/BenchMain.h"
#include "support/ScreenSheet.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

const double FirstDay = double(OleDate::DayNumber(2020, 1, 1));

struct BoundsSheet : ScreenSheet {
    BoundsSheet()
    {
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        graph.DateStart = FirstDay - 1;
        graph.DateEnd = FirstDay + 60;

        InclinoModule::InclinoRecords.clear();
        InclinoGaugeRecord& borehole =
            InclinoModule::InclinoRecords[size_t(InclinoModule::NewInclinoGauge(QStringLiteral("B-1")))];
        for (int32_t s = 0; s < 10; ++s) {
            InclinoSurvey survey;
            survey.SurveyDate = FirstDay + s;
            InclinoModule::ResizeSurveyRows(survey, 20);
            for (int32_t r = 0; r < 20; ++r) {
                survey.Depth[size_t(r)] = r + 1;
                survey.X0[size_t(r)] = 0.1 * s * r;
                survey.X180[size_t(r)] = 0;
                survey.Y0[size_t(r)] = 0.5;
                survey.Y180[size_t(r)] = -0.5;
            }
            borehole.Surveys.push_back(std::move(survey));
        }
        borehole.SurveyCount = int32_t(borehole.Surveys.size());

        WaterModule::WaterRecords.clear();
        WaterGaugeRecord& well = WaterModule::WaterRecords[size_t(WaterModule::NewWaterGauge(QStringLiteral("W-1")))];
        for (int32_t day = 0; day < 60; ++day)
            well.Points.push_back({FirstDay + day, 2.0 + 0.02 * day, {}});
        well.PointCount = int32_t(well.Points.size());
    }

    void Pass(const std::function<void()>& draw)
    {
        image.fill(Qt::white);
        draw();
        surface.End();
    }
};

BoundsSheet* Sheet = nullptr;

std::unique_ptr<CFigInclino> Borehole(double bottom, double height)
{
    auto figure = std::make_unique<CFigInclino>();
    figure->SetLeft(5.0);
    figure->SetBottom(bottom);
    figure->SetHeight(height);
    figure->fileName = QStringLiteral("B-1");
    figure->ListDateStandard.Add(FirstDay);
    figure->isL5mLine = -1;
    figure->iLStyle5mLine = 1;
    return figure;
}

std::unique_ptr<CFigWater> TinyNumbersChart()
{
    auto chart = std::make_unique<CFigWater>();
    chart->SetLeft(5.0);
    chart->SetBottom(-105.0);
    chart->SetHeight(100.0);
    chart->SetData(0, QStringLiteral("W-1"));
    chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = false;
    chart->DataYMax = 0.0;
    chart->DataYMin = -10.0;
    chart->MePitch = 0.00012;
    chart->MeSubPitch = 0.0;
    chart->MeFont.Size = 1E-6;
    chart->DrawG1 = true;
    return chart;
}

void Time(benchmark::State& state, const std::function<void()>& draw)
{
    for (auto _ : state)
        Sheet->Pass(draw);
}

void BM_DashedLine1e12mm(benchmark::State& state)
{
    Time(state, [] {
        CViewInfo& view = Sheet->view;
        const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, 1, 0));
        DrawDC::DrawLine(view, 1, view.rate(), -1e12, -100, 1e12, -100);
        DrawDC::DrawLine(view, 3, view.rate(), 100, 1e12, 100, -1e12);
        DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
    });
}

void BM_InclinoFigure1e12mmTallDashedFrame(benchmark::State& state)
{
    auto figure = Borehole(-1e12, 1e12);
    figure->SetStyle(1);
    figure->DrawDepth = 50;
    Time(state, [&] { figure->Draw(Sheet->view, Sheet->graph, Sheet->view.rate()); });
}

// A borehole figure with a manual depth scale of the pitches given (m).
void TimeDepthScale(benchmark::State& state, double bottom, double height, double drawDepth, double pitch,
                    double subPitch)
{
    auto figure = Borehole(bottom, height);
    figure->DrawDepth = drawDepth;
    figure->AutoMePitch = 0;
    figure->MePitch = pitch;
    figure->AutoMeSubPitch = 0;
    figure->MeSubPitch = subPitch;
    Time(state, [&] { figure->Draw(Sheet->view, Sheet->graph, Sheet->view.rate()); });
}

void BM_InclinoDepthScale100000StepsInView(benchmark::State& state)
{
    TimeDepthScale(state, -240, 230, 1000, 0.01, 0.1);
}

void BM_InclinoDepthScale100000StepsDown100m(benchmark::State& state)
{
    TimeDepthScale(state, -100030, 100020, 100000, 1, 0.2);
}

void BM_WaterChartNumbersOfAMillionthMm(benchmark::State& state)
{
    auto chart = TinyNumbersChart();
    Time(state, [&] { chart->Draw(Sheet->view, Sheet->graph, Sheet->view.rate()); });
}

void BM_WaterChartNumbersOfAMillionthMmInAnAnnotationList(benchmark::State& state)
{
    CDrawInfo sheet;
    sheet.LstText.Add(TinyNumbersChart());
    CViewInfo& view = Sheet->view;
    view.SetMode(100); // the sheet as it lies, without the screen's own buffer
    PaperModule::SetDeviceFactors(100);
    Time(state, [&] { sheet.DrawSheet(view, false, false); });
    view.SetMode(0);
    PaperModule::SetDeviceFactors(0);
}

BENCHMARK(BM_DashedLine1e12mm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InclinoFigure1e12mmTallDashedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InclinoDepthScale100000StepsInView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InclinoDepthScale100000StepsDown100m)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterChartNumbersOfAMillionthMm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterChartNumbersOfAMillionthMmInAnAnnotationList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWithFixture<QGuiApplication>(argc, argv, Sheet);
}
