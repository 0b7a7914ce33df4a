#pragma once

#include "drawing/CFontParam.h"

#include <QString>

#include <array>
#include <cstdint>

class CFigCorrelation;

// What the regression settings dialog edits of the figure besides its
// regression: title, fonts (copies, so that the font dialogs edit these),
// scale, curve slots, mark size and the scale and month lines. The dialog
// takes it from the figure when it opens and writes it back on OK only.
struct ARWCtlDisplaySettings {
    QString Title;
    CFontParam TiFont;
    CFontParam MeFont;
    CFontParam DeFont;
    bool AutoDataYMax = true;
    bool AutoDataYMin = true;
    bool AutoMePitch = true;
    bool AutoMeSubPitch = true;
    double DataYMax = 0.0;
    double DataYMin = 0.0;
    double MePitch = 0.0;
    double MeSubPitch = 0.0;
    int16_t MeStyle = 0;
    int16_t MeSubStyle = 0;
    int16_t MeFontPos = 0;
    // Curve slots 0 measured, 1 scale lines, 2 analysed, 3 month lines; the
    // line as one LineStyleCode of thickness and pattern.
    std::array<bool, 4> LDraw{};
    std::array<int16_t, 4> lColor{};
    std::array<int16_t, 4> LineStyle{};
    std::array<int16_t, 4> LMark{};
    double LSize = 0.5;
    bool DrawMemoriLine = false;
    bool DrawMonthLine = false;
    int16_t LPitchG2 = 1;
    int16_t LStartG2 = 1;
    int16_t LineKessokuType = 0;
    // The figure's height in mm: the drawing length of the automatic ticks.
    double FigureHeight = 0.0;

    static ARWCtlDisplaySettings FromFigure(const CFigCorrelation& figure);
    void ApplyTo(CFigCorrelation& figure) const;
};
