/*
 * Derived tests can build both circle diagrams by type code and clear their caches for the length
 * of one test. SetUp registers after the base set-up and TearDown unregisters before the base
 * tear-down, so the entries live inside the base fixture's span.
 */
#pragma once

// The direction diagrams entered in the figure factory and the cache manager
// over the empty gauge stores, and their records written and read back.

#include "DepthChartTestSupport.h"
#include "PolarFigureRecords.h"

#include "instruments/depthcharts/CFigCircleA.h"
#include "instruments/depthcharts/CFigCircleB.h"

class DirectionDiagramTest : public DepthChartTest {
protected:
    // TearDown walks this list, so a diagram registered in SetUp needs its code here too, or its
    // entries outlive the test.
    static constexpr std::array<int16_t, 2> DiagramTypes{CFigCircleA::TypeCode, CFigCircleB::TypeCode};

    void SetUp() override
    {
        DepthChartTest::SetUp();
        RegisterDiagram<CFigCircleA>();
        RegisterDiagram<CFigCircleB>();
    }
    void TearDown() override
    {
        for (const int16_t code : DiagramTypes) {
            FigureFactory::Unregister(code);
            CacheModule::UnregisterCacheClear(code);
        }
        DepthChartTest::TearDown();
    }

    static std::unique_ptr<CDirectionDiagram> NewDiagram(int16_t type)
    {
        // Ownership passes to the derived pointer through an unchecked cast, so the type must be
        // one whose figure derives from CDirectionDiagram.
        std::unique_ptr<CFigure> figure = DrawDefine::NewFigureOfType(type);
        return std::unique_ptr<CDirectionDiagram>(static_cast<CDirectionDiagram*>(figure.release()));
    }
    static QByteArray Saved(const CFigure& figure, const QString& version, int16_t mode = 0)
    {
        return PolarFigureRecords::Saved(figure, version, mode);
    }
    static void Load(CFigure& figure, const QByteArray& bytes, const QString& version, int16_t mode = 0)
    {
        PolarFigureRecords::Load(figure, bytes, version, mode);
    }

private:
    template <class Diagram>
    static void RegisterDiagram()
    {
        FigureFactory::Register(Diagram::TypeCode, [] { return std::make_unique<Diagram>(); });
        CacheModule::RegisterCacheClear(Diagram::TypeCode,
                                        [](CFigure& figure) { static_cast<Diagram&>(figure).CacheClear(); });
    }
};
