#pragma once

// An open site of two instruments for the scatter figure tests: the water
// gauge "W-1" and the rain gauge "R-1", each at an input interval the test
// chooses, and a figure that plots the first against the second.

#include "analysis/scatter/CFigScatter.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "files/KindRegistry.h"

#include <memory>

class ScatterSite {
public:
    ScatterSite()
    {
        Enter(KindWater, QStringLiteral("W-1"), &waterInterval);
        Enter(KindRain, QStringLiteral("R-1"), &rainInterval);
    }
    ~ScatterSite()
    {
        for (int kind : {int(KindWater), int(KindRain)}) {
            KindRegistry::Register(kind, KindDescriptor{});
            GenbaModule::SetItemFieldAccess(kind, GenbaModule::ItemFieldAccess{});
        }
    }
    ScatterSite(const ScatterSite&) = delete;
    ScatterSite& operator=(const ScatterSite&) = delete;

    // Removes the water gauge from the site.
    void DeleteWaterGauge() { KindRegistry::Register(KindWater, KindDescriptor{}); }

    int32_t waterInterval = 0;
    int32_t rainInterval = 0;

    // W-1 (X, 0 to 10, pitch 2) against R-1 (Y, 0 to 100, pitch 20), middles 0,
    // in a box 0..100 mm across and -100..0 mm up, with `points`.
    static std::unique_ptr<CFigScatter> PlottedFigure(ColElementScatter points = {})
    {
        auto figure = std::make_unique<CFigScatter>();
        figure->SetLeft(0);
        figure->SetBottom(-100);
        figure->SetWidth(100);
        figure->SetHeight(100);
        CDataScatter& x = figure->ScatAxis(0);
        x.FileKind = KindWater;
        x.fileName = QStringLiteral("W-1");
        SetScale(x, 0, 10, 0, 2, 0);
        CDataScatter& y = figure->ScatAxis(1);
        y.FileKind = KindRain;
        y.fileName = QStringLiteral("R-1");
        SetScale(y, 0, 100, 0, 20, 0);
        figure->samplingArray = std::move(points);
        return figure;
    }
    // The effective rain R-1 (X, 0 to 10, pitch 2, sub-interval `xSub`)
    // against the level W-1 (Y, 0 to 100, pitch 20, `ySub`), middles 0, as
    // the period-split figure plots them.
    static void PlotRainAgainstWater(ScatterFigureBase& figure, double xSub = 0, double ySub = 0)
    {
        CDataScatter& x = figure.ScatAxis(0);
        x.FileKind = KindRain;
        x.fileName = QStringLiteral("R-1");
        SetScale(x, 0, 10, 0, 2, xSub);
        CDataScatter& y = figure.ScatAxis(1);
        y.FileKind = KindWater;
        y.fileName = QStringLiteral("W-1");
        SetScale(y, 0, 100, 0, 20, ySub);
    }
    static void SetScale(CDataScatter& s, double min, double max, double middle, double pitch, double sub)
    {
        s.DataMin = min;
        s.DataMax = max;
        s.DataMiddle = middle;
        s.DataPitch = pitch;
        s.DataSubPitch = sub;
    }

private:
    static void Enter(int kind, const QString& name, const int32_t* interval)
    {
        KindDescriptor descriptor;
        descriptor.Find = [name](const QString& n, bool) { return n == name ? 0 : -1; };
        // Only a kind that reads is a kind of the site.
        descriptor.Read = [](BinaryReader&, int32_t, const QString&, const QString&) { return true; };
        KindRegistry::Register(kind, std::move(descriptor));
        GenbaModule::ItemFieldAccess access;
        access.InputInterval = [interval](int32_t) { return *interval; };
        GenbaModule::SetItemFieldAccess(kind, std::move(access));
    }
};
