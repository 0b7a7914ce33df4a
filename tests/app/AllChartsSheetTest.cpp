// One graph sheet with a chart of every time-series kind, the weather charts
// among them, the chart classes taken from the program's own registrations:
// saved in every save format and opened again, shown in its window
// (AllChartsSheet.png in the build folder), printed to PDF (AllChartsSheet.pdf
// beside it), written as DXF for readers we did not write, and in every CAD
// format for the CAD control's own readers. The depth charts, the direction
// figures, the direction diagrams with the angular-velocity bars, the scatter
// figure and the regression, threshold and failure-prediction figures, for
// which the A3 sheet has no room, stand on sheets of their own; the
// period-split scatter figure and the scatter matrix on theirs in files of
// their own beside this one.
#include "ChartRecordingView.h"
#include "EmptySiteTest.h"
#include "IndependentReaders.h"
#include "SeriesChartReadings.h"
#include "SheetOutputChecks.h"
#include "WaterChartReadings.h"
#include "WeatherChartReadings.h"
#include "WindowDriving.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/drainage/CFigWaterExclusion.h"
#include "analysis/regression/figure/CFigCorrelation.h"
#include "analysis/scatter/CFigScatter.h"
#include "app/startup/ProgramComposition.h"
#include "cadcontrol/Brindle2.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/CDrawInfo.h"
#include "document/CGraphInfo.h"
#include "document/FigureFactory.h"
#include "document/SheetViewEvents.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "document/dateaxis/CFigSurveyDate.h"
#include "document/elements/CFigBlank.h"
#include "document/elements/CFigText.h"
#include "document/elements/CFigTitle.h"
#include "document/sheetwindow/PaperForm.h"
#include "drawing/FontsModule.h"
#include "files/FileModule.h"
#include "files/InstrumentKind.h"
#include "files/SystemModule.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/depthcharts/CFigCircleA.h"
#include "instruments/depthcharts/CFigCircleB.h"
#include "instruments/depthcharts/CFigDstAcc.h"
#include "instruments/depthcharts/CFigIncacc.h"
#include "instruments/depthcharts/CFigStraAcc.h"
#include "instruments/depthcharts/DepthChartCtlForm.h"
#include "instruments/flowmeter/chart/CFigFlowMeter.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/multilayer/figure/CFigStratum.h"
#include "instruments/timeseries/charts/CFigAnchorLdm.h"
#include "instruments/timeseries/charts/CFigClinoPoleA.h"
#include "instruments/timeseries/charts/CFigClinoPoleB.h"
#include "instruments/timeseries/charts/CFigClinoPoleC.h"
#include "instruments/timeseries/charts/CFigExpand.h"
#include "instruments/timeseries/charts/CFigGpsA.h"
#include "instruments/timeseries/charts/CFigGpsB.h"
#include "instruments/timeseries/charts/CFigOther.h"
#include "instruments/timeseries/charts/CFigTiltA.h"
#include "instruments/timeseries/charts/CFigTiltB.h"
#include "instruments/water/charts/CFigWater.h"
#include "instruments/weather/charts/CFigMeltSnow.h"
#include "instruments/weather/charts/CFigRain.h"
#include "instruments/weather/charts/CFigSnow.h"
#include "instruments/weather/charts/CFigTemp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The charts as they lie on the sheet, bottom up after the title and the date
// scale, with the first format version that holds each: the weather charts
// stand under the extensometer, as under a displacement chart on a site's sheet.
const SheetChart SheetCharts[] = {
    {CFigWater::TypeCode, ""},           {CFigTemp::TypeCode, ""},
    {CFigMeltSnow::TypeCode, ""},        {CFigSnow::TypeCode, ""},
    {CFigRain::TypeCode, ""},            {CFigExpand::TypeCode, ""},
    {CFigTiltA::TypeCode, ""},           {CFigOther::TypeCode, ""},
    {CFigGpsA::TypeCode, "5.92.000"},    {CFigAnchorLdm::TypeCode, "6.90.012"},
    {CFigClinoPoleA::TypeCodeX, "6.90.012"}, {CFigInclino::TypeCode, ""},
    {CFigDist::TypeCode, ""},            {CFigStratum::TypeCode, ""},
    {CFigFlowMeter::TypeCode, "6.90.012"},
};
constexpr int32_t FirstSheetChartItem = 3;

template <class Chart>
void UseGothicFonts(Chart& chart)
{
    for (CFontParam* font : {&chart.TiFont, &chart.DeFont, &chart.MeFont})
        font->name = QStringLiteral("IPAPGothic");
}

void UseGothicFonts(CFigCollapse& figure)
{
    for (CFontParam* font : {&figure.AnswerFont, &figure.DeFont, &figure.MeFont})
        font->name = QStringLiteral("IPAPGothic");
    for (int16_t graph = 0; graph < CFigCollapse::GraphCount; ++graph)
        figure.FontData(graph).name = QStringLiteral("IPAPGothic");
}

// A year of daily weather from the sheet's first day (1 April), each gauge
// without readings for a fortnight in early winter.
bool WeatherGap(int day)
{
    return day >= 232 && day < 246;
}
// Showers most weeks, and three storms whose bars carry their values.
double DailyRain(int day)
{
    switch (day) {
    case 95: return 124.5;
    case 96: return 86.0;
    case 187: return 92.5;
    default: return std::max(0.0, std::round(2.0 * (12.0 * std::sin(day * 0.7) + 6.0 * std::sin(day * 1.9))) / 2.0);
    }
}
// Snow lies from mid November to mid March (cm).
double SnowDepth(int day)
{
    if (day <= 228 || day >= 348)
        return 0.0;
    const double depth = 110.0 * std::sin(std::numbers::pi * (day - 228) / 120.0) + 8.0 * std::sin(day * 0.8);
    return std::round(std::max(0.0, depth));
}
// It melts from mid January on (mm a day).
double SnowMelt(int day)
{
    if (day <= 290)
        return 0.0;
    const double melt = 18.0 * std::sin(std::numbers::pi * (day - 290) / 75.0) + 6.0 * std::sin(day * 1.1);
    return std::round(std::max(0.0, melt));
}
// Below zero on many winter days (°C).
double AirTemperature(int day)
{
    return std::round(10.0 * (11.0 - 14.0 * std::cos(2.0 * std::numbers::pi * (day - 294) / 365.0)
                              + 3.0 * std::sin(day * 1.3))) / 10.0;
}

