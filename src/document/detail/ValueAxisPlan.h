#pragma once

#include "document/ScaleSteps.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class CGraphInfo;

// What a value axis and the survey-day labels draw, worked out apart from the
// drawing so that placement can be checked with numbers.
namespace ValueAxisPlanning {

// A half-width text centred on (x, y).
struct AxisText {
    double x = 0.0;
    double y = 0.0;
    QString text;
};

// A horizontal tick from x1 to x2 at y.
struct AxisTick {
    double x1 = 0.0;
    double x2 = 0.0;
    double y = 0.0;
};

// One main step: its labels (none, a value, or a date over a time) and its tick.
struct MainRow {
    std::vector<AxisText> labels;
    std::optional<AxisTick> tick;
};

struct ValueAxisPlan {
    // A too dense scale: only this text is drawn, vertically, centred on
    // (messageX, messageY).
    QString message;
    double messageX = 0.0;
    double messageY = 0.0;
    std::vector<MainRow> mainRows;
    std::vector<AxisTick> auxTicks;
};

// What the target shows: a step whose tick and labels lie wholly outside gets
// no row, so a tall or finely divided scale costs only what shows; steps closer
// than the target's device unit count as too dense.
using ShownBand = ScaleSteps::Shown;

ValueAxisPlan PlanValueAxis(double valueMax, double valueMin, int16_t mainSide, double mainPitch, int16_t auxSide,
                            double auxPitch, double yTop, double yBottom, double x, double textHeight,
                            int16_t labelPlace, bool keepSign, bool labelsToEnds, bool dateLabels,
                            const ShownBand& shown = {});

std::vector<AxisText> PlanSurveyDayLabels(const CGraphInfo& graphInfo, double xLeft, double xRight, double y,
                                          double textHeight, bool exactTime);

} // namespace ValueAxisPlanning
