#pragma once

// The numbers of the CAD output's sheet that need no drawing: the papers and
// scales the sheet may take, the layer each ticked kind gets, the scale bar's
// length and labels and the title's underline. The dialog draws what these
// compute.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace CadSheetLayout {

// A landscape sheet: the combo text and the long and short sides in millimetres.
// The index in the table is also the CAD control's paper type.
struct PaperSize {
    const char16_t* text;
    double width;
    double height;
};
inline constexpr int PaperCount = 13;
extern const std::array<PaperSize, PaperCount> Papers;

// Scale denominators, largest first, as the scale combo lists them ("1:%d").
inline constexpr int ScaleCount = 8;
inline constexpr std::array<int16_t, ScaleCount> ScaleDenominators = {20000, 10000, 5000, 2500, 2000, 1000, 500, 200};

// The rows of the dialog's grid, one tick each.
inline constexpr int TickCount = 19;
enum TickEntry : int {
    TickName = 0,
    TickWater = 1,
    TickInclino = 2,
    TickDist = 3,
    TickStratum = 4,
    TickTilt = 5,
    TickExpand = 6,
    TickGps = 7,
    TickClinopole = 8,
    TickAnchor = 9,
    TickFlowmeter = 10,
    TickOthers = 11,
    TickRain = 12,
    TickSnow = 13,
    TickMeltSnow = 14,
    TickTemp = 15,
    TickLegend = 16,
    TickTitle = 17,
    TickPaper = 18,
};

// The layer slots of the drawing, with their layer names and the tick that
// controls each.
inline constexpr int LayerSlotCount = 24;
enum LayerSlot : int {
    SlotName = 0,
    SlotWater = 1,
    SlotInclino = 2,
    SlotInclinoSingle = 3,
    SlotDist = 4,
    SlotDistSingle = 5,
    SlotStratum = 6,
    SlotTilt = 7,
    SlotTiltSingle = 8,
    SlotExpand = 9,
    SlotExpandSingle = 10,
    SlotGps = 11,
    SlotGpsSingle = 12,
    SlotClinopole = 13,
    SlotAnchor = 14,
    SlotFlowmeter = 15,
    SlotOthers = 16,
    SlotRain = 17,
    SlotSnow = 18,
    SlotMeltSnow = 19,
    SlotTemp = 20,
    SlotLegend = 21,
    SlotTitle = 22,
    SlotPaper = 23,
};
extern const std::array<const char*, LayerSlotCount> LayerSlotNames;
extern const std::array<int, LayerSlotCount> LayerSlotTicks;

// Layer number per slot, -1 for a slot whose kind is not ticked.
using LayerTable = std::array<int32_t, LayerSlotCount>;

// Numbers the ticked slots 0, 1, ... in slot order, whether or not the plan
// holds instruments of their kinds. A missing tick entry counts as not ticked.
LayerTable BuildLayerTable(const std::vector<bool>& ticks);

// The scale bar's length in metres on a sheet `paperWidth` millimetres wide at
// 1:`scale`: 1, 2 or 5 times a power of ten, not above a quarter of the sheet
// width. 0 when the sheet has no width or scale.
double ScaleBarLength(double paperWidth, double scale);

// The bar's three labels, at its start, middle and end.
struct ScaleBarLabels {
    QString start;
    QString half;
    QString end;
};
ScaleBarLabels ScaleBarTexts(double length);

// Half the length of the title's underline in metres, for a title 15 paper
// millimetres high at 1:`scale`.
double TitleUnderlineHalfLength(const QString& title, double scale);

} // namespace CadSheetLayout