class AllChartsSheetTest : public EmptySiteTest,
                           protected ChartRecordingView,
                           protected SeriesChartReadings,
                           protected WaterChartReadings,
                           protected WeatherChartReadings {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ProgramComposition::Compose();
        ClearSeriesGauges();
        WaterModule::WaterRecords.clear();
        ClearWeatherGauges();
        InclinoModule::InclinoRecords.clear();
        DistModule::DistGauges.clear();
        StratumModule::ClearStratumTable();
        FlowMeterModule::ResizeFlowMeterTable(0);
        FontsModule::BuildFontList();
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        CDrawInfo::WindowFactory = [this](CDrawInfo& s) {
            auto window = std::make_shared<PaperForm>(s, std::make_unique<SheetViewEvents>(s));
            form = window.get();
            return window;
        };
        AddReadings();

        sheet = std::make_unique<CDrawInfo>();
        sheet->Caption = QStringLiteral("北山地区 観測総括");
        // A3 upright, for the fifteen charts one above the other.
        CGraphInfo& frame = UprightA3OverTheYear(*sheet);
        auto title = std::make_unique<CFigTitle>();
        title->Title = QStringLiteral("北山地区 地すべり観測結果一覧");
        title->SetHeight(15.0);
        sheet->LstFigure.Add(std::move(title));
        auto scale = std::make_unique<CFigSurveyDate>();
        scale->Font.name = QStringLiteral("IPAPGothic");
        scale->MeFont.name = QStringLiteral("IPAPGothic");
        sheet->LstFigure.Add(std::move(scale));
        AddCharts();
        sheet->LstFigure.SetGraphWidth(frame.WidthTotal());
        sheet->LstFigure.SetGraphsHeight();
    }
    void TearDown() override
    {
        sheet.reset();
        ProgramComposition::Compose(); // the window and printer hooks as the program has them
        FileModule::ResetDrawSignature();
        ClearSeriesGauges();
        WaterModule::WaterRecords.clear();
        ClearWeatherGauges();
        InclinoModule::InclinoRecords.clear();
        DistModule::DistGauges.clear();
        StratumModule::ClearStratumTable();
        FlowMeterModule::ClearFlowMeterTable();
        TearDownView();
        EmptySiteTest::TearDown();
    }

    // A year of readings of each kind, every series with a gap.
    static void AddReadings()
    {
        std::vector<std::pair<double, double>> level;
        std::vector<std::pair<double, double>> crack;
        std::vector<std::pair<double, double>> rain;
        std::vector<std::pair<double, double>> load;
        std::vector<std::tuple<double, double, double>> tilt;
        std::vector<std::tuple<double, double, double, double>> gps;
        std::vector<std::tuple<double, double, double, double>> clino;
        for (int day = 0; day < 360; day += 3) {
            const bool gap = day > 150 && day < 175;
            level.emplace_back(day, gap ? MissingValue : 4.0 + 1.5 * std::sin(day / 25.0));
            crack.emplace_back(day, gap ? MissingValue : 0.02 * day + 2.0 * std::sin(day / 20.0));
            rain.emplace_back(day, gap ? MissingValue : 20.0 + 15.0 * std::sin(day / 17.0));
            load.emplace_back(day, gap ? MissingValue : 180.0 + 0.1 * day - 15.0 * std::sin(day / 25.0));
            tilt.emplace_back(day, gap ? MissingValue : 0.5 * day + 20.0 * std::sin(day / 30.0), -0.3 * day);
            gps.emplace_back(day, 35000.0 + 0.0007 * day, gap ? MissingValue : -12000.0 + 0.0004 * day,
                             120.0 - 0.0003 * day);
            clino.emplace_back(day, gap ? MissingValue : 0.01 * day + 0.4 * std::sin(day / 15.0), -0.004 * day,
                               10.0 + 8.0 * std::sin(day / 58.0));
        }
        Gauge(AddWater(QStringLiteral("B-1"), level)).Header.Position.Elevation = 120.0;
        AddExpand(QStringLiteral("S-1"), crack);
        AddTilt(QStringLiteral("T-1"), tilt);
        AddOther(QStringLiteral("雨量"), rain);
        AddGps(QStringLiteral("G-1"), gps);
        AnchorLdmGaugeRecord& anchor = AddAnchor(QStringLiteral("A-1"), load);
        anchor.RefLoads.Loads[0] = 250.0;
        AddClino(QStringLiteral("C-1"), clino);
        AddInclinometer();
        AddPipeStrainGauge();
        AddMultiLayerGauge();
        AddFlowMeterGauge();

        std::vector<std::pair<double, double>> weather[4];
        for (int day = 0; day < 365; ++day) {
            const bool gap = WeatherGap(day);
            const double values[] = {DailyRain(day), SnowDepth(day), SnowMelt(day), AirTemperature(day)};
            for (size_t kind = 0; kind < 4; ++kind)
                weather[kind].emplace_back(day, gap ? MissingValue : values[kind]);
        }
        AddWeather(KindRain, QStringLiteral("R-1"), weather[0]);
        AddWeather(KindSnow, QStringLiteral("SD-1"), weather[1]);
        AddWeather(KindMeltSnow, QStringLiteral("M-1"), weather[2]);
        AddWeather(KindTemperat, QStringLiteral("K-1"), weather[3]);
    }

    // The borehole B-1 surveyed every two months down to 10 m; it slides at 6 m.
    static void AddInclinometer()
    {
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(InclinoModule::NewInclinoGauge(QStringLiteral("B-1")))];
        for (int month = 0; month < 6; ++month) {
            InclinoSurvey survey;
            survey.SurveyDate = Day0 + 5 + 60 * month;
            InclinoModule::ResizeSurveyRows(survey, 20);
            for (int r = 0; r < 20; ++r) {
                const double depth = 0.5 * (r + 1);
                const double slide = depth < 6.0 ? 0.8 * month : 0.0;
                survey.Depth[size_t(r)] = depth;
                survey.X0[size_t(r)] = 1.0 + slide + 0.05 * r;
                survey.X180[size_t(r)] = -1.0 - slide - 0.05 * r;
                survey.Y0[size_t(r)] = 0.5 + 0.3 * slide;
                survey.Y180[size_t(r)] = -0.5 - 0.3 * slide;
            }
            record.Surveys.push_back(survey);
        }
        record.SurveyCount = int32_t(record.Surveys.size());
    }

    // The pipe strain gauge P-1 beside it, surveyed monthly down to 10 m; it bends at 6 m.
    static void AddPipeStrainGauge()
    {
        DistGaugeRecord& record = DistModule::DistGauges[size_t(DistModule::NewDistGauge(QStringLiteral("P-1")))];
        for (int month = 0; month < 6; ++month) {
            DistSurvey survey;
            survey.SurveyDate = Day0 + 5 + 60 * month;
            DistModule::SizeSurveyRows(survey, 10, false);
            for (int r = 0; r < 10; ++r) {
                const double depth = r + 1.0;
                survey.Depth[size_t(r)] = depth;
                survey.XN[size_t(r)] = 100.0 + (depth == 6.0 ? 80.0 * month : 5.0 * month);
                survey.XR[size_t(r)] = 0.0;
                survey.YN[size_t(r)] = 100.0 + 10.0 * month;
                survey.YR[size_t(r)] = 0.0;
            }
            record.Surveys.push_back(survey);
        }
        record.SurveyCount = int32_t(record.Surveys.size());
    }

    // The multi-layer gauge M-1 in the same slope, surveyed monthly at ten
    // anchors down to 10 m; the ground above 6 m moves.
    static void AddMultiLayerGauge()
    {
        StratumGaugeRecord& record =
            StratumModule::StratumRecords[size_t(StratumModule::NewStratumGauge(QStringLiteral("M-1")))];
        record.Header.ValueMode = 1;
        for (int month = 0; month < 6; ++month) {
            StratumSurvey survey;
            survey.SurveyDate = Day0 + 5 + 60 * month;
            for (int r = 0; r < 10; ++r) {
                const double depth = r + 1.0;
                StratumModule::SetStratumCell(survey, r + 1, 1, depth);
                StratumModule::SetStratumCell(survey, r + 1, 2, depth < 6.0 ? -1.5 * month * (6.0 - depth) : 0.0);
            }
            record.Surveys.push_back(survey);
        }
        record.SurveyCount = int32_t(record.Surveys.size());
        record.Surveys.emplace_back();
    }

    // The drainage of a collecting well, hourly in L/min, dry for a fortnight in winter.
    static void AddFlowMeterGauge()
    {
        FlowMeterGaugeRecord& record =
            FlowMeterModule::FlowMeterTable[size_t(FlowMeterModule::NewFlowMeterGauge(QStringLiteral("Q-1")))];
        record.InputInterval = 1;
        for (int hour = 0; hour < 360 * 24; hour += 3) {
            const double day = hour / 24.0;
            const double flow = WeatherGap(int(day)) ? MissingValue : 40.0 + 25.0 * std::sin(day / 30.0);
            record.Points.push_back({Day0 + day, flow, {}});
        }
        record.PointCount = int32_t(record.Points.size());
        record.Points.emplace_back();
    }

    // One chart of each kind, in the order of SheetCharts; the water level by depth
    // hosts the same borehole by elevation.
    void AddCharts()
    {
        auto depth = std::make_unique<CFigWater>();
        depth->SetHeight(30.0);
        depth->SetData(0, QStringLiteral("B-1"));
        auto elevation = std::make_unique<CFigWater>();
        elevation->DrawStyle = 1;
        elevation->Title = QStringLiteral("標高");
        elevation->SetData(0, QStringLiteral("B-1"));
        elevation->SetlColor(0, 4);
        for (CFigWater* chart : {depth.get(), elevation.get()}) {
            UseGothicFonts(*chart);
            chart->TiFont.Size = 3.5; // two titles share the title column
        }
        depth->SetFigShare(std::move(elevation));
        sheet->LstFigure.Add(std::move(depth));

        AddWeatherCharts();

        auto expand = std::make_unique<CFigExpand>();
        expand->SetHeight(30.0);
        expand->SetData(0, QStringLiteral("S-1"));
        UseGothicFonts(*expand);
        sheet->LstFigure.Add(std::move(expand));

        auto tilt = std::make_unique<CFigTiltA>();
        tilt->SetHeight(30.0);
        tilt->fileName = QStringLiteral("T-1");
        UseGothicFonts(*tilt);
        sheet->LstFigure.Add(std::move(tilt));

        auto rain = std::make_unique<CFigOther>();
        rain->SetHeight(25.0);
        rain->Title = QStringLiteral("日雨量");
        rain->Unit = QStringLiteral("mm");
        rain->DrawStyle = 1;
        rain->SetData(0, QStringLiteral("雨量"));
        rain->SetHStyle(0, 3);
        UseGothicFonts(*rain);
        sheet->LstFigure.Add(std::move(rain));

        auto gps = std::make_unique<CFigGpsA>();
        gps->SetHeight(25.0);
        gps->SetData(0, QStringLiteral("G-1"));
        UseGothicFonts(*gps);
        sheet->LstFigure.Add(std::move(gps));

        auto anchor = std::make_unique<CFigAnchorLdm>();
        anchor->SetHeight(30.0);
        anchor->SetData(0, QStringLiteral("A-1"));
        anchor->SetPBLnDsgAnchorPwr(0, true);
        UseGothicFonts(*anchor);
        anchor->TiFont.Size = 4.0;
        sheet->LstFigure.Add(std::move(anchor));

        auto clino = CFigClinoPoleA::NewOfType(CFigClinoPoleA::TypeCodeX);
        clino->SetHeight(30.0);
        clino->Title = QStringLiteral("X");
        clino->SetData(0, QStringLiteral("C-1"));
        UseGothicFonts(*clino);
        sheet->LstFigure.Add(std::move(clino));

        auto inclino = DepthFigure<CFigInclino>(QStringLiteral("B-1"));
        inclino->MoveRate = 2.0;
        sheet->LstFigure.Add(std::move(inclino));

        auto strain = DepthFigure<CFigDist>(QStringLiteral("P-1"));
        strain->Title = QStringLiteral("歪");
        sheet->LstFigure.Add(std::move(strain));

        auto layers = DepthFigure<CFigStratum>(QStringLiteral("M-1"));
        layers->Title = QStringLiteral("多層");
        layers->MoveRate = 0.5;
        layers->LMarkX = 5;
        sheet->LstFigure.Add(std::move(layers));

        auto flow = std::make_unique<CFigFlowMeter>();
        flow->SetHeight(18.0);
        flow->Title = QStringLiteral("湧水量");
        flow->SetData(0, QStringLiteral("Q-1"));
        UseGothicFonts(*flow);
        flow->TiFont.Size = 4.0;
        sheet->LstFigure.Add(std::move(flow));
    }

    // A depth figure of the gauge down to 10 m from the first survey, low, so
    // that every chart lies on the paper.
    template <class Figure>
    static std::unique_ptr<Figure> DepthFigure(const QString& gauge)
    {
        auto figure = std::make_unique<Figure>();
        figure->SetHeight(20.0);
        figure->SiHeight = 10.0;
        figure->fileName = gauge;
        figure->DrawDepth = 10.0;
        figure->KoName = gauge;
        figure->ListDateStandard.Add(Day0 + 5);
        for (CFontParam* font : {&figure->KoFont, &figure->TiFont, &figure->SiFont, &figure->MeFont})
            font->name = QStringLiteral("IPAPGothic");
        figure->TiFont.Size = 4.0;
        return figure;
    }

    // The temperature, snow melt, snow depth and rain charts, bottom up.
    void AddWeatherCharts()
    {
        auto temp = std::make_unique<CFigTemp>();
        temp->SetHeight(28.0);
        temp->SetfileName(QStringLiteral("K-1"));
        temp->lColor = 4;
        temp->DrawG0 = true;
        temp->LColorG0 = 9;
        UseGothicFonts(*temp);
        sheet->LstFigure.Add(std::move(temp));

        auto melt = std::make_unique<CFigMeltSnow>();
        melt->SetHeight(22.0);
        melt->SetfileName(QStringLiteral("M-1"));
        melt->lColor = 3;
        UseGothicFonts(*melt);
        sheet->LstFigure.Add(std::move(melt));

        auto snow = std::make_unique<CFigSnow>();
        snow->SetHeight(22.0);
        snow->SetfileName(QStringLiteral("SD-1"));
        snow->DrawStyle = 0;       // a line
        snow->LineKessokuType = 1; // broken across the missing fortnight
        UseGothicFonts(*snow);
        sheet->LstFigure.Add(std::move(snow));

        auto rain = std::make_unique<CFigRain>();
        rain->SetHeight(32.0);
        rain->SetfileName(QStringLiteral("R-1"));
        rain->DrawJKRain = true;
        rain->PBLnDrawFrameRange = true; // the line after a storm stays out of the extensometer's box
        rain->LColorJK = 12;
        rain->RainfallFont.name = QStringLiteral("IPAPGothic");
        UseGothicFonts(*rain);
        sheet->LstFigure.Add(std::move(rain));
    }

    // The sheet's graph frame over the year of readings, with room for the
    // legends of a chart and its partner side by side.
    static CGraphInfo& OverTheYear(CDrawInfo& s)
    {
        CGraphInfo& frame = s.GraphInfo();
        frame.SetWidthTotal(260.0);
        frame.SetWidthTitle(45.0);
        frame.SetWidthLegend(45.0);
        frame.DateStart = Day0;
        frame.DateEnd = Day0 + 365.0;
        return frame;
    }

    // The sheet on A3 upright paper, its frame over the year. The sheet
    // centres its paper only when a size is set, not when it is turned.
    static CGraphInfo& UprightA3OverTheYear(CDrawInfo& s)
    {
        CPaperInfo& paper = s.PaperInfo();
        paper.PaperView = 1;
        paper.SetPaperSize(5);
        paper.SetPaperSize(4);
        return OverTheYear(s);
    }

    std::unique_ptr<CDrawInfo> sheet;
    PaperForm* form = nullptr;
    QTemporaryDir dir;
};

