#pragma once

#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "drawing/SaveDXFModule.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A view over a recording surface that shows paper x 0 to 100 mm and y -100 to
// 0 mm at rate 1. On the screen kind the window has 10 pixels per millimetre, so
// device x equals picture units and device y is their negative: paper (x, y)
// lands on pixel (10 x, -10 y).
class DrawDCTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModuleState();
        PaperModule::ScreenPixelsPerMm = 10.0;
        view.SetHdc(&surface);
        SetKind(0);
        view.Left = 0.0;
        view.Top = 0.0;
        view.Zoom = 1.0;
        view.Width = 100;
        view.Height = 100;
    }

    void TearDown() override
    {
        ResetModuleState();
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = 0.0;
        PaperModule::DeviceFactorY = 0.0;
    }

    // Sets the kind and the device factors a pass on it would set.
    void SetKind(int16_t kind)
    {
        view.SetMode(kind);
        PaperModule::SetDeviceFactors(kind);
    }

    QStringList Lines() const { return surface.Lines({QStringLiteral("MoveTo"), QStringLiteral("LineTo")}); }

    static void ResetModuleState()
    {
        DrawDC::CurrentPointX = DrawDC::CurrentPointY = 0;
        DrawDC::DashPhase = {};
        DrawDC::CadPenTable = {};
        DrawDC::CadPenHolds = {};
        DrawDC::CadPenNext = 0;
        DrawDC::CadCurrentPen = 0;
        CadJoinSegments = false;
        CadJoinCount = 0;
        CadJoinLastPointX = CadJoinLastPointY = -1E+308;
        SoilPatternPath.clear();
    }

    RecordingSurface surface{400, 300};
    CViewInfo view;
};
