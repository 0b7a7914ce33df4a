/*
 * Holds the sheet's fixed tables and the arithmetic that needs no control. The tables are matched
 * by position: a slot number picks its name, its tick and its entry in the layer table, so they
 * must be changed together.
 */
#include "mapviewer/export/CadSheetLayout.h"

#include "mapviewer/request/TextCodePage.h"

#include <cmath>
#include <string>

namespace CadSheetLayout {

// The order is fixed by the index, which is also sent to the control as the paper type; moving a
// row would select another paper there.
const std::array<PaperSize, PaperCount> Papers = {{
    {u"A0 1189 × 841", 1189, 841},
    {u"A1  841 × 594", 841, 594},
    {u"A2  594 × 420", 594, 420},
    {u"A3  420 × 297", 420, 297},
    {u"A4  297 × 210", 297, 210},
    {u"JIS B1 1030 × 728", 1030, 728},
    {u"JIS B2  728 × 515", 728, 515},
    {u"JIS B3  515 × 364", 515, 364},
    {u"JIS B4  364 × 257", 364, 257},
    {u"ISO B1 1000 × 707", 1000, 707},
    {u"ISO B2  707 × 500", 707, 500},
    {u"ISO B3  500 × 353", 500, 353},
    {u"ISO B4  353 × 250", 353, 250},
}};

const std::array<const char*, LayerSlotCount> LayerSlotNames = {
    "NAME", "WATER", "INCL", "INCL_SINGLE", "DIST", "DIST_SINGLE",
    "STRATUM", "TILT", "TILT_SINGLE", "EXPAND", "EXPAND_SINGLE", "GPS",
    "GPS_SINGLE", "CLINOPOLE", "ANCHORLDM", "FLOWMETER", "OTHERS", "RAIN",
    "SNOW", "MELTSNOW", "TEMP", "LEGEND", "TITLE", "PAPER",
};

const std::array<int, LayerSlotCount> LayerSlotTicks = {
    TickName, TickWater, TickInclino, TickInclino, TickDist, TickDist,
    TickStratum, TickTilt, TickTilt, TickExpand, TickExpand, TickGps,
    TickGps, TickClinopole, TickAnchor, TickFlowmeter, TickOthers, TickRain,
    TickSnow, TickMeltSnow, TickTemp, TickLegend, TickTitle, TickPaper,
};

// With only name, inclino and title ticked, NAME gets 0, INCL 1, INCL_SINGLE 2 and TITLE 3; the
// others stay at -1.
LayerTable BuildLayerTable(const std::vector<bool>& ticks)
{
    LayerTable table;
    table.fill(-1);
    int32_t next = 0;
    // Slots come in tick order, the paired kinds' second slot right after the first.
    for (int slot = 0; slot < LayerSlotCount; ++slot) {
        const auto tick = static_cast<size_t>(LayerSlotTicks[static_cast<size_t>(slot)]);
        if (tick < ticks.size() && ticks[tick])
            table[static_cast<size_t>(slot)] = next++;
    }
    return table;
}

double ScaleBarLength(double paperWidth, double scale)
{
    const double quarter = paperWidth * 0.25 / 1000.0 * scale;
    if (!(quarter > 0.0) || !std::isfinite(quarter))
        return 0.0;
    // Truncation rounds down only for quarters of at least 1 m. The smallest listed sheet, A4 at
    // 1:200, gives 14.85, hence power 10 and a bar of 10 m.
    const double power = std::pow(10.0, std::trunc(std::log10(quarter)));
    const double ratio = quarter / power;
    if (ratio < 2.0)
        return power;
    if (ratio < 5.0)
        return 2.0 * power;
    return 5.0 * power;
}

ScaleBarLabels ScaleBarTexts(double length)
{
    ScaleBarLabels labels;
    labels.start = QStringLiteral("0");
    if (length < 2000.0) {
        labels.half = QString::asprintf("%.0lf", length / 2.0);
        labels.end = QString::asprintf("%.0lfm", length);
    } else {
        // 5000 is the length that needs a decimal, as its half is 2.5 km; 2000 gives "1" and
        // "2km".
        labels.half = QString::asprintf(length == 5000.0 ? "%.1lf" : "%.0lf", length / 2000.0);
        labels.end = QString::asprintf("%.0lfkm", length / 1000.0);
    }
    return labels;
}

double TitleUnderlineHalfLength(const QString& title, double scale)
{
    // A narrow unit is half the text height wide, so half the line takes a quarter: 12 units at
    // 1:5000 give 12 * 75 / 4 = 225 m.
    const double height = 15.0 * scale / 1000.0;
    return NarrowLength(title) * height / 4.0;
}

} // namespace CadSheetLayout
