#pragma once

#include "common/Values.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <cstdint>

// The settings every scatter figure (the scatter diagram, the period-split
// figure and the scatter matrix) holds besides its series and points: the
// heading, the fonts of the title and of the scale numbers, the caption period
// and its open end, the pick-up rule, the marks, the grid, the interval of the
// last sampling and square plots. Plain values: a copy is an assignment. Each
// figure's record writes them in its own order.
struct ScatterSettings {
    QString HeadTitle = QStringLiteral("散布図");
    CFontParam HeadFont = FontOfSize(5.0);
    CFontParam MeFont; // the scale numbers (and the matrix's period text)
    double DateFigureStart = NoDate;
    double DateFigureEnd = NoDate;
    int16_t isDateNoLimit = FileFalse;
    int16_t PickupType = 2; // 0 largest, 1 smallest, 2 mean
    int16_t LMark = 1;      // MarkKindCode of the points
    double LSize = 0.5;     // mm
    int16_t isSubLine = FileFalse;
    int16_t CalcStep = 0; // InputInterval of the last sampling; negative: an instrument was missing
    int16_t isSquareDraw = FileFalse;

    // A scatter figure adds nothing to the sheet's automatic period.
    static void NoDataTerm(double& StartDate, double& EndDate)
    {
        StartDate = NoDate;
        EndDate = NoDate;
    }

    static CFontParam FontOfSize(double size)
    {
        CFontParam font;
        font.Size = size;
        return font;
    }
};
