#pragma once

// A site with extensometers, tiltmeters, GPS points, anchor load meters, other
// series and clinopoles to chart, the chart classes entered in the figure
// factory, and a recording screen view over paper x 0 to 100 mm and y -100 to
// 0 mm (10 pixels per millimetre).

#include "SeriesTestSupport.h"

#include "common/DataFileHeader.h"
#include "common/OleDate.h"
#include "common/ProgramSettings.h"
#include "document/CGraphInfo.h"
#include "document/CacheModule.h"
#include "document/FigureFactory.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/charts/CFigAnchorLdm.h"
#include "instruments/timeseries/charts/CFigClinoPoleA.h"
#include "instruments/timeseries/charts/CFigExpand.h"
#include "instruments/timeseries/charts/CFigOther.h"
#include "instruments/timeseries/charts/CFigTiltA.h"
#include "platform/RecordingSurface.h"

#include <QRegularExpression>

#include <vector>

class ChartTest : public SeriesTest {
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        FigureFactory::Register(CFigExpand::TypeCode, [] { return std::make_unique<CFigExpand>(); });
        CacheModule::RegisterCacheClear(CFigExpand::TypeCode,
                                        [](CFigure& f) { static_cast<CFigExpand&>(f).CacheClear(); });
        FigureFactory::Register(CFigTiltA::TypeCode, [] { return std::make_unique<CFigTiltA>(); });
        CacheModule::RegisterCacheClear(CFigTiltA::TypeCode,
                                        [](CFigure& f) { static_cast<CFigTiltA&>(f).CacheClear(); });
        FigureFactory::Register(CFigAnchorLdm::TypeCode, [] { return std::make_unique<CFigAnchorLdm>(); });
        CacheModule::RegisterCacheClear(CFigAnchorLdm::TypeCode,
                                        [](CFigure& f) { static_cast<CFigAnchorLdm&>(f).CacheClear(); });
        FigureFactory::Register(CFigOther::TypeCode, [] { return std::make_unique<CFigOther>(); });
        CacheModule::RegisterCacheClear(CFigOther::TypeCode,
                                        [](CFigure& f) { static_cast<CFigOther&>(f).CacheClear(); });
        for (const int16_t code : CFigClinoPoleA::FactoryTypeCodes) {
            FigureFactory::Register(code, [code] { return CFigClinoPoleA::NewOfType(code); });
            CacheModule::RegisterCacheClear(code, [](CFigure& f) { static_cast<CFigClinoPoleA&>(f).CacheClear(); });
        }
        AnchorLdmModule::Gauges().clear();
        ClinoPoleModule::Gauges().clear();
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        DrawDC::CurrentPointX = DrawDC::CurrentPointY = 0;
        DrawDC::DashPhase = {};
        PaperModule::ScreenPixelsPerMm = 10.0;
        view.SetHdc(&surface);
        view.SetMode(0);
        PaperModule::SetDeviceFactors(0);
        view.Left = 0.0;
        view.Top = 0.0;
        view.Zoom = 1.0;
        view.Width = 100;
        view.Height = 100;
        graph.SetWidthTotal(100.0);
        graph.SetWidthTitle(20.0);
        graph.SetWidthLegend(20.0);
        graph.DateStart = Day0;
        graph.DateEnd = Day0 + 60.0;
    }
    void TearDown() override
    {
        FigureFactory::Unregister(CFigExpand::TypeCode);
        CacheModule::UnregisterCacheClear(CFigExpand::TypeCode);
        FigureFactory::Unregister(CFigTiltA::TypeCode);
        CacheModule::UnregisterCacheClear(CFigTiltA::TypeCode);
        FigureFactory::Unregister(CFigAnchorLdm::TypeCode);
        CacheModule::UnregisterCacheClear(CFigAnchorLdm::TypeCode);
        FigureFactory::Unregister(CFigOther::TypeCode);
        CacheModule::UnregisterCacheClear(CFigOther::TypeCode);
        for (const int16_t code : CFigClinoPoleA::FactoryTypeCodes) {
            FigureFactory::Unregister(code);
            CacheModule::UnregisterCacheClear(code);
        }
        AnchorLdmModule::Gauges().clear();
        ClinoPoleModule::Gauges().clear();
        FileModule::ResetDrawSignature();
        ProgramSettings.DefaultLineKessokuType = 0;
        UseDrawingCache = false;
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = 0.0;
        PaperModule::DeviceFactorY = 0.0;
        SeriesTest::TearDown();
    }

    static inline const double Day0 = double(OleDate::DayNumber(2024, 4, 1));

    // An extensometer of the readings (day offset from Day0, value), daily.
    ExpandGaugeRecord& AddExpand(const QString& name, std::vector<std::pair<double, double>> readings,
                                 int16_t valueMode = 1)
    {
        const int32_t index = ExpandModule::NewExpandGauge(name);
        EXPECT_GE(index, 0);
        ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
        gauge.Header.Name = name;
        gauge.Header.ValueMode = valueMode;
        gauge.LoadedFlg = true;
        gauge.PointCount = int32_t(readings.size());
        gauge.Points.clear();
        for (const auto& [day, value] : readings)
            gauge.Points.push_back({Day0 + day, value, {}});
        gauge.Points.push_back({});
        return gauge;
    }

    // A GPS point of the readings (day offset from Day0, X, Y, Z).
    GpsGaugeRecord& AddGps(const QString& name, std::vector<std::tuple<double, double, double, double>> readings,
                           int16_t inpType = 0, double coef = 1.0)
    {
        const int32_t index = GpsModule::NewGpsGauge(name);
        EXPECT_GE(index, 0);
        GpsGaugeRecord& gauge = GpsGauges[size_t(index)];
        gauge.Header.Name = name;
        gauge.Coef = coef;
        gauge.InpType = inpType;
        gauge.LoadedFlg = true;
        gauge.PointCount = int32_t(readings.size());
        gauge.Points.clear();
        for (const auto& [day, x, y, z] : readings)
            gauge.Points.push_back({Day0 + day, x, y, z, {}});
        gauge.Points.push_back({});
        return gauge;
    }

    // A tiltmeter of the readings (day offset from Day0, N-S, E-W), daily.
    TiltGaugeRecord& AddTilt(const QString& name, std::vector<std::tuple<double, double, double>> readings,
                             int16_t valueMode = 1, double coef = 1.0)
    {
        const int32_t index = TiltModule::NewTiltGauge(name);
        EXPECT_GE(index, 0);
        TiltGaugeRecord& gauge = TiltGauges[size_t(index)];
        gauge.Header.Name = name;
        gauge.Header.ValueMode = valueMode;
        gauge.Coef = coef;
        gauge.LoadedFlg = true;
        gauge.PointCount = int32_t(readings.size());
        gauge.Points.clear();
        for (const auto& [day, ns, ew] : readings)
            gauge.Points.push_back({Day0 + day, ns, ew, {}});
        gauge.Points.push_back({});
        return gauge;
    }

    // An anchor load meter of the loads (day offset from Day0, kN), daily.
    AnchorLdmGaugeRecord& AddAnchor(const QString& name, std::vector<std::pair<double, double>> readings)
    {
        const int32_t index = AnchorLdmModule::NewAnchorLdmGauge(name);
        EXPECT_GE(index, 0);
        AnchorLdmGaugeRecord& gauge = AnchorLdmModule::Gauges()[size_t(index)];
        gauge.Header.Name = name;
        gauge.Loaded = true;
        AnchorLdmModule::ResizeAnchorLdmPoints(gauge, int32_t(readings.size()));
        for (size_t i = 0; i < readings.size(); ++i)
            gauge.Points[i] = {Day0 + readings[i].first, readings[i].second, QString()};
        return gauge;
    }

    // An other series of the readings (day offset from Day0, value) at the
    // input interval (0 daily, 1 hourly...), its values multiplied by coef.
    OtherGaugeRecord& AddOther(const QString& name, std::vector<std::pair<double, double>> readings,
                               int16_t inputInterval = 0, double coef = 1.0)
    {
        const int32_t index = OtherModule::NewOtherGauge(name);
        EXPECT_GE(index, 0);
        OtherGaugeRecord& gauge = OtherGauges[size_t(index)];
        gauge.Header.Name = name;
        gauge.InpType = inputInterval;
        gauge.Coef = coef;
        gauge.LoadedFlg = true;
        gauge.PointCount = int32_t(readings.size());
        gauge.Points.clear();
        for (const auto& [day, value] : readings)
            gauge.Points.push_back({Day0 + day, value, {}});
        gauge.Points.push_back({});
        return gauge;
    }

    // A clinopole of the readings (day offset from Day0, X, Y, temperature) at
    // the input interval (0 day, 1 hour, 2 minute, 3 second).
    ClinoPoleGaugeRecord& AddClino(const QString& name, std::vector<std::tuple<double, double, double, double>> readings,
                                   int32_t inputInterval = 0)
    {
        const int32_t index = ClinoPoleModule::NewClinoPoleGauge(name);
        EXPECT_GE(index, 0);
        ClinoPoleGaugeRecord& gauge = ClinoPoleModule::Gauges()[size_t(index)];
        gauge.Header.Name = name;
        gauge.Loaded = true;
        gauge.InpType = inputInterval;
        ClinoPoleModule::ResizeClinoPolePoints(gauge, int32_t(readings.size()));
        for (size_t i = 0; i < readings.size(); ++i) {
            const auto& [day, x, y, temperature] = readings[i];
            gauge.Points[i].date = Day0 + day;
            gauge.Points[i].X = x;
            gauge.Points[i].Y = y;
            gauge.Points[i].Temperature = temperature;
        }
        return gauge;
    }

    // A chart box filling the test view: plot x 20..80 mm, y -100..0 mm.
    template <class Chart>
    static void PlaceInView(Chart& chart)
    {
        chart.SetBottom(-100.0);
        chart.SetHeight(100.0);
        chart.SetLeft(0.0);
    }

    // The straight strokes drawn, as "x1 y1 x2 y2" in pixels.
    QStringList Strokes() const
    {
        QStringList strokes;
        QString from;
        for (const SurfaceCall& call : surface.Calls()) {
            if (call.name == QLatin1String("MoveTo") && call.args.size() == 2)
                from = QStringLiteral("%1 %2").arg(call.args[0]).arg(call.args[1]);
            else if (call.name == QLatin1String("LineTo") && call.args.size() == 2) {
                const QString to = QStringLiteral("%1 %2").arg(call.args[0]).arg(call.args[1]);
                strokes << from + QLatin1Char(' ') + to;
                from = to;
            }
        }
        return strokes;
    }
    // Every character or text drawn, joined.
    QString Texts() const
    {
        QString all;
        for (const SurfaceCall& call : surface.Calls()) {
            if (call.name == QLatin1String("TextOut") || call.name == QLatin1String("DrawTextInCell"))
                all += QString(call.text).remove(QLatin1Char('"'));
        }
        return all;
    }

    RecordingSurface surface{400, 300};
    CViewInfo view;
    CGraphInfo graph;
};
