#pragma once

#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"
#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

// A screen view over a recording surface that shows paper x 0 to 100 mm and
// y -100 to 0 mm at rate 1, with 10 pixels per millimetre: paper (x, y) lands on
// pixel (10 x, -10 y).
class DrawTestView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDrawState();
        PaperModule::ScreenPixelsPerMm = 10.0;
        view.SetHdc(&surface);
        view.SetMode(0);
        PaperModule::SetDeviceFactors(0);
        view.Left = 0.0;
        view.Top = 0.0;
        view.Zoom = 1.0;
        view.Width = 100;
        view.Height = 100;
    }

    void TearDown() override
    {
        ResetDrawState();
        PaperModule::ScreenPixelsPerMm = 0.0;
        PaperModule::DeviceFactorX = 0.0;
        PaperModule::DeviceFactorY = 0.0;
    }

    QStringList Lines() const { return surface.Lines({QStringLiteral("MoveTo"), QStringLiteral("LineTo")}); }

    static void ResetDrawState()
    {
        DrawDC::CurrentPointX = DrawDC::CurrentPointY = 0;
        DrawDC::DashPhase = {};
    }

    RecordingSurface surface{400, 300};
    CViewInfo view;
};
