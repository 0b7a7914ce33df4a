#pragma once

// The direction figures entered in the figure factory beside the charts, and
// their records written and read back.

#include "ChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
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
    static std::unique_ptr<CPolarFigure> NewOfType(int16_t type)
    {
        auto figure = DrawDefine::NewFigureOfType(type);
        return std::unique_ptr<CPolarFigure>(static_cast<CPolarFigure*>(figure.release()));
    }
};
