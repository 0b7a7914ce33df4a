#pragma once

#include "print/LayoutForm.h"

#include <QStringList>

#include <cstdint>

// The layout-only bands of the multi-layer calculation sheet (portrait): the
// head band once on the first page, the top band on every page, a data band
// per depth row and the end band closing every page. 2700 + 1440 + 38 × 270 =
// 1440 + 48 × 270: every page is equally full.
struct StratumSheetForms {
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

namespace StratumCalcSheetForms {

// The bands, made on first use and kept.
StratumSheetForms& Forms();

} // namespace StratumCalcSheetForms
