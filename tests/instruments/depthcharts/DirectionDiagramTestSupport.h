#pragma once

// The direction diagrams entered in the figure factory and the cache manager
// over the empty gauge stores, and their records written and read back.

#include "DepthChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "instruments/depthcharts/CFigCircleA.h"
#include "instruments/depthcharts/CFigCircleB.h"

class DirectionDiagramTest : public DepthChartTest {
protected:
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
        std::unique_ptr<CFigure> figure = DrawDefine::NewFigureOfType(type);
        return std::unique_ptr<CDirectionDiagram>(static_cast<CDirectionDiagram*>(figure.release()));
    }
    static QByteArray Saved(const CFigure& figure, const QString& version, int16_t mode = 0)
    {
        BinaryWriter writer;
        figure.FileSave(writer, mode, version);
        return writer.TakeData();
    }
    // Reads the record and expects every byte of it to be taken.
    static void Load(CFigure& figure, const QByteArray& bytes, const QString& version, int16_t mode = 0)
    {
        BinaryReader reader(bytes);
        figure.FileLoad(reader, mode, 2, version);
        EXPECT_TRUE(reader.AtEnd()) << reader.Remaining() << " bytes left at " << version.toStdString();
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
