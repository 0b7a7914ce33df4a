#pragma once

// The direction figures entered in the figure factory beside the charts, and
// their records written and read back.

#include "ChartTestSupport.h"
#include "PolarFigureRecords.h"

#include "document/elements/CFigBlank.h"
#include "instruments/timeseries/charts/CFigClinoPoleB.h"
#include "instruments/timeseries/charts/CFigGpsB.h"
#include "instruments/timeseries/charts/CFigTiltB.h"

class DirectionFigureTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
        FigureFactory::Register(CFigTiltB::TypeCode, [] { return std::make_unique<CFigTiltB>(); });
        FigureFactory::Register(CFigGpsB::TypeCode, [] { return std::make_unique<CFigGpsB>(); });
        FigureFactory::Register(CFigClinoPoleB::TypeCode, [] { return std::make_unique<CFigClinoPoleB>(); });
    }
    void TearDown() override
    {
        for (const int16_t code : {CFigBlank::TypeCode, CFigTiltB::TypeCode, CFigGpsB::TypeCode,
                                   CFigClinoPoleB::TypeCode})
            FigureFactory::Unregister(code);
        ChartTest::TearDown();
    }

    static QByteArray Saved(const CFigure& figure, const QString& version, int16_t mode = 0)
    {
        return PolarFigureRecords::Saved(figure, version, mode);
    }
    static void Load(CFigure& figure, const QByteArray& bytes, const QString& version, int16_t mode = 0)
    {
        PolarFigureRecords::Load(figure, bytes, version, mode);
    }
    static std::unique_ptr<CPolarFigure> NewOfType(int16_t type)
    {
        auto figure = DrawDefine::NewFigureOfType(type);
        return std::unique_ptr<CPolarFigure>(static_cast<CPolarFigure*>(figure.release()));
    }
};

// A direction figure over the recording view: box x 0..100 mm, y -100..0 mm
// (pixel column 10 x, row -10 y); with T 5 and K 3 the centre is at (50,
// -54.33), the half-length 35 mm and the arrow 77/21 mm.
class DirectionDrawTest : public DirectionFigureTest {
protected:
    static constexpr double Cx = 50.0;
    static constexpr double Cy = -100.0 + (95.0 - 77.0 / 21.0) / 2.0;
    static constexpr double Arrow = 77.0 / 21.0;
    static constexpr double AxisTop = Cy + 35.0 + Arrow;
    static constexpr double AxisBottom = Cy - 35.0;

    template <class Figure>
    static std::unique_ptr<Figure> Placed(const QString& name = {})
    {
        auto f = std::make_unique<Figure>();
        f->SetLeft(0.0);
        f->SetBottom(-100.0);
        f->SetHeight(100.0);
        f->fileName = name;
        return f;
    }
    void DrawFigure(CFigure& figure, double rate = 1.0)
    {
        surface.Clear();
        figure.Draw(view, graph, rate);
    }
    // Whether a stroke within a pixel of the given ends (in paper mm) was drawn.
    bool DrewNear(double x1, double y1, double x2, double y2) const
    {
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(QLatin1Char(' '));
            if (std::abs(p[0].toInt() - 10.0 * x1) <= 1.0 && std::abs(p[1].toInt() + 10.0 * y1) <= 1.0
                && std::abs(p[2].toInt() - 10.0 * x2) <= 1.0 && std::abs(p[3].toInt() + 10.0 * y2) <= 1.0)
                return true;
        }
        return false;
    }
    int Count(const char* call) const
    {
        int n = 0;
        for (const SurfaceCall& c : surface.Calls())
            n += c.name == QLatin1String(call);
        return n;
    }
};