TEST_F(AllChartsSheetTest, EverySaveFormatOpensAgainWithEachChartOrItsBlankRow)
{
    ExpectEveryFormatOpensAgain(*sheet, {std::begin(SheetCharts), std::end(SheetCharts)}, FirstSheetChartItem,
                                [](const CDrawInfo& opened, const QString&) {
                                    const CFigure* partner = opened.LstFigure.Item(FirstSheetChartItem)->FigShare();
                                    ASSERT_NE(partner, nullptr);
                                    EXPECT_EQ(partner->FigType(), CFigWater::TypeCode);
                                });
}

TEST_F(AllChartsSheetTest, ASheetOfRecordVersion0OpensWithEveryChartReadAsWritten)
{
    // Record version 0 predates the reference dates of the extensometer,
    // tiltmeter and other-series charts, the other series' unit and the
    // inclinometer and strain figures' accumulation flags; the dates, distinct, and the
    // flag before a distinct pitch find their bytes in the sheet.
    auto& expand = static_cast<CFigExpand&>(*sheet->LstFigure.Item(FirstSheetChartItem + 5));
    auto& tilt = static_cast<CFigTiltA&>(*sheet->LstFigure.Item(FirstSheetChartItem + 6));
    auto& other = static_cast<CFigOther&>(*sheet->LstFigure.Item(FirstSheetChartItem + 7));
    auto& snow = static_cast<CFigSnow&>(*sheet->LstFigure.Item(FirstSheetChartItem + 3));
    auto& inclino = static_cast<CFigInclino&>(*sheet->LstFigure.Item(FirstSheetChartItem + 11));
    expand.DateStd = Day0 + 1.5;
    tilt.DateStd = Day0 + 2.5;
    other.DateStd = Day0 + 3.5;
    inclino.AccumFromBottom = 0;
    inclino.MePitch = 3.125;
    auto& strain = static_cast<CFigDist&>(*sheet->LstFigure.Item(FirstSheetChartItem + 12));
    strain.AccumFromBottom = 0;
    strain.MePitch = 3.375;
    const QString versions[] = {QStringLiteral("1.10.000"), SystemModule::SaveFormatVersionText(0)};
    QByteArray oldSheets[std::size(versions)];
    for (size_t v = 0; v < std::size(versions); ++v) {
        QByteArray bytes = SavedSheetFile(*sheet, versions[v]);
        BinaryWriter header;
        FileModule::WriteFileHeader(header, versions[v], QString::fromLatin1(DataFileSignature::Draw));
        const qsizetype body = header.Data().size();
        ASSERT_EQ(bytes.mid(body, 2), QByteArray::fromHex("0200")) << "the record version";
        bytes.replace(body, 2, QByteArray(2, '\0'));
        // The other series' unit "mm" (a count and two bytes) follows its date.
        for (const auto& [date, bytesAfter] : {std::pair{other.DateStd, 4}, std::pair{tilt.DateStd, 0},
                                               std::pair{expand.DateStd, 0}}) {
            BinaryWriter stored;
            stored.WriteDate(date);
            const qsizetype at = bytes.indexOf(stored.Data());
            ASSERT_GT(at, body);
            ASSERT_EQ(bytes.indexOf(stored.Data(), at + 1), -1);
            bytes.remove(at, 8 + bytesAfter);
        }
        const std::initializer_list<const CDepthProfileFigure*> depthFigures{&inclino, &strain};
        for (const CDepthProfileFigure* depth : depthFigures) {
            BinaryWriter flagAndPitch;
            flagAndPitch.WriteInt16(depth->AccumFromBottom);
            flagAndPitch.WriteDouble(depth->MePitch);
            const qsizetype flag = bytes.indexOf(flagAndPitch.Data());
            ASSERT_GT(flag, body);
            ASSERT_EQ(bytes.indexOf(flagAndPitch.Data(), flag + 1), -1);
            bytes.remove(flag, 2);
        }
        oldSheets[v] = bytes;
    }
    // Read as written: no reference dates, no unit; snow depth as bars, as
    // the first record versions drew it.
    expand.DateStd = tilt.DateStd = other.DateStd = CTimeChartFigure::NoDateStd;
    other.Unit.clear();
    snow.DrawStyle = 1;
    inclino.AccumFromBottom = -1;
    strain.AccumFromBottom = -1;
    for (size_t v = 0; v < std::size(versions); ++v) {
        SCOPED_TRACE(versions[v].toStdString());
        BinaryReader reader(oldSheets[v]);
        QString read;
        FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Draw), read);
        CDrawInfo opened;
        opened.FileLoad(reader, 0, read, QString());
        EXPECT_TRUE(reader.AtEnd());
        ASSERT_EQ(opened.LstFigure.count(), sheet->LstFigure.count());
        EXPECT_EQ(SavedSheetFile(opened, versions[v]), SavedSheetFile(*sheet, versions[v]));
    }
}

