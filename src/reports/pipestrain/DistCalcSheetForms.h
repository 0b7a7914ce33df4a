#pragma once

#include "print/LayoutForm.h"

#include <QStringList>

#include <cstdint>

// The layout-only bands of the pipe strain calculation sheets: head, top,
// data row and end band of the one-direction sheet (PDist1_2*, portrait) and
// of the two-direction sheet (PDist2_4*, landscape), by sheet kind (0
// cumulative, 1 difference) and whether the input readings are printed.
struct DistSheetForms {
    LayoutForm head;
    LayoutForm top;
    LayoutForm row;
    LayoutForm end;
    // EndLineY of the head, top and data bands; RightPosX of head and top.
    int32_t headHeight = 0;
    int32_t topHeight = 0;
    int32_t rowHeight = 0;
    int32_t right = 0;
    // The labels of the hole water level on the top band.
    QStringList waterLabels;
};

namespace DistCalcSheetForms {

// The bands of one sheet, made on first use and kept.
DistSheetForms& Forms(bool twoDirections, int16_t kind, bool inputValues);

} // namespace DistCalcSheetForms
