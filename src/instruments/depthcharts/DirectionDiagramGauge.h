#pragma once

#include <cstdint>
#include <memory>
#include <utility>

// What a direction diagram reads of its gauge in one drawing pass: the
// surveys by date and the variation vector at the diagram's depth, each
// survey's depth index built once for the pass. The gauge must stay unchanged
// while the object lives.
class DirectionDiagramGauge {
public:
    virtual ~DirectionDiagramGauge() = default;

    // The survey of exactly that date; -1 when none.
    virtual int32_t SurveyAtDate(double date) const = 0;
    virtual double DateOf(int32_t survey) const = 0;
    virtual int32_t Rows(int32_t survey) const = 0;
    // Whether the survey holds the readings of both directions at the depth.
    virtual bool Holds(int32_t survey) = 0;
    // The X and Y variation of `survey` against `base` at the depth (the
    // interval one, or the one summed from the hole bottom); MissingValue for
    // a component that cannot be computed, both when the base lacks the depth.
    virtual std::pair<double, double> Variation(int32_t survey, int32_t base) = 0;
};

// The pass over one gauge of a depth-chart kind (InclinoChartKind,
// DistChartKind), at `depth`, accumulated from the bottom unless `interval`.
template <class Kind>
std::unique_ptr<DirectionDiagramGauge> OpenDirectionDiagramGauge(int32_t gauge, double depth, bool interval);