TEST_F(AllChartsSheetTest, TheWindowPrinterAndCadOutputShowEveryChart)
{
    sheet->ShowView(true, false);
    ASSERT_NE(form, nullptr);
    form->resize(1300, 1700); // the upright paper whole
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    for (int step = 0; step < 2; ++step) { // the charts large enough to read
        form->ToolbarAction(QStringLiteral("GR_ZOOMIN"))->trigger();
        QCoreApplication::processEvents();
    }
    form->Picture().repaint();
    form->grab().save(QDir::currentPath() + "/AllChartsSheet.png");
    for (size_t i = 0; i < std::size(SheetCharts); ++i) {
        const CFigure* figure = sheet->LstFigure.Item(FirstSheetChartItem + int32_t(i));
        if (const auto* depth = dynamic_cast<const CDepthProfileFigure*>(figure)) {
            EXPECT_EQ(depth->LastDeepest(), 10.0) << "row " << i << ": the profiles were drawn down to 10 m";
            continue;
        }
        const auto* chart = static_cast<const CTimeChartFigure*>(figure);
        EXPECT_GT(chart->DataYMax, chart->DataYMin) << "row " << i << ": the scale was set from the readings";
    }
    // The weather scales hold their gauges' readings: the bars stand on zero
    // under the largest reading; the temperature runs from below zero.
    struct WeatherScale {
        int16_t type;
        double (*reading)(int);
    };
    const WeatherScale weatherScales[] = {{CFigRain::TypeCode, DailyRain},
                                          {CFigSnow::TypeCode, SnowDepth},
                                          {CFigMeltSnow::TypeCode, SnowMelt},
                                          {CFigTemp::TypeCode, AirTemperature}};
    for (const WeatherScale& w : weatherScales) {
        SCOPED_TRACE(w.type);
        double max = -1e9;
        double min = 1e9;
        for (int day = 0; day < 365; ++day) {
            if (!WeatherGap(day)) {
                max = std::max(max, w.reading(day));
                min = std::min(min, w.reading(day));
            }
        }
        const auto* chart = static_cast<const CTimeChartFigure*>(
            sheet->LstFigure.SearchAsType(w.type, sheet->LstFigure.count()));
        ASSERT_NE(chart, nullptr);
        EXPECT_GT(chart->DataYMax, max);
        EXPECT_LT(chart->DataYMax, 2.0 * max) << "not a stored or default scale";
        if (w.type == CFigTemp::TypeCode) {
            EXPECT_LT(chart->DataYMin, min);
            EXPECT_LT(min, 0.0);
            EXPECT_GT(chart->DataYMin, 2.0 * min);
        } else {
            EXPECT_EQ(chart->DataYMin, 0.0);
        }
    }

    const QString pdf = dir.filePath(QStringLiteral("charts.pdf"));
    ASSERT_TRUE(PrintedToPdf(*sheet, QPageSize::A3, QPageLayout::Portrait, pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    // Beside the window's picture, for a look at the printed sheet.
    QFile::remove(QDir::currentPath() + "/AllChartsSheet.pdf");
    QFile::copy(pdf, QDir::currentPath() + "/AllChartsSheet.pdf");

    const QString path = dir.filePath(QStringLiteral("観測総括.dxf"));
    ASSERT_EQ(sheet->SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    const QString texts = found.texts.join(QLatin1Char('|'));
    // A character of each chart's title or legend: water, elevation, crack,
    // tilt, rain, GPS, anchor, clinopole, the rain gauge's rain, snow depth,
    // snow melt and temperature, the inclinometer's, the strain figure's, the
    // multi-layer figure's and the flow meter's titles; and of the sheet title.
    for (const char* expected :
         {"孔", "標", "伸", "傾", "雨", "Ｐ", "荷", "Ｘ", "降", "積", "融", "気", "変", "歪", "層", "湧", "覧"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
    EXPECT_GT(found.lines, 100) << "frames, ticks, grids, month lines and series";
}

// The three variation-by-depth charts of the boreholes above on a sheet of
// their own, at the depths where the slope moves and one below: every save
// format opens them again, the printed PDF renders in poppler with their
// lines, and the DXF audits clean in ezdxf with each line one polyline.
TEST_F(AllChartsSheetTest, TheDepthChartsOpenPrintAndDrawToCad)
{
    CDrawInfo charts;
    charts.Caption = QStringLiteral("北山地区 深度別変動");
    charts.PaperInfo().SetPaperSize(5);
    CGraphInfo& frame = OverTheYear(charts);
    const struct {
        std::unique_ptr<CDepthChartFigure> chart;
        const char* gauge;
        const char* title;
    } rows[] = {{std::make_unique<CFigIncacc>(), "B-1", "孔内傾斜計"},
                {std::make_unique<CFigDstAcc>(), "P-1", "パイプ歪計"},
                {std::make_unique<CFigStraAcc>(), "M-1", "多層移動計"}};
    for (const auto& row : rows) {
        CDepthChartFigure& chart = *row.chart;
        chart.SetHeight(40.0);
        chart.Title = QString::fromUtf8(row.title);
        UseGothicFonts(chart);
        chart.TiFont.Size = 4.0;
        // The multi-layer chart is set up directly; the other two in their own dialogs, as a user does.
        if (chart.FigType() == CFigStraAcc::TypeCode) {
            chart.fileName = QString::fromUtf8(row.gauge);
            chart.DateStd = Day0 + 5;
            chart.CLSRefDateList.Reset();
            chart.CLSRefDateList.Add(chart.DateStd);
            chart.SetDepth(0, 3.0);
            chart.SetDepth(1, 8.0);
            for (int16_t i = 0; i < 2; ++i) {
                chart.SetLMark(i, 1); // circles: no mark is a polyline
                chart.SetLStyle(i, 0);
            }
            chart.DrawStyle = 0;
            continue;
        }
        OnNextModal<DepthChartCtlForm>([&row](DepthChartCtlForm& form) {
            auto* gauges = Child<QComboBox>(form, QStringLiteral("Combo1"));
            ChooseEntry(gauges, gauges->findText(QString::fromUtf8(row.gauge)));
            ChooseEntry(Child<QComboBox>(form, QStringLiteral("Combo3")), 0);
            for (int r = 0; r < 2; ++r) {
                auto* depths = Child<QComboBox>(form, QStringLiteral("ExCombo3_%1").arg(r));
                ChooseEntry(depths, depths->findText(r == 0 ? QStringLiteral("3.00") : QStringLiteral("8.00")));
                ChooseEntry(Child<QComboBox>(form, QStringLiteral("ExCombo5_%1").arg(r)), 0);
                ChooseEntry(Child<QComboBox>(form, QStringLiteral("ExCombo6_%1").arg(r)), 1);
            }
            Press(form, QStringLiteral("OKButton"));
        });
        ASSERT_TRUE(chart.ShowProperty()) << row.gauge;
        EXPECT_EQ(chart.fileName, QString::fromUtf8(row.gauge));
        EXPECT_EQ(chart.DateStd, Day0 + 5);
        EXPECT_EQ(chart.Depth(1), 8.0);
    }
    for (const auto& row : rows)
        charts.LstFigure.Add(row.chart->Copy());
    charts.LstFigure.SetGraphWidth(frame.WidthTotal());
    charts.LstFigure.SetGraphsHeight();

    std::vector<SheetChart> kinds;
    for (const auto& row : rows)
        kinds.push_back({row.chart->FigType(), ""});
    ExpectEveryFormatOpensAgain(charts, kinds);

    const QString pdf = dir.filePath(QStringLiteral("depth.pdf"));
    ASSERT_TRUE(PrintedToPdf(charts, QPageSize::A4, QPageLayout::Landscape, pdf));
    for (int32_t i = 0; i < 3; ++i) {
        const auto& drawn = static_cast<const CDepthChartFigure&>(*charts.LstFigure.Item(i + 1));
        EXPECT_GT(drawn.DataYMax, drawn.DataYMin) << "chart " << i << ": the scale was set from the surveys";
    }
    const QImage page = KeptAndRendered(pdf, QStringLiteral("DepthChartsSheet"));
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not available";
    // The lines of the charts in the palette's colours, not the frame's black.
    EXPECT_GT(CountPixels(page, Coloured), 200);

    const QString path = dir.filePath(QStringLiteral("深度別.dxf"));
    ASSERT_EQ(charts.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const IndependentReaders::DxfSummary found = IndependentReaders::ReadDxf(path);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    EXPECT_EQ(found.errors, 0);
    // Each of the six lines over the six surveys is one polyline of six points.
    EXPECT_EQ(std::count(found.polylineVertices.begin(), found.polylineVertices.end(), 6), 6)
        << QStringList([&] {
               QStringList all;
               for (const int n : found.polylineVertices)
                   all << QString::number(n);
               return all;
           }()).join(' ').toStdString();
    const QString texts = found.texts.join(QLatin1Char('|'));
    for (const char* expected : {"斜", "パ", "移", "３ｍ", "８ｍ"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
}

// The most vertices of one entity: a line drawn as one polyline has them all.
int LongestPolyline(const QList<IndependentReaders::DxfEntity>& entities)
{
    int longest = 0;
    for (const IndependentReaders::DxfEntity& e : entities)
        longest = std::max(longest, e.vertices);
    return longest;
}

// The kind of geometry GDAL makes of an entity of each DXF kind.
QString GdalGeometryOf(const QString& dxfKind)
{
    static const QMap<QString, QString> geometries = {
        {QStringLiteral("LINE"), QStringLiteral("LINESTRING")},
        {QStringLiteral("POLYLINE"), QStringLiteral("LINESTRING")},
        {QStringLiteral("LWPOLYLINE"), QStringLiteral("LINESTRING")},
        {QStringLiteral("ARC"), QStringLiteral("LINESTRING")},
        {QStringLiteral("CIRCLE"), QStringLiteral("LINESTRING")},
        {QStringLiteral("SPLINE"), QStringLiteral("LINESTRING")},
        {QStringLiteral("TEXT"), QStringLiteral("POINT")},
        {QStringLiteral("MTEXT"), QStringLiteral("POINT")},
        {QStringLiteral("HATCH"), QStringLiteral("POLYGON")},
    };
    return geometries.value(dxfKind, dxfKind);
}

// What Brindle2's own reader makes of a file: the number of shapes of each
// kind (1 polyline to 8 hatch), then the point count of every polyline in order.
QStringList BrindleShapes(const QString& path)
{
    std::unique_ptr<Brindle::_DBrindle2> control =
        Brindle::CreateBrindleControl(QString::fromLatin1(Brindle::LaterBuildClassName));
    if (!control || !control->LoadFile(path))
        return {QStringLiteral("unreadable")};
    QStringList shapes;
    Brindle::ShapeRecordData record;
    for (int16_t kind = 1; kind <= 8; ++kind)
        shapes << QStringLiteral("kind %1: %2").arg(kind).arg(control->PreQueryShape(record, kind, QString()));
    const int32_t lines = control->PreQueryShape(record, 1, QString());
    QStringList points;
    for (int32_t i = 0; i < lines; ++i) {
        control->QueryShape(i, record);
        points << QString::number(record.pointCount);
    }
    control->EndQueryShape(record);
    shapes << points.join(QLatin1Char(' '));
    return shapes;
}

// The direction figures of the tiltmeter, the GPS point and the clinopole
// above over the year, on a sheet of their own: every save format opens them
// again, the GPS figure from 5.92.000 and the clinopole figure from 6.90.009
// with a blank row in its place before; the printed PDF renders in poppler
// with each path in its colour, and the DXF audits clean in ezdxf with each
// path one polyline followed by its marks.
TEST_F(AllChartsSheetTest, TheDirectionFiguresOpenPrintAndDrawToCad)
{
    CDrawInfo figures;
    figures.Caption = QStringLiteral("北山地区 変動方向図");
    CGraphInfo& frame = UprightA3OverTheYear(figures);
    // The paths run from the first reading to the last, every third day; the
    // readings of the gap lack a plotted value and are passed over.
    constexpr int32_t PathPoints = 120 - 8;
    struct Row {
        std::unique_ptr<CPolarFigure> figure;
        const char* instrument;
        double dataMax;
        double pitch;
        int16_t colour;
        QRgb ink;
        const char* since;
    };
    Row rows[] = {{std::make_unique<CFigTiltB>(), "T-1", 250.0, 50.0, 12, qRgb(255, 0, 0), ""},
                  {std::make_unique<CFigGpsB>(), "G-1", 0.4, 0.1, 9, qRgb(0, 0, 255), "5.92.000"},
                  {std::make_unique<CFigClinoPoleB>(), "C-1", 5.0, 1.0, 2, qRgb(0, 128, 0), "6.90.009"}};
    for (Row& row : rows) {
        CPolarFigure& f = *row.figure;
        f.SetHeight(125.0);
        f.fileName = QString::fromUtf8(row.instrument);
        f.KoName = f.fileName;
        f.DateStart = Day0;
        f.DateEnd = Day0 + 357.0;
        f.DataMax = row.dataMax;
        f.MePitch = row.pitch;
        f.lColor = row.colour;
        f.LThick = 3;
        f.LMark = 1; // circles: no mark is a polyline
        for (CFontParam* font : {&f.KoFont, &f.TiFont, &f.MeFont})
            font->name = QStringLiteral("IPAPGothic");
    }
    for (const Row& row : rows)
        figures.LstFigure.Add(row.figure->Copy());
    figures.LstFigure.SetGraphWidth(frame.WidthTotal());
    figures.LstFigure.SetGraphsHeight();

    std::vector<SheetChart> kinds;
    for (const Row& row : rows)
        kinds.push_back({row.figure->FigType(), row.since});
    ExpectEveryFormatOpensAgain(figures, kinds);

    const QString pdf = dir.filePath(QStringLiteral("direction.pdf"));
    ASSERT_TRUE(PrintedToPdf(figures, QPageSize::A3, QPageLayout::Portrait, pdf));
    const QImage page = KeptAndRendered(pdf, QStringLiteral("DirectionFiguresSheet"));
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not available";
    // Each path in its own colour: pixels near that ink, not the frames' black.
    for (const Row& row : rows)
        EXPECT_GT(CountPixels(page, NearInk(row.ink)), 300) << row.instrument;

    const QString path = dir.filePath(QStringLiteral("変動方向図.dxf"));
    ASSERT_EQ(figures.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const QList<IndependentReaders::DxfEntity> entities = AuditedDxfEntities(path);
    // Each path one polyline through its points, its marks right after it,
    // one at each point but the first.
    EXPECT_EQ(PolylinesThenMarks(entities, PathPoints, PathPoints - 1), 3) << ListedEntities(entities);
    const QString texts = JoinedTexts(entities);
    // A character of each title: the tiltmeter's, the GPS point's and the clinopole's.
    for (const char* expected : {"盤", "Ｇ", "ク"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
}

// The bars a pass draws of the clinopole over the period from `from` to
// `to`: one for each reading with an angular velocity other than 0 (a bar of
// no height draws nothing). A daily bar runs from its day to the right, so
// that one on the period's last day lies beyond the plot.
int DrawnBars(const QString& clinopole, double from, double to)
{
    const ClinoPoleGaugeRecord& gauge =
        ClinoPoleModule::Gauges()[size_t(ClinoPoleModule::FindClinoPoleGauge(clinopole, true))];
    int bars = 0;
    for (int32_t i = 0; i < gauge.Count; ++i) {
        const ClinoPoleObservationPoint& p = gauge.Points[size_t(i)];
        bars += p.date >= from && p.date < to && p.AngularVelocity != MissingValue && std::isfinite(p.AngularVelocity) &&
                p.AngularVelocity != 0.0;
    }
    return bars;
}

// The inclinometer's and the pipe strain gauge's direction diagrams at 3 m,
// where the slope moves, and the clinopole's angular-velocity bars over the
// year, on a sheet of their own: every save format opens them again, the bars
// from 6.90.015 with a blank row in their place before; the printed PDF
// renders in poppler with each figure in its colour; the DXF audits clean in
// ezdxf, each track one polyline followed by its marks, each bar one
// polyline of its sides and top, one bar after the other.
TEST_F(AllChartsSheetTest, TheDirectionDiagramsAndTheBarsOpenPrintAndDrawToCad)
{
    // The strain diagram reads two-direction gauges only.
    DistModule::DistGauges[size_t(DistModule::FindDistGauge(QStringLiteral("P-1"), true))].GaugeLayout = 1;
    CDrawInfo figures;
    figures.Caption = QStringLiteral("北山地区 変動方向図・角速度");
    CGraphInfo& frame = UprightA3OverTheYear(figures);
    struct Diagram {
        std::unique_ptr<CDirectionDiagram> figure;
        const char* gauge;
        double dataMax;
        int16_t colour;
        QRgb ink;
    };
    Diagram diagrams[] = {{std::make_unique<CFigCircleA>(), "B-1", 8.0, 12, qRgb(255, 0, 0)},
                          {std::make_unique<CFigCircleB>(), "P-1", 40.0, 2, qRgb(0, 128, 0)}};
    for (Diagram& d : diagrams) {
        CDirectionDiagram& f = *d.figure;
        f.SetHeight(125.0);
        f.fileName = QString::fromUtf8(d.gauge);
        f.KoName = f.fileName;
        f.DrawDepth = 3.0;
        f.DateStart = Day0 + 5; // the first survey
        f.IsFigureDateLatest = true;
        f.DataMax = d.dataMax;
        f.MePitch = d.dataMax / 4.0;
        f.lColor = d.colour;
        f.LThick = 3;
        f.LMark = 1; // circles: no mark is a polyline
        for (CFontParam* font : {&f.KoFont, &f.TiFont, &f.MeFont})
            font->name = QStringLiteral("IPAPGothic");
        figures.LstFigure.Add(f.Copy());
    }
    auto bars = std::make_unique<CFigClinoPoleC>();
    bars->SetHeight(50.0);
    bars->fileName = QStringLiteral("C-1");
    bars->HStyle = 0; // no hatch: nothing but the outlines between the bars in the CAD file
    for (CFontParam* font : {&bars->TiFont, &bars->MeFont, &bars->ThFont()})
        font->name = QStringLiteral("IPAPGothic");
    const QRgb barInk = qRgb(0, 0, 255); // the default bar colour
    figures.LstFigure.Add(std::move(bars));
    figures.LstFigure.SetGraphWidth(frame.WidthTotal());
    figures.LstFigure.SetGraphsHeight();

    ExpectEveryFormatOpensAgain(figures, {{CFigCircleA::TypeCode, ""},
                                          {CFigCircleB::TypeCode, ""},
                                          {CFigClinoPoleC::TypeCode, CFigClinoPoleC::FirstRecordVersion}});

    const QString pdf = dir.filePath(QStringLiteral("diagrams.pdf"));
    ASSERT_TRUE(PrintedToPdf(figures, QPageSize::A3, QPageLayout::Portrait, pdf));
    // The sheet's period as printed, which the printer took from the figures' readings.
    const int barCount = DrawnBars(QStringLiteral("C-1"), frame.DateStart, frame.DateEnd);
    EXPECT_GT(barCount, 50);
    const QImage page = KeptAndRendered(pdf, QStringLiteral("DirectionDiagramsAndBarsSheet"));
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not available";
    for (const Diagram& d : diagrams)
        EXPECT_GT(CountPixels(page, NearInk(d.ink)), 100) << d.gauge;
    EXPECT_GT(CountPixels(page, NearInk(barInk)), 100) << "the bars";

    const QString path = dir.filePath(QStringLiteral("変動方向図・角速度.dxf"));
    ASSERT_EQ(figures.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const QList<IndependentReaders::DxfEntity> entities = AuditedDxfEntities(path);
    // Each track from the centre through the six surveys, its marks right
    // after it, one a survey after the first.
    EXPECT_EQ(PolylinesThenMarks(entities, 6, 5), 2) << ListedEntities(entities);
    EXPECT_EQ(LongestRunOfPolylines(entities, 4), barCount) << ListedEntities(entities);
    const QString texts = JoinedTexts(entities);
    // A character of each title, the strain diagram's unit and the bars' legend.
    for (const char* expected : {"孔", "歪", "strain", "角", "Ｃ－１"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
}

// The water level B-1 against the daily rain R-1 on a scatter figure over
// the year, on a sheet of its own: every save format from 4.00.000 opens it
// again with its pairs, a blank row in its place before; the printed PDF
// renders in poppler with the marks in their colour, and the DXF audits clean
// in ezdxf with one circle a pair.
TEST_F(AllChartsSheetTest, TheScatterFigureOpensWithItsPairsPrintsAndDrawsToCad)
{
    CDrawInfo figures;
    figures.Caption = QStringLiteral("北山地区 散布図");
    CGraphInfo& frame = UprightA3OverTheYear(figures);
    auto scatter = std::make_unique<CFigScatter>();
    scatter->SetHeight(150.0);
    scatter->HeadTitle = QStringLiteral("水位と日雨量");
    CDataScatter& x = scatter->ScatAxis(0);
    x.FileKind = KindWater;
    x.fileName = QStringLiteral("B-1");
    x.DataKind = 1; // the level as read
    x.TitleName = QStringLiteral("水位");
    CDataScatter& y = scatter->ScatAxis(1);
    y.FileKind = KindRain;
    y.fileName = QStringLiteral("R-1");
    y.DataKind = 0; // the day's rain
    y.TitleName = QStringLiteral("日雨量");
    for (CFontParam* font : {&scatter->HeadFont, &scatter->MeFont, &x.TiFont, &y.TiFont})
        font->name = QStringLiteral("IPAPGothic");
    scatter->SetlColor(0, 12);
    const QRgb markInk = qRgb(255, 0, 0);
    scatter->bRecalcNeed = FileTrue;
    scatter->Recalculate();
    // A pair every third day but in the water level's gap and the rain's fortnight.
    int32_t pairs = 0;
    for (int day = 0; day < 360; day += 3)
        pairs += !(day > 150 && day < 175) && !WeatherGap(day);
    ASSERT_EQ(int32_t(scatter->samplingArray.size()), pairs);
    const CElementScatter& first = scatter->samplingArray.front();
    EXPECT_EQ(first.PlotDate, Day0);
    EXPECT_DOUBLE_EQ(first.DataX, 4.0);
    EXPECT_DOUBLE_EQ(first.DataY, DailyRain(0));
    figures.LstFigure.Add(std::move(scatter));
    figures.LstFigure.SetGraphWidth(frame.WidthTotal());
    figures.LstFigure.SetGraphsHeight();

    ExpectEveryFormatOpensAgain(figures, {{CFigScatter::TypeCode, "4.00.000"}}, 1,
                                [pairs](const CDrawInfo& opened, const QString& version) {
                                    if (version < QLatin1String("4.00.000"))
                                        return;
                                    const auto& read = static_cast<const CFigScatter&>(*opened.LstFigure.Item(1));
                                    EXPECT_EQ(int32_t(read.samplingArray.size()), pairs);
                                    EXPECT_EQ(read.ScatAxis(0).TitleName, QStringLiteral("水位"));
                                    EXPECT_EQ(read.bRecalcNeed, FileFalse);
                                });

    const QString pdf = dir.filePath(QStringLiteral("scatter.pdf"));
    ASSERT_TRUE(PrintedToPdf(figures, QPageSize::A3, QPageLayout::Portrait, pdf));
    const QImage page = KeptAndRendered(pdf, QStringLiteral("ScatterFigureSheet"));
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not available";
    EXPECT_GT(CountPixels(page, NearInk(markInk)), 4 * pairs) << "the marks";

    const QString path = dir.filePath(QStringLiteral("散布図.dxf"));
    ASSERT_EQ(figures.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const QList<IndependentReaders::DxfEntity> entities = AuditedDxfEntities(path);
    const auto circles = std::count_if(entities.begin(), entities.end(),
                                       [](const IndependentReaders::DxfEntity& e) { return e.kind == QLatin1String("CIRCLE"); });
    EXPECT_EQ(int32_t(circles), pairs) << ListedEntities(entities);
    const QString texts = JoinedTexts(entities);
    // A character of the title and of each axis title.
    for (const char* expected : {"水", "日", "雨"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
}

// The sheet with a text, a leader, a dimension line and a bar over its charts,
// written in the four CAD formats: the DXF file audits clean in ezdxf, and
// GDAL's reader lists every entity ezdxf lists, kind by kind, without an error
// and with the same Japanese texts; the native, SXF and STEP files read back
// through the control's own readers with the shapes ezdxf found in the DXF.
TEST_F(AllChartsSheetTest, EveryCadFormatReadsBackWithTheSameEntities)
{
    CFontParam font;
    font.name = QStringLiteral("IPAPGothic");
    font.Size = 4.0;
    CViewInfo layout;
    const CGraphInfo& frame = sheet->GraphInfo();
    auto text = std::make_unique<CFigText>();
    text->SetStr(QStringLiteral("観測開始"));
    text->SetFont(font);
    text->SetOrgX(80.0);
    text->SetOrgY(300.0);
    sheet->LstText.Add(std::move(text));
    auto quote = CFigQuote::CreateBy2Point(font, QStringLiteral("豪雨"), QStringLiteral("7月3日"), {120, 250},
                                           {150, 280}, 1, false, NoDate);
    quote->OptionalDraw(layout, frame, 1.0);
    sheet->LstQuote.Add(std::move(quote));
    auto dimension = CFigDimensionLine::CreateBy3Point(font, QStringLiteral("変位"), QStringLiteral("12mm"),
                                                       CFigDimensionLine::Parallel, {60, 200}, {140, 200}, {0, 20}, 3,
                                                       false, NoDate, NoDate);
    dimension->OptionalDraw(layout, frame, 1.0);
    sheet->LstDimension.Add(std::move(dimension));
    auto bar = std::make_unique<CFigBar>();
    bar->barheight = 6.0;
    bar->SetStr(QStringLiteral("対策工"));
    bar->str2 = QStringLiteral("施工期間");
    bar->Font() = font;
    bar->hatch = 3;
    bar->SetPoint({60, 330}, {180, 324});
    bar->OptionalDraw(layout, frame, 1.0);
    sheet->lstbar.Add(std::move(bar));
    sheet->IsChanged = false;

    QMap<QString, QStringList> shapes;
    for (const char* format : {".dxf", ".tlv", ".sfc", ".p21"}) {
        const QString path = dir.filePath(QStringLiteral("観測総括") + QLatin1String(format));
        ASSERT_EQ(sheet->SaveAsDXF(path), SheetOutputResult::Done) << format << messages.join('\n').toStdString();
        shapes.insert(QLatin1String(format), BrindleShapes(path));
    }
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(shapes[".sfc"], shapes[".tlv"]);
    EXPECT_EQ(shapes[".p21"], shapes[".tlv"]);

    const QString dxf = dir.filePath(QStringLiteral("観測総括.dxf"));
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")) || !IndependentReaders::HasOgrinfo())
        GTEST_SKIP() << "python3 with ezdxf or ogrinfo is not available";
    const QList<IndependentReaders::DxfEntity> ez = AuditedDxfEntities(dxf);
    QMap<QString, int> ezKinds;
    QMap<QString, int> ezGeometries;
    QStringList ezTexts;
    QStringList ezVertices;
    for (const IndependentReaders::DxfEntity& e : ez) {
        ++ezKinds[e.kind];
        ++ezGeometries[GdalGeometryOf(e.kind)];
        if (!e.text.isEmpty())
            ezTexts << e.text;
        if (e.kind == QLatin1String("POLYLINE") || e.kind == QLatin1String("LWPOLYLINE"))
            ezVertices << QString::number(e.vertices);
    }
    // The multi-layer figure's marks, the only circles: nine anchors above
    // its bottom in each of its six surveys.
    EXPECT_EQ(ezKinds.value(QStringLiteral("CIRCLE")), 54);
    // Lines and texts of every chart, the scale, the title and the annotations.
    EXPECT_GT(ezKinds.value(QStringLiteral("POLYLINE")), 1000);
    EXPECT_GT(ezKinds.value(QStringLiteral("TEXT")), 100);
    // The control's readers found the same polylines, vertex for vertex, and texts.
    const QStringList native = shapes[".tlv"];
    ASSERT_EQ(native.size(), 9);
    EXPECT_EQ(native[0], QStringLiteral("kind 1: %1").arg(ezKinds.value(QStringLiteral("POLYLINE"))));
    EXPECT_EQ(native[4], QStringLiteral("kind 5: %1").arg(ezKinds.value(QStringLiteral("TEXT"))));
    EXPECT_EQ(native[8], ezVertices.join(QLatin1Char(' ')));

    const IndependentReaders::OgrSummary ogr = IndependentReaders::ReadOgr(dxf);
    ASSERT_TRUE(ogr.failure.isEmpty()) << ogr.failure.toStdString();
    EXPECT_EQ(ogr.errors, QStringList{});
    QMap<QString, int> ogrGeometries;
    QStringList ogrTexts;
    for (const IndependentReaders::OgrFeature& f : ogr.features) {
        const QString geometry = f.geometry.section(QLatin1Char(' '), 0, 0);
        ++ogrGeometries[geometry];
        // GDAL gives a circle, the multi-layer figure's mark, a text field of its own.
        if (!f.text.isEmpty() && geometry == QLatin1String("POINT"))
            ogrTexts << f.text;
    }
    EXPECT_EQ(ogrGeometries, ezGeometries);
    ezTexts.sort();
    ogrTexts.sort();
    EXPECT_EQ(ogrTexts, ezTexts);
    for (const char* expected : {"観測開始", "豪雨", "変位", "対策工", "施工期間", "北山地区"})
        EXPECT_TRUE(ezTexts.join(QLatin1Char('|')).contains(QString::fromUtf8(expected))) << expected;
}

// The regression figure of the borehole's level on the rain gauge's effective
// rainfall over the year, the rain chart sharing its box, on a sheet of its
// own: every save format opens it again with the rain chart as its partner
// (none before 2.00.000 holds the figure); the printed PDF renders in poppler
// with the analysed curve in its red; the DXF audits clean in ezdxf with the
// titles and the line of the base setting and coefficient among its texts.
TEST_F(AllChartsSheetTest, TheRegressionFigureWithItsRainChartOpensPrintsAndDrawsToCad)
{
    CDrawInfo figures;
    figures.Caption = QStringLiteral("北山地区 回帰分析図");
    CGraphInfo& frame = UprightA3OverTheYear(figures);
    auto regression = std::make_unique<CFigCorrelation>();
    regression->SetHeight(120.0);
    CDataARW& run = regression->ARWSystemData;
    run.MinIndexCheck = EffectiveRainKind;
    run.MaxIndexCheck = WaterLevelKind;
    run.AnalyzeSetting = QStringLiteral("R-1");
    run.AnalyzeSampling = QStringLiteral("B-1");
    run.DateAnaStart = Day0;
    run.DateAnaEnd = Day0 + 300.0;
    run.DateSamplingStart = Day0;
    run.DateSamplingEnd = Day0 + 300.0;
    regression->SetlColor(CFigCorrelation::AnalysedSlot, 12);
    regression->SetLThick(CFigCorrelation::AnalysedSlot, 3);
    UseGothicFonts(*regression);
    auto rain = std::make_unique<CFigRain>();
    rain->SetfileName(QStringLiteral("R-1"));
    UseGothicFonts(*rain);
    // The two titles share the title column.
    regression->TiFont.Size = 3.5;
    rain->TiFont.Size = 3.5;
    regression->SetFigShare(std::move(rain));
    figures.LstFigure.Add(std::move(regression));
    figures.LstFigure.SetGraphWidth(frame.WidthTotal());
    figures.LstFigure.SetGraphsHeight();

    ExpectEveryFormatOpensAgain(figures, {{CFigCorrelation::TypeCode, "2.00.000"}}, 1,
                                [](const CDrawInfo& opened, const QString& version) {
                                    if (version < QLatin1String("2.00.000"))
                                        return;
                                    const CFigure* partner = opened.LstFigure.Item(1)->FigShare();
                                    ASSERT_NE(partner, nullptr);
                                    EXPECT_EQ(partner->FigType(), CFigRain::TypeCode);
                                });

    const QString pdf = dir.filePath(QStringLiteral("regression.pdf"));
    ASSERT_TRUE(PrintedToPdf(figures, QPageSize::A3, QPageLayout::Portrait, pdf));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    auto& drawn = static_cast<CFigCorrelation&>(*figures.LstFigure.Item(1));
    EXPECT_GT(drawn.DataYMax, drawn.DataYMin) << "the scale was set from the readings";
    const QImage page = KeptAndRendered(pdf, QStringLiteral("RegressionFigureSheet"));
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not available";
    EXPECT_GT(CountPixels(page, NearInk(qRgb(255, 0, 0))), 300) << "the analysed curve";

    const QString path = dir.filePath(QStringLiteral("回帰分析図.dxf"));
    ASSERT_EQ(figures.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const QList<IndependentReaders::DxfEntity> entities = AuditedDxfEntities(path);
    const QString texts = JoinedTexts(entities);
    for (const char* expected : {"回", "降", "相関係数"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
}

// The threshold effective-rainfall figure over the rain gauge's year, on a
// sheet of its own: every save format from 4.90.000 opens it again, a blank
// row in its place before; the printed PDF renders in poppler with the rain
// bars and curve in their blue and the two threshold lines in their red; the
// DXF audits clean in ezdxf with the curve as one polyline and the title,
// the threshold labels and the information block among its texts.
TEST_F(AllChartsSheetTest, TheThresholdRainFigureOpensPrintsAndDrawsToCad)
{
    CDrawInfo figures;
    figures.Caption = QStringLiteral("北山地区 しきい実効雨量");
    CGraphInfo& frame = UprightA3OverTheYear(figures);
    auto threshold = std::make_unique<CFigWaterExclusion>();
    threshold->SetHeight(120.0);
    threshold->RainDataName = threshold->fileName = QStringLiteral("R-1");
    threshold->AnalyzeDataName = QStringLiteral("地盤伸縮計 S-1");
    threshold->AnalyzeRainName = QStringLiteral("α=0.90 n=30");
    threshold->BeginDateInBeforeExec = Day0 + 10.0;
    threshold->EndDateInBeforeExec = Day0 + 150.0;
    threshold->BeginDateInAfterExec = Day0 + 180.0;
    threshold->EndDateInAfterExec = Day0 + 340.0;
    threshold->lngBeforeExecRainFall = 80;
    threshold->lngAfterExecRainFall = 125;
    threshold->DrawMonthLine = true;
    threshold->DrawMemoriLine = true;
    threshold->LColorMeLine = 7;
    threshold->LThickJK = 3;
    UseGothicFonts(*threshold);
    figures.LstFigure.Add(std::move(threshold));
    figures.LstFigure.SetGraphWidth(frame.WidthTotal());
    figures.LstFigure.SetGraphsHeight();

    ExpectEveryFormatOpensAgain(figures, {{CFigWaterExclusion::TypeCode, "4.90.000"}});

    const QString pdf = dir.filePath(QStringLiteral("threshold.pdf"));
    ASSERT_TRUE(PrintedToPdf(figures, QPageSize::A3, QPageLayout::Portrait, pdf));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    auto& drawn = static_cast<CFigWaterExclusion&>(*figures.LstFigure.Item(1));
    EXPECT_GT(drawn.DataYMax, 0.0) << "the scale was set from the readings";
    EXPECT_GT(drawn.dblDrawBeforeExecStartPos, MissingValue);
    EXPECT_GT(drawn.dblDrawAfterExecEndPos, drawn.dblDrawAfterExecStartPos);
    const QImage page = KeptAndRendered(pdf, QStringLiteral("ThresholdRainFigureSheet"));
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not available";
    EXPECT_GT(CountPixels(page, NearInk(PaletteInk(9))), 300) << "the bars and the curve";
    EXPECT_GT(CountPixels(page, NearInk(PaletteInk(12))), 300) << "the threshold lines";

    const QString path = dir.filePath(QStringLiteral("しきい実効雨量.dxf"));
    ASSERT_EQ(figures.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const QList<IndependentReaders::DxfEntity> entities = AuditedDxfEntities(path);
    EXPECT_GT(LongestPolyline(entities), 300)
        << "the curve over the year's days is one polyline " << ListedEntities(entities);
    const QString texts = JoinedTexts(entities);
    for (const char* expected : {"し", "施", "増", "８０", "125mm"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
}

// The failure-prediction figure of an extensometer creeping faster towards a
// failure on day 330, on a sheet of its own: every save format from 4.00.000
// opens it again with its instrument and creep start, a blank row in its place
// before; the printed PDF renders in poppler with the readings in their red
// and the predicted curve in its blue; the DXF audits clean in ezdxf with the
// readings as one polyline and the result among its texts.
TEST_F(AllChartsSheetTest, TheFailurePredictionFigureOpensPrintsAndDrawsToCad)
{
    std::vector<std::pair<double, double>> creep;
    for (int day = 0; day <= 300; day += 3)
        creep.emplace_back(day, -10.0 * std::log(1.0 - day / 330.0));
    AddExpand(QStringLiteral("E-1"), creep);
    CDrawInfo figures;
    figures.Caption = QStringLiteral("北山地区 崩壊予測");
    CGraphInfo& frame = UprightA3OverTheYear(figures);
    auto prediction = std::make_unique<CFigCollapse>();
    prediction->SetHeight(120.0);
    prediction->DataType = CFigCollapse::ExtensometerKind;
    prediction->fileName = QStringLiteral("E-1");
    prediction->CalcStartTime = Day0;
    prediction->CalcStepType = 0;
    prediction->CalcStep = 1;
    prediction->bRecalcNeed = true;
    prediction->LineData(CollapseGraphMeasured).lColor = 12;
    prediction->LineData(CollapseGraphMeasured).LThick = 3;
    prediction->LineData(CollapseGraphPredicted).lColor = 9;
    prediction->LineData(CollapseGraphPredicted).LThick = 3;
    UseGothicFonts(*prediction);
    figures.LstFigure.Add(std::move(prediction));
    figures.LstFigure.SetGraphWidth(frame.WidthTotal());
    figures.LstFigure.SetGraphsHeight();

    ExpectEveryFormatOpensAgain(figures, {{CFigCollapse::TypeCode, "4.00.000"}}, 1,
                                [](const CDrawInfo& opened, const QString& version) {
                                    if (version < QLatin1String("4.00.000"))
                                        return;
                                    const auto* kept = dynamic_cast<const CFigCollapse*>(opened.LstFigure.Item(1));
                                    ASSERT_NE(kept, nullptr);
                                    EXPECT_EQ(kept->fileName, QStringLiteral("E-1"));
                                    EXPECT_EQ(kept->CalcStartTime, Day0);
                                });

    const QString pdf = dir.filePath(QStringLiteral("collapse.pdf"));
    ASSERT_TRUE(PrintedToPdf(figures, QPageSize::A3, QPageLayout::Portrait, pdf));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    auto& drawn = static_cast<CFigCollapse&>(*figures.LstFigure.Item(1));
    EXPECT_FALSE(drawn.bRecalcNeed) << "the sheet computed the prediction before printing";
    EXPECT_GT(drawn.AnswerTime, Day0 + 300.0) << "failure predicted after the last reading";
    EXPECT_GT(drawn.MemoriValue(CollapseAxisDisplacement, CollapseScaleMax),
              drawn.MemoriValue(CollapseAxisDisplacement, CollapseScaleMin))
        << "the scale was set from the readings";
    const QImage page = KeptAndRendered(pdf, QStringLiteral("FailurePredictionFigureSheet"));
    if (page.isNull())
        GTEST_SKIP() << "pdftoppm is not available";
    EXPECT_GT(CountPixels(page, NearInk(PaletteInk(12))), 300) << "the readings";
    EXPECT_GT(CountPixels(page, NearInk(PaletteInk(9))), 100) << "the predicted curve";

    const QString path = dir.filePath(QStringLiteral("崩壊予測.dxf"));
    ASSERT_EQ(figures.SaveAsDXF(path), SheetOutputResult::Done) << messages.join('\n').toStdString();
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "python3 with ezdxf is not available";
    const QList<IndependentReaders::DxfEntity> entities = AuditedDxfEntities(path);
    EXPECT_GE(LongestPolyline(entities), int(creep.size()))
        << "the readings are one polyline " << ListedEntities(entities);
    const QString texts = JoinedTexts(entities);
    for (const char* expected : {"崩", "予", "変"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << texts.toStdString();
}

} // namespace
