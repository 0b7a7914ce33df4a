#pragma once

// The three variation-by-depth charts entered in the figure factory and the
// cache manager, over empty gauge stores, with message boxes recorded.

#include "DepthCalcFixtures.h"
#include "EmptySiteTest.h"

#include "common/DataFileHeader.h"
#include "document/CacheModule.h"
#include "document/FigureFactory.h"
#include "instruments/depthcharts/CFigDstAcc.h"
#include "instruments/depthcharts/CFigIncacc.h"
#include "instruments/depthcharts/CFigStraAcc.h"

#include <array>
#include <functional>
#include <memory>

class DepthChartTest : public EmptySiteTest {
protected:
    static constexpr std::array<int16_t, 3> ChartTypes{CFigIncacc::TypeCode, CFigDstAcc::TypeCode,
                                                       CFigStraAcc::TypeCode};

    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ClearTables();
        Register<CFigIncacc>();
        Register<CFigDstAcc>();
        Register<CFigStraAcc>();
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
    }
    void TearDown() override
    {
        for (const int16_t code : ChartTypes) {
            FigureFactory::Unregister(code);
            CacheModule::UnregisterCacheClear(code);
        }
        FileModule::ResetDrawSignature();
        ClearTables();
        EmptySiteTest::TearDown();
    }

    // A new chart of the type code.
    static std::unique_ptr<CDepthChartFigure> NewChart(int16_t type)
    {
        std::unique_ptr<CFigure> figure = DrawDefine::NewFigureOfType(type);
        return std::unique_ptr<CDepthChartFigure>(static_cast<CDepthChartFigure*>(figure.release()));
    }

    static void ClearTables()
    {
        InclinoModule::InclinoRecords.clear();
        DistModule::DistGauges.clear();
        StratumModule::ClearStratumTable();
        StratumModule::ResizeStratumTable(0);
    }

private:
    template <class Chart>
    static void Register()
    {
        FigureFactory::Register(Chart::TypeCode, [] { return std::make_unique<Chart>(); });
        CacheModule::RegisterCacheClear(Chart::TypeCode,
                                        [](CFigure& figure) { static_cast<Chart&>(figure).CacheClear(); });
    }
};
